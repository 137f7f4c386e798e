// The first mesh-animation family: frame assets and their boxes, sound bindings, the prioritised
// loader with its weak cache, the animator's loop counts, multi-frame steps and crop cache, and
// the mesh set's one-at-a-time showing.
#include "framework/presentation/MeshAnimation/Engine/MeshAnimationAsset.h"
#include "framework/presentation/MeshAnimation/Engine/MeshAnimator.h"
#include "framework/presentation/MeshAnimation/Engine/MeshAudioAsset.h"
#include "framework/presentation/MeshAnimation/Engine/MeshLoader.h"
#include "framework/presentation/MeshAnimation/Engine/MeshSet.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationCollection.h"

#include "framework/core/Resources/ResourceMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace engine;

// Inside the animator's own namespace rather than under a using-directive, so that its MeshAnimator
// is the one these tests mean even where another test's directive brings in VumoMesh's.
namespace VumoEngine {
namespace {

// Builds an asset whose meshes are named frame0, frame1 and so on, which lets Shown tell by name
// which one is on display. The duration covers the whole animation, so the time per frame is
// duration / frames.
Ref<MeshAnimationAsset> MakeAsset(int frames, float duration) {
    auto asset = ScriptableObject::CreateInstance<MeshAnimationAsset>();
    std::vector<Ref<MeshAsset>> meshes;
    for (int i = 0; i < frames; ++i) {
        auto frame = ScriptableObject::CreateInstance<MeshAsset>();
        auto mesh = MakeRef<Mesh>();
        mesh->SetName("frame" + std::to_string(i));
        frame->SetMesh(mesh);
        meshes.push_back(frame);
    }
    asset->SetMeshes(meshes);
    asset->SetDuration(duration);
    return asset;
}

struct CountingDelegate : MeshAnimatorDelegate {
    int frames = 0, plays = 0, stops = 0;
    void OnMeshAnimatorFrame(MeshAnimator&) override { ++frames; }
    void OnMeshAnimatorPlay(MeshAnimator&) override { ++plays; }
    void OnMeshAnimatorStop(MeshAnimator&) override { ++stops; }
};

// Tests build a complete animator with MakeAnimator and then drive it with Step, so the time
// passed to it is exact and does not depend on engine frames.
class MeshAnimatorTest : public engine::testing::EngineFixture {
protected:
    // An animator on a new object with its filter, renderer and a counting delegate (found when
    // the animator wakes).
    Ref<MeshAnimator> MakeAnimator(const Ref<MeshAnimationAsset>& asset, int loop, const std::string& name = "Animator",
                                   const Ref<GameObject>& parent = nullptr) {
        auto go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        go->AddComponent<MeshFilter>();
        go->AddComponent<MeshRenderer>();
        delegate = go->AddComponent<CountingDelegate>();
        auto animator = go->AddComponent<MeshAnimator>();
        animator->SetAnimation(asset);
        animator->SetLoop(loop);
        // Shows the first frame before any Play. The call must also cope with a null animation,
        // which the content test passes in.
        animator->Jump(0);
        return animator;
    }
    static std::string Shown(const Ref<MeshAnimator>& a) {
        auto mesh = a->MeshFilter()->sharedMesh();
        return mesh ? mesh->name() : "none";
    }
    // Belongs to the animator made last; a second MakeAnimator call replaces it, so counts are
    // meaningful in tests with one animator.
    Ref<CountingDelegate> delegate;
};

// [Assets] ------------------------------------------------------------------------------------

TEST_F(MeshAnimatorTest, AFramesCropSpansItsContentAroundTheAnchor) {
    auto frame = ScriptableObject::CreateInstance<MeshAsset>();
    frame->SetContentSize({100, 50});
    frame->SetAnchorPoint({0.5f, 0});
    // The anchor is a fraction of the content size: x runs from -0.5 * 100 = -50 to 50, and y from
    // 0 to 50.
    Bounds crop = frame->Crop();
    EXPECT_EQ(crop.min(), Vector3(-50, 0, 0));
    EXPECT_EQ(crop.max(), Vector3(50, 50, 0));
    frame->SetAnchorPoint({0, 0});
    EXPECT_EQ(frame->Crop().min(), Vector3(0, 0, 0));
    EXPECT_EQ(frame->Crop().max(), Vector3(100, 50, 0));
    // No mesh was set, so the box stays empty; the crop comes from content size and anchor alone.
    EXPECT_EQ(frame->Bounds(), Bounds());
    // An animation without frames reports 0 and does not divide by its frame count.
    EXPECT_FLOAT_EQ(ScriptableObject::CreateInstance<MeshAnimationAsset>()->Interval(), 0.0f);
    EXPECT_FLOAT_EQ(MakeAsset(4, 0.4f)->Interval(), 0.1f);
}

TEST_F(MeshAnimatorTest, SoundBindingsKeepOneEntryPerFrameAndNoEmptyOnes) {
    auto audio = ScriptableObject::CreateInstance<MeshAudioAsset>();
    auto clip = Ref<AudioClip>(std::shared_ptr<AudioClip>(new AudioClip(nullptr)));
    auto other = Ref<AudioClip>(std::shared_ptr<AudioClip>(new AudioClip(nullptr)));
    // The frames are added out of order, 7, 2, 4, because GetFrames has to return them sorted. The
    // same clip on the same frame is refused the second time.
    EXPECT_TRUE(audio->AddAudioClip(7, clip));
    EXPECT_TRUE(audio->AddAudioClip(2, clip));
    EXPECT_TRUE(audio->AddAudioClip(4, other));
    EXPECT_FALSE(audio->AddAudioClip(7, clip));
    EXPECT_EQ(audio->GetFrames(), (std::vector<int32_t>{2, 4, 7}));
    // A frame without a binding gives an empty optional, not an empty list.
    EXPECT_FALSE(audio->GetAudioClips(3).has_value());
    // This was the frame's last clip, so the entry for frame 4 disappears with it.
    EXPECT_TRUE(audio->RemoveAudioClip(4, other));
    EXPECT_FALSE(audio->RemoveAudioClip(4, other));
    EXPECT_EQ(audio->GetFrames(), (std::vector<int32_t>{2, 7}));
    ASSERT_TRUE(audio->BindingList().has_value());
    EXPECT_EQ(audio->BindingList()->size(), 2u);
    audio->Clear();
    EXPECT_FALSE(audio->BindingList().has_value());
    EXPECT_TRUE(audio->GetFrames().empty());
}

// [Loader] -------------------------------------------------------------------------------------

TEST_F(MeshAnimatorTest, RequestsForOneGuidShareAnOperationWhosePriorityOnlyRises) {
    auto loader = MeshLoader::Instance();
    auto first = loader->Load("0123456789abcdef0123456789abcdef", 5);
    // Time has to pass between the requests to show that the second one renews the timestamp. Its
    // priority of 2 does not lower the 5 already there, while a higher one would raise it.
    Clock::Advance(1.0);
    auto second = loader->Load("0123456789abcdef0123456789abcdef", 2);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Priority(), 5);
    EXPECT_GT(first->Timestamp(), 0.5f);
    EXPECT_EQ(loader->ActiveOperations().size(), 1u);
}

TEST_F(MeshAnimatorTest, TheLoaderRunsTheHighestPriorityFirstAndTheLatestAmongEquals) {
    auto loader = MeshLoader::Instance();
    // The request that should finish last is made first, so plain arrival order would fail. The
    // clock moves between requests because the timestamp decides between the two of priority 5.
    auto low = loader->Load("00000000000000000000000000000001", 0);
    Clock::Advance(0.1);
    auto earlier = loader->Load("00000000000000000000000000000002", 5);
    Clock::Advance(0.1);
    auto later = loader->Load("00000000000000000000000000000003", 5);
    std::vector<std::string> order;
    // Notes each operation once, on the first frame it is seen as done. The three references also
    // keep the operations alive, since the loader does not hold on to finished ones.
    auto record = [&] {
        for (auto* op : {later.get(), earlier.get(), low.get()})
            if (op->State() == MeshLoadOperationState::Done &&
                std::find(order.begin(), order.end(), op->AssetGuid()) == order.end())
                order.push_back(op->AssetGuid());
    };
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        record();
    }
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], later->AssetGuid());
    EXPECT_EQ(order[1], earlier->AssetGuid());
    EXPECT_EQ(order[2], low->AssetGuid());
    // A failed load leaves the operation done without an asset, and it is not tried again.
    EXPECT_FALSE(low->Asset());
    EXPECT_EQ(loader->Load(low->AssetGuid()), low);
    EXPECT_EQ(low->State(), MeshLoadOperationState::Done);
}

