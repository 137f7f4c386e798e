// The small arithmetic the pan and the pot share: clamped lerps, spherical interpolation of vectors
// and rotations, vector length limits, and the guard that keeps a zero or broken duration from
// reaching a division: it is logged once by its owner and the effect is taken at its end.
#pragma once

#include "games/cooking/kit/CookingMath.h"

#include "engine/core/Debug.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Brasko::Stations {

using Brasko::Clamp01;
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) { return a + (b - a) * Clamp01(t); }
inline engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
inline engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Moves `from` toward `to` by at most `step`.
inline float MoveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}
inline engine::Vector2 MoveTowards(engine::Vector2 from, engine::Vector2 to, float step) {
    const engine::Vector2 d = to - from;
    const float l = glm::length(d);
    if (l <= step || l == 0.0f) return to;
    return from + d / l * step;
}

// The vector cut to a length of at most `max` (same direction).
inline engine::Vector2 ClampLength(engine::Vector2 v, float max) {
    const float l = glm::length(v);
    return l > max && l > 0.0f ? v / l * max : v;
}
inline engine::Vector3 ClampLength(engine::Vector3 v, float max) {
    const float l = glm::length(v);
    return l > max && l > 0.0f ? v / l * max : v;
}

// Unit vector, or zero when shorter than 0.00001.
inline engine::Vector2 UnitOrZero(engine::Vector2 v) {
    const float l = glm::length(v);
    return l < 0.00001f || !std::isfinite(l) ? engine::Vector2(0.0f) : v / l;
}
inline engine::Vector3 UnitOrZero(engine::Vector3 v) {
    const float l = glm::length(v);
    return l < 0.00001f || !std::isfinite(l) ? engine::Vector3(0.0f) : v / l;
}

// Spherical interpolation of a vector, direction and length, by t capped to 0..1; a zero end
// interpolates the length along the other's direction.
inline engine::Vector3 SlerpVector(engine::Vector3 a, engine::Vector3 b, float t) {
    t = Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const engine::Vector3 ua = a / la, ub = b / lb;
    const float c = std::clamp(glm::dot(ua, ub), -1.0f, 1.0f);
    const float angle = std::acos(c);
    engine::Vector3 dir;
    if (angle < 1e-4f) dir = glm::normalize(ua + (ub - ua) * t);
    else if (std::abs(angle - 3.14159265f) < 1e-4f) return a + (b - a) * t;
    else dir = (ua * std::sin((1.0f - t) * angle) + ub * std::sin(t * angle)) / std::sin(angle);
    return dir * (la + (lb - la) * t);
}
inline engine::Vector2 SlerpVector(engine::Vector2 a, engine::Vector2 b, float t) {
    const engine::Vector3 r = SlerpVector(engine::Vector3(a, 0.0f), engine::Vector3(b, 0.0f), t);
    return {r.x, r.y};
}

// A turn of `degrees` about `axis`; none for a zero or broken axis.
inline engine::Quaternion TurnAbout(float degrees, engine::Vector3 axis) {
    const float l = glm::length(axis);
    if (!(l > 1e-6f) || !std::isfinite(l) || !std::isfinite(degrees)) return engine::Quat::identity;
    return engine::Quat::AngleAxis(degrees, axis / l);
}

inline bool Finite(const engine::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
inline bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A duration read from the scene, checked before it divides anything. A zero, negative or
// non-finite one is logged once (per owner) and reads as "over at once".
struct Duration {
    bool logged = false;
    bool Valid(float seconds, const char* what) {
        if (seconds > 0.0f && std::isfinite(seconds)) return true;
        if (!logged) {
            logged = true;
            engine::Debug::LogWarning(std::string(what) + " is " + std::to_string(seconds) +
                                      ": the effect is taken at its end");
        }
        return false;
    }
    // elapsed / seconds, clamped to 0..1; 1 for a duration that is no duration.
    float Progress(float elapsed, float seconds, const char* what) {
        return Valid(seconds, what) ? Clamp01(elapsed / seconds) : 1.0f;
    }
    // elapsed / seconds, not clamped (a curve may read past its end); 1 for no duration.
    float Ratio(float elapsed, float seconds, const char* what) {
        if (!Valid(seconds, what)) return 1.0f;
        const float r = elapsed / seconds;
        return std::isfinite(r) ? r : 1.0f;
    }
    // amount / seconds; `amount` itself is all that is left for no duration (the whole step).
    float Step(float amount, float seconds, const char* what) { return Valid(seconds, what) ? amount / seconds : 1.0f; }
};

} // namespace Brasko::Stations
