// The game's Bezier paths (see Spline.h).
#include "games/sushi/paths/Spline.h"

#include "games/sushi/base/Finite.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

using engine::Vector3;

// Evaluates and edits chains of cubic Bezier curves whose neighbours share an end point. GetPoint
// maps a time to a path parameter, EvaluateLocal picks the curve and blends its four points, and
// StoredToWorld places the result in the world. The matrix and the node positions are caches
// filled by UpdateSpline, so a moved transform shows only after an update. Indices 0, 3, 6 and so
// on are nodes and the rest are their handles; SetControlPoint and EnforceMode keep the two in
// line. Points, modes and transformNodes belong together, so adding or removing a node changes all
// three lists.
Vector3 NormalizeOrZero(const Vector3& v) {
    const float length = glm::length(v);
    // Very short vectors become zero, because dividing by a length near zero would give huge or
    // invalid numbers.
    return length > 1e-5f ? v / length : Vector3(0.0f);
}

} // namespace

// ---- Bezier ----

Vector3 Bezier::GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    const float u = engine::Mathf::Clamp01(t);
    const float o = 1.0f - u;
    return o * o * p0 + 2.0f * o * u * p1 + u * u * p2;
}

Vector3 Bezier::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    return 2.0f * (1.0f - t) * (p1 - p0) + 2.0f * t * (p2 - p1);
}

Vector3 Bezier::GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = engine::Mathf::Clamp01(t);
    const float o = 1.0f - u;
    // The four weights sum to 1. At u = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so points at x = 0, 1,
    // 2 and 3 give 1.5.
    return o * o * o * p0 + 3.0f * o * o * u * p1 + 3.0f * o * u * u * p2 + u * u * u * p3;
}

Vector3 Bezier::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                   float t) {
    const float u = engine::Mathf::Clamp01(t);
    const float o = 1.0f - u;
    return 3.0f * o * o * (p1 - p0) + 6.0f * o * u * (p2 - p1) + 3.0f * u * u * (p3 - p2);
}

// ---- TransformNode ----

bool TransformNode::Update(const engine::Ref<engine::Transform>& splineTransform) {
    if (enabled && transform) {
        previousPosition = position;
        position = transform->position();
        // Both spaces are cached: editing reads the world position, while curve evaluation needs
        // the local one, since StoredToWorld applies the matrix afterwards.
        inversePosition = splineTransform ? splineTransform->InverseTransformPoint(position) : position;
        isAvailable = true;
        return true;
    }
    // An unavailable node makes the spline fall back to the stored point at the same index.
    isAvailable = false;
    return false;
}

void TransformNode::SetPosition(const Vector3& p) {
    if (transform) transform->SetPosition(p);
}

void TransformNode::Translate(const Vector3& d) {
    if (transform) transform->SetPosition(transform->position() + d);
}

// ---- SplineExtension ----

void SplineExtension::Init(const engine::Ref<PlaygroundSpline>& onSpline) {
    // The link goes both ways, and registration ignores an extension already listed, so Init can
    // be repeated. Both sides hold it through references that must be locked before use.
    spline = onSpline;
    if (onSpline) onSpline->RegisterSplineExtension(SelfRef<SplineExtension>());
}

// ---- PlaygroundSpline ----

PlaygroundSpline::PlaygroundSpline(const PlaygroundSpline& o)
    : engine::Component(o), splineExtensions(), hasSplineExtensions(false), points(o.points), modes(o.modes),
      loop(o.loop), transformNodes(o.transformNodes), reverse(o.reverse), timeModulus(o.timeModulus),
      timeOffset(o.timeOffset), positionOffset(o.positionOffset), splineTransform(),
      fixedVelocityOnNewNode(o.fixedVelocityOnNewNode), moveTransformsAsBeziers(o.moveTransformsAsBeziers),
      exportWithNodeStructure(o.exportWithNodeStructure), scaleMode(o.scaleMode), splineMode(o.splineMode),
      axisConstraints(o.axisConstraints), onTriggerUpdate(), lastChangeHash(o.lastChangeHash) {
    // A copy watches its own transform unless the original watched another one.
    if (o.splineTransform && o.splineTransform != o.transform()) splineTransform = o.splineTransform;
}

std::string PlaygroundSpline::Check() const {
    // The size is tested first and only the first fault is reported.
    if (points.size() < 4) {
        return "a path needs at least 4 points (one curve); this one has " + std::to_string(points.size());
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (!IsFinite(points[i])) return "point " + std::to_string(i) + " of the path is not a number";
    }
    if (!IsFinite(positionOffset) || !std::isfinite(timeOffset)) return "the path's offsets are not numbers";
    return {};
}

