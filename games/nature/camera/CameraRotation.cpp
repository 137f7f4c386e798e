// CameraRotation: the globe's finger, its inertia, its hum and its turn on screen.
#include "games/nature/camera/CameraRotation.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/base/Statics.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/CameraWorld.h"
#include "games/nature/camera/internal/CameraInstance.h"

#include "games/kit/touch/DedozaZazad.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Camera {

namespace {
// One unit of accel turns the cameras 70 degrees a second.
constexpr float kDegreesPerAccel = 70.0f;
} // namespace

CameraRotation* CameraRotation::Instance() { return CameraInstance<CameraRotation>::Get(); }

void CameraRotation::OnEnable() { CameraInstance<CameraRotation>::Enabled(this); }

void CameraRotation::OnDisable() { CameraInstance<CameraRotation>::Disabled(this); }

void CameraRotation::Start() {
    // A controller the scene has set wins. If none is found either, `cc` stays null, and the
    // methods that read it do without.
    if (!cc) cc = CameraController::Instance();
    if (!sound) sound = GetComponent<engine::AudioSource>();
    if (guiCamera) {
        // The orthographic size is half the view's height, so size 5 at aspect 1.5 gives a width
        // of 15 and a radius of 1.8. The same radius scales this object, which keeps the touch
        // area and the scale in step.
        const float width = 2.0f * guiCamera->orthographicSize() * guiCamera->aspect();
        GlobeRadius = 0.12f * width;
        transform()->SetLocalScale(engine::Vector3(GlobeRadius));
    }
    if (Globe) {
        const engine::Vector3 e = Globe->localEulerAngles();
        // The Vector2 holds x and z: `m_Tilt.y` is the local z angle. Update writes both back each
        // frame and replaces only the spin around y.
        m_Tilt = {e.x, e.z};
    }
}

void CameraRotation::Enable() {
    if (GlobeGUIShow) GlobeGUIShow();
    if (auto st = GamesKit::Zuduze::DedozaZazad::Instance())
        st->AddTouchDelegate(GamesKit::Zuduze::DedozaZazad::OnTouchDelegate(this, &CameraRotation::OnTouch),
                             TouchPriority::CAMERA_ROTATION);
}

void CameraRotation::Disable() {
    if (GlobeGUIHide) GlobeGUIHide();
    if (auto st = GamesKit::Zuduze::DedozaZazad::Instance())
        st->RemoveTouchDelegate(GamesKit::Zuduze::DedozaZazad::OnTouchDelegate(this, &CameraRotation::OnTouch));
}

// Viewport units make a drag count as a share of the screen, whatever its resolution. With no
// camera the pixel position passes through unchanged.
engine::Vector3 CameraRotation::ToViewport(engine::Vector2 screen) const {
    const auto* camera = cc && cc->guiCamera ? cc->guiCamera.get() : guiCamera.get();
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToViewportPoint({screen.x, screen.y, 0});
}

// Compares in the GUI camera's world plane and leaves depth out; the rim itself does not count.
// Without a camera or a globe no touch can hit, so OnTouch claims nothing.
bool CameraRotation::OnGlobe(engine::Vector2 screen) const {
    if (!guiCamera || !Globe) return false;
    const engine::Vector3 world = guiCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const engine::Vector3 centre = Globe->position();
    const engine::Vector2 d{world.x - centre.x, world.y - centre.y};
    return glm::length(d) < GlobeRadius;
}

void CameraRotation::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    // Presses are looked at only while no finger is held, so a second finger put down during a
    // turn stays unclaimed for other handlers.
    if (!touch) {
        // Every new finger on the globe is claimed; the last one of the list turns it.
        for (const auto& t : touches) {
            if (!t || t->State != GamesKit::Zuduze::STTouchState::Press || t->Used || !OnGlobe(t->Position)) continue;
            t->Used = true;
            touch = t;
            // The drag is measured from the point of the press, so taking hold of the globe causes
            // no jump in the first Update.
            lastTouch = ToViewport(t->Position);
        }
        return;
    }
    // A lifted finger lets the globe go; its record stays claimed.
    if (touch->State == GamesKit::Zuduze::STTouchState::Release) touch = nullptr;
}

void CameraRotation::Update() {
    const float dt = engine::Time::deltaTime();
    const bool zoomView = CameraWorld::Current().zoomView();
    if (touch) {
        const engine::Vector3 p = ToViewport(touch->Position);
        const float dx = p.x - lastTouch.x;
        lastTouch = p;
        const engine::Vector2 speed = zoomView ? ZoomViewGlobeSpeed : OverViewGlobeSpeed;
        if (dx != 0) {
            const bool rightward = dx > 0;
            // Rightward drags push `accel` negative and leftward ones positive; `d` below settles
            // which way that turns each view.
            const float target = rightward ? -MaxRotationSpeed : MaxRotationSpeed;
            const float s = rightward ? speed.y : speed.x;
            // The drag moves the speed toward its limit instead of setting it. At response 1, a
            // drag of 0.02 of the screen width in a frame of 0.02 s changes `accel` by 0.04.
            accel = engine::Mathf::MoveTowards(accel, target, std::fabs(dx) * s * dt * 100.0f);
        } else {
            // A resting finger brakes too: with friction 2, a speed of 1 is gone after half a
            // second.
            accel = engine::Mathf::MoveTowards(accel, 0, dt * OnTouchFriction);
        }
    } else {
        accel = engine::Mathf::MoveTowards(accel, 0, dt * NoTouchFriction);
    }
    const float d = zoomView ? 1.0f : -1.0f;
    // Radians a second, as `Rotation` is in radians: `accel` 1 gives about 1.22. A rightward drag
    // makes this positive in the overview and negative in the zoom view.
    const float w = accel * d * kDegreesPerAccel * engine::Mathf::Deg2Rad;
    Rotation += dt * w;
    UpdateSound(w, dt);
    if (Globe) {
        // The globe follows the heading of the camera on screen, not `Rotation`. At a yaw of 30 it
        // stands at -60 in the overview and 60 in the zoom view; without a main camera it stands
        // at 0.
        float yaw = 0;
        if (cc) {
            if (auto main = cc->MainCamera()) yaw = main->transform()->eulerAngles().y;
        }
        // The globe keeps the tilt it was set up with and spins twice as fast as the view turns.
        Globe->SetLocalEulerAngles({m_Tilt.x, d * 2.0f * yaw, m_Tilt.y});
    }
}

void CameraRotation::UpdateSound(float w, float dt) {
    if (!sound) return;
    const float speed = std::fabs(w);
    if (speed > 0.01f) {
        if (!sound->isPlaying()) sound->Play();
        // At 1.22 radians a second the pitch is about 0.82 and the volume about 0.48. The pitch
        // stops rising at 1.1, reached at a speed of 4.
        sound->SetPitch(0.7f + std::min(0.1f * speed, 0.4f));
        sound->SetVolume(0.3f + engine::Mathf::Clamp01((speed - 0.01f) * 0.15f));
    } else if (sound->isPlaying()) {
        // Once the turn has all but stopped, the hum fades by 1 a second and is stopped below
        // 0.05, so it does not break off. The next turn sets the volume afresh.
        sound->SetVolume(engine::Mathf::MoveTowards(sound->volume(), 0, dt));
        if (sound->volume() < 0.05f) sound->Stop();
    }
}

} // namespace Feldra::Runtime::Camera
