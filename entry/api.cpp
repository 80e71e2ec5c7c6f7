/*
 * Turns the outcome of one convertFile call into the Result handed to C++ callers. The keyword
 * files come first in the outputs, in slot order, followed by the side outputs, which are marked
 * as side effects. Findings about the input are kept apart from the outputs, and the totals of
 * Result do not include them.
 */
#include "entry/api.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "entry/driver.h"
#include "platform/platform.h"

#ifndef KV3D_VERSION
#define KV3D_VERSION "0.0.0"
#endif

namespace kv3d {

namespace {

// Moves the texts out of `messages`, so a list can be converted only once; its records remain but
// their strings are no longer meaningful.
std::vector<Diagnostic> diagnosticsOf(std::vector<LoggedMessage>& messages) {
    std::vector<Diagnostic> diagnostics;
    diagnostics.reserve(messages.size());
    for (LoggedMessage& m : messages)
        diagnostics.push_back(Diagnostic{m.error ? Severity::Error : Severity::Warning, std::move(m.menu), m.row,
                                         std::move(m.text), std::move(m.file), m.line, std::move(m.hint)});
    return diagnostics;
}

int count(const std::vector<Diagnostic>& diagnostics, Severity severity) {
    return static_cast<int>(std::count_if(diagnostics.begin(), diagnostics.end(),
                                          [&](const Diagnostic& d) { return d.severity == severity; }));
}

}  // namespace

int Output::errors() const { return count(diagnostics, Severity::Error); }
int Output::warnings() const { return count(diagnostics, Severity::Warning); }

// Sums over the outputs, side outputs included; errors among inputDiagnostics are not counted.
int Result::errors() const {
    int n = 0;
    for (const Output& output : outputs) n += output.errors();
    return n;
}

int Result::warnings() const {
    int n = 0;
    for (const Output& output : outputs) n += output.warnings();
    return n;
}

Result convert(const std::string& inputPath, const ConvertOptions& options, std::string* readerLog) {
    Result result;
    // A path is a C string to the system: one holding a NUL would name another file.
    if (inputPath.find('\0') != std::string::npos) {
        // Shows the path up to the NUL only: "a.k", NUL, "b" is reported as "a.k...". The return
        // comes before convertFile, so nothing is read or written.
        result.problem = "cannot open \"" + inputPath.substr(0, inputPath.find('\0')) +
                         "...\": the path holds a NUL character";
        return result;
    }
    // Must be taken before convertFile runs, to have the caller's directory to go back to. It
    // stays empty when the option is off.
    const std::string caller =
        options.restoreCurrentDirectory ? platform::currentDirectory() : std::string();
    ConversionOutcome outcome = convertFile(inputPath, readerLog, options.modelSummary);
    if (!outcome.opened) result.problem = openProblem(inputPath);
    if (options.restoreCurrentDirectory && !caller.empty()) platform::setCurrentDirectory(caller);

    result.opened = outcome.opened;
    // The outcome's paths, names, problems and messages are parallel, indexed by the same slot.
    for (int slot = 0; slot < outcome.count; ++slot) {
        Output output;
        output.path = outcome.paths[slot];
        // An empty name marks a file that was not written; its entry is still returned, with its
        // path, problem and diagnostics.
        output.written = !outcome.names[slot].empty();
        output.problem = outcome.problems[slot];
        output.diagnostics = diagnosticsOf(outcome.messages[slot]);
        result.outputs.push_back(std::move(output));
    }
    result.inputDiagnostics = diagnosticsOf(outcome.inputMessages);
    result.model = std::move(outcome.model);
    // A side output that was not written always gets a problem text: its own reason, or a general
    // one naming the path when it has none.
    for (SideOutput& side : outcome.sideOutputs) {
        Output output;
        output.path = side.path;
        output.written = side.written;
        output.sideEffect = true;
        if (!side.written)
            output.problem = side.problem.empty() ? "the file \"" + side.path + "\" could not be written"
                                                  : side.problem;
        output.diagnostics = diagnosticsOf(side.messages);
        result.outputs.push_back(std::move(output));
    }
    return result;
}

Result convert(const std::string& inputPath, const ConvertOptions& options) {
    return convert(inputPath, options, nullptr);
}

const char* version() { return KV3D_VERSION; }

}  // namespace kv3d
