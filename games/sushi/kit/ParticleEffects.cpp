// The particle effects' bodies: pools and their cursor, the tools' shared systems, the projection.
#include "games/sushi/kit/ParticleEffects.h"

#include "games/sushi/base/Statics.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Maroki {

namespace {
// The static inside the function is built on first use, so it is ready whenever other static
// initialisers or the reset callback ask for it. The weak reference does not keep the manager
// alive.
engine::WeakRef<ParticleEffectsManager>& CurrentEffects() {
    static engine::WeakRef<ParticleEffectsManager> current;
    return current;
}

// The constant exists for its initialiser, which registers the callback that empties the reference
// above.
const bool kCurrentEffectsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "restaurant: the particle effects", [] { CurrentEffects() = {}; });

// Takes the curve by value, so the caller's original stays unscaled. Constants and curve
// multiplier are all scaled, which covers a constant size as well as a curve.
engine::MinMaxCurve ScaledSize(engine::MinMaxCurve c, float size) {
    c.constantMin *= size;
    c.constantMax *= size;
    c.curveMultiplier *= size;
    return c;
}
} // namespace

// --- pools ---------------------------------------------------------------------------------------

bool ParticleFx::Setup(const engine::Ref<engine::Transform>& parent) {
    _pool.clear();
    ResetTimesCalled();
    // The particle system must sit on the template object itself; one found only on a child does
    // not count.
    if (poolAmount < 1 || !effectTemplate || !effectTemplate->GetComponent<engine::ParticleSystem>()) return false;
    for (int i = 0; i < poolAmount; ++i) {
        auto copy = engine::Object::Instantiate(effectTemplate, engine::Vector3(0.0f),
                                                effectTemplate->transform()->rotation(), parent);
        // A template is kept switched off; its copies are live.
        if (copy) copy->SetActive(true);
        auto ps = copy ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
        // All or nothing: one failed copy empties the pool, so later calls see either poolAmount
        // systems or none.
        if (!ps) {
            _pool.clear();
            return false;
        }
        _pool.push_back(ps);
        // The unscaled size that the tinted Emit multiplies. The copies come from one template, so
        // the last one read stands for them all.
        _originalStartSize = ps->main().startSize;
    }
    return true;
}

engine::Ref<engine::ParticleSystem> ParticleFx::GetParticleSystem() {
    if (_pool.empty()) return nullptr;
    ++_timesCalledThisFrame;
    // The cursor moves before it is used and wraps around: in a pool of 3 with _index at 2, the
    // next system is number 0.
    _index = (_index + 1) % static_cast<int>(_pool.size());
    return _pool[static_cast<size_t>(_index)];
}

void ParticleFx::Play(const engine::Vector3& position) {
    auto ps = GetParticleSystem();
    if (!ps) return;
    ps->transform()->SetPosition(position);
    // A system that is still playing is moved but not restarted. With more overlapping plays than
    // pooled systems, the cursor comes back to a busy one and takes it to the new position.
    if (!ps->isPlaying()) ps->Play();
}

void ParticleFx::Play(const engine::Vector3& position, const engine::Quaternion& rotation) {
    auto ps = GetParticleSystem();
    if (!ps) return;
    ps->transform()->SetPositionAndRotation(position, rotation);
    if (!ps->isPlaying()) ps->Play();
}

void ParticleFx::Emit(const engine::Vector3& position, int count, int poolIndex) {
    if (_pool.empty() || count <= 0) return;
    // An index outside the pool is pulled to the nearest end: in a pool of 4, 9 becomes 3 and -1
    // becomes 0. Emitting does not move the cursor that Play uses.
    const auto& ps = _pool[static_cast<size_t>(std::clamp(poolIndex, 0, static_cast<int>(_pool.size()) - 1))];
    ps->transform()->SetPosition(position);
    ps->Emit(count);
}

// Does not move the system's transform; whatever placement is wanted has to come with the
// parameters.
void ParticleFx::Emit(const engine::ParticleSystem::EmitParams& emitParameters, int count, int poolIndex) {
    if (_pool.empty() || count <= 0) return;
    const auto& ps = _pool[static_cast<size_t>(std::clamp(poolIndex, 0, static_cast<int>(_pool.size()) - 1))];
    ps->Emit(emitParameters, count);
}

