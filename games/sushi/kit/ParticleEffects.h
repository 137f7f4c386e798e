// The restaurant's particle effects: one pool of particle systems per effect type, handed out in
// turn (a pool of 3 gives 1, 2, 0, 1, ...), the kitchen tools' systems (one per template, shared by
// every tool that uses it, with a colour that keeps each system's own opacity and an emission
// throttle), and the projection of a world point onto a tool's plane through the main camera.
//
// The manager needs an authored pool for every effect type (value order, None first): fewer is
// refused with a clear error at set-up, and the types without a pool give none and play nothing;
// a pool whose size is below 1 or whose template has no particle system is refused the same way.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/MinMaxCurve.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Maroki {

struct FoodBlueprint;

enum class EffectType {
    None = 0,
    SlicingToolFoodBits = 1,
    TrashCanThrowFood = 2,
    ShapeMachineSpawnFood = 3,
    ShapeMachineShredFood = 4,
    CharacterEatingFood = 5,
    FoodHeat = 6,
    FoodHeatOilBubbles = 7,
    CharacterEarSmoke = 8,
    CharacterSweat = 9,
    PhoneFlash = 10,
    FinishRollSmoke = 11,
    ShapeMachineNoFoodSmoke = 12,
};
inline constexpr int kEffectTypeCount = 13;

class GAMES_SUSHI_API ParticleFx {
public:
    EffectType effectType = EffectType::None;
    engine::Ref<engine::GameObject> effectTemplate;
    int poolAmount = 1;

    // Copies the template poolAmount times under `parent`; false (nothing made) when it cannot.
    bool Setup(const engine::Ref<engine::Transform>& parent);
    bool IsPooled() const { return !_pool.empty(); }
    // The next system in turn; none for a pool that was refused.
    engine::Ref<engine::ParticleSystem> GetParticleSystem();
    // The next system, moved (and turned); started unless it already plays.
    void Play(const engine::Vector3& position);
    void Play(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Emits at once from the pool's element poolIndex (limited to the pool), the cursor untouched.
    void Emit(const engine::Vector3& position, int count, int poolIndex);
    // Tints and resizes element 0 for good, then emits from it.
    void Emit(const engine::Vector3& position, int count, const engine::Color& color, float size);
    // Emits at once from the pool's element poolIndex (limited to the pool) with the emission's own
    // overrides (place, speed, size, colour, life as the parameters set them), the cursor untouched.
    void Emit(const engine::ParticleSystem::EmitParams& emitParameters, int count, int poolIndex);
    void StopPool();
    int TimesCalledThisFrame() const { return _timesCalledThisFrame; }
    void ResetTimesCalled() {
        _index = 0;
        _timesCalledThisFrame = 0;
    }
    int Index() const { return _index; }
    const std::vector<engine::Ref<engine::ParticleSystem>>& Pool() const { return _pool; }

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _pool;
    int _index = 0;
    int _timesCalledThisFrame = 0;
    engine::MinMaxCurve _originalStartSize{1.0f};
};

class GAMES_SUSHI_API ToolParticleSystem {
public:
    ToolParticleSystem(engine::Ref<engine::ParticleSystem> root, engine::Ref<engine::GameObject> originalTemplate);
    const engine::Ref<engine::GameObject>& originalTemplate() const { return _originalTemplate; }
    // Every system's start colour takes the colour's red, green and blue and keeps its own alpha.
    void SetColor(const engine::Color& color);
    void SetPosition(const engine::Vector3& position);
    engine::Vector3 GetPosition() const;
    bool isPlaying() const;
    void Play();
    void Stop();
    // Emits from every system unless more than maxEmitCountPerInterval went out within the last
    // 10 frames (one a frame: frames 0, 1, 11, 12, 22, ...).
    void Emit(int count);
    int maxEmitCountPerInterval = 1;
    const std::vector<engine::Ref<engine::ParticleSystem>>& Systems() const { return _subParticlesSystem; }

private:
    engine::Ref<engine::GameObject> _originalTemplate;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::vector<engine::Ref<engine::ParticleSystem>> _subParticlesSystem;
    std::vector<float> _originalOpacities;
    int _lastEmitedFrameCount = -1;
    int _emitCount = 0;
};

class GAMES_SUSHI_API ParticleEffectsManager : public MasterBehaviour {
public:
    ParticleEffectsManager() = default;
    ParticleEffectsManager(const ParticleEffectsManager& o)
        : MasterBehaviour(o), particleFx(o.particleFx), mainCamera(o.mainCamera) {}

