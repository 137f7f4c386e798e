// Small scene components (SceneComponents.h).
#include "games/animal_doctor/kit/SceneComponents.h"

#include "games/kit/scene/ClockHands.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Pawlo {

// Small scene components that work independently of one another and share no state. Most do their
// one job in Start or Awake and are then done, quietly skipping it when the component or camera
// they need is absent. BugTest and ChangeColorOfMat instead run endless coroutines that must wait
// in every round, and ClockBehaviour sets its hands from the local time on each Update.
void animationOffset::Start() {
    auto animation = GetComponent<engine::Animation>();
    if (!animation) return;
    for (int i = 0; i < animation->GetClipCount(); ++i)
        if (auto* state = animation->GetStateAt(i)) state->SetNormalizedTime(engine::Random::Range(0.0f, 1.0f));
}

void BugTest::Start() { StartCoroutine(Run()); }

engine::Routine BugTest::Run() {
    for (;;) {
        // Without this wait the loop would spin forever inside one frame; pref may also be set
        // later.
        if (!pref) {
            co_await engine::NextFrame();
            continue;
        }
        // The first copy is made where the object was placed; later ones at 100, 100, 100, since
        // nothing here moves the object back.
        m_Copy = engine::Object::Instantiate(pref, transform()->position(), transform()->rotation());
        transform()->SetPosition({100, 100, 100});
        if (m_Copy) m_Copy->SetActive(false);
        co_await engine::NextFrame();
        if (m_Copy) m_Copy->SetActive(true);
        co_await engine::NextFrame();
        if (m_Copy) {
            m_Copy->transform()->SetPosition({0, 0, 0});
            engine::Object::Destroy(m_Copy);
            m_Copy = nullptr;
        }
        co_await engine::NextFrame();
    }
}

void KillParticle::Start() {
    auto particles = GetComponent<engine::ParticleSystem>();
    // The whole object goes, children included, one duration after Start.
    if (particles) engine::Object::Destroy(gameObject(), particles->main().duration);
}

void LoaderAnim::Start() {
    LoaderAnims = GetComponentsInChildren<SpriteAnimsHelper>();
    for (const auto& anim : LoaderAnims)
        if (anim) anim->Play(anim->currentAnimName, -1, false);
}

void SetDHPos2Cam::Start() {
    auto camera = engine::Camera::main();
    if (!camera) return;
    // Only x is the object's own: from (3, 1, 0) with the camera at (0, 5, -10) it goes to (3, 5,
    // -10). This happens once, so it does not follow a moving camera.
    const engine::Vector3 own = transform()->position();
    const engine::Vector3 cam = camera->transform()->position();
    transform()->SetPosition({own.x, cam.y, cam.z});
}

// Started under a name so that StopDisco can find it; the two strings must stay the same.
void ChangeColorOfMat::StartDisco() { StartCoroutine("AlternateColors", AlternateColors()); }

void ChangeColorOfMat::StopDisco() { StopCoroutine("AlternateColors"); }

engine::Routine ChangeColorOfMat::AlternateColors() {
    // With no colours, the indexing below would have nothing to read.
    if (MyColors.empty()) co_return;
    size_t next = 0;
    for (;;) {
        // The wait comes before the first colour too. An interval of zero or less changes colour
        // every frame.
        if (interval > 0.0f) co_await engine::WaitForSeconds(interval);
        else co_await engine::NextFrame();
        if (next >= MyColors.size()) next = 0;
        // Stopping does not restore the material: it keeps the last colour set here.
        if (RendererWithMat)
            if (auto material = RendererWithMat->sharedMaterial()) material->SetColor(MyColors[next]);
        ++next;
    }
}

// x carries the hour hand's angle and y the minute hand's; ShowTimeOfDay relies on that order.
engine::Vector2 ClockBehaviour::HandAngles(double seconds) {
    return {GamesKit::ClockHandAngles::Hour(seconds), GamesKit::ClockHandAngles::ContinuousMinute(seconds)};
}

double ClockBehaviour::LocalTimeOfDay() { return GamesKit::LocalClockTime().SecondsOfDay(); }

void ClockBehaviour::ShowTimeOfDay(double seconds) {
    const engine::Vector2 a = HandAngles(seconds);
    // This replaces the hand's whole local rotation, so any tilt given to it in the scene is lost;
    // a tilt belongs on its parent.
    if (hours) hours->SetLocalRotation(engine::Quat::AngleAxis(a.x, {0, 1, 0}));
    if (minutes) minutes->SetLocalRotation(engine::Quat::AngleAxis(a.y, {0, 1, 0}));
}

void ClockBehaviour::Update() { ShowTimeOfDay(LocalTimeOfDay()); }

void MakePixelPerfectStandalone::Awake() {
    const float s = SpriteAnimsHelper::PixelPerfectScale(baseOrthoSize, baseTargetScreenHeight, customScale);
    transform()->SetLocalScale({s, s, s});
}

// The edges count as inside: x = 1.0 passes, 1.01 does not. Depth is not looked at.
bool RemoveIfNotVisible::InsideViewport(const engine::Vector3& v) {
    return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

void RemoveIfNotVisible::Start() {
    auto camera = engine::Camera::main();
    if (!camera) return;
    // Tested once, and by the object's position alone: an object whose pivot is off screen goes
    // even if part of it would show.
    if (!InsideViewport(camera->WorldToViewportPoint(transform()->position()))) engine::Object::Destroy(gameObject());
}

} // namespace Pawlo
