// TouchPriority: the order in which the lab's touch handlers are asked, the smallest value first
// (the interface before the tools, the pull-down chart, the toys and the creature). Highest and
// Lowest put a handler before or after every other.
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
