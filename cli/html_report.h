// The conversion report of kv3d-convert --report: one self-contained HTML page
// (styles, script and pictures inline) for a batch. The page's script builds its
// rows from one embedded JSON document and draws a job's model only when its row
// is opened.
#pragma once

#include <string>
#include <vector>

#include "cli/report.h"

namespace kv3d::cli {

struct ReportRun {
    std::string pageFolder;  // full path of the folder the page goes to: links are relative to it
    double seconds = 0;      // the time the batch took
    int status = 0;          // the run's exit status
};

// A JSON string for a page: texts are 8-bit, each byte read as the Latin-1
// character of its value; the result is ASCII, with "<", ">" and "&" (and every
// character from U+0080 on) escaped as \u00XX, so the text cannot end or open an
// element of the page.
void appendPageJsonString(std::string& out, const std::string& text);

// The page's JSON document: the run, then per input its module, outputs (with
// links relative to the page's folder), diagnostics, reader findings and model.
std::string reportData(const std::vector<InputResult>& inputs, const ReportRun& run);

// The whole page.
std::string reportPage(const std::vector<InputResult>& inputs, const ReportRun& run);

// Writes the page to `path` (whole or not at all); false with `problem` set when
// it cannot be written.
bool writeReport(const std::string& path, const std::vector<InputResult>& inputs, double seconds, int status,
                 std::string& problem);

// A path relative to `folder` as a URL reference ("out/riser.KEY", each byte
// outside the unreserved set percent-encoded); a file URL when there is no
// relative path (another drive).
std::string relativeLink(const std::string& path, const std::string& folder);

// The page's template (report_page.cpp): "/*KV3D-DATA*/" stands where the JSON
// document goes.
extern const char* const kReportPageTemplate;

}  // namespace kv3d::cli
