// Hash128: MD5 values, the 32-digit text form and what counts as no hash.
#include "engine/io/Hash128.h"

#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

using engine::Hash128;

TEST(Hash128, ComputesMd5) {
    // The published MD5 of empty input: hashing nothing gives a real value, not the all-zero one.
    EXPECT_EQ(Hash128::Compute("").ToString(), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hash128::Compute("abc").ToString(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(engine::Md5Hex("Assets/Pipkin/x.svg"), Hash128::Compute("Assets/Pipkin/x.svg").ToString());

    engine::testing::TempDir dir;
    engine::testing::WriteFile(dir / "f", "abc");
    Hash128 fromFile;
    // The file holds the same three bytes, so the path must not enter into the hash.
    ASSERT_TRUE(Hash128::ComputeFile(dir / "f", fromFile).ok());
    EXPECT_EQ(fromFile, Hash128::Compute("abc"));
}

TEST(Hash128, ParsesAndPrintsThirtyTwoHexDigits) {
    Hash128 h;
    // Capital digits are accepted, but printing gives small ones, so text forms should be compared
    // after parsing.
    ASSERT_TRUE(Hash128::TryParse("900150983CD24FB0D6963F7D28E17F72", h));
    EXPECT_EQ(h.ToString(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hash128::Parse(h.ToString()), h);
    EXPECT_TRUE(h.isValid());
}

TEST(Hash128, RefusesTextThatIsNotAHash) {
    // In turn: nothing, 31 digits, 33 digits, then 32 characters with a letter beyond f and with a
    // leading space. Neither length nor blanks are forgiven.
    for (const char* text : {"", "900150983cd24fb0d6963f7d28e17f7", "900150983cd24fb0d6963f7d28e17f722",
                             "g00150983cd24fb0d6963f7d28e17f72", " 00150983cd24fb0d6963f7d28e17f72"}) {
        Hash128 h;
        EXPECT_FALSE(Hash128::TryParse(text, h)) << text;
        EXPECT_FALSE(Hash128::Parse(text).isValid()) << text;
    }
}

TEST(Hash128, AllZeroDigitsAreNoHash) {
    // Parse also gives an invalid hash for unreadable text, so its result can't tell the two
    // apart.
    Hash128 zero = Hash128::Parse("00000000000000000000000000000000");
    EXPECT_FALSE(zero.isValid());
    EXPECT_EQ(zero, Hash128());
    EXPECT_EQ(Hash128().ToString(), std::string(32, '0'));
}
