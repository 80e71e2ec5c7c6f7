// The model summary an analysis job's result carries: read from a small job whose
// nodes, lines, elements, depth and vessel are worked out by hand below.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "entry/driver.h"
#include "entry/model_summary.h"
#include "kv3d/kv3d.hpp"
#include "test_support.h"

namespace kv3d {
namespace {

namespace fs = std::filesystem;

class ModelSummaryTest : public test::ScratchTest {
protected:
    fs::path job() {
        fs::copy_file(test::fixture("model_summary/model.kv3"), path("model.kv3"));
        return path("model.kv3");
    }
};

using NodeRow = std::tuple<long, double, double, double, bool>;

std::vector<NodeRow> rowsOf(const ModelSummary& model) {
    std::vector<NodeRow> rows;
    for (const ModelNode& n : model.nodes) rows.emplace_back(n.number, n.x, n.y, n.z, n.generated);
    return rows;
}

std::vector<std::tuple<long, long, long>> elementsOf(const ModelSummary& model) {
    std::vector<std::tuple<long, long, long>> rows;
    for (const ModelElement& e : model.elements)
        rows.emplace_back(e.number, model.nodes.at(e.first).number, model.nodes.at(e.last).number);
    return rows;
}

TEST_F(ModelSummaryTest, AnAnalysisJobsModelAsRead) {
    const std::string input = job().string();
    EXPECT_FALSE(convert(input, {.restoreCurrentDirectory = true}).model.has_value())
        << "the summary is made only when asked for";
    const Result result = convert(input, {.restoreCurrentDirectory = true, .modelSummary = true});
    ASSERT_TRUE(result.opened);
    ASSERT_TRUE(result.model.has_value());
    const ModelSummary& model = *result.model;
    EXPECT_EQ(model.title, "Fixture <b>&amp;</b>");
    // Nodes 1, 5, 9 and 20 defined directly (20's Z left empty: its default 0);
    // line 1-5 generates 2, 3, 4 a quarter apart; line 5-9 by 2 generates 7
    // halfway; line 9-30 ends at a node not defined and is not placed.
    const std::vector<NodeRow> nodes = {
        {1, 0, 0, 0, false},   {5, 40, 0, 20, false}, {9, 40, 30, 20, false}, {20, 100, 0, 0, false},
        {2, 10, 0, 5, true},   {3, 20, 0, 10, true},  {4, 30, 0, 15, true},   {7, 40, 15, 20, true},
    };
    EXPECT_EQ(rowsOf(model), nodes);
    // Element 4 reaches node 30, which nothing places.
    const std::vector<std::tuple<long, long, long>> elements = {{1, 1, 2}, {2, 4, 5}, {3, 7, 9}};
    EXPECT_EQ(elementsOf(model), elements);
    ASSERT_TRUE(model.waterDepth.has_value());
    EXPECT_EQ(*model.waterDepth, 100.0);
    ASSERT_EQ(model.vessels.size(), 1u);
    EXPECT_EQ(model.vessels[0].name, "fpso");
    EXPECT_EQ(std::make_tuple(model.vessels[0].x, model.vessels[0].y, model.vessels[0].z),
              std::make_tuple(100.0, 0.0, 95.0));
    EXPECT_EQ(model.nodesDefined, 4);
    EXPECT_EQ(model.nodesGenerated, 4);
    EXPECT_EQ(model.nodeLinesNotPlaced, 1);
    EXPECT_EQ(model.elementsDefined, 4);
    EXPECT_EQ(model.elementsNotPlaced, 1);
    EXPECT_EQ(model.elementGenerationRows, 1);
    EXPECT_EQ(model.cables, 1);
    EXPECT_EQ(model.unreadableRows, 0);
    EXPECT_FALSE(model.thinned);
}

TEST_F(ModelSummaryTest, ThinnedToThePointsAllowed) {
    // Four points for eight nodes: half go to every fourth node of the sequence
    // (node 1, first of the direct ones, and node 2, first generated), the rest to
    // every third of the three elements placed: element 1, whose nodes are kept.
    std::unique_ptr<Conversion> conversion = readInput(job().string());
    ASSERT_TRUE(conversion);
    const ModelSummary model = summarizeModel(*conversion, 4);
    conversion->catalogue.uninstall();
    const std::vector<NodeRow> nodes = {{1, 0, 0, 0, false}, {2, 10, 0, 5, true}};
    EXPECT_EQ(rowsOf(model), nodes);
    const std::vector<std::tuple<long, long, long>> elements = {{1, 1, 2}};
    EXPECT_EQ(elementsOf(model), elements);
    EXPECT_TRUE(model.thinned);
    EXPECT_EQ(model.nodesDefined, 4);  // the counts stay those of the whole model
    EXPECT_EQ(model.nodesGenerated, 4);
}

TEST_F(ModelSummaryTest, OnlyAnalysisJobsCarryOne) {
    const fs::path examples = test::fixture("../../examples");
    fs::copy_file(examples / "riser.ps3", path("riser.ps3"));
    const Result extraction = convert(path("riser.ps3").string(), {.restoreCurrentDirectory = true, .modelSummary = true});
    ASSERT_TRUE(extraction.opened);
    EXPECT_FALSE(extraction.model.has_value());
    // An analysis job without a mesh has an empty one.
    write("empty.kv3", test::GuiFile().menu("Ocean - Properties", {{"Water Depth", {"12.5"}}}).text());
    const Result empty = convert(path("empty.kv3").string(), {.restoreCurrentDirectory = true, .modelSummary = true});
    ASSERT_TRUE(empty.model.has_value());
    EXPECT_TRUE(empty.model->nodes.empty());
    EXPECT_EQ(empty.model->waterDepth, 12.5);
}

}  // namespace
}  // namespace kv3d
