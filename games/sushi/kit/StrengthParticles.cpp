// Strength-based particle groups (see StrengthParticles.h).
#include "games/sushi/kit/StrengthParticles.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

// The active particle systems of the object and its descendants, depth first, root first.
void CollectSystems(const engine::Ref<engine::Transform>& at, std::vector<engine::Ref<engine::ParticleSystem>>& out) {
    if (!at) return;
    auto go = at->gameObject();
    // An inactive object cuts off its whole subtree, so active systems below it are not collected
    // either.
    if (!go || !go->activeSelf()) return;
    if (auto system = go->GetComponent<engine::ParticleSystem>()) out.push_back(system);
    for (int i = 0; i < at->childCount(); ++i) CollectSystems(at->GetChild(i), out);
}

} // namespace

// ---- MinMaxCurveWrapper ----

MinMaxCurveWrapper::MinMaxCurveWrapper(const engine::MinMaxCurve& setting)
    : curve(setting), _originalConstant(setting.mode == engine::ParticleSystemCurveMode::TwoConstants
                                            ? setting.constantMin
                                            : setting.constantMax),
      _originalConstantMax(setting.constantMax), _originalMultiplier(setting.curveMultiplier) {}

// Constants are scaled from the values recorded at construction, so calls do not compound: a 2 to
// 4 range gives 3 to 6 for m = 1.5 and 2 to 4 again for m = 1. The returned reference is to the
// wrapper's own curve, which the next call rewrites.
const engine::MinMaxCurve& MinMaxCurveWrapper::Get(float m) {
    switch (curve.mode) {
    case engine::ParticleSystemCurveMode::Constant: curve.constantMin = curve.constantMax = _originalConstant * m; break;
    case engine::ParticleSystemCurveMode::TwoConstants:
        curve.constantMin = _originalConstant * m;
        curve.constantMax = _originalConstantMax * m;
        break;
    case engine::ParticleSystemCurveMode::Curve:
    case engine::ParticleSystemCurveMode::TwoCurves: curve.curveMultiplier = m; break;
    }
    return curve;
}

// ---- emission rules ----

std::unique_ptr<EmissionWrapper> EmissionWrapper::ParticleSystemToEmissionWrapper(
    const engine::Ref<engine::ParticleSystem>& particleSystem, const engine::AnimationCurve* rateCurve) {
    // A non-zero rate over distance selects a distance rule; everything else, a null system
    // included, gets a time rule.
    const bool byDistance = particleSystem && particleSystem->emission().rateOverDistance.multiplier() != 0.0f;
    std::unique_ptr<EmissionWrapper> rule;
    if (rateCurve) {
        if (byDistance) rule = std::make_unique<DistanceCurveEmission>();
        else rule = std::make_unique<TimeCurveEmission>();
        // The 1.0 is only a filler: the curve rules take their rate from the curve and do not read
        // the stored value.
        rule->Init(particleSystem, 1.0f, rateCurve);
        return rule;
    }
    float value = 0.0f;
    if (particleSystem) {
        auto& emission = particleSystem->emission();
        value = emission.rateOverTime.constantMax;
        // A system that emits only through bursts has no rate over time, so the middle of its
        // first burst stands in. A burst of 3 to 6 gives floor(4.5) = 4; a maxCount below count is
        // ignored, leaving count itself.
        if (value == 0.0f && !emission.bursts.empty()) {
            const auto& burst = emission.bursts.front();
            const int low = burst.count, high = std::max(burst.count, burst.maxCount);
            value = std::floor(static_cast<float>(low + high) * 0.5f);
        }
    }
    if (byDistance) rule = std::make_unique<DistanceValueEmission>();
    else rule = std::make_unique<TimeValueEmission>();
    rule->Init(particleSystem, value, nullptr);
    return rule;
}

void EmissionWrapper::Init(const engine::Ref<engine::ParticleSystem>& system, float value,
                           const engine::AnimationCurve* curve) {
    particleSystem = system;
    emissionRateValue = value;
    hasEmissionRateCurve = curve != nullptr;
    // The curve is copied, so the caller's pointer need not outlive this call.
    if (curve) emissionRateCurve = *curve;
}

