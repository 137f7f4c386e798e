// VertexHelper: the vertex list a graphic fills when its vertices are dirty, and that mesh
// effects then rewrite: vertices and a triangle index list, with helpers for quads and for the
// flat triangle-list form ("every three vertices a triangle") effects like to work on.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/UIVertex.h"

#include <cstdint>
#include <vector>

namespace engine {

class ENGINE_UI_API VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(m_Verts.size()); }
    int currentIndexCount() const { return static_cast<int>(m_Indices.size()); }

    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0);
    void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0) {
        AddVert(position, color, Vector4(uv0, 0, 0));
    }
    void AddVert(const UIVertex& v);
    void AddTriangle(int idx0, int idx1, int idx2);
    // Four vertices, two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex (&verts)[4]);
    // Appends vertices and indices into them (indices relative to the appended vertices).
    void AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices);
    // Replaces everything by a flat triangle list: every three vertices one triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& verts);
    // The content as a flat triangle list (vertices repeated per triangle).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Removes triangles that name missing vertices (and a partial one at the end), so what the
    // canvas draws never reads past the vertex list.
    void DropInvalidTriangles();

    const std::vector<UIVertex>& vertices() const { return m_Verts; }
    const std::vector<int>& indices() const { return m_Indices; }
    std::vector<UIVertex>& vertices() { return m_Verts; }
    std::vector<int>& indices() { return m_Indices; }

private:
    std::vector<UIVertex> m_Verts;
    std::vector<int> m_Indices;
};

} // namespace engine