void ParticleFx::Emit(const engine::Vector3& position, int count, const engine::Color& color, float size) {
    if (_pool.empty()) return;
    // Colour and size are written to the first system itself and stay there for later plays and
    // plain emits from it. The call below therefore uses index 0 too.
    auto& main = _pool[0]->main();
    main.startColor = engine::MinMaxGradient(color);
    // Scaled from the size kept at Setup, not from the current one, so repeated calls do not
    // compound: size 2 twice gives double, not four times.
    main.startSize = ScaledSize(_originalStartSize, size);
    Emit(position, count, 0);
}

void ParticleFx::StopPool() {
    for (auto& ps : _pool)
        if (ps && ps->isPlaying()) ps->Stop();
}

// --- tools ---------------------------------------------------------------------------------------

ToolParticleSystem::ToolParticleSystem(engine::Ref<engine::ParticleSystem> root, engine::Ref<engine::GameObject> tmpl)
    : _originalTemplate(std::move(tmpl)), _particleSystem(std::move(root)) {
    if (!_particleSystem) return;
    // The systems and their opacities are stored in step, index for index, and SetColor relies on
    // that.
    for (auto& ps : _particleSystem->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        _subParticlesSystem.push_back(ps);
        _originalOpacities.push_back(ps->main().startColor.colorMax.a);
    }
}

void ToolParticleSystem::SetColor(const engine::Color& color) {
    // Only red, green and blue come from the caller; its alpha is ignored. A system authored at
    // opacity 0.4 stays at 0.4 even for an opaque colour.
    for (size_t i = 0; i < _subParticlesSystem.size(); ++i)
        _subParticlesSystem[i]->main().startColor =
            engine::MinMaxGradient(engine::Color(color.r, color.g, color.b, _originalOpacities[i]));
}

void ToolParticleSystem::SetPosition(const engine::Vector3& p) {
    if (_particleSystem) _particleSystem->transform()->SetPosition(p);
}
engine::Vector3 ToolParticleSystem::GetPosition() const {
    return _particleSystem ? _particleSystem->transform()->position() : engine::Vector3(0.0f);
}
bool ToolParticleSystem::isPlaying() const { return _particleSystem && _particleSystem->isPlaying(); }
void ToolParticleSystem::Play() {
    if (_particleSystem) _particleSystem->Play();
}
void ToolParticleSystem::Stop() {
    if (_particleSystem) _particleSystem->Stop();
}

void ToolParticleSystem::Emit(int count) {
    const int frame = engine::Time::frameCount();
    // Once the running total is over the limit, calls are dropped until 10 frames after the last
    // emission that went through. With a limit of 50 and 30 emitted at frames 1 and 2, a call at
    // frame 5 is dropped, and one at frame 12 passes and restarts the total at 30.
    if (_emitCount > maxEmitCountPerInterval) {
        if (std::abs(_lastEmitedFrameCount - frame) < 10) return;
        _emitCount = 0;
    }
    // Reached only by calls that emit, so dropped calls do not prolong the wait.
    _lastEmitedFrameCount = frame;
    // The request is counted once although each system emits the full amount: 5 over three systems
    // adds 5 here and asks for 15 particles.
    _emitCount += count;
    for (auto& ps : _subParticlesSystem) ps->Emit(count);
}

// --- the manager ---------------------------------------------------------------------------------

void ParticleEffectsManager::SetUpPools() {
    // The stored transform doubles as the mark that the pools are built. Repeated calls return
    // here, and Unsetup clears it so that a later Setup builds them again.
    if (_transform) return;
    _transform = transform();
    if (!mainCamera) mainCamera = engine::Camera::main();
    _refusalLogged.assign(kEffectTypeCount, false);
    if (static_cast<int>(particleFx.size()) < kEffectTypeCount)
        engine::Debug::LogError("restaurant effects: " + std::to_string(particleFx.size()) +
                                " effect pools authored, one for each of the " + std::to_string(kEffectTypeCount) +
                                " effect types is needed; the types without one play nothing");
    for (size_t i = 0; i < particleFx.size(); ++i) {
        // A refusal of type 0 is not reported here, but GetParticleFx still logs it once if that
        // type is asked for.
        if (!particleFx[i].Setup(_transform) && i != 0)
            engine::Debug::LogError("restaurant effects: the pool of effect type " + std::to_string(i) +
                                    " is refused (no particle template, or a pool size below 1); it plays nothing");
    }
    _toolParticles.clear();
}

