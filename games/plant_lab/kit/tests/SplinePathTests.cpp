// The spline path a scripted walk follows: its ends, its middle and the evenly shared parameter of
// a path of straight segments, a smooth path through its points, a closed path coming back to its
// start, a parameter outside [0, 1] or not a number kept on the path, paths too short to have a
// segment, a path moving with its object, and the nearest parameter to a point.
#include "games/plant_lab/kit/SplinePath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Gruvio {
namespace {

using engine::Vector3;

void ExpectPathPointNear(const Vector3& got, const Vector3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST(GruvioSplinePath, PointsAlongStraightSmoothAndClosedPaths) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // An L of two straight segments: each covers half of the parameter.
    const SplinePath ell = SplinePath::Through({{0, 0, 0}, {2, 0, 0}, {2, 0, 4}});
    // A closed triangle: three segments, the last one back to the start.
    const SplinePath loop = SplinePath::Through({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}, true);
    // Smooth through three points: it still passes through each of them.
    const SplinePath smooth = SplinePath::SmoothThrough({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    struct Case {
        const char* what;
        const SplinePath* path;
        float t;
        Vector3 want;
    };
    const Case cases[] = {
        {"start", &ell, 0.0f, {0, 0, 0}},
        {"the first segment's middle", &ell, 0.25f, {1, 0, 0}},
        {"the corner", &ell, 0.5f, {2, 0, 0}},
        {"the second segment's middle", &ell, 0.75f, {2, 0, 2}},
        {"end", &ell, 1.0f, {2, 0, 4}},
        {"beyond the end stays at the end", &ell, 3.0f, {2, 0, 4}},
        {"before the start stays at the start", &ell, -0.5f, {0, 0, 0}},
        {"not a number counts as the start", &ell, nan, {0, 0, 0}},
        {"a closed path's second corner", &loop, 1.0f / 3.0f, {3, 0, 0}},
        {"a closed path comes back to its start", &loop, 1.0f, {0, 0, 0}},
        {"half way back along the closing segment", &loop, 5.0f / 6.0f, {0, 1.5f, 0}},
        {"smooth: through its middle point", &smooth, 0.5f, {1, 1, 0}},
        {"smooth: through its end", &smooth, 1.0f, {2, 0, 0}},
    };
    for (const Case& c : cases) ExpectPathPointNear(c.path->GetPoint(c.t), c.want, c.what);
    EXPECT_EQ(ell.SegmentCount(), 2);
    EXPECT_EQ(loop.SegmentCount(), 3);
    // The smooth path bulges above the chord between the points (a straight one would not).
    EXPECT_GT(smooth.GetPoint(0.25f).y, 0.5f);
}

TEST(GruvioSplinePath, PathsWithoutASegmentStandOnTheirPoint) {
    const SplinePath none = SplinePath::Through({});
    const SplinePath one = SplinePath::Through({{1, 2, 3}});
    SplinePath broken; // two vertices: not a whole segment
    broken.bezier.controlVerts = {{5, 0, 0}, {6, 0, 0}};
    struct Case {
        const char* what;
        const SplinePath* path;
        Vector3 want;
    };
    const Case cases[] = {
        {"no points: the origin", &none, {0, 0, 0}},
        {"one point", &one, {1, 2, 3}},
        {"half a segment: its first vertex", &broken, {5, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.path->SegmentCount(), 0) << c.what;
        for (float t : {0.0f, 0.5f, 1.0f}) ExpectPathPointNear(c.path->GetPoint(t), c.want, c.what);
        EXPECT_EQ(c.path->GetClosestParam({9, 9, 9}), 0.0f) << c.what;
    }
}

class GruvioSplinePathInScene : public engine::testing::EngineFixture {};

TEST_F(GruvioSplinePathInScene, APathMovesWithItsObjectAndFindsTheNearestParameter) {
    SplinePath path = SplinePath::Through({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    EXPECT_NEAR(path.GetClosestParam({1, 3, 0}), 0.125f, 1e-3f) << "above a quarter of the first segment";
    EXPECT_NEAR(path.GetClosestParam({5, 0, 2}), 0.75f, 1e-3f) << "beside the second segment's middle";

    auto go = engine::GameObject::Create("Path");
    go->transform()->SetPosition({10, 1, 0});
    go->transform()->SetLocalScale(Vector3(0.5f));
    path.space = go->transform();
    ExpectPathPointNear(path.GetPoint(0.5f), {12, 1, 0}, "the corner, moved and scaled with the object");
    EXPECT_NEAR(path.GetClosestParam({12, 1, 0.5f}), 0.625f, 1e-3f) << "a world point near the moved path";
}

} // namespace
} // namespace Gruvio
