// What kv3d-convert tells about each input: the summary line, the diagnostic lines,
// the JSON document, and the records a batch worker hands back to its parent.
#pragma once

#include <string>
#include <vector>

#include "kv3d/kv3d.hpp"

namespace kv3d::cli {

struct InputResult {
    std::string input;      // as given (or as found below a folder)
    Result result;
    std::string readerLog;  // with --reader-log
    // Why the input was not converted although it may open (an input before it in
    // the run writes the same first output); empty when it was converted.
    std::string notConverted;
};

// 0 no ERROR, 1 an output holds an ERROR or could not be written, 2 not opened.
// Strict: a finding of the reader, or a WARNING of an output, gives 1 too.
int statusOf(const Result& result, bool strict = false);
int statusOf(const InputResult& input, bool strict = false);

// Why an input was not converted (not opened, or its first output is another
// input's); empty when it was converted.
std::string problemOf(const InputResult& input);

// "1 error, 2 warnings", leaving out a count of none; empty when both are none.
std::string findingCounts(const std::vector<Diagnostic>& diagnostics);

// "riser.kv3: riser.KEY (2 errors, 1 warning); input: 1 warning\n": the outputs by
// file name (an output that could not be written says so), then the reader's
// findings when there are any.
std::string summaryLine(const InputResult& input);
// Under the summary: the reader's findings in the form compilers use,
// "riser.kv3:213: warning: Menu, row 2: text (hint)\n" (the text's line ends folded
// into blanks; the job's own findings name the input as given, a model's its
// path), then one line per diagnostic of each output,
// "  riser.KEY: Menu, row 2: ERROR: text\n".
std::string diagnosticLines(const InputResult& input);
// One finding of the reader in the compilers' form, without its line end;
// `file` is the name to show when the finding concerns the job itself.
std::string findingLine(const Diagnostic& d, const std::string& file);

// The JSON document of a run. Texts are 8-bit: each byte is read as the Latin-1
// character of its value, so every byte maps and nothing is lost.
std::string jsonDocument(const std::vector<InputResult>& inputs, int status, bool strict = false);

// The records a worker writes, one input after another, and their reading back.
std::string workerRecord(const InputResult& input);
bool readWorkerRecords(const std::string& text, std::vector<InputResult>& inputs);

}  // namespace kv3d::cli
