// A rectangle in 64-bit integer (fixed-point) coordinates: the bounds of polygon lists.
// Width and height may be negative; xMin/xMax etc. are normalised views.
#pragma once

#include "vector/Export.h"

#include <algorithm>
#include <cstdint>
#include <polyclipping/clipper.hpp>
#include <string>

namespace VumoVectorGraphics {

// Stores a position and a signed size, and derives the edges from them on each read, so an edge
// setter rewrites position or size. A negative size is kept as given rather than flipped; range
// tests use the normalised edges, while equality and hashing use the stored fields.
class VECTOR_API RectLong {
public:
    using IntPoint = ClipperLib::IntPoint;

    constexpr RectLong() = default;
    constexpr RectLong(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
        : m_XMin(x), m_YMin(y), m_Width(width), m_Height(height) {}

    static constexpr RectLong zero() { return {}; }
    static RectLong MinMaxRect(std::int64_t xmin, std::int64_t ymin, std::int64_t xmax, std::int64_t ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    static RectLong MinMaxRect(IntPoint min, IntPoint max) { return MinMaxRect(min.X, min.Y, max.X, max.Y); }

    std::int64_t x() const { return m_XMin; }
    std::int64_t y() const { return m_YMin; }
    std::int64_t width() const { return m_Width; }
    std::int64_t height() const { return m_Height; }
    void Setx(std::int64_t v) { m_XMin = v; }
    void Sety(std::int64_t v) { m_YMin = v; }
    void Setwidth(std::int64_t v) { m_Width = v; }
    void Setheight(std::int64_t v) { m_Height = v; }

    IntPoint position() const { return {m_XMin, m_YMin}; }
    IntPoint size() const { return {m_Width, m_Height}; }
    void Setposition(IntPoint p) {
        m_XMin = p.X;
        m_YMin = p.Y;
    }
    void Setsize(IntPoint s) {
        m_Width = s.X;
        m_Height = s.Y;
    }

    std::int64_t xMin() const { return std::min(m_XMin, m_XMin + m_Width); }
    std::int64_t xMax() const { return std::max(m_XMin, m_XMin + m_Width); }
    std::int64_t yMin() const { return std::min(m_YMin, m_YMin + m_Height); }
    std::int64_t yMax() const { return std::max(m_YMin, m_YMin + m_Height); }
    // Keeps xMax where it is.
    void SetxMin(std::int64_t v) {
        // Read first, since xMax() depends on the m_XMin about to change: x 10 with width -4 has
        // xMax 10, so SetxMin(2) gives width 8.
        std::int64_t oldMax = xMax();
        m_XMin = v;
        m_Width = oldMax - m_XMin;
    }
    void SetyMin(std::int64_t v) {
        std::int64_t oldMax = yMax();
        m_YMin = v;
        m_Height = oldMax - m_YMin;
    }
    // Measured from the stored m_XMin, which stays; a v below it makes the width negative, and
    // xMax() then returns m_XMin.
    void SetxMax(std::int64_t v) { m_Width = v - m_XMin; }
    void SetyMax(std::int64_t v) { m_Height = v - m_YMin; }

    IntPoint min() const { return {xMin(), yMin()}; }
    IntPoint max() const { return {xMax(), yMax()}; }
    void Setmin(IntPoint p) {
        SetxMin(p.X);
        SetyMin(p.Y);
    }
    void Setmax(IntPoint p) {
        m_Width = p.X - m_XMin;
        m_Height = p.Y - m_YMin;
    }
    // Setmin goes first so that Setmax measures from the new corner. With x 20 and a target of 2
    // to 5, the reverse order would keep xMax() at 20 and leave width 18 where 3 is wanted.
    void SetMinMax(IntPoint min, IntPoint max) {
        Setmin(min);
        Setmax(max);
    }

    // Integer division truncates toward zero.
    IntPoint center() const { return {m_XMin + m_Width / 2, m_YMin + m_Height / 2}; }

    void ClampToBounds(const RectLong& bounds);
    void Encapsulate(const RectLong& other);
    // Half-open: a rectangle from 0 to 4 contains 0 but not 4, and one of zero width or height
    // contains nothing.
    bool Contains(IntPoint p) const { return xMin() <= p.X && p.X < xMax() && yMin() <= p.Y && p.Y < yMax(); }
    // Touching edges do not overlap.
    bool Overlaps(const RectLong& o) const {
        return o.xMin() < xMax() && xMin() < o.xMax() && o.yMin() < yMax() && yMin() < o.yMax();
    }

    std::string ToString() const;
    bool Equals(const RectLong& o) const { return *this == o; }
    std::int32_t GetHashCode() const;

    // Compares the stored form, so (0, 0, 4, 4) and (4, 4, -4, -4) cover the same area yet are
    // unequal.
    friend constexpr bool operator==(const RectLong& a, const RectLong& b) {
        return a.m_XMin == b.m_XMin && a.m_YMin == b.m_YMin && a.m_Width == b.m_Width && a.m_Height == b.m_Height;
    }
    friend constexpr bool operator!=(const RectLong& a, const RectLong& b) { return !(a == b); }

private:
    std::int64_t m_XMin = 0, m_YMin = 0, m_Width = 0, m_Height = 0;
};

} // namespace VumoVectorGraphics
