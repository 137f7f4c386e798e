// The kitchen hosted by the app as a child meets it: in from the home menu's tile through the
// intro to character select, a plate chosen, the loading scene, the kitchen on the character view
// (its first tool), over to the cutting board and back to the character view with the chosen
// character, back to character select with "Game"
// unloaded, and home with the game's statics put back; the next visit comes in the same way with
// another character. In character select a first Back goes home and a second quits the app. A tool
// scene that never brings up its tool root is waited for a while, logged and left for the
// character view, so the screen is never left covered with touch off. The tray button waits at
// the kitchen's lower right, the close-tray button below the view. A finger held from character
// select into the kitchen is let go, without a warning, until it lifts. The visits store nothing.
// What the speakers get: character select's music, the girl's plate pressed and let go, and the
// kitchen's music once the board is up.
#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/LayerMask.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/scenes/ShellBridge.h"
#include "games/cooking/scenes/tests/KitchenHostedFixture.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"
#include "games/cooking/tray/TrayController.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "app/startup/tests/HeardSounds.h"
#include "menu/scene/MenuScene.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brasko {
namespace {

class KitchenHosted : public testing::KitchenHostedFixture {
protected:
    static engine::Vector2 OnScreen(const engine::Ref<engine::GameObject>& go, const engine::Camera& camera,
                                    engine::Vector3 offset = engine::Vector3(0.0f)) {
        const auto p = camera.WorldToScreenPoint(go->transform()->position() + offset);
        return {p.x, p.y};
    }
    // The kitchen opens on the character view; from there the loader is asked for the board.
    void OnToTheBoard() {
        ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0))
            << "the kitchen opens on the character view";
        ToolLoader::Instance()->Load(SceneNames::CuttingBoard);
        ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CuttingBoard); }, 60.0)) << "over to the board";
    }
    void TapBack() {
        auto back = engine::GameObject::Find("BackButton");
        ASSERT_TRUE(back);
        auto gui = engine::GameObject::Find("GUICamera")->GetComponent<engine::Camera>();
        Tap(OnScreen(back, *gui));
    }
    void BackKey() {
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
        Frames(1);
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
        Frames(1);
    }
};

TEST_F(KitchenHosted, InFromTheTileThroughTheKitchenBackAndHomeThenInAgain) {
    // (the kitchen stores nothing: the folders it could write to read the same after both visits)
    Frames(10);
    const auto before = WritableFolders();
    const Character picks[] = {Character::BOY, Character::MONSTER};
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        const int left = ShellBridge::timesLeft;
        EnterCharacterSelect();
        EXPECT_EQ(CharacterChoice::CharacterToLoad, Character::GIRL) << "no earlier choice is reused";
        TapPlate(picks[visit]);
        OnToTheBoard();
        EXPECT_EQ(CharacterChoice::CharacterToLoad, picks[visit]);
        EXPECT_TRUE(engine::GameObject::Find("CuttingBoard"));

        TapBack();
        ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0)) << "back: the character view";
        EXPECT_FALSE(engine::GameObject::Find("CuttingBoard")) << "one tool scene at a time";
        auto eater = engine::GameObject::Find(CharacterName(picks[visit]));
        ASSERT_TRUE(eater) << "the chosen character sits at the table";
        EXPECT_EQ(eater->tag(), "Eater");
        EXPECT_FALSE(CharacterChoice::DoGreetingAnimation) << "read and cleared by the eater";

        TapBack();
        ASSERT_TRUE(FramesUntil(&InCharacterSelect, 60.0)) << "back again: character select, the kitchen gone";
        EXPECT_TRUE(CharacterChoice::GoDirectlyToChracterScene == false) << "cleared as character select starts";
        EXPECT_FALSE(engine::GameObject::Find("BackButton"));
        // The kitchen's single-instance parts went before it unloaded: character select's own
        // touch manager and sound player are the ones reached.
        ASSERT_TRUE(DedozaZazad::Instance());
        EXPECT_EQ(DedozaZazad::Instance()->gameObject()->scene().path(), ScenePath(SceneNames::CharacterSelect));
        ASSERT_TRUE(VovadiDudov::Instance());
        ASSERT_TRUE(HardwareButtons::Instance());

        auto menu = StartMenuTest::Instance();
        Tap(OnScreen(menu->newHomeButton, *engine::Camera::main()));
        ASSERT_TRUE(WaitFor(State::Project)) << "home";
        EXPECT_EQ(ShellBridge::timesLeft, left + 1);
        EXPECT_EQ(CharacterChoice::CharacterToLoad, Character::GIRL) << "the statics went back on the way home";
        EXPECT_FALSE(StartMenuTest::Instance());
    }
    Frames(10);
    ExpectUnchanged(before);
}