TEST_F(MeshAnimatorTest, CancellingRestartsOnTheNextRequestButADoneOperationStaysDone) {
    auto loader = MeshLoader::Instance();
    auto op = loader->Load("0000000000000000000000000000000a");
    op->Cancel();
    EXPECT_EQ(op->State(), MeshLoadOperationState::Cancelled);
    // The test still holds the operation, so the loader finds the same object again and puts it
    // back in its initial state instead of making a new one.
    EXPECT_EQ(loader->Load(op->AssetGuid()), op);
    EXPECT_EQ(op->State(), MeshLoadOperationState::Unknown);
    // Giving the asset by hand completes the operation without running a frame. From then on
    // neither a new request nor Cancel changes its state.
    op->SetAsset(MakeAsset(1, 1));
    loader->Load(op->AssetGuid());
    EXPECT_EQ(op->State(), MeshLoadOperationState::Done);
    op->Cancel();
    EXPECT_EQ(op->State(), MeshLoadOperationState::Done);
}

TEST_F(MeshAnimatorTest, AnOperationNobodyHoldsIsReclaimedAndTheNextRequestLoadsAgain) {
    auto loader = MeshLoader::Instance();
    int unloads = 0;
    // The callback counts its calls and returns a null instruction, so there is nothing for the
    // loader to wait on.
    loader->SetOnUnloadUnusedAssets([&] {
        ++unloads;
        return std::shared_ptr<CustomYieldInstruction>();
    });
    const std::string guid = "0000000000000000000000000000000b";
    // The returned reference is dropped at once and just a weak one is kept, so the operation
    // lives no longer than the loader itself needs it.
    std::weak_ptr<MeshLoadOperation> weak = loader->Load(guid);
    MeshLoader::SetUnloadUnusedAssetsFlag(false);
    Frames(3); // loaded (without an asset) and taken off the queue
    EXPECT_TRUE(weak.expired());
    // By now the loader has either raised the flag or already acted on it, depending on the frame,
    // so both are accepted. Two frames later the unload must have run exactly once.
    EXPECT_TRUE(MeshLoader::UnloadUnusedAssetsFlag() || unloads == 1);
    EXPECT_FALSE(loader->Find(guid));
    Frames(2);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(MeshLoader::UnloadUnusedAssetsFlag());
    auto fresh = loader->Load(guid);
    EXPECT_EQ(fresh->State(), MeshLoadOperationState::Unknown);
}

