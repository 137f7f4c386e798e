// The elements lab hosted by the app as a child meets it: in from the home menu's tile to the
// lab (the room's floor, walls and roof, the shelf of jars, the creature, the home button), the
// round home button goes home with the game's statics put back before the lab unloads, and the
// next visit comes in again with the first element and a fresh status; the back key leaves once a
// visit. The creature is grabbed, dragged and thrown by a finger, lands, and a sticky element
// thrown at the wall sticks to it; the developer page's calls switch the element and reload the
// lab with the status kept. Let fall, the creature lands where it met the floor with the landing
// sound as loud as it came down, and a hard landing makes its face wince. What the speakers get:
// the lab's music and room, and the creature's sound as a finger picks it up.
#include "games/elements_lab/audio_and_effects/BlobCameraShake.h"
#include "games/elements_lab/audio_and_effects/BlobShake.h"
#include "games/elements_lab/audio_and_effects/MiniBlob.h"
#include "games/elements_lab/audio_and_effects/MiniBlobController.h"
#include "games/elements_lab/audio_and_effects/MiniBlobFace.h"
#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/creature/AB2DBlob.h"
#include "games/elements_lab/creature/B2BlobBone.h"
#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/creature/BlobVoice.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/ContinuousMusicPlayer.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/kit/ShadowDepth.h"
#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/scenes/LabController.h"
#include "games/elements_lab/scenes/LabDeveloperPage.h"
#include "games/elements_lab/scenes/LabScene.h"
#include "games/elements_lab/scenes/ShellBridge.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/B2DWorld.h"
#include "games/kit/physics2d/DebugDraw.h"
#include "games/kit/scene/EngineAnalyticsOff.h"

#include "app/startup/tests/HeardSounds.h"
#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/SdlEvents.h"
#include "engine/ui/DeveloperPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace Zintra {
namespace {

// Notes, as the lab's root goes, how many times the exit clean-up had run by then.
class UnloadProbe : public engine::Component {
public:
    static inline int cleanedAtUnload = -1;
    void OnDestroy() override { cleanedAtUnload = LabController::TimesCleaned(); }
};

struct LandingCounter {
    int n = 0;
    void On(float, engine::Vector2, engine::Vector3) { ++n; }
};

class ElementsLabHosted : public pipkin_test::HostedGameFixture {
protected:
    // (the test start registered the game once; the shell's reset between cases forgets the scene)
    void RegisterGame() override { RegisterLabScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static bool InLab() { return LabController::Current() && engine::GameObject::Find(LabScenes::kHomeButton); }
    // In from the tile (the game's first scene), then on to the lab as the game goes there.
    void Enter() {
        // A child who has played before: the lab's first-start introduction stays away.
        ASSERT_TRUE(engine::AtomicFile::Write(EvolutionTracker::DefaultPath(),
                                              "<PersistentData LastUsedElement=\"Li\" FirstStart=\"true\" "
                                              "ResetCount=\"0\"><EvolvedElements /></PersistentData>")
                        .ok());
        EnterGame("Zintra");
        if (!InLab()) {
            auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
            ASSERT_TRUE(navigator && FramesUntil([&] { return !navigator->IsBusy(); }, 30.0));
            navigator->TryNavigateToScene(VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference("Lab.scene"), nullptr,
                                          nullptr, nullptr, true, true);
        }
        ASSERT_TRUE(FramesUntil(&InLab, 60.0)) << "the lab is up";
        Frames(10);
    }
    void Tap(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(2);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(2);
    }
    static engine::Vector2 HomeOnScreen() {
        auto home = engine::GameObject::Find(LabScenes::kHomeButton);
        auto gui = engine::GameObject::Find("GuiCamera")->GetComponent<engine::Camera>();
        const auto p = gui->WorldToScreenPoint(home->transform()->position());
        return {p.x, p.y};
    }
};

TEST_F(ElementsLabHosted, InFromTheTileHomeWithTheStaticsPutBackThenInAgain) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Enter();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().path(), ScenePath(LabScenes::kLab));
        for (const char* name : {"Floor", "WallLeft", "WallRight", "Roof", "Plank", "Jar0", "Jar3"}) {
            auto go = engine::GameObject::Find(name);
            ASSERT_TRUE(go) << name;
            EXPECT_TRUE(go->GetComponent<engine::MeshRenderer>()) << name << " is drawn";
        }
        // The floor, the walls and the roof are static bodies of the creature's world, with their
        // collision values, and the world dispatches contacts by them.
        ASSERT_TRUE(GamesKit::B2DWorld::Instance());
        EXPECT_TRUE(GamesKit::B2DWorld::Instance()->CollisionManager);
        const struct {
            const char* name;
            int value;
        } solids[] = {{"Floor", CollisionTag::Ground},
                      {"WallLeft", CollisionTag::Wall},
                      {"WallRight", CollisionTag::Wall},
                      {"Roof", CollisionTag::Roof}};
        for (const auto& solid : solids) {
            auto body = engine::GameObject::Find(solid.name)->GetComponent<GamesKit::B2DBody>();
            ASSERT_TRUE(body) << solid.name;
            EXPECT_EQ(body->UserData, solid.value) << solid.name;
            EXPECT_TRUE(body->body) << solid.name << " is in the world";
            EXPECT_TRUE(body->GetComponent<ShadowDepth>()) << solid.name << " takes the shadow";
        }
        ASSERT_TRUE(engine::GameObject::Find(LabScenes::kCreature));
        // Heavy landings shake the jars and the camera.
        for (const char* jar : {"Jar0", "Jar1", "Jar2", "Jar3"})
            EXPECT_TRUE(engine::GameObject::Find(jar)->GetComponent<BlobShake>()) << jar;
        auto main = engine::Camera::main();
        ASSERT_TRUE(main);
        EXPECT_TRUE(main->GetComponent<BlobCameraShake>());
        EXPECT_TRUE(main->GetComponent<LabCamera>());

