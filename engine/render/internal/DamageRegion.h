// The parts of the screen a frame has to draw again: a few rectangles of screen pixels (origin
// at the lower left), or the whole screen. Rectangles that overlap, or lie so close that one
// pass over both costs little more than two, are joined; past a handful they are joined in the
// cheapest pairs, and past three quarters of the screen the whole screen is drawn. Private to
// engine/render.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine::render_internal {

class DamageRegion {
public:
    DamageRegion(int screenWidth, int screenHeight) : m_Width(screenWidth), m_Height(screenHeight) {}

    // Pixels x0 <= x < x1, y0 <= y < y1, clipped to the screen.
    void Add(int x0, int y0, int x1, int y1);
    void Add(const RectInt& r) { Add(r.x, r.y, r.x + r.width, r.y + r.height); }
    void AddAll() {
        m_All = true;
        m_Rects.clear();
    }

    bool all() const { return m_All; }
    bool empty() const { return !m_All && m_Rects.empty(); }
    // The rectangles to draw, when not the whole screen.
    const std::vector<RectInt>& rects() const { return m_Rects; }
    // Pixels to draw.
    int64_t area() const;

private:
    void Merge(size_t a, size_t b);

    int m_Width, m_Height;
    bool m_All = false;
    std::vector<RectInt> m_Rects;
};

// The screen pixels a world-space box can cover through a view-projection matrix, inside the
// viewport; false when it covers none. Boxes reaching behind a perspective camera cover the
// viewport. A margin of a pixel holds what rasterization rounds outwards.
bool ProjectBox(const Bounds& box, const Matrix4x4& viewProjection, const RectInt& viewport, RectInt& out);

} // namespace engine::render_internal