Vector3 PlaygroundSpline::FallbackPoint() const {
    auto own = transform();
    return own ? own->position() : Vector3(0.0f);
}

Vector3 PlaygroundSpline::StoredToWorld(const Vector3& local) const {
    // The offset is added before the matrix, so it lies in local space and turns and scales with
    // the path.
    return engine::MultiplyPoint3x4(splineTransformMx, local + positionOffset);
}

Vector3 PlaygroundSpline::EvaluateLocal(float s, bool derivative) const {
    const int count = static_cast<int>(points.size());
    int i = 0;
    float u = 0.0f;
    if (s >= 1.0f) {
        // The end is handled apart, since the general formula would pick a curve beyond the last
        // one. Here the last four points are used with u = 1.
        i = count - 4;
        u = 1.0f;
    } else {
        s = engine::Mathf::Clamp01(s);
        // The whole part of x selects the curve and the fraction is the position on it. With 7
        // points and NodeCount() at 2, s = 0.75 gives x = 1.5, so curve 1 is read from points 3 to
        // 6 at u = 0.5.
        const float x = s * static_cast<float>(NodeCount());
        const int c = static_cast<int>(x);
        u = x - static_cast<float>(c);
        i = 3 * c;
    }
    const Vector3 p0 = GetInversePoint(i), p1 = GetInversePoint(i + 1), p2 = GetInversePoint(i + 2),
                  p3 = GetInversePoint(i + 3);
    return derivative ? Bezier::GetFirstDerivative(p0, p1, p2, p3, u) : Bezier::GetPoint(p0, p1, p2, p3, u);
}

Vector3 PlaygroundSpline::GetPoint(float t) {
    // The first call fills the matrix and node caches. Later calls use them as they are, so
    // whoever moves the path must call UpdateSpline.
    if (!_updated) {
        _updated = true;
        UpdateSpline(false);
    }
    // Fewer than 4 points would give EvaluateLocal a negative index. The message is logged once
    // because this can be asked every frame.
    if (points.size() < 4) {
        if (!m_LoggedUnusable) {
            m_LoggedUnusable = true;
            engine::Debug::LogError("path: " + Check() + "; it stands at its own place");
        }
        return FallbackPoint();
    }
    if (!std::isfinite(t)) t = t > 0.0f ? 1.0f : 0.0f; // not a number counts as the start
    float s = reverse ? 1.0f - t : t;
    // fmod keeps the sign of its first argument, so the next line lifts negative results. Time 0.9
    // with offset 0.3 gives 0.2; reversed it is 0.1 - 0.3 = -0.2, which becomes 0.8.
    if (timeModulus) s = std::fmod(reverse ? s - timeOffset : s + timeOffset, 1.0f);
    if (s < 0.0f) s += 1.0f;
    return StoredToWorld(EvaluateLocal(s, false));
}

Vector3 PlaygroundSpline::GetVelocity(float t) {
    if (points.size() < 4 || !std::isfinite(t)) return Vector3(0.0f);
    float s = reverse ? 1.0f - t : t;
    if (timeModulus) s = std::fmod(s + timeOffset, 1.0f);
    return StoredToWorld(EvaluateLocal(s, true)) - previousPosition;
}

Vector3 PlaygroundSpline::GetDirection(float t, bool clampDirection) {
    // On a plain open path a sample beyond the end stays on the end point, so both samples would
    // coincide and the direction would be zero. Stepping back to 0.998 keeps the pair, 0.998 and
    // 0.999, apart.
    if (clampDirection && !loop && t > 0.999f) t = 0.998f;
    return NormalizeOrZero(GetPoint(t + 0.001f) - GetPoint(t));
}

Vector3 PlaygroundSpline::GetNormal(float t, bool clampDirection) {
    if (clampDirection && !loop && t > 0.999f) t = 0.998f;
    const Vector3 d = GetPoint(t + 0.001f) - GetPoint(t);
    // This is the cross product of d and the x axis. A path running along z gets a normal along y,
    // and one running along x gets zero.
    return NormalizeOrZero(Vector3(0.0f, d.z, -d.y));
}

