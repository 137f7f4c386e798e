// The scene buttons and music, the spawner, the animations read from the game's content, and the
// small records and behaviours.
#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/Spawner.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/AnimationConfigs.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/SmallBehaviours.h"
#include "games/ghost_house/kit/TouchInputParser.h"
#include "games/ghost_house/kit/VumoEvents.h"
#include "games/ghost_house/scenes/GameFlow.h"
#include "games/ghost_house/scenes/SceneButtons.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/SystemInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace Wispen {
namespace {

using engine::GameObject;
using engine::Ref;

// Gives each test clean statics and a few builders: a clip of a chosen length and a current room
// that is just a name. Most tests put a component on a bare object, step frames or call it
// directly, and read counters and broadcasts; hooks on Spawner stand in for the victim loader and
// the listening ghost.
class GhostScene : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Messenger::Cleanup();
        RoomsHandler::Reset();
        RoomsHandler::activeRoom = nullptr;
        DeviceMemory::isLow = false;
        RoomsHandler::sessionEnding = false;
        VictimMetaData::currentVictim.clear();
        // The screen counts as clear here, so a spawner has no reason to fade in unless a test
        // turns this on for itself.
        FadeQuadContainer::isBlack = false;
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(7);
    }
    void TearDown() override {
        Messenger::Cleanup();
        // The tests set these hooks to lambdas that capture their locals by reference. Left in
        // place, they would be called in a later test when those locals are gone.
        Spawner::loadVictimTemplate = nullptr;
        Spawner::listenReady = nullptr;
        Spawner::walkIn = nullptr;
        RoomsHandler::activeRoom = nullptr;
        DeviceMemory::isLow = false;
        RoomsHandler::dontSpawnThisVictim.clear();
        VictimMetaData::currentVictim.clear();
        FadeQuadContainer::isBlack = true;
        // Loaded animations are let go while the engine that their meshes come from is still
        // running.
        MeshAssetLoader::ReleaseAll();
        engine::SystemInfo::ResetForTesting();
        EngineFixture::TearDown();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // A constant signal, mono at 8000 samples a second; the tests care about its length and about
    // which clip it is, not how it sounds. 30 s come to 240000 samples.
    Ref<engine::AudioClip> Tone(float seconds) {
        std::vector<float> samples(static_cast<size_t>(seconds * 8000), 0.1f);
        return engine::AudioClip::Create("tone", 1, 8000, samples);
    }
    // Makes the named room current without loading one. RoomsHandler gets a bare pointer, so the
    // member room has to keep the object alive until TearDown has cleared that pointer.
    void EnterRoom(const std::string& name) {
        room = GameObject::Create(name);
        room->SetActive(false); // named, not started: it does not switch itself in
        RoomsHandler::activeRoom = room->AddComponent<CRoom>().get();
    }
    Ref<GameObject> room;
};

// Counts how often the action behind a press is run, and does nothing else when it is.
struct CountingButton : ButtonContainer {
    int posts = 0;
    bool PostAnimation() override {
        ++posts;
        return true;
    }
};

