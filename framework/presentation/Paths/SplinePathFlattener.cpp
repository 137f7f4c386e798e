// Distances and tangents of a list of path points.
#include "framework/presentation/Paths/SplinePathFlattener.h"

#include "engine/core/GameObject.h"

namespace VumoPaths {

// Computes distances and tangents from the held points and returns them as new lists, leaving the
// path's data untouched. The path lookup is separate from both calculations.
engine::Ref<Path> SplinePathFlattener::Path() {
    // Only a found path is cached; after a failed lookup the next call searches again.
    if (!m_Path) m_Path = GetComponent<VumoPaths::Path>();
    return m_Path;
}

engine::Ref<PathData> SplinePathFlattener::PathData() {
    auto path = Path();
    return path ? path->Data() : engine::Ref<VumoPaths::PathData>();
}

std::vector<float> SplinePathFlattener::SetDistances() const {
    std::vector<float> out;
    if (m_PathPoints.empty()) return out;
    out.reserve(m_PathPoints.size());
    out.push_back(0.0f);
    for (size_t i = 1; i < m_PathPoints.size(); ++i)
        out.push_back(out.back() + glm::distance(m_PathPoints[i - 1], m_PathPoints[i]));
    return out;
}

std::vector<engine::Vector2> SplinePathFlattener::SetTangents() const {
    std::vector<engine::Vector2> out;
    // Guarantees that the loop adds at least one tangent, which the back() call after it relies
    // on.
    if (m_PathPoints.size() < 2) return out;
    out.reserve(m_PathPoints.size());
    for (size_t i = 0; i + 1 < m_PathPoints.size(); ++i) {
        engine::Vector2 d = m_PathPoints[i + 1] - m_PathPoints[i];
        float length = glm::length(d);
        out.push_back(length > 1e-5f ? d / length : engine::Vector2{0.0f});
    }
    // Keeps one tangent per point, although the last point starts no segment.
    out.push_back(out.back());
    return out;
}

} // namespace VumoPaths
