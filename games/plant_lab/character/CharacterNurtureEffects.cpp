// The plant's nurture effects (CharacterNurtureEffects.h). The effects are the scene particle
// hub's, shared by every plant of the scene; those hung on this plant are freed when it goes.
#include "games/plant_lab/character/CharacterNurtureEffects.h"

#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/MaterialCache.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

namespace Gruvio {

using engine::Ref;
using engine::Vector3;
using Effect = std::shared_ptr<StrengthBasedParticleSystem>;

// Add writes the type, and CharacterPlant::Setup hands it back to the main plant of the next
// scene. WetTick reads the factor as the wetness.
NurtureEffectType NurtureEffects::SavedType = NurtureEffectType::None;
float NurtureEffects::factor = 0.0f;
void NurtureEffects::Reset() {
    SavedType = NurtureEffectType::None;
    factor = 0.0f;
}

namespace {

// Built for its side effect: initialising the constant registers the reset, so the carried state
// returns to None and 0 with the game's other statics.
const bool kNurtureEffectsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "plants: the carried nurture state", [] { NurtureEffects::Reset(); });

// Falls back to the plant's own transform, so callers get a place to hang or play an effect even
// on a plant without attachment points.
const Ref<engine::Transform> NurtureMainTransform(const CharacterPlant& plant) {
    if (plant.attachmentPoints && plant.attachmentPoints->mainParticleSystemAttachTransform)
        return plant.attachmentPoints->mainParticleSystemAttachTransform;
    return plant.transform();
}

const Ref<engine::Transform> NurtureTopTransform(const CharacterPlant& plant) {
    if (plant.attachmentPoints && plant.attachmentPoints->topParticleSystemAttachmentTransform)
        return plant.attachmentPoints->topParticleSystemAttachmentTransform;
    return plant.transform();
}

Ref<engine::Transform> NurtureBodyTransform(const CharacterPlant& plant) {
    return plant.body ? plant.body->transform() : plant.transform();
}

} // namespace

// The copied link would otherwise still name the template's plant.
void CharacterNurtureEffects::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(_character); }

// CharacterPlant::Setup calls this before it adds the saved effect, since Add needs the character,
// the hub and the configuration. The hub and the configuration may both stay null, which is why
// their users test them.
void CharacterNurtureEffects::Setup(const Ref<CharacterPlant>& character) {
    _character = character;
    _hub = ParticleSystemHub::Instance();
    // With no hub instance to be had, the plant's scene controller is asked for its own.
    if (!_hub && character && character->_sceneController)
        _hub = character->_sceneController->ParticleHub().As<ParticleSystemHub>();
    nurtureConfiguration = NurtureEffectsConfiguration::Get();
    if (!_hub)
        engine::Debug::LogWarning("[NurtureEffects] No particle hub in the scene: the nurture effects are not shown");
}

// Called from CharacterPlant::Destroy before the plant drops its links. Clearing the list keeps a
// second call from freeing the same effects again.
void CharacterNurtureEffects::Unsetup() {
    for (const auto& effect : _characterParentedParticles)
        if (effect) effect->Free();
    _characterParentedParticles.clear();
}

// Add picks the tick; until then the mode is None and the frame costs nothing.
void CharacterNurtureEffects::Tick() {
    switch (_nurtureTick) {
    case NurtureTick::Wet: WetTick(); break;
    case NurtureTick::Warm: WarmTick(); break;
    case NurtureTick::Speed: SpeedTick(); break;
    case NurtureTick::None: break;
    }
}

void CharacterNurtureEffects::ParentParticlesToTransform(const Effect& particles,
                                                         const Ref<engine::Transform>& parent) {
    // Recording the effect is what lets Unsetup give it back to the hub, so an effect parented
    // here needs no clean-up by the caller.
    if (!particles) return;
    _characterParentedParticles.push_back(particles);
    particles->transform()->SetParent(parent, true);
}