        // The room's ambience plays the lab's loop; the music plays on its own player.
        auto ambience = RoomAmbience::instance();
        ASSERT_TRUE(ambience);
        EXPECT_EQ(ambience->onSource, ambience->labAmbience);
        EXPECT_TRUE(ambience->labAmbience->clip()) << "the lab's ambience sound";
        auto music = engine::GameObject::Find("Music");
        ASSERT_TRUE(music && music->GetComponent<ContinuousMusicPlayer>());
        EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->isPlaying()) << "the lab's music";
        ASSERT_TRUE(
            engine::GameObject::Find(LabScenes::kHomeButton)->GetComponentInChildren<engine::MeshRenderer>(true))
            << "the home button's picture";

        // The way home is the back button, usable a second after it comes on.
        auto button = LabController::Current()->homeButton;
        ASSERT_TRUE(button && button->IsHomeButton);
        ASSERT_TRUE(FramesUntil([&] { return button->idle; }, 3.0)) << "the home button takes presses";
        // A finger that slides off the button does not press it.
        const int left = ShellBridge::timesLeft;
        const auto at = HomeOnScreen();
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(2);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at + engine::Vector2(300.0f, -300.0f));
        Frames(2);
        EXPECT_EQ(ShellBridge::timesLeft, left);
        EXPECT_TRUE(LabController::Current() && !LabController::Current()->HasLeft());
        ASSERT_TRUE(button->idle) << "still waiting for a press";

        engine::GameObject::Find(LabScenes::kLab)->AddComponent<UnloadProbe>();
        const int cleaned = LabController::TimesCleaned();
        Tap(at);
        ASSERT_TRUE(WaitFor(State::Project));
        Frames(20);
        EXPECT_EQ(ShellBridge::timesLeft, left + 1);
        EXPECT_EQ(LabController::TimesCleaned(), cleaned + 1);
        EXPECT_EQ(UnloadProbe::cleanedAtUnload, cleaned + 1) << "the statics were put back before the lab unloaded";
        EXPECT_EQ(engine::SceneManager::GetActiveScene().path(), PipkinBundle::Menu::Scene::kMenuScene);
        EXPECT_FALSE(engine::GameObject::Find(LabScenes::kLab));
        EXPECT_FALSE(LabController::Current());
        EXPECT_FALSE(GamesKit::B2DWorld::Instance()) << "the lab's world went with it";
        EXPECT_FALSE(RoomAmbience::instance()) << "the objects kept across the game's scenes went";
        EXPECT_FALSE(AudioManager::Existing());
        EXPECT_FALSE(engine::GameObject::Find("RoomAmbience"));
    }
}

