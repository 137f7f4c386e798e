// DeveloperLines: the developer pages' outlines (bones, bounds, colliders, contacts, rays) as
// coloured line segments drawn with GL's immediate lines over a camera's picture, on top of it
// (no depth test), from inside that camera's post-render step.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine::ui_internal {

class DeveloperLines {
public:
    void Line(const Vector3& a, const Vector3& b, const Color& color);
    // The twelve edges of a box.
    void Box(const Bounds& box, const Color& color);
    // Three short strokes along the axes through a point.
    void Cross(const Vector3& point, float size, const Color& color);

    bool empty() const { return m_Segments.empty(); }
    size_t size() const { return m_Segments.size(); }
    void Clear() { m_Segments.clear(); }
    // Draws every segment with GL's current matrices into the active target.
    void Draw() const;

private:
    struct Segment {
        Vector3 a, b;
        Color color;
    };
    std::vector<Segment> m_Segments;
};

} // namespace engine::ui_internal
