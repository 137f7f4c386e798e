// MeshGraphic: scale and offset of the mesh in the rectangle, the vertex cache and the layout
// answers.
#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>

namespace VumoUI {

// Keeps a scaled copy of the mesh in two pooled lists and sends that copy to the vertex helper on
// each fill. Empty lists are the signal to recompute: property setters empty them and mark the
// vertices dirty, and the next fill rebuilds them from the current rectangle. Layout sizes come
// straight from the mesh bounds and do not use the cache. OnDestroy gives the lists back to the
// pool, after which fills produce nothing.
MeshGraphic::MeshGraphic()
    : m_CachedIndices(ListPool<int>::Get()), m_CachedVertices(ListPool<engine::UIVertex>::Get()) {}

// The copy takes its own lists from the pool instead of sharing the other's, since clearing or
// returning a shared list would empty both graphics' caches.
MeshGraphic::MeshGraphic(const MeshGraphic& other)
    : engine::MaskableGraphic(other), m_Mesh(other.m_Mesh), m_PixelsPerUnit(other.m_PixelsPerUnit),
      m_ColorMode(other.m_ColorMode), m_AlignMode(other.m_AlignMode), m_ScaleMode(other.m_ScaleMode),
      m_CachedIndices(ListPool<int>::Get()), m_CachedVertices(ListPool<engine::UIVertex>::Get()) {}

MeshGraphic::~MeshGraphic() = default;

void MeshGraphic::ClearCaches() {
    // The pointers are null once OnDestroy has run, so a late setter call must not dereference
    // them.
    if (m_CachedIndices) m_CachedIndices->clear();
    if (m_CachedVertices) m_CachedVertices->clear();
}

void MeshGraphic::Changed() {
    ClearCaches();
    SetVerticesDirty();
}

void MeshGraphic::SetMesh(const engine::Ref<engine::Mesh>& mesh) {
    if (m_Mesh == mesh) return;
    m_Mesh = mesh;
    Changed();
}

void MeshGraphic::SetPixelsPerUnit(int32_t ppu) {
    if (m_PixelsPerUnit == ppu) return;
    m_PixelsPerUnit = ppu;
    Changed();
}

void MeshGraphic::SetColorMode(MeshGraphicColorMode mode) {
    if (m_ColorMode == mode) return;
    m_ColorMode = mode;
    Changed();
}

void MeshGraphic::SetAlignMode(MeshGraphicAlignMode mode) {
    if (m_AlignMode == mode) return;
    m_AlignMode = mode;
    Changed();
}

void MeshGraphic::SetScaleMode(MeshGraphicScaleMode mode) {
    if (m_ScaleMode == mode) return;
    m_ScaleMode = mode;
    Changed();
}

// Unlike Changed, this does not mark the vertices dirty, so the new mesh data shows only when
// something else triggers a fill.
void MeshGraphic::RebuildMesh() { ClearCaches(); }

// Returns canvas units per mesh unit on each axis. For a 200 by 100 rectangle and a 2 by 2 mesh,
// sx is 100 and sy is 50: AspectFill uses 100 on both axes, AspectFit 50 on both, and Fill keeps
// the two apart. The FillHorizontal and FillVertical modes fit one axis and use PixelsPerUnit on
// the other.
engine::Vector2 MeshGraphic::ComputeScale(const engine::Vector2& rect, const engine::Vector2& mesh) const {
    const float ppu = static_cast<float>(m_PixelsPerUnit);
    const float sx = rect.x / mesh.x, sy = rect.y / mesh.y;
    switch (m_ScaleMode) {
    case MeshGraphicScaleMode::None: return {ppu, ppu};
    case MeshGraphicScaleMode::AspectFill: return engine::Vector2(std::max(sx, sy));
    case MeshGraphicScaleMode::AspectFit: return engine::Vector2(std::min(sx, sy));
    case MeshGraphicScaleMode::Fill: return {sx, sy};
    case MeshGraphicScaleMode::FillHorizontal: return {sx, ppu};
    case MeshGraphicScaleMode::FillVertical: return {ppu, sy};
    }
    return {1.0f, 1.0f};
}

void MeshGraphic::Recompute(const engine::Rect& rect) {
    ClearCaches();
    const engine::Bounds bounds = m_Mesh->bounds();
    const engine::Vector2 meshSize(bounds.extents.x * 2, bounds.extents.y * 2);
    const engine::Vector2 scale = ComputeScale({rect.width, rect.height}, meshSize);
    const engine::Vector2 scaledCenter(bounds.center.x * scale.x, bounds.center.y * scale.y);
    const engine::Vector2 scaledSize(meshSize.x * scale.x, meshSize.y * scale.y);
    const engine::Vector2 c = rect.center();

    // With no alignment the mesh's own origin lands on the rectangle's centre, wherever its bounds
    // lie. The other modes first centre the scaled bounds.
    engine::Vector2 offset = c;
    if (m_AlignMode != MeshGraphicAlignMode::None) {
        offset = c - scaledCenter;
        // Half the overflow on each axis, negative when the mesh is smaller than the rectangle.
        // With a width of 100 and a scaled width of 60, dx is -20, so adding it moves the left
        // side from 30 to 50 left of centre, onto the rectangle's edge.
        const float dx = (scaledSize.x - rect.width) / 2, dy = (scaledSize.y - rect.height) / 2;
        switch (m_AlignMode) {
        case MeshGraphicAlignMode::UpperLeft: offset += engine::Vector2(dx, -dy); break;
        case MeshGraphicAlignMode::UpperCenter: offset.y -= dy; break;
        case MeshGraphicAlignMode::UpperRight: offset += engine::Vector2(-dx, -dy); break;
        case MeshGraphicAlignMode::MiddleLeft: offset.x += dx; break;
        case MeshGraphicAlignMode::MiddleRight: offset.x -= dx; break;
        case MeshGraphicAlignMode::LowerLeft: offset += engine::Vector2(dx, dy); break;
        case MeshGraphicAlignMode::LowerCenter: offset.y += dy; break;
        case MeshGraphicAlignMode::LowerRight: offset += engine::Vector2(-dx, dy); break;
        default: break;
        }
    }

    const auto& positions = m_Mesh->vertices();
    const auto& colors = m_Mesh->colors32();
    const auto& uvs = m_Mesh->uv();
    const engine::Color32 own(color());
    m_CachedVertices->reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        engine::UIVertex v = engine::UIVertex::simpleVert();
        v.position = {offset.x + scale.x * positions[i].x, offset.y + scale.y * positions[i].y, 0.0f};
        // A mesh short of colours gives its extra vertices the graphic's colour.
        v.color = m_ColorMode == MeshGraphicColorMode::VertexColor && i < colors.size() ? colors[i] : own;
        // Vertices without a matching UV keep the one simpleVert gave them.
        if (!uvs.empty() && i < uvs.size()) v.uv0 = {uvs[i].x, uvs[i].y, 0.0f, 0.0f};
        m_CachedVertices->push_back(v);
    }
    for (int index : m_Mesh->triangles()) m_CachedIndices->push_back(index);
}

