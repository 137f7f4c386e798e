// Vectors and flags in the preferences: the exact stored text, and every damaged value reading as
// the zero vector or false, through the real preference store.
#include "games/character_maker/kit/PrefsArrayEncoder.h"

#include "framework/core/Utils/Crypto/AESHasher.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Dolbo {
namespace {

using PrefsArrayEncoderTests = engine::testing::EngineFixture;

std::string Base64Of(std::vector<std::uint8_t> bytes) { return VumoUtils::AESHasher::ToBase64(bytes); }

// The text is Base64 of 13 bytes: one kind byte, then three floats of four bytes each. Thirteen
// bytes fill five groups of four characters, the last one padded with two equals signs, which
// gives the 20.
TEST_F(PrefsArrayEncoderTests, AVectorIsTwentyCharactersOfKindAndLittleEndianFloats) {
    struct Case {
        engine::Vector3 v;
        const char* text;
    };
    const Case cases[] = {
        {{0, 0.4f, -0.1f}, "AAAAAADNzMw+zczMvQ=="}, // 00 | 00000000 | CDCCCC3E | CDCCCCBD
        {{0, 0, 0}, "AAAAAAAAAAAAAAAAAA=="},
        {{1, 2, -3}, "AAAAgD8AAABAAABAwA=="},
    };
    for (const Case& c : cases) {
        const std::string text = PrefsArrayEncoder::EncodeVector3(c.v);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(text.size(), 20u);
        // The decoder answers an optional, so a failed decode is unequal even to the row of zeros;
        // the stored read in the next test can't tell those two apart.
        EXPECT_EQ(PrefsArrayEncoder::DecodeVector3(text, "k"), std::optional<engine::Vector3>(c.v)) << c.text;
    }
}

TEST_F(PrefsArrayEncoderTests, DamagedValuesReadAsTheZeroVectorAndWrongShapesAreLogged) {
    struct Case {
        const char* what;
        std::string stored;
        bool corruptLogged;
    };
    // Only the twelve bytes, one short of a whole vector, are expected to log corruption. The kind
    // 1 row has the right length and the one-float row is kind 0 with 1.0 alone; both give zero
    // silently.
    const Case cases[] = {
        {"not Base64", "AAAA*AAA", false},
        {"Base64 without padding", "AAAAAADNzMw+zczMvQ", false},
        {"empty", "", false},
        {"twelve bytes", Base64Of(std::vector<std::uint8_t>(12, 0)), true},
        {"a kind that is no float array", Base64Of({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), false},
        {"one float", Base64Of({0, 0, 0, 0x80, 0x3f}), false},
    };
    for (const Case& c : cases) {
        // Every row reuses one key and one log, so a message left from an earlier row would count
        // for this one.
        logs.clear();
        engine::PlayerPrefs::SetString("dolbo_facepart0_pos", c.stored);
        EXPECT_EQ(PrefsArrayEncoder::GetVector3("dolbo_facepart0_pos"), engine::Vector3(0, 0, 0)) << c.what;
        bool logged = false;
        for (const auto& line : logs) logged |= line.message == "Corrupt preference file for dolbo_facepart0_pos";
        EXPECT_EQ(logged, c.corruptLogged) << c.what;
    }
    EXPECT_EQ(PrefsArrayEncoder::GetVector3("missing"), engine::Vector3(0, 0, 0));
    // Floats past the third are ignored.
    engine::PlayerPrefs::SetString("four",
                                   Base64Of({0, 0, 0, 0x80, 0x3f, 0, 0, 0, 0x40, 0, 0, 0x40, 0xc0, 1, 2, 3, 4}));
    // The stored 17 bytes are kind 0, then 1, 2 and -3, then 1, 2, 3, 4 as the bytes of a fourth
    // float.
    EXPECT_EQ(PrefsArrayEncoder::GetVector3("four"), engine::Vector3(1, 2, -3));
}

TEST_F(PrefsArrayEncoderTests, AFlagIsTrueOnlyWhenStoredAsOne) {
    struct Case {
        int stored;
        bool expected;
    };
    // The 2 and -1 rows tell a comparison with one from a test for nonzero.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        engine::PlayerPrefs::SetInt("flag", c.stored);
        EXPECT_EQ(PrefsArrayEncoder::GetBool("flag"), c.expected) << c.stored;
    }
    EXPECT_FALSE(PrefsArrayEncoder::GetBool("missing"));
    engine::PlayerPrefs::SetString("text", "1");
    // The string "1" does not count as the integer 1.
    EXPECT_FALSE(PrefsArrayEncoder::GetBool("text"));
    PrefsArrayEncoder::SetBool("set", true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("set"), 1);
    PrefsArrayEncoder::SetBool("set", false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("set"), 0);
}

} // namespace
} // namespace Dolbo
