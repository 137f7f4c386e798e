// Walks a Bezier path forward by arc length, stopping early where the curve bends more than
// the tolerances allow, so strokes and outlines get dense points only where the path turns.
#pragma once

#include "vector/Export.h"

#include <glm/vec2.hpp>
#include <vector>

#include "vector/BezierMath.h"
#include "vector/Scene.h"

namespace VumoVectorGraphics {

class VECTOR_API PathDistanceForwardIterator {
public:
    enum class Result { Stepped = 0, NewSegment = 1, Ended = 2 };

    // Throws std::invalid_argument("Cannot iterate a path with no segments in it") for fewer
    // than two elements. A closed path whose ends differ gets one extra element back to the
    // start. A step size that is not positive is raised to Epsilon, so the walk always advances.
    PathDistanceForwardIterator(const std::vector<BezierPathSegment>& pathSegments, bool closed,
                                float maxCordDeviationSq, float maxTanAngleDevCosine, float stepSizeT);

    Result AdvanceBy(float units, float& unitsRemaining);
    bool Ended() const;
    glm::vec2 EvalCurrent() const { return VectorUtils::Eval(currentBezSeg, currentT); }

    const std::vector<BezierPathSegment>& Segments() const { return m_Segments; }
    bool Closed() const { return closed; }
    int CurrentSegment() const { return currentSegment; }
    float CurrentT() const { return currentT; }
    float LengthSoFar() const { return lengthSoFar; }
    float SegmentLengthSoFar() const { return segmentLengthSoFar; }

private:
    std::vector<BezierPathSegment> m_Segments;
    bool closed;
    bool needTangentsDuringEval;
    float maxCordDeviationSq, maxTanAngleDevCosine, stepSizeT;
    int currentSegment = 0;
    float currentT = 0, segmentLengthSoFar = 0, lengthSoFar = 0;
    glm::vec2 lastPointEval{0}, currentTTangent{0};
    BezierSegment currentBezSeg;
};

} // namespace VumoVectorGraphics
