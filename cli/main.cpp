// kv3d-convert: converts GUI input files into keyword files from the command line.
#include <algorithm>
#include <chrono>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "base/text.h"
#include "catalogue/notation.h"
#include "cli/html_report.h"
#include "cli/modules_text.h"
#include "cli/options.h"
#include "cli/process.h"
#include "cli/report.h"
#include "entry/api.h"
#include "entry/driver.h"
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
// input file below them (by the module extensions, any letter case), sorted. A
// folder with none below it stays, to be told as such.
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
        if (found.empty()) found.push_back(arg);
        inputs.insert(inputs.end(), found.begin(), found.end());
    }
    return inputs;
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string noInputsUnder(const std::string& folder) { return "no GUI input files under \"" + folder + "\""; }

// The path of the first output an input would write, as the driver makes it (the
// input's full path with the extension of the module's first output; a file of
// no module's extension is read as an analysis); empty for an input that is not a
// file.
std::string firstOutputPath(const std::string& input) {
    const std::string resolved = platform::resolveCase(input);
    std::error_code ec;
    if (!fs::is_regular_file(resolved, ec)) return std::string();
    const std::string full = platform::fullPath(resolved);
    if (full.empty()) return std::string();
    const Module* module = moduleForExtension(extensionOf(full));
    const int id = module ? module->id : 1;
    for (const ModuleOutput& output : moduleOutputs())
        if (output.module == id && output.slot == 1) return outputPath(full, output.extension);
    return std::string();
}

// Names as the system compares them: on Windows without regard to case.
bool sameName(const std::string& a, const std::string& b) {
#ifdef _WIN32
    return equalsNoCase(a, b);
#else
    return a == b;
#endif
}

// For each input, why it is not to be converted: an input before it writes the
// same first output (the later would replace the earlier's); empty for the others.
std::vector<std::string> sameFirstOutputs(const std::vector<std::string>& inputs) {
    std::vector<std::string> reasons(inputs.size());
    std::vector<std::pair<std::string, std::size_t>> seen;  // first output, input
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string path = firstOutputPath(inputs[i]);
        if (path.empty()) continue;
        const auto earlier = std::find_if(seen.begin(), seen.end(),
                                          [&](const auto& s) { return sameName(s.first, path); });
        if (earlier == seen.end()) {
            seen.emplace_back(path, i);
            continue;
        }
        reasons[i] = "not converted: its output \"" + path + "\" is also the output of \"" +
                     inputs[earlier->second] + "\", given before it";
    }
    return reasons;
}

// True when the system cannot take `path` for its length: the whole path or one of
// its names is longer than it allows (POSIX; on Windows the library's own text
// stands).
bool tooLongForTheSystem(const std::string& path) {
#if defined(_WIN32) || !defined(PATH_MAX) || !defined(NAME_MAX)
    (void)path;
    return false;
#else
    if (path.size() >= PATH_MAX) return true;
    std::size_t from = 0;
    while (from <= path.size()) {
        std::size_t sep = path.find('/', from);
        if (sep == std::string::npos) sep = path.size();
        if (sep - from > NAME_MAX) return true;
        from = sep + 1;
    }
    return false;
#endif
}

// Why an output was not written, as told on standard error.
std::string outputProblem(const Output& output) {
    if (tooLongForTheSystem(output.path))
        return "cannot create \"" + output.path + "\": " + std::strerror(ENAMETOOLONG);
    return output.problem;
}

bool writesBesideOtherInputs(const std::string& input) {
    const Module* module = moduleForExtension(extensionOf(input));
    return module && module->id == 5;  // a parameter study writes its model's file
}

// Faults that a test can ask of a worker through the environment variable
// KV3D_CLI_TEST_WORKER (read in worker mode only; the library itself reads no
// settings): comma-separated
//   pause-ms=N     each conversion takes N ms longer, inside the batch lock
//   trace=PATH     "start INPUT shared|exclusive" and "end INPUT" appended to PATH
//                  around each conversion, inside the batch lock
//   exit-after=N   after handing back N inputs the worker ends as if it had been
//                  killed while writing the next input's output: that output's
//                  temporary ("<stem>.KEY.~kv3d-<pid>-crash") is left beside it
//   lose-record=N  the Nth record (from 1) does not reach the results file, as if
//                  its write had failed
struct WorkerFaults {
    int pauseMs = 0;
    std::string trace;
    long exitAfter = -1;
    long loseRecord = 0;

