#include "entry/driver.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <memory>

#include "catalogue/line_reader.h"
#include "catalogue/reader/reader.h"
#include "base/text.h"
#include "conversion/conversion.h"
#include "entry/model_summary.h"
#include "entry/modules.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "writer_common/keyword_file.h"
#include "writer_common/messages.h"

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

std::string cannotCreate(const std::string& path) { return format(messages::kCannotCreate, path.c_str()); }

class Driver {
public:
    Driver(Conversion& conversion, ConversionOutcome& outcome)
        : conversion_(conversion), outcome_(outcome) {}

    // Creates the output, runs its writer and puts the file in place. The name is
    // reported only when the file was created and written completely. An output
    // that names a file the conversion reads is not written: checked before the
    // file is created and again before it is put in place (a writer may have read
    // a model by then).
    template <class Write>
    bool wrap(int slot, const char* extension, Write write) {
        const std::string path = outputPath(conversion_.fullPath, extension);
        outcome_.paths[slot - 1] = path;
        conversion_.outputPaths.push_back(path);
        if (conversion_.readsFile(path)) return refuse(slot, path);
        TextFile file;
        if (!file.create(path)) {
            outcome_.problems[slot - 1] = cannotCreate(path);
            name(slot).clear();
            return false;
        }
        const bool result = write(file);
        if (conversion_.readsFile(path)) {
            file.abandon();
            conversion_.log.takeMessages();
            return refuse(slot, path);
        }
        if (!file.close()) {
            outcome_.problems[slot - 1] = format(messages::kCouldNotWrite, path.c_str(), file.problem().c_str());
            name(slot).clear();
            return false;
        }
        name(slot) = path;
        return result;
    }

    // Writes the module's outputs whose conditions hold, in registry order.
    void writeOutputs() {
        int count = 0;
        for (const ModuleOutput& output : moduleOutputs()) {
            if (output.module != conversion_.moduleId || !output.when.holds(conversion_)) continue;
            count = std::max(count, output.slot);
            if (output.kind == OutputKind::OwnFile && output.producer) {
                produce(output);
            } else {
                const bool result = wrap(output.slot, output.extension, [&](TextFile& file) {
                    if (!output.writer) return true;  // not built yet: left empty
                    return writeKeywordFile(conversion_, file, output.file, output.writer);
                });
                if (output.reportedOnlyOnSuccess && !result) name(output.slot).clear();
            }
            std::vector<LoggedMessage> messages = conversion_.log.takeMessages();
            // An output not written has no error block: only a refusal's ERROR (set
            // above) stands for it.
            if (!name(output.slot).empty()) outcome_.messages[output.slot - 1] = std::move(messages);
        }
        outcome_.count = count;
        outcome_.sideOutputs = std::move(conversion_.sideOutputs);
    }

private:
    std::string& name(int slot) { return outcome_.names[slot - 1]; }

    // An output that would replace a file the conversion reads: not written, with
    // an ERROR of its own.
    bool refuse(int slot, const std::string& path) {
        const std::string text = format(messages::kOutputIsInput, path.c_str());
        outcome_.problems[slot - 1] = text;
        outcome_.messages[slot - 1] = {LoggedMessage{true, std::string(), 0, text, 0, std::string(), std::string()}};
        name(slot).clear();
        return false;
    }

    // An output whose producer opens the file itself: false when its input or
    // the output could not be opened, and then no file is reported.
    void produce(const ModuleOutput& output) {
        const std::string path = outputPath(conversion_.fullPath, output.extension);
        outcome_.paths[output.slot - 1] = path;
        conversion_.outputPaths.push_back(path);
        if (conversion_.readsFile(path)) {
            refuse(output.slot, path);
            return;
        }
        conversion_.producerFailure = OutputFailure{};
        if (output.producer(conversion_, path)) {
            name(output.slot) = path;
            return;
        }
        name(output.slot).clear();
        OutputFailure& failure = conversion_.producerFailure;
        outcome_.problems[output.slot - 1] = std::move(failure.problem);
        outcome_.messages[output.slot - 1] = std::move(failure.messages);
        failure = OutputFailure{};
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

    conversion.inputsRead.push_back(platform::fileId(input.get()));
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

    LineReader lines = inputLines(input.get());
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

// Why the input could not be opened: the system's reason for a failed open of the
// name the driver looks for.
std::string openProblem(const std::string& inputPath) {
    const std::string head = "cannot open \"" + inputPath + "\"";
    errno = 0;
    std::FILE* in = platform::openFile(platform::resolveCase(inputPath), "r");
    if (!in) return errno != 0 ? head + ": " + std::strerror(errno) : head;
    std::fclose(in);
    return head + ": its full path could not be resolved";
}

std::unique_ptr<Conversion> readInput(const std::string& inputPath) {
    auto conversion = std::make_unique<Conversion>();
    selectModule(*conversion, *findModule(1));
    if (!openAndRead(*conversion, inputPath)) {
        conversion->catalogue.uninstall();
        return nullptr;
    }
    return conversion;
}

std::vector<std::string> plannedOutputs(const Conversion& conversion) {
    std::vector<std::string> paths;
    for (const ModuleOutput& output : moduleOutputs())
        if (output.module == conversion.moduleId && output.when.holds(conversion))
            paths.push_back(outputPath(conversion.fullPath, output.extension));
    return paths;
}

ConversionOutcome convertFile(const std::string& inputPath, std::string* readerLog, bool withModel) {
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
    // Read after the outputs are written, so that nothing of it can reach them.
    if (withModel && conversion->moduleId == 1) outcome.model = summarizeModel(*conversion);
    outcome.inputMessages = std::move(conversion->readerFindings);
    conversion->catalogue.uninstall();
    return outcome;
}

}  // namespace kv3d
