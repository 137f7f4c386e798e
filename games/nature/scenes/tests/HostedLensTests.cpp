// The magnifying glass on the real "Main", pulled out as a child does: a tap on the zoom button
// brings the lens out of the button at 50 % of the screen's width and 30 % of its height, ten
// times its parked size and 1.03 times that after its first second; dragged, it leans with its side
// of the screen and brings the overview camera closer over the spot under it; dragged back over
// its button it stops aiming and, let go there, puts itself back without zooming.
#include "games/nature/scenes/tests/NatureHostedFixture.h"

#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/OverViewCameraController.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/MagnifyingGlass.h"
#include "games/nature/gui/OverViewToolBar.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/tools/ZoomTool.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Feldra {
namespace {

namespace Cam = Runtime::Camera;
namespace Gui = Runtime::Gui;
namespace Nat = Runtime::Nature;

// Drives the lens through injected touches and stepped frames, then reads back its place, scale,
// lean, sounds and effect on the overview camera. SetUp enters the island and keeps raw pointers
// to the interface, the lens and its button, which both tests share; they are valid only while
// that scene lives. Positions are compared in screen pixels, so world points first go through the
// interface camera. Touches take effect over the frames stepped after them, so each injection is
// followed by Frames before anything is checked.
class HostedLens : public NatureHostedFixture {
protected:
    void SetUp() override {
        NatureHostedFixture::SetUp();
        // Started before the island is entered, so a later check that a clip was not heard covers
        // the whole run, not just the last gesture.
        engine::AudioTrace::Start();
        // A fatal assertion inside a helper returns only from that helper; this wrapper also ends
        // SetUp, so the pointers below are not looked up without an island.
        ASSERT_NO_FATAL_FAILURE(EnterIsland());
        Frames(10 * 60); // down from the home screen, the bar slid in and open to touches
        gui = Gui::GuiController::Instance().get();
        ASSERT_TRUE(gui && gui->overViewToolBar && gui->overViewToolBar->view);
        glass = gui->magnifyingGlass.get();
        ASSERT_TRUE(glass);
        // The cast gives null when the view's button is of another type, which the assertion below
        // turns into a stop.
        button = dynamic_cast<Gui::ZoomToolButton*>(gui->overViewToolBar->view->ZoomToolButton);
        ASSERT_TRUE(button) << "the overview bar's zoom button is the glass's button";
    }
    // Drops the depth and keeps the pixel position, the same units the injected touches use.
    engine::Vector2 OnScreen(const engine::Vector3& world) const {
        const auto p = gui->GuiCamera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::Vector2 Screen(float fx, float fy) const {
        return {static_cast<float>(engine::Screen::width()) * fx, static_cast<float>(engine::Screen::height()) * fy};
    }
    // Moves finger 0 only: the caller must already have put it down and must lift it later.
    // Counting from 1 skips the starting point and lands exactly on the end; with 20 steps each
    // frame covers a twentieth of the way.
    void Slide(engine::Vector2 from, engine::Vector2 to, int steps) {
        for (int i = 1; i <= steps; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * (float(i) / float(steps)));
            Frames(1);
        }
    }
    float Lean() const {
        // The angle is read as 0 to 360, so a lean to the negative side comes back large: 328.5
        // becomes -31.5.
        float z = glass->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    Gui::GuiController* gui = nullptr;
    Gui::MagnifyingGlass* glass = nullptr;
    Gui::ZoomToolButton* button = nullptr;
};

TEST_F(HostedLens, ATapOnTheZoomButtonBringsTheLensOutAtHalfTheWidthAndThirtyPercentUpTenTimesItsSize) {
    EXPECT_EQ(glass->ZoomToolButton, button) << "the button made itself the glass's own when it started";
    ASSERT_TRUE(glass->rend);
    EXPECT_FALSE(glass->rend->enabled()) << "parked: the button's icon shows, not the lens";
    EXPECT_TRUE(button->IconShown());
    const float parked = glass->originalScale.x;

    const engine::Vector2 at = OnScreen(button->transform()->position());
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, at);
    Frames(3);
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, at);
    Frames(4);
    EXPECT_TRUE(glass->rend->enabled());
    EXPECT_FALSE(button->IconShown()) << "the lens came out of the button";
    ASSERT_TRUE(button->SelectedTarget);
    EXPECT_TRUE(button->SelectedTarget->IsChildOf(button->transform().get())) << "its own icon, not the template's";
    // Passing true takes in inactive children too, the very state the icon's pictures should be in
    // here.
    for (auto& picture : button->GetComponentsInChildren<engine::Renderer>(true))
        if (picture->transform()->IsChildOf(button->SelectedTarget.get())) {
            EXPECT_FALSE(picture->gameObject()->activeInHierarchy()) << "the icon is not drawn while the lens is out";
        }
    // The margin stops at 10.2, so a lens already at its later 10.3 would fail here.
    EXPECT_NEAR(glass->transform()->localScale().x / parked, 10.0f, 0.2f) << "ten times its size at once";
    EXPECT_TRUE(pipkin_test::Heard("SelectMagnifier[0-9]+")) << "heard: " << pipkin_test::HeardClips();
    Frames(90);
    const engine::Vector2 rest = OnScreen(glass->transform()->position());
    EXPECT_NEAR(rest.x, Screen(0.5f, 0.3f).x, 2.0f);
    EXPECT_NEAR(rest.y, Screen(0.5f, 0.3f).y, 2.0f);
    EXPECT_NEAR(glass->transform()->localScale().x / parked, 10.3f, 0.02f) << "and 1.03 times that after a second out";
    EXPECT_TRUE(glass->MagnifierOut());
    EXPECT_NEAR(button->pressedLerp, 1.0f, 1e-4f) << "the chosen button's icon stands lifted while its lens is out";
}

