// Clip decoding: every WAV encoding, the resampling to the mixer rate, Ogg Vorbis and AIFF made
// by sox, and bad or cut-off data.
#include "engine/audio/AudioClipData.h"

#include "engine/audio/tests/AudioTestSupport.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>

namespace engine {
namespace {

using audio_test::MakeWav;
using audio_test::WavEncoding;

// Every clip decoded through this helper is named "test", the quoted name that the bad-data test
// looks for in the error text.
std::shared_ptr<const AudioClipData> Load(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr) {
    return AudioClipData::LoadFromMemory(std::span<const std::uint8_t>(bytes), "test", error);
}

// For literals holding zero bytes.
template <std::size_t N>
std::vector<std::uint8_t> Bytes(const char (&s)[N]) {
    // N counts the terminating zero that the compiler adds, so N - 1 drops just that one and keeps
    // zeros inside the literal. For "RIFF\x04\x00\x00\x00WAVE" this gives 12 bytes, where a length
    // found by searching for the first zero would give 5.
    return {s, s + N - 1};
}

struct WavCase {
    const char* label;
    WavEncoding encoding;
    int bits;
    int channels;
    // Largest difference allowed per sample. One 8-bit step is about 1/127 and 1e-4 is a little
    // over three 16-bit steps, while the float encodings must come back exactly and so allow 0.
    float tolerance;
};
// So a failing case says which one, with its values.
void PrintTo(const WavCase& c, std::ostream* os) {
    *os << c.label << " (encoding " << static_cast<int>(c.encoding) << ", " << c.bits << " bits, " << c.channels
        << " channels, tolerance " << c.tolerance << ")";
}

class WavEncodingTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavEncodingTest, DecodesToTheWrittenSamples) {
    const WavCase& c = GetParam();
    // These values have exact binary forms, which is what lets the float cases ask for a tolerance
    // of 0. The right channel reads two entries ahead of the left, so swapped or merged channels
    // show: stereo frame 0 is 0.0 on the left and -0.5 on the right.
    const std::vector<float> frame = {0.0f, 0.5f, -0.5f, 0.25f, -1.0f, 0.75f};
    std::vector<float> samples;
    for (int i = 0; i < 20; ++i)
        for (int ch = 0; ch < c.channels; ++ch) samples.push_back(frame[(i + ch * 2) % frame.size()]);

    std::string error;
    // Written at the mixer's own rate, so the 20 frames come back one for one and can be compared
    // by index without any resampling error.
    auto clip = Load(MakeWav(c.encoding, c.bits, c.channels, kAudioMixerRate, samples), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), kAudioMixerRate);
    EXPECT_EQ(clip->samples(), 20);
    // This must be an ASSERT: the loop below indexes mixerData() by the count of written samples
    // and would read past the end of a shorter clip.
    ASSERT_EQ(clip->mixerFrames(), 20);
    for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(clip->mixerData()[i], samples[i], c.tolerance) << i;
}

// The label becomes the last part of each test's name, so GoogleTest needs it to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Encodings, WavEncodingTest,
                         ::testing::Values(WavCase{"Pcm8Mono", WavEncoding::Pcm, 8, 1, 1.0f / 127},
                                           WavCase{"Pcm16Stereo", WavEncoding::Pcm, 16, 2, 1e-4f},
                                           WavCase{"Pcm24Mono", WavEncoding::Pcm, 24, 1, 1e-6f},
                                           WavCase{"Pcm32Stereo", WavEncoding::Pcm, 32, 2, 1e-6f},
                                           WavCase{"Float32Stereo", WavEncoding::Float, 32, 2, 0.0f},
                                           WavCase{"Float64Mono", WavEncoding::Float, 64, 1, 0.0f},
                                           WavCase{"Extensible16Stereo", WavEncoding::ExtensiblePcm, 16, 2, 1e-4f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClipData, ResamplesOnceToTheMixerRateKeepingLengthAndPitch) {
    // The mixer runs at 48000, so three of these rates are raised and 96000 is lowered. 8000 and
    // 96000 are in whole-number ratios to it, while 22050 and 44100 need fractional steps (320/147
    // and 160/147).
    for (int rate : {8000, 22050, 44100, 96000}) {
        SCOPED_TRACE(rate);
        const auto samples = audio_test::Sine(1000.0, rate, rate); // one second
        auto clip = Load(MakeWav(WavEncoding::Pcm, 16, 1, rate, samples));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->frequency(), rate);
        EXPECT_EQ(clip->samples(), rate);
        EXPECT_FLOAT_EQ(clip->length(), 1.0f);
        ASSERT_EQ(clip->mixerFrames(), kAudioMixerRate);
        // Away from the edges the resampled sine is the same tone, in phase, at the new rate.
        double worst = 0.0;
        for (int i = 1000; i < kAudioMixerRate - 1000; ++i) {
            // Comparing with the ideal wave sample by sample checks pitch, level and phase
            // together. A delay of a single mixer frame would already give errors up to about
            // 0.065 at 1000 Hz, some thirty times the limit below.
            const double ideal = 0.5 * std::sin(2.0 * std::numbers::pi * 1000.0 * i / kAudioMixerRate);
            worst = std::max(worst, std::abs(clip->mixerData()[i] - ideal));
        }
        EXPECT_LT(worst, 0.002);
    }
}

