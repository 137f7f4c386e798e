// The zoom camera: scare, greeting, listen and eat zooms, the shake, the darkening and the return.
#include "games/ghost_house/ghost/ZoomOnBooCamera.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Wispen {

namespace {

// Ghost events and direct calls fill the shared zoom fields, from the table below for a listed
// scare, and then Zoom() fits the target inside the screen bounds and starts one ease for position
// and one for size. The eases read lerpTime on each frame, and LerpPosition() publishes
// lerpPosition, the moving centre about which Shake() jitters. Reset() undoes a zoom: it stops the
// running coroutines, eases back to the rest view and frees the touch input. The fields must be
// set before Zoom() runs, and darknessTime must keep its value until Reset() has decided whether
// the light has to come back.
struct NamedPreset {
    const char* name;
    ZoomOnBooCamera::Preset preset;
};

// zoom, cameraOffsetY, zoomInTime, darknessTime, shakeDelay, shakeDuration, shakeIntensity
constexpr std::array<NamedPreset, 14> kPresets{{
    {"oldman_ScaredLarge_1", {1.15f, 0, 0.5f, 0.25f, 0.333f, 2.2f, 0.025f}},
    {"oldman_ScaredLarge_2", {1.5f, -0.333f, 0.5f, 0, 0.6f, 0.2f, 0.09f}},
    {"oldman_ScaredLarge_3", {0.225f, 0.65f, 0.25f, 0.25f, 0, 3.5f, 0.01f}},
    {"woman_ScaredLarge_1", {0.8f, 0.3f, 0.25f, 0.25f, 0.2f, 1, 0.045f}},
    {"woman_ScaredLarge_2", {1, 0, 0.25f, 0.25f, 1.25f, 0.2f, 0.1f}},
    {"woman_ScaredLarge_3", {1.5f, -0.25f, 0.5f, 0, 1.5f, 1, 0.015f}},
    {"teenager_ScaredLarge_1", {1.3f, -0.25f, 0.25f, 0.25f, 1.3f, 0.175f, 0.1f}},
    {"teenager_ScaredLarge_2", {1.3f, -0.25f, 4, 0.5f, 0, 0, 0.05f}},
    {"teenager_ScaredLarge_3", {0.5f, 0.4f, 4, 0.75f, 0.2f, 2.5f, 0.0225f}},
    {"twins_ScaredLarge_1", {1.5f, 0, 0.25f, 0, 0.25f, 0.9f, 0.025f}},
    {"twins_ScaredLarge_2", {1.2f, 0.1f, 1.9f, 0.5f, 0.85f, 0.175f, 0.015f}},
    {"twins_ScaredLarge_3", {1.2f, 0.1f, 1.9f, 0.5f, 0.8f, 0.175f, 0.12f}},
    {"boy_ScaredLarge_1", {0.7f, 0, 1, 0.25f, 1.5f, 99, 0.04f}},
    {"boy_ScaredLarge_2", {0.6f, 0, 6.5f, 1, 3, 99, 0.02f}},
}};

// Fast at first, then slowing: u = 0 gives 0, 0.5 gives 0.875 and 1 gives 1. Past 1 the cube would
// climb on, so the cap keeps a late frame from overshooting and gives the eases the exact 1 that
// ends their loops.
float EaseOutCubic(float u) {
    const float v = (u - 1) * (u - 1) * (u - 1) + 1;
    return std::min(v, 1.0f);
}

} // namespace

std::optional<ZoomOnBooCamera::Preset> ZoomOnBooCamera::PresetFor(std::string_view animationName) {
    std::string name(animationName);
    // 7 is the length of the marker. The search starts again from the front after each removal, so
    // repeated markers go too, and "boy_ScaredLarge_1_LowMem" finds the row of
    // "boy_ScaredLarge_1".
    for (size_t at; (at = name.find("_LowMem")) != std::string::npos;) name.erase(at, 7);
    for (const NamedPreset& p : kPresets)
        if (name == p.name) return p.preset;
    return std::nullopt;
}

