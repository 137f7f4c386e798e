// The mesh animator's frame counter: once, repeats, endless backwards, long frames, one frame; the
// object's own animation taken over at creation.
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/MeshSet.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include "engine/testing/EngineFixture.h"
#include <map>

#include <gtest/gtest.h>

namespace Wispen {
namespace {

// Steps mesh animators by hand with fixed time spans and compares their counters, shown meshes and
// delegate calls with figures worked out from small clips. The frame counter runs on through the
// repeats, while the index is the counter modulo the number of meshes. A clip is handed over by
// address and its interval is its duration divided by its frames, so it has to outlive its use by
// the animator. The rest covers what surrounds the animator: taking over an object's own
// animation, collider outlines, a MeshSet that switches between animators, and the names of
// matching layers.
struct Recorder : IMeshAnimatorDelegate {
    int frames = 0, plays = 0, stops = 0;
    void OnMeshAnimatorFrame(MeshAnimator&) override { ++frames; }
    void OnMeshAnimatorPlay(MeshAnimator&) override { ++plays; }
    void OnMeshAnimatorStop(MeshAnimator&) override { ++stops; }
};

class GhostMeshAnimator : public engine::testing::EngineFixture {
protected:
    // Hides the base fixture's Frames, which runs engine frames; time passes here through Step
    // instead. The meshes are empty but separate objects, so comparing references tells which
    // frame is shown.
    MeshAnimationAsset Frames(int n, float duration) {
        MeshAnimationAsset a;
        a.duration = duration;
        for (int i = 0; i < n; ++i) a.meshes.push_back(engine::MakeRef<engine::Mesh>());
        return a;
    }
    MeshAnimator& Animator() {
        auto go = engine::GameObject::Create("Figure");
        go->AddComponent<engine::MeshFilter>();
        // Held by the fixture, so the reference returned below stays good after this function
        // ends.
        animator = go->AddComponent<MeshAnimator>();
        animator->Delegate = &recorder;
        return *animator;
    }
    engine::Ref<MeshAnimator> animator;
    Recorder recorder;
};

TEST_F(GhostMeshAnimator, PlayOnceStepsEveryCoveredFrameAndStopsOnTheLast) {
    auto clip = Frames(10, 1.0f);
    MeshAnimator& a = Animator();
    a.SetAnimation(&clip);
    a.SetLoop(0);
    a.Stop(0);
    a.Play(1.0f);
    EXPECT_EQ(recorder.plays, 1);
    // One frame callback by the time play begins, for the first frame. The later counts build on
    // it.
    EXPECT_EQ(recorder.frames, 1);
    // The interval is 1.0 / 10 = 0.1, so 0.25 covers two intervals and leaves 0.05 for the next
    // step.
    a.Step(0.25f);
    EXPECT_EQ(a.CurrentFrame(), 2);
    EXPECT_NEAR(a.AccumulatedTime(), 0.05f, 1e-5f);
    // 0.05 left over and 0.3 make 0.35. A long step reports the frames it passes one by one
    // instead of jumping to the last of them.
    a.Step(0.3f); // three intervals: three frame callbacks
    EXPECT_EQ(recorder.frames, 1 + 2 + 3);
    a.Play(1.0f); // already playing: no new play, timing kept
    EXPECT_EQ(recorder.plays, 1);
    // Enough time for twenty intervals, but with loop 0 the counter halts at 9, the last of the
    // ten frames, and the stop is reported once.
    a.Step(2.0f);
    EXPECT_EQ(a.CurrentFrame(), 9);
    EXPECT_TRUE(a.IsComplete);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(recorder.stops, 1);
    EXPECT_EQ(a.SharedMesh(), clip.meshes[9]);
}

// The object's own animation is taken over as the animator is created, carrying the animator's
// path, and shown at the default frame; an animation already given is kept and its path left.
TEST_F(GhostMeshAnimator, TheObjectsOwnAnimationIsTakenOverWithItsPathAtCreation) {
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "an animation given before creation" : "none given");
        auto own = engine::MakeRef<MeshAnimationAssetObject>();
        own->asset = Frames(4, 0.4f);
        auto other = Frames(3, 0.3f);
        other.Path = "elsewhere";
        auto go = engine::GameObject::Create("Figure");
        // Inactive while it is being put together: the animator's creation code waits for
        // SetActive(true) and then finds the asset, path and default frame already set.
        go->SetActive(false);
        auto filter = go->AddComponent<engine::MeshFilter>();
        auto a = go->AddComponent<MeshAnimator>();
        a->AnimationAsset = own;
        a->AnimationAssetPath = "MeshAnimations/Wave.asset";
        // A valid frame in both cases; it is the last one of the three-frame animation.
        a->DefaultFrame = 2;
        if (given) a->SetAnimation(&other);
        go->SetActive(true);
        const MeshAnimationAsset& shown = given ? other : own->asset;
        ASSERT_EQ(a->Animation(), &shown);
        EXPECT_EQ(own->asset.Path, given ? "" : "MeshAnimations/Wave.asset");
        EXPECT_EQ(other.Path, "elsewhere");
        EXPECT_EQ(filter->sharedMesh(), shown.meshes[2]) << "the default frame";
        // The animator holds the address of an animation that lives only in this pass of the loop,
        // so its object is destroyed before that goes out of scope.
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(GhostMeshAnimator, CountersForRepeatsEndlessBackwardsAndOneFrame) {
    auto four = Frames(4, 0.4f);
    MeshAnimator& a = Animator();
    a.SetAnimation(&four);
    a.SetLoop(2);
    // A loop of 2 means two repeats after the first run: 4 * 3 = 12 frames, counted from 0 to 11.
    EXPECT_EQ(a.LastFrame(), 11);
    a.Stop(0);
    a.Play(1.0f);
    std::vector<int> indexes{a.CurrentIndex()};
    for (int i = 0; i < 11; ++i) {
        // Exactly one interval, 0.4 / 4, so each step moves the counter by one.
        a.Step(0.1f);
        indexes.push_back(a.CurrentIndex());
    }
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}));

    a.Stop();
    // A negative loop means endless, and whatever its size it is stored as -1.
    a.SetLoop(-5);
    EXPECT_EQ(a.Loop(), -1);
    // Endless backward play keeps the counter one round up, between 4 and 7, where it cannot fall
    // below zero. The start 0 becomes 4, and the step down to 3 wraps to 7. The index, counter
    // modulo 4, then runs 0, 3, 2, 1, 0, 3.
    a.PlayReversed(0, 1.0f);
    std::vector<int> counters{a.CurrentFrame()}, idx{a.CurrentIndex()};
    for (int i = 0; i < 5; ++i) {
        a.Step(0.1f);
        counters.push_back(a.CurrentFrame());
        idx.push_back(a.CurrentIndex());
    }
    EXPECT_EQ(counters, (std::vector<int>{4, 7, 6, 5, 4, 7}));
    EXPECT_EQ(idx, (std::vector<int>{0, 3, 2, 1, 0, 3}));

    // An endless forward animator given a negative frame wraps round to a valid one.
    a.Stop();
    // -3 + 4 = 1, one round of four frames added.
    a.Play(-3, 1.0f);
    EXPECT_EQ(a.CurrentFrame(), 1);
    EXPECT_NE(a.SharedMesh(), nullptr);

    auto one = Frames(1, 1.0f);
    a.Stop();
    a.SetAnimation(&one);
    a.SetLoop(0);
    a.Play(0, 1.0f);
    // With a single frame there is nothing to step to: even with loop 0 and five times the
    // duration gone by, the animator neither completes nor gathers time.
    a.Step(5.0f);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FALSE(a.IsComplete);
    EXPECT_EQ(a.AccumulatedTime(), 0.0f);
}

