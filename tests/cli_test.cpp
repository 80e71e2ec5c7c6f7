// kv3d-convert, run as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

#include "kv3d/kv3d.hpp"
#include "platform/platform.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

#ifndef _WIN32
// The status stays -1 unless the program ran and exited by itself, so it never equals one of the
// exit statuses the tests expect.
struct CliRun {
    int status = -1;
    std::string out;
};

// Runs the program through the shell: standard output comes back through the pipe, standard error
// goes to errFile. The args are pasted in as shell text, so callers must quote paths themselves.
CliRun runCli(const std::string& args, const fs::path& errFile) {
    const std::string command = std::string("'") + KV3D_CONVERT + "' " + args + " 2>'" + errFile.string() + "'";
    CliRun r;
    std::FILE* p = ::popen(command.c_str(), "r");
    if (!p) return r;
    char buffer[4096];
    // Reads to the end of the output before pclose, since a program still writing could otherwise
    // fail on the closed pipe and report a different status.
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.out.append(buffer, n);
    const int status = ::pclose(p);
    // pclose returns a wait status, not the exit code. A run ended by a signal has no exit code
    // and gives -1.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class CliTest : public test::ScratchTest {
protected:
    // Each run overwrites the same stderr.txt, so err() speaks of the latest run only. A test that
    // needs an earlier text must copy it before converting again.
    CliRun convert(const std::string& args) { return runCli(args, path("stderr.txt")); }
    std::string err() { return test::readFile(path("stderr.txt")); }
};

// The bundled example converts with an empty error block; as a quasi-static
// analysis without damping it draws one WARNING.
std::string cleanJob() { return test::readFile(fs::path(KV3D_FIXTURES) / ".." / ".." / "examples" / "riser.kv3"); }
// Takes the clean job and changes one option value. If the example no longer holds that text, the
// job comes back unchanged and the tests that expect one warning fail.
std::string warningJob() {
    std::string job = cleanJob();
    const std::string from = "Analysis Type\n2 1\nStatic\n";
    const std::size_t at = job.find(from);
    if (at != std::string::npos) job.replace(at, from.size(), "Analysis Type\n2 1\nQuasi-static\n");
    return job;
}
// A complete header with an item count of 0. It can be read, but its conversion reports errors, so
// the output is written and the exit status is 1.
const char* kEmptyAnalysis = "OBX GUI file\nKelvane-3D\n7.3\n3D\nAnalysis\n0\n";

// The bundled example with its menu "Boundary - Constant" misspelt: the reader
// skips it with a WARNING on the line of its name; the keyword file has no
// boundary conditions and an empty error block.
std::string misspeltJob() {
    std::string job = cleanJob();
    const std::size_t at = job.find("\nBoundary - Constant\n");
    if (at != std::string::npos) job.replace(at + 1, 19, "Boundary - Constnat");
    return job;
}
long misspeltLine() {
    const std::string job = cleanJob();
    const std::size_t at = job.find("\nBoundary - Constant\n");
    return at == std::string::npos ? 0 : static_cast<long>(std::count(job.begin(), job.begin() + at + 1, '\n')) + 1;
}

// Single quotes keep the shell from splitting or expanding a path; a path with a single quote in
// it would not survive this.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(CliTest, ConvertsEachFileAndPrintsEveryOutput) {
    write("a.lft", "OBX GUI file\nKelvane-3D\n7.3\n3D\nLifeTime\n0\n");
    write("b.kv3", cleanJob());
    const CliRun r = convert("-q " + quoted(path("a.lft")) + " " + quoted(path("b.kv3")));
    // One input may give several outputs: the .lft file yields .SEA and .LFK. Paths are printed
    // one per line, in the order of the arguments.
    EXPECT_EQ(r.out, path("a.SEA").string() + "\n" + path("a.LFK").string() + "\n" + path("b.KEY").string() + "\n");
    EXPECT_EQ(err(), "");
}

TEST_F(CliTest, SummaryLinesAndExitStatuses) {
    write("clean.kv3", cleanJob());
    write("warned.kv3", warningJob());
    write("broken.kv3", kEmptyAnalysis);
    const std::string clean = quoted(path("clean.kv3"));
    const std::string warned = quoted(path("warned.kv3"));
    const std::string broken = quoted(path("broken.kv3"));
    const std::string missing = quoted(path("missing.kv3"));

    CliRun r = convert(clean);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(err(), path("clean.kv3").string() + ": clean.KEY (0 errors, 0 warnings)\n");

    r = convert(warned);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(err(), path("warned.kv3").string() + ": warned.KEY (0 errors, 1 warning)\n");

    r = convert("-v " + warned);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(err(), path("warned.kv3").string() +
                         ": warned.KEY (0 errors, 1 warning)\n"
                         "  warned.KEY: Damping: WARNING: Quasi-Static analyses usually include damping.\n"
                         "No damping has been specified in this model\n");

    r = convert(broken);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, path("broken.KEY").string() + "\n");
    EXPECT_NE(err().find(path("broken.kv3").string() + ": broken.KEY ("), std::string::npos) << err();
    EXPECT_EQ(err().find(" (0 errors"), std::string::npos) << err();

    r = convert(missing);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(err(), "kv3d-convert: cannot open \"" + path("missing.kv3").string() + "\": No such file or directory\n");

    // In a mixed run the highest status wins, and every input is told in order.
    r = convert(clean + " " + missing + " " + broken);
    EXPECT_EQ(r.status, 2);
    r = convert(clean + " " + broken + " " + warned);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, path("clean.KEY").string() + "\n" + path("broken.KEY").string() + "\n" +
                         path("warned.KEY").string() + "\n");
    r = convert("--quiet " + clean + " " + warned);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(err(), "");
}

