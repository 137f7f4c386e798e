// ZoomViewCameraController: the drag, the taps, the follow, the clearance and the two flights.
#include "games/nature/camera/ZoomViewCameraController.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/base/NatureEnums.h"
#include "games/nature/base/Statics.h"
#include "games/nature/camera/CameraRotation.h"
#include "games/nature/camera/CameraWorld.h"
#include "games/nature/camera/internal/CameraInstance.h"
#include "games/nature/camera/internal/CameraPose.h"

#include "games/kit/touch/DedozaZazad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Camera {

namespace {
// A drag moves the view only when the finger moved more than this in a frame.
constexpr float kDragPixels = 2.0f;

// The bounds of the first renderer on the object or below it.
bool FirstRendererBounds(const engine::Transform& t, engine::Bounds& out) {
    // Leaves out untouched when it returns false, so a caller has to supply its own fallback.
    auto renderer = t.GetComponentInChildren<engine::Renderer>();
    if (!renderer) return false;
    out = renderer->bounds();
    return true;
}
float LargestEdge(const engine::Bounds& b) {
    const engine::Vector3 s = b.size();
    return std::max({s.x, s.y, s.z});
}
} // namespace

ZoomViewCameraController* ZoomViewCameraController::Instance() {
    return CameraInstance<ZoomViewCameraController>::Get();
}

void ZoomViewCameraController::OnEnable() { CameraInstance<ZoomViewCameraController>::Enabled(this); }

void ZoomViewCameraController::OnDisable() { CameraInstance<ZoomViewCameraController>::Disabled(this); }

void ZoomViewCameraController::Start() { Setup(); }

// A unit vector in x and z pointing from the look-at point toward the camera. The angle is in
// radians: 0 gives (0, 1), so the camera stands on the +z side.
engine::Vector2 ZoomViewCameraController::Heading() const {
    const float r = camRot ? camRot->Rotation : 0.0f;
    return {std::sin(r), std::cos(r)};
}

// Clamps x and z only; y passes through, and callers that care about height set it themselves.
engine::Vector3 ZoomViewCameraController::Bound(engine::Vector3 p, float margin) const {
    const auto& world = CameraWorld::Current();
    return {world.clampToIsland(p.x, margin), p.y, world.clampToIsland(p.z, margin)};
}

// Outside the square 0..size the ground counts as height 0, so the terrain is not asked about
// points it does not cover.
float ZoomViewCameraController::BoundedDepth(float x, float z) const {
    const auto& world = CameraWorld::Current();
    const float size = world.size();
    if (x < 0 || z < 0 || x > size || z > size) return 0;
    return world.depth(x, z);
}

// Runs once, whichever caller comes first: the camera can be enabled, reset or flown before Start.
// The field of view has to be read here, before a flight changes it, because ResetAt and
// ZoomInFlight go back to orgFov.
void ZoomViewCameraController::Setup() {
    if (started) return;
    started = true;
    trans = transform();
    cam = GetComponent<engine::Camera>();
    if (cam) orgFov = cam->fieldOfView();
    cc = GetComponent<Nature::CullableCamera>();
    if (!camRot) camRot = CameraRotation::Instance();
    const float half = CameraWorld::Current().size() * 0.5f;
    aim = targetAim = {half, 0, half};
    const engine::Vector2 h = Heading();
    camPos = targetCamPos = {half + h.x * Dist, Dist * Angle, half + h.y * Dist};
}

void ZoomViewCameraController::EnableCamera() {
    Setup();
    gameObject()->SetActive(true);
    if (auto st = GamesKit::Zuduze::DedozaZazad::Instance())
        st->AddTouchDelegate(GamesKit::Zuduze::DedozaZazad::OnTouchDelegate(this, &ZoomViewCameraController::OnTouch),
                             TouchPriority::CAMERA);
}

void ZoomViewCameraController::DisableCamera() {
    gameObject()->SetActive(false);
    // The delegate is built anew, so it must name the same object and method as the one
    // EnableCamera added.
    if (auto st = GamesKit::Zuduze::DedozaZazad::Instance())
        st->RemoveTouchDelegate(
            GamesKit::Zuduze::DedozaZazad::OnTouchDelegate(this, &ZoomViewCameraController::OnTouch));
}

// The parameter a is a slope, height per unit of horizontal distance. From (100, 0, 100) with d
// 50, a 1 and heading (0, 1) the goal is (100, 50, 150). The point is bounded before the ground is
// read, so the clearance is measured where the camera will really stand.
engine::Vector3 ZoomViewCameraController::CameraTarget(engine::Vector3 from, float d, float a) const {
    const engine::Vector2 h = Heading();
    engine::Vector3 p = Bound(from + engine::Vector3(h.x * d, a * d, h.y * d), 0);
    const float water = CameraWorld::Current().waterLevel();
    p.y = std::max({p.y, BoundedDepth(p.x, p.z) + MinCamGroundDist, water + MinCamGroundDist});
    return p;
}

