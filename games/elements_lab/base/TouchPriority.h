// TouchPriority: the order in which the lab's touch handlers are asked, the largest value first
// (the creature before the toys, the pull-down chart, the tools and the interface). A handler at
// Lowest (the largest int) would run before every other and one at Highest (the smallest) after
// every other; none of the game's does. The game's clean-up writes the same values back (they are
// constants here, so nothing can change them).
#pragma once

#include <limits>

namespace Zintra {

struct TouchPriority {
    static constexpr int GUI = 0;
    static constexpr int Tools = 10;
    static constexpr int PulldownChart = 20;
    static constexpr int Toys = 30;
    static constexpr int Blob = 40;
    static constexpr int Highest = std::numeric_limits<int>::min();
    static constexpr int Lowest = std::numeric_limits<int>::max();
};

} // namespace Zintra
