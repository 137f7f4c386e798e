// The audio manager over the engine's mixer in manual render mode: pooled players, completion
// and the pause, frame-counted fades of the master volume and of players, and the singleton.
#include "framework/presentation/Audio/AudioManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace VumoAudio;

namespace {

// Works with two separate clocks: AudioEngine::Render moves the mixer on, and Frames lets
// components notice what the mixer did. A test can therefore stand between the end of a sound and
// the moment its player completes. The manager is fetched in SetUp once the base fixture is up.
// Pooling is read from where a player's transform hangs: under the manager, a caller's parent or
// the pool. Fade lengths follow from the 60 frames per second set here.
class AudioManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioEngine::SetManualRender(true);
        Application::SetTargetFrameRate(60);
        manager = AudioManager::Instance();
    }
    // A short mono clip (10 ms at the mixer's rate).
    static Ref<AudioClip> Clip(int frames = 480) {
        return AudioClip::Create("beep", 1, kAudioMixerRate, std::vector<float>(static_cast<size_t>(frames), 0.25f));
    }
    // Lets the mixer play past every short clip, then runs a frame so players notice.
    void PlayOut() {
        // 2048 frames run well past the 480 of a default clip but fall far short of the 48000 or
        // more that some tests use to keep a sound going.
        AudioEngine::Render(2048);
        Frames(1);
    }
    int PoolSize() { return manager->AudioPlayerPool()->childCount(); }

    Ref<AudioManager> manager;
};

TEST_F(AudioManagerTest, PlayersArePooledAndReused) {
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->gameObject()->name(), "AudioManager");
    EXPECT_TRUE(manager->GetComponent<AudioListener>());
    auto clip = Clip();
    auto first = manager->Play(clip);
    auto second = manager->Play(clip);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform()->parent(), manager->transform()) << "no parent: under the manager, not the pool";
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(PoolSize(), 0);

    std::vector<Ref<AudioPlayer>> completed;
    // Set on the first player only, so the list gets one entry although both players finish and
    // return to the pool.
    first->PlaybackCompleteDelegate = [&](Ref<AudioPlayer> p) { completed.push_back(p); };
    PlayOut();
    EXPECT_EQ(completed, std::vector<Ref<AudioPlayer>>{first});
    EXPECT_EQ(PoolSize(), 2);
    EXPECT_FALSE(first->gameObject()->activeInHierarchy());
    EXPECT_FALSE(first->Source()->clip()) << "the source is reset when pooled";

    auto parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({3, 4, 5});
    auto again = manager->Play(clip, parent->transform());
    auto andAgain = manager->Play(clip);
    EXPECT_TRUE(again == first || again == second);
    EXPECT_TRUE(andAgain == first || andAgain == second);
    EXPECT_EQ(PoolSize(), 0) << "no new player was made";
    EXPECT_EQ(again->transform()->position(), (Vector3{3, 4, 5}));
    EXPECT_FALSE(manager->Play(Ref<AudioClip>()));
}

TEST_F(AudioManagerTest, NoCompletionDuringThePauseAndStopDisarms) {
    auto player = manager->Play(Clip());
    int completions = 0;
    player->PlaybackCompleteDelegate = [&](Ref<AudioPlayer>) { ++completions; };
    // None of the clip has been rendered yet, so it must still complete exactly once after the
    // pause is lifted.
    Engine::Pause(true);
    Frames(3);
    EXPECT_EQ(completions, 0) << "a sound halted by the pause is not finished";
    Engine::Pause(false);
    PlayOut();
    EXPECT_EQ(completions, 1);

    // Stop on a player whose sound already ended keeps it armed: it still completes.
    auto other = manager->Play(Clip());
    // Renders without running a frame: the sound is over in the mixer, but the player has not
    // noticed yet.
    AudioEngine::Render(2048);
    other->Stop();
    EXPECT_TRUE(other->PlaybackCompleteEnabled);
    Frames(1);
    EXPECT_FALSE(other->PlaybackCompleteEnabled);
    EXPECT_EQ(other->transform()->parent(), manager->AudioPlayerPool());

    // Stopped while playing: it neither completes nor goes back by itself.
    auto stopped = manager->Play(Clip(48000));
    // Nothing of this clip has been rendered, so Stop lands on a live sound and disarms the
    // completion that would have pooled the player.
    stopped->Stop();
    PlayOut();
    EXPECT_EQ(stopped->transform()->parent(), manager->transform());
}

TEST_F(AudioManagerTest, MasterFadesCountFramesAtTheTargetRate) {
    AudioListener::SetVolume(0.8f);
    int completions = 0;
    // A From of -1 starts at the current volume, here 0.8. A master fade belongs to no player, so
    // its callback receives a null one.
    manager->FadeVolume(-1.0f, 0.0f, 0.5f, [&](Ref<AudioPlayer> p) {
        EXPECT_FALSE(p);
        ++completions;
    });
    EXPECT_FLOAT_EQ(manager->Volume(), 0.8f) << "the first step sets From at once";
    // Long frames change nothing: 0.5 s at a target of 60 is 30 steps.
    Frames(15, 0.1);
    // 15 of 30 steps leave half of 0.8. At 0.1 s a frame 1.5 s have passed, so a fade timed by the
    // clock would be long over.
    EXPECT_NEAR(manager->Volume(), 0.4f, 1e-5f); // halfway through the ease
    // Ends at step 29, so volume and callback are checked on both sides of the last step.
    Frames(14, 0.1);
    EXPECT_GT(manager->Volume(), 0.0f);
    EXPECT_EQ(completions, 0);
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(manager->Volume(), 0.0f);
    EXPECT_EQ(completions, 1);
    Frames(5);
    EXPECT_FLOAT_EQ(manager->Volume(), 0.0f) << "nothing restores the volume by itself";

    // A fade of no duration: From now, To and the completion at the next frame.
    manager->FadeVolume(0.2f, 0.9f, 0.0f, [&](Ref<AudioPlayer>) { ++completions; });
    EXPECT_FLOAT_EQ(manager->Volume(), 0.2f);
    Frames(1);
    EXPECT_FLOAT_EQ(manager->Volume(), 0.9f);
    EXPECT_EQ(completions, 2);
}

