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
};

// 0 no ERROR, 1 an output holds an ERROR or could not be written, 2 not opened.
int statusOf(const Result& result);

// "riser.kv3: riser.KEY (2 errors, 1 warning)\n": the outputs by file name; an
// output that could not be written says so.
std::string summaryLine(const InputResult& input);
// One line per diagnostic, under the summary: "  riser.KEY: Menu, row 2: ERROR: text\n".
std::string diagnosticLines(const InputResult& input);

// The JSON document of a run. Texts are 8-bit: each byte is read as the Latin-1
// character of its value, so every byte maps and nothing is lost.
std::string jsonDocument(const std::vector<InputResult>& inputs, int status);

// The records a worker writes, one input after another, and their reading back.
std::string workerRecord(const InputResult& input);
bool readWorkerRecords(const std::string& text, std::vector<InputResult>& inputs);

}  // namespace kv3d::cli