// An input that cannot be opened is told with the system's reason, a folder
// without GUI input files as such; both exit 2 and write nothing.
TEST_F(CliTest, UnopenableFileAndWrongUsage) {
    write("notes/readme.txt", "not a job\n");
    fs::create_directories(path("empty"));
    const std::string longName(300, 'n');
    struct Case {
        std::string arg;
        std::string err;
    };
    const Case cases[] = {
        {path("missing.kv3").string(),
         "kv3d-convert: cannot open \"" + path("missing.kv3").string() + "\": No such file or directory\n"},
        {path("no/such/folder/a.kv3").string(),
         "kv3d-convert: cannot open \"" + path("no/such/folder/a.kv3").string() + "\": No such file or directory\n"},
        {path(longName + ".kv3").string(),
         "kv3d-convert: cannot open \"" + path(longName + ".kv3").string() + "\": File name too long\n"},
        {path("notes").string(), "kv3d-convert: no GUI input files under \"" + path("notes").string() + "\"\n"},
        {path("empty").string(), "kv3d-convert: no GUI input files under \"" + path("empty").string() + "\"\n"},
    };
    for (const Case& c : cases) {
        for (const char* jobs : {"", "-j 2 "}) {
            // With workers the second, missing input makes it a batch.
            const std::string second = *jobs ? " " + quoted(path("also-missing.kv3")) : std::string();
            const CliRun r = convert(jobs + quoted(fs::path(c.arg)) + second);
            EXPECT_EQ(r.status, 2) << c.arg;
            EXPECT_EQ(r.out, "") << c.arg;
            const std::string also = *jobs ? "kv3d-convert: cannot open \"" + path("also-missing.kv3").string() +
                                                 "\": No such file or directory\n"
                                           : std::string();
            EXPECT_EQ(err(), c.err + also) << jobs << c.arg;
        }
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(dir()))
        if (entry.path().filename() != "stderr.txt" && entry.is_regular_file()) left.push_back(entry.path().string());
    EXPECT_EQ(left, std::vector<std::string>{path("notes/readme.txt").string()});
}

// A usage error is one line saying what is wrong and where to look, exit 2,
// nothing on standard output.
TEST_F(CliTest, UsageErrorsAreOneLineAndAPointerToTheHelp) {
    const struct {
        const char* args;
        const char* error;
    } cases[] = {
        {"", "no input file given"},
        {"--bogus a.kv3", "unknown option \"--bogus\""},
        {"--catalogue 12", "--catalogue needs a module number from 1 to 11, not \"12\""},
        {"--catalogue x", "--catalogue needs a module number from 1 to 11, not \"x\""},
        {"--catalogue=0", "--catalogue needs a module number from 1 to 11, not \"0\""},
        {"--catalogue 1 file", "--catalogue takes no input files"},
        {"--catalogue --inspect a.kv3", "--catalogue and --inspect cannot be used together"},
        {"--jobs", "--jobs needs a value"},
        {"-j", "-j needs a value"},
        {"--jobs 0 a.kv3", "--jobs needs a number of workers from 1 to 256, not \"0\""},
        {"-j x a.kv3", "-j needs a number of workers from 1 to 256, not \"x\""},
        {"-j257 a.kv3", "-j needs a number of workers from 1 to 256, not \"257\""},
        {"-q -v a.kv3", "-q and -v cannot be used together"},
        {"--verbose --quiet a.kv3", "-q and -v cannot be used together"},
        {"--inspect", "no input file given"},
    };
    for (const auto& c : cases) {
        const CliRun r = convert(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(err(), std::string("kv3d-convert: ") + c.error + "\nTry 'kv3d-convert --help'.\n") << c.args;
    }
}

// -j N is --jobs N: the same files and the same report.
TEST_F(CliTest, ShortJobsOptionIsTheLongOne) {
    std::string args;
    for (int i = 0; i < 6; ++i) args += " " + quoted(write("s" + std::to_string(i) + ".kv3", i % 2 ? warningJob() : cleanJob()));
    const CliRun serial = convert("-v" + args);
    const std::string serialErr = err();
    for (const char* jobs : {"--jobs 3", "--jobs=3", "-j 3", "-j3"}) {
        const CliRun r = convert(std::string(jobs) + " -v" + args);
        EXPECT_EQ(r.status, serial.status) << jobs;
        EXPECT_EQ(r.out, serial.out) << jobs;
        EXPECT_EQ(err(), serialErr) << jobs;
    }
}

TEST_F(CliTest, WorkersGiveTheSameFilesAndTheSameOrderedReport) {
    std::string args;
    // The test for 5 comes first, so of the 40 jobs eight are empty analyses (0, 5, up to 35),
    // four draw the warning (7, 14, 21, 28) and 28 are clean. Jobs 0 and 35 also divide by 7 but
    // count as empty.
    for (int i = 0; i < 40; ++i) {
        const std::string name = "job" + std::to_string(100 + i);
        // Every fifth job draws ERRORs, every seventh a WARNING; one pair shares its
        // outputs' names with another extension.
        const std::string content = i % 5 == 0 ? kEmptyAnalysis : (i % 7 == 0 ? warningJob() : cleanJob());
        args += " " + quoted(write(name + ".kv3", content));
    }
    // Shares the base name of job100.kv3, but its outputs are .SEA and .LFK, so they do not
    // collide with job100.KEY.
    args += " " + quoted(write("job100.lft", "OBX GUI file\nKelvane-3D\n7.3\n3D\nLifeTime\n0\n"));
    // Makes the expected status 2 and puts an unopenable input at the end of the report.
    args += " " + quoted(path("missing.kv3"));

    const CliRun serial = convert("--jobs 1" + args);
    const std::string serialErr = err();
    // Read into memory before the second run, which writes to the same file names.
    std::vector<std::string> serialFiles;
    for (int i = 0; i < 40; ++i) serialFiles.push_back(test::readFile(path("job" + std::to_string(100 + i) + ".KEY")));

    const CliRun parallel = convert("--jobs 4" + args);
    EXPECT_EQ(parallel.status, serial.status);
    EXPECT_EQ(parallel.status, 2);
    // Workers may finish in any order, yet both output streams must match the serial run exactly,
    // so the report has to follow the order of the inputs.
    EXPECT_EQ(parallel.out, serial.out);
    EXPECT_EQ(err(), serialErr);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(test::readFile(path("job" + std::to_string(100 + i) + ".KEY")), serialFiles[i]) << i;
    // Not a terminal: no progress display.
    EXPECT_EQ(serialErr.find('\r'), std::string::npos);
    EXPECT_EQ(err().find('\r'), std::string::npos);
}

TEST_F(CliTest, AStudyAndItsModelInOneBatchGiveTheSameFilesWithWorkers) {
    // The study writes riser.key beside the model while the model itself is an
    // input of the batch (and, on Windows, riser.KEY is the same file).
    write("batch/riser.kv3", cleanJob());
    // Both studies name the model riser, so their work meets in the same files of the folder, next
    // to the conversion of riser.kv3 itself.
    for (const char* name : {"batch/a.lp3", "batch/b.lp3"})
        write(name, test::GuiFile("Parameter Study")
                        .menu("Analysis Title", {{"Title", {"S"}}})
                        .menu("Kelvane Model", {{"Kelvane Model File", {"riser"}}, {"Riser Element Set", {"ALL"}}})
                        .menu("Input Parameter - Offset", {{"Minimum Value", {"0"}},
                                                           {"Maximum Value", {"5"}},
                                                           {"Increment", {"1"}},
                                                           {"Node of Application", {"61"}}})
                        .menu("Postprocessing - Plots", {{"Parameter 1", {"Offset"}}})
                        .text());
    for (int i = 0; i < 6; ++i) write("batch/job" + std::to_string(i) + ".kv3", cleanJob());
    // Maps each file name in the folder to its content, inputs included. Comparing two such maps
    // finds a missing, an extra or a changed file.
    const auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(path("batch")))
            files[entry.path().filename().string()] = test::readFile(entry.path());
        return files;
    };
    const CliRun serial = convert("-q --jobs 1 " + quoted(path("batch")));
    const auto first = snapshot();
    // Removes the outputs but keeps the .kv3 and .lp3 inputs. The second snapshot can then equal
    // the first only if the run with workers writes every output again.
    for (const auto& [name, content] : first)
        if (name.find(".kv3") == std::string::npos && name.find(".lp3") == std::string::npos)
            fs::remove(path("batch/" + name));
    const CliRun parallel = convert("-q --jobs 4 " + quoted(path("batch")));
    EXPECT_EQ(parallel.status, serial.status);
    EXPECT_EQ(parallel.out, serial.out);
    EXPECT_EQ(snapshot(), first);
    // Makes sure the study really wrote its riser.key; without that file the comparison would not
    // cover the case this test is about.
    EXPECT_EQ(first.count("riser.key"), 1u);
}

