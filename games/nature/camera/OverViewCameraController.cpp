// OverViewCameraController: the orbit step, the magnifier's close-up and the three flights.
#include "games/nature/camera/OverViewCameraController.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/base/Statics.h"
#include "games/nature/camera/CameraRotation.h"
#include "games/nature/camera/CameraWorld.h"
#include "games/nature/camera/internal/CameraInstance.h"
#include "games/nature/camera/internal/CameraPose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Camera {

// The camera's transform has two writers, the orbit step in LateUpdate and the scripted flights,
// and cutsceneFlag says whose turn it is. In the orbit, CalculateAimAndPos derives targets from
// the heading, LateUpdate eases aim and camPos toward them, and Place writes the result to the
// transform. A flight raises the flag, stops the coroutines already running and starts its own.
// Setup has to run before anything touches trans, so the entry points that move the camera call it
// first. ZoomAt and ZoomAndAimAt only store a request, which the next orbit step picks up.
OverViewCameraController* OverViewCameraController::Instance() {
    return CameraInstance<OverViewCameraController>::Get();
}

void OverViewCameraController::OnEnable() { CameraInstance<OverViewCameraController>::Enabled(this); }

void OverViewCameraController::OnDisable() { CameraInstance<OverViewCameraController>::Disabled(this); }

void OverViewCameraController::Start() { Setup(); }

// Runs once, from whichever entry point comes first, so a flight can be requested before the
// engine calls Start.
void OverViewCameraController::Setup() {
    if (started) return;
    started = true;
    cc = GetComponent<Nature::CullableCamera>();
    trans = transform();
    cam = GetComponent<engine::Camera>();
    // A globe assigned beforehand is kept. With none at all, Heading falls back to rotation 0.
    if (!camRot) camRot = CameraRotation::Instance();
    const float half = CameraWorld::Current().size() * 0.5f;
    aim = {half, 0, half};
    // Dist itself is eased while the magnifier is out, so its resting value is saved here,
    // replacing whatever MagnifierZoomOutDist held. The sky offset is saved for the same reason:
    // the flights overwrite it, and OverViewFlight returns to the saved one.
    MagnifierZoomOutDist = Dist;
    skyboxOrgOffset = skyYOffset;
}

void OverViewCameraController::EnableCamera() {
    Setup();
    gameObject()->SetActive(true);
}

void OverViewCameraController::DisableCamera() { gameObject()->SetActive(false); }

// The rotation is in radians and the result's y is world z: 0 gives (0, 1), along +z, and a
// quarter turn gives (1, 0), along +x.
engine::Vector2 OverViewCameraController::Heading() const {
    const float r = camRot ? camRot->Rotation : 0.0f;
    return {std::sin(r), std::cos(r)};
}

// Taking the higher of the two keeps the look-at point on the water's surface where the ground
// lies below it.
float OverViewCameraController::GroundOrWater(float x, float z) const {
    const auto& world = CameraWorld::Current();
    return std::max(world.depth(x, z), world.waterLevel());
}

// camPos is an offset from aim, not a world position. The position is written first because LookAt
// turns the camera from where it stands.
void OverViewCameraController::Place() {
    trans->SetPosition(aim + camPos);
    trans->LookAt(aim);
}

void OverViewCameraController::SetSky(float offset) {
    skyYOffset = offset;
    if (OnSkyYOffset) OnSkyYOffset(offset);
}

// Besides computing targets this moves Dist one step per call, so an extra call in a frame also
// advances the zoom.
void OverViewCameraController::CalculateAimAndPos() {
    const float size = CameraWorld::Current().size();
    const engine::Vector3 centre{size * 0.5f, 0, size * 0.5f};
    engine::Vector3 c = centre;
    float targetDist = MagnifierZoomOutDist;
    if (magnifying) {
        // The close-up starts from a point a tenth of the world's size from the centre, on the
        // camera's side. With size 100 that is 10 units out.
        engine::Vector3 u = trans->position() - centre;
        u.y = 0;
        const float len = glm::length(u);
        // A camera straight above the centre has no horizontal direction, and dividing by its
        // length would give NaN.
        u = len < 1e-5f ? engine::Vector3(0) : u / len;
        const engine::Vector3 c0 = centre + u * 0.1f * size;
        engine::Vector3 o = aimPosition - c0;
        o.y = 0;
        const float reach = size * MagnifierZoomPanning;
        const float olen = glm::length(o);
        // Limits the pan while keeping its direction. With size 100 and panning 0.25 the reach is
        // 25, so an offset of 40 is scaled by 0.625.
        if (olen > reach && olen > 0) o *= reach / olen;
        c = c0 + o;
        targetDist = MagnifierZoomDist;
    }
    // The clamp prevents overshoot on long frames. At speed 15 and 0.02 s the share is 0.3, so 50
    // heading for 40 becomes 47; from 1/15 s upward it lands on the target.
    Dist += (targetDist - Dist) * engine::Mathf::Clamp01(engine::Time::deltaTime() * MagnifierZoomSpeed);
    const engine::Vector2 h = Heading();
    const float ax = c.x + h.x * CenterDist;
    const float az = c.z + h.y * CenterDist;
    targetAim = {ax, GroundOrWater(ax, az), az};
    targetCamPos = {h.x * Dist, Dist * Angle, h.y * Dist};
    zoomPoint = engine::Vector3(0);
    if (cc) cc->CullRayEnable = false;
}

