// Crc32: the standard check value, piecewise updates and whole files.
#include "engine/io/Crc32.h"

#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

using engine::Crc32;

TEST(Crc32, MatchesTheStandardCheckValueAndPiecewiseUpdates) {
    EXPECT_EQ(Crc32::Compute("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32::Compute(""), 0u);
    // Update continues from a finished checksum, so pieces can be chained without a closing step.
    EXPECT_EQ(Crc32::Update(Crc32::Compute("1234"), "56789"), 0xCBF43926u);
}

TEST(Crc32, OfAFileEqualsOfItsBytes) {
    engine::testing::TempDir dir;
    std::string bytes(3 << 20, '\0');
    // The pattern repeats every 251 bytes, a prime, so it does not line up with blocks of a power
    // of two. Blocks read twice or in the wrong order would not go unnoticed as equal.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 % 251);
    engine::testing::WriteFile(dir / "f", bytes);
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
    ASSERT_TRUE(Crc32::ComputeFile(dir / "f", crc, &size).ok());
    EXPECT_EQ(crc, Crc32::Compute(bytes));
    EXPECT_EQ(size, bytes.size());
    EXPECT_FALSE(Crc32::ComputeFile(dir / "missing", crc).ok());
}
