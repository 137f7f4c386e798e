// The lab camera's follow, rubber edge, coasting, shake and ceiling tilt, and its controller.
#include "games/plant_lab/scenes/LabCamera.h"

#include "games/plant_lab/base/Utils.h"
#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/TouchSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {

// Turns a time step that is negative, infinite or not a number into 0, so that a bad frame time
// moves nothing instead of spoiling the stored positions.
float SafeDt(float dt) { return std::isfinite(dt) ? std::max(0.0f, dt) : 0.0f; }

// Where a ray meets the plane z = 0 (false when it runs along it or away from it).
bool OnPlaneZ0(const engine::Ray& ray, engine::Vector3& point) {
    // A ray almost parallel to the plane would divide by nearly zero.
    if (std::abs(ray.direction.z) < 1e-6f) return false;
    const float enter = -ray.origin.z / ray.direction.z;
    // Written as a negated comparison so that a value that is not a number is refused too. A ray
    // from z = -8.6 with direction z = 1 enters at 8.6; with direction z = -1 it gives -8.6,
    // behind the start, and is refused.
    if (!(enter >= 0.0f) || !std::isfinite(enter)) return false;
    point = ray.GetPoint(enter);
    return true;
}

// The follow's start glide: the game's curve, else an ease in and out.
float FollowCurve(float t) {
    auto curves = AnimationCurveManager::Instance();
    // A curve without keys counts as missing. The fallback keeps 0 at 0 and 1 at 1 with a slow
    // start and end; at 0.25 it gives about 0.156.
    if (curves && curves->StartCameraFollowAnimationCurve.keyCount() > 0)
        return curves->StartCameraFollowAnimationCurve.Evaluate(t);
    return t * t * (3.0f - 2.0f * t);
}

// Moves by at most step and lands exactly on the goal: from 0.05 toward 0 with a step of 0.1 the
// result is 0, not -0.05.
float StepToward(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

} // namespace

// [SECTION] LabCamera -------------------------------------------------------------------------------

float LabCamera::Now() const { return clock ? clock() : engine::Time::time(); }

void LabCamera::Setup() {
    // Once: the lab's controller may ask for a follow before the rig's own set-up level.
    if (_isSetUp) return;
    if (!camera) camera = gameObject()->GetComponent<engine::Camera>();
    _offsetFrustumSize = {};
    // SetupConstrainRect works out how far the view's middle on the plane z = 0 lies from the
    // camera. From then on _unoffsettedPosition is that middle, not the camera's own place, and
    // UpdatePosition takes the offset off again. With the camera at y 2.7 and the view's middle at
    // y 2.6, the offset is -0.1.
    _unoffsettedPosition = transform()->position();
    SetupConstrainRect();
    _unoffsettedPosition = transform()->position() + engine::Vector3(_offsetFrustumSize.x, _offsetFrustumSize.y, 0.0f);
    _originalUnoffsetedPosition = _unoffsettedPosition;
    followObject._maxOffset = maxFollowOffset;
    followObject._velocityToOffsetMultiplier = velocityToFollowOffsetMultiplier;
    _originalRotation = transform()->rotation();
    _ceilRotation = _originalRotation * engine::Quat::AngleAxis(-2.5f, engine::Vector3(1.0f, 0.0f, 0.0f));
    // The view size at zoom 1, which SetOrthographicZoom divides: half the height for an
    // orthographic camera, the field of view otherwise.
    if (camera) _startViewSize = camera->orthographic() ? camera->orthographicSize() : camera->fieldOfView();
    // Set last, because SetupConstrainRect may move the bottom of the bounds only while this is
    // still false.
    _isSetUp = true;
}

