// RandomArrayIndex: one of each index per cycle without repeats across reshuffles, repair of
// damaged records, and resizing that keeps the bag's place.
#include "framework/core/Utils/Math/RandomArrayIndex.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

using VumoUtils::RandomArrayIndex;

namespace {

TEST(RandomArrayIndex, EveryCycleHandsOutEachIndexOnceAndNeverRepeatsAcrossReshuffles) {
    RandomArrayIndex bag(5);
    int shuffles = 0;
    bag.DidShuffle.Add([&](RandomArrayIndex&) { ++shuffles; });
    int last = -1;
    for (int cycle = 0; cycle < 200; ++cycle) {
        std::set<int> seen;
        for (int i = 0; i < 5; ++i) {
            const int pick = bag.Advance();
            if (i == 0) {
                EXPECT_NE(pick, last) << "cycle " << cycle;
            }
            seen.insert(pick);
            last = pick;
        }
        EXPECT_EQ(seen.size(), 5u);
    }
    EXPECT_EQ(shuffles, 200);
}

TEST(RandomArrayIndex, SmallBags) {
    RandomArrayIndex one(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(one.Advance(), 0);
    RandomArrayIndex two(2);
    int previous = two.Advance();
    for (int i = 0; i < 50; ++i) {
        const int pick = two.Advance();
        EXPECT_NE(pick, previous);
        previous = pick;
    }
    RandomArrayIndex empty(0);
    EXPECT_THROW(empty.Current(), std::out_of_range);
}

TEST(RandomArrayIndex, FromJsonRepairsDuplicatesAndStrayValues) {
    RandomArrayIndex bag = RandomArrayIndex::FromJson(R"({"current": 7, "indices": [3, 3, 9, 0]})");
    EXPECT_EQ(bag.Indices, (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(bag.CurrentIndex, 3);
    RandomArrayIndex none = RandomArrayIndex::FromJson(R"({"current": 2})");
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.CurrentIndex, -1);
    EXPECT_THROW(RandomArrayIndex::FromJson("{nope"), nlohmann::json::exception);

    RandomArrayIndex round = RandomArrayIndex::FromJson(bag.ToJsonString(true));
    EXPECT_EQ(round.Indices, bag.Indices);
    EXPECT_EQ(round.CurrentIndex, bag.CurrentIndex);
    EXPECT_EQ(RandomArrayIndex::FromJson(bag.ToJsonString(false)).Indices, bag.Indices);
}

TEST(RandomArrayIndex, ShrinkingKeepsOrderAndMovesPastADroppedCurrent) {
    RandomArrayIndex bag(6);
    bag.Indices = {4, 1, 5, 0, 3, 2};
    bag.CurrentIndex = 2;
    bag.Resize(4, RandomArrayIndex::ResizeExtrasMode::Used);
    EXPECT_EQ(bag.Indices, (std::vector<int>{1, 0, 3, 2}));
    EXPECT_EQ(bag.CurrentIndex, 1);
    EXPECT_EQ(bag.Current(), 0);
}

TEST(RandomArrayIndex, GrowingPlacesNewValuesInTheUsedOrUnusedPart) {
    RandomArrayIndex used(4);
    used.CurrentIndex = 1;
    const int current = used.Current();
    used.Resize(7, RandomArrayIndex::ResizeExtrasMode::Used);
    EXPECT_EQ(used.CurrentIndex, 4);
    EXPECT_EQ(used.Current(), current);

    RandomArrayIndex unused(4);
    unused.CurrentIndex = 1;
    const int before = unused.Current();
    unused.Resize(7, RandomArrayIndex::ResizeExtrasMode::Unused);
    EXPECT_EQ(unused.CurrentIndex, 1);
    EXPECT_EQ(unused.Current(), before);
    for (int v : {4, 5, 6}) {
        auto at = std::find(unused.Indices.begin(), unused.Indices.end(), v) - unused.Indices.begin();
        EXPECT_GT(at, 1) << "new values still come up in this cycle";
    }
    std::vector<int> sorted = unused.Indices;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

} // namespace