void OverViewCameraController::LateUpdate() {
    // Requests made during a scripted move stay stored, and the zoom timer stands still, until the
    // orbit step runs again.
    if (!started || cutsceneFlag) return;
    const float dt = engine::Time::deltaTime();
    if (zoomFlag) {
        zoomFlag = false;
        ZoomTimer = ZoomDelay;
    }
    // Turning the globe refills a zoom that is still running but does not revive one that has run
    // out.
    if (camRot && camRot->Active() && ZoomTimer > 0) ZoomTimer = ZoomDelay;
    ZoomTimer -= dt;
    if (ZoomTimer > 0) {
        Zooming = true;
        const auto& world = CameraWorld::Current();
        targetAim = {zoomPoint.x, GroundOrWater(zoomPoint.x, zoomPoint.z), zoomPoint.z};
        const engine::Vector2 h = Heading();
        // The offset is set at once here and only aim is eased. When the zoom ends, the orbit
        // branch eases camPos away from this value.
        camPos = {h.x * ZoomDist, ZoomDist * ZoomAngle, h.y * ZoomDist};
        if (cc && zoomTarget) {
            // Place has not run yet in this step, so the ray starts where the camera was last put.
            const engine::Vector3 from = trans->position();
            const engine::Vector3 to = zoomTarget->position();
            cc->CullRay = engine::Ray(from, to - from);
            cc->CullRayLength = glm::length(to - from);
            cc->CullRayEnable = true;
        }
        aim += (targetAim - aim) * engine::Mathf::Clamp01(ZoomAimSpeed * dt);
        // The offset's own x and z are sampled, as the point zoom always did.
        camPos.y = std::max({camPos.y, world.depth(camPos.x, camPos.z) + 2.0f, world.waterLevel() + 2.0f});
    } else {
        Zooming = false;
        CalculateAimAndPos();
        aim += (targetAim - aim) * engine::Mathf::Clamp01(AimSpeed * dt);
        camPos += (targetCamPos - camPos) * engine::Mathf::Clamp01(PosSpeed * dt);
    }
    // A close-up request lasts for one step, so the glass has to repeat ZoomAndAimAt each frame to
    // stay close.
    magnifying = false;
    Place();
}

// Place runs first so that the home pose inherits the orbit's x, z and yaw; height and pitch are
// then replaced. The raised flag keeps LateUpdate from pulling the camera back down.
void OverViewCameraController::ResetToHomeScreen() {
    Setup();
    CalculateAimAndPos();
    camPos = targetCamPos;
    aim = targetAim;
    Place();
    cutsceneFlag = true;
    engine::Vector3 p = trans->position();
    p.y = HomeY;
    trans->SetPosition(p);
    const engine::Vector3 e = trans->eulerAngles();
    trans->SetRotation(engine::Quat::Euler(HomeTilt, e.y, e.z));
    SetSky(HomeSkyOffset);
}

void OverViewCameraController::Reset() {
    Setup();
    cutsceneFlag = false;
    if (cam) cam->SetFieldOfView(ORG_FOV);
    const float half = CameraWorld::Current().size() * 0.5f;
    const engine::Vector2 h = Heading();
    const float ax = half + h.x * CenterDist;
    const float az = half + h.y * CenterDist;
    targetAim = {ax, GroundOrWater(ax, az), az};
    aim = targetAim;
    // With Dist 50, Angle 1 and heading (0, 1) the offset starts at (0, 5, 5). The following orbit
    // steps ease it out to full distance.
    camPos = targetCamPos = 0.1f * Dist * engine::Vector3(h.x, Angle, h.y);
    Place();
}

void OverViewCameraController::ZoomAndAimAt(engine::Vector3 position) {
    magnifying = true;
    // The test is on the squared length, so a vector shorter than 1e-5 counts as zero. The
    // close-up is requested either way.
    if (glm::dot(position, position) >= 1e-10f) aimPosition = position;
}