TEST_F(GhostScene, ButtonPressRunsItsActionOnceWhenThePressAnimationHasPlayed) {
    // Eight frames over 2 s, so three quarters are reached at 1.5 s; the cases look at 1.4 s and
    // 1.55 s, one on each side. The buttons keep a pointer to this asset, so it must outlive the
    // loop.
    MeshAnimationAsset press;
    press.duration = 2.0f;
    for (int i = 0; i < 8; ++i) press.meshes.push_back(engine::MakeRef<engine::Mesh>());
    struct Case {
        const char* name;
        bool inside, preAllows, meshAnimation;
        double seconds; // after the press
        int posts;
        // An accepted press switches the touch parser off, already before the action runs; a
        // refused one leaves it on.
        bool touchesOn;
    } cases[] = {
        {"outside", false, true, true, 3.0, 0, true},
        {"pre-action says no", true, false, true, 3.0, 0, true},
        {"mesh animation, before three quarters", true, true, true, 1.4, 0, false},
        {"mesh animation, at three quarters", true, true, true, 1.55, 1, false},
        {"no animation: the next frame", true, true, false, 1.0 / 60.0, 1, false},
    };
    for (const Case& c : cases) {
        auto go = GameObject::Create(c.name);
        go->AddComponent<CBArea>()->areaName = "TouchArea";
        auto parser = go->AddComponent<TouchInputParser>();
        auto button = go->AddComponent<CountingButton>();
        // Without an animator and animation there is nothing to wait for, and the action comes
        // with the next frame.
        if (c.meshAnimation) {
            auto figure = GameObject::Create("Press");
            figure->AddComponent<engine::MeshFilter>();
            button->testMA = figure->AddComponent<MeshAnimator>().get();
            button->testAnim = &press;
        }
        Frames(1); // started
        // Set before the press, because OnPick is what asks it. A false here leaves the button as
        // if it had not been touched.
        button->PreAnimationDelegate = [&] { return c.preAllows; };
        button->OnPick(nullptr, c.inside);
        Seconds(c.seconds);
        EXPECT_EQ(button->posts, c.posts) << c.name;
        EXPECT_EQ(parser->enabled(), c.touchesOn) << c.name;
        // Runs every case past the whole 2 s animation. The case stopped at 1.4 s gets its action
        // here, and those that already had theirs must not get a second.
        Seconds(3.0);
        EXPECT_LE(button->posts, 1) << c.name << ": once per press";
        engine::Object::DestroyImmediate(go);
    }
    // A release before the action clears it.
    auto go = GameObject::Create("Released");
    go->AddComponent<CBArea>()->areaName = "TouchArea";
    go->AddComponent<TouchInputParser>();
    auto button = go->AddComponent<CountingButton>();
    Frames(1);
    button->OnPick(nullptr, true);
    // Comes before a frame has passed, while the action is still pending. Without it the action
    // would have run on the next frame, as in the last case of the table.
    button->OnRelease(nullptr, true);
    Frames(2);
    EXPECT_EQ(button->posts, 0);
}

TEST_F(GhostScene, StartingAButtonMarksSmallDevicesLowOnMemory) {
    // The limit lies between the two sizes: 384 is enough, 383 is low. The flag is static and not
    // reset in between, so the size that must leave it false goes first.
    for (auto [megabytes, low] : {std::pair{384, false}, std::pair{383, true}}) {
        engine::SystemInfo::SetSystemMemorySize(megabytes);
        GameObject::Create("Button")->AddComponent<CountingButton>();
        Frames(1);
        EXPECT_EQ(DeviceMemory::isLow, low) << megabytes;
    }
}

TEST_F(GhostScene, TitleMusicFadesOutAlongTheEaseAndFollowsThePreference) {
    for (int enabled : {1, 0}) {
        // Stored before the object is made, so that the music finds it when it starts.
        engine::PlayerPrefs::SetInt(kMusicPreference, enabled);
        auto go = GameObject::Create("MenuMusic");
        auto source = go->AddComponent<engine::AudioSource>();
        // Much longer than the test, so the source can't fall silent just because its clip ran
        // out.
        source->SetClip(Tone(30.0f));
        go->AddComponent<MenuMusicContainer>();
        Seconds(0.5); // faded in over 0.25 s
        EXPECT_EQ(source->isPlaying(), enabled == 1);
        if (enabled) {
            EXPECT_FLOAT_EQ(source->volume(), 1.0f);
        }
        Messenger::Broadcast<float>(Events::MusicStop, 1.0f);
        // Half of the 1 s fade. Around here the volume falls 0.75 a second, about 0.0125 a frame,
        // so the margin of 0.03 below forgives roughly two frames.
        Seconds(0.5);
        if (enabled) {
            // (t - 1)^3 + 1 at t = 0.5 is 0.875 of the way down.
            EXPECT_NEAR(source->volume(), 0.125f, 0.03f);
        } else {
            EXPECT_FALSE(source->isPlaying()); // "Music Stop" with music off does nothing
        }
        // Now 1.1 s after the message, past the end of the fade, where the source must be stopped
        // as well as silent.
        Seconds(0.6);
        EXPECT_FALSE(source->isPlaying());
        // With music off the fade must not touch the volume either, which is why it is still 1.
        EXPECT_EQ(source->volume(), enabled ? 0.0f : 1.0f);
        engine::Object::DestroyImmediate(go);
    }
}

