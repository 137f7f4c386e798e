// EllipseOutline: the full-circle band.
#include "framework/presentation/UI/EllipseOutline.h"

namespace VumoUI {

// Draws the whole band as one 360-degree arc over the graphic's rectangle, so no straight edges
// are needed.
void EllipseOutline::AddOutline(std::vector<engine::UIVertex>& list, const EllipseGraphic&,
                                const engine::Rect& rect) const {
    GraphicUtil::AddEllipseOutline(list, rect, m_Color, m_Size, m_Type, 0, 360);
}

} // namespace VumoUI
