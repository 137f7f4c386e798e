// The hub's parts of the lab, hosted by the app as a child meets them: the intro shows its flask
// from the game's models and moves on to the title; the five tools stand in the lab, their props
// drawn from the game's models, and a tap on one, or the creature dropped on it, opens its
// scene behind the veil with "selectTool" while a slide onto it and a release during a fade do not;
// a first start sweeps the camera past the shaking tools and gives the lab back (the room's drag
// included), a second start goes without; an erase asked for by the parents is applied when the
// app comes back (or waits for a tracker); and leaving puts back every static of the game's
// clean-up table, the progress saved first.
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"

#include "games/elements_lab/audio_and_effects/BlobShake.h"
#include "games/elements_lab/base/TouchPriority.h"
#include "games/elements_lab/creature/AB2DBlob.h"
#include "games/elements_lab/creature/BlobCollider.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobShadow.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/ContinuousMusicPlayer.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/kit/MathfExt.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/lab/CheckPlayerPrefs.h"
#include "games/elements_lab/lab/LabDrag.h"
#include "games/elements_lab/lab/LabIntro.h"
#include "games/elements_lab/lab/LabShelfCollider.h"
#include "games/elements_lab/lab/ToolButton.h"
#include "games/elements_lab/physics/ApplicationConfig.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/IntroController.h"
#include "games/elements_lab/scenes/LabController.h"
#include "games/elements_lab/scenes/SceneNames.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/DebugDraw.h"

#include "app/startup/tests/HeardSounds.h"
#include "hosting/project/GlueComponents.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Zintra::testing {
namespace {

// A returning child's progress: started before, lithium last, a few elements made.
constexpr const char* kReturning = "<PersistentData LastUsedElement=\"Li\" FirstStart=\"true\" ResetCount=\"0\">"
                                   "<EvolvedElements><AtomicNumber>1</AtomicNumber><AtomicNumber>3</AtomicNumber>"
                                   "</EvolvedElements></PersistentData>";

class HubLab : public ElementsHosted {
protected:
    static engine::Ref<engine::GameObject> Tool(const char* scene) {
        return engine::GameObject::Find(std::string("Tool") + scene);
    }
    // The introduction's object, found also when it hid itself.
    static engine::Ref<engine::GameObject> IntroObject() {
        auto lab = engine::GameObject::Find(SceneNames::kLab);
        auto t = lab ? lab->transform()->Find("LabIntro") : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static engine::Ref<LabCamera> Camera() { return engine::Camera::main()->GetComponent<LabCamera>(); }
    // Looks at x as a background drag would, until the camera stands there.
    void LookAt(float x) {
        auto camera = Camera();
        camera->StartFreeMode();
        camera->freeModePos.x = x;
        Frames(90);
    }
    static engine::Vector2 ToolOnScreen(const char* scene) {
        auto tool = Tool(scene);
        auto box = tool->GetComponent<engine::BoxCollider>();
        return OnScreen(*engine::Camera::main(), tool->transform()->TransformPoint(box->center()));
    }
};

TEST_F(HubLab, TheIntroMovesOnToTheTitleOnceItHasComeIn) {
    WriteProgress(kReturning);
    EnterLab();
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    ASSERT_TRUE(navigator && FramesUntil([&] { return !navigator->IsBusy(); }, 30.0));
    navigator->TryNavigateToScene(
        VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(std::string(SceneNames::kIntro) + ".scene"), nullptr,
        nullptr, nullptr, true, true);
    bool introCameIn = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (auto intro = engine::GameObject::Find(SceneNames::kIntro))
                introCameIn = introCameIn || (intro->activeInHierarchy() && intro->GetComponent<IntroController>());
            return SceneIsUp(SceneNames::kTitle);
        },
        60.0))
        << "on to the title by itself";
    EXPECT_TRUE(introCameIn);
    EXPECT_FALSE(engine::GameObject::Find(SceneNames::kIntro)) << "the intro was unloaded";
}

// A piece draws one of the game's models when its object has a mesh to draw.
bool DrawsAModel(const engine::Ref<engine::GameObject>& go) {
    auto filter = go ? go->GetComponent<engine::MeshFilter>() : nullptr;
    return filter && filter->sharedMesh() && go->GetComponent<engine::MeshRenderer>();
}

