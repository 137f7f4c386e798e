// Rectangles, ellipses and arcs as Bezier contours.
#include "vector/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "vector/VectorUtils.h"
#include "vector/internal/MathUtil.h"

namespace VumoVectorGraphics::VectorUtils {

using internal::kHalfPi;
using internal::kPi;
using internal::kTwoPi;

void MakeRectangleShape(Shape& rectShape, const VumoVectorGraphics::Rect& rect) {
    MakeRectangleShape(rectShape, rect, {0, 0}, {0, 0}, {0, 0}, {0, 0});
}

// Leaves the shape with exactly one contour, whatever it held before. The convex flag holds
// because the radii are clamped to half the sides, so the outline cannot bend inwards.
void MakeRectangleShape(Shape& rectShape, const VumoVectorGraphics::Rect& rect, glm::vec2 tl, glm::vec2 tr,
                        glm::vec2 br, glm::vec2 bl) {
    BezierContour contour = BuildRectangleContour(rect, tl, tr, br, bl);
    if (rectShape.Contours().size() != 1) rectShape.Contours().assign(1, BezierContour{});
    rectShape.Contours()[0] = std::move(contour);
    rectShape.SetIsConvex(true);
}

BezierContour BuildRectangleContour(const VumoVectorGraphics::Rect& rect, glm::vec2 tl, glm::vec2 tr, glm::vec2 br,
                                    glm::vec2 bl) {
    const float w = rect.width, h = rect.height;
    // Taking half of each side as the limit keeps neighbouring corners from overlapping: on a
    // width of 100, a radius of 80 becomes 50. Negative radii become 0.
    auto clampRadius = [&](glm::vec2 r) {
        return glm::vec2(std::max(0.0f, std::min(r.x, w / 2)), std::max(0.0f, std::min(r.y, h / 2)));
    };
    tl = clampRadius(tl);
    tr = clampRadius(tr);
    br = clampRadius(br);
    bl = clampRadius(bl);

    std::vector<BezierPathSegment> elements;
    // An entry holds a start point and two control points, and its end is the P0 of the entry
    // appended next. So one entry per piece is enough, but each piece must start where the one
    // before it ended.
    auto appendFirst = [&](const BezierPath& piece) {
        if (!piece.empty()) elements.push_back(piece[0]);
    };
    auto corner = [&](float start, glm::vec2 translation, glm::vec2 radius) {
        if (std::sqrt(radius.x * radius.x + radius.y * radius.y) > Epsilon)
            appendFirst(TransformBezierPath(MakeArc({0, 0}, start, kHalfPi, 1.0f), translation, 0.0f, radius));
    };

    // A side used up by its two radii gets no line: with a height of 100 and both radii 50,
    // nothing is left and the arcs meet directly.
    if (h - (tl.y + bl.y) > Epsilon) appendFirst(MakePathLine({0, h - bl.y}, {0, tl.y}));
    // With a radius of (10, 20), the unit arc starts at (-1, 0), which lands on (0, 20) where the
    // left edge ended, and stops at (0, -1), which lands on (10, 0) where the top edge starts.
    corner(-kPi, {tl.x, tl.y}, tl);
    if (w - (tl.x + tr.x) > Epsilon) appendFirst(MakePathLine({tl.x, 0}, {w - tr.x, 0}));
    corner(-kHalfPi, {w - tr.x, tr.y}, tr);
    if (h - (tr.y + br.y) > Epsilon) appendFirst(MakePathLine({w, tr.y}, {w, h - br.y}));
    corner(0.0f, {w - br.x, h - br.y}, br);
    if (w - (br.x + bl.x) > Epsilon) appendFirst(MakePathLine({w - br.x, h}, {bl.x, h}));
    corner(kHalfPi, {bl.x, h - bl.y}, bl);

    glm::vec2 origin{rect.x, rect.y};
    for (auto& e : elements) {
        e.P0 += origin;
        e.P1 += origin;
        e.P2 += origin;
    }
    return {std::move(elements), true};
}

void MakeEllipseShape(Shape& ellipseShape, glm::vec2 pos, float radiusX, float radiusY) {
    glm::vec2 r{radiusX, radiusY};
    MakeRectangleShape(ellipseShape, {pos.x - radiusX, pos.y - radiusY, 2 * radiusX, 2 * radiusY}, r, r, r, r);
}

void MakeCircleShape(Shape& circleShape, glm::vec2 pos, float radius) {
    MakeEllipseShape(circleShape, pos, radius, radius);
}

// Upper bounds are inclusive, so MakeArc uses a single quarter for a sweep of exactly half pi. A
// full turn wraps to 0 and so falls in quadrant 0.
int QuadrantAtAngle(float angle) {
    float a = std::fmod(angle, kTwoPi);
    if (a < 0.0f) a += kTwoPi;
    if (a <= kHalfPi) return 0;
    if (a <= kPi) return 1;
    if (a <= 4.712389f) return 2;
    return 3;
}

BezierSegment ArcSegmentForQuadrant(int quadrant) {
    switch (quadrant) {
    case 0: return MakeArcQuarter({0, 0}, 0.0f, kHalfPi);
    case 1: return MakeArcQuarter({0, 0}, -kHalfPi, kHalfPi);
    case 2: return MakeArcQuarter({0, 0}, -kPi, kHalfPi);
    case 3: return MakeArcQuarter({0, 0}, -4.712389f, kHalfPi);
    default: return BezierSegment{};
    }
}

BezierSegment MakeArcQuarter(glm::vec2 center, float startAngleRads, float sweepAngleRads) {
    const float k = 0.55191505f;
    float s = std::sin(sweepAngleRads), c = std::cos(sweepAngleRads);
    Matrix2D m = Matrix2D::RotateLH(startAngleRads);
    m.m02 = center.x;
    m.m12 = center.y;
    return {m.MultiplyPoint({1, 0}), m.MultiplyPoint({1, k}), m.MultiplyPoint({c + k * s, s}), m.MultiplyPoint({c, s})};
}

// Lays unit quarters from angle 0, cuts the last one where the sweep ends, then turns, scales and
// moves the result. A negative sweep is built forwards from its far end and reversed: start 0 with
// sweep -pi/2 is built from -pi/2 up to 0.
BezierPath MakeArc(glm::vec2 center, float startAngleRads, float sweepAngleRads, float radius) {
    bool reversed = sweepAngleRads < 0.0f;
    float start = startAngleRads;
    float magnitude = sweepAngleRads;
    if (reversed) {
        start = startAngleRads + sweepAngleRads;
        magnitude = -sweepAngleRads;
    }
    magnitude = std::min(magnitude, kTwoPi);
    // std::min passes a NaN first argument through, so a NaN sweep gets past the cap and is
    // stopped here.
    if (!std::isfinite(magnitude) || !std::isfinite(start)) return {};

    std::vector<BezierSegment> cubics;
    int quarters = QuadrantAtAngle(magnitude) + 1;
    glm::vec2 sweepEnd{2.0f * std::cos(magnitude), 2.0f * std::sin(magnitude)};
    for (int q = 0; q < quarters; ++q) {
        BezierSegment seg = ArcSegmentForQuadrant(q);
        // The fourth quarter ends on this ray, at (1, 0); cutting there would keep just the empty
        // rest.
        if (q < 3) {
            auto hits = FindBezierLineIntersections(seg, {0, 0}, {2, 0});
            if (!hits.empty()) {
                BezierSegment a, b;
                SplitSegment(seg, hits[0], a, b);
                seg = b;
            }
        }
        auto hits = FindBezierLineIntersections(seg, {0, 0}, sweepEnd);
        if (!hits.empty()) {
            BezierSegment a, b;
            SplitSegment(seg, hits[0], a, b);
            seg = a;
        }
        if (!IsEmptySegment(seg)) cubics.push_back(seg);
    }
    for (auto& c : cubics) c = TransformSegment(c, center, -start, {radius, radius});
    if (reversed) {
        std::reverse(cubics.begin(), cubics.end());
        for (auto& c : cubics) c = FlipSegment(c);
    }
    return BezierSegmentsToPath(cubics);
}

// A lambda above 1 means that p lies outside the ellipse. For p (10, 0) and radii of 5, lambda is
// 4, so both radii double to 10. Neither radius may be 0.
void EnsureRadiiAreLargeEnough(glm::vec2 p, float& rx, float& ry) {
    float lambda = p.x * p.x / (rx * rx) + p.y * p.y / (ry * ry);
    if (lambda > 1.0f) {
        float s = std::sqrt(lambda);
        rx *= s;
        ry *= s;
    }
}

// Works in a frame centred between the end points and turned to the ellipse's axes. From (10, 0)
// to (0, 10) with radii 10, phi 0, fa false and fs true: cp is (-5, -5), c is (0, 0), theta1 is 0
// and the sweep is a quarter turn. The end points must differ and the radii be non-zero, as the
// formulas divide by them.
void ComputeEllipseParameters(glm::vec2 p0, glm::vec2 p1, float phi, float rx, float ry, bool fa, bool fs, glm::vec2& c,
                              float& theta1, float& sweepTheta, float& adjustedRx, float& adjustedRy) {
    float cs = std::cos(phi), sn = std::sin(phi);
    glm::vec2 h = (p0 - p1) / 2.0f;
    float xp = cs * h.x - sn * h.y;
    float yp = sn * h.x + cs * h.y;

    float lambda = xp * xp / (rx * rx) + yp * yp / (ry * ry);
    if (lambda > 1.0f) {
        float s = std::sqrt(lambda);
        adjustedRx = std::fabs(rx) * s;
        adjustedRy = std::fabs(ry) * s;
    } else {
        adjustedRx = std::fabs(rx);
        adjustedRy = std::fabs(ry);
    }
    rx = adjustedRx;
    ry = adjustedRy;

    float rx2 = rx * rx, ry2 = ry * ry, xp2 = xp * xp, yp2 = yp * yp;
    // When the radii were just grown to fit, the numerator is 0 apart from rounding; fabs keeps a
    // tiny negative value from turning into NaN.
    float k = std::sqrt(std::fabs((rx2 * ry2 - rx2 * yp2 - ry2 * xp2) / (rx2 * yp2 + ry2 * xp2)));
    float sign = fa != fs ? 1.0f : -1.0f;
    glm::vec2 cp{sign * k * (rx * yp / ry), sign * k * (-ry * xp / rx)};
    c = Matrix2D::RotateLH(phi).MultiplyVector(cp) + (p0 + p1) / 2.0f;

    glm::vec2 u{(xp - cp.x) / rx, (yp - cp.y) / ry};
    glm::vec2 v{(-xp - cp.x) / rx, (-yp - cp.y) / ry};

    float ulen = internal::Magnitude(u);
    float t1 = 0.0f;
    if (ulen >= 1e-15f) {
        t1 = std::acos(std::clamp(u.x / ulen, -1.0f, 1.0f)) * internal::kRad2Deg;
        if (u.y < 0.0f) t1 = -t1;
    }
    t1 = std::fmod(t1, 360.0f);

    float uvLen = std::sqrt(internal::SqrMagnitude(u) * internal::SqrMagnitude(v));
    float sw = 0.0f;
    if (uvLen >= 1e-15f) {
        // The angle from its sine and cosine in double precision: an arc whose ends nearly meet
        // (a full circle drawn as one arc) turns by a tiny angle that a float arc cosine loses.
        const double dot = double(u.x) * v.x + double(u.y) * v.y, cross = double(u.x) * v.y - double(u.y) * v.x;
        sw = static_cast<float>(std::atan2(cross, dot) * 180.0 / 3.14159265358979323846);
    }
    // atan2 gives -180 to 180 degrees, so the direction asked for by fs may need a full turn
    // added: -90 becomes 270.
    if (fs && sw < 0.0f) sw += 360.0f;
    if (!fs && sw > 0.0f) sw -= 360.0f;

    theta1 = t1 * internal::kDeg2Rad;
    sweepTheta = sw * internal::kDeg2Rad;
}

BezierPath BuildEllipsePath(glm::vec2 p0, glm::vec2 p1, float rotation, float rx, float ry, bool largeArc, bool sweep) {
    // End points that coincide give an empty path, which also keeps the conversion from dividing
    // by 0.
    if (internal::Distance(p1, p0) < Epsilon) return {};
    glm::vec2 c;
    float theta1, sweepTheta, arx, ary;
    ComputeEllipseParameters(p0, p1, rotation, rx, ry, largeArc, sweep, c, theta1, sweepTheta, arx, ary);
    if (std::fabs(sweepTheta) <= internal::kFloatMinPositive) return BezierSegmentToPath(MakeLine(p0, p1));
    return TransformBezierPath(MakeArc({0, 0}, theta1, sweepTheta, 1.0f), c, rotation, {arx, ary});
}

} // namespace VumoVectorGraphics::VectorUtils
