// The ghost house hosted by the app: entered through the project navigator as a tile tap asks,
// played into its first room, left through its own home button back to the home menu, and
// entered again in the same process.
#include "games/ghost_house/tests/HostedHouseFixture.h"

#include "games/ghost_house/core/GameFlow.h"
#include "games/ghost_house/core/GameScenes.h"
#include "games/ghost_house/core/RoomsHandler.h"
#include "games/ghost_house/core/ShellBridge.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "app/startup/AppStartup.h"
#include "menu/scene/MenuScene.h"

#include "hosting/HostingEntryPoints.h"
#include "hosting/project/ProjectInfo.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Localization/LocalizationSettings.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

namespace Wispen {
namespace {

using PipkinApp::Project::ProjectNavigator;

// Runs the whole app at 640 by 360 and reaches the game as one of its content entries, so these
// tests cross the app's own navigation instead of loading a game scene directly.
class GhostHosted : public testing::HostedHouseFixture {
protected:
    void SetUp() override {
        HostedHouseFixture::SetUp();
        StartApp(640, 360);
    }
    // Walks the current project's content list and returns the first entry whose submodule name
    // matches, skipping null entries. With no match the result is null, which the test has to
    // check before it navigates.
    engine::Ref<PipkinApp::Content::ContentInfo> Wispen() {
        for (const auto& c : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
            if (c && c->SubmoduleName() == "Wispen") return c;
        return nullptr;
    }
};

TEST_F(GhostHosted, EnteredFromTheShellPlayedAndLeftByItsHomeButtonTwice) {
    auto navigator = ProjectNavigator::ExistingInstance();
    ASSERT_TRUE(navigator);
    auto wispen = Wispen();
    ASSERT_TRUE(wispen);
    // Both visits use the same navigator and content entry in one process, so statics left behind
    // by the first visit are still there when the second begins.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(navigator->TryNavigateToContent(wispen, false));
        ASSERT_TRUE(WaitFor(State::Content));
        // Main, the opening, the title (which starts by itself) and the base with its first room.
        ASSERT_TRUE(FramesUntil([] { return RoomsHandler::CurrentRoomName() == RoomsHandler::HALLWAY_NORTH; }, 60.0));
        engine::Ref<WispenUIManager> ui;
        // The manager is looked up again on each frame because it exists only once its scene has
        // loaded. An alpha of exactly 1 means the button has finished fading in, and the same
        // reference is used for the click further down.
        ASSERT_TRUE(FramesUntil(
            [&] {
                ui = engine::Object::FindObjectOfType<WispenUIManager>();
                return ui && ui->buttonAlpha() == 1.0f;
            },
            30.0));
        ASSERT_TRUE(GhostContainer::instance);
        // The game's clock runs from its set-up, on into the second visit.
        ASSERT_TRUE(RoomsHandler::RHandler);
        EXPECT_TRUE(RoomsHandler::RHandler->CountingGameTime());
        // Copied before the 30 frames run, because the total is a static that moves on underneath
        // the test.
        const float counted = RoomsHandler::totalGameTime;
        EXPECT_GT(counted, 0.0f);
        Frames(30);
        EXPECT_GT(RoomsHandler::totalGameTime, counted);
        // Read just before the click, so the wait below looks for a rise of one and not for a
        // fixed total. If it reads 1 here on the second visit, the test waits for 2.
        const int left = ShellBridge::timesLeft;
        ui->OnHomeButtonClick();
        ASSERT_TRUE(FramesUntil([&] { return ShellBridge::timesLeft == left + 1; }, 30.0));
        ASSERT_TRUE(WaitFor(State::Project));
        EXPECT_FALSE(VirtualTouch::VTHandler) << "the touch handler goes with the game";
        // Two things must hold over the loaded scenes: none may lie under the games folder, and at
        // least one must be the project's main scene. The flag gathers the second across the loop.
        bool atHome = false;
        for (const auto& loaded : engine::SceneManager::GetLoadedScenes()) {
            EXPECT_EQ(loaded.path().find("Assets/Games/"), std::string::npos) << loaded.path();
            atHome = atHome || loaded.path() == PipkinApp::Project::ProjectInfo::Instance()->MainScene().AssetPath();
        }
        EXPECT_TRUE(atHome) << "back in the project's main scene";
        // Checked at the end of both passes; after the first, the second entry starts from this
        // value.
        EXPECT_TRUE(MainSceneStarter::shouldOpenTheGame) << "the next entry opens the game again";
    }
}

} // namespace
} // namespace Wispen
