// The plant lab's scene flow as the app runs it, in the real lab entered from its tile: the cover a
// scene opens under and the one a fade-out brings up; the ambience's volume; the way home (saved,
// then the shell, then the statics put back, under a white cover), a shell that refuses (logged,
// nothing cleaned, the back key works again) and a place whose station is not in the build
// (refused before anything fades; the lab plays on); the snippets every 7 to 13 s. The lab camera:
// its coasting in fixed steps (a long frame drops time, logged), its shake, rubber edge, ceiling
// tilt and visits. And the first visit's tour, once per save file, also when cut short.
#include "games/plant_lab/base/StaticObjectCleaner.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/savedata/FilePaths.h"
#include "games/plant_lab/scenes/ChartOpener.h"
#include "games/plant_lab/scenes/FadeQuad.h"
#include "games/plant_lab/scenes/LabCamera.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/ShellBridge.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

using PipkinApp::Project::ProjectNavigator;
using PipkinApp::Project::ProjectNavigatorState;

// The lines logged while it lives.
class LogLines {
public:
    LogLines()
        : m_Id(engine::Debug::AddHook(
              [this](engine::LogType, const std::string& line, const std::string&) { lines.push_back(line); })) {}
    ~LogLines() { engine::Debug::RemoveHook(m_Id); }
    int Count(const std::string& part) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;

private:
    int m_Id;
};

bool SameColour(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
           std::abs(a.a - b.a) < 1e-5f;
}

// A new save file: neither it nor its backup on the disk.
void RemoveSave() {
    const auto file = FilePaths::ApplicationSaveData();
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + ".bak");
}

float g_FlowNow = 0.0f;
float FlowClock() { return g_FlowNow; }

// What the shell finds as it starts to take over.
int g_CleanedBefore = 0;
bool g_SavedBeforeTheShell = false;
void NoteShellTakesOver(engine::Ref<PipkinApp::Content::ContentInfo>) {
    g_SavedBeforeTheShell = std::filesystem::exists(FilePaths::ApplicationSaveData()) &&
                            StaticObjectCleaner::TimesCleaned() == g_CleanedBefore;
}

class FlowHosted : public PlantHostedFixture {
protected:
    void TearDown() override {
        SceneController::SetClockForTesting(nullptr);
        TutorialManager::skipForTesting = true;
        PlantHostedFixture::TearDown();
    }
    void PressBackKey() {
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
        Frames(1);
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
        Frames(1);
    }
    // In from the tile on a first visit: the lab is up and its tour plays (the back button waits).
    void EnterFirstVisit() {
        EnterPastTitle();
        ASSERT_TRUE(FramesUntil(
            [] {
                auto lab = LabController::Current();
                return lab && lab->currentPlant && lab->tutorialManager && lab->tutorialManager->IsPlayingTutorial();
            },
            20.0));
        Frames(2);
    }
    static engine::Ref<LabCamera> Rig() { return LabController::Current()->labCameraController->labCamera; }
};

TEST(SceneFlowCovers, EachEntryOpensUnderItsCoverAndEachTargetFadesToItsColour) {
    const engine::Color loading{0.9f, 0.8f, 0.5f, 1.0f}, white{1, 1, 1, 1}, black{0, 0, 0, 1};
    struct Case {
        const char* previous;
        const char* active;
        bool covered;
        engine::Color colour;
    } cases[] = {
        {"ChartScene", "Lab", false, {}},        // back from the chart: no cover at all
        {"ChartScene", "ChartScene", false, {}}, // (the chart's own reload neither)
        {"Lab", "ChartScene", true, loading},    // into the chart: the loading colour
        {"LoaderScene", "Lab", true, white},     // after the loader: white
        {"", "Lab", true, black},                // the first scene of a visit: black
        {"CloningStation", "Lab", true, black},  // back from a station: black
        {"Lab", "CloningStation", true, black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.previous) + " -> " + c.active);
        const auto cover = SceneController::FirstCoverColor(c.previous, c.active, loading);
        ASSERT_EQ(cover.has_value(), c.covered);
        if (c.covered) {
            EXPECT_TRUE(SameColour(*cover, c.colour));
        }
    }
    EXPECT_TRUE(SameColour(SceneController::FadeOutColorFor("TitleScene"), white));
    for (const char* target : {"Lab", "ChartScene", "CloningStation", "titlescene", ""})
        EXPECT_TRUE(SameColour(SceneController::FadeOutColorFor(target), black)) << target;
}

