// The real menu hosted by the app: entered from the home menu's tile, the camera flies to the grid,
// the new-level tile opens the main scene, back returns to the grid on its page without a flight,
// and the back key leaves for the shell once, twice in one process.
#include "games/inventions/base/GameState.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/scenes/ShellBridge.h"
#include "games/inventions/scenes/tests/HostedWorkshopFixture.h"

#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"

#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/ImageCompare.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Tinkra {
namespace {

using Scripts::Map::GameState;
using testing::ProjectNavigator;
using testing::State;
namespace Menu = Scripts::GUI::MenuScene;

class MenuHosted : public testing::HostedWorkshopFixture {
protected:
    // The screen as a PNG in the folder, named by the shell's language (run with LANGUAGE=ar for
    // the Arabic one).
    void KeepPicture(const std::filesystem::path& folder) {
        Frames(30); // the grid's fade in
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(tex);
        auto px = tex->GetPixels32();
        const char* language = std::getenv("LANGUAGE");
        engine::testing::SavePng(folder /
                                     ("tinkra_menu_hosted_" + std::string(language ? language : "default") + ".png"),
                                 engine::testing::Image::FromBottomUp(tex->width(), tex->height(),
                                                                      reinterpret_cast<const uint8_t*>(px.data())));
    }
};

TEST_F(MenuHosted, TheNewLevelTileOpensALevelBackReturnsToTheGridAndTheBackKeyLeavesTwiceInOneProcess) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        auto navigator = ProjectNavigator::ExistingInstance();
        ASSERT_TRUE(navigator);
        engine::Ref<PipkinApp::Content::ContentInfo> tinkra;
        for (const auto& c : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
            if (c && c->SubmoduleName() == "Tinkra") tinkra = c;
        ASSERT_TRUE(tinkra);
        ASSERT_TRUE(navigator->TryNavigateToContent(tinkra, false));
        ASSERT_TRUE(WaitFor(State::Content));
        ASSERT_TRUE(SettledOn<Scripts::MenuSceneController>());
        auto* grid = GridAtRest();
        ASSERT_TRUE(grid) << "the camera flies to the grid";
        ASSERT_TRUE(grid->currentPageObject->button) << "the new-level tile";
        if (const char* keep = std::getenv("PIPKIN_KEEP_PICTURES"); keep && visit == 0) KeepPicture(keep);
        // The plain opening: the one-time tutorial, which holds back longer, has its own case.
        engine::PlayerPrefs::SetInt("tinkra_hasPlayedTutorial", 1);
        Tap(grid->currentPageObject->button);
        ASSERT_TRUE(SettledOn<Scripts::MainSceneController>()) << "the tile fades into the main scene";
        EXPECT_TRUE(GameState::Instance().levelToLoad.empty()) << "a new level";

        auto* start = Scripts::LevelStart::Find();
        ASSERT_TRUE(start);
        ASSERT_TRUE(FramesUntil([&] { return start->CameraPanDone; }, 30.0));
        Frames(2);
        BackKey();
        ASSERT_TRUE(SettledOn<Scripts::MenuSceneController>());
        auto* menu = Current<Menu::MenuSceneMenu>();
        ASSERT_TRUE(menu);
        const auto cameraAt = engine::Camera::main()->transform()->position();
        EXPECT_LT(glm::length(cameraAt - menu->cameraLevelSelectTransform->position()), 0.01f)
            << "a return starts at the grid";
        ASSERT_TRUE(GridAtRest());

        const int left = ShellBridge::timesLeft;
        BackKey();
        BackKey();
        ASSERT_TRUE(WaitFor(State::Project));
        EXPECT_EQ(ShellBridge::timesLeft, left + 1) << "the back key leaves once";
        EXPECT_FALSE(engine::Application::quitRequested());
        EXPECT_EQ(GameState::Instance().currentMenuPage, 0) << "leaving forgets the page";
    }
}

} // namespace
} // namespace Tinkra
