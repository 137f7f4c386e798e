// Paths: sampling by distance, the closest point, bodies riding a path, tangent pairs, the
// flattener's lists and the nearest Bezier parameter.
#include "framework/presentation/Paths/CubicBezierCurveUtil.h"
#include "framework/presentation/Paths/Path.h"
#include "framework/presentation/Paths/PathBodyTangent.h"
#include "framework/presentation/Paths/SplinePathFlattener.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace VumoPaths;

namespace {

// Most tests here share one L-shaped path with two legs of length 1, so an expected distance reads
// directly: 0 to 1 is the horizontal leg and 1 to 2 the vertical one.
class PathTest : public engine::testing::EngineFixture {
protected:
    // (0, 0) -> (1, 0) -> (1, 1), read from its stored form.
    Ref<Path> MakeElbow() {
        std::string error;
        // The vertices mix the array and the x/y object form on purpose, so a reader that accepts
        // just one of them fails here. Distances are running lengths, and a tangent is the
        // direction of the leg leaving its vertex, with the last one repeated.
        auto data = ScriptableObject::FromJson(R"({"$type": "VumoPaths.PathData",
            "Vertices": [[0, 0], [1, 0], {"x": 1, "y": 1}],
            "Tangents": [[1, 0], [0, 1], [0, 1]],
            "Distances": [0, 1, 2]})",
                                               error)
                        .As<PathData>();
        EXPECT_TRUE(data) << error;
        auto path = GameObject::Create("Path")->AddComponent<Path>();
        path->SetData(data);
        return path;
    }
};

TEST_F(PathTest, SamplingClampsAndInterpolatesWithThePreviousVertexTangent) {
    auto path = MakeElbow();
    struct Case {
        float distance;
        Vector2 position, tangent;
        float clamped;
    };
    // Distance 1.5 lies halfway up the second leg, giving (1, 0.5). Distances -3 and 7 clamp to
    // the ends, 0 and 2. Distance 1 falls exactly on the corner and still reports (1, 0), because
    // a sample on a vertex belongs to the leg that ends there.
    for (Case c : {Case{1.5f, {1, 0.5f}, {0, 1}, 1.5f}, Case{-3, {0, 0}, {1, 0}, 0}, Case{7, {1, 1}, {0, 1}, 2},
                   Case{1, {1, 0}, {1, 0}, 1}, Case{0.25f, {0.25f, 0}, {1, 0}, 0.25f}}) {
        SCOPED_TRACE(c.distance);
        PathPoint p = path->GetPointAt(c.distance);
        EXPECT_TRUE(ApproximatelyEqual(p.LocalPosition(), c.position));
        EXPECT_TRUE(ApproximatelyEqual(p.LocalTangent(), c.tangent));
        EXPECT_FLOAT_EQ(p.Distance(), c.clamped);
        EXPECT_EQ(p.Path(), path);
    }
}

TEST_F(PathTest, WorldValuesFollowThePathTransform) {
    auto path = MakeElbow();
    path->transform()->SetPosition({10, 20, 5});
    // The quarter turn maps local (0.5, 0) to (0, 0.5), and adding (10, 20) gives (10, 20.5). The
    // tangent turns from +x to +y but isn't moved by the position.
    path->transform()->SetRotation(Quat::Euler(0, 0, 90));
    PathPoint p = path->GetPointAt(0.5f);
    EXPECT_NEAR(p.Position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.Position().y, 20.5f, 1e-5f);
    EXPECT_NEAR(p.Tangent().x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.Tangent().y, 1.0f, 1e-5f);
    EXPECT_NEAR(p.InverseTransformPoint({10, 21.5f}).x, 1.0f, 1e-5f); // one unit ahead along the tangent
}

TEST_F(PathTest, EqualDistancesGiveTheEarlierVertex) {
    auto data = ScriptableObject::CreateInstance<PathData>();
    // Vertices 1 and 2 coincide, so the leg between them has no length and vertex 1 has a zero
    // tangent. At distance 2 the lookup must stop at vertex 1 and use the tangent of vertex 0, or
    // it would return (0, 0) or (0, 1).
    data->Vertices = {{0, 0}, {2, 0}, {2, 0}, {2, 2}};
    data->Tangents = {{1, 0}, {0, 0}, {0, 1}, {0, 1}};
    data->Distances = {0, 2, 2, 4};
    auto path = GameObject::Create("Path")->AddComponent<Path>();
    path->SetData(data);
    PathPoint p = path->GetPointAt(2);
    EXPECT_TRUE(ApproximatelyEqual(p.LocalPosition(), Vector2{2, 0}));
    EXPECT_TRUE(ApproximatelyEqual(p.LocalTangent(), Vector2{1, 0}));
}

TEST_F(PathTest, ClosestPointTakesTheNearestSegment) {
    auto path = MakeElbow();
    // From (2, 0.5) the first leg's nearest point is the corner, about 1.118 away, while the
    // second leg's is (1, 0.5), exactly 1 away. Its distance is the first leg's 1 plus 0.5.
    PathPoint p = path->Data()->GetClosestPointOnPath({2, 0.5f});
    EXPECT_TRUE(ApproximatelyEqual(p.LocalPosition(), Vector2{1, 0.5f}));
    EXPECT_FLOAT_EQ(p.Distance(), 1.5f);
    EXPECT_TRUE(ApproximatelyEqual(p.LocalTangent(), Vector2{0, 1}));
    // A point asked of the data alone has no path component behind it.
    EXPECT_FALSE(p.Path());
    // With both ends equal there is no direction to project on, so the shared end comes back
    // instead of a division by zero.
    EXPECT_EQ(PathData::ClosestPointOnLine({0, 0}, {0, 0}, {3, 3}), (Vector2{0, 0}));
}

