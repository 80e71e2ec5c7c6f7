// The page of kv3d-convert --report as text: the JSON escaping that keeps data
// from ending the page's script, the links, and the model's data.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/html_report.h"

namespace kv3d::cli {
namespace {

// The call appends to its argument and writes the surrounding quotes itself, so starting from an
// empty string yields one complete JSON literal to compare.
std::string jsonOf(const std::string& text) {
    std::string out;
    appendPageJsonString(out, text);
    return out;
}

TEST(ReportPageTest, JsonStringsCannotEndTheScript) {
    // The expected side uses raw strings, so each backslash there is a character of the output.
    // Escaping <, > and & is enough to break up </script> and <!--, which is why the slash and the
    // dashes stay as they are.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain text", R"("plain text")"},
        {"</script><script>alert(1)</script>", R"("\u003c/script\u003e\u003cscript\u003ealert(1)\u003c/script\u003e")"},
        {"<!-- a & b -->", R"("\u003c!-- a \u0026 b --\u003e")"},
        {"say \"hi\" \\ now", R"("say \"hi\" \\ now")"},
        {"line\nnext\ttab\r\x01", R"("line\nnext\ttab\r\u0001")"},
        // 8-bit texts are Latin-1: each byte one character, so the bytes that UTF-8
        // would read as U+2028 are three characters here, all escaped.
        {"\xe2\x80\xa8|\xe2\x80\xa9", R"("\u00e2\u0080\u00a8|\u00e2\u0080\u00a9")"},
        {"caf\xe9 \x7f", R"("caf\u00e9 \u007f")"},
    };
    for (const auto& [text, json] : cases) EXPECT_EQ(jsonOf(text), json) << text;
}

// Puts markup into paths, menu name, messages, title and vessel name. Several tests share this
// input, and TheDataDocument spells out its values, so a change here has to be repeated there.
InputResult hostileInput() {
    InputResult input;
    input.input = "jobs/<x>&.kv3";
    input.result.opened = true;
    Output output;
    output.path = "/work/jobs/<x>&.KEY";
    output.written = true;
    // With no file, line or hint at the end, the page's row for this diagnostic stops after the
    // message; the warning below fills those fields and gets all seven.
    output.diagnostics.push_back(Diagnostic{Severity::Error, "<b>Menu</b>", 3, "</script><img src=x>", "", 0, ""});
    input.result.outputs.push_back(output);
    input.result.inputDiagnostics.push_back(
        Diagnostic{Severity::Warning, "", 0, "\"<x>\" ignored.", "/work/jobs/<x>&.kv3", 32, "did you mean"});
    ModelSummary model;
    model.title = "<img src=x onerror=alert(1)>";
    model.nodes = {ModelNode{1, 0, 0, 0, false}, ModelNode{2, 10, 0, 5.5, true}};
    // The last two numbers are positions in nodes, not node numbers: 0 and 1 join the nodes
    // numbered 1 and 2.
    model.elements = {ModelElement{7, 0, 1}};
    model.waterDepth = 350;
    model.vessels = {VesselPosition{"</script>", 1.5, -2, 0}};
    model.nodesDefined = 1;
    model.nodesGenerated = 1;
    input.result.model = model;
    return input;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ReportPageTest, ThePageHoldsItsTwoScriptsAndTheDataAsEscapedJson) {
    const std::string page = reportPage({hostileInput()}, ReportRun{"/work/pages", 1.25, 1});
    EXPECT_EQ(occurrences(page, "<script"), 2u);
    // The diagnostic's message and the vessel's name both contain this tag, so either one reaching
    // the page unescaped would raise the count above 2.
    EXPECT_EQ(occurrences(page, "</script>"), 2u);
    EXPECT_EQ(occurrences(page, "<img"), 0u);
    EXPECT_EQ(page.find("/*KV3D-DATA*/"), std::string::npos);
    // The unsigned type matters: where plain char is signed, a byte such as 0xe9 would be negative
    // and pass the comparison. ASSERT stops at the first bad byte.
    for (unsigned char c : page) ASSERT_LT(c, 0x80) << "the page is ASCII";
    // Nothing outside the page: no source or link to another place in the page
    // itself (the SVG namespace is a name, not a request).
    EXPECT_EQ(occurrences(page, "http"), occurrences(page, "http://www.w3.org/2000/svg") +
                                              occurrences(page, "http-equiv"));
    // The template is searched, not the page, because the model title leaves the text src=x in the
    // page's data and would be counted.
    EXPECT_EQ(occurrences(kReportPageTemplate, "src="), 0u);
    EXPECT_EQ(occurrences(kReportPageTemplate, "innerHTML"), 0u) << "data go in as text";
}

TEST(ReportPageTest, TheDataDocument) {
    const std::string data = reportData({hostileInput()}, ReportRun{"/work/pages", 1.25, 1});
    // Fragments of the document, each matched exactly, field order included. The link climbs from
    // /work/pages to /work/jobs, and its percent-encoding leaves no < or & for the JSON escaping
    // to change.
    const std::vector<std::string> parts = {
        R"("seconds":1.25,"status":1,)",
        R"("input":"jobs/\u003cx\u003e\u0026.kv3","module":"Analysis","opened":true,"status":1,)",
        R"({"name":"\u003cx\u003e\u0026.KEY","href":"../jobs/%3Cx%3E%26.KEY","written":true,"side":false,)"
        R"("problem":"","errors":1,"warnings":0,)"
        R"("diagnostics":[["e","\u003cb\u003eMenu\u003c/b\u003e",3,"\u003c/script\u003e\u003cimg src=x\u003e"]]})",
        R"("inputErrors":0,"inputWarnings":1,)"
        R"("findings":[["w","",0,"\"\u003cx\u003e\" ignored.","\u003cx\u003e\u0026.kv3",32,"did you mean"]])",
        R"("title":"\u003cimg src=x onerror=alert(1)\u003e")",
        R"("nodes":[[1,0,0,0,0],[2,10,0,5.5,1]],"elements":[[7,0,1]],"depth":350,)"
        R"("vessels":[["\u003c/script\u003e",1.5,-2,0]],"nodesDefined":1,"nodesGenerated":1,)",
        R"("thinned":false})",
    };
    for (const std::string& part : parts) EXPECT_NE(data.find(part), std::string::npos) << part << "\n" << data;
}