TEST_F(CliTest, AFolderConvertsEveryGuiInputFileBelowIt) {
    write("jobs/b.kv3", cleanJob());
    write("jobs/deep/A.KV3", cleanJob());
    write("jobs/notes.txt", "not a job\n");
    const CliRun r = convert("-q " + quoted(path("jobs")));
    EXPECT_EQ(r.status, 0);
    // The subfolder is searched, the upper-case extension .KV3 is accepted, and notes.txt adds
    // neither an output nor an error status.
    EXPECT_EQ(r.out, path("jobs/b.KEY").string() + "\n" + path("jobs/deep/A.KEY").string() + "\n");
}

TEST_F(CliTest, JsonDocumentHoldsEveryInputOutputAndDiagnostic) {
    write("w.kv3", warningJob());
    write("m.kv3", misspeltJob());
    const std::string args = quoted(path("w.kv3")) + " " + quoted(path("none.kv3")) + " " + quoted(path("m.kv3"));
    const std::string m = path("m.kv3").string();
    const std::string expected =
        "{\"status\": 2, \"inputs\": [\n"
        "  {\"input\": \"" + path("w.kv3").string() + "\", \"opened\": true, \"problem\": \"\", \"status\": 0, "
        "\"errors\": 0, \"warnings\": 1, \"input_diagnostics\": [], \"outputs\": [{\"path\": \"" +
        path("w.KEY").string() +
        "\", \"written\": true, \"side_effect\": false, \"problem\": \"\", \"errors\": 0, "
        "\"warnings\": 1, \"diagnostics\": [{\"severity\": \"warning\", \"menu\": \"Damping\", "
        "\"row\": 0, \"text\": \"Quasi-Static analyses usually include damping.\\nNo damping has "
        "been specified in this model\"}]}]},\n"
        "  {\"input\": \"" + path("none.kv3").string() + "\", \"opened\": false, \"problem\": \"cannot open \\\"" +
        path("none.kv3").string() + "\\\": No such file or directory\", \"status\": 2, "
        "\"errors\": 0, \"warnings\": 0, \"input_diagnostics\": [], \"outputs\": []},\n"
        "  {\"input\": \"" + m + "\", \"opened\": true, \"problem\": \"\", \"status\": 0, \"errors\": 0, "
        "\"warnings\": 0, \"input_diagnostics\": [{\"severity\": \"warning\", \"menu\": \"\", \"row\": 0, "
        "\"text\": \"\\\"Boundary - Constnat\\\" ignored.\", \"file\": \"" + m + "\", \"line\": " +
        std::to_string(misspeltLine()) + ", "
        "\"hint\": \"did you mean \\\"Boundary - Constant\\\"?\"}], \"outputs\": [{\"path\": \"" +
        path("m.KEY").string() +
        "\", \"written\": true, \"side_effect\": false, \"problem\": \"\", \"errors\": 0, \"warnings\": 0, "
        "\"diagnostics\": []}]}\n"
        "]}\n";
    for (const char* jobs : {"", "-j 3 "}) {
        const CliRun r = convert(std::string(jobs) + "--json -q " + args);
        EXPECT_EQ(r.status, 2) << jobs;
        EXPECT_EQ(r.out, expected) << jobs;
    }
}