void LabCamera::SetupConstrainRect() {
    // A view of 2 by 2 round the origin stands in when there is no camera or a corner of the
    // screen does not hit the plane.
    engine::Vector2 low{-1.0f}, high{1.0f};
    if (camera) {
        auto onPlane = [&](float x, float y, engine::Vector2& out) {
            engine::Vector3 p{0.0f};
            if (!OnPlaneZ0(camera->ScreenPointToRay(engine::Vector3(x, y, 0.0f)), p)) return false;
            out = {p.x, p.y};
            return true;
        };
        engine::Vector2 a{0.0f}, b{0.0f};
        const float w = static_cast<float>(std::max(1, engine::Screen::width()));
        const float h = static_cast<float>(std::max(1, engine::Screen::height()));
        if (onPlane(w, h, a) && onPlane(0.0f, 0.0f, b)) {
            // The two corners are sorted per axis, so a camera that sees the plane mirrored still
            // gives a positive size.
            low = glm::min(a, b);
            high = glm::max(a, b);
        }
    }
    const engine::Vector2 size = high - low;
    // Puts the bottom of the bounds at the bottom of the first view and keeps their top, so the
    // height is worked out anew. Later calls, such as those after a zoom, leave the bounds as they
    // are.
    if (keepStartViewBottom && !_isSetUp && std::isfinite(low.y)) {
        const float top = sceneBounds.yMax();
        sceneBounds.y = low.y;
        sceneBounds.height = std::max(0.0f, top - low.y);
    }
    const engine::Vector3 at = transform()->position();
    const engine::Vector2 mid = (low + high) * 0.5f;
    _offsetFrustumSize = engine::Rect(mid.x - at.x, mid.y - at.y, size.x, size.y);
    // Bounds smaller than the view grow round their centre to hold it.
    const float cx = sceneBounds.x + sceneBounds.width * 0.5f, cy = sceneBounds.y + sceneBounds.height * 0.5f;
    const float xMin = std::min(sceneBounds.xMin(), cx - size.x * 0.5f);
    const float xMax = std::max(sceneBounds.xMax(), cx + size.x * 0.5f);
    const float yMin = std::min(sceneBounds.yMin(), cy - size.y * 0.5f);
    const float yMax = std::max(sceneBounds.yMax(), cy + size.y * 0.5f);
    // The rect holds the places the view's middle may take, so it is the bounds shrunk by half a
    // view on each side. Bounds from 0 to 10 with a view 4 wide give 2 to 8. Bounds from 0 to 2
    // first grow to -1 to 3 and give the single place 1, so low never passes high, as std::clamp
    // requires.
    _originalConstrainRect = engine::Rect::MinMaxRect(xMin + size.x * 0.5f, yMin + size.y * 0.5f, xMax - size.x * 0.5f,
                                                      yMax - size.y * 0.5f);
    const float pad = softClampThreshold;
    // The same rect with the soft edge's width added. Dragging and coasting use this one,
    // following the tighter one.
    _paddedConstrainRect =
        engine::Rect::MinMaxRect(_originalConstrainRect.xMin() - pad, _originalConstrainRect.yMin() - pad,
                                 _originalConstrainRect.xMax() + pad, _originalConstrainRect.yMax() + pad);
}

void LabCamera::SetSceneBounds(engine::Rect bounds) {
    sceneBounds = bounds;
    SetupConstrainRect();
}

engine::Vector3 LabCamera::ClampToRect(engine::Vector3 p, const engine::Rect& rect) const {
    p.x = std::clamp(p.x, rect.xMin(), rect.xMax());
    p.y = std::clamp(p.y, rect.yMin(), rect.yMax());
    return p;
}

// Only stores what to follow; the glide toward it begins with StartFollow. A null target is
// refused and the earlier one stays.
void LabCamera::SetCameraFollow(const engine::Ref<engine::Transform>& target, engine::Vector2 offset, float zOffset) {
    if (!target) {
        engine::Debug::LogError("Trying to set null camera follow");
        return;
    }
    followObject.followTransform = target;
    followObject.offset = offset;
    followObject.zOffset = zOffset;
}

// The place the view's middle should have: the target plus its fixed offset and the offset from
// its speed, held inside the bounds. With no target, or with a place that is not finite, the
// answer is the present position, so the camera stays put.
engine::Vector3 LabCamera::FollowTargetPosition(float) {
    if (!followObject.followTransform) return _unoffsettedPosition;
    const engine::Vector3 at = followObject.followTransform->position();
    engine::Vector3 t{at.x + followObject.offset.x + followObject._speedOffset.x,
                      at.y + followObject.offset.y + followObject._speedOffset.y, 0.0f};
    if (!Utils::IsFinite(t)) return _unoffsettedPosition;
    return ClampToRect(t, _originalConstrainRect);
}

void LabCamera::StartFollowAnimation(float maxDuration) {
    const engine::Vector3 target = FollowTargetPosition(0.0f);
    const engine::Vector3 d = _unoffsettedPosition - target * 0.01f;
    const float squared = d.x * d.x + d.y * d.y;
    auto& f = followObject;
    // The lower limit is itself capped by maxDuration, since std::clamp needs its low limit not
    // above the high one. With 1.5 the glide takes between 0.3 and 1.5 seconds; with 0.2 it takes
    // exactly 0.2.
    f._startAnimationDuration = std::clamp(squared, std::min(maxDuration, 0.3f), maxDuration);
    f._startPosition = _unoffsettedPosition;
    // Starts the speed measurement at the target's present place; otherwise the first step would
    // read the jump from an old target as a huge speed.
    f._previousPosition = f.followTransform ? f.followTransform->position() : _unoffsettedPosition;
    f._startTime = Now();
    f._targetReached = false;
}

