#include "catalogue/notation.h"

#include <cstring>

namespace kv3d {

namespace {

// A text in double quotes, with a backslash or double quote inside escaped by a
// backslash (so the text C:\Bin prints as "C:\\Bin").
void appendQuoted(std::string& out, const char* text) {
    out += '"';
    for (const char* p = text; *p; ++p) {
        if (*p == '\\' || *p == '"') out += '\\';
        out += *p;
    }
    out += '"';
}

// "name" width/type/requirement, then ` default "text"` when the column has a
// default, then its choice list in square brackets. A choice whose keyword is its
// display text is written as the display text alone; otherwise `"text" -> "keyword"`.
void appendColumn(std::string& out, const Column& column) {
    appendQuoted(out, column.name);
    out += ' ';
    out += std::to_string(column.width);
    out += '/';
    out += std::to_string(column.valueType);
    out += '/';
    out += std::to_string(column.requirement);
    if (column.defaultText) {
        out += " default ";
        appendQuoted(out, column.defaultText);
    }
    if (!column.choices.empty()) {
        out += " [";
        bool first = true;
        for (const Choice& choice : column.choices) {
            if (!first) out += ", ";
            first = false;
            appendQuoted(out, choice.text);
            if (std::strcmp(choice.text, choice.keyword) != 0) {
                out += " -> ";
                appendQuoted(out, choice.keyword);
            }
        }
        out += ']';
    }
}

}  // namespace

std::string menuLine(const Menu& menu) {
    std::string line = "- **" + std::to_string(menu.id) + "** ";
    appendQuoted(line, menu.name);
    line += " (version " + std::to_string(menu.version) + ", kind " + std::to_string(menu.kind) + "): ";
    bool first = true;
    for (const Column& column : menu.columns) {
        if (!first) line += "; ";
        first = false;
        appendColumn(line, column);
    }
    return line;
}

std::string optionLine(const Option& option) {
    std::string line = "- **" + std::to_string(option.id) + "** ";
    appendQuoted(line, option.name);
    line += option.active ? " active: " : " legacy: ";
    if (option.values.empty()) {
        line += "no values";
        return line;
    }
    bool first = true;
    for (const OptionValue& value : option.values) {
        if (!first) line += ", ";
        first = false;
        line += std::to_string(value.id);
        line += ' ';
        appendQuoted(line, value.text);
    }
    return line;
}

std::string catalogueText(const ModuleCatalogue& module) {
    std::string text;
    for (const Menu& menu : module.menus) text += menuLine(menu) + "\n";
    for (const Option& option : module.options) text += optionLine(option) + "\n";
    return text;
}

}  // namespace kv3d
