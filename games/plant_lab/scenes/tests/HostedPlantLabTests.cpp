// The plant lab hosted by the app as a child meets it: in from the home menu's tile to the first
// lab (the room, three empty pots on the shelf, the lily idling in its colours, greeting on the way
// in), a tap on the plant surprises it, the alga chosen on the chart comes back to the lab with the
// child, saved, a finger on the wall pans the room no further than its walls, and the back button
// goes home with the game's statics put back before the lab unloads; the next visit opens on the
// alga from the save; a saved current plant that is gone opens on the first, and the back key
// leaves once. And the controller's saves: after two minutes, on pause, on quit and before a scene
// load, each on the disk. What the speakers get: the lab's ambient music, the lily's call as it
// greets and its surprise when tapped.
#include "games/plant_lab/base/StaticObjectCleaner.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/AmbienceSnippetsContent.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/savedata/FilePaths.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/ShellBridge.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "app/startup/tests/HeardSounds.h"
#include "menu/scene/MenuScene.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <string>

namespace Gruvio {
namespace {

// Notes, as the lab's root goes, how many times the exit clean-up had run by then.
class UnloadProbe : public engine::Component {
public:
    static inline int cleanedAtUnload = -1;
    void OnDestroy() override { cleanedAtUnload = StaticObjectCleaner::TimesCleaned(); }
};

class PlantLabHosted : public PlantHostedFixture {
protected:
    // The tests render the sound by hand: a frame's worth each time it is asked whether the
    // plant's voice is done.
    static bool SoundDone(const CharacterPlant& plant) {
        engine::AudioEngine::Render(800);
        return !plant.characterVoice->IsPlaying();
    }
};

TEST_F(PlantLabHosted, InFromTheTileGreetChooseOnTheChartPanAndHomeThenTheNextVisitOpensOnTheAlga) {
    Enter();
    auto lab = LabController::Current();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().path(), ScenePath(LabScenes::kLab));
    // The room, the shelf and its three empty pots, drawn.
    for (const char* name : {"LabRoom", "LabShelf", "Pot0", "Pot1", "Pot2"}) {
        auto go = engine::GameObject::Find(name);
        ASSERT_TRUE(go) << name;
        EXPECT_TRUE(go->GetComponent<engine::MeshRenderer>()) << name << " has its model";
    }
    EXPECT_EQ(engine::GameObject::Find("Pot0")->transform()->childCount(), 0) << "the pots are empty";
    // The lily, first, in its colour set; it greeted on the way in.
    ASSERT_EQ(CurrentType(), PlantTypeID::FlowerLily);
    engine::Ref<CharacterPlant> lily = lab->currentPlant;
    ASSERT_TRUE(lily->characterAnimator && lily->characterReactor) << "the plant's animator and reactor";
    EXPECT_FALSE(CharacterPlant::sayHelloOnSceneLoad) << "the greeting on the way in is taken";
    EXPECT_TRUE(
        FramesUntil([&] { return lily->characterReactor->currentReaction.reaction == ReactionEnum::Hello; }, 10.0))
        << "it waves Hello";
    EXPECT_EQ(lab->currentPlant->gameObject()->layer(), PlantManager::PLANT_LAYER());
    EXPECT_TRUE(AudioHub::general && AudioHub::general->backButton) << "the scene's sounds are published";
    ASSERT_TRUE(lab->musicSnippets);
    auto snippets = lab->musicSnippets->content<AmbienceSnippetsContent>();
    ASSERT_TRUE(snippets) << "this edition's ambience";
    EXPECT_EQ(snippets->effects.size(), 4u) << "the four snippets, played while the music preference is on";

    auto main = engine::Camera::main();
    ASSERT_TRUE(main);
    for (PlantTypeID type : {PlantTypeID::FlowerLily, PlantTypeID::AlgaeWaterMelonSnow})
        EXPECT_TRUE(GameManager::Instance()->plantManager->GetBlueprintFromPlantType(type)->UniqueCall())
            << ToString(type) << " has its own call";
    // Back to idling after the wave; a tap on the plant then surprises it, and it idles again.
    EXPECT_TRUE(FramesUntil([&] { return lily->characterAnimator->IsIdling(); }, 20.0)) << "the wave ends";
    // (a touch while the plant speaks says nothing more)
    EXPECT_TRUE(FramesUntil([&] { return SoundDone(*lily); }, 20.0));
    Tap(OnScreen(*main, PlantMiddle()));
    Frames(2);
    EXPECT_TRUE(lily->characterVoice->IsPlaying()) << "a touch is heard";
    EXPECT_TRUE(FramesUntil([&] { return lily->characterAnimator->IsIdling(); }, 20.0)) << "idling again";

