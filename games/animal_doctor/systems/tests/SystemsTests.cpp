// The persistent controllers on their own: the level-type rule, one game controller with one touch
// handler and interface camera, the clean-up putting every static back, statics that point at scene
// objects let go when those go, a switch without a controller, the pause handler's re-read signal,
// the notch insets and the log hook installed once a visit.
#include "games/animal_doctor/base/Statics.h"
#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/systems/GuiNotchPositioner.h"
#include "games/animal_doctor/systems/InterfaceButtons.h"
#include "games/animal_doctor/systems/Intro.h"
#include "games/animal_doctor/systems/LogHandler.h"
#include "games/animal_doctor/systems/PauseHandler.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Pawlo {
namespace {

using engine::GameObject;

// Runs the persistent controllers, the pause handler, the notch insets and the log hook against
// the engine's test fixture, stepping time with Frames. Most of what is checked lives in statics,
// which would carry over from one test to the next, so the teardown cleans the game up and resets
// them. Tests that need the controllers call MakeGameController, whose Game_Controller in turn
// makes the touch handler and the interface camera. The others build just the component they
// measure or call the static functions directly.
class DoctorSystems : public engine::testing::EngineFixture {
protected:
    // The game's objects go first, while the engine still runs; then the statics are reset, and
    // the base fixture is taken down last.
    void TearDown() override {
        Game_Controller::CleanUpGame();
        ResetStatics();
        EngineFixture::TearDown();
    }
    // A game controller whose interface camera is a bare camera with the controller.
    static engine::Ref<GameObject> MakeGameController() {
        auto go = engine::GameObject::Create("GameController");
        // Kept inactive while it is put together, so that Awake runs only on activation, when the
        // GUICamera maker is already set. Awake on an active object would run inside AddComponent,
        // before the assignment.
        go->SetActive(false);
        go->AddComponent<Game_Controller>()->GUICamera = [] {
            auto cam = engine::GameObject::Create("GUICamera");
            // The same order for the camera: the controller wakes with its camera component
            // already beside it.
            cam->SetActive(false);
            cam->AddComponent<engine::Camera>();
            cam->AddComponent<GUI_Controller>();
            cam->SetActive(true);
            return cam;
        };
        go->AddComponent<PauseHandler>();
        go->SetActive(true);
        return go;
    }
};

TEST_F(DoctorSystems, TheLevelTypeIsReadFromTheNameWithHealFirst) {
    // "_HealFeed" holds both words and must come out as Heal, which pins the order of the checks.
    // "_heal_cat" shows that case matters, and the empty name falls through to None.
    const struct {
        const char* name;
        CurrentLevelType type;
    } cases[] = {{"_Heal_Cat", CurrentLevelType::Heal},   {"_HealFeed", CurrentLevelType::Heal},
                 {"_Feeding", CurrentLevelType::Feeding}, {"_CharacterSelect", CurrentLevelType::CharacterSelect},
                 {"Loading", CurrentLevelType::Loading},  {"_Menu", CurrentLevelType::None},
                 {"_heal_cat", CurrentLevelType::None},   {"", CurrentLevelType::None}};
    for (const auto& c : cases) EXPECT_EQ(GUI_Controller::GetCurrentLevelType(c.name), c.type) << c.name;
}

TEST_F(DoctorSystems, OneGameControllerMakesOneTouchHandlerAndCameraAndASecondGoesByItself) {
    MakeGameController();
    auto* first = Game_Controller::GameController;
    ASSERT_TRUE(first);
    ASSERT_TRUE(VirtualTouch::VTHandler);
    ASSERT_TRUE(GUI_Controller::GUIController);
    ASSERT_TRUE(GUI_Controller::GUICamera);
    auto* gui = GUI_Controller::GUIController;
    MakeGameController();
    // Lets a frame pass so that a destruction put off to the frame's end has happened before the
    // objects are counted.
    Frames(1);
    EXPECT_EQ(Game_Controller::GameController, first);
    // The second game controller must leave the existing interface controller in place, not
    // replace it with one from its own maker.
    EXPECT_EQ(GUI_Controller::GUIController, gui);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Game_Controller>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<VirtualTouch>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<GUI_Controller>().size(), 1u);
}

