// Cubic Bezier arithmetic. Single precision unless a step needs double
// (the cubic solver and the closed-form quadratic length).
#include "vector/BezierMath.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>
#include <stdexcept>

#include "vector/VectorUtils.h"
#include "vector/internal/MathUtil.h"

namespace VumoVectorGraphics::VectorUtils {

using internal::Dot;
using internal::kEpsilon;
using internal::kFloatMax;
using internal::SqrMagnitude;

// ---------------------------------------------------------------- construction

BezierSegment MakeLine(glm::vec2 from, glm::vec2 to) {
    // Controls at the thirds give constant speed, so Eval at t returns the point at fraction t of
    // the line: from x 0 to 3 they sit at 1 and 2.
    glm::vec2 d = to - from;
    return {from, from + d / 3.0f, from + 2.0f * d / 3.0f, to};
}

// A path entry holds a start point and two controls; its end is the P0 of the next entry. The last
// entry here only supplies the end point, and its zero controls are fillers.
BezierPath MakePathLine(glm::vec2 from, glm::vec2 to) {
    glm::vec2 d = to - from;
    return {{from, from + d / 3.0f, from + 2.0f * d / 3.0f}, {to, {0, 0}, {0, 0}}};
}

// Raises the degree without changing the curve: the controls go two thirds of the way from each
// end to p1, so 0, 3, 6 becomes 0, 2, 4, 6.
BezierSegment QuadraticToCubic(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2) {
    return {p0, p0 + (p1 - p0) * 0.6666667f, p2 + (p1 - p2) * 0.6666667f, p2};
}

BezierPath BezierSegmentToPath(const BezierSegment& s) { return {{s.P0, s.P1, s.P2}, {s.P3, {0, 0}, {0, 0}}}; }

// n touching segments give n + 1 entries. Where the next segment starts at the same point, its
// entry supplies the end and s.P3 is not stored; across a gap a straight line is put in.
BezierPath BezierSegmentsToPath(const std::vector<BezierSegment>& segments) {
    BezierPath path;
    if (segments.empty()) return path;
    path.reserve(segments.size() + 1);
    for (size_t i = 0; i < segments.size(); ++i) {
        const auto& s = segments[i];
        path.push_back({s.P0, s.P1, s.P2});
        if (i + 1 == segments.size()) {
            path.push_back({s.P3, {0, 0}, {0, 0}});
        } else {
            glm::vec2 next = segments[i + 1].P0;
            if (!internal::VecEqual(s.P3, next)) {
                glm::vec2 d = next - s.P3;
                path.push_back({s.P3, s.P3 + d / 3.0f, s.P3 + 2.0f * d / 3.0f});
            }
        }
    }
    return path;
}

BezierSegment PathSegmentAtIndex(const BezierPath& path, int index) {
    // The size is cast to int before 1 is subtracted; for an empty path the unsigned result would
    // wrap to a huge limit.
    if (index < 0 || index >= static_cast<int>(path.size()) - 1)
        throw std::out_of_range("Invalid index passed to PathSegmentAtIndex");
    const auto& a = path[index];
    return {a.P0, a.P1, a.P2, path[index + 1].P0};
}

// Four entries give three segments when open and four when closed, the last one using the final
// entry's controls to return to the start. Fewer than two entries give none, closed or not.
std::vector<BezierSegment> SegmentsInPath(const BezierPath& segments, bool closed) {
    std::vector<BezierSegment> out;
    if (segments.size() < 2) return out;
    out.reserve(segments.size());
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        const auto& a = segments[i];
        out.push_back({a.P0, a.P1, a.P2, segments[i + 1].P0});
    }
    if (closed) {
        const auto& last = segments.back();
        out.push_back({last.P0, last.P1, last.P2, segments[0].P0});
    }
    return out;
}

bool PathEndsPerfectlyMatch(const BezierPath& path) {
    if (path.size() < 2) return false;
    return SqrMagnitude(path.front().P0 - path.back().P0) <= kEpsilon;
}

// The inner points are compared too, because a loop whose ends coincide still has length.
bool IsEmptySegment(const BezierSegment& s) {
    return SqrMagnitude(s.P1 - s.P0) <= kEpsilon && SqrMagnitude(s.P2 - s.P0) <= kEpsilon &&
           SqrMagnitude(s.P3 - s.P0) <= kEpsilon;
}