TEST_F(ElementsLabHosted, TheCreatureIsThrownLandsAndASortThatSticksSticksToTheWall) {
    Enter();
    auto creature = BlobController::Instance();
    ASSERT_TRUE(creature);
    ASSERT_TRUE(creature->MainDescription);
    EXPECT_EQ(creature->MainDescription->Symbol(), "Li") << "the first element, a soft jelly";
    // Its face: the art's rig, with the joints the face moves and the clips it plays.
    auto face = creature->GetComponent<BlobFaceController>()->GetFaceTransform();
    ASSERT_TRUE(face);
    auto clips = face->gameObject()->GetComponent<engine::Animation>();
    ASSERT_TRUE(clips) << "the face's clip player";
    for (const char* clip : BlobFaceController::kClips) EXPECT_TRUE(clips->HasClip(clip)) << clip;
    for (const char* joint : {BlobFaceController::kPupilLPath, BlobFaceController::kPupilRPath,
                              BlobFaceController::kEyesPath, BlobFaceController::kMouthPath})
        EXPECT_TRUE(face->Find(joint)) << joint;
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "has no joint"), 0);
    ASSERT_TRUE(creature->CurrentBody());
    EXPECT_EQ(creature->CurrentBody(), creature->RingBody().As<AB2DBlob>());
    EXPECT_EQ(GamesKit::B2DCollisionManager::ListenerFor(CollisionTag::Blob),
              static_cast<GamesKit::B2DCollisionListener*>(creature.get()))
        << "the world dispatches the creature's contacts to it";
    LandingCounter landings;
    creature->OnBlobNormalCollision.Add(&landings, &LandingCounter::On);
    Frames(120); // settled on the floor

    // Grabbed where it is, lifted up and left, flung to the right.
    auto main = engine::Camera::main();
    auto body = creature->CurrentBody();
    const auto start = body->Center;
    const auto p = main->WorldToScreenPoint({start.x, start.y, 0.0f});
    const engine::Vector2 from{p.x, p.y};
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
    Frames(2);
    EXPECT_TRUE(creature->IsDragged()) << "the finger took the creature";
    for (int i = 1; i <= 20; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + engine::Vector2(-8.0f * i, 10.0f * i));
        Frames(1);
    }
    Frames(30);
    const auto lifted = body->Center;
    EXPECT_GT(lifted.y, start.y + 1.0f) << "it followed the finger up";
    EXPECT_LT(lifted.x, start.x - 0.5f) << "and left";
    for (int i = 1; i <= 4; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + engine::Vector2(-160.0f + 120.0f * i, 200.0f));
        Frames(1);
    }
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, from + engine::Vector2(320.0f, 200.0f));
    Frames(2);
    EXPECT_FALSE(creature->IsDragged());
    landings.n = 0;
    Frames(120);
    EXPECT_GT(body->Center.x, lifted.x + 1.0f) << "thrown to the right";
    EXPECT_GT(landings.n, 0) << "it landed on the floor or a wall";
    creature->OnBlobNormalCollision.Remove(&landings, &LandingCounter::On);

    // Sodium sticks: pushed into the right wall, ring bones glue to it.
    auto page = engine::GameObject::Find("LabController")->GetComponent<LabDeveloperPage>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->SwitchElement("Xx")) << "no such element";
    EXPECT_FALSE(page->SwitchElement("../Elements/Na")) << "a path is no symbol";
    creature->EvoLock = true; // as after an evolution by a rule that ends the chain
    EXPECT_FALSE(page->SwitchElement("Xx"));
    EXPECT_TRUE(creature->EvoLock) << "a failed switch changes nothing";
    ASSERT_TRUE(page->SwitchElement("Na"));
    EXPECT_EQ(creature->MainDescription->Symbol(), "Na");
    EXPECT_FALSE(creature->EvoLock);
    ASSERT_EQ(creature->EvoDescriptions().size(), creature->MainDescription->evos.size())
        << "sodium's own rules, not lithium's";
    ASSERT_FALSE(creature->EvoDescriptions().empty());
    ASSERT_TRUE(creature->EvoDescriptions()[0]);
    EXPECT_EQ(creature->EvoDescriptions()[0]->Symbol(), creature->MainDescription->evos[0].TargetDescription);
    auto ring = creature->RingBody();
    ASSERT_TRUE(ring && creature->CurrentBody() == ring.As<AB2DBlob>());
    auto stuck = [&ring] {
        int n = 0;
        for (const auto& bone : ring->BlobBones()) n += bone->StickyJoint ? 1 : 0;
        return n;
    };
    bool stuckSeen = false;
    for (int i = 0; i < 90 && !stuckSeen; ++i) {
        creature->ApplyForce({12.0f, 2.0f});
        Frames(1);
        stuckSeen = stuck() > 0;
    }
    EXPECT_TRUE(stuckSeen) << "sodium stuck to the wall";

    // The physics lines: off until the page asks, then drawing the lab's world.
    auto lines = engine::Camera::main()->GetComponent<GamesKit::DebugDraw>();
    ASSERT_TRUE(lines);
    EXPECT_FALSE(lines->enabled());
    page->SetDrawPhysics(true);
    EXPECT_TRUE(lines->enabled());
    EXPECT_EQ(GamesKit::DebugDraw::world(), GamesKit::B2DWorld::Instance()->World());
    Frames(2);
    page->SetDrawPhysics(false);
    EXPECT_FALSE(lines->enabled());

    // The developer page's reload: the lab again, the element and its status kept.
    // The overlay keeps the very page (so it stays on it), which draws the new lab.
    creature->StatusData->Hotness = 42.0f;
    const auto labPages = [] {
        std::vector<int> ids;
        for (const auto& p : engine::DeveloperPages::pages())
            if (p.name == LabDeveloperPage::kPageName) ids.push_back(p.id);
        return ids;
    };
    const int pageId = LabDeveloperPage::PageId();
    ASSERT_GE(pageId, 0);
    EXPECT_EQ(labPages(), std::vector<int>{pageId});
    const int revision = engine::DeveloperPages::revision();
    ASSERT_TRUE(page->ReloadLab());
    ASSERT_TRUE(
        FramesUntil([] { return BlobController::Instance() && BlobController::Instance()->CurrentBody(); }, 10.0));
    auto again = BlobController::Instance();
    EXPECT_EQ(again->MainDescription->Symbol(), "Na");
    EXPECT_GT(again->StatusData->Hotness, 30.0f) << "the status came along (less what it cooled)";
    EXPECT_EQ(labPages(), std::vector<int>{pageId}) << "the same page, never taken away";
    EXPECT_EQ(engine::DeveloperPages::revision(), revision);
    ASSERT_TRUE(LabController::Current());
    LabController::Current()->LeaveGame();
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_TRUE(labPages().empty()) << "the page went with the lab";
    EXPECT_FALSE(BlobController::savedMainDescription()) << "the kept element went with the statics";
    EXPECT_FALSE(BlobController::savedStatusData());
}

