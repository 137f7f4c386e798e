// The victims in the real house, at their own pace (the engine's time scale raised, the game's
// logic untouched): the old man spawned in the living room, his start, strolls and hints; lures;
// frights, the heartbeat, the greeting, the large scare and the run out; the light; and leaving
// mid-scare.
#include "games/ghost_house/scenes/tests/RealHouseFixture.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/HouseUnits.h"
#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/ZoomOnBooCamera.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/Figures.h"
#include "games/ghost_house/house/ForceVictimDebug.h"
#include "games/ghost_house/house/HotSpots.h"
#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/house/InteractiveObject.h"
#include "games/ghost_house/house/Lure.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/EdgePosition.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/LightComponents.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/TouchInputParser.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameScenes.h"
#include "games/ghost_house/victims/Victim.h"
#include "games/ghost_house/victims/VictimLight.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Wispen {
namespace {

using engine::GameObject;
using engine::Ref;

// An object the victim can be called to: two spots, the second where it is used.
class TestLure : public InteractiveObjectContainer {
public:
    bool on = true;
    void StartOn() override {}
    bool IsTurnedOn() const override { return on; }
    bool IsCosmetic() const override { return false; }
    bool IsLuring() const override { return false; }
};

class GhostVictims : public testing::RealHouseFixture {
protected:
    void SetUp() override {
        RealHouseFixture::SetUp();
        OpenHouse(480, 270, 7);
        if (HasFatalFailure()) return;
        VictimContainer::displayedHelp = VictimContainer::displayedSecondHelp = VictimContainer::booedOnce = false;
        hook = engine::Debug::AddHook([this](engine::LogType type, const std::string& message, const std::string&) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.push_back(message);
        });
        LoadBase(2.5);
    }
    void TearDown() override {
        engine::Debug::RemoveHook(hook);
        RealHouseFixture::TearDown();
    }