TEST_F(DoctorSystems, TheCleanUpTearsAllThreeDownAndPutsEveryStaticBack) {
    MakeGameController();
    // Each value set from here on differs from its default, so a static that the clean-up missed
    // would show below.
    Game_Controller::SelectedCharacter = "Cat";
    Game_Controller::HealedAnimal["Cat"] = true;
    Game_Controller::WaitingRoomCameraSpot = -7.0f;
    Game_Controller::curLevelType = CurrentLevelType::Heal;
    Game_Controller::gameIsDone = Game_Controller::characterWasSelected = Game_Controller::isLoading = true;
    Game_Controller::newGameStarted = false;
    Game_Controller::ScreenSizeMultiplier = 3.0f;
    int atlasesEmptied = 0;
    Game_Controller::clearAtlasRegister = [&] { ++atlasesEmptied; };
    LogHandler::Init();
    VirtualTouch::inputBusy = true;
    Game_Controller::CleanUpGame();
    // Exactly one call: the clean-up runs the kit's hook, and does not run it twice while tearing
    // down three objects.
    EXPECT_EQ(atlasesEmptied, 1);
    EXPECT_FALSE(Game_Controller::GameController);
    EXPECT_FALSE(GUI_Controller::GUIController);
    EXPECT_FALSE(GUI_Controller::GUICamera);
    EXPECT_FALSE(VirtualTouch::VTHandler);
    EXPECT_FALSE(VirtualTouch::inputBusy);
    EXPECT_EQ(Game_Controller::SelectedCharacter, "Undulat");
    EXPECT_TRUE(Game_Controller::HealedAnimal.empty());
    EXPECT_FLOAT_EQ(Game_Controller::WaitingRoomCameraSpot, 1.0f);
    EXPECT_EQ(Game_Controller::curLevelType, CurrentLevelType::None);
    EXPECT_FALSE(Game_Controller::gameIsDone || Game_Controller::characterWasSelected || Game_Controller::isLoading);
    EXPECT_TRUE(Game_Controller::newGameStarted);
    EXPECT_FLOAT_EQ(Game_Controller::ScreenSizeMultiplier, 0.0f);
    // The log hook's flag goes with the rest, so that the next visit's Init installs the listener
    // again.
    EXPECT_FALSE(LogHandler::isInited);
    // Safe with nothing left to tear down.
    Game_Controller::CleanUpGame();
}

TEST_F(DoctorSystems, StaticsPointingAtSceneObjectsLetGoWhenTheyGoAndASwitchWithoutControllerLogs) {
    MakeGameController();
    auto home = GameObject::Create("Home");
    home->AddComponent<GUI_Button_Home>();
    auto back = GameObject::Create("Back");
    back->AddComponent<GUI_Button_Back>();
    // Both pointers are set as soon as the components are added, because the new objects are
    // active and OnEnable runs at once.
    ASSERT_TRUE(GUI_Button_Home::Instance && GUI_Button_Back::Instance);
    // Destroyed immediately, so the pointers can be checked without stepping a frame.
    engine::Object::DestroyImmediate(home);
    engine::Object::DestroyImmediate(back);
    EXPECT_FALSE(GUI_Button_Home::Instance);
    EXPECT_FALSE(GUI_Button_Back::Instance);
    // The controller and its camera share one object, so destroying it must clear both statics.
    engine::Object::DestroyImmediate(GUI_Controller::GUIController->gameObject());
    EXPECT_FALSE(GUI_Controller::GUIController);
    EXPECT_FALSE(GUI_Controller::GUICamera);
    // With no controller to carry it out, the switch has to report an error and leave the input
    // free; a busy flag set here would have nothing to clear it.
    GUI_Controller::SwitchScene("_CharacterSelect", GUI_Controller::TransitionType::Fade, false, true);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "No interface controller"), 1);
    EXPECT_FALSE(VirtualTouch::inputBusy) << "nothing started";
}

TEST_F(DoctorSystems, TheMusicPreferenceIsReReadOneSecondAfterEachResumeAndNotAfterPlay) {
    MakeGameController();
    auto* gui = GUI_Controller::GUIController;
    ASSERT_TRUE(gui->music_enabled);
    // Written straight to the preferences, so the controller keeps its old value until the event
    // makes it read again.
    engine::PlayerPrefs::SetInt("pawlo_music_enabled", 0);
    // Paused again within the second: the re-read still comes a second after the resume.
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    Frames(30);
    engine::Engine::Pause(true);
    // 30 and 27 frames make 57 since the resume, just short of a second at 60 frames a second; the
    // 6 that follow make 63 and pass it. The second pause neither stops nor delays the wait.
    Frames(27);
    EXPECT_TRUE(gui->music_enabled) << "not before the second is up";
    Frames(6);
    EXPECT_FALSE(gui->music_enabled);
    // This resume starts a signal of its own, which is still pending when the next block begins.
    engine::Engine::Pause(false);
    // Play within the second: no re-read.
    engine::PlayerPrefs::SetInt("pawlo_music_enabled", 1);
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    Frames(20);
    // Two signals are pending here, from the resume above and from the one before this block. Both
    // run under the same name and both must stop, or the preference, now 1, would be read.
    PauseHandler::StopPendingCallbacks();
    // With the 20 frames before the stop this makes 80, well past the moment when either signal
    // would have fired.
    Frames(60);
    EXPECT_FALSE(gui->music_enabled) << "the Play button stopped the pending re-read";
    // Two resumes within a second: two re-reads, the second one too.
    int reads = 0;
    engine::Action counter([&] { ++reads; });
    PauseHandler::MusicSettingChangeCallback.Add(counter);
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    Frames(30);
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    // The first signal is due about 60 frames after its resume and the second about 90, as its
    // resume came 30 frames later. 30 and 80 make 110 frames, enough for both.
    Frames(80);
    EXPECT_EQ(reads, 2);
    // The preference has been 1 since the block before, and only these re-reads bring it in.
    EXPECT_TRUE(gui->music_enabled);
    // The counter refers to a local variable while the event is static, so it has to come off
    // before the test returns.
    PauseHandler::MusicSettingChangeCallback.Remove(counter);
}