void ZoomViewCameraController::Place() {
    // Position first: LookAt derives the rotation from where the camera stands.
    trans->SetPosition(camPos);
    trans->LookAt(aim);
}

void ZoomViewCameraController::ResetAt(engine::Vector3 mapPos) {
    Setup();
    // A follow left in place would pull the aim off the new point on the next LateUpdate.
    followTransform = nullptr;
    cutsceneFlag = false;
    // The flight up ends at CutsceneFov, so the normal field of view has to be put back here.
    if (cam) cam->SetFieldOfView(orgFov);
    const float water = CameraWorld::Current().waterLevel();
    aim = targetAim = Bound({mapPos.x, std::max(mapPos.y, water), mapPos.z}, Dist);
    targetCamPos = CameraTarget(aim, Dist, Angle);
    // Position and goal start out equal, so nothing is left to ease and Moving gives false.
    camPos = targetCamPos;
    Place();
}

bool ZoomViewCameraController::Moving() const {
    const engine::Vector3 d = camPos - targetCamPos;
    // Compares squared lengths: 1e-10 stands for a distance of 1e-5 units.
    return glm::dot(d, d) >= 1e-10f;
}

void ZoomViewCameraController::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    using GamesKit::Zuduze::STTouchState;
    if (cutsceneFlag) return;
    if (!touch) {
        if (auto t = GamesKit::Zuduze::DedozaZazad::FilterTouch(touches, STTouchState::Press, false)) {
            firstTouchPos = t->Position;
            currentTouchMoved = false;
            t->Used = true;
            // Keeps the record itself, not a copy: later calls read its new State and Position to
            // see the finger move and lift.
            touch = t;
        }
        return;
    }
    if (touch->State == STTouchState::Release) {
        // Either condition is enough. A drag that comes back to 50 px from its start is a tap, and
        // so is a finger that crept 200 px at 1.5 px a frame, since no single frame passed
        // kDragPixels.
        const bool nearStart = glm::length(touch->Position - firstTouchPos) < kTapPixels;
        if (nearStart || !currentTouchMoved) CheckTouchPress(*touch, true);
        currentTouchMoved = false;
        touch = nullptr;
        // Zero means "no earlier position" to LateUpdate. A stale value would make the next
        // finger's first frame a drag across the gap between the two.
        lastTouchPos = engine::Vector2(0);
        return;
    }
    // Further fingers while one drags: a press on food or an animal still reaches it.
    for (const auto& t : touches)
        if (t && t != touch && t->State == STTouchState::Press) CheckTouchPress(*t, false);
}

void ZoomViewCameraController::CheckTouchPress(const GamesKit::Zuduze::STTouch& t, bool isRelease) {
    if (!cam) return;
    const engine::Ray ray = cam->ScreenPointToRay({t.Position.x, t.Position.y, 0});
    engine::RaycastHit hit;
    // A layer mask of 0 skips its test. Food that is hit ends the search even with no hook set, so
    // an animal behind it is not targeted.
    if (FoodLayer && engine::Physics::Raycast(ray, hit, kTapReach, FoodLayer)) {
        if (hooks.FoodTapped) hooks.FoodTapped(hit.collider(), t);
        return;
    }
    if (AnimalLayer && engine::Physics::Raycast(ray, hit, kTapReach, AnimalLayer)) {
        engine::Ref<engine::Transform> body = hit.collider()->transform();
        engine::Bounds b;
        // The width comes from the collider's body, not the head that may be followed. With no
        // renderer it is 0, and LateUpdate falls back to FollowDist.
        followWidth = FirstRendererBounds(*body, b) ? LargestEdge(b) : 0.0f;
        followOffset = 0;
        engine::Ref<engine::Transform> head;
        if (hooks.AnimalTargeted) head = hooks.AnimalTargeted(hit.collider());
        followTransform = head ? head : body;
        if (!isRelease) lastTouchPos = engine::Vector2(0);
        return;
    }
    if (isRelease && hooks.LeftOverRelease) hooks.LeftOverRelease(t);
}

// Aims half the renderer's height above the target's position: a height of 3 gives an offset of
// 1.5. Without a renderer both measures go back to 0, so those of an earlier animal do not linger.
void ZoomViewCameraController::TargetAnimal(const engine::Ref<engine::Transform>& target) {
    if (!target || !trans) return;
    if (glm::length(target->position() - trans->position()) > kTapReach) return;
    engine::Bounds b;
    if (FirstRendererBounds(*target, b)) {
        followOffset = b.size().y * 0.5f;
        followWidth = LargestEdge(b);
    } else {
        followOffset = 0;
        followWidth = 0;
    }
    followTransform = target;
}

