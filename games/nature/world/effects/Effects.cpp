// The island's effects: where each kind moves, how long it waits and what it does.
#include "games/nature/world/effects/Effects.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/NatureController.h"

#include "games/kit/sound/VovadiDudov.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Feldra::Runtime::Nature {

using effects::Placement;
using engine::ParticleSystem;
using engine::Ref;
using engine::Vector3;

namespace effects {

// The effects draw from a stream of their own with a fixed seed, apart from engine::Random. Visual
// draws therefore never shift the game's random sequence; new effect code should draw from here
// too.
float Range(float a, float b) {
    static engine::RandomStream stream(0x5EEDF00Du);
    return stream.Range(a, b);
}

// The object's own system goes first and is skipped among the children, or it would be listed, and
// played, twice. The list is cleared before it is filled, so a repeated call rebuilds it.
void TakeParts(engine::Component& self, EffectParts& into) {
    into.trans = self.transform();
    into.part = self.GetComponent<ParticleSystem>();
    into.parts.clear();
    if (into.part) into.parts.push_back(into.part);
    for (const auto& system : self.GetComponentsInChildren<ParticleSystem>(true))
        if (system && system != into.part) into.parts.push_back(system);
}

// A missing system or a count of zero or less emits nothing, so callers need not check either.
void Emit(const Ref<ParticleSystem>& system, int count) {
    if (system && count > 0) system->Emit(count);
}

// A system plays with a seed from the effects' stream (a system without one would take it from the
// game's draws).
void PlaySeeded(ParticleSystem& system) {
    // Adding 1 keeps the seed off 0, and the scaled draw stays below 2^31, so it fits the unsigned
    // type. The seed has to be set before the system plays.
    system.SetRandomSeed(1u + static_cast<uint32_t>(Range(0.0f, 1.0f) * 2147483000.0f));
    system.Play(false);
}

void Play(const Ref<ParticleSystem>& system) {
    if (system) PlaySeeded(*system);
}

void PlayAll(const std::vector<Ref<ParticleSystem>>& systems) {
    for (const auto& system : systems) Play(system);
}

// Switching off only stops new particles; the systems themselves are not stopped. Switching on
// starts those that are idle and leaves running ones alone, so they are not seeded again midway.
void SetEmission(const std::vector<Ref<ParticleSystem>>& systems, bool on) {
    for (const auto& system : systems) {
        if (!system) continue;
        system->emission().enabled = on;
        if (on && !system->isPlaying()) PlaySeeded(*system);
    }
}

// Waits for the delay, then for the given number of frame ends, then moves and acts, in that
// order. All parameters are taken by value because the routine outlives the call that started it.
// With moveWhenActing false, p is not used.
engine::Routine Act(Ref<engine::Transform> trans, Vector3 p, bool moveWhenActing, float delay, int frameEnds,
                    std::function<void()> action) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    for (int i = 0; i < frameEnds; ++i) co_await engine::WaitForEndOfFrame{};
    if (moveWhenActing && trans) trans->SetPosition(p);
    if (action) action();
}

// A null position plays the sound without a place. If the hub, the player or the named set is
// missing, nothing is heard and the random state is not touched.
void PlaySound(const char* name, const Vector3* at) {
    auto hub = AudioHub::Instance();
    auto player = GamesKit::Zuduze::VovadiDudov::Instance();
    if (!hub || !player) return;
    auto set = hub->Find(name).As<GamesKit::Zuduze::SAEffect>();
    if (!set) return;
    // The player draws the clip, pitch and volume from the game's stream; the effects keep out of
    // it, so the island plays the same with them as without.
    const auto before = engine::Random::GetState();
    if (at) player->PlayEffect(set, *at);
    else player->PlayEffect(set);
    engine::Random::SetState(before);
}

} // namespace effects

float EffectWaterLevel() {
    auto* world = NatureController::Instance();
    return world ? world->WaterLevel : 0.0f;
}