// Starts the glide and runs one step of zero time, so position and depth already fit the new
// follow before the next Tick.
void LabCamera::StartFollow(float maxDuration) {
    Setup();
    StartFollowAnimation(maxDuration);
    UpdateFollowing(0.0f);
    UpdatePosition(0.0f);
}

void LabCamera::UpdateFollowing(float dt) {
    Setup();
    dt = SafeDt(dt);
    auto& f = followObject;
    // Speed is a distance divided by dt, so a step of zero time has to skip this part.
    if (f.followTransform && dt > 0.0f) {
        const engine::Vector3 at = f.followTransform->position();
        const engine::Vector2 moved{at.x - f._previousPosition.x, at.y - f._previousPosition.y};
        const engine::Vector2 lead = -(moved / dt) * f._velocityToOffsetMultiplier;
        if (std::isfinite(lead.x) && std::isfinite(lead.y))
            f._speedOffset += (lead - f._speedOffset) * engine::Mathf::Clamp01(2.0f * dt);
        f._previousPosition = at;
    }
    const engine::Vector3 t = FollowTargetPosition(dt);
    engine::Vector3 p{_unoffsettedPosition.x, _unoffsettedPosition.y, 0.0f};
    if (f._targetReached) {
        // After the glide the camera closes a fraction dt of the gap per step, but never trails by
        // more than _maxOffset. With the camera at 0, the target at 10, dt 0.02 and a limit of 2,
        // easing gives 0.2 and the clamp lifts it to 8.
        p += (t - p) * engine::Mathf::Clamp01(dt);
        p.x = std::clamp(p.x, t.x - f._maxOffset, t.x + f._maxOffset);
        p.y = std::clamp(p.y, t.y - f._maxOffset, t.y + f._maxOffset);
        p = ClampToRect(p, _originalConstrainRect);
    } else {
        const float length = f._startAnimationDuration;
        // A length of zero or one that is not finite counts as already over, which also avoids the
        // division.
        float progress =
            length > 0.0f && std::isfinite(length) ? engine::Mathf::Clamp01((Now() - f._startTime) / length) : 1.0f;
        if (progress >= 1.0f) {
            progress = 1.0f;
            f._targetReached = true;
        }
        const engine::Vector3 from{f._startPosition.x, f._startPosition.y, 0.0f};
        // The goal is worked out anew each step while the start stays fixed, so the glide ends on
        // a moving target where it is now, not where it was.
        p = from + (t - from) * FollowCurve(progress);
    }
    const float startDepth = _originalUnoffsetedPosition.z;
    // The depth runs on its own duration but shares the glide's start time, so it may finish
    // earlier or later than the move in x and y. It starts from the depth the glide began with,
    // which keeps a follow begun in the middle of a zoom free of a jump.
    const float zoomT = f.zoomDuration > 0.0f ? engine::Mathf::Clamp01((Now() - f._startTime) / f.zoomDuration) : 1.0f;
    const float fromZ = f._startPosition.z - startDepth;
    _zoomOffset = fromZ + (f.zOffset - fromZ) * FollowCurve(zoomT);
    _unoffsettedPosition = {p.x, p.y, startDepth + _zoomOffset};
}

// Compares x and y only, so a depth change may still be running when this turns true. The clamped
// goal is used: a target outside the bounds counts as reached once the camera is as near as it may
// go.
bool LabCamera::HasReachedFollowTarget() const {
    const engine::Vector3 t = const_cast<LabCamera*>(this)->FollowTargetPosition(0.0f);
    const float dx = _unoffsettedPosition.x - t.x, dy = _unoffsettedPosition.y - t.y;
    return dx * dx + dy * dy < 0.1f * 0.1f;
}

