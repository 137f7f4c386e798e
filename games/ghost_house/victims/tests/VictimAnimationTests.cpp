// A victim's animation cache on the real content of the old man: the first routine, the
// background pass and its order, the builders, room changes, requests that wait for animations
// (the newest wins) and animations that never load.
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/victims/VictimAnimations.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Wispen {
namespace {

using engine::GameObject;
using engine::Ref;

// A bare component that lends the cache an object and a place to run its coroutines, so these
// tests need no whole VictimContainer.
class AnimationsHost : public engine::Component {};

// Builds the figure by hand with its body animator and two layers beside it, then puts a cache on
// it as the old man standing in the kitchen.
class GhostVictimAnimations : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MeshAssetLoader::EnsureScope();
        figure = GameObject::Create("oldman");
        for (const char* child : {"Animator", "MatchingAnimatorLight", "MatchingAnimatorFace"}) {
            auto go = GameObject::Create(child);
            go->transform()->SetParent(figure->transform(), false);
            go->AddComponent<engine::MeshFilter>();
            go->AddComponent<engine::MeshRenderer>();
            go->AddComponent<MeshAnimator>();
            // The body animator plays under the plain name; the two layers get the ending that
            // tells their assets apart. With the body ruled out, whatever is not the light here is
            // the face.
            if (std::string(child) != "Animator")
                go->AddComponent<MatchingMeshAnimator>()->animationNameEnd =
                    std::string(child) == "MatchingAnimatorLight" ? "_Light" : "_Face";
        }
        host = figure->AddComponent<AnimationsHost>();
        cache = std::make_unique<VictimAnimations>(*host, figure->transform().get());
        cache->victimName = "oldman";
        // The cache asks for the room through this callback, so a test moves the victim by
        // assigning the member and then telling the cache to load.
        cache->currentRoom = [this] { return room; };
        // Keeps warnings and errors but not plain log lines, so a test can require silence or
        // exactly one message.
        hook = engine::Debug::AddHook([this](engine::LogType type, const std::string& message, const std::string&) {
            if (type != engine::LogType::Log) logged.push_back(message);
        });
    }
    // The hook goes first because it writes into the fixture. The low-memory flag is global and
    // would otherwise leak into the next test. The cache is dropped before the loaded assets are
    // released and before its host goes with the scene.
    void TearDown() override {
        engine::Debug::RemoveHook(hook);
        DeviceMemory::isLow = false;
        cache.reset();
        MeshAssetLoader::ReleaseAll();
        EngineFixture::TearDown();
    }
    // The tests look at the cache straight after this call with no frame between, so they count on
    // the coroutine running to its first yield at once. The forced names are loaded as part of the
    // first routine.
    void FirstRoutine(std::vector<std::string> force = {}) { host->StartCoroutine(cache->AssetBundleLoading(force)); }
    // A pass that was never started also counts as ended, so call this once something has set one
    // going.
    bool PassEnds() {
        return FramesUntil([this] { return !cache->isAsyncLoadingAnims; });
    }
    std::string room = "Kitchen";
    Ref<GameObject> figure;
    Ref<AnimationsHost> host;
    std::unique_ptr<VictimAnimations> cache;
    int hook = 0;
    std::vector<std::string> logged;
};

