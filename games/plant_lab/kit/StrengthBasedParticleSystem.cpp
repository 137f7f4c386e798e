// The strength-based particle effects (StrengthBasedParticleSystem.h). The holder is made under
// the current scene's root, so that leaving the scene takes it along; a holder destroyed with a
// parent it was hung under counts as absent and the next set-up builds a new one.
#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Gruvio {

using engine::ParticleSystem;
using engine::ParticleSystemCurveMode;
using engine::Ref;

namespace {

// A rate's interval, or no interval (never due) for a rate that is not positive.
bool StrengthParticlesIntervalPassed(float elapsed, float rate) {
    // The negated test also turns away NaN, which a plain rate <= 0 would let pass. An infinite
    // rate would make the interval 0 and every step due.
    if (!(rate > 0.0f) || !std::isfinite(rate)) return false;
    // Elapsed is seconds for the time classes and units moved for the distance ones. A rate of 4
    // is due only beyond 0.25, not at exactly 0.25.
    return elapsed > 1.0f / rate;
}

// Reduces the authored rate to one number: the upper constant, or for curve modes the multiplier
// alone, without evaluating the curve.
float StrengthParticlesRateOverTime(const engine::MinMaxCurve& rate) {
    return rate.mode == ParticleSystemCurveMode::Constant || rate.mode == ParticleSystemCurveMode::TwoConstants
               ? rate.constantMax
               : rate.curveMultiplier;
}

} // namespace

// [SECTION] Emission pacing

std::unique_ptr<EmissionWrapper> EmissionWrapper::ParticleSystemToEmissionWrapper(
    const Ref<ParticleSystem>& system, const engine::AnimationCurve* rateCurve) {
    // Chooses along two lines: distance or time, by whether the system has a rate over distance,
    // and curve or fixed value, by whether a rate curve is given. The system must not be null. The
    // result serves both uses: Play takes its rate as a burst count, Emit as a pace.
    std::unique_ptr<EmissionWrapper> wrapper;
    auto& emission = system->emission();
    const bool byDistance = emission.rateOverDistance.multiplier() != 0.0f;
    if (rateCurve) {
        if (byDistance) wrapper = std::make_unique<DistanceCurveEmission>();
        else wrapper = std::make_unique<TimeCurveEmission>();
        // The 1 is only what EmissionRateValue would fall back on if the curve were reset; while
        // the curve is there it is not read.
        wrapper->Init(system, 1.0f, rateCurve);
        return wrapper;
    }
    float value = StrengthParticlesRateOverTime(emission.rateOverTime);
    // A system authored with bursts alone has no rate over time, so its first burst supplies the
    // number: the midpoint of its counts, rounded down. Counts of 10 to 15 give floor(12.5) = 12.
    // The std::max covers a maxCount below count, which then counts as equal to it.
    if (value == 0.0f && !emission.bursts.empty()) {
        const auto& burst = emission.bursts.front();
        const int minimum = burst.count;
        const int maximum = std::max(burst.count, burst.maxCount);
        value = std::floor(static_cast<float>(maximum + minimum) * 0.5f);
    }
    if (byDistance) wrapper = std::make_unique<DistanceValueEmission>();
    else wrapper = std::make_unique<TimeValueEmission>();
    wrapper->Init(system, value, nullptr);
    return wrapper;
}

void EmissionWrapper::Init(const Ref<ParticleSystem>& system, float value, const engine::AnimationCurve* curve) {
    particleSystem = system;
    emissionRateValue = value;
    // The curve is stored by value, so the caller's pointer is needed only during this call.
    if (curve) emissionRateCurve = *curve;
    else emissionRateCurve.reset();
}

bool EmissionWrapper::ShouldEmit(float) { return false; }

// The ShouldEmit overrides call this virtually, so the curve classes change only the rate and
// inherit the pacing.
float EmissionWrapper::EmissionRateValue(float rateModifier) { return emissionRateValue * rateModifier; }

bool TimeValueEmission::ShouldEmit(float rateModifier) {
    const float now = engine::Time::time();
    if (!StrengthParticlesIntervalPassed(now - lastEmitTime, EmissionRateValue(rateModifier))) return false;
    // Set to now, not moved on by one interval, so a long gap between calls yields one particle
    // and no backlog. It also means that at most one particle is due per call, however high the
    // rate.
    lastEmitTime = now;
    return true;
}