float PlaygroundSpline::GetLength(int resolution) {
    if (resolution <= 1) return 0.0f;
    const float step = 1.0f / static_cast<float>(resolution);
    Vector3 prev = GetPoint(0.0f);
    float t = 0.0f, length = 0.0f;
    for (int i = 1; i < resolution; ++i) {
        t = std::min(t + step, 0.9999f);
        const Vector3 q = GetPoint(t);
        length += glm::length(q - prev);
        prev = q;
    }
    return length;
}

float PlaygroundSpline::CPOB(const Vector3& aP, float aStart, float aEnd, int aSteps) {
    if (aSteps < 1) return 0.0f;
    float best = aStart, bestDistance = 0.0f;
    for (int i = 0; i < aSteps; ++i) {
        // The samples start at aStart and stop one step short of aEnd: 10 steps from 0 to 1 test
        // 0, 0.1 and so on up to 0.9. Squared distances rank the same as distances, so no root is
        // needed.
        const float t = aStart + static_cast<float>(i) * (aEnd - aStart) / static_cast<float>(aSteps);
        const Vector3 d = GetPoint(t) - aP;
        const float distance = glm::dot(d, d);
        if (i == 0 || distance < bestDistance) {
            best = t;
            bestDistance = distance;
        }
    }
    return best;
}

float PlaygroundSpline::ClosestTimeFromPoint(const Vector3& aP, int precisionSteps) {
    // The coarse pass chooses the stretch of path that the later passes refine. Their half widths
    // are 0.1, then about 0.011, 0.0012 and 0.00014.
    float t = CPOB(aP, 0.0f, 1.0f, 10);
    float s = 0.1f;
    for (int pass = 0; pass < 4; ++pass) {
        t = CPOB(aP, t - s, t + s, precisionSteps);
        s /= 9.0f;
    }
    // The search can step outside 0 to 1. A loop wraps the time, so -0.02 becomes 0.98, while an
    // open path clamps it.
    if (loop) {
        if (t < 0.0f) t += 1.0f;
        if (t >= 1.0f) t -= 1.0f;
        return engine::Mathf::Clamp01(t);
    }
    return engine::Mathf::Clamp01(t);
}

Vector3 PlaygroundSpline::ClosestPointFromPosition(const Vector3& aP, int precisionSteps) {
    return GetPoint(ClosestTimeFromPoint(aP, precisionSteps));
}

SplinePositionTime PlaygroundSpline::ClosestSplinePositionAndTime(const Vector3& aP, int precisionSteps) {
    SplinePositionTime result;
    result.time = ClosestTimeFromPoint(aP, precisionSteps);
    result.position = GetPoint(result.time);
    return result;
}

void PlaygroundSpline::SetLoop(bool value) {
    loop = value;
    if (value && NodeCount() >= 2 && !modes.empty()) {
        // On a loop the first and last node are one place and need one mode. Setting point 0 then
        // carries the last point along, enforces the handles and fires the update event.
        modes.back() = modes.front();
        SetControlPoint(0, points[0]);
    }
}

// ---- updating ----

void PlaygroundSpline::UpdateSpline(bool triggerUpdateEvent) {
    // The spline's transform must be known before the nodes update, because they use it to work
    // out their local positions.
    if (!splineTransform) splineTransform = transform();
    SetMatrix(triggerUpdateEvent);
    for (auto& node : transformNodes) node.Update(splineTransform);
}

void PlaygroundSpline::SetMatrix(bool triggerUpdateEvent) {
    auto own = transform();
    if (!own) return;
    auto watched = splineTransform ? splineTransform : own;
    const Vector3 scale = scaleMode == SplineScaleMode::Lossy ? watched->lossyScale() : watched->localScale();
    const Vector3 dp = previousPosition - watched->position();
    const Vector3 ds = previousScale - scale;
    // The position and scale limits apply to squared distances, so 1e-10 means a change of
    // 0.00001. The dot product of two equal unit rotations is 1 and drops as they part.
    const bool changed = glm::dot(dp, dp) >= 1e-10f || glm::dot(previousRotation, watched->rotation()) <= 0.999999f ||
                         glm::dot(ds, ds) >= 1e-10f;
    const Vector3 ownScale = scaleMode == SplineScaleMode::Lossy ? own->lossyScale() : own->localScale();
    if (changed) {
        splineTransformMx = engine::TRS(own->position(), own->rotation(), ownScale);
        // The matrix is rebuilt first, so handlers already see the path's new place. Node
        // positions are refreshed only after SetMatrix returns.
        if (triggerUpdateEvent) TriggerUpdateEvent();
    }
    previousPosition = own->position();
    previousRotation = own->rotation();
    previousScale = ownScale;
    isReady = true;
}