TEST(AudioClipData, StereoChannelsStayApartThroughResampling) {
    std::vector<float> samples;
    // Half a second of tone goes on the left and pure zeros on the right, so anything found on the
    // right afterwards has leaked across.
    const auto left = audio_test::Sine(440.0, 11025, 22050);
    for (float s : left) {
        samples.push_back(s);
        samples.push_back(0.0f);
    }
    auto clip = Load(MakeWav(WavEncoding::Float, 32, 2, 22050, samples));
    ASSERT_TRUE(clip);
    std::vector<float> data(clip->mixerData().begin(), clip->mixerData().end());
    // The RMS of a sine is its peak divided by the square root of two, here 0.5 / 1.414 = 0.354.
    // The right channel must stay below 1e-4, thousands of times less.
    EXPECT_NEAR(audio_test::Rms(data, 0), 0.5 / std::sqrt(2.0), 0.02);
    EXPECT_LT(audio_test::Rms(data, 1), 1e-4);
}

TEST(AudioClipData, FloatSamplesBeyondFullScaleClipAndNonNumbersAreSilent) {
    const float inf = std::numeric_limits<float>::infinity();
    // Finite values out of range are clamped to 1 or -1, however large. Infinity is not clamped
    // but becomes 0 like NaN, so a broken sample is silent instead of a full-scale click.
    const std::vector<float> samples = {3e38f, -3e38f, 2.0f, inf, std::nanf(""), 0.5f};
    std::string error;
    auto clip = Load(MakeWav(WavEncoding::Float, 32, 1, kAudioMixerRate, samples), &error);
    ASSERT_TRUE(clip) << error;
    const std::vector<float> heard(clip->mixerData().begin(), clip->mixerData().end());
    // Exact comparison works because the clip is at the mixer rate and 0.5 is exact in binary. A
    // NaN left in the data would fail here too, since NaN equals nothing.
    EXPECT_EQ(heard, (std::vector<float>{1.0f, -1.0f, 1.0f, 0.0f, 0.0f, 0.5f}));
}

TEST(AudioClipData, CreateTakesSamplesMadeInCode) {
    // 12000 frames at 24000 Hz last half a second, which is 24000 frames at the mixer rate.
    const auto samples = audio_test::Sine(200.0, 12000, 24000);
    std::string error;
    auto clip = AudioClipData::Create("beep", 1, 24000, samples, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_EQ(clip->samples(), 12000);
    EXPECT_EQ(clip->mixerFrames(), 24000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);

    // Nine samples make three whole frames of three channels, so the channel count is the one
    // thing wrong here.
    EXPECT_FALSE(AudioClipData::Create("wide", 3, 48000, std::vector<float>(9), &error));
    EXPECT_NE(error.find("channel"), std::string::npos) << error;
    // Three samples cannot fill whole stereo frames: the second frame lacks its right sample.
    EXPECT_FALSE(AudioClipData::Create("ragged", 2, 48000, std::vector<float>(3), &error));
}

class SoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so Make is never reached on a
        // machine without sox.
        if (!audio_test::HaveSox()) GTEST_SKIP() << "sox is not installed; Ogg and AIFF decoding not checked";
    }
    // Makes a file with sox and loads it.
    std::shared_ptr<const AudioClipData> Make(const std::string& file, const std::string& format, std::string* error) {
        const auto path = dir / file;
        // With -n sox reads no input and synthesises half a second of 440 Hz at half volume. The
        // format options stand before the path because sox applies them to the file that follows,
        // and the file's extension picks the container.
        if (!audio_test::Sox("-n " + format + " " + path.string() + " synth 0.5 sine 440 vol 0.5")) {
            // ADD_FAILURE records the failure and carries on, so the null return is needed. A
            // fatal ASSERT is not possible in a function that returns a value.
            ADD_FAILURE() << "sox could not write " << file;
            return nullptr;
        }
        bytes = testing::ReadFile(path);
        return AudioClipData::LoadFromFile(path, error);
    }
    testing::TempDir dir{"pipkin-audio"};
    // Contents of the file that Make wrote last, kept so that a test can cut or damage them. Each
    // successful call to Make replaces them.
    std::string bytes;
};

