// Collider outlines: bounds rectangles (turned, scaled, an invalid rotation as none), baked roll
// outlines copied and mirrored, enclosed areas, the pixel-edge tracer on small pictures, and the
// silhouette traced through a real headless GL camera: it follows the drawn shape around the mesh's
// pivot, falls back to the bounds when nothing is drawn, and leaves its hidden objects inactive.
#include "games/sushi/food/ColliderOutlines.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

void ExpectPath(const OutlinePath& path, const OutlinePath& expected, float tolerance = 1e-5f) {
    ASSERT_EQ(path.size(), expected.size());
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(path[i].x, expected[i].x, tolerance) << i;
        EXPECT_NEAR(path[i].y, expected[i].y, tolerance) << i;
    }
}

float PathSignedArea(const OutlinePath& path) {
    double twice = 0.0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector2& a = path[i];
        const Vector2& b = path[(i + 1) % path.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return static_cast<float>(twice * 0.5);
}

bool Inside(const OutlinePath& path, const Vector2& p) {
    bool in = false;
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        const Vector2& a = path[i];
        const Vector2& b = path[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

TEST(ColliderOutlines, TheBoundsRectangleIsTurnedAndScaledAndAnInvalidRotationCountsAsNone) {
    // Bounds centred at (1, 2), 4 by 2.
    const engine::Bounds bounds({1, 2, 0}, {4, 2, 0});
    const engine::Quaternion none(1, 0, 0, 0);
    const engine::Quaternion quarter = glm::angleAxis(std::numbers::pi_v<float> / 2, Vector3(0, 0, 1));
    struct Case {
        const char* what;
        engine::Quaternion rotation;
        Vector3 scale;
        OutlinePath expected;
    } cases[] = {
        {"as it is", none, {1, 1, 1}, {{3, 1}, {3, 3}, {-1, 3}, {-1, 1}}},
        {"a zero rotation", engine::Quaternion(0, 0, 0, 0), {1, 1, 1}, {{3, 1}, {3, 3}, {-1, 3}, {-1, 1}}},
        {"a rotation not a number",
         engine::Quaternion(std::nanf(""), 0, 0, 1),
         {1, 1, 1},
         {{3, 1}, {3, 3}, {-1, 3}, {-1, 1}}},
        {"twice as wide", none, {2, 1, 1}, {{6, 1}, {6, 3}, {-2, 3}, {-2, 1}}},
        // A quarter turn: the size turned as a direction is (-2, 4), not made positive.
        {"a quarter turn", quarter, {1, 1, 1}, {{-3, -1}, {-3, 3}, {-1, 3}, {-1, -1}}},
    };
    for (const auto& c : cases) {
        const auto paths = ColliderOutlines::BoundsOutline(bounds, c.scale, c.rotation);
        ASSERT_EQ(paths.size(), 1u) << c.what;
        SCOPED_TRACE(c.what);
        ExpectPath(paths[0], c.expected);
    }
}

TEST(ColliderOutlines, BakedRollOutlinesAreCopiesMirroredWhenAskedAndMissingShapesGiveNone) {
    ColliderOutlines outlines;
    outlines.bakedHullDatas = {{RollShape::Cylinder, {{{0, 0}, {1, 0}, {1, 1}}}},
                               {RollShape::Cone, {{{0, 1}, {2, -1}, {-2, -1}}, {{9, 9}}}}};
    auto cone = outlines.GetColliderHullPath(RollShape::Cone, false);
    ASSERT_TRUE(cone.has_value());
    ASSERT_EQ(cone->size(), 1u);
    ExpectPath((*cone)[0], {{0, 1}, {2, -1}, {-2, -1}});
    // Changing what came back leaves the authored outline as it was.
    (*cone)[0][0] = {5, 5};
    const auto mirrored = outlines.GetColliderHullPath(RollShape::Cone, true);
    ASSERT_TRUE(mirrored.has_value());
    ExpectPath((*mirrored)[0], {{0, -1}, {2, 1}, {-2, 1}});
    EXPECT_FALSE(outlines.GetColliderHullPath(RollShape::None, false).has_value());
}

TEST(ColliderOutlines, PolygonAreaIsTheEnclosedAreaWhateverTheWinding) {
    struct Case {
        const char* what;
        OutlinePaths paths;
        float area;
    } cases[] = {
        {"a unit square", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, 1.0f},
        {"the square clockwise", {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, 1.0f},
        {"an L of three squares", {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}, 3.0f},
        {"two paths", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{5, 5}, {7, 5}, {5, 7}}}, 3.0f},
        {"too few points", {{{0, 0}, {1, 1}}, {}}, 0.0f},
        {"no paths", {}, 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ColliderOutlines::PolygonArea(c.paths), c.area) << c.what;
}

TEST(ColliderOutlines, TheTracerWalksTheOuterEdgeOfTheLargestPatchCounterClockwise) {
    struct Case {
        const char* what;
        int width, height;
        const char* rows; // top row first; '#' drawn
        int area;         // of the traced path, in pixels
        int corners;
    } cases[] = {
        {"one pixel", 3, 3,
         "..."
         ".#."
         "...",
         1, 4},
        {"an L", 4, 4,
         "...."
         ".#.."
         ".##."
         "....",
         3, 6},
        {"touching every side", 3, 2,
         "###"
         "###",
         6, 4},
        {"the larger of two, a diagonal neighbour apart", 5, 3,
         "#...."
         ".###."
         ".###.",
         6, 4},
        {"a ring: its outer edge only", 5, 5,
         "#####"
         "#...#"
         "#.#.#"
         "#...#"
         "#####",
         25, 4},
        {"nothing drawn", 2, 2, "....", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> alpha(size_t(c.width) * size_t(c.height));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                alpha[size_t(y) * size_t(c.width) + size_t(x)] =
                    c.rows[(c.height - 1 - y) * c.width + x] == '#' ? 255 : 0;
        const auto path = ColliderOutlines::TraceAlphaOutline(alpha, c.width, c.height);
        EXPECT_EQ(static_cast<int>(path.size()), c.corners);
        if (path.empty()) continue;
        EXPECT_FLOAT_EQ(PathSignedArea(path), static_cast<float>(c.area));
        for (const auto& p : path) {
            EXPECT_GE(p.x, 0.0f);
            EXPECT_LE(p.x, static_cast<float>(c.width));
            EXPECT_GE(p.y, 0.0f);
            EXPECT_LE(p.y, static_cast<float>(c.height));
        }
    }
    // A picture smaller than its sizes say is refused.
    EXPECT_TRUE(ColliderOutlines::TraceAlphaOutline({255, 255}, 2, 2).empty());
}

// A real GL context without a window on screen.
class TracedOutline : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 160;
        settings.height = 90;
        settings.headless = true;
        ASSERT_NE(engine::Window::Create(settings), nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
    }
    void TearDown() override {
        engine::RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
    }
    // A flat fan in the x-y plane around `centre`; `around` turns the shape (a disc when all the
    // radii are equal).
    static engine::Ref<engine::Mesh> Fan(const Vector2& centre, const std::vector<float>& radii, int segments) {
        std::vector<Vector3> vertices{{centre.x, centre.y, 0}};
        std::vector<int> triangles;
        for (int i = 0; i < segments; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
            const float r = radii[static_cast<size_t>(i) * radii.size() / static_cast<size_t>(segments)];
            vertices.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle), 0});
            triangles.insert(triangles.end(), {0, 1 + i, 1 + (i + 1) % segments});
        }
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(triangles);
        return mesh;
    }
    ColliderOutlines outlines;
};