void PlaygroundSpline::RegisterSplineChange() {
    // The sum is made in 64 bits so it cannot overflow, and 2147483646 is followed by 0.
    lastChangeHash = static_cast<int>((lastChangeHash + 1LL) % 2147483647LL);
}

void PlaygroundSpline::TriggerUpdateEvent() {
    // A copy, so a handler may subscribe or leave while the event runs.
    auto handlers = onTriggerUpdate;
    // A handler removed during the event is still called in this round, so what it uses must live
    // until the round ends.
    for (auto& entry : handlers) {
        if (entry.second) entry.second();
    }
}

void PlaygroundSpline::AddDelegateIfNotAdded(const void* handle, OnTriggerUpdateDelegate handler) {
    for (auto& entry : onTriggerUpdate) {
        // The handle alone identifies a subscriber. A second handler under the same handle is
        // dropped, so replacing one needs RemoveDelegate first.
        if (entry.first == handle) return;
    }
    onTriggerUpdate.emplace_back(handle, std::move(handler));
}

void PlaygroundSpline::RemoveDelegate(const void* handle) {
    std::erase_if(onTriggerUpdate, [handle](const auto& entry) { return entry.first == handle; });
}

// ---- extensions ----

void PlaygroundSpline::RegisterSplineExtension(const engine::Ref<SplineExtension>& e) {
    hasSplineExtensions = true;
    if (!e) return;
    for (auto& entry : splineExtensions) {
        if (entry.Lock().get() == e.get()) return;
    }
    splineExtensions.emplace_back(e);
}

void PlaygroundSpline::UnregisterSplineExtension(const SplineExtension* e) {
    if (!hasSplineExtensions) return;
    for (auto it = splineExtensions.begin(); it != splineExtensions.end(); ++it) {
        if (it->Lock().get() == e) {
            splineExtensions.erase(it);
            return;
        }
    }
}

