// Data laid over stretches of a path (see SplineExtensions.h).
#include "games/sushi/paths/SplineExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Maroki {

namespace {

using engine::Vector3;

// Turns a path parameter or a world position into a direction, a progress from 0 to 1, an event or
// a curve value. Directions are worked out ahead by DirectionVector::Update and stored in the
// keys; interpolation only blends what is stored, so a path or target that has moved shows up
// after the next refresh. World positions are first projected onto the nearest point of the path,
// and the event area compares that result with the flag it kept for each agent from the previous
// pass. The path is held weakly and locked at each use: without it, positions count as outside.
Vector3 NormalizeOrZero(const Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3(0.0f);
}

// Relative comparison: 0.5 and 0.5000001 count as equal, since 1e-6 of the larger is 5e-7. The
// denormal floor serves two zeros, whose tolerance would otherwise be 0 and fail the strict <.
bool Near(float x, float y) {
    return std::fabs(x - y) <
           std::max(1e-6f * std::max(std::fabs(x), std::fabs(y)), 8.0f * std::numeric_limits<float>::denorm_min());
}

} // namespace

// ---- direction keys ----

bool DirectionVector::Update(PlaygroundSpline& spline) {
    // A Transform key without a target matches neither branch: it returns false and keeps its last
    // direction, as a fixed key does.
    if (directionMode == DirectionMode::Transform && lookAtTransform) {
        const Vector3 v = NormalizeOrZero(lookAtTransform->position() - spline.GetPoint(time));
        // Stored before the offset is added, because SetDirectionVector measures a new offset from
        // this bare direction.
        cachedDirection = v;
        direction = NormalizeOrZero(v + directionOffset);
        return true;
    }
    if (directionMode == DirectionMode::Predefined) {
        const Vector3 d = spline.GetDirection(time, false);
        const Vector3 n = spline.GetNormal(time, false);
        Vector3 base = direction;
        switch (predefinedDirectionMode) {
        case PredefinedDirectionModes::Forward: base = d; break;
        case PredefinedDirectionModes::Back: base = -d; break;
        case PredefinedDirectionModes::Left: base = n; break;
        case PredefinedDirectionModes::Right: base = -n; break;
        // The operand order sets the sign: for d = (0, 0, 1) and n = (-1, 0, 0), cross(d, n) is
        // (0, -1, 0), so Up needs the minus.
        case PredefinedDirectionModes::Up: base = -glm::cross(d, n); break;
        case PredefinedDirectionModes::Down: base = glm::cross(d, n); break;
        }
        const Vector3 v = NormalizeOrZero(base);
        cachedDirection = v;
        direction = NormalizeOrZero(v + directionOffset);
        return true;
    }
    return false;
}

SplineExtensionDirectionVector::SplineExtensionDirectionVector() {
    directionVectors.emplace_back(0.0f, Vector3(0, 0, 1));
    directionVectors.emplace_back(1.0f, Vector3(0, 0, 1));
}

void SplineExtensionDirectionVector::InsertDirectionVector(int index, const DirectionVector& key) {
    // An index out of range is limited: -3 inserts in front, one past the count appends. List
    // position need not follow time, as interpolation searches by time.
    const int at = std::clamp(index, 0, DirectionVectorsCount());
    directionVectors.insert(directionVectors.begin() + at, key);
}

void SplineExtensionDirectionVector::AddDirectionVector(float time, const Vector3& direction) {
    directionVectors.emplace_back(time, direction);
}

DirectionVector* SplineExtensionDirectionVector::GetDirectionVector(int index) {
    if (index < 0 || index >= DirectionVectorsCount()) return nullptr;
    // Points into the vector, so it must not be kept across an insertion or removal.
    return &directionVectors[static_cast<size_t>(index)];
}

void SplineExtensionDirectionVector::SetDirectionVector(int index, float time, const Vector3& direction) {
    auto* key = GetDirectionVector(index);
    if (!key) return;
    key->time = time;
    if (key->directionMode == DirectionMode::Transform || key->directionMode == DirectionMode::Predefined) {
        // Kept as a difference so that the next Update does not discard the wanted direction:
        // cached (0, 0, 1) and wanted (1, 0, 0) give the offset (1, 0, -1), and Update arrives at
        // (1, 0, 0) again.
        key->directionOffset = direction - key->cachedDirection;
    }
    key->direction = direction;
}