TEST_F(SoxTest, OggVorbisDecodesToItsLengthAndRate) {
    struct Case {
        const char* file;
        int rate;
        int channels;
    };
    for (Case c : {Case{"mono.ogg", 44100, 1}, Case{"stereo.ogg", 22050, 2}, Case{"hifi.ogg", 48000, 2}}) {
        SCOPED_TRACE(c.file);
        std::string error;
        auto clip = Make(c.file, "-r " + std::to_string(c.rate) + " -c " + std::to_string(c.channels), &error);
        ASSERT_TRUE(clip) << error;
        // A clip loaded from a file takes its name from the file without the extension: "mono.ogg"
        // becomes "mono".
        EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        // Vorbis codes sound in blocks, so the exact count holds only if the padding of the last
        // block is dropped. At 44100 Hz half a second must give 22050 frames.
        EXPECT_EQ(clip->samples(), c.rate / 2);
        EXPECT_NEAR(clip->length(), 0.5f, 1e-6f);
        EXPECT_EQ(clip->mixerFrames(), kAudioMixerRate / 2);
        std::vector<float> data(clip->mixerData().begin(), clip->mixerData().end());
        if (c.channels == 1) { // spread mono into a stereo-shaped buffer for Rms
            std::vector<float> st;
            for (float s : data) st.insert(st.end(), {s, s});
            data = st;
        }
        // Vorbis is lossy, so the loudness is checked here and not the single samples.
        EXPECT_NEAR(audio_test::Rms(data, 0, 2000), 0.5 / std::sqrt(2.0), 0.03);
    }
}

TEST_F(SoxTest, AiffDecodesToItsLengthAndRate) {
    std::string error;
    auto clip = Make("tone.aiff", "-r 32000 -c 1 -b 16", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 32000);
    EXPECT_EQ(clip->samples(), 16000);
    // 16000 frames at 32000 Hz grow by 48000 / 32000, which gives 24000.
    EXPECT_EQ(clip->mixerFrames(), 24000);
    // Plain AIFF holds integer samples, so the floating-point case needs the AIFF-C variant.
    clip = Make("tone.aifc", "-r 48000 -c 2 -e floating-point -b 32", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 24000);
}

TEST_F(SoxTest, CutOrDamagedOggNeverCrashes) {
    std::string error;
    ASSERT_TRUE(Make("whole.ogg", "-r 44100 -c 2", &error)) << error;
    const std::vector<std::uint8_t> whole(bytes.begin(), bytes.end());
    // Starts with an empty buffer and grows by 97 bytes, so the cuts fall at varied places in the
    // Ogg pages without decoding once per byte.
    for (std::size_t n = 0; n < whole.size(); n += 97) {
        std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + n);
        error.clear();
        // Either outcome is accepted, since a cut stream may still hold a playable start. What
        // fails the test is a refusal without a reason, or a crash.
        if (!Load(cut, &error)) {
            EXPECT_FALSE(error.empty()) << n;
        }
    }
    for (std::size_t at = 0; at < whole.size(); at += 131) {
        std::vector<std::uint8_t> damaged = whole;
        // XOR with a nonzero value changes each byte it touches, where writing a fixed value could
        // leave some as they were. The std::min keeps the last run of 16 inside the buffer.
        for (std::size_t k = at; k < std::min(at + 16, damaged.size()); ++k) damaged[k] ^= 0x5A;
        error.clear();
        if (!Load(damaged, &error)) {
            EXPECT_FALSE(error.empty()) << at;
        }
    }
}

struct BadCase {
    const char* label;
    std::vector<std::uint8_t> bytes;
    const char* mention; // a word the error text must carry
};