// The reader's findings: counted in the summary ("; input: ..." only when there
// is something to say), under -v each on a line of the compilers' form
// FILE:LINE: SEVERITY: [MENU, row N: ]TEXT (HINT), with the text's line ends folded;
// the same with workers.
TEST_F(CliTest, ReaderFindingsInTheSummaryAndInTheCompilersForm) {
    const std::string head = "OBX GUI file\nKelvane-3D\n7.3\n3D\nAnalysis\n";
    struct Case {
        const char* what;
        std::string text;
        std::string counts;                  // the summary's input part
        std::vector<std::string> findings;   // after "FILE:"
    };
    const Case cases[] = {
        {"a misspelt menu, with its hint", head + "1\n***** MENU *****\nBoundary - Constnat\n2 1\nNode\n1\n",
         "1 warning", {"8: warning: \"Boundary - Constnat\" ignored. (did you mean \"Boundary - Constant\"?)"}},
        {"a version the catalogue lacks", head + "1\n***** MENU *****\nNodes - Define Directly\n2 1 5\nNode\n1\n",
         "1 warning", {"8: warning: \"Nodes - Define Directly\" ignored. (the catalogue has it in version 1)"}},
        {"a value that fails its check, with its menu and row, its line end folded",
         head + "1\n***** MENU *****\nNodes - Define Directly\n3 2\nNode\n1\n2\nX Coordinate\n0.0\nabc\n",
         "1 warning",
         {"15: warning: Nodes - Define Directly, row 2: X Coordinate must be a real number. \"abc\" is an "
          "invalid value."}},
        {"an ERROR and a WARNING, a trailing line end dropped",
         head + "1\n***** MENU *****\nNo Such Menu\n4 1\nNode\n1\n", "1 error, 1 warning",
         {"8: warning: \"No Such Menu\" ignored.", "11: error: Error reading data."}},
        {"the header's findings", "OBX GUI file\nOther\n7.3\n2D\nHistogram\n0\n", "3 warnings",
         {"2: warning: This file was written by Other version 7.3", "4: warning: This file was written by a 2D program.",
          "5: warning: This is a Histogram file."}},
        {"nothing found", cleanJob(), "", {}},
    };
    const auto findingLines = [](const std::string& text) {
        std::vector<std::string> lines;
        for (const std::string& line : linesOf(text)) {
            const std::size_t colon = line.find(".kv3:");
            if (colon != std::string::npos && colon + 5 < line.size() && std::isdigit(static_cast<unsigned char>(line[colon + 5])))
                lines.push_back(line);
        }
        return lines;
    };
    int n = 0;
    std::string all;
    std::vector<std::string> allFindings;
    for (const Case& c : cases) {
        const std::string name = "f" + std::to_string(++n) + ".kv3";
        const fs::path input = write(name, c.text);
        all += " " + quoted(input);
        std::vector<std::string> expected;
        for (const std::string& f : c.findings) expected.push_back(input.string() + ":" + f);
        allFindings.insert(allFindings.end(), expected.begin(), expected.end());

        CliRun r = convert(quoted(input));
        const std::vector<std::string> plain = linesOf(err());
        ASSERT_FALSE(plain.empty()) << c.what;
        const std::string summary = plain.front();
        if (c.counts.empty()) EXPECT_EQ(summary.find("; input:"), std::string::npos) << c.what;
        else EXPECT_EQ(summary.substr(summary.size() - c.counts.size() - 9), "; input: " + c.counts) << c.what;
        EXPECT_EQ(summary.rfind(input.string() + ": " + name.substr(0, name.size() - 4), 0), 0u) << summary;
        EXPECT_EQ(findingLines(err()), std::vector<std::string>{}) << c.what << ": only under -v";

        r = convert("-v " + quoted(input));
        EXPECT_EQ(linesOf(err()).front(), summary) << c.what;
        if (!expected.empty()) {
            EXPECT_EQ(linesOf(err()).at(1), expected[0]) << c.what << ": the findings come first under the summary";
        }
        EXPECT_EQ(findingLines(err()), expected) << c.what;
    }
    // All at once, in one process and with workers: the same report.
    const CliRun serial = convert("-v" + all);
    const std::string serialErr = err();
    EXPECT_EQ(findingLines(serialErr), allFindings);
    const CliRun parallel = convert("-j 3 -v" + all);
    EXPECT_EQ(parallel.status, serial.status);
    EXPECT_EQ(parallel.out, serial.out);
    EXPECT_EQ(err(), serialErr);
}

