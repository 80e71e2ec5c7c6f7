// The message log of one reading or one keyword file: one line per diagnostic,
// kept in memory (no temporary file: a missing or full temporary folder changes
// nothing), appended to the keyword file as "C" comment lines (the error block)
// and then dropped. The log also carries the success flag, which every ERROR
// clears. Its size grows with the messages logged, which are bounded by the rows
// of the input; they are held as records beside the lines anyway.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace kv3d {

class TextFile;
struct Menu;

// One message as it was logged, kept beside the line the log writes so that callers
// read diagnostics without parsing keyword files. A row number that stands only
// inside the text stays there (row 0).
struct LoggedMessage {
    bool error = false;  // ERROR, else WARNING
    std::string menu;    // the qualifying menu's name; empty when unqualified
    int row = 0;         // 1-based row, 0 when the message names none
    std::string text;
    // Where the reader found it: the input file's line (0 when none) and the file
    // (set for a reading's findings), and a hint to the user (never in a file).
    long line = 0;
    std::string file;
    std::string hint;
};

class MessageLog {
public:
    MessageLog() = default;
    ~MessageLog() { discard(); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // Sets the success flag, empties the log and shows the wait cursor. Always true.
    bool open();
    bool isOpen() const { return open_; }

    // Row-qualified forms: no menu, menu without row (row below 1), menu and row.
    // A WARNING whose text starts with "dof must be a number between 1 and " is dropped.
    void warning(const char* menu, int row, std::string_view text);
    void error(const char* menu, int row, std::string_view text);
    void warning(const Menu& menu, std::string_view text);
    void error(const Menu& menu, std::string_view text);
    void warning(const Menu& menu, int row, std::string_view text);
    void error(const Menu& menu, int row, std::string_view text);
    // Menu-qualified when a menu is given, plain when it is null.
    void warning(const Menu* menu, std::string_view text);
    void error(const Menu* menu, std::string_view text);
    void warning(std::string_view text) { warning(nullptr, 0, text); }
    void error(std::string_view text) { error(nullptr, 0, text); }
    // The reader's forms: the same lines, with the input's line number and a hint
    // kept beside the record.
    void warningAt(long line, const char* menu, int row, std::string_view text, std::string hint = {});
    void errorAt(long line, const char* menu, int row, std::string_view text, std::string hint = {});

    bool success() const { return success_; }
    void setSuccess(bool value) { success_ = value; }

    // The lines logged so far.
    std::string contents();
    // The number of messages logged since the log was opened.
    std::size_t messageCount() const { return messages_.size(); }
    // Copies of the messages logged from position `first` (0-based) on.
    std::vector<LoggedMessage> messagesFrom(std::size_t first) const;
    // Logs messages recorded by another log again, as they stood (lines and
    // records); the success flag stays as it is.
    void carry(const std::vector<LoggedMessage>& messages);

    // The messages logged since the log was last opened, in order; the log keeps
    // none after this call.
    std::vector<LoggedMessage> takeMessages();
    // Keeps messages that another log recorded (a file written with a log of its
    // own on this log's behalf) as if they had been logged here; nothing is written.
    void adopt(std::vector<LoggedMessage> messages);

    // Puts back the cursor that open() replaced.
    void restoreCursor();

    // Appends the logged lines to `out` as the error block (nothing when nothing
    // was logged) and closes the log; returns the success flag as it stood and
    // sets it true.
    bool errorBlock(TextFile* out);
    // Closes the log without copying it (the reader's log).
    void discard();

private:
    void writeLine(const char* menu, int row, const char* level, std::string_view text, long line = 0,
                   std::string hint = {});

    std::string lines_;  // the log's lines, each ending in a line feed
    bool open_ = false;
    std::vector<LoggedMessage> messages_;
    bool success_ = true;
    bool cursorShown_ = false;
    platform::CursorHandle savedCursor_ = nullptr;
};

}  // namespace kv3d