TEST_F(FlowHosted, TheLabFadesInUnderItsCoverAndTheAmbienceVolumeIsClamped) {
    Enter();
    auto lab = LabController::Current();
    auto* cover = FadeQuad::Instance();
    ASSERT_TRUE(cover) << "the lab's cover on its main camera";
    EXPECT_TRUE(engine::Camera::main()->gameObject()->GetComponent<FadeQuad>());
    EXPECT_TRUE(FramesUntil([&] { return !cover->IsFading(); }, 1.5)) << "0.82 s";
    EXPECT_FALSE(cover->IsDrawing()) << "faded in from black and put away";
    EXPECT_FLOAT_EQ(cover->GetFadeValue(), 0.0f);
    EXPECT_FLOAT_EQ(cover->FadeOutDuration(), 0.82f);
    EXPECT_FLOAT_EQ(lab->GetFadingSoundLevel(), 1.0f);
    struct Case {
        float given, volume;
    } cases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}, {std::numeric_limits<float>::quiet_NaN(), 0.5f}};
    for (const auto& c : cases) {
        lab->SetAmbientVolume(c.given);
        EXPECT_FLOAT_EQ(lab->ambientVolume(), c.volume) << c.given;
    }
    // The cover's own fades: 0.82 s each way, the loading fade 0.2 x its duration; a fade of no
    // length is taken at its end.
    EXPECT_FLOAT_EQ(cover->FadeOutLoading(3.2f, false), 3.2f);
    for (int i = 0; i < 3; ++i) cover->Step(0.0f);
    cover->Step(0.7f);
    cover->Step(0.0f);
    EXPECT_FALSE(cover->IsFading()) << "0.64 s";
    EXPECT_TRUE(SameColour(cover->GetCurrentColor(), cover->loadingColor));
    cover->_fadeInDuration = 0.0f;
    cover->FadeInWhite(true);
    for (int i = 0; i < 3; ++i) cover->Step(0.016f);
    EXPECT_FALSE(cover->IsFading());
    EXPECT_FLOAT_EQ(cover->GetFadeValue(), 0.0f);
    cover->_fadeInDuration = FadeQuad::kFadeDuration;
}

TEST_F(FlowHosted, GoingHomeSavesThenAsksTheShellThenCleansUnderAWhiteCover) {
    Enter();
    auto lab = LabController::Current();
    const auto file = FilePaths::ApplicationSaveData();
    std::filesystem::remove(file);
    const int left = ShellBridge::timesLeft, cleaned = StaticObjectCleaner::TimesCleaned();
    g_CleanedBefore = cleaned;
    g_SavedBeforeTheShell = false;
    auto navigator = ProjectNavigator::ExistingInstance();
    navigator->WillNavigateToProject.Add(&NoteShellTakesOver);
    PressBackKey();
    navigator->WillNavigateToProject.Remove(&NoteShellTakesOver);
    EXPECT_TRUE(g_SavedBeforeTheShell) << "on the disk before the shell takes over, cleaned after";
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
    EXPECT_EQ(StaticObjectCleaner::TimesCleaned(), cleaned + 1);
    EXPECT_TRUE(lab->IsLoadingScene()) << "the title is the scene to load";
    EXPECT_TRUE(lab->IsDoingFadeOut());
    auto* cover = FadeQuad::Instance();
    ASSERT_TRUE(cover);
    Frames(20);
    EXPECT_GT(cover->GetFadeValue(), 0.0f) << "the cover comes up";
    EXPECT_TRUE(SameColour({cover->GetCurrentColor().r, cover->GetCurrentColor().g, cover->GetCurrentColor().b, 1.0f},
                           {1, 1, 1, 1}))
        << "white toward the title";
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_EQ(StaticObjectCleaner::TimesCleaned(), cleaned + 1) << "cleaned once";
}