TEST_F(HostedLens, DraggedTheLensLeansWithItsSideAimsTheCameraAndOverItsButtonPutsItselfBack) {
    auto* overview = Cam::OverViewCameraController::Instance();
    ASSERT_TRUE(overview);
    // Read before the finger goes down, as the baseline for both the closer view and the return at
    // the end.
    const float resting = overview->Dist;
    const engine::Vector2 zoomAt = OnScreen(button->transform()->position());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, zoomAt);
    Frames(2);
    engine::Vector2 finger = zoomAt;
    // The leans fit 90 degrees times the offset from the middle as a share of the width: (0.85 -
    // 0.5) * 90 = 31.5, and 0.15 gives the same with the sign turned.
    const struct {
        float fx;
        float lean;
    } cases[] = {{0.85f, 31.5f}, {0.15f, -31.5f}, {0.5f, 0.0f}};
    // One unbroken drag: each case starts where the last one ended, and the finger is not lifted
    // between them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fx);
        const engine::Vector2 to = Screen(c.fx, 0.55f);
        Slide(finger, to, 20);
        finger = to;
        // The finger rests so that the lens and camera can settle before they are measured.
        Frames(60);
        EXPECT_TRUE(glass->MagnifierOut());
        EXPECT_NEAR(Lean(), c.lean, 0.5f);
        const engine::Vector2 centre = glass->ScreenCoordCenterMagnifier();
        EXPECT_NEAR(glm::length(centre - to), 0.0f, 2.0f) << "the ring's middle under the finger";
        auto* tools = Nat::ToolController::Instance().get();
        ASSERT_TRUE(tools);
        const engine::Vector3 under = tools->ScreenToMapPos(centre);
        EXPECT_NEAR(overview->aimPosition.x, under.x, 0.5f) << "the camera aims at the spot under the lens";
        EXPECT_NEAR(overview->aimPosition.z, under.z, 0.5f);
        EXPECT_LT(overview->Dist, resting - 5.0f) << "and comes closer";
    }
    // Back over its button: not out, eased into the icon's place; let go there, no zoom.
    Slide(finger, zoomAt, 20);
    Frames(30);
    EXPECT_FALSE(glass->MagnifierOut());
    const engine::Vector2 icon = OnScreen(button->SelectedTarget->position());
    const engine::Vector2 lens = OnScreen(glass->transform()->position());
    EXPECT_NEAR(lens.x, icon.x, 3.0f);
    EXPECT_NEAR(lens.y, icon.y, 3.0f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, zoomAt);
    Frames(60);
    auto cameras = Cam::CameraController::Instance();
    ASSERT_TRUE(cameras && cameras->MainCamera());
    // One side is a camera and the other a controller, so the objects they sit on are compared.
    EXPECT_EQ(cameras->MainCamera()->gameObject(), overview->gameObject()) << "still over the island";
    EXPECT_TRUE(pipkin_test::Heard("PutBackMagnifier[0-9]+")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_FALSE(pipkin_test::Heard("ZoomIn[0-9]+"));
    EXPECT_FALSE(glass->rend->enabled());
    EXPECT_TRUE(button->IconShown());
    Frames(60);
    EXPECT_GT(overview->Dist, resting - 1.0f) << "the camera goes back out once the lens stops asking";
}

} // namespace
} // namespace Feldra
