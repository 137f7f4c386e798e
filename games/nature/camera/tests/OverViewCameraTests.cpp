// The overview camera's orbit: the glass pulls it in to 40 and pans toward the point under the
// lens no farther than a quarter of the island, a zero point keeps the last one, and after the
// zoom view it starts at a tenth of its distance and pulls back out.
#include "games/nature/camera/tests/CameraRigFixture.h"

#include <gtest/gtest.h>

namespace Feldra::Runtime::Camera::testing {
namespace {

using OverViewCamera = CameraRig;

TEST_F(OverViewCamera, TheGlassPullsTheOrbitInAndPansTowardTheLensWithinAQuarterOfTheIsland) {
    ToOverview();
    // Heading 0: the camera stands toward +z, so the panning starts 20 units from the centre
    // toward +z, at (100, 120), and the look-at point lies CenterDist = 5 beyond it.
    const struct {
        const char* name;
        engine::Vector3 lens;
        engine::Vector2 aim; // x, z of the look-at point once settled
    } cases[] = {
        {"a point near the centre", {110, 1, 110}, {110, 115}},
        {"a point past the reach", {100, 1, 0}, {100, 75}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 180; ++i) {
            overview->ZoomAndAimAt(i == 0 ? c.lens : engine::Vector3(0));
            Frames(1, kDt);
        }
        EXPECT_NEAR(overview->Dist, overview->MagnifierZoomDist, 0.01f);
        EXPECT_NEAR(overview->aim.x, c.aim.x, 0.05f);
        EXPECT_NEAR(overview->aim.z, c.aim.y, 0.05f);
    }
    Seconds(3);
    EXPECT_NEAR(overview->Dist, overview->MagnifierZoomOutDist, 0.01f) << "back once the glass stops asking";
    EXPECT_NEAR(overview->aim.z, 105.0f, 0.05f);
}

TEST_F(OverViewCamera, AfterTheZoomViewTheOrbitStartsCloseAndPullsBackOut) {
    ToOverview();
    const engine::Vector3 orbit = overview->transform()->position() - overview->aim;
    overview->Reset();
    const engine::Vector3 close = overview->transform()->position() - overview->aim;
    EXPECT_NEAR(glm::length(close), glm::length(orbit) * 0.1f, 0.05f);
    Seconds(2);
    EXPECT_NEAR(glm::length(overview->transform()->position() - overview->aim), glm::length(orbit), 0.05f);
}

} // namespace
} // namespace Feldra::Runtime::Camera::testing