    // The chart: the alga chosen there is the plant of the lab the child comes back to, saved.
    EXPECT_EQ(ChooseNextPlantOnChart(), PlantTypeID::AlgaeWaterMelonSnow);
    lab = LabController::Current();
    main = engine::Camera::main();
    ASSERT_TRUE(lab && main);
    ASSERT_EQ(CurrentType(), PlantTypeID::AlgaeWaterMelonSnow);
    EXPECT_FALSE(lily) << "the lily has gone";
    EXPECT_TRUE(lab->currentPlant->isSetupExecuted) << "set up afresh in the lab the child comes back to";
    {
        ApplicationDataManager saved(GameManager::Instance()->plantHub);
        auto record = saved.GetDataForPlantId(saved.GetCurrentPlantId());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->baseType, PlantTypeID::AlgaeWaterMelonSnow) << "on the disk";
    }

    // A finger on the wall away from everything pans the room with it, and never past the walls.
    // (The floor is the plant's: a finger there walks or drags it.)
    auto pan = lab->labCameraController;
    ASSERT_TRUE(pan);
    const float startX = main->transform()->position().x;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // (the left of the back wall, under the back button: the plant, the chart and the button are elsewhere)
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {w * 0.1f, h * 0.7f});
    Frames(2);
    EXPECT_TRUE(pan->IsPanning()) << "the free finger is the camera's";
    for (int i = 1; i <= 10; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {w * (0.1f + 0.025f * float(i)), h * 0.7f});
        Frames(1);
    }
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {w * 0.35f, h * 0.7f});
    Frames(2);
    const float moved = main->transform()->position().x - startX;
    EXPECT_LT(moved, -0.1f) << "the finger went right: the camera goes left";
    EXPECT_GE(main->transform()->position().x, pan->restX() - pan->MaxOffset() - 1e-3f);
    for (int i = 0; i < 3; ++i) Drag({w * 0.05f, h * 0.7f}, {w * 0.35f, h * 0.7f}, 6);
    Frames(60);
    EXPECT_NEAR(main->transform()->position().x, pan->restX() - pan->MaxOffset(), 0.15f)
        << "held at the wall, sprung back from its rubber edge";

    // Home with the back button; the clean-up runs before the lab goes.
    engine::GameObject::Find(LabScenes::kLab)->AddComponent<UnloadProbe>();
    const int cleaned = StaticObjectCleaner::TimesCleaned();
    const int left = ShellBridge::timesLeft;
    auto gui = engine::GameObject::Find("GuiCamera")->GetComponent<engine::Camera>();
    Tap(OnScreen(*gui, engine::GameObject::Find("BackButton")->transform()->position()));
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(30);
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
    EXPECT_EQ(StaticObjectCleaner::TimesCleaned(), cleaned + 1);
    EXPECT_EQ(UnloadProbe::cleanedAtUnload, cleaned + 1) << "the statics were put back before the lab unloaded";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().path(), PipkinBundle::Menu::Scene::kMenuScene);
    EXPECT_FALSE(GameManager::Instance());
    EXPECT_FALSE(AudioHub::general);
    EXPECT_FALSE(engine::GameObject::Find(LabScenes::kLab));

    // The next visit reads the save again and opens on the alga.
    Enter();
    EXPECT_EQ(CurrentType(), PlantTypeID::AlgaeWaterMelonSnow);
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

// The audio trace: a snippet of the lab's ambient music from the entry on (the music preference
// absent counts as on), the lily's own call as it greets on the way in, and its surprise when a
// tap finds it.
TEST_F(PlantLabHosted, ItsAmbientMusicIsHeardAndTheLilyCallsAsItGreetsAndSqueaksWhenTapped) {
    engine::AudioTrace::Start();
    Enter();
    // (the first snippet comes 7 to 13 s in)
    EXPECT_TRUE(FramesUntil([] { return pipkin_test::Heard("Snippet[0-9]+"); }, 14.0))
        << "heard: " << pipkin_test::HeardClips();
    ASSERT_EQ(CurrentType(), PlantTypeID::FlowerLily);
    EXPECT_TRUE(FramesUntil([] { return pipkin_test::Heard("FlowerLily"); }, 10.0))
        << "heard: " << pipkin_test::HeardClips();
    EXPECT_FALSE(pipkin_test::Heard("FlowerLily_surprised.*"));
    Frames(120);
    // (a touch while the plant speaks says nothing more)
    auto lily = CurrentPlant();
    EXPECT_TRUE(FramesUntil([&] { return SoundDone(*lily); }, 20.0));
    Tap(OnScreen(*engine::Camera::main(), PlantMiddle()));
    Frames(30);
    EXPECT_TRUE(pipkin_test::Heard("FlowerLily_surprised(Happy|Scared)")) << "heard: " << pipkin_test::HeardClips();
}