// The creature's landings, as its controller raises them: the speed and the contact's point, and
// what the landing set going in the step that raised it (its sound, the face).
struct LandingNotes {
    struct Landing {
        float speed;
        engine::Vector3 point;
    };
    std::vector<Landing> landings;
    void On(float speed, engine::Vector2, engine::Vector3 point) { landings.push_back({speed, point}); }
};

TEST_F(ElementsLabHosted, TheCreatureLetFallLandsWhereItMetTheFloorWithItsSoundAndAHardLandingMakesItWince) {
    Enter();
    auto creature = BlobController::Instance();
    ASSERT_TRUE(creature && creature->CurrentBody());
    EXPECT_EQ(creature->CurrentBody(), creature->RingBody().As<AB2DBlob>()) << "the first element's soft body";
    auto face = creature->GetComponent<BlobFaceController>();
    ASSERT_TRUE(face);
    auto soft = AudioManager::GetClip("elementSoftLands");
    ASSERT_TRUE(soft) << "the soft landing's sound";
    auto floor = engine::GameObject::Find("Floor")->GetComponent<GamesKit::B2DBody>();
    ASSERT_TRUE(floor && floor->body);
    auto main = engine::Camera::main();
    Frames(120); // settled on the floor

    // Lifted by a finger to under the roof and let go there, then once more and pushed down hard
    // as it is let go: a landing plays its sound as loud as it came down, and only the hard one
    // makes the face wince.
    const struct {
        const char* what;
        bool pushedDown;
    } drops[] = {{"let go under the roof", false}, {"pushed down", true}};
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        auto body = creature->CurrentBody();
        const auto start = body->Center;
        // The floor's top under the creature.
        B2Vec2 normal{};
        float fraction = 0.0f;
        const B2Vec2 above{start.x, LabScenes::kFloorY + 5.0f}, below{start.x, LabScenes::kFloorY - 5.0f};
        ASSERT_TRUE(GamesKit::Box2DApi::RayCastShape(GamesKit::Box2DApi::GetFixtureList(floor->body), 0, above, below,
                                                     1.0f, &normal, &fraction));
        const float floorTop = above.y + (below.y - above.y) * fraction;

        const auto p = main->WorldToScreenPoint({start.x, start.y, 0.0f});
        // (low enough that the lifted creature does not touch the roof: the camera holds still now)
        const auto q = main->WorldToScreenPoint({start.x, LabScenes::kRoofY - 2.0f, 0.0f});
        const engine::Vector2 from{p.x, p.y}, top{q.x, q.y};
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Frames(2);
        ASSERT_TRUE(creature->IsDragged());
        for (int i = 1; i <= 20; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (top - from) * (i / 20.0f));
            Frames(1);
        }
        Frames(40);
        EXPECT_GT(body->Center.y, start.y + 2.0f) << "up under the roof";
        LandingNotes notes;
        creature->OnBlobNormalCollision.Add(&notes, &LandingNotes::On);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, top);
        engine::Ref<engine::AudioSource> sounded;
        BlobFaceState faceThen = BlobFaceState::None;
        for (int frame = 0; frame < 120; ++frame) {
            if (drop.pushedDown && notes.landings.empty()) creature->ApplyForce({0.0f, -40.0f});
            const bool landed = !notes.landings.empty();
            Frames(1);
            if (landed || notes.landings.empty()) continue;
            faceThen = face->State;
            for (const auto& s : AudioManager::Existing()->sources)
                if (s && s->clip() == soft && s->isPlaying()) sounded = s;
        }
        creature->OnBlobNormalCollision.Remove(&notes, &LandingNotes::On);
        ASSERT_FALSE(notes.landings.empty()) << "it landed";
        const auto& landing = notes.landings.front();
        // Where it met the floor as the contact began: at the floor's top, less half of what a
        // bone sank in during that step (at most a step's fall), under where it fell.
        EXPECT_LT(landing.point.y, floorTop + 0.05f);
        EXPECT_GT(landing.point.y, floorTop - 0.5f * landing.speed - 0.05f);
        EXPECT_NEAR(landing.point.x, start.x, 2.0f);
        EXPECT_GT(landing.speed, 0.1f) << "units a step";
        EXPECT_EQ(landing.speed > 0.25f, drop.pushedDown) << landing.speed;
        ASSERT_TRUE(sounded) << "the soft landing sounds";
        const float volume = std::clamp((landing.speed - 0.1f) * 2.0f, 0.0f, 1.0f);
        EXPECT_NEAR(sounded->volume(), volume, 1e-4f);
        EXPECT_NEAR(sounded->pitch(), 0.8f + 0.4f * volume, 1e-4f);
        EXPECT_EQ(faceThen == BlobFaceState::Hit, drop.pushedDown) << ToString(faceThen);
        Frames(120); // settled again
    }
}