float TimeCurveEmission::EmissionRateValue(float rateModifier) {
    if (!emissionRateCurve) return EmissionWrapper::EmissionRateValue(rateModifier);
    // The curve repeats every second of game time and is not tied to when the effect began: at
    // 12.25 s it is read at 0.25.
    return emissionRateCurve->Evaluate(std::fmod(engine::Time::time(), 1.0f)) * rateModifier;
}

bool DistanceValueEmission::ShouldEmit(float rateModifier) {
    if (!particleSystem) return false;
    const engine::Vector3 position = particleSystem->transform()->position();
    const float moved = glm::length(position - prevPos);
    // Updated on each check, due or not, so that distance sums the steps actually travelled and
    // not the straight line since the last particle.
    prevPos = position;
    totalDistance += moved;
    distance += moved;
    // While the rate is not positive the distance keeps growing, so a particle may be due at once
    // when the rate rises again.
    if (!StrengthParticlesIntervalPassed(distance, EmissionRateValue(rateModifier))) return false;
    // The excess is dropped. At a rate of 2 the interval is 0.5: two steps of 0.3 make 0.6, one
    // particle is due and the count restarts at 0, not 0.1. totalDistance is not reset.
    distance = 0.0f;
    return true;
}

float DistanceCurveEmission::EmissionRateValue(float rateModifier) {
    if (!emissionRateCurve) return EmissionWrapper::EmissionRateValue(rateModifier);
    // ShouldEmit asks for the rate before it resets distance, so the curve sees the full stretch
    // since the last particle: 2.25 units read it at 0.25.
    return emissionRateCurve->Evaluate(std::fmod(distance, 1.0f)) * rateModifier;
}

// [SECTION] One particle system

ParticleSystemWrapper::MinMaxCurveWrapper::MinMaxCurveWrapper(const engine::MinMaxCurve& authored)
    : curve(authored), _originalConstant(authored.constantMax), _originalConstantMax(authored.constantMax) {
    // With two constants this field holds the lower bound and _originalConstantMax the upper; in
    // the other modes both hold constantMax.
    if (authored.mode == ParticleSystemCurveMode::TwoConstants) _originalConstant = authored.constantMin;
}

// Works on a copy and from the kept constants, so calls do not build on each other. A range of 2
// to 4 with a multiplier of 1.5 gives 3 to 6 however often it is asked for.
engine::MinMaxCurve ParticleSystemWrapper::MinMaxCurveWrapper::Get(float multiplier) const {
    engine::MinMaxCurve adjusted = curve;
    switch (curve.mode) {
    case ParticleSystemCurveMode::Constant:
        adjusted.constantMin = adjusted.constantMax = _originalConstant * multiplier;
        break;
    case ParticleSystemCurveMode::TwoConstants:
        adjusted.constantMin = _originalConstant * multiplier;
        adjusted.constantMax = _originalConstantMax * multiplier;
        break;
    // The argument takes the place of the authored curve multiplier; it is not multiplied with it.
    default: adjusted.curveMultiplier = multiplier; break;
    }
    return adjusted;
}

ParticleSystemWrapper::ParticleSystemWrapper(const Ref<ParticleSystem>& system, const engine::AnimationCurve* rateCurve,
                                             bool isSubEmitterParticleSystem)
    : particleSystem(system), isSubemitterParticle(isSubEmitterParticleSystem) {
    // Without a system _emission stays null and the playing, emitting and colouring methods return
    // early.
    if (!system) return;
    startSizeCurve = MinMaxCurveWrapper(system->main().startSize);
    startSpeedCurve = MinMaxCurveWrapper(system->main().startSpeed);
    // A disabled shape counts as radius 0, so SetValues keeps writing 0 whatever the modifier.
    startShapeSize = system->shape().enabled ? system->shape().radius : 0.0f;
    _emission = EmissionWrapper::ParticleSystemToEmissionWrapper(system, rateCurve);
    auto systems = system->gameObject()->GetComponentsInChildren<ParticleSystem>(false);
    // The search includes the system itself, so a single result means there is nothing further to
    // wrap.
    if (systems.size() <= 1) return;
    for (const auto& other : systems) {
        if (!other || other.get() == system.get()) continue;
        const bool sub = IsSubEmitter(system->subEmitters(), other.get());
        // The nested constructor wraps its own descendants too. For A over B over C, B's wrapper
        // would hold C while this loop also wraps C directly under A, and C would then emit twice;
        // clearing B's list leaves C with one owner.
        subEmitters.push_back(std::make_unique<ParticleSystemWrapper>(other, nullptr, sub));
        // A sub-wrapper's own hierarchy is this one's: it does not wrap it again.
        subEmitters.back()->subEmitters.clear();
    }
}

