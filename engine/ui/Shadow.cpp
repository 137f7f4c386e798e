// Shadow: the offset copy of a graphic's triangles.
#include "engine/ui/Shadow.h"

#include "engine/ui/VertexHelper.h"

#include <algorithm>

namespace engine {

// Doubles a graphic's triangles so that a tinted, shifted set is drawn beneath the originals.
// ModifyMesh reads the mesh as a flat vertex stream, lets ApplyShadow grow it and hands it to the
// vertex helper. The setters mark the graphic dirty only when a setting really changes.
void Shadow::SetEffectColor(const Color& c) {
    if (c == m_EffectColor) return;
    m_EffectColor = c;
    SetGraphicDirty();
}

void Shadow::SetEffectDistance(const Vector2& d) {
    Vector2 v(std::clamp(d.x, -600.0f, 600.0f), std::clamp(d.y, -600.0f, 600.0f));
    if (v == m_EffectDistance) return;
    m_EffectDistance = v;
    SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool v) {
    if (v == m_UseGraphicAlpha) return;
    m_UseGraphicAlpha = v;
    SetGraphicDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, const Color32& color, int start, int end, float x,
                         float y) const {
    verts.reserve(verts.size() + static_cast<size_t>(end - start));
    for (int i = start; i < end; ++i) {
        UIVertex vt = verts[i];
        // The untouched vertex goes to the end and the shifted one takes its slot: 6 vertices
        // become 12, with the shadow in 0 to 5.
        verts.push_back(vt);
        vt.position.x += x;
        vt.position.y += y;
        Color32 c = color;
        // Integer product scaled back to a byte: 128 * 128 / 255 = 64. verts[i] still holds the
        // original here.
        if (m_UseGraphicAlpha) c.a = static_cast<uint8_t>(c.a * verts[i].color.a / 255);
        vt.color = c;
        verts[i] = vt;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ApplyShadow(stream, Color32(m_EffectColor), 0, static_cast<int>(stream.size()), m_EffectDistance.x,
                m_EffectDistance.y);
    vh.AddUIVertexTriangleStream(stream);
}

} // namespace engine