void LabCamera::StartCameraShake(float amount, engine::Vector2 direction) {
    if (!std::isfinite(amount)) return;
    if (amount > 1.0f)
        if (auto hub = AudioHub::lab)
            AudioManager::PlayEffect(amount > 5.0f ? hub->labCameraShake_heavy : hub->labCameraShake_light, 0.0f, -1.0f,
                                     -1.0f);
    // The negated test also catches a direction that is not a number. Such a direction, or one too
    // short to normalize, is replaced by the diagonal.
    if (!(direction.x * direction.x + direction.y * direction.y >= 0.001f)) direction = engine::Vector2(1.0f, 1.0f);
    _shakeDirection = glm::normalize(direction);
    // The amount is also the time left, since UpdatePosition takes dt off it. A new shake replaces
    // the running one instead of adding to it.
    _shakeAmount = std::max(0.0f, std::min(amount, MAX_SHAKE_DURATION));
}

void LabCamera::UpdatePosition(float dt) {
    Setup();
    dt = SafeDt(dt);
    // The shake: a jitter along its direction that dies with the amount left.
    if (engine::PlayerPrefs::GetInt(kShakePreference, 1) == 0) _shakeAmount = 0.0f;
    if (_shakeAmount > 0.0f) {
        _shakeAmount = StepToward(_shakeAmount, 0.0f, dt);
        const engine::Vector2 r = engine::Random::insideUnitCircle();
        const float scale = (_shakeAmount / MAX_SHAKE_DURATION) * 0.5f;
        // The random point is multiplied with the direction per axis, so direction (1, 0) shakes
        // sideways only. The scale falls with the time left: 0.5 at the full amount, 0.25 at half
        // of it.
        const engine::Vector2 target = r * _shakeDirection * scale;
        const float k = engine::Mathf::Clamp01(30.0f * dt);
        _shakeOffset.x += (target.x - _shakeOffset.x) * k;
        _shakeOffset.y += (target.y - _shakeOffset.y) * k;
        _shakeOffset.z = 0.0f;
    }
    // Without this the last jitter would stay in the camera's place after the shake ends.
    if (_shakeAmount <= 0.0f) _shakeOffset = engine::Vector3(0.0f);
    engine::Vector3 p =
        _unoffsettedPosition + _shakeOffset - engine::Vector3(_offsetFrustumSize.x, _offsetFrustumSize.y, 0.0f);
    // A place that is not finite is never written to the transform; the camera keeps its last one.
    if (!Utils::IsFinite(p)) p = transform()->position();
    transform()->SetPosition(p);
    if (_dampCeilRotation && _isSetUp) {
        // Measures how near the camera is to the upper edge and smooths it: 7 or more below the
        // edge there is no tilt, 3.5 below it half, and at the edge the full _ceilRotation.
        float d = engine::Mathf::Clamp01((_paddedConstrainRect.yMax() - p.y) / 7.0f);
        d = 3.0f * d * d - 2.0f * d * d * d;
        _ceilingTilt = 1.0f - d;
        transform()->SetRotation(glm::normalize(engine::Quat::Slerp(_originalRotation, _ceilRotation, _ceilingTilt)));
    }
}

// Lets the view coast after a drag. The frame is cut into steps of at most STEP_UPDATE_INTERVAL,
// because the push of the soft edge is strong and would overshoot in one long step. After
// MAX_STEPS the rest of the frame's time is dropped, which bounds the work. Returns the number of
// steps made.
int LabCamera::UpdateDeceleration(float dt) {
    Setup();
    float remaining = SafeDt(dt);
    int steps = 0;
    const float threshold = std::max(1e-3f, softClampThreshold);
    const engine::Rect& r = _paddedConstrainRect;
    while (remaining > 0.001f) {
        if (steps >= MAX_STEPS) {
            engine::Debug::LogWarning("too low framerate, throwing away some time");
            break;
        }
        const float h = std::min(STEP_UPDATE_INTERVAL, remaining);
        remaining -= h;
        ++steps;
        const engine::Vector3 old = _unoffsettedPosition;
        engine::Vector3 v = _panVelocity;
        for (int axis = 0; axis < 2; ++axis) {
            const float p = old[axis];
            const float lo = axis == 0 ? r.xMin() : r.yMin(), hi = axis == 0 ? r.xMax() : r.yMax();
            // Toward the nearer edge: negative toward the low one.
            float e = (p - lo < hi - p) ? -(p - lo) : (hi - p);
            // Keeps a sign and a small distance even right on the edge, so the push there still
            // has a direction.
            if (std::abs(e) < 0.01f) e = e < 0.0f ? -0.01f : 0.01f;
            // How deep the view is in the soft edge: 1 at the edge, 0 at threshold or more from
            // it. With a threshold of 2 and 0.5 to go, it is 0.75.
            const float a = 1.0f - std::abs(std::clamp(e, -threshold, threshold)) / threshold;
            // Pushes away from the nearer edge and grows with the square of the depth: 0.75 gives
            // about 0.56 of the full 420.
            v[axis] += a * a * (e < 0.0f ? -1.0f : 1.0f) * -420.0f * h;
            // Five times the friction inside the soft edge, so the view settles there instead of
            // bouncing.
            const float k = a > 0.001f ? 15.0f : 3.0f;
            v[axis] -= k * v[axis] * h;
        }
        v.z -= 3.0f * v.z * h;
        engine::Vector3 next = ClampToRect(old + v * h, r);
        if (!Utils::IsFinite(next)) next = old, v = engine::Vector3(0.0f);
        _unoffsettedPosition = next;
        // The speed is taken from the distance really covered, so whatever ClampToRect cut off is
        // gone from it and the view does not keep pressing against the edge.
        _panVelocity = {(next.x - old.x) / h, (next.y - old.y) / h, 0.0f};
    }
    return steps;
}

