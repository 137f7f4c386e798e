// GraphicUtil: the triangles of the shape graphics and their outlines. Each function appends
// whole triangles (three canvas vertices each, z 0, UVs zero, the colour in 8-bit channels) to a
// flat triangle list. Rectangles are the graphic's local rectangle, y up; angles are whole
// degrees counter-clockwise from +x, and arcs are cut into 6-degree segments.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/UI/ShapeTypes.h"

#include "engine/core/Math.h"
#include "engine/ui/UIVertex.h"

#include <vector>

namespace VumoUI {

class FRAMEWORK_PRESENTATION_API GraphicUtil {
public:
    // The diagonal is below 1.
    static bool IsEmpty(const engine::Rect& rect);
    // A fan of length / 6 segments from the centre, starting at offset degrees.
    static void AddEllipseFill(std::vector<engine::UIVertex>& vertices, const engine::Rect& rect,
                               const engine::Color& color, FillType fillType, int offset, int length);
    static void AddRectFill(std::vector<engine::UIVertex>& vertices, const engine::Rect& rect,
                            const engine::Color& color, FillType fillType);
    // A band size wide outside (Outer) or inside (Inner) the ellipse of the rectangle.
    static void AddEllipseOutline(std::vector<engine::UIVertex>& vertices, const engine::Rect& rect,
                                  const engine::Color& color, int size, OutlineType outlineType, int offset,
                                  int length);
    // A band size wide along one edge of the rectangle.
    static void AddRectOutline(std::vector<engine::UIVertex>& vertices, const engine::Rect& rect,
                               const engine::Color& color, int size, OutlineType outlineType, EdgeType edgeType);

    // The canvas vertex at (x, y) in the colour.
    static engine::UIVertex Vertex(float x, float y, const engine::Color32& color);
};

} // namespace VumoUI