// The audio trace: character select's music from the entry on; the girl's plate tapped sounds its
// press and the girl's own release, and the kitchen's music follows onto the cutting board.
TEST_F(KitchenHosted, CharacterSelectsMusicThePlatesTapAndTheKitchensMusicAreHeard) {
    engine::AudioTrace::Start();
    EnterCharacterSelect();
    EXPECT_TRUE(pipkin_test::Heard("CharacterSelect")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_FALSE(pipkin_test::Heard("PlateReleaseGirl"));
    TapPlate(Character::GIRL);
    EXPECT_TRUE(pipkin_test::Heard("SelectionDownButton")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("PlateReleaseGirl"));
    OnToTheBoard();
    EXPECT_TRUE(pipkin_test::Heard("KitchenMain")) << "heard: " << pipkin_test::HeardClips();
}

TEST_F(KitchenHosted, TheLayerNamesComeFromTheContentDescription) {
    EnterCharacterSelect();
    const struct {
        const char* name;
        int layer;
    } layers[] = {{"Default", 0}, {"UI", 5}, {"Food", 8}, {"Tool", 9}, {"Tray", 10}, {"Eater", 11}, {"Nothing", -1}};
    for (const auto& l : layers) EXPECT_EQ(LayerMask::NameToLayer(l.name), l.layer) << l.name;
    EXPECT_EQ(LayerMask::LayerToName(8), "Food");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask({"Food", "Eater", "Nothing"}), (1 << 8) | (1 << 11));
}

TEST_F(KitchenHosted, BackInCharacterSelectGoesHomeThenASecondBackQuits) {
    EnterCharacterSelect();
    const int left = ShellBridge::timesLeft, quit = ShellBridge::timesQuit;
    BackKey();
    EXPECT_EQ(ShellBridge::timesLeft, left + 1) << "the first Back is the home button's way";
    EXPECT_EQ(ShellBridge::timesQuit, quit);
    auto menu = StartMenuTest::Instance();
    ASSERT_TRUE(menu) << "character select is still there while the shell takes over";
    EXPECT_FALSE(menu->IsInCharacterSelect()) << "the plates are off";
    BackKey();
    EXPECT_EQ(ShellBridge::timesQuit, quit + 1) << "a Back while the plates are off quits";
    EXPECT_TRUE(engine::Application::quitRequested());
    engine::Application::ResetForTesting();
    // (the shell's way home, under way since the first Back, is let finish)
    EXPECT_TRUE(WaitFor(State::Project));
    Frames(20);
}

TEST_F(KitchenHosted, BackWaitsWhileCharacterSelectFadesInAndAPlateIsTakenThen) {
    EnterGame("Brasko");
    ASSERT_TRUE(FramesUntil([] { return StartMenuTest::Instance() && StartMenuTest::Instance()->IsFadeing(); }, 60.0));
    const int left = ShellBridge::timesLeft;
    BackKey();
    EXPECT_EQ(ShellBridge::timesLeft, left) << "ignored while the fade from white runs";
    EXPECT_TRUE(StartMenuTest::Instance()->IsInCharacterSelect());
    // A plate chosen during the fade is taken.
    TapPlate(Character::GIRL);
    OnToTheBoard();
    EXPECT_EQ(CharacterChoice::CharacterToLoad, Character::GIRL);
    // A character the game does not know is answered with the girl, and logged.
    CharacterChoice::CharacterToLoad = static_cast<Character>(7);
    TapBack();
    ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0));
    EXPECT_TRUE(engine::GameObject::Find("Girl"));
}

TEST_F(KitchenHosted, TheBackKeyInTheKitchenIsHeldBackByAFadeButNotByTheBlackBetweenTools) {
    EnterCharacterSelect();
    TapPlate(Character::MONSTER);
    OnToTheBoard();
    BackKey();
    auto gui = GUIController::Instance();
    ASSERT_TRUE(gui->IsFadeing()) << "the board fades to black on Back";
    const int handlers = static_cast<int>(gui->FadedToBlackDelegate.Count());
    BackKey();
    EXPECT_EQ(static_cast<int>(gui->FadedToBlackDelegate.Count()), handlers) << "a Back during the fade does nothing";
    // Black, the character view on its way: the key is acted on (touch is off, the keys are not).
    ASSERT_TRUE(FramesUntil([&] { return !gui->IsFadeing() && ToolLoader::Instance()->loading(); }, 30.0));
    BackKey();
    ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0))
        << "the kitchen ends on the character view, faded in with touch on";
    Frames(30);
    EXPECT_TRUE(InTool(ToolType::CharacterView));
    EXPECT_TRUE(engine::GameObject::Find(CharacterName(Character::MONSTER)));
}