void SplineExtensionDirectionVector::SetDirectionTransform(int index, float time,
                                                           const engine::Ref<engine::Transform>& target) {
    auto* key = GetDirectionVector(index);
    if (!key) return;
    key->time = time;
    key->lookAtTransform = target;
    // Takes effect only if the key is already in Transform mode, which is not switched here. An
    // earlier offset stays in force.
    if (auto s = spline.Lock()) key->Update(*s);
}

void SplineExtensionDirectionVector::SetPredefinedDirectionMode(int index, float time, PredefinedDirectionModes mode) {
    auto* key = GetDirectionVector(index);
    if (!key) return;
    key->time = time;
    key->predefinedDirectionMode = mode;
    key->directionOffset = Vector3(0.0f);
    if (auto s = spline.Lock()) key->Update(*s);
}

void SplineExtensionDirectionVector::SetDirectionMode(int index, float, DirectionMode mode) {
    auto* key = GetDirectionVector(index);
    if (!key) return;
    // The time argument is ignored, and the direction keeps its old value until the next Update.
    key->directionMode = mode;
    key->directionOffset = Vector3(0.0f);
}

void SplineExtensionDirectionVector::RemoveDirectionVector(int index) {
    if (index < 0 || index >= DirectionVectorsCount()) return;
    directionVectors.erase(directionVectors.begin() + index);
}

void SplineExtensionDirectionVector::RefreshFromSpline() {
    auto s = spline.Lock();
    if (!s) return;
    for (auto& key : directionVectors) key.Update(*s);
}

std::string SplineExtensionDirectionVector::Check() const {
    if (directionVectors.empty()) return "a direction list needs at least one key; this one has none";
    return {};
}

Vector3 SplineExtensionDirectionVector::GetInterpolatedDirectionVector(float t) {
    if (directionVectors.empty()) {
        if (!m_LoggedEmpty) {
            m_LoggedEmpty = true;
            engine::Debug::LogError("path directions: " + Check());
        }
        return Vector3(0.0f);
    }
    const DirectionVector* next = nullptr;
    const DirectionVector* prev = nullptr;
    const DirectionVector* first = nullptr;
    const DirectionVector* last = nullptr;
    // One pass finds the neighbours of t in an unsorted list. The sentinels work for key times
    // strictly between -42 and 42.
    float nextTime = 42.0f, prevTime = -42.0f, firstTime = 42.0f, lastTime = -42.0f;
    for (const auto& key : directionVectors) {
        if (key.time > t && key.time < nextTime) {
            nextTime = key.time;
            next = &key;
        }
        if (key.time <= t && key.time > prevTime) {
            prevTime = key.time;
            prev = &key;
        }
        if (key.time <= firstTime) {
            firstTime = key.time;
            first = &key;
        }
        if (key.time >= lastTime) {
            lastTime = key.time;
            last = &key;
        }
    }
    auto s = spline.Lock();
    const bool isLoop = s && s->loop;
    bool wrapped = false;
    if (!next) {
        // On an open path both neighbours become the same end key, so its direction holds beyond
        // it.
        next = isLoop ? first : last;
        wrapped = isLoop;
    }
    if (!prev) {
        prev = isLoop ? last : first;
        wrapped = wrapped || isLoop;
    }
    const float a = prev->time, b = next->time;
    float u = 0.0f;
    if (!wrapped) {
        u = (t - a) / (b - a);
    } else {
        // The gap runs from a to 1 and on from 0 to b. With keys at 0.2 and 0.8 it is 0.4 long: t
        // = 0.9 gives u = 0.25 and t = 0.1 gives 0.75.
        const float span = std::fabs(1.0f - a) + b;
        u = a > t ? (t + std::fabs(1.0f - a)) / span : (t - a) / span;
    }
    // Covers a zero gap, also on a loop with keys at 0 and 1: at t = 1 the span is 0 and u is not
    // a number.
    if (Near(a, b) || !std::isfinite(u)) return prev->direction;
    return prev->direction + (next->direction - prev->direction) * engine::Mathf::Clamp01(u);
}

