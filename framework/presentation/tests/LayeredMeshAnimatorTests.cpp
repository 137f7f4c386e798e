// Layered mesh animation: the assets (locked path, lookups, collections, marker flips, layer
// masks) and the animator (stepping at the frame rate, looping and completing, reverse play,
// index normalising, fixed time steps, layer objects by name, resuming after a disable, the pool).
#include "framework/presentation/MeshAnimation/Mesh/Internal/LayerMaskExtensions.h"
#include "framework/presentation/MeshAnimation/Mesh/MarkerAnimation.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimation.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationCollection.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationSource.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorLayer.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorObserver.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorPool.h"

#include "framework/core/Exceptions.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using namespace VumoMesh;

namespace {

// An animation of `frames` frames and `layers` layers whose meshes are named "f<frame>l<layer>".
Ref<MeshAnimation> MakeLayeredAnimation(int frames, int layers, int fps, const std::string& name = "Anim") {
    auto animation = ScriptableObject::CreateInstance<MeshAnimation>();
    animation->SetName(name);
    std::vector<MeshAnimationFrame> fs(static_cast<size_t>(frames));
    std::vector<MeshAnimationLayer> ls(static_cast<size_t>(layers));
    // Each mesh object is stored twice, once by frame and once by layer, so that both views of the
    // grid lead to the same object: `byLayer[l][f]` is mesh l of frame f.
    std::vector<std::vector<Ref<Mesh>>> byLayer(static_cast<size_t>(layers));
    for (int f = 0; f < frames; ++f) {
        std::vector<Ref<Mesh>> meshes;
        for (int l = 0; l < layers; ++l) {
            auto mesh = MakeRef<Mesh>();
            mesh->SetName("f" + std::to_string(f) + "l" + std::to_string(l));
            meshes.push_back(mesh);
            byLayer[static_cast<size_t>(l)].push_back(mesh);
        }
        fs[static_cast<size_t>(f)].SetMeshes(meshes);
    }
    for (int l = 0; l < layers; ++l) ls[static_cast<size_t>(l)].SetMeshes(byLayer[static_cast<size_t>(l)]);
    animation->SetFrames(std::move(fs));
    animation->SetLayers(std::move(ls));
    animation->SetFramesPerSecond(fps);
    // Has to come after the setters, because replacing the frames empties the version. An
    // animation without one would not give the animator a version to compare.
    animation->ResetVersion();
    return animation;
}

// Records the observer calls as "jump 1", "play 0", "stop 3" (with the index at the call).
struct ObserverRecorder {
    std::vector<std::string> calls;
    // Read inside the stop handler, so it shows that the animator was already complete when it
    // announced the stop, not merely some time afterwards.
    bool completeAtStop = false;
    void Attach(const Ref<MeshAnimatorObserver>& o) {
        // The handlers hold a bare pointer to the recorder, which must therefore outlive the
        // observers. As a member of the fixture it does.
        o->JumpDelegate().Add(
            [this](const Ref<MeshAnimator>& a) { calls.push_back("jump " + std::to_string(a->CurrentIndex())); });
        o->PlayDelegate().Add(
            [this](const Ref<MeshAnimator>& a) { calls.push_back("play " + std::to_string(a->CurrentIndex())); });
        o->StopDelegate().Add([this](const Ref<MeshAnimator>& a) {
            calls.push_back("stop " + std::to_string(a->CurrentIndex()));
            completeAtStop = a->IsComplete();
        });
    }
};

// Prepares animators whose shown meshes can be read by name and whose notifications are recorded.
// Tests step them with explicit frame times, so an index can be worked out by dividing the time
// gathered by the frame period.
class LayeredMeshAnimatorTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        // The target rate belongs to the application, not to a test. -1 leaves it unset, so the 30
        // chosen by the fixed-rate test does not reach later ones.
        Application::SetTargetFrameRate(-1);
        EngineFixture::TearDown();
    }

    // An object with a source of the animation, an observer and then the animator (which wakes at
    // once and builds its layers).
    Ref<MeshAnimator> MakeAnimator(const Ref<MeshAnimation>& animation, bool loop,
                                   const std::string& name = "Animator") {
        auto go = GameObject::Create(name);
        go->AddComponent<MeshAnimationSource>(animation);
        // One recorder serves every animator a test makes, so their calls end up in one list. The
        // observer is attached before the animator exists, and nothing the animator announces is
        // missed.
        recorder.Attach(go->AddComponent<MeshAnimatorObserver>());
        auto animator = go->AddComponent<MeshAnimator>();
        animator->SetIsLoop(loop);
        return animator;
    }
    static std::string Shown(const Ref<MeshAnimator>& animator, int layer) {
        // `layer` must be below the number of layers, as the access is not checked. "none" stands
        // for a layer of another type as well as for a layer without a mesh.
        auto l = animator->Layers()[static_cast<size_t>(layer)].As<MeshAnimatorLayer>();
        auto mesh = l ? l->Filter()->sharedMesh() : Ref<Mesh>();
        return mesh ? mesh->name() : "none";
    }

    ObserverRecorder recorder;
};

