// The customers' sounds in the real restaurant scene: the voice still speaking fades out over 0.2 s
// as the next starts, an effect sounds alongside the voice, and at a sub-station the customer's
// level is the fixed tool level and its pan tells only how far it stands from the room's middle.
#include "games/sushi/customers/Character.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class CustomerAudioTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        ASSERT_NE(game->characterManager, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return game->characterManager->GetActiveCharacter() != nullptr; }, 2.0));
        customer = game->characterManager->GetActiveCharacter();
    }
    engine::Ref<Character> customer;
};

TEST_F(CustomerAudioTest, TheVoiceSpeakingFadesOutOverAFifthOfASecondAsTheNextStarts) {
    ASSERT_NO_FATAL_FAILURE(RestAt(StationType::Serving));
    CharacterAudio& audio = *customer->characterAudio;
    ASSERT_TRUE(audio.playSound) << "the scene gives the customer its voice";
    audio.PlayVoice("greeting");
    const CharacterAudio::Sounding first = audio.lastSound;
    ASSERT_TRUE(first.source) << "the greeting is built and sounds";
    ASSERT_TRUE(CharacterAudio::IsLive(first));
    // An effect sounds alongside the voice, in its own channel.
    audio.PlayEffect("spicy");
    EXPECT_TRUE(CharacterAudio::IsLive(audio.lastSFX));
    EXPECT_TRUE(CharacterAudio::IsLive(first)) << "an effect does not cut the voice";

    audio.PlayVoice("goodbye");
    const CharacterAudio::Sounding second = audio.lastSound;
    ASSERT_TRUE(CharacterAudio::IsLive(second));
    EXPECT_NE(second.source, first.source);
    ASSERT_TRUE(first.source->Source);
    const float startVolume = first.source->Source->volume();
    Frames(6); // 0.1 s: half way down
    EXPECT_TRUE(CharacterAudio::IsLive(first));
    EXPECT_LT(first.source->Source->volume(), startVolume);
    Frames(7); // past 0.2 s, with a frame to spare: gone
    EXPECT_FALSE(CharacterAudio::IsLive(first)) << "the first voice has faded out";
    EXPECT_TRUE(CharacterAudio::IsLive(second)) << "the second speaks on";
    // A faded record is neither faded again nor re-levelled.
    CharacterAudio::FadeOutLastSound(first);
    CharacterAudio::SetAudioLevel(first, 1.0f, 1.0f);
    EXPECT_NE(first.source->Source->panStereo(), 1.0f);
}

TEST_F(CustomerAudioTest, TheWalkingLoopSoundsWhileTheCustomerWalksInAndFadesWhenItStops) {
    CharacterAudio& audio = *customer->characterAudio;
    ASSERT_TRUE(FramesUntil(
        [&] {
            auto it = audio.loopSources.find("walkingLoop");
            return it != audio.loopSources.end() && it->second && it->second->PlayingLoop;
        },
        5.0))
        << "the customer's steps sound as it comes in";
    const auto steps = audio.loopSources["walkingLoop"];
    // At the fridge the steps stop; no longer asked for, the loop falls off and its source goes back
    // to the player. (The walk's own clip asks again on each of its loops, so only its stop ends it.)
    ASSERT_TRUE(FramesUntil([&] { return !audio.walkLoop; }, 20.0)) << "the customer stops at the fridge";
    // (before it sets off again for the counter)
    const auto stopped = [&] { return !steps->PlayingLoop || steps->CurrentLoop == nullptr; };
    ASSERT_TRUE(FramesUntil([&] { return stopped() || audio.walkLoop; }, 5.0));
    EXPECT_TRUE(stopped()) << "the steps fell silent while it stood";
}

TEST_F(CustomerAudioTest, AtASubStationTheLevelIsTheToolLevelAndThePanTheDistanceFromTheMiddle) {
    ASSERT_NO_FATAL_FAILURE(RestAt(StationType::Cutting));
    CharacterAudio& audio = *customer->characterAudio;
    auto pivot = engine::GameObject::Create("TestSoundPivot");
    audio.pivot = pivot->transform();
    const struct {
        float x, pan;
    } cases[] = {{0.0f, -0.5f}, {9.0f, 0.0f}, {-9.0f, 0.0f}, {18.0f, 0.5f}, {-27.0f, 1.0f}, {40.0f, 1.0f}};
    for (const auto& c : cases) {
        pivot->transform()->SetPosition({c.x, 3.0f, -7.0f});
        Frames(15); // a full pan jump takes 0.2 s (10 a second), a frame to spare
        EXPECT_NEAR(audio.GetAudioPan(), c.pan, 1e-4f) << "x " << c.x;
        EXPECT_NEAR(audio.GetAudioVolume(), audio.toolAudioVolumeTarget, 1e-4f) << "x " << c.x;
    }
    // The level moves at 5 a second: from silence it takes 0.2 s to reach full.
    audio.toolAudioVolumeTarget = 1.0f;
    Frames(15);
    ASSERT_NEAR(audio.GetAudioVolume(), 1.0f, 1e-4f);
    audio.toolAudioVolumeTarget = 0.0f;
    Frames(6); // 0.1 s
    EXPECT_NEAR(audio.GetAudioVolume(), 0.5f, 5.0f / 60.0f + 1e-4f);
    EXPECT_GT(audio.GetAudioVolume(), 0.0f);
    audio.pivot = nullptr;
    engine::Object::Destroy(pivot);
}

} // namespace
} // namespace Maroki