// ---- trigger and event areas ----

float SplineExtensionTriggerArea::Evaluate(float splineTime) const {
    // A stretch of no length acts as a step and avoids the division by zero.
    if (endTime == startTime) return splineTime >= endTime ? 1.0f : 0.0f;
    return engine::Mathf::Clamp01((splineTime - startTime) / (endTime - startTime));
}

bool SplineExtensionTriggerArea::IsWithinArea(const Vector3& worldPosition) {
    auto s = spline.Lock();
    if (!s) return false;
    // The nearest point is sought on the whole path, so a position close to the stretch but closer
    // to another part of the path is outside.
    const SplinePositionTime c = s->ClosestSplinePositionAndTime(worldPosition, 10);
    return (!useRadius || glm::length(worldPosition - c.position) <= radius) && startTime <= c.time &&
           c.time <= endTime;
}

float SplineExtensionTriggerArea::Evaluate(const Vector3& worldPosition) {
    auto s = spline.Lock();
    if (!s) return 0.0f;
    const SplinePositionTime c = s->ClosestSplinePositionAndTime(worldPosition, 10);
    if (useRadius && glm::length(worldPosition - c.position) > radius) return 0.0f;
    // Within the radius but off the stretch this gives 0 before the start and 1 after the end,
    // which is what an exit handler receives.
    return Evaluate(s->ClosestTimeFromPoint(worldPosition, 10));
}

void SplineExtensionEventArea::Start() {
    if (m_Started) return;
    m_Started = true;
    _isInArea.assign(eventTriggerAgents.size(), false);
    // The flags all start false, so agents already inside get onEnter in this first pass.
    UpdateArea(true);
}

void SplineExtensionEventArea::Update() {
    if (!m_Started) Start();
    else UpdateArea(false);
}

void SplineExtensionEventArea::UpdateArea(bool init) {
    if (_isInArea.empty()) return;
    // The flags are sized in Start; the smaller count keeps both indexes valid if the agent list
    // has changed since. Handlers must not shrink either list during the loop.
    const size_t n = std::min(_isInArea.size(), eventTriggerAgents.size());
    for (size_t i = 0; i < n; ++i) {
        const auto& agent = eventTriggerAgents[i];
        if (!agent) continue; // a missing agent is skipped, never dereferenced
        const Vector3 p = agent->position();
        const bool was = _isInArea[i];
        const bool now = IsWithinArea(p);
        const SplineExtensionEventAreaEvent* chosen = nullptr;
        if (now && !was) chosen = &onEnter;
        else if (now && was) chosen = &onUpdate;
        else if (was && !now && !init) chosen = &onExit;
        // Calling an empty std::function throws, so an unset handler is passed over; the flag is
        // still updated below.
        if (chosen && *chosen) (*chosen)(gameObject(), Evaluate(p));
        _isInArea[i] = now;
    }
}

// ---- value curve ----

SplineExtensionValueCurve::SplineExtensionValueCurve() : valueCurve({{0.0f, 0.0f}, {1.0f, 0.0f}}) {}

float SplineExtensionValueCurve::Evaluate(float s) const {
    auto owner = spline.Lock();
    if (owner && owner->loop) {
        // Exactly 1 is left alone, so a stretch ending at 1 includes the end; 1.25 becomes 0.25.
        if (s > 1.0f) s = std::fmod(s, 1.0f);
        else if (s < 0.0f) s += 1.0f;
    }
    if (startTime <= s && s <= endTime) {
        const float span = endTime - startTime;
        // The stretch is mapped onto curve times 0 to 1: over [0.2, 0.6], s = 0.3 reads the curve
        // at 0.25.
        return valueCurve.Evaluate(span != 0.0f ? (s - startTime) / span : 0.0f);
    }
    return 0.0f;
}

} // namespace Maroki
