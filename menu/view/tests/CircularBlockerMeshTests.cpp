// The reveal's blocker meshes before the camera of a headless 96 x 64 window (orthographic, half
// height 2: the screen is 6 x 4 units): triangle counts, the circle's radius from the focus to the
// farthest corner, and the disc and ring at both ends of the reveal.
#include "engine/render/tests/RenderFixture.h"

#include "menu/view/CircularBlockerMeshGenerator.h"

#include <cmath>

using namespace engine;
using PipkinBundle::Menu::CircularBlockerMeshGenerator;

namespace {
class CircularBlockerMeshTest : public engine::testing::RenderFixture {};
float Length2(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y); }
} // namespace

TEST_F(CircularBlockerMeshTest, RadiusReachesTheFarthestCornerFromAnyFocus) {
    auto camera = MakeCamera();
    struct Case {
        Vector2 focus;
        float radius;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, std::sqrt(3.0f * 3.0f + 2.0f * 2.0f)},
        {{0.0f, 0.0f}, std::sqrt(6.0f * 6.0f + 4.0f * 4.0f)}, // a corner: the whole diagonal
        {{0.25f, 0.5f}, std::sqrt(4.5f * 4.5f + 2.0f * 2.0f)},
    };
    for (const auto& c : cases) {
        auto both = CircularBlockerMeshGenerator::CreateBoth(c.focus, camera, 1, 90);
        EXPECT_NEAR(both.FullRadius(), c.radius, 1e-3) << c.focus.x << "," << c.focus.y;
        EXPECT_EQ(both.InnerIndices.size(), 270u);
        EXPECT_EQ(both.OuterIndices.size(), 540u);
        EXPECT_EQ(both.InnerVertices.size(), 91u);
        EXPECT_EQ(both.OuterVertices.size(), 180u);
        const Vector3 centre = both.InnerVertices[0];
        EXPECT_NEAR(Length2(both.InnerVertices[1] - centre), c.radius, 1e-3) << "the disc covers the screen at t = 1";
        EXPECT_NEAR(Length2(both.OuterVertices[90] - centre), c.radius + 1, 1e-3) << "the ring goes one unit beyond";
        both.UpdateMeshes(0);
        EXPECT_NEAR(Length2(both.InnerVertices[45] - centre), 0, 1e-5) << "a point at t = 0";
        both.UpdateMeshes(0.5f);
        EXPECT_NEAR(Length2(both.OuterVertices[30] - centre), c.radius / 2, 1e-3);
        EXPECT_EQ(both.InnerMesh->vertices().size(), 91u);
    }
    auto inner = CircularBlockerMeshGenerator::CreateInner({0.5f, 0.5f}, camera, 0, 90);
    EXPECT_TRUE(inner.InnerMesh);
    EXPECT_FALSE(inner.OuterMesh);
}
