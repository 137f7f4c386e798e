// VertexHelper: building and rewriting a graphic's vertex list.
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
    m_Verts.clear();
    m_Indices.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    if (i >= 0 && i < currentVertCount()) vertex = m_Verts[i];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    if (i >= 0 && i < currentVertCount()) m_Verts[i] = vertex;
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    m_Verts.push_back(v);
}

void VertexHelper::AddVert(const UIVertex& v) { m_Verts.push_back(v); }

void VertexHelper::AddTriangle(int a, int b, int c) {
    m_Indices.push_back(a);
    m_Indices.push_back(b);
    m_Indices.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&verts)[4]) {
    int start = currentVertCount();
    for (const auto& v : verts) m_Verts.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices) {
    int start = currentVertCount();
    m_Verts.insert(m_Verts.end(), verts.begin(), verts.end());
    for (int i : indices) {
        if (i >= 0 && i < static_cast<int>(verts.size())) m_Indices.push_back(start + i);
    }
    // A partial triangle from a bad index list is dropped.
    m_Indices.resize(m_Indices.size() - m_Indices.size() % 3);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& verts) {
    Clear();
    size_t n = verts.size() - verts.size() % 3;
    m_Verts.assign(verts.begin(), verts.begin() + static_cast<std::ptrdiff_t>(n));
    m_Indices.reserve(n);
    for (size_t i = 0; i < n; ++i) m_Indices.push_back(static_cast<int>(i));
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(m_Indices.size());
    for (int i : m_Indices) stream.push_back(m_Verts[i]);
}

} // namespace engine
