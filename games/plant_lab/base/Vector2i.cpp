// Vector2i's conversions and hash.
#include "games/plant_lab/base/Vector2i.h"

#include <cmath>
#include <limits>

namespace Gruvio {

namespace {
// Works in double because 2147483647 has no exact float: compared as a float, the upper bound
// would round up to 2147483648. The two bound returns also take the infinities, so the final cast
// stays in range. Flooring first turns -0.5 into -1, where a plain cast would give 0.
int32_t FloorToCell(float f) {
    if (std::isnan(f)) return 0;
    const double d = std::floor(static_cast<double>(f));
    if (d <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (d >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(d);
}
} // namespace

Vector2i::Vector2i(const engine::Vector2& v) : x(FloorToCell(v.x)), y(FloorToCell(v.y)) {}

// Each component passes through uint32_t before packing, so a negative y cannot spread its sign
// bits over x's upper half.
size_t Vector2i::GetHashCode() const {
    // Both components mixed (a splitmix finaliser over the packed pair).
    uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 31;
    return static_cast<size_t>(h);
}

std::string Vector2i::ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

} // namespace Gruvio
