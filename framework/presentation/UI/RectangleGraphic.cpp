// RectangleGraphic: four quarter-disc corners and three strips.
#include "framework/presentation/UI/RectangleGraphic.h"

#include "framework/presentation/UI/GraphicUtil.h"
#include "framework/presentation/UI/ObjectPool.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>

namespace VumoUI {

// Composes the rounded rectangle from four quarter fans and three strips that meet without
// overlapping, all collected in one pooled list and sent as a single triangle stream. Setters only
// mark the vertices dirty, and the radius is limited at fill time, so the stored value may exceed
// what fits.
void RectangleGraphic::SetRadius(float radius) {
    if (m_Radius == radius) return;
    m_Radius = radius;
    SetVerticesDirty();
}

void RectangleGraphic::SetType(FillType type) {
    if (m_Type == type) return;
    m_Type = type;
    SetVerticesDirty();
}

void RectangleGraphic::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::Rect rc = rectTransform() ? rectTransform()->rect() : engine::Rect();
    if (m_Type == FillType::None || GraphicUtil::IsEmpty(rc)) {
        vh.Clear();
        return;
    }
    const engine::Color c = color();
    const float x = rc.x, y = rc.y, w = rc.width, h = rc.height;
    // For 100 by 40 and a radius of 30 this gives 20, so the corner fans meet and the side strips
    // have no height.
    const float r = std::min({m_Radius, w / 2, h / 2});
    const float d = 2 * r;
    auto list = ListPool<engine::UIVertex>::Get();
    // With a radius of 0 the corner squares count as empty and the middle strip alone covers the
    // rectangle.
    GraphicUtil::AddEllipseFill(*list, {x, y, d, d}, c, m_Type, 180, 90);
    GraphicUtil::AddEllipseFill(*list, {x, y + h - d, d, d}, c, m_Type, 90, 90);
    GraphicUtil::AddEllipseFill(*list, {x + w - d, y + h - d, d, d}, c, m_Type, 0, 90);
    GraphicUtil::AddEllipseFill(*list, {x + w - d, y, d, d}, c, m_Type, 270, 90);
    GraphicUtil::AddRectFill(*list, {x, y + r, r, h - d}, c, m_Type);
    GraphicUtil::AddRectFill(*list, {x + r, y, w - d, h}, c, m_Type);
    GraphicUtil::AddRectFill(*list, {x + w - r, y + r, r, h - d}, c, m_Type);
    vh.AddUIVertexTriangleStream(*list);
    ListPool<engine::UIVertex>::Put(list);
}

} // namespace VumoUI