// The audio trace: the lab's music and the room's ambience fade in from the entry, and the
// creature grabbed by a finger makes its picked-up sound.
TEST_F(ElementsLabHosted, TheLabsMusicIsHeardAndTheCreaturePickedUpByAFingerSounds) {
    engine::AudioTrace::Start();
    Enter();
    Frames(120); // settled on the floor, the music faded in
    EXPECT_TRUE(pipkin_test::Heard("labMusic")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("labAmbience"));
    EXPECT_FALSE(pipkin_test::Heard("pickedUp[0-9]+"));
    auto creature = BlobController::Instance();
    ASSERT_TRUE(creature && creature->CurrentBody());
    const auto center = creature->CurrentBody()->Center;
    const auto p = engine::Camera::main()->WorldToScreenPoint({center.x, center.y, 0.0f});
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {p.x, p.y});
    Frames(2);
    ASSERT_TRUE(creature->IsDragged()) << "the finger took the creature";
    for (int i = 1; i <= 10; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {p.x, p.y + 10.0f * i});
        Frames(1);
    }
    EXPECT_TRUE(pipkin_test::Heard("pickedUp[0-9]+")) << "heard: " << pipkin_test::HeardClips();
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {p.x, p.y + 100.0f});
    Frames(2);
}

TEST_F(ElementsLabHosted, TheBackKeyLeavesOnceAVisit) {
    Enter();
    auto lab = LabController::Current();
    const int left = ShellBridge::timesLeft, cleaned = LabController::TimesCleaned();
    engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Frames(1);
    engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_TRUE(lab->HasLeft());
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
    EXPECT_FALSE(lab->LeaveGame()) << "a second way out of the visit does nothing";
    EXPECT_FALSE(ShellBridge::LeaveGame());
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
    EXPECT_EQ(LabController::TimesCleaned(), cleaned + 1);
}

