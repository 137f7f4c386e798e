// 8-bit colours packed into one signed 32-bit integer (r in the top byte, alpha in the lowest) and
// back, written as "#RRGGBB", and compared by the sum of their channel differences.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace Gruvio {

struct GAMES_PLANT_LAB_API Color32Extensions {
    static int32_t ToInt(const engine::Color32& c) {
        return static_cast<int32_t>((uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) |
                                    uint32_t(c.a));
    }
    static engine::Color32 ColorFromInt(int32_t i) {
        const auto u = static_cast<uint32_t>(i);
        return {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)};
    }
    // "#" and r, g, b as two upper-case hex digits each; alpha left out.
    static std::string ToHexString(const engine::Color32& c);
    // |dr| + |dg| + |db| (0 to 765), alpha ignored.
    static int Distance(const engine::Color32& a, const engine::Color32& b) {
        auto d = [](uint8_t x, uint8_t y) { return x > y ? x - y : y - x; };
        return d(a.r, b.r) + d(a.g, b.g) + d(a.b, b.b);
    }
};

} // namespace Gruvio