BezierSegment FlipSegment(const BezierSegment& s) { return {s.P3, s.P2, s.P1, s.P0}; }

// Repeated interpolation gives the controls, and both halves share m, so they meet without a gap.
// Points 0, 1, 2, 3 at 0.5 give 0, 0.5, 1, 1.5 and 1.5, 2, 2.5, 3. b1 must not be the object s
// refers to, as s.P3 is read after b1 is written.
void SplitSegment(const BezierSegment& s, float t, BezierSegment& b1, BezierSegment& b2) {
    glm::vec2 a = internal::Lerp(s.P0, s.P1, t);
    glm::vec2 b = internal::Lerp(s.P1, s.P2, t);
    glm::vec2 c = internal::Lerp(s.P2, s.P3, t);
    glm::vec2 d = internal::Lerp(a, b, t);
    glm::vec2 e = internal::Lerp(b, c, t);
    glm::vec2 m = Eval(s, t);
    b1 = {s.P0, a, d, m};
    b2 = {m, e, c, s.P3};
}

// ---------------------------------------------------------------- transforms

namespace {
glm::vec2 TransformPoint(glm::vec2 p, glm::vec2 translation, const Matrix2D& rotation, glm::vec2 scaling) {
    // Scales, then rotates, then moves; in another order the scaling would act along turned axes
    // or on the translation.
    return rotation.MultiplyVector({p.x * scaling.x, p.y * scaling.y}) + translation;
}
} // namespace

BezierSegment TransformSegment(const BezierSegment& s, glm::vec2 translation, float rotation, glm::vec2 scaling) {
    Matrix2D r = Matrix2D::RotateLH(rotation);
    return {TransformPoint(s.P0, translation, r, scaling), TransformPoint(s.P1, translation, r, scaling),
            TransformPoint(s.P2, translation, r, scaling), TransformPoint(s.P3, translation, r, scaling)};
}

BezierSegment TransformSegment(const BezierSegment& s, const Matrix2D& m) {
    return {m.MultiplyPoint(s.P0), m.MultiplyPoint(s.P1), m.MultiplyPoint(s.P2), m.MultiplyPoint(s.P3)};
}

BezierPath TransformBezierPath(const BezierPath& path, glm::vec2 translation, float rotation, glm::vec2 scaling) {
    Matrix2D r = Matrix2D::RotateLH(rotation);
    BezierPath out(path.size());
    for (size_t i = 0; i < path.size(); ++i)
        out[i] = {TransformPoint(path[i].P0, translation, r, scaling),
                  TransformPoint(path[i].P1, translation, r, scaling),
                  TransformPoint(path[i].P2, translation, r, scaling)};
    return out;
}

BezierPath TransformBezierPath(const BezierPath& path, const Matrix2D& m) {
    BezierPath out(path.size());
    for (size_t i = 0; i < path.size(); ++i)
        out[i] = {m.MultiplyPoint(path[i].P0), m.MultiplyPoint(path[i].P1), m.MultiplyPoint(path[i].P2)};
    return out;
}

// ---------------------------------------------------------------- evaluation

glm::vec2 Eval(const BezierSegment& s, float t) {
    float t2 = t * t, t3 = t2 * t;
    return s.P0 + (3.0f * s.P1 - 3.0f * s.P0) * t + (3.0f * s.P2 - 6.0f * s.P1 + 3.0f * s.P0) * t2 +
           (s.P3 - 3.0f * s.P2 + 3.0f * s.P1 - s.P0) * t3;
}

namespace {
// Derivative of Eval, not normalized. It can vanish, for instance at t = 0 when P1 equals P0,
// which the callers handle.
glm::vec2 RawTangent(const BezierSegment& s, float t) {
    return (3.0f * s.P1 - 3.0f * s.P0) + 2.0f * (3.0f * s.P2 - 6.0f * s.P1 + 3.0f * s.P0) * t +
           3.0f * (s.P3 - 3.0f * s.P2 + 3.0f * s.P1 - s.P0) * (t * t);
}
} // namespace