// The base rule refuses to emit; the derived rules decide by time or distance.
bool EmissionWrapper::ShouldEmit(float) { return false; }

float EmissionWrapper::EmissionRateValue(float rateModifier) { return emissionRateValue * rateModifier; }

bool TimeValueEmission::ShouldEmit(float rateModifier) {
    const float rate = EmissionRateValue(rateModifier);
    if (!(rate > 0.0f)) return false; // a rate of 0 never emits
    const float now = engine::Time::time();
    // At most one emission comes out of each call, however long the gap: a rate of 20 asks for
    // more than 0.05 seconds since the last one, and time beyond that is not carried over.
    if (now - lastEmitTime > 1.0f / rate) {
        lastEmitTime = now;
        return true;
    }
    return false;
}

float TimeCurveEmission::EmissionRateValue(float rateModifier) {
    // The curve is read over a repeating one-second span: at time 12.25 it is evaluated at 0.25.
    return emissionRateCurve.Evaluate(std::fmod(engine::Time::time(), 1.0f)) * rateModifier;
}

bool DistanceValueEmission::ShouldEmit(float rateModifier) {
    if (!particleSystem) return false;
    auto at = particleSystem->transform();
    if (!at) return false;
    const engine::Vector3 position = at->position();
    const float moved = glm::length(position - prevPos);
    // The position and the travelled distance are updated before the rate is looked at, so
    // movement made while the rate is 0 still counts once the rate turns positive.
    prevPos = position;
    totalDistance += moved;
    distance += moved;
    const float rate = EmissionRateValue(rateModifier);
    // A rate of 4 needs more than 0.25 units of travel. The distance restarts from 0 and any
    // excess is dropped, so a single step of 0.6 units gives one emission, not two.
    if (rate > 0.0f && distance > 1.0f / rate) {
        distance = 0.0f;
        return true;
    }
    return false;
}

float DistanceCurveEmission::EmissionRateValue(float rateModifier) {
    // The curve is read by the fraction of the distance gathered since the last emission: 2.75
    // units evaluates it at 0.75.
    return emissionRateCurve.Evaluate(std::fmod(distance, 1.0f)) * rateModifier;
}

// ---- ParticleSystemWrapper ----

ParticleSystemWrapper::ParticleSystemWrapper(const engine::Ref<engine::ParticleSystem>& system,
                                             const engine::AnimationCurve* rateCurve, bool subEmitterParticle)
    : particleSystem(system), isSubemitterParticle(subEmitterParticle) {
    // A null system leaves an empty wrapper; the methods test their references before using them,
    // so calls on it do nothing.
    if (!system) return;
    transform = system->transform();
    sceneObject = system->gameObject();
    if (transform) originalRotation = transform->rotation();
    // Size, speed and radius are captured before SetValues writes to the system, since all later
    // scaling starts from these values.
    startSizeCurve = MinMaxCurveWrapper(system->main().startSize);
    startSpeedCurve = MinMaxCurveWrapper(system->main().startSpeed);
    // A disabled shape is recorded as radius 0, so SetValues keeps writing 0 whatever the
    // modifier.
    startShapeSize = system->shape().enabled ? system->shape().radius : 0.0f;
    _emission = EmissionWrapper::ParticleSystemToEmissionWrapper(system, rateCurve);

    std::vector<engine::Ref<engine::ParticleSystem>> ownSubEmitters;
    for (const auto& entry : system->subEmitters().list) ownSubEmitters.push_back(entry.system);
    std::vector<engine::Ref<engine::ParticleSystem>> below;
    // The list starts with this system itself, which the loop skips; wrapping it again would
    // recurse without end.
    CollectSystems(transform, below);
    for (const auto& other : below) {
        if (other.get() == system.get()) continue;
        // Descendants get no rate curve, so their rule comes from their own emission settings.
        // Those this system lists as sub-emitters are flagged, which stops Play and Emit from
        // emitting on them directly.
        subEmitters.push_back(
            std::make_unique<ParticleSystemWrapper>(other, nullptr, IsSubEmitter(ownSubEmitters, other.get())));
    }
}