// A repeat of the current type returns at once, so the effects are not set up and the tint is not
// applied a second time. The type is stored here and in the class-wide state before the character
// is checked, so it is kept even when nothing can be shown.
void CharacterNurtureEffects::Add(NurtureEffectType type) {
    if (type == _nurtureEffect) return;
    _nurtureEffect = type;
    NurtureEffects::SavedType = type;
    if (!_character) return;
    auto& plant = *_character;
    // Without a hub only the particles are skipped; the tint, the speed boost and the tick mode
    // are still set.
    const bool effects = static_cast<bool>(_hub);
    switch (type) {
    case NurtureEffectType::Wet: {
        if (effects) {
            auto body = NurtureBodyTransform(plant);
            if (auto& drip = _hub->drippingParticleSystem) {
                drip->Setup("wetParticleSystem", false);
                ParentParticlesToTransform(drip, body);
                drip->Play(body->position(), NurtureMainTransform(plant)->rotation(), 1.0f);
            }
            if (auto& turn = _hub->drippingTurnParticleSystem) {
                turn->Setup("dripTurnFx", false);
                ParentParticlesToTransform(turn, body);
                TransformExtensions::ResetToPivot(*turn->transform());
            }
            if (_hub->puddlesParticleSystem) _hub->puddlesParticleSystem->Setup("puddleFx", false);
            if (_hub->bounceSplashParticleSystem) _hub->bounceSplashParticleSystem->Setup("bounceSplashFx", false);
        }
        // In the water tank the wet tint is left out, while the drips and the wet tick go on as
        // elsewhere.
        const bool inTank = plant._sceneController && plant._sceneController->SceneKind() == LabSceneKind::WaterTank;
        // The gradient and the factor are both sampled at their middle, so the tint does not
        // depend on the current wetness.
        if (!inTank && nurtureConfiguration)
            plant.SetTint(nurtureConfiguration->wetTintColorGradient.Evaluate(0.5f),
                          nurtureConfiguration->wetFactor.Evaluate(0.5f), 1.5f, 0.0f);
        _nurtureTick = NurtureTick::Wet;
        break;
    }
    case NurtureEffectType::Warm:
        if (effects) {
            InitWarmParticleSystem();
            InitWarmTrailParticleSystem();
        }
        _nurtureTick = NurtureTick::Warm;
        if (nurtureConfiguration)
            plant.SetTint(nurtureConfiguration->warmTintColor, nurtureConfiguration->maxWarmTintAmount, 10.0f,
                          nurtureConfiguration->greenTintAmountMultiplier);
        break;
    case NurtureEffectType::Fast:
        // CharacterPlant::NormalizedSpeed divides by maxSpeed times this, so the top of its scale
        // rises with the boost: at maxSpeed 2 a speed of 3 reads as 0.5.
        plant.speedBoostModifier = 3.0f;
        if (effects && _hub->speedParticleSystem) {
            auto& trail = _hub->speedParticleSystem;
            trail->Setup("SpeedTrail", false);
            ParentParticlesToTransform(trail, NurtureMainTransform(plant));
            trail->transform()->SetLocalPosition(Vector3(0.0f));
            trail->Emit(1.0f);
        }
        _nurtureTick = NurtureTick::Speed;
        break;
    case NurtureEffectType::None: break;
    }
}

// Null effects and a missing character pass straight through. The start colour goes into the
// configurations before Setup is called; without save data GetColorSet returns null and they keep
// the colour they have.
Effect CharacterNurtureEffects::InitWarm(const Effect& effect, const char* name) {
    if (!effect || !_character) return effect;
    if (const auto* set = _character->GetColorSet())
        for (auto& configuration : effect->particleConfigurations)
            configuration.customStartColor = MaterialCache::ToShaderColor((*set)[1]);
    effect->Setup(name, false);
    effect->transform()->SetParent(NurtureTopTransform(*_character), true);
    TransformExtensions::ResetToPivot(*effect->transform());
    return effect;
}

Effect CharacterNurtureEffects::InitWarmParticleSystem() {
    return _hub ? InitWarm(_hub->warmParticleSystem, "WarmParticleSystem") : nullptr;
}

Effect CharacterNurtureEffects::InitWarmTrailParticleSystem() {
    return _hub ? InitWarm(_hub->warmTrailParticleSystem, "WarmTrailParticleSystem") : nullptr;
}

std::function<bool()> EvolutionHooks::canEvolve;
std::function<bool()> EvolutionHooks::hasSpawnedSeed;
std::function<bool(const Ref<CharacterPlant>&, const EvolutionInfo&)> EvolutionHooks::evolve;
std::function<void(const Ref<CharacterPlant>&, const Vector3&, int)> EvolutionHooks::seedShouldSpawn;
std::function<bool()> EvolutionHooks::canSpawnSeed;

// Calling an empty std::function throws, so the hook is tested before it is asked. A scene without
// an evolution flow answers false here.
bool CharacterNurtureEffects::WillEvolve(NurtureEffectType type) const {
    if (!EvolutionHooks::canEvolve || !EvolutionHooks::canEvolve()) return false;
    return _character && _character->blueprint && _character->blueprint->WillEvolveFromEffectType(type);
}

