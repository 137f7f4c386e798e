// StrengthBasedParticleSystem: one effect of the lab (footstep dust, drips, puddles, the warm glow,
// speed trails, crumbs, splashes) made of one or more particle systems whose burst size, start
// speed, start size and shape radius all follow one strength value through four curves (a curve
// without keys means a modifier of 1). The effect is built lazily under a holder object the first
// time it is used, then played as a burst (Play), emitted one particle at a time paced by time or
// by distance travelled (Emit), looped, played once with the templates' own emission, or parked
// at (0, -42, 0) inactive (Free).
//
// ParticleSystemWrapper wraps one particle system instance: it keeps the authored start speed,
// start size and shape radius so that modifiers are applied again and again without drift, and it
// decides, for continuous emission, when the next single particle is due (its EmissionWrapper).
// The other active systems of an instance's hierarchy are wrapped as its sub-wrappers; a system
// that the wrapped one lists as a sub-emitter never emits by itself.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/MinMaxCurve.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Gruvio {

// One particle system of an effect, as authored.
struct GAMES_PLANT_LAB_API ParticleSystemConfiguration {
    engine::Ref<engine::ParticleSystem> particleSystemPrefab;
    engine::Color customStartColor = engine::Color::white();
    // Above 0 the start colour is blended that far toward customStartColor.
    float colorBlendAmount = 0.0f;
    // Used when it has at least one key: the rate by the time (or distance) within a unit.
    engine::AnimationCurve optionalEmissionRateCurve;
};

// When the next single particle of a continuous emission is due.
class GAMES_PLANT_LAB_API EmissionWrapper {
public:
    virtual ~EmissionWrapper() = default;

    engine::Ref<engine::ParticleSystem> particleSystem;
    float emissionRateValue = 0.0f;
    std::optional<engine::AnimationCurve> emissionRateCurve;

    // The emission wrapper the system's authored emission asks for (see the .cpp).
    static std::unique_ptr<EmissionWrapper> ParticleSystemToEmissionWrapper(
        const engine::Ref<engine::ParticleSystem>& system, const engine::AnimationCurve* rateCurve);
    void Init(const engine::Ref<engine::ParticleSystem>& system, float value, const engine::AnimationCurve* curve);

    // Never due in the base.
    virtual bool ShouldEmit(float rateModifier);
    virtual float EmissionRateValue(float rateModifier);
};

// Due when more than 1 / rate seconds passed since the last emission.
class GAMES_PLANT_LAB_API TimeValueEmission : public EmissionWrapper {
public:
    float lastEmitTime = 0.0f;
    bool ShouldEmit(float rateModifier) override;
};

// The rate read from the curve at the game time modulo 1.
class GAMES_PLANT_LAB_API TimeCurveEmission : public TimeValueEmission {
public:
    float EmissionRateValue(float rateModifier) override;
};

// Due when the system moved more than 1 / rate units since the last emission.
class GAMES_PLANT_LAB_API DistanceValueEmission : public EmissionWrapper {
public:
    float totalDistance = 0.0f;
    float distance = 0.0f;
    // Starts at the origin, so the first check of a system away from it is due at once.
    engine::Vector3 prevPos{0.0f};
    bool ShouldEmit(float rateModifier) override;
};

// The rate read from the curve at the distance since the last emission modulo 1.
class GAMES_PLANT_LAB_API DistanceCurveEmission : public DistanceValueEmission {
public:
    float EmissionRateValue(float rateModifier) override;
};

class GAMES_PLANT_LAB_API ParticleSystemWrapper {
public:
    // An authored start value kept, so that a multiplier is applied to it and not to the last result.
    struct GAMES_PLANT_LAB_API MinMaxCurveWrapper {
        engine::MinMaxCurve curve;
        float _originalConstant = 0.0f;
        float _originalConstantMax = 0.0f;
        MinMaxCurveWrapper() = default;
        explicit MinMaxCurveWrapper(const engine::MinMaxCurve& authored);
        // Constants times m; curve modes take m as their multiplier.
        engine::MinMaxCurve Get(float multiplier) const;
    };