bool ParticleSystemWrapper::IsSubEmitter(const std::vector<engine::Ref<engine::ParticleSystem>>& subEmitterSystems,
                                         const engine::ParticleSystem* system) {
    for (const auto& s : subEmitterSystems) {
        if (s.get() == system) return true;
    }
    return false;
}

// Turns a rate into a whole number of particles. NaN, infinity and anything not above 0 give 0,
// and the cap at 100000 keeps the conversion to int in range. In the default rounding mode ties go
// to the even number: 2.5 gives 2 and 3.5 gives 4.
int ParticleSystemWrapper::PlayCount(float rateValue) {
    if (!std::isfinite(rateValue) || rateValue <= 0.0f) return 0;
    return static_cast<int>(std::nearbyint(std::min(rateValue, 100000.0f)));
}

// Writes absolute values worked out from the captured ones, so modifiers of 1 bring recorded
// constants and the radius back after a stronger or weaker effect.
void ParticleSystemWrapper::SetValues(float speedModifier, float sizeModifier, float shapeSizeModifier) {
    if (!particleSystem) return;
    particleSystem->main().startSpeed = startSpeedCurve.Get(speedModifier);
    particleSystem->main().startSize = startSizeCurve.Get(sizeModifier);
    particleSystem->shape().radius = startShapeSize * shapeSizeModifier;
}

// Emits a whole burst at once, taking the rate as the particle count: a stored rate of 10 with a
// modifier of 1.5 emits 15. The time or distance rule is not asked.
void ParticleSystemWrapper::Play(float rateModifier, float speedModifier, float sizeModifier,
                                 float shapeSizeModifier) {
    // The values go in before Emit so that the new particles can start with them. Flagged
    // sub-emitters get them too, although they emit nothing here.
    SetValues(speedModifier, sizeModifier, shapeSizeModifier);
    if (!isSubemitterParticle && particleSystem && _emission) {
        const int count = PlayCount(_emission->EmissionRateValue(rateModifier));
        if (count > 0) particleSystem->Emit(count);
    }
    for (auto& sub : subEmitters) sub->Play(rateModifier, speedModifier, sizeModifier, shapeSizeModifier);
}

void ParticleSystemWrapper::Emit(float rateModifier, float speedModifier, float sizeModifier,
                                 float shapeSizeModifier) {
    // ShouldEmit advances the rule's timer or distance, so ask it once per update. The modifiers
    // reach the system only when the rule fires; between emissions it keeps the earlier values.
    if (_emission && _emission->ShouldEmit(rateModifier)) {
        SetValues(speedModifier, sizeModifier, shapeSizeModifier);
        if (!isSubemitterParticle && particleSystem) particleSystem->Emit(1);
    }
    for (auto& sub : subEmitters) sub->Emit(rateModifier, speedModifier, sizeModifier, shapeSizeModifier);
}

void ParticleSystemWrapper::Emit(const engine::Vector3& position, const engine::Quaternion& rotation) {
    // Moving first lets a distance rule measure the step to this position in the Emit below.
    if (transform) transform->SetPositionAndRotation(position, rotation);
    Emit(1.0f, 1.0f, 1.0f, 1.0f);
}

// Switches the object off and on and then clears its particles. The object ends up active even if
// it was inactive before, and the nested wrappers are not visited.
void ParticleSystemWrapper::Reset() {
    if (!sceneObject) return;
    sceneObject->SetActive(false);
    sceneObject->SetActive(true);
    if (particleSystem) particleSystem->Clear(false);
}

void ParticleSystemWrapper::SetRotation(const engine::Quaternion& topRotation, const engine::Quaternion&) {
    // The parent must turn first, because that carries its children along; the loop then puts them
    // back to the world rotation recorded at construction.
    if (transform) transform->SetRotation(topRotation);
    for (auto& sub : subEmitters) {
        if (sub->transform) sub->transform->SetRotation(sub->originalRotation);
    }
}