    static WorkerFaults fromEnvironment() {
        WorkerFaults faults;
        const char* text = std::getenv("KV3D_CLI_TEST_WORKER");
        std::string rest = text ? text : "";
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string item = rest.substr(0, comma);
            rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
            const std::size_t eq = item.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = item.substr(0, eq);
            const std::string value = item.substr(eq + 1);
            if (key == "pause-ms") faults.pauseMs = std::atoi(value.c_str());
            else if (key == "trace") faults.trace = value;
            else if (key == "exit-after") faults.exitAfter = std::atol(value.c_str());
            else if (key == "lose-record") faults.loseRecord = std::atol(value.c_str());
        }
        return faults;
    }

    void note(const std::string& line) const {
        if (trace.empty()) return;
        if (std::FILE* out = platform::openFile(trace, "ab")) {  // appended whole: one write
            std::fputs(line.c_str(), out);
            std::fclose(out);
        }
    }

    [[noreturn]] void crashWhileWriting(const std::string& input) const {
        const std::string stem = input.substr(0, input.size() - extensionOf(input).size());
        const std::string name = stem + ".KEY" + platform::temporaryMarker(process::selfId()) + "crash";
        if (std::FILE* out = platform::openFile(name, "wb")) {
            std::fputs("\n*NODE\n 1, 0", out);
            std::fclose(out);
        }
        std::_Exit(70);
    }
};

// Converts one input; a worker of a batch holds the batch lock (`lock`, open for the
// whole batch) while it converts.
InputResult convertOne(const std::string& input, const Options& options, const std::string& batchLock,
                       process::FileLock& lock, const WorkerFaults* faults = nullptr) {
    const bool exclusive = writesBesideOtherInputs(input);
    const bool locked = !batchLock.empty() && process::lock(batchLock, exclusive, lock);
    if (faults) {
        faults->note("start " + input + (exclusive ? " exclusive\n" : " shared\n"));
        if (faults->pauseMs > 0) process::pause(faults->pauseMs);
    }
    InputResult r;
    r.input = input;
    // The caller's folder is restored, so relative inputs after this one still resolve.
    if (isFolder(input))  // a folder is left only when it holds no GUI input file
        r.result.problem = noInputsUnder(input);
    else
        r.result = convert(input,
                           ConvertOptions{.restoreCurrentDirectory = true,
                                          .modelSummary = !options.report.empty() || options.modelSummary},
                           options.readerLog ? &r.readerLog : nullptr);
    if (faults) faults->note("end " + input + "\n");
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
    if (!r.notConverted.empty()) {
        // Told even under -q: nothing else says why the input has no output.
        if (options.quiet) std::fprintf(stderr, "kv3d-convert: %s: %s\n", r.input.c_str(), r.notConverted.c_str());
        else std::fputs(summaryLine(r).c_str(), stderr);
        return statusOf(r, options.strict);
    }
    if (!r.result.opened) {
        std::fprintf(stderr, "kv3d-convert: %s\n", problemOf(r).c_str());
        return 2;
    }
    if (!options.json)
        for (const Output& output : r.result.outputs)
            if (output.written) std::printf("%s\n", output.path.c_str());
    for (const Output& output : r.result.outputs)
        if (!output.written && !output.problem.empty())
            std::fprintf(stderr, "kv3d-convert: %s\n", outputProblem(output).c_str());
    if (!options.quiet) {
        std::fputs(summaryLine(r).c_str(), stderr);
        if (options.verbose) std::fputs(diagnosticLines(r).c_str(), stderr);
    }
    return statusOf(r, options.strict);
}

