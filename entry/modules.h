// The module registry: the eleven kinds of job, their catalogues, conversion
// routines and input extensions; and the outputs each module writes, as data.
#pragma once

#include <span>
#include <string>

#include "catalogue/model.h"
#include "conversion/conversion.h"
#include "writer_common/block_context.h"
#include "writer_common/keyword_file.h"

namespace kv3d {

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

// One output of a module: the driver writes it when its condition holds, in
// registry order, and reports its path in its slot. The module's output count is
// the highest slot among its outputs whose condition holds.
enum class OutputKind {
    KeywordFile,  // the driver creates the file and runs the writer (the file's blocks)
                  // inside the keyword-file service with the row's settings
    OwnFile,      // the producer creates the file itself; reported only when it did
};

// A producer that opens its output itself (the life-frequency model file).
using OwnFileProducer = bool (*)(Conversion& conversion, const std::string& outputPath);

struct ModuleOutput {
    int module;
    int slot;                        // 1 to 3: the buffer its path goes to
    const char* extension;           // replaces the input's
    BlockWriter writer = nullptr;    // the file's blocks; none: created and left empty
    Condition when = kAlways;
    KeywordFileSettings file = {};   // element sets and unused-set report
    OutputKind kind = OutputKind::KeywordFile;
    OwnFileProducer producer = nullptr;  // OwnFile: none until it is built (then the
                                         // driver creates the file and leaves it empty)
    bool reportedOnlyOnSuccess = false;  // a false result reports the empty path
};

// Every output of every module, grouped by module in output order.
std::span<const ModuleOutput> moduleOutputs();

}  // namespace kv3d