// [Assets] ------------------------------------------------------------------------------------

TEST_F(LayeredMeshAnimatorTest, StoredNumbersBeyondTheirFieldMakeTheAnimationUnreadable) {
    struct Case {
        const char* type;
        const char* field;
        const char* number;
        bool reads;
    };
    // The limits are those of a 32-bit integer. 4294967308 is 2^32 + 12, 18446744073709551615 is
    // 2^64 - 1, and -2147483649 is one below the smallest value, while -2147483648 just fits. 1e31
    // would fit a float but is refused. 12.0 reads because it is a whole number.
    const Case cases[] = {
        {"VumoMesh.MeshAnimation", "m_FramesPerSecond", "12", true},
        {"VumoMesh.MeshAnimation", "m_FramesPerSecond", "12.0", true},
        {"VumoMesh.MeshAnimation", "m_FramesPerSecond", "4294967308", false}, // 12 once wrapped to 32 bits
        {"VumoMesh.MeshAnimation", "m_PixelsPerMeter", "1e31", false},
        {"VumoMesh.MeshAnimation", "m_PixelsPerMeter", "-1e300", false},
        {"VumoMesh.MarkerAnimation", "m_FramesPerSecond", "18446744073709551615", false},
        {"VumoMesh.MarkerAnimation", "m_Flip", "-2147483649", false},
        {"VumoMesh.MarkerAnimation", "m_PixelsPerMeter", "-2147483648", true},
    };
    for (const Case& c : cases) {
        const std::string text =
            std::string(R"({"$type": ")") + c.type + R"(", ")" + c.field + R"(": )" + c.number + "}";
        std::string error;
        auto object = ScriptableObject::FromJson(text, error);
        EXPECT_EQ(static_cast<bool>(object), c.reads) << text << ": " << error;
        if (!c.reads) {
            // The message has to name the field, so that whoever wrote the asset can find the bad
            // number.
            EXPECT_NE(error.find(c.field), std::string::npos) << error;
        }
    }
    std::string error;
    // The table only shows that an object comes back; this shows that a number written as 12.0
    // arrives as the integer 12.
    auto animation =
        ScriptableObject::FromJson(R"({"$type": "VumoMesh.MeshAnimation", "m_FramesPerSecond": 12.0})", error)
            .As<MeshAnimation>();
    ASSERT_TRUE(animation) << error;
    EXPECT_EQ(animation->FramesPerSecond(), 12);
}

TEST_F(LayeredMeshAnimatorTest, AssetBundlePathCanBeSetOnceAndNotAfterItWasRead) {
    auto fresh = ScriptableObject::CreateInstance<MeshAnimation>();
    fresh->SetAssetBundlePath("games/a");
    EXPECT_EQ(fresh->AssetBundlePath(), "games/a");
    EXPECT_THROW(fresh->SetAssetBundlePath("games/b"), VumoCore::InvalidOperationException);

    // No path was ever stored here. Reading the empty one is enough to lock it, since a reader may
    // already have acted on the answer.
    auto read = ScriptableObject::CreateInstance<MeshAnimation>();
    (void)read->AssetBundlePath();
    // Caught by hand because the message is checked too; `FAIL` covers the case where nothing is
    // thrown.
    try {
        read->SetAssetBundlePath("x");
        FAIL() << "a read path must be locked";
    } catch (const VumoCore::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "AssetBundlePath is locked.");
    }
}

