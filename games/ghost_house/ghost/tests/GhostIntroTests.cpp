// The intro ghost: the low-memory mark at 383 MB and below, the intro's animation list by the
// device's memory, and the entrance routine lasting its animation.
#include "games/ghost_house/ghost/GhostIntroAnimator.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/SystemInfo.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Wispen {
namespace {

// Runs the intro ghost against a chosen device memory size. Make() builds a ghost with its
// "Animator" child and lets one frame pass, after which the tests read what the container has
// built. The memory size, the low-memory mark and the loaded assets outlive a single ghost, so
// SetUp() and TearDown() put them back between tests.
class GhostIntro : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MeshAssetLoader::EnsureScope();
        DeviceMemory::isLow = false;
    }
    void TearDown() override {
        DeviceMemory::isLow = false;
        engine::SystemInfo::SetSystemMemorySize(0);
        MeshAssetLoader::ReleaseAll();
        EngineFixture::TearDown();
    }
    GhostIntroAnimatorContainer* Make() {
        auto go = engine::GameObject::Create("IntroGhost");
        // The child gets its mesh parts and animator before the container is added to the parent,
        // so the container finds a complete child whenever it looks.
        auto animator = engine::GameObject::Create("Animator");
        animator->transform()->SetParent(go->transform(), false);
        animator->AddComponent<engine::MeshFilter>();
        animator->AddComponent<engine::MeshRenderer>();
        animator->AddComponent<MeshAnimator>();
        auto intro = go->AddComponent<GhostIntroAnimatorContainer>();
        Frames(1);
        return intro.get();
    }
};

TEST_F(GhostIntro, ADeviceOf383MegabytesIsALowMemoryOneAndOneOf384IsNot) {
    struct Case {
        int megabytes;
        bool lowMemory;
    } cases[] = {{383, true}, {384, false}, {256, true}, {4096, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.megabytes);
        // The mark is shared by all ghosts. Without clearing it, the 384 case would start with the
        // true left by the 383 case before it.
        DeviceMemory::isLow = false;
        engine::SystemInfo::SetSystemMemorySize(c.megabytes);
        GhostIntroAnimatorContainer* intro = Make();
        EXPECT_EQ(DeviceMemory::isLow, c.lowMemory);
        ASSERT_TRUE(intro->built());
        ASSERT_TRUE(intro->animations());
        EXPECT_TRUE(intro->intro()->HasAnimations());
        EXPECT_TRUE(intro->boo()->HasAnimations());
        EXPECT_TRUE(intro->boo2()->HasAnimations());
        EXPECT_TRUE(intro->flyLeft()->HasAnimations());
        EXPECT_TRUE(intro->flyRight()->HasAnimations());
        engine::Object::DestroyImmediate(intro->gameObject());
    }
}

TEST_F(GhostIntro, TheEntranceRoutineEndsWithItsAnimation) {
    engine::SystemInfo::SetSystemMemorySize(2048);
    GhostIntroAnimatorContainer* intro = Make();
    bool done = false;
    // The pointers are passed as parameters, not captured: the lambda object is gone after this
    // statement, while the coroutine still runs and would read its captures.
    intro->StartCoroutine([](GhostIntroAnimatorContainer* i, bool* d) -> engine::Routine {
        co_await i->StartCoroutine(i->AnimateIntroRoutine());
        *d = true;
    }(intro, &done));
    const float length = intro->intro()->AnimationToPlayDuration();
    ASSERT_GT(length, 0.5f);
    // Brackets the end by three frames on both sides, at 60 frames a second: an animation of 2
    // seconds is still running after 117 frames and must be over after 123.
    Frames(static_cast<int>(length * 60) - 3);
    EXPECT_FALSE(done);
    Frames(6);
    EXPECT_TRUE(done);
    EXPECT_EQ(intro->intro()->AnimationToPlayName(), "Ghost_Intro");
    // Missing its list, nothing is built and the calls do nothing.
    MeshAssetLoader::ReleaseAll();
    auto bare = engine::GameObject::Create("Bare")->AddComponent<GhostIntroAnimatorContainer>();
    Frames(1);
    EXPECT_FALSE(bare->built());
    bool bareDone = false;
    bare->StartCoroutine([](GhostIntroAnimatorContainer* i, bool* d) -> engine::Routine {
        co_await i->StartCoroutine(i->AnimateIntroRoutine());
        *d = true;
    }(bare.get(), &bareDone));
    Frames(2);
    // The outer routine awaits the entrance, so this also proves that an entrance with nothing to
    // play ends instead of waiting forever.
    EXPECT_TRUE(bareDone);
    bare->AnimateBoo();
    bare->AnimateBoo2();
    bare->AnimateLeft(0);
    bare->AnimateRight(0);
    bare->AnimateLeftReversed();
    Frames(2);
}

} // namespace
} // namespace Wispen
