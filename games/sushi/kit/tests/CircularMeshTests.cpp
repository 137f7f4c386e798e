// The circle's mesh on a real object: how much of the circle an amount draws and where its points
// lie, the direction a negative amount turns the object to, the detail's limits, a grown arc that
// rebuilds only its tail yet matches a whole build, discs, the colour kinds, and the tray's full
// ring between its two radii.
#include "games/sushi/kit/CircularMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector3;
using CircularMeshTest = engine::testing::EngineFixture;

constexpr float kPi = 3.14159265f;

engine::Ref<CircularMesh> MakeCircle(float amount, int detail = 32, float size = 1.0f, float width = 0.1f) {
    auto go = engine::GameObject::Create("Circle");
    auto circle = go->AddComponent<CircularMesh>();
    circle->circleAmount = amount;
    circle->detail = detail;
    circle->circleSize = size;
    circle->circleWidth = width;
    circle->Setup();
    return circle;
}

// The middle of drawn point i's two vertices: the point on the circle.
Vector3 PointOf(const engine::Mesh& mesh, int i) {
    const auto& v = mesh.vertices();
    return (v[static_cast<size_t>(2 * i)] + v[static_cast<size_t>(2 * i + 1)]) * 0.5f;
}

Vector3 CirclePoint(float size, int i, int detail) {
    const float theta = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(detail - 1);
    return {-size * std::sin(theta), size * std::cos(theta), 0.0f};
}