TEST_F(LayeredMeshAnimatorTest, MeshLookupsOutsideTheGridGiveNone) {
    // The arguments are frame, then layer. In this grid of 3 by 2, (2, 1) is the last cell, (3, 1)
    // is one frame too far, (0, 5) has no such layer and (-1, 0) is negative.
    auto a = MakeLayeredAnimation(3, 2, 10);
    EXPECT_EQ(a->GetMesh(2, 1)->name(), "f2l1");
    EXPECT_FALSE(a->GetMesh(3, 1));
    EXPECT_FALSE(a->GetMesh(0, 5));
    EXPECT_FALSE(a->GetMesh(-1, 0));
    // The static form also takes a missing animation, so a caller need not test for one first.
    EXPECT_FALSE(MeshAnimation::GetMesh(nullptr, 0, 0));
    EXPECT_EQ(a->GetFrame(3), nullptr);
    EXPECT_EQ(a->GetLayer(-1), nullptr);
}

TEST_F(LayeredMeshAnimatorTest, ReplacingFramesClearsTheVersion) {
    auto a = MakeLayeredAnimation(2, 1, 10, "Hop");
    // `rfind` with position 0 tests for a prefix. What follows the prefix is left open.
    EXPECT_EQ(a->Version().rfind("Hop_1_2_", 0), 0u) << a->Version();
    auto same = a->Frames();
    a->SetFrames(same); // equal elements: nothing changes
    EXPECT_FALSE(a->Version().empty());
    // A real change empties the version and does not work out a new one; that takes a call to
    // `ResetVersion`.
    a->SetFrames({});
    EXPECT_TRUE(a->Version().empty());
}

TEST_F(LayeredMeshAnimatorTest, CollectionDropsNonesAndRepeatsAndKeepsTheFirstOfAName) {
    auto first = MakeLayeredAnimation(1, 1, 10, "Hop");
    auto second = MakeLayeredAnimation(1, 1, 10, "Spin");
    auto sameName = MakeLayeredAnimation(1, 1, 10, "Hop");
    auto collection = ScriptableObject::CreateInstance<MeshAnimationCollection>();
    // Four entries become two, in the order in which they first appear.
    collection->SetAnimations({first, nullptr, second, first});
    ASSERT_EQ(collection->Animations().size(), 2u);
    EXPECT_EQ(collection->Animations()[0], first);
    EXPECT_EQ(collection->Animations()[1], second);
    auto table = collection->Dictionary();
    table.clear(); // a copy: the collection's own table is untouched
    EXPECT_EQ(collection->Dictionary().size(), 2u);

    // Two different assets share the name "Hop". Both stay in the list, so `Contains` finds the
    // later one, but a lookup by name leads to the first.
    collection->SetAnimations({first, second, sameName});
    EXPECT_EQ(collection->Dictionary().at("Hop"), first);
    EXPECT_TRUE(collection->Contains(sameName));
    EXPECT_FALSE(collection->Contains(nullptr));
}

TEST_F(LayeredMeshAnimatorTest, MarkerFramesFlipBetweenNinetyAndTwoHundredSeventyDegreesOfSkew) {
    auto marker = ScriptableObject::CreateInstance<MarkerAnimation>();
    // A new marker has no frames, and an index outside its range gives a default frame, not an
    // error.
    EXPECT_EQ(marker->FrameAt(-1), MarkerAnimationFrame{});
    struct Case {
        Vector2 skew;
        bool flipped;
    };
    // The upper bound is open: a skew of 270 is not flipped, while 180 is.
    for (const Case& c : {Case{{0, 180}, true}, Case{{45, 45}, false}, Case{{0, 270}, false}, Case{{0, 0}, false}}) {
        MarkerAnimationFrame f;
        f.Skew = c.skew;
        f.Rotation = 30;
        EXPECT_EQ(f.IsFlipped(), c.flipped) << c.skew.x << "," << c.skew.y;
        // A flipped frame turns half a circle about x and takes its z angle from the skew, so the
        // rotation of 30 is ignored. Any other frame uses the rotation and leaves the skew out of
        // its angles.
        Vector3 e = f.GetEulerAngles();
        if (c.flipped) {
            EXPECT_EQ(e, Vector3(180, 0, c.skew.y));
        } else EXPECT_EQ(e, Vector3(0, 0, 30));
    }
}