TEST_F(GhostVictimAnimations, FirstRoutineThenTheBackgroundPassBuildsEveryAnimatorOfTheRoom) {
    FirstRoutine();
    // At once: both discover sides and the first idle; walking waits for the pass.
    ASSERT_TRUE(cache->ghostSpottedAnimator);
    ASSERT_TRUE(cache->idleAnimator);
    EXPECT_EQ(cache->idleAnimator->AnimationsCount(), 1);
    EXPECT_FALSE(cache->walkAnimator);
    EXPECT_TRUE(cache->isAsyncLoadingAnims);

    ASSERT_TRUE(PassEnds());
    for (const std::string& name : VictimMetaData::animationNames) EXPECT_TRUE(cache->HasLoadedAnim(name)) << name;
    for (const std::string& name : VictimMetaData::RoomAnimationNames("Kitchen"))
        EXPECT_TRUE(cache->HasLoadedAnim(name)) << name;
    // Checks the other direction too: the pass must keep to the basic names and this room's, not
    // load whatever the victim has.
    EXPECT_FALSE(cache->HasLoadedAnim("Sit")) << "the living room's chair is not loaded in the kitchen";
    EXPECT_EQ(cache->idleAnimator->AnimationsCount(), 2) << "both idles once the pass has them";
    ASSERT_TRUE(cache->walkAnimator && cache->runAnimator && cache->nervousWalkAnimator);
    // One animation for each direction: right, left, towards and away.
    EXPECT_EQ(cache->walkAnimator->AnimationsCount(), 4);
    EXPECT_EQ(cache->runAnimator->AnimationsCount(), 4);
    for (auto* a :
         {&cache->reactAnimator, &cache->mediumScareAnimator, &cache->bigScareAnimator, &cache->nervousIdleAnimator,
          &cache->pantingAnimator, &cache->lightSwitchAnimator, &cache->sitSideAnimator,
          &cache->sittingIdleSideAnimator, &cache->sittingIdleSideNervousAnimator, &cache->riseSideAnimator,
          &cache->washingHandsStartAnimator, &cache->washingHandsLoopAnimator, &cache->washingHandsEndAnimator})
        EXPECT_TRUE(*a);
    EXPECT_FALSE(cache->sitAnimator);
    // One drawn variant of the large scare, with its layers beside it.
    ASSERT_EQ(cache->bigScareAnimator->AnimationsCount(), 1);
    EXPECT_EQ(cache->loadedAnimsDict[VictimAnimations::Light].at("ScaredLarge")->size(), 1u);
    EXPECT_EQ(cache->loadedAnimsDict[VictimAnimations::FaceNervous].at("WalkingLeft")->size(), 1u);
    // The streamed message is evaluated when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(logged.empty()) << logged.front();

    // Leaving the room drops its animations and their animators; the next room brings its own
    // (the toilet's teeth join the idle).
    cache->UnloadRoomSpecificAnims();
    EXPECT_FALSE(cache->HasLoadedAnim("WashingHandsLoop"));
    // The large scare counts as the room's own and goes with it, while walking and the reaction
    // are basic and must survive the move.
    EXPECT_FALSE(cache->lightSwitchAnimator || cache->washingHandsLoopAnimator || cache->bigScareAnimator);
    EXPECT_TRUE(cache->walkAnimator && cache->reactAnimator);
    room = "Toilet";
    // The room has to be changed before this call, which reads it through the callback. The idle
    // animator is rebuilt with the new room's addition, going from 2 animations to 3.
    cache->LoadNewRoomSpecificAnims();
    ASSERT_TRUE(PassEnds());
    EXPECT_TRUE(cache->sitAnimator && cache->sittingIdleAnimator && cache->riseAnimator && cache->bigScareAnimator);
    EXPECT_EQ(cache->idleAnimator->AnimationsCount(), 3);
}

TEST_F(GhostVictimAnimations, NamesAskedForDuringThePassComeFirstTheLastAskedFirst) {
    std::vector<std::string> order;
    // Set before the first routine, since seven names are already reported inside that call.
    cache->onAnimationLoaded = [&](const std::string& name) { order.push_back(name); };
    FirstRoutine();
    // Single animations load at once; the numbered idles hold the pass for a frame each.
    const std::vector<std::string> atOnce{"Reaction",    "ScaredMedium",   "IdleNervousLoop", "RunningRight",
                                          "RunningLeft", "RunningTowards", "RunningAway"};
    EXPECT_EQ(order, atOnce);
    // Each name is put at the front of the queue, so Sit, given last, is loaded before
    // BrushingTeeth. Asking for BrushingTeeth again neither adds a second entry nor moves it
    // forward.
    cache->InjectAnimationToLoadAsync(std::vector<std::string>{"BrushingTeeth", "Sit"});
    cache->InjectAnimationToLoadAsync("BrushingTeeth");
    EXPECT_EQ(cache->animsToLoadNextOverride.size(), 2u) << "queued once";
    ASSERT_TRUE(PassEnds());
    // Guards the slice below: 7 names loaded at once and 4 more make the 11 that its end iterator
    // needs.
    ASSERT_GE(order.size(), atOnce.size() + 4);
    const std::vector<std::string> next(order.begin() + 7, order.begin() + 11);
    // Idle was already under way when the names were injected, so it still comes first;
    // WalkingRight is where the ordinary order picks up again.
    EXPECT_EQ(next, (std::vector<std::string>{"Idle", "Sit", "BrushingTeeth", "WalkingRight"}));
    EXPECT_EQ(order.back(), "ScaredLarge") << "the room's names come last";
}

