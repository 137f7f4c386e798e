// The mesh audio animator on a real mesh animator and the audio manager: one audio animation
// drawn per play from a shuffle, the sounds of each shown frame, and the stop.
#include "HostingTestSupport.h"

#include "hosting/utils/DebugContext.h"
#include "hosting/utils/MeshAudioAnimator.h"

#include "screens/core/ConsoleGroupSlot.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationSource.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using PipkinBundle::Utils::MeshAudioAnimator;

namespace {

// Puts a four-frame mesh animation at 10 frames per second, the audio animator and the mesh
// animator on one object, and checks which sounds follow from playing it. Tests fill the list of
// audio animations, start the mesh animator, let frames pass, and then read the clips of the
// players found under that object. Audio is rendered manually, so no sound device is involved. The
// last test is separate and checks the console group of the app's log context.
class MeshAudioAnimatorTest : public hosting_test::HostingFixture {
protected:
    void SetUp() override {
        HostingFixture::SetUp();
        UseManualAudio();
        auto go = GameObject::Create("Brand");
        go->AddComponent<VumoMesh::MeshAnimationSource>(hosting_test::MakeMeshAnimation(4, 10));
        audio = go->AddComponent<MeshAudioAnimator>();
        animator = go->AddComponent<VumoMesh::MeshAnimator>();
    }
    // An audio animation with one sound (named like the animation) on frame 1.
    static Ref<VumoAudio::AudioAnimation> Sound(const std::string& name, bool loop = false) {
        auto a = ScriptableObject::CreateInstance<VumoAudio::AudioAnimation>();
        a->SetName(name);
        a->SetFrameCount(4);
        // The values after the clip are the frame (1), the name, the loop flag, the pitch (1.5)
        // and the volume (0.5). Clip and animation share a name, so a test can tell from a playing
        // clip which animation was drawn.
        a->SetElements({{hosting_test::MakeClip(name, 48000), 1, name, loop, 1.5f, 0.5f}});
        return a;
    }
    // Names of the clips playing under the animator's object.
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        // Filtered by isPlaying, because a player whose sound has stopped may still be under the
        // object.
        for (auto& p : animator->GetComponentsInChildren<VumoAudio::AudioPlayer>())
            if (p->Source()->isPlaying()) names.push_back(p->Source()->clip()->name());
        return names;
    }
    void PlayThrough() {
        animator->Play(0);
        // Thirty ticks are half a second, longer than the 0.4 s of four frames at 10 per second,
        // so one play is over before the next begins.
        Frames(30);
    }
    Ref<MeshAudioAnimator> audio;
    Ref<VumoMesh::MeshAnimator> animator;
};

TEST_F(MeshAudioAnimatorTest, EachPlayDrawsAnotherAnimationUntilAllWereUsed) {
    audio->m_AudioAnimations = {Sound("a"), Sound("b"), Sound("c")};
    // Three plays must give three different names, so a set of size 3 means no repeats. The second
    // cycle shows that the shuffle starts again once it is used up.
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::set<std::string> drawn;
        for (int i = 0; i < 3; ++i) {
            PlayThrough();
            ASSERT_TRUE(audio->Animation());
            drawn.insert(audio->Animation()->name());
        }
        EXPECT_EQ(drawn.size(), 3u) << "cycle " << cycle;
    }
    // Six further plays are two full rounds of the three-entry shuffle, enough for the new entry
    // to appear if it had been taken in.
    audio->m_AudioAnimations.push_back(Sound("late"));
    for (int i = 0; i < 6; ++i) {
        PlayThrough();
        EXPECT_NE(audio->Animation()->name(), "late") << "the shuffle keeps the count it was made with";
    }
}

TEST_F(MeshAudioAnimatorTest, TheSoundsOfAFrameStartWhenThePlayingAnimatorShowsIt) {
    audio->m_AudioAnimations = {Sound("pop")};
    // Frame 1 is the one with the sound, so the silence comes from the animator not playing and
    // not from the choice of frame.
    animator->Jump(1);
    EXPECT_TRUE(Playing().empty()) << "a jump while not playing plays nothing";
    animator->Play(0);
    EXPECT_TRUE(Playing().empty()) << "frame 0 has no sound";
    Frames(8); // 10 frames a second: frame 1 shows after 0.1 s
    ASSERT_EQ(Playing(), std::vector<std::string>{"pop"});
    auto player = animator->GetComponentInChildren<VumoAudio::AudioPlayer>();
    EXPECT_FLOAT_EQ(player->Source()->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(player->Source()->volume(), 0.5f);
    EXPECT_FALSE(player->Source()->loop());
}

TEST_F(MeshAudioAnimatorTest, LoopingSoundsStopWithTheAnimationOnlyWhenAsked) {
    for (bool stopWithAnimation : {false, true}) {
        audio->m_StopAudioWithAnimation = stopWithAnimation;
        // The new list has one entry like the one before it, so it still fits the shuffle, which
        // keeps its first count. Distinct names keep the two passes apart.
        audio->m_AudioAnimations = {Sound(stopWithAnimation ? "hum2" : "hum1", true)};
        animator->Play(0);
        Frames(8);
        ASSERT_FALSE(Playing().empty());
        animator->Stop();
        EXPECT_EQ(Playing().empty(), stopWithAnimation) << stopWithAnimation;
        // In the first pass the hum outlives the animation. Left running, it would make the second
        // pass find a sound still playing after the stop.
        for (auto& p : animator->GetComponentsInChildren<VumoAudio::AudioPlayer>()) p->Stop();
    }
}

TEST_F(MeshAudioAnimatorTest, WithoutAudioAnimationsNothingPlays) {
    PlayThrough();
    EXPECT_FALSE(audio->Animation());
    EXPECT_TRUE(Playing().empty());
}

TEST_F(MeshAudioAnimatorTest, TheAppsConsoleGroupCollectsTheLinesLoggedWithIt) {
    auto context = PipkinBundle::Utils::DebugContext::Pipkin();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->name(), "AutoGroupContext-Pipkin");
    EXPECT_EQ(PipkinBundle::Utils::DebugContext::Pipkin(), context);
    Debug::Log("[Test] filed under the app", context.get());
    Debug::Log("[Test] filed nowhere");
    // The group is found under the plain app name, without the prefix that the context object's
    // own name carries.
    const auto* group = VumoDebug::ConsoleGroupSlot::Instance()->FindGroup("Pipkin");
    ASSERT_NE(group, nullptr);
    // An exact comparison, so the line logged without a context must be absent from the group.
    EXPECT_EQ(group->lines, std::vector<std::string>{"[Test] filed under the app"});
    Object::DestroyImmediate(context);
    auto again = PipkinBundle::Utils::DebugContext::Pipkin();
    ASSERT_TRUE(again) << "made again when destroyed";
    // The old reference still stands for the destroyed object, so the inequality shows that a new
    // context was made and not the old one handed out again.
    EXPECT_NE(again, context);
}

} // namespace