// Writes the header fields just as given, without checking them against each other, so a case can
// hold values that contradict one another.
std::vector<std::uint8_t> WavWithFmt(int format, int channels, int rate, int blockAlign, int bits, int dataBytes) {
    std::vector<std::uint8_t> out = Bytes("RIFF");
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the fmt chunk and 8 for the
    // data header, 36 in all, plus the samples.
    audio_test::PutLe(out, 36 + dataBytes, 4);
    for (char ch : std::string("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(ch));
    // Length of the fmt body, the six fields below: 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
    audio_test::PutLe(out, 16, 4);
    audio_test::PutLe(out, format, 2);
    audio_test::PutLe(out, channels, 2);
    audio_test::PutLe(out, rate, 4);
    audio_test::PutLe(out, rate * blockAlign, 4);
    audio_test::PutLe(out, blockAlign, 2);
    audio_test::PutLe(out, bits, 2);
    for (char ch : std::string("data")) out.push_back(static_cast<std::uint8_t>(ch));
    audio_test::PutLe(out, dataBytes, 4);
    out.resize(out.size() + dataBytes, 0);
    return out;
}

TEST(AudioClipData, BadDataGivesAnErrorNamingTheClip) {
    auto truncated = WavWithFmt(1, 1, 48000, 2, 16, 100);
    // The header still promises 100 bytes of samples, but only 50 are left.
    truncated.resize(truncated.size() - 50);
    auto noData = WavWithFmt(1, 1, 48000, 2, 16, 0);
    // With no samples the last 8 bytes are the data chunk's own header, so removing them leaves a
    // file that ends right after the fmt chunk.
    noData.resize(noData.size() - 8);
    // The header cases aim at one fault each. Six channels come with a matching block size of 12,
    // while "block size" gives 2 where two 16-bit channels need 4. The "AIFF" literal has to stay
    // split: a hex escape takes in any hex digits after it, so \x04 would swallow the A.
    const std::vector<BadCase> cases = {
        {"empty", {}, "no data"},
        {"text", Bytes("hello, this is not a sound"), "not a WAV"},
        {"riff only",
         Bytes("RIFF\x04\x00\x00\x00"
               "WAVE"),
         "fmt"},
        {"no data chunk", noData, "data"},
        {"no channels", WavWithFmt(1, 0, 48000, 2, 16, 4), "channel"},
        {"six channels", WavWithFmt(1, 6, 48000, 12, 16, 24), "channel"},
        {"zero rate", WavWithFmt(1, 1, 0, 2, 16, 4), "rate"},
        {"12-bit", WavWithFmt(1, 1, 48000, 2, 12, 4), "bits"},
        {"adpcm", WavWithFmt(2, 1, 48000, 2, 16, 4), "format"},
        {"block size", WavWithFmt(1, 2, 48000, 2, 16, 4), "block"},
        {"cut data", truncated, "truncated"},
        {"ogg junk", Bytes("OggS this is not a vorbis stream at all, just words"), "Ogg"},
        {"aiff junk",
         Bytes("FORM\x00\x00\x00\x04"
               "AIFF"),
         "COMM"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        EXPECT_FALSE(Load(c.bytes, &error));
        EXPECT_NE(error.find("\"test\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.mention), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(AudioClipData::LoadFromFile("/nonexistent/pipkin/missing.wav", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    // A null pointer with a nonzero length must be refused before anything is read through it.
    EXPECT_FALSE(AudioClipData::LoadFromMemory(nullptr, 10, "null", &error));
}

TEST(AudioClipData, EveryCutOfAWavIsDecodedOrRefused) {
    // 40 stereo frames of 3-byte samples make only 240 bytes of sound, small enough to try a cut
    // at each byte, header included.
    const auto whole = MakeWav(WavEncoding::Pcm, 24, 2, 44100, audio_test::Sine(300.0, 40, 44100, 0.5f, 2));
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + n);
        std::string error;
        auto clip = Load(cut, &error);
        // The loop runs up to and including the full size, so the last pass shows that the uncut
        // file does decode. Without it a loader that refused everything would pass.
        if (n == whole.size()) {
            ASSERT_TRUE(clip) << error;
        } else if (!clip) {
            EXPECT_FALSE(error.empty()) << n;
        }
    }
}

TEST(AudioClipData, StreamedWavWithoutADataSizeTakesTheRestOfTheFile) {
    auto bytes = MakeWav(WavEncoding::Pcm, 16, 1, 48000, std::vector<float>(100, 0.25f));
    // Writers that stream to a pipe cannot go back to fill in the size.
    const std::size_t sizeField = bytes.size() - 200 - 4;
    for (int i = 0; i < 4; ++i) bytes[sizeField + i] = 0xFF;
    std::string error;
    auto clip = Load(bytes, &error);
    ASSERT_TRUE(clip) << error;
    // The size of 0xFFFFFFFF means "unknown", so the 200 bytes up to the end of the file count as
    // 100 frames. An ordinary size that runs past the end is refused as truncated instead, as the
    // "cut data" case above shows.
    EXPECT_EQ(clip->samples(), 100);
}

} // namespace
} // namespace engine
