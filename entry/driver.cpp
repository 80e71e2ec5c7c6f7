#include "entry/driver.h"

#include <cstdio>
#include <memory>

#include "catalogue/line_reader.h"
#include "catalogue/reader.h"
#include "catalogue/text.h"
#include "entry/conversion.h"
#include "entry/modules.h"
#include "platform/platform.h"
#include "platform/text_file.h"

namespace kv3d {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using InputFile = std::unique_ptr<std::FILE, FileCloser>;

// The extension of a file name: from its last "." to its end, empty without one.
std::string extensionOf(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? std::string() : fileName.substr(dot);
}

std::string cannotCreate(const std::string& path) {
    return format(
        "Kelvane cannot create the file \"%s\".\nThe file may exist and be read-only or you "
        "may not have write permissions on the drive.",
        path.c_str());
}

class Driver {
public:
    Driver(Conversion& conversion, ConversionOutcome& outcome)
        : conversion_(conversion), outcome_(outcome) {}

    // Creates the output, runs its writer and closes it. The name is reported only
    // when the file was created and written completely.
    template <class Write>
    bool wrap(int slot, const char* extension, Write write) {
        const std::string path = outputPath(conversion_.fullPath, extension);
        TextFile file;
        if (!file.create(path)) {
            outcome_.problems.push_back(cannotCreate(path));
            name(slot).clear();
            return false;
        }
        const bool result = write(file);
        if (!file.close()) {
            outcome_.problems.push_back(format("Kelvane could not write the file \"%s\".",
                                               path.c_str()));
            name(slot).clear();
            return false;
        }
        name(slot) = path;
        return result;
    }

    bool plain(int slot, const char* extension, FileWriter writer) {
        return wrap(slot, extension, [&](TextFile& file) {
            return writer ? writer(conversion_, file) : true;
        });
    }

    bool withFolder(int slot, const char* extension, FolderFileWriter writer) {
        return wrap(slot, extension, [&](TextFile& file) {
            return writer ? writer(conversion_, file, conversion_.folder) : true;
        });
    }

    void writeOutputs() {
        const FileWriters& w = fileWriters();
        switch (conversion_.moduleId) {
        case 1: withFolder(1, ".KEY", w.analysis); outcome_.count = 1; break;
        case 2: plain(1, ".PST", w.databaseExtraction); outcome_.count = 1; break;
        case 3: outcome_.count = 0; break;
        case 4: plain(1, ".PST", w.frequencyDomainExtraction); outcome_.count = 1; break;
        case 5: withFolder(1, ".LPT", w.parameterStudy); outcome_.count = 1; break;
        case 6: plain(1, ".KYM", w.modes); outcome_.count = 1; break;
        case 7: plain(1, ".PMO", w.modesPostprocessing); outcome_.count = 1; break;
        case 8: {
            const std::string base = conversion_.fileName.substr(0, conversion_.fileName.rfind('.'));
            wrap(1, ".CLR", [&](TextFile& file) {
                return w.clearance ? w.clearance(conversion_, file, std::string(), base) : true;
            });
            outcome_.count = 1;
            break;
        }
        case 9: {
            plain(1, ".SEA", w.lifetimeSeaStates);
            const bool mode1 = conversion_.catalogue.optionValue(7000) == 7008;
            plain(2, ".LFK", mode1 ? w.lifetimeMode1 : w.lifetimeMode2);
            outcome_.count = 2;
            break;
        }
        case 10: {
            plain(1, ".FAT", w.lifeFrequencyFatigue);
            const int mode = conversion_.catalogue.optionValue(9029);
            if (mode == 9018) {
                plain(2, ".FIL", w.lifeFrequencyAnalysisList);
                outcome_.count = 2;
            } else if (mode == 9019) {
                plain(2, ".SEA", w.lifeFrequencySeaStates);
                outcome_.count = 2;
            } else {  // 9017 "Stand-alone Mode", also when the option was never set
                modelKey(2);
                plain(3, ".SEA", w.lifeFrequencySeaStates);
                outcome_.count = 3;
            }
            break;
        }
        case 11: {
            plain(1, ".HIS", w.histogram);
            if (!plain(2, ".FIL", w.histogramAnalysisList)) name(2).clear();
            outcome_.count = 2;
            break;
        }
        default: outcome_.count = 0; break;
        }
    }

private:
    std::string& name(int slot) { return outcome_.names[slot - 1]; }

