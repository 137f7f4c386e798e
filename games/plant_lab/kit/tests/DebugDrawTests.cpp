// The debug rectangles: four lines in their order at their depth, kept for their frame or their
// seconds of game time, and the gizmo form.
#include "games/plant_lab/kit/DebugDraw.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

using PlantLabDebugDraw = engine::testing::EngineFixture;

TEST_F(PlantLabDebugDraw, ARectIsFourLinesThatLastTheirFrameOrTheirSeconds) {
    const engine::Rect r{1.0f, 2.0f, 3.0f, 4.0f}; // x 1..4, y 2..6
    const engine::Color red{1, 0, 0, 1};
    DebugDraw::Rect(r, red, 0.5f, -2.0f);
    const auto& lines = DebugDraw::Lines();
    ASSERT_EQ(lines.size(), 4u);
    const engine::Vector3 expected[4][2] = {
        {{4, 6, -2}, {1, 6, -2}}, {{4, 2, -2}, {1, 2, -2}}, {{4, 6, -2}, {4, 2, -2}}, {{1, 6, -2}, {1, 2, -2}}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[size_t(i)].from, expected[i][0]) << i;
        EXPECT_EQ(lines[size_t(i)].to, expected[i][1]) << i;
        EXPECT_EQ(lines[size_t(i)].color, red);
    }
    DebugDraw::Rect(r, red);      // this frame only, at z 0
    DebugDraw::GizmoRect(r, red); // this frame only, as gizmos
    ASSERT_EQ(DebugDraw::Lines().size(), 12u);
    EXPECT_EQ(DebugDraw::Lines()[4].from.z, 0.0f);
    EXPECT_TRUE(DebugDraw::Lines()[8].gizmo);

    struct Step {
        double seconds;
        size_t alive;
    };
    for (const Step s : {Step{0.25, 4}, Step{0.2, 4}, Step{0.1, 0}}) {
        Frames(1, s.seconds);
        EXPECT_EQ(DebugDraw::Lines().size(), s.alive) << "after " << s.seconds << " s more";
    }
}

} // namespace
} // namespace Gruvio