TEST_F(LayeredMeshAnimatorTest, LayerThirtyOneIsNeverInAMask) {
    using VumoMesh::Internal::LayerMaskExtensions;
    EXPECT_TRUE(LayerMaskExtensions::Contains(-1, 30));
    // -1 has all 32 bits set, the sign bit included, and layer 31 is still refused.
    EXPECT_FALSE(LayerMaskExtensions::Contains(-1, 31));
    EXPECT_TRUE(LayerMaskExtensions::Contains(1 << 4, 4));
    EXPECT_FALSE(LayerMaskExtensions::Contains(1 << 4, 5));
    EXPECT_FALSE(LayerMaskExtensions::Contains(-1, Ref<GameObject>()));
}

// [Animator] ----------------------------------------------------------------------------------

TEST_F(LayeredMeshAnimatorTest, FourFramesAtTenPerSecondStepTwoFramesPerQuarterSecondAndLoop) {
    auto animator = MakeAnimator(MakeLayeredAnimation(4, 2, 10), true);
    ASSERT_EQ(animator->Layers().size(), 2u);
    EXPECT_EQ(animator->transform()->GetChild(0)->gameObject()->name(), "L0000");
    EXPECT_EQ(Shown(animator, 1), "f0l1");

    animator->Play();
    EXPECT_TRUE(animator->IsStepping());
    // 0.25 s holds two periods of 0.1 s and leaves 0.05 s over. The next 0.06 s makes 0.11 s, one
    // more step with 0.01 s left, and the last 0.1 s steps from 3 round to 0.
    Frames(1, 0.25);
    EXPECT_EQ(animator->CurrentIndex(), 2);
    EXPECT_NEAR(animator->ElapsedTime(), 0.05f, 1e-5f);
    EXPECT_EQ(Shown(animator, 0), "f2l0");
    Frames(1, 0.06); // 0.11 s gathered: one frame
    EXPECT_EQ(animator->CurrentIndex(), 3);
    Frames(1, 0.1);
    EXPECT_EQ(animator->CurrentIndex(), 0);
    EXPECT_EQ(Shown(animator, 1), "f0l1");
    EXPECT_TRUE(animator->IsPlaying());
    // Indices passed within one engine frame are announced one by one: the first 0.25 s yields
    // both "jump 1" and "jump 2".
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"play 0", "jump 1", "jump 2", "jump 3", "jump 0"}));
}

TEST_F(LayeredMeshAnimatorTest, OnceThroughRestartsFromTheEndAndStopsCompleteOnTheLastFrame) {
    auto animator = MakeAnimator(MakeLayeredAnimation(4, 1, 10), false);
    animator->Jump(3);
    // Drops the jump made to prepare the test, so the list starts with what `Play` does.
    recorder.calls.clear();
    animator->Play(); // at the last frame: back to 0 first
    EXPECT_EQ(animator->CurrentIndex(), 0);
    // Three steps reach index 3 and leave 0.05 s. The last frame is owed a full 0.1 s of its own,
    // which the next call fills up to 0.15 s.
    Frames(1, 0.35);
    EXPECT_EQ(animator->CurrentIndex(), 3);
    EXPECT_TRUE(animator->IsPlaying()); // the last frame stays for one frame period
    Frames(1, 0.1);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_TRUE(animator->IsComplete());
    EXPECT_TRUE(recorder.completeAtStop);
    EXPECT_EQ(recorder.calls.back(), "stop 3");
    Frames(2);
    EXPECT_FALSE(animator->IsStepping());
}