// Entered from the tile, the intro's picture (a flask on a bench, bubbles above) is drawn from the
// game's models: the shell may make the intro before the game's content is open.
TEST_F(HubLab, TheIntroShowsItsFlaskOnItsBenchFromTheGamesModels) {
    WriteProgress(kReturning);
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    ASSERT_TRUE(navigator);
    // What the intro shows once it has come in (it moves on at once).
    int seen = 0;
    std::vector<std::string> undrawn;
    const auto looked = engine::
        Event<engine::Ref<VumoNavigation::SceneController>, engine::Ref<VumoNavigation::SceneTransition>>::Handler(
            [&](engine::Ref<VumoNavigation::SceneController> controller, engine::Ref<VumoNavigation::SceneTransition>) {
                if (!controller || !controller->GetComponent<IntroController>()) return;
                ++seen;
                auto picture = controller->transform()->Find("IntroPicture");
                for (const char* piece : {"Bench", "FlaskBody", "Bubble0", "Bubble1", "Bubble2"}) {
                    auto t = picture ? picture->Find(piece) : nullptr;
                    if (!t || !DrawsAModel(t->gameObject())) undrawn.push_back(piece);
                }
            });
    navigator->OnSceneDidTransitionIn += looked;
    Enter();
    ASSERT_TRUE(FramesUntil([&] { return SceneIsUp(SceneNames::kTitle); }, 60.0)) << "on to the title";
    navigator->OnSceneDidTransitionIn -= looked;
    EXPECT_EQ(seen, 1) << "the intro came in once";
    EXPECT_EQ(undrawn, std::vector<std::string>{});
}

// Each tool's prop: a stand and what the tool is made of, every piece one of the game's models and
// each but the stand a shaker of the first start's introduction.
TEST_F(HubLab, EachToolsPropIsDrawnFromTheGamesModelsAndShakes) {
    const struct {
        const char* scene;
        std::vector<const char*> pieces;
    } kProps[] = {{SceneNames::kBurner, {"Burner", "Flame", "Flask"}},
                  {SceneNames::kFreezer, {"Cabinet", "Nozzle", "Frost"}},
                  {SceneNames::kMixer, {"Tube0", "Tube1", "Tube2"}},
                  {SceneNames::kOscillator, {"Box", "Antenna0", "Antenna1"}},
                  {SceneNames::kSpinner, {"Axle", "Wheel"}}};
    WriteProgress(kReturning);
    EnterLab();
    for (const auto& prop : kProps) {
        SCOPED_TRACE(prop.scene);
        auto tool = Tool(prop.scene);
        ASSERT_TRUE(tool);
        auto stand = tool->transform()->Find("Stand");
        ASSERT_TRUE(stand);
        EXPECT_TRUE(DrawsAModel(stand->gameObject()));
        for (const char* name : prop.pieces) {
            SCOPED_TRACE(name);
            auto piece = tool->transform()->Find(name);
            ASSERT_TRUE(piece);
            EXPECT_TRUE(DrawsAModel(piece->gameObject()));
            EXPECT_TRUE(piece->gameObject()->GetComponent<BlobShake>());
        }
    }
}

TEST_F(HubLab, TheFiveToolsStandInTheLabEachWithItsSceneButtonAndFeeler) {
    WriteProgress(kReturning);
    EnterLab();
    for (const char* scene : SceneNames::kTools) {
        SCOPED_TRACE(scene);
        auto tool = Tool(scene);
        ASSERT_TRUE(tool);
        auto button = tool->GetComponent<ToolButton>();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->SceneName, scene);
        auto collider = tool->GetComponent<STColliderButton>();
        ASSERT_TRUE(collider);
        EXPECT_TRUE(collider->UsePrioity);
        EXPECT_EQ(collider->Prioity, TouchPriority::Tools);
        EXPECT_TRUE(collider->AllowRollover) << "a finger carrying the creature slides on";
        EXPECT_TRUE(tool->GetComponent<BlobCollider>());
        EXPECT_GT(std::abs(tool->transform()->position().x), 8.0f) << "beyond the first picture";
    }
    EXPECT_EQ(ToolButton::Instances().size(), 5u);
    ASSERT_TRUE(LabDrag::Instance());
    EXPECT_TRUE(LabDrag::Instance()->enabled());
    EXPECT_TRUE(engine::GameObject::Find("MovingShelf")->GetComponent<LabShelfCollider>());
    EXPECT_TRUE(engine::GameObject::Find("BlobShadow")->GetComponent<BlobShadow>());
    auto camera = Camera();
    for (auto* wall : {&camera->LeftWall, &camera->RightWall, &camera->TopWall, &camera->BottomWall})
        EXPECT_TRUE(*wall) << "a wall marker";
    auto intro = IntroObject();
    ASSERT_TRUE(intro);
    EXPECT_FALSE(intro->activeSelf()) << "a returning child skips the introduction";
    EXPECT_TRUE(intro->GetComponent<LabIntro>());
}