    // The life-frequency model keyword file: its producer opens the file itself.
    void modelKey(int slot) {
        const std::string path = outputPath(conversion_.fullPath, ".KEY");
        ModelKeyProducer producer = fileWriters().lifeFrequencyModel;
        if (producer) {
            // False when the model file or the output could not be opened: then no
            // keyword file was written and none is reported.
            if (producer(conversion_, path, conversion_.folder)) name(slot) = path;
            else name(slot).clear();
            return;
        }
        wrap(slot, ".KEY", [](TextFile&) { return true; });
    }

    Conversion& conversion_;
    ConversionOutcome& outcome_;
};

// Opens and reads the input into the conversion's catalogue; false when it cannot
// be opened.
bool openAndRead(Conversion& conversion, const std::string& inputPath) {
    // Jobs come from Windows: a name that does not exist as spelled is matched
    // without regard to case, and the outputs go next to the file really opened.
    const std::string resolved = platform::resolveCase(inputPath);
    InputFile input(platform::openFile(resolved, "r"));
    if (!input) return false;

    conversion.fullPath = platform::fullPath(resolved);
    // Without a full path the outputs would have no folder to go to: the input
    // counts as not opened rather than writing a bare ".KEY" somewhere else.
    if (conversion.fullPath.empty()) return false;
    const std::size_t sep = platform::lastSeparator(conversion.fullPath);
    conversion.fileName =
        sep == std::string::npos ? conversion.fullPath : conversion.fullPath.substr(sep + 1);
    conversion.folder = sep == std::string::npos ? std::string() : conversion.fullPath.substr(0, sep);
    if (!conversion.folder.empty()) platform::setCurrentDirectory(conversion.folder);
    else if (sep == 0) platform::setCurrentDirectory(std::string(1, platform::separator()));

    const std::string extension = extensionOf(conversion.fileName);
    if (const Module* module = moduleForExtension(extension)) selectModule(conversion, *module);

    LineReader lines(input.get());
    if (equalsNoCase(extension, ".MD3")) {
        GuiHeader header;
        readHeader(lines, header);
        int major = 0;
        int minor = 0;
        if (std::sscanf(header.version.c_str(), "%d.%d", &major, &minor) == 2 &&
            (major > 7 || (major == 7 && minor >= 3))) {
            lines.rewind();
            readGuiFile(conversion, lines);
        }
    } else if (equalsNoCase(extension, ".PM3")) {
        std::string first;
        lines.next(first);
        if (first == "OBX Kelvane PM3 file") {
            readLegacyModesPostprocessing(conversion, lines);
        } else {
            lines.rewind();
            readGuiFile(conversion, lines);
        }
    } else {
        readGuiFile(conversion, lines);
    }
    return true;
}

}  // namespace

std::string outputPath(const std::string& fullPath, const std::string& extension) {
    const std::size_t sep = platform::lastSeparator(fullPath);
    const std::size_t nameStart = sep == std::string::npos ? 0 : sep + 1;
    const std::size_t dot = fullPath.rfind('.');
    const std::size_t cut = (dot != std::string::npos && dot >= nameStart) ? dot : fullPath.size();
    return fullPath.substr(0, cut) + extension;
}

ConversionOutcome convertFile(const std::string& inputPath, std::string* readerLog) {
    ConversionOutcome outcome;
    auto conversion = std::make_unique<Conversion>();
    conversion->readerLog = readerLog;
    selectModule(*conversion, *findModule(1));
    if (!openAndRead(*conversion, inputPath)) {
        conversion->catalogue.uninstall();
        return outcome;
    }
    outcome.opened = true;
    Driver(*conversion, outcome).writeOutputs();
    conversion->catalogue.uninstall();
    return outcome;
}

}  // namespace kv3d