TEST_F(CircularMeshTest, AnAmountDrawsItsShareOfTheCircleFromTheTopCounterClockwise) {
    struct Case {
        const char* what;
        float amount;
        int detail;
        int drawn;
        int usedDetail;
    };
    const Case cases[] = {
        {"half a circle", 0.5f, 32, 16, 32},
        {"the whole circle", 1.0f, 32, 32, 32},
        {"past one wraps: 1.5 draws 0.499", 1.5f, 32, 16, 32},
        {"a tiny amount draws one point", 0.001f, 32, 1, 32},
        {"a detail of 3 is used as 5", 1.0f, 3, 5, 5},
        {"a detail of 5000 is used as 2000", 1.0f, 5000, 2000, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto circle = MakeCircle(c.amount, c.detail);
        const auto& mesh = *circle->GetMesh();
        EXPECT_EQ(circle->drawnPoints(), c.drawn);
        EXPECT_EQ(circle->detail, c.usedDetail);
        ASSERT_EQ(mesh.vertexCount(), 2 * c.drawn);
        EXPECT_EQ(mesh.triangles().size(), static_cast<size_t>(6 * (c.drawn - 1)));
        // Every point but the last lies on the circle where its index puts it.
        for (int i = 0; i + 1 < c.drawn; ++i)
            ASSERT_NEAR(glm::distance(PointOf(mesh, i), CirclePoint(1.0f, i, c.usedDetail)), 0.0f, 1e-4f) << i;
        // The band is the width across, the first vertex inside the circle.
        EXPECT_NEAR(glm::distance(mesh.vertices()[0], mesh.vertices()[1]), 0.1f, 1e-4f);
        EXPECT_LT(glm::length(mesh.vertices()[0]), glm::length(mesh.vertices()[1]));
    }
    // The whole circle ends where it began.
    auto whole = MakeCircle(1.0f);
    EXPECT_NEAR(glm::distance(PointOf(*whole->GetMesh(), 31), Vector3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-3f);
    // Half a circle ends at the bottom, having gone through the left (-x) quarter.
    auto half = MakeCircle(0.5f);
    EXPECT_NEAR(glm::distance(PointOf(*half->GetMesh(), 15), CirclePoint(1.0f, 15, 32)), 0.0f, 1e-3f);
    EXPECT_LT(PointOf(*half->GetMesh(), 8).x, -0.9f);
    // Nothing to draw clears the mesh.
    half->SetCircle(0.0f);
    EXPECT_EQ(half->GetMesh()->vertexCount(), 0);
    EXPECT_EQ(half->drawnPoints(), 0);
}

TEST_F(CircularMeshTest, ANegativeAmountMirrorsTheArcByTurningTheObject) {
    auto circle = MakeCircle(0.5f);
    circle->rotateOnNegative = true;
    const std::vector<Vector3> before = circle->GetMesh()->vertices();
    circle->SetCircle(-0.5f);
    EXPECT_EQ(circle->drawnPoints(), 16);
    EXPECT_EQ(circle->GetMesh()->vertices(), before) << "the same arc";
    EXPECT_NEAR(glm::distance(circle->transform()->forward(), Vector3(0, 0, -1)), 0.0f, 1e-4f) << "facing back";
    // Drawn on the object's left, the arc shows on the world's right.
    const Vector3 middle = circle->transform()->TransformPoint(PointOf(*circle->GetMesh(), 8));
    EXPECT_GT(middle.x, 0.9f);
    circle->SetCircle(0.5f);
    EXPECT_NEAR(glm::distance(circle->transform()->forward(), Vector3(0, 0, 1)), 0.0f, 1e-4f) << "and back";
}

TEST_F(CircularMeshTest, AGrownArcRebuildsOnlyItsTailAndMatchesAWholeBuild) {
    auto grown = MakeCircle(0.5f);
    grown->circleAmount = 0.6f;
    grown->Tick();
    EXPECT_EQ(grown->drawnPoints(), 20);
    EXPECT_EQ(grown->lastBuildStart(), 14) << "the last two old points and the new ones";
    auto whole = MakeCircle(0.6f);
    EXPECT_EQ(whole->lastBuildStart(), 0);
    ASSERT_EQ(grown->GetMesh()->vertexCount(), whole->GetMesh()->vertexCount());
    for (int i = 0; i < whole->GetMesh()->vertexCount(); ++i)
        EXPECT_NEAR(glm::distance(grown->GetMesh()->vertices()[static_cast<size_t>(i)],
                                  whole->GetMesh()->vertices()[static_cast<size_t>(i)]),
                    0.0f, 1e-5f)
            << i;
    EXPECT_EQ(grown->GetMesh()->triangles(), whole->GetMesh()->triangles());
    EXPECT_EQ(grown->GetMesh()->uv(), whole->GetMesh()->uv());
    // A shrink and a change of width build the whole arc again.
    grown->circleAmount = 0.3f;
    grown->Tick();
    EXPECT_EQ(grown->lastBuildStart(), 0);
    grown->circleAmount = 0.4f;
    grown->circleWidth = 0.2f;
    grown->Tick();
    EXPECT_EQ(grown->lastBuildStart(), 0);
    EXPECT_NEAR(glm::distance(grown->GetMesh()->vertices()[0], grown->GetMesh()->vertices()[1]), 0.2f, 1e-4f);
    // Nothing changed: no build at all.
    const auto count = grown->GetMesh()->vertexCount();
    grown->Tick();
    EXPECT_EQ(grown->GetMesh()->vertexCount(), count);
}

TEST_F(CircularMeshTest, DiscsAndColourKindsFillTheirVertices) {
    auto disc = MakeCircle(1.0f, 16, 0.5f);
    disc->circleType = CircularMesh::CircularMeshType::Disc;
    disc->Tick();
    const auto& v = disc->GetMesh()->vertices();
    for (size_t i = 0; i + 2 < v.size(); i += 2) {
        EXPECT_EQ(v[i], Vector3(0.0f)) << "the centre";
        EXPECT_NEAR(glm::length(v[i + 1]), 0.5f, 0.051f) << "the rim";
    }

    const engine::Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255);
    const auto gradient = engine::Gradient::Between(engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 1));
    auto ring = MakeCircle(1.0f, 11);
    ring->SetColor(red);
    for (const auto& c : ring->GetMesh()->colors32()) EXPECT_EQ(c, red);
    // A gradient: the first edge keeps its first colour, the second runs round to the last.
    ring->SetColor(gradient);
    EXPECT_EQ(ring->circleColorType, CircularMesh::CircularMeshColorType::GradientFlower);
    auto colors = ring->GetMesh()->colors32();
    EXPECT_EQ(colors[0], red);
    EXPECT_EQ(colors[20], red) << "the first edge, at the last point";
    EXPECT_EQ(colors[1], red);
    EXPECT_EQ(colors[21], blue) << "the second edge at the last point";
    EXPECT_GT(colors[11].b, 100) << "half way round";
    EXPECT_LT(colors[11].b, 155);
    // Linear: both edges follow.
    ring->circleColorType = CircularMesh::CircularMeshColorType::GradientLinear;
    ring->Tick();
    colors = ring->GetMesh()->colors32();
    EXPECT_EQ(colors[20], blue);
    EXPECT_EQ(colors[21], blue);
    // One colour on the mesh alone; the next build shows the stored ones again.
    ring->SetCircleWithColorOnly(red);
    for (const auto& c : ring->GetMesh()->colors32()) EXPECT_EQ(c, red);
    ring->SetColor(gradient);
    EXPECT_EQ(ring->GetMesh()->colors32()[21], blue);
}

TEST_F(CircularMeshTest, TheTraysRingRunsRoundBetweenItsTwoRadii) {
    const auto ring = CircularMesh::MakeRing(0.27f, 0.33f, 48);
    ASSERT_EQ(ring->vertexCount(), 2 * 49);
    for (int i = 0; i < 49; ++i) {
        EXPECT_NEAR(glm::length(ring->vertices()[static_cast<size_t>(2 * i)]), 0.27f, 1e-3f) << i;
        EXPECT_NEAR(glm::length(ring->vertices()[static_cast<size_t>(2 * i + 1)]), 0.33f, 1e-3f) << i;
    }
    EXPECT_EQ(ring->triangles().size(), static_cast<size_t>(6 * 48));
    EXPECT_NEAR(glm::distance(ring->vertices()[0], ring->vertices()[96]), 0.0f, 1e-3f) << "closed";
    // Radii out of order, and too few pieces, still make a ring.
    const auto fallback = CircularMesh::MakeRing(0.5f, 0.2f, 2);
    EXPECT_EQ(fallback->vertexCount(), 2 * 4);
}

} // namespace
} // namespace Maroki
