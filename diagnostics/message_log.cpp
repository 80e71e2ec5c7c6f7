/*
 * Keeps diagnostics in two forms at once: text lines for the error block of a keyword file, and
 * records for callers. The warning and error overloads and carry() pass through writeLine, which
 * ignores a message unless open() has run. errorBlock() and discard() close the log and drop its
 * lines, but the records stay until takeMessages() or the next open().
 */
#include "diagnostics/message_log.h"

#include <cstring>
#include <string>

#include "catalogue/model.h"
#include "platform/text_file.h"

namespace kv3d {

namespace {
// Ends before the upper limit, so the prefix matches whatever number follows. Only warnings are
// tested against it; an error with this text is still logged.
constexpr std::string_view kDofFilter = "dof must be a number between 1 and ";
}

bool MessageLog::open() {
    // Puts back a cursor still held from an earlier open(); otherwise the wait cursor itself would
    // be saved as the one to restore.
    discard();
    messages_.clear();
    success_ = true;
    open_ = true;
    savedCursor_ = platform::showWaitCursor();
    cursorShown_ = true;
    return true;
}

// With menu "M" and row 3 the line reads "M, row 3: ERROR: text"; with row 0 it is "M: ERROR:
// text". Without a menu the row is left out of the line and recorded as 0.
void MessageLog::writeLine(const char* menu, int row, const char* level, std::string_view text, long at,
                           std::string hint) {
    if (!open_) return;
    std::string& line = lines_;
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
    messages_.push_back(LoggedMessage{level[0] == 'E', menu ? std::string(menu) : std::string(),
                                      menu && row >= 1 ? row : 0, std::string(text), at, std::string(),
                                      std::move(hint)});
}

std::vector<LoggedMessage> MessageLog::takeMessages() {
    std::vector<LoggedMessage> taken;
    taken.swap(messages_);
    return taken;
}

// Works on a closed log too, and leaves the lines and the success flag alone, so adopted messages
// do not appear in the error block.
void MessageLog::adopt(std::vector<LoggedMessage> messages) {
    for (LoggedMessage& message : messages) messages_.push_back(std::move(message));
}

void MessageLog::warning(const char* menu, int row, std::string_view text) {
    if (text.substr(0, kDofFilter.size()) == kDofFilter) return;
    writeLine(menu, row, "WARNING", text);
}

void MessageLog::error(const char* menu, int row, std::string_view text) {
    // Cleared even when the log is closed and writeLine drops the message.
    success_ = false;
    writeLine(menu, row, "ERROR", text);
}

void MessageLog::warningAt(long line, const char* menu, int row, std::string_view text, std::string hint) {
    if (text.substr(0, kDofFilter.size()) == kDofFilter) return;
    writeLine(menu, row, "WARNING", text, line, std::move(hint));
}

void MessageLog::errorAt(long line, const char* menu, int row, std::string_view text, std::string hint) {
    success_ = false;
    writeLine(menu, row, "ERROR", text, line, std::move(hint));
}

void MessageLog::warning(const Menu& menu, std::string_view text) { warning(menu.name, 0, text); }
void MessageLog::error(const Menu& menu, std::string_view text) { error(menu.name, 0, text); }
void MessageLog::warning(const Menu* menu, std::string_view text) {
    warning(menu ? menu->name : nullptr, 0, text);
}
void MessageLog::error(const Menu* menu, std::string_view text) {
    error(menu ? menu->name : nullptr, 0, text);
}
void MessageLog::warning(const Menu& menu, int row, std::string_view text) {
    warning(menu.name, row, text);
}
void MessageLog::error(const Menu& menu, int row, std::string_view text) {
    error(menu.name, row, text);
}

std::string MessageLog::contents() { return lines_; }

// Pairs with messageCount(): a count taken earlier, passed as `first`, yields what was logged
// since. With three records, 2 gives the last one and 3 gives none.
std::vector<LoggedMessage> MessageLog::messagesFrom(std::size_t first) const {
    if (first >= messages_.size()) return {};
    return std::vector<LoggedMessage>(messages_.begin() + static_cast<std::ptrdiff_t>(first), messages_.end());
}

// Calls writeLine directly, which bypasses the dof filter and keeps an ERROR from clearing the
// success flag. Input line, file and hint are not carried over.
void MessageLog::carry(const std::vector<LoggedMessage>& messages) {
    for (const LoggedMessage& message : messages)
        writeLine(message.menu.empty() ? nullptr : message.menu.c_str(), message.row,
                  message.error ? "ERROR" : "WARNING", message.text);
}

void MessageLog::restoreCursor() {
    if (!cursorShown_) return;
    platform::restoreCursor(savedCursor_);
    savedCursor_ = nullptr;
    cursorShown_ = false;
}

bool MessageLog::errorBlock(TextFile* out) {
    if (open_) {
        const std::string& text = lines_;
        if (!text.empty() && out && out->isOpen()) {
            out->put("C\nC Errors encountered during file generation:\nC\n");
            // Every logged line, however long, behind "C "; a message holding a line
            // feed became two lines of the log and gets two prefixes.
            std::size_t begin = 0;
            while (begin < text.size()) {
                std::size_t end = text.find('\n', begin);
                // Steps past the line feed so that it is written with its line: "a\nb\n" comes out
                // as "C a\nC b\n".
                end = end == std::string::npos ? text.size() : end + 1;
                out->put("C ");
                out->put(std::string_view(text).substr(begin, end - begin));
                begin = end;
            }
            if (text.back() != '\n') out->put("\n");
            out->put("C\n");
        }
    }
    restoreCursor();
    lines_.clear();
    open_ = false;
    // Read before the reset, so that a failure in this file does not count against the next one.
    const bool result = success_;
    success_ = true;
    return result;
}

void MessageLog::discard() {
    restoreCursor();
    lines_.clear();
    lines_.shrink_to_fit();
    open_ = false;
}

}  // namespace kv3d
