// Mixer assets: group volumes in decibels, exposed parameters, group pitch and filters,
// group paths, routing into other mixers, and the lifetime of groups.
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/tests/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Renders real audio through a Mixer and judges mixer assets by the samples that come out. A test
// builds groups on the shared asset, routes a steady 0.5 voice to one of them with Tone, changes a
// setting and reads the level with Settled, so the result is 0.5 times the gains along the way.
// The pitch and filter tests make their own voices, since they need a clip position or a sine to
// look at. A setting shows only in audio rendered after it.
class AudioMixerTest : public ::testing::Test {
protected:
    // A playing voice of constant 0.5 routed to `group`.
    std::unique_ptr<AudioVoice> Tone(const std::shared_ptr<AudioMixerGroup>& group, int frames = 48000) {
        auto v = mixer.CreateVoice();
        v->SetClip(audio_test::ConstantClip(frames, 0.5f, 0.5f, 1));
        EXPECT_TRUE(v->SetOutputAudioMixerGroup(group));
        v->Play();
        return v;
    }
    // The left output after a block that lets ramps settle.
    float Settled() {
        // A gain change is spread over a ramp, so this block is thrown away and the level is read
        // from the frame after it.
        mixer.Render(Mixer::kBlockFrames);
        return mixer.Render(1)[0];
    }
    // Declared before asset, whose initializer calls it; members are destroyed in reverse, so the
    // asset reference goes before the mixer.
    Mixer mixer;
    std::shared_ptr<AudioMixer> asset = mixer.CreateAudioMixer("Game");
};

TEST_F(AudioMixerTest, GroupVolumesScaleInDecibelsAndMultiplyDownTheTree) {
    auto sfx = asset->AddGroup("SFX");
    auto steps = asset->AddGroup("Steps", sfx);
    auto v = Tone(steps);
    EXPECT_FLOAT_EQ(Settled(), 0.5f);
    // -6.0206 dB is 10^(-6.0206/20) = 0.5. Set on the parent it halves the child's voice to 0.25,
    // and the same on the child halves it again to 0.125.
    sfx->SetVolume(-6.0206f);
    EXPECT_NEAR(Settled(), 0.25f, 1e-4f);
    steps->SetVolume(-6.0206f);
    EXPECT_NEAR(Settled(), 0.125f, 1e-4f);
    // By the formula alone -80 dB would still leave 0.125 x 0.0001 = 0.0000125; the exact zero
    // shows that this level counts as silence.
    asset->Master()->SetVolume(-80.0f);
    EXPECT_EQ(Settled(), 0.0f);
    asset->Master()->SetVolume(-200.0f);
    EXPECT_FLOAT_EQ(asset->Master()->Volume(), AudioMixerGroup::kMinVolumeDb);
}

TEST_F(AudioMixerTest, ExposedVolumeIsSetReadAndClearedByName) {
    auto music = asset->AddGroup("Music");
    music->SetVolume(-3.0f);
    ASSERT_TRUE(asset->ExposeParameter("MusicVolume", music, AudioMixerParameterTarget::Volume));
    EXPECT_FALSE(asset->ExposeParameter("MusicVolume", music, AudioMixerParameterTarget::Pitch)); // name taken
    auto v = Tone(music);

    // -20 dB is a factor of 0.1, so the voice is heard at 0.5 x 0.1 = 0.05.
    EXPECT_TRUE(asset->SetFloat("MusicVolume", -20.0f));
    float value = 0.0f;
    EXPECT_TRUE(asset->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -20.0f);
    EXPECT_NEAR(Settled(), 0.05f, 1e-5f);

    EXPECT_TRUE(asset->SetFloat("MusicVolume", -500.0f)); // clamped to silence
    EXPECT_EQ(Settled(), 0.0f);

    // Clearing goes back to the -3 dB the group had before SetFloat, not to 0 dB.
    EXPECT_TRUE(asset->ClearFloat("MusicVolume"));
    EXPECT_TRUE(asset->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -3.0f);

    EXPECT_FALSE(asset->SetFloat("Nope", 1.0f));
    EXPECT_FALSE(asset->GetFloat("Nope", value));
    EXPECT_FALSE(asset->ClearFloat("Nope"));
    // The refused second exposure and the calls with an unknown name have left no entry behind.
    EXPECT_EQ(asset->ExposedParameters(), std::vector<std::string>{"MusicVolume"});
}

