// Data files named in a job: paths, opening and the line copier.
#include "writer_common/data_files.h"

#include <cstring>
#include <memory>
#include <string>

#include "conversion/conversion.h"
#include "platform/platform.h"
#include "platform/text_file.h"

namespace kv3d {

namespace {

constexpr std::size_t kChunkSize = std::size_t{1} << 16;

// The path with one pair of surrounding double quotes removed.
std::string unquoted(const std::string& path) {
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        return path.substr(1, path.size() - 2);
    return path;
}

// One pass of the copier over a file: the text of the line being read, and what
// has been decided about it once it grew past the line limit.
class LineCopier {
public:
    LineCopier(TextFile& out, const CopyRule& rule) : out_(out), rule_(rule) {}

    std::size_t run(std::FILE* in) {
        const auto chunk = std::make_unique<char[]>(kChunkSize);
        std::size_t n;
        while ((n = std::fread(chunk.get(), 1, kChunkSize, in)) > 0) {
            const char* p = chunk.get();
            const char* end = p + n;
            while (p < end) {
                const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
                const char* stop = lf ? static_cast<const char*>(lf) : end;
                inLine_ = true;
                append(std::string_view(p, static_cast<std::size_t>(stop - p)));
                if (!lf) break;
                endLine(true);
                p = stop + 1;
            }
        }
        if (inLine_) endLine(false);
        out_.put(rule_.trailer);
        return lines_;
    }

private:
    // Raw bytes of the current line (no line feed among them).
    void append(std::string_view text) {
        if (truncated_ || text.empty()) return;
        const void* nul = std::memchr(text.data(), '\0', text.size());
        if (nul) text = text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
        if (streaming_) {
            stream(text);
        } else {
            const std::size_t room = kDataLineLimit - line_.size();
            if (text.size() <= room) {
                line_.append(text);
            } else {
                line_.append(text.substr(0, room));
                startStreaming();
                stream(text.substr(room));
            }
        }
        if (nul) truncated_ = true;
    }

    // The line outgrew the limit: the rule decides on what is held, and the rest
    // of the line goes straight to the output.
    void startStreaming() {
        streaming_ = true;
        const LineDecision decision = rule_.decide(line_);
        copying_ = decision.copy;
        if (copying_) out_.put(decision.prefix);
        stream(line_);
        line_.clear();
        line_.shrink_to_fit();
    }

    // Text of a streamed line; a CR at its end is held back until it is known not
    // to stand before the line end.
    void stream(std::string_view text) {
        if (!copying_ || text.empty()) return;
        if (pendingCr_) {
            out_.put('\r');
            pendingCr_ = false;
        }
        if (text.back() == '\r') {
            text.remove_suffix(1);
            pendingCr_ = true;
        }
        out_.put(text);
    }

    void endLine(bool ended) {
        ++lines_;
        const bool lineEnd = ended || rule_.endOpenLine;
        if (streaming_) {
            // A CR before a NUL is text of the line; only one before the line end goes.
            if (pendingCr_ && truncated_) out_.put('\r');
            if (copying_ && lineEnd) out_.put('\n');
        } else {
            if (!truncated_ && !line_.empty() && line_.back() == '\r') line_.pop_back();
            const LineDecision decision = rule_.decide(line_);
            if (decision.copy) {
                out_.put(decision.prefix);
                out_.put(line_);
                if (lineEnd) out_.put('\n');
            }
            line_.clear();
        }
        inLine_ = false;
        truncated_ = false;
        streaming_ = false;
        copying_ = true;
        pendingCr_ = false;
    }

    TextFile& out_;
    const CopyRule& rule_;
    std::string line_;
    std::size_t lines_ = 0;
    bool inLine_ = false;     // bytes of a line have been read since the last line end
    bool truncated_ = false;  // a NUL ended the line's text
    bool streaming_ = false;  // the line outgrew the limit
    bool copying_ = true;     // streaming: the rule copies the line
    bool pendingCr_ = false;  // streaming: a CR held back
};

}  // namespace

std::string dataFilePath(const std::string& folder, std::string_view name) {
    if (folder.empty() || platform::isAbsolutePath(name)) return std::string(name);
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path += folder;
    path += platform::separator();
    path += name;
    return path;
}

bool dataFileExists(const std::string& path) { return platform::fileExists(unquoted(path)); }

bool DataFile::open(const Conversion& conversion, const std::string& path) {
    close();
    const std::string name = unquoted(path);
    // Read in binary: line ends are the copier's business, the same on every system
    // (text mode on Windows would also end a file at its first Ctrl-Z).
    std::FILE* stream = platform::openFile(name, "rb");
    if (!stream) return false;
    const std::string full = platform::fullPath(platform::resolveCase(name));
    for (const std::string& output : conversion.outputPaths) {
        if (platform::samePath(full, output) || platform::sameFile(stream, output)) {
            std::fclose(stream);
            return false;
        }
    }
    stream_ = stream;
    return true;
}

void DataFile::close() {
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
}

LineDecision CopyRule::decide(std::string_view head) const {
    if (filter && !filter(head, filterData)) return {false, {}};
    if (!keep) return {};
    if (!head.empty()) {
        const char first = head.front();
        if (indentTwice != '\0' && first == indentTwice) return {true, "  "};
        if (first != '\0' && std::strchr(keep, first)) return {};
    }
    return {true, " "};
}

std::size_t copyDataLines(DataFile& file, TextFile& out, const CopyRule& rule) {
    if (!file.stream()) return 0;
    return LineCopier(out, rule).run(file.stream());
}

}  // namespace kv3d
