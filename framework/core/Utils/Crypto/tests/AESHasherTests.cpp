// AESHasher: key derivation, the zero-padded CBC round trip, Base64 handling of bad text, and
// the MD5 names of backup folders.
#include "framework/core/Utils/Crypto/AESHasher.h"
#include "framework/core/Utils/Crypto/MD5Hash.h"

#include <gtest/gtest.h>

using VumoUtils::AESHasher;

TEST(AESHasher, RoundTripsWithZeroPaddingToWholeBlocks) {
    const AESHasher::Key key = AESHasher::GetHashKey("pass phrase", "salt");
    EXPECT_NE(key, AESHasher::GetHashKey("pass phrase", "other salt"));
    // The texts are 2, 16 and 15 bytes long: a short one, an exact block that must not grow, and
    // one whose UTF-8 bytes outnumber its characters.
    for (std::string text : {std::string("{}"), std::string(16, 'x'), std::string("{\"a\":\"Grüße\"}")}) {
        const std::string cipher = AESHasher::Encrypt(key, text);
        auto bytes = AESHasher::FromBase64(cipher);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->size() % 16, 0u);
        auto plain = AESHasher::Decrypt(key, cipher);
        ASSERT_TRUE(plain);
        // Decrypt keeps the fill, so 2, 16 and 15 bytes all come back as 16.
        EXPECT_EQ(plain->size(), (text.size() + 15) / 16 * 16);
        EXPECT_EQ(plain->substr(0, text.size()), text);
        EXPECT_EQ(plain->find_first_not_of('\0', text.size()), std::string::npos) << "only NULs after the text";
    }
    EXPECT_TRUE(AESHasher::Decrypt(key, " " + AESHasher::Encrypt(key, "abc") + "\n")) << "white space is ignored";
}

TEST(AESHasher, TextThatIsNotOurCiphertextGivesNothing) {
    const AESHasher::Key key = AESHasher::GetHashKey("a", "b");
    // The first has characters outside the alphabet. "QUJD" is valid Base64 but decodes to 3
    // bytes, not a whole block. The last two have 7 and 5 characters, not a multiple of four.
    for (const char* bad : {"***", "QUJD", "QUJDRA=", "QU=JD"}) EXPECT_FALSE(AESHasher::Decrypt(key, bad)) << bad;
    EXPECT_EQ(AESHasher::ToBase64({'M', 'a', 'n'}), "TWFu");
    EXPECT_EQ(AESHasher::FromBase64("TWE=").value(), (std::vector<std::uint8_t>{'M', 'a'}));
}

TEST(MD5Hash, HexDigestOfUtf8) {
    EXPECT_EQ(VumoUtils::MD5Hash::Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    // Sixteen digest bytes at two hexadecimal digits each.
    EXPECT_EQ(VumoUtils::MD5Hash::Hash("com.pipkin.app").size(), 32u);
}