TEST_F(TracedOutline, ADiscTracesToARoundOutlineAroundThePivotOfItsOwnSize) {
    struct Case {
        const char* what;
        Vector2 centre;
        float radius;
        Vector3 scale;
    } cases[] = {
        {"at the pivot", {0, 0}, 1.0f, {1, 1, 1}},
        {"off the pivot", {1, 2}, 0.5f, {1, 1, 1}},
        {"scaled", {0, 0}, 1.0f, {2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto mesh = Fan(c.centre, {c.radius}, 500);
        const auto paths =
            outlines.GenerateColliderHullPaths(mesh, c.scale, engine::Quaternion(1, 0, 0, 0), 0.0f, false);
        ASSERT_EQ(paths.size(), 1u);
        const auto& path = paths[0];
        // Not the four corners of the bounds: a round outline, thinned.
        EXPECT_GT(path.size(), 6u);
        EXPECT_LT(path.size(), 60u);
        const float r = c.radius * c.scale.x;
        const Vector2 centre = c.centre * Vector2(c.scale);
        const float pixel = 3.0f * 2.0f * r / 64.0f;
        for (const auto& p : path) EXPECT_NEAR(glm::length(p - centre), r, 2.0f * pixel) << p.x << ", " << p.y;
        const float area = ColliderOutlines::PolygonArea(paths);
        EXPECT_NEAR(area, std::numbers::pi_v<float> * r * r, 0.15f * std::numbers::pi_v<float> * r * r);
        EXPECT_TRUE(Inside(path, centre));
    }
}

TEST_F(TracedOutline, AnUnevenShapeKeepsItsSidesAndATurnTurnsTheOutline) {
    // Long on the right (+x), short elsewhere.
    const auto mesh = Fan({0, 0}, {1.0f, 0.3f, 0.3f, 0.3f}, 200);
    const engine::Quaternion none(1, 0, 0, 0);
    const engine::Quaternion quarter = glm::angleAxis(std::numbers::pi_v<float> / 2, Vector3(0, 0, 1));
    const auto plain = outlines.GenerateColliderHullPaths(mesh, {1, 1, 1}, none, 0.01f, false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_TRUE(Inside(plain[0], {0.7f, 0.2f}));
    EXPECT_FALSE(Inside(plain[0], {-0.7f, 0.0f}));
    EXPECT_FALSE(Inside(plain[0], {-0.5f, 0.5f}));
    // A quarter turn about z moves the long side up.
    const auto turned = outlines.GenerateColliderHullPaths(mesh, {1, 1, 1}, quarter, 0.01f, false);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_TRUE(Inside(turned[0], {-0.2f, 0.7f}));
    EXPECT_FALSE(Inside(turned[0], {0.7f, 0.0f}));
    // Tolerance 0 means the default, 0.01.
    const auto byDefault = outlines.GenerateColliderHullPaths(mesh, {1, 1, 1}, none, 0.0f, false);
    ExpectPath(byDefault[0], plain[0]);
    // A coarser tolerance keeps fewer points.
    const auto coarse = outlines.GenerateColliderHullPaths(mesh, {1, 1, 1}, none, 0.05f, false);
    EXPECT_LT(coarse[0].size(), plain[0].size());
}

TEST_F(TracedOutline, AMeshThatDrawsNothingGetsItsBoundsAndTheHiddenObjectsStayInactive) {
    // Three points on a line: bounds with a width but no pixel drawn.
    auto line = engine::MakeRef<engine::Mesh>();
    line->SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    line->SetTriangles({0, 1, 2});
    const auto paths = outlines.GenerateColliderHullPaths(line, {1, 1, 1}, engine::Quaternion(1, 0, 0, 0), 0.0f, false);
    ASSERT_EQ(paths.size(), 1u);
    ExpectPath(paths[0], {{2, 0}, {2, 0}, {0, 0}, {0, 0}});
    // Bounds only, asked for.
    const auto disc = Fan({1, 2}, {2.0f}, 64);
    const auto bounds = outlines.GenerateColliderHullPaths(disc, {1, 1, 1}, engine::Quaternion(1, 0, 0, 0), 0.0f, true);
    ExpectPath(bounds[0], {{3, 0}, {3, 4}, {-1, 4}, {-1, 0}}, 1e-3f);
    // After a trace nothing of the renderer is left to draw in the game's own cameras.
    outlines.GenerateColliderHullPaths(disc, {1, 1, 1}, engine::Quaternion(1, 0, 0, 0), 0.0f, false);
    for (const char* name : {"ColliderOutlineFood", "ColliderOutlineCamera"}) {
        const auto object = engine::GameObject::Find(name);
        EXPECT_TRUE(!object || !object->activeSelf()) << name;
    }
    // Low memory frees the texture; the next trace makes it again and traces the same.
    const auto before =
        outlines.GenerateColliderHullPaths(disc, {1, 1, 1}, engine::Quaternion(1, 0, 0, 0), 0.0f, false);
    outlines.ReleaseMemory();
    EXPECT_FALSE(outlines.HasTexture());
    const auto after = outlines.GenerateColliderHullPaths(disc, {1, 1, 1}, engine::Quaternion(1, 0, 0, 0), 0.0f, false);
    EXPECT_TRUE(outlines.HasTexture());
    ExpectPath(after[0], before[0]);
}

} // namespace
} // namespace Maroki