void LabCamera::PanTowardsPosition(engine::Vector3 target, float dt) {
    Setup();
    dt = SafeDt(dt);
    if (!Utils::IsFinite(target)) return;
    const float pad = softClampThreshold;
    const engine::Rect& r = _paddedConstrainRect;
    // Past the soft edge the goal gives way less and less, which makes the edge feel like rubber
    // under the finger.
    target.x = Utils::SoftClampPositional(target.x, {r.xMin(), r.xMax()}, pad);
    target.y = Utils::SoftClampPositional(target.y, {r.yMin(), r.yMax()}, pad);
    // Dragging brings the depth a follow may have set gradually back to the start depth.
    _zoomOffset += (0.0f - _zoomOffset) * engine::Mathf::Clamp01(3.0f * dt);
    const engine::Vector3 old = _unoffsettedPosition;
    const engine::Vector3 goal{target.x, target.y, _originalUnoffsetedPosition.z + _zoomOffset};
    // panSpeed is the share of the gap closed per call and is not scaled by dt, so the pull
    // depends on how often this is called.
    _unoffsettedPosition = old + (goal - old) * engine::Mathf::Clamp01(panSpeed);
    if (dt > 0.0f) {
        const engine::Vector3 frame = (_unoffsettedPosition - old) / dt;
        const engine::Vector3 previous{_panVelocity.x, _panVelocity.y, 0.0f};
        // Four fifths of the newest speed and one fifth of the earlier one: a single uneven frame
        // counts for less. UpdateDeceleration coasts on with this value once the finger is gone.
        _panVelocity = previous + (frame - previous) * 0.8f;
    }
}

void LabCamera::PanSimplyTowards(engine::Vector3 target, float dt) {
    Setup();
    dt = SafeDt(dt);
    if (!Utils::IsFinite(target)) return;
    const engine::Rect& r = _paddedConstrainRect;
    target.x = Utils::SoftClampPositional(target.x, {r.xMin(), r.xMax()}, softClampThreshold);
    target.y = Utils::SoftClampPositional(target.y, {r.yMin(), r.yMax()}, softClampThreshold);
    _zoomOffset += (0.0f - _zoomOffset) * engine::Mathf::Clamp01(3.0f * dt);
    const engine::Vector3 goal{target.x, target.y, _originalUnoffsetedPosition.z + _zoomOffset};
    _unoffsettedPosition += (goal - _unoffsettedPosition) * engine::Mathf::Clamp01(10.0f * dt);
}

void LabCamera::SetPosition(engine::Vector3 position, bool constrain) {
    Setup();
    if (!Utils::IsFinite(position)) return;
    _unoffsettedPosition = constrain ? ClampToRect(position, _originalConstrainRect) : position;
}

// [SECTION] LabCamera: the chart's zoom --------------------------------------------------------------

engine::Vector2 LabCamera::ZoomLimits() const {
    // The limits with the rubber bands included. Zooms from 1 to 2 with bands of 0.2 give 0.8 to
    // 2.2. Negative bands count as 0, and the upper limit is never below the lower one.
    const float low = minZoom - std::max(0.0f, zoomRubberBanding.x);
    return {low, std::max(low, maxZoom + std::max(0.0f, zoomRubberBanding.y))};
}

