// CharacterNurtureEffects: a plant's current nurture effect (a component on the plant's root): wet
// from the water tank (drips, a drip burst on turning, puddles, a splash on landing, swelling and a
// blue tint), warm from the grow light (a glow, a hot trail and its sound in flight, a warm tint)
// or fast from the nutrition station (a speed trail and swish, three times the speed). Set up with
// the plant, ticked by it; the carried state lives in NurtureEffects (class-wide), so the main
// plant comes back to the lab still wet or warm.
//
// Without the configuration asset or the scene's particle hub the tint, the swelling and the
// effects are skipped (logged once at set-up); the type is still kept.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/catalogue/NurtureEffectsConfiguration.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace Gruvio {

class CharacterPlant;
class ParticleSystemHub;
class StrengthBasedParticleSystem;

// The nurture state carried between the lab's scenes.
struct GAMES_PLANT_LAB_API NurtureEffects {
    static NurtureEffectType SavedType;
    static float factor;
    static void Reset();
};

// The scene's evolution flow, as the plant reaches it: filled by the scenes, empty where no scene
// holds a flow (then nothing evolves).
struct GAMES_PLANT_LAB_API EvolutionHooks {
    // Whether the flow could start now (it runs in None or ZoomIn while no seed exists).
    static std::function<bool()> canEvolve;
    static std::function<bool()> hasSpawnedSeed;
    // Starts the flow for the plant and the evolution; false when it was refused.
    static std::function<bool(const engine::Ref<CharacterPlant>&, const EvolutionInfo&)> evolve;
    // The plant's spit (0) or fart (1) clip reached the seed's moment, at that point.
    static std::function<void(const engine::Ref<CharacterPlant>&, const engine::Vector3&, int)> seedShouldSpawn;
    // Whether the scene's flow takes a seed from those clips at all (a scene that plays them for
    // its own ends, as the cloning station, turns it off).
    static std::function<bool()> canSpawnSeed;
};

class GAMES_PLANT_LAB_API CharacterNurtureEffects : public engine::Component {
public:
    enum class NurtureTick { None, Wet, Warm, Speed };

    engine::Ref<CharacterPlant> _character;
    engine::Ref<ParticleSystemHub> _hub;
    engine::Ref<NurtureEffectsConfiguration> nurtureConfiguration;
    NurtureTick _nurtureTick = NurtureTick::None;
    NurtureEffectType _nurtureEffect = NurtureEffectType::None;
    float _nurtureFactor = 0.0f;
    engine::Vector3 maxScale{1.5f};
    engine::Vector3 _prevVelocity{0.0f};
    float _lastPuddleSpawnTime = 0.0f;
    engine::Vector3 _lastMushroomSpawnPosition{0.0f};
    engine::Ref<SASource> _speedLoop;
    engine::Ref<SASource> _warmFlyingLoop;
    bool _isWarmAndFlying = false;
    std::vector<std::shared_ptr<StrengthBasedParticleSystem>> _characterParentedParticles;

    void OnAfterInstantiate(const engine::CloneMap& map) override;
    void Setup(const engine::Ref<CharacterPlant>& character);
    // Frees every effect hung on the plant.
    void Unsetup();
    void Tick();
    // Switches the plant to the effect (nothing when it is the current one).
    void Add(NurtureEffectType type);
    bool HasNurtureEffect(NurtureEffectType type) const { return _nurtureEffect == type; }
    // The scene's flow could start now and the plant's blueprint evolves from the type.
    bool WillEvolve(NurtureEffectType type) const;
    // With a flow that has not spawned its seed: starts it with the blueprint's first evolution of
    // that trigger (nothing without one).
    void CheckForEvolution(NurtureEffectType type);
    void CheckForEvolutionAnticipation(NurtureEffectType, float) {}
    // The moment a nurture takes hold: a thump, a poof and a surprised plant.
    void PlayTrigger();
    std::shared_ptr<StrengthBasedParticleSystem> InitWarmParticleSystem();
    std::shared_ptr<StrengthBasedParticleSystem> InitWarmTrailParticleSystem();
    void ParentParticlesToTransform(const std::shared_ptr<StrengthBasedParticleSystem>& particles,
                                    const engine::Ref<engine::Transform>& parent);
    // The splash of a wet landing.
    void OnJumpEnd();
    // Whether a wet walking splash at spot grows a toy: more than 1 unit across the floor from where
    // the last one grew, and a chance (a number in [0, 1)) above 0.95.
    static bool WetToySpawnDue(const engine::Vector3& spot, const engine::Vector3& lastSpawn, float chance);

private:
    void WetTick();
    void WarmTick();
    void SpeedTick();
    std::shared_ptr<StrengthBasedParticleSystem> InitWarm(const std::shared_ptr<StrengthBasedParticleSystem>& effect,
                                                          const char* name);
};

} // namespace Gruvio