    ParticleSystemWrapper(const engine::Ref<engine::ParticleSystem>& system, const engine::AnimationCurve* rateCurve,
                          bool isSubEmitterParticleSystem);

    engine::Ref<engine::ParticleSystem> particleSystem;
    std::unique_ptr<EmissionWrapper> _emission;
    MinMaxCurveWrapper startSizeCurve;
    MinMaxCurveWrapper startSpeedCurve;
    float startShapeSize = 0.0f;
    bool isSubemitterParticle = false;
    std::vector<std::unique_ptr<ParticleSystemWrapper>> subEmitters;

    // A burst of the emission's value (times the rate modifier, rounded half to even).
    void Play(float rateModifier, float speedModifier, float sizeModifier, float shapeSizeModifier);
    // One continuous-emission step: a single particle when one is due.
    void Emit(float rateModifier, float speedModifier, float sizeModifier, float shapeSizeModifier);
    void Emit(const engine::Vector3& position, const engine::Quaternion& rotation);
    void SetValues(float speedModifier, float sizeModifier, float shapeSizeModifier);
    void SetStartColor(const engine::Color& color, float blendAmount);
    // The start colour's pair: colors[0] and a random one of the others. Fewer than two colours
    // change nothing (logged).
    void SetStartColors(const std::vector<engine::Color>& colors);
    static bool IsSubEmitter(const engine::ParticleSystem::SubEmittersModule& module,
                             const engine::ParticleSystem* system);
};

class GAMES_PLANT_LAB_API StrengthBasedParticleSystem {
public:
    // The name a holder gets when none is given.
    static constexpr const char* kDefaultHolderName = "StrengthBasedParticleSystem";
    // Where a holder waits while it is not in use.
    static inline const engine::Vector3 kParkedPosition{0.0f, -42.0f, 0.0f};

    StrengthBasedParticleSystem() = default;
    // A copy takes the authored configurations and curves, not the holder: it builds its own.
    StrengthBasedParticleSystem(const StrengthBasedParticleSystem& other);
    StrengthBasedParticleSystem& operator=(const StrengthBasedParticleSystem& other);

    std::vector<ParticleSystemConfiguration> particleConfigurations;
    engine::AnimationCurve strengthToRateModifier;
    engine::AnimationCurve strengthToSpeedModifier;
    engine::AnimationCurve strengthToSizeModifier;
    engine::AnimationCurve strengthToShapeSizeModifier;

    // The holder's transform, setting the effect up (unnamed) first when there is none.
    engine::Ref<engine::Transform> transform();
    // Builds the holder on first use (or after it was destroyed with a parent), or re-activates an
    // inactive one; an active holder is left as it is, whatever the name.
    void Setup(const std::string& name = std::string(), bool usePrefabLocalTransform = false);
    // A new effect with this one's configurations and curves, set up at once under `name`.
    std::shared_ptr<StrengthBasedParticleSystem> CreateInstance(const std::string& name,
                                                                bool usePrefabLocalTransform) const;
    bool HasBeenInstantiated() const;

    void Play(float strength);
    void Emit(float strength);
    void Play(const engine::Vector3& position, const engine::Quaternion& rotation, float strength);
    void Emit(const engine::Vector3& position, const engine::Quaternion& rotation, float strength);
    // Every system with its children on its own authored emission.
    void PlayOnce(const engine::Vector3& position, const engine::Quaternion& rotation);
    void Loop(const engine::Vector3& position, const engine::Quaternion& rotation, bool isLooping);
    void SetColors(const std::vector<engine::Color>& colors);
    // Parks the holder inactive at kParkedPosition.
    void Free();

    // The wrappers, in configuration order (tests and the developer meters read them).
    const std::vector<std::unique_ptr<ParticleSystemWrapper>>& particleSystems() const { return _particleSystems; }

    // The modifier a curve gives for a strength: 1 without keys.
    static float Modifier(const engine::AnimationCurve& curve, float strength);

private:
    void MoveHolder(const engine::Vector3& position, const engine::Quaternion& rotation);

    engine::Ref<engine::Transform> _transform;
    std::vector<std::unique_ptr<ParticleSystemWrapper>> _particleSystems;
};

} // namespace Gruvio