// Rules of the real element table as a child meets them in one visit: sodium heated turns into
// magnesium, which a voltage held inside its band turns into iron.
TEST_F(ElementsLabHosted, HeatedSodiumBecomesMagnesiumWhichAVoltageTurnsIntoIron) {
    Enter();
    auto page = engine::GameObject::Find("LabController")->GetComponent<LabDeveloperPage>();
    ASSERT_TRUE(page && page->SwitchElement("Na"));
    const auto becomes = [&](const char* symbol, const std::function<void(BlobStatusData&)>& hold) {
        for (int i = 0; i < 240; ++i) {
            auto creature = BlobController::Instance();
            if (creature && creature->MainDescription && creature->MainDescription->Symbol() == symbol) return true;
            if (creature && creature->StatusData) hold(*creature->StatusData);
            Frames(1);
        }
        return false;
    };
    ASSERT_TRUE(becomes("Mg", [](BlobStatusData& s) { s.Hotness = 100.0f; }));
    EXPECT_TRUE(becomes("Fe", [](BlobStatusData& s) { s.Voltage = 0.4f; })) << "magnesium's voltage rule";
}

// Each element's creature says its own name from the real content: the voice holds the element's
// name clip, and the face mouths it with "speak" until it has been said, then is idle again.
TEST_F(ElementsLabHosted, TheCreatureSaysItsNameWithItsOwnClipAndMouthsIt) {
    Enter();
    auto page = engine::GameObject::Find("LabController")->GetComponent<LabDeveloperPage>();
    for (const char* symbol : {"Li", "C", "He"}) {
        SCOPED_TRACE(symbol);
        ASSERT_TRUE(page->SwitchElement(symbol));
        ASSERT_TRUE(FramesUntil([] { return BlobController::Instance() && BlobController::Instance()->Face(); }, 10.0));
        Frames(5);
        auto voice = BlobVoice::Instance();
        ASSERT_TRUE(voice);
        ASSERT_TRUE(voice->symbolClip) << "no name clip";
        EXPECT_GT(voice->symbolClip->length(), 0.2f);
        auto face = BlobController::Instance()->Face();
        face->SayMyName();
        Frames(2);
        EXPECT_EQ(face->State, BlobFaceState::Name);
        ASSERT_TRUE(face->BlobFaceAnimation());
        EXPECT_TRUE(face->BlobFaceAnimation()->IsPlaying("speak"));
        EXPECT_TRUE(FramesUntil([&] { return face->State != BlobFaceState::Name; }, 10.0)) << "the name ends";
    }
}