// A null target still zooms to the point but sets no cull ray. Calling again during a zoom
// restarts its delay.
void OverViewCameraController::ZoomAt(engine::Vector3 point, const engine::Ref<engine::Transform>& target) {
    zoomPoint = point;
    zoomTarget = target;
    zoomFlag = true;
}

void OverViewCameraController::GotoHome() {
    Setup();
    if (PlayGotoHomeSound) PlayGotoHomeSound();
    cutsceneFlag = true;
    // An older flight left running would write the same transform, and OverViewFlight would clear
    // cutsceneFlag at its end.
    StopAllCoroutines();
    StartCoroutine(HomeFlight());
}

void OverViewCameraController::GotoOverView() {
    Setup();
    cutsceneFlag = true;
    if (PlayLeaveHomeSound) PlayLeaveHomeSound();
    StopAllCoroutines();
    StartCoroutine(OverViewFlight());
}

// The end point stands off the map point along the heading: with distance 20, angle 1 and heading
// (0, 1) it is mapPos + (0, 20, 20). Reset later clears the flag and restores the field of view.
void OverViewCameraController::StartZoomCutscene(engine::Vector3 mapPos, float /*duration*/) {
    Setup();
    cutsceneFlag = true;
    StopAllCoroutines();
    const engine::Vector2 h = Heading();
    const engine::Vector3 end =
        mapPos + engine::Vector3(h.x * CutsceneDist, CutsceneDist * CutsceneAngle, h.y * CutsceneDist);
    StartCoroutine(FlyToward(*trans, cam.get(), end, mapPos, CutsceneFov, CutsceneDistCurve, CutsceneAimCurve,
                             CutsceneFovCurve, 1.0f));
}

// Climbs straight up, since x and z stay at their starting values, and keeps the yaw. It leaves
// cutsceneFlag raised, so the camera stays at home until another call releases it.
engine::Routine OverViewCameraController::HomeFlight() {
    const CameraPose start = CameraPose::Of(*trans, cam.get());
    const float startSky = skyYOffset;
    const engine::Vector3 e = engine::Quat::ToEuler(start.rotation);
    const engine::Vector3 endPos{start.position.x, HomeY, start.position.z};
    const engine::Quaternion endRot = engine::Quat::Euler(HomeTilt, e.y, e.z);
    constexpr float kDuration = 2.4f;
    for (float t = 0; t < kDuration;) {
        // Time advances before the pose is written, so the last pass has k at 1 or slightly above.
        // With 0.5 s frames t ends at 2.5 and k at about 1.04.
        t += engine::Time::deltaTime();
        const float k = t / kDuration;
        const float travel = CurveAt(HomeInCurve, k);
        trans->SetPosition(LerpPoint(start.position, endPos, travel));
        trans->SetRotation(LerpRotation(start.rotation, endRot, CurveAt(HomeInRotCurve, k)));
        if (cam) cam->SetFieldOfView(engine::Mathf::Lerp(start.fov, ORG_FOV, travel));
        SetSky(engine::Mathf::Lerp(startSky, HomeSkyOffset, CurveAt(HomeOutCurve, k)));
        co_await engine::WaitForEndOfFrame();
    }
}

// The landing pose is fixed at the start and stored in aim and camPos, so the orbit step continues
// from the place where the flight ends. Turning the globe meanwhile is caught up by easing
// afterwards.
engine::Routine OverViewCameraController::OverViewFlight() {
    const CameraPose start = CameraPose::Of(*trans, cam.get());
    const float startSky = skyYOffset;
    CalculateAimAndPos();
    camPos = targetCamPos;
    aim = targetAim;
    const engine::Vector3 endPos = aim + camPos;
    constexpr float kDuration = 1.6f;
    for (float t = 0; t < kDuration;) {
        t += engine::Time::deltaTime();
        const float k = t / kDuration;
        const float travel = CurveAt(HomeOutCurve, k);
        const engine::Vector3 p = LerpPoint(start.position, endPos, travel);
        trans->SetPosition(p);
        // The end rotation is recomputed from the current point on the path, so the view turns
        // toward aim as seen from there.
        trans->SetRotation(LerpRotation(start.rotation, LookingAt(p, aim), CurveAt(HomeOutRotCurve, k)));
        if (cam) cam->SetFieldOfView(engine::Mathf::Lerp(start.fov, ORG_FOV, travel));
        SetSky(engine::Mathf::Lerp(startSky, skyboxOrgOffset, travel));
        co_await engine::WaitForEndOfFrame();
    }
    // Cleared only after the last frame's wait; earlier, LateUpdate would overwrite the flight's
    // pose.
    cutsceneFlag = false;
}

} // namespace Feldra::Runtime::Camera
