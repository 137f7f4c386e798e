// Stroke tessellation: ranges of a dash pattern, caps, corners and the inner-corner clamp.
//
// [SECTION] corner foresight   ForeseeJoining, LineBezierThicknessIntersect
// [SECTION] emitters           AddSegment, GenerateTip, GenerateJoining
// [SECTION] walking            HandleNewSegmentJoining, TessellateRange, SkipRange
// [SECTION] entry points       TessellatePath, TessellateRect, TessellateRectBorder
#include "vector/StrokeTessellator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "vector/PathPatternIterator.h"
#include "vector/VectorLog.h"
#include "vector/internal/MathUtil.h"

namespace VumoVectorGraphics::VectorUtils {

using internal::Dot;
using internal::kFloatMax;
using internal::kPi;
using internal::SqrMagnitude;

namespace {

using JoiningSlots = std::optional<JoiningInfo>[2];

// The walk's shared state while one contour is stroked.
struct StrokeWalk {
    // Both iterators cover the same distance: a range function carries pathIt over the current
    // pattern piece, then TessellatePath advances patternIt. The struct is filled by position, so
    // the order of fields must match the initialiser there.
    PathDistanceForwardIterator& pathIt;
    PathPatternIterator& patternIt;
    const PathProperties& props;
    const TessellationOptions& options;
    // Slot 0 is the corner at the current segment's start, slot 1 the one at its end; empty means
    // no corner to shape.
    JoiningSlots& joiningInfo;
    const std::vector<float>& segmentLengths;
    float totalLength;
    // Between emitters, the last two vertices are the positive and the negative edge of the latest
    // cross-section. Emitters link to them as size - 2 and size - 1, so all but end caps must
    // leave such a pair last.
    std::vector<glm::vec2>& verts;
    std::vector<int>& inds;
    bool firstPairAtPathStart = false; // vertices 0 and 1 sit at the path's start point
};

float HalfThickness(const PathProperties& p) { return p.Stroke ? p.Stroke->HalfThickness() : 0.0f; }

// A difference whose squared length is below 1e-10 counts as zero.
float ShortDistance(glm::vec2 a, glm::vec2 b) {
    float sq = SqrMagnitude(a - b);
    return sq < 0.0000000001f ? 0.0f : std::sqrt(sq);
}

void PushTri(std::vector<int>& inds, int a, int b, int c) {
    inds.push_back(a);
    inds.push_back(b);
    inds.push_back(c);
}

} // namespace

// ---------------------------------------------------------------- [SECTION] corner foresight

bool PointOnLineIsWithinSegment(glm::vec2 lineFrom, glm::vec2 lineTo, glm::vec2 point) {
    glm::vec2 dir = internal::Normalized(lineTo - lineFrom);
    if (Dot(point - lineFrom, dir) < -Epsilon) return false;
    return !(Dot(point - lineTo, dir) > Epsilon);
}

// Follows the curve shifted by thickness along its normal, negative being the other side, as short
// chords and stops at the first chord that the line crosses. distanceToIntersection is the length
// walked up to the hit. Without a hit it is the whole walked length, and intersection stays
// infinite.
std::optional<std::pair<glm::vec2, glm::vec2>> LineBezierThicknessIntersect(const BezierSegment& seg, float thickness,
                                                                            glm::vec2 lineFrom, glm::vec2 lineTo,
                                                                            float& distanceToIntersection,
                                                                            glm::vec2& intersection) {
    glm::vec2 prev = seg.P0 + EvalNormal(seg, 0.0f) * thickness;
    distanceToIntersection = 0.0f;
    intersection = glm::vec2(std::numeric_limits<float>::infinity());
    float t = 0.0f;
    while (t < 1.0f) {
        // Summed float steps need not land on 1, so the last sample may lie slightly past the
        // curve's end.
        t += 0.01f;
        glm::vec2 tan, nrm;
        glm::vec2 point = EvalFull(seg, t, tan, nrm); // sets nrm: keep it a statement of its own
        point += nrm * thickness;
        glm::vec2 hit = IntersectLines(lineFrom, lineTo, prev, point);
        if (std::isfinite(hit.x) && std::isfinite(hit.y) && PointOnLineIsWithinSegment(prev, point, hit)) {
            distanceToIntersection += internal::Distance(prev, hit);
            intersection = hit;
            return std::make_pair(prev, point);
        }
        distanceToIntersection += internal::Distance(prev, point);
        prev = point;
    }
    return std::nullopt;
}

// Prepares a corner while the walk is still on the segment before it, so that AddSegment can hold
// the inner edge back in time. Example: h is 1, a straight segment of length 10 arrives along +x
// at (0, 0) and the next leaves along +y. The outer edges meet at (1, -1) and the inner ones at
// (-1, 1), so InnerCornerDistFromStart is 1 and InnerCornerDistToEnd is 9.
std::optional<JoiningInfo> ForeseeJoining(const BezierSegment& end, const BezierSegment& start, float halfThickness,
                                          float endSegmentLength) {
    JoiningInfo ji;
    ji.JoinPos = end.P3;
    ji.TanAtEnd = EvalTangent(end, 1.0f);
    ji.TanAtStart = EvalTangent(start, 0.0f);
    ji.NormAtEnd = {-ji.TanAtEnd.y, ji.TanAtEnd.x};
    ji.NormAtStart = {-ji.TanAtStart.y, ji.TanAtStart.x};

    float d = std::fabs(Dot(ji.TanAtStart, ji.TanAtEnd));
    // Tangents on one line, in the same or the opposite direction, get no corner; the caller then
    // adds a plain cross-section.
    ji.SimpleJoin = std::fabs(1.0f - d) < std::max(0.000001f * std::max(d, 1.0f), 8.0f * internal::kFloatMinPositive);
    if (ji.SimpleJoin) return std::nullopt;

    const float h = halfThickness;
    ji.PosThicknessStart = ji.JoinPos + ji.NormAtStart * h;
    ji.NegThicknessStart = ji.JoinPos - ji.NormAtStart * h;
    ji.PosThicknessEnd = ji.JoinPos + ji.NormAtEnd * h;
    ji.NegThicknessEnd = ji.JoinPos - ji.NormAtEnd * h;
    ji.PosThicknessClosingPoint = IntersectLines(ji.PosThicknessEnd, ji.PosThicknessEnd + ji.TanAtEnd,
                                                 ji.PosThicknessStart, ji.PosThicknessStart + ji.TanAtStart);
    ji.NegThicknessClosingPoint = IntersectLines(ji.NegThicknessEnd, ji.NegThicknessEnd + ji.TanAtEnd,
                                                 ji.NegThicknessStart, ji.NegThicknessStart + ji.TanAtStart);
    if (std::isinf(ji.PosThicknessClosingPoint.x) || std::isinf(ji.PosThicknessClosingPoint.y))
        ji.PosThicknessClosingPoint = ji.JoinPos;
    if (std::isinf(ji.NegThicknessClosingPoint.x) || std::isinf(ji.NegThicknessClosingPoint.y))
        ji.NegThicknessClosingPoint = ji.JoinPos;

    // True for a turn that puts the positive edge on the outside. For the turn from +x to +y the
    // value is -1, so there the negative edge is the outer one.
    ji.RoundPosThickness = ji.TanAtStart.x * ji.TanAtEnd.y - ji.TanAtStart.y * ji.TanAtEnd.x > 0.0f;

    glm::vec2 lineFrom = ji.JoinPos;
    glm::vec2 outer = ji.RoundPosThickness ? ji.PosThicknessClosingPoint : ji.NegThicknessClosingPoint;
    glm::vec2 lineTo = lineFrom + (outer - lineFrom) * 10.0f;
    glm::vec2 startHit, endHit;
    auto startPiece = LineBezierThicknessIntersect(start, ji.RoundPosThickness ? -h : h, lineFrom, lineTo,
                                                   ji.InnerCornerDistFromStart, startHit);
    // The flipped segment is walked back from the corner, so its distance counts from there.
    // Flipping also turns the normal round, hence the opposite sign of the thickness.
    auto endPiece = LineBezierThicknessIntersect(FlipSegment(end), ji.RoundPosThickness ? h : -h, lineFrom, lineTo,
                                                 ji.InnerCornerDistToEnd, endHit);
    if (startPiece && endPiece) {
        glm::vec2 S = IntersectLines(startPiece->first, startPiece->second, endPiece->first, endPiece->second);
        // The pieces are short stretches of the offset curves, often met right at an end: a
        // tolerance of a small part of each piece keeps rounding at large coordinates from
        // losing the corner.
        auto withinPiece = [&](const std::pair<glm::vec2, glm::vec2>& piece) {
            const glm::vec2 d = piece.second - piece.first;
            const float length = internal::Magnitude(d);
            if (!(length > 0.0f)) return internal::Distance(piece.first, S) <= Epsilon;
            const float along = Dot(S - piece.first, d / length);
            const float slack = std::max(Epsilon, length * 0.01f);
            return along >= -slack && along <= length + slack;
        };
        if (std::isfinite(S.x) && std::isfinite(S.y) && withinPiece(*startPiece) && withinPiece(*endPiece)) {
            ji.InnerCornerDistFromStart += ShortDistance(startHit, S);
            // Turns a distance back from the corner into one from the segment's start, the measure
            // AddSegment compares: 10 - 1 = 9.
            ji.InnerCornerDistToEnd = endSegmentLength - (ji.InnerCornerDistToEnd + ShortDistance(endHit, S));
            ji.InnerCornerVertex = S;
            return ji;
        }
    }
    // No crossing was found, for instance where a segment is shorter than the corner reaches. The
    // inner vertex then goes h inwards from the path point, and the distances 0 and full length
    // keep AddSegment from clamping along either segment.
    ji.InnerCornerVertex = ji.JoinPos + internal::Normalized((ji.TanAtStart - ji.TanAtEnd) * 0.5f) * h;
    ji.InnerCornerDistFromStart = 0.0f;
    ji.InnerCornerDistToEnd = endSegmentLength;
    return ji;
}

int CalculateArcSteps(float radius, float fromAngle, float toAngle, const TessellationOptions& o) {
    float step = o.StepDistance() == kFloatMax ? kFloatMax : o.StepDistance() / radius;
    if (o.MaxCordDeviation() != kFloatMax) {
        float dev = radius - o.MaxCordDeviation();
        float cordAngle = std::asin(std::sqrt(radius * radius - dev * dev) / radius);
        float m = std::min(step, cordAngle);
        if (m > Epsilon) step = m;
    }
    if (o.MaxTanAngleDeviation() < internal::kHalfPi) step = std::min(step, 2.0f * o.MaxTanAngleDeviation());
    float steps = std::fabs(fromAngle - toAngle) / internal::kTwoPi * (internal::kTwoPi / step) + 0.5f;
    // Bounded so that a huge stroke width cannot ask for thousands of points per arc: art's widest
    // round ends need a few dozen, and the fans of a few huge corners crossing one another made the
    // union of their triangles take seconds. At 256 steps even a full circle strays from the true one
    // by under a ten-thousandth of its radius.
    return static_cast<int>(std::clamp(steps, 3.0f, 256.0f));
}

bool TryGetMoreRemainingUnits(float& unitsRemaining, const PathDistanceForwardIterator& pathIt, float startingLength,
                              float distance, float stepDistance) {
    // The tolerance grows with the range to absorb the rounding of long sums. For a range of 10 in
    // steps of 4, the steps come out as 4, 4 and 2.
    float covered = pathIt.LengthSoFar() - startingLength;
    float threshold = std::max(Epsilon, Epsilon * distance * 100.0f);
    if (distance - covered <= threshold) return false;
    unitsRemaining = distance < covered + stepDistance ? distance - covered : stepDistance;
    return true;
}

// ---------------------------------------------------------------- [SECTION] emitters

namespace {

// Adds one cross-section and joins it to the last pair with two triangles. Near a corner the inner
// edge would run past the point where the edges cross, so its vertex is pinned to the corner's
// inner vertex: with InnerCornerDistToEnd at 9, positions beyond 9 share that point. A null
// joiningInfo, used right at a segment change, skips this.
void AddSegment(const BezierSegment& segment, float toT, float h, const JoiningSlots* joiningInfo,
                float segmentLengthSoFar, std::vector<glm::vec2>& verts, std::vector<int>& inds) {
    glm::vec2 tan, nrm;
    glm::vec2 point = EvalFull(segment, toT, tan, nrm);
    glm::vec2 pos = point + nrm * h;
    glm::vec2 neg = point - nrm * h;
    if (joiningInfo) {
        const auto& j0 = (*joiningInfo)[0];
        const auto& j1 = (*joiningInfo)[1];
        if (j0 && segmentLengthSoFar < j0->InnerCornerDistFromStart)
            (j0->RoundPosThickness ? neg : pos) = j0->InnerCornerVertex;
        if (j1 && segmentLengthSoFar > j1->InnerCornerDistToEnd)
            (j1->RoundPosThickness ? neg : pos) = j1->InnerCornerVertex;
    }
    int s = static_cast<int>(verts.size());
    verts.push_back(pos);
    verts.push_back(neg);
    if (s < 2) return;
    PushTri(inds, s - 2, s + 1, s - 1);
    PushTri(inds, s - 2, s, s + 1);
}

// A start cap ends with the pair on the path point, ready for AddSegment; an end cap builds on the
// pair that the caller has just added there.
void GenerateTip(const BezierSegment& segment, bool atStart, float t, PathEnding ending, float h,
                 const TessellationOptions& options, std::vector<glm::vec2>& verts, std::vector<int>& inds) {
    glm::vec2 d, n;
    glm::vec2 p = EvalFull(segment, t, d, n);
    int s = static_cast<int>(verts.size());
    switch (ending) {
    case PathEnding::Chop:
        if (atStart) {
            verts.push_back(p + n * h);
            verts.push_back(p - n * h);
        }
        break;
    case PathEnding::Square:
        if (atStart) {
            verts.push_back(p + n * h - d * h);
            verts.push_back(p - n * h - d * h);
            verts.push_back(p + n * h);
            verts.push_back(p - n * h);
            PushTri(inds, s, s + 3, s + 1);
            PushTri(inds, s, s + 2, s + 3);
        } else {
            if (s < 2) break;
            verts.push_back(p + n * h + d * h);
            verts.push_back(p - n * h + d * h);
            PushTri(inds, s - 2, s + 1, s - 1);
            PushTri(inds, s - 2, s, s + 1);
        }
        break;
    case PathEnding::Round: {
        if (!atStart && s < 2) break;
        int m = CalculateArcSteps(h, 0.0f, kPi, options);
        // From n, the turn passes through the direction d, so an end arc runs from the positive
        // edge round the front to the negative one. The minus sign sends a start arc from the
        // negative edge round the back to the positive one.
        float sign = atStart ? -1.0f : 1.0f;
        for (int j = 1; j < m; ++j) {
            glm::vec2 r = Matrix2D::RotateLH(static_cast<float>(j) / static_cast<float>(m) * kPi).MultiplyVector(n);
            verts.push_back(p + sign * r * h);
        }
        if (atStart) {
            int a = static_cast<int>(verts.size());
            verts.push_back(p + n * h);
            verts.push_back(p - n * h);
            // A fan around the negative edge vertex a + 1; at the last k, k + 1 is a, the positive
            // one.
            for (int k = s; k <= s + m - 2; ++k) PushTri(inds, a + 1, k, k + 1);
        } else {
            PushTri(inds, s - 1, s - 2, s);
            for (int k = s; k <= s + m - 3; ++k) PushTri(inds, s - 1, k, k + 1);
        }
        break;
    }
    }
}

// Bridges from the pair ending one segment to the pair starting the next. The inner edge uses the
// same point for both, and the corner style decides how the outer side is filled.
void GenerateJoining(const JoiningInfo& ji, PathCorner corner, float h, float tippedCornerLimit,
                     const TessellationOptions& options, std::vector<glm::vec2>& verts, std::vector<int>& inds) {
    const bool rp = ji.RoundPosThickness;
    glm::vec2 endPos = rp ? ji.PosThicknessEnd : ji.InnerCornerVertex;
    glm::vec2 endNeg = rp ? ji.InnerCornerVertex : ji.NegThicknessEnd;
    glm::vec2 startPos = rp ? ji.PosThicknessStart : ji.InnerCornerVertex;
    glm::vec2 startNeg = rp ? ji.InnerCornerVertex : ji.NegThicknessStart;

    // At the start of a closed contour no pair exists yet; this one becomes vertices 0 and 1, to
    // which the walk joins its last pair.
    if (verts.empty()) {
        verts.push_back(endPos);
        verts.push_back(endNeg);
    }
    const int s = static_cast<int>(verts.size());

    if (corner == PathCorner::Tipped && tippedCornerLimit >= 1.0f) {
        float lenProduct = internal::Magnitude(ji.TanAtEnd) * internal::Magnitude(ji.TanAtStart);
        float angle = 0.0f;
        if (lenProduct >= 1e-15f)
            angle =
                std::acos(std::clamp(-Dot(ji.TanAtEnd, ji.TanAtStart) / lenProduct, -1.0f, 1.0f)) * internal::kRad2Deg;
        // A tip reaches 1 / sin(angle / 2) half thicknesses from the path point, angle being the
        // one between the segments: 1.41 at 90 degrees. Past the limit the corner is cut off; a
        // limit below 1 is not tested.
        if (tippedCornerLimit < 1.0f / std::sin(angle * internal::kDeg2Rad * 0.5f)) corner = PathCorner::Beveled;
    }

    switch (corner) {
    case PathCorner::Beveled:
        verts.push_back(endPos);
        verts.push_back(endNeg);
        verts.push_back(startPos);
        verts.push_back(startNeg);
        PushTri(inds, s - 2, s, s - 1);
        PushTri(inds, s - 1, s, s + 1);
        // Fills the wedge between the two outer points and the inner vertex; which side is outer
        // decides the indices.
        if (rp) PushTri(inds, s, s + 2, s + 1);
        else PushTri(inds, s + 1, s, s + 3);
        break;
    case PathCorner::Tipped:
        // One pair where the offset edges cross serves both segments, so the two quads meet
        // without a gap.
        verts.push_back(ji.PosThicknessClosingPoint);
        verts.push_back(ji.NegThicknessClosingPoint);
        verts.push_back(startPos);
        verts.push_back(startNeg);
        PushTri(inds, s - 2, s + 1, s - 1);
        PushTri(inds, s - 2, s, s + 1);
        PushTri(inds, s + 2, s + 1, s);
        PushTri(inds, s + 2, s + 3, s + 1);
        break;
    case PathCorner::Round: {
        float sweep = std::acos(std::clamp(Dot(ji.NormAtEnd, ji.NormAtStart), -1.0f, 1.0f));
        if (!rp) sweep = -sweep;
        const int c = s;
        verts.push_back(ji.InnerCornerVertex);
        int k = CalculateArcSteps(h, 0.0f, sweep, options);
        // Point i lands at index s + 1 + i. The first one closes the quad back to the previous
        // pair, the rest form a fan around the inner vertex c.
        for (int i = 0; i <= k; ++i) {
            glm::vec2 r =
                Matrix2D::RotateLH(sweep * static_cast<float>(i) / static_cast<float>(k)).MultiplyVector(ji.NormAtEnd);
            verts.push_back(rp ? ji.JoinPos + r * h : ji.JoinPos - r * h);
            if (i == 0) {
                if (rp) {
                    PushTri(inds, s - 2, s + 1, s);
                    PushTri(inds, s - 2, s, s - 1);
                } else {
                    PushTri(inds, s - 2, s + 1, s - 1);
                    PushTri(inds, s - 2, s, s + 1);
                }
            } else if (rp) {
                PushTri(inds, s + i, s + 1 + i, c);
            } else {
                PushTri(inds, s + 1 + i, s + i, c);
            }
        }
        int q = static_cast<int>(verts.size());
        verts.push_back(startPos);
        verts.push_back(startNeg);
        PushTri(inds, q - 1, q, c);
        break;
    }
    }
}

// ---------------------------------------------------------------- [SECTION] walking

BezierSegment CurrentCurve(const PathDistanceForwardIterator& it) {
    return PathSegmentAtIndex(it.Segments(), it.CurrentSegment());
}

// Runs once before the walk and at each segment change, in gaps too. The corner just passed moves
// to slot 0, so TessellateRange must draw slot 1 before calling this.
void HandleNewSegmentJoining(StrokeWalk& w) {
    auto& slots = w.joiningInfo;
    slots[0] = slots[1];
    slots[1].reset();
    const int cur = w.pathIt.CurrentSegment();
    if (cur < 0 || cur >= static_cast<int>(w.segmentLengths.size())) return;
    // A gap at the segment's far end leaves the corner there undrawn.
    if (!w.patternIt.IsSolidAt(w.pathIt.LengthSoFar() + w.segmentLengths[cur])) return;
    const auto& segs = w.pathIt.Segments();
    const int count = static_cast<int>(segs.size());
    const float h = HalfThickness(w.props);
    if (w.pathIt.Closed()) {
        if (count < 3) return;
        // Segment count - 2 is taken as the last: with 4 entries, segment 2 meets segment 0 at the
        // closing corner. That corner is slot 0 for the first segment and slot 1 for the last.
        if (cur == 0 || cur == count - 2) {
            auto closing = ForeseeJoining(PathSegmentAtIndex(segs, count - 2), PathSegmentAtIndex(segs, 0), h,
                                          w.segmentLengths[count - 2]);
            if (cur == count - 2) {
                slots[1] = closing;
                return;
            }
            slots[0] = closing;
        }
    } else if (cur >= count - 2) {
        return;
    }
    if (cur + 1 > count - 2) return;
    slots[1] =
        ForeseeJoining(PathSegmentAtIndex(segs, cur), PathSegmentAtIndex(segs, cur + 1), h, w.segmentLengths[cur]);
}

// Draws one dash: a corner or cap at its start, a pair per step, a corner at a segment change that
// has one, and a cap at its end. The distance limits the dash, and the path's end can cut it
// short.
void TessellateRange(float distance, StrokeWalk& w, int rangeIndex) {
    const Stroke& stroke = *w.props.Stroke;
    const float h = stroke.HalfThickness();
    auto& it = w.pathIt;
    const bool atPathStart = it.CurrentSegment() == 0 && it.CurrentT() == 0.0f && it.LengthSoFar() == 0.0f;

    if (it.Closed() && it.CurrentSegment() == 0 && it.CurrentT() == 0.0f && w.joiningInfo[0]) {
        GenerateJoining(*w.joiningInfo[0], w.props.Corners, h, stroke.TippedCornerLimit(), w.options, w.verts, w.inds);
    } else {
        PathEnding ending = w.props.Head;
        // A dash that runs on across the closing point is joined up there instead of capped.
        if (it.Closed() && rangeIndex == 0 && atPathStart && w.patternIt.IsSolidAt(w.totalLength))
            ending = PathEnding::Chop;
        GenerateTip(CurrentCurve(it), true, it.CurrentT(), ending, h, w.options, w.verts, w.inds);
    }
    if (rangeIndex == 0 && atPathStart) w.firstPairAtPathStart = true;

    const float startingLength = it.LengthSoFar();
    const float stepDistance = w.options.StepDistance();
    float step = std::min(stepDistance, distance);
    float unitsRemaining = 0.0f;
    for (;;) {
        // AdvanceBy may stop early at a segment change and hand back the unused part of the step
        // in unitsRemaining, which becomes the next step.
        auto result = it.AdvanceBy(step, unitsRemaining);
        if (result == PathDistanceForwardIterator::Result::NewSegment) {
            // Slot 1 must be drawn before HandleNewSegmentJoining shifts the slots. A segment
            // change without a corner gets a plain pair, with no pinning of its inner edge.
            if (w.joiningInfo[1])
                GenerateJoining(*w.joiningInfo[1], w.props.Corners, h, stroke.TippedCornerLimit(), w.options, w.verts,
                                w.inds);
            else AddSegment(CurrentCurve(it), it.CurrentT(), h, nullptr, it.SegmentLengthSoFar(), w.verts, w.inds);
            HandleNewSegmentJoining(w);
        } else if (result == PathDistanceForwardIterator::Result::Ended) {
            if (!it.Closed()) break;
            // Join the last pair to the first one, unless the first piece began elsewhere
            // (after a leading gap), where the two pairs do not meet.
            if (w.firstPairAtPathStart) {
                // The quad from the last pair, n - 2 and n - 1, back to vertices 0 and 1 closes
                // the ring, so no tail cap follows.
                const int n = static_cast<int>(w.verts.size());
                PushTri(w.inds, 0, 1, n - 2);
                PushTri(w.inds, n - 1, n - 2, 1);
                return;
            }
            break;
        }
        if (unitsRemaining <= Epsilon &&
            !TryGetMoreRemainingUnits(unitsRemaining, it, startingLength, distance, stepDistance))
            break;
        // A segment change has already added its vertices, so only a plain step adds a pair here.
        if (result == PathDistanceForwardIterator::Result::Stepped)
            AddSegment(CurrentCurve(it), it.CurrentT(), h, &w.joiningInfo, it.SegmentLengthSoFar(), w.verts, w.inds);
        step = unitsRemaining;
    }
    AddSegment(CurrentCurve(it), it.CurrentT(), h, &w.joiningInfo, it.SegmentLengthSoFar(), w.verts, w.inds);
    GenerateTip(CurrentCurve(it), false, it.CurrentT(), w.props.Tail, h, w.options, w.verts, w.inds);
}

// Moves through a gap without drawing, yet still updates the corners, so that a dash starting
// later finds those of its own segment.
void SkipRange(float distance, StrokeWalk& w) {
    float unitsRemaining = distance;
    while (distance > Epsilon) {
        auto result = w.pathIt.AdvanceBy(distance, unitsRemaining);
        if (result == PathDistanceForwardIterator::Result::NewSegment) {
            HandleNewSegmentJoining(w);
        } else if (result == PathDistanceForwardIterator::Result::Ended) {
            break;
        } else if (unitsRemaining < Epsilon) {
            break;
        }
        distance = unitsRemaining;
    }
}

// Whether every point of the contour is its first one: a subpath of no length.
bool IsPoint(const BezierContour& contour) {
    // Control points count too: a loop can start and end at one point and still have length. The
    // contour must have at least one entry.
    const glm::vec2 p = contour.Segments[0].P0;
    for (const auto& s : contour.Segments)
        if (!internal::VecEqual(s.P0, p) || !internal::VecEqual(s.P1, p) || !internal::VecEqual(s.P2, p)) return false;
    return true;
}

// A subpath of no length has no direction, so only its caps show: a round cap is a disc, a square
// cap a square along the axes (the direction taken as +x); a chopped end draws nothing.
void TessellateDot(glm::vec2 p, const PathProperties& props, const TessellationOptions& options,
                   std::vector<glm::vec2>& verts, std::vector<int>& inds) {
    // Only the head style is looked at. The square is 2h wide: at (5, 5) with h 2 it spans 3 to 7
    // on both axes.
    const float h = HalfThickness(props);
    if (props.Head == PathEnding::Square) {
        verts = {p + glm::vec2(-h, -h), p + glm::vec2(h, -h), p + glm::vec2(h, h), p + glm::vec2(-h, h)};
        inds = {0, 1, 2, 0, 2, 3};
    } else if (props.Head == PathEnding::Round) {
        const int steps = std::max(CalculateArcSteps(h, 0.0f, internal::kTwoPi, options), 8);
        verts.push_back(p);
        for (int i = 0; i < steps; ++i) {
            const float a = internal::kTwoPi * static_cast<float>(i) / static_cast<float>(steps);
            verts.push_back(p + h * glm::vec2(std::cos(a), std::sin(a)));
        }
        for (int i = 0; i < steps; ++i) PushTri(inds, 0, 1 + i, 1 + (i + 1) % steps);
    }
}

} // namespace

// ---------------------------------------------------------------- [SECTION] entry points

void TessellatePath(const BezierContour& contour, const PathProperties& pathProps, TessellationOptions options,
                    std::vector<glm::vec2>& vertices, std::vector<int>& indices) {
    // A rejected step throws before the output is cleared, while the strokes skipped below leave
    // both vectors empty.
    if (options.StepDistance() < Epsilon) throw std::invalid_argument("stepDistance too small");
    vertices.clear();
    indices.clear();
    if (contour.Segments.size() < 2 || !pathProps.Stroke) return;
    if (!internal::AllFinite(contour.Segments)) {
        VectorLog::Warning("Stroke has coordinates that are not finite, skipping...");
        return;
    }

    // options is a copy, so these changes stay in this call. Without the floor, a tangent
    // deviation of 0 would make the step angle in CalculateArcSteps 0, which is then divided by.
    // Both must be set before pathIt is built, as it takes values derived from them.
    options.SetMaxCordDeviation(std::max(0.0001f, options.MaxCordDeviation()));
    options.SetMaxTanAngleDeviation(std::max(0.0001f, options.MaxTanAngleDeviation()));

    std::vector<float> segmentLengths = SegmentsLengths(contour.Segments, contour.Closed, 0.001f);
    float totalLength = 0.0f;
    for (float l : segmentLengths) totalLength += l;

    // Finite points can still add up to an infinite length, which must not reach the conversion to
    // int below.
    if (!std::isfinite(totalLength)) {
        VectorLog::Warning("Stroke too large to tessellate, skipping...");
        return;
    }
    if (IsPoint(contour)) {
        TessellateDot(contour.Segments[0].P0, pathProps, options, vertices, indices);
        return;
    }
    if (internal::BoundedStepDistance(options.StepDistance(), totalLength) > options.StepDistance()) {
        VectorLog::Warning("Stroke too long for its step distance; sampling it more coarsely");
        options.SetStepDistance(internal::BoundedStepDistance(options.StepDistance(), totalLength));
    }
    static const std::vector<float> kSolid;
    const bool tooFine = internal::DashCount(pathProps.Stroke->Pattern(), totalLength) > internal::kMaxDashesPerContour;
    if (tooFine) VectorLog::Warning("Dash pattern too fine for its stroke; drawing it solid");
    const auto& pattern = tooFine ? kSolid : pathProps.Stroke->Pattern();
    // An estimate for the reservation alone: without dashes, length 100 at a step of 2 gives 50
    // steps, so 132 vertices and 198 indices. The vectors can still grow beyond it.
    int approxSteps = std::max(static_cast<int>(totalLength / options.StepDistance() + 0.5f), 2);
    if (!pattern.empty()) approxSteps += static_cast<int>(pattern.size()) * 2;
    size_t vertexCapacity = static_cast<size_t>(approxSteps) * 2 + 32;
    // Guard the reservation against absurd estimates (huge lengths, tiny steps).
    vertexCapacity = std::min<size_t>(vertexCapacity, 1u << 20);
    vertices.reserve(vertexCapacity);
    indices.reserve(vertexCapacity * 3 / 2);

    PathPatternIterator patternIt(pattern, pathProps.Stroke->PatternOffset());
    PathDistanceForwardIterator pathIt(contour.Segments, contour.Closed, options.MaxCordDeviationSquared(),
                                       options.MaxTanAngleDeviationCosine(), options.SamplingStepSize());
    JoiningSlots joiningInfo;
    StrokeWalk walk{pathIt, patternIt, pathProps, options, joiningInfo, segmentLengths, totalLength, vertices, indices};
    // Sets up the corners of the first segment, which no segment change announces.
    HandleNewSegmentJoining(walk);

    // Counts drawn ranges only, so index 0 is the first dash even after a leading gap.
    int rangeIndex = 0;
    while (!pathIt.Ended()) {
        float distance = patternIt.segmentLength();
        if (patternIt.solid()) TessellateRange(distance, walk, rangeIndex++);
        else SkipRange(distance, walk);
        patternIt.Advance();
    }
}

// Replaces the vectors' contents with two triangles that turn the same way and share the diagonal
// from 0 to 2.
void TessellateRect(const VumoVectorGraphics::Rect& rect, std::vector<glm::vec2>& vertices, std::vector<int>& indices) {
    vertices = {
        {rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMin()}, {rect.xMax(), rect.yMax()}, {rect.xMin(), rect.yMax()}};
    indices = {1, 0, 2, 2, 0, 3};
}

// The border reaches h to both sides of the outline: for a side from 0 to 10 and h 1, it spans -1
// to 11 outside and 1 to 9 inside. Each strip has four vertices of its own and is cut slantwise at
// its ends, so that neighbours meet along the corner's diagonal.
void TessellateRectBorder(const VumoVectorGraphics::Rect& rect, float h, std::vector<glm::vec2>& vertices,
                          std::vector<int>& indices) {
    const float x0 = rect.xMin(), x1 = rect.xMax(), y0 = rect.yMin(), y1 = rect.yMax();
    vertices = {
        {x0 - h, y1 + h}, {x0 - h, y0 - h}, {x0 + h, y0 + h}, {x0 + h, y1 - h}, // left
        {x0 - h, y0 - h}, {x1 + h, y0 - h}, {x1 - h, y0 + h}, {x0 + h, y0 + h}, // bottom
        {x1 + h, y0 - h}, {x1 + h, y1 + h}, {x1 - h, y1 - h}, {x1 - h, y0 + h}, // right
        {x1 + h, y1 + h}, {x0 - h, y1 + h}, {x0 + h, y1 - h}, {x1 - h, y1 - h}, // top
    };
    indices.clear();
    for (int k = 0; k < 4; ++k) {
        int b = 4 * k;
        PushTri(indices, b, b + 3, b + 2);
        PushTri(indices, b + 2, b + 1, b);
    }
}

} // namespace VumoVectorGraphics::VectorUtils