void ZoomOnBooCamera::OnEnable() {
    myTransform = transform().get();
    if (auto cam = engine::Camera::main()) {
        const engine::Vector3 p = cam->transform()->position();
        // Only the depth is taken from the camera. The rest view is centred on x = 0, y = 0,
        // wherever the camera stands at this moment.
        defaultPosition = {0, 0, p.z};
    }
    AddListener<std::string>(GhostEvents::PlayingScaredLarge, [this](std::string name) { OnBigBooZoom(name); });
    AddListener<>(GhostEvents::StartRunningOut, [this] { Reset(); });
    AddGreetListeners();
    // Once greeting is sped up, greet zooms stay off until the next OnEnable() adds their
    // listeners again.
    AddListener<>(GhostEvents::SpeedUpGreet, [this] { RemoveGreetListeners(); });
    AddListener<>(GhostEvents::KillMusic, [this] { KillMusic(); });
    AddListener<>(Events::SwitchedRoom, [this] { UpdateCamerasAndBounds(); });
    StartCoroutine("FindCameras", FindCameras());
    StartCoroutine("FindMusic", FindMusic());
}

void ZoomOnBooCamera::OnDisable() { RemoveAllListeners(); }

void ZoomOnBooCamera::Start() {
    // An all-zero quaternion is no rotation at all; it marks that no shake has recorded one yet,
    // and identity stands in for it.
    if (auto cam = engine::Camera::main())
        cam->transform()->SetRotation(originRotation == engine::Quaternion(0, 0, 0, 0) ? engine::Quat::identity
                                                                                       : originRotation);
}

void ZoomOnBooCamera::AddGreetListeners() {
    AddListener<engine::Transform*, float>(GhostEvents::SpotPosition,
                                           [this](engine::Transform* spot, float) { OnGreetZoom(spot); });
    AddListener<engine::Transform*, float>(GhostEvents::PostSpotPosition, [this](engine::Transform*, float delay) {
        // The return starts at three quarters of the announced delay: for a delay of 2 seconds,
        // after 1.5.
        StartCoroutine(ResetDelayed(0.75f * delay));
    });
}

void ZoomOnBooCamera::RemoveGreetListeners() {
    RemoveListener(GhostEvents::SpotPosition);
    RemoveListener(GhostEvents::PostSpotPosition);
}

// Looks again on each frame until tagged cameras exist, then adds the main camera behind them and
// ends. Until then the list is rebuilt on each pass, so it doesn't grow.
engine::Routine ZoomOnBooCamera::FindCameras() {
    for (;;) {
        auto tagged = engine::GameObject::FindGameObjectsWithTag("Camera");
        if (!tagged.empty()) {
            cameras = tagged;
            if (auto cam = engine::Camera::main()) cameras.push_back(cam->gameObject());
            co_await engine::NextFrame();
            co_return;
        }
        // The main camera alone is enough to zoom while the others are not there.
        cameras.clear();
        if (auto cam = engine::Camera::main()) cameras.push_back(cam->gameObject());
        co_await engine::NextFrame();
    }
}

engine::Routine ZoomOnBooCamera::FindMusic() {
    while (!musicPlayer) {
        if (auto go = engine::GameObject::FindWithTag("MusicPlayer"))
            if (auto source = go->GetComponent<engine::AudioSource>()) {
                musicPlayer = source;
                // The volume is read in the same step that sets musicPlayer. KillMusic() does
                // nothing before that, so it can't have muted the source first, and this is the
                // level that Reset() eases back to.
                defaultVolume = source->volume();
                co_return;
            }
        co_await engine::NextFrame();
    }
}

// Returns false, with centre left unwritten, when there is no victim or it has no "ScareArea".
// Callers check this before they change any state, so a zoom that can't be framed doesn't block
// the input.
bool ZoomOnBooCamera::VictimCentre(engine::Vector3& centre) const {
    auto victim = engine::GameObject::FindWithTag("Victim");
    if (!victim) return false;
    CBArea* area = GetCBAreaForTransform("ScareArea", victim->transformPtr());
    if (!area) return false;
    const engine::Vector2 c = area->GetCenter();
    centre = {c.x, c.y, 0};
    return true;
}

// Mutes at once, without an ease. The volume comes back through LerpVolume() when Reset() runs.
void ZoomOnBooCamera::KillMusic() {
    if (musicPlayer) musicPlayer->SetVolume(0);
}