    // Authored: entry i serves the type of value i.
    std::vector<ParticleFx> particleFx;
    // The camera of the projection (the camera manager's); the scene's main camera when empty.
    engine::Ref<engine::Camera> mainCamera;

    // The pool of that type; none (logged once per type) when it was not authored or refused.
    ParticleFx* GetParticleFx(EffectType type);
    void PlayParticleFx(EffectType type, const engine::Vector3& position);
    void PlayParticleFx(EffectType type, const engine::Vector3& position, const engine::Quaternion& rotation);
    void Emit(EffectType type, const engine::Vector3& position, int count);
    void Emit(EffectType type, const engine::Vector3& position, int count, const engine::Color& color, float size);
    // One shared system per template (sets the manager up first when a tool comes before it); none
    // for no template or one without a particle system.
    std::shared_ptr<ToolParticleSystem> InstantiateToolParticles(
        const engine::Ref<engine::GameObject>& particleTemplate);
    // The main camera's ray through the point's screen position, met with the plane n . p + d = 0;
    // the ray's origin when it runs along the plane.
    engine::Vector3 WorldPositionToParticlePlane(const engine::Vector3& worldPos, const engine::Plane& plane) const;
    // A copy of the system's object parked at (0, -666, 0) under the manager (world placement kept),
    // listed with the manager's copies; none for no system.
    engine::Ref<engine::ParticleSystem> Instantiate(const engine::Ref<engine::ParticleSystem>& particleSystem);
    bool IsSetUp() const { return static_cast<bool>(_transform); }
    // The manager of the running restaurant, from its wake until it is un-set up or destroyed;
    // none otherwise (the floors that fire effects reach it here, and fire nothing without it).
    static engine::Ref<ParticleEffectsManager> Current();
    void Awake() override;

protected:
    void Setup() override;
    void Unsetup() override;

private:
    void SetUpPools();
    std::vector<std::shared_ptr<ToolParticleSystem>> _toolParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> _copies;
    engine::Ref<engine::Transform> _transform;
    std::vector<bool> _refusalLogged;
};

// A particle system that ends its particles a moment before their time and reports each one, for
// the messes foods leave (what a mess then shows is for the food to decide; for now its place is
// logged).
class GAMES_SUSHI_API MessyParticles : public MasterBehaviour {
public:
    MessyParticles() = default;
    MessyParticles(const MessyParticles& o) : MasterBehaviour(o) {}

    // Places and turns the system, then emits that many particles at once.
    void Emit(int particleCount, const engine::Vector3& position, const engine::Quaternion& rotation);
    // A particle that is about to end: its place goes to the log.
    void EmitMessy(const engine::ParticleSystem::Particle& particle);
    int messesReported() const { return _messes; }

protected:
    void Setup() override;
    void Tick() override;

private:
    engine::Ref<engine::ParticleSystem> _ownParticleSystem;
    engine::Ref<engine::Transform> _ownTransform;
    std::vector<engine::ParticleSystem::Particle> _particleBuffer;
    int _messes = 0;
};

// One messy-particle copy per food blueprint (blueprints are matched by identity).
class GAMES_SUSHI_API MessyParticleManager : public MasterBehaviour {
public:
    struct MessyParticleItem {
        engine::Ref<engine::GameObject> messyParticleTemplate; // carries a MessyParticles
        std::shared_ptr<const FoodBlueprint> foodBlueprint;
        engine::Ref<MessyParticles> messyParticleInstance; // the copy made at set-up
    };
    MessyParticleManager() = default;
    MessyParticleManager(const MessyParticleManager& o) : MasterBehaviour(o), messyParticles(o.messyParticles) {}

    std::vector<MessyParticleItem> messyParticles;
    // The copy of the first item of that blueprint; none when there is none.
    MessyParticles* BlueprintToMessyParticles(const FoodBlueprint* foodBlueprint) const;

protected:
    void Setup() override;
};

} // namespace Maroki