// The job of the trial: the bundled example with a menu name misspelt converts
// (exit 0) and says so; --strict makes it exit 1.
TEST_F(CliTest, AMisspeltMenuIsToldWithItsLine) {
    write("t.kv3", misspeltJob());
    ASSERT_GT(misspeltLine(), 1);
    const std::string t = path("t.kv3").string();
    CliRun r = convert("-v " + quoted(path("t.kv3")));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, path("t.KEY").string() + "\n");
    EXPECT_EQ(err(), t + ": t.KEY (0 errors, 0 warnings); input: 1 warning\n" + t + ":" +
                         std::to_string(misspeltLine()) +
                         ": warning: \"Boundary - Constnat\" ignored. (did you mean \"Boundary - Constant\"?)\n");
    r = convert("--strict " + quoted(path("t.kv3")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(err(), t + ": t.KEY (0 errors, 0 warnings); input: 1 warning\n");
    // The job's own findings name it as given.
    const std::string command = "cd " + quoted(dir()) + " && '" + KV3D_CONVERT + "' -v t.kv3 2>" + quoted(path("stderr.txt"));
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(err(), "t.kv3: t.KEY (0 errors, 0 warnings); input: 1 warning\nt.kv3:" + std::to_string(misspeltLine()) +
                         ": warning: \"Boundary - Constnat\" ignored. (did you mean \"Boundary - Constant\"?)\n");
}

// A model's findings name the model, whatever names the job: a parameter study
// reads its model with the same reader.
TEST_F(CliTest, AModelsFindingsNameTheModel) {
    write("riser.kv3", misspeltJob());
    write("s.lp3", test::GuiFile("Parameter Study")
                       .menu("Analysis Title", {{"Title", {"S"}}})
                       .menu("Kelvane Model", {{"Kelvane Model File", {"riser"}}, {"Riser Element Set", {"ALL"}}})
                       .menu("Input Parameter - Offset", {{"Minimum Value", {"0"}},
                                                          {"Maximum Value", {"5"}},
                                                          {"Increment", {"1"}},
                                                          {"Node of Application", {"61"}}})
                       .menu("Postprocessing - Plots", {{"Parameter 1", {"Offset"}}})
                       .text());
    const CliRun r = convert("-v " + quoted(path("s.lp3")));
    const std::string line = path("riser.kv3").string() + ":" + std::to_string(misspeltLine()) +
                             ": warning: \"Boundary - Constnat\" ignored. (did you mean \"Boundary - Constant\"?)";
    const std::vector<std::string> lines = linesOf(err());
    ASSERT_GE(lines.size(), 2u) << err();
    EXPECT_NE(lines[0].find("; input: 1 warning"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], line);
}

// Without --strict the status is that of the outputs; with it a finding of the
// reader or a WARNING of an output gives 1 too. An input not opened stays 2.
TEST_F(CliTest, StrictStopsOnAnythingUnusual) {
    write("clean.kv3", cleanJob());
    write("clean2.kv3", cleanJob());
    write("warned.kv3", warningJob());
    write("misspelt.kv3", misspeltJob());
    write("broken.kv3", kEmptyAnalysis);
    const struct {
        const char* input;
        int status;
        int strict;
    } cases[] = {
        {"clean2.kv3", 0, 0}, {"warned.kv3", 0, 1}, {"misspelt.kv3", 0, 1}, {"broken.kv3", 1, 1}, {"missing.kv3", 2, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convert("-q " + quoted(path(c.input))).status, c.status) << c.input;
        EXPECT_EQ(convert("-q --strict " + quoted(path(c.input))).status, c.strict) << c.input;
        EXPECT_EQ(convert("-q --strict -j 2 " + quoted(path(c.input)) + " " + quoted(path("clean.kv3"))).status,
                  c.strict)
            << c.input;
    }
    // The JSON document's statuses follow --strict.
    const CliRun r = convert("--json --strict " + quoted(path("misspelt.kv3")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind("{\"status\": 1, \"inputs\": [\n  {\"input\": \"" + path("misspelt.kv3").string() +
                              "\", \"opened\": true, \"problem\": \"\", \"status\": 1, ",
                          0),
              0u)
        << r.out;
}

// Two inputs whose first outputs are one file: the second is not converted and
// its summary names the first (exit 1); inputs whose outputs differ convert.
TEST_F(CliTest, ASecondInputWithTheSameFirstOutputIsNotConverted) {
    write("a.kv3", cleanJob());
    write("a.txt", warningJob());  // read as an analysis: a.KEY too
    write("a.KV3", warningJob());
    write("a.lft", test::readFile(fs::path(KV3D_FIXTURES) / ".." / ".." / "examples" / "lifetime.lft"));  // a.SEA, a.LFK
    write("ref/a.kv3", cleanJob());
    ASSERT_EQ(convert("-q " + quoted(path("ref/a.kv3"))).status, 0);
    const std::string cleanKey = test::readFile(path("ref/a.KEY"));
    const std::string a = path("a.kv3").string();
    const std::string key = path("a.KEY").string();
    const auto skipped = [&](const std::string& second) {
        return second + ": ERROR: not converted: its output \"" + key + "\" is also the output of \"" + a +
               "\", given before it\n";
    };
    struct Case {
        std::vector<std::string> inputs;
        int status;
        std::string out;
        std::string err;
    };
    const std::string aLine = a + ": a.KEY (0 errors, 0 warnings)\n";
    const Case cases[] = {
        {{a, path("a.txt").string()}, 1, key + "\n", aLine + skipped(path("a.txt").string())},
        {{a, path("a.KV3").string()}, 1, key + "\n", aLine + skipped(path("a.KV3").string())},
        {{a, (dir() / "." / "a.kv3").string()}, 1, key + "\n", aLine + skipped((dir() / "." / "a.kv3").string())},
        {{a, path("a.lft").string()}, 0, key + "\n" + path("a.SEA").string() + "\n" + path("a.LFK").string() + "\n",
         aLine + path("a.lft").string() + ": a.SEA (0 errors, 0 warnings), a.LFK (0 errors, 0 warnings)\n"},
    };
    for (const Case& c : cases) {
        for (const char* jobs : {"", "-j 2 "}) {
            fs::remove(path("a.KEY"));
            std::string args = jobs;
            for (const std::string& input : c.inputs) args += " " + quoted(fs::path(input));
            const CliRun r = convert(args);
            EXPECT_EQ(r.status, c.status) << args;
            EXPECT_EQ(r.out, c.out) << args;
            EXPECT_EQ(err(), c.err) << args;
            EXPECT_EQ(test::readFile(path("a.KEY")), cleanKey) << args << ": the first input's output";
        }
    }
    // Under -q it is still told; in JSON the input is not opened and has an ERROR.
    CliRun r = convert("-q " + quoted(path("a.kv3")) + " " + quoted(path("a.txt")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(err(), "kv3d-convert: " + path("a.txt").string() + ": not converted: its output \"" + key +
                         "\" is also the output of \"" + a + "\", given before it\n");
    r = convert("--json -q " + quoted(path("a.kv3")) + " " + quoted(path("a.txt")));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("{\"input\": \"" + path("a.txt").string() + "\", \"opened\": false, \"problem\": \"not "
                         "converted: its output \\\"" + key + "\\\" is also the output of \\\"" + a +
                         "\\\", given before it\", \"status\": 1, \"errors\": 1, \"warnings\": 0, "
                         "\"input_diagnostics\": [], \"outputs\": []}"),
              std::string::npos)
        << r.out;
}

// --catalogue alone lists the modules and how to read a catalogue line.
TEST_F(CliTest, CatalogueWithoutANumberListsTheModules) {
    const CliRun r = convert("--catalogue");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(err(), "");
    const std::string table =
        "Modules (kv3d-convert --catalogue N prints the catalogue of module N):\n"
        "N   name                         input  outputs\n"
        "1   Analysis                     .KV3   .KEY\n"
        "2   Database Extraction          .PS3   .PST\n"
        "3   Timetrace Postprocessor      -      none (no input extension: its files are not converted)\n"
        "4   Frequency Domain Extraction  .PR3   .PST\n"
        "5   Parameter Study              .LP3   .LPT (and the model's .key beside the model)\n"
        "6   Modes                        .MD3   .KYM\n"
        "7   Modes postprocessing         .PM3   .PMO\n"
        "8   Clear                        .CL3   .CLR\n"
        "9   LifeTime                     .LFT   .SEA, .LFK\n"
        "10  LifeFrequency                .LF3   .FAT, .FIL, .SEA, .KEY (after the .FAT, by the Mode of Operation: "
        "the .FIL, the .SEA, or the model's .KEY and the .SEA)\n"
        "11  Histogram                    .HS3   .HIS, .FIL\n"
        "\n"
        "A module's catalogue has one line per menu, then one per option, in table order:\n"
        "  - **ID** \"MENU\" (version V, kind K): \"COLUMN\" W/T/R default \"D\" [CHOICES]; ...\n"
        "  - **ID** \"OPTION\" active: VALUE-ID \"TEXT\", ...\n";
    EXPECT_EQ(r.out.substr(0, table.size()), table);
    // Each number of a line is explained.
    for (const char* term : {"\n  ID ", "\n  V ", "\n  K ", "\n  W ", "\n  T ", "\n  R ", "\n  default ",
                             "\n  CHOICES ", "\n  active ", "\n  VALUE-ID "})
        EXPECT_NE(r.out.find(term), std::string::npos) << term;
    EXPECT_EQ(convert("--catalogue=3").out, test::readFixture("catalogue/module_3.txt"));
}

// --inspect prints the library's view of each input and writes nothing; -v and
// --json choose the view; an input that cannot be opened exits 2.
TEST_F(CliTest, InspectPrintsTheViewAndWritesNothing) {
    write("riser.kv3", cleanJob());
    write("empty/notes.txt", "not a job\n");
    const std::string input = path("riser.kv3").string();
    for (const InspectOptions options : {InspectOptions{}, InspectOptions{.verbose = true},
                                         InspectOptions{.json = true}, InspectOptions{.verbose = true, .json = true}}) {
        const std::string flags = std::string(options.verbose ? "-v " : "") + (options.json ? "--json " : "");
        const Inspection view = kv3d::inspect(input, options);
        const CliRun r = convert("--inspect " + flags + quoted(path("riser.kv3")));
        if (view.opened) {
            EXPECT_EQ(r.status, 0) << flags;
            EXPECT_EQ(r.out, view.text) << flags;
            EXPECT_EQ(err(), "") << flags;
        } else {  // the view not built
            EXPECT_EQ(r.status, 2) << flags;
            EXPECT_EQ(err(), "kv3d-convert: " + view.problem + "\n") << flags;
        }
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir())) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"empty", "riser.kv3", "stderr.txt"}));

    CliRun r = convert("--inspect " + quoted(path("missing.kv3")));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(err(), "kv3d-convert: " + kv3d::inspect(path("missing.kv3").string()).problem + "\n");
    r = convert("--inspect " + quoted(path("empty")));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(err(), "kv3d-convert: no GUI input files under \"" + path("empty").string() + "\"\n");
}

