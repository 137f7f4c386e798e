// Arc-length walk along a Bezier path.
#include "vector/PathDistanceForwardIterator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "vector/VectorUtils.h"
#include "vector/internal/MathUtil.h"

namespace VumoVectorGraphics {

using namespace VectorUtils;

// Steps along a chain of Bezier segments and measures length as the sum of short chords between
// evaluated points. The constructor copies the path and places the walk at its start; each
// AdvanceBy resumes from the stored segment, parameter, point and tangent. A call ends when its
// units are used up, the curve bends too far, or a segment or the path ends. Units left over come
// back through unitsRemaining for the caller's next call.
PathDistanceForwardIterator::PathDistanceForwardIterator(const std::vector<BezierPathSegment>& pathSegments,
                                                         bool closed_, float maxCordDeviationSq_,
                                                         float maxTanAngleDevCosine_, float stepSizeT_)
    : closed(closed_), maxCordDeviationSq(maxCordDeviationSq_), maxTanAngleDevCosine(maxTanAngleDevCosine_),
      stepSizeT(stepSizeT_ > 0.0f ? stepSizeT_ : Epsilon) {
    if (pathSegments.size() <= 1) throw std::invalid_argument("Cannot iterate a path with no segments in it");
    m_Segments = pathSegments;
    if (closed && !PathEndsPerfectlyMatch(pathSegments)) m_Segments.push_back(pathSegments[0]);
    // A cosine limit of 1 or more turns the angle test off and saves computing tangents.
    needTangentsDuringEval = maxTanAngleDevCosine < 1.0f;
    currentBezSeg = PathSegmentAtIndex(m_Segments, 0);
    lastPointEval = m_Segments[0].P0;
    currentTTangent = needTangentsDuringEval ? EvalTangent(currentBezSeg, 0.0f) : glm::vec2(0);
}

bool PathDistanceForwardIterator::Ended() const {
    // The last element only supplies an end point, so three elements make segments 0 and 1. The
    // exact test against 1 works because AdvanceBy stores the literal 1.0f at the end.
    return currentT == 1.0f && currentSegment + 1 == static_cast<int>(m_Segments.size()) - 1;
}

namespace {
// Squared distance to the endless line through a and b, or to a when the two nearly coincide. For
// p (1,2), a (0,0), b (4,0): n is -8 and 64 / 16 gives 4.
float SqrDistanceToLine(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    float lenSq = internal::SqrMagnitude(b - a);
    if (lenSq < Epsilon) return internal::SqrMagnitude(p - a);
    float n = p.x * (b.y - a.y) - p.y * (b.x - a.x) + a.y * b.x - a.x * b.y;
    return n * n / lenSq;
}
} // namespace

PathDistanceForwardIterator::Result PathDistanceForwardIterator::AdvanceBy(float units, float& unitsRemaining) {
    unitsRemaining = units;
    if (Ended()) return Result::Ended;
    const float t0 = currentT;
    const glm::vec2 p0 = lastPointEval;
    const glm::vec2 g0 = currentTTangent;
    float t = t0;
    for (;;) {
        float nextT = std::min(t + stepSizeT, 1.0f);
        glm::vec2 g(0);
        glm::vec2 candidate = needTangentsDuringEval ? EvalFull(currentBezSeg, nextT, g) : Eval(currentBezSeg, nextT);

        bool bend;
        // Compared with the tangent from the start of the call, not the previous step, so many
        // slight turns add up to a bend.
        if (needTangentsDuringEval && internal::Dot(g, g0) < maxTanAngleDevCosine) {
            bend = true;
        } else if (maxCordDeviationSq == internal::kFloatMax) {
            bend = false;
        } else if (internal::SqrMagnitude(candidate - p0) <= Epsilon) {
            bend = false;
        } else {
            // Measures how far the candidate lies off the chord to a point twice as far along in
            // t, capped at the segment's end.
            glm::vec2 far = Eval(currentBezSeg, std::min(t0 + 2.0f * (nextT - t0), 1.0f));
            bend = SqrDistanceToLine(candidate, p0, far) >= maxCordDeviationSq;
        }

        float step = internal::Distance(candidate, lastPointEval);
        float moved;
        if (step > unitsRemaining) {
            t = t + (unitsRemaining / step) * stepSizeT;
            candidate = needTangentsDuringEval ? EvalFull(currentBezSeg, t, g) : Eval(currentBezSeg, t);
            // Counting just the units asked for brings unitsRemaining to zero, which ends the call
            // below.
            moved = unitsRemaining;
        } else {
            t = nextT;
            moved = step;
        }
        segmentLengthSoFar += moved;
        lengthSoFar += moved;
        unitsRemaining -= moved;
        lastPointEval = candidate;

        if (t >= 1.0f) {
            if (currentSegment + 1 == static_cast<int>(m_Segments.size()) - 1) {
                currentT = 1.0f;
                return Result::Ended;
            }
            ++currentSegment;
            currentBezSeg = PathSegmentAtIndex(m_Segments, currentSegment);
            currentT = 0.0f;
            segmentLengthSoFar = 0.0f;
            lastPointEval = currentBezSeg.P0;
            // Keeps the old segment's end tangent, so a sharp corner shows up as a bend on the
            // next segment's first step.
            currentTTangent = g;
            return Result::NewSegment;
        }
        if (unitsRemaining > 0.0f && !bend) continue;
        currentT = t;
        currentTTangent = g;
        return Result::Stepped;
    }
}

} // namespace VumoVectorGraphics