void PlaygroundSpline::RefreshSplineExtensions() {
    if (!hasSplineExtensions) return;
    auto self = SelfRef<PlaygroundSpline>();
    // The index advances only when an entry is kept, since erasing moves the next one into the
    // same slot.
    for (size_t i = 0; i < splineExtensions.size();) {
        auto e = splineExtensions[i].Lock();
        if (!e) {
            splineExtensions.erase(splineExtensions.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // An extension without a live spline is tied to this one. Init registers it again, but it
        // is already listed, so the list does not grow during the loop.
        if (!e->spline.Lock()) e->Init(self);
        e->RefreshFromSpline();
        ++i;
    }
}

// ---- point access and authoring ----

bool PlaygroundSpline::PointHasTransform(int index) const {
    return index >= 0 && index < static_cast<int>(transformNodes.size()) &&
           transformNodes[static_cast<size_t>(index)].IsAvailable();
}

Vector3 PlaygroundSpline::GetPointAt(int index) const {
    if (index < 0 || index >= static_cast<int>(points.size())) return Vector3(0.0f);
    // The space depends on the point: one with a transform answers in world space, a stored one in
    // local space. GetInversePoint always answers in local space and GetPointWorldSpace in world
    // space.
    if (PointHasTransform(index)) return transformNodes[static_cast<size_t>(index)].position;
    return points[static_cast<size_t>(index)];
}

Vector3 PlaygroundSpline::GetInversePoint(int index) const {
    if (index < 0 || index >= static_cast<int>(points.size())) return Vector3(0.0f);
    if (PointHasTransform(index)) return transformNodes[static_cast<size_t>(index)].inversePosition;
    return points[static_cast<size_t>(index)];
}

Vector3 PlaygroundSpline::GetPointWorldSpace(int index) const {
    if (index < 0 || index >= static_cast<int>(points.size())) return Vector3(0.0f);
    if (PointHasTransform(index)) return transformNodes[static_cast<size_t>(index)].position;
    return StoredToWorld(points[static_cast<size_t>(index)]);
}

void PlaygroundSpline::SetPoint(int index, const Vector3& position) {
    if (index < 0 || index >= static_cast<int>(points.size())) return;
    // The position must be in the space GetPointAt uses for this index. A moved transform reaches
    // the cached position only at the next node update.
    if (PointHasTransform(index)) transformNodes[static_cast<size_t>(index)].SetPosition(position);
    else points[static_cast<size_t>(index)] = position;
}

void PlaygroundSpline::TranslatePoint(int index, const Vector3& d) {
    if (index < 0 || index >= static_cast<int>(points.size())) return;
    if (PointHasTransform(index)) transformNodes[static_cast<size_t>(index)].Translate(d);
    else points[static_cast<size_t>(index)] += d;
}

void PlaygroundSpline::TranslateSpline(const Vector3& d) {
    for (auto& p : points) p += d;
}

void PlaygroundSpline::SetPoints(const std::vector<Vector3>& vectors) {
    // A list of another size is ignored, because modes and transformNodes would no longer match
    // the points.
    if (vectors.size() == points.size()) points = vectors;
}

// Points driven by their own transform are left alone unless moveTransformsAsBeziers is set.
bool PlaygroundSpline::PointMayMove(int index) const { return moveTransformsAsBeziers || !PointHasTransform(index); }

void PlaygroundSpline::AddDelta(int index, const Vector3& delta) {
    if (index < 0 || index >= static_cast<int>(points.size()) || !PointMayMove(index)) return;
    SetPoint(index, GetPointAt(index) + delta);
}

void PlaygroundSpline::SetControlPoint(int index, const Vector3& point) {
    const int count = static_cast<int>(points.size());
    const int i = std::max(index, 0);
    if (i >= count) return;
    if (i % 3 == 0) {
        // The delta is taken before the node itself moves, and both neighbouring handles shift by
        // it so the curve keeps its shape there. AddDelta ignores indices out of range, so the
        // ends of an open path need no case of their own.
        const Vector3 delta = point - GetPointAt(i);
        // The ends of a loop move together. With 7 points, moving point 0 shifts handles 1 and 5
        // and puts point 6 at the same place.
        if (loop && index <= 0) {
            AddDelta(1, delta);
            AddDelta(count - 2, delta);
            if (PointMayMove(count - 1)) SetPoint(count - 1, point);
        } else if (loop && i == count - 1) {
            SetPoint(0, point);
            AddDelta(1, delta);
            AddDelta(i - 1, delta);
        } else {
            AddDelta(i - 1, delta);
            AddDelta(i + 1, delta);
        }
    }
    SetPoint(i, point);
    EnforceMode(i);
    TriggerUpdateEvent();
}

BezierControlPointMode PlaygroundSpline::GetControlPointMode(int index) const {
    const int m = (index + 1) / 3;
    if (m < 0 || m >= static_cast<int>(modes.size())) return BezierControlPointMode::Free;
    return modes[static_cast<size_t>(m)];
}

void PlaygroundSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int m = (index + 1) / 3;
    if (m < 0 || m >= static_cast<int>(modes.size())) return;
    modes[static_cast<size_t>(m)] = mode;
    if (loop) {
        if (m == 0) modes.back() = mode;
        else if (m == static_cast<int>(modes.size()) - 1) modes.front() = mode;
    }
    EnforceMode(index);
}

void PlaygroundSpline::EnforceMode(int index) {
    const int count = static_cast<int>(points.size());
    // A node and the handles beside it share one mode: indices 2, 3 and 4 all give m = 1, whose
    // node is point 3.
    const int m = (index + 1) / 3;
    if (m < 0 || m >= static_cast<int>(modes.size()) || count < 4) return;
    const BezierControlPointMode mode = modes[static_cast<size_t>(m)];
    if (mode == BezierControlPointMode::Free) return;
    // The end nodes of an open path have a handle on one side only, so there is nothing to line
    // up.
    if (!loop && (m == 0 || m == static_cast<int>(modes.size()) - 1)) return;
    const int c = 3 * m;
    if (c >= count) return;
    int fixed = 0, enforced = 0;
    // The handle just edited stays and the opposite one follows; when the node itself was edited,
    // the handle before it stays. On a loop the missing neighbour is taken from the other end,
    // skipping the doubled end point.
    if (index <= c) {
        fixed = c - 1 < 0 ? count - 2 : c - 1;
        enforced = c + 1 >= count ? 1 : c + 1;
    } else {
        fixed = c + 1 >= count ? 1 : c + 1;
        enforced = c - 1 < 0 ? count - 2 : c - 1;
    }
    const Vector3 middle = GetPointAt(c);
    Vector3 tangent = middle - GetPointAt(fixed);
    // Aligned keeps the opposite handle's own length; otherwise the fixed handle's length is
    // mirrored. With the node at x = 3, the fixed handle at 4 and the other 2 units away, Aligned
    // gives x = 1 and mirroring gives x = 2.
    if (mode == BezierControlPointMode::Aligned) {
        tangent = NormalizeOrZero(tangent) * glm::length(middle - GetPointAt(enforced));
    }
    if (PointMayMove(enforced)) SetPoint(enforced, middle + tangent);
}

void PlaygroundSpline::AddNode(int nodeIndex) {
    if (nodeIndex < 0 || nodeIndex > NodeCount() || points.size() < 4) return;
    const int i = 3 * nodeIndex;
    const Vector3 p = GetPointAt(i);
    // The new node continues in the direction of the handle before this node. The first node has
    // none, so its outgoing handle is used.
    Vector3 d = nodeIndex >= 1 ? p - GetPointAt(i - 1) : GetPointAt(1) - GetPointAt(0);
    d *= fixedVelocityOnNewNode;
    const auto at = points.begin() + i + 1;
    points.insert(at, {p + 2.0f * d, p + d, p + 3.0f * d});
    // Three blank entries keep the later transforms at the indices of their points. The position
    // is capped because this list may be shorter than the points.
    const size_t nodeAt = std::min(static_cast<size_t>(i + 1), transformNodes.size());
    transformNodes.insert(transformNodes.begin() + static_cast<std::ptrdiff_t>(nodeAt), 3, TransformNode{});
    if (nodeIndex < static_cast<int>(modes.size())) {
        modes.insert(modes.begin() + nodeIndex, modes[static_cast<size_t>(nodeIndex)]);
    } else {
        modes.push_back(BezierControlPointMode::Aligned);
    }
    // Setting the new node to its own place moves nothing but enforces its mode and fires the
    // update event.
    SetControlPoint(i + 3, GetPointAt(i + 3));
    if (loop) {
        points.back() = points.front();
        modes.back() = modes.front();
        EnforceMode(0);
    }
}

void PlaygroundSpline::RemoveNode(int nodeIndex) {
    const int count = static_cast<int>(points.size());
    // One curve has to remain, so a path of 4 points is left as it is.
    if (count < 5) return;
    const int k = std::clamp(nodeIndex, 0, NodeCount());
    const int i = 3 * k;
    // The last node has no points after it, so its three are taken from before. With 7 points,
    // removing node 2 erases points 4 to 6, while removing node 1 erases 3 to 5.
    const int start = i >= count - 1 ? i - 2 : i;
    points.erase(points.begin() + start, points.begin() + start + 3);
    if (static_cast<int>(transformNodes.size()) >= start + 3) {
        transformNodes.erase(transformNodes.begin() + start, transformNodes.begin() + start + 3);
    }
    if (k < static_cast<int>(modes.size())) modes.erase(modes.begin() + k);
    const int j = k == 0 ? 0 : 3 * (k - 1);
    // Setting the neighbouring node again enforces its handles, and if it is an end of a loop,
    // brings both ends together.
    SetControlPoint(j, GetPointAt(j));
}

void PlaygroundSpline::ReverseAllNodes() {
    // All three lists turn together, so each point keeps its transform and each node its mode.
    std::reverse(points.begin(), points.end());
    std::reverse(transformNodes.begin(), transformNodes.end());
    std::reverse(modes.begin(), modes.end());
}

std::vector<Vector3> PlaygroundSpline::ExportToVector3() const {
    std::vector<Vector3> out;
    out.reserve(points.size());
    for (const auto& p : points) out.push_back(p + positionOffset);
    return out;
}

void PlaygroundSpline::Reset() {
    points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes = {BezierControlPointMode::Aligned, BezierControlPointMode::Aligned};
    transformNodes.assign(4, TransformNode{});
}

void PlaygroundSpline::SetAuthoredPoints(std::vector<Vector3> localPoints, bool isLoop) {
    points = std::move(localPoints);
    // Each node gets one mode: 7 points make (7 - 1) / 3 + 1 = 3.
    const int nodes = points.empty() ? 0 : (static_cast<int>(points.size()) - 1) / 3 + 1;
    modes.assign(static_cast<size_t>(nodes), BezierControlPointMode::Aligned);
    transformNodes.assign(points.size(), TransformNode{});
    // The flag is set directly, unlike in SetLoop, so the given points must already close the
    // loop.
    loop = isLoop;
    // Clearing this makes the next GetPoint refresh the caches, and clearing the log flag lets the
    // new points report a fault once more.
    _updated = false;
    m_LoggedUnusable = false;
}

} // namespace Maroki