// The moving shelf's body is the plank it draws: nothing of it stands out unseen beside the plank
// (a sticky creature carried past would cling to it in the air).
TEST_F(HubLab, TheMovingShelfsBodyIsThePlankItDraws) {
    WriteProgress(kReturning);
    EnterLab();
    auto shelf = engine::GameObject::Find("MovingShelf");
    ASSERT_TRUE(shelf);
    auto shape = shelf->GetComponent<GamesKit::B2DBoxShape>();
    auto renderer = shelf->GetComponent<engine::Renderer>();
    ASSERT_TRUE(shape && shape->fixture && renderer);
    B2Vec2 lower{}, upper{};
    API::GetAABB(shape->fixture, 0, &lower, &upper);
    const engine::Bounds drawn = renderer->bounds();
    // (a polygon's skin, a hundredth of a unit, rounds the body)
    const float skin = 0.02f;
    EXPECT_NEAR(lower.x, drawn.min().x, skin);
    EXPECT_NEAR(upper.x, drawn.max().x, skin);
    EXPECT_NEAR(lower.y, drawn.min().y, skin);
    EXPECT_NEAR(upper.y, drawn.max().y, skin);
}

TEST_F(HubLab, AToolReleaseOpensItsSceneOnlyByATapOrWithTheCreatureAndNeverDuringAFade) {
    WriteProgress(kReturning);
    EnterLab();
    auto controller = LabController::Current();
    auto button = Tool(SceneNames::kBurner)->GetComponent<STColliderButton>();
    auto feeler = Tool(SceneNames::kBurner)->GetComponent<BlobCollider>();
    // (a roll-over, the creature inside, the veil fading, whether the tool opens)
    const struct Case {
        bool rollover, hit, fading, opens;
    } cases[] = {
        {true, false, false, false}, // a finger slid on without the creature
        {false, false, true, false}, // a tap while the veil comes down
        {true, true, true, false},
        {true, true, false, true},  // the creature dropped on it
        {false, false, false, true} // a tap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rollover << c.hit << c.fading);
        const int opened = controller->ToolsOpened();
        button->Rollover = c.rollover;
        feeler->Hit = c.hit;
        controller->sceneSwitch->Faiding = c.fading;
        controller->OnSTColliderButton(*button);
        EXPECT_EQ(controller->ToolsOpened(), opened + (c.opens ? 1 : 0));
        if (c.opens) break; // (the veil is coming down now)
        controller->sceneSwitch->Faiding = false;
    }
    EXPECT_TRUE(controller->sceneSwitch->Faiding);
    ASSERT_TRUE(FramesUntil([] { return SceneIsUp(SceneNames::kBurner); }, 60.0)) << "the burner opened";
}

TEST_F(HubLab, ATapOnAToolSeenAfterADragOpensItWithItsSound) {
    WriteProgress(kReturning);
    engine::AudioTrace::Start();
    EnterLab();
    for (const char* scene : {SceneNames::kMixer, SceneNames::kSpinner}) {
        SCOPED_TRACE(scene);
        if (!InLab()) LoadScene(SceneNames::kLab);
        LookAt(Tool(scene)->transform()->position().x);
        Tap(ToolOnScreen(scene));
        EXPECT_EQ(LabController::Current()->ToolsOpened(), 1);
        EXPECT_TRUE(pipkin_test::Heard("selectTool")) << "heard: " << pipkin_test::HeardClips();
        ASSERT_TRUE(FramesUntil([&] { return SceneIsUp(scene); }, 60.0));
    }
}