void LabCamera::SetOrthographicZoom(float newZoom) {
    Setup();
    if (!std::isfinite(newZoom)) return;
    const engine::Vector2 limits = ZoomLimits();
    _zoom = std::clamp(newZoom, limits.x, limits.y);
    // The view size is divided by the zoom, so zero or less is kept in _zoom but not applied to
    // the camera.
    if (!(_zoom > 0.0f)) return;
    if (camera && _startViewSize > 0.0f) {
        // A larger zoom shows less: at zoom 2 the view size is half of the one at the start.
        if (camera->orthographic()) camera->SetOrthographicSize(_startViewSize / _zoom);
        else camera->SetFieldOfView(_startViewSize / _zoom);
    }
    // The view on the plane has a new size: so have the places its centre may take.
    SetupConstrainRect();
}

void LabCamera::ZoomOrthograhicTowards(float zoom) {
    Setup();
    if (!std::isfinite(zoom)) return;
    // Inside [minZoom, maxZoom] the wanted zoom stands; past them it stretches ever less far into
    // the rubber bands, never beyond them. (A band of no width is a hard stop.)
    const engine::Vector2 limits = ZoomLimits();
    // The minimum width keeps the soft clamp from working with a band of zero.
    const engine::Vector2 bands{std::max(zoomRubberBanding.x, 1e-4f), std::max(zoomRubberBanding.y, 1e-4f)};
    const float wanted = Utils::SoftClampPositional(zoom, limits, bands);
    SetOrthographicZoom(_zoom + (wanted - _zoom) * engine::Mathf::Clamp01(zoomSpeed));
}

// Eases a zoom left in a rubber band back to the nearest allowed value and returns whether it
// still moved. With a maximum of 2 and dt 0.02, a zoom of 2.2 becomes 2.18. A zoom already inside
// gives false at once.
bool LabCamera::UpdateOrthographicZoomDeceleration(float dt) {
    Setup();
    dt = SafeDt(dt);
    const float inside = std::clamp(_zoom, minZoom, std::max(minZoom, maxZoom));
    const float next = _zoom + (inside - _zoom) * engine::Mathf::Clamp01(5.0f * dt);
    if (engine::Mathf::Approximately(next, _zoom)) return false;
    SetOrthographicZoom(next);
    return true;
}

void LabCamera::Destroy() {
    followObject.followTransform = nullptr;
    camera = nullptr;
}

// [SECTION] LabCameraController -----------------------------------------------------------------------

float LabCameraController::Now() const { return labCamera ? labCamera->Now() : engine::Time::time(); }

void LabCameraController::Setup() {
    if (!labCamera) labCamera = gameObject()->GetComponent<LabCamera>();
    _delayDuration = 0.0f;
    // Negative means there is no upper limit to the wait; Tick tests for that.
    _maxDelayDuration = -1.0f;
    _delayStartTime = Now();
    TransitionToState(State::Waiting);
}

float LabCameraController::MaxOffset() const {
    if (!labCamera) return 0.0f;
    return std::max(0.0f, labCamera->constrainRect().xMax() - labCamera->GetStartPosition().x);
}

void LabCameraController::StartCameraShake(float amount, engine::Vector2 direction) {
    if (labCamera) labCamera->StartCameraShake(amount, direction);
}

void LabCameraController::ForceFollow(float delay) {
    // The child's finger and a pan target take precedence, so the request is dropped, not
    // postponed.
    if (_state == State::Panning || _state == State::PanFollowing || !std::isfinite(delay)) return;
    if (delay == 0.0f) {
        // The state changes before the follow starts: leaving a visit puts the fixed target back,
        // and StartFollow has to glide to that one.
        TransitionToState(State::Following);
        if (labCamera) labCamera->StartFollow(1.5f);
        return;
    }
    _delayDuration = delay;
    _maxDelayDuration = -1.0f;
    _delayStartTime = Now();
    TransitionToState(State::Waiting);
}

// Holds the camera for duration seconds, and longer while it is still coasting. A maxDuration of 0
// or more ends the wait in any case. Called during visits it cancels them, since it leaves their
// state; called during an active drag it lasts only until the next Tick, which returns to panning.
void LabCameraController::StallCamera(float duration, float maxDuration) {
    _delayDuration = duration;
    _maxDelayDuration = maxDuration;
    _delayStartTime = Now();
    TransitionToState(State::Waiting);
}

