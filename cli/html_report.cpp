/*
 * Turns the results of a conversion run into one HTML page with its data embedded. writeReport
 * works out the folder the page will sit in, reportPage splices the data into the page template,
 * and reportData prints the run and its inputs as a single JSON object. The append helpers add to
 * one shared string and nothing checks the result, so commas and brackets have to be emitted in
 * exact sequence. Nodes, elements, vessels and diagnostics are arrays read by position, so
 * reordering their items changes the format the page receives.
 */
#include "cli/html_report.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "base/text.h"
#include "entry/modules.h"
#include "platform/platform.h"
#include "platform/text_file.h"

namespace fs = std::filesystem;

namespace kv3d::cli {

namespace {

// Must match the template's text exactly, because the data goes in where this mark is found.
constexpr const char* kDataMark = "/*KV3D-DATA*/";

// Cuts at either kind of slash on every platform. A path without one is returned whole, and a path
// ending in one gives an empty name.
std::string baseName(const std::string& path) {
    const std::size_t sep = path.find_last_of("/\\");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

// The dot is searched for in the base name, so a dotted folder is not mistaken for an extension:
// "run.1/deck" has none. The extension is looked up with its dot, and an unknown or absent one
// gives an empty name.
std::string moduleName(const std::string& input) {
    const std::string name = baseName(input);
    const std::size_t dot = name.rfind('.');
    const Module* module = dot == std::string::npos ? nullptr : moduleForExtension(name.substr(dot));
    return module ? module->name : std::string();
}

void appendNumber(std::string& out, double value) {
    // JSON has no way to write NaN or infinity, so these become null.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The longest result, such as -1.23456789e-308, takes 16 characters and the terminator, so it
    // fits. Nine significant digits are kept: 1234.567891 prints as 1234.56789.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    out += buffer;
}

void appendInteger(std::string& out, long long value) { out += std::to_string(value); }

// The key is written without escaping, so it must be a plain literal with no quote or backslash.
void appendKey(std::string& out, const char* key) {
    out += '"';
    out += key;
    out += "\":";
}

int count(const std::vector<Diagnostic>& diagnostics, Severity severity) {
    int n = 0;
    for (const Diagnostic& d : diagnostics) n += d.severity == severity;
    return n;
}

// A diagnostic as [severity, menu, row, text] and, for a reader's finding,
// [severity, menu, row, text, file, line, hint].
void appendDiagnostic(std::string& out, const Diagnostic& d, bool finding) {
    // Every severity other than Error is printed as a warning.
    out += d.severity == Severity::Error ? "[\"e\"," : "[\"w\",";
    appendPageJsonString(out, d.menu);
    out += ',';
    appendInteger(out, d.row);
    out += ',';
    appendPageJsonString(out, d.text);
    if (finding) {
        out += ',';
        appendPageJsonString(out, baseName(d.file));
        out += ',';
        appendInteger(out, d.line);
        out += ',';
        appendPageJsonString(out, d.hint);
    }
    out += ']';
}

// A node is [number, x, y, z, generated], an element [number, first, last] and a vessel [name, x,
// y, z]. A generated node 12 at (0, 5, -30) prints as [12,0,5,-30,1].
void appendModel(std::string& out, const ModelSummary& model) {
    out += '{';
    appendKey(out, "title");
    appendPageJsonString(out, model.title);
    out += ',';
    appendKey(out, "nodes");
    out += '[';
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& n = model.nodes[i];
        out += i ? ",[" : "[";
        appendInteger(out, n.number);
        out += ',';
        appendNumber(out, n.x);
        out += ',';
        appendNumber(out, n.y);
        out += ',';
        appendNumber(out, n.z);
        out += n.generated ? ",1]" : ",0]";
    }
    out += "],";
    appendKey(out, "elements");
    out += '[';
    for (std::size_t i = 0; i < model.elements.size(); ++i) {
        const ModelElement& e = model.elements[i];
        out += i ? ",[" : "[";
        appendInteger(out, e.number);
        out += ',';
        appendInteger(out, static_cast<long long>(e.first));
        out += ',';
        appendInteger(out, static_cast<long long>(e.last));
        out += ']';
    }
    out += "],";
    appendKey(out, "depth");
    // A model without a water depth prints null, which keeps it distinct from a depth of 0.
    if (model.waterDepth) appendNumber(out, *model.waterDepth);
    else out += "null";
    out += ',';
    appendKey(out, "vessels");
    out += '[';
    for (std::size_t i = 0; i < model.vessels.size(); ++i) {
        const VesselPosition& v = model.vessels[i];
        out += i ? ",[" : "[";
        appendPageJsonString(out, v.name);
        out += ',';
        appendNumber(out, v.x);
        out += ',';
        appendNumber(out, v.y);
        out += ',';
        appendNumber(out, v.z);
        out += ']';
    }
    out += "],";
    const std::pair<const char*, long> counts[] = {
        {"nodesDefined", model.nodesDefined},
        {"nodesGenerated", model.nodesGenerated},
        {"nodeLinesNotPlaced", model.nodeLinesNotPlaced},
        {"elementsDefined", model.elementsDefined},
        {"elementsNotPlaced", model.elementsNotPlaced},
        {"elementGenerationRows", model.elementGenerationRows},
        {"cables", model.cables},
        {"unreadableRows", model.unreadableRows},
    };
    // Each count leaves a trailing comma, which is valid only because "thinned" follows the loop.
    for (const auto& [key, value] : counts) {
        appendKey(out, key);
        appendInteger(out, value);
        out += ',';
    }
    appendKey(out, "thinned");
    out += model.thinned ? "true" : "false";
    out += '}';
}

// The slash is let through along with the unreserved URL characters, so that a path keeps its
// separators when encoded.
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

std::string percentEncoded(const std::string& text) {
    std::string out;
    // The bytes are taken as unsigned because a negative char would widen to a value like FFFFFFC3
    // and overrun the two hex digits. Encoding goes byte by byte: a space becomes %20, and a UTF-8
    // é becomes %C3%A9.
    for (unsigned char c : text) {
        if (unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}

}  // namespace

void appendPageJsonString(std::string& out, const std::string& text) { appendJsonString(out, text, true); }

// For "/runs/a/out 1.txt" and the folder "/runs/page" the link is "../a/out%201.txt", so it still
// works when the whole tree is moved.
std::string relativeLink(const std::string& path, const std::string& folder) {
    // Both are full paths made as the library makes them (lexically), so the link
    // follows the names the user sees.
    const fs::path target = fs::path(path).lexically_normal();
    const fs::path base = fs::path(folder).lexically_normal();
    const fs::path relative = target.lexically_relative(base);
    // The relative path is empty when the two have no common root, as with different Windows
    // drives; an absolute file link is used instead. The inserted slash turns "D:/..." into
    // "/D:/...", which leaves the host part of the link empty.
    if (relative.empty()) {
        std::string generic = target.generic_string();
        if (generic.empty() || generic.front() != '/') generic.insert(0, "/");
        return "file://" + percentEncoded(generic);
    }
    // Encoding also covers colons, so a name like "a:b.txt" is not read as a link with the scheme
    // "a".
    return percentEncoded(relative.generic_string());
}

std::string reportData(const std::vector<InputResult>& inputs, const ReportRun& run) {
    std::string out = "{";
    appendKey(out, "version");
    appendPageJsonString(out, version());
    out += ',';
    appendKey(out, "seconds");
    appendNumber(out, run.seconds);
    out += ',';
    appendKey(out, "status");
    appendInteger(out, run.status);
    out += ',';
    appendKey(out, "inputs");
    out += '[';
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const InputResult& input = inputs[i];
        const Result& result = input.result;
        // The line break is plain JSON whitespace and starts each input on its own line.
        out += i ? ",\n{" : "\n{";
        appendKey(out, "input");
        appendPageJsonString(out, input.input);
        out += ',';
        appendKey(out, "module");
        appendPageJsonString(out, moduleName(input.input));
        out += ',';
        appendKey(out, "opened");
        // An input left out because another writes its first output counts as not
        // converted.
        out += result.opened && input.notConverted.empty() ? "true" : "false";
        out += ',';
        appendKey(out, "status");
        appendInteger(out, statusOf(input));
        out += ',';
        appendKey(out, "problem");
        appendPageJsonString(out, problemOf(input));
        out += ',';
        appendKey(out, "outputs");
        out += '[';
        for (std::size_t o = 0; o < result.outputs.size(); ++o) {
            const Output& output = result.outputs[o];
            out += o ? ",{" : "{";
            appendKey(out, "name");
            appendPageJsonString(out, baseName(output.path));
            out += ',';
            appendKey(out, "href");
            appendPageJsonString(out, output.path.empty() ? std::string() : relativeLink(output.path, run.pageFolder));
            out += ',';
            appendKey(out, "written");
            out += output.written ? "true" : "false";
            out += ',';
            appendKey(out, "side");
            out += output.sideEffect ? "true" : "false";
            out += ',';
            appendKey(out, "problem");
            appendPageJsonString(out, output.problem);
            out += ',';
            appendKey(out, "errors");
            appendInteger(out, output.errors());
            out += ',';
            appendKey(out, "warnings");
            appendInteger(out, output.warnings());
            out += ',';
            appendKey(out, "diagnostics");
            out += '[';
            for (std::size_t d = 0; d < output.diagnostics.size(); ++d) {
                if (d) out += ',';
                appendDiagnostic(out, output.diagnostics[d], false);
            }
            out += "]}";
        }
        out += "],";
        appendKey(out, "inputErrors");
        appendInteger(out, count(result.inputDiagnostics, Severity::Error));
        out += ',';
        appendKey(out, "inputWarnings");
        appendInteger(out, count(result.inputDiagnostics, Severity::Warning));
        out += ',';
        appendKey(out, "findings");
        out += '[';
        for (std::size_t d = 0; d < result.inputDiagnostics.size(); ++d) {
            if (d) out += ',';
            appendDiagnostic(out, result.inputDiagnostics[d], true);
        }
        out += "],";
        appendKey(out, "model");
        if (result.model) appendModel(out, *result.model);
        else out += "null";
        out += '}';
    }
    out += "]}";
    return out;
}

std::string reportPage(const std::vector<InputResult>& inputs, const ReportRun& run) {
    const std::string page = kReportPageTemplate;
    const std::size_t mark = page.find(kDataMark);
    // With no mark in the template there is no place for the data, and the page is returned
    // unchanged.
    if (mark == std::string::npos) return page;
    std::string out = page.substr(0, mark);
    out += reportData(inputs, run);
    // Copying resumes after the mark, so the mark itself disappears. Only its first occurrence is
    // replaced.
    out.append(page, mark + std::strlen(kDataMark), std::string::npos);
    return out;
}

// Returns true only once the file has closed without error. On failure problem holds the message;
// on success it is left untouched.
bool writeReport(const std::string& path, const std::vector<InputResult>& inputs, double seconds, int status,
                 std::string& problem) {
    ReportRun run;
    run.seconds = seconds;
    run.status = status;
    const std::string full = platform::fullPath(path);
    const std::size_t sep = platform::lastSeparator(full);
    // The separator is dropped except at the root: "/runs/report.html" gives "/runs", while
    // "/report.html" gives "/" rather than an empty folder. Links to the outputs are made relative
    // to this folder, so it must be set before reportPage runs.
    run.pageFolder = sep == std::string::npos ? platform::currentDirectory() : full.substr(0, sep == 0 ? 1 : sep);
    const std::string page = reportPage(inputs, run);
    TextFile file;
    if (!file.create(path)) {
        problem = "cannot write the report \"" + path + "\": " + file.problem();
        return false;
    }
    file.put(page);
    // The close has to be checked before success is reported, since a write can still fail at this
    // point.
    if (!file.close()) {
        problem = "cannot write the report \"" + path + "\": " + file.problem();
        return false;
    }
    return true;
}

}  // namespace kv3d::cli