// The game's music follows the preference when it starts and again each time the app comes back.
TEST_F(GhostScene, GameMusicFollowsThePreferenceAtStartAndOnEveryResume) {
    // Between them the cases turn music off, turn it on, and leave it off for a value that is
    // neither 0 nor 1: 7 counts as off at the start and on resume alike.
    struct Case {
        int atStart;
        bool playing;
        int onResume;
        bool playingAfter;
    } cases[] = {{1, true, 0, false}, {0, false, 1, true}, {7, false, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atStart);
        engine::PlayerPrefs::SetInt(kMusicPreference, c.atStart);
        auto go = GameObject::Create("Music");
        auto source = go->AddComponent<engine::AudioSource>();
        source->SetClip(Tone(30.0f));
        go->AddComponent<RegularMusicContainer>();
        Frames(2);
        EXPECT_EQ(source->isPlaying(), c.playing);
        engine::PlayerPrefs::SetInt(kMusicPreference, c.onResume);
        auto pause = GameObject::Create("PauseHandler")->AddComponent<PauseHandler>();
        // The handler is called directly, without pausing the engine, and the checks follow with
        // no frame between: the music must have changed by the time the call returns.
        pause->OnApplicationPause(true);
        EXPECT_EQ(source->isPlaying(), c.playing) << "pausing changes nothing";
        pause->OnApplicationPause(false);
        EXPECT_EQ(source->isPlaying(), c.playingAfter);
        // Both objects go, so the next case has one handler and one music source to deal with.
        engine::Object::DestroyImmediate(pause->gameObject());
        engine::Object::DestroyImmediate(go);
    }
}

// A spawn on entering a room takes one off the countdown, and the spawner goes when that uses it
// up. A countdown of 0 means none at all: the spawner stays.
TEST_F(GhostScene, SpawnerCountdownAndTemplateSpawns) {
    auto thing = GameObject::Create("Thing");
    // The template itself is kept inactive, so it takes no part in the scene; what appears is a
    // copy.
    thing->SetActive(false);
    struct Case {
        int countdown;
        bool destroyed;
    } cases[] = {{1, true}, {0, false}};
    for (const Case& c : cases) {
        auto go = GameObject::Create("Spawner");
        auto spawner = go->AddComponent<Spawner>();
        spawner->templates = {thing};
        spawner->spawnsBeforeSelfDestruct = c.countdown;
        int spawned = 0;
        // Counts messages that carry an object; a broadcast with null would not raise the number.
        auto listen =
            Messenger::AddListener<GameObject*>(Events::Spawn, [&](GameObject* g) { spawned += g != nullptr; });
        // The spawner has to be started before the message goes out, or it would miss it.
        Frames(1);
        Messenger::Broadcast(Events::SwitchedRoom);
        Frames(1);
        EXPECT_EQ(spawned, 1);
        // The reference turns false once its object is destroyed, so it tells directly whether the
        // spawner has removed itself.
        EXPECT_EQ(!go, c.destroyed) << c.countdown;
        if (go) engine::Object::DestroyImmediate(go);
    }
    // Nothing to spawn on a black screen: the screen fades back in; the countdown is untouched.
    FadeQuadContainer::isBlack = true;
    auto go = GameObject::Create("Empty");
    auto empty = go->AddComponent<Spawner>();
    empty->spawnsBeforeSelfDestruct = 1;
    int fades = 0;
    auto fade = Messenger::AddListener<float>(Events::FadeToClear, [&](float) { ++fades; });
    Frames(1);
    // With no templates and no victims to make, the result is null. The screen would stay black if
    // the spawner did not ask for the fade itself.
    EXPECT_EQ(empty->Spawn(false), nullptr);
    EXPECT_EQ(fades, 1);
    EXPECT_EQ(empty->spawnsBeforeSelfDestruct, 1);
    // Out of game time: no spawn, but the screen still clears.
    RoomsHandler::sessionEnding = true;
    // There is a template now, so the lack of a spawn can come from nothing but the session's end.
    // The countdown must not be used up by it.
    empty->templates = {thing};
    empty->SpawnRegular();
    EXPECT_EQ(fades, 2);
    EXPECT_EQ(empty->spawnsBeforeSelfDestruct, 1);
}