// [Animator] -----------------------------------------------------------------------------------

TEST_F(MeshAnimatorTest, ALateStepShowsEveryFrameItPassesAndThenCompletes) {
    auto animator = MakeAnimator(MakeAsset(4, 0.4f), 0);
    animator->Play();
    EXPECT_EQ(delegate->plays, 1);
    EXPECT_EQ(delegate->frames, 1);
    // The interval is 0.4 / 4 = 0.1 s, so 0.95 s would cover nine frames, but without loops the
    // last frame is 3. Frames 1, 2 and 3 are each reported, then the animator stops and drops the
    // time left over.
    animator->Step(0.95f);
    EXPECT_EQ(delegate->frames, 1 + 3);
    EXPECT_TRUE(animator->IsComplete);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(delegate->stops, 1);
    EXPECT_FLOAT_EQ(animator->AccumulatedTime(), 0.0f);
    EXPECT_EQ(Shown(animator), "frame3");
}

// The object's own animation is taken over as the animator wakes, carrying the animator's path, and
// shown at the default frame; an animation already given is kept and its path left.
TEST_F(MeshAnimatorTest, TheObjectsOwnAnimationIsTakenOverWithItsPathWhenTheAnimatorWakes) {
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "an animation given before it wakes" : "none given");
        auto own = MakeAsset(4, 0.4f);
        auto other = MakeAsset(3, 0.3f);
        other->SetPath("elsewhere");
        auto go = GameObject::Create("Figure");
        // Adding a component to an active object would wake it at once. Kept inactive, the
        // animator can be given its asset, path and default frame first, and wakes at
        // SetActive(true).
        go->SetActive(false);
        go->AddComponent<MeshFilter>();
        go->AddComponent<MeshRenderer>();
        auto animator = go->AddComponent<MeshAnimator>();
        animator->SetAnimationAsset(own);
        animator->SetAnimationAssetPath("Animations/Wave.asset");
        animator->SetDefaultFrame(2);
        if (given) animator->SetAnimation(other);
        go->SetActive(true);
        EXPECT_EQ(animator->Animation(), given ? other : own);
        EXPECT_EQ(own->Path(), given ? "" : "Animations/Wave.asset");
        EXPECT_EQ(other->Path(), "elsewhere");
        // Both assets name their third mesh frame2, so this check holds in both rounds; for the
        // three-frame asset it is the last frame.
        EXPECT_EQ(Shown(animator), "frame2") << "the default frame";
        Object::DestroyImmediate(go);
    }
}

