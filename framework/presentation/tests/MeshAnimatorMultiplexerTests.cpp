// The animator multiplexer: dotted keys, switching one animator on and the others off (stopping
// them), none switching all off, the layer filter (layer 31 never takes part) and the state at
// wake.
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationSource.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorMultiplexer.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace VumoMesh;

namespace {

// Each frame gets a mesh of its own, and the single layer gets as many empty mesh slots as there
// are frames. The count must not be negative, because the cast to size_t would turn -1 into a huge
// size.
Ref<MeshAnimation> MakeFramesAnimation(int frames) {
    auto animation = ScriptableObject::CreateInstance<MeshAnimation>();
    std::vector<MeshAnimationFrame> fs(static_cast<size_t>(frames));
    for (auto& f : fs) f.SetMeshes({MakeRef<Mesh>()});
    MeshAnimationLayer layer;
    layer.SetMeshes(std::vector<Ref<Mesh>>(static_cast<size_t>(frames)));
    animation->SetFrames(std::move(fs));
    animation->SetLayers({layer});
    animation->SetFramesPerSecond(10);
    animation->ResetVersion();
    return animation;
}

// The tests hang their animators below root and then add the multiplexer to root itself, so keys
// are built from the object names beneath it.
class MultiplexerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("Promo");
    }
    Ref<MeshAnimator> AddAnimator(const Ref<GameObject>& parent, const std::string& name, int layer = 0) {
        auto go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->SetLayer(layer);
        go->AddComponent<MeshAnimationSource>(MakeFramesAnimation(4));
        return go->AddComponent<MeshAnimator>();
    }
    static bool On(const Ref<MeshAnimator>& a) { return a->gameObject()->activeSelf(); }

    Ref<GameObject> root;
};

TEST_F(MultiplexerTest, PlayingOneKeyShowsItFromTheFrameAndStopsAndHidesTheOthers) {
    auto in = AddAnimator(root, "In");
    auto loop = AddAnimator(root, "Loop");
    auto out = AddAnimator(root, "Out");
    auto mux = root->AddComponent<MeshAnimatorMultiplexer>();
    // As a mask, -1 has every bit set, so the animators on layer 0 take part.
    mux->SetLayerMask(-1);
    EXPECT_EQ(mux->Keys(), (std::vector<std::string>{"In", "Loop", "Out"}));

    // Loop is started first so that the switch to In has a running animator to stop, not just one
    // to hide.
    mux->Play(mux->GetAnimator("Loop"), 2);
    EXPECT_TRUE(loop->IsPlaying());
    mux->Play(mux->GetAnimator("In"), 0);
    EXPECT_TRUE(On(in));
    EXPECT_TRUE(in->IsPlaying());
    EXPECT_EQ(in->CurrentIndex(), 0);
    EXPECT_FALSE(On(loop));
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_FALSE(On(out));
    EXPECT_EQ(mux->Animator(), in);

    mux->Play(nullptr, 0);
    EXPECT_FALSE(On(in));
    EXPECT_FALSE(in->IsPlaying());
    EXPECT_FALSE(mux->Animator());
}

TEST_F(MultiplexerTest, KeysJoinTheNamesBelowTheMultiplexerWithDots) {
    // This object has no animator, yet its name becomes part of the key. The full key is needed
    // for a lookup, so "Intro" alone finds nothing, and an animator outside root gets an empty
    // key.
    auto buttons = GameObject::Create("Buttons");
    buttons->transform()->SetParent(root->transform(), false);
    auto intro = AddAnimator(buttons, "Intro");
    auto outside = AddAnimator(GameObject::Create("Elsewhere"), "Stray");
    auto mux = root->AddComponent<MeshAnimatorMultiplexer>();
    mux->SetLayerMask(-1);
    EXPECT_EQ(mux->GetKey(intro), "Buttons.Intro");
    EXPECT_EQ(mux->GenerateKey(outside), "");
    EXPECT_FALSE(mux->GetAnimator("Intro"));
    // A stranger is treated as none: everything is switched off.
    mux->Play(outside);
    EXPECT_FALSE(On(intro));
    EXPECT_FALSE(mux->Animator());
}

TEST_F(MultiplexerTest, TheLayerFilterLeavesLayerThirtyOneOutAndAChangeDropsTheActiveAnimator) {
    auto seven = AddAnimator(root, "Seven", 7);
    auto last = AddAnimator(root, "Last", 31);
    auto mux = root->AddComponent<MeshAnimatorMultiplexer>();
    mux->SetLayerMask(-1);
    EXPECT_TRUE(mux->Contains(seven));
    EXPECT_FALSE(mux->Contains(last));
    mux->Play(seven);
    EXPECT_EQ(mux->Animator(), seven);
    // Clearing bit 7 shuts out the active animator. The setter just marks the state Unknown; the
    // Animator() call below brings the tables up to date and makes the state Ready, so the order
    // of these checks matters.
    mux->SetLayerMask(~(1 << 7));
    EXPECT_EQ(mux->State(), MeshAnimatorMultiplexerState::Unknown);
    EXPECT_FALSE(mux->Animator());
    EXPECT_EQ(mux->State(), MeshAnimatorMultiplexerState::Ready);
}

TEST_F(MultiplexerTest, WakingWithoutAnActiveAnimatorSwitchesEveryKeyedAnimatorOff) {
    auto a = AddAnimator(root, "A");
    auto b = AddAnimator(root, "B");
    // Made with its mask, as an authored component would be, so it wakes with its tables.
    struct Authored : MeshAnimatorMultiplexer {
        // The constructor runs before the component wakes, whereas a SetLayerMask call after
        // AddComponent, as in the other tests, comes too late for waking.
        Authored() { SetLayerMask(-1); }
    };
    root->AddComponent<Authored>();
    EXPECT_FALSE(On(a));
    EXPECT_FALSE(On(b));
}

} // namespace
