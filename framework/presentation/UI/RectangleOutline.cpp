// RectangleOutline: four corner arcs and four straight edges.
#include "framework/presentation/UI/RectangleOutline.h"

#include <algorithm>

namespace VumoUI {

// Traces the rounded rectangle with four quarter arcs and four straight bands that start and stop
// where the arcs do. The colour, size and type are the effect's own, and only the radius is read
// from the graphic.
void RectangleOutline::AddOutline(std::vector<engine::UIVertex>& list, const RectangleGraphic& graphic,
                                  const engine::Rect& rc) const {
    const float x = rc.x, y = rc.y, w = rc.width, h = rc.height;
    // This limit has to match the one in RectangleGraphic's fill, or the band would leave the edge
    // of the shape.
    const float r = std::min({graphic.Radius(), w / 2, h / 2});
    const float d = 2 * r;
    GraphicUtil::AddEllipseOutline(list, {x, y, d, d}, m_Color, m_Size, m_Type, 180, 90);
    GraphicUtil::AddEllipseOutline(list, {x, y + h - d, d, d}, m_Color, m_Size, m_Type, 90, 90);
    GraphicUtil::AddEllipseOutline(list, {x + w - d, y + h - d, d, d}, m_Color, m_Size, m_Type, 0, 90);
    GraphicUtil::AddEllipseOutline(list, {x + w - d, y, d, d}, m_Color, m_Size, m_Type, 270, 90);
    // Shortened by the radius at both ends: a height of 60 with radius 10 leaves side bands 40
    // long.
    const engine::Rect sides{x, y + r, w, h - d};
    const engine::Rect ends{x + r, y, w - d, h};
    GraphicUtil::AddRectOutline(list, sides, m_Color, m_Size, m_Type, EdgeType::Left);
    GraphicUtil::AddRectOutline(list, sides, m_Color, m_Size, m_Type, EdgeType::Right);
    GraphicUtil::AddRectOutline(list, ends, m_Color, m_Size, m_Type, EdgeType::Top);
    GraphicUtil::AddRectOutline(list, ends, m_Color, m_Size, m_Type, EdgeType::Bottom);
}

} // namespace VumoUI
