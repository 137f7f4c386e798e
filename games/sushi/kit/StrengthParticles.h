// Strength-based particle groups: a set of particle systems copied from authored templates whose
// emission rate, start speed, start size and shape radius all follow one strength value through
// four curves (a curve without keys gives the multiplier 1), emitting by time or by distance.
//
//   StrengthBasedParticleSystem  the group: Setup copies every template under one holder object
//   ParticleSystemConfiguration  one member: its template, start colour blend, optional rate curve
//   ParticleSystemWrapper        drives one system and the systems below it
//   MinMaxCurveWrapper           a start value scaled from what it was at construction
//   EmissionWrapper              the emission rule: by time or distance, a fixed rate or a curve
//
// Play emits the rate value at once (rounded to the nearest integer, halves to the even one: 2.5
// gives 2, 3.5 gives 4); Emit sends one particle when the rule says it is time. A system with no
// rate over time but bursts takes the first burst's middle count (3 to 6 gives 4).
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/MinMaxCurve.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Maroki {

struct GAMES_SUSHI_API ParticleSystemConfiguration {
    engine::Ref<engine::GameObject> particleSystemTemplate;
    engine::Color customStartColor{1, 1, 1, 1};
    float colorBlendAmount = 0.0f;
    engine::AnimationCurve optionalEmissionRateCurve;
};

class GAMES_SUSHI_API MinMaxCurveWrapper {
public:
    MinMaxCurveWrapper() = default;
    explicit MinMaxCurveWrapper(const engine::MinMaxCurve& setting);
    // The setting scaled by m from its value at construction (constants, or the curves' multiplier).
    const engine::MinMaxCurve& Get(float m);

    engine::MinMaxCurve curve;
    float _originalConstant = 0.0f, _originalConstantMax = 0.0f, _originalMultiplier = 1.0f;
};

class GAMES_SUSHI_API EmissionWrapper {
public:
    virtual ~EmissionWrapper() = default;
    // The rule for a system: a rate curve gives the curve kinds (rate value 1); else the rate over
    // time's upper constant, or the first burst's middle count when that is 0; by distance when the
    // system's rate over distance is not 0.
    static std::unique_ptr<EmissionWrapper> ParticleSystemToEmissionWrapper(
        const engine::Ref<engine::ParticleSystem>& particleSystem, const engine::AnimationCurve* rateCurve);
    void Init(const engine::Ref<engine::ParticleSystem>& system, float value, const engine::AnimationCurve* curve);
    virtual bool ShouldEmit(float rateModifier);
    virtual float EmissionRateValue(float rateModifier);

    engine::Ref<engine::ParticleSystem> particleSystem;
    float emissionRateValue = 0.0f;
    bool hasEmissionRateCurve = false;
    engine::AnimationCurve emissionRateCurve;
};

class GAMES_SUSHI_API TimeValueEmission : public EmissionWrapper {
public:
    bool ShouldEmit(float rateModifier) override;
    float lastEmitTime = 0.0f;
};
class GAMES_SUSHI_API TimeCurveEmission : public TimeValueEmission {
public:
    float EmissionRateValue(float rateModifier) override;
};
class GAMES_SUSHI_API DistanceValueEmission : public EmissionWrapper {
public:
    bool ShouldEmit(float rateModifier) override;
    float totalDistance = 0.0f, distance = 0.0f;
    engine::Vector3 prevPos{0.0f};
};
class GAMES_SUSHI_API DistanceCurveEmission : public DistanceValueEmission {
public:
    float EmissionRateValue(float rateModifier) override;
};

class GAMES_SUSHI_API ParticleSystemWrapper {
public:
    ParticleSystemWrapper(const engine::Ref<engine::ParticleSystem>& system, const engine::AnimationCurve* rateCurve,
                          bool subEmitterParticle);

    static bool IsSubEmitter(const std::vector<engine::Ref<engine::ParticleSystem>>& subEmitterSystems,
                             const engine::ParticleSystem* system);
    void SetValues(float speedModifier, float sizeModifier, float shapeSizeModifier);
    void Play(float rateModifier, float speedModifier, float sizeModifier, float shapeSizeModifier);
    void Emit(float rateModifier, float speedModifier, float sizeModifier, float shapeSizeModifier);
    void Emit(const engine::Vector3& position, const engine::Quaternion& rotation);
    void Reset();
    void SetRotation(const engine::Quaternion& topRotation, const engine::Quaternion& childRotation);
    void SetStartColor(const engine::Color& color, float blendAmount);
    bool IsPlaying() const;
    // The particles Play sends at once for a rate value: rounded, halves to the even one.
    static int PlayCount(float rateValue);

    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::GameObject> sceneObject;
    std::unique_ptr<EmissionWrapper> _emission;
    MinMaxCurveWrapper startSizeCurve, startSpeedCurve;
    float startShapeSize = 0.0f;
    engine::Quaternion originalRotation{1, 0, 0, 0};
    bool isSubemitterParticle = false;
    std::vector<std::unique_ptr<ParticleSystemWrapper>> subEmitters;
};

class GAMES_SUSHI_API StrengthBasedParticleSystem {
public:
    // Authored (shared with the groups CreateInstance makes).
    std::shared_ptr<std::vector<ParticleSystemConfiguration>> particleConfigurations =
        std::make_shared<std::vector<ParticleSystemConfiguration>>();
    std::shared_ptr<engine::AnimationCurve> strengthToRateModifier = std::make_shared<engine::AnimationCurve>();
    std::shared_ptr<engine::AnimationCurve> strengthToSpeedModifier = std::make_shared<engine::AnimationCurve>();
    std::shared_ptr<engine::AnimationCurve> strengthToSizeModifier = std::make_shared<engine::AnimationCurve>();
    std::shared_ptr<engine::AnimationCurve> strengthToShapeSizeModifier = std::make_shared<engine::AnimationCurve>();

    // Made by Setup.
    engine::Ref<engine::Transform> transform;
    std::vector<std::unique_ptr<ParticleSystemWrapper>> _particleSystems;

    // A new group sharing this one's curves and configurations, already set up.
    std::unique_ptr<StrengthBasedParticleSystem> CreateInstance(const std::string& name,
                                                                bool useTemplateLocalTransform) const;
    // Copies every template under a new holder at (0, -42, 0); nothing once set up. A template
    // without an active particle system is skipped and logged.
    void Setup(const std::string& name, bool useTemplateLocalTransform);
    bool IsPlaying() const;
    void Play(float strength);
    void Play(const engine::Vector3& position, const engine::Quaternion& rotation, float strength);
    void Emit(float strength);
    void Emit(const engine::Vector3& position, const engine::Quaternion& rotation, float strength);
    void Reset();
    void SetRotation(const engine::Quaternion& topRotation, const engine::Quaternion& childRotation, int childCount);
    void SetStartColor(const engine::Color& color);
    // The multiplier of a strength curve (1 without keys; a value that is not a number counts as 1).
    static float Modifier(const engine::AnimationCurve& curve, float strength);
};

} // namespace Maroki
