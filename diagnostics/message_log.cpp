#include "diagnostics/message_log.h"

#include <cstring>
#include <string>

#include "catalogue/model.h"
#include "platform/text_file.h"

namespace kv3d {

namespace {
constexpr std::string_view kDofFilter = "dof must be a number between 1 and ";
}

bool MessageLog::open() {
    discard();
    success_ = true;
    file_ = platform::createTempFile("~kv3d");
    if (!file_.stream) return false;
    savedCursor_ = platform::showWaitCursor();
    cursorShown_ = true;
    return true;
}

void MessageLog::writeLine(const char* menu, int row, const char* level, std::string_view text) {
    if (!file_.stream) return;
    std::string line;
    line.reserve(text.size() + 64);
    if (menu) {
        line += menu;
        if (row >= 1) {
            line += ", row ";
            line += std::to_string(row);
        }
        line += ": ";
    }
    line += level;
    line += ": ";
    line += text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), file_.stream);
}

void MessageLog::warning(const char* menu, int row, std::string_view text) {
    if (text.substr(0, kDofFilter.size()) == kDofFilter) return;
    writeLine(menu, row, "WARNING", text);
}

void MessageLog::error(const char* menu, int row, std::string_view text) {
    success_ = false;
    writeLine(menu, row, "ERROR", text);
}

void MessageLog::warning(const Menu& menu, std::string_view text) { warning(menu.name, 0, text); }
void MessageLog::error(const Menu& menu, std::string_view text) { error(menu.name, 0, text); }
void MessageLog::warning(const Menu& menu, int row, std::string_view text) {
    warning(menu.name, row, text);
}
void MessageLog::error(const Menu& menu, int row, std::string_view text) {
    error(menu.name, row, text);
}

void MessageLog::restoreCursor() {
    if (!cursorShown_) return;
    platform::restoreCursor(savedCursor_);
    savedCursor_ = nullptr;
    cursorShown_ = false;
}

bool MessageLog::errorBlock(TextFile* out) {
    if (file_.stream) {
        std::fflush(file_.stream);
        const long position = std::ftell(file_.stream);
        if (position != 0 && out && out->isOpen()) {
            out->put("C\nC Errors encountered during file generation:\nC\n");
            std::rewind(file_.stream);
            // Lines are copied whole, however long.
            std::string line;
            int c;
            bool atLineStart = true;
            while ((c = std::fgetc(file_.stream)) != EOF) {
                if (atLineStart) {
                    line = "C ";
                    atLineStart = false;
                }
                line += static_cast<char>(c);
                if (c == '\n') {
                    out->put(line);
                    atLineStart = true;
                }
            }
            if (!atLineStart) out->put(line);
            out->put("C\n");
        }
    }
    restoreCursor();
    platform::destroyTempFile(file_);
    const bool result = success_;
    success_ = true;
    return result;
}

void MessageLog::discard() {
    restoreCursor();
    platform::destroyTempFile(file_);
}

}  // namespace kv3d
