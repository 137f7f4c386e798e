// The menu scene as a child meets it: the camera's flight to the grid on the first visit and none
// on a return, the sound preference, the back button and back key leaving for the shell once and
// never quitting the app, and a picture of the grid.
#include "MenuFixture.h"

#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISound.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"

#include <cstdlib>

namespace Tinkra::testing {
namespace {

using engine::Vector3;

// The camera, grid and menu are read from the live scene, so a test steps frames and then looks at
// where things have come to. A menu has to be built before these helpers are called, because what
// they find is dereferenced without a check.
class MenuSceneTests : public MenuFixture {
protected:
    Vector3 CameraAt() const { return engine::Camera::main()->transform()->position(); }
    Vector3 LevelSelectPose() const { return engine::GameObject::Find("Camera Level Select")->transform()->position(); }
    float GridAlpha() const {
        return engine::GameObject::Find("LevelGrid")->GetComponent<GamesKit::UIPanel>()->alpha();
    }
};

// Both passes run the same timeline and differ in one flag set before the menu is built: a look
// after 1 frame, one after 45 and one after 135. Only the first visit has a flight to measure, but
// both must end in the same state.
TEST_F(MenuSceneTests, TheFirstVisitFliesToTheGridAndAReturnStartsThere) {
    struct Case {
        const char* name;
        bool returning;
    };
    for (const Case& c : {Case{"first visit", false}, Case{"return from the main scene", true}}) {
        SCOPED_TRACE(c.name);
        // The state outlives a scene, and the first pass ends with didShowMenu true. A new state
        // keeps anything else of that pass out of the next, and the flag is set before Build
        // because the camera's pose one frame later is expected to depend on it.
        GameState::DestroyGameState();
        GameState::Instance().didShowMenu = c.returning;
        Build();
        Frames(1);
        const Vector3 start = CameraAt();
        const float toGrid = glm::length(start - LevelSelectPose());
        // Comparing two booleans tests both directions at once: a return must start within 0.01 of
        // the grid, and a first visit must not.
        EXPECT_EQ(toGrid < 0.01f, c.returning) << "a return starts at the grid";
        EXPECT_TRUE(GameState::Instance().didShowMenu);
        EXPECT_TRUE(menu->zoomedIn);
        Frames(44); // the middle of the flight
        if (!c.returning) {
            const float left = glm::length(CameraAt() - LevelSelectPose());
            // The bounds are shares of this flight's own length, so they hold for any easing: with
            // 20 units to fly, anything between 1 and 19 left passes.
            EXPECT_GT(left, 0.05f * toGrid) << "still flying";
            EXPECT_LT(left, 0.95f * toGrid) << "on its way";
        }
        // This holds on a return too, where the camera is already in place: the grid is still
        // invisible at frame 45.
        EXPECT_LT(GridAlpha(), 0.01f) << "the grid waits for the camera";
        Frames(90);
        EXPECT_LT(glm::length(CameraAt() - LevelSelectPose()), 0.01f);
        EXPECT_NEAR(GridAlpha(), 1.0f, 0.01f) << "the grid faded in when the camera arrived";
        EXPECT_FALSE(menu->playButton->activeSelf()) << "the play button is hidden at the grid";
        // The old menu goes at once and a frame passes, so the next pass's lookups by name find
        // the new objects and not these.
        engine::Object::DestroyImmediate(root);
        Frames(1);
    }
}

TEST_F(MenuSceneTests, TheSoundPreferencePausesTheListenerAndSilencesTheInterface) {
    struct Case {
        int preference;
        bool paused;
        float uiVolume;
    };
    // The value 2 separates the two effects: the interface is silent while the listener keeps
    // running, whereas 0 stops both.
    const Case cases[] = {{1, false, 1.0f}, {0, true, 0.0f}, {2, false, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preference);
        engine::PlayerPrefs::SetInt(Menu::kSoundEnabledKey, c.preference);
        OpenMenu();
        EXPECT_EQ(engine::AudioListener::pause(), c.paused);
        EXPECT_EQ(GamesKit::UISound::volume(), c.uiVolume);
        // Coming back must restore what the preference asks for and not simply unpause: with 0 the
        // listener is still paused afterwards.
        menu->OnApplicationPause(true);
        EXPECT_TRUE(engine::AudioListener::pause());
        menu->OnApplicationPause(false);
        EXPECT_EQ(engine::AudioListener::pause(), c.paused);
        engine::Object::DestroyImmediate(root);
        Frames(1);
    }
}

TEST_F(MenuSceneTests, TheBackKeyLeavesForTheShellOnceAfterHalfASecondAndNeverQuits) {
    // Sound off means the listener is paused while the menu is open. With sound on, the later
    // check that leaving unpauses it would hold without any work being done.
    engine::PlayerPrefs::SetInt(Menu::kSoundEnabledKey, 0);
    Build();
    Frames(1);
    // Pressed in the first half second: nothing.
    BackKey(true);
    BackKey(false);
    EXPECT_EQ(Leaves(), 0);
    Rest(); // past the half second, the grid at rest
    BackKey(true);
    // The leave is counted while the key is still down, so it is the press that counts and not the
    // release.
    EXPECT_EQ(Leaves(), 1);
    EXPECT_FALSE(engine::AudioListener::pause()) << "leaving unpauses the listener";
    BackKey(false);
    // The screen button and the key share one departure: a tap and a second press after the first
    // leave the count at 1.
    Tap(engine::GameObject::Find("BackButton"));
    BackKey(true);
    BackKey(false);
    EXPECT_EQ(Leaves(), 1) << "only the first press leaves";
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(MenuSceneTests, TheBackKeyInTheOpeningViewLeavesForTheShellAndDoesNotQuit) {
    OpenMenu();
    Frames(120);
    menu->PlayButtonClicked(false); // back to the opening view, as the play button toggles it
    Frames(120);
    // These two are preconditions. If the menu were still at the grid, the press below would
    // repeat the test above and say nothing about the opening view.
    ASSERT_FALSE(menu->zoomedIn);
    ASSERT_TRUE(menu->canExitApp);
    BackKey(true);
    BackKey(false);
    EXPECT_EQ(Leaves(), 1);
    EXPECT_FALSE(engine::Application::quitRequested()) << "a game never quits the app";
}

TEST_F(MenuSceneTests, APictureOfTheGrid) {
    const std::vector<std::vector<uint8_t>> colours = {{242, 107, 91},  {126, 200, 87}, {78, 166, 224}, {255, 215, 90},
                                                       {143, 123, 220}, {245, 160, 60}, {95, 191, 174}};
    // Each level gets a colour of its own, so the colour seen in a tile tells which level it
    // shows.
    for (size_t n = 0; n < colours.size(); ++n) SaveLevel(static_cast<int>(n), colours[n]);
    OpenMenu();
    Frames(150);
    const auto image = ScreenImage();
    ASSERT_GT(image.width, 0);
    // The sixth tile (slot 5, lower right) shows its level's thumbnail: level 2's blue.
    const engine::Vector3 slot5 =
        uiCamera->WorldToScreenPoint(grid->currentPageObject->items[5]->transform()->position());
    // Screen points count y from the bottom and image rows from the top, hence the flip: in a
    // picture 600 high, y 200 is row 399.
    const uint8_t* px = image.At(static_cast<int>(slot5.x), image.height - 1 - static_cast<int>(slot5.y));
    // The colour has been through a thumbnail and the renderer, so each channel may be off by 8:
    // red passes from 70 to 86.
    EXPECT_NEAR(px[0], 78, 8);
    EXPECT_NEAR(px[1], 166, 8);
    EXPECT_NEAR(px[2], 224, 8);
    // The picture is written only when the variable names a folder; an ordinary run leaves no file
    // behind.
    if (const char* keep = std::getenv("PIPKIN_KEEP_PICTURES"))
        engine::testing::SavePng(std::filesystem::path(keep) / "tinkra_menu_grid.png", image);
}

} // namespace
} // namespace Tinkra::testing
