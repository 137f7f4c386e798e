// The clip asset: made from samples, loaded as the asset kind "audio" from a real bundle file and
// played, refused when its bytes are no sound, and its samples unloaded and loaded again.
#include "engine/audio/AudioClip.h"

#include "engine/audio/tests/AudioEngineFixture.h"
#include "engine/core/AssetBundle.h"
#include "engine/io/BundleWriter.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using audio_test::MakeWav;
using audio_test::WavEncoding;

class AudioClipTest : public audio_test::AudioEngineFixture {
protected:
    // A bundle holding `entries` (asset path, bytes) of the kind "audio".
    std::filesystem::path WriteBundle(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries) {
        BundleWriter writer;
        for (const auto& [path, bytes] : entries)
            EXPECT_TRUE(writer.Add(path, "audio", std::string(bytes.begin(), bytes.end())));
        const auto path = home() / "sounds";
        EXPECT_TRUE(writer.WriteTo(path));
        return path;
    }
    // Mono 16-bit samples at 24 kHz: 0.25 for the first half, -0.25 for the second.
    static std::vector<std::uint8_t> StepWav(int frames) {
        // At 24 kHz each frame becomes two at the mixer rate, so with 4800 frames the step from
        // 0.25 to -0.25 is heard at mixer frame 4800.
        std::vector<float> s(static_cast<std::size_t>(frames), 0.25f);
        for (int i = frames / 2; i < frames; ++i) s[i] = -0.25f;
        return MakeWav(WavEncoding::Pcm, 16, 1, 24000, s);
    }
};

TEST_F(AudioClipTest, CreateKeepsTheFactsOfItsSamples) {
    // Samples are interleaved, so 2 * 22050 values are 22050 stereo frames, one second.
    std::vector<float> stereo(2 * 22050, 0.1f);
    auto clip = AudioClip::Create("hum", 2, 22050, stereo);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "hum");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 22050);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    EXPECT_FALSE(clip->UnloadAudioData()) << "samples made in code cannot be made again";
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);

    std::string error;
    // The 44100 values divide evenly by three, so the refusal can come only from the channel
    // count.
    EXPECT_FALSE(AudioClip::Create("bad", 3, 22050, stereo, &error));
    EXPECT_NE(error.find("channel"), std::string::npos) << error;
}

TEST_F(AudioClipTest, AnAudioAssetLoadsFromABundleAndPlays) {
    const auto path = WriteBundle({{"Assets/Games/Demo/_Resources_/Sounds/step.wav", StepWav(4800)}});
    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(bundle);
    auto clip = bundle->LoadAsset<AudioClip>("step");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "step");
    EXPECT_EQ(clip->frequency(), 24000);
    EXPECT_EQ(clip->samples(), 4800);
    EXPECT_FLOAT_EQ(clip->length(), 0.2f);
    // The short name and the full path must give the same clip object, not a second decoded copy.
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("Assets/Games/Demo/_Resources_/Sounds/step.wav"), clip);

    auto source = MakeSource(clip);
    source->Play();
    // The clip's 4800 frames become 9600 at the mixer rate, so this renders 200 frames past its
    // end.
    const auto out = Render(9800);
    // Resampled to the mixer rate: the first half near 0.25, the second near -0.25.
    EXPECT_NEAR(out[2 * 1000], 0.25f, 0.01f);
    // The output is interleaved stereo: frame k has its left sample at 2 * k and its right one
    // after it. The mono clip reaches both sides at full level, and frames 1000 and 8000 lie well
    // clear of the step at 4800.
    EXPECT_NEAR(out[2 * 1000 + 1], 0.25f, 0.01f);
    EXPECT_NEAR(out[2 * 8000], -0.25f, 0.01f);
    Frames(1);
    EXPECT_FALSE(source->isPlaying()) << "0.2 s have been rendered";
}

TEST_F(AudioClipTest, BytesThatAreNoSoundAreRefusedWithAReason) {
    // The RIFF and WAVE tags are genuine, so the data is recognised as WAV and is refused only for
    // the chunks inside.
    const std::vector<std::uint8_t> noise = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E', 'j', 'u', 'n', 'k'};
    // The writer stores the bytes without judging them, so the bundle itself opens and the refusal
    // comes when each asset is loaded.
    const auto path = WriteBundle({{"Assets/Sounds/broken.wav", noise}, {"Assets/Sounds/empty.ogg", {}}});
    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(bundle);
    for (const char* name : {"broken", "empty"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(bundle->LoadAsset<AudioClip>(name));
    }
    std::string error;
    // LoadAsset above yields just an empty reference, so the reason is read by giving the same
    // bytes to the clip directly.
    EXPECT_FALSE(AudioClip::LoadFromMemory(noise, "broken", &error));
    EXPECT_NE(error.find("broken"), std::string::npos) << error;
}

TEST_F(AudioClipTest, UnloadedSamplesLoadAgainInTheBackgroundOrWhenPlayed) {
    // A clip loaded from encoded bytes can be decoded again, so it may be unloaded, unlike one
    // made by Create. Its first half lasts 2400 mixer frames and only 101 are rendered below, so
    // the source is still at 0.25.
    auto clip = AudioClip::LoadFromMemory(StepWav(2400), "step");
    ASSERT_TRUE(clip);
    auto source = MakeSource(clip);
    source->Play();
    Render(100);

    ASSERT_TRUE(clip->UnloadAudioData());
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
    EXPECT_EQ(clip->samples(), 2400) << "the facts stay";
    EXPECT_TRUE(source->isPlaying()) << "a playing source keeps its samples";
    EXPECT_NEAR(Render(1)[0], 0.25f, 0.01f);

    EXPECT_TRUE(clip->LoadAudioData());
    // LoadAudioData returning true means only that loading has been accepted, so engine frames are
    // run until the state changes.
    EXPECT_TRUE(FramesUntil([&] { return clip->loadState() == AudioDataLoadState::Loaded; }));

    ASSERT_TRUE(clip->UnloadAudioData());
    auto other = MakeSource(clip, Vector3(0), "Other");
    other->Play();
    EXPECT_TRUE(other->isPlaying()) << "playing an unloaded clip decodes it";
    // No frame runs between Play and this check, so Play itself must have decoded the samples
    // before it returned.
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
}

} // namespace
} // namespace engine