TEST_F(GhostMeshAnimator, ColliderOutlinesKeepEverySkipthPointAndRefuseSkipsBelowOne) {
    MeshAnimationAsset a;
    a.SetPolyColliderPointsSize(2);
    std::vector<engine::Vector2> ten;
    for (int i = 0; i < 10; ++i) ten.emplace_back(i == 3 ? 2.5f : static_cast<float>(i), i == 3 ? 3.5f : 0.0f);
    // A skip of 3 takes the points 0, 3 and 6. Ten points give 10 / 3 = 3 kept ones, so point 9 is
    // left out. Point 3 is stored in whole numbers, 2.5 as 2 and 3.5 as 4: halves go to the even
    // neighbour.
    ASSERT_TRUE(a.SetPolyColliderPoints(0, ten, 3));
    EXPECT_EQ(a.m_PolyColliderPointInts[0], (std::vector<intVector2>{{0, 0}, {2, 4}, {6, 0}}));
    // A refused skip returns false and leaves the slot empty.
    EXPECT_FALSE(a.SetPolyColliderPoints(1, ten, 0));
    EXPECT_FALSE(a.SetPolyColliderPoints(1, ten, -2));
    EXPECT_TRUE(a.m_PolyColliderPointInts[1].empty());
    // Only slots 0 and 1 exist; an index past them reads as an empty outline.
    EXPECT_TRUE(a.GetPolyColliderPoints(2).empty());
    EXPECT_EQ(a.GetPolyColliderPoints(0).size(), 3u);
}