TEST_F(HubLab, TheCreatureCarriedOntoAToolOpensIt) {
    WriteProgress(kReturning);
    EnterLab();
    auto creature = BlobController::Instance();
    ASSERT_TRUE(creature && creature->CurrentBody());
    const float toolX = Tool(SceneNames::kMixer)->transform()->position().x;
    // Put down beside the mixer, the camera on it.
    creature->Resume({toolX + 3.0f, LabScenes::kFloorY + 1.5f, 0.0f}, false);
    Frames(90);
    ASSERT_TRUE(creature->CurrentBody());
    const auto from = creature->CurrentBody()->Center;
    auto main = engine::Camera::main();
    const engine::Vector2 start = OnScreen(*main, {from.x, from.y, 0.0f});
    Camera()->StartFreeMode();
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, start);
    Frames(2);
    ASSERT_TRUE(creature->IsDragged());
    // The finger goes to where the mixer shows (the camera held still, as a drag of the room leaves it).
    // Up off the floor, across, and down onto the tool.
    const engine::Vector2 at = ToolOnScreen(SceneNames::kMixer);
    const engine::Vector2 lift{0.0f, 160.0f};
    const engine::Vector2 path[] = {start, start + lift, at + lift, at};
    for (int leg = 0; leg < 3; ++leg)
        for (int i = 1; i <= 20; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved,
                                       path[leg] + (path[leg + 1] - path[leg]) * (i / 20.0f));
            Frames(1);
        }
    // (the creature follows a finger softly: it is given time to come)
    for (int i = 0; i < 150 && !Tool(SceneNames::kMixer)->GetComponent<BlobCollider>()->Hit; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, at);
        Frames(1);
    }
    EXPECT_TRUE(Tool(SceneNames::kMixer)->GetComponent<BlobCollider>()->Hit)
        << "the creature is in the trigger: it is at " << creature->transform()->position().x << ", "
        << creature->transform()->position().y << ", the tool at " << toolX;
    auto mixerButton = Tool(SceneNames::kMixer)->GetComponent<STColliderButton>();
    EXPECT_TRUE(mixerButton->IsDown()) << "the finger carrying the creature slid onto the button";
    EXPECT_TRUE(mixerButton->Rollover);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
    Frames(2);
    EXPECT_EQ(LabController::Current()->ToolsOpened(), 1);
    ASSERT_TRUE(FramesUntil([] { return SceneIsUp(SceneNames::kMixer); }, 60.0));
}

TEST_F(HubLab, AFirstStartSweepsPastTheShakingToolsAndGivesTheLabBack) {
    engine::AudioTrace::Start();
    EnterLab();
    auto intro = IntroObject()->GetComponent<LabIntro>();
    ASSERT_TRUE(intro && intro->gameObject()->activeSelf()) << "a fresh data folder: a first start";
    EXPECT_EQ(intro->ShakeObjects.size(), 6u);
    EXPECT_EQ(intro->shakePitches.size(), 6u);
    ASSERT_TRUE(intro->Running());
    auto camera = Camera();
    auto creature = intro->bc;
    ASSERT_TRUE(creature);
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(intro->labDrag->enabled());
    EXPECT_FALSE(creature->gameObject()->activeSelf()) << "the creature waits";
    for (const auto& button : intro->DisableButtons) EXPECT_FALSE(button->enabled());
    const float startX = camera->transform()->position().x;
    float lowest = startX, highest = startX;
    int shakes = 0;
    while (intro->Running()) {
        Frames(1);
        const float x = camera->transform()->position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        for (const auto& tool : intro->shakeComponents)
            for (const auto& s : tool) shakes += s->IsShaking() ? 1 : 0;
    }
    EXPECT_NEAR(lowest, startX - 11.5f, 0.3f) << "to the left tools";
    EXPECT_NEAR(highest, startX + 11.5f, 0.3f) << "and past the start to the right ones";
    EXPECT_GT(shakes, 0);
    EXPECT_TRUE(pipkin_test::Heard("selectElement")) << "heard: " << pipkin_test::HeardClips();
    // The lab given back: the camera's follow, the background drag, the buttons, the creature.
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(intro->labDrag->enabled()) << "the room's drag comes back";
    for (const auto& button : intro->DisableButtons) EXPECT_TRUE(button->enabled());
    EXPECT_TRUE(creature->gameObject()->activeSelf());
    EXPECT_EQ(camera->Target(), creature->transform());
    EXPECT_FALSE(EvolutionTracker::IsFirstStart());
    EXPECT_NE(ReadProgress().find("FirstStart=\"true\""), std::string::npos) << "saved: " << ReadProgress();
    // The next start goes without.
    LoadScene(SceneNames::kBurner);
    LoadScene(SceneNames::kLab);
    ASSERT_TRUE(IntroObject());
    EXPECT_FALSE(IntroObject()->activeSelf());
}