TEST_F(LayeredMeshAnimatorTest, ReversePlayFromTheFirstFrameStartsAtTheLastAndStepsDown) {
    auto animator = MakeAnimator(MakeLayeredAnimation(4, 1, 10), false);
    // In reverse the first frame is the end of the run, so `Play` moves to index 3 before it
    // starts. 0.3 s then steps 3, 2, 1, 0, and a further period completes it.
    animator->Reverse();
    animator->Play();
    EXPECT_EQ(animator->CurrentIndex(), 3);
    Frames(1, 0.3);
    EXPECT_EQ(animator->CurrentIndex(), 0);
    Frames(1, 0.1);
    EXPECT_TRUE(animator->IsComplete());
    EXPECT_EQ(recorder.calls.back(), "stop 0");
}

TEST_F(LayeredMeshAnimatorTest, JumpToTheCurrentIndexReappliesMeshesWithoutNotifying) {
    auto animator = MakeAnimator(MakeLayeredAnimation(3, 1, 10), false);
    // Takes the mesh away behind the animator's back. The index is still 0, so a jump that
    // returned early for an unchanged index would leave the layer empty.
    animator->Layers()[0].As<MeshAnimatorLayer>()->ApplyMesh(nullptr);
    animator->Jump(0);
    EXPECT_EQ(Shown(animator, 0), "f0l0");
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(LayeredMeshAnimatorTest, IndicesAreClampedOnceThroughAndWrappedWhenLooping) {
    auto once = MakeAnimator(MakeLayeredAnimation(5, 1, 10), false, "Once");
    auto looping = MakeAnimator(MakeLayeredAnimation(5, 1, 10), true, "Looping");
    struct Case {
        Ref<MeshAnimator> animator;
        int index;
        int stored;
    };
    // With five frames, 7 is cut to 4 or wraps to 7 - 5 = 2, and -1 is cut to 0 or wraps to 4. The
    // negative case matters because the C++ remainder of -1 by 5 is -1, not 4.
    for (const Case& c : {Case{once, 7, 4}, Case{once, -1, 0}, Case{looping, 7, 2}, Case{looping, -1, 4}}) {
        c.animator->SetCurrentIndex(c.index);
        EXPECT_EQ(c.animator->CurrentIndex(), c.stored) << c.animator->gameObject()->name() << " " << c.index;
    }
}

TEST_F(LayeredMeshAnimatorTest, FixedRateAdvancesOneTargetFrameWhateverTheDelta) {
    auto animator = MakeAnimator(MakeLayeredAnimation(60, 1, 60), true);
    animator->SetFramerate(MeshAnimatorFramerate::Fixed);
    animator->Play();
    // At 60 frames per second each fixed step is one index. Counting the real 0.2 s would move 12
    // indices per frame.
    Frames(3, 0.2); // unset target rate: 1/60 s per frame
    EXPECT_EQ(animator->CurrentIndex(), 3);
    Application::SetTargetFrameRate(30);
    // A target rate of 30 makes the step 1/30 s, two indices at 60 per second, so 3 becomes 5
    // although hardly any time passed.
    Frames(1, 0.001);
    EXPECT_EQ(animator->CurrentIndex(), 5);
}

TEST_F(LayeredMeshAnimatorTest, BuildKeepsWellNamedLayerChildrenAndDestroysTheOthers) {
    auto go = GameObject::Create("Animator");
    auto addChild = [&](const std::string& name, bool layer) {
        auto child = GameObject::Create(name);
        child->transform()->SetParent(go->transform(), false);
        if (layer) {
            child->AddComponent<MeshFilter>();
            child->AddComponent<MeshRenderer>();
            child->AddComponent<MeshAnimatorLayer>();
        }
        return child;
    };
    // The children must exist before the animator is added, as it builds its layers on waking.
    // With three layers the valid numbers are 0 to 2: "L0002" is reused in slot 2, "L0005" is
    // beyond the range and "Layer2" does not follow the naming. "Decoration" carries no layer
    // component and is left alone.
    auto keep = addChild("L0002", true);
    auto tooFar = addChild("L0005", true);
    auto badName = addChild("Layer2", true);
    auto plain = addChild("Decoration", false);
    go->AddComponent<MeshAnimationSource>(MakeLayeredAnimation(2, 3, 10));
    auto animator = go->AddComponent<MeshAnimator>();
    ASSERT_EQ(animator->Layers().size(), 3u);
    EXPECT_EQ(animator->Layers()[2]->gameObject(), keep);
    // The unwanted children are gone only after a frame, and a reference to a destroyed object
    // then tests false.
    Frames(1);
    EXPECT_FALSE(tooFar);
    EXPECT_FALSE(badName);
    EXPECT_TRUE(plain);
    EXPECT_TRUE(keep);
    EXPECT_EQ(go->transform()->childCount(), 4); // L0002, Decoration and new L0000, L0001
    EXPECT_EQ(Shown(animator, 2), "f0l2");
}

TEST_F(LayeredMeshAnimatorTest, ANewVersionRebuildsTheLayersAndTheSameVersionDoesNot) {
    auto go = GameObject::Create("Animator");
    auto source = go->AddComponent<MeshAnimationSource>(MakeLayeredAnimation(2, 1, 10));
    auto animator = go->AddComponent<MeshAnimator>();
    ASSERT_EQ(animator->Layers().size(), 1u);
    source->SetAnimation(MakeLayeredAnimation(2, 3, 10, "Other"));
    // No frame has run since the source changed: the rebuild happens inside `SetAnimation`, and
    // the animator is left with nothing pending.
    EXPECT_EQ(animator->Layers().size(), 3u);
    EXPECT_FALSE(animator->Dirty());
    animator->SetLocked(true);
    source->SetAnimation(MakeLayeredAnimation(2, 2, 10, "Third"));
    EXPECT_EQ(animator->Layers().size(), 3u); // locked: never rebuilt
}

TEST_F(LayeredMeshAnimatorTest, DisablingStopsSteppingAndEnablingResumes) {
    auto animator = MakeAnimator(MakeLayeredAnimation(4, 1, 10), true);
    animator->Play();
    Frames(1, 0.1);
    EXPECT_EQ(animator->CurrentIndex(), 1);
    animator->SetEnabled(false);
    EXPECT_FALSE(animator->IsStepping());
    // Disabling pauses the stepping but keeps the intent to play, which is why enabling resumes
    // without another `Play`.
    EXPECT_TRUE(animator->IsPlaying());
    Frames(3, 0.1);
    EXPECT_EQ(animator->CurrentIndex(), 1);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsStepping());
    // The 0.3 s spent disabled is not made up for: one period leads from 1 to 2.
    Frames(1, 0.1);
    EXPECT_EQ(animator->CurrentIndex(), 2);
}