// Worker of a batch: converts its inputs and appends one record per input to the
// results file. An interrupt (which the parent passes on) or the parent's end
// stops it after the input it is converting.
int runWorker(const Options& options) {
    process::catchInterrupts();
    const bool tied = options.parentPid == 0 || process::stayWithParent(options.parentPid);
    const auto parentGone = [&] { return options.parentPid != 0 && process::parentGone(options.parentPid); };
    const WorkerFaults faults = WorkerFaults::fromEnvironment();
    int status = 0;
    if (std::FILE* out = tied ? platform::openFile(options.workerResults, "ab") : nullptr) {
        process::FileLock lock;
        long handed = 0;
        for (const std::string& input : options.files) {
            if (process::interruption() != 0 || parentGone()) break;
            if (handed == faults.exitAfter) faults.crashWhileWriting(input);
            const std::string record = workerRecord(convertOne(input, options, options.batchLock, lock, &faults));
            ++handed;
            // Each record reaches the file whole before the next input, so the parent
            // can count the inputs done. After a failed write the worker stops: a
            // later record would stand in the place of the lost one.
            if (handed == faults.loseRecord || std::fwrite(record.data(), 1, record.size(), out) != record.size() ||
                std::fflush(out) != 0) {
                status = 1;
                break;
            }
        }
        process::close(lock);
        if (std::fclose(out) != 0) status = 1;
    } else {
        status = 1;
    }
    if (parentGone()) {
        // Nobody else is left to remove the batch's files.
        platform::removeFile(options.workerResults);
        if (!options.batchLock.empty()) platform::removeFile(options.batchLock);
    }
    if (process::interruption() != 0) return process::interruptedStatus(process::interruption());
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

// Removes what a conversion by one of the processes `pids` left in the folder of
// any of `inputs`: the library writes each output to "<name>.~kv3d-<pid>-<unique>"
// (platform::temporaryMarker) in the output's folder and renames it over the name,
// so a process stopped in between leaves that temporary behind.
void removeStrayTemporaries(const std::vector<std::string>& inputs, const std::vector<long>& pids) {
    std::set<fs::path> folders;
    for (const std::string& input : inputs) {
        const std::size_t sep = platform::lastSeparator(input);
        folders.insert(sep == std::string::npos ? fs::path(".") : fs::path(input.substr(0, sep + 1)));
    }
    std::vector<fs::path::string_type> marks;
    for (long pid : pids) marks.push_back(fs::path(platform::temporaryMarker(pid)).native());
    for (const fs::path& folder : folders) {
        std::error_code ec;
        std::vector<fs::path> stray;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path::string_type name = it->path().filename().native();
            for (const fs::path::string_type& mark : marks)
                if (name.find(mark) != fs::path::string_type::npos) {
                    stray.push_back(it->path());
                    break;
                }
        }
        for (const fs::path& path : stray) fs::remove(path, ec);
    }
}