TEST_F(GhostMeshAnimator, ASetShowsOneAnimatorAtATime) {
    auto clip = Frames(4, 0.4f);
    auto root = engine::GameObject::Create("Lamp");
    std::map<std::string, engine::Ref<MeshAnimator>> animators;
    for (const char* name : {"A", "B", "C"}) {
        auto child = engine::GameObject::Create(name);
        child->transform()->SetParent(root->transform());
        child->AddComponent<engine::MeshFilter>();
        child->AddComponent<engine::MeshRenderer>();
        auto a = child->AddComponent<MeshAnimator>();
        a->SetAnimation(&clip);
        // All three are playing before the set exists, so the set has to stop the ones it hides.
        a->Play(1.0f);
        animators[name] = a;
    }
    // An inactive child still counts as an element of the set.
    animators["C"]->gameObject()->SetActive(false);
    auto set = root->AddComponent<MeshSet>();
    // Shown means that the renderer is enabled, whether or not the object itself is active.
    auto shown = [&](const char* n) { return animators[n]->GetComponent<engine::MeshRenderer>()->enabled(); };
    EXPECT_EQ(set->elementCount(), 3);
    EXPECT_TRUE(shown("A"));
    EXPECT_TRUE(animators["A"]->IsPlaying());
    EXPECT_FALSE(shown("B"));
    EXPECT_FALSE(animators["B"]->IsPlaying());
    EXPECT_FALSE(shown("C"));
    // The first element is left showing and playing, yet none counts as active until Play names
    // one.
    EXPECT_EQ(set->ActiveElement, nullptr);
    set->Play("B");
    EXPECT_TRUE(shown("B"));
    EXPECT_TRUE(animators["B"]->IsPlaying());
    EXPECT_FALSE(shown("A"));
    EXPECT_FALSE(animators["A"]->IsPlaying());
    EXPECT_EQ(set->ActiveElement, set->Find("B"));
    // A name that matches no element still hides them all, and the active element stays the one
    // last played.
    set->Stop("Nothing");
    EXPECT_FALSE(shown("A") || shown("B") || shown("C"));
    EXPECT_EQ(set->ActiveElement, set->Find("B"));
}

// The layer's suffix goes in front of a closing _LowMem: oldman_Idle_LowMem splits into
// oldman_Idle and _LowMem, and _Light is set between them. Without that ending it is simply
// appended.
TEST_F(GhostMeshAnimator, MatchingLayersKeepLowMemoryLast) {
    EXPECT_EQ(MatchingMeshAnimator::MatchingName("oldman_Idle", "_Light"), "oldman_Idle_Light");
    EXPECT_EQ(MatchingMeshAnimator::MatchingName("oldman_Idle_LowMem", "_Light"), "oldman_Idle_Light_LowMem");
    EXPECT_EQ(MatchingMeshAnimator::MatchingName("oldman_Idle_LowMem", "_Face"), "oldman_Idle_Face_LowMem");
}

} // namespace
} // namespace Wispen
