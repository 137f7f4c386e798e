// The heap's figures move with a real allocation and keep what is used within what is reserved.
#include "engine/core/HeapStatistics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

TEST(HeapStatistics, ABlockInUseCountsAsUsedAndReservedAndIsGivenBack) {
    const HeapStatistics before = HeapStatistics::Read();
    ASSERT_GT(before.reservedBytes, 0);
    EXPECT_LE(before.usedBytes, before.reservedBytes);
    constexpr std::int64_t kBlock = 8 << 20;
    auto block = std::make_unique<char[]>(kBlock);
    std::memset(block.get(), 0x5A, kBlock);
    const HeapStatistics during = HeapStatistics::Read();
    EXPECT_GE(during.usedBytes - before.usedBytes, kBlock);
    EXPECT_LE(during.usedBytes, during.reservedBytes);
    EXPECT_GT(during.UsedFraction(), 0.0);
    EXPECT_LE(during.UsedFraction(), 1.0);
    block.reset();
    EXPECT_LT(HeapStatistics::Read().usedBytes, during.usedBytes);
    EXPECT_EQ(HeapStatistics{}.UsedFraction(), 0.0);
}

} // namespace
} // namespace engine