// Affects this system only; Play and Emit reach the sub-wrappers, which scale their own authored
// values. Call it before emitting, since a particle takes its start values when it is born.
void ParticleSystemWrapper::SetValues(float speedModifier, float sizeModifier, float shapeSizeModifier) {
    if (!particleSystem) return;
    particleSystem->main().startSpeed = startSpeedCurve.Get(speedModifier);
    particleSystem->main().startSize = startSizeCurve.Get(sizeModifier);
    particleSystem->shape().radius = startShapeSize * shapeSizeModifier;
}

void ParticleSystemWrapper::Play(float rateModifier, float speedModifier, float sizeModifier, float shapeSizeModifier) {
    if (!particleSystem) return;
    SetValues(speedModifier, sizeModifier, shapeSizeModifier);
    // A sub-emitter has had its start values set above but is not told to emit, since its parent
    // system spawns its particles.
    if (!isSubemitterParticle && _emission) {
        // nearbyint rounds halves to even in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
        const float count = std::nearbyint(_emission->EmissionRateValue(rateModifier));
        // The cap is applied while the count is still a float, because casting one beyond the int
        // range is undefined. A value of 12 with a modifier of 0.2 is 2.4 and emits 2; anything up
        // to 0.5 rounds to 0 and emits none.
        if (count > 0.0f && std::isfinite(count)) particleSystem->Emit(static_cast<int>(std::min(count, 100000.0f)));
    }
    for (auto& sub : subEmitters) sub->Play(rateModifier, speedModifier, sizeModifier, shapeSizeModifier);
}

void ParticleSystemWrapper::Emit(float rateModifier, float speedModifier, float sizeModifier, float shapeSizeModifier) {
    if (!particleSystem) return;
    // ShouldEmit changes the pacing state, so it is asked exactly once per step. Unlike in Play,
    // the start values are written only when a particle is due.
    if (_emission && _emission->ShouldEmit(rateModifier)) {
        SetValues(speedModifier, sizeModifier, shapeSizeModifier);
        if (!isSubemitterParticle) particleSystem->Emit(1);
    }
    // Outside the check above, since each sub-wrapper keeps its own pace and may be due when this
    // one is not.
    for (auto& sub : subEmitters) sub->Emit(rateModifier, speedModifier, sizeModifier, shapeSizeModifier);
}

void ParticleSystemWrapper::Emit(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!particleSystem) return;
    // Moved first, so that distance pacing counts this step and the particle appears at the new
    // place.
    particleSystem->transform()->SetPositionAndRotation(position, rotation);
    Emit(1.0f, 1.0f, 1.0f, 1.0f);
}

void ParticleSystemWrapper::SetStartColor(const engine::Color& color, float blendAmount) {
    if (!particleSystem) return;
    auto& start = particleSystem->main().startColor;
    // The blend starts from the present start colour, not from a kept authored one, so repeated
    // calls add up: 0.5 applied twice goes three quarters of the way.
    start.SetColor(engine::Color::Lerp(start.color(), color, engine::Mathf::Clamp01(blendAmount)));
    for (auto& sub : subEmitters) sub->SetStartColor(color, blendAmount);
}

void ParticleSystemWrapper::SetStartColors(const std::vector<engine::Color>& colors) {
    if (colors.size() < 2) {
        engine::Debug::LogWarning("[StrengthBasedParticleSystem] SetStartColors needs two colours or more, got " +
                                  std::to_string(colors.size()) + "; the start colours stay");
        return;
    }
    if (!particleSystem) return;
    auto& start = particleSystem->main().startColor;
    start.colorMin = colors[0];
    // The index has to stay below the size, so this relies on Range leaving out its upper bound:
    // three colours give 1 or 2. Each sub-wrapper draws again, so systems of one effect can differ
    // in their second colour.
    start.colorMax = colors[static_cast<std::size_t>(engine::Random::Range(1, static_cast<int>(colors.size())))];
    for (auto& sub : subEmitters) sub->SetStartColors(colors);
}