TEST_F(AudioManagerTest, ASecondFadeReplacesTheFirstWhoseCompletionIsNeverCalled) {
    std::vector<int> done;
    manager->FadeVolume(1, 0, 0.5f, [&](Ref<AudioPlayer>) { done.push_back(1); });
    Frames(5);
    // This fade takes 6 steps. The 5 + 40 frames also run past the 30 steps of the first one, so
    // its callback would have come by now.
    manager->FadeIn(0.1f);
    Frames(40);
    EXPECT_TRUE(done.empty());
    EXPECT_FLOAT_EQ(manager->Volume(), 1.0f);

    auto player = manager->Play(Clip(48000 * 2));
    player->FadeVolume(1, 0, 0.5f, [&](Ref<AudioPlayer>) { done.push_back(2); });
    Frames(3);
    player->FadeVolume(-1, 0.5f, 0.1f, [&](Ref<AudioPlayer> p) {
        EXPECT_EQ(p, player);
        done.push_back(3);
    });
    Frames(10);
    EXPECT_EQ(done, std::vector<int>{3});
    EXPECT_FLOAT_EQ(player->Volume(), 0.5f);

    // Play stops a running fade; an inactive player does not fade at all.
    player->FadeVolume(0.5f, 0, 1, [&](Ref<AudioPlayer>) { done.push_back(4); });
    // The fade has already set 0.5 as its first value, and its 60 steps would fit into the 70
    // frames below. An unchanged volume and no 4 in the list show that Play ended it.
    player->Play();
    Frames(70);
    EXPECT_FLOAT_EQ(player->Volume(), 0.5f);
    player->gameObject()->SetActive(false);
    // With no duration an active player would complete at the next frame, so two frames are enough
    // to show that no fade ran.
    player->FadeVolume(0, 1, 0, [&](Ref<AudioPlayer>) { done.push_back(5); });
    Frames(2);
    EXPECT_EQ(done, std::vector<int>{3});
}

TEST_F(AudioManagerTest, APlayerOfAnExistingSourceIsNeverPooled) {
    auto go = GameObject::Create("Own");
    auto source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    EXPECT_FALSE(manager->Play(source, nullptr)) << "a source without a clip";
    source->SetClip(Clip());
    auto player = manager->Play(source, nullptr);
    ASSERT_TRUE(player);
    // The player sits on the caller's own object, which must not be handed out for other sounds.
    // Play still moves that object under the manager.
    EXPECT_TRUE(player->DontPool);
    EXPECT_EQ(player->gameObject(), go);
    PlayOut();
    EXPECT_EQ(player->transform()->parent(), manager->transform());
    EXPECT_EQ(PoolSize(), 0);
}

TEST_F(AudioManagerTest, ACopiedPlayerDrivesItsOwnSourceAndIsNotArmed) {
    // A game copies an object while a sound plays under it.
    auto parent = GameObject::Create("Parent");
    auto player = manager->Play(Clip(), parent->transform());
    ASSERT_TRUE(player);
    std::vector<Ref<AudioPlayer>> completed;
    player->PlaybackCompleteDelegate = [&](Ref<AudioPlayer> p) { completed.push_back(p); };
    // Asks for the source before copying, so the check on the copy also covers a player whose
    // source has already been looked up.
    player->Source();

    auto copyParent = Object::Instantiate(parent);
    auto copy = copyParent->GetComponentInChildren<AudioPlayer>(true);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Source()->gameObject(), copy->gameObject());
    EXPECT_FALSE(copy->PlaybackCompleteEnabled);
    PlayOut();
    EXPECT_EQ(completed, std::vector<Ref<AudioPlayer>>{player});
    EXPECT_EQ(PoolSize(), 1) << "only the player that was asked to play goes back to the pool";
}

TEST_F(AudioManagerTest, OneManagerServesAndNoneAfterQuit) {
    // A Ref tests false once its object is destroyed, which is how the removal shows here and at
    // the end of the test.
    auto second = GameObject::Create("Second")->AddComponent<AudioManager>();
    Frames(1);
    EXPECT_FALSE(second) << "a second manager removes itself";
    EXPECT_EQ(AudioManager::Instance(), manager);

    auto player = manager->Play(Clip());
    // Quits while a sound is pending, so the player completes with no pool to return to.
    AudioManager::SetState(AudioManagerState::Quit);
    EXPECT_FALSE(AudioManager::Instance());
    PlayOut();
    EXPECT_FALSE(player) << "with no manager a completing player is destroyed";
}

} // namespace