// An output whose path is longer than the system takes is said to be so.
TEST_F(CliTest, AnOutputPathTooLongIsSaidToBeTooLong) {
    // The input is opened by a relative name from deep inside a tree whose full
    // path, and so the output's, is longer than PATH_MAX (a shell's cd refuses
    // such a path: this process goes down itself).
    const std::string name(250, 'd');
    const std::string job = cleanJob();
    std::string relative;
    const fs::path back = fs::current_path();
    bool down = ::chdir(dir().c_str()) == 0;
    int depth = 0;
    for (; depth < 18 && down; ++depth) {
        down = ::mkdir(name.c_str(), 0755) == 0 && ::chdir(name.c_str()) == 0;
        relative += name + "/";
    }
    if (down) {
        test::writeFile("t.kv3", job);
        const CliRun r = convert("t.kv3");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        const std::string output = platform::fullPath(dir().string()) + "/" + relative + "t.KEY";
        EXPECT_EQ(err(), "kv3d-convert: cannot create \"" + output + "\": File name too long\n"
                         "t.kv3: t.KEY (not written)\n");
        ::unlink("t.kv3");
    }
    // Up again, removing the tree on the way.
    for (int i = 0; i < depth; ++i) {
        if (::chdir("..") != 0) break;
        ::rmdir(name.c_str());
    }
    fs::current_path(back);
    ASSERT_TRUE(down) << "the tree could not be made";
}

TEST_F(CliTest, HelpVersionAndCatalogue) {
    CliRun r = convert("--help");
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // output begins with this text.
    EXPECT_EQ(r.out.rfind("Usage: kv3d-convert", 0), 0u);
    r = convert("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("kv3d-convert ", 0), 0u);
    for (int module = 1; module <= 11; ++module) {
        r = convert("--catalogue " + std::to_string(module));
        EXPECT_EQ(r.status, 0);
        // Compares with the same documented file as the table test, so the command may add nothing
        // around the catalogue text.
        EXPECT_EQ(r.out, test::readFixture("catalogue/module_" + std::to_string(module) + ".txt")) << module;
    }
}

TEST_F(CliTest, OutputThatCannotBeCreatedIsReportedOnStandardError) {
    write("job.kv3", cleanJob());
    fs::create_directories(path("job.KEY"));  // a folder where the output belongs: fails even as root
    const CliRun r = convert("'" + path("job.kv3").string() + "'");
    EXPECT_EQ(r.status, 1);
    // Standard output lists written files only, so it stays empty here. The summary line then says
    // "not written" where the counts would stand, and the status is 1, since the input itself
    // could be opened.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(err(), "kv3d-convert: Kelvane cannot create the file \"" + path("job.KEY").string() +
                         "\".\nThe file may exist and be read-only or you may not have write permissions on the drive.\n" +
                         path("job.kv3").string() + ": job.KEY (not written)\n");
}

TEST_F(CliTest, ReaderLogOnRequest) {
    write("odd.kv3", "OBX GUI file\nOther\n7.3\n3D\nAnalysis\n0\n");
    const CliRun r = convert("-q --reader-log '" + path("odd.kv3").string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(err(), "WARNING: This file was written by Other version 7.3\n\n");
}

// kv3d-convert started directly (no shell, so its process id is known), standard
// output to `out`, standard error to `err` or to the descriptor `errFd`, with the
// worker faults `faults` (KV3D_CLI_TEST_WORKER) and SIGINT and SIGTERM at their
// defaults whatever the test runner set.
pid_t startCli(const std::vector<std::string>& args, const fs::path& out, const fs::path& err,
               const std::string& faults = "", int errFd = -1) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("KV3D_CLI_TEST_WORKER=", 0) != 0) env.push_back(*e);
    if (!faults.empty()) env.push_back("KV3D_CLI_TEST_WORKER=" + faults);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings = {KV3D_CONVERT};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errFd >= 0) posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    else posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return pid;
}