bool ParticleSystemWrapper::IsSubEmitter(const ParticleSystem::SubEmittersModule& module,
                                         const ParticleSystem* system) {
    // Compares by identity and passes over entries whose system is empty.
    for (const auto& entry : module.list)
        if (entry.system && entry.system.get() == system) return true;
    return false;
}

// [SECTION] The effect

float StrengthBasedParticleSystem::Modifier(const engine::AnimationCurve& curve, float strength) {
    return curve.keyCount() == 0 ? 1.0f : curve.Evaluate(strength);
}

Ref<engine::Transform> StrengthBasedParticleSystem::transform() {
    if (!_transform) Setup();
    return _transform;
}

bool StrengthBasedParticleSystem::HasBeenInstantiated() const { return static_cast<bool>(_transform); }

void StrengthBasedParticleSystem::Setup(const std::string& name, bool usePrefabLocalTransform) {
    // With a holder present this only switches it back on; the name and the transform flag matter
    // only when one is built.
    if (_transform) {
        auto holder = _transform->gameObject();
        if (!holder->activeSelf()) holder->SetActive(true);
        return;
    }
    // Wrappers left from a destroyed holder point to systems that went with it; keeping them would
    // mix them with the new ones.
    _particleSystems.clear();
    auto holder = VumoNavigation::SceneObjectUtil::CreateGameObject(name.empty() ? kDefaultHolderName : name);
    _transform = holder->transform();
    _transform->SetPosition(kParkedPosition);
    for (const auto& configuration : particleConfigurations) {
        const auto& prefab = configuration.particleSystemPrefab;
        // A skipped configuration leaves no gap, so later wrappers sit at a lower index than their
        // configurations.
        if (!prefab) {
            engine::Debug::LogWarning("[StrengthBasedParticleSystem] " + holder->name() +
                                      ": a configuration has no particle system template; skipped");
            continue;
        }
        // An empty curve must become null here, since ParticleSystemToEmissionWrapper takes any
        // non-null pointer as the rate to use.
        const engine::AnimationCurve* rateCurve =
            configuration.optionalEmissionRateCurve.keyCount() > 0 ? &configuration.optionalEmissionRateCurve : nullptr;
        auto templateTransform = prefab->transform();
        auto copy =
            engine::Object::Instantiate(prefab->gameObject(), _transform->position(), templateTransform->rotation());
        auto system = copy ? copy->GetComponent<ParticleSystem>() : Ref<ParticleSystem>();
        if (!system) continue;
        // This and the activation below come before the wrapper is made: its constructor looks
        // only for active systems and would miss the children of an inactive copy.
        copy->transform()->SetParent(_transform, true);
        // Templates wait inactive in their hub; the copy takes part.
        copy->SetActive(true);
        // Done after the parenting, because local values count relative to the holder. Without the
        // flag the copy sits at the holder's position with the template's world rotation.
        if (usePrefabLocalTransform) {
            copy->transform()->SetLocalPositionAndRotation(templateTransform->localPosition(),
                                                           templateTransform->localRotation());
            copy->transform()->SetLocalScale(templateTransform->localScale());
        }
        auto wrapper = std::make_unique<ParticleSystemWrapper>(system, rateCurve, false);
        // Applied through the wrapper, so that the sub-wrappers' systems are tinted as well.
        if (configuration.colorBlendAmount > 0.0f)
            wrapper->SetStartColor(configuration.customStartColor, configuration.colorBlendAmount);
        _particleSystems.push_back(std::move(wrapper));
    }
}

StrengthBasedParticleSystem::StrengthBasedParticleSystem(const StrengthBasedParticleSystem& other)
    : particleConfigurations(other.particleConfigurations), strengthToRateModifier(other.strengthToRateModifier),
      strengthToSpeedModifier(other.strengthToSpeedModifier), strengthToSizeModifier(other.strengthToSizeModifier),
      strengthToShapeSizeModifier(other.strengthToShapeSizeModifier) {}

