// 2D polygons: each path mapped into the target frame and split into convex pieces.
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/internal/PhysicsWorld2D.h"
#include "engine/physics/internal/PolygonDecomposition.h"

namespace engine {

// Stores outlines as lists of points and turns them into Box2D polygon shapes on request. The
// setters edit m_Paths and then call ShapeChanged, while BuildShapes reads the paths without
// changing them.
PolygonCollider2D::PolygonCollider2D() {
    // A new polygon is a unit square, like a box of the default size.
    m_Paths.push_back({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

const std::vector<Vector2>& PolygonCollider2D::points() const {
    static const std::vector<Vector2> none;
    // The shared empty list gives the returned reference something to refer to when there are no
    // paths.
    return m_Paths.empty() ? none : m_Paths.front();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    // Only the first path is replaced; it is created when the path count was set to zero.
    if (m_Paths.empty()) m_Paths.emplace_back();
    m_Paths.front() = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
    m_Paths.resize(static_cast<size_t>(count < 0 ? 0 : count));
    ShapeChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return m_Paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Paths in between are added empty: index 3 on a single-path collider makes four paths, with 1
    // and 2 empty.
    if (index >= pathCount()) m_Paths.resize(static_cast<size_t>(index) + 1);
    m_Paths[static_cast<size_t>(index)] = std::move(points);
    ShapeChanged();
}

int PolygonCollider2D::GetTotalPointCount() const {
    int n = 0;
    for (const auto& p : m_Paths) n += static_cast<int>(p.size());
    return n;
}

void PolygonCollider2D::BuildShapes(const physics_internal::ShapeFrame2D& frame,
                                    std::vector<std::unique_ptr<b2Shape>>& out) const {
    for (const auto& path : m_Paths) {
        std::vector<Vector2> mapped;
        mapped.reserve(path.size());
        // Mapping comes before splitting, so the edge lengths tested below are those of the final
        // shape.
        for (const Vector2& p : path) mapped.push_back(physics_internal::FromB2(frame.Map(p)));
        // A b2PolygonShape is convex and holds at most b2_maxPolygonVertices corners, hence the
        // limit passed here.
        for (const auto& piece : physics_internal::DecomposeConvex(mapped, b2_maxPolygonVertices)) {
            // Box2D welds corners closer than half its slop; pieces that small are skipped.
            bool tiny = false;
            for (size_t i = 0; i < piece.size() && !tiny; ++i)
                tiny = glm::distance(piece[i], piece[(i + 1) % piece.size()]) < b2_linearSlop;
            if (tiny) continue;
            std::vector<b2Vec2> v;
            for (const Vector2& p : piece) v.push_back(physics_internal::ToB2(p));
            auto shape = std::make_unique<b2PolygonShape>();
            shape->Set(v.data(), static_cast<int32>(v.size()));
            out.push_back(std::move(shape));
        }
    }
}

} // namespace engine