TEST_F(AudioMixerTest, ExposedPitchChangesThePlaybackRateBelowTheGroup) {
    auto photo = asset->AddGroup("PhotoAffected");
    auto inner = asset->AddGroup("Inner", photo);
    ASSERT_TRUE(asset->ExposeParameter("PhotoAffectedPitch", photo, AudioMixerParameterTarget::Pitch));
    auto v = mixer.CreateVoice();
    v->SetClip(audio_test::RampClip(4800));
    v->SetOutputAudioMixerGroup(inner);
    v->SetPitch(2.0f);
    asset->SetFloat("PhotoAffectedPitch", 0.25f); // 2 x 0.25: half speed
    v->Play();
    // 4800 output frames at rate 0.5 move the clip on by 2400. The exposed pitch sits on the outer
    // group while the voice plays in the inner one, so the rate carries down the tree.
    mixer.Render(4800);
    EXPECT_EQ(v->timeSamples(), 2400);
    asset->SetFloat("PhotoAffectedPitch", 0.0f); // standstill holds the sound
    mixer.Render(4800);
    EXPECT_TRUE(v->isPlaying());
    EXPECT_EQ(v->timeSamples(), 2400);
}

TEST_F(AudioMixerTest, ExposedFilterCutOffsShapeTheSound) {
    auto ambience = asset->AddGroup("Ambience");
    ASSERT_TRUE(asset->ExposeParameter("LowpassCutoffFreq", ambience, AudioMixerParameterTarget::LowpassCutoff));
    ASSERT_TRUE(asset->ExposeParameter("HighpassCutoffFreq", ambience, AudioMixerParameterTarget::HighpassCutoff));
    struct Case {
        double tone;
        float lowpass, highpass;
        double minGain, maxGain;
    };
    for (Case c : {Case{8000, 22000, 10, 0.99, 1.01}, // both off: unchanged
                   Case{8000, 500, 10, 0.0, 0.02},    // high tone under a low-pass
                   Case{100, 500, 10, 0.95, 1.05},    // low tone passes the low-pass
                   Case{100, 22000, 2000, 0.0, 0.01}, // low tone under a high-pass
                   Case{8000, 22000, 2000, 0.95, 1.05}}) {
        SCOPED_TRACE(::testing::Message() << c.tone << " Hz, lp " << c.lowpass << ", hp " << c.highpass);
        // Both cut-offs are set in each case because the group is shared and would keep the
        // previous case's values.
        asset->SetFloat("LowpassCutoffFreq", c.lowpass);
        asset->SetFloat("HighpassCutoffFreq", c.highpass);
        auto v = mixer.CreateVoice();
        v->SetClip(audio_test::SineClip(c.tone, 24000));
        v->SetOutputAudioMixerGroup(ambience);
        v->Play();
        const auto out = mixer.Render(24000);
        // 0.5 / sqrt(2), about 0.354, is the RMS of a sine of amplitude 0.5, so a gain of 1 means
        // the tone came through unaltered.
        const double gain = audio_test::Rms(out, 0, 4800) / (0.5 / std::sqrt(2.0));
        EXPECT_GE(gain, c.minGain);
        EXPECT_LE(gain, c.maxGain);
    }
}