void ParticleSystemWrapper::SetStartColor(const engine::Color& color, float blendAmount) {
    if (particleSystem) {
        // The blend starts from the current colour, so repeated calls add up: going from black to
        // white with 0.5 gives 0.5 and then 0.75. An amount of 1 replaces the colour.
        const engine::Color current = particleSystem->main().startColor.color();
        particleSystem->main().startColor.SetColor(engine::Color::Lerp(current, color, blendAmount));
    }
    for (auto& sub : subEmitters) sub->SetStartColor(color, blendAmount);
}

bool ParticleSystemWrapper::IsPlaying() const {
    if (particleSystem && particleSystem->isPlaying()) return true;
    for (const auto& sub : subEmitters) {
        if (sub->IsPlaying()) return true;
    }
    return false;
}

// ---- StrengthBasedParticleSystem ----

float StrengthBasedParticleSystem::Modifier(const engine::AnimationCurve& curve, float strength) {
    // An empty curve, or one that evaluates to NaN or infinity, counts as 1 and so leaves the
    // effect unscaled.
    if (curve.keys().empty()) return 1.0f;
    const float value = curve.Evaluate(strength);
    return std::isfinite(value) ? value : 1.0f;
}

// Passes on the settings but none of the running state: the new group starts without a holder, so
// Setup builds it a set of systems of its own.
std::unique_ptr<StrengthBasedParticleSystem> StrengthBasedParticleSystem::CreateInstance(
    const std::string& name, bool useTemplateLocalTransform) const {
    auto group = std::make_unique<StrengthBasedParticleSystem>();
    group->particleConfigurations = particleConfigurations;
    group->strengthToRateModifier = strengthToRateModifier;
    group->strengthToSpeedModifier = strengthToSpeedModifier;
    group->strengthToSizeModifier = strengthToSizeModifier;
    group->strengthToShapeSizeModifier = strengthToShapeSizeModifier;
    group->Setup(name, useTemplateLocalTransform);
    return group;
}

void StrengthBasedParticleSystem::Setup(const std::string& name, bool useTemplateLocalTransform) {
    // The holder doubles as the mark that setup has run; a second call changes nothing.
    if (transform) return;
    auto holder = engine::GameObject::Create(name.empty() ? "StrengthBasedParticleSystem" : name);
    transform = holder->transform();
    transform->SetPosition({0, -42, 0});
    _particleSystems.clear();
    if (!particleConfigurations) return;
    for (size_t i = 0; i < particleConfigurations->size(); ++i) {
        const auto& configuration = (*particleConfigurations)[i];
        // A curve without keys becomes null, which makes the wrapper take its rate from the
        // particle system instead.
        const engine::AnimationCurve* rateCurve =
            configuration.optionalEmissionRateCurve.keys().empty() ? nullptr : &configuration.optionalEmissionRateCurve;
        const auto& source = configuration.particleSystemTemplate;
        if (!source) {
            engine::Debug::LogError("particle group: configuration " + std::to_string(i) + " has no template");
            // Skipped configurations leave no gap in _particleSystems: if the second of three has
            // no template, the third ends up at index 1. SetRotation counts by those indices.
            continue;
        }
        auto copy = engine::Object::Instantiate(source, transform->position(), source->transform()->rotation());
        std::vector<engine::Ref<engine::ParticleSystem>> found;
        CollectSystems(copy->transform(), found);
        if (found.empty()) {
            engine::Debug::LogError("particle group: template " + source->name() + " holds no active particle system");
            engine::Object::DestroyImmediate(copy);
            continue;
        }
        // Only the first active system found is kept as the top one, with whatever lies beneath
        // it.
        auto system = found.front();
        auto systemTransform = system->transform();
        systemTransform->SetParent(transform, true);
        // When the system sits below the copy's root, the rest of the copy is discarded.
        // Reparenting has to come first, or the system would be destroyed along with it.
        if (system->gameObject() != copy) engine::Object::DestroyImmediate(copy);
        if (useTemplateLocalTransform) {
            auto t = source->transform();
            // The local pose comes from the template's root object, even when the kept system was
            // found on one of its children.
            systemTransform->SetLocalPosition(t->localPosition());
            systemTransform->SetLocalRotation(t->localRotation());
            systemTransform->SetLocalScale(t->localScale());
        } else {
            for (int c = 0; c < systemTransform->childCount(); ++c) {
                auto child = systemTransform->GetChild(c);
                auto childObject = child ? child->gameObject() : nullptr;
                if (childObject && childObject->name() == "pivot") {
                    // Shifts the system so that its "pivot" child lands on the holder, about which
                    // the group is then placed and turned. With holder and system at y = -42 and
                    // the pivot at -40, the system moves to -44 and the pivot to -42.
                    systemTransform->SetPosition(systemTransform->position() + transform->position() -
                                                 child->position());
                    break;
                }
            }
        }
        auto wrapper = std::make_unique<ParticleSystemWrapper>(system, rateCurve, false);
        // A blend amount of 0 keeps the template's own colours.
        if (configuration.colorBlendAmount > 0.0f) {
            wrapper->SetStartColor(configuration.customStartColor, configuration.colorBlendAmount);
        }
        _particleSystems.push_back(std::move(wrapper));
    }
}

