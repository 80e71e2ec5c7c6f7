#include "cli/report.h"

#include <cstdio>
#include <cstdlib>

#include "cli/model_record.h"

namespace kv3d::cli {

namespace {

std::string baseName(const std::string& path) {
    const std::size_t sep = path.find_last_of("/\\");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string counted(int n, const char* singular, const char* plural) {
    return std::to_string(n) + " " + (n == 1 ? singular : plural);
}

void jsonString(std::string& out, const std::string& text) {
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20 || c >= 0x80) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

// Worker records: one field per line behind its tag; backslash, tab and line ends
// escaped so that every field is one line.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out;
}

std::string unescaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: out += text[i];
        }
    }
    return out;
}

}  // namespace

int statusOf(const Result& result) {
    if (!result.opened) return 2;
    for (const Output& output : result.outputs)
        if (!output.written || output.errors() > 0) return 1;
    return 0;
}

std::string summaryLine(const InputResult& input) {
    std::string line = input.input + ":";
    if (!input.result.opened) return line + " cannot be opened\n";
    if (input.result.outputs.empty()) return line + " no outputs\n";
    bool first = true;
    for (const Output& output : input.result.outputs) {
        line += first ? " " : ", ";
        first = false;
        line += baseName(output.path);
        if (!output.written) {
            line += " (not written)";
            continue;
        }
        line += " (" + counted(output.errors(), "error", "errors") + ", " +
                counted(output.warnings(), "warning", "warnings") + ")";
    }
    return line + "\n";
}

std::string diagnosticLines(const InputResult& input) {
    std::string lines;
    for (const Output& output : input.result.outputs) {
        const std::string name = baseName(output.path);
        if (!output.written && !output.problem.empty())
            lines += "  " + name + ": " + output.problem + "\n";
        for (const Diagnostic& d : output.diagnostics) {
            lines += "  " + name + ": ";
            if (!d.menu.empty()) {
                lines += d.menu;
                if (d.row > 0) lines += ", row " + std::to_string(d.row);
                lines += ": ";
            }
            lines += d.severity == Severity::Error ? "ERROR: " : "WARNING: ";
            lines += d.text;
            lines += "\n";
        }
    }
    return lines;
}

std::string jsonDocument(const std::vector<InputResult>& inputs, int status) {
    std::string out = "{\"status\": " + std::to_string(status) + ", \"inputs\": [";
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const InputResult& input = inputs[i];
        out += i ? ",\n  " : "\n  ";
        out += "{\"input\": ";
        jsonString(out, input.input);
        out += ", \"opened\": ";
        out += input.result.opened ? "true" : "false";
        out += ", \"status\": " + std::to_string(statusOf(input.result));
        out += ", \"errors\": " + std::to_string(input.result.errors());
        out += ", \"warnings\": " + std::to_string(input.result.warnings());
        out += ", \"outputs\": [";
        for (std::size_t o = 0; o < input.result.outputs.size(); ++o) {
            const Output& output = input.result.outputs[o];
            out += o ? ", " : "";
            out += "{\"path\": ";
            jsonString(out, output.path);
            out += ", \"written\": ";
            out += output.written ? "true" : "false";
            out += ", \"side_effect\": ";
            out += output.sideEffect ? "true" : "false";
            out += ", \"problem\": ";
            jsonString(out, output.problem);
            out += ", \"errors\": " + std::to_string(output.errors());
            out += ", \"warnings\": " + std::to_string(output.warnings());
            out += ", \"diagnostics\": [";
            for (std::size_t d = 0; d < output.diagnostics.size(); ++d) {
                const Diagnostic& diagnostic = output.diagnostics[d];
                out += d ? ", " : "";
                out += "{\"severity\": ";
                out += diagnostic.severity == Severity::Error ? "\"error\"" : "\"warning\"";
                out += ", \"menu\": ";
                jsonString(out, diagnostic.menu);
                out += ", \"row\": " + std::to_string(diagnostic.row);
                out += ", \"text\": ";
                jsonString(out, diagnostic.text);
                out += "}";
            }
            out += "]}";
        }
        out += "]}";
    }
    out += inputs.empty() ? "]}\n" : "\n]}\n";
    return out;
}

std::string workerRecord(const InputResult& input) {
    std::string out = "I\t" + escaped(input.input) + "\n";
    out += std::string("O\t") + (input.result.opened ? "1" : "0") + "\n";
    if (!input.readerLog.empty()) out += "R\t" + escaped(input.readerLog) + "\n";
    for (const Output& output : input.result.outputs) {
        out += std::string("P\t") + (output.written ? "1" : "0") + "\t" + (output.sideEffect ? "1" : "0") +
               "\t" + escaped(output.path) + "\t" + escaped(output.problem) + "\n";
        for (const Diagnostic& d : output.diagnostics)
            out += std::string("D\t") + (d.severity == Severity::Error ? "E" : "W") + "\t" +
                   std::to_string(d.row) + "\t" + escaped(d.menu) + "\t" + escaped(d.text) + "\n";
    }
    if (input.result.model) out += modelRecord(*input.result.model);
    out += "E\n";
    return out;
}

bool readWorkerRecords(const std::string& text, std::vector<InputResult>& inputs) {
    std::size_t begin = 0;
    InputResult current;
    bool open = false;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) return false;  // a record cut short
        const std::string line = text.substr(begin, end - begin);
        begin = end + 1;
        std::vector<std::string> fields;
        std::size_t from = 0;
        while (true) {
            const std::size_t tab = line.find('\t', from);
            fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        const std::string& tag = fields[0];
        if (tag == "I" && fields.size() == 2) {
            current = InputResult{};
            current.input = unescaped(fields[1]);
            open = true;
        } else if (!open) {
            return false;
        } else if (tag == "O" && fields.size() == 2) {
            current.result.opened = fields[1] == "1";
        } else if (tag == "R" && fields.size() == 2) {
            current.readerLog = unescaped(fields[1]);
        } else if (tag == "P" && fields.size() == 5) {
            Output output;
            output.written = fields[1] == "1";
            output.sideEffect = fields[2] == "1";
            output.path = unescaped(fields[3]);
            output.problem = unescaped(fields[4]);
            current.result.outputs.push_back(std::move(output));
        } else if (tag == "D" && fields.size() == 5 && !current.result.outputs.empty()) {
            Diagnostic d;
            d.severity = fields[1] == "E" ? Severity::Error : Severity::Warning;
            d.row = std::atoi(fields[2].c_str());
            d.menu = unescaped(fields[3]);
            d.text = unescaped(fields[4]);
            current.result.outputs.back().diagnostics.push_back(std::move(d));
        } else if (readModelLine(fields, current.result.model)) {
        } else if (tag == "E" && fields.size() == 1) {
            inputs.push_back(std::move(current));
            open = false;
        } else {
            return false;
        }
    }
    return !open;
}

}  // namespace kv3d::cli
