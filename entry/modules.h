// The module registry: the eleven kinds of job, their catalogues, conversion
// routines and input extensions; and the file writers of their outputs.
#pragma once

#include <span>
#include <string>

#include "catalogue/model.h"
#include "entry/conversion.h"

namespace kv3d {

class TextFile;

struct Module {
    int id;
    const char* name;                  // installed as the catalogue's name
    const ModuleCatalogue* catalogue;
    int menuCount;                     // the sizes the catalogue must have
    int optionCount;
    ConversionRoutine routine;         // none until its conversions land
    const char* inputExtension;        // none for module 3
};

std::span<const Module> modules();
const Module* findModule(int id);
// The module an input extension (with its ".", any letter case) selects; null for none.
const Module* moduleForExtension(const std::string& extension);

// Installs the module as the conversion's current catalogue (emptying the old one).
void selectModule(Conversion& conversion, const Module& module);

using FileWriter = bool (*)(Conversion&, TextFile&);
using FolderFileWriter = bool (*)(Conversion&, TextFile&, const std::string& folder);
using ClearanceFileWriter = bool (*)(Conversion&, TextFile&, const std::string& prefix,
                                     const std::string& baseName);
using ModelKeyProducer = bool (*)(Conversion&, const std::string& outputPath,
                                  const std::string& folder);

// The file writer of every output; an entry stays null until its writer is built,
// and its output file is then created and left empty.
struct FileWriters {
    FolderFileWriter analysis = nullptr;             // ".KEY" of module 1
    FileWriter databaseExtraction = nullptr;         // ".PST" of module 2
    FileWriter frequencyDomainExtraction = nullptr;  // ".PST" of module 4
    FolderFileWriter parameterStudy = nullptr;       // ".LPT"
    FileWriter modes = nullptr;                      // ".KYM"
    FileWriter modesPostprocessing = nullptr;        // ".PMO"
    ClearanceFileWriter clearance = nullptr;         // ".CLR"
    FileWriter lifetimeSeaStates = nullptr;          // ".SEA" of module 9
    FileWriter lifetimeMode1 = nullptr;              // ".LFK", option 7000 at "Mode 1"
    FileWriter lifetimeMode2 = nullptr;              // ".LFK", any other mode
    FileWriter lifeFrequencyFatigue = nullptr;       // ".FAT"
    ModelKeyProducer lifeFrequencyModel = nullptr;   // ".KEY" of module 10 (opens its own file)
    FileWriter lifeFrequencyAnalysisList = nullptr;  // ".FIL" of module 10
    FileWriter lifeFrequencySeaStates = nullptr;     // ".SEA" of module 10
    FileWriter histogram = nullptr;                  // ".HIS"
    FileWriter histogramAnalysisList = nullptr;      // ".FIL" of module 11
};

const FileWriters& fileWriters();

}  // namespace kv3d