void ParticleEffectsManager::Setup() {
    SetUpPools();
    CurrentEffects() = SelfRef<ParticleEffectsManager>();
}

void ParticleEffectsManager::Unsetup() {
    _toolParticles.clear();
    _copies.clear();
    _transform = nullptr;
    // Cleared only if it still points at this manager, so tearing down an old one does not remove
    // a newer one that has taken its place.
    if (CurrentEffects().Lock().get() == this) CurrentEffects() = {};
}

void ParticleEffectsManager::Awake() {
    MasterBehaviour::Awake();
    // Published already at Awake, so Current can hand out the manager before its pools exist.
    // Instantiate and InstantiateToolParticles build them on demand; the play and emit calls do
    // not.
    CurrentEffects() = SelfRef<ParticleEffectsManager>();
}

engine::Ref<ParticleEffectsManager> ParticleEffectsManager::Current() {
    auto m = CurrentEffects().Lock();
    return m ? m : nullptr;
}

engine::Ref<engine::ParticleSystem> ParticleEffectsManager::Instantiate(
    const engine::Ref<engine::ParticleSystem>& particleSystem) {
    // The copy below is parented to _transform, which this call sets if Setup has not run yet.
    SetUpPools();
    if (!particleSystem || !particleSystem->gameObject()) return nullptr;
    auto copy = engine::Object::Instantiate(particleSystem->gameObject(), engine::Vector3(0.0f, -666.0f, 0.0f),
                                            particleSystem->transform()->rotation());
    if (!copy) return nullptr;
    copy->transform()->SetParent(_transform, true);
    copy->SetActive(true);
    auto ps = copy->GetComponent<engine::ParticleSystem>();
    // The manager holds on to the copy until Unsetup.
    if (ps) _copies.push_back(ps);
    return ps;
}

ParticleFx* ParticleEffectsManager::GetParticleFx(EffectType type) {
    const int i = static_cast<int>(type);
    if (i >= 0 && i < static_cast<int>(particleFx.size()) && particleFx[static_cast<size_t>(i)].IsPooled())
        return &particleFx[static_cast<size_t>(i)];
    // One message per type, since an effect may be asked for many times. The callers take the null
    // that follows as nothing to play.
    if (i >= 0 && i < static_cast<int>(_refusalLogged.size()) && !_refusalLogged[static_cast<size_t>(i)]) {
        _refusalLogged[static_cast<size_t>(i)] = true;
        engine::Debug::LogError("restaurant effects: no pool for effect type " + std::to_string(i));
    }
    return nullptr;
}

void ParticleEffectsManager::PlayParticleFx(EffectType type, const engine::Vector3& p) {
    if (auto* fx = GetParticleFx(type)) fx->Play(p);
}
void ParticleEffectsManager::PlayParticleFx(EffectType type, const engine::Vector3& p, const engine::Quaternion& r) {
    if (auto* fx = GetParticleFx(type)) fx->Play(p, r);
}
void ParticleEffectsManager::Emit(EffectType type, const engine::Vector3& p, int count) {
    if (auto* fx = GetParticleFx(type)) fx->Emit(p, count, 0);
}
void ParticleEffectsManager::Emit(EffectType type, const engine::Vector3& p, int count, const engine::Color& c,
                                  float size) {
    if (auto* fx = GetParticleFx(type)) fx->Emit(p, count, c, size);
}

std::shared_ptr<ToolParticleSystem> ParticleEffectsManager::InstantiateToolParticles(
    const engine::Ref<engine::GameObject>& particleTemplate) {
    SetUpPools();
    if (!particleTemplate) return nullptr;
    // One system per template: tools that pass the same template share its colour, position and
    // emission limit. A template that fails is not remembered and is tried again on the next
    // request.
    for (auto& t : _toolParticles)
        if (t->originalTemplate().get() == particleTemplate.get()) return t;
    auto copy = engine::Object::Instantiate(particleTemplate, _transform, false);
    if (copy) copy->SetActive(true);
    auto ps = copy ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!ps) return nullptr;
    auto tool = std::make_shared<ToolParticleSystem>(ps, particleTemplate);
    _toolParticles.push_back(tool);
    return tool;
}