glm::vec2 EvalTangent(const BezierSegment& s, float t) {
    glm::vec2 tan = RawTangent(s, t);
    // Without a usable derivative the direction comes from a second point 0.01 away. The upper
    // half looks backwards to keep t within 0..1, with the subtraction turned to match, so the
    // tangent still points towards growing t.
    if (SqrMagnitude(tan) < kEpsilon)
        tan = t > 0.5f ? Eval(s, t) - Eval(s, t - 0.01f) : Eval(s, t + 0.01f) - Eval(s, t);
    return internal::Normalized(tan);
}

glm::vec2 EvalNormal(const BezierSegment& s, float t) {
    glm::vec2 tan = EvalTangent(s, t);
    return {-tan.y, tan.x};
}

glm::vec2 EvalFull(const BezierSegment& s, float t, glm::vec2& tangent) {
    glm::vec2 point = Eval(s, t);
    glm::vec2 tan = RawTangent(s, t);
    if (SqrMagnitude(tan) < kEpsilon) tan = t > 0.5f ? point - Eval(s, t - 0.01f) : Eval(s, t + 0.01f) - point;
    tangent = internal::Normalized(tan);
    return point;
}

glm::vec2 EvalFull(const BezierSegment& s, float t, glm::vec2& tangent, glm::vec2& normal) {
    glm::vec2 point = EvalFull(s, t, tangent);
    normal = {-tangent.y, tangent.x};
    return point;
}

// Highest power first: element 0 multiplies t^3 and element 3 is the constant.
// FindBezierLineIntersections depends on this order.
std::array<glm::vec2, 4> BezierCoefficients(const BezierSegment& s) {
    return {s.P3 - 3.0f * s.P2 + 3.0f * s.P1 - s.P0, 3.0f * s.P0 - 6.0f * s.P1 + 3.0f * s.P2, 3.0f * s.P1 - 3.0f * s.P0,
            s.P0};
}

// ---------------------------------------------------------------- lengths

bool HasLargeCoordinates(const BezierSegment& s) {
    const float limit = 10000.0f;
    return s.P0.x > limit || s.P0.y > limit || s.P1.x > limit || s.P1.y > limit || s.P2.x > limit || s.P2.y > limit ||
           s.P3.x > limit || s.P3.y > limit;
}

float SegmentLengthIterative(const BezierSegment& s, int steps) {
    // Sums chords between evenly spaced parameters, so it approaches the true length from below;
    // under three steps it is just the distance between the ends.
    if (steps < 3) return internal::Distance(s.P3, s.P0);
    float sum = 0;
    glm::vec2 prev = s.P0;
    for (int i = 1; i <= steps; ++i) {
        glm::vec2 p = Eval(s, static_cast<float>(i) / static_cast<float>(steps));
        sum += internal::Distance(p, prev);
        prev = p;
    }
    return sum;
}

// Estimates how far along the segment a quadratic is close enough for the precision; 1 or more
// means no split. d measures the cubic part: zero makes the division infinite, and eight times as
// much halves t.
float AdaptiveQuadraticApproxSplitPoint(const BezierSegment& s, float precision) {
    glm::vec2 d = s.P3 - 3.0f * s.P2 + 3.0f * s.P1 - s.P0;
    return std::pow(precision * 10.392305f / (0.5f * internal::Magnitude(d)), 0.33333334f);
}