void ZoomOnBooCamera::OnGreetZoom(engine::Transform* spot) {
    engine::Vector3 centre;
    if (!spot || !VictimCentre(centre)) return;
    // Stays set until Reset() clears it, so a zoom begun here relies on a later return to give the
    // player control again.
    VirtualTouch::inputBusy = true;
    const engine::Vector3 s = spot->position();
    shakeDuration = cameraOffsetY = shakeDelay = 0;
    zoom = greetZoom;
    KillMusic();
    zoomInTime = greetZoomInTime;
    // With darknessTime at 0, Zoom() leaves the light and the hidden objects alone, and Reset()
    // has no light to restore.
    shakeIntensity = darknessTime = 0;
    // Aims halfway between victim and spot so that both are framed: a victim centred at x = 2 and
    // a spot at x = 6 give x = 4.
    Zoom({(centre.x + s.x) * 0.5f, (centre.y + s.y) * 0.5f, defaultPosition.z}, greetZoom, false);
}

void ZoomOnBooCamera::OnBigBooZoom(const std::string& animationName) {
    engine::Vector3 centre;
    // (no victim to frame: the scare plays without a zoom)
    if (!VictimCentre(centre)) return;
    VirtualTouch::inputBusy = true;
    // A name without a preset zooms with whatever the fields already hold, and the music is then
    // not muted here.
    if (auto p = PresetFor(animationName)) {
        zoom = p->zoom;
        cameraOffsetY = p->cameraOffsetY;
        zoomInTime = p->zoomInTime;
        darknessTime = p->darknessTime;
        shakeDelay = p->shakeDelay;
        shakeDuration = p->shakeDuration;
        shakeIntensity = p->shakeIntensity;
        KillMusic();
    }
    // The offset moves the aim away from the middle of the scare area: "oldman_ScaredLarge_3"
    // looks 0.65 above it, "oldman_ScaredLarge_2" 0.333 below.
    Zoom({centre.x, centre.y + cameraOffsetY, defaultPosition.z}, zoom, true);
}

// Prepares the fields shared by the listen and eat zooms but moves nothing; the caller has to call
// Zoom() afterwards. Light and size both take 0.3 seconds.
void ZoomOnBooCamera::ZoomOnGhost() {
    VirtualTouch::inputBusy = true;
    shakeDuration = cameraOffsetY = shakeDelay = 0;
    zoom = 0.75f;
    KillMusic();
    zoomInTime = 0.3f;
    shakeIntensity = 0;
    darknessTime = 0.3f;
}

void ZoomOnBooCamera::ZoomOnListen() {
    ZoomOnGhost();
    const engine::Vector3 p = myTransform->position();
    // The object's origin is too low to aim at. With figureCentreY at 1.2, an origin at y = -1
    // puts the view's centre at y = 0.2, before the bounds are applied.
    Zoom({p.x, p.y + figureCentreY, defaultPosition.z}, 0.75f, false);
}

void ZoomOnBooCamera::ZoomOnEat() {
    ZoomOnGhost();
    Messenger::Broadcast(GhostEvents::StopVictim);
    const engine::Vector3 p = myTransform->position();
    Zoom({p.x, p.y + figureCentreY, defaultPosition.z}, 0.75f, false);
}

