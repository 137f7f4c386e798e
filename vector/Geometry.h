// One tessellated, coloured piece of a scene. Its shape is held as fixed-point polygons
// (100000 units per world unit); vertex and index arrays are derived from them on demand
// and dropped whenever the polygons change.
#pragma once

#include "vector/Export.h"

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "vector/Color.h"
#include "vector/Matrix2D.h"
#include "vector/Rect.h"
#include "vector/RectLong.h"
#include "vector/VectorUtils.h"

namespace VumoVectorGraphics::VectorUtils {

class VECTOR_API Geometry {
public:
    // How the triangles handed to the constructor are merged into polygons.
    enum class TriangleUnion { EvenOdd, NonZero };

    Geometry() = default;
    // Keeps only the union of the triangles (even-odd unless told); the arrays are rebuilt on demand.
    Geometry(std::vector<glm::vec2> vertices, std::vector<int> indices, TriangleUnion rule = TriangleUnion::EvenOdd);

    std::vector<glm::vec2> UVs; // one per vertex once the atlas code has run
    VumoVectorGraphics::Color Color{0, 0, 0, 0};
    std::shared_ptr<IFill> Fill; // the non-solid fill drawn through the atlas
    Matrix2D FillTransform = Matrix2D::zero();
    // The box a fill is laid over (the shape's bounding box), in the space the geometry was made
    // in; none for the bounds of the vertices.
    std::optional<VumoVectorGraphics::Rect> FillBox;
    int SettingIndex = 0;
    GeometryUsageFlags UsageFlags = GeometryUsageFlags::All;

    void InitPolygonList();
    void InitVerticesAndIndices() const;

    const std::vector<glm::vec2>& Vertices() const;
    const std::vector<int>& Indices() const;
    // The derived arrays for in-place edits; they stay until the polygons change.
    std::vector<glm::vec2>& MutableVertices();
    std::vector<int>& MutableIndices();

    const std::optional<VectorUtils::PolygonList>& PolygonList() const { return m_PolygonList; }
    void SetPolygonList(std::optional<VectorUtils::PolygonList> list);

    Matrix2D WorldTransform() const { return m_WorldTransform; }
    void SetWorldTransform(const Matrix2D& m);
    // Puts polygons already moved into world space in place of the geometry's own, with an identity
    // world transform; the fill stays where it was on the shape.
    void SetWorldSpacePolygons(VectorUtils::PolygonList worldPolygons);

    // Maps the geometry's vertices to fill coordinates (GenerateShapeUVs): the fill box onto the
    // unit square, then the fill transform, wherever clipping or flattening has moved the vertices.
    Matrix2D FillUVMatrix() const;

    // Bounds of the vertices in the geometry's own space.
    VumoVectorGraphics::Rect UnclippedBounds() const;

    bool IsValid() const { return m_PolygonList.has_value(); }
    bool IsVisibleMesh() const { return HasFlag(UsageFlags, GeometryUsageFlags::Mesh); }
    bool IsUsedForBounds() const { return HasFlag(UsageFlags, GeometryUsageFlags::Bounds); }

    void ResetCachedFields() const;

private:
    mutable std::optional<std::vector<glm::vec2>> m_Vertices;
    mutable std::optional<std::vector<int>> m_Indices;
    std::optional<VectorUtils::PolygonList> m_PolygonList;
    mutable VumoVectorGraphics::Rect m_UnclippedBounds;
    Matrix2D m_WorldTransform = Matrix2D::identity();
    Matrix2D m_ToFillSpace = Matrix2D::identity(); // present vertex space to the space FillBox is in
    TriangleUnion m_UnionRule = TriangleUnion::EvenOdd;
};

using GeometryPtr = std::shared_ptr<Geometry>;
using GeometryList = std::vector<GeometryPtr>;

// The working record of flattening: a geometry with a separate polygon list and its bounds.
struct PolygonizedGeometry {
    GeometryPtr Geometry;
    RectLong Bounds;

    const VectorUtils::PolygonList& PolygonList() const { return m_PolygonList; }
    void SetPolygonList(VectorUtils::PolygonList list) {
        m_PolygonList = std::move(list);
        Bounds = VectorUtils::Bounds(m_PolygonList);
    }

private:
    VectorUtils::PolygonList m_PolygonList;
};

} // namespace VumoVectorGraphics::VectorUtils
