// DebugUtils: a line-by-line comparison of two texts for developers' logs.
#pragma once

#include "games/plant_lab/Export.h"

#include <string>
#include <string_view>

namespace Gruvio {

class GAMES_PLANT_LAB_API DebugUtils {
public:
    // For each line i of left that differs from line i of right: "left:\n", left's lines i - 1 and
    // i, then "right:\n", right's lines i - 1 and i, each followed by a line feed. Lines are split
    // at each line feed, empty ones kept. A line before the first, and a line right lacks, print
    // as empty (a line right lacks differs from any left line). Right's extra lines are not
    // compared. Identical texts give "".
    static std::string LineBasedDiff(std::string_view left, std::string_view right);
};

} // namespace Gruvio