TEST_F(FlowHosted, ARefusingShellIsLoggedCleansNothingAndTheBackKeyWorksAgain) {
    Enter();
    auto lab = LabController::Current();
    auto navigator = ProjectNavigator::ExistingInstance();
    const int left = ShellBridge::timesLeft, cleaned = StaticObjectCleaner::TimesCleaned();
    {
        LogLines log;
        // A shell in the middle of something else throws at NavigateToProject.
        navigator->SetState(ProjectNavigatorState::NavigateToContent);
        PressBackKey();
        navigator->SetState(ProjectNavigatorState::Content);
        EXPECT_EQ(log.Count("The shell would not take over"), 1);
        EXPECT_EQ(log.Count("The shell did not take over; the scene plays on"), 1);
    }
    EXPECT_EQ(ShellBridge::timesLeft, left);
    EXPECT_EQ(StaticObjectCleaner::TimesCleaned(), cleaned) << "nothing cleaned";
    EXPECT_TRUE(GameManager::Instance());
    EXPECT_FALSE(lab->IsLoadingScene());
    EXPECT_FALSE(lab->IsPreparingSceneLoad());
    EXPECT_FALSE(FadeQuad::Instance()->IsDrawing()) << "no fade-out";
    Frames(10);
    // The lab plays on; the back key then leaves.
    PressBackKey();
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
    EXPECT_EQ(StaticObjectCleaner::TimesCleaned(), cleaned + 1);
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(FlowHosted, APlaceWhoseStationIsNotInTheBuildIsRefusedBeforeAnythingFades) {
    Enter();
    auto lab = LabController::Current();
    ASSERT_EQ(lab->workStations.size(), 5u) << "the five station places";
    const std::set<std::string> scenes(std::begin(LabScenes::kStationScenes), std::end(LabScenes::kStationScenes));
    for (const auto& place : lab->workStations) EXPECT_TRUE(scenes.count(place->toolScene)) << place->toolScene;
    EXPECT_EQ(lab->WorkStationForScene("NutritionStation"), lab->workStations[3]);
    EXPECT_FALSE(lab->WorkStationForScene("Lab"));
    LogLines log;
    for (const char* target : {"NoSuchStation", "NoSuchScene", ""}) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(lab->TransitionTo(target));
        EXPECT_FALSE(lab->IsPreparingSceneLoad());
        EXPECT_FALSE(lab->IsLoadingScene());
        EXPECT_FALSE(lab->IsDoingFadeOut());
    }
    EXPECT_EQ(log.Count("to go to; staying"), 3);
    // A place whose scene is missing: a child's tap wobbles it, and the lab stays playable.
    auto place = lab->workStations[0];
    place->toolScene = "NoSuchStation";
    const int bounces = place->bounces();
    Tap(OnScreen(place->transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f)));
    Frames(5);
    EXPECT_EQ(place->bounces(), bounces + 1);
    EXPECT_FALSE(FadeQuad::Instance()->IsDrawing());
    EXPECT_TRUE(lab->TransitionBack()) << "the lab's way back is home";
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(FlowHosted, AnAmbienceSnippetPlaysEverySevenToThirteenSecondsAtRandom) {
    g_FlowNow = 500.0f;
    SceneController::SetClockForTesting(&FlowClock);
    Enter();
    auto lab = LabController::Current();
    float gap = lab->nextMusicQueue() - g_FlowNow;
    EXPECT_GE(gap, 7.0f);
    EXPECT_LE(gap, 13.0f);
    std::set<int> gaps, picks;
    bool inOrder = true;
    for (int i = 0; i < 24; ++i) {
        const float due = lab->nextMusicQueue();
        const int played = lab->snippetsPlayed(), last = lab->lastSnippet();
        g_FlowNow = due - 0.01f;
        Frames(1);
        EXPECT_EQ(lab->snippetsPlayed(), played) << "not before it is due";
        g_FlowNow = due + 0.01f;
        Frames(1);
        ASSERT_EQ(lab->snippetsPlayed(), played + 1);
        gap = lab->nextMusicQueue() - g_FlowNow;
        EXPECT_GE(gap, 7.0f);
        EXPECT_LE(gap, 13.0f);
        gaps.insert(static_cast<int>(gap * 10.0f));
        picks.insert(lab->lastSnippet());
        if (last >= 0 && lab->lastSnippet() != (last + 1) % 4) inOrder = false;
    }
    EXPECT_GT(gaps.size(), 5u) << "a new interval each time";
    EXPECT_GT(picks.size(), 1u);
    EXPECT_FALSE(inOrder) << "at random, not in sequence";
}