float MidPointQuadraticApproxLength(const BezierSegment& s) {
    const float tiny = 9.9999994e-11f;
    // Control point of the approximating quadratic. It undoes QuadraticToCubic: 0, 2, 4, 6 gives
    // (6 + 12 - 0 - 6) / 4 = 3.
    glm::vec2 q = (3.0f * s.P1 + 3.0f * s.P2 - s.P0 - s.P3) / 4.0f;
    // With coinciding ends the quadratic runs halfway to q and back, which adds up to the distance
    // from P0 to q.
    if (SqrMagnitude(s.P0 - s.P3) < tiny) return SqrMagnitude(s.P0 - q) < tiny ? 0.0f : internal::Distance(s.P0, q);
    if (SqrMagnitude(q - s.P0) < tiny || SqrMagnitude(q - s.P3) < tiny) return internal::Distance(s.P0, s.P3);
    // Zero when q is the midpoint of the ends, hence a straight line. It must be caught because
    // the closed form divides by h, which is built from A.
    glm::vec2 A = s.P3 + s.P0 - 2.0f * q;
    if (SqrMagnitude(A) < tiny) return 2.0f * internal::Distance(q, s.P0);
    glm::vec2 b = q - s.P0;
    // The squared speed of the quadratic is h t^2 + l t + g, and the length is the integral of its
    // square root from 0 to 1. r is the algebraic part of that integral.
    float gf = 4.0f * SqrMagnitude(b);
    float hf = 4.0f * SqrMagnitude(A);
    float lf = 8.0f * Dot(b, A);
    double g = gf, h = hf, l = lf;
    double m = 4.0 * g * h - l * l;
    double r = (0.25 / h) * ((2.0 * h + l) * std::sqrt(h + l + g) - std::sqrt(g) * l);
    // m is zero when the three points are in line; the logarithmic part then drops out, and one of
    // its logarithms could be of zero.
    if (std::fabs(m) <= static_cast<double>(kEpsilon)) return static_cast<float>(r);
    double result =
        r + (std::log(2.0 * h + l + 2.0 * std::sqrt((h + l + g) * h)) - std::log(2.0 * std::sqrt(g * h) + l)) * m /
                (8.0 * std::pow(h, 1.5));
    return static_cast<float>(result);
}

float SegmentLength(const BezierSegment& segment, float precision) {
    if (!(precision > 0.0f)) precision = 0.001f; // a zero precision would split forever
    if (HasLargeCoordinates(segment))
        return SegmentLengthIterative(segment, std::min(100, static_cast<int>(1.0f / precision)));
    auto quadLength = [](const BezierSegment& s) {
        float len = MidPointQuadraticApproxLength(s);
        return std::isnan(len) ? SegmentLengthIterative(s, 10) : len;
    };
    float sum = 0;
    BezierSegment rest = segment;
    // Each round cuts off a front part that passes as a quadratic. The cubic part of the rest
    // shrinks with (1 - t)^3, so t grows to t / (1 - t): 0.25, 1/3, 1/2, 1 makes four pieces and
    // ends the loop.
    for (;;) {
        float t = AdaptiveQuadraticApproxSplitPoint(rest, precision);
        if (t < 1.0f) {
            // Non-finite coordinates give t = 0 and would never shrink the rest.
            if (!(t > 0.0f)) return sum + SegmentLengthIterative(rest, 10);
            BezierSegment first, second;
            SplitSegment(rest, t, first, second);
            sum += quadLength(first);
            rest = second;
        } else {
            return sum + quadLength(rest);
        }
    }
}

float SegmentsLength(const BezierPath& segments, bool closed, float precision) {
    if (segments.size() < 2) return 0.0f;
    float sum = 0;
    for (const auto& s : SegmentsInPath(segments, false)) sum += SegmentLength(s, precision);
    // The closing piece counts as a straight line here, while SegmentsLengths measures the last
    // entry's curve, so the totals can differ.
    if (closed) sum += internal::Distance(segments.back().P0, segments.front().P0);
    return sum;
}

std::vector<float> SegmentsLengths(const BezierPath& segments, bool closed, float precision) {
    std::vector<float> out;
    for (const auto& s : SegmentsInPath(segments, closed)) out.push_back(SegmentLength(s, precision));
    return out;
}

// ---------------------------------------------------------------- bounds

namespace {
// Zeros of the derivative a t^2 + b t + c. Solved in the cancellation-free form, and as a
// linear equation when the square term vanishes (every quadratic-shaped cubic), where the
// plain quadratic formula yields no root and the box would miss the curve's bulge.
void DerivativeRoots(float a, float b, float c, float& r1, float& r2) {
    r1 = r2 = NAN;
    if (std::fabs(a) <= 1e-6f * std::max(std::fabs(b), std::fabs(c))) {
        if (b != 0.0f) r1 = -c / b;
        return;
    }
    float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f) return;
    // Both terms have the same sign, so nothing cancels. For 1, -3, 2 the discriminant is 1, q is
    // 2 and the roots are 2 and 1. q is zero only when b and c are; r1 then already holds the
    // single root 0.
    float q = -0.5f * (b + std::copysign(std::sqrt(disc), b));
    r1 = q / a;
    if (q != 0.0f) r2 = c / q;
}
} // namespace

