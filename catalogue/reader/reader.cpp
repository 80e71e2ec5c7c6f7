#include "catalogue/reader/reader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "catalogue/line_reader.h"
#include "catalogue/reader/hints.h"
#include "catalogue/tables/ids.h"
#include "base/text.h"
#include "conversion/conversion.h"
#include "validation/value_check.h"

namespace kv3d {

namespace {

constexpr const char* kMagic = "OBX GUI file";
constexpr const char* kMenuHeader = "***** MENU *****";
constexpr const char* kOptionHeader = "***** OPTION *****";
// Rows an item promises but the file does not hold (an item without column blocks,
// or one cut short by the end of the file) read as rows of empty texts, up to this
// many; past it the item keeps only the rows the file holds, so a short file can
// never make the menu grow by more than this.
constexpr long long kRowsFilledAtMost = 100000;

std::atomic<InputReadHook> inputReadHook{nullptr};  // the test seam of inputLines()

struct Item {
    std::string header;
    std::string name;
    long nameLine = 0;     // the line of the name, where the reader's findings about the item stand
    long long lines = 0;   // L: lines of each column block (name + rows)
    long long blocks = 0;  // B: number of column blocks
    int version = 1;       // V
};

// Reads one integer as "%d" does after skipping white space; false when none.
bool scanInteger(const char*& p, int& value) {
    const char* q = p;
    while (*q && std::isspace(static_cast<unsigned char>(*q))) ++q;
    const char* start = q;
    if (*q == '+' || *q == '-') ++q;
    // Rejects a lone sign, or a sign followed by a blank, before strtol runs. The caller's pointer
    // moves only on success.
    if (!std::isdigit(static_cast<unsigned char>(*q))) return false;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would make a good
    // number fail.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(start, &end, 10);
    // A number outside the int range counts as no number instead of being clamped: "3000000000"
    // ends the scan.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    p = end;
    return true;
}

bool onlyBlanks(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// What the reader needs to give hints: the names of the installed catalogue,
// gathered once per reading when the first hint is asked for, and how many hints
// were given (a file of countless unknown names gets the first of them only).
class Hints {
public:
    explicit Hints(const Catalogue& catalogue) : catalogue_(catalogue) {}

    std::string forMenu(const std::string& name) {
        if (!take()) return {};
        std::string versions = otherVersions(name, catalogue_.menus());
        if (!versions.empty()) return versions;
        if (menuNames_.empty())
            for (const Menu& menu : catalogue_.menus()) menuNames_.push_back(menu.name);
        return didYouMean(name, menuNames_);
    }
    std::string forColumn(const Menu& menu, const std::string& name) {
        if (!take()) return {};
        std::vector<const char*> names;
        for (const Column& column : menu.columns) names.push_back(column.name);
        return didYouMean(name, names);
    }
    std::string forOption(const std::string& name, const std::string& value) {
        if (!take()) return {};
        std::vector<const char*> values;
        for (const Option& option : catalogue_.options())
            if (equalsNoCase(option.name, name))
                for (const OptionValue& v : option.values) values.push_back(v.text);
        if (!values.empty()) return didYouMean(value, values);
        if (optionNames_.empty())
            for (const Option& option : catalogue_.options()) optionNames_.push_back(option.name);
        return didYouMean(name, optionNames_);
    }

private:
    static constexpr int kMostHints = 1000;
    bool take() { return given_++ < kMostHints; }

    const Catalogue& catalogue_;
    std::vector<const char*> menuNames_;
    std::vector<const char*> optionNames_;
    int given_ = 0;
};

// The lines of the header, where its findings stand.
constexpr long kProgramLine = 2;
constexpr long kDimensionLine = 4;
constexpr long kModuleLine = 5;

void headerCheck(Conversion& conversion, const GuiHeader& header) {
    MessageLog& log = conversion.log;
    if (header.program != "Kelvane" && header.program != "Kelvane-3D")
        log.warningAt(kProgramLine, nullptr, 0,
                      format("This file was written by %s version %s\n", header.program.c_str(),
                             header.version.c_str()));
    conversion.twoD = !header.dimension.empty() && header.dimension[0] == '2';
    if (header.dimension != "3D")
        log.warningAt(kDimensionLine, nullptr, 0,
                      format("This file was written by a %s program.\n", header.dimension.c_str()));
    const std::string& name = conversion.catalogue.name();
    if (equalsNoCase(header.module, "Postprocessing") && equalsNoCase(name, "Database Extraction"))
        return;
    if (!equalsNoCase(header.module, name) && !equalsNoCase(header.module, name + "-3D")) {
        const char* article = !header.module.empty() && header.module[0] == 'A' ? "an" : "a";
        log.warningAt(kModuleLine, nullptr, 0, format("This is %s %s file.\n", article, header.module.c_str()));
    }
}

// Skips an item the catalogue does not know: its L x B lines are consumed.
bool skipItem(Conversion& conversion, LineReader& lines, const Item& item, std::string hint) {
    conversion.log.warningAt(item.nameLine, nullptr, 0, format("\"%s\" ignored.", item.name.c_str()),
                             std::move(hint));
    const long long total = item.lines * item.blocks;  // both fit in 32 bits: no overflow
    for (long long i = 0; i < total; ++i) {
        if (!lines.skip()) {
            conversion.log.errorAt(lines.lineNumber(), nullptr, 0, "Error reading data.\n");
            return false;
        }
    }
    return true;
}

const Column* findColumn(const Menu& menu, const std::string& name, std::size_t& index) {
    for (std::size_t c = 0; c < menu.columns.size(); ++c) {
        if (equalsNoCase(menu.columns[c].name, name)) {
            index = c;
            return &menu.columns[c];
        }
    }
    return nullptr;
}

void readMenuData(Conversion& conversion, LineReader& lines, const Menu& menu, const Item& item, Hints& hints) {
    Catalogue& catalogue = conversion.catalogue;
    MessageLog& log = conversion.log;
    const long long rows = item.lines > 1 ? item.lines - 1 : 0;
    std::vector<bool> readHere(menu.columns.size(), false);
    long long rowsInFile = 0;  // the most value lines any block of this item really held
    bool ended = false;
    std::string line;

    for (long long b = 0; b < item.blocks && !ended; ++b) {
        if (!lines.next(line)) {
            ended = true;
            break;
        }
        std::size_t index = 0;
        const Column* column = findColumn(menu, line, index);
        if (!column) {
            log.warningAt(lines.lineNumber(), nullptr, 0,
                          format("\"%s\" column \"%s\" ignored.", menu.name, line.c_str()),
                          hints.forColumn(menu, line));
            long long dropped = 0;
            for (; dropped < rows; ++dropped) {
                if (!lines.skip()) {
                    ended = true;
                    break;
                }
            }
            rowsInFile = std::max(rowsInFile, dropped);
            continue;
        }
        const bool mapsDof = conversion.twoD && std::strcmp(column->name, "DOF") == 0;
        // The cells stay in the reader's buffer, the lines of the column block.
        char* const first = lines.place();
        std::size_t firstEmpty = CellList::kNone;
        bool checked = true;  // no cell gave a message
        std::string message;
        const ColumnCheck check(*column);
        const std::size_t wanted = static_cast<std::size_t>(rows);  // fits: at most INT_MAX
        const std::size_t held = lines.nextCells(wanted, [&](char* text, std::size_t length,
                                                             std::size_t index, long number) {
            if (length == 0) {
                if (firstEmpty == CellList::kNone) firstEmpty = index;
                return;
            }
            bool logged = false;
            if (mapsDof && length == 1 && text[0] == '3') {
                text[0] = '6';
                message = "2D DOF number 3 mapped to 3D DOF number 6.";
                logged = true;
            } else {
                bool emptied = false;
                logged = check.check(std::string_view(text, length), message, emptied);
                if (emptied) {
                    LineReader::emptyCell(text);
                    if (firstEmpty == CellList::kNone) firstEmpty = index;
                }
            }
            if (logged) {
                checked = false;
                log.warningAt(number, menu.name, static_cast<int>(index + 1), message);
            }
        });
        if (held < wanted) ended = true;
        rowsInFile = std::max(rowsInFile, static_cast<long long>(held));
        catalogue.cells(menu, index).assignLines(lines.share(), first, lines.end(), held, firstEmpty, lines.place(),
                                                 checked);
        readHere[index] = true;
    }

    // Make the rows even: every column that does not hold the item's rows gets as
    // many empty texts in place of its list, so a column the item does not name
    // keeps its values exactly when they are as many. Rows the item promises but
    // the file does not hold (no column block at all, or the end of the file inside
    // the item) are empty texts too: a cut column's missing values, and the rows of
    // every column made even.
    long long even = rows;
    if (ended || item.blocks < 1) {
        const long long missing = rows - rowsInFile;
        if (ended && missing <= kRowsFilledAtMost)
            log.warningAt(lines.lineNumber(), nullptr, 0,
                          format("End of file inside the item \"%s\": the values missing read as empty texts.",
                                 menu.name));
        if (missing > kRowsFilledAtMost) {
            even = rowsInFile;
            log.warningAt(lines.lineNumber(), nullptr, 0, format("\"%s\": %lld of the %lld rows of the item are not in the file, more "
                               "than the %lld rows filled with empty texts; the menu holds the %lld "
                               "rows the file gives.",
                               menu.name, missing, rows, kRowsFilledAtMost, rowsInFile));
        }
    }
    const std::size_t count = static_cast<std::size_t>(even);
    for (std::size_t c = 0; c < menu.columns.size(); ++c) {
        CellList& list = catalogue.cells(menu, c);
        if (readHere[c] && list.size() < count) {
            list.resize(count);  // values missing at the end of the file read as empty texts
        } else if (list.size() != count) {
            list.clear();
            list.resize(count);
        }
    }
}

bool readOption(Conversion& conversion, LineReader& lines, const Item& item, Hints& hints) {
    std::string line;
    if (!lines.next(line)) {
        conversion.log.warningAt(lines.lineNumber(), nullptr, 0,
                                 format("End of file reading option \"%s\"", item.name.c_str()));
        return false;
    }
    Catalogue& catalogue = conversion.catalogue;
    for (const Option& option : catalogue.options()) {
        if (!equalsNoCase(option.name, item.name)) continue;
        if (option.values.empty() || !option.active) return true;
        catalogue.select(option, 0);
        for (std::size_t v = 0; v < option.values.size(); ++v) {
            if (equalsNoCase(option.values[v].text, line)) {
                catalogue.select(option, static_cast<int>(v));
                return true;
            }
        }
    }
    if (equalsNoCase(item.name, "Riser Type") || equalsNoCase(item.name, "Wave") ||
        equalsNoCase(item.name, "Jonswap Type"))
        return true;
    conversion.log.warningAt(item.nameLine, nullptr, 0,
                             format("Option \"%s %s\" ignored.", item.name.c_str(), line.c_str()),
                             hints.forOption(item.name, line));
    return true;
}

bool readItem(Conversion& conversion, LineReader& lines, Hints& hints) {
    MessageLog& log = conversion.log;
    Item item;
    if (!lines.next(item.header)) {
        log.errorAt(lines.lineNumber(), nullptr, 0, "End of file reading item header");
        return false;
    }
    if (item.header.compare(0, 5, "*****") != 0) {
        log.errorAt(lines.lineNumber(), nullptr, 0, format("Invalid item header: \"%s\"", item.header.c_str()));
        return false;
    }
    if (!lines.next(item.name)) {
        log.errorAt(lines.lineNumber(), nullptr, 0,
                    format("End of file reading name for item \"%s\"", item.header.c_str()));
        return false;
    }
    item.nameLine = lines.lineNumber();
    std::string dims;
    if (!lines.next(dims)) {
        log.errorAt(lines.lineNumber(), nullptr, 0, "Could not read from file");
        return false;
    }
    int values[3] = {0, 0, 1};
    const int found = scanIntegers(dims, values, 3);
    if (found != 2 && found != 3) {
        log.errorAt(lines.lineNumber(), nullptr, 0,
                    format("Error reading \"%s\".\nLine 2: expected 2 or 3 values, found %d",
                           item.name.c_str(), found));
        return false;
    }
    item.lines = values[0];
    item.blocks = values[1];
    item.version = found == 3 ? values[2] : 1;

    if (item.header == kMenuHeader) {
        if (const Menu* menu = conversion.catalogue.findMenu(item.name, item.version)) {
            readMenuData(conversion, lines, *menu, item, hints);
            return true;
        }
        return skipItem(conversion, lines, item, hints.forMenu(item.name));
    }
    if (item.header == kOptionHeader) return readOption(conversion, lines, item, hints);
    log.warningAt(item.nameLine, nullptr, 0, format("Unrecognised data type \"%s\"", item.header.c_str()));
    return skipItem(conversion, lines, item, std::string());
}

}  // namespace

// Returns -1 for an empty or blank text, otherwise how many integers were read before the first
// thing that is not one: "12 3 x" with a count of 3 gives 2.
int scanIntegers(const std::string& text, int* values, int count) {
    if (onlyBlanks(text)) return -1;
    const char* p = text.c_str();
    int n = 0;
    while (n < count) {
        int value = 0;
        if (!scanInteger(p, value)) break;
        values[n++] = value;
    }
    return n;
}

bool readHeader(LineReader& lines, GuiHeader& header) {
    std::string magic;
    const bool all = lines.next(magic) && lines.next(header.program) &&
                     lines.next(header.version) && lines.next(header.dimension) &&
                     lines.next(header.module);
    // The item count is read as "%d\n" reads it: blank lines before it and white
    // space after it (blanks, blank lines) are passed over, and the first item's
    // header starts at the next other character.
    int value = 0;
    if (!all) {
        header.badLine = lines.lineNumber();
        return false;
    }
    if (magic != kMagic) {
        header.badLine = 1;
        return false;
    }
    if (!lines.nextInteger(value)) {
        header.badLine = lines.lineNumber() + 1;  // the line where the count should stand
        return false;
    }
    header.itemCount = value;
    return true;
}

LineReader inputLines(std::FILE* stream) {
    LineReader lines(stream);
    if (const InputReadHook hook = inputReadHook.load()) hook(stream);
    return lines;
}

void setInputReadHook(InputReadHook hook) { inputReadHook.store(hook); }

bool readGuiFile(Conversion& conversion, std::FILE* stream) {
    LineReader lines = inputLines(stream);
    return readGuiFile(conversion, lines);
}

bool readGuiFile(Conversion& conversion, LineReader& lines) {
    MessageLog& log = conversion.log;
    log.setSuccess(true);
    if (!log.open()) return false;

    bool result = true;
    GuiHeader header;
    Hints hints(conversion.catalogue);
    if (!readHeader(lines, header)) {
        log.errorAt(std::max(1L, header.badLine), nullptr, 0, "Invalid header information");
    } else {
        headerCheck(conversion, header);
        for (int i = 0; i < header.itemCount; ++i) {
            result = readItem(conversion, lines, hints);
            if (!result) break;
        }
    }
    // A NUL inside a line ends its text there: said once for each line it cut.
    for (const long cut : lines.cutLines())
        log.warningAt(cut, nullptr, 0,
                      format("Line %ld holds a NUL character: the text after it is ignored.", cut));
    // The reader's findings, for the caller; the conversion routine's messages
    // that follow are carried to the next keyword file instead.
    // They leave the log's records (taken, not copied: the next keyword file's
    // log starts afresh anyway).
    conversion.readerFindings = log.takeMessages();
    for (LoggedMessage& finding : conversion.readerFindings) finding.file = conversion.fullPath;
    if (conversion.conversionRoutine) {
        // What the routine logs is meant for the user: it is carried on to the
        // error block of the next keyword file written, while the reader's own
        // messages before it stay in the discarded log.
        result = conversion.conversionRoutine(conversion) && result;
        std::vector<LoggedMessage> logged = log.takeMessages();
        conversion.carriedMessages.insert(conversion.carriedMessages.end(),
                                          std::make_move_iterator(logged.begin()),
                                          std::make_move_iterator(logged.end()));
    }

    log.restoreCursor();
    if (conversion.readerLog) *conversion.readerLog += log.contents();
    log.discard();
    result = result && log.success();
    log.setSuccess(true);
    return result;
}

bool readLegacyModesPostprocessing(Conversion& conversion, LineReader& lines) {
    std::string text[4];
    for (std::string& line : text) {
        if (!lines.next(line)) line.clear();
        while (!line.empty() && line.back() == ' ') line.pop_back();
    }
    Catalogue& catalogue = conversion.catalogue;
    const Menu* viewpoint = catalogue.findMenu(ids::modes_postprocessing::menu::kViewpoint);
    const Menu* units = catalogue.findMenu(ids::modes_postprocessing::menu::kPlotUnits);
    auto store = [&catalogue](const Menu* menu, std::size_t column, const std::string& value) {
        if (!menu || column >= menu->columns.size()) return;
        if (value.empty() || value[0] == ' ') return;
        catalogue.cells(*menu, column).assign({value});
    };
    for (std::size_t c = 0; c < 3; ++c) store(viewpoint, c, text[c]);
    store(units, 0, text[3]);
    return true;
}

}  // namespace kv3d