void CharacterNurtureEffects::CheckForEvolution(NurtureEffectType type) {
    if (!EvolutionHooks::evolve || !_character || !_character->blueprint) return;
    // A missing hook counts as no seed spawned, so it does not hold the evolution back.
    if (EvolutionHooks::hasSpawnedSeed && EvolutionHooks::hasSpawnedSeed()) return;
    for (const auto& evolution : _character->blueprint->evolutions) {
        if (evolution.trigger != type) continue;
        // The first evolution with this trigger decides: the result is not looked at, so after a
        // refusal no later entry is tried.
        EvolutionHooks::evolve(_character, evolution);
        return;
    }
}

// Sound, poof and reaction are tested one by one, so a missing hub or reactor silences only its
// own part.
void CharacterNurtureEffects::PlayTrigger() {
    if (AudioHub::general) AudioManager::PlayEffect(AudioHub::general->plantLandsHard, 0.0f, -1.0f, -1.0f);
    if (_hub && _hub->nutritionTriggerParticles && _character) {
        _hub->nutritionTriggerParticles->Setup("SpeedPoof", false);
        _hub->nutritionTriggerParticles->Play(NurtureMainTransform(*_character)->position(),
                                              engine::Quaternion(1, 0, 0, 0), 1.0f);
    }
    if (_character && _character->characterReactor)
        _character->characterReactor->React(ReactionEnum::Surprised, 0.0f, -1.0f, false);
}

void CharacterNurtureEffects::OnJumpEnd() {
    if (_nurtureEffect != NurtureEffectType::Wet || !_hub || !_hub->bounceSplashParticleSystem || !_character) return;
    auto& plant = *_character;
    // The splash lies one unit ahead of the floor point and 0.3 further along z. Its strength is a
    // fifth of the jump's starting speed, so a start at 10 gives 2.
    const Vector3 at = plant.floorInfo.point + plant.transform()->forward() + Vector3(0.0f, 0.0f, 0.3f);
    _hub->bounceSplashParticleSystem->Play(at, engine::Quaternion(1, 0, 0, 0),
                                           glm::length(plant.jumpState.jumpStartVelocity) / 5.0f);
}

bool CharacterNurtureEffects::WetToySpawnDue(const Vector3& spot, const Vector3& lastSpawn, float chance) {
    // Works on squared distances and ignores the height. The limit is strict: a step of exactly 1
    // along x is not enough, while 1.2 gives 1.44 and passes.
    const float dx = spot.x - lastSpawn.x, dz = spot.z - lastSpawn.z;
    return dx * dx + dz * dz > 1.0f && chance > 0.95f;
}

// [SECTION] The ticks

