// RawImage: one textured quad.
#include "engine/ui/RawImage.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

// Draws one quad over the graphic's rectangle, with texture coordinates taken from the UV
// rectangle. The setters only mark what has to be rebuilt: a new texture dirties vertices and
// material, a new UV rectangle the vertices alone. OnPopulateMesh then refills the mesh.
void RawImage::SetTexture(const Ref<Texture>& t) {
    if (t == m_Texture && t.IsNull() == m_Texture.IsNull()) return;
    m_Texture = t;
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetUVRect(const Rect& r) {
    if (r == m_UVRect) return;
    m_UVRect = r;
    SetVerticesDirty();
}

Ref<Texture> RawImage::mainTexture() const {
    if (m_Texture) return m_Texture;
    return Texture2D::whiteTexture();
}

void RawImage::SetNativeSize() {
    Ref<Texture> tex = mainTexture();
    RectTransform* rt = rectTransformPtr();
    if (!tex || !rt) return;
    // A 512 pixel wide texture with a UV width of 0.5 gives 256.
    int w = static_cast<int>(std::round(tex->width() * m_UVRect.width));
    int h = static_cast<int>(std::round(tex->height() * m_UVRect.height));
    // With both anchors at one point the parent's size adds nothing, so the size delta is the size
    // itself.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(static_cast<float>(w), static_cast<float>(h)));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = GetPixelAdjustedRect();
    Color32 c(m_Color);
    const Rect& uv = m_UVRect;
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0), c, Vector2(uv.xMin(), uv.yMin()));
    vh.AddVert(Vector3(r.xMin(), r.yMax(), 0), c, Vector2(uv.xMin(), uv.yMax()));
    vh.AddVert(Vector3(r.xMax(), r.yMax(), 0), c, Vector2(uv.xMax(), uv.yMax()));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0), c, Vector2(uv.xMax(), uv.yMin()));
    // Both triangles share the diagonal from corner 0 to corner 2.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

} // namespace engine
