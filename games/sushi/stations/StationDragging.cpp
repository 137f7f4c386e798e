// The view's pivot following its target, the finger's slide and the release's step.
#include "games/sushi/stations/StationDragging.h"

#include "games/sushi/stations/CameraManager.h"
#include "games/sushi/stations/StationManager.h"

#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/tween/SoftClamp.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using GamesKit::Zuduze::STTouch;

// Moves a pivot towards a target pose and turns finger slides into target movement and station
// steps. Tick measures how far the pivot is from the target; that distance, with the touch flag,
// decides when the manager is told to start, update or end its station. Touch calls must come in
// the order start, update, end, since the later two do nothing while no touch is held. The end
// hands the manager a step computed from the slide or from how far the target was pulled.
StationDragging::Release StationDragging::ReleaseStep(bool slidHorizontally, bool slidVertically,
                                                      engine::Vector2 fromStart, float targetLocalX) {
    Release r;
    if (!slidHorizontally) r.value = targetLocalX;
    else if (!slidVertically && std::abs(fromStart.x) > 2.0f * std::abs(fromStart.y)) r.value = fromStart.x * 10.0f;
    else r.value = 0.0f;
    // A still finger with the target at local x 0.15 gives step -1, at 0.05 step 0. A slide of 30
    // pixels right and 10 up gives value 300, also step -1.
    if (std::abs(r.value) < kMinDistForStationChange) r.step = 0;
    else r.step = r.value > 0.0f ? -1 : 1;
    return r;
}

void StationDragging::Setup() {
    manager = dynamic_cast<StationManager*>(master);
    // Without a pivot of its own it moves its own transform. The target starts at the pivot's
    // current pose, so nothing drifts before a station is selected.
    if (!slidingPivot) slidingPivot = trans.get();
    _target = slidingPivot->position();
    _targetRot = slidingPivot->rotation();
    if (!mainCamera.Lock()) {
        auto* cameras = CameraManager::Instance();
        mainCamera = cameras && cameras->mainCamera ? cameras->mainCamera : engine::Camera::main();
    }
    // Half the world distance the finger moves on the plane z = 0, signed like left minus right.
    auto touch = GamesKit::Zuduze::DedozaZazad::Instance();
    auto* camera = touch && touch->MainCamera ? touch->MainCamera.get() : engine::Camera::main().get();
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    if (camera) {
        STTouch probe;
        const auto left = probe.PositionOnZPlane(0.0f, camera);
        probe.Position = {width, 0.0f};
        const auto right = probe.PositionOnZPlane(0.0f, camera);
        // An unusable projection keeps the header's default factor. A plane seen from x -5 to 5
        // across 1000 pixels gives -10 / 1000 * 0.5 = -0.005.
        if (std::isfinite(left.x) && std::isfinite(right.x) && left.x != right.x)
            deltaTouchScreenToWorld = (left.x - right.x) / width * 0.5f;
    }
}

void StationDragging::SetDraggingLimitations(const std::vector<Station*>& stations) {
    // With fewer than two stations the limits stay as they were; at their initial zero span
    // RelativeTo answers 0.
    if (stations.size() < 2) return;
    const float last = stations.back()->transform()->position().x;
    const float first = stations.front()->transform()->position().x;
    _horizontalLimits = {last - 0.5f, first + 0.5f};
    _stationHorizontalLimits = {last, first};
}

namespace {
// 1 - (x - min) / (max - min); 0 for limits without a span.
float RelativeTo(float x, engine::Vector2 limits) {
    // With limits 0 and 4, x = 3 gives 1 - 3/4 = 0.25. The result is not clamped, so a view
    // outside the limits reads below 0 or above 1.
    const float span = limits.y - limits.x;
    if (span == 0.0f || !std::isfinite(span) || !std::isfinite(x)) return 0.0f;
    return 1.0f - (x - limits.x) / span;
}
} // namespace

float StationDragging::GetRelativePosition() const {
    return slidingPivot ? RelativeTo(slidingPivot->position().x, _horizontalLimits) : 0.0f;
}

float StationDragging::GetStationRelativePosition() const {
    return slidingPivot ? RelativeTo(slidingPivot->position().x, _stationHorizontalLimits) : 0.0f;
}

float StationDragging::GetCameraRelativePosition() const {
    auto camera = mainCamera.Lock();
    return camera ? RelativeTo(camera->transform()->position().x, _stationHorizontalLimits) : 0.0f;
}

void StationDragging::SetDraggingTargetFromStation(Station& station, bool animateTransition) {
    auto* t = station.GetTargetTransform();
    _target = t->position();
    _targetRot = t->rotation();
    if (!animateTransition) {
        // The jump still counts as travel: the station is ended here, and the next Tick with no
        // finger down finds the pivot at its target and starts the new one.
        StartMovingTowardsTargetStation();
        if (slidingPivot) slidingPivot->SetPositionAndRotation(_target, _targetRot);
    }
    // Slides follow the station's own right axis, not that of its camera pose.
    _direction = station.transform()->right();
}

