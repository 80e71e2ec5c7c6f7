// The inspect view: what the reader made of a GUI input file, as the writers will
// see its catalogue (after the module's conversion routine), without writing
// anything.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/text.h"
#include "catalogue/line_reader.h"
#include "catalogue/reader/reader.h"
#include "conversion/conversion.h"
#include "entry/driver.h"
#include "entry/modules.h"
#include "kv3d/kv3d.hpp"
#include "platform/platform.h"

namespace kv3d {

namespace {

// Rows shown of each column unless every row is asked for.
constexpr std::size_t kShownRows = 5;

// What a column's empty cells resolve to, by its requirement kind.
std::string fillRule(const Column& column) {
    // A null default and an empty one are told apart: an empty text still counts as a default and
    // is shown in quotes, while null selects the wording for a column without one.
    const std::string value = column.defaultText ? std::string(column.defaultText) : std::string();
    const bool hasDefault = column.defaultText != nullptr;
    switch (column.requirement) {
    case 2: return hasDefault ? "carried from \"" + value + "\"" : "carried";
    // Differs from kind 2 only when there is no default: row 1 then has no earlier cell to carry
    // from, so it is named as required.
    case 6: return hasDefault ? "carried from \"" + value + "\"" : "carried, row 1 required";
    case 3: return hasDefault ? "default \"" + value + "\"" : "optional";
    case 4: {
        // A default of "100" gives "numbered from 100". Without a default, or with one that does
        // not start with an integer, the count starts at 1, whatever leadingInteger left in
        // `first`.
        long long first = 1;
        if (hasDefault && !leadingInteger(value, first)) first = 1;
        return "numbered from " + std::to_string(first);
    }
    case 8: return hasDefault ? "default \"" + value + "\"" : "compass directions";
    default: return hasDefault ? "default \"" + value + "\"" : "required";
    }
}

// One column as both output forms show it. `values` stays empty when no cell of the column is
// filled, and it can be shorter than the menu's row count, either through the display limit or
// because the column itself is shorter. An empty cell among the rows shown keeps its place as an
// empty string.
struct ColumnView {
    std::string name;
    std::string from;  // "file", a fill rule, or "file; empty rows: " and the rule
    std::vector<std::string> values;  // the rows shown
};

// `menu` points at the catalogue's own entry, so this must not outlive the conversion. `rows` is
// the length of the menu's longest column; the others may be shorter.
struct MenuView {
    const Menu* menu = nullptr;
    std::size_t rows = 0;
    std::vector<ColumnView> columns;
};

struct OptionView {
    const Option* option = nullptr;
    std::string value;
};

// Everything the two output forms need, collected once by build() so that text() and json() only
// format it. The menu and option entries point into the conversion's catalogue, so the formatting
// has to happen while the conversion still exists.
struct View {
    std::string input;     // as given
    std::string fullPath;  // the file opened
    const Module* module = nullptr;
    bool headerRead = false;
    GuiHeader header;
    std::vector<std::string> outputs;
    std::vector<MenuView> menus;
    std::vector<OptionView> options;
    std::vector<LoggedMessage> findings;
};

// Collects the view from a conversion that has already been read. It opens files by the full path,
// so it does not depend on the current directory, which the caller has restored by then. `verbose`
// decides here how many rows are kept, for the JSON form as well as the text.
View build(const std::string& inputPath, Conversion& conversion, bool verbose) {
    View view;
    view.input = inputPath;
    view.fullPath = conversion.fullPath;
    view.module = findModule(conversion.moduleId);
    // The file is opened a second time just for its header. If that fails, `headerRead` stays
    // false: the text form then says "not read" and the JSON form gives null, while the rest of
    // the view is still built.
    if (std::FILE* stream = platform::openFile(conversion.fullPath, "r")) {
        LineReader lines = inputLines(stream);
        view.headerRead = readHeader(lines, view.header);
        std::fclose(stream);
    }
    view.outputs = plannedOutputs(conversion);
    const Catalogue& catalogue = conversion.catalogue;
    for (const Menu& menu : catalogue.menus()) {
        if (!catalogue.holdsData(menu)) continue;
        MenuView m;
        m.menu = &menu;
        // A pass of its own, because the row count must be final before the empty cells of the
        // first column can be counted against it.
        for (std::size_t c = 0; c < menu.columns.size(); ++c) m.rows = std::max(m.rows, catalogue.cells(menu, c).size());
        for (std::size_t c = 0; c < menu.columns.size(); ++c) {
            const CellList& cells = catalogue.cells(menu, c);
            ColumnView column;
            column.name = menu.columns[c].name;
            // Starts with the rows the column lacks at its end, then adds its blank cells. In a
            // menu of 7 rows, a column of 5 cells with one blank has 2 + 1 = 3 empty rows, so its
            // source reads "file; empty rows: " and the fill rule.
            std::size_t empty = m.rows - std::min(m.rows, cells.size());
            for (std::size_t r = 0; r < cells.size(); ++r) empty += cells[r].empty() ? 1 : 0;
            if (empty == 0) column.from = "file";
            else if (empty == m.rows) column.from = fillRule(menu.columns[c]);
            else column.from = "file; empty rows: " + fillRule(menu.columns[c]);
            // A column without a filled cell gets no values: its fill rule already says everything
            // about it.
            if (empty < m.rows) {
                const std::size_t shown = verbose ? cells.size() : std::min(cells.size(), kShownRows);
                for (std::size_t r = 0; r < shown; ++r) column.values.emplace_back(cells[r]);
            }
            m.columns.push_back(std::move(column));
        }
        view.menus.push_back(std::move(m));
    }
    for (const Option& option : catalogue.options()) {
        // The test for an empty value list also protects the lookup below, which falls back to the
        // first value.
        if (!option.active || option.values.empty()) continue;
        const int selected = catalogue.selected(option);
        // A selection outside the list, negative or too large, shows the first value. The sign is
        // tested before the cast, since a negative number would turn into a huge index.
        const std::size_t index = selected >= 0 && static_cast<std::size_t>(selected) < option.values.size()
                                      ? static_cast<std::size_t>(selected)
                                      : 0;
        view.options.push_back(OptionView{&option, option.values[index].text});
    }
    view.findings = conversion.readerFindings;
    return view;
}

// Text already as wide as the column is returned whole; the comparison also keeps the unsigned
// subtraction from wrapping round.
std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// "1 error, 2 warnings".
std::string counted(std::size_t n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

std::string text(const View& view, bool verbose) {
    std::string out = view.input + "\n";
    out += "  module   " + std::to_string(view.module->id) + " " + view.module->name + "\n";
    if (view.headerRead) {
        // A negative item count is raised to 0 before the cast, which would otherwise print an
        // enormous number.
        out += "  header   " + view.header.program + " " + view.header.version + ", " + view.header.dimension +
               ", \"" + view.header.module + "\", " + counted(static_cast<std::size_t>(std::max(0, view.header.itemCount)), "item") + "\n";
    } else {
        out += "  header   not read\n";
    }
    for (std::size_t i = 0; i < view.outputs.size(); ++i)
        out += std::string(i == 0 ? "  outputs  " : "           ") + view.outputs[i] + "\n";

    out += "\n" + counted(view.menus.size(), "menu") + " read\n";
    for (const MenuView& m : view.menus) {
        out += "  " + std::to_string(m.menu->id) + " \"" + m.menu->name + "\", version " +
               std::to_string(m.menu->version) + ", " + counted(m.rows, "row") + "\n";
        // Widths are measured per menu, before any of its lines is built, so that the values of
        // all its columns start at the same place.
        std::size_t nameWidth = 0, fromWidth = 0;
        for (const ColumnView& c : m.columns) {
            nameWidth = std::max(nameWidth, c.name.size());
            fromWidth = std::max(fromWidth, c.from.size());
        }
        for (const ColumnView& c : m.columns) {
            std::string line = "    " + padded(c.name, nameWidth) + "  " + padded(c.from, fromWidth);
            if (!c.values.empty()) {
                line += "  ";
                for (std::size_t r = 0; r < c.values.size(); ++r) {
                    if (r) line += ", ";
                    // An empty cell is written as a pair of quotes, so that it can be seen between
                    // the commas.
                    line += c.values[r].empty() ? std::string("\"\"") : c.values[r];
                }
                // The remainder is taken from the menu's rows, not the column's cells: a column
                // with 2 cells in a menu of 7 rows shows both and then "(5 more)".
                if (c.values.size() < m.rows) line += ", ... (" + std::to_string(m.rows - c.values.size()) + " more)";
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + "\n";
        }
    }
    if (!verbose && !view.menus.empty()) out += "  (" + std::to_string(kShownRows) + " rows of each column shown; -v shows all)\n";

    out += "\n" + counted(view.options.size(), "option") + "\n";
    std::size_t width = 0;
    // Must measure exactly what the loop below pads: the digits of the id, one blank and the name.
    // Id 12 with a name of 5 letters takes 2 + 1 + 5 = 8.
    for (const OptionView& o : view.options) width = std::max(width, std::to_string(o.option->id).size() + 1 + std::string(o.option->name).size());
    for (const OptionView& o : view.options)
        out += "  " + padded(std::to_string(o.option->id) + " " + o.option->name, width) + "  " + o.value + "\n";

    out += "\n" + counted(view.findings.size(), "finding") + " of the reader\n";
    for (const LoggedMessage& f : view.findings) {
        // Works on a copy, with line breaks turned into blanks and trailing blanks dropped, so
        // that each finding stays on one line of the form file:line: severity.
        std::string message = f.text;
        for (char& c : message)
            if (c == '\n') c = ' ';
        while (!message.empty() && message.back() == ' ') message.pop_back();
        // The input is named as the user spelled it; a finding in another file shows that file's
        // own path.
        out += "  " + (f.file.empty() || f.file == view.fullPath ? view.input : f.file) + ":" + std::to_string(f.line) + ": " +
               (f.error ? "error" : "warning") + ": ";
        // A row of 0 or less means there is no row to name, so only the menu is printed.
        if (!f.menu.empty()) out += f.menu + (f.row > 0 ? ", row " + std::to_string(f.row) : std::string()) + ": ";
        out += message;
        if (!f.hint.empty()) out += " (" + f.hint + ")";
        out += "\n";
    }
    return out;
}

// The same view as one JSON object on one line. Strings go through appendJsonString, numbers are
// appended directly. Unlike the text form, findings keep their file and text unchanged.
std::string json(const View& view) {
    std::string out = "{\"file\": ";
    appendJsonString(out, view.input);
    out += ", \"module\": {\"id\": " + std::to_string(view.module->id) + ", \"name\": ";
    appendJsonString(out, view.module->name);
    out += "}, \"header\": ";
    if (view.headerRead) {
        out += "{\"program\": ";
        appendJsonString(out, view.header.program);
        out += ", \"version\": ";
        appendJsonString(out, view.header.version);
        out += ", \"dimension\": ";
        appendJsonString(out, view.header.dimension);
        out += ", \"module\": ";
        appendJsonString(out, view.header.module);
        out += ", \"items\": " + std::to_string(view.header.itemCount) + "}";
    } else {
        out += "null";
    }
    out += ", \"outputs\": [";
    for (std::size_t i = 0; i < view.outputs.size(); ++i) {
        if (i) out += ", ";
        appendJsonString(out, view.outputs[i]);
    }
    out += "], \"menus\": [";
    for (std::size_t i = 0; i < view.menus.size(); ++i) {
        const MenuView& m = view.menus[i];
        if (i) out += ", ";
        out += "{\"id\": " + std::to_string(m.menu->id) + ", \"name\": ";
        appendJsonString(out, m.menu->name);
        // "rows" is the full count, so a reader of the JSON can tell from it that a column's
        // "values" were cut short.
        out += ", \"version\": " + std::to_string(m.menu->version) + ", \"rows\": " + std::to_string(m.rows) +
               ", \"columns\": [";
        for (std::size_t c = 0; c < m.columns.size(); ++c) {
            if (c) out += ", ";
            out += "{\"name\": ";
            appendJsonString(out, m.columns[c].name);
            out += ", \"from\": ";
            appendJsonString(out, m.columns[c].from);
            out += ", \"values\": [";
            for (std::size_t r = 0; r < m.columns[c].values.size(); ++r) {
                if (r) out += ", ";
                appendJsonString(out, m.columns[c].values[r]);
            }
            out += "]}";
        }
        out += "]}";
    }
    out += "], \"options\": [";
    for (std::size_t i = 0; i < view.options.size(); ++i) {
        if (i) out += ", ";
        out += "{\"id\": " + std::to_string(view.options[i].option->id) + ", \"name\": ";
        appendJsonString(out, view.options[i].option->name);
        out += ", \"value\": ";
        appendJsonString(out, view.options[i].value);
        out += "}";
    }
    out += "], \"findings\": [";
    for (std::size_t i = 0; i < view.findings.size(); ++i) {
        const LoggedMessage& f = view.findings[i];
        if (i) out += ", ";
        out += "{\"severity\": ";
        out += f.error ? "\"error\"" : "\"warning\"";
        out += ", \"file\": ";
        appendJsonString(out, f.file);
        out += ", \"line\": " + std::to_string(f.line) + ", \"menu\": ";
        appendJsonString(out, f.menu);
        out += ", \"row\": " + std::to_string(f.row) + ", \"text\": ";
        appendJsonString(out, f.text);
        out += ", \"hint\": ";
        appendJsonString(out, f.hint);
        out += "}";
    }
    out += "]}\n";
    return out;
}

}  // namespace

// Reads the input, formats the view and leaves the current directory as it was. On failure
// `opened` keeps its initial value and `problem` says why.
Inspection inspect(const std::string& inputPath, const InspectOptions& options) {
    Inspection inspection;
    // Checked first, because the C calls that open files would stop at the NUL and could open a
    // different, shorter path. The message quotes the part before it.
    if (inputPath.find('\0') != std::string::npos) {
        inspection.problem = "cannot open \"" + inputPath.substr(0, inputPath.find('\0')) +
                             "...\": the path holds a NUL character";
        return inspection;
    }
    // readInput() moves the current directory to the input's folder. It is put back before
    // anything else happens, so that a relative `inputPath` means the same file to openProblem()
    // as it did to the caller.
    const std::string caller = platform::currentDirectory();
    std::unique_ptr<Conversion> conversion = readInput(inputPath);
    if (!caller.empty()) platform::setCurrentDirectory(caller);
    if (!conversion) {
        inspection.problem = openProblem(inputPath);
        return inspection;
    }
    inspection.opened = true;
    const View view = build(inputPath, *conversion, options.verbose);
    inspection.text = options.json ? json(view) : text(view, options.verbose);
    // Comes after the formatting, since the view refers to the catalogue's menus and options. The
    // failure path above needs no such call: readInput() has already made it before returning
    // null.
    conversion->catalogue.uninstall();
    return inspection;
}

}  // namespace kv3d