TEST_F(MeshAnimatorTest, LoopCountsDecideTheLastFrame) {
    auto animator = MakeAnimator(MakeAsset(10, 1.0f), 2);
    // Two loops mean three passes: 10 * 3 - 1 = 29.
    EXPECT_EQ(animator->LastFrame(), 29);
    animator->SetLoop(-5);
    // Negative counts are clamped to -1, endless play, where the last frame is that of a single
    // pass: 10 - 1 = 9.
    EXPECT_EQ(animator->Loop(), -1);
    EXPECT_EQ(animator->LastFrame(), 9);
    animator->Play();
    // At 0.1 s per frame this is ten frames with half an interval to spare, so rounding cannot
    // make it nine. Frame 10 wraps to 10 % 10 = 0.
    animator->Step(1.05f); // ten frames on: wrapped, never complete
    EXPECT_EQ(animator->CurrentFrame(), 0);
    EXPECT_EQ(Shown(animator), "frame0");
    EXPECT_FALSE(animator->IsComplete);
    animator->Stop();
    animator->SetLoop(1);
    // One loop gives frames 0 to 19; frame 15 shows mesh 15 % 10 = 5.
    animator->Jump(15);
    EXPECT_EQ(animator->CurrentIndex(), 5); // the second pass
}

TEST_F(MeshAnimatorTest, AOneFrameAnimationReportsPlayAndOneFrameAndNeverMoves) {
    auto animator = MakeAnimator(MakeAsset(1, 1.0f), -1);
    animator->Play();
    EXPECT_EQ(delegate->plays, 1);
    EXPECT_EQ(delegate->frames, 1);
    // Five whole intervals pass, yet no frame is reported and no time is stored for later.
    animator->Step(5.0f);
    EXPECT_EQ(delegate->frames, 1);
    EXPECT_FLOAT_EQ(animator->AccumulatedTime(), 0.0f);
}

TEST_F(MeshAnimatorTest, AHiddenRendererHoldsTheFrameAndGathersNoTime) {
    auto animator = MakeAnimator(MakeAsset(4, 0.4f), -1);
    animator->Play();
    animator->MeshRenderer()->SetEnabled(false);
    // With the renderer on, this would be three frames. None of it may be saved up, or the figure
    // would jump ahead when it is shown again.
    animator->Step(0.35f);
    EXPECT_EQ(animator->CurrentFrame(), 0);
    EXPECT_FLOAT_EQ(animator->AccumulatedTime(), 0.0f);
    animator->MeshRenderer()->SetEnabled(true);
    // One interval of 0.1 s is used and 0.05 s stays for the next step. Had the hidden 0.35 s
    // counted, the total of 0.5 s would have gone past frame 1.
    animator->Step(0.15f);
    EXPECT_EQ(animator->CurrentFrame(), 1);
    EXPECT_NEAR(animator->AccumulatedTime(), 0.05f, 1e-5f);
}

TEST_F(MeshAnimatorTest, TheCropIsCachedUntilTheObjectMoves) {
    auto asset = MakeAsset(2, 1.0f);
    auto animator = MakeAnimator(asset, 0);
    asset->SetContentSize({4, 2});
    EXPECT_EQ(animator->Crop(), Bounds()); // the animation's stored crop is empty
    // SetContentSize alone leaves the stored crop as it was; it has to be recalculated. The move
    // that follows drops the empty box cached by the call above, so the next Crop() reads the new
    // one.
    asset->RecalculateCrop();
    animator->transform()->SetPosition({10, 0, 3});
    Bounds crop = animator->Crop();
    EXPECT_FLOAT_EQ(crop.center.z, 3.0f);
    EXPECT_TRUE(animator->CropMediator->IsValid());
    EXPECT_EQ(animator->Crop(), crop);
    animator->transform()->SetPosition({20, 0, 3});
    EXPECT_FALSE(animator->CropMediator->IsValid());
    // The crop is in world space, so its centre shifts by the same 10 units as the object.
    EXPECT_FLOAT_EQ(animator->Crop().center.x - crop.center.x, 10.0f);
}