TEST_F(GhostScene, VictimSpawnerHonoursTheRoomTheBarredVictimAndMissingTemplates) {
    EnterRoom("Kitchen");
    RoomsHandler::victimNames = {"oldman", "grandma"};
    // The room asks for the very victim who is barred. With two names in the list that leaves
    // grandma, so the result does not hang on a random draw.
    RoomsHandler::VictimsInRooms = {{"Kitchen", "oldman"}};
    RoomsHandler::dontSpawnThisVictim = "oldman";
    std::vector<std::string> asked;
    auto victim = GameObject::Create("VictimTemplate");
    victim->SetActive(false);
    // Stands in for the loader: it notes each name asked for and has a template for all but
    // "ghostly".
    Spawner::loadVictimTemplate = [&](const std::string& name) {
        asked.push_back(name);
        return name == "ghostly" ? Ref<GameObject>() : victim;
    };
    auto spawner = GameObject::Create("Door")->AddComponent<Spawner>();
    spawner->spawnVictims = true;
    Frames(1);
    ASSERT_NE(spawner->Spawn(false), nullptr);
    // Asked once and for grandma: the barred name is passed over before a template is loaded, not
    // after.
    EXPECT_EQ(asked, std::vector<std::string>{"grandma"});
    EXPECT_EQ(VictimMetaData::currentVictim, "grandma");
    // The bar is used up by one spawn, so the old man may come again next time.
    EXPECT_TRUE(RoomsHandler::dontSpawnThisVictim.empty());

    // While a victim is in play the spawner makes one of its templates instead.
    auto thing = GameObject::Create("Thing");
    thing->SetActive(false);
    spawner->templates = {thing};
    GameObject* made = spawner->Spawn(false);
    ASSERT_NE(made, nullptr);
    // The suffix shows that a copy was made and the template itself not handed out.
    EXPECT_EQ(made->name(), "Thing(Clone)");

    // A victim without a template spawns nothing and leaves no victim "in play" behind.
    VictimMetaData::currentVictim.clear();
    // Clearing currentVictim just above matters: with a victim in play the spawner would turn to
    // its templates again and not ask the loader.
    spawner->spawnThisVictim = "ghostly";
    RoomsHandler::victimNames = {"ghostly"};
    EXPECT_EQ(spawner->Spawn(false), nullptr);
    EXPECT_TRUE(VictimMetaData::currentVictim.empty());

    // Names that may all not come (barred, or left out on small devices) give no victim, not a hang.
    DeviceMemory::isLow = true;
    // Supplies the list of victims left out on small devices. It is a static that TearDown doesn't
    // clear, hence the reset at the end of the test.
    VictimMetaData::vmdInstance = engine::ScriptableObject::CreateInstance<VictimMetaData>();
    VictimMetaData::vmdInstance->lowMemForbiddenVictims = {"ghostly"};
    // With no victim fixed on the spawner or set for the room, the choice falls to the list of
    // names, whose one entry is forbidden here.
    spawner->spawnThisVictim.clear();
    RoomsHandler::VictimsInRooms.clear();
    EXPECT_EQ(spawner->ChooseVictim(), "");
    VictimMetaData::vmdInstance = nullptr;
}

