// The flat outlines the shape machine sweeps into food logs.
//
// Shape: one closed, counter-clockwise outline with its cap triangles, outward normals, per-point
// texture coordinates (u, v and a perimeter coordinate, when given), bounds and perimeter.
// ShapeCreator: turns a polygon into a Shape. Outlines without texture coordinates (drawn ones,
// the default one) are first simplified through the creator's 2-D polygon collider and its
// optimizer (the collider keeps its default outline); authored outlines with coordinates are
// taken as they are. Outlines that cannot make a cap (fewer than three points, points that are
// not finite or absurdly far, edges that touch or cross, no area) are refused: the creator
// answers none and logs why.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/FoodData.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class PolygonCollider2D;
}

namespace Maroki {

class PolygonColliderOptimizer;

class GAMES_SUSHI_API Shape {
public:
    // None for a drawn outline; the predefined outlines are tagged by their shape info.
    FoodExtrusionFoodShapeType shapeType = FoodExtrusionFoodShapeType::None;
    std::vector<engine::Vector2> points; // counter-clockwise
    float totalLength = 0.0f;            // perimeter of the closed outline
    std::vector<engine::Vector3> verts;  // (x, y, 0), re-centred on the points' box or as given
    std::vector<engine::Vector3> normals;
    std::vector<engine::Color32> colors;
    std::vector<int> tris; // the cap, counter-clockwise seen from +z
    engine::Bounds bounds;
    std::vector<engine::Vector3> uvs;
    bool hasValidUVs = false;

    int pointCount() const { return static_cast<int>(points.size()); }
    // One scratch entry per point, made on first use and reused.
    std::vector<engine::Vector2>& GetUVs();

private:
    std::vector<engine::Vector2> _uvs;
};

class GAMES_SUSHI_API ShapeCreator : public engine::Component {
public:
    ShapeCreator() = default;
    ShapeCreator(const ShapeCreator& o)
        : engine::Component(o), shapeCreator(o.shapeCreator), optimization(o.optimization) {}

    // Its path 0 is the default outline; outlines to simplify pass through it.
    engine::Ref<engine::PolygonCollider2D> shapeCreator;
    engine::Ref<PolygonColliderOptimizer> optimization;

    // A shape of the closed outline (uvs: one per point, or none), re-centred on its box with
    // repivot; none for an outline that makes no cap.
    std::shared_ptr<Shape> CreateShape(std::vector<engine::Vector2> points, const std::vector<engine::Vector3>* uvs,
                                       bool repivot);
    // The default outline's shape (re-centred, simplified).
    std::shared_ptr<Shape> GetShape();

    // Why an outline makes no cap (empty when it does): few points, a point not finite or beyond
    // kMaxCoordinate, a zero-length edge, edges that touch or cross, no area.
    static std::string OutlineFault(const std::vector<engine::Vector2>& points);
    static constexpr float kMaxCoordinate = 1000.0f;
    static constexpr int kMaxPoints = 4096;
};

} // namespace Maroki