TEST_F(MeshAnimatorTest, ASetShowsTheChosenKeyAndStopsAndHidesTheOthers) {
    auto set = GameObject::Create("Set");
    auto a = MakeAnimator(MakeAsset(4, 0.4f), -1, "A", set);
    // B has no animator and is no element of the set, but it adds its name to the key of the one
    // below it, giving "B/C".
    auto b = GameObject::Create("B");
    b->transform()->SetParent(set->transform(), false);
    auto c = MakeAnimator(MakeAsset(4, 0.4f), -1, "C", b);
    auto meshSet = set->AddComponent<MeshSet>();
    ASSERT_EQ(meshSet->Elements().size(), 2u);
    EXPECT_EQ(meshSet->Elements()[1]->Key, "B/C");
    // The set hides an element through its renderer and leaves the object active.
    EXPECT_FALSE(c->MeshRenderer()->enabled()); // only the first active element keeps its state

    a->Play();
    meshSet->Play("B/C");
    EXPECT_TRUE(c->IsPlaying());
    EXPECT_TRUE(c->MeshRenderer()->enabled());
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(a->MeshRenderer()->enabled());
    EXPECT_EQ(meshSet->ActiveElement()->Animator, c);

    // An unknown key leaves nothing playing and nothing visible; the previous element does not
    // stay on.
    meshSet->Play("Missing");
    EXPECT_FALSE(c->IsPlaying());
    EXPECT_FALSE(c->MeshRenderer()->enabled());
    EXPECT_FALSE(a->MeshRenderer()->enabled());
}

// [Content] ------------------------------------------------------------------------------------

TEST_F(MeshAnimatorTest, TheAnimatorLoadsTheBouncingPipBodyByGuidAndPlaysItsSvgFrames) {
    const std::string path = "Assets/Pipkin/Demo/_Resources_/PipkinDemo/BouncingPip/BouncingPipBody.asset";
    auto reference = VumoCore::Resources::ResourceMap::GetResourceReference(path);
    ASSERT_TRUE(reference) << "the package has no " << path;
    auto animator = MakeAnimator(nullptr, -1);
    // Asynchronous loading and the guid must both be set before Load, which then returns a
    // coroutine and leaves the animator in its loading state.
    animator->SetIsAsync(true);
    animator->SetAnimationAssetGuid(reference->Guid());
    Coroutine wait = animator->Load(3);
    ASSERT_FALSE(wait.IsNull());
    EXPECT_TRUE(animator->IsLoading);
    // Frames have to run for the load to progress; the wait gives up after 5 seconds.
    ASSERT_TRUE(FramesUntil([&] { return !animator->IsLoading; }, 5.0));
    ASSERT_TRUE(animator->IsLoaded());
    EXPECT_EQ(animator->Animation()->MeshCount(), 4);
    EXPECT_FLOAT_EQ(animator->Animation()->Duration(), 0.5f);
    animator->Play();
    std::set<const Mesh*> shown;
    // Each step is one interval, 0.5 / 4 = 0.125 s, so the four looks fall on four different
    // frames. The set holds mesh addresses, and a frame that was skipped or shown twice would
    // leave it with fewer than four.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(animator->MeshFilter()->sharedMesh());
        shown.insert(animator->MeshFilter()->sharedMesh().get());
        animator->Step(0.125f);
    }
    EXPECT_EQ(shown.size(), 4u);
    // The frames are the vector pipeline's frame objects of the SVGs.
    auto frame = animator->Animation()->MeshAt(0);
    EXPECT_NEAR(frame->AnchorPoint().y, 0.1f, 1e-4f);
    EXPECT_NEAR(frame->ContentSize().x, 2.56f, 1e-4f);
    // Unloading also clears the filter, so the last frame does not stay on screen.
    animator->Unload();
    EXPECT_FALSE(animator->Animation());
    EXPECT_FALSE(animator->MeshFilter()->sharedMesh());
}

TEST_F(MeshAnimatorTest, TheDemoCollectionNamesTheLayeredAnimation) {
    // The collection belongs to the VumoMesh family, whose animations have layers and a frame rate
    // instead of a total duration.
    auto collection = Resources::Load<VumoMesh::MeshAnimationCollection>("PipkinDemo/DemoAnimations");
    ASSERT_TRUE(collection);
    auto table = collection->Dictionary();
    // Checked first because at() throws for a missing key.
    ASSERT_EQ(table.count("BouncingPip"), 1u);
    EXPECT_EQ(table.at("BouncingPip")->LayerCount(), 3);
    EXPECT_EQ(table.at("BouncingPip")->FramesPerSecond(), 8);
}

} // namespace
} // namespace VumoEngine
