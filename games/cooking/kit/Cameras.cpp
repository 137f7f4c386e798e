// The kitchen's cameras (see the header).
#include "games/cooking/kit/Cameras.h"

#include "games/cooking/kit/TouchManager.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

// The kitchen camera eases around its starting place or sits at a scripted one, the tray camera
// copies its pose and brings the audio listener along, and CullableCamera keeps the view's planes
// for sphere tests. GameCamera's Start must run before its Update, which builds each eased
// position from the OrgPos recorded here. Start also points gravity down the camera's own up axis,
// so a tilted camera tilts the direction of falling.
void GameCamera::Start() {
    cam = GetComponent<engine::Camera>();
    if (auto touch = DedozaZazad::Instance()) touch->MainCamera = cam;
    OrgPos = transform()->localPosition();
    Offset = engine::Vector3(0.0f);
    engine::Physics::SetGravity(transform()->up() * -9.81f);
}

void GameCamera::Update() {
    auto t = transform();
    if (animateing) {
        t->SetPosition(animationPos);
    } else {
        const float dt = engine::Time::deltaTime();
        // At 60 frames a second x closes a third of its gap per frame and y and z a sixth. The
        // clamp stops a long frame, over 0.05 s for x, from overshooting the target.
        Offset.x += (moveOffsetX - Offset.x) * std::clamp(20.0f * dt, 0.0f, 1.0f);
        Offset.y += (moveOffsetY - Offset.y) * std::clamp(10.0f * dt, 0.0f, 1.0f);
        Offset.z += (moveOffsetZ - Offset.z) * std::clamp(10.0f * dt, 0.0f, 1.0f);
        // Built from OrgPos and not from the current position, so the offsets do not pile up from
        // frame to frame.
        t->SetLocalPosition(OrgPos + t->right() * Offset.x + t->up() * Offset.y + t->forward() * Offset.z);
    }
    if (FollowCam) {
        FollowCam->SetPosition(t->position());
        FollowCam->SetRotation(t->rotation());
    }
    // Cleared in scripted mode too, so callers of MoveX and MoveY must ask again each frame or the
    // camera eases back.
    moveOffsetX = 0.0f;
    moveOffsetY = 0.0f;
}

engine::Vector2 GameCamera::ScreenToWorldPoint(const engine::Vector2& screenPos,
                                               const engine::Vector3& projectionPlane) const {
    // Until a camera has been found, the screen point comes back unchanged, still in screen units.
    if (!cam) return screenPos;
    const engine::Ray ray = cam->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f});
    const float camZ = transform()->position().z;
    const engine::Vector3 p = ray.GetPoint(projectionPlane.z - (camZ - cam->nearClipPlane()));
    return {p.x, p.y};
}

void GuiCamera::Awake() { Cam = GetComponent<engine::Camera>(); }
void GuiCamera::Start() {
    // Looks again in case the Camera was added to the object after Awake ran.
    if (!Cam) Cam = GetComponent<engine::Camera>();
}

void TrayCamera::Start() {
    Cam = GetComponent<engine::Camera>();
    if (auto audio = VumoAudio::AudioManager::Instance()) vumoAudioListener = audio->transform();
    // Recorded before Update first moves the listener, since OnDestroy puts it back here.
    if (vumoAudioListener) prevAudioListenerPos = vumoAudioListener->position();
}

void TrayCamera::Update() {
    auto game = GameCamera::Instance();
    if (!game) return;
    auto t = transform();
    t->SetPosition(game->transform()->position());
    t->SetRotation(game->transform()->rotation());
    if (vumoAudioListener) vumoAudioListener->SetPosition(t->position());
}

void TrayCamera::OnDestroy() {
    if (vumoAudioListener) vumoAudioListener->SetPosition(prevAudioListenerPos);
}

void CullableCamera::Start() {
    cam = GetComponent<engine::Camera>();
    // Fills the planes at once, so that tests made before the first regular Update already use the
    // real view.
    Update();
}

void CullableCamera::Update() {
    if (!cam) return;
    Position = transform()->position();
    forward = transform()->forward();
    frustumPlanes = engine::GeometryUtility::CalculateFrustumPlanes(*cam);
}

bool CullableCamera::CullSphere(const std::array<engine::Plane, 6>& planes, const engine::Vector3& pos, float radius) {
    for (const auto& plane : planes) {
        const float d = glm::dot(plane.normal, pos) + plane.distance;
        // d is the signed distance to the plane, negative behind it, which needs unit normals
        // pointing into the view. At d -2 a radius of 1.5 is culled, while a radius of 2 just
        // touches and stays visible.
        if (d <= 0.0f && radius < std::fabs(d)) return false;
    }
    return true;
}

bool CullableCamera::CullSphere(const engine::Vector3& pos, float radius) const {
    return CullSphere(frustumPlanes, pos, radius);
}

} // namespace Brasko