// An input that failed to open still gets its full entry: status 2, the problem text, empty lists
// and a null model.
TEST(ReportPageTest, AnInputNotOpenedHasNoModel) {
    InputResult input;
    input.input = "missing.kv3";
    input.result.problem = "cannot open \"missing.kv3\": No such file or directory";
    const std::string data = reportData({input}, ReportRun{"/work", 0, 2});
    EXPECT_NE(data.find(R"("opened":false,"status":2,"problem":"cannot open \"missing.kv3\": No such file or directory",)"
                        R"("outputs":[],"inputErrors":0,"inputWarnings":0,"findings":[],"model":null})"),
              std::string::npos)
        << data;
}

#ifndef _WIN32
TEST(ReportPageTest, LinksAreRelativeToThePagesFolder) {
    // Each case is a file and the page's folder, then the link. A trailing slash on the folder
    // makes no difference, a literal % becomes %25, and the byte 0xe9 is encoded alone as %E9, not
    // as UTF-8.
    const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> cases = {
        {{"/a/b/c/riser.KEY", "/a/b"}, "c/riser.KEY"},
        {{"/a/b/riser.KEY", "/a/b"}, "riser.KEY"},
        {{"/a/x/riser.KEY", "/a/b"}, "../x/riser.KEY"},
        {{"/a/b/my job#1?.KEY", "/a/b/"}, "my%20job%231%3F.KEY"},
        {{"/a/b/caf\xe9%.KEY", "/a/b"}, "caf%E9%25.KEY"},
        {{"/riser.KEY", "/"}, "riser.KEY"},
    };
    for (const auto& [in, link] : cases) EXPECT_EQ(relativeLink(in.first, in.second), link) << in.first;
}
#endif

}  // namespace
}  // namespace kv3d::cli

namespace kv3d::cli {
namespace {

TEST(ReportPageTest, AWorkersRecordCarriesTheModelExactly) {
    InputResult input = hostileInput();
    // A reference into input, so the edits below go into the record written from it. It relies on
    // hostileInput having set the model.
    ModelSummary& model = *input.result.model;
    // Tabs and line ends also structure the record itself, so texts containing them must be
    // escaped on writing and restored on reading.
    model.title = "tab\there\nnext \\ line";
    // Values that lose digits or vanish if written with too few places; 1e-300 in fixed notation
    // would come back as 0.
    model.nodes.push_back(ModelNode{-3, 0.1, 1e-300, -123456.789012345678, false});
    // Position 2 is the node added just above, so that node has to stay in the list for this
    // element to be valid.
    model.elements.push_back(ModelElement{8, 2, 0});
    model.vessels.push_back(VesselPosition{"two\twords", 0, 0, -0.5});
    model.nodeLinesNotPlaced = 3;
    model.elementsDefined = 9;
    model.elementsNotPlaced = 4;
    model.elementGenerationRows = 5;
    model.cables = 6;
    model.unreadableRows = 7;
    model.thinned = true;
    InputResult other;
    other.input = "riser.ps3";
    other.result.opened = true;
    std::vector<InputResult> back;
    // Two records are joined end to end, one with a model and one without, to show that the reader
    // separates them. The ASSERTs guard the indexing and the model access that follow.
    ASSERT_TRUE(readWorkerRecords(workerRecord(input) + workerRecord(other), back));
    ASSERT_EQ(back.size(), 2u);
    ASSERT_TRUE(back[0].result.model.has_value());
    EXPECT_FALSE(back[1].result.model.has_value());
    // The page's document is the same whichever way the result came.
    const ReportRun run{"/work/pages", 0, 1};
    // Only the part from the model onward is compared.
    EXPECT_EQ(reportData({back[0]}, run).substr(reportData({back[0]}, run).find("\"model\"")),
              reportData({input}, run).substr(reportData({input}, run).find("\"model\"")));
    // Compared as doubles with no tolerance, so the record must restore the same value, not merely
    // one that prints alike.
    EXPECT_EQ(back[0].result.model->nodes[2].z, -123456.789012345678);
    EXPECT_EQ(back[0].result.model->nodes[2].y, 1e-300);
    // A model line that is cut or out of range spoils the record.
    std::string record = workerRecord(input);
    const std::size_t elements = record.find("ML\t");
    std::vector<InputResult> none;
    // Swaps the first element line for one whose last position is 99, while the three nodes allow
    // only 0 to 2. The text before and after that line is kept.
    EXPECT_FALSE(readWorkerRecords(record.substr(0, elements) + "ML\t1 0 99\n" + record.substr(record.find('\n', elements) + 1), none));
}

}  // namespace
}  // namespace kv3d::cli
