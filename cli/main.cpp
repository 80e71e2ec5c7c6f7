// kv3d-convert: converts GUI input files into keyword files from the command line.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "catalogue/notation.h"
#include "cli/options.h"
#include "cli/process.h"
#include "cli/report.h"
#include "entry/api.h"
#include "entry/modules.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace kv3d::cli {

namespace {

std::string extensionOf(const std::string& path) {
    const std::size_t sep = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return std::string();
    return path.substr(dot);
}

// The inputs of the command line: files as given, folders replaced by every GUI
// input file below them (by the module extensions, any letter case), sorted.
std::vector<std::string> expandInputs(const std::vector<std::string>& args) {
    std::vector<std::string> inputs;
    for (const std::string& arg : args) {
        std::error_code ec;
        if (!fs::is_directory(arg, ec)) {
            inputs.push_back(arg);
            continue;
        }
        std::vector<std::string> found;
        for (fs::recursive_directory_iterator it(arg, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string path = it->path().string();
            if (moduleForExtension(extensionOf(path))) found.push_back(path);
        }
        std::sort(found.begin(), found.end());
        inputs.insert(inputs.end(), found.begin(), found.end());
    }
    return inputs;
}

bool writesBesideOtherInputs(const std::string& input) {
    const Module* module = moduleForExtension(extensionOf(input));
    return module && module->id == 5;  // a parameter study writes its model's file
}

// Converts one input; a worker of a batch holds the batch lock (`lock`, open for the
// whole batch) while it converts.
InputResult convertOne(const std::string& input, const Options& options, const std::string& batchLock,
                       process::FileLock& lock) {
    const bool locked = !batchLock.empty() && process::lock(batchLock, writesBesideOtherInputs(input), lock);
    InputResult r;
    r.input = input;
    // The caller's folder is restored, so relative inputs after this one still resolve.
    r.result = convert(input, ConvertOptions{.restoreCurrentDirectory = true},
                       options.readerLog ? &r.readerLog : nullptr);
    if (locked) process::unlock(lock);
    return r;
}

InputResult convertOne(const std::string& input, const Options& options) {
    process::FileLock none;
    return convertOne(input, options, std::string(), none);
}

class Progress {
public:
    Progress(std::size_t total, bool show) : total_(total), show_(show) {}
    void update(std::size_t done, const std::string& current) {
        if (!show_) return;
        std::fprintf(stderr, "\r\033[K[%zu/%zu] %s", done, total_, current.c_str());
        std::fflush(stderr);
        drawn_ = true;
    }
    bool shown() const { return show_; }
    void clear() {
        if (!drawn_) return;
        std::fputs("\r\033[K", stderr);
        drawn_ = false;
    }

private:
    std::size_t total_;
    bool show_;
    bool drawn_ = false;
};

// Tells about one input on standard error (and its paths on standard output) and
// returns its exit status.
int tell(const InputResult& r, const Options& options) {
    if (!r.readerLog.empty()) std::fputs(r.readerLog.c_str(), stderr);
    if (!r.result.opened) {
        std::fprintf(stderr, "kv3d-convert: cannot open \"%s\"\n", r.input.c_str());
        return 2;
    }
    if (!options.json)
        for (const Output& output : r.result.outputs)
            if (output.written) std::printf("%s\n", output.path.c_str());
    for (const Output& output : r.result.outputs)
        if (!output.written && !output.problem.empty())
            std::fprintf(stderr, "kv3d-convert: %s\n", output.problem.c_str());
    if (!options.quiet) {
        std::fputs(summaryLine(r).c_str(), stderr);
        if (options.verbose) std::fputs(diagnosticLines(r).c_str(), stderr);
    }
    return statusOf(r.result);
}

// Worker of a batch: converts its inputs and appends one record per input to the
// results file.
int runWorker(const Options& options) {
    std::FILE* out = platform::openFile(options.workerResults, "ab");
    if (!out) return 1;
    process::FileLock lock;
    int status = 0;
    for (const std::string& input : options.files) {
        const std::string record = workerRecord(convertOne(input, options, options.batchLock, lock));
        // Each record reaches the file whole before the next input, so the parent
        // can count the inputs done.
        if (std::fwrite(record.data(), 1, record.size(), out) != record.size() || std::fflush(out) != 0) {
            status = 1;
            break;
        }
    }
    process::close(lock);
    if (std::fclose(out) != 0) status = 1;
    return status;
}

std::string readAll(const std::string& path) {
    std::string text;
    std::FILE* in = platform::openFile(path, "rb");
    if (!in) return text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
    std::fclose(in);
    return text;
}

// Counts the records a worker has handed back so far, reading only what it
// appended since the last count.
class RecordCounter {
public:
    std::size_t count(const std::string& path) {
        std::FILE* in = platform::openFile(path, "rb");
        if (!in) return records_;
        if (std::fseek(in, static_cast<long>(offset_), SEEK_SET) == 0) {
            char buffer[65536];
            std::size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
                offset_ += n;
                for (std::size_t i = 0; i < n; ++i) {
                    // A record ends with a line holding "E" alone.
                    if (buffer[i] == '\n') {
                        if (line_ == 1 && endTag_) ++records_;
                        line_ = 0;
                        endTag_ = false;
                    } else {
                        endTag_ = line_ == 0 && buffer[i] == 'E';
                        ++line_;
                    }
                }
            }
        }
        std::fclose(in);
        return records_;
    }

private:
    std::size_t offset_ = 0;   // bytes read so far
    std::size_t records_ = 0;  // records counted so far
    std::size_t line_ = 0;     // characters of the line being read
    bool endTag_ = false;      // the line read so far is "E"
};

// Converts the inputs in worker processes. Inputs whose outputs share a name (the
// same folder and name with another extension) go to one worker, so no two
// workers write one file; a parameter study, which writes its model's file beside
// another input, holds the batch lock alone while it converts. Returns false when
// the workers cannot be started (the caller then converts in this process).
bool runBatch(const std::vector<std::string>& inputs, const Options& options,
              std::vector<InputResult>& results, Progress& progress) {
    const std::string self = process::selfPath();
    if (self.empty()) return false;
    const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(options.jobs), inputs.size());