TEST_F(GhostScene, WalkInWaitsForTheGhostToListenAndStartsOverWhenItStopsListening) {
    bool ready = false;
    // Reads the local flag each time it is asked, so the test can make the ghost start and stop
    // listening midway.
    Spawner::listenReady = [&] { return ready; };
    int listens = 0;
    auto listen = Messenger::AddListener<>(Events::Listen, [&] { ++listens; });
    auto spawner = GameObject::Create("Door")->AddComponent<Spawner>();
    spawner->spawnVictims = true;
    Frames(1);
    ready = true;
    Messenger::Broadcast<std::string>(Events::VictimLeftScreen, "grandma");
    Seconds(5);
    Messenger::Broadcast<std::string>(Events::VictimLeftScreen, "grandma"); // restarts the 7 s
    // This is 12.5 s after the first message but 7.5 s after the second. Had the second not
    // restarted the wait, the call would have come at about 8 s from the first.
    Seconds(7.5);
    EXPECT_EQ(listens, 0);
    Seconds(0.6); // 7 s + 1 s of listening
    EXPECT_EQ(listens, 1);

    // The ghost stops listening within its second: 5 s more, then the same again.
    Messenger::Broadcast<std::string>(Events::VictimLeftScreen, "grandma");
    Seconds(7.5);
    // The flag goes off at 7.5 s, inside the second of listening, and stays off past the 8 s mark
    // where the call would otherwise come.
    ready = false;
    Seconds(1.0);
    ready = true;
    // From the message to here it is 7.5 + 1 + 5.5 = 14 s and still no call; it must come within
    // the next 0.6 s. Being ready again is thus not enough, as the wait and the second of
    // listening both start over.
    Seconds(5.5);
    EXPECT_EQ(listens, 1);
    Seconds(0.6);
    EXPECT_EQ(listens, 2);
}

TEST_F(GhostScene, AnimationsLoadByNameFromTheGameContent) {
    MeshAssetLoader::EnsureScope();
    // An unknown name is an ordinary answer here: false from the one call and null from the other.
    EXPECT_FALSE(MeshAssetLoader::AnimationExists("Ghost_NoSuchThing"));
    EXPECT_EQ(MeshAssetLoader::LoadAnimationAsset("Ghost_NoSuchThing"), nullptr);
    ASSERT_TRUE(MeshAssetLoader::AnimationExists("Ghost_Idle_1"));
    const MeshAnimationAsset* idle = MeshAssetLoader::LoadAnimationAsset("Ghost_Idle_1");
    ASSERT_NE(idle, nullptr);
    // A second load gives the same pointer, so an animation is held once and its users share it.
    EXPECT_EQ(MeshAssetLoader::LoadAnimationAsset("Ghost_Idle_1"), idle);
    EXPECT_GT(idle->frameCount(), 1);
    EXPECT_GT(idle->duration, 0.0f);
    EXPECT_FALSE(idle->useObjMeshes) << "the content's frames are frame assets";
    for (int i = 0; i < idle->frameCount(); ++i) EXPECT_TRUE(idle->FrameMesh(i)) << i;
    // The boxes stored with it are those its frames make.
    MeshAnimationAsset remade = *idle;
    // Done on a copy, because idle is shared with whoever else loads that name and must not change
    // under them.
    remade.RecalculateCrop();
    remade.RecalculateBounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(remade.crop.min()[axis], idle->crop.min()[axis], 1e-3f) << axis;
        EXPECT_NEAR(remade.crop.max()[axis], idle->crop.max()[axis], 1e-3f) << axis;
        EXPECT_NEAR(remade.bounds.min()[axis], idle->bounds.min()[axis], 1e-3f) << axis;
        EXPECT_NEAR(remade.bounds.max()[axis], idle->bounds.max()[axis], 1e-3f) << axis;
    }
    // Two empty boxes would agree as well, so the stored one is also shown to have a width.
    EXPECT_GT(idle->crop.extents.x, 0.0f);
    // A low-memory copy keeps fewer frames; a layer follows its main animation by name.
    const MeshAnimationAsset* low = MeshAssetLoader::LoadAnimationAsset("Ghost_Idle_1_LowMem");
    ASSERT_NE(low, nullptr);
    EXPECT_LT(low->frameCount(), idle->frameCount());
    auto layer = GameObject::Create("Light");
    layer->AddComponent<MeshAnimator>();
    auto matching = layer->AddComponent<MatchingMeshAnimator>();
    // The layer puts its own object's name in front of the memory suffix: on "Light",
    // Ghost_Idle_1_LowMem becomes Ghost_Idle_1_Light_LowMem. Comparing pointers works since a name
    // is loaded once.
    EXPECT_EQ(matching->LoadAnimation("Ghost_Idle_1_LowMem"),
              MeshAssetLoader::LoadAnimationAsset("Ghost_Idle_1_Light_LowMem"));

    for (bool lowMemory : {false, true}) {
        auto animations = GhostAnimations::Load(lowMemory);
        ASSERT_TRUE(animations) << lowMemory;
        EXPECT_TRUE(animations->flyRight && animations->flyLeft);
        // Lists the groups by field name. As many assets as names means that no name was dropped
        // on loading, in the full set or the small one.
        for (auto& [field, list] : animations->Lists())
            EXPECT_EQ(list->assets->size(), list->names.size()) << field << " of the " << (lowMemory ? "low" : "full");
    }
    // The pointers taken from the loader above are not used past this line, since it lets go of
    // what it holds.
    MeshAssetLoader::ReleaseAll();
    EXPECT_EQ(MeshAssetLoader::loadedCount(), 0);
}