TEST_F(KitchenHosted, AFingerHeldFromCharacterSelectIntoTheKitchenIsLetGoUntilLiftedAndNothingWarns) {
    EnterCharacterSelect();
    // A second finger rests on the table while the plate is chosen and stays down, wandering, while
    // touch is off, the fades run and the kitchen's own touch manager starts.
    const auto& camera = *engine::Camera::main();
    const engine::Vector2 rest{camera.pixelWidth() * 0.5f, camera.pixelHeight() * 0.1f};
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, rest);
    Frames(2);
    logs.clear();
    TapPlate(Character::GIRL);
    bool inKitchen = false;
    for (int frame = 0; frame < 3600 && !inKitchen; ++frame) {
        engine::Input::InjectTouch(1, engine::TouchPhase::Moved, rest + engine::Vector2(float(frame % 40), 0.0f));
        Frames(1);
        inKitchen = InTool(ToolType::CharacterView);
    }
    ASSERT_TRUE(inKitchen) << "the kitchen opens on the character view with the finger still down";
    Frames(20);
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, rest);
    Frames(2);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, GamesKit::Zuduze::STTouchProxy::kMissingFingerLog), 0);
    // Touch goes on as before: the back button leads back to character select.
    TapBack();
    ASSERT_TRUE(FramesUntil(&InCharacterSelect, 60.0));
}

TEST_F(KitchenHosted, TheTrayButtonWaitsAtTheLowerRightAndTheCloseTrayButtonBelowTheView) {
    EnterCharacterSelect();
    TapPlate(Character::GIRL);
    OnToTheBoard();
    Frames(30); // the buttons have eased to their places
    auto gui = GUIController::Instance();
    ASSERT_TRUE(gui->trayButton) << "the interface knows its tray button";
    const auto& camera = *engine::GameObject::Find("GUICamera")->GetComponent<engine::Camera>();
    const engine::Vector2 tray = OnScreen(gui->trayButton->gameObject(), camera);
    EXPECT_GT(tray.x, camera.pixelWidth() * 0.75f);
    EXPECT_LT(tray.x, static_cast<float>(camera.pixelWidth()));
    EXPECT_GT(tray.y, 0.0f);
    EXPECT_LT(tray.y, camera.pixelHeight() * 0.25f);
    auto close = engine::GameObject::Find("CloseTrayButton");
    ASSERT_TRUE(close && close->GetComponent<CloseTrayButton>());
    EXPECT_LT(OnScreen(close, camera).y, 0.0f) << "hidden below the view";

    // A tap opens the tray, which turns the button to its closing face; the kitchen goes on.
    const int before = TrayHooks::missingTrayLogs;
    Tap(tray);
    EXPECT_EQ(TrayHooks::missingTrayLogs, before) << "the tray is there to reach";
    ASSERT_TRUE(TrayController::Instance());
    EXPECT_FALSE(TrayController::Instance()->IsClosed);
    EXPECT_TRUE(gui->trayButton->flippedState) << "the tray turns the button";
    Frames(10);
    EXPECT_TRUE(InTool(ToolType::CuttingBoard));
}

TEST_F(KitchenHosted, AToolSceneWithoutItsRootFallsBackToTheCharacterView) {
    // The board's scene comes without its tool root this time.
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::CuttingBoard), [](engine::Scene) {
        engine::GameObject::Create("Broken board")->AddComponent<CookingSceneController>();
    });
    EnterCharacterSelect();
    TapPlate(Character::BOY);
    ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0));
    ToolLoader::Instance()->Load(SceneNames::CuttingBoard);
    Frames(5);
    ASSERT_TRUE(FramesUntil([] { return InTool(ToolType::CharacterView); }, 60.0))
        << "after the bounded wait, the character view, faded in with touch on";
    EXPECT_FALSE(engine::GameObject::Find("Broken board")) << "the broken tool went";
    RegisterCookingScenes();
}

// The front door registers the games' shared switch-off of the engine's analytics as its start-up
// step (run before the app's first scene; the step itself is the kit's to test).
TEST(KitchenFrontDoor, TheFrontDoorRegistersTheEngineAnalyticsSwitchOff) {
    const auto& games = GamesKit::EngineAnalyticsOff::registeredBy();
    EXPECT_NE(std::find(games.begin(), games.end(), "cooking"), games.end());
}

} // namespace
} // namespace Brasko