void LabCameraController::QueueTemporaryCameraFollow(const engine::Ref<engine::Transform>& target, float duration,
                                                     engine::Vector2 offset, float zOffset,
                                                     TemporaryFollow::Event onComplete,
                                                     TemporaryFollow::Event onReachedTarget) {
    // A dropped visit calls neither of its callbacks, so a caller must not rely on onComplete when
    // the queue is full.
    if (_followQueue.size() >= kMaxQueued) {
        engine::Debug::LogWarning("[LabCameraController] Too many camera visits queued; this one is dropped");
        return;
    }
    auto visit = std::make_shared<TemporaryFollow>();
    visit->transform = target;
    visit->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    visit->offset = offset;
    visit->zOffset = std::isfinite(zOffset) ? zOffset : 0.0f;
    visit->onComplete = std::move(onComplete);
    visit->onReachedTarget = std::move(onReachedTarget);
    // Only queued here. Tick starts visits from the Following state or right after another visit,
    // so one queued during a drag or a wait stays pending until then.
    _followQueue.push_back(std::move(visit));
}

// During a visit the target is only remembered and takes over when the visits end. Null clears the
// remembered target but leaves the camera's present one in place.
void LabCameraController::SetFixedCameraFollow(const engine::Ref<engine::Transform>& target) {
    _fixedFollow = target;
    if (_state != State::TemporaryFollowing && labCamera && target)
        labCamera->SetCameraFollow(target, {0.0f, 0.0f}, 0.0f);
}

void LabCameraController::SetPanFollowing(const engine::Ref<engine::Transform>& target) {
    _panTargetFollow = target;
    TransitionToState(State::PanFollowing);
}

// Each change of state that may interrupt visits has to come through here, because leaving
// TemporaryFollowing is what cancels them. Other changes only store the new state.
void LabCameraController::TransitionToState(State state) {
    const State old = _state;
    _state = state;
    if (old != State::TemporaryFollowing || state == State::TemporaryFollowing) return;
    // Leaving the visits early cancels every one still pending.
    std::deque<std::shared_ptr<TemporaryFollow>> cancelled;
    if (_current) cancelled.push_back(std::move(_current));
    for (auto& visit : _followQueue) cancelled.push_back(visit);
    _current = nullptr;
    // The queue is emptied before the callbacks run, so a visit that a callback queues is neither
    // cancelled nor lost.
    _followQueue.clear();
    for (auto& visit : cancelled) {
        // Lets onComplete tell a cancelled visit from one that ran to its end, for which Tick sets
        // true.
        visit->didComplete = false;
        if (visit->onComplete) visit->onComplete(*visit);
    }
    if (labCamera && _fixedFollow) labCamera->SetCameraFollow(_fixedFollow, {0.0f, 0.0f}, 0.0f);
}

void LabCameraController::StartNextTemporaryFollow() {
    if (_followQueue.empty()) {
        engine::Debug::LogWarning("Trying to start temporary follow but there's nothing in queue");
        return;
    }
    _current = _followQueue.front();
    _followQueue.pop_front();
    // A visit without a target does not move the camera; the next Tick finds it done and completes
    // it.
    if (labCamera && _current->transform) {
        labCamera->SetCameraFollow(_current->transform, _current->offset, _current->zOffset);
        labCamera->StartFollow(1.5f);
    }
}

// For MIN_SLOW_DOWN_DURATION after a release this is true even if the camera stands still; after
// that only while it has speed left, and never from MAX_SLOW_DOWN_DURATION on.
bool LabCameraController::IsDecelerating() const {
    const float since = Now() - _lastTouchReleasedTime;
    const bool coasting = labCamera && labCamera->HasDecelerationVelocity();
    return (coasting || since < MIN_SLOW_DOWN_DURATION) && since < MAX_SLOW_DOWN_DURATION;
}

engine::Vector3 LabCameraController::PanPosition(const STTouch& touch) const {
    if (!labCamera || !labCamera->camera) return PanState::RawPosition(touch);
    const engine::Vector3 at = labCamera->GetUnoffsettedPosition();
    // The finger's point on the plants' plane, seen from where the camera is.
    const engine::Ray ray =
        labCamera->camera->ScreenPointToRay(engine::Vector3(touch.Position.x, touch.Position.y, 0.0f));
    engine::Vector3 p{0.0f};
    if (!OnPlaneZ0(ray, p)) return engine::Vector3(0.0f);
    // Relative to the camera's place, so the camera's own motion does not feed back into the drag.
    // In Tick, a start offset of 5 with the finger going from 1 to 3 gives 5 + (1 - 3) = 3: the
    // camera moves 2 the other way and the scene stays under the finger.
    return p - at;
}

bool LabCameraController::ShouldReceiveTouch(const STTouchRef& touch) {
    // One finger pans at a time: while _panState is held, further touches are refused. Without a
    // panLocked function panning is free.
    if (!touch || touch->Used || touch->State != STTouchState::Press || _panState) return false;
    return !(panLocked && panLocked());
}