// A creature that burst comes back as minis, each wearing a face from the real content: drawn, with
// a mesh, and in front of its body (toward the camera) even when a bounce swells the body by a
// fifth, so the body never hides its eyes.
TEST_F(ElementsLabHosted, TheMinisOfABurstCreatureWearTheirFacesInFrontOfTheirBodies) {
    Enter();
    const auto page = [] { return engine::GameObject::Find("LabController")->GetComponent<LabDeveloperPage>(); };
    const auto creatureUp = [] { return BlobController::Instance() && BlobController::Instance()->CurrentBody(); };
    for (const char* symbol : {"Li", "C", "He"}) { // one of each form: BLOB, MESH, GAS
        SCOPED_TRACE(symbol);
        if (engine::Object::FindObjectOfType<MiniBlobController>()) { // a fresh visit for the next one
            ASSERT_TRUE(LabController::Current() && LabController::Current()->LeaveGame());
            ASSERT_TRUE(WaitFor(State::Project));
            Enter();
        }
        ASSERT_TRUE(page()->SwitchElement(symbol));
        ASSERT_TRUE(FramesUntil(creatureUp, 10.0));
        LabDeveloperPage::Status()->Exploded = true;
        ASSERT_TRUE(page()->ReloadLab());
        engine::Ref<MiniBlobController> minis;
        ASSERT_TRUE(FramesUntil(
            [&] {
                minis = engine::Object::FindObjectOfType<MiniBlobController>();
                return minis && !minis->MiniBlobs().empty();
            },
            10.0));
        Frames(2);
        const auto toCamera = engine::Camera::main()->transform()->forward();
        for (const auto& mini : minis->MiniBlobs()) {
            auto body = mini->GetComponent<engine::MeshRenderer>();
            ASSERT_TRUE(mini->Face()) << "a mini without a face";
            auto face = mini->Face()->GetComponentsInChildren<engine::MeshRenderer>();
            ASSERT_FALSE(face.empty()) << "the face has nothing to draw";
            ASSERT_TRUE(face[0]->GetComponent<engine::MeshFilter>()->sharedMesh());
            EXPECT_TRUE(face[0]->gameObject()->activeInHierarchy() && face[0]->enabled());
            EXPECT_GT(face[0]->bounds().size().x, 0.1f * mini->Size) << "the face is not shrunk to nothing";
            // The nearest point of each along the camera's view (the body's extent at its largest).
            const auto centre = body->bounds().center;
            const float bodyNear = glm::dot(centre - toCamera * (1.2f * body->bounds().extents.z), toCamera);
            const float faceNear =
                glm::dot(face[0]->bounds().center - toCamera * face[0]->bounds().extents.z, toCamera);
            EXPECT_LT(faceNear, bodyNear) << "the face sits inside or behind its body";
        }
    }
}

// The front door registers the games' shared switch-off of the engine's analytics as its start-up
// step (run before the app's first scene; the step itself is the kit's to test).
TEST(ElementsLabFrontDoor, TheFrontDoorRegistersTheEngineAnalyticsSwitchOff) {
    const auto& games = GamesKit::EngineAnalyticsOff::registeredBy();
    EXPECT_NE(std::find(games.begin(), games.end(), "elements lab"), games.end());
}

} // namespace
} // namespace Zintra