// Extremes lie at the ends or where one coordinate's derivative is zero, so only those points are
// tested. With y values 0, 4, 4, 0 the derivative has a = 0, b = -24, c = 12, its root is 0.5 and
// y there is 3, so the box stops at 3, not at the controls' 4.
void Bounds(const BezierSegment& s, glm::vec2& min, glm::vec2& max) {
    min = glm::min(s.P0, s.P3);
    max = glm::max(s.P0, s.P3);
    glm::vec2 a = 3.0f * s.P3 - 9.0f * s.P2 + 9.0f * s.P1 - 3.0f * s.P0;
    glm::vec2 b = 6.0f * s.P2 - 12.0f * s.P1 + 6.0f * s.P0;
    glm::vec2 c = 3.0f * s.P1 - 3.0f * s.P0;
    float roots[4];
    DerivativeRoots(a.x, b.x, c.x, roots[0], roots[1]);
    DerivativeRoots(a.y, b.y, c.y, roots[2], roots[3]);
    for (float t : roots) {
        if (std::isnan(t) || t < 0.0f || t > 1.0f) continue;
        glm::vec2 p = Eval(s, t);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
}

VumoVectorGraphics::Rect Bounds(const BezierPath& path) {
    // Read as open, so a closing curve is not measured; ContoursBounds includes it for closed
    // contours.
    auto cubics = SegmentsInPath(path, false);
    if (cubics.empty()) return VumoVectorGraphics::Rect::zero();
    glm::vec2 mn(kFloatMax), mx(-kFloatMax);
    for (const auto& s : cubics) {
        glm::vec2 a, b;
        Bounds(s, a, b);
        mn = glm::min(mn, a);
        mx = glm::max(mx, b);
    }
    return VumoVectorGraphics::Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

VumoVectorGraphics::Rect Bounds(const std::vector<glm::vec2>& points) {
    if (points.empty()) return VumoVectorGraphics::Rect::zero();
    glm::vec2 mn(kFloatMax), mx(-kFloatMax);
    for (auto p : points) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    return VumoVectorGraphics::Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

VumoVectorGraphics::Rect SceneNodeBounds(const std::shared_ptr<SceneNode>& root) {
    // The flags tell whether a minimum was taken yet; without them the zero starting values would
    // pull the origin into the box.
    bool haveTotal = false;
    glm::vec2 tmin(0), tmax(0);
    for (const auto& rec : WorldTransformedSceneNodes(root, nullptr)) {
        if (!rec.Node || rec.Node->Shapes().empty()) continue;
        bool haveNode = false;
        glm::vec2 nmin(0), nmax(0);
        for (const auto& shape : rec.Node->Shapes()) {
            if (!shape) continue;
            for (const auto& contour : shape->Contours()) {
                // Curves go to world space before measuring, since transforming a local box could
                // enlarge it under rotation.
                VumoVectorGraphics::Rect r = Bounds(TransformBezierPath(contour.Segments, rec.WorldTransform));
                if (!haveNode) {
                    nmin = r.min();
                    nmax = r.max();
                    haveNode = true;
                } else {
                    nmin = glm::min(nmin, r.min());
                    nmax = glm::max(nmax, r.max());
                }
            }
        }
        if (!haveNode) continue;
        if (!haveTotal) {
            tmin = nmin;
            tmax = nmax;
            haveTotal = true;
        } else {
            tmin = glm::min(tmin, nmin);
            tmax = glm::max(tmax, nmax);
        }
    }
    if (!haveTotal) return VumoVectorGraphics::Rect::zero();
    return VumoVectorGraphics::Rect::MinMaxRect(tmin.x, tmin.y, tmax.x, tmax.y);
}

VumoVectorGraphics::Rect ContoursBounds(const std::vector<BezierContour>& contours) {
    bool have = false;
    glm::vec2 mn(0), mx(0);
    for (const auto& c : contours)
        for (const auto& seg : SegmentsInPath(c.Segments, c.Closed)) {
            glm::vec2 a, b;
            Bounds(seg, a, b);
            mn = have ? glm::min(mn, a) : a;
            mx = have ? glm::max(mx, b) : b;
            have = true;
        }
    return have ? VumoVectorGraphics::Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y) : VumoVectorGraphics::Rect::zero();
}

// Boxes the transformed control points without solving for extremes. A Bezier curve stays within
// the hull of its points, so this is cheaper than SceneNodeBounds but can give a larger box.
VumoVectorGraphics::Rect ApproximateSceneNodeBounds(const std::shared_ptr<SceneNode>& root) {
    std::vector<glm::vec2> points;
    points.reserve(100);
    for (const auto& rec : WorldTransformedSceneNodes(root, nullptr)) {
        if (!rec.Node) continue;
        for (const auto& shape : rec.Node->Shapes()) {
            if (!shape) continue;
            for (const auto& contour : shape->Contours()) {
                for (const auto& seg : TransformBezierPath(contour.Segments, rec.WorldTransform)) {
                    points.push_back(seg.P0);
                    points.push_back(seg.P1);
                    points.push_back(seg.P2);
                }
            }
        }
    }
    return Bounds(points);
}

// ---------------------------------------------------------------- intersections and solvers

glm::vec2 IntersectLines(glm::vec2 l1a, glm::vec2 l1b, glm::vec2 l2a, glm::vec2 l2b) {
    // Each line is written as A x + B y = C and the pair is solved by determinants. The lines are
    // endless; parallel ones give infinity in both coordinates, which callers have to test for.
    float A1 = l1b.y - l1a.y, B1 = l1a.x - l1b.x, C1 = A1 * l1a.x + B1 * l1a.y;
    float A2 = l2b.y - l2a.y, B2 = l2a.x - l2b.x, C2 = A2 * l2a.x + B2 * l2a.y;
    float det = A1 * B2 - A2 * B1;
    if (std::fabs(det) <= kEpsilon) return glm::vec2(std::numeric_limits<float>::infinity());
    return {(B2 * C1 - B1 * C2) / det, (A1 * C2 - A2 * C1) / det};
}

glm::vec2 IntersectLineSegments(glm::vec2 a0, glm::vec2 a1, glm::vec2 b0, glm::vec2 b1) {
    // Twice the signed area of the triangle a0, a1, q; its sign tells on which side of line a the
    // point lies.
    auto s = [&](glm::vec2 q) { return (a0.x - q.x) * (a1.y - q.y) - (a0.y - q.y) * (a1.x - q.x); };
    float sb0 = s(b0), sb1 = s(b1);
    float u = (b0.x - a0.x) * (b1.y - a0.y) - (b0.y - a0.y) * (b1.x - a0.x);
    // u and w are such areas for a0 and a1 against b, w following from the other three. For a from
    // (0,0) to (2,0) and b from (1,-1) to (1,1), sb0 is -2, sb1 2, u 2 and w -2, so the factor is
    // 2 / 4 and the hit (1, 0).
    float w = sb0 + u - sb1;
    if (sb0 * sb1 <= 0.0f && u * w <= 0.0f) return a0 + (a1 - a0) * (u / (u - w));
    return glm::vec2(std::numeric_limits<float>::infinity());
}

// Points on the line give false. From (0,0) to (1,0) the point (0,-1) gives 1 and counts as left,
// so left is meant with y growing downwards.
bool PointOnTheLeftOfLine(glm::vec2 from, glm::vec2 to, glm::vec2 p) {
    return (from.x - to.x) * (p.y - to.y) - (from.y - to.y) * (p.x - to.x) > 0.0f;
}

std::vector<float> FindBezierLineIntersections(const BezierSegment& segment, glm::vec2 p0, glm::vec2 p1) {
    auto c = BezierCoefficients(segment);
    // Putting the curve's polynomial into A x + B y + C = 0 leaves one cubic in t. The results are
    // parameters on the curve, not points.
    float A = p1.y - p0.y, B = p0.x - p1.x, C = p0.x * (p0.y - p1.y) + p0.y * (p1.x - p0.x);
    std::vector<float> roots = CubicRoots(A * c[0].x + B * c[0].y, A * c[1].x + B * c[1].y, A * c[2].x + B * c[2].y,
                                          A * c[3].x + B * c[3].y + C);
    std::vector<float> out;
    for (float t : roots) {
        float t2 = t * t, t3 = t2 * t;
        glm::vec2 p = c[0] * t3 + c[1] * t2 + c[2] * t + c[3];
        // The cubic knows only the endless line, so s locates the hit between p0 and p1. It is
        // measured along y when the line is almost vertical and the x difference is too small to
        // divide by.
        float s = std::fabs(p1.x - p0.x) > kEpsilon ? (p.x - p0.x) / (p1.x - p0.x) : (p.y - p0.y) / (p1.y - p0.y);
        if (t >= 0.0f && t <= 1.0f && s >= 0.0f && s <= 1.0f) out.push_back(t);
    }
    return out;
}

namespace {
// The roots in [0, 1] of b t^2 + c t + d, for a cubic whose cube term vanishes (a straight
// or quadratic-shaped curve), where the cubic formula would divide by zero.
std::vector<float> LowerDegreeRoots(double b, double c, double d) {
    std::vector<double> roots;
    if (std::fabs(b) > 1e-12 * std::max(std::fabs(c), std::fabs(d))) {
        double disc = c * c - 4 * b * d;
        if (disc >= 0) {
            double q = -0.5 * (c + std::copysign(std::sqrt(disc), c));
            roots.push_back(q / b);
            if (q != 0) roots.push_back(d / q);
        }
    } else if (c != 0) {
        roots.push_back(-d / c);
    }
    std::vector<float> out;
    for (double r : roots)
        if (r >= 0.0 && r <= 1.0) out.push_back(static_cast<float>(r));
    return out;
}
} // namespace

std::vector<float> CubicRoots(double a, double b, double c, double d) {
    if (std::fabs(a) <= 1e-12 * std::max({std::fabs(b), std::fabs(c), std::fabs(d)})) return LowerDegreeRoots(b, c, d);
    // std::pow gives NaN for a negative base with a fractional exponent, so the sign is handled
    // apart.
    auto cbrtSigned = [](double v) {
        return (v < 0 ? -1.0 : (v > 0 ? 1.0 : 0.0)) * std::pow(std::fabs(v), 0.3333333333333333);
    };
    // Cardano's method: D at zero or above means one real root or repeated ones, below zero three
    // different real roots.
    double B = b / a;
    double Q = (3.0 * c / a - B * B) / 9.0;
    double R = (9.0 * B * c / a - 27.0 * d / a - 2.0 * B * B * B) / 54.0;
    double D = Q * Q * Q + R * R;
    double roots[3];
    if (D >= 0) {
        double sq = std::sqrt(D);
        double S = cbrtSigned(R + sq), T = cbrtSigned(R - sq);
        roots[0] = -B / 3.0 + (S + T);
        roots[1] = -B / 3.0 - (S + T) / 2.0;
        roots[2] = roots[1];
        // The tested value is the imaginary part of the other two roots; unless it is practically
        // zero they are complex and get -1, the mark for dropping.
        if (std::fabs((S - T) * 1.7320508075688772 * 0.5) > static_cast<double>(kEpsilon)) roots[1] = roots[2] = -1;
    } else {
        // D below zero implies Q below zero, so both square roots are real. Roots 0.25, 0.5, 0.75
        // come out as 0.75, 0.25, 0.5: the result is not sorted.
        double th = std::acos(R / std::sqrt(-Q * Q * Q));
        double k = 2.0 * std::sqrt(-Q);
        roots[0] = k * std::cos(th / 3.0) - B / 3.0;
        roots[1] = k * std::cos((th + 6.283185307179586) / 3.0) - B / 3.0;
        roots[2] = k * std::cos((th + 12.566370614359172) / 3.0) - B / 3.0;
    }
    std::vector<float> out;
    for (double r : roots) {
        if (r < 0.0 || r > 1.0) r = -1;
        if (std::fabs(r + 1.0) < static_cast<double>(kEpsilon)) continue;
        out.push_back(static_cast<float>(r));
    }
    return out;
}

// NaN in both outputs means no real root. Otherwise s1 takes the plus sign: 1, -3, 2 gives s1 = 2
// and s2 = 1.
void SolveQuadratic(float a, float b, float c, float& s1, float& s2) {
    float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f) {
        s1 = s2 = NAN;
        return;
    }
    float sq = std::sqrt(disc);
    s1 = (-b + sq) / (2.0f * a);
    s2 = std::fabs(a) > internal::kFloatMinPositive ? (-b - sq) / (2.0f * a) : NAN;
}

} // namespace VumoVectorGraphics::VectorUtils