TEST_F(HubLab, AnEraseAskedForInTheParentsAreaIsAppliedWhenTheAppComesBack) {
    WriteProgress("<PersistentData LastUsedElement=\"Fe\" FirstStart=\"true\" ResetCount=\"0\"><EvolvedElements>"
                  "<AtomicNumber>26</AtomicNumber></EvolvedElements></PersistentData>");
    EnterLab();
    ASSERT_TRUE(EvolutionTracker::ElementHasBeenEvolved(26));
    engine::PlayerPrefs::SetInt(CheckPlayerPrefs::kDeleteProgress, 1);
    engine::Engine::Pause(true);
    Frames(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CheckPlayerPrefs::kDeleteProgress, 0), 1) << "not while it pauses";
    engine::Engine::Pause(false);
    Frames(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CheckPlayerPrefs::kDeleteProgress, 0), 0);
    EXPECT_FALSE(EvolutionTracker::ElementHasBeenEvolved(26));
    EXPECT_EQ(EvolutionTracker::LastUsedElement(), "H") << "the first reset starts with hydrogen";
    const auto& kept = BlobController::savedMainDescription();
    EXPECT_TRUE(!kept || kept->Symbol() == "H") << "the next creature to wake is the new start";
    EXPECT_NE(ReadProgress().find("LastUsedElement=\"H\""), std::string::npos) << ReadProgress();
    // The lab again: a new start, introduction and all, with hydrogen.
    LoadScene(SceneNames::kBurner);
    LoadScene(SceneNames::kLab);
    auto blob = engine::GameObject::Find(SceneNames::kLab)->transform()->Find("Blob");
    ASSERT_TRUE(blob && blob->GetComponent<BlobController>());
    EXPECT_EQ(blob->GetComponent<BlobController>()->MainDescription->Symbol(), "H");
    EXPECT_TRUE(IntroObject()->activeSelf()) << "the erased progress starts with the introduction";
}

TEST_F(HubLab, AnEraseWithoutATrackerWaitsForTheNextCheck) {
    WriteProgress(kReturning);
    EnterLab();
    auto check = LabController::Current()->GetComponent<CheckPlayerPrefs>();
    ASSERT_TRUE(check);
    engine::PlayerPrefs::SetInt(CheckPlayerPrefs::kDeleteProgress, 1);
    auto tracker = EvolutionTracker::Instance();
    EvolutionTracker::SetInstance(nullptr);
    EXPECT_FALSE(check->CheckPrefs());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CheckPlayerPrefs::kDeleteProgress, 0), 1) << "still asked for";
    EvolutionTracker::SetInstance(tracker);
    EXPECT_TRUE(check->CheckPrefs());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CheckPlayerPrefs::kDeleteProgress, 0), 0);
}

TEST_F(HubLab, LeavingPutsBackEveryStaticOfTheCleanUpTableAfterSavingTheVisit) {
    WriteProgress(kReturning);
    EnterLab();
    // A visit that changed what it could: the flags of the veil, the circle constant, the
    // director's target, the creature's element.
    SceneSwitch::SkipNextFadeIn() = true;
    SceneSwitch::wasWhiteFalg() = true;
    MathfExt::TAU = 1.0f;
    SceneDirector::TargetScene() = "Burner";
    ASSERT_TRUE(BlobController::Instance()->ChangeBlobDescription("Na", false));
    ASSERT_TRUE(ApplicationConfig::hasRun());
    Frames(5);
    ASSERT_TRUE(LabController::Current()->LeaveGame());
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(10);
    EXPECT_NE(ReadProgress().find("LastUsedElement=\"Na\""), std::string::npos)
        << "the visit was saved before the statics went: " << ReadProgress();
    // (the table, row by row)
    EXPECT_FALSE(BlobController::savedMainDescription());
    EXPECT_FALSE(BlobController::savedStatusData());
    EXPECT_FALSE(ApplicationConfig::hasRun());
    EXPECT_FALSE(DedozaZazad::Instance());
    EXPECT_EQ(GamesKit::DebugDraw::world(), nullptr);
    EXPECT_FALSE(AudioManager::Existing());
    EXPECT_FALSE(RoomAmbience::instance());
    EXPECT_EQ(ContinuousMusicPlayer::lastTime(), 0.0f);
    EXPECT_FALSE(EvolutionTracker::Instance());
    EXPECT_EQ(EvolutionTracker::Data(), nullptr);
    EXPECT_FALSE(EvolutionTracker::LoadedData());
    EXPECT_TRUE(EvolutionTracker::Path().empty());
    EXPECT_FALSE(SceneSwitch::SkipNextFadeIn());
    EXPECT_FALSE(SceneSwitch::wasWhiteFalg());
    EXPECT_EQ(TouchPriority::GUI, 0);
    EXPECT_EQ(TouchPriority::Tools, 10);
    EXPECT_EQ(TouchPriority::PulldownChart, 20);
    EXPECT_EQ(TouchPriority::Toys, 30);
    EXPECT_EQ(TouchPriority::Blob, 40);
    EXPECT_FLOAT_EQ(MathfExt::TAU, 6.28318f);
    EXPECT_FALSE(B2DWorld::Instance());
    EXPECT_EQ(SceneDirector::TargetScene(), "Lab");
}

} // namespace
} // namespace Zintra::testing
