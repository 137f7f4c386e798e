// CapsuleOutline: arcs and straight edges, upright or lying.
#include "framework/presentation/UI/CapsuleOutline.h"

namespace VumoUI {

// Builds the band from two half-circle arcs and the two long sides of the rectangle between them,
// all appended to the caller's list through GraphicUtil. The shorter side sets the arc diameter,
// so the shape is upright when width is below height and lying otherwise. A square takes the lying
// branch, where the middle has no width and the arcs close into a circle.
void CapsuleOutline::AddOutline(std::vector<engine::UIVertex>& list, const CapsuleGraphic&,
                                const engine::Rect& r) const {
    const float x = r.x, y = r.y, w = r.width, h = r.height;
    if (w < h) {
        // For a 40 by 100 rectangle the middle starts 20 above y and is 60 high, leaving 20 at
        // each end for an arc.
        const engine::Rect middle{x, y + w / 2, w, h - w};
        GraphicUtil::AddEllipseOutline(list, {x, y + h - w, w, w}, m_Color, m_Size, m_Type, 0, 180);
        GraphicUtil::AddRectOutline(list, middle, m_Color, m_Size, m_Type, EdgeType::Left);
        GraphicUtil::AddEllipseOutline(list, {x, y, w, w}, m_Color, m_Size, m_Type, 180, 180);
        GraphicUtil::AddRectOutline(list, middle, m_Color, m_Size, m_Type, EdgeType::Right);
    } else {
        const engine::Rect middle{x + h / 2, y, w - h, h};
        GraphicUtil::AddRectOutline(list, middle, m_Color, m_Size, m_Type, EdgeType::Top);
        GraphicUtil::AddEllipseOutline(list, {x, y, h, h}, m_Color, m_Size, m_Type, 90, 180);
        GraphicUtil::AddRectOutline(list, middle, m_Color, m_Size, m_Type, EdgeType::Bottom);
        GraphicUtil::AddEllipseOutline(list, {x + w - h, y, h, h}, m_Color, m_Size, m_Type, 270, 180);
    }
}

} // namespace VumoUI