TEST_F(DoctorSystems, TheNotchInsetsComeInWorldUnitsAndTheDebugStandInsUntilMeasured) {
    engine::Screen::SetSize(720, 1280);
    auto camGo = GameObject::Create("GUICam");
    camGo->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    // Half the height is 5 units, so 1280 pixels span 10 units.
    cam->SetOrthographicSize(5.0f); // 128 pixels a unit
    const struct {
        engine::Rect safe;
        // In the second case the safe area runs from 64 to 64 + 1088 = 1152. That leaves 64 pixels
        // below, or 0.5 units, and 1280 - 1152 = 128 above, or 1 unit. The top value is negative
        // because it points down into the screen.
        float top, bottom, left;
    } cases[] = {{{0, 0, 720, 1280}, 0.0f, 0.0f, 0.0f}, {{0, 64, 720, 1088}, -1.0f, 0.5f, 0.0f}};
    for (const auto& c : cases) {
        engine::Screen::SetSafeArea(c.safe);
        auto go = GameObject::Create("Notch");
        auto notch = go->AddComponent<GuiNotchPositioner>();
        notch->guiCamera = cam;
        EXPECT_FLOAT_EQ(notch->GetOffsetBottom(), -1.0f) << "debug still set at the first query";
        // Called outright, because the edge queries return their fixed value while debug is set
        // and so would never measure by themselves.
        notch->Setup();
        EXPECT_NEAR(notch->GetOffsetTop(), c.top, 1e-4f);
        EXPECT_NEAR(notch->GetOffsetBottom(), c.bottom, 1e-4f);
        EXPECT_NEAR(notch->GetOffsetLeft(), c.left, 1e-4f);
        // The default mode is Portrait, so the pixel query gives the bottom inset, unconverted.
        EXPECT_NEAR(notch->GetNotchOffsetInPixels(), c.safe.y, 1e-4f);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(DoctorSystems, TheLogHookIsInstalledOnceAVisitAndTheStateTextNeverNests) {
    LogHandler::Init();
    // Returns at the isInited check, so the count stays at 1.
    LogHandler::Init();
    EXPECT_EQ(LogHandler::timesInstalled, 1);
    // Taken as a baseline, since others may listen to the same event; what matters is that it does
    // not grow.
    const size_t listeners = engine::Debug::logMessageReceivedCount();
    EXPECT_GE(listeners, 1u) << "the hook listens to the log-message event";
    // Stands for the end of a visit: it clears the flags but leaves timesInstalled, which
    // therefore reaches 2 with the next Init.
    LogHandler::ClearStaticData();
    LogHandler::Init();
    EXPECT_EQ(LogHandler::timesInstalled, 2);
    EXPECT_EQ(engine::Debug::logMessageReceivedCount(), listeners) << "a second visit adds no second listener";
    EXPECT_NE(LogHandler::GetAdditionalAppData().find("Time spent in app: "), std::string::npos);
    // Set by hand to imitate a request that arrives while the text is being built; the answer must
    // be empty.
    LogHandler::isBuildingAdditionalAppDataString = true;
    EXPECT_EQ(LogHandler::GetAdditionalAppData(), "");
}

// The front door registers the games' shared switch-off of the engine's analytics as its start-up
// step, and the intro's switch-off runs that same step.
TEST_F(DoctorSystems, TheFrontDoorRegistersTheEngineAnalyticsSwitchOffThatTheIntroRuns) {
    const auto& games = GamesKit::EngineAnalyticsOff::registeredBy();
    EXPECT_NE(std::find(games.begin(), games.end(), "animal doctor"), games.end());
    // Resets the application's state first, so that the values checked come from the intro's call
    // and not from an earlier switch-off.
    engine::Application::ResetForTesting();
    Intro::DisableEngineAnalytics();
    const auto& a = engine::Application::analytics();
    EXPECT_FALSE(a.initializeOnStartup || a.deviceStatistics || a.enabled || a.performanceReporting);
    EXPECT_TRUE(a.limitUserTracking);
}

} // namespace
} // namespace Pawlo