TEST_F(PlantLabHosted, ASavedCurrentPlantThatIsGoneShowsTheFirstPlantAndTheBackKeyLeavesOnce) {
    Enter();
    auto lab = LabController::Current();
    ShowPlant(PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_EQ(CurrentType(), PlantTypeID::AlgaeWaterMelonSnow);
    auto& data = *GameManager::Instance()->applicationDataManager;
    // (asking which plants are unlocked makes a locked record for each kind the save has not met:
    // asked once before the count, as the fallback asks)
    GameManager::Instance()->plantManager->GetBlueprintsOfUnlockedPlants();
    const size_t plants = data.plantSaveData().size();
    for (int id : {0, -1, 9999}) {
        SCOPED_TRACE(id);
        data.SetCurrentPlantId(id);
        lab->ShowCurrentPlant();
        EXPECT_EQ(CurrentType(), PlantTypeID::FlowerLily) << "the first unlocked plant";
        EXPECT_EQ(data.GetDataForPlantId(data.GetCurrentPlantId())->baseType, PlantTypeID::FlowerLily);
        EXPECT_EQ(data.plantSaveData().size(), plants) << "no plant lost, none made anew";
    }
    // The back key leaves as the button does; a second request of the visit does nothing.
    const int left = ShellBridge::timesLeft, cleaned = StaticObjectCleaner::TimesCleaned();
    engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Frames(1);
    engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_TRUE(lab->IsLoadingScene()) << "the back key asked the controller to leave";
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
    EXPECT_FALSE(ShellBridge::LeaveGame());
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
    EXPECT_EQ(StaticObjectCleaner::TimesCleaned(), cleaned + 1);
}

float g_Now = 0.0f;
float TestClock() { return g_Now; }

TEST_F(PlantLabHosted, TheControllerSavesAfterTwoMinutesOnPauseOnQuitAndBeforeASceneLoad) {
    g_Now = 1000.0f;
    SceneController::SetClockForTesting(&TestClock);
    Enter();
    auto lab = LabController::Current();
    const auto file = FilePaths::ApplicationSaveData();
    // Each trigger with whether it saves: the file, removed before, is there again after.
    struct Case {
        const char* what;
        std::function<void()> act;
        bool saves;
    } cases[] = {
        {"119 s on", [] { g_Now += 119.0f; }, false},
        {"121 s on", [] { g_Now += 2.0f; }, true},
        {"another 60 s", [] { g_Now += 60.0f; }, false},
        {"the app pauses", [&] { lab->OnApplicationPause(true); }, true},
        {"the app resumes", [&] { lab->OnApplicationPause(false); }, false},
        {"the app quits", [&] { lab->OnApplicationQuit(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        c.act();
        Frames(2);
        EXPECT_EQ(std::filesystem::exists(file), c.saves);
    }
    std::filesystem::remove(file);
    const int saves = lab->savesMade();
    lab->LoadScene(PipkinBundle::Menu::Scene::kMenuScene);
    EXPECT_TRUE(std::filesystem::exists(file)) << "saved before the load";
    EXPECT_TRUE(lab->IsPreparingSceneLoad());
    EXPECT_FALSE(lab->IsLoadingScene()) << "no delay: the load went at once, no scene is left to load";
    lab->LoadScene(PipkinBundle::Menu::Scene::kMenuScene);
    EXPECT_EQ(lab->savesMade(), saves + 1) << "a second load request does nothing";
    Frames(5);
    SceneController::SetClockForTesting(nullptr);
}

// The front door registers the games' shared switch-off of the engine's analytics as its start-up
// step (run before the app's first scene; the step itself is the kit's to test).
TEST(PlantLabFrontDoor, TheFrontDoorRegistersTheEngineAnalyticsSwitchOff) {
    const auto& games = GamesKit::EngineAnalyticsOff::registeredBy();
    EXPECT_NE(std::find(games.begin(), games.end(), "plant lab"), games.end());
}

} // namespace
} // namespace Gruvio
