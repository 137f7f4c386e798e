// The game's paths: the parameter mapping (wrap below 0, end at and past 1, reverse and the time
// shift), directions and normals by finite difference, the polyline length, the closest-point
// search (held inside 0..1 on an open path), the matrix refresh that lets a path follow its
// transform, the authoring edits, and a path with too few points refused with a message.
#include "games/sushi/paths/Spline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

using SplineTest = engine::testing::EngineFixture;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A straight path of one curve from `from` to `to`, its handles at the thirds (uniform speed).
engine::Ref<PlaygroundSpline> Straight(const Vector3& from, const Vector3& to, Vector3 at = Vector3(0.0f)) {
    auto go = engine::GameObject::Create("path");
    go->transform()->SetPosition(at);
    auto spline = go->AddComponent<PlaygroundSpline>();
    const Vector3 d = (to - from) / 3.0f;
    spline->SetAuthoredPoints({from, from + d, from + 2.0f * d, to});
    return spline;
}

TEST_F(SplineTest, TheParameterMapsOntoTheCurveAsItIsTold) {
    // Along x from 0 to 10: the point at s is (10 s, 0, 0).
    struct Case {
        const char* name;
        float t;
        bool reverse, modulus;
        float offset;
        float expectedX;
    } cases[] = {
        {"the start", 0.0f, false, false, 0.0f, 0.0f},
        {"the end is exactly the last point", 1.0f, false, false, 0.0f, 10.0f},
        {"slightly below 0 wraps once to the far end", -0.05f, false, false, 0.0f, 9.5f},
        {"past the end on an open path is the end", 1.3f, false, false, 0.0f, 10.0f},
        {"reversed", 0.25f, true, false, 0.0f, 7.5f},
        {"reversed and shifted: t 0, offset 0.25 is at 0.75", 0.0f, true, true, 0.25f, 7.5f},
        {"shifted and wrapped", 0.9f, false, true, 0.25f, 1.5f},
        {"far below 0 wraps once, then holds the start", -1.5f, false, false, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        auto spline = Straight({0, 0, 0}, {10, 0, 0});
        spline->reverse = c.reverse;
        spline->timeModulus = c.modulus;
        spline->timeOffset = c.offset;
        ExpectNear(spline->GetPoint(c.t), {c.expectedX, 0, 0}, 1e-3f);
        EXPECT_TRUE(spline->IsReady()) << c.name;
    }
}

TEST_F(SplineTest, CurvesShareTheParameterEvenlyAndTheMatrixCarriesThem) {
    // Two curves: 0..1 along x, then 1..3 along x; the second half of t covers the longer curve.
    auto go = engine::GameObject::Create("two curves");
    go->transform()->SetPosition({0, 5, 0});
    go->transform()->SetLocalScale({2, 2, 2});
    auto spline = go->AddComponent<PlaygroundSpline>();
    spline->SetAuthoredPoints({{0, 0, 0}, {1.0f / 3, 0, 0}, {2.0f / 3, 0, 0}, {1, 0, 0}, {5.0f / 3, 0, 0},
                               {7.0f / 3, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(spline->NodeCount(), 2);
    ExpectNear(spline->GetPoint(0.5f), {2, 5, 0});
    ExpectNear(spline->GetPoint(0.75f), {4, 5, 0});
    spline->positionOffset = {0, 0, 1};
    ExpectNear(spline->GetPoint(1.0f), {6, 5, 2});

    // Moved, it stays where it was until someone refreshes it.
    go->transform()->SetPosition({0, 0, 0});
    ExpectNear(spline->GetPoint(1.0f), {6, 5, 2});
    spline->UpdateSpline(false);
    ExpectNear(spline->GetPoint(1.0f), {6, 0, 2});
}

TEST_F(SplineTest, DirectionsNormalsAndLength) {
    auto alongX = Straight({0, 0, 0}, {10, 0, 0});
    ExpectNear(alongX->GetDirection(0.5f, false), {1, 0, 0});
    ExpectNear(alongX->GetDirection(1.0f, false), {0, 0, 0}); // both samples at the end
    ExpectNear(alongX->GetDirection(1.0f, true), {1, 0, 0});  // between 0.998 and 0.999
    ExpectNear(alongX->GetNormal(0.5f, false), {0, 0, 0});    // the normal is taken about x
    auto alongZ = Straight({0, 0, 0}, {0, 0, 10});
    ExpectNear(alongZ->GetNormal(0.5f, false), {0, 1, 0});

    EXPECT_EQ(alongX->GetLength(1), 0.0f);
    EXPECT_NEAR(alongX->GetLength(100), 9.9f, 1e-3f) << "the samples run from 0 to 0.99";
}

TEST_F(SplineTest, TheClosestTimeStaysOnAnOpenPath) {
    auto spline = Straight({0, 0, 0}, {10, 0, 0});
    struct Case {
        const char* name;
        Vector3 point;
        float expected, tolerance;
    } cases[] = {
        {"on the path", {3, 1, 0}, 0.3f, 2e-3f},
        // The search never samples the end itself: its last sample is a little before it.
        {"beyond the end", {14, 0, 0}, 0.99f, 2e-3f},
        {"before the start: never below 0, which would be the far end", {-4, 0, 0}, 0.0f, 1e-6f},
        {"just after the start", {0.02f, 0, 0}, 0.002f, 2e-3f},
    };
    for (const auto& c : cases) {
        const float t = spline->ClosestTimeFromPoint(c.point, 10);
        EXPECT_GE(t, 0.0f) << c.name;
        EXPECT_LE(t, 1.0f) << c.name;
        EXPECT_NEAR(t, c.expected, c.tolerance) << c.name;
    }
    ExpectNear(spline->ClosestPointFromPosition({-4, 0, 0}, 10), {0, 0, 0}, 1e-3f);
    const SplinePositionTime end = spline->ClosestSplinePositionAndTime({14, 0, 0}, 10);
    ExpectNear(end.position, {9.9f, 0, 0}, 2e-2f);
}

TEST_F(SplineTest, APathUnderFourPointsIsRefusedAndStandsStill) {
    for (size_t count : {size_t(0), size_t(1), size_t(3)}) {
        auto go = engine::GameObject::Create("short");
        go->transform()->SetPosition({1, 2, 3});
        auto spline = go->AddComponent<PlaygroundSpline>();
        spline->points.assign(count, Vector3(4.0f));
        EXPECT_NE(spline->Check().find("at least 4 points"), std::string::npos) << count;
        ExpectNear(spline->GetPoint(0.5f), {1, 2, 3});
        EXPECT_EQ(spline->GetLength(100), 0.0f);
        const float t = spline->ClosestTimeFromPoint({9, 9, 9}, 10);
        EXPECT_TRUE(t >= 0.0f && t <= 1.0f);
        EXPECT_EQ(spline->NodeCount(), count == 0 ? 0 : static_cast<int>(count - 1) / 3);
    }
    auto nan = Straight({0, 0, 0}, {1, 0, 0});
    nan->points[2].y = std::nanf("");
    EXPECT_NE(nan->Check().find("not a number"), std::string::npos);
    EXPECT_TRUE(Straight({0, 0, 0}, {1, 0, 0})->Check().empty());
    // A parameter that is not a number evaluates at the start, never a NaN point.
    ExpectNear(Straight({0, 0, 0}, {1, 0, 0})->GetPoint(std::nanf("")), {0, 0, 0});
}

TEST_F(SplineTest, EditsKeepTheInvariants) {
    auto spline = Straight({0, 0, 0}, {3, 0, 0});
    spline->RemoveNode(0);
    EXPECT_EQ(spline->ControlPointCount(), 4) << "a single curve is never removed";

    spline->AddNode();
    EXPECT_EQ(spline->ControlPointCount(), 7);
    EXPECT_EQ(spline->modes.size(), 3u);
    EXPECT_EQ(spline->transformNodes.size(), 7u);
    ExpectNear(spline->GetPointAt(6), {4.5f, 0, 0});

    int updates = 0;
    const int owner = 0;
    spline->AddDelegateIfNotAdded(&owner, [&updates] { ++updates; });
    spline->AddDelegateIfNotAdded(&owner, [&updates] { ++updates; });
    // Moving the middle node carries its handles with it; Aligned keeps the far handle in line.
    spline->SetControlPoint(3, {3, 1, 0});
    EXPECT_EQ(updates, 1);
    ExpectNear(spline->GetPointAt(2), {2, 1, 0});
    ExpectNear(spline->GetPointAt(4), {4, 1, 0}, 1e-3f);

    spline->SetPoints({{0, 0, 0}});
    EXPECT_EQ(spline->ControlPointCount(), 7) << "a list of another size changes nothing";
    spline->RemoveLast();
    EXPECT_EQ(spline->ControlPointCount(), 4);
    EXPECT_EQ(spline->modes.size(), 2u);

    spline->RegisterSplineChange();
    EXPECT_EQ(spline->lastChangeHash, 1);
    spline->lastChangeHash = 2147483646;
    spline->RegisterSplineChange();
    EXPECT_EQ(spline->lastChangeHash, 0);
}

TEST_F(SplineTest, APointBoundToATransformFollowsItAfterARefresh) {
    auto spline = Straight({0, 0, 0}, {3, 0, 0});
    auto target = engine::GameObject::Create("end");
    target->transform()->SetPosition({0, 0, 6});
    spline->transformNodes[3].enabled = true;
    spline->transformNodes[3].transform = target->transform();
    ExpectNear(spline->GetPoint(1.0f), {0, 0, 6});
    target->transform()->SetPosition({0, 0, 9});
    ExpectNear(spline->GetPoint(1.0f), {0, 0, 6});
    spline->UpdateSpline(false);
    ExpectNear(spline->GetPoint(1.0f), {0, 0, 9});
    EXPECT_TRUE(spline->PointHasTransform(3));
    engine::Object::DestroyImmediate(target);
    spline->UpdateSpline(false);
    EXPECT_FALSE(spline->PointHasTransform(3)) << "a destroyed transform counts as missing";
}

} // namespace
} // namespace Maroki
