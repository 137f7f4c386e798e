// The graph's plan of a repaint: spacing, range, axes, bars and lines, its series and colours,
// and how graph windows stack down the screen.
#include "DevToolsFixture.h"

#include "devtools/Graph.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

using namespace VumoDebug;
using namespace engine;

namespace {

class GraphTest : public devtools_testing::DevToolsFixture {
protected:
    // The 500 given to Init() is the sample limit that the tests below count on: it caps the
    // visible points and the stored samples.
    Ref<Graph> Make(const char* name = "Graph") {
        auto graph = GameObject::Create(name)->AddComponent<Graph>();
        graph->Init(name, "X", "Y", 500);
        return graph;
    }
};

TEST_F(GraphTest, PointSpacingFollowsTheWidthAndTheBars) {
    struct Case {
        float width;
        // With no bars, 3000 pixels over 500 samples give 6 pixels a point. Two bars make a point
        // three slots of 6 wide, 18 pixels, and 3000 / 18 leaves room for 166 whole points. At
        // 6000 pixels the spacing grows to 12 and the count stays at 500.
        int bars, ppd, vis, slot;
    } cases[] = {{3000, 0, 6, 500, 6}, {3000, 2, 18, 166, 6}, {6000, 0, 12, 500, 12}};
    for (const Case& c : cases) {
        auto g = Make();
        g->AddSeries("line");
        for (int i = 0; i < c.bars; ++i) g->AddSeries("bar", Graph::GraphStyle::Bar);
        Graph::RenderPlan plan = g->Plan(Rect(0, 0, c.width, 100));
        EXPECT_EQ(plan.ppd, c.ppd) << c.width << "/" << c.bars;
        EXPECT_EQ(plan.vis, c.vis) << c.width << "/" << c.bars;
        EXPECT_EQ(plan.barSlot, c.slot) << c.width << "/" << c.bars;
    }
}

TEST_F(GraphTest, TheRangeTakesInZeroAndPlacesTheXAxis) {
    struct Case {
        std::vector<float> values;
        float min, max, axisY, barTop;
    } cases[] = {
        {{2, 4}, 0, 4, 10, 110},    // all positive: the axis at the bottom, the last bar full height
        {{-2, -4}, -4, 0, 110, 10}, // all negative: the axis at the top, the last bar down to the bottom
        {{0, 0}, 0, 0, 10, 10},     // all zero: flat at the bottom
        {{-1, 3}, -1, 3, 35, 110},  // across zero: the axis a quarter up
    };
    for (const Case& c : cases) {
        auto g = Make();
        g->AddSeries("bars", Graph::GraphStyle::Bar);
        for (float v : c.values) g->AddPoint(0, Vector2(0, v));
        // The plot starts at y = 10 and is 100 high, so it spans 10 to 110. For -1 to 3, zero lies
        // a quarter of the way up: 10 + 100 * 1/4 = 35.
        Graph::RenderPlan plan = g->Plan(Rect(0, 10, 600, 100));
        EXPECT_FLOAT_EQ(plan.min, c.min);
        EXPECT_FLOAT_EQ(plan.max, c.max);
        EXPECT_FLOAT_EQ(plan.xAxis.from.y, c.axisY) << c.values[0];
        ASSERT_EQ(plan.bars.size(), c.values.size());
        const Rect& last = plan.bars.back().rect;
        float far = c.barTop; // the bar's end away from the axis
        // A bar may rise from the axis or hang from it, so the edge farther from the axis is the
        // one compared. For -4 with the axis at 110 that is yMin, 10.
        EXPECT_FLOAT_EQ(std::abs(last.yMax() - c.axisY) > std::abs(last.yMin() - c.axisY) ? last.yMax() : last.yMin(),
                        far)
            << c.values[0];
    }
}

TEST_F(GraphTest, LinesRunFromTheRightEdgeBackOverTheVisiblePoints) {
    auto g = Make();
    // A fixed range makes the heights predictable: on 0 to 10 over 100 pixels, the value 5 lies at
    // 50.
    g->SetYAxisRange(0, 10);
    g->AddSeries("line");
    for (float v : {0.0f, 5.0f, 10.0f}) g->AddPoint(0, Vector2(0, v));
    Graph::RenderPlan plan = g->Plan(Rect(0, 0, 3000, 100));
    // Three points make two segments. At 6 pixels a point the newest one sits 6 pixels from the
    // right edge and the oldest 18.
    ASSERT_EQ(plan.lines.size(), 2u);
    EXPECT_EQ(plan.lines[0].from, Vector2(3000 - 18, 0));
    EXPECT_EQ(plan.lines[0].to, Vector2(3000 - 12, 50));
    EXPECT_EQ(plan.lines[1].to, Vector2(3000 - 6, 100));
}

TEST_F(GraphTest, SeriesKeepTheirSamplesIndicesAndColours) {
    auto g = Make();
    EXPECT_EQ(g->AddSeries("a"), 0);
    EXPECT_EQ(g->AddSeries("b"), 1);
    EXPECT_EQ(g->AddSeries("c"), 2);
    // An index outside the list, on either side, removes nothing.
    g->RemoveSeries(-1);
    g->RemoveSeries(3);
    EXPECT_EQ(g->SeriesCount(), 3);
    for (int i = 3; i < 12; ++i) g->AddSeries("more");
    // Twelve series exist by now, so this one gets index 12 and the automatic colours start again
    // from the first.
    int thirteenth = g->AddSeries("again");
    EXPECT_EQ(g->SeriesList[thirteenth].Format.PrimaryColor, Graph::GraphFormatParams::AutoColors[0]);
    EXPECT_EQ(g->SeriesList[1].Format.PrimaryColor, (Color32{0, 0, 255, 192}));
    // The values 0 to 501 are 502 samples for 501 places, so the oldest, 0, is dropped and 1
    // becomes the front.
    for (int i = 0; i < 502; ++i) g->AddPoint(0, static_cast<float>(i));
    EXPECT_EQ(g->SeriesList[0].Data.size(), 501u) << "at most MaxSamples + 1";
    EXPECT_FLOAT_EQ(g->SeriesList[0].Data.front().y, 1.0f);
}

TEST_F(GraphTest, WindowsStackAHundredApartAndWrapToTheTop) {
    std::vector<float> tops;
    for (int i = 0; i < 4; ++i) {
        auto g = Make();
        g->PlaceWindow(800, 300);
        // The four graphs are separate objects, so the next free top comes from state they share.
        // It has to begin at 0 for this test to hold.
        tops.push_back(g->GuiRect.y);
    }
    EXPECT_EQ(tops, (std::vector<float>{0, 100, 200, 0}));
}

TEST_F(GraphTest, AutoSamplesComeEachFrame) {
    auto g = Make();
    float value = 1;
    // The source returns 1, 2, 3 and so on, so a last value of 5 after five frames shows it was
    // asked exactly once a frame.
    g->AddSeries(
        "frames", [&] { return value++; }, Graph::GraphStyle::Bar);
    Frames(5);
    EXPECT_EQ(g->SeriesList[0].Data.size(), 5u);
    EXPECT_FLOAT_EQ(g->SeriesList[0].Data.back().y, 5.0f);
}

} // namespace