TEST_F(GhostScene, SmallRecordsAndBehaviours) {
    // Halves go to the even neighbour: 2.5 becomes 2, but 3.5 becomes 4 and -3.5 becomes -4.
    // Values too large for an int give INT_MIN whatever their sign, as 3e10 and -3e10 show.
    struct Round {
        engine::Vector2 v;
        intVector2 expected;
    } rounds[] = {{{2.5f, -3.5f}, {2, -4}},
                  {{0.49f, 0.51f}, {0, 1}},
                  {{-2.5f, 3.5f}, {-2, 4}},
                  {{3e10f, -3e10f}, {INT_MIN, INT_MIN}}};
    for (const Round& r : rounds) EXPECT_EQ(intVector2::FromVector2(r.v), r.expected) << r.v.x << "," << r.v.y;

    // Half past three. Clockwise is negative: the hour hand stands at 3.5 x -30 = -105 degrees.
    // The minute hand isn't wrapped to one turn, so 3.5 turns give -1260.
    const auto at = ClockBehaviour::AnglesAt(3.5 * 3600);
    EXPECT_FLOAT_EQ(at.hour, -105.0f);
    EXPECT_NEAR(at.minute, -1260.0f, 0.01f);
    EXPECT_FLOAT_EQ(at.second, 0.0f);
    auto clock = GameObject::Create("Clock")->AddComponent<ClockBehaviour>();
    double now = 100.0;
    // The clock reads the time from this function, so the test moves it by hand and the real time
    // of day plays no part.
    clock->timeOfDay = [&] { return now; };
    // The time moves after each frame, so the last frame sees about 103.98. The clock thus meets
    // the seconds 100, 101, 102 and 103.
    for (int i = 0; i < 240; ++i) { // four seconds at 60 frames a second: four ticks
        Frames(1);
        now += 1.0 / 60.0;
    }
    EXPECT_EQ(clock->ticks(), 4);
    // The position widens with the screen, measured against 4:3. 1920 by 1080 is 16:9, which is
    // 4/3 times as wide, so 3 becomes 4.
    EXPECT_NEAR(CStretchPosition::Stretched(3.0f, 1920, 1080), 4.0f, 0.001f);

    // A trigger that follows the animation's outline, frame by frame.
    MeshAnimationAsset outlined;
    outlined.duration = 1.0f;
    for (int i = 0; i < 2; ++i) outlined.meshes.push_back(engine::MakeRef<engine::Mesh>());
    // One outline for each frame: a triangle for the first and none for the second.
    outlined.m_PolyColliderPointInts = {{{0, 0}, {4, 0}, {0, 4}}, {}};
    auto body = GameObject::Create("Body");
    body->AddComponent<engine::MeshFilter>();
    auto animator = body->AddComponent<MeshAnimator>();
    auto follow = body->AddComponent<CUpdatePolyColliderFromAnimation>();
    // The follower has its collider after one frame, with no points yet because the animator has
    // no animation.
    Frames(1);
    ASSERT_TRUE(follow->collider());
    EXPECT_TRUE(follow->collider()->isTrigger());
    EXPECT_TRUE(follow->collider()->points().empty());
    animator->SetAnimation(&outlined);
    animator->Stop(0);
    Frames(1);
    EXPECT_EQ(follow->collider()->points().size(), 3u);
    animator->Jump(1);
    Frames(1);
    EXPECT_TRUE(follow->collider()->points().empty()) << "a frame without an outline clears the collider";

    StoreTransforms spots;
    // Lists of null pointers are enough, as shared pointers compare by the list they point to and
    // not by its contents.
    auto a = std::make_shared<std::vector<engine::Transform*>>(1, nullptr);
    auto b = std::make_shared<std::vector<engine::Transform*>>(2, nullptr);
    EXPECT_TRUE(spots.StoreTransform(a));
    EXPECT_FALSE(spots.StoreTransform(a)); // already there
    // False although b is kept: it waits behind a and becomes the active list when a is removed.
    // For the repeated a above, false meant that it was already stored.
    EXPECT_FALSE(spots.StoreTransformLowPrio(b));
    EXPECT_EQ(spots.GetActiveTransforms(), a);
    EXPECT_TRUE(spots.RemoveTransform(a));
    EXPECT_EQ(spots.GetActiveTransforms(), b);
    spots.ClearTransforms();
    EXPECT_FALSE(spots.HasActiveTransforms());
}

