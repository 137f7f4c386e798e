// The line-by-line comparison (see the header).
#include "games/plant_lab/kit/DebugUtils.h"

#include <vector>

namespace Gruvio {

namespace {

// Both texts are cut into views of their lines and compared index by index, without realigning, so
// one inserted line can make the lines after it differ too. The views point into the caller's
// texts, and only the report copies characters. An empty text counts as one empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

std::string DebugUtils::LineBasedDiff(std::string_view left, std::string_view right) {
    const auto l = SplitLines(left);
    const auto r = SplitLines(right);
    auto at = [](const std::vector<std::string_view>& lines, size_t i, bool before) -> std::string_view {
        // Stops i - 1 from wrapping round at the first line.
        if (before && i == 0) return {};
        const size_t k = before ? i - 1 : i;
        return k < lines.size() ? lines[k] : std::string_view{};
    };
    std::string out;
    for (size_t i = 0; i < l.size(); ++i) {
        if (i < r.size() && l[i] == r[i]) continue;
        out.append("left:\n");
        out.append(at(l, i, true)).append("\n");
        out.append(l[i]).append("\n");
        out.append("right:\n");
        out.append(at(r, i, true)).append("\n");
        out.append(at(r, i, false)).append("\n");
    }
    return out;
}

} // namespace Gruvio
