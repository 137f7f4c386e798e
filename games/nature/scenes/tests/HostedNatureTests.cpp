// The nature sandbox hosted by the app as a child meets it: in from the home menu's tile through
// the loader to "Main", the island built, the flight down from the home screen by itself, the
// home button asked twice in one frame leaving once for the home menu, and a second visit on a
// fresh map with one subscriber of the terrain library's updates.
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/OverViewCameraController.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/OverViewToolBar.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/scenes/ShellBridge.h"
#include "games/nature/world/NatureController.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/core/GameObject.h"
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

} // namespace
} // namespace Feldra
