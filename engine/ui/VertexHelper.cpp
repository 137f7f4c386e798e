// VertexHelper: building and rewriting a graphic's vertex list.
#include "engine/ui/VertexHelper.h"

namespace engine {

// Collects vertices and a list of indices in which each three name a triangle. Graphics append
// vertices, quads or streams, and effects can take the content out as a flat triangle list, change
// it and put it back. Indices may be added or edited without a check, so DropInvalidTriangles
// filters the list before it is drawn.
void VertexHelper::Clear() {
    m_Verts.clear();
    m_Indices.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    // An index out of range leaves the caller's vertex as it was.
    if (i >= 0 && i < currentVertCount()) vertex = m_Verts[i];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    if (i >= 0 && i < currentVertCount()) m_Verts[i] = vertex;
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0) {
    // Normal, tangent and the other three coordinate sets keep the UIVertex defaults.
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
    // Read before the vertices are added: with 4 already present, the quad's triangles become (4,
    // 5, 6) and (6, 7, 4).
    int start = currentVertCount();
    for (const auto& v : verts) m_Verts.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices) {
    int start = currentVertCount();
    int count = static_cast<int>(verts.size());
    m_Verts.insert(m_Verts.end(), verts.begin(), verts.end());
    // A triangle naming a vertex that is not there is dropped whole, so the ones after it keep
    // their corners; a partial triangle at the end is dropped too.
    for (size_t t = 0; t + 3 <= indices.size(); t += 3) {
        // Checked against the passed vertices before the shift by start; afterwards a bad index
        // could name an existing vertex.
        int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        AddTriangle(start + a, start + b, start + c);
    }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& verts) {
    Clear();
    // Leftover vertices that make no full triangle are dropped: 8 vertices keep 6.
    size_t n = verts.size() - verts.size() % 3;
    m_Verts.assign(verts.begin(), verts.begin() + static_cast<std::ptrdiff_t>(n));
    m_Indices.reserve(n);
    for (size_t i = 0; i < n; ++i) m_Indices.push_back(static_cast<int>(i));
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(m_Indices.size());
    int count = currentVertCount();
    for (size_t t = 0; t + 3 <= m_Indices.size(); t += 3) {
        int a = m_Indices[t], b = m_Indices[t + 1], c = m_Indices[t + 2];
        // Invalid triangles are skipped, so the stream's length is always a multiple of three.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        stream.push_back(m_Verts[a]);
        stream.push_back(m_Verts[b]);
        stream.push_back(m_Verts[c]);
    }
}

void VertexHelper::DropInvalidTriangles() {
    int count = currentVertCount();
    size_t out = 0;
    for (size_t t = 0; t + 3 <= m_Indices.size(); t += 3) {
        int a = m_Indices[t], b = m_Indices[t + 1], c = m_Indices[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // Compacts in place: out never passes t, and the three indices were read beforehand, so
        // nothing unread is overwritten.
        m_Indices[out++] = a;
        m_Indices[out++] = b;
        m_Indices[out++] = c;
    }
    m_Indices.resize(out);
}

} // namespace engine
