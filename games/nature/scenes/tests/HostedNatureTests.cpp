// The nature sandbox hosted by the app as a child meets it: in from the home menu's tile through
// the loader to "Main", the island built, the flight down from the home screen by itself, the
// home button asked twice in one frame leaving once for the home menu, and a second visit on a
// fresh map with one subscriber of the terrain library's updates; the glass carried by a finger
// across the bar onto the island, into the zoom view and back; its day's sound heard, and a tree
// planted where a finger holds.
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/OverViewCameraController.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/OverViewToolBar.h"
#include "games/nature/gui/SpecialButtons.h"
#include "games/nature/gui/TreeBar.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/scenes/ShellBridge.h"
#include "games/nature/world/NatureController.h"

#include "app/startup/tests/HeardSounds.h"
#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace Feldra {
namespace {

namespace Cam = Runtime::Camera;
namespace Nat = Runtime::Nature;

class NatureHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterNatureScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }
    // Into the game as its tile asks, up to the island built behind the loader.
    void Enter() {
        EnterGame("Feldra");
        ASSERT_TRUE(FramesUntil(
            [] {
                auto* world = Nat::NatureController::Instance();
                return world && world->HasMap();
            },
            60.0))
            << "the loader lets \"Main\" in and the world root builds the island";
    }
};

TEST_F(NatureHosted, InFromTheTileDownFromTheHomeScreenAndHomeOnceOnAFreshIslandEachVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first visit" : "second visit");
        Enter();
        auto* world = Nat::NatureController::Instance();
        ASSERT_EQ(world->segments().size(), 100u);
        EXPECT_EQ(NatureLib::OnSegmentsUpdated.Count(), 1u) << "one subscriber: none left from a visit before";
        // The start fade, the home screen and, with the play button inactive at load, the flight
        // down into the overview by itself.
        Frames(6 * 60);
        auto cameras = Cam::CameraController::Instance();
        ASSERT_TRUE(cameras);
        EXPECT_TRUE(cameras->playStarted());
        ASSERT_TRUE(cameras->MainCamera());
        EXPECT_EQ(cameras->MainCamera()->gameObject(), Cam::OverViewCameraController::Instance()->gameObject());
        EXPECT_LT(cameras->MainCamera()->transform()->position().y, 400.0f) << "down from the home screen's 800";
        auto gui = Runtime::Gui::GuiController::Instance();
        ASSERT_TRUE(gui);
        EXPECT_TRUE(gui->overViewToolBar) << "the overview's tool bar is shown";

        // Home asked twice in one frame (a tap and the back key): one way out.
        const int left = ShellBridge::timesLeft;
        cameras->SwitchToHomeFromOverview();
        cameras->SwitchToHomeFromOverview();
        ASSERT_TRUE(WaitFor(State::Project));
        Frames(60);
        EXPECT_EQ(ShellBridge::timesLeft, left + 1);
        EXPECT_EQ(Nat::NatureController::Instance(), nullptr);
        EXPECT_EQ(NatureLib::OnSegmentsUpdated.Count(), 0u);
    }
}

// A finger put down on the glass, slid along the bar over the raise button and up onto the middle
// of the island, and lifted: the glass goes with it (the buttons it crosses let it pass, as the
// tools hold it), the view flies down to the spot and the back button stands in its corner; the
// back button's tap returns to the overview with its bar.
TEST_F(NatureHosted, TheGlassCarriedAcrossTheBarZoomsWhereItIsLetGoAndBackReturns) {
    Enter();
    Frames(10 * 60); // down from the home screen, the bar slid in and open to touches
    auto gui = Runtime::Gui::GuiController::Instance();
    auto cameras = Cam::CameraController::Instance();
    ASSERT_TRUE(gui && cameras && gui->overViewToolBar && gui->overViewToolBar->view);
    auto onScreen = [&](Runtime::Gui::Button* button) {
        const auto p = gui->GuiCamera->WorldToScreenPoint(button->transform()->position());
        return engine::Vector2(p.x, p.y);
    };
    const engine::Vector2 glass = onScreen(gui->overViewToolBar->view->ZoomToolButton);
    const engine::Vector2 raise = onScreen(gui->overViewToolBar->view->RaiseToolButton);
    const engine::Vector2 island(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    auto slide = [&](engine::Vector2 from, engine::Vector2 to, int steps) {
        for (int i = 1; i <= steps; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * (float(i) / float(steps)));
            Frames(1);
        }
    };
    // The tree tool is the bar's first choice: a tap on its button opens the tree bar.
    const engine::Vector2 trees = onScreen(gui->overViewToolBar->view->TreeToolButton);
    auto tap = [&](int finger, engine::Vector2 at) {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Began, at);
        Frames(3);
        engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, at);
        Frames(30);
    };
    tap(2, trees);
    Frames(60);
    ASSERT_TRUE(gui->treeBar && gui->currentToolBar == gui->treeBar.get()) << "the tree bar is open";
    ASSERT_TRUE(gui->treeBar->view && gui->treeBar->view->OakButton);
    const auto oak = gui->GuiCamera->WorldToScreenPoint(gui->treeBar->view->OakButton->transform()->position());
    EXPECT_GT(oak.z, gui->GuiCamera->nearClipPlane()) << "its kinds stand in the interface's view, not on the camera";
    EXPECT_LT(oak.z, gui->GuiCamera->farClipPlane());
    tap(3, trees);
    EXPECT_EQ(gui->currentToolBar, nullptr) << "a second tap closes it";

    engine::Input::InjectTouch(0, engine::TouchPhase::Began, glass);
    Frames(2);
    slide(glass, raise, 8);
    slide(raise, island, 20);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, island);
    Frames(2 * 60);
    ASSERT_TRUE(cameras->MainCamera());
    auto zoom = Cam::ZoomViewCameraController::Instance();
    ASSERT_TRUE(zoom);
    EXPECT_EQ(cameras->MainCamera()->gameObject(), zoom->gameObject()) << "the zoom view's camera took over";
    const auto at = cameras->MainCamera()->transform()->position();
    EXPECT_LT(at.y, 60.0f) << "down near the ground, not at the overview's height";
    ASSERT_TRUE(gui->backButton) << "the zoom view's back button";
    EXPECT_TRUE(gui->backButton->gameObject()->activeInHierarchy());

    tap(1, onScreen(gui->backButton.get()));
    Frames(3 * 60);
    EXPECT_EQ(cameras->MainCamera()->gameObject(), Cam::OverViewCameraController::Instance()->gameObject());
    EXPECT_FALSE(gui->backButton) << "the back button goes with its hide";
}

// What the speakers get, from the audio trace: the sound of the time of day over the island once
// the view is down from the home screen (a visit starts at a random point of the day, so the day's
// or the night's), and a tree planted with its sound where a finger holds on the island (the tree
// tool is the bar's first choice).
TEST_F(NatureHosted, TheDayIsHeardOverTheIslandAndAFingerHeldOnItPlantsATreeWithItsSound) {
    engine::AudioTrace::Start();
    Enter();
    Frames(10 * 60); // down from the home screen, the bar slid in and open to touches
    EXPECT_TRUE(pipkin_test::Heard("(Day|Night)Overview")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_FALSE(pipkin_test::Heard("TreePlanted[0-9]+"));
    const engine::Vector2 island(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, island);
    Frames(150);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, island);
    Frames(30);
    EXPECT_TRUE(pipkin_test::Heard("TreePlanted[0-9]+")) << "heard: " << pipkin_test::HeardClips();
}

} // namespace
} // namespace Feldra
