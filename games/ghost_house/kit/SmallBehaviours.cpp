/*
 * Runs small effects from the engine's component callbacks. The clock, the shadow and the collider
 * look up their partners once in Start and keep plain pointers, which later frames test before
 * use. The shadow and the collider then copy the animation's state in LateUpdate, after the
 * frame's Updates, while the clock and the walker advance in Update. The stretched position is
 * worked out once, in Awake.
 */
#include "games/ghost_house/kit/SmallBehaviours.h"

#include "games/ghost_house/kit/MeshAnimator.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Wispen {

// [SECTION] Clock ---------------------------------------------------------------------------------

ClockBehaviour::HandAngles ClockBehaviour::AnglesAt(double s) {
    // At 10:15:30, s is 36930: the hour hand stands at -307.75 degrees, the minute hand at -3693,
    // the same as -93 after whole turns, and the second hand at -180. Only the seconds are
    // floored, so that hand jumps while the other two glide.
    return {static_cast<float>(-hoursToDegrees * s / 3600.0), static_cast<float>(-minutesToDegrees * s / 60.0),
            static_cast<float>(-secondsToDegrees * std::floor(std::fmod(s, 60.0)))};
}

double ClockBehaviour::LocalTimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Calendar time has whole seconds only, so the part lost in the conversion is added back to
    // keep the slow hands smooth.
    const double fraction = std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void ClockBehaviour::Start() {
    if (auto source = gameObject()->GetComponentInChildren<engine::AudioSource>(true)) MyAudio = source.get();
}

void ClockBehaviour::Update() {
    // A replaced timeOfDay drives hands and ticks alike, so a fixed time can be shown.
    const double s = timeOfDay ? timeOfDay() : LocalTimeOfDay();
    const HandAngles a = AnglesAt(s);
    if (hours) hours->SetLocalEulerAngles({0, a.hour, 0});
    if (minutes) minutes->SetLocalEulerAngles({0, a.minute, 0});
    if (seconds) seconds->SetLocalEulerAngles({0, a.second, 0});
    const float second = static_cast<float>(std::floor(std::fmod(s, 60.0)));
    // Tests for a different second, not a greater one, so 59 to 0 ticks too. curSecond starts at
    // -1, which makes the first Update tick, and a stall of several seconds gives a single tick.
    if (second != curSecond) {
        curSecond = second;
        ++m_Ticks;
        if (MyAudio) MyAudio->Play();
    }
}

// [SECTION] Shadow --------------------------------------------------------------------------------

void ShadowHandler::Start() {
    auto parent = transform()->parent();
    // Without a parent no shadow mesh is made, and the pointers stay null, so LateUpdate does
    // nothing.
    if (!parent) {
        engine::Debug::LogError("No parent object for shadow handler to copy values from!");
        return;
    }
    if (auto f = parent->gameObject()->GetComponent<engine::MeshFilter>()) ParentMF = f.get();
    if (auto r = parent->gameObject()->GetComponent<engine::Renderer>()) ParentRenderer = r.get();
    // Any sideways offset of its own is dropped; the shadow's x comes from the skew alone, set on
    // the child below.
    engine::Vector3 own = transform()->localPosition();
    if (own.x != 0) {
        own.x = 0;
        transform()->SetLocalPosition(own);
    }
    auto mesh = engine::GameObject::Create("meshGO");
    mesh->SetLayer(gameObject()->layer());
    mesh->transform()->SetParent(transform(), false);
    auto filter = mesh->AddComponent<engine::MeshFilter>();
    if (ParentMF) filter->SetSharedMesh(ParentMF->sharedMesh());
    auto renderer = mesh->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(ShadowMat);
    // The value is written to the shared material, so all shadows using that material get the skew
    // set last.
    if (ShadowMat) ShadowMat->SetFloat("_HorizontalShift", HorizontalSkew);
    MyMF = filter.get();
    MyRenderer = renderer.get();
    const engine::Vector3 parentScale = parent->localScale();
    const engine::Vector3 scale = transform()->localScale();
    const float sx = parentScale.x != 0 ? parentScale.x : 1.0f;
    // Dividing by the parent's x scale cancels that scale: a skew of 0.5 under a parent scaled by
    // 2 gives x -0.5. A zero scale counts as 1 to avoid dividing by it.
    mesh->transform()->SetLocalPosition({-HorizontalSkew / sx * 2.0f, own.y, own.z});
    // The negative y turns the copy upside down.
    mesh->transform()->SetLocalScale({scale.x, -scale.y, scale.z});
}

void ShadowHandler::LateUpdate() {
    // The mesh is fetched again each frame because an animation may swap the parent's shared mesh.
    if (ParentMF && MyMF) MyMF->SetSharedMesh(ParentMF->sharedMesh());
    // A figure that is not drawn (hidden in its bed, gone through a door) casts no shadow.
    if (ParentRenderer && MyRenderer) MyRenderer->SetEnabled(ParentRenderer->enabled());
}

// [SECTION] Walker, stretched position ------------------------------------------------------------

void Walker::Start() {
    if (setsTimeScale) engine::Time::SetTimeScale(timeScale);
}

void Walker::Update() {
    // moveDir is not normalised, so its length multiplies moveSpeed.
    transform()->SetPosition(transform()->position() + moveDir * (moveSpeed * engine::Time::deltaTime()));
}

float CStretchPosition::Stretched(float x, float w, float h) {
    if (h <= 0) return x;
    // The divisor is 4:3. At 1920 by 1080 the factor is about 1.333, so x 3 becomes 4; a 4:3
    // screen leaves x alone.
    return x * (w / h) / 1.3333334f;
}

// Works on the position in place, so a second call would stretch it again.
void CStretchPosition::Awake() {
    engine::Vector3 p = transform()->position();
    p.x = Stretched(p.x, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    transform()->SetPosition(p);
}

// [SECTION] Collider from the animation ----------------------------------------------------------

void CUpdatePolyColliderFromAnimation::Start() {
    if (auto a = gameObject()->GetComponentInChildren<MeshAnimator>(true)) myMeshAnimator = a.get();
    auto c = gameObject()->GetComponentInChildren<engine::PolygonCollider2D>(true);
    // A collider already on the object or below it is reused, and its trigger setting is
    // overwritten.
    if (!c) c = gameObject()->AddComponent<engine::PolygonCollider2D>();
    myPolyCollider = c.get();
    myPolyCollider->SetIsTrigger(isTrigger);
}

void CUpdatePolyColliderFromAnimation::LateUpdate() {
    if (!myPolyCollider) return;
    const MeshAnimationAsset* a = myMeshAnimator ? myMeshAnimator->Animation() : nullptr;
    // -1 stands for having no animation, so losing one counts as a change and reaches the code
    // below.
    const int index = a ? myMeshAnimator->CurrentIndex() : -1;
    if (a == m_ShownAnimation && index == m_ShownIndex) return;
    m_ShownAnimation = a;
    m_ShownIndex = index;
    std::vector<engine::Vector2> outline;
    // With no animation the outline stays empty, which clears the previous shape instead of
    // leaving it behind.
    if (a) outline = a->GetPolyColliderPoints(index);
    myPolyCollider->SetPoints(std::move(outline));
}

} // namespace Wispen
