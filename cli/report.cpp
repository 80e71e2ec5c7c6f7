/*
 * Turns the outcome of each input into a status number, console text, a JSON document and
 * tab-separated records, and reads those records back. A filled notConverted counts as a failure
 * before the code asks whether the input opened, and problemOf gives the reason in that same
 * order. workerRecord and readWorkerRecords are two halves of one line format, so a tag, a field's
 * position or a field count has to change in both together. No state is shared between calls: each
 * function works from its arguments, and readWorkerRecords appends what it completes to the
 * caller's vector.
 */
#include "cli/report.h"

#include <cstdio>
#include <cstdlib>

#include "base/text.h"
#include "cli/model_record.h"
#include "platform/platform.h"

namespace kv3d::cli {

namespace {

// Both separators count on every platform, so "out/riser.KEY" and "out\riser.KEY" both give
// "riser.KEY". A path without a separator comes back whole, and one that ends in a separator gives
// an empty name.
std::string baseName(const std::string& path) {
    const std::size_t sep = path.find_last_of("/\\");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

// Only exactly 1 takes the singular, so a count of none reads "0 errors".
std::string counted(int n, const char* singular, const char* plural) {
    return std::to_string(n) + " " + (n == 1 ? singular : plural);
}


// A text on one line: each line end becomes a blank, those at its end are dropped.
std::string folded(const std::string& text) {
    // The trimming comes first, so that a text ending in line ends gets no trailing blanks from
    // the loop below.
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
    std::string out;
    out.reserve(end);
    for (std::size_t i = 0; i < end; ++i) {
        // The '\r' of a "\r\n" pair is skipped and its '\n' then gives the blank, so "a\r\nb\n"
        // becomes "a b" with one blank, not two. A '\r' on its own still becomes a blank.
        if (text[i] == '\r' && i + 1 < end && text[i + 1] == '\n') continue;
        out += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
    }
    return out;
}

// "Menu, row 2: " or "Menu: ", empty for a diagnostic that names no menu.
std::string place(const Diagnostic& d) {
    if (d.menu.empty()) return std::string();
    return d.menu + (d.row > 0 ? ", row " + std::to_string(d.row) : std::string()) + ": ";
}

// Appends one object to out, leaving separators to the caller. With `where` set it adds file, line
// and hint, which jsonDocument asks for on the reader's findings but not on an output's
// diagnostics.
void jsonDiagnostic(std::string& out, const Diagnostic& d, bool where) {
    out += "{\"severity\": ";
    out += d.severity == Severity::Error ? "\"error\"" : "\"warning\"";
    out += ", \"menu\": ";
    // Texts that come from the input go through appendJsonString, while the keys and numbers
    // around them are joined on directly.
    appendJsonString(out, d.menu);
    out += ", \"row\": " + std::to_string(d.row);
    out += ", \"text\": ";
    appendJsonString(out, d.text);
    if (where) {
        out += ", \"file\": ";
        appendJsonString(out, d.file);
        out += ", \"line\": " + std::to_string(d.line);
        out += ", \"hint\": ";
        appendJsonString(out, d.hint);
    }
    out += "}";
}

}  // namespace

// An input that did not open gives 2 whatever else the result holds. Without strict,
// inputDiagnostics have no effect, not even one of severity Error; with strict, a single one of
// either severity gives 1.
int statusOf(const Result& result, bool strict) {
    if (!result.opened) return 2;
    int status = 0;
    for (const Output& output : result.outputs) {
        // An unwritten output or an error settles the status at once, since nothing in a later
        // output could change it. A strict warning gives the same 1 but lets the loop run on.
        if (!output.written || output.errors() > 0) return 1;
        if (strict && output.warnings() > 0) status = 1;
    }
    if (strict && !result.inputDiagnostics.empty()) status = 1;
    return status;
}

int statusOf(const InputResult& input, bool strict) {
    // Tested before the result, so an input with a notConverted reason gives 1 even when its
    // result would give 2 for not being opened.
    if (!input.notConverted.empty()) return 1;
    return statusOf(input.result, strict);
}

// Follows the order of statusOf: the notConverted reason wins, an opened input has no problem, and
// one that did not open gives the result's own text or, when that is empty, a sentence built from
// the input name. A failed input therefore never gets an empty problem here.
std::string problemOf(const InputResult& input) {
    if (!input.notConverted.empty()) return input.notConverted;
    if (input.result.opened) return std::string();
    return input.result.problem.empty() ? "cannot open \"" + input.input + "\"" : input.result.problem;
}

std::string findingCounts(const std::vector<Diagnostic>& diagnostics) {
    int errors = 0;
    int warnings = 0;
    // The conditional picks one of the two counters itself, not a copy, so the increment lands in
    // it. Whatever is not an Error counts as a warning.
    for (const Diagnostic& d : diagnostics) ++(d.severity == Severity::Error ? errors : warnings);
    std::string text;
    if (errors > 0) text = counted(errors, "error", "errors");
    // The comma is added only when an error count stands before it: 0 errors and 2 warnings give
    // "2 warnings", 1 and 2 give "1 error, 2 warnings".
    if (warnings > 0) text += (text.empty() ? "" : ", ") + counted(warnings, "warning", "warnings");
    return text;
}

// A finding without a file takes the name passed in, and a line number of 0 or less is left out
// along with its colon. With file "riser.kv3", no line, no menu and no hint, an error reads
// "riser.kv3: error: text". Text and hint are folded so that one finding stays on one line.
std::string findingLine(const Diagnostic& d, const std::string& file) {
    std::string line = d.file.empty() ? file : d.file;
    if (d.line > 0) line += ":" + std::to_string(d.line);
    line += d.severity == Severity::Error ? ": error: " : ": warning: ";
    line += place(d) + folded(d.text);
    if (!d.hint.empty()) line += " (" + folded(d.hint) + ")";
    return line;
}

// The early returns go from the strongest outcome to the weakest: not converted, not opened, no
// outputs. The reader's findings are shown only from the third on, and each return ends the line
// itself.
std::string summaryLine(const InputResult& input) {
    std::string line = input.input + ":";
    if (!input.notConverted.empty()) return line + " ERROR: " + problemOf(input) + "\n";
    if (!input.result.opened) return line + " cannot be opened\n";
    const std::string findings = findingCounts(input.result.inputDiagnostics);
    // Built once with its leading "; ", so that the line without outputs and the line listing them
    // can both append it as it is, empty or not.
    const std::string inputPart = findings.empty() ? std::string() : "; input: " + findings;
    if (input.result.outputs.empty()) return line + " no outputs" + inputPart + "\n";
    bool first = true;
    for (const Output& output : input.result.outputs) {
        line += first ? " " : ", ";
        first = false;
        line += baseName(output.path);
        // An output that was not written shows no counts; the reason for it, if there is one, is
        // printed by diagnosticLines.
        if (!output.written) {
            line += " (not written)";
            continue;
        }
        line += " (" + counted(output.errors(), "error", "errors") + ", " +
                counted(output.warnings(), "warning", "warnings") + ")";
    }
    return line + inputPart + "\n";
}

std::string diagnosticLines(const InputResult& input) {
    std::string lines;
    if (!input.result.inputDiagnostics.empty()) {
        // The job's own findings name it as given; a model's keep the model's path.
        const std::string job = platform::fullPath(platform::resolveCase(input.input));
        // Each finding is taken as a copy because its file may be replaced for display while the
        // input itself is const.
        for (Diagnostic d : input.result.inputDiagnostics) {
            // Compared with the resolved full path of the input, since a finding may name the job
            // that way. A match is shown under the name the user gave; another path, such as a
            // model's, stays as it is.
            if (d.file.empty() || d.file == job) d.file = input.input;
            lines += findingLine(d, input.input) + "\n";
        }
    }
    for (const Output& output : input.result.outputs) {
        const std::string name = baseName(output.path);
        // The reason goes ahead of the output's diagnostics and is skipped when empty, since the
        // summary line already says "(not written)".
        if (!output.written && !output.problem.empty())
            lines += "  " + name + ": " + output.problem + "\n";
        for (const Diagnostic& d : output.diagnostics) {
            lines += "  " + name + ": " + place(d);
            lines += d.severity == Severity::Error ? "ERROR: " : "WARNING: ";
            lines += d.text;
            lines += "\n";
        }
    }
    return lines;
}

// `status` is written as the caller gives it for the whole run, while each input's own status is
// worked out here with statusOf. `strict` should therefore be the setting the caller's status was
// made with, or the two levels may disagree.
std::string jsonDocument(const std::vector<InputResult>& inputs, int status, bool strict) {
    std::string out = "{\"status\": " + std::to_string(status) + ", \"inputs\": [";
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const InputResult& input = inputs[i];
        // The separator goes before each element but the first, which leaves no trailing comma;
        // JSON does not allow one. The loops over diagnostics and outputs below do the same.
        out += i ? ",\n  " : "\n  ";
        out += "{\"input\": ";
        appendJsonString(out, input.input);
        out += ", \"opened\": ";
        out += input.result.opened ? "true" : "false";
        out += ", \"problem\": ";
        appendJsonString(out, problemOf(input));
        out += ", \"status\": " + std::to_string(statusOf(input, strict));
        // A notConverted reason is not among the diagnostics, so it is added as one error. An
        // input with no errors in its result but such a reason reports 1, in line with its status
        // of 1.
        out += ", \"errors\": " + std::to_string(input.result.errors() + (input.notConverted.empty() ? 0 : 1));
        out += ", \"warnings\": " + std::to_string(input.result.warnings());
        out += ", \"input_diagnostics\": [";
        for (std::size_t d = 0; d < input.result.inputDiagnostics.size(); ++d) {
            out += d ? ", " : "";
            jsonDiagnostic(out, input.result.inputDiagnostics[d], true);
        }
        out += "], \"outputs\": [";
        for (std::size_t o = 0; o < input.result.outputs.size(); ++o) {
            const Output& output = input.result.outputs[o];
            out += o ? ", " : "";
            out += "{\"path\": ";
            appendJsonString(out, output.path);
            out += ", \"written\": ";
            out += output.written ? "true" : "false";
            out += ", \"side_effect\": ";
            out += output.sideEffect ? "true" : "false";
            out += ", \"problem\": ";
            appendJsonString(out, output.problem);
            out += ", \"errors\": " + std::to_string(output.errors());
            out += ", \"warnings\": " + std::to_string(output.warnings());
            out += ", \"diagnostics\": [";
            for (std::size_t d = 0; d < output.diagnostics.size(); ++d) {
                out += d ? ", " : "";
                jsonDiagnostic(out, output.diagnostics[d], false);
            }
            out += "]}";
        }
        out += "]}";
    }
    // With no inputs the array closes on the same line as "[]"; otherwise the closing bracket
    // starts a new line after the last input.
    out += inputs.empty() ? "]}\n" : "\n]}\n";
    return out;
}

// Writes one line per record: a tag, then fields parted by tabs. Free texts pass through
// recordField, because the reader splits on each raw tab and newline before it calls fieldText.
// "I" has to come first and "E" last, since the reader uses them to start and to complete an
// input.
std::string workerRecord(const InputResult& input) {
    std::string out = "I\t" + recordField(input.input) + "\n";
    out += std::string("O\t") + (input.result.opened ? "1" : "0") + "\t" + recordField(input.result.problem) + "\n";
    // "X" and "R" are written only when they have a text; without them the reader leaves the empty
    // strings of a fresh InputResult.
    if (!input.notConverted.empty()) out += "X\t" + recordField(input.notConverted) + "\n";
    if (!input.readerLog.empty()) out += "R\t" + recordField(input.readerLog) + "\n";
    for (const Diagnostic& d : input.result.inputDiagnostics)
        out += std::string("F\t") + (d.severity == Severity::Error ? "E" : "W") + "\t" + std::to_string(d.row) +
               "\t" + recordField(d.menu) + "\t" + recordField(d.text) + "\t" + recordField(d.file) + "\t" +
               std::to_string(d.line) + "\t" + recordField(d.hint) + "\n";
    for (const Output& output : input.result.outputs) {
        // The "P" line must come before the "D" lines of its output, as a "D" line names no output
        // and is attached to the latest one read.
        out += std::string("P\t") + (output.written ? "1" : "0") + "\t" + (output.sideEffect ? "1" : "0") +
               "\t" + recordField(output.path) + "\t" + recordField(output.problem) + "\n";
        for (const Diagnostic& d : output.diagnostics)
            out += std::string("D\t") + (d.severity == Severity::Error ? "E" : "W") + "\t" +
                   std::to_string(d.row) + "\t" + recordField(d.menu) + "\t" + recordField(d.text) + "\n";
    }
    // The model is optional, and its lines stand between the outputs and the closing "E", while
    // the reader still has the input open.
    if (input.result.model) out += modelRecord(*input.result.model);
    out += "E\n";
    return out;
}

// Collects one input in `current` from its "I" line to its "E" line and only then appends it. A
// line with an unknown tag, a wrong field count or a place outside an input makes it return false;
// inputs completed before that line stay in the vector, so a caller has to look at the result and
// not only at the size. Empty text is valid and adds nothing.
bool readWorkerRecords(const std::string& text, std::vector<InputResult>& inputs) {
    std::size_t begin = 0;
    InputResult current;
    bool open = false;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        // Each record has to end in a newline, so a last line without one is refused even if its
        // fields look complete.
        if (end == std::string::npos) return false;  // a record cut short
        const std::string line = text.substr(begin, end - begin);
        begin = end + 1;
        std::vector<std::string> fields;
        std::size_t from = 0;
        // Splits on each tab and keeps empty fields: "R\t" gives two fields, the second empty. The
        // rest after the last tab is pushed before the loop ends, so even an empty line yields one
        // field and fields[0] exists.
        while (true) {
            const std::size_t tab = line.find('\t', from);
            fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        const std::string& tag = fields[0];
        if (tag == "I" && fields.size() == 2) {
            // Starting from a fresh InputResult keeps texts, outputs and the model of the input
            // before it from leaking into this one.
            current = InputResult{};
            current.input = fieldText(fields[1]);
            open = true;
        } else if (!open) {
            return false;
        } else if (tag == "O" && fields.size() == 3) {
            current.result.opened = fields[1] == "1";
            current.result.problem = fieldText(fields[2]);
        } else if (tag == "X" && fields.size() == 2) {
            current.notConverted = fieldText(fields[1]);
        } else if (tag == "R" && fields.size() == 2) {
            current.readerLog = fieldText(fields[1]);
        } else if (tag == "F" && fields.size() == 8) {
            // The eight fields are the tag, severity, row, menu, text, file, line and hint, in the
            // order workerRecord writes them. A severity other than "E" is read as a warning.
            Diagnostic d;
            d.severity = fields[1] == "E" ? Severity::Error : Severity::Warning;
            d.row = std::atoi(fields[2].c_str());
            d.menu = fieldText(fields[3]);
            d.text = fieldText(fields[4]);
            d.file = fieldText(fields[5]);
            d.line = std::atol(fields[6].c_str());
            d.hint = fieldText(fields[7]);
            current.result.inputDiagnostics.push_back(std::move(d));
        } else if (tag == "P" && fields.size() == 5) {
            Output output;
            output.written = fields[1] == "1";
            output.sideEffect = fields[2] == "1";
            output.path = fieldText(fields[3]);
            output.problem = fieldText(fields[4]);
            current.result.outputs.push_back(std::move(output));
        } else if (tag == "D" && fields.size() == 5 && !current.result.outputs.empty()) {
            // The condition above asks for an output to exist, because back() on an empty vector
            // is undefined. A "D" line before the first "P" is therefore not taken here.
            Diagnostic d;
            d.severity = fields[1] == "E" ? Severity::Error : Severity::Warning;
            d.row = std::atoi(fields[2].c_str());
            d.menu = fieldText(fields[3]);
            d.text = fieldText(fields[4]);
            current.result.outputs.back().diagnostics.push_back(std::move(d));
        } else if (readModelLine(fields, current.result.model)) {
        } else if (tag == "E" && fields.size() == 1) {
            // Moving leaves `current` with unspecified contents. Clearing `open` makes the next
            // line have to be an "I", which assigns a new value before anything is read from it.
            // This test comes after readModelLine, so a model line must not be a lone "E".
            inputs.push_back(std::move(current));
            open = false;
        } else {
            return false;
        }
    }
    // Text that stops at a line end but before the closing "E" is reported as a failure, and that
    // last input is not appended.
    return !open;
}

}  // namespace kv3d::cli