bool StrengthBasedParticleSystem::IsPlaying() const {
    for (const auto& w : _particleSystems) {
        if (w->IsPlaying()) return true;
    }
    return false;
}

// The strength is turned into four modifiers once and shared by every system. All four curves must
// be set before Play or Emit, since they are dereferenced here; an empty curve is fine.
void StrengthBasedParticleSystem::Play(float strength) {
    const float rate = Modifier(*strengthToRateModifier, strength), speed = Modifier(*strengthToSpeedModifier, strength),
                size = Modifier(*strengthToSizeModifier, strength),
                shape = Modifier(*strengthToShapeSizeModifier, strength);
    for (auto& w : _particleSystems) w->Play(rate, speed, size, shape);
}

void StrengthBasedParticleSystem::Play(const engine::Vector3& position, const engine::Quaternion& rotation,
                                       float strength) {
    if (transform) transform->SetPositionAndRotation(position, rotation);
    // Reset has to come before Play, because it clears particles and would wipe out the new burst.
    Reset();
    Play(strength);
}

// Made for repeated calls during a continuous effect: each system's own rule decides whether this
// call emits, so a call may well produce nothing.
void StrengthBasedParticleSystem::Emit(float strength) {
    const float rate = Modifier(*strengthToRateModifier, strength), speed = Modifier(*strengthToSpeedModifier, strength),
                size = Modifier(*strengthToSizeModifier, strength),
                shape = Modifier(*strengthToShapeSizeModifier, strength);
    for (auto& w : _particleSystems) w->Emit(rate, speed, size, shape);
}

void StrengthBasedParticleSystem::Emit(const engine::Vector3& position, const engine::Quaternion& rotation,
                                       float strength) {
    // Unlike the placed Play, this does not reset, so particles already emitted live on. Moving
    // the holder carries the systems with it, which is the travel their distance rules measure.
    if (transform) transform->SetPositionAndRotation(position, rotation);
    Emit(strength);
}

void StrengthBasedParticleSystem::Reset() {
    for (auto& w : _particleSystems) w->Reset();
}

void StrengthBasedParticleSystem::SetRotation(const engine::Quaternion& topRotation,
                                              const engine::Quaternion& childRotation, int childCount) {
    // Negative counts are raised to 0 before the cast, as -1 would otherwise become a huge size_t
    // and select every system. With three systems, a childCount of 5 turns three and -1 turns
    // none.
    const size_t n = std::min(_particleSystems.size(), static_cast<size_t>(std::max(childCount, 0)));
    for (size_t i = 0; i < n; ++i) _particleSystems[i]->SetRotation(topRotation, childRotation);
}

void StrengthBasedParticleSystem::SetStartColor(const engine::Color& color) {
    // A blend of 1 replaces the colour outright, in nested systems as well.
    for (auto& w : _particleSystems) w->SetStartColor(color, 1.0f);
}

} // namespace Maroki
