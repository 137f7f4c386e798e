// The stroke classifier (see the header).
#include "games/sushi/kit/TouchGestureResolver.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

// Turns a stream of finger positions into a stroke type. TryAddGesturePoint measures a position
// against lastGestureAdded, writes the step into the next ring slot, copies it back to
// lastGestureAdded and calls Resolve, which recounts the stored steps and replaces the current
// type. ResetGesturePoints has to run between strokes, or the old steps still count towards the
// new type.
constexpr float kDegrees = 57.29577951308232f;

// The angle between two unit directions in degrees; 0 when either is zero.
float AngleBetween(engine::Vector2 a, engine::Vector2 b) {
    if (glm::dot(a, a) == 0.0f || glm::dot(b, b) == 0.0f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would give NaN, so it is clamped first.
    const float c = std::clamp(glm::dot(a, b) / (glm::length(a) * glm::length(b)), -1.0f, 1.0f);
    return std::acos(c) * kDegrees;
}

} // namespace

void GesturePoint::SetFrom(const GesturePoint& other) {
    position = other.position;
    direction = other.direction;
    angle = other.angle;
    angleDeviation = other.angleDeviation;
    distance = other.distance;
    isSet = true;
}

void GesturePoint::Reset() {
    isSet = false;
    position = engine::Vector2(0.0f);
    angle = 0.0f;
    distance = 0.0f;
}

// At least one slot is made, since TryAddGesturePoint takes its index modulo the ring's size.
// Changing gesturePointMemorySamples later does not resize the ring.
TouchGestureResolver::TouchGestureResolver(float minimumStepDistance, int rememberedPoints)
    : addMemoryPointMinDistance(minimumStepDistance), gesturePointMemorySamples(std::max(rememberedPoints, 1)),
      _touchGesturePoints(static_cast<size_t>(gesturePointMemorySamples)) {}

float TouchGestureResolver::GetAngleDegrees(engine::Vector2 a, engine::Vector2 b) {
    float angle = std::atan2(a.y - b.y, a.x - b.x) * kDegrees;
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}

bool TouchGestureResolver::TryAddGesturePoint(engine::Vector2 p) {
    const GesturePoint& last = lastGestureAdded;
    const float s = glm::length(p - last.position);
    if (_totalMemoriesAddedOverTouch > 0 && !(s > addMemoryPointMinDistance)) return false;
    GesturePoint& slot = _touchGesturePoints[static_cast<size_t>(_touchGesturePointIndex)];
    slot.position = p;
    // A step of almost no length gets a zero direction instead of a division by it; AngleBetween
    // then reports a turn of 0.
    slot.direction = s < 0.00001f ? engine::Vector2(0.0f) : (p - last.position) / s;
    slot.angle = GetAngleDegrees(p, last.position);
    slot.angleDeviation = AngleBetween(slot.direction, last.direction);
    slot.distance = s;
    slot.isSet = true;
    // This has to follow the slot's calculations: last refers to lastGestureAdded, so an earlier
    // copy would measure the point against itself.
    lastGestureAdded.SetFrom(slot);
    _prevTouchGesturePointIndex = _touchGesturePointIndex;
    _touchGesturePointIndex = (_touchGesturePointIndex + 1) % static_cast<int>(_touchGesturePoints.size());
    ++_totalMemoriesAddedOverTouch;
    Resolve();
    return true;
}

void TouchGestureResolver::Resolve() {
    const int n = static_cast<int>(_touchGesturePoints.size());
    const int total = _totalMemoriesAddedOverTouch;
    // After 4 points in a ring of 10, slots 1 to 3 are judged; the 11th point overwrites slot 0,
    // and from then on all 10 count.
    const int start = total <= n ? 1 : 0;
    const int end = std::min(total, n) - 1;
    int conflicts = 0, vertical = 0, horizontal = 0, angular = 0, examined = 0;
    for (int i = start; i <= end; ++i) {
        const GesturePoint& g = _touchGesturePoints[static_cast<size_t>(i)];
        ++examined;
        if (!g.isSet) continue;
        if (g.angleDeviation > directionalConflictAngleMax) ++conflicts;
        if (g.angleDeviation < straightStrokeMax) {
            if (std::abs(g.direction.x) < std::abs(g.direction.y)) ++vertical;
            else ++horizontal;
        } else if (g.angleDeviation < angularStrokeMax) {
            ++angular;
        }
    }
    _currentTouchGestureType = TouchGestureType::None;
    if (examined == 0) return;
    const float m = static_cast<float>(examined);
    // Turns of 45 degrees or more raise m but none of the shares. With 2 angular, 1 horizontal and
    // 1 vertical step, a is 0.5 and h 0.25, which gives circular at the default limits.
    const float v = vertical / m, h = horizontal / m, a = angular / m;
    if (conflicts == 0 && a > h && a > circularFilterSensitivity) _currentTouchGestureType = TouchGestureType::Circular;
    else if (v > h && v > verticalFilterSensitivity) _currentTouchGestureType = TouchGestureType::Vertical;
    else if (h > v && h > horizontalFilterSensitivity) _currentTouchGestureType = TouchGestureType::Horizontal;
}

void TouchGestureResolver::ResetGesturePoints() {
    for (auto& g : _touchGesturePoints) g.Reset();
    _touchGesturePointIndex = 0;
    _prevTouchGesturePointIndex = 0;
    _totalMemoriesAddedOverTouch = 0;
    _currentTouchGestureType = TouchGestureType::None;
}

} // namespace Maroki