// A frame's sound is bound to the animator's frame counter: a repeated play sounds each pass from
// the bindings of its own counter values, and an endless backward play (whose counter runs from
// the frame count up) from those above the frame count, not from the frames it shows.
TEST_F(GhostScene, FrameSoundsFollowTheFrameCounterThroughRepeatsAndEndlessBackwardPlay) {
    MeshAnimationAsset four;
    // A tenth of a second for each of the four frames, which is what one Step(0.1f) below moves
    // on.
    four.duration = 0.4f;
    for (int i = 0; i < 4; ++i) four.meshes.push_back(engine::MakeRef<engine::Mesh>());
    four.audio = engine::ScriptableObject::CreateInstance<MeshAudioAsset>();
    std::map<int, Ref<engine::AudioClip>> bound;
    // Two sounds lie inside the frame count and two above it. Counter 5 shows frame 5 - 4 = 1, the
    // same picture as counter 1, so the clip heard tells which of the two was used for the lookup.
    for (int frame : {1, 2, 5, 6}) {
        bound[frame] = Tone(0.05f);
        four.audio->AddAudioClip(frame, bound[frame]);
    }
    auto go = GameObject::Create("Stepper");
    go->AddComponent<engine::MeshFilter>();
    auto animator = go->AddComponent<MeshAnimator>();
    animator->SetAnimation(&four);
    struct Case {
        const char* play;
        int loop;
        bool reversed;
        std::vector<int> counters;    // the counter at each frame, the start's first
        std::vector<int> soundFrames; // the bound frame each one sounds from, -1 for none
    } cases[] = {
        // Twice through: the second pass shows frames 0..3 again and sounds at counters 5 and 6.
        {"once repeated", 1, false, {0, 1, 2, 3, 4, 5, 6, 7}, {-1, 1, 2, -1, -1, 5, 6, -1}},
        // Endless backwards from 0: counters 4..7 show frames 0..3; 5 and 6 sound, 1 and 2 never.
        {"endless backwards", -1, true, {4, 7, 6, 5, 4, 7, 6, 5, 4}, {-1, -1, 6, 5, -1, -1, 6, 5, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play);
        // Ends the play left over from the case before, since the same animator serves both and
        // the endless one would go on.
        animator->Stop();
        animator->SetLoop(c.loop);
        std::vector<int> counters, sounds;
        // The sound player may not be there before the first play. The variable is captured by
        // reference, so record sees the player found after Play.
        auto events = go->GetComponent<VumoEvents>();
        auto record = [&] {
            counters.push_back(animator->CurrentFrame());
            int sounded = -1;
            // Finds which bound frame a sound came from by the clip's identity; the tones sound
            // alike, but each is a clip of its own.
            if (events && events->audio() && events->audio()->isPlaying())
                for (const auto& [frame, clip] : bound)
                    if (events->audio()->clip() == clip) sounded = frame;
            sounds.push_back(sounded);
            // Silences the clip once it is noted. Step moves the animator alone, so a tone begun
            // at one counter could still be playing at the next and be counted twice.
            if (events && events->audio()) events->audio()->Stop();
        };
        // Backward play from frame 0 begins at counter 4, not 0. From there it wraps to 7 and
        // counts down to 4 again.
        if (c.reversed) animator->PlayReversed(0, 1.0f);
        else animator->Play(0, 1.0f);
        events = go->GetComponent<VumoEvents>();
        ASSERT_TRUE(events);
        // Play has already shown its first frame, so that one is recorded before the first step.
        record();
        for (size_t i = 1; i < c.counters.size(); ++i) {
            animator->Step(0.1f); // one frame
            record();
        }
        EXPECT_EQ(counters, c.counters);
        EXPECT_EQ(sounds, c.soundFrames);
    }
}

TEST_F(GhostScene, FrameSoundsNeverRepeatAClipWhenThereIsAChoice) {
    MeshAnimationAsset steps;
    steps.duration = 1.0f;
    for (int i = 0; i < 2; ++i) steps.meshes.push_back(engine::MakeRef<engine::Mesh>());
    steps.audio = engine::ScriptableObject::CreateInstance<MeshAudioAsset>();
    // Both clips hang on frame 0. With just two to choose from, not repeating the last one means
    // taking turns, so the test does not depend on the random draws.
    steps.audio->AddAudioClip(0, Tone(0.1f));
    steps.audio->AddAudioClip(0, Tone(0.1f));
    auto go = GameObject::Create("Walker");
    go->AddComponent<engine::MeshFilter>();
    auto animator = go->AddComponent<MeshAnimator>();
    animator->SetAnimation(&steps);
    animator->SetLoop(-1);
    animator->Play(0, 1.0f);
    auto events = go->GetComponent<VumoEvents>();
    ASSERT_TRUE(events) << "an animation with sounds brings its sound player";
    EXPECT_EQ(animator->Delegate, events.get());
    int previous = events->previous();
    for (int i = 0; i < 6; ++i) {
        animator->Step(1.0f); // two frames: frame 0 comes round once
        EXPECT_NE(events->previous(), previous);
        previous = events->previous();
    }
    EXPECT_TRUE(events->audio());
    // Silent objects still play their clips, at volume 0; a sibling that may be overridden is
    // stopped by an overriding one, one that may not keeps playing.
    auto parent = GameObject::Create("Room");
    // Makes a child of the room that is already playing. The source must be made before a clip can
    // be set on it, and the 5 s clip can't end by itself before the checks.
    auto make = [&](const char* name, bool overriding, bool keep) {
        auto child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        auto e = child->AddComponent<VumoEvents>();
        e->overrideSoundsInParentsChildren = overriding;
        e->dontOverrideThis = keep;
        e->MakeAudioSource();
        e->audio()->SetClip(Tone(5.0f));
        e->audio()->Play();
        return e;
    };
    auto kept = make("Kept", false, true), stopped = make("Stopped", false, false);
    auto loud = make("Loud", true, false);
    // Set on the one that overrides: being silent must neither keep it from playing its clip nor
    // from stopping its sibling.
    loud->noSounds = true;
    auto figure = GameObject::Create("Figure");
    figure->AddComponent<engine::MeshFilter>();
    auto a2 = figure->AddComponent<MeshAnimator>();
    a2->SetAnimation(&steps);
    a2->Stop(0);
    // The frame is reported by hand from an animator outside the room. It stands at frame 0, which
    // has clips, so loud starts one and in doing so stops the siblings that allow it.
    loud->OnMeshAnimatorFrame(*a2);
    EXPECT_TRUE(kept->audio()->isPlaying());
    EXPECT_FALSE(stopped->audio()->isPlaying());
    EXPECT_TRUE(loud->audio()->isPlaying());
}

} // namespace
} // namespace Wispen