// Converts the inputs in worker processes. Inputs whose outputs share a name (the
// same folder and name with another extension) go to one worker, so no two
// workers write one file; a parameter study, which writes its model's file beside
// another input, holds the batch lock alone while it converts. `have` tells which
// inputs have a result: all of them, unless the batch was interrupted. Returns
// false when the workers cannot be started (the caller then converts in this
// process).
bool runBatch(const std::vector<std::string>& inputs, const Options& options,
              std::vector<InputResult>& results, std::vector<bool>& have, Progress& progress) {
    const std::string self = process::selfPath();
    if (self.empty()) return false;
    const std::size_t most = std::min<std::size_t>(static_cast<std::size_t>(options.jobs), inputs.size());

    // Inputs grouped by output stem, groups dealt to the workers in turn.
    std::vector<std::vector<std::size_t>> shares(most);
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
        std::vector<std::size_t> workerOfGroup(group + 1, most);
        std::size_t next = 0;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            std::size_t& w = workerOfGroup[groupOf[i]];
            if (w == most) w = next++ % most;
            shares[w].push_back(i);
        }
    }
    // Fewer groups than workers: only workers with a share are started.
    shares.erase(std::remove_if(shares.begin(), shares.end(), [](const auto& share) { return share.empty(); }),
                 shares.end());
    const std::size_t workers = shares.size();

    platform::TempFile lockFile = platform::createTempFile("kv3d");
    if (!lockFile.stream) return false;
    std::fclose(lockFile.stream);
    lockFile.stream = nullptr;

    std::vector<platform::TempFile> outputs(workers);
    std::vector<process::Child> children(workers);
    bool started = true;
    const std::string parent = std::to_string(process::selfId());
    for (std::size_t w = 0; w < workers && started && process::interruption() == 0; ++w) {
        outputs[w] = platform::createTempFile("kv3d");
        if (!outputs[w].stream) {
            started = false;
            break;
        }
        std::fclose(outputs[w].stream);
        outputs[w].stream = nullptr;
        std::vector<std::string> args = {"--worker-results", outputs[w].path, "--batch-lock", lockFile.path,
                                         "--parent-pid", parent};
        if (options.readerLog) args.push_back("--reader-log");
        if (!options.report.empty()) args.push_back("--model-summary");  // the page draws the models
        args.push_back("--");
        for (std::size_t i : shares[w]) args.push_back(inputs[i]);
        started = process::spawn(self, args, children[w]);
    }
    std::vector<long> pids = {process::selfId()};
    for (const process::Child& child : children)
        if (child.running) pids.push_back(process::idOf(child));

    // Wait for the workers, waking when one ends or an interrupt comes. The first
    // interrupt is passed on (each worker stops after the input it is converting),
    // a second one ends them at once. On a terminal, count the records they have
    // handed back so far.
    std::vector<bool> ended(workers, false);
    std::vector<int> statuses(workers, -1);
    std::vector<RecordCounter> counters(workers);
    std::size_t running = workers;
    int passedOn = 0;
    while (true) {
        std::size_t done = 0;
        for (std::size_t w = 0; w < workers; ++w) {
            if (!ended[w] && (!children[w].running || process::poll(children[w], statuses[w]))) {
                ended[w] = true;
                --running;
            }
            if (progress.shown()) done += ended[w] ? shares[w].size() : counters[w].count(outputs[w].path);
        }
        if (running == 0) break;
        const int interrupts = process::interruptCount();
        for (; passedOn < interrupts && passedOn < 2; ++passedOn)
            for (const process::Child& child : children)
                passedOn == 0 ? process::askToStop(child) : process::kill(child);
        if (progress.shown() && interrupts == 0) progress.update(done, "");
        if (interrupts > 0) progress.clear();
        process::waitForEvent(children, progress.shown() ? 100 : 1000);
    }
    const bool interrupted = process::interruption() != 0;

    results.assign(inputs.size(), InputResult{});
    have.assign(inputs.size(), false);
    bool complete = started;
    for (std::size_t w = 0; w < workers; ++w) {
        std::vector<InputResult> got;
        readWorkerRecords(readAll(outputs[w].path), got);
        for (std::size_t k = 0; k < got.size() && k < shares[w].size(); ++k) {
            results[shares[w][k]] = std::move(got[k]);
            have[shares[w][k]] = true;
        }
        if (statuses[w] != 0 || got.size() < shares[w].size()) complete = false;
        platform::destroyTempFile(outputs[w]);
    }
    platform::destroyTempFile(lockFile);
    // A worker that was stopped, or ended on its own before its share was done,
    // may have left an output's temporary behind.
    if (interrupted || !complete) removeStrayTemporaries(inputs, pids);
    // What a worker could not hand back (it failed to start or ended early) is
    // converted here, unless the batch was interrupted.
    if (!interrupted)
        for (std::size_t i = 0; i < inputs.size() && process::interruption() == 0; ++i)
            if (!have[i]) {
                results[i] = convertOne(inputs[i], options);
                have[i] = true;
            }
    return true;
}