void StationDragging::StartMovingTowardsTargetStation() {
    // The guard ends a station once per journey, and setting the flag before the calls below makes
    // a nested call return at once.
    if (_travelling) return;
    _travelling = true;
    if (manager && manager->hooks.selectNoTool) manager->hooks.selectNoTool();
    if (manager) manager->OnStationEnd();
}

void StationDragging::EndMovingTowardsTargetStation() {
    _travelling = false;
    // The speed factor lasts for one journey. It is reset before the manager is told, so a value
    // set during the station's start is kept.
    speedFactor = 1.0f;
    if (manager) manager->OnStationStart();
}

void StationDragging::Tick() {
    if (!slidingPivot) return;
    const float d = glm::length(slidingPivot->position() - _target);
    if (!_travelling) {
        if (d > kMinDistForStationReached) StartMovingTowardsTargetStation();
        else if (manager) manager->OnStationUpdate();
    } else if (d <= kMinDistForStationReached && !_hasTouch) {
        EndMovingTowardsTargetStation();
    }
    const float dt = engine::Time::deltaTime();
    // At a 0.016 s frame the pivot covers 0.16 of the remaining way. The clamp to 1 stops a long
    // frame from overshooting the target. Only the position uses speedFactor; the rotation keeps
    // the plain speed.
    const float t = std::clamp(dt * kFollowSpeed * speedFactor, 0.0f, 1.0f);
    const auto p = slidingPivot->position();
    slidingPivot->SetPositionAndRotation(p + (_target - p) * t, glm::slerp(slidingPivot->rotation(), _targetRot,
                                                                           std::clamp(dt * kFollowSpeed, 0.0f, 1.0f)));
}

bool StationDragging::IsInterestedInTouch(const STTouch& touch) const {
    auto* s = manager ? manager->station() : nullptr;
    return s && s->hasTouchCollider && s->touchBounds.IntersectRay(touch.ToRay());
}

void StationDragging::OnTouchStart(const STTouch&, bool decreaseSensitivityToStartDrag) {
    _isWaitingToDecideDragging = true;
    slideCanStartDragging = true;
    _decreaseSensitivityToStartDrag = decreaseSensitivityToStartDrag;
    _isDragging = false;
    _hasTouch = true;
}

void StationDragging::OnTouchUpdate(const STTouch& touch) {
    if (!_hasTouch) return;
    if (_isWaitingToDecideDragging && slideCanStartDragging) {
        // The choice is made once per touch, and vertical wins when both directions have slid.
        // With reduced sensitivity, a finger down for more than 10 frames can no longer begin a
        // slide.
        if (touch.VerticallySlided() || (_decreaseSensitivityToStartDrag && touch.FramesDown > 10)) {
            _isDragging = false;
            _isWaitingToDecideDragging = false;
        } else if (touch.HorizontallySlided()) {
            _isDragging = true;
            _isWaitingToDecideDragging = false;
            StartMovingTowardsTargetStation();
        }
        // Movement begins with the update after the decision.
        return;
    }
    if (!_isWaitingToDecideDragging && _isDragging) OnDragUpdate(touch);
}

void StationDragging::OnDragUpdate(const STTouch& touch) {
    auto* s = manager ? manager->station() : nullptr;
    if (!s) return;
    const float step = (touch.Position.x - touch.PrevPosition.x) * deltaTouchScreenToWorld;
    const engine::Vector3 candidate = _target + _direction * step;
    auto st = s->transform();
    // The limits are in the station's own axes, so the target is converted, only its x is clamped,
    // and it is converted back to world space.
    const engine::Vector3 current = st->InverseTransformPoint(_target);
    engine::Vector3 local = st->InverseTransformPoint(candidate);
    local.x = GamesKit::SoftClamp(current.x, local.x, s->movementLimits, kDampening);
    _target = st->TransformPoint(local);
}

void StationDragging::OnTouchEnd(const STTouch& touch) {
    if (!_hasTouch) return;
    // The last finger movement is applied first, so the local x measured below includes it.
    OnDragUpdate(touch);
    _isWaitingToDecideDragging = true;
    float localX = 0.0f;
    if (auto* s = manager ? manager->station() : nullptr) localX = s->transform()->InverseTransformPoint(_target).x;
    const auto release =
        ReleaseStep(touch.HorizontallySlided(), touch.VerticallySlided(), touch.Position - touch.StartPosition, localX);
    _isDragging = false;
    // Cleared before the selection so that the next Tick may finish the journey. A step of 0 is
    // passed on as well.
    _hasTouch = false;
    if (manager) manager->SelectStationWithDeltaIndex(release.step, release.value);
}

void StationDragging::PassedTouchToStation() {
    _isWaitingToDecideDragging = false;
    _isDragging = false;
    // Dropping the touch makes the later update and end calls return early, so no step is selected
    // for it.
    _hasTouch = false;
}

} // namespace Maroki