TEST_F(LayeredMeshAnimatorTest, APoolDealsEachAnimatorOncePerRoundAndNeverTwiceInARow) {
    auto pool = GameObject::Create("Pool")->AddComponent<MeshAnimatorPool>();
    // An empty pool gives no animator.
    EXPECT_FALSE(pool->NextAnimator());
    auto only = MakeAnimator(MakeLayeredAnimation(1, 1, 10), false, "Only");
    pool->SetAllAnimators({only});
    // A single animator is the exception to the rule against repeats, as there is nothing else to
    // deal.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pool->NextAnimator(), only);

    std::vector<Ref<MeshAnimator>> three = {MakeAnimator(MakeLayeredAnimation(1, 1, 10), false, "A"),
                                            MakeAnimator(MakeLayeredAnimation(1, 1, 10), false, "B"),
                                            MakeAnimator(MakeLayeredAnimation(1, 1, 10), false, "C")};
    pool->SetAllAnimators(three);
    std::vector<Ref<MeshAnimator>> round;
    for (int i = 0; i < 3; ++i) round.push_back(pool->NextAnimator());
    for (auto& a : three) EXPECT_EQ(std::count(round.begin(), round.end(), a), 1);
    // Carries the end of the first round into the loop, so the seam between rounds is checked as
    // well. That is where a repeat could arise, if a new round began with the animator that closed
    // the previous one. 30 draws cross ten such seams.
    Ref<MeshAnimator> last = round.back();
    for (int i = 0; i < 30; ++i) {
        Ref<MeshAnimator> next = pool->NextAnimator();
        EXPECT_FALSE(next == last);
        last = next;
    }
}

} // namespace