// True as soon as `condition` holds, false when it still does not after `seconds`.
bool eventually(const std::function<bool()>& condition, int seconds = 120) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Waits for `pid` to end and returns its wait status; -1 when it has not ended
// after `seconds` (it is killed then).
int waitForExit(pid_t pid, int seconds = 120) {
    int status = -1;
    if (eventually([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, seconds)) return status;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

// The processes whose parent is `parent`, from /proc.
std::set<pid_t> childrenOf(pid_t parent) {
    std::set<pid_t> children;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = test::readFile(entry.path() / "stat");
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(stat.substr(close + 1));
        char state = 0;
        long ppid = 0;
        if (fields >> state >> ppid && ppid == parent && state != 'Z') children.insert(std::stoi(name));
    }
    return children;
}

// True while `pid` is a running kv3d-convert worker (a zombie has no command line,
// and a process id taken again has another).
bool isWorker(pid_t pid) {
    return test::readFile("/proc/" + std::to_string(pid) + "/cmdline").find("--worker-results") !=
           std::string::npos;
}

// Every name in `folder` holding ".~kv3d-".
std::vector<std::string> outputTemporaries(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".~kv3d-") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

// The bundled example with 100,000 more nodes: a conversion that writes about 3 MB.
std::string bigJob() {
    const std::string from =
        "Nodes - Define Directly\n3 4 1\nNode\n1\n61\nX Coordinate\n0.0\n600.0\nY Coordinate\n0.0\n0.0\n"
        "Z Coordinate\n0.0\n340.0\n";
    const int extra = 100000;
    std::string nodes = "Node\n1\n61\n";
    std::string x = "X Coordinate\n0.0\n600.0\n";
    std::string y = "Y Coordinate\n0.0\n0.0\n";
    std::string z = "Z Coordinate\n0.0\n340.0\n";
    for (int i = 0; i < extra; ++i) {
        nodes += std::to_string(1000 + i) + "\n";
        x += std::to_string(i) + ".5\n";
        y += "1.25\n";
        z += "-3.0\n";
    }
    std::string job = cleanJob();
    const std::size_t at = job.find(from);
    if (at == std::string::npos) return std::string();
    job.replace(at, from.size(),
                "Nodes - Define Directly\n" + std::to_string(extra + 3) + " 4 1\n" + nodes + x + y + z);
    return job;
}

struct Interrupt {
    int signal;
    int status;
    int jobs;
};

void PrintTo(const Interrupt& c, std::ostream* out) {
    *out << "signal " << c.signal << ", --jobs " << c.jobs;
}

class CliInterruptTest : public CliTest, public ::testing::WithParamInterface<Interrupt> {};

// A batch interrupted mid-run: the run stops with the signal's status, its
// workers gone, every temporary removed (the batch's own files in TMPDIR and the
// outputs' temporaries of its processes beside the outputs), no input converted
// after the interrupt but those being converted, each output either the old one
// or a complete new one, and exactly the inputs done reported.
TEST_P(CliInterruptTest, StopsCleanlyWithTheSignalsStatus) {
    const Interrupt c = GetParam();
    const std::string job = bigJob();
    ASSERT_FALSE(job.empty());
    write("ref/j.kv3", job);
    ASSERT_EQ(convert("-q " + quoted(path("ref/j.kv3"))).status, 0) << err();
    const std::string complete = test::readFile(path("ref/j.KEY"));
    ASSERT_GT(complete.size(), 2000000u);

    const int count = 60;
    const fs::path original = write("batch/j00.kv3", job);
    std::vector<fs::path> outputs;
    for (int i = 0; i < count; ++i) {
        const std::string name = "batch/j" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        if (i > 0) fs::create_hard_link(original, path(name + ".kv3"));
        outputs.push_back(path(name + ".KEY"));
        if (i % 2) test::writeFile(outputs.back(), "old\n");  // a previous output
    }
    const fs::path batch = path("batch");
    const auto converted = [&] {
        int n = 0;
        for (const fs::path& output : outputs) n += fs::exists(output) && fs::file_size(output) > 4;
        return n;
    };

    const pid_t cli = startCli({"-q", "--jobs", std::to_string(c.jobs), batch.string()}, path("out.txt"),
                               path("err.txt"));
    ASSERT_GT(cli, 0);
    std::set<pid_t> workers;
    ASSERT_TRUE(eventually([&] {
        for (pid_t pid : childrenOf(cli)) workers.insert(pid);
        return converted() > 0 && workers.size() == static_cast<std::size_t>(c.jobs > 1 ? c.jobs : 0);
    })) << "the batch did not get going";
    // What a conversion stopped while writing leaves beside its output, for each
    // process of the batch; one of another process is not the batch's to remove.
    std::set<pid_t> batchProcesses = workers;
    batchProcesses.insert(cli);
    for (pid_t pid : batchProcesses) test::writeFile(batch / ("j03.KEY.~kv3d-" + std::to_string(pid) + "-aB3dE9"), "*NO");
    const std::string foreign = "j05.KEY.~kv3d-" + std::to_string(::getpid()) + "-xY7zQ2";
    test::writeFile(batch / foreign, "*NO");

    ASSERT_EQ(::kill(cli, c.signal), 0);
    const int status = waitForExit(cli);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    for (pid_t pid : workers) EXPECT_FALSE(isWorker(pid)) << "worker " << pid << " left running";
    EXPECT_EQ(tempFilesLeft(), std::vector<std::string>{});
    EXPECT_EQ(outputTemporaries(batch), std::vector<std::string>{foreign});

    std::vector<std::string> reported;
    for (const fs::path& output : outputs) {
        if (!fs::exists(output)) continue;
        const std::string text = test::readFile(output);
        if (text == "old\n") continue;
        EXPECT_TRUE(text == complete) << output << ": " << text.size() << " bytes, not a complete output";
        reported.push_back(output.string());
    }
    EXPECT_GT(reported.size(), 0u);
    EXPECT_LT(reported.size(), static_cast<std::size_t>(count)) << "the batch was not stopped";
    EXPECT_EQ(linesOf(test::readFile(path("out.txt"))), reported);
    EXPECT_EQ(test::readFile(path("err.txt")), "kv3d-convert: interrupted: " + std::to_string(reported.size()) +
                                                   " of " + std::to_string(count) + " inputs converted\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, CliInterruptTest,
                         ::testing::Values(Interrupt{SIGTERM, 143, 4}, Interrupt{SIGINT, 130, 4},
                                           Interrupt{SIGTERM, 143, 1}),
                         [](const auto& info) {
                             return std::string(info.param.signal == SIGTERM ? "Term" : "Int") + "Jobs" +
                                    std::to_string(info.param.jobs);
                         });

// The parent killed outright (no chance to pass anything on): its workers notice
// and stop after the input they are converting, removing the batch's files.
TEST_F(CliTest, WorkersStopWhenTheirParentIsKilled) {
    const int count = 80;
    std::vector<std::string> args = {"-q", "--jobs", "2"};
    for (int i = 0; i < count; ++i) args.push_back(write("k" + std::to_string(100 + i) + ".kv3", cleanJob()).string());
    const auto converted = [&] {
        int n = 0;
        for (int i = 0; i < count; ++i) n += fs::exists(path("k" + std::to_string(100 + i) + ".KEY"));
        return n;
    };
    // Each conversion takes at least 100 ms: a share of 40 takes 4 s.
    const pid_t cli = startCli(args, path("out.txt"), path("err.txt"), "pause-ms=100");
    ASSERT_GT(cli, 0);
    std::set<pid_t> workers;
    ASSERT_TRUE(eventually([&] {
        for (pid_t pid : childrenOf(cli)) workers.insert(pid);
        return workers.size() == 2 && converted() > 0;
    }));
    ASSERT_EQ(::kill(cli, SIGKILL), 0);
    ASSERT_NE(waitForExit(cli), -1);
    const int atKill = converted();
    EXPECT_TRUE(eventually([&] {
        for (pid_t pid : workers)
            if (isWorker(pid)) return false;
        return true;
    })) << "workers left running";
    // At most the inputs being converted, and one more each for an input begun as the
    // parent died.
    EXPECT_LE(converted(), atKill + 4);
    EXPECT_EQ(tempFilesLeft(), std::vector<std::string>{});
}

// A worker that fails part-way: what it did not hand back is converted by the
// parent, and the report and the files are those of a serial run; what a worker
// killed while writing left beside an output is removed, and only that.
TEST_F(CliTest, WhatAFailedWorkerDidNotHandBackIsConvertedByTheParent) {
    std::vector<std::string> args = {"--jobs", "3"};
    for (int i = 0; i < 18; ++i) {
        const std::string content = i % 5 == 0 ? kEmptyAnalysis : (i % 7 == 0 ? warningJob() : cleanJob());
        args.push_back(write("f" + std::to_string(100 + i) + ".kv3", content).string());
    }
    const auto keyFiles = [&] {
        std::vector<std::string> files;
        for (int i = 0; i < 18; ++i) files.push_back(test::readFile(path("f" + std::to_string(100 + i) + ".KEY")));
        return files;
    };
    args[1] = "1";
    const pid_t serial = startCli(args, path("serial.out"), path("serial.err"));
    const int serialStatus = waitForExit(serial);
    const std::vector<std::string> serialFiles = keyFiles();
    args[1] = "3";
    const std::string foreign = "f101.KEY.~kv3d-" + std::to_string(::getpid()) + "-xY7zQ2";
    test::writeFile(path(foreign), "*NO");

    // exit-after: the worker ends as if killed while writing, leaving a temporary;
    // lose-record: a record does not reach the results file, and the worker stops.
    for (const char* faults : {"exit-after=2", "exit-after=0", "lose-record=2"}) {
        for (int i = 0; i < 18; ++i) fs::remove(path("f" + std::to_string(100 + i) + ".KEY"));
        const pid_t cli = startCli(args, path("out.txt"), path("err.txt"), faults);
        ASSERT_GT(cli, 0);
        EXPECT_EQ(waitForExit(cli), serialStatus) << faults;
        EXPECT_EQ(test::readFile(path("out.txt")), test::readFile(path("serial.out"))) << faults;
        EXPECT_EQ(test::readFile(path("err.txt")), test::readFile(path("serial.err"))) << faults;
        EXPECT_EQ(keyFiles(), serialFiles) << faults;
        EXPECT_EQ(outputTemporaries(dir()), std::vector<std::string>{foreign}) << faults;
        EXPECT_EQ(tempFilesLeft(), std::vector<std::string>{}) << faults;
    }
}

// A parameter study (which writes its model's file beside the other inputs) holds
// the batch lock alone: no other conversion runs while it converts.
TEST_F(CliTest, AStudyConvertsWhileNoOtherConversionRuns) {
    write("batch/riser.kv3", cleanJob());
    for (const char* name : {"batch/a.lp3", "batch/m.lp3"})
        write(name, test::GuiFile("Parameter Study")
                        .menu("Analysis Title", {{"Title", {"S"}}})
                        .menu("Kelvane Model", {{"Kelvane Model File", {"riser"}}, {"Riser Element Set", {"ALL"}}})
                        .menu("Input Parameter - Offset", {{"Minimum Value", {"0"}},
                                                           {"Maximum Value", {"5"}},
                                                           {"Increment", {"1"}},
                                                           {"Node of Application", {"61"}}})
                        .menu("Postprocessing - Plots", {{"Parameter 1", {"Offset"}}})
                        .text());
    for (int i = 0; i < 9; ++i) write("batch/job" + std::to_string(i) + ".kv3", cleanJob());
    const fs::path trace = path("trace.txt");
    const pid_t cli = startCli({"-q", "--jobs", "4", path("batch").string()}, path("out.txt"), path("err.txt"),
                               "pause-ms=150,trace=" + trace.string());
    ASSERT_GT(cli, 0);
    const int status = waitForExit(cli);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << test::readFile(path("err.txt"));

    // The trace's lines stand in the order they happened (each appended whole).
    std::set<std::string> open;
    std::string study;  // the study converting, if one is
    int studies = 0;
    std::size_t mostAtOnce = 0;
    for (const std::string& line : linesOf(test::readFile(trace))) {
        std::istringstream fields(line);
        std::string what, input, mode;
        fields >> what >> input >> mode;
        if (what == "start") {
            EXPECT_EQ(study, "") << input << " started while the study " << study << " converted";
            if (mode == "exclusive") {
                EXPECT_EQ(open, std::set<std::string>{}) << "the study " << input << " started beside others";
                study = input;
                ++studies;
            }
            open.insert(input);
            mostAtOnce = std::max(mostAtOnce, open.size());
        } else {
            ASSERT_EQ(what, "end") << line;
            open.erase(input);
            if (input == study) study.clear();
        }
    }
    EXPECT_EQ(studies, 2);
    EXPECT_EQ(open, std::set<std::string>{});
    EXPECT_GT(mostAtOnce, 1u) << "the other conversions never ran side by side";
}

// On a terminal the progress display counts the inputs the workers have handed
// back so far: it climbs through the counts between none and all.
TEST_F(CliTest, ProgressCountsWhatTheWorkersHandedBack) {
    const int count = 12;
    std::vector<std::string> args = {"-q", "--jobs", "2"};
    for (int i = 0; i < count; ++i) args.push_back(write("p" + std::to_string(10 + i) + ".kv3", cleanJob()).string());
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    // Each conversion takes at least 250 ms: a share of 6 takes 1.5 s, the display
    // is redrawn every 100 ms.
    const pid_t cli = startCli(args, path("out.txt"), path(""), "pause-ms=250", terminal);
    ::close(terminal);
    ASSERT_GT(cli, 0);
    std::string shown;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd readable{master, POLLIN, 0};
        if (::poll(&readable, 1, 1000) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) break;  // every holder of the terminal closed it
        shown.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(master);
    const int status = waitForExit(cli);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const std::string frame = "\r\033[K[";
    std::vector<int> counts;
    for (std::size_t at = shown.find(frame); at != std::string::npos; at = shown.find(frame, at + 1)) {
        int done = -1;
        int total = -1;
        ASSERT_EQ(std::sscanf(shown.c_str() + at + frame.size(), "%d/%d]", &done, &total), 2) << shown;
        EXPECT_EQ(total, count);
        counts.push_back(done);
    }
    ASSERT_FALSE(counts.empty());
    std::set<int> between;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        EXPECT_GE(counts[k], 0);
        EXPECT_LE(counts[k], count);
        if (k > 0) {
            EXPECT_GE(counts[k], counts[k - 1]) << "the count went back";
        }
        if (counts[k] > 0 && counts[k] < count) between.insert(counts[k]);
    }
    EXPECT_GE(between.size(), 3u) << shown;
    // The display leaves no trace: the last thing written clears the line.
    EXPECT_EQ(shown.substr(shown.size() - 4), "\r\033[K");
}
#endif

}  // namespace
}  // namespace kv3d
