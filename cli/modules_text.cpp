#include "cli/modules_text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "entry/modules.h"

namespace kv3d::cli {

namespace {

// The extensions of a module's outputs in output order, each once.
std::string outputsOf(int module) {
    std::vector<std::string> extensions;
    for (const ModuleOutput& output : moduleOutputs())
        if (output.module == module &&
            std::find(extensions.begin(), extensions.end(), output.extension) == extensions.end())
            extensions.push_back(output.extension);
    std::string text;
    for (const std::string& extension : extensions) text += (text.empty() ? "" : ", ") + extension;
    return text.empty() ? "none" : text;
}

// What the list of extensions alone does not say.
const char* noteOf(int module) {
    switch (module) {
    case 3: return " (no input extension: its files are not converted)";
    case 5: return " (and the model's .key beside the model)";
    case 10: return " (after the .FAT, by the Mode of Operation: the .FIL, the .SEA, or the model's .KEY and the .SEA)";
    default: return "";
    }
}

}  // namespace

std::string moduleListText() {
    std::string text = "Modules (kv3d-convert --catalogue N prints the catalogue of module N):\n";
    char line[512];
    std::snprintf(line, sizeof line, "%-3s %-28s %-6s %s\n", "N", "name", "input", "outputs");
    text += line;
    for (const Module& module : modules()) {
        std::snprintf(line, sizeof line, "%-3d %-28s %-6s %s%s\n", module.id, module.name,
                      module.inputExtension ? module.inputExtension : "-", outputsOf(module.id).c_str(),
                      noteOf(module.id));
        text += line;
    }
    text +=
        "\n"
        "A module's catalogue has one line per menu, then one per option, in table order:\n"
        "  - **ID** \"MENU\" (version V, kind K): \"COLUMN\" W/T/R default \"D\" [CHOICES]; ...\n"
        "  - **ID** \"OPTION\" active: VALUE-ID \"TEXT\", ...\n"
        "where\n"
        "  ID       the menu's or option's number\n"
        "  V        the layout version an item of the file must have to be read into the menu\n"
        "  K        the menu kind: 1 a single-row dialog, 2 a table, 3 to 8 other table\n"
        "           forms of the front end (read as tables)\n"
        "  W        the front end's display width of the column (not used in converting)\n"
        "  T        the value type: 9 a choice of the list in brackets, 10 free text,\n"
        "           11 to 49 a checked kind (11 a positive integer, 12 a positive number,\n"
        "           13 an integer, 14 a real number, 15 a number >= 0.0, and so on: a value\n"
        "           that fails draws a WARNING saying what it must be); the code plus 128\n"
        "           is the same kind, not checked while reading\n"
        "  R        what an empty cell resolves to: 0, 1, 5 and 7 the default, or an ERROR\n"
        "           without one; 2 the value above it (the default on the first row); 3 the\n"
        "           default, or nothing; 4 a row counter starting from the default; 6 as 2,\n"
        "           but the first row must hold a value; 8 the default, or a compass\n"
        "           direction by row (N, NW, W, ...)\n"
        "  default  the text an empty cell takes, where the column has one\n"
        "  CHOICES  \"TEXT\" -> \"KEYWORD\": a choice as the file holds it and as the keyword\n"
        "           file prints it (\"TEXT\" alone when the two are the same)\n"
        "  active   the option is read; legacy: it is read but its value is ignored\n"
        "  VALUE-ID \"TEXT\"  a value of the option; the first is selected when the file\n"
        "           selects none\n";
    return text;
}

}  // namespace kv3d::cli