    // Into the room with its victim and the ghost about, held at `away` (out of the victim's
    // light) until the victim has started.
    void EnterWithGhostAt(const std::string& room, const std::string& victim, engine::Vector3 away) {
        GhostContainer* ghost = GhostContainer::instance;
        ASSERT_NE(ghost, nullptr);
        RoomsHandler::victimPositionsInitialized = true;
        RoomsHandler::VictimsInRooms = {{room, victim}};
        if (CRoom* current = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(current->gameObject());
        RoomsHandler::ForceLoadRoom(room);
        ASSERT_TRUE(Until([&] {
            ghost->PlaceAt(away);
            return Victim() && Victim()->StartSequenceDone();
        }));
    }

    // The old man in the living room once his start is done and his walk animator is there, a
    // few frames on and stopped where he stands, or null.
    VictimContainer* OldManStoodStill() {
        EnterRoom("LivingRoom", "oldman");
        if (!Until([&] { return Victim() && Victim()->StartSequenceDone(); })) return nullptr;
        VictimContainer* victim = Victim();
        if (!Until([&] { return victim->Animations().walkAnimator != nullptr; })) return nullptr;
        Frames(3);
        victim->StopMoving();
        return victim;
    }

    // The old man alone in the living room with no object calling him, once his walks have
    // loaded (the first requests he may set off on), or null.
    VictimContainer* OldManWithHisWalksLoaded() {
        RoomsHandler::defaultChance = RoomsHandler::chance = 0;
        EnterRoom("LivingRoom", "oldman");
        if (!Until([&] { return Victim() && Victim()->StartSequenceDone(); })) return nullptr;
        VictimContainer* victim = Victim();
        if (!Until([&] {
                return victim->Animations().idleAnimator && victim->Animations().walkAnimator &&
                       victim->Animations().HasLoadedAnim(std::vector<std::string>{"WalkingLeft", "WalkingRight"});
            }))
            return nullptr;
        Frames(3);
        return victim;
    }

    int hook = 0;
    std::vector<std::string> errors;
};

TEST_F(GhostVictims, TheOldManStartsStrollsBetweenTheEdgesAndTheHintsComeTenAndFifteenSecondsAfterVictimsAreSeen) {
    std::vector<bool> hints;
    subscriptions.push_back(Messenger::AddListener<bool>("GiveHelp", [&](bool second) { hints.push_back(second); }));
    Record({"VictimCompletelySpawned"});
    // No object of the room (the radio) is switched on as he comes: he only strolls.
    RoomsHandler::defaultChance = RoomsHandler::chance = 0;
    EnterRoom("LivingRoom", "oldman");
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    VictimContainer* victim = Victim();
    EXPECT_EQ(victim->VictimName(), "oldman");
    EXPECT_EQ(Count("VictimCompletelySpawned"), 1);
    EXPECT_FLOAT_EQ(victim->walkMover()->speedX(), 0.85f * HouseUnits::kScale) << "his table pace, in house units";

    // He idles, then strolls, never past the room's edges, on the floor line.
    float minX = 1e9f, maxX = -1e9f;
    bool walked = false;
    for (int i = 0; i < 60 * 9; ++i) {
        Frames(1);
        const float x = victim->transform()->position().x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        walked |= victim->walkMover()->IsMoving();
    }
    EXPECT_TRUE(hints.empty()) << "not before ten seconds";
    EXPECT_TRUE(walked);
    EXPECT_GE(minX, -7.2f);
    EXPECT_LE(maxX, 7.2f);
    EXPECT_GT(maxX - minX, 0.5f);
    GameSeconds(4);
    EXPECT_EQ(hints, std::vector<bool>{false});
    GameSeconds(20);
    EXPECT_EQ(hints, std::vector<bool>{false}) << "the second hint comes with a later victim";

    // A later victim: the second hint fifteen seconds after it is seen, and only once.
    engine::Object::Destroy(victim->gameObject());
    Frames(1);
    Messenger::Broadcast(Events::DoAutoSpawn);
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    GameSeconds(13);
    EXPECT_EQ(hints, std::vector<bool>{false});
    GameSeconds(4);
    EXPECT_EQ(hints, (std::vector<bool>{false, true}));
    GameSeconds(20);
    EXPECT_EQ(hints.size(), 2u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GhostVictims, TwoDistinctFrightsStartTheHeartbeatAndAHiddenBooSendsHimOutAndTheNextWalksIn) {
    Record({"StartHeartBeat", "StopHeartBeat", "Scared", "WakeUp", "StartRunningOut", "AfterScare"});
    std::vector<std::string> large, left;
    subscriptions.push_back(
        Messenger::AddListener<std::string>("PlayingScaredLarge", [&](std::string n) { large.push_back(n); }));
    subscriptions.push_back(
        Messenger::AddListener<std::string>(Events::VictimLeftScreen, [&](std::string n) { left.push_back(n); }));
    EnterRoom("LivingRoom", "oldman");
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    VictimContainer* victim = Victim();
    GameSeconds(3);
    Shot("scare-1-idle");
    auto lamp = GameObject::Create("Lamp"), radio = GameObject::Create("Radio"), clock = GameObject::Create("Clock");
    using Level = InteractiveObjectContainer::ScareLevel;
    int nervousCalls = 0;
    victim->OnNervousDelegate = [&, button = victim->OnNervousDelegate] {
        ++nervousCalls;
        if (button) button();
    };
    const auto heartbeatsPlaying = [] {
        int playing = 0;
        for (const auto& source : engine::Object::FindObjectsOfType<engine::AudioSource>())
            if (source->isPlaying() && source->clip() && source->clip()->name().find("HeartBeat") != std::string::npos)
                ++playing;
        return playing;
    };
    struct Fright {
        GameObject* source;
        int heartbeats;
    };
    for (const Fright& f :
         {Fright{lamp.get(), 0}, Fright{lamp.get(), 0}, Fright{radio.get(), 1}, Fright{clock.get(), 1}}) {
        Messenger::Broadcast<engine::Transform*, Level>("GetNervous", f.source->transform().get(), Level::SMALL);
        GameSeconds(2);
        EXPECT_EQ(Count("StartHeartBeat"), f.heartbeats) << f.source->name();
    }
    EXPECT_TRUE(victim->IsNervous());
    EXPECT_EQ(nervousCalls, 1);
    EXPECT_EQ(heartbeatsPlaying(), 1) << "the boo button and the house play one heartbeat";
    EXPECT_EQ(Count("WakeUp"), 4);

    const int stopListeners = Messenger::ListenerCount("StopVictim");
    Messenger::Broadcast(Events::HiddenBigBoo);
    EXPECT_EQ(victim->State(), VictimState::SUPER_SCARED);
    EXPECT_EQ(Count("StopHeartBeat"), 1) << "a large scare calms him";
    ASSERT_TRUE(Until([&] { return !large.empty(); }));
    EXPECT_EQ(large[0].rfind("oldman_ScaredLarge_", 0), 0u) << large[0];
    GameSeconds(0.6);
    Shot("scare-2-large");
    EXPECT_EQ(Count("Scared"), 1);
    Messenger::Broadcast(Events::HiddenBigBoo);
    EXPECT_EQ(Count("Scared"), 1) << "a boo at a victim already scared changes nothing";
    ASSERT_TRUE(Until([&] { return Count("StartRunningOut") == 1; }));
    GameSeconds(0.8);
    Shot("scare-3-running");
    EXPECT_FALSE(victim->GoingToRoomName().empty()) << "out through a victim door";
    ASSERT_TRUE(Until([&] { return !left.empty(); }));
    EXPECT_EQ(left, std::vector<std::string>{"oldman"});
    EXPECT_EQ(victim->State(), VictimState::OFF_SCREEN);
    // Five seconds later, with the ghost staying, he is moved to another room and goes.
    GameSeconds(4.5);
    EXPECT_EQ(VictimCount(), 1);
    GameSeconds(1);
    EXPECT_EQ(VictimCount(), 0);
    EXPECT_NE(RoomsHandler::VictimsInRooms["LivingRoom"], "oldman");
    EXPECT_EQ(Messenger::ListenerCount("StopVictim"), stopListeners - 1) << "no listener outlives him";

    // The next victim walks in through a door once the ghost has listened for it.
    Messenger::Broadcast(Events::DoAutoSpawn);
    ASSERT_EQ(VictimCount(), 1);
    VictimContainer* next = Victim();
    EXPECT_EQ(next->State(), VictimState::WALKING_IN);
    const float door = next->transform()->position().x;
    EXPECT_GT(std::abs(door), 7.0f) << "placed beyond a door";
    ASSERT_TRUE(Until([&] { return next->StartSequenceDone() && next->walkMover()->IsMoving(); }));
    GameSeconds(1.5);
    Shot("scare-4-next-walks-in");
    EXPECT_EQ(next->State(), VictimState::DEFAULT) << "seen, so no longer walking in";
    EXPECT_LT(std::abs(next->transform()->position().x), std::abs(door)) << "on the way in";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GhostVictims, ALureCallsHimOverItsSpotsAndHeWalksBackOutAlongThem) {
    EnterRoom("LivingRoom", "woman");
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    VictimContainer* victim = Victim();
    auto chair = GameObject::Create("Chair");
    auto lure = chair->AddComponent<TestLure>();
    lure->scareOnLure = false;
    const float y = victim->walkMover()->fixedYValue;
    for (float x : {-3.0f, -5.0f}) {
        auto spot = GameObject::Create("Spot");
        spot->transform()->SetParent(chair->transform(), false);
        spot->transform()->SetPosition({x, y + (x < -4 ? 0.5f : 0.0f), 0});
        lure->interactSpots->push_back(spot->transform().get());
    }
    std::vector<engine::Vector2> reached;
    subscriptions.push_back(
        Messenger::AddListener<engine::Vector2>(Events::Reached, [&](engine::Vector2 v) { reached.push_back(v); }));
    engine::Time::SetTimeScale(4); // she walks slowly
    Messenger::Broadcast<InteractiveObjectContainer*>("Lure", lure.get());
    ASSERT_TRUE(Until([&] { return !reached.empty(); }));
    EXPECT_EQ(reached.back(), engine::Vector2(-5.0f, y + 0.5f));
    EXPECT_EQ(victim->BackTrackPositions().size(), 2u);

    // The object lets him go: he walks back through its spots, newest first, then strolls on.
    Messenger::Broadcast<StoreTransforms::Array>("StopLure", lure->interactSpots);
    victim->CheckAssetBundleFinishedThenLure();
    ASSERT_TRUE(Until([&] { return victim->BackTrackPositions().empty(); }));
    EXPECT_NEAR(victim->transform()->position().x, -3.0f, 0.2f) << "back at the first spot (and off again)";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GhostVictims, HisLightSpotsAGhostInsideItOnlyWhileItIsOn) {
    Record({"Ghost Spotted"});
    EnterRoom("LivingRoom", "oldman");
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    VictimContainer* victim = Victim();
    VictimLightAnimatorContainer* light = victim->LightTrigger();
    ASSERT_NE(light, nullptr);
    ASSERT_NE(GhostContainer::instance, nullptr);
    GhostContainer* ghost = GhostContainer::instance;
    ghost->gameObject()->SetActive(true);
    // The ghost held at a place for some frames (it drifts on its own otherwise).
    auto holdGhost = [&](engine::Vector3 at, int frames) {
        for (int i = 0; i < frames; ++i) {
            ghost->PlaceAt(at);
            Frames(1);
        }
    };
    const engine::Vector3 near = victim->transform()->position() + engine::Vector3(1.0f, 0.5f, 0);
    const engine::Vector3 far = victim->transform()->position() + engine::Vector3(-7.0f, 4.0f, 0);
    holdGhost(far, 1);
    events.clear(); // (what the ghost did as it came back)
    light->InactivateForSeconds(1.0f);
    light->Activate();
    EXPECT_TRUE(light->activeTrigger()) << "switched on again before the time is up";
    holdGhost(far, 10);
    EXPECT_FALSE(light->containsGhost());
    EXPECT_EQ(Count("Ghost Spotted"), 0);
    // Off: a ghost that comes into the light is not spotted, nor one that left it meanwhile.
    light->Inactivate();
    holdGhost(near, 10);
    EXPECT_TRUE(light->containsGhost());
    EXPECT_EQ(Count("Ghost Spotted"), 0);
    // On again with the ghost inside: spotted at once, and he greets it with the light off.
    light->Activate();
    holdGhost(near, 1);
    ASSERT_EQ(Count("Ghost Spotted"), 1);
    EXPECT_EQ(victim->State(), VictimState::GREETING);
    EXPECT_FALSE(light->activeTrigger()) << "off while he greets";
    holdGhost(far, 1);
    ASSERT_TRUE(Until([&] { return victim->State() == VictimState::DEFAULT; }));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Scared out of a room and followed: through the corridors (no chase counted), into a normal
// room twice (placed there, panting), and the third time gone for good.
TEST_F(GhostVictims, AChasedVictimRunsOnThroughCorridorsAndIsGoneAfterTheThirdRoom) {
    EnterRoom("LivingRoom", "boy");
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    std::vector<std::string> rooms{"LivingRoom"};
    // The ghost follows the running victim into the room it runs to, once it is off screen.
    auto follow = [&]() {
        VictimContainer* victim = Victim();
        ASSERT_NE(victim, nullptr);
        const std::string to = victim->GoingToRoomName();
        ASSERT_FALSE(to.empty());
        ASSERT_TRUE(Until([&] { return Victim()->State() == VictimState::OFF_SCREEN; }));
        engine::Time::SetTimeScale(4);
        Frames(60); // well through the path, or out of the door
        engine::Time::SetTimeScale(1);
        if (CRoom* current = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(current->gameObject());
        RoomsHandler::ForceLoadRoom(to);
        ASSERT_TRUE(Until([&] { return RoomsHandler::CurrentRoomName() == to; }));
        rooms.push_back(to);
    };
    auto scare = [&]() {
        Messenger::Broadcast(Events::HiddenBigBoo);
        ASSERT_TRUE(Until([&] { return Victim() && Victim()->State() == VictimState::OFF_SCREEN; }));
    };
    for (int chase = 1; chase <= 3; ++chase) {
        SCOPED_TRACE("chase " + std::to_string(chase));
        scare();
        // On through the corridors until a normal room.
        do {
            follow();
            Frames(2);
        } while (RoomsHandler::IsHallwayName(RoomsHandler::CurrentRoomName()) && VictimCount() == 1 &&
                 rooms.size() < 12);
        if (chase < 3) {
            ASSERT_EQ(VictimCount(), 1) << rooms.back();
            EXPECT_EQ(Victim()->ChasedToNewRoomCount(), chase) << "corridors do not count";
            EXPECT_EQ(Victim()->State(), VictimState::DEFAULT) << "placed into the room";
            EXPECT_EQ(RoomsHandler::VictimsInRooms[RoomsHandler::CurrentRoomName()], "boy");
            GameSeconds(3);
        }
    }
    EXPECT_EQ(VictimCount(), 0) << "the third room sees him off";
    auto figures = engine::Object::FindObjectsOfType<RunOutOfDoorAnimatorContainer>();
    ASSERT_EQ(figures.size(), 1u) << "running off through a door";
    // It waits for the room to fade in, then runs out of view and is gone.
    const float from = figures.front()->transform()->position().x;
    Frames(10);
    EXPECT_FLOAT_EQ(figures.front()->transform()->position().x, from);
    Messenger::Broadcast<float>(Events::FadeToClear, 1.0f);
    Frames(10);
    EXPECT_NE(figures.front()->transform()->position().x, from);
    figures.clear();
    ASSERT_TRUE(Until([] { return engine::Object::FindObjectsOfType<RunOutOfDoorAnimatorContainer>().empty(); }));
    EXPECT_NE(RoomsHandler::VictimsInRooms[RoomsHandler::CurrentRoomName()], "boy");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GhostVictims, AZoomHidesHimAndTheResetBringsBackWhatWasShown) {
    EnterRoom("Kitchen", "woman");
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    VictimContainer* victim = Victim();
    auto shown = [&] {
        int n = 0;
        for (const auto& r : victim->GetComponentsInChildren<engine::Renderer>(true)) n += r->enabled() ? 1 : 0;
        return n;
    };
    const int before = shown();
    ASSERT_GT(before, 0);
    Messenger::Broadcast("ZoomReset");
    EXPECT_FALSE(victim->StoppedByZoom()) << "a reset without a stop changes nothing";
    EXPECT_EQ(shown(), before);
    Messenger::Broadcast("StopVictim");
    EXPECT_TRUE(victim->StoppedByZoom());
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(victim->LightTrigger()->activeTrigger());
    Messenger::Broadcast("ZoomReset");
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(victim->LightTrigger()->activeTrigger()) << "the light comes back a moment later";
    GameSeconds(2);
    EXPECT_TRUE(victim->LightTrigger()->activeTrigger());
}

TEST_F(GhostVictims, LeavingTheRoomMidScareTakesTheVictimAndEverythingOfHisAlong) {
    EnterRoom("Kitchen", "teenager");
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    const int boos = Messenger::ListenerCount("HiddenBigBoo"), stops = Messenger::ListenerCount("StopVictim");
    Messenger::Broadcast(Events::HiddenBigBoo);
    GameSeconds(0.6);
    ASSERT_EQ(Victim()->State(), VictimState::SUPER_SCARED);
    Messenger::Broadcast<CRoom*>(Events::PreSwitchRoom, nullptr);
    Frames(2);
    EXPECT_EQ(VictimCount(), 0);
    EXPECT_EQ(Messenger::ListenerCount("HiddenBigBoo"), boos - 1) << "his own listeners go with him";
    EXPECT_EQ(Messenger::ListenerCount("StopVictim"), stops - 1);
    EXPECT_NE(RoomsHandler::VictimsInRooms["Kitchen"], "teenager");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GhostVictims, NervousHeSweatsAFrightMakesHimStartAndSettingOffForALureHeSpeaks) {
    RoomsHandler::defaultChance = RoomsHandler::chance = 0; // nothing of the room calls him but the test's lure
    EnterRoom("LivingRoom", "oldman");
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    VictimContainer* victim = Victim();
    ASSERT_NE(victim->sweatParticles, nullptr);
    ASSERT_NE(victim->reactParticles, nullptr);
    EXPECT_FALSE(victim->sweatParticles->isPlaying()) << "calm";
    using Level = InteractiveObjectContainer::ScareLevel;
    auto lamp = GameObject::Create("Lamp"), radio = GameObject::Create("Radio");
    Messenger::Broadcast<engine::Transform*, Level>("GetNervous", lamp->transform().get(), Level::SMALL);
    Frames(6);
    EXPECT_GT(victim->reactParticles->particleCount(), 0) << "the start of a fright";
    Shot("victim-reaction");
    EXPECT_FALSE(victim->sweatParticles->isPlaying()) << "one fright is not enough";
    GameSeconds(2);
    Messenger::Broadcast<engine::Transform*, Level>("GetNervous", radio->transform().get(), Level::SMALL);
    GameSeconds(1.2);
    EXPECT_TRUE(victim->sweatParticles->isPlaying());
    EXPECT_GT(victim->sweatParticles->particleCount(), 0);
    Shot("victim-sweat");
    // Drops fall from his brow, round and pale.
    const float head = victim->transform()->position().y + 2.0f;
    for (const auto& drop : victim->sweatParticles->particles()) {
        EXPECT_GT(drop.position.y, head - 2.5f);
        EXPECT_GT(drop.color.b, 0.9f);
    }

    // A lure: as he sets off he says so (one of his own little sounds).
    ASSERT_FALSE(victim->intentSounds.empty());
    auto chair = GameObject::Create("Chair");
    auto lure = chair->AddComponent<TestLure>();
    lure->scareOnLure = false;
    auto spot = GameObject::Create("Spot");
    spot->transform()->SetParent(chair->transform(), false);
    spot->transform()->SetPosition({victim->transform()->position().x - 3, victim->walkMover()->fixedYValue, 0});
    lure->interactSpots->push_back(spot->transform().get());
    auto voice = victim->transform()->Find("SitAudio")->gameObject()->GetComponent<engine::AudioSource>();
    EXPECT_FALSE(voice->isPlaying());
    Messenger::Broadcast<InteractiveObjectContainer*>("Lure", lure.get());
    // (a stroll he is on ends first)
    ASSERT_TRUE(Until([&] { return voice->isPlaying(); }));
    EXPECT_TRUE(victim->walkMover()->IsMoving());

    // A large scare calms him: the drops stop coming.
    Messenger::Broadcast(Events::HiddenBigBoo);
    EXPECT_FALSE(victim->sweatParticles->isEmitting());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A walk animator that counts how often it is asked to play.
class CountingDirections : public AnimateDependingOnDirection {
public:
    using AnimateDependingOnDirection::AnimateDependingOnDirection;
    void Animate(int frame) override {
        ++calls;
        AnimateDependingOnDirection::Animate(frame);
    }
    int calls = 0;
};

TEST_F(GhostVictims, OfSeveralPendingDirectionRetriesOnlyTheNewestIsCarriedOut) {
    EnterRoom("LivingRoom", "oldman");
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    VictimContainer* victim = Victim();
    // Only the walk to the right is there: up and down are refused and tried again next frame.
    auto& walking = victim->Animations().loadedAnimsDict[VictimAnimations::Body];
    ASSERT_TRUE(Until([&] { return walking.count("WalkingRight") > 0; }));
    auto counting = std::make_shared<CountingDirections>(
        victim->transform().get(),
        AnimateDependingOnDirection::Slots{nullptr, nullptr, walking["WalkingRight"]->front(), nullptr}, std::nullopt,
        std::nullopt);
    victim->Animations().walkAnimator = counting;
    victim->Animations().nervousWalkAnimator = nullptr;
    const engine::Vector3 at = victim->transform()->position();
    victim->WalkToDestination({at.x > 0 ? -6.0f : 6.0f, victim->walkMover()->fixedYValue});
    Frames(2);
    ASSERT_TRUE(victim->walkMover()->IsMoving());
    Move* walk = victim->walkMover();
    walk->MovingUp(1.0f);
    walk->MovingDown(1.0f);
    Frames(2);
    // One retry a frame: the older one gave way to the newer.
    std::vector<int> perFrame;
    for (int i = 0; i < 5; ++i) {
        const int before = counting->calls;
        Frames(1);
        perFrame.push_back(counting->calls - before);
    }
    EXPECT_EQ(perFrame, std::vector<int>(5, 1));
    // The walk ends: so do the retries.
    walk->StopMoving();
    Frames(2);
    const int stopped = counting->calls;
    Frames(5);
    EXPECT_EQ(counting->calls, stopped);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Scared out of the living room and followed into the corridor: a ghost close behind him keeps
// him running; with the ghost farther off he stops half way to catch his breath and runs on.
// Two units of the view the tuning numbers were set for: in house units, beyond kGhostCloseBehind.
TEST_F(GhostVictims, InACorridorHeCatchesHisBreathOnlyWithTheGhostTwoUnitsOrMoreBehind) {
    struct Case {
        float ghostBehind;
        bool pants;
    };
    // (3.5 house units is beyond two of them but within the two tuning units he feels the ghost at)
    for (const Case c : {Case{0.8f, false}, Case{3.5f, false}, Case{6.0f, true}}) {
        SCOPED_TRACE("ghost " + std::to_string(c.ghostBehind) + " behind");
        // He picks the corridor's far door at random; a run to the door beside the one he came in
        // by is too short for a breath half way, so such a run is played again.
        for (int attempt = 0;; ++attempt) {
            EnterRoom("LivingRoom", "teenager");
            ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
            Messenger::Broadcast(Events::HiddenBigBoo);
            ASSERT_TRUE(Until([&] { return Victim() && Victim()->State() == VictimState::OFF_SCREEN; }));
            const std::string corridor = Victim()->GoingToRoomName();
            ASSERT_TRUE(RoomsHandler::IsHallwayName(corridor)) << corridor;
            if (CRoom* current = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(current->gameObject());
            RoomsHandler::ForceLoadRoom(corridor);
            ASSERT_TRUE(Until([&] { return RoomsHandler::CurrentRoomName() == corridor; }));
            VictimContainer* victim = Victim();
            ASSERT_NE(victim, nullptr);
            ASSERT_TRUE(Until([&] { return victim->runMover()->IsMoving(); }));
            GhostContainer* ghost = GhostContainer::instance;
            ASSERT_NE(ghost, nullptr);
            ghost->gameObject()->SetActive(true);
            // The door he runs for, and the ghost held behind him all the way.
            float door = 0;
            for (const auto& d : engine::Object::FindObjectsOfType<DoorContainer>())
                if (d->levelToLoad == victim->GoingToRoomName()) door = d->transform()->position().x;
            const float start = victim->transform()->position().x, way = door > start ? 1.0f : -1.0f;
            if (std::abs(door - start) < 3.0f) {
                ASSERT_LT(attempt, 6) << "every run went to the near door";
                engine::Object::Destroy(victim->gameObject());
                Frames(2);
                continue;
            }
            bool panted = false, ranOnAfter = false;
            float pantedAt = 0;
            engine::Time::SetTimeScale(2);
            for (int i = 0; i < 60 * 30 && Victim() && (victim->transform()->position().x - door) * way < 0; ++i) {
                const engine::Vector3 p = victim->transform()->position();
                ghost->PlaceAt({p.x - way * c.ghostBehind, p.y + 1.2f, ghost->transform()->position().z});
                Frames(1);
                if (!Victim()) break;
                if (victim->State() == VictimState::PANTING && !panted) {
                    panted = true;
                    pantedAt = victim->transform()->position().x;
                }
                if (panted && victim->State() == VictimState::OFF_SCREEN &&
                    std::abs(victim->transform()->position().x - pantedAt) > 0.5f)
                    ranOnAfter = true;
            }
            engine::Time::SetTimeScale(1);
            EXPECT_EQ(panted, c.pants);
            EXPECT_EQ(ranOnAfter, c.pants) << "and on after the breath";
            if (c.pants) {
                EXPECT_GT((pantedAt - start) * way, 0.5f) << "half way, not at the start";
            }
            EXPECT_TRUE(errors.empty()) << errors.front();
            if (Victim()) engine::Object::Destroy(Victim()->gameObject());
            Frames(2);
            break;
        }
    }
}

// A developer's forced victim comes into the room instead of the one the room has, and the
// choice steps on through the victims' names.
TEST_F(GhostVictims, ADevelopersForcedVictimComesInsteadOfTheRoomsOwn) {
    auto debug = GameObject::Create("ForceVictimDebug")->AddComponent<ForceVictimDebug>();
    ASSERT_TRUE(debug->PressCurrentVictim());
    ASSERT_TRUE(VictimMetaData::vmdInstance);
    const auto& names = VictimMetaData::vmdInstance->victimNames;
    ASSERT_GT(names.size(), 2u);
    EXPECT_EQ(ForceVictimDebug::currentForceVictim, names[1]) << "the first press picks the second name";
    EXPECT_TRUE(ForceVictimDebug::nextForceVictim.empty()) << "each button keeps its own choice";
    const std::string forced = ForceVictimDebug::currentForceVictim;
    ASSERT_NE(forced, "oldman");
    EnterRoom("LivingRoom", "oldman");
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    EXPECT_EQ(Victim()->VictimName(), forced);
    EXPECT_EQ(VictimMetaData::currentVictim, forced);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The ghost's distance behind a victim running out sets his pace: the curve is set in the tuning
// view's units and scaled to the house's, like the running speeds, so the ghost is felt as far
// behind on the house's taller view.
TEST_F(GhostVictims, TheGhostsDistanceBehindARunningVictimSetsHisPaceInHouseUnits) {
    // The factor over the distance, in house units: its ends and its middle.
    const float close = VictimScares::kGhostCloseBehind;
    EXPECT_FLOAT_EQ(close, 2.0f * HouseUnits::kScale);
    struct Point {
        float distance, factor;
    } curve[] = {{0.0f, 2.6f},  {0.5f * close, 1.95f}, {0.75f * close, 1.625f},
                 {close, 1.3f}, {close + 0.01f, 1.0f}, {3.0f * close, 1.0f}};
    for (const Point& p : curve) EXPECT_NEAR(VictimScares::RunSpeedFactor(p.distance), p.factor, 1e-4f) << p.distance;

    // In play: the old man booed out of the living room, the ghost held beside him as he runs.
    EnterRoom("LivingRoom", "oldman");
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    Messenger::Broadcast(Events::HiddenBigBoo);
    VictimContainer* victim = Victim();
    ASSERT_TRUE(Until([&] { return victim->State() == VictimState::OFF_SCREEN && victim->runMover()->IsMoving(); }));
    GhostContainer* ghost = GhostContainer::instance;
    ASSERT_NE(ghost, nullptr);
    ghost->gameObject()->SetActive(true);
    struct Case {
        float beside; // house units, along the floor from his feet
        float minDistance, maxDistance, minFactor, maxFactor;
    } cases[] = {
        {0.5f, 0.0f, 2.0f, 2.0f, 2.6f},          // on his heels: more than twice as fast
        {3.5f, 2.0f, close, 1.3f, 1.95f},        // beyond two house units, within the two tuning units
        {3.0f * close, close, 1e9f, 1.0f, 1.0f}, // far behind: his own pace
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beside);
        for (int i = 0; i < 3; ++i) {
            const engine::Vector3 p = victim->transform()->position();
            ghost->PlaceAt({p.x - c.beside, p.y + 1.2f, ghost->transform()->position().z});
            Frames(1);
            ASSERT_EQ(Victim(), victim);
        }
        const float d = victim->DistanceToGhost(), factor = victim->runMover()->speedMultiplier();
        EXPECT_GT(d, c.minDistance);
        EXPECT_LT(d, c.maxDistance);
        EXPECT_NEAR(factor, VictimScares::RunSpeedFactor(d), 1e-4f);
        EXPECT_GE(factor, c.minFactor - 1e-4f);
        EXPECT_LE(factor, c.maxFactor + 1e-4f);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A victim's table pace is set for a view four units high: in the house's taller view a walk
// crosses the same part of the view each second, at an even pace from the first step to the last.
TEST_F(GhostVictims, AVictimWalksAcrossAsMuchOfTheViewEachSecondAsItsTablePaceSays) {
    RoomsHandler::defaultChance = RoomsHandler::chance = 0;
    for (const char* name : {"twins", "oldman"}) {
        SCOPED_TRACE(name);
        EnterRoom("LivingRoom", name);
        ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
        VictimContainer* victim = Victim();
        ASSERT_TRUE(Until([&] {
            return victim->Animations().HasLoadedAnim(std::vector<std::string>{"WalkingLeft", "WalkingRight"});
        }));
        victim->StopMoving();
        const float floor = victim->walkMover()->fixedYValue;
        victim->transform()->SetPosition({-6.0f, floor, victim->transform()->position().z});
        victim->WalkToDestination({6.0f, floor});
        Frames(2);
        ASSERT_TRUE(victim->walkMover()->IsMoving());

        // The share of the view's height crossed per second, sampled all along the walk.
        const float viewHeight = 2 * engine::Camera::main()->orthographicSize();
        const float tablePace = VictimMetaData::SpeedsFor(name).walkX / (2 * HouseUnits::kAuthoredRestSize);
        const float x0 = victim->transform()->position().x, t0 = engine::Time::time();
        engine::Time::SetTimeScale(4);
        std::vector<float> paces;
        for (int i = 0; i < 120 && victim->walkMover()->IsMoving(); ++i) {
            Frames(2);
            const float elapsed = engine::Time::time() - t0;
            if (victim->walkMover()->IsMoving() && elapsed > 0)
                paces.push_back((victim->transform()->position().x - x0) / viewHeight / elapsed);
        }
        engine::Time::SetTimeScale(1);
        ASSERT_GE(paces.size(), 20u) << "a walk several seconds long";
        for (size_t i = 0; i < paces.size(); i += paces.size() / 4)
            EXPECT_NEAR(paces[i], tablePace, 0.02f * tablePace) << "sample " << i;
        EXPECT_NEAR(paces.back(), tablePace, 0.02f * tablePace);
        engine::Object::Destroy(victim->gameObject());
        Frames(2);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// On a device low on memory a victim uses the thinner copies of its animations; one that may
// not walk there moves with its running animations, at six tenths of its running speed.
TEST_F(GhostVictims, LowOnMemoryTheVictimPlaysTheLowMemoryCopiesAndMayRunWhereItWouldWalk) {
    struct Case {
        bool lowMemory, forbidWalk;
        float speedX;
        const char* walkingRight;
    };
    for (const Case c :
         {Case{false, false, 0.27f, "teenager_WalkingRight"}, Case{true, false, 0.27f, "teenager_WalkingRight_LowMem"},
          Case{true, true, 2.2f, "teenager_RunningRight_LowMem"}}) {
        SCOPED_TRACE(std::string(c.lowMemory ? "low memory" : "enough memory") + (c.forbidWalk ? ", no walk" : ""));
        DeviceMemory::isLow = c.lowMemory;
        auto victimTemplate = Spawner::loadVictimTemplate("teenager");
        ASSERT_TRUE(victimTemplate);
        victimTemplate->GetComponent<VictimContainer>()->forbidWalkAnimations = c.forbidWalk;
        EnterRoom("Kitchen", "teenager");
        ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
        VictimContainer* victim = Victim();
        EXPECT_FLOAT_EQ(victim->walkMover()->speedX(), c.speedX * HouseUnits::kScale);
        ASSERT_TRUE(Until([&] { return victim->Animations().walkAnimator != nullptr; }));
        const std::string walkRight = c.forbidWalk ? "RunningRight" : "WalkingRight";
        auto& body = victim->Animations().loadedAnimsDict[VictimAnimations::Body];
        ASSERT_TRUE(body.count(walkRight));
        EXPECT_EQ(body[walkRight]->front()->name, c.walkingRight);
        // The background pass leaves out what such a device does without.
        ASSERT_TRUE(Until([&] { return !victim->Animations().isAsyncLoadingAnims; }));
        EXPECT_EQ(victim->Animations().HasLoadedAnim("Breathing"), !c.lowMemory);
        EXPECT_EQ(victim->Animations().HasLoadedAnim("WalkingLeft"), !c.forbidWalk);
        EXPECT_EQ(victim->Animations().nervousWalkAnimator != nullptr, !c.lowMemory);
        engine::Object::Destroy(victim->gameObject());
        Frames(2);
        victimTemplate->GetComponent<VictimContainer>()->forbidWalkAnimations = false;
    }
    DeviceMemory::isLow = false;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The attic's tutorial: the victim waits out of sight until the ghost hides in the boxes, walks
// in to the spot before them and may be booed only once past the threshold; scared, it runs
// out through the attic's door, the climbing figure takes over, and no other victim comes.
TEST_F(GhostVictims, TheAtticsVictimWalksToItsSpotOnceTheGhostHidesAndRunsOutThroughTheDoor) {
    std::vector<std::string> left;
    subscriptions.push_back(
        Messenger::AddListener<std::string>(Events::VictimLeftScreen, [&](std::string n) { left.push_back(n); }));
    EnterRoom("Attic", "woman");
    ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
    VictimContainer* victim = Victim();
    EXPECT_EQ(RoomsHandler::tutorialVictimName, "woman");
    EXPECT_LT(victim->transform()->position().x, -10.0f) << "out of sight";
    GameSeconds(3);
    EXPECT_FALSE(victim->walkMover()->IsMoving()) << "no strolls and no lures in the attic";
    int victimSpawners = 0;
    for (const auto& s : engine::Object::FindObjectsOfType<Spawner>()) victimSpawners += s->spawnVictims ? 1 : 0;
    EXPECT_EQ(victimSpawners, 0) << "the attic's spawner brings its victim once";
    auto hideouts = engine::Object::FindObjectsOfType<HotSpotContainer>();
    ASSERT_EQ(hideouts.size(), 1u);
    EXPECT_TRUE(hideouts.front()->tutorialhotspot) << "the boxes are where the tutorial has the ghost hide";

    Messenger::Broadcast(Events::GhostInTutorialHotspot);
    const float threshold = engine::GameObject::FindWithTag("TutorialThreshold")->transform()->position().x;
    const float spot = engine::GameObject::FindWithTag("TutorialVictimSpot")->transform()->position().x;
    bool busyBefore = true, freeAfter = true, moved = false;
    engine::Time::SetTimeScale(4);
    for (int i = 0; i < 60 * 20 && !(moved && !victim->walkMover()->IsMoving()); ++i) {
        Frames(1);
        moved |= victim->walkMover()->IsMoving();
        const float x = victim->transform()->position().x;
        if (x < threshold - 0.05f) busyBefore &= victim->TouchParser()->touchBusy;
        if (x > threshold + 0.3f) freeAfter &= !victim->TouchParser()->touchBusy;
    }
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(busyBefore) << "no boo on the way in";
    EXPECT_TRUE(freeAfter) << "booable past the threshold";
    EXPECT_NEAR(victim->transform()->position().x, spot, 0.05f);
    Shot("attic-1-victim-at-spot");

    Messenger::Broadcast(Events::HiddenBigBoo);
    ASSERT_TRUE(Until([&] { return !left.empty(); }));
    EXPECT_EQ(left, std::vector<std::string>{"woman"});
    EXPECT_EQ(victim->GoingToRoomName(), RoomsHandler::STAIRS_EAST) << "out through the attic's door";
    EXPECT_FLOAT_EQ(victim->runMover()->speedX(), 2.0f * 2.0f) << "twice the attic camera's pan";
    Frames(2);
    auto climbers = engine::Object::FindObjectsOfType<ClimbingVictimContainer>();
    ASSERT_EQ(climbers.size(), 1u);
    EXPECT_TRUE(climbers.front()->climbing());
    // It plays the victim's frames at the victim's size: a figure a few units high where it climbs
    // down, not one a hundred times as large somewhere above the roof.
    auto body = climbers.front()->GetComponentInChildren<engine::Renderer>();
    ASSERT_TRUE(body);
    EXPECT_GT(body->bounds().extents.y, 0.5f);
    EXPECT_LT(body->bounds().extents.y, 3.0f);
    EXPECT_NEAR(body->bounds().center.x, climbers.front()->transform()->position().x, 1.0f);
    // Moved to a normal room five seconds later; the attic brings no one else.
    GameSeconds(12);
    EXPECT_EQ(VictimCount(), 0);
    auto room = std::find_if(RoomsHandler::VictimsInRooms.begin(), RoomsHandler::VictimsInRooms.end(),
                             [](const auto& e) { return e.second == "woman"; });
    ASSERT_NE(room, RoomsHandler::VictimsInRooms.end());
    EXPECT_TRUE(RoomsHandler::IsNormalRoomName(room->first)) << room->first;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The whole turn with the ghost about: the victim runs out, the ghost cheers as it leaves the
// screen, and seven seconds later (and a moment's listening) the next victim walks in.
TEST_F(GhostVictims, AfterARunOutTheGhostCheersAndSevenSecondsLaterListensAndTheNextVictimWalksIn) {
    Record({"Listen", "DoAutoSpawn"});
    float leftAt = -1;
    bool cheered = false;
    subscriptions.push_back(Messenger::AddListener<std::string>(Events::VictimLeftScreen, [&](std::string) {
        if (leftAt < 0) leftAt = engine::Time::time();
    }));
    // The ghost about, held up in a corner away from him until he is gone.
    GhostContainer* ghost = GhostContainer::instance;
    ASSERT_NE(ghost, nullptr);
    const engine::Vector3 corner{-8.0f, 4.0f, ghost->transform()->position().z};
    EnterWithGhostAt("LivingRoom", "oldman", corner);
    Messenger::Broadcast(Events::HiddenBigBoo);
    ASSERT_TRUE(Until([&] {
        if (leftAt < 0) ghost->PlaceAt(corner);
        return leftAt >= 0;
    }));
    for (int i = 0; i < 30 && !cheered; ++i) {
        cheered = ghost->ActiveAnimator() && ghost->ActiveAnimator() == ghost->Player("success");
        Frames(1);
    }
    EXPECT_TRUE(cheered) << "the ghost's success as the victim leaves";
    float listenedAt = -1;
    engine::Time::SetTimeScale(4);
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (listenedAt < 0 && Count("Listen") > 0) listenedAt = engine::Time::time();
            return Count("DoAutoSpawn") > 0;
        },
        180.0));
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(Count("Listen"), 1);
    // Seven seconds, then one more with the ghost ready (a frame's slack at the raised pace).
    EXPECT_GE(listenedAt - leftAt, 8.0f - 0.1f);
    EXPECT_LE(listenedAt - leftAt, 8.0f + 0.5f);
    ASSERT_EQ(VictimCount(), 1);
    EXPECT_EQ(Victim()->State(), VictimState::WALKING_IN);
    EXPECT_GT(std::abs(Victim()->transform()->position().x), 7.0f) << "beyond a door";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Followed from a corridor into a room: a victim that got there first stands at the spawner
// catching its breath; one the ghost caught up with walks in through the door it came from. (The
// twins, the slowest runners, are caught up with; a swifter runner can be through the corridor
// before the ghost is in it.)
TEST_F(GhostVictims, ARoomReachedAheadOfTheGhostFindsTheVictimPantingOtherwiseItWalksIn) {
    struct Case {
        const char* victim;
        float followAfter; // game seconds the ghost lingers in each corridor
        bool aheadPanting;
    };
    for (const Case c : {Case{"twins", 0.3f, false}, Case{"oldman", 12.0f, true}}) {
        SCOPED_TRACE(std::string(c.victim) + " followed after " + std::to_string(c.followAfter) + " s");
        EnterRoom("LivingRoom", c.victim);
        ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
        Messenger::Broadcast(Events::HiddenBigBoo);
        ASSERT_TRUE(Until([&] { return Victim() && Victim()->State() == VictimState::OFF_SCREEN; }));
        // Into the corridor at once, then on after the case's wait until a normal room.
        std::string from = RoomsHandler::CurrentRoomName();
        for (int hops = 0; hops < 6; ++hops) {
            ASSERT_NE(Victim(), nullptr);
            const std::string to = Victim()->GoingToRoomName();
            ASSERT_FALSE(to.empty());
            if (hops > 0) GameSeconds(c.followAfter);
            if (CRoom* current = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(current->gameObject());
            RoomsHandler::ForceLoadRoom(to);
            ASSERT_TRUE(Until([&] { return RoomsHandler::CurrentRoomName() == to; }));
            Frames(2);
            from = to;
            if (!RoomsHandler::IsHallwayName(to)) break;
            ASSERT_TRUE(Until([&] { return Victim() && Victim()->runMover()->IsMoving(); }));
        }
        ASSERT_TRUE(RoomsHandler::IsNormalRoomName(from)) << from;
        VictimContainer* victim = Victim();
        ASSERT_NE(victim, nullptr);
        if (c.aheadPanting) {
            EXPECT_EQ(victim->State(), VictimState::DEFAULT);
            EXPECT_NEAR(victim->transform()->position().x, 1.5f, 0.05f) << "at the spawner";
            ASSERT_TRUE(Until([&] { return victim->ActiveAnimator() != nullptr; }));
            EXPECT_NE(victim->ActiveAnimator()->AnimationToPlayName().find("_Breathing"), std::string::npos)
                << victim->ActiveAnimator()->AnimationToPlayName();
        } else {
            // (seen at once, half in the doorway, so no longer walking in)
            const float door = victim->transform()->position().x;
            EXPECT_GT(std::abs(door), 7.0f) << "beyond the door";
            ASSERT_TRUE(Until([&] { return victim->walkMover()->IsMoving(); }));
            GameSeconds(1);
            EXPECT_LT(std::abs(victim->transform()->position().x - 1.5f), std::abs(door - 1.5f)) << "on his way in";
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
        engine::Object::Destroy(victim->gameObject());
        Frames(2);
    }
}

// The camera follows what the victim does: his greeting closes in on him and the ghost and opens
// out again; his large scare zooms by its own settings until he runs out.
TEST_F(GhostVictims, HisGreetingAndHisLargeScareZoomTheCameraInOnHim) {
    std::vector<std::string> large;
    subscriptions.push_back(
        Messenger::AddListener<std::string>("PlayingScaredLarge", [&](std::string n) { large.push_back(n); }));
    Record({"Ghost Spotted", "StartRunningOut"});
    GhostContainer* ghost = GhostContainer::instance;
    ASSERT_NE(ghost, nullptr);
    const float z = ghost->transform()->position().z;
    EnterWithGhostAt("LivingRoom", "woman", {-8.0f, 4.0f, z});
    VictimContainer* victim = Victim();
    auto camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const float rest = camera->orthographicSize();
    auto zoom = ghost->GetComponent<ZoomOnBooCamera>();
    ASSERT_TRUE(zoom);

    // Into his light: he greets the ghost and the view closes in to the greeting's size.
    ASSERT_TRUE(Until([&] {
        ghost->PlaceAt(victim->transform()->position() + engine::Vector3(1.0f, 0.5f, 0));
        return Count("Ghost Spotted") > 0;
    }));
    // (then off into the corner again, or he would greet it again as soon as he looks up)
    float closest = rest;
    for (int i = 0; i < 60; ++i) {
        ghost->PlaceAt({-8.0f, 4.0f, z});
        Frames(1);
        closest = std::min(closest, camera->orthographicSize());
    }
    EXPECT_NEAR(closest, zoom->ScaledSize(zoom->greetZoom), 0.02f);
    ASSERT_TRUE(Until([&] {
        ghost->PlaceAt({-8.0f, 4.0f, z});
        return std::abs(camera->orthographicSize() - rest) < 1e-3f && victim->State() == VictimState::DEFAULT;
    })) << "and back";
    EXPECT_EQ(Count("Ghost Spotted"), 1);

    // A hidden boo: the zoom of the scare he plays, eased in over its time.
    Messenger::Broadcast(Events::HiddenBigBoo);
    ASSERT_TRUE(Until([&] { return !large.empty(); }));
    const auto preset = ZoomOnBooCamera::PresetFor(large[0]);
    ASSERT_TRUE(preset.has_value()) << large[0];
    const float target = zoom->ScaledSize(preset->zoom);
    std::vector<float> sizes;
    while (Count("StartRunningOut") == 0 && sizes.size() < 600) {
        Frames(1);
        sizes.push_back(camera->orthographicSize());
    }
    ASSERT_GT(sizes.size(), 10u);
    const float halfWay = sizes[std::min(sizes.size() - 1, static_cast<size_t>(preset->zoomInTime * 30))];
    EXPECT_LT(std::abs(halfWay - target), std::abs(rest - target)) << "on its way to " << target;
    EXPECT_GT(std::abs(halfWay - target), 1e-3f) << "eased, not cut";
    ASSERT_TRUE(Until([&] { return std::abs(camera->orthographicSize() - rest) < 1e-3f; })) << "back as he runs";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The runner: its end action comes when the time is up (at once on the next frame without an
// animator), once; an animation started from it plays but is not the runner's own; and with no
// end action set, the victim starts nothing by himself.
TEST_F(GhostVictims, TheRunnersEndActionRunsOnceWhenTheTimeIsUpAndThenHeWaitsToBeToldWhatToDo) {
    VictimContainer* victim = OldManWithHisWalksLoaded();
    ASSERT_NE(victim, nullptr);
    auto idle = victim->Animations().idleAnimator;
    victim->StopMoving();
    int ran = 0;

    victim->PostAnimationDelegate = [&] { ++ran; };
    victim->StartAnimationCoroutine(nullptr, 5.0f);
    EXPECT_EQ(ran, 0) << "not within the call";
    Frames(2);
    EXPECT_EQ(ran, 1) << "no animator: no time to wait";

    victim->PostAnimationDelegate = [&] {
        ++ran;
        victim->StartAnimationCoroutine(idle, -1);
    };
    victim->StartAnimationCoroutine(idle, 0.2f);
    EXPECT_EQ(victim->ActiveAnimator(), idle.get());
    GameSeconds(0.4);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(victim->ActiveAnimator(), nullptr) << "the one started from the end action is not the runner's";
    EXPECT_FALSE(idle->AnimationToPlayName().empty()) << "but it plays";

    GameSeconds(4);
    EXPECT_EQ(ran, 2) << "once";
    EXPECT_FALSE(victim->walkMover()->IsMoving()) << "nothing by himself";
    EXPECT_EQ(victim->State(), VictimState::DEFAULT);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Which lure he walks to: a normal one before a slow one; a lure that stops sends him back to
// idling only when it is the one that calls him (the newest), otherwise he walks on; and for a lure
// whose every spot he has already passed he goes nowhere.
TEST_F(GhostVictims, ANormalLureBeforeASlowOneAStoppedLureEndsOnlyTheWalkItCallsAndAPassedOneKeepsHimThere) {
    RoomsHandler::defaultChance = RoomsHandler::chance = 0;
    enum class Step { Lure, SlowLure, StopLure, Look };
    struct Event {
        Step step;
        int lure; // index into the case's lures
    };
    struct Case {
        const char* what;
        std::vector<float> lureX; // one spot each, on his floor line, relative to him
        std::vector<Event> events;
        int goesTo; // the lure whose spot he reaches; -1: he stops and idles
    };
    const Case cases[] = {
        {"a slow lure alone", {-3}, {{Step::SlowLure, 0}, {Step::Look, 0}}, 0},
        {"a normal lure before a slow one", {-3, 3}, {{Step::SlowLure, 0}, {Step::Lure, 1}}, 1},
        {"the calling lure stops", {-3}, {{Step::Lure, 0}, {Step::StopLure, 0}}, -1},
        // (the newer lure is the active one: he finishes the walk he is on first)
        {"an older lure stops on his way to it", {-3, 3}, {{Step::Lure, 0}, {Step::Lure, 1}, {Step::StopLure, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VictimContainer* victim = OldManStoodStill();
        ASSERT_NE(victim, nullptr);
        victim->transform()->SetPosition({0, victim->walkMover()->fixedYValue, victim->transform()->position().z});
        const float y = victim->walkMover()->fixedYValue;
        std::vector<Ref<GameObject>> objects;
        std::vector<Ref<TestLure>> lures;
        for (float x : c.lureX) {
            auto go = GameObject::Create("Lure");
            auto lure = go->AddComponent<TestLure>();
            lure->scareOnLure = false;
            auto spot = GameObject::Create("Spot");
            spot->transform()->SetParent(go->transform(), false);
            spot->transform()->SetPosition({x, y, 0});
            lure->interactSpots->push_back(spot->transform().get());
            objects.push_back(go);
            lures.push_back(lure);
        }
        std::vector<engine::Vector2> reached;
        auto sub =
            Messenger::AddListener<engine::Vector2>(Events::Reached, [&](engine::Vector2 v) { reached.push_back(v); });
        for (const Event& e : c.events) {
            InteractiveObjectContainer* lure = lures[static_cast<size_t>(e.lure)].get();
            switch (e.step) {
            case Step::Lure: Messenger::Broadcast<InteractiveObjectContainer*>("Lure", lure); break;
            case Step::SlowLure: Messenger::Broadcast<InteractiveObjectContainer*>("SlowLure", lure); break;
            case Step::StopLure: Messenger::Broadcast<StoreTransforms::Array>("StopLure", lure->interactSpots); break;
            case Step::Look: victim->CheckAssetBundleFinishedThenLure(); break;
            }
            Frames(2);
        }
        if (c.goesTo < 0) {
            EXPECT_FALSE(victim->walkMover()->IsMoving());
            GameSeconds(1);
            EXPECT_TRUE(reached.empty());
        } else {
            EXPECT_TRUE(victim->walkMover()->IsMoving()) << "on his way";
            engine::Time::SetTimeScale(4);
            ASSERT_TRUE(Until([&] { return !reached.empty(); }));
            engine::Time::SetTimeScale(1);
            EXPECT_EQ(reached.front(), engine::Vector2(c.lureX[static_cast<size_t>(c.goesTo)], y));
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
        sub = Subscription();
        engine::Object::Destroy(victim->gameObject());
        Frames(2);
    }

    // Every spot of a lure already passed on the way: he is "there" where he stands.
    VictimContainer* victim = OldManStoodStill();
    ASSERT_NE(victim, nullptr);
    const float y = victim->walkMover()->fixedYValue;
    auto make = [&](std::vector<engine::Transform*> spots) {
        auto go = GameObject::Create("Lure");
        auto lure = go->AddComponent<TestLure>();
        lure->scareOnLure = false;
        for (auto* s : spots) lure->interactSpots->push_back(s);
        return std::pair{go, lure};
    };
    auto spotA = GameObject::Create("SpotA"), spotB = GameObject::Create("SpotB");
    spotA->transform()->SetPosition({victim->transform()->position().x - 2, y, 0});
    spotB->transform()->SetPosition({victim->transform()->position().x - 4, y, 0});
    auto [first, firstLure] = make({spotA->transform().get(), spotB->transform().get()});
    std::vector<engine::Vector2> reached;
    subscriptions.push_back(
        Messenger::AddListener<engine::Vector2>(Events::Reached, [&](engine::Vector2 v) { reached.push_back(v); }));
    Messenger::Broadcast<InteractiveObjectContainer*>("Lure", firstLure.get());
    engine::Time::SetTimeScale(4);
    ASSERT_TRUE(Until([&] { return !reached.empty(); }));
    engine::Time::SetTimeScale(1);
    ASSERT_EQ(victim->BackTrackPositions().size(), 2u);
    const engine::Vector3 at = victim->transform()->position();
    auto [second, secondLure] = make({spotA->transform().get(), spotB->transform().get()});
    reached.clear();
    Messenger::Broadcast<InteractiveObjectContainer*>("Lure", secondLure.get());
    ASSERT_TRUE(Until([&] { return !reached.empty(); }));
    EXPECT_EQ(reached.front(), engine::Vector2(at.x, at.y));
    EXPECT_NEAR(victim->transform()->position().x, at.x, 1e-4f) << "he stays";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A stroll needs room: with the room's edges closer than a unit either side, none of his four
// draws will do and he idles where he is.
TEST_F(GhostVictims, WithNoRoomForAStrollHeIdles) {
    VictimContainer* victim = OldManWithHisWalksLoaded();
    ASSERT_NE(victim, nullptr);
    victim->StopMoving();
    const float x = victim->transform()->position().x;
    for (auto [tag, dx] : {std::pair{"VictimEdgeLeft", -0.5f}, std::pair{"VictimEdgeRight", 0.5f}}) {
        auto edge = GameObject::FindWithTag(tag);
        ASSERT_TRUE(edge) << tag;
        edge->transform()->SetPosition({x + dx, edge->transform()->position().y, 0});
    }
    for (int i = 0; i < 5; ++i) {
        victim->CheckAssetBundleFinishedThenLure();
        Frames(2);
        EXPECT_FALSE(victim->walkMover()->IsMoving());
        EXPECT_EQ(victim->ActiveAnimator(), victim->Animations().idleAnimator.get());
    }
    EXPECT_NEAR(victim->transform()->position().x, x, 1e-4f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The house's own lamps, night light, seats and clock, each switched on by the child's tap: a lamp
// calls the victim over to switch it off again at standing height, the night light low down; a
// seat calls it to sit down (facing front or sideways) and it gets up by itself a while later; the
// clock only makes it nervous where it stands.
TEST_F(GhostVictims, TheHousesLampsSeatsAndClockCallTheVictimAndItDoesWhatEachAsks) {
    using K = LureContainer::Interaction;
    enum class Does { SwitchesOff, SwitchesOffLow, Sits, SitsSideways, GetsNervous };
    struct Case {
        const char* room;
        const char* object;
        K kind;
        Does does;
    };
    const Case cases[] = {
        {"Kitchen", "FloorLamp", K::SIMPLE_LURE, Does::SwitchesOff},
        {"Nursery", "NightLight", K::LOW, Does::SwitchesOffLow},
        {"LivingRoom", "Armchair", K::SIT, Does::Sits},
        {"Kitchen", "KitchenChair", K::SIT_PROFILE, Does::SitsSideways},
        {"BedRoom", "CuckooClock", K::NERVOSITY, Does::GetsNervous},
    };
    RoomsHandler::defaultChance = RoomsHandler::chance = 0; // no object starts on by itself
    std::vector<bool> simple, sits;
    int nervous = 0, lures = 0;
    subscriptions.push_back(Messenger::AddListener<bool, bool>(Events::StartSimpleInteract,
                                                               [&](bool, bool low) { simple.push_back(low); }));
    subscriptions.push_back(
        Messenger::AddListener<bool>(Events::StartSitInteract, [&](bool side) { sits.push_back(side); }));
    subscriptions.push_back(Messenger::AddListener<engine::Transform*, InteractiveObjectContainer::ScareLevel>(
        Events::GetNervous, [&](engine::Transform*, InteractiveObjectContainer::ScareLevel level) {
            nervous += level == InteractiveObjectContainer::ScareLevel::SMALL ? 1 : 100;
        }));
    subscriptions.push_back(Messenger::AddListener<InteractiveObjectContainer*>(
        Events::Lure, [&](InteractiveObjectContainer*) { ++lures; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.object);
        simple.clear();
        sits.clear();
        nervous = lures = 0;
        EnterRoom(c.room, "teenager");
        ASSERT_TRUE(Until([&] { return Victim() && Victim()->StartSequenceDone(); }));
        VictimContainer* victim = Victim();
        auto go = GameObject::Find(c.object);
        ASSERT_TRUE(go);
        auto lure = go->GetComponent<LureContainer>();
        ASSERT_TRUE(lure);
        EXPECT_EQ(lure->interaction, c.kind);
        EXPECT_EQ(lure->IsLuring(), c.does != Does::GetsNervous);
        engine::Time::SetTimeScale(4);
        lure->SwitchStateFromInput();
        EXPECT_TRUE(lure->IsTurnedOn());
        switch (c.does) {
        case Does::SwitchesOff:
        case Does::SwitchesOffLow:
            ASSERT_TRUE(Until([&] { return !simple.empty(); }));
            EXPECT_EQ(simple, std::vector<bool>{c.does == Does::SwitchesOffLow});
            ASSERT_TRUE(Until([&] { return !lure->IsTurnedOn(); })) << "the victim switches it off";
            break;
        case Does::Sits:
        case Does::SitsSideways:
            ASSERT_TRUE(Until([&] { return !sits.empty(); }));
            EXPECT_EQ(sits, std::vector<bool>{c.does == Does::SitsSideways});
            EXPECT_EQ(victim->State(), VictimState::SITTING);
            ASSERT_TRUE(Until([&] { return victim->State() == VictimState::DEFAULT; })) << "and gets up by itself";
            break;
        case Does::GetsNervous:
            ASSERT_TRUE(Until([&] { return nervous > 0; }));
            EXPECT_EQ(nervous, 1) << "a small fright, once";
            EXPECT_EQ(lures, 0) << "the clock calls no one over";
            break;
        }
        engine::Time::SetTimeScale(1);
        engine::Object::Destroy(victim->gameObject());
        Frames(2);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A ghost left where the victim greeted it floats off out of his light before he looks again: he
// greets it again only when he comes up to it, and between greetings the view opens out and the
// child's fingers count (a ghost left inside the light was greeted over and over, the view held
// zoomed and the fingers ignored).
TEST_F(GhostVictims, AGhostLeftWhereItWasGreetedFloatsOutOfHisLightAndTheFingersAreFreeAgain) {
    Record({"Ghost Spotted"});
    GhostContainer* ghost = GhostContainer::instance;
    ASSERT_NE(ghost, nullptr);
    EnterWithGhostAt("Nursery", "oldman", {-8.0f, 4.0f, ghost->transform()->position().z});
    VictimContainer* victim = Victim();
    ghost->PlaceAt(victim->transform()->position() + engine::Vector3(1.0f, 0.5f, 0));
    int free = 0;
    const int frames = 60 * 20;
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        free += VirtualTouch::inputBusy ? 0 : 1;
    }
    EXPECT_GE(Count("Ghost Spotted"), 1);
    EXPECT_LE(Count("Ghost Spotted"), 4);
    EXPECT_GT(free, frames / 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Wispen
