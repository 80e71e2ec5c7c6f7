// kv3d-convert, run as a user would.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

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

// Single quotes keep the shell from splitting or expanding a path; a path with a single quote in
// it would not survive this.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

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
    // A warning leaves the status at 0. Errors in a converted file give 1, and an input that
    // cannot be opened gives 2.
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
    // Only requires that the error count is not 0, so the test does not depend on how many errors
    // an empty analysis draws.
    EXPECT_EQ(err().find(" (0 errors"), std::string::npos) << err();

    r = convert(missing);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(err(), "kv3d-convert: cannot open \"" + path("missing.kv3").string() + "\"\n");

    // In a mixed run the highest status wins, and every input is told in order.
    r = convert(clean + " " + missing + " " + broken);
    // The inputs alone would give 0, 2 and 1, so the result is 2 although the last input gives 1.
    // In the next run 0, 1 and 0 give 1.
    EXPECT_EQ(r.status, 2);
    r = convert(clean + " " + broken + " " + warned);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, path("clean.KEY").string() + "\n" + path("broken.KEY").string() + "\n" +
                         path("warned.KEY").string() + "\n");
    r = convert("--quiet " + clean + " " + warned);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(err(), "");
}

TEST_F(CliTest, UnopenableFileAndWrongUsage) {
    CliRun r = convert("'" + path("missing.kv3").string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(err(), "kv3d-convert: cannot open \"" + path("missing.kv3").string() + "\"\n");
    // Each entry is wrong in its own way: no input, an unknown switch, a missing, non-numeric or
    // out-of-range number, or a file after --catalogue. Modules run from 1 to 11, so 12 is just
    // outside. Usage must go to standard error and leave standard output empty.
    for (const char* args : {"", "--bogus", "--catalogue", "--catalogue 12", "--catalogue x",
                             "--catalogue 1 file", "--jobs", "--jobs 0 a.kv3", "--jobs x a.kv3"}) {
        r = convert(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_NE(err().find("Usage: kv3d-convert"), std::string::npos) << args;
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
    const CliRun r = convert("--json -q " + quoted(path("w.kv3")) + " " + quoted(path("none.kv3")));
    EXPECT_EQ(r.status, 2);
    // The whole document is compared as text, so key order, spacing and line breaks count. The
    // line break inside the warning must appear escaped as \n. An input that cannot be opened
    // keeps its entry, with no outputs, and raises the overall status to 2.
    EXPECT_EQ(r.out,
              "{\"status\": 2, \"inputs\": [\n"
              "  {\"input\": \"" + path("w.kv3").string() + "\", \"opened\": true, \"status\": 0, "
              "\"errors\": 0, \"warnings\": 1, \"outputs\": [{\"path\": \"" + path("w.KEY").string() +
              "\", \"written\": true, \"side_effect\": false, \"problem\": \"\", \"errors\": 0, "
              "\"warnings\": 1, \"diagnostics\": [{\"severity\": \"warning\", \"menu\": \"Damping\", "
              "\"row\": 0, \"text\": \"Quasi-Static analyses usually include damping.\\nNo damping has "
              "been specified in this model\"}]}]},\n"
              "  {\"input\": \"" + path("none.kv3").string() + "\", \"opened\": false, \"status\": 2, "
              "\"errors\": 0, \"warnings\": 0, \"outputs\": []}\n"
              "]}\n");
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
    // The second header line names another program, which is what the reader remarks on. The -q
    // switch silences the summary but not the log asked for with --reader-log.
    write("odd.kv3", "OBX GUI file\nOther\n7.3\n3D\nAnalysis\n0\n");
    const CliRun r = convert("-q --reader-log '" + path("odd.kv3").string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(err(), "WARNING: This file was written by Other version 7.3\n\n");
}
#endif

}  // namespace
}  // namespace kv3d