void LabCameraController::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches) return;
    // The state is retained, so each one taken here has to be given back with Unretain, which Tick
    // does at the end of the touch and Destroy otherwise.
    _panState = touches->AcquireRetainedTouchState<PanState>();
    _panState->Setup(
        touch, [this](const STTouch& t) { return PanPosition(t); },
        [this](const engine::Vector3&) {
            return labCamera ? labCamera->GetUnoffsettedPosition() : engine::Vector3(0.0f);
        });
}

void LabCameraController::Tick() {
    if (!labCamera) return;
    const float dt = SafeDt(engine::Time::deltaTime());
    // The finger is handled before the state switch, so a release is already treated as waiting,
    // and thus as coasting, in the same frame. Only a release from Panning starts the wait; if
    // something else changed the state meanwhile, it stays.
    if (_panState) {
        if (_panState->IsEnded()) {
            _panState->Unretain();
            _panState = nullptr;
            _lastTouchReleasedTime = Now();
            if (_state == State::Panning) {
                _delayDuration = 0.0f;
                _maxDelayDuration = -1.0f;
                _delayStartTime = Now();
                TransitionToState(State::Waiting);
            }
        } else if (_panState->IsActive() && _state != State::Panning) {
            TransitionToState(State::Panning);
        }
    }
    switch (_state) {
    case State::TemporaryFollowing: {
        // A visit's time counts from its arrival, not its start, so a long way there does not
        // shorten the stay. A missing target ends it at once.
        const bool done = !_current || !_current->transform ||
                          (_current->hasReachedTarget && Now() - _current->startTime > _current->duration);
        if (done) {
            if (_current) {
                // The visit is taken out of _current before its callback runs, so a state change
                // made by the callback cannot report the same visit a second time as cancelled.
                auto visit = std::move(_current);
                _current = nullptr;
                visit->didComplete = true;
                if (visit->onComplete) visit->onComplete(*visit);
            }
            // The callback may have changed the state, and that choice stands.
            if (_state != State::TemporaryFollowing) break;
            if (_followQueue.empty()) {
                if (_fixedFollow) labCamera->SetCameraFollow(_fixedFollow, {0.0f, 0.0f}, 0.0f);
                labCamera->StartFollow(1.5f);
                // Set directly: with no current visit and an empty queue there is nothing to
                // cancel, and the fixed target is already back.
                _state = State::Following;
            } else {
                StartNextTemporaryFollow();
            }
        }
        labCamera->UpdateFollowing(dt);
        if (_current && !_current->hasReachedTarget && labCamera->HasReachedFollowTarget()) {
            _current->hasReachedTarget = true;
            _current->startTime = Now();
            if (_current->onReachedTarget) _current->onReachedTarget(*_current);
        }
        break;
    }
    case State::Following:
        if (_followQueue.empty()) labCamera->UpdateFollowing(dt);
        else {
            StartNextTemporaryFollow();
            TransitionToState(State::TemporaryFollowing);
        }
        break;
    case State::Panning:
        if (_panState) {
            const engine::Vector3 target =
                _panState->StartOffset + (_panState->StartTransformedPosition - _panState->CurrentTransformedPosition);
            labCamera->PanTowardsPosition(target, dt);
        }
        break;
    case State::PanFollowing:
        if (_panTargetFollow) labCamera->PanSimplyTowards(_panTargetFollow->position(), dt);
        break;
    case State::Waiting: {
        labCamera->UpdateDeceleration(dt);
        const float waited = Now() - _delayStartTime;
        bool keepWaiting = IsDecelerating() || waited < _delayDuration;
        // The upper limit overrides both the delay and the coasting.
        if (_maxDelayDuration >= 0.0f && waited >= _maxDelayDuration) keepWaiting = false;
        if (!keepWaiting) {
            TransitionToState(State::Following);
            labCamera->StartFollow(1.5f);
        }
        break;
    }
    }
    // Runs last and in every state, because the branches only change the wanted position; this
    // adds the shake and moves the camera.
    labCamera->UpdatePosition(dt);
}

// Pending visits are discarded without calling onComplete, unlike in TransitionToState. The held
// touch is given back first.
void LabCameraController::Destroy() {
    if (_panState) _panState->Unretain();
    _panState = nullptr;
    _current = nullptr;
    _followQueue.clear();
    _fixedFollow = nullptr;
    _panTargetFollow = nullptr;
    labCamera = nullptr;
    panLocked = nullptr;
}

} // namespace Gruvio
