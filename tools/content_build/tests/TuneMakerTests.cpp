// Tunes: the MIDI file written from a recipe (header, tempo, notes in time order with offs before
// ons, the track as long as the tune), recipes refused with a reason, and a real render through
// FluidSynth to a WAV, and to an Ogg Vorbis, of the tune's length.
#include "tools/content_build/TuneMaker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using pipkin::content::TuneMaker;

TEST(TuneMakerTest, WritesOneTrackOfNotesInTimeOrder) {
    std::string midi, error;
    double seconds = 0;
    ASSERT_TRUE(TuneMaker::WriteMidi(
        R"({"tempo": 120, "beats": 2, "parts": [{"program": 13, "notes": [[64, 1, 1, 90], [60, 0, 1, 100]]}]})", midi,
        seconds, error))
        << error;
    EXPECT_DOUBLE_EQ(seconds, 1.0);
    ASSERT_GE(midi.size(), 22u);
    EXPECT_EQ(midi.substr(0, 4), "MThd");
    EXPECT_EQ(midi.substr(14, 4), "MTrk");
    const std::string track = midi.substr(22);
    // Tempo 500000 us a beat, the program, then 60 on at 0, 60 off and 64 on at 480, 64 off at 960.
    const unsigned char expected[] = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, 13,   0x00,
                                      0x90, 60,   100,  0x83, 0x60, 0x80, 60,   0x00, 0x00, 0x90, 64,
                                      90,   0x83, 0x60, 0x80, 64,   0x00, 0x00, 0xFF, 0x2F, 0x00};
    ASSERT_EQ(track.size(), sizeof(expected));
    EXPECT_EQ(std::memcmp(track.data(), expected, sizeof(expected)), 0);
}

TEST(TuneMakerTest, RefusesRecipesThatAreNotSound) {
    const char* bad[] = {
        "not json",
        R"({"beats": 2, "parts": [{"program": 1, "notes": []}]})",
        R"({"tempo": 120, "beats": 0, "parts": [{"program": 1, "notes": []}]})",
        R"({"tempo": 120, "beats": 2, "parts": []})",
        R"({"tempo": 120, "beats": 2, "parts": [{"program": 128, "notes": []}]})",
        R"({"tempo": 120, "beats": 2, "parts": [{"program": 1, "notes": [[60, 3, 1, 90]]}]})",
        R"({"tempo": 120, "beats": 2, "parts": [{"program": 1, "notes": [[60, 0, 1]]}]})",
        R"({"tempo": 120, "beats": 2, "format": "mp3", "parts": [{"program": 1, "notes": []}]})",
    };
    for (const char* recipe : bad) {
        std::string midi, error;
        double seconds = 0;
        EXPECT_FALSE(TuneMaker::WriteMidi(recipe, midi, seconds, error)) << recipe;
        EXPECT_FALSE(error.empty()) << recipe;
    }
}

TEST(TuneMakerTest, RendersAWaveOfTheTunesLength) {
    std::string wav, error;
    ASSERT_TRUE(TuneMaker::Make(R"({"tempo": 120, "beats": 1, "parts": [{"program": 0, "notes": [[72, 0, 1, 100]]}]})",
                                wav, error))
        << error;
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 4), "WAVE");
    // 0.5 s of 16-bit mono at the mixer's 48000 Hz, give or take the resampler's last samples.
    const auto data = static_cast<double>(wav.size() - 44);
    EXPECT_NEAR(data / 2 / 48000, 0.5, 0.02);
    bool sounds = false;
    for (size_t i = 44; i + 1 < wav.size() && !sounds; i += 2) {
        int16_t sample = 0;
        std::memcpy(&sample, wav.data() + i, 2);
        sounds = sample > 1000 || sample < -1000;
    }
    EXPECT_TRUE(sounds) << "the note is heard";
}

TEST(TuneMakerTest, RendersMusicAsOggVorbisOfTheTunesLength) {
    std::string ogg, error;
    ASSERT_TRUE(TuneMaker::Make(
        R"({"tempo": 120, "beats": 1, "format": "ogg", "parts": [{"program": 0, "notes": [[72, 0, 1, 100]]}]})", ogg,
        error))
        << error;
    ASSERT_GT(ogg.size(), 100u);
    EXPECT_EQ(ogg.substr(0, 4), "OggS");
    // The identification header on the first page: mono at the mixer's 48000 Hz.
    const size_t id = ogg.find("\x01vorbis");
    ASSERT_NE(id, std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(ogg[id + 11]), 1u) << "channels";
    uint32_t rate = 0;
    std::memcpy(&rate, ogg.data() + id + 12, 4);
    EXPECT_EQ(rate, 48000u);
    // The last page's granule position is the sound's length in samples: 0.5 s, cut to the tune.
    const size_t last = ogg.rfind("OggS");
    ASSERT_NE(last, std::string::npos);
    int64_t samples = 0;
    std::memcpy(&samples, ogg.data() + last + 6, 8);
    EXPECT_NEAR(static_cast<double>(samples) / 48000, 0.5, 0.02);
}