void ZoomOnBooCamera::Zoom(engine::Vector3 target, float authoredSize, bool shake) {
    const float size = ScaledSize(authoredSize);
    if (auto cam = engine::Camera::main()) {
        auto t = cam->transform();
        const float restSize = cam->orthographicSize();
        const engine::Vector3 restPosition = t->position();
        // The main camera is placed at the target for a moment so that its viewport corners show
        // which part of the world the zoomed view would cover.
        t->SetPosition(target);
        cam->SetOrthographicSize(size);
        const engine::Vector3 lo = cam->ViewportToWorldPoint({0, 0, 0}), hi = cam->ViewportToWorldPoint({1, 1, 0});
        // Pushes the target back by the amount the view sticks out: a left edge at -12 against a
        // bound of -10 moves it 2 to the right. One side per axis is corrected, and the left and
        // the bottom are tested first.
        if (lo.x < screenBounds.x) target.x += screenBounds.x - lo.x;
        else if (hi.x > rightCameraEdge) target.x -= hi.x - rightCameraEdge;
        if (lo.y < screenBottom) target.y += screenBottom - lo.y;
        else if (hi.y > screenBounds.y) target.y -= hi.y - screenBounds.y;
        // (only a measurement: the eases move the cameras)
        t->SetPosition(restPosition);
        cam->SetOrthographicSize(restSize);
    }
    if (shake) StartCoroutine(Shake(target));
    // Set before the eases start, because they divide by it from their first step.
    lerpTime = zoomInTime;
    // Stopped by name so that an older ease doesn't pull the cameras towards another target at the
    // same time.
    StopCoroutine("LerpPosition");
    StopCoroutine("LerpSize");
    StartCoroutine("LerpPosition", LerpPosition(target));
    StartCoroutine("LerpSize", LerpSize(size));
    if (darknessTime > 0) {
        if (RoomsHandler::activeRoom) RoomsHandler::activeRoom->LerpLightingEffect(0, darknessTime);
        StartCoroutine(ToggleHideObjects(0, true));
    }
}

engine::Routine ZoomOnBooCamera::LerpPosition(engine::Vector3 end) {
    const float start = engine::Time::time();
    // Starts from the last eased position, not from a camera's own, which may carry a shake
    // offset. The depth is always the rest depth.
    const engine::Vector3 from{lerpPosition.x, lerpPosition.y, defaultPosition.z};
    for (float v = 0; v < 1;) {
        // A time of 0 counts as finished, which avoids a division by zero and puts the cameras on
        // the target in the first step.
        const float u = lerpTime > 0 ? (engine::Time::time() - start) / lerpTime : 1.0f;
        v = EaseOutCubic(u);
        const engine::Vector3 p = from + (end - from) * v;
        for (auto& c : cameras)
            if (c) c->transform()->SetPosition(p);
        // Shake() adds its jitter to this value, so a shake that begins during the ease travels
        // along with it.
        lerpPosition = p;
        if (v < 1) co_await engine::NextFrame();
    }
}

engine::Routine ZoomOnBooCamera::LerpSize(float end) {
    const float start = engine::Time::time();
    // Starting sizes are taken once, per camera, so cameras of different sizes each ease from
    // their own and meet at the same end.
    std::vector<std::pair<engine::Ref<engine::Camera>, float>> from;
    for (auto& c : cameras)
        if (c)
            if (auto cam = c->GetComponent<engine::Camera>()) from.emplace_back(cam, cam->orthographicSize());
    for (float v = 0; v < 1;) {
        const float u = lerpTime > 0 ? (engine::Time::time() - start) / lerpTime : 1.0f;
        v = EaseOutCubic(u);
        for (auto& [cam, s] : from)
            if (cam) cam->SetOrthographicSize(s + v * (end - s));
        if (v < 1) co_await engine::NextFrame();
    }
    // The exact comparison works because Reset() passes defaultOrthographicSize itself. Listening
    // is released only here, when the size has fully returned.
    if (end == defaultOrthographicSize) GhostContainer::listenReady = true;
}

engine::Routine ZoomOnBooCamera::LerpVolume(float end) {
    for (float a = 0; musicPlayer;) {
        a += lerpTime > 0 ? engine::Time::deltaTime() / lerpTime : 1.0f;
        const float volume = musicPlayer->volume();
        // The growing share is applied to the current volume, not to the starting one, so the
        // change runs ahead of a straight line: from 0 to 1 with shares 0.25, 0.5, 0.75 and 1 it
        // gives 0.25, 0.625, about 0.906 and 1.
        musicPlayer->SetVolume(volume + (end - volume) * std::min(a, 1.0f));
        if (a >= 1) break;
        co_await engine::NextFrame();
    }
}

