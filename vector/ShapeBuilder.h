// Standard outlines as Bezier paths (namespace VectorUtils): rectangles with an elliptical
// radius per corner, ellipses and circles, circular arcs from quarter arcs, and SVG elliptical
// arcs from end points, radii, rotation and flags. Angles in radians, counter-clockwise in y-up axes.
#pragma once

#include "vector/Export.h"

#include <glm/vec2.hpp>
#include <memory>

#include "vector/BezierMath.h"
#include "vector/Rect.h"
#include "vector/Scene.h"

namespace VumoVectorGraphics::VectorUtils {

VECTOR_API void MakeRectangleShape(Shape& rectShape, const VumoVectorGraphics::Rect& rect);
// Radii are (horizontal, vertical) per corner; TL is the corner at (rect.x, rect.y).
VECTOR_API void MakeRectangleShape(Shape& rectShape, const VumoVectorGraphics::Rect& rect, glm::vec2 radiusTL,
                                   glm::vec2 radiusTR, glm::vec2 radiusBR, glm::vec2 radiusBL);
VECTOR_API BezierContour BuildRectangleContour(const VumoVectorGraphics::Rect& rect, glm::vec2 radiusTL,
                                               glm::vec2 radiusTR, glm::vec2 radiusBR, glm::vec2 radiusBL);
void MakeEllipseShape(Shape& ellipseShape, glm::vec2 pos, float radiusX, float radiusY);
VECTOR_API void MakeCircleShape(Shape& circleShape, glm::vec2 pos, float radius);

// A sweep of 2*pi or more does not make a full circle; full circles come from MakeCircleShape.
VECTOR_API BezierPath MakeArc(glm::vec2 center, float startAngleRads, float sweepAngleRads, float radius);
int QuadrantAtAngle(float angle);
BezierSegment ArcSegmentForQuadrant(int quadrant);
BezierSegment MakeArcQuarter(glm::vec2 center, float startAngleRads, float sweepAngleRads);

// The path from p0 to p1 along the ellipse; rotation is in this toolkit's RotateLH sense.
VECTOR_API BezierPath BuildEllipsePath(glm::vec2 p0, glm::vec2 p1, float rotation, float rx, float ry, bool largeArc,
                                       bool sweep);
// The endpoint-to-centre conversion of an SVG elliptical arc; angles come back in radians.
VECTOR_API void ComputeEllipseParameters(glm::vec2 p0, glm::vec2 p1, float phi, float rx, float ry, bool fa, bool fs,
                                         glm::vec2& c, float& theta1, float& sweepTheta, float& adjustedRx,
                                         float& adjustedRy);
void EnsureRadiiAreLargeEnough(glm::vec2 p, float& rx, float& ry);

} // namespace VumoVectorGraphics::VectorUtils