namespace {

// The cast drops the fraction, so 3.7 gives 3 and each count has an equal share of the range. The
// clamp covers a draw of exactly 5.
int OneToFour() { return std::clamp(static_cast<int>(effects::Range(1.0f, 5.0f)), 1, 4); }

// Degrees to the systems' angle unit; NaN or infinite input turns nothing.
float Radians(float degrees) { return std::isfinite(degrees) ? degrees * std::numbers::pi_v<float> / 180.0f : 0.0f; }
float EffectValue(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

} // namespace

void AnimalGlow::Fire(Vector3 p) {
    Begin(p, Placement::AtCall, 1, [this] { effects::Emit(part, 1); });
}

// Angle and size are captured by value and set inside the action, right before playing, because
// the system is shared between calls. A radius of 2 gives a start size of 0.4; one that is not
// finite gives 0.
void AnimalSwimFoam::Fire(Vector3 p, float radius, float rotY) {
    Begin(p, Placement::WhenActing, 2, [this, radius, rotY] {
        if (!part) return;
        part->main().startRotation = engine::MinMaxCurve(Radians(rotY));
        part->main().startSize = engine::MinMaxCurve(EffectValue(radius, 0.0f) * 0.2f);
        effects::Play(part);
    });
}

// Like the foam, but emits a single particle instead of playing the system, and a radius of 2
// gives size 3.
void AnimalSwimRipple::Fire(Vector3 p, float radius, float rotY) {
    Begin(p, Placement::WhenActing, 2, [this, radius, rotY] {
        if (!part) return;
        part->main().startRotation = engine::MinMaxCurve(Radians(rotY));
        part->main().startSize = engine::MinMaxCurve(EffectValue(radius, 0.0f) * 1.5f);
        effects::Emit(part, 1);
    });
}

void BigDirtEffect::Fire(Vector3 p) {
    Begin(p, Placement::AtCall, 2, [this] { effects::Play(part); });
}

// Take() comes before trans and parts are used. The outer routine gets no transform, because the
// action itself moves the object so that sound and position change together. A negative or
// non-finite delay counts as 0.
void BoomEffect::Fire(Vector3 p, float delay) {
    Take();
    // After the delay it moves and is heard; its systems play a frame end later.
    StartCoroutine(effects::Act(nullptr, p, false, std::max(0.0f, EffectValue(delay, 0.0f)), 0, [this, p] {
        trans->SetPosition(p);
        effects::PlaySound("NewAnimalAppeardBoom", &p);
        StartCoroutine(effects::Act(nullptr, p, false, 0.0f, 1, [this] { effects::PlayAll(parts); }));
    }));
}

void BubblesEffect::Fire(Vector3 p) {
    Begin(p, Placement::WhenActing, 2, [this] { effects::Emit(part, OneToFour()); });
}

void CutEffect::Fire(Vector3 p, Vector3 normal) {
    Take();
    trans->SetPosition(p);
    // The squared length must exceed 1e-10, a length of 1e-5, since normalizing a zero vector
    // would give NaN. A NaN or infinite component makes the sum non-finite. In either case the
    // object keeps its previous rotation.
    if (glm::dot(normal, normal) > 1e-10f && std::isfinite(normal.x + normal.y + normal.z))
        trans->SetRotation(engine::Quat::FromToRotation(engine::Vec3::up, glm::normalize(normal)));
    effects::PlaySound("CutTree", &p);
    effects::Emit(part, 10);
}

void DropFoodEffect::Fire(Vector3 p) {
    Begin(p, Placement::AtCall, 2, [this] { effects::PlayAll(parts); });
}

void EatEffect::Fire(Vector3 p, engine::Color color) {
    // The colour is set just before the emit, so the ten particles take the colour of this call.
    Begin(p, Placement::WhenActing, 2, [this, color] {
        if (!part) return;
        part->main().startColor = engine::MinMaxGradient(color);
        effects::Emit(part, 10);
    });
}

void EatIntenceEffect::Fire(Vector3 p, engine::Color color) {
    Begin(p, Placement::WhenActing, 2, [this, color] {
        if (!part) return;
        part->main().startColor = engine::MinMaxGradient(color);
        effects::Emit(part, 10);
    });
}

// EmitAmount is read when the action runs, not when Fire() is called; zero or less emits nothing.
void FallingLeafs::Fire(Vector3 p) {
    Begin(p, Placement::AtCall, 1, [this] { effects::Emit(part, EmitAmount); });
}

void FoodBoxDust::Fire(Vector3 p) {
    // Heard without a position, unlike the effects that pass their point.
    effects::PlaySound("NoFoodLeft", nullptr);
    Begin(p, Placement::AtCall, 2, [this] { effects::Emit(part, 10); });
}

void FoodGlow::Fire(Vector3 p) {
    Begin(p, Placement::AtCall, 1, [this] { effects::Emit(part, 1); });
}

void ForestParticles::Fire(Vector3 p) {
    Begin(p, Placement::AtCall, 1, [this] { effects::Emit(part, EmitAmount); });
}

void HabitatBoom::Fire(Vector3 p) {
    Begin(p, Placement::AtCall, 2, [this] { effects::PlayAll(parts); });
}

void PickFoodEffect::Fire(Vector3 p) {
    Begin(p, Placement::AtCall, 2, [this] { effects::PlayAll(parts); });
}

void PickWaterFoodEffect::Fire(Vector3 p) {
    Take();
    // Each system is moved to the point by itself, so children lose any offset they had from the
    // parent.
    for (const auto& system : parts)
        if (system) system->transform()->SetPosition(p);
    // The action only raises a flag and Update() does the playing. Several calls whose flags are
    // raised before the next Update() play once.
    Begin(p, Placement::AtCall, 2, [this] { playFlag = true; });
}

void PickWaterFoodEffect::Update() {
    if (!playFlag) return;
    playFlag = false;
    for (const auto& system : parts)
        if (system != part) effects::Play(system);
    effects::Play(part);
}

// Lets the effect through only in the zoom view, near the camera and in front of it. A missing
// world, hook, camera or transform means no.
bool SleepEffect::Passes(Vector3 p) const {
    auto* world = NatureController::Instance();
    if (!world || world->ViewMode != NatureViewMode::ZoomView) return false;
    CullableCamera* camera =
        world->hooks.CullingCameraOf ? world->hooks.CullingCameraOf(NatureViewMode::ZoomView) : nullptr;
    if (!camera || !camera->transform()) return false;
    const auto& cameraTrans = camera->transform();
    const Vector3 c = cameraTrans->position();
    const float dx = p.x - c.x, dz = p.z - c.z;
    // Only x and z count: offsets of 3 and 4 make a distance of 5 whatever the camera's height.
    // The negated form also rejects a NaN distance, which a plain >= test would let through.
    if (!(std::sqrt(dx * dx + dz * dz) < MaxDistanceEffect)) return false;
    return cameraTrans->InverseTransformPoint(p).z > 0.0f;
}

void SleepEffect::Fire(Vector3 p) {
    // Tested at the call, so a camera that moves before the particle appears does not change the
    // decision.
    if (!Passes(p)) return;
    Begin(p, Placement::AtCall, 2, [this] { effects::Emit(part, 1); });
}

void SnoreEffect::Fire(Vector3 p, Vector3 direction) {
    Begin(p, Placement::WhenActing, 2, [this, direction] {
        if (!part) return;
        // atan2 already gives radians, so Radians() is not used: a direction along z gives 0, one
        // along x about 1.571. A zero direction gives 0 as well.
        part->main().startRotation = engine::MinMaxCurve(EffectValue(std::atan2(direction.x, direction.z), 0.0f));
        effects::Emit(part, 1);
    });
}

void SnoreEffect::Stop() {
    Take();
    if (part) part->Stop(false);
}

void SnoreEndEffect::WaitAndFire(float time, Vector3 p, float bubbleSize) {
    // The waiting time goes in as Begin's last argument, with negative or non-finite values turned
    // into 0. A bubble size that is not finite becomes 0.2.
    Begin(
        p, Placement::WhenActing, 2,
        [this, bubbleSize] {
            if (!part) return;
            part->main().startSize = engine::MinMaxCurve(EffectValue(bubbleSize, 0.2f));
            effects::Emit(part, 1);
        },
        std::max(0.0f, EffectValue(time, 0.0f)));
}

void SnowEffect::Fire(Vector3 p) {
    Begin(p, Placement::AtCall, 1, [this] { effects::Emit(part, EmitAmount); });
}

void SurpriseEffect::Fire(Vector3 p) {
    effects::PlaySound("AnimalSuprised", &p);
    Begin(p, Placement::AtCall, 2, [this] { effects::Emit(part, 1); });
}

void WaterBackTrail::Fire(Vector3 p) {
    Begin(p, Placement::WhenActing, 2, [this] { effects::Play(part); });
}

// The second parameter is unnamed and has no influence on the splash. The other systems start
// before the object's own.
void WaterDiveSplash::Fire(Vector3 p, float) {
    Begin(p, Placement::AtCall, 2, [this] {
        for (const auto& system : parts)
            if (system != part) effects::Play(system);
        effects::Play(part);
    });
}

void WaterDripleBubbles::Fire(Vector3 p) {
    Begin(p, Placement::WhenActing, 2, [this] { effects::Emit(part, OneToFour()); });
}

void WaterPaddlingEffect::Fire(Vector3 p) {
    Begin(p, Placement::WhenActing, 2, [this] { effects::Play(part); });
}

// [SECTION] Markers --------------------------------------------------------------------------------

void DirtMarker::MarkAtPos(Vector3 worldPos) {
    Take();
    Vector3 normal = NatureLib::GetNormal(worldPos.x, worldPos.z);
    const float length = glm::length(normal);
    // Ground without a usable normal counts as flat, so the rotation and the offset below always
    // get a unit vector.
    normal = std::isfinite(length) && length > 1e-5f ? normal / length : engine::Vec3::up;
    trans->SetRotation(engine::Quat::FromToRotation(engine::Vec3::up, normal));
    // The marker sits 2 units below the surface along the normal: on flat ground at height 5 it is
    // placed at 3.
    MarkAt(worldPos - 2.0f * normal);
}

std::vector<Ref<ParticleSystem>> DirtMarker::Systems() { return {p1, p2}; }

void GrowMarker::MarkAtPos(Vector3 worldPos) {
    // Marking again withdraws a pending switch-off request before the marker is placed.
    turnOffFalg = false;
    MarkAt(worldPos);
}

// The given height is ignored and replaced by the water level, or by 0 while there is no world.
void WaterMarker::MarkAtPos(Vector3 worldPos) { MarkAt({worldPos.x, EffectWaterLevel(), worldPos.z}); }

void WaterRingEffect::MarkAtPos(Vector3 worldPos) { MarkAt({worldPos.x, EffectWaterLevel(), worldPos.z}); }
std::vector<Ref<ParticleSystem>> WaterRingEffect::Systems() { return {part}; }

void WaterSurcfaceEffect::MarkAtPos(Vector3 worldPos) { MarkAt({worldPos.x, EffectWaterLevel(), worldPos.z}); }
std::vector<Ref<ParticleSystem>> WaterSurcfaceEffect::Systems() { return {part}; }

// [SECTION] Trails ---------------------------------------------------------------------------------

void CutTrail::Start() {
    trans = transform();
    trail = GetComponent<engine::TrailRenderer>();
    if (trail) trail->SetEnabled(false);
}

void CutTrail::GoTo(Vector3 mapPos) {
    // GoTo() may come before the engine has called Start(), so the references are fetched here if
    // needed.
    if (!trans) Start();
    const Vector3 target = mapPos + Vector3(0, 2, 0);
    // Smaller steps refresh neither lastTarget nor lastMove. A slow drift adds up until it passes
    // kMinStep, while a resting pointer lets Update() hide the trail after kShowFor.
    if (glm::length(target - lastTarget) < kMinStep) return;
    trans->SetPosition(target);
    lastTarget = target;
    if (trail) trail->SetEnabled(true);
    lastMove = engine::Time::timeAsDouble();
}

void CutTrail::Update() {
    if (trail && trail->enabled() && engine::Time::timeAsDouble() - lastMove > kShowFor) trail->SetEnabled(false);
}

void AnimalTrail::MakeTrails(const Ref<engine::GameObject>& templ, Vector3 from, Vector3 to, float duration) {
    if (!templ) {
        engine::Debug::LogWarning("[AnimalTrail] no trail template");
        return;
    }
    // Three copies fly the same route, each with its own bend given by side. A copy that fails is
    // skipped, and the sound plays once for all.
    for (int side = 0; side < 3; ++side) {
        auto copy = VumoNavigation::SceneObjectUtil::Instantiate(templ);
        if (!copy) continue;
        copy->SetActive(true);
        if (auto trailPart = copy->GetComponent<AnimalTrail>()) trailPart->Init(from, to, duration, side);
    }
    effects::PlaySound("NewAnimalAppeardSwish", &from);
}

// Gives the middle point of the curve. Side 0 bends through a point 40 above the target; sides 1
// and 2 roll that offset by 45 degrees to either side of the travel direction, so on a level route
// it becomes about 28.3 up and 28.3 sideways.
Vector3 AnimalTrail::ControlPoint(Vector3 from, Vector3 to, int side) {
    const Vector3 up(0, 40, 0);
    const Vector3 d = to - from;
    const float length = glm::length(d);
    // Without a direction (from == to) the sides have nothing to turn about: side 0's point.
    if (side == 0 || !std::isfinite(length) || length < 1e-5f) return to + up;
    const engine::Quaternion toward = engine::Quat::FromToRotation(engine::Vec3::forward, d / length);
    const engine::Quaternion roll = engine::Quat::AngleAxis(side == 2 ? -45.0f : 45.0f, engine::Vec3::forward);
    return to + (toward * roll) * up;
}

void AnimalTrail::Init(Vector3 fromPoint, Vector3 toPoint, float seconds, int side) {
    from = fromPoint;
    to = toPoint;
    // A non-finite time becomes 0, which Update() treats as arrived, so the copy is removed at its
    // first step.
    duration = std::isfinite(seconds) ? seconds : 0.0f;
    trail = GetComponent<engine::TrailRenderer>();
    trans = transform();
    mid = ControlPoint(from, to, side);
    trans->SetPosition(from);
    timer = 0.0f;
    started = true;
    // Cleared after the move, or the trail would draw a streak from where the template stood to
    // the start point.
    if (trail) trail->Clear();
}

void AnimalTrail::Update() {
    if (!started) return;
    timer += engine::Time::deltaTime();
    // A trail of no duration has arrived at once.
    const float a = duration > 0.0f ? curve.Evaluate(timer / duration) : 1.0f;
    // The curve's value decides the arrival, not the timer, and the negated test also ends the
    // flight on NaN. Each copy destroys its own object; started is cleared so that a further
    // Update() does nothing.
    if (!(a < 1.0f)) {
        started = false;
        engine::Object::Destroy(gameObject());
        return;
    }
    const float t = engine::Mathf::Clamp01(a);
    // A quadratic Bezier curve made of three blends. At t = 0.5 the point is a quarter from, half
    // mid and a quarter to, so on level ground side 0 is 20 units up there, half the height of its
    // middle point.
    const Vector3 p = glm::mix(glm::mix(from, mid, t), glm::mix(mid, to, t), t);
    if (trans) trans->SetPosition(p);
}

} // namespace Feldra::Runtime::Nature