engine::Vector3 ParticleEffectsManager::WorldPositionToParticlePlane(const engine::Vector3& worldPos,
                                                                     const engine::Plane& plane) const {
    engine::Ref<engine::Camera> cam = mainCamera ? mainCamera : engine::Camera::main();
    if (!cam) return worldPos;
    // The ray runs from the camera through the point's place on screen, so the result looks to be
    // in the same spot but lies on the plane.
    const engine::Ray r = cam->ScreenPointToRay(cam->WorldToScreenPoint(worldPos));
    const float k = glm::dot(plane.normal, r.direction);
    // A ray parallel to the plane has no single crossing, and the division below would blow up, so
    // the ray's origin is returned.
    if (std::fabs(k) < 8.0f * std::numeric_limits<float>::denorm_min()) return r.origin;
    // Solves dot(normal, x) + distance = 0 along the ray. For the plane y = 1 (normal up, distance
    // -1), an origin at y = 5 and a direction with y = -0.8, e is -4 / -0.8 = 5, which lands on y
    // = 1.
    const float e = (-glm::dot(plane.normal, r.origin) - plane.distance) / k;
    return r.origin + r.direction * e;
}

// --- messes --------------------------------------------------------------------------------------

void MessyParticles::Setup() {
    _ownParticleSystem = GetComponent<engine::ParticleSystem>();
    // Set together with the system, so Emit can check the system alone before using the transform.
    _ownTransform = _ownParticleSystem ? _ownParticleSystem->transform() : nullptr;
}

void MessyParticles::Emit(int particleCount, const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!_ownParticleSystem || particleCount <= 0) return;
    _ownTransform->SetPositionAndRotation(position, rotation);
    _ownParticleSystem->Emit(particleCount);
}

void MessyParticles::EmitMessy(const engine::ParticleSystem::Particle& particle) {
    ++_messes;
    engine::Debug::Log("restaurant effects: a mess at (" + std::to_string(particle.position.x) + ", " +
                       std::to_string(particle.position.y) + ", " + std::to_string(particle.position.z) + ")");
}

void MessyParticles::Tick() {
    if (!_ownParticleSystem || _ownParticleSystem->particleCount() == 0) return;
    // The buffer grows to the most particles alive at once, and is reused.
    const int alive = _ownParticleSystem->GetParticles(_particleBuffer);
    bool ended = false;
    for (int i = 0; i < alive; ++i) {
        auto& p = _particleBuffer[static_cast<size_t>(i)];
        // A particle is caught shortly before its end, while it is still in the buffer and its
        // position can be read.
        if (p.remainingLifetime() >= 0.1f) continue;
        EmitMessy(p);
        // Without this the particle could still be under the threshold on the next Tick and leave
        // a second mess.
        p.SetRemainingLifetime(0.0f); // ends now
        ended = true;
    }
    // The changes were made in the buffer and take effect once written back, which is skipped when
    // no particle ended.
    if (ended) _ownParticleSystem->SetParticles(_particleBuffer, alive);
}

void MessyParticleManager::Setup() {
    for (auto& item : messyParticles) {
        // Cleared first, so an item whose template is missing or whose copy fails does not keep an
        // instance from an earlier Setup.
        item.messyParticleInstance = nullptr;
        if (!item.messyParticleTemplate) continue;
        auto copy = engine::Object::Instantiate(item.messyParticleTemplate, transform(), false);
        if (!copy) continue;
        copy->SetActive(true);
        item.messyParticleInstance = copy->GetComponent<MessyParticles>();
    }
}

MessyParticles* MessyParticleManager::BlueprintToMessyParticles(const FoodBlueprint* foodBlueprint) const {
    // Blueprints are compared by address and the first match decides, even if its instance is
    // none. The caller gets a plain pointer and does not own the object.
    for (const auto& item : messyParticles)
        if (item.foodBlueprint.get() == foodBlueprint) return item.messyParticleInstance.get();
    return nullptr;
}

} // namespace Maroki
