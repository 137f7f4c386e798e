// Geometry caches: polygons are authoritative, triangles and bounds are derived.
#include "vector/Geometry.h"

#include "vector/BezierMath.h"
#include "vector/VectorClip.h"
#include "vector/internal/ShapeUVs.h"

namespace VumoVectorGraphics::VectorUtils {

// Holds a shape as polygons and works out triangles and bounds from them when asked. The
// constructor merges its triangles into polygons and drops the arrays, and SetPolygonList clears
// whatever was derived. Vertices, Indices and UnclippedBounds fill their caches from const
// methods, so threads sharing a Geometry need a lock even to read it.
Geometry::Geometry(std::vector<glm::vec2> vertices, std::vector<int> indices, TriangleUnion rule) : m_UnionRule(rule) {
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
    InitPolygonList();
}

void Geometry::InitPolygonList() {
    if (m_PolygonList || !m_Vertices || !m_Indices) return;
    m_PolygonList = VectorClip::BuildTriangleClipPaths(*m_Vertices, *m_Indices, Matrix2D::identity(),
                                                       m_UnionRule == TriangleUnion::NonZero ? ClipperLib::pftNonZero
                                                                                             : ClipperLib::pftEvenOdd);
    // From here on the arrays are rebuilt from the union, so their order and count can differ from
    // those handed in.
    m_Vertices.reset();
    m_Indices.reset();
}

void Geometry::InitVerticesAndIndices() const {
    // With both arrays present nothing is rebuilt, which is what keeps in-place edits alive.
    if (!m_PolygonList || (m_Vertices && m_Indices)) return;
    std::vector<glm::vec2> verts;
    std::vector<int> inds;
    int maxIndex = 0;
    VectorClip::BuildGeometryFromClipPaths(*m_PolygonList, Matrix2D::identity(), verts, inds, maxIndex);
    m_Vertices = std::move(verts);
    m_Indices = std::move(inds);
}

const std::vector<glm::vec2>& Geometry::Vertices() const {
    static const std::vector<glm::vec2> kEmpty;
    InitVerticesAndIndices();
    return m_Vertices ? *m_Vertices : kEmpty;
}

const std::vector<int>& Geometry::Indices() const {
    static const std::vector<int> kEmpty;
    InitVerticesAndIndices();
    return m_Indices ? *m_Indices : kEmpty;
}

std::vector<glm::vec2>& Geometry::MutableVertices() {
    InitVerticesAndIndices();
    // Without polygons both arrays start empty together, since InitPolygonList needs the pair.
    if (!m_Vertices) m_Vertices.emplace();
    if (!m_Indices) m_Indices.emplace();
    return *m_Vertices;
}

std::vector<int>& Geometry::MutableIndices() {
    InitVerticesAndIndices();
    if (!m_Vertices) m_Vertices.emplace();
    if (!m_Indices) m_Indices.emplace();
    return *m_Indices;
}

void Geometry::SetPolygonList(std::optional<VectorUtils::PolygonList> list) {
    m_PolygonList = std::move(list);
    ResetCachedFields();
}

void Geometry::SetWorldTransform(const Matrix2D& m) {
    m_WorldTransform = m;
    m_UnclippedBounds = VumoVectorGraphics::Rect::zero();
}

void Geometry::SetWorldSpacePolygons(VectorUtils::PolygonList worldPolygons) {
    // The order matters: the box is taken before SetPolygonList drops the old vertices, and the
    // inverse before the transform becomes identity. After a move by (10, 0), a vertex at (12, 0)
    // maps back to (2, 0), where the box lies.
    if (!FillBox) FillBox = UnclippedBounds();
    m_ToFillSpace = m_ToFillSpace * m_WorldTransform.Inverse();
    SetPolygonList(std::move(worldPolygons));
    m_WorldTransform = Matrix2D::identity();
}

Matrix2D Geometry::FillUVMatrix() const {
    if (!FillBox) return internal::ShapeUVMatrix(UnclippedBounds(), FillTransform);
    return internal::ShapeUVMatrix(*FillBox, FillTransform) * m_ToFillSpace;
}

VumoVectorGraphics::Rect Geometry::UnclippedBounds() const {
    // A zero rect means not yet computed, so bounds that really are zero are worked out on each
    // call.
    if (m_UnclippedBounds == VumoVectorGraphics::Rect::zero()) m_UnclippedBounds = VectorUtils::Bounds(Vertices());
    return m_UnclippedBounds;
}

void Geometry::ResetCachedFields() const {
    m_Vertices.reset();
    m_Indices.reset();
    m_UnclippedBounds = VumoVectorGraphics::Rect::zero();
}

} // namespace VumoVectorGraphics::VectorUtils