void MeshGraphic::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    if (!m_Mesh || !m_Mesh->isReadable() || !m_CachedIndices || !m_CachedVertices) return;
    // A filled cache is reused even if the rectangle has changed since. A mesh with no vertices or
    // no triangles leaves a list empty and is recomputed on every fill.
    if (m_CachedIndices->empty() || m_CachedVertices->empty()) {
        engine::Rect rect = rectTransform() ? rectTransform()->rect() : engine::Rect();
        Recompute(rect);
    }
    vh.AddUIVertexStream(*m_CachedVertices, *m_CachedIndices);
}

void MeshGraphic::CalculateLayoutInputHorizontal() {
    m_FlexibleWidth = 1;
    // The value -1 stands for no request and remains when there is no mesh or its width is zero.
    m_MinWidth = -1;
    m_PreferredWidth = -1;
    if (m_Mesh) {
        float w = m_Mesh->bounds().extents.x * 2;
        if (w > 0) {
            m_PreferredWidth = w * static_cast<float>(m_PixelsPerUnit);
            // Without scaling to the rectangle the mesh cannot shrink, so its preferred width is
            // also its minimum.
            if (m_ScaleMode == MeshGraphicScaleMode::None) m_MinWidth = m_PreferredWidth;
        }
    }
}

// Same rules as the horizontal pass, applied to the height.
void MeshGraphic::CalculateLayoutInputVertical() {
    m_FlexibleHeight = 1;
    m_MinHeight = -1;
    m_PreferredHeight = -1;
    if (m_Mesh) {
        float h = m_Mesh->bounds().extents.y * 2;
        if (h > 0) {
            m_PreferredHeight = h * static_cast<float>(m_PixelsPerUnit);
            if (m_ScaleMode == MeshGraphicScaleMode::None) m_MinHeight = m_PreferredHeight;
        }
    }
}

void MeshGraphic::SetNativeSize() {
    auto rt = rectTransform();
    if (!rt || !m_Mesh) return;
    engine::Vector3 size = m_Mesh->bounds().size();
    const float ppu = static_cast<float>(m_PixelsPerUnit);
    // A mesh 2 units wide at 50 pixels per unit gives a width of 100.
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x * ppu);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y * ppu);
    engine::Debug::Log("[MeshGraphic] Set native size of " + (gameObject() ? gameObject()->name() : std::string()));
}

void MeshGraphic::Awake() {
    engine::MaskableGraphic::Awake();
    ClearCaches();
}

void MeshGraphic::OnDestroy() {
    // Put empties each list before storing it. Dropping the pointers afterwards matters, as the
    // pool may hand the same lists to another graphic.
    if (m_CachedIndices) ListPool<int>::Put(m_CachedIndices);
    if (m_CachedVertices) ListPool<engine::UIVertex>::Put(m_CachedVertices);
    m_CachedIndices.reset();
    m_CachedVertices.reset();
    engine::MaskableGraphic::OnDestroy();
}

} // namespace VumoUI