int run(const Options& options) {
    if (!options.workerResults.empty()) return runWorker(options);

    process::catchInterrupts();
    const auto started = std::chrono::steady_clock::now();
    const std::vector<std::string> inputs = expandInputs(options.files);
    // Inputs whose first output an input before them writes are not converted.
    const std::vector<std::string> skipped = sameFirstOutputs(inputs);
    const auto notConverted = [&](std::size_t i) {
        InputResult r;
        r.input = inputs[i];
        r.notConverted = skipped[i];
        return r;
    };
    std::vector<std::string> converted;
    std::vector<std::size_t> convertedAt;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (skipped[i].empty()) {
            converted.push_back(inputs[i]);
            convertedAt.push_back(i);
        }
    Progress progress(inputs.size(), inputs.size() > 3 && process::standardErrorIsTerminal());
    std::vector<InputResult> results;
    std::vector<bool> have;
    int status = 0;
    bool told = false;
    std::vector<InputResult> batchResults;
    std::vector<bool> batchHave;
    if (options.jobs > 1 && converted.size() > 1 &&
        runBatch(converted, options, batchResults, batchHave, progress)) {
        progress.clear();
        results.assign(inputs.size(), InputResult{});
        have.assign(inputs.size(), false);
        for (std::size_t i = 0; i < inputs.size(); ++i)
            if (!skipped[i].empty()) {
                results[i] = notConverted(i);
                have[i] = true;
            }
        for (std::size_t k = 0; k < converted.size(); ++k) {
            results[convertedAt[k]] = std::move(batchResults[k]);
            have[convertedAt[k]] = batchHave[k];
        }
    } else {
        // In this process: each input is told as soon as it is converted; an
        // interrupt stops the run after the input being converted.
        for (std::size_t i = 0; i < inputs.size() && process::interruption() == 0; ++i) {
            progress.update(i, inputs[i]);
            results.push_back(skipped[i].empty() ? convertOne(inputs[i], options) : notConverted(i));
            progress.clear();
            status = std::max(status, tell(results.back(), options));
            std::fflush(stdout);
        }
        told = true;
    }
    std::vector<InputResult> done;
    if (!told) {
        for (std::size_t i = 0; i < results.size(); ++i)
            if (have[i]) done.push_back(std::move(results[i]));
        for (const InputResult& r : done) status = std::max(status, tell(r, options));
    } else {
        done = std::move(results);
    }
    if (const int interrupt = process::interruption()) {
        removeStrayTemporaries(inputs, {process::selfId()});
        const std::size_t count = static_cast<std::size_t>(std::count_if(
            done.begin(), done.end(), [](const InputResult& r) { return r.notConverted.empty(); }));
        std::fprintf(stderr, "kv3d-convert: interrupted: %zu of %zu inputs converted\n", count, inputs.size());
        status = process::interruptedStatus(interrupt);
    }
    if (options.json) {
        const std::string document = jsonDocument(done, status, options.strict);
        std::fwrite(document.data(), 1, document.size(), stdout);
    }
    std::string problem;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    if (!options.report.empty() && !writeReport(options.report, done, took.count(), status, problem)) {
        std::fprintf(stderr, "kv3d-convert: %s\n", problem.c_str());
        status = std::max(status, 1);
    }
    if (std::fflush(stdout) != 0 && process::interruption() == 0) status = std::max(status, 1);
    return status;
}

}  // namespace

// --inspect: what the reader made of each input, on standard output; nothing is
// written. Several inputs with --json give a JSON array of their documents.
int runInspect(const Options& options) {
    const std::vector<std::string> inputs = expandInputs(options.files);
    int status = 0;
    std::vector<std::string> views;
    for (const std::string& input : inputs) {
        if (isFolder(input)) {
            std::fprintf(stderr, "kv3d-convert: %s\n", noInputsUnder(input).c_str());
            status = 2;
            continue;
        }
        Inspection view = inspect(input, InspectOptions{.verbose = options.verbose, .json = options.json});
        if (!view.opened) {
            std::fprintf(stderr, "kv3d-convert: %s\n",
                         (view.problem.empty() ? "cannot open \"" + input + "\"" : view.problem).c_str());
            status = 2;
            continue;
        }
        if (!view.text.empty() && view.text.back() != '\n') view.text += '\n';
        views.push_back(std::move(view.text));
    }
    std::string out;
    if (options.json && inputs.size() > 1) {
        out = "[";
        for (std::size_t i = 0; i < views.size(); ++i) {
            std::string& view = views[i];
            view.pop_back();
            out += (i ? ",\n" : "\n") + view;
        }
        out += views.empty() ? "]\n" : "\n]\n";
    } else {
        for (std::size_t i = 0; i < views.size(); ++i) out += (i ? "\n" : "") + views[i];
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (std::fflush(stdout) != 0) status = std::max(status, 1);
    return status;
}

}  // namespace kv3d::cli

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const kv3d::cli::Options options = kv3d::cli::parseOptions(args);
    if (!options.error.empty()) {
        std::fprintf(stderr, "kv3d-convert: %s\n%s", options.error.c_str(), kv3d::cli::kTryHelp);
        return 2;
    }
    if (options.help) {
        std::fputs(kv3d::cli::usageText(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (options.version) {
        std::printf("kv3d-convert %s\n", kv3d::version());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (options.catalogue || options.catalogueList) {
        const std::string text = options.catalogueList
                                     ? kv3d::cli::moduleListText()
                                     : kv3d::catalogueText(*kv3d::findModule(options.catalogue)->catalogue);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (options.inspect) return kv3d::cli::runInspect(options);
    return kv3d::cli::run(options);
}
