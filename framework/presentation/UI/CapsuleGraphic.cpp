// CapsuleGraphic: two half-disc fans and the rectangle between them.
#include "framework/presentation/UI/CapsuleGraphic.h"

#include "framework/presentation/UI/GraphicUtil.h"
#include "framework/presentation/UI/ObjectPool.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace VumoUI {

// Builds the capsule's triangles from the graphic's rectangle, and marks the vertices dirty only
// when the fill type really changes.
void CapsuleGraphic::SetType(FillType type) {
    if (m_Type == type) return;
    m_Type = type;
    SetVerticesDirty();
}

void CapsuleGraphic::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::Rect r = rectTransform() ? rectTransform()->rect() : engine::Rect();
    if (m_Type == FillType::None || GraphicUtil::IsEmpty(r)) {
        vh.Clear();
        return;
    }
    const engine::Color c = color();
    auto list = ListPool<engine::UIVertex>::Get();
    const float x = r.x, y = r.y, w = r.width, h = r.height;
    // The shorter side is the disc diameter. A 100 by 40 rectangle gets half discs in 40-wide
    // boxes at x 0 and 60, joined by a rectangle from x 20 to 80.
    if (w >= h) {
        GraphicUtil::AddEllipseFill(*list, {x, y, h, h}, c, m_Type, 90, 180);
        GraphicUtil::AddRectFill(*list, {x + h / 2, y, w - h, h}, c, m_Type);
        GraphicUtil::AddEllipseFill(*list, {x + w - h, y, h, h}, c, m_Type, 270, 180);
    } else {
        GraphicUtil::AddEllipseFill(*list, {x, y + h - w, w, w}, c, m_Type, 0, 180);
        GraphicUtil::AddRectFill(*list, {x, y + w / 2, w, h - w}, c, m_Type);
        GraphicUtil::AddEllipseFill(*list, {x, y, w, w}, c, m_Type, 180, 180);
    }
    vh.AddUIVertexTriangleStream(*list);
    // The list returns to the pool only after its vertices were handed to the helper.
    ListPool<engine::UIVertex>::Put(list);
}

} // namespace VumoUI
