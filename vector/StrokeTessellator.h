// Stroke tessellation (namespace VectorUtils): one contour and its path properties become a
// triangle strip of constant half thickness, with dash patterns, caps (chop, square, round)
// and corners (mitre, bevel, round). The inner side of each corner is clamped to one inner
// corner point foreseen before the corner is reached, so the strip does not fold over itself.
#pragma once

#include "vector/Export.h"

#include <glm/vec2.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "vector/BezierMath.h"
#include "vector/PathDistanceForwardIterator.h"
#include "vector/Rect.h"
#include "vector/Scene.h"
#include "vector/VectorUtils.h"

namespace VumoVectorGraphics::VectorUtils {

// The whole stroke of one contour. Throws std::invalid_argument("stepDistance too small")
// when the options' step distance is below Epsilon; a contour with fewer than two path
// elements, or with a non-finite coordinate, gives empty arrays.
VECTOR_API void TessellatePath(const BezierContour& contour, const PathProperties& pathProps,
                               TessellationOptions tessellateOptions, std::vector<glm::vec2>& vertices,
                               std::vector<int>& indices);

// The foreseen geometry of the corner between an ending and a starting curve; none for
// parallel or reversing curves.
VECTOR_API std::optional<JoiningInfo> ForeseeJoining(const BezierSegment& end, const BezierSegment& start,
                                                     float halfThickness, float endSegmentLength);
// The piece of the curve's offset polyline that the infinite line crosses, or none.
std::optional<std::pair<glm::vec2, glm::vec2>> LineBezierThicknessIntersect(const BezierSegment& seg, float thickness,
                                                                            glm::vec2 lineFrom, glm::vec2 lineTo,
                                                                            float& distanceToIntersection,
                                                                            glm::vec2& intersection);
// Accepts points up to Epsilon beyond either end.
VECTOR_API bool PointOnLineIsWithinSegment(glm::vec2 lineFrom, glm::vec2 lineTo, glm::vec2 point);
// At least 3.
VECTOR_API int CalculateArcSteps(float radius, float fromAngle, float toAngle,
                                 const TessellationOptions& tessellateOptions);
// Whether a dash or gap has length left, and the next step to take.
bool TryGetMoreRemainingUnits(float& unitsRemaining, const PathDistanceForwardIterator& pathIt, float startingLength,
                              float distance, float stepDistance);

VECTOR_API void TessellateRect(const VumoVectorGraphics::Rect& rect, std::vector<glm::vec2>& vertices,
                               std::vector<int>& indices);
VECTOR_API void TessellateRectBorder(const VumoVectorGraphics::Rect& rect, float halfThickness,
                                     std::vector<glm::vec2>& vertices, std::vector<int>& indices);

} // namespace VumoVectorGraphics::VectorUtils
