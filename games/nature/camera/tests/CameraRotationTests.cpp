// The globe: a drag turns both cameras, the opposite way in the overview from the zoom view, and
// the turn brakes at the finger's friction while it rests and the free friction without it.
#include "games/nature/camera/tests/CameraRigFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Feldra::Runtime::Camera::testing {
namespace {

class Globe : public CameraRig {
protected:
    engine::Vector2 GlobeOnScreen() const {
        const engine::Vector3 s = guiCamera->WorldToScreenPoint(globe->Globe->position());
        return {s.x, s.y};
    }
    // One frame of the finger at `p`: pressed in its first frame, lifted when `released`.
    void Finger(engine::Vector2 p, bool pressed, bool released) {
        using GamesKit::Zuduze::STTouchState;
        if (pressed) finger = Record(3, p);
        finger->Position = p;
        finger->State = pressed ? STTouchState::Press : released ? STTouchState::Release : STTouchState::Hold;
        globe->OnTouch({finger});
        if (pressed) claimed = finger->Used;
        Frames(1, kDt);
    }
    GamesKit::Zuduze::STTouchRef finger;
    // The heading the camera stands at from its look-at point, in radians.
    static float Heading(const engine::Vector3& camera, const engine::Vector3& aim) {
        return std::atan2(camera.x - aim.x, camera.z - aim.z);
    }
    bool claimed = false;
};

TEST_F(Globe, DraggingTheGlobeTurnsBothCamerasOppositeWaysInTheTwoViews) {
    ToOverview();
    const struct {
        CameraViewMode view;
        float sign; // of the turn for a rightward drag
    } cases[] = {{CameraViewMode::OverView, +1}, {CameraViewMode::ZoomView, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view));
        if (c.view == CameraViewMode::ZoomView) {
            controller->SwitchToZoomView({100, 1, 100});
            Seconds(2);
            ASSERT_EQ(controller->mainCamera, zoom.get());
        }
        const float before = globe->Rotation;
        const engine::Vector2 p = GlobeOnScreen();
        Finger(p, true, false);
        EXPECT_TRUE(claimed);
        EXPECT_TRUE(globe->Active());
        for (int i = 1; i <= 20; ++i) Finger(p + engine::Vector2(4.0f * i, 0), false, false);
        Finger(p + engine::Vector2(80, 0), false, true);
        EXPECT_FALSE(globe->Active());
        Seconds(0.5);
        const float turned = globe->Rotation - before;
        EXPECT_GT(turned * c.sign, 0.01f);
        // The camera on screen stands at the new heading once it has eased there.
        Seconds(1.5);
        const float r = globe->Rotation;
        if (c.view == CameraViewMode::OverView) {
            EXPECT_NEAR(
                std::remainder(Heading(overview->transform()->position(), overview->aim) - r, 2 * engine::Mathf::PI), 0,
                0.02f);
        } else {
            EXPECT_NEAR(std::remainder(Heading(zoom->transform()->position(), zoom->aim) - r, 2 * engine::Mathf::PI), 0,
                        0.02f);
        }
    }
}

TEST_F(Globe, AFingerOffTheGlobeIsNotTaken) {
    Frames(1, kDt);
    Finger(GlobeOnScreen() + engine::Vector2(0, 400), true, false);
    EXPECT_FALSE(claimed);
    EXPECT_FALSE(globe->Active());
}

TEST_F(Globe, ARestingFingerBrakesAtItsFrictionAndAFreeGlobeAtTheOther) {
    Frames(1, kDt);
    const struct {
        const char* name;
        bool fingerResting;
        float perSecond;
    } cases[] = {{"finger resting", true, 2}, {"no finger", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        globe->accel = 1.0f;
        const engine::Vector2 p = GlobeOnScreen();
        if (c.fingerResting) Finger(p, true, false);
        for (int i = 0; i < 15; ++i) {
            if (c.fingerResting) Finger(p, false, false);
            else Frames(1, kDt);
        }
        EXPECT_NEAR(globe->accel, 1.0f - c.perSecond * 15 * static_cast<float>(kDt), 0.04f);
        if (c.fingerResting) Finger(p, false, true);
    }
}

} // namespace
} // namespace Feldra::Runtime::Camera::testing
