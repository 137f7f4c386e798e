// Double-precision vector constants and hashing.
#include "vector/Vector2Double.h"

#include <bit>
#include <cmath>
#include <limits>

namespace VumoVectorGraphics {

// Defines the shared vector constants and an exact hash that folds each coordinate to 32 bits and
// then mixes the two.
const Vector2Double Vector2Double::zeroVector{0, 0};
const Vector2Double Vector2Double::oneVector{1, 1};
const Vector2Double Vector2Double::upVector{0, 1};
const Vector2Double Vector2Double::downVector{0, -1};
const Vector2Double Vector2Double::leftVector{-1, 0};
const Vector2Double Vector2Double::rightVector{1, 0};
const Vector2Double Vector2Double::positiveInfinityVector{std::numeric_limits<double>::infinity(),
                                                          std::numeric_limits<double>::infinity()};
const Vector2Double Vector2Double::negativeInfinityVector{-std::numeric_limits<double>::infinity(),
                                                          -std::numeric_limits<double>::infinity()};

// XORs the upper and lower halves of the bits: 1.0 is 0x3FF0000000000000 and gives 0x3FF00000.
// Since -0.0 equals 0.0, both take the zero branch and hash alike.
std::int32_t DoubleHash(double v) {
    std::uint64_t bits;
    if (std::isnan(v)) bits = 0x7FF8000000000000ULL;
    else if (v == 0.0) bits = 0;
    else bits = std::bit_cast<std::uint64_t>(v);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}

// Shifting y keeps (a, b) and (b, a) apart in general. The hash agrees with Equals, not with the
// tolerant ==: two nearly equal vectors may hash differently.
std::int32_t Vector2Double::GetHashCode() const {
    return DoubleHash(x) ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(DoubleHash(y)) << 2);
}

} // namespace VumoVectorGraphics