void ZoomViewCameraController::LateUpdate() {
    // During a flight the coroutine writes the transform; easing here as well would fight it.
    if (!started || cutsceneFlag) return;
    const float dt = engine::Time::deltaTime();
    float d = Dist;
    float a = Angle;
    const auto& world = CameraWorld::Current();
    if (touch) {
        const engine::Vector2 touchPos = touch->Position;
        // Last minus current, so the view moves against the finger. From x 500 to 480 gives 20 px
        // to the right, times 0.8 is 16 units. There is no delta time, as the pixels are already
        // one frame's worth.
        const engine::Vector2 delta = lastTouchPos - touchPos;
        if (lastTouchPos != engine::Vector2(0) && glm::length(delta) > kDragPixels) {
            const engine::Vector3 move = trans->TransformDirection({delta.x, 0, delta.y});
            targetAim = Bound(targetAim + move * ScrollFactor, Dist);
            // The turned direction carries a vertical part from the camera's pitch; the height is
            // taken from ground or water instead.
            targetAim.y = std::max(BoundedDepth(targetAim.x, targetAim.z), world.waterLevel());
            currentTouchMoved = true;
        }
        // Updated even below the threshold, so small movements do not add up to a drag.
        lastTouchPos = touchPos;
        if (cc) cc->CullRayEnable = false;
        followTransform = nullptr;
    } else if (followTransform) {
        // With FollowDist 2, a width of 6 keeps the camera 6 away, and widths up to 2 keep it at
        // 2.
        d = std::max(FollowDist, FollowDist * followWidth * 0.5f);
        a = FollowAngle;
        targetAim = Bound(followTransform->position() + engine::Vector3(0, followOffset, 0), Dist);
        if (cc) {
            const engine::Vector3 from = trans->position();
            const engine::Vector3 to = followTransform->position();
            cc->CullRay = engine::Ray(from, to - from);
            cc->CullRayLength = glm::length(to - from);
            cc->CullRayEnable = true;
        }
    }
    // At 60 frames a second a speed of 10 covers a sixth of the gap each frame. The clamp makes a
    // frame of 0.1 s or longer land on the target instead of passing it.
    aim += (targetAim - aim) * engine::Mathf::Clamp01(AimSpeed * dt);
    // Built from the eased aim, not targetAim, so the camera trails the look-at point smoothly.
    targetCamPos = CameraTarget(aim, d, a);
    camPos += (targetCamPos - camPos) * engine::Mathf::Clamp01(PosSpeed * dt);
    Place();
}

// The flight ends at the pose the camera has now, so ResetAt must come before this call; coming
// after, it would also clear the flag.
void ZoomViewCameraController::StartZoomInCutscene() {
    Setup();
    cutsceneFlag = true;
    StopAllCoroutines();
    StartCoroutine(ZoomInFlight());
}

void ZoomViewCameraController::StartZoomOutCutscene() {
    Setup();
    cutsceneFlag = true;
    lastTouchPos = engine::Vector2(0);
    // OnTouch returns early while the flag is set and would miss this finger's release, so the
    // record is dropped now.
    touch = nullptr;
    StopAllCoroutines();
    const engine::Vector2 h = Heading();
    const engine::Vector3 end =
        aim + engine::Vector3(h.x * CutsceneDist, CutsceneDist * CutsceneAngle, h.y * CutsceneDist);
    // FlyToward does not clear cutsceneFlag, so the view stays held at the top until ResetAt,
    // Unlock or a finished flight in clears it.
    StartCoroutine(FlyToward(*trans, cam.get(), end, aim, CutsceneFov, CutsceneDistCurve, CutsceneAimCurve,
                             CutsceneFovCurve, 1.0f));
}

engine::Routine ZoomViewCameraController::ZoomInFlight() {
    // Recorded before the camera is moved to the start, or the flight would end where it began.
    const CameraPose end = CameraPose::Of(*trans, cam.get());
    const engine::Vector2 h = Heading();
    // The start's height follows the zoom-out's distance, so both flights meet the same sky.
    const engine::Vector3 startPos{aim.x + h.x * CutsceneInDist, aim.y + CutsceneDist * CutsceneInAngle,
                                   aim.z + h.y * CutsceneInDist};
    trans->SetPosition(startPos);
    trans->LookAt(aim);
    if (cam) cam->SetFieldOfView(CutsceneFov);
    constexpr float kDuration = 0.68f;
    for (float t = 0; t < kDuration;) {
        // Time advances before the pose is set, so the last step reaches or passes the full
        // duration and lands on the end pose: 41 steps at 60 frames a second.
        t += engine::Time::deltaTime();
        const float k = CurveAt(CutsceneInCurve, t / kDuration);
        const engine::Vector3 p = LerpPoint(startPos, end.position, k);
        trans->SetPosition(p);
        trans->SetRotation(LerpRotation(LookingAt(p, aim), end.rotation, k));
        if (cam) cam->SetFieldOfView(engine::Mathf::Lerp(CutsceneFov, orgFov, k));
        co_await engine::WaitForEndOfFrame();
    }
    // LateUpdate resumes from camPos, which the flight left alone.
    cutsceneFlag = false;
}

} // namespace Feldra::Runtime::Camera