TEST_F(FlowHosted, TheLabCameraCoastsInFixedStepsShakesHalfASecondAndTiltsUnderTheCeiling) {
    Enter();
    auto rig = Rig();
    ASSERT_TRUE(rig);
    // Coasting: a frame is cut in steps of 0.02 s, 12 at most; the rest of a long one is dropped.
    struct Step {
        float frame;
        int steps;
        bool warned;
    } steps[] = {{0.25f, 12, true}, {0.24f, 12, false}, {0.05f, 3, false}, {0.0f, 0, false}, {-1.0f, 0, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.frame);
        LogLines log;
        EXPECT_EQ(rig->UpdateDeceleration(s.frame), s.steps);
        EXPECT_EQ(log.Count("too low framerate, throwing away some time"), s.warned ? 1 : 0);
    }
    // The shake: at most 1 s, "shaking" only while more than half is left; a direction too short
    // to tell is the diagonal.
    rig->StartCameraShake(6.0f, {0.0f, 3.0f});
    EXPECT_FLOAT_EQ(rig->shakeAmount(), 1.0f);
    for (int i = 0; i < 24; ++i) rig->UpdatePosition(0.02f);
    EXPECT_TRUE(rig->IsShaking()) << "0.48 s";
    EXPECT_GT(glm::length(rig->shakeOffset()), 0.0f);
    EXPECT_NEAR(rig->shakeOffset().x, 0.0f, 1e-6f) << "along its direction (0, 1)";
    for (int i = 0; i < 2; ++i) rig->UpdatePosition(0.02f);
    EXPECT_FALSE(rig->IsShaking()) << "0.52 s";
    for (int i = 0; i < 30; ++i) rig->UpdatePosition(0.02f);
    EXPECT_FLOAT_EQ(rig->shakeAmount(), 0.0f);
    EXPECT_EQ(rig->shakeOffset(), engine::Vector3(0.0f));
    rig->StartCameraShake(0.5f, {0.0f, 0.0f});
    rig->UpdatePosition(0.02f);
    EXPECT_NE(rig->shakeOffset().x, 0.0f) << "the diagonal: both ways";
    EXPECT_NE(rig->shakeOffset().y, 0.0f);
    for (int i = 0; i < 30; ++i) rig->UpdatePosition(0.02f);
    // The preference off keeps the camera still.
    engine::PlayerPrefs::SetInt(LabCamera::kShakePreference, 0);
    rig->StartCameraShake(6.0f, {1.0f, 0.0f});
    rig->UpdatePosition(0.02f);
    EXPECT_FLOAT_EQ(rig->shakeAmount(), 0.0f);
    EXPECT_EQ(rig->shakeOffset(), engine::Vector3(0.0f));
    engine::PlayerPrefs::DeleteKey(LabCamera::kShakePreference);

    // The ceiling: at the padded top the camera has turned all the way; 7 units under it not at all.
    const auto& padded = rig->paddedConstrainRect();
    const engine::Vector3 at = rig->GetUnoffsettedPosition();
    rig->SetPosition({at.x, padded.yMax(), at.z}, false);
    rig->UpdatePosition(0.0f);
    const float topTilt = rig->ceilingTilt();
    rig->SetPosition({at.x, padded.yMax() - 7.5f, at.z}, false);
    rig->UpdatePosition(0.0f);
    EXPECT_GT(topTilt, 0.9f);
    EXPECT_FLOAT_EQ(rig->ceilingTilt(), 0.0f);

    // The rubber edge: pushed past the edge, coasting springs it back inside the padded area and
    // toward the edge, never past the padding.
    const auto& edge = rig->constrainRect();
    rig->SetPosition({edge.xMax() + 1.9f, at.y, at.z}, false);
    rig->SetPanVelocity({8.0f, 0.0f, 0.0f});
    for (int i = 0; i < 360; ++i) {
        rig->UpdateDeceleration(1.0f / 60.0f);
        ASSERT_LE(rig->GetUnoffsettedPosition().x, padded.xMax() + 1e-4f);
    }
    EXPECT_LT(rig->GetUnoffsettedPosition().x, edge.xMax() + 0.35f) << "sprung back toward the edge";
    EXPECT_LT(std::abs(rig->panVelocity().x), 0.01f) << "and comes to rest";
    // A position that is not a number never reaches the camera.
    rig->UpdatePosition(0.0f);
    const engine::Vector3 before = rig->transform()->position();
    rig->SetPosition({std::nanf(""), 0.0f, 0.0f}, false);
    rig->UpdatePosition(0.02f);
    EXPECT_TRUE(std::isfinite(rig->transform()->position().x));
    EXPECT_LT(glm::length(rig->transform()->position() - before), 1e-5f) << "it stays where it was";
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(FlowHosted, TheCameraVisitsInOrderAndAPanCancelsTheRest) {
    Enter();
    auto lab = LabController::Current();
    auto camera = lab->labCameraController;
    ASSERT_TRUE(FramesUntil([&] { return camera->IsFollowing(); }, 5.0));
    std::vector<std::string> reached, completed;
    std::vector<bool> didComplete;
    for (int i : {0, 4, 2}) {
        auto place = lab->workStations[static_cast<size_t>(i)];
        const std::string name = place->gameObject()->name();
        camera->QueueTemporaryCameraFollow(
            place->transform(), 0.2f, {0.0f, 0.0f}, 0.0f,
            [&, name](TemporaryFollow& v) {
                completed.push_back(name);
                didComplete.push_back(v.didComplete);
            },
            [&, name](TemporaryFollow&) { reached.push_back(name); });
    }
    Frames(2);
    EXPECT_TRUE(camera->IsTemporaryFollowing());
    ASSERT_TRUE(FramesUntil([&] { return reached.size() == 1 && completed.size() == 1; }, 6.0));
    EXPECT_EQ(reached[0], "StationPlace0");
    ASSERT_TRUE(FramesUntil([&] { return reached.size() == 2; }, 6.0));
    EXPECT_EQ(reached[1], "StationPlace4");
    // A finger on the wall: the pan cancels the visits left, each told it did not complete.
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    Press({w * 0.5f, h * 0.93f});
    Frames(2);
    EXPECT_EQ(camera->state(), LabCameraController::State::Panning);
    ASSERT_EQ(completed.size(), 3u);
    EXPECT_EQ(completed[1], "StationPlace4");
    EXPECT_EQ(completed[2], "StationPlace2");
    EXPECT_EQ(didComplete, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(camera->queuedVisits(), 0u);
    camera->ForceFollow(0.0f);
    EXPECT_EQ(camera->state(), LabCameraController::State::Panning) << "no follow while panning";
    Release({w * 0.5f, h * 0.93f});
    EXPECT_EQ(camera->state(), LabCameraController::State::Waiting);
    // 2 to 3 s after the release the camera follows the plant again.
    ASSERT_TRUE(FramesUntil([&] { return camera->IsFollowing(); }, 3.5));
    EXPECT_EQ(camera->labCamera->GetCameraFollow(), lab->currentPlant->transform());
}

TEST_F(FlowHosted, TheFirstVisitToursThePlacesOnceAndACutShortTourIsNotShownAgain) {
    TutorialManager::skipForTesting = false;
    RemoveSave();
    EnterFirstVisit();
    auto lab = LabController::Current();
    auto tour = lab->tutorialManager;
    ASSERT_TRUE(tour);
    EXPECT_TRUE(tour->IsPlayingTutorial());
    EXPECT_TRUE(GameManager::Instance()->applicationDataManager->HasSeenTutorial()) << "seen from its start";
    EXPECT_LT(lab->currentPlant->transform()->position().y, -10.0f) << "the plant waits below the lab";
    EXPECT_TRUE(lab->labCameraController->IsTemporaryFollowing());
    EXPECT_TRUE(tour->IsLockingCameraPan());
    // The chart's handle keeps out of the tour's way, pulled up above the screen.
    auto opener = lab->chartOpener;
    ASSERT_TRUE(opener && opener->handleRigidBody);
    EXPECT_TRUE(opener->isHidingHandle());
    ASSERT_TRUE(FramesUntil([&] { return opener->handleRigidBody->position().y > opener->topOfScreen(); }, 3.0))
        << "the handle rises above the screen";
    // Every touch is the tour's: the plant and the back button get none, the back key does nothing.
    const int left = ShellBridge::timesLeft;
    Tap(OnScreen(lab->workStations[2]->transform()->position()));
    PressBackKey();
    EXPECT_EQ(ShellBridge::timesLeft, left);
    EXPECT_FALSE(lab->IsPreparingSceneLoad());
    ASSERT_TRUE(FramesUntil([&] { return tour->ended(); }, 40.0));
    // Half a second after the tour the handle comes back down within reach.
    EXPECT_TRUE(opener->isHidingHandle());
    const float tourOver = engine::Time::time();
    ASSERT_TRUE(FramesUntil([&] { return !opener->isHidingHandle(); }, 2.0));
    EXPECT_GE(engine::Time::time() - tourOver, 0.45f);
    ASSERT_TRUE(FramesUntil([&] { return opener->handleRigidBody->position().y < opener->topOfScreen(); }, 5.0))
        << "the handle hangs in view again";
    EXPECT_EQ(tour->placesPresented(), 5) << "each place presented itself";
    for (const auto& place : lab->workStations) EXPECT_GE(place->bounces(), 1) << place->gameObject()->name();
    EXPECT_GT(lab->currentPlant->transform()->position().y, -1.0f) << "the plant dropped in";
    EXPECT_TRUE(lab->currentPlant->shouldUpdate);
    ASSERT_TRUE(FramesUntil([&] { return lab->currentPlant->transform()->localScale().x > 1.0f; }, 3.0))
        << "it grows in";
    Frames(60);
    EXPECT_FALSE(lab->labCameraController->IsTemporaryFollowing());
    lab->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));

    // The second visit of the save file: no tour.
    Enter();
    EXPECT_FALSE(LabController::Current()->tutorialManager->IsPlayingTutorial());
    EXPECT_FALSE(LabController::Current()->chartOpener->isHidingHandle()) << "no tour, the handle hangs in reach";
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));

    // A new save file whose first tour is cut short (the app goes home mid-way): not shown again.
    RemoveSave();
    EnterFirstVisit();
    Frames(30);
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
    Enter();
    EXPECT_FALSE(LabController::Current()->tutorialManager->IsPlayingTutorial());
    EXPECT_GT(LabController::Current()->currentPlant->transform()->position().y, -1.0f);
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
}

} // namespace
} // namespace Gruvio
