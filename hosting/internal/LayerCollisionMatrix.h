// The layer collision matrix of the settings objects: 32 entries, entry min(a, b) holding bit
// max(a, b) set when layers a and b collide. A fresh matrix is all zero: every pair ignores.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace PipkinApp::internal {

using LayerMatrix = std::array<std::uint32_t, 32>;

inline bool IsIn(int layer) { return layer >= 0 && layer < 32; }

inline bool GetIgnore(const LayerMatrix& m, int a, int b) {
    if (!IsIn(a) || !IsIn(b)) return false;
    return ((m[static_cast<size_t>(std::min(a, b))] >> std::max(a, b)) & 1u) == 0;
}

inline void SetIgnore(LayerMatrix& m, int a, int b, bool ignore) {
    if (!IsIn(a) || !IsIn(b)) return;
    std::uint32_t bit = 1u << std::max(a, b);
    auto& entry = m[static_cast<size_t>(std::min(a, b))];
    entry = ignore ? entry & ~bit : entry | bit;
}

// Every one of the 32 by 32 pairs, in row order.
template <class F>
void ForEachPair(F&& f) {
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) f(a, b);
}

} // namespace PipkinApp::internal
