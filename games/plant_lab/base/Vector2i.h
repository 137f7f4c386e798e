// Vector2i: a grid cell or offset of two 32-bit integers, compared and copied by value. Sums and
// differences wrap around; a division by 0 gives 0 in that component. A float vector is turned
// into one by flooring each coordinate (a coordinate that is not a number gives 0, one beyond the
// integers the nearest integer).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Gruvio {

struct GAMES_PLANT_LAB_API Vector2i {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    explicit Vector2i(const engine::Vector2& v);

    static constexpr Vector2i right() { return {1, 0}; }
    static constexpr Vector2i up() { return {0, 1}; }
    static constexpr Vector2i zero() { return {0, 0}; }

    int32_t Area() const { return static_cast<int32_t>(static_cast<uint32_t>(x) * static_cast<uint32_t>(y)); }

    Vector2i operator+(const Vector2i& o) const {
        return {Wrap(uint32_t(x) + uint32_t(o.x)), Wrap(uint32_t(y) + uint32_t(o.y))};
    }
    Vector2i operator-(const Vector2i& o) const {
        return {Wrap(uint32_t(x) - uint32_t(o.x)), Wrap(uint32_t(y) - uint32_t(o.y))};
    }
    Vector2i operator-() const { return {Wrap(0u - uint32_t(x)), Wrap(0u - uint32_t(y))}; }
    Vector2i operator*(const Vector2i& o) const {
        return {Wrap(uint32_t(x) * uint32_t(o.x)), Wrap(uint32_t(y) * uint32_t(o.y))};
    }
    // Truncating toward zero; a divisor of 0 gives 0.
    Vector2i operator/(int32_t s) const { return {Divide(x, s), Divide(y, s)}; }
    Vector2i operator/(const Vector2i& o) const { return {Divide(x, o.x), Divide(y, o.y)}; }
    bool operator==(const Vector2i&) const = default;

    // (v.x + x, v.y + y) as floats.
    engine::Vector2 Add(const engine::Vector2& v) const { return {v.x + float(x), v.y + float(y)}; }
    bool Equals(const Vector2i& other) const { return *this == other; }
    size_t GetHashCode() const;
    // x * 2^32 + y, y with its sign (a negative y lowers the x part by one).
    int64_t ToInt64() const { return static_cast<int64_t>(x) * 4294967296LL + static_cast<int64_t>(y); }
    // "(x,y)", for example "(3,-2)".
    std::string ToString() const;
    engine::Vector2 ToVector2() const { return {float(x), float(y)}; }

private:
    static constexpr int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }
    static constexpr int32_t Divide(int32_t a, int32_t b) {
        if (b == 0) return 0;
        // The one quotient beyond the integers wraps as the sums do.
        if (b == -1) return Wrap(0u - uint32_t(a));
        return a / b;
    }
};

} // namespace Gruvio

template <>
struct std::hash<Gruvio::Vector2i> {
    size_t operator()(const Gruvio::Vector2i& v) const noexcept { return v.GetHashCode(); }
};