engine::Routine ZoomOnBooCamera::Shake(engine::Vector3 target) {
    // The centre and rotation are recorded before the delay, so ResetShake() has a place to return
    // to even if the zoom ends before the shake begins.
    originPosition = target;
    if (auto cam = engine::Camera::main()) originRotation = cam->transform()->rotation();
    co_await engine::WaitForSeconds(shakeDelay);
    // Tested after the delay. Leaving here skips ResetShake(), which would otherwise put the
    // cameras on the target.
    if (shakeDuration == 0) co_return;
    while (shakeDuration > 0) {
        const engine::Vector3 r = engine::Random::insideUnitSphere();
        const float j = engine::Random::Range(-shakeIntensity, shakeIntensity);
        engine::Quaternion q = originRotation;
        // The roll is much weaker than the shift: an intensity of 0.1 changes z by at most 0.02.
        // It starts from the recorded rotation each time, so the rolls don't add up.
        q.z = originRotation.z + 0.2f * j;
        for (auto& c : cameras)
            if (c) {
                c->transform()->SetPosition(lerpPosition + r * shakeIntensity);
                c->transform()->SetRotation(q);
            }
        shakeDuration -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    ResetShake();
}

void ZoomOnBooCamera::ResetShake() {
    shakeDuration = 99;
    // Shake() reads the intensity on each frame, so zero flattens its jitter.
    shakeIntensity = 0;
    // (before any shake there is no centre to return to)
    if (originRotation == engine::Quaternion(0, 0, 0, 0)) return;
    for (auto& c : cameras)
        if (c) {
            c->transform()->SetPosition(originPosition);
            c->transform()->SetRotation(originRotation);
        }
}

engine::Routine ZoomOnBooCamera::ToggleHideObjects(float waitTime, bool hide) {
    if (waitTime > 0) co_await engine::WaitForSeconds(waitTime);
    else co_await engine::NextFrame();
    if (hide) {
        rendererDictionary.clear();
        for (auto& go : engine::GameObject::FindGameObjectsWithTag("HideOnScare"))
            for (auto& r : go->GetComponentsInChildren<engine::Renderer>(true)) {
                // A renderer below two tagged objects turns up twice. The first entry is kept,
                // since by the second visit the renderer is already off and its earlier state
                // can't be read.
                const bool known = std::any_of(rendererDictionary.begin(), rendererDictionary.end(),
                                               [&](const auto& e) { return e.first.get() == r.get(); });
                if (!known) rendererDictionary.emplace_back(r, r->enabled());
                r->SetEnabled(false);
            }
    } else {
        for (auto& [r, was] : rendererDictionary)
            if (r && was) r->SetEnabled(true);
    }
}

engine::Routine ZoomOnBooCamera::ResetDelayed(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Reset();
}

void ZoomOnBooCamera::Reset() {
    VirtualTouch::inputBusy = false;
    ResetShake();
    lerpTime = zoomOutTime;
    // Has to come before the new eases start, or it would stop them too. It also ends a running
    // shake and a pending delayed return.
    StopAllCoroutines();
    StartCoroutine("LerpPosition", LerpPosition(defaultPosition));
    const float size =
        RoomsHandler::CurrentRoomName() == RoomsHandler::STAIRS_EAST ? ScaledSize(4) : defaultOrthographicSize;
    StartCoroutine("LerpSize", LerpSize(size));
    if (musicPlayer) StartCoroutine("LerpVolume", LerpVolume(defaultVolume));
    Messenger::Broadcast(GhostEvents::ZoomReset);
    // Times the light to finish with the zoom-out where it can: 0.5 seconds out and 0.3 of
    // darkness mean a wait of 0.2. When darknessTime is the longer one, the wait is 0 and the
    // light finishes after the cameras.
    if (darknessTime > 0) StartCoroutine(RestoreLightLater(std::max(zoomOutTime - darknessTime, 0.0f), darknessTime));
}

engine::Routine ZoomOnBooCamera::RestoreLightLater(float wait, float time) {
    if (wait > 0) co_await engine::WaitForSeconds(wait);
    if (RoomsHandler::activeRoom) RoomsHandler::activeRoom->LerpLightingEffect(1, time);
    StartCoroutine(ToggleHideObjects(0, false));
}

void ZoomOnBooCamera::UpdateCamerasAndBounds() {
    StopAllCoroutines();
    // Stopping all coroutines also ended any search still under way, so the cameras are looked up
    // again, and the music player too if it wasn't found yet.
    StartCoroutine("FindCameras", FindCameras());
    if (!musicPlayer) StartCoroutine("FindMusic", FindMusic());
    UpdateScreenBounds();
}

} // namespace Wispen