TEST_F(GhostVictimAnimations, OnlyTheNewestWaitingRequestRunsAndAMissingAnimationStillLetsItRun) {
    FirstRoutine();
    std::vector<std::string> ran;
    // The last basic name: not there yet when the first routine ends.
    cache->LoadAnimationsQueueMethod(
        "Breathing", [&] { ran.push_back("older"); }, true);
    // Waits for the same name as the request before it and replaces it; the older action is
    // dropped, not run later.
    cache->LoadAnimationsQueueMethod(
        "Breathing", [&] { ran.push_back("newer"); }, true);
    ASSERT_TRUE(PassEnds());
    // Two more frames give a dropped action time to show itself if it were still held.
    Frames(2);
    EXPECT_EQ(ran, std::vector<std::string>{"newer"});

    // Loaded: an idle loop's request runs at once.
    cache->LoadAnimationsQueueMethod(
        "IdleNervousLoop", [&] { ran.push_back("idle"); }, false);
    EXPECT_EQ(ran.back(), "idle");

    // A name with no assets, asked for after the pass: tried, logged once, and the action runs.
    int missing = 0;
    cache->LoadAnimationsQueueMethod(
        "Looking", [&] { ++missing; }, true);
    ASSERT_TRUE(FramesUntil([&] { return missing == 1; }));
    cache->LoadAnimationsQueueMethod(
        "Looking", [&] { ++missing; }, true);
    // The second request must get its answer as well, yet the log still holds one message: a
    // failed name is remembered as reported, and whoever waits for it is not left hanging.
    ASSERT_TRUE(FramesUntil([&] { return missing == 2; }));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("oldman_Looking"), std::string::npos) << logged[0];
}

TEST_F(GhostVictimAnimations, LowMemoryDevicesLoadOnlyLowMemoryAssets) {
    // Low-memory copies: thinner frames, one variant, no nervous face; what has none is not loaded.
    DeviceMemory::isLow = true;
    // The flag must be set before the first routine, which already chooses between the copies.
    // WalkingLeft is forced so that a directional animation is there to inspect before the pass
    // ends.
    FirstRoutine({"WalkingLeft"});
    ASSERT_TRUE(FramesUntil([&] { return cache->idleAnimator != nullptr; }));
    EXPECT_EQ(cache->idleAnimator->AnimationsCount(), 1) << "only the first idle";
    ASSERT_TRUE(cache->HasLoadedAnim("WalkingLeft"));
    for (const auto* layer :
         {&cache->loadedAnimsDict[VictimAnimations::Body], &cache->loadedAnimsDict[VictimAnimations::Light],
          &cache->loadedAnimsDict[VictimAnimations::Face]}) {
        auto it = layer->find("WalkingLeft");
        ASSERT_NE(it, layer->end());
        ASSERT_EQ(it->second->size(), 1u);
        EXPECT_TRUE(it->second->front()->name.ends_with("_LowMem")) << it->second->front()->name;
    }
    EXPECT_FALSE(cache->loadedAnimsDict[VictimAnimations::FaceNervous].count("WalkingLeft"));
    bool scared = false;
    cache->LoadAnimationsQueueMethod(
        "ScaredMedium", [&] { scared = true; }, true);
    ASSERT_TRUE(PassEnds());
    // Waited for apart from the pass, since the action may run a frame after the pass has ended.
    ASSERT_TRUE(FramesUntil([&] { return scared; }));
    EXPECT_TRUE(cache->mediumScareAnimator);
    EXPECT_TRUE(cache->skipAsyncLoadThese.count("Breathing")) << "passed over on low-memory devices";
    // An animation with no low-memory copy is not loaded even when asked for by name.
    cache->LoadOnce("Breathing");
    EXPECT_FALSE(cache->HasLoadedAnim("Breathing"));
    // Shows that the refusal above comes from the device and not from a missing asset.
    EXPECT_TRUE(MeshAssetLoader::AnimationExists("oldman_Breathing")) << "(it exists for other devices)";
}

TEST_F(GhostVictimAnimations, EitherSideCountsAsTheHorizontalDirection) {
    cache->LoadOnce("WalkingLeft");
    // With WalkingLeft alone loaded, neither vertical direction is there, so a request that needs
    // them gets no animator.
    EXPECT_FALSE(cache->MakeDirAnimation("WalkingAway", "WalkingTowards", "", "WalkingLeft",
                                         VictimAnimations::RequireLoadAnims::VERTICAL));
    ASSERT_TRUE(cache->SetUpWalkAnimator());
    EXPECT_EQ(cache->walkAnimator->AnimationsCount(), 1);
    EXPECT_TRUE(cache->walkAnimator->AnimateLeft(1.0f));
    // One side is enough to build the animator, but it does not stand in for the other: with left
    // alone, a walk to the right is refused.
    EXPECT_FALSE(cache->walkAnimator->AnimateRight(1.0f));
    EXPECT_FALSE(cache->MakeDirAnimation("RunningAway", "RunningTowards", "RunningRight", "",
                                         VictimAnimations::RequireLoadAnims::ALL));
}

} // namespace
} // namespace Wispen
