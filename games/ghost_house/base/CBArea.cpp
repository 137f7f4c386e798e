// CBArea: contains, overlap and containment tests for box and circle pairs, and edge points.
#include "games/ghost_house/base/CBArea.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace Wispen {

// Answers geometric questions about one area in world space: whether it holds a point, meets or
// encloses another area, and where its edge points lie. The stored offsets are added to the
// object's current position on each call, so a moving object needs no update step. Awake must run
// first because it caches the transform: the three tests answer false without it, while the edge
// helpers read it unchecked.
void CBArea::Awake() { myTransform = transform().get(); }

engine::Vector2 CBArea::Position() const {
    const engine::Vector3 p = myTransform->position();
    return {p.x, p.y};
}
float CBArea::L() const { return Position().x + boxTestRect.blPos.x; }
// Builds on the left edge, so a negative width puts it left of L() and Contains then matches no
// point. With the object at x 3 and the default box, L() gives 2.5 and R() 3.5.
float CBArea::R() const { return L() + boxTestRect.size.x; }
float CBArea::B() const { return Position().y + boxTestRect.blPos.y; }
float CBArea::T() const { return B() + boxTestRect.size.y; }
engine::Vector2 CBArea::C() const { return Position() + radiusTestCircle.center; }

bool CBArea::Contains(float x, float y, float) const {
    if (!myTransform) return false;
    switch (TestType) {
    case AreaTestType::Radius: {
        const engine::Vector2 c = C();
        const float dx = x - c.x, dy = y - c.y;
        // Comparing squares avoids a root, but this reads radiusSquared while the overlap tests
        // read radius, so a change to one needs the other changed too; SetCircle keeps them in
        // step.
        return dx * dx + dy * dy <= radiusTestCircle.radiusSquared;
    }
    case AreaTestType::Box: return L() <= x && x <= R() && B() <= y && y <= T();
    case AreaTestType::None: return false;
    }
    return false;
}

namespace {

// A box (the first) against a circle (the second).
bool BoxOverlapsCircle(const CBArea& box, const CBArea& circle) {
    const engine::Vector2 c = circle.C();
    const float r = circle.radiusTestCircle.radius;
    const float l = box.L(), rr = box.R(), b = box.B(), t = box.T();
    if (box.Contains(c.x, c.y)) return true;
    // Catches a box lying wholly inside the circle, and a circle that reaches a corner while its
    // centre is outside the box.
    if (circle.Contains(l, b) || circle.Contains(rr, t) || circle.Contains(rr, b) || circle.Contains(l, t)) return true;
    if (l < c.x && c.x < rr && ((b < c.y + r && c.y + r < t) || (b < c.y - r && c.y - r < t))) return true;
    if (b < c.y && c.y < t && ((l < c.x + r && c.x + r < rr) || (l < c.x - r && c.x - r < rr))) return true;
    return false;
}

} // namespace

bool CBArea::Overlaps(const CBArea& other) const {
    if (!myTransform || !other.myTransform) return false;
    // Without this check an area of type None could fall through to the circle case and be
    // measured by its stored radius.
    if (TestType == AreaTestType::None || other.TestType == AreaTestType::None) return false;
    if (TestType == AreaTestType::Box && other.TestType == AreaTestType::Box)
        return !(R() < other.L() || L() > other.R() || B() > other.T() || T() < other.B());
    if (TestType == AreaTestType::Box) return BoxOverlapsCircle(*this, other);
    if (other.TestType == AreaTestType::Box) return BoxOverlapsCircle(other, *this);
    const engine::Vector2 d = C() - other.C();
    const float reach = radiusTestCircle.radius + other.radiusTestCircle.radius;
    return d.x * d.x + d.y * d.y <= reach * reach;
}

bool CBArea::OverlapsCompletely(const CBArea& other) const {
    if (!myTransform || !other.myTransform) return false;
    if (TestType == AreaTestType::None || other.TestType == AreaTestType::None) return false;
    if (TestType == AreaTestType::Box && other.TestType == AreaTestType::Box)
        return L() < other.L() && B() < other.B() && T() > other.T() && R() > other.R();
    if (TestType == AreaTestType::Radius && other.TestType == AreaTestType::Radius) {
        // This circle holds the other when the other's far edge stays strictly inside.
        const engine::Vector2 d = C() - other.C();
        // The radius is added to the distance, so the true root is needed here. With radii 3 and
        // 1, centres 1.5 apart give 2.5, which is below 3 and passes; centres 2 apart give 3 and
        // fail.
        return std::sqrt(d.x * d.x + d.y * d.y) + other.radiusTestCircle.radius < radiusTestCircle.radius;
    }
    // Box and circle, either order: answered with the box as the container.
    const CBArea& box = TestType == AreaTestType::Box ? *this : other;
    const CBArea& circle = TestType == AreaTestType::Box ? other : *this;
    const engine::Vector2 c = circle.C();
    const float r = circle.radiusTestCircle.radius;
    return box.T() > c.y + r && box.L() < c.x - r && box.R() > c.x + r && box.B() < c.y - r;
}

engine::Vector2 CBArea::GetTop() const {
    switch (TestType) {
    case AreaTestType::Radius: return C() + engine::Vector2(0, radiusTestCircle.radius);
    case AreaTestType::Box: return {L() + boxTestRect.size.x / 2, T()};
    case AreaTestType::None: break;
    }
    // Reached for type None; before Awake there is no position to give, so the result is (0, 0).
    return myTransform ? Position() : engine::Vector2(0);
}
engine::Vector2 CBArea::GetLeft() const {
    switch (TestType) {
    case AreaTestType::Radius: return C() - engine::Vector2(radiusTestCircle.radius, 0);
    case AreaTestType::Box: return {L(), B() + boxTestRect.size.y / 2};
    case AreaTestType::None: break;
    }
    return myTransform ? Position() : engine::Vector2(0);
}
engine::Vector2 CBArea::GetRight() const {
    switch (TestType) {
    case AreaTestType::Radius: return C() + engine::Vector2(radiusTestCircle.radius, 0);
    case AreaTestType::Box: return {R(), B() + boxTestRect.size.y / 2};
    case AreaTestType::None: break;
    }
    return myTransform ? Position() : engine::Vector2(0);
}
engine::Vector2 CBArea::GetCenter() const {
    switch (TestType) {
    case AreaTestType::Radius: return C();
    // Equals the object's position only when the box offset is minus half its size, as in the
    // default box.
    case AreaTestType::Box: return {L() + boxTestRect.size.x / 2, B() + boxTestRect.size.y / 2};
    case AreaTestType::None: break;
    }
    return myTransform ? Position() : engine::Vector2(0);
}

} // namespace Wispen