StrengthBasedParticleSystem& StrengthBasedParticleSystem::operator=(const StrengthBasedParticleSystem& other) {
    // Without this check, assigning an effect to itself would drop its own holder and wrappers.
    if (this == &other) return *this;
    particleConfigurations = other.particleConfigurations;
    strengthToRateModifier = other.strengthToRateModifier;
    strengthToSpeedModifier = other.strengthToSpeedModifier;
    strengthToSizeModifier = other.strengthToSizeModifier;
    strengthToShapeSizeModifier = other.strengthToShapeSizeModifier;
    // Both are cleared together: the wrappers belong to the old holder, and the empty transform is
    // what makes the next use build a new one from the assigned configurations. The old holder
    // object itself is not destroyed here.
    _transform.reset();
    _particleSystems.clear();
    return *this;
}

std::shared_ptr<StrengthBasedParticleSystem> StrengthBasedParticleSystem::CreateInstance(
    const std::string& name, bool usePrefabLocalTransform) const {
    // The copy constructor leaves the holder out, so Setup builds a separate one and this effect's
    // holder is untouched.
    auto copy = std::make_shared<StrengthBasedParticleSystem>(*this);
    copy->Setup(name, usePrefabLocalTransform);
    return copy;
}

void StrengthBasedParticleSystem::Play(float strength) {
    // Before the first set-up the wrapper list is empty and the loop would play nothing.
    if (!_transform) Setup();
    const float rate = Modifier(strengthToRateModifier, strength), speed = Modifier(strengthToSpeedModifier, strength),
                size = Modifier(strengthToSizeModifier, strength),
                shape = Modifier(strengthToShapeSizeModifier, strength);
    for (auto& wrapper : _particleSystems) wrapper->Play(rate, speed, size, shape);
}

// Meant to be called repeatedly, as each call advances the pacing by one step and gives at most
// one particle per system. The strength is evaluated anew each time; where it brings the rate to
// 0, none is due.
void StrengthBasedParticleSystem::Emit(float strength) {
    if (!_transform) Setup();
    const float rate = Modifier(strengthToRateModifier, strength), speed = Modifier(strengthToSpeedModifier, strength),
                size = Modifier(strengthToSizeModifier, strength),
                shape = Modifier(strengthToShapeSizeModifier, strength);
    for (auto& wrapper : _particleSystems) wrapper->Emit(rate, speed, size, shape);
}

void StrengthBasedParticleSystem::MoveHolder(const engine::Vector3& position, const engine::Quaternion& rotation) {
    // Going through transform() builds a missing holder, so the callers below can use the wrappers
    // without a check of their own.
    transform()->SetPositionAndRotation(position, rotation);
}

void StrengthBasedParticleSystem::Play(const engine::Vector3& position, const engine::Quaternion& rotation,
                                       float strength) {
    MoveHolder(position, rotation);
    Play(strength);
}

void StrengthBasedParticleSystem::Emit(const engine::Vector3& position, const engine::Quaternion& rotation,
                                       float strength) {
    MoveHolder(position, rotation);
    Emit(strength);
}

// No strength is applied: start values set by an earlier Play or Emit remain in force.
void StrengthBasedParticleSystem::PlayOnce(const engine::Vector3& position, const engine::Quaternion& rotation) {
    MoveHolder(position, rotation);
    for (auto& wrapper : _particleSystems)
        if (wrapper->particleSystem) wrapper->particleSystem->Play(true);
}

void StrengthBasedParticleSystem::Loop(const engine::Vector3& position, const engine::Quaternion& rotation,
                                       bool isLooping) {
    MoveHolder(position, rotation);
    for (auto& wrapper : _particleSystems) {
        if (!wrapper->particleSystem) continue;
        // Starts or stops each system with its children. The systems' own loop setting is not
        // changed, so whether they repeat depends on the template.
        if (isLooping) wrapper->particleSystem->Play(true);
        else wrapper->particleSystem->Stop(true);
    }
}

void StrengthBasedParticleSystem::SetColors(const std::vector<engine::Color>& colors) {
    // Called without a check for a holder, so it also reactivates one that Free has parked.
    Setup();
    for (auto& wrapper : _particleSystems) wrapper->SetStartColors(colors);
}

void StrengthBasedParticleSystem::Free() {
    // An effect that was never used has nothing to park, and building a holder for that would be
    // wasted.
    if (!_transform) return;
    _transform->SetPosition(kParkedPosition);
    // The wrappers are kept, so coming back needs no rebuild. Setup switches the holder on again,
    // called directly or through SetColors; Play, Emit and transform() call it only when no holder
    // exists.
    _transform->gameObject()->SetActive(false);
}

} // namespace Gruvio
