// The room reverb of a mixer group: a click leaves a tail that rises with the level in millibels
// and dies away, the dry sound is kept, off means no tail at all, and a description sets and
// exposes the level by name.
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerLoader.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/tests/AudioEngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kSecond = Mixer::kSampleRate;

// Two seconds whose first frame is 0.5 and every other one silent.
std::shared_ptr<const AudioClipData> Click() {
    std::vector<float> s(2 * kSecond, 0.0f);
    s[0] = 0.5f;
    return AudioClipData::Create("click", 1, kAudioMixerRate, s);
}

// Root mean square of both channels over frames [from, to) of `out`.
double Rms(const std::vector<float>& out, int from, int to) {
    double sum = 0.0;
    for (int i = 2 * from; i < 2 * to; ++i) sum += static_cast<double>(out[i]) * out[i];
    return std::sqrt(sum / (2.0 * (to - from)));
}

struct Tail {
    float first;  // the click's own frame
    double early; // 0.1 s to 0.4 s after it
    double late;  // 1.0 s to 1.3 s after it
};

Tail ClickThrough(Mixer& mixer, const std::shared_ptr<AudioMixerGroup>& group) {
    auto voice = mixer.CreateVoice();
    voice->SetClip(Click());
    voice->SetOutputAudioMixerGroup(group);
    voice->Play();
    const auto out = mixer.Render(2 * kSecond);
    return {out[0], Rms(out, kSecond / 10, 4 * kSecond / 10), Rms(out, kSecond, 13 * kSecond / 10)};
}

TEST(AudioReverb, AClickLeavesATailThatRisesWithTheLevelAndDiesAway) {
    struct Case {
        float millibels;
        double minEarly, maxEarly;
    };
    // The wet level is ten times larger for each 2000 mB.
    const Case cases[] = {
        {AudioMixerGroup::kReverbOffMb, 0.0, 0.0}, {-4000, 3e-5, 7e-5}, {-2000, 3e-4, 7e-4}, {0, 3e-3, 7e-3}};
    double previous = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.millibels << " mB");
        Mixer mixer;
        auto asset = mixer.CreateAudioMixer("Music");
        auto group = asset->AddGroup("Radio");
        ASSERT_TRUE(asset->ExposeParameter("reverb", group, AudioMixerParameterTarget::Reverb));
        ASSERT_TRUE(asset->SetFloat("reverb", c.millibels));
        EXPECT_FLOAT_EQ(group->ReverbLevel(), c.millibels);
        const Tail tail = ClickThrough(mixer, group);
        EXPECT_FLOAT_EQ(tail.first, 0.5f); // the dry click is kept as it was
        EXPECT_GE(tail.early, c.minEarly);
        EXPECT_LE(tail.early, c.maxEarly);
        if (previous > 0.0) {
            EXPECT_NEAR(tail.early / previous, 10.0, 0.1);
        }
        EXPECT_LE(tail.late, tail.early * 0.01); // about a second of ring, then it has gone
        if (c.millibels == AudioMixerGroup::kReverbOffMb) {
            EXPECT_EQ(tail.late, 0.0);
        }
        previous = tail.early;
    }
}

TEST(AudioReverb, TurnedOffTheTailStopsAndTurnedUpAgainItStartsFromSilence) {
    Mixer mixer;
    auto asset = mixer.CreateAudioMixer("Music");
    auto group = asset->AddGroup("Radio");
    group->SetReverbLevel(0.0f);
    auto voice = mixer.CreateVoice();
    voice->SetClip(Click());
    voice->SetOutputAudioMixerGroup(group);
    voice->Play();
    mixer.Render(kSecond / 10);
    group->SetReverbLevel(-20000.0f); // clamped to off
    EXPECT_FLOAT_EQ(group->ReverbLevel(), AudioMixerGroup::kReverbOffMb);
    for (float s : mixer.Render(kSecond / 10)) ASSERT_EQ(s, 0.0f);
    group->SetReverbLevel(0.0f);
    for (float s : mixer.Render(kSecond / 10)) ASSERT_EQ(s, 0.0f);
    group->SetReverbLevel(5000.0f);
    EXPECT_FLOAT_EQ(group->ReverbLevel(), AudioMixerGroup::kReverbMaxMb);
}

class AudioReverbLoaderTest : public audio_test::AudioEngineFixture {};

TEST_F(AudioReverbLoaderTest, ADescriptionSetsAGroupsReverbAndExposesIt) {
    std::string error;
    auto mixer = AudioMixerLoader::FromJson(R"({
      "groups": [ { "path": "Master/Music", "reverb": -4000 } ],
      "exposed": [ { "name": "reverb", "group": "Master/Music", "property": "reverb" } ]
    })",
                                            "Music", error);
    ASSERT_TRUE(mixer) << error;
    const auto music = mixer->FindMatchingGroups("Master/Music").front();
    EXPECT_FLOAT_EQ(music->ReverbLevel(), -4000.0f);
    ASSERT_TRUE(mixer->SetFloat("reverb", 2000.0f));
    EXPECT_FLOAT_EQ(music->ReverbLevel(), 2000.0f);
    ASSERT_TRUE(mixer->ClearFloat("reverb"));
    EXPECT_FLOAT_EQ(music->ReverbLevel(), -4000.0f);
    EXPECT_FALSE(
        AudioMixerLoader::FromJson(R"({ "groups": [ { "path": "Master/Music", "reverb": "wet" } ] })", "Bad", error));
}

} // namespace
} // namespace engine