    // Inputs grouped by output stem, groups dealt to the workers in turn.
    std::vector<std::vector<std::size_t>> shares(workers);
    {
        std::vector<std::pair<std::string, std::size_t>> keyed;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            std::string key = platform::fullPath(inputs[i]);
            const std::string ext = extensionOf(key);
            key.resize(key.size() - ext.size());
            std::transform(key.begin(), key.end(), key.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            keyed.emplace_back(std::move(key), i);
        }
        std::vector<std::string> keys;
        std::vector<std::size_t> groupOf(inputs.size());
        std::vector<std::pair<std::string, std::size_t>> sorted = keyed;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::size_t group = 0;
        for (std::size_t k = 0; k < sorted.size(); ++k) {
            if (k > 0 && sorted[k].first != sorted[k - 1].first) ++group;
            groupOf[sorted[k].second] = group;
        }
        // Deal in input order: the first input of a new group picks the next worker.
        std::vector<std::size_t> workerOfGroup(group + 1, workers);
        std::size_t next = 0;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            std::size_t& w = workerOfGroup[groupOf[i]];
            if (w == workers) w = next++ % workers;
            shares[w].push_back(i);
        }
    }

    platform::TempFile lockFile = platform::createTempFile("kv3d");
    if (!lockFile.stream) return false;
    std::fclose(lockFile.stream);
    lockFile.stream = nullptr;

    std::vector<platform::TempFile> outputs(workers);
    std::vector<process::Child> children(workers);
    bool started = true;
    for (std::size_t w = 0; w < workers && started; ++w) {
        outputs[w] = platform::createTempFile("kv3d");
        if (!outputs[w].stream) {
            started = false;
            break;
        }
        std::fclose(outputs[w].stream);
        outputs[w].stream = nullptr;
        std::vector<std::string> args = {"--worker-results", outputs[w].path, "--batch-lock", lockFile.path};
        if (options.readerLog) args.push_back("--reader-log");
        args.push_back("--");
        for (std::size_t i : shares[w]) args.push_back(inputs[i]);
        started = process::spawn(self, args, children[w]);
    }

    if (progress.shown()) {
        // Poll the workers and count the records they have handed back so far.
        std::vector<bool> ended(workers, false);
        std::vector<RecordCounter> counters(workers);
        std::size_t running = workers;
        while (running > 0) {
            std::size_t done = 0;
            for (std::size_t w = 0; w < workers; ++w) {
                int status = 0;
                if (!ended[w] && (!children[w].running || process::poll(children[w], status))) {
                    ended[w] = true;
                    --running;
                }
                done += ended[w] ? shares[w].size() : counters[w].count(outputs[w].path);
            }
            if (running > 0) {
                progress.update(done, "");
                process::pause(100);
            }
        }
    } else {
        for (process::Child& child : children) process::wait(child);
    }

    results.assign(inputs.size(), InputResult{});
    std::vector<bool> have(inputs.size(), false);
    for (std::size_t w = 0; w < workers; ++w) {
        std::vector<InputResult> got;
        readWorkerRecords(readAll(outputs[w].path), got);
        for (std::size_t k = 0; k < got.size() && k < shares[w].size(); ++k) {
            results[shares[w][k]] = std::move(got[k]);
            have[shares[w][k]] = true;
        }
        platform::destroyTempFile(outputs[w]);
    }
    platform::destroyTempFile(lockFile);
    // What a worker could not hand back (it failed to start or ended early) is
    // converted here.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (!have[i]) results[i] = convertOne(inputs[i], options);
    return true;
}

int run(const Options& options) {
    if (!options.workerResults.empty()) return runWorker(options);

    const std::vector<std::string> inputs = expandInputs(options.files);
    Progress progress(inputs.size(), inputs.size() > 3 && process::standardErrorIsTerminal());
    std::vector<InputResult> results;
    int status = 0;
    bool told = false;
    if (options.jobs > 1 && inputs.size() > 1 && runBatch(inputs, options, results, progress)) {
        progress.clear();
    } else {
        // In this process: each input is told as soon as it is converted.
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            progress.update(i, inputs[i]);
            results.push_back(convertOne(inputs[i], options));
            progress.clear();
            status = std::max(status, tell(results.back(), options));
            std::fflush(stdout);
        }
        told = true;
    }
    if (!told)
        for (const InputResult& r : results) status = std::max(status, tell(r, options));
    if (options.json) {
        const std::string document = jsonDocument(results, status);
        std::fwrite(document.data(), 1, document.size(), stdout);
    }
    if (std::fflush(stdout) != 0) status = std::max(status, 1);
    return status;
}

}  // namespace

}  // namespace kv3d::cli

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const kv3d::cli::Options options = kv3d::cli::parseOptions(args);
    if (!options.error.empty()) {
        std::fprintf(stderr, "kv3d-convert: %s\n%s", options.error.c_str(), kv3d::cli::usageText());
        return 2;
    }
    if (options.help) {
        std::fputs(kv3d::cli::usageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("kv3d-convert %s\n", kv3d::version());
        return 0;
    }
    if (options.catalogue) {
        const kv3d::Module* module = kv3d::findModule(options.catalogue);
        const std::string text = kv3d::catalogueText(*module->catalogue);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    return kv3d::cli::run(options);
}