TEST_F(PathTest, BodiesRideThePathAndAPairStaysInside) {
    auto path = MakeElbow();
    auto left = GameObject::Create("L")->AddComponent<PathBody>();
    auto right = GameObject::Create("R")->AddComponent<PathBody>();
    left->transform()->SetPosition({0, 0, 3});
    left->SetPathPosition(path->GetPointAt(0.1f));
    right->SetPathPosition(path->GetPointAt(0.6f));
    EXPECT_EQ(left->transform()->position(), (Vector3{0.1f, 0, 3})); // world z kept

    auto pair = GameObject::Create("Pair")->AddComponent<PathBodyTangent>();
    pair->SetBodies(left, right);
    pair->SetVelocity(-0.3f); // the left body would reach -0.2
    // The left body at 0.1 with velocity -0.3 overshoots the start by 0.2. ApplyBounds returns
    // that correction and adds it to both bodies, so each moves by -0.1 and their gap of 0.5 is
    // kept. It has to run before ApplyVelocity, which moves the bodies.
    EXPECT_NEAR(pair->ApplyBounds(), 0.2f, 1e-6f);
    EXPECT_NEAR(left->PathVelocity(), -0.1f, 1e-6f);
    EXPECT_NEAR(right->PathVelocity(), -0.1f, 1e-6f);
    pair->ApplyVelocity();
    EXPECT_NEAR(left->PathPosition().Distance(), 0.0f, 1e-6f);
    EXPECT_NEAR(right->PathPosition().Distance(), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(pair->Degrees(), 0.0f);

    pair->SetVelocity(0.1f);
    EXPECT_FLOAT_EQ(pair->ApplyBounds(), 0.0f); // inside: nothing to do

    // Closer than the minimum along the path, the pair takes the path's tangent at the right body.
    left->SetPathPosition(path->GetPointAt(1.5f));
    // The bodies are now 0.005 apart, both on the vertical leg, so the direction is (0, 1) and the
    // angle 90 degrees.
    right->SetPathPosition(path->GetPointAt(1.505f));
    EXPECT_TRUE(pair->IsDistanceTooSmall());
    EXPECT_TRUE(ApproximatelyEqual(pair->Direction(), Vector2{0, 1}));
    EXPECT_NEAR(pair->Degrees(), 90.0f, 1e-4f);
}

TEST_F(PathTest, FlattenerBuildsDistancesAndTangents) {
    auto flattener = GameObject::Create("F")->AddComponent<SplinePathFlattener>();
    // The first step is a 3-4-5 triangle, the second repeats a point and the third rises by 2, so
    // the running lengths are 0, 5, 5 and 7.
    flattener->SetPathPoints({{0, 0}, {3, 4}, {3, 4}, {3, 6}});
    EXPECT_EQ(flattener->SetDistances(), (std::vector<float>{0, 5, 5, 7}));
    auto tangents = flattener->SetTangents();
    ASSERT_EQ(tangents.size(), 4u);
    EXPECT_TRUE(ApproximatelyEqual(tangents[0], Vector2{0.6f, 0.8f}));
    // A repeated point gives an exact zero tangent, not the NaN of normalising a zero vector. The
    // last point has no leg after it and takes over the tangent before it.
    EXPECT_EQ(tangents[1], (Vector2{0, 0}));
    EXPECT_EQ(tangents[3], tangents[2]);
}

TEST_F(PathTest, ClosestBezierParameterFindsTheNearestPoint) {
    Vector3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 0, 0}, p3{3, 0, 0}; // a straight, evenly parametrised line
    // Near the minimum the squared distances are flat in single floats, so the halving settles
    // within about 1e-4 of the true parameter.
    EXPECT_NEAR(CubicBezierCurveUtil::GetClosestParam({1.5f, 1, 0}, p0, p1, p2, p3), 0.5f, 1e-3f);
    // The curve is x = 3t, so 1.5 gives 0.5 and 2.4 gives 0.8, whatever the sideways offset. A
    // point before the start would need a negative t and is held at 0.
    EXPECT_NEAR(CubicBezierCurveUtil::GetClosestParam({-4, 0, 0}, p0, p1, p2, p3), 0.0f, 1e-5f);
    EXPECT_NEAR(CubicBezierCurveUtil::GetClosestParam({2.4f, -1, 0}, p0, p1, p2, p3), 0.8f, 1e-3f);
    // A threshold the halving can never undercut still ends.
    EXPECT_NEAR(CubicBezierCurveUtil::GetClosestParam({1.5f, 1, 0}, p0, p1, p2, p3, 0.0f), 0.5f, 1e-3f);
    EXPECT_NEAR(CubicBezierCurveUtil::GetClosestParam({2.4f, -1, 0}, p0, p1, p2, p3, -1.0f), 0.8f, 1e-3f);
}

} // namespace
