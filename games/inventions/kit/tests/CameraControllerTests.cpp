// The orbit camera: drags and pinches against its limits, the angle wrap, the orbit lock after a
// pan step, the smooth follow in the middle of its curve, and the placement's aim height.
#include "games/inventions/kit/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Tinkra::Scripts::TouchControl {
namespace {

// Builds cameras whose starting state the tests can calculate from: yaw and pitch 0, ideal
// distance 10.
class OrbitCamera : public engine::testing::EngineFixture {
protected:
    // A camera orbiting a target at `at`, started by one frame.
    engine::Ref<CameraController> Orbit(const engine::Vector3& at = {0, 0, 0}, bool smooth = true) {
        auto aim = engine::GameObject::Create("Target");
        aim->transform()->SetPosition(at);
        auto go = engine::GameObject::Create("Main Camera");
        auto camera = go->AddComponent<CameraController>();
        // The target and the smoothing flags are set before the first frame, so the controller
        // already has them when it starts.
        camera->target = aim->transform();
        camera->smoothMotion = smooth;
        camera->smoothPanning = smooth;
        Frames(1);
        return camera;
    }
};

TEST_F(OrbitCamera, DragsTurnByTheirPixelsWithinTheLimits) {
    const struct {
        const char* name;
        engine::Vector2 delta;
        float yaw, pitch;
    } cases[] = {
        {"100 px right: +160 degrees, yaw unlimited", {100, 0}, 160, 0},
        {"100 px down: +160 pitch, stopped at 80", {0, -100}, 0, 80},
        {"10 px up: pitch lowered 16", {0, 10}, 0, -16},
        {"100 px up: stopped at -20", {0, 100}, 0, -20},
        {"300 px left: -480, no wrap without yaw limits", {-300, 0}, -480, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new camera for each case, because drags add to the ideal angles and would carry over
        // into the next case.
        auto camera = Orbit();
        // A pixel turns 1.6 degrees. Rightward movement raises the yaw, while a positive y lowers
        // the pitch, so {0, 10} gives -16. The ideal angles change during the call, with no frame
        // needed.
        camera->OnDragMove({0, 0}, c.delta);
        EXPECT_NEAR(camera->IdealYaw(), c.yaw, 1e-3f);
        EXPECT_NEAR(camera->IdealPitch(), c.pitch, 1e-3f);
    }
}

TEST_F(OrbitCamera, APinchMovesTheIdealDistanceWithinItsLimits) {
    // The distance falls by 2 for each unit of pinch from the starting 10, then is held between 1
    // and 20. A delta of 3 gives 4; 10 would give -10 and stops at 1; -30 would give 70 and stops
    // at 20.
    const struct { float delta, distance; } cases[] = {{3, 4}, {10, 1}, {-3, 16}, {-30, 20}, {0, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        auto camera = Orbit();
        camera->OnPinchMove({0, 0}, {1, 1}, c.delta);
        EXPECT_FLOAT_EQ(camera->IdealDistance(), c.distance);
    }
    // With zooming disallowed, the same pinch of 3 that gave 4 above leaves the distance at 10.
    auto fixed = Orbit();
    fixed->allowPinchZoom = false;
    fixed->OnPinchMove({0, 0}, {1, 1}, 3);
    EXPECT_FLOAT_EQ(fixed->IdealDistance(), 10.0f);
}

TEST_F(OrbitCamera, AnglesWrapOnceThenClamp) {
    const struct {
        float angle, min, max, expected;
    } cases[] = {
        {-400, -20, 80, -20}, // -40 after the wrap, then the limit
        {-400, -50, 80, -40}, {400, 0, 80, 40}, {370, -360, 360, 10}, {-721, -360, 360, -360}, {45, -20, 80, 45},
    };
    // Just one turn is added or taken away, and only beyond 360 either way. So -721 becomes -361,
    // still out of range, and the clamp brings it to -360, while 370 becomes 10.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CameraController::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;

    auto camera = Orbit();
    camera->SetIdealPitch(-400);
    EXPECT_FLOAT_EQ(camera->IdealPitch(), -20.0f);
    // Without the pitch clamp the value is stored as given: the wrap is skipped along with the
    // limits, so -400 stays -400.
    camera->clampPitchAngle = false;
    camera->SetIdealPitch(-400);
    EXPECT_FLOAT_EQ(camera->IdealPitch(), -400.0f);
    // Yaw is free until clampYawAngle is set; from then on it goes through its own limits, and 100
    // stops at 30.
    camera->clampYawAngle = true;
    camera->minYaw = -30;
    camera->maxYaw = 30;
    camera->SetIdealYaw(100);
    EXPECT_FLOAT_EQ(camera->IdealYaw(), 30.0f);
}

TEST_F(OrbitCamera, AFingerLiftedFromAPanDoesNotTurnForAQuarterSecond) {
    auto camera = Orbit();
    camera->allowPanning = true;
    camera->OnTwoFingerDragMove({0, 0}, {50, 0});
    // 50 px right slides the offset one unit left along the camera's right axis.
    EXPECT_NEAR(camera->IdealPanOffset().x, -1.0f, 1e-5f);
    // This drag comes in the same frame as the pan, as when one of two fingers lifts first, and
    // must not turn the camera.
    camera->OnDragMove({0, 0}, {10, 0});
    EXPECT_FLOAT_EQ(camera->IdealYaw(), 0.0f);
    // The lock lasts 0.25 s, so the test looks one step on each side of it: 14 frames are still
    // inside, 16 are past it. The ignored drag at frame 14 doesn't start the lock again.
    Frames(14); // 0.233 s
    camera->OnDragMove({0, 0}, {10, 0});
    EXPECT_FLOAT_EQ(camera->IdealYaw(), 0.0f);
    Frames(2); // 0.267 s
    camera->OnDragMove({0, 0}, {10, 0});
    // Exactly one drag's worth, 10 px at 1.6 degrees: the two ignored drags are dropped, not saved
    // up.
    EXPECT_FLOAT_EQ(camera->IdealYaw(), 16.0f);

    // Inverted, the same 50 px adds one unit where it took one away, which brings the offset from
    // -1 back to about 0. ResetPanning then makes it exactly zero.
    camera->invertPanningDirections = true;
    camera->OnTwoFingerDragMove({0, 0}, {50, 0});
    EXPECT_NEAR(camera->IdealPanOffset().x, 0.0f, 1e-5f);
    camera->ResetPanning();
    EXPECT_EQ(camera->IdealPanOffset(), engine::Vector3(0.0f));

    auto locked = Orbit();
    locked->OnTwoFingerDragMove({0, 0}, {50, 0});
    EXPECT_EQ(locked->IdealPanOffset(), engine::Vector3(0.0f)) << "panning is off by default";
}

TEST_F(OrbitCamera, ActualValuesFollowTheIdealOnesByTheirRates) {
    auto camera = Orbit();
    camera->OnPinchMove({0, 0}, {1, 1}, 3); // ideal distance 4
    camera->OnDragMove({0, 0}, {100, -25}); // ideal yaw 160, pitch 40
    Frames(1);
    // One frame of 1/60 s moves 3/60 of the way (zoom) and 4/60 (orbit).
    EXPECT_NEAR(camera->Distance(), 10.0f - 6.0f * 0.05f, 1e-4f);
    EXPECT_NEAR(camera->Yaw(), 160.0f / 15.0f, 1e-3f);
    EXPECT_NEAR(camera->Pitch(), 40.0f / 15.0f, 1e-3f);
    Frames(1);
    EXPECT_NEAR(camera->Distance(), 9.7f - 5.7f * 0.05f, 1e-4f);
    // Ten seconds of frames, enough for the remaining gap to fall below the tolerances.
    Frames(600);
    EXPECT_NEAR(camera->Distance(), 4.0f, 1e-3f);
    EXPECT_NEAR(camera->Yaw(), 160.0f, 1e-2f);

    // With smoothing off the actual distance takes the ideal value in a single frame.
    auto direct = Orbit({0, 0, 0}, false);
    direct->OnPinchMove({0, 0}, {1, 1}, 3);
    Frames(1);
    EXPECT_FLOAT_EQ(direct->Distance(), 4.0f);
}

TEST_F(OrbitCamera, TheCameraAimsHalfwayToHeightTwo) {
    const struct {
        engine::Vector3 target;
        float yaw, pitch;
        engine::Vector3 expected;
    } cases[] = {
        {{0, 0, 0}, 0, 0, {0, 1, -10}},
        {{0, 6, 0}, 0, 0, {0, 4, -10}},
        {{2, 0, 3}, 90, 45, {2 - 7.0710678f, 1 + 7.0710678f, 3}},
        {{-1, 4, 5}, 180, 0, {-1, 3, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        // Smoothing is off so that one frame puts the camera at its final place.
        auto camera = Orbit(c.target, false);
        camera->SetIdealYaw(c.yaw);
        camera->SetIdealPitch(c.pitch);
        Frames(1);
        // The camera stands 10 units behind the aim point, against its own forward direction. For
        // target {2, 0, 3} at yaw 90 and pitch 45 the aim is {2, 1, 3}; 10 units back is 7.071
        // less in x and 7.071 more in y.
        const engine::Vector3 p = camera->transform()->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-3f);
        // Going forward from the camera by its distance must land on the aim point, which ties the
        // rotation to the position.
        const engine::Vector3 aim = p + camera->Distance() * camera->transform()->forward();
        EXPECT_NEAR(aim.y, CameraController::GetHeightOffsettedPosition(c.target).y, 1e-3f);
    }
    // Only the height is shifted, to the mean of the target's height and 2: 0 gives 1 and 6 gives
    // 4.
    EXPECT_FLOAT_EQ(CameraController::GetHeightOffsettedPosition({0, 0, 0}).y, 1.0f);
    EXPECT_FLOAT_EQ(CameraController::GetHeightOffsettedPosition({0, 6, 0}).y, 4.0f);
}

// A controller with no target must get through its start, a drag and its frame updates, leaving
// the ideal yaw and the placed position untouched.
TEST_F(OrbitCamera, WithoutATargetInputIsIgnoredAndTheCameraStays) {
    auto go = engine::GameObject::Create("Main Camera");
    go->transform()->SetPosition({3, 4, 5});
    auto camera = go->AddComponent<CameraController>();
    Frames(1);
    camera->OnDragMove({0, 0}, {100, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(camera->IdealYaw(), 0.0f);
    EXPECT_EQ(go->transform()->position(), engine::Vector3(3, 4, 5));
}

TEST_F(OrbitCamera, StartReadsTheCamerasPlacedAngles) {
    auto aim = engine::GameObject::Create("Target");
    auto go = engine::GameObject::Create("Main Camera");
    // Turned before the first frame, since the controller takes its ideal angles from the
    // transform as it starts: pitch from x, yaw from y.
    go->transform()->SetEulerAngles({30, 200, 0});
    auto camera = go->AddComponent<CameraController>();
    camera->target = aim->transform();
    camera->initialDistance = 30; // beyond the limit: the ideal is clamped, the actual is not
    Frames(1);
    EXPECT_NEAR(camera->IdealPitch(), 30.0f, 1e-3f);
    EXPECT_NEAR(camera->IdealYaw(), 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->IdealDistance(), 20.0f);
    EXPECT_GT(camera->Distance(), 20.0f);
}

} // namespace
} // namespace Tinkra::Scripts::TouchControl