TEST_F(AudioMixerTest, PlainExposedValuesAreStored) {
    // Without a group or target the name is just a stored number, and the value given here is what
    // ClearFloat restores.
    ASSERT_TRUE(asset->ExposeParameter("reverb", -10000.0f));
    EXPECT_TRUE(asset->SetFloat("reverb", -2000.0f));
    float value = 0.0f;
    EXPECT_TRUE(asset->GetFloat("reverb", value));
    EXPECT_FLOAT_EQ(value, -2000.0f);
    EXPECT_TRUE(asset->ClearFloat("reverb"));
    asset->GetFloat("reverb", value);
    EXPECT_FLOAT_EQ(value, -10000.0f);
}

TEST_F(AudioMixerTest, GroupsAreFoundByPath) {
    auto sfx = asset->AddGroup("SFX");
    auto steps = asset->AddGroup("Steps", sfx);
    auto music = asset->AddGroup("Music");
    EXPECT_EQ(steps->Path(), "Master/SFX/Steps");
    auto names = [&](std::string_view query) {
        std::vector<std::string> out;
        for (const auto& g : asset->FindMatchingGroups(query)) out.push_back(g->Path());
        return out;
    };
    // A full path matches the group itself and those below it, parent first.
    EXPECT_EQ(names("Master/SFX"), (std::vector<std::string>{"Master/SFX", "Master/SFX/Steps"}));
    EXPECT_EQ(names("Music"), (std::vector<std::string>{"Master/Music"}));
    // Master, SFX, Steps and Music: the root matches the whole tree, and so does an empty query.
    EXPECT_EQ(names("Master").size(), 4u);
    EXPECT_EQ(names("").size(), 4u);
    // Names match as a whole, so the first letters of SFX find nothing.
    EXPECT_TRUE(names("Master/SF").empty());
    EXPECT_EQ(steps->audioMixer(), asset);
}

TEST_F(AudioMixerTest, AMixerCanOutputIntoAnotherMixersGroupButNotIntoALoop) {
    auto ui = mixer.CreateAudioMixer("UI");
    auto quiet = asset->AddGroup("Quiet");
    quiet->SetVolume(-6.0206f);
    ASSERT_TRUE(ui->SetOutputAudioMixerGroup(quiet));
    EXPECT_EQ(ui->outputAudioMixerGroup(), quiet);
    auto v = Tone(ui->Master());
    EXPECT_NEAR(Settled(), 0.25f, 1e-4f);

    EXPECT_FALSE(asset->SetOutputAudioMixerGroup(ui->Master())); // Game -> UI -> Game
    // A mixer feeding its own group is the shortest loop.
    EXPECT_FALSE(ui->SetOutputAudioMixerGroup(ui->Master()));
    EXPECT_EQ(ui->AddGroup("Stray", quiet), nullptr); // another mixer's group as parent

    // Groups belong to the Mixer they were made from: neither a voice nor an asset of one accepts
    // a group of another.
    Mixer other;
    auto foreign = other.CreateAudioMixer("Other");
    EXPECT_FALSE(v->SetOutputAudioMixerGroup(foreign->Master()));
    EXPECT_FALSE(ui->SetOutputAudioMixerGroup(foreign->Master()));
}

TEST_F(AudioMixerTest, AGroupLivesWhileAVoiceStillRoutesToIt) {
    auto music = asset->AddGroup("Music");
    music->SetVolume(-6.0206f);
    auto v = Tone(music);
    music.reset();
    asset.reset(); // the asset is gone; the voice still holds its group and the group its master
    EXPECT_NEAR(Settled(), 0.25f, 1e-4f);
    // The group's link back to its asset does not keep the asset alive, yet the path still reads
    // in full because the master is held.
    EXPECT_EQ(v->outputAudioMixerGroup()->audioMixer(), nullptr);
    EXPECT_EQ(v->outputAudioMixerGroup()->Path(), "Master/Music");
    v->SetOutputAudioMixerGroup(nullptr); // releases the last reference
    EXPECT_FLOAT_EQ(Settled(), 0.5f);
}

} // namespace
} // namespace engine
