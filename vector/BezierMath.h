// Cubic Bezier arithmetic of the vector toolkit (namespace VectorUtils): building and
// converting segments and paths, evaluation, splitting, transforms, lengths, bounds,
// line and curve intersections and the cubic and quadratic solvers.
// Degenerate input gives special values (NaN, infinity, empty results), not errors.
#pragma once

#include "vector/Export.h"

#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "vector/Matrix2D.h"
#include "vector/Rect.h"
#include "vector/Scene.h"

namespace VumoVectorGraphics::VectorUtils {

using BezierPath = std::vector<BezierPathSegment>;

// --- construction and conversion
VECTOR_API BezierSegment MakeLine(glm::vec2 from, glm::vec2 to);
VECTOR_API BezierPath MakePathLine(glm::vec2 from, glm::vec2 to);
VECTOR_API BezierSegment QuadraticToCubic(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2);
VECTOR_API BezierPath BezierSegmentToPath(const BezierSegment& segment);
// Gaps between consecutive segments are bridged by straight elements.
VECTOR_API BezierPath BezierSegmentsToPath(const std::vector<BezierSegment>& segments);
// Throws std::out_of_range("Invalid index passed to PathSegmentAtIndex").
VECTOR_API BezierSegment PathSegmentAtIndex(const BezierPath& path, int index);
VECTOR_API std::vector<BezierSegment> SegmentsInPath(const BezierPath& segments, bool closed);
bool PathEndsPerfectlyMatch(const BezierPath& path);
bool IsEmptySegment(const BezierSegment& segment);
BezierSegment FlipSegment(const BezierSegment& segment);
// De Casteljau; the split point is the evaluated point.
VECTOR_API void SplitSegment(const BezierSegment& segment, float t, BezierSegment& b1, BezierSegment& b2);

// --- transforms: scale first, then rotate (RotateLH), then translate
BezierSegment TransformSegment(const BezierSegment& segment, glm::vec2 translation, float rotation, glm::vec2 scaling);
BezierSegment TransformSegment(const BezierSegment& segment, const Matrix2D& matrix);
BezierPath TransformBezierPath(const BezierPath& path, glm::vec2 translation, float rotation, glm::vec2 scaling);
BezierPath TransformBezierPath(const BezierPath& path, const Matrix2D& matrix);

// --- evaluation
VECTOR_API glm::vec2 Eval(const BezierSegment& segment, float t);
VECTOR_API glm::vec2 EvalTangent(const BezierSegment& segment, float t); // unit tangent
VECTOR_API glm::vec2 EvalNormal(const BezierSegment& segment, float t);  // tangent turned (-y, x)
glm::vec2 EvalFull(const BezierSegment& segment, float t, glm::vec2& tangent);
glm::vec2 EvalFull(const BezierSegment& segment, float t, glm::vec2& tangent, glm::vec2& normal);
// Power-form coefficients c3, c2, c1, c0.
std::array<glm::vec2, 4> BezierCoefficients(const BezierSegment& segment);

// --- lengths
VECTOR_API float SegmentLength(const BezierSegment& segment, float precision = 0.001f);
VECTOR_API float SegmentsLength(const BezierPath& segments, bool closed, float precision = 0.001f);
VECTOR_API std::vector<float> SegmentsLengths(const BezierPath& segments, bool closed, float precision = 0.001f);
VECTOR_API float SegmentLengthIterative(const BezierSegment& segment, int steps);
float MidPointQuadraticApproxLength(const BezierSegment& segment);
float AdaptiveQuadraticApproxSplitPoint(const BezierSegment& segment, float precision);
VECTOR_API bool HasLargeCoordinates(const BezierSegment& segment);

// --- bounds
VECTOR_API void Bounds(const BezierSegment& segment, glm::vec2& min, glm::vec2& max);
// The closing cubic of a closed contour is not included; no cubic gives the zero rect.
VECTOR_API VumoVectorGraphics::Rect Bounds(const BezierPath& path);
VECTOR_API VumoVectorGraphics::Rect Bounds(const std::vector<glm::vec2>& points);
VECTOR_API VumoVectorGraphics::Rect SceneNodeBounds(const std::shared_ptr<SceneNode>& root);
// The tight box of a shape's contours, a closed contour's closing cubic included (what SVG calls
// the bounding box); the zero rect without cubics.
VECTOR_API VumoVectorGraphics::Rect ContoursBounds(const std::vector<BezierContour>& contours);
// The box of the control polygons, never smaller than the tight box.
VECTOR_API VumoVectorGraphics::Rect ApproximateSceneNodeBounds(const std::shared_ptr<SceneNode>& root);

// --- intersections and solvers
// (+inf, +inf) for parallel lines.
VECTOR_API glm::vec2 IntersectLines(glm::vec2 line1Pt1, glm::vec2 line1Pt2, glm::vec2 line2Pt1, glm::vec2 line2Pt2);
// (+inf, +inf) when the segments do not meet.
VECTOR_API glm::vec2 IntersectLineSegments(glm::vec2 line1Pt1, glm::vec2 line1Pt2, glm::vec2 line2Pt1,
                                           glm::vec2 line2Pt2);
VECTOR_API bool PointOnTheLeftOfLine(glm::vec2 lineFrom, glm::vec2 lineTo, glm::vec2 point);
// Curve parameters in [0, 1] where the cubic meets the segment p0-p1, in root order.
VECTOR_API std::vector<float> FindBezierLineIntersections(const BezierSegment& segment, glm::vec2 p0, glm::vec2 p1);
// Real roots in [0, 1] of a t^3 + b t^2 + c t + d; without a cube term, those of the lower degree.
VECTOR_API std::vector<float> CubicRoots(double a, double b, double c, double d);
VECTOR_API void SolveQuadratic(float a, float b, float c, float& s1, float& s2);

} // namespace VumoVectorGraphics::VectorUtils