void CharacterNurtureEffects::WetTick() {
    if (!_character) return;
    auto& plant = *_character;
    // e is half the collider's width and r a fresh random offset within it for this frame. Half of
    // r is used below, so drips and puddles stay within the middle half of the plant.
    const float e = plant.collider ? plant.collider->bounds().extents.x : 0.0f;
    const Vector3 right = plant.transform()->right();
    const float r = engine::Random::Range(-e, e);
    const float w = NurtureEffects::factor;
    // Scale and weight are touched only when the wetness has changed, because SetBodyScale also
    // moves the anchors and tells the legs.
    if (_nurtureFactor != w) {
        if (nurtureConfiguration) {
            const float f = nurtureConfiguration->wetnessToScaleCurve.Evaluate(w);
            // Blends from 1 to maxScale: with 1.5 and a curve value of 0.5 the body grows to 1.25.
            plant.SetBodyScale(Vector3(1.0f) + (maxScale - Vector3(1.0f)) * f);
        }
        // CharacterPlant::Tick adds this to the weight modifier, so a fully wet plant (1) counts
        // 0.7 more.
        plant.wetnessWeightModifier = 0.7f * w;
        _nurtureFactor = w;
    }
    if (!_hub) return;
    if (auto& drip = _hub->drippingParticleSystem; drip && drip->HasBeenInstantiated()) {
        auto holder = drip->transform();
        auto parent = holder->parent();
        const Vector3 base = parent ? parent->position() : holder->position();
        drip->Emit(base + right * (0.5f * r), holder->rotation(), w);
    }
    Vector3 v = plant.velocity;
    const float length = glm::length(v);
    // Only the direction is kept; a plant at rest gets a zero vector, which avoids a division by
    // zero.
    v = length > 0.00001f ? v / length : Vector3(0.0f);
    const float normalizedSpeed = plant.NormalizedSpeed();
    if (auto& turn = _hub->drippingTurnParticleSystem;
        turn && turn->HasBeenInstantiated() && normalizedSpeed > 0.1f && glm::dot(v, _prevVelocity) < 0.0f) {
        // A negative dot product means that the direction swung by more than 90 degrees since the
        // last frame. The burst leaves from the side the plant was heading for before the turn.
        // After a frame at rest the product is 0 and nothing bursts.
        auto holder = turn->transform();
        auto parent = holder->parent();
        const Vector3 base = parent ? parent->position() : holder->position();
        turn->Play(base + right * (0.5f * (_prevVelocity.x >= 0.0f ? e : -e)), holder->rotation(), normalizedSpeed);
    }
    // Stored before the puddle checks, which can return early; otherwise the next turn would be
    // compared with an old direction.
    _prevVelocity = v;
    auto& puddles = _hub->puddlesParticleSystem;
    if (!puddles || !plant.floorInfo.isMainFloor ||
        std::fabs(plant.transform()->position().y - plant.floorInfo.point.y) >= 5.5f)
        return;
    const Vector3 spot = plant.floorInfo.point + right * (0.5f * r);
    const float s = 1.8f * e;
    const float now = engine::Time::time();
    if (normalizedSpeed < 0.1f) {
        if (now - _lastPuddleSpawnTime > 2.0f) {
            // Setting the time back by up to 1.5 seconds varies the pause: the next puddle of a
            // standing plant comes between 0.5 and 2 seconds later.
            _lastPuddleSpawnTime = now - engine::Random::Range(0.0f, 1.5f);
            puddles->Play(spot, engine::Quaternion(1, 0, 0, 0), s);
        }
    } else {
        // Leaves about half a second to wait, so a plant that stops gets its first standing puddle
        // soon.
        _lastPuddleSpawnTime = now - 1.5f;
        // Splashes weaken with speed: at speed 1 half of s is left, and from speed 2 on nothing.
        puddles->Emit(spot, engine::Quaternion(1, 0, 0, 0), s * (1.0f - engine::Mathf::Clamp01(0.5f * plant.speed)));
        // Now and then a splash a step away from the last one grows a toy in the lab.
        if (plant._sceneController && WetToySpawnDue(spot, _lastMushroomSpawnPosition, engine::Random::value())) {
            plant._sceneController->ToyFromWetness(spot);
            // Moves only when a toy has grown, so the distance is measured from the last toy and
            // not from the last splash.
            _lastMushroomSpawnPosition = spot;
        }
    }
}

void CharacterNurtureEffects::WarmTick() {
    if (!_character || !_hub) return;
    auto& plant = *_character;
    // On the ground only the glow runs. Clearing the flag here lets the start sound play again at
    // the next take-off.
    if (!plant.IsInAirState()) {
        if (_hub->warmParticleSystem && _hub->warmParticleSystem->HasBeenInstantiated())
            _hub->warmParticleSystem->Emit(1.0f);
        _isWarmAndFlying = false;
        return;
    }
    const Vector3 at = plant.transform()->position();
    // Entered once per flight, on its first frame in the air.
    if (!_isWarmAndFlying) {
        _isWarmAndFlying = true;
        if (AudioHub::general) AudioManager::PlayEffect(AudioHub::general->plantWarmthStart, at, -1.0f, -1.0f);
    }
    const float m =
        plant.flyingMaxSpeed > 0.0f ? engine::Mathf::Clamp01(glm::length(plant.velocity) / plant.flyingMaxSpeed) : 0.0f;
    // The loop's handle is passed in and stored again every frame, so the sound follows the plant.
    // The last two values run from 0.1 to 1.0 and from 0.5 to 1.1 as the speed climbs to the
    // flying maximum.
    if (AudioHub::general)
        _warmFlyingLoop = AudioManager::PlayLoop(AudioHub::general->plantWarmthLoop, _warmFlyingLoop, at,
                                                 0.1f + 0.9f * m, 0.5f + 0.6f * m);
    if (_hub->warmTrailParticleSystem && _hub->warmTrailParticleSystem->HasBeenInstantiated())
        _hub->warmTrailParticleSystem->Play(plant.NormalizedSpeed());
}

void CharacterNurtureEffects::SpeedTick() {
    if (!_character) return;
    auto& plant = *_character;
    if (_hub && _hub->speedParticleSystem && _hub->speedParticleSystem->HasBeenInstantiated())
        _hub->speedParticleSystem->Emit(1.0f);
    // The trail is emitted in the air as well, but the swish is fed only on the ground.
    if (plant.IsInAirState() || !AudioHub::general) return;
    const float n = plant.NormalizedSpeed();
    _speedLoop = AudioManager::PlayLoop(AudioHub::general->plantSpeedSwish, _speedLoop, plant.transform()->position(),
                                        n, 0.7f + 0.4f * engine::Mathf::Clamp01(n));
}

} // namespace Gruvio
