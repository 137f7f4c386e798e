// LineRenderer: points to world space when the line or the object changed, and the strip's
// points by length.
#include "engine/render/LineRenderer.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace engine {

// Turns a list of points into world space points with bounds and the data for a strip. Setters
// edit the list and call Changed; PrepareForRender refreshes the world points and bounds before it
// calls Rebuild; StripPoints reads those world points, not the original list. A new line has two
// points, one unit apart along z.
LineRenderer::LineRenderer() { m_Positions = {{0, 0, 0}, {0, 0, 1}}; }

LineRenderer::LineRenderer(const LineRenderer& o)
    : StripRenderer(o), m_Positions(o.m_Positions), m_WorldSpace(o.m_WorldSpace), m_Loop(o.m_Loop) {}

void LineRenderer::SetPositionCount(int count) {
    // Added points start at the origin, a smaller count drops points from the end, and a negative
    // one counts as zero.
    m_Positions.resize(static_cast<size_t>(std::max(count, 0)), Vector3(0));
    Changed();
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.GetPosition: index out of bounds.");
        return Vector3(0);
    }
    return m_Positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index out of bounds.");
        return;
    }
    m_Positions[static_cast<size_t>(index)] = position;
    Changed();
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    m_Positions = std::move(positions);
    Changed();
}

void LineRenderer::SetUseWorldSpace(bool v) {
    m_WorldSpace = v;
    Changed();
}
void LineRenderer::SetLoop(bool v) {
    m_Loop = v;
    Changed();
}

// The box holds the points as stored, without the line's width; for a world space line they are
// world coordinates.
Bounds LineRenderer::localBounds() const {
    if (m_Positions.empty()) return {};
    Vector3 mn = m_Positions[0], mx = m_Positions[0];
    for (auto& p : m_Positions) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

bool LineRenderer::PrepareForRender() {
    if (m_Positions.size() < 2) return false;
    // The world points are reused while the matrix refresh reports no change; an empty list means
    // they were never built.
    if (!RefreshMatrix() && !m_WorldPoints.empty()) return true;
    // Points in world space and bounds grown by the widest half width in every direction.
    const Matrix4x4& m = cachedMatrix();
    m_WorldPoints.resize(m_Positions.size());
    for (size_t i = 0; i < m_Positions.size(); ++i)
        m_WorldPoints[i] = m_WorldSpace ? m_Positions[i] : Vector3(m * Vector4(m_Positions[i], 1.0f));
    Vector3 mn = m_WorldPoints[0], mx = m_WorldPoints[0];
    for (auto& p : m_WorldPoints) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    const float half = widestWidth() * 0.5f;
    m_WorldBounds.SetMinMax(mn - Vector3(half), mx + Vector3(half));
    Rebuild();
    return true;
}

void LineRenderer::StripPoints(std::vector<render_internal::StripPoint>& out, bool& loop) {
    const size_t n = m_WorldPoints.size();
    if (n < 2) return;
    const size_t count = m_Loop ? n + 1 : n; // a loop repeats the first point at the end
    // The index wraps, so in a loop of four points the fifth is point 0 again and the closing
    // segment counts towards the length.
    auto point = [&](size_t i) { return m_WorldPoints[i % n]; };
    // Length fractions.
    std::vector<float> along(count, 0.0f);
    // Running length up to each point: points at 0, 1 and 4 on an axis give 0, 1, 4, and so
    // fractions of 0, 0.25 and 1 below.
    for (size_t i = 1; i < count; ++i) along[i] = along[i - 1] + glm::length(point(i) - point(i - 1));
    const float total = along.back();
    out.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // When all points coincide the length is zero, so the fraction goes by index instead: 0,
        // 0.5, 1 for three points. The count is at least 2 here, so the divisor is not zero.
        const float t = total > 0 ? along[i] / total : static_cast<float>(i) / (count - 1);
        out[i] = {point(i), WidthAt(t), Color32(ColorAt(t)), t};
    }
    loop = m_Loop;
}

} // namespace engine
