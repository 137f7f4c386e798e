// The condiments: bottles standing in the tray's condiments section. A finger lifts one (it grows
// a little and tips over), carries it over the scene on a damped spring (never faster than 300
// units a second) and shakes it: by turning from moving down to moving up, or by holding still
// for about two seconds. Each shake sprays one burst of its particles at 65 % of the shake, and
// every particle that hits a food seasons it (its taste amounts and, for most condiments, a tint of
// the drops' colour on the food). Let go, the bottle flies back to its place and bounces there,
// harder the further it came from. The lift, put-back and shake sounds are the tray's. Held, it
// is drawn on the tray's layer for held objects, over the tray's rows; let go, on the condiments'
// own layer again. Its motions are the game's authored condiment curves where there are any.
//
// CondimentParticles: how a bottle's spray looks and flies. CondimentCollisionDetection: on each
// pooled spray system, it hands each hit to the food hit, or, for other objects, to the current
// station when the station wants such hits.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/kit/Lifecycle.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/MinMaxCurve.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <functional>
#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
} // namespace engine

namespace Maroki {

class CondimentsTray;
class FoodManager;
class TrayAudioController;

struct CondimentParticles {
    // The template system (bottles sharing it share one pooled system).
    engine::Ref<engine::GameObject> particleSystemPrefab;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::MinMaxCurve emitCount{12.0f};
    engine::MinMaxCurve emitSpeed{1.0f};
    float emitRadius = 0.05f;
    float gravityFactor = 1.0f;
    bool splatFood = true;
};

// Three curves read together (x, y, z) over seconds; with a time curve, the three are read at its
// value for the seconds instead (the game's authored form: the time curve's length is the motion's).
struct GAMES_SUSHI_API Vector3Curve {
    engine::AnimationCurve time, x, y, z;
    engine::Vector3 Evaluate(float t) const {
        const float tau = time.keys().empty() ? t : time.Evaluate(t);
        return {x.Evaluate(tau), y.Evaluate(tau), z.Evaluate(tau)};
    }
    float Duration() const;
    // Takes the authored curve when it has a time curve of some length; else keeps its own.
    bool Take(const NormalizedVector3AnimationCurve& authored);
};

class GAMES_SUSHI_API CondimentBottle : public MasterBehaviour {
public:
    CondimentBottle() = default;
    CondimentBottle(const CondimentBottle& o) : MasterBehaviour(o), condiment(o.condiment), particles(o.particles) {}

    // What it is and what a drop of it does to a food (type, tastes, tint).
    Condiment condiment;
    CondimentParticles particles;
    engine::Ref<engine::BoxCollider> touchCollider;
    engine::Ref<engine::Transform> moveRotatePivot; // moved and turned while carried
    engine::Ref<engine::Transform> scalePivot;      // scaled and bounced
    engine::Ref<engine::Transform> spout;           // where the spray comes out (under scalePivot)
    // The shaken pose, and the tilt of a lifted bottle (Euler degrees).
    engine::Quaternion shakeRotation = engine::Quat::Euler(0.0f, 0.0f, 160.0f);
    engine::Vector3 pickUpRotation{0.0f, 0.0f, 25.0f};
    CondimentsTray* tray = nullptr;
    TrayAudioController* sounds = nullptr;
    // The game's condiment motions (lift, shake, fly back, bounce; the food manager's hub's when
    // left empty); set-up reads each one authored and keeps its built-in one for any that is not.
    const curve_groups::Condiments* curves = nullptr;
    // Told each time a finger picks it up (the play statistics count the uses of each kind).
    std::function<void(Condiment::CondimentType)> onUsed;

    Condiment::CondimentType type() const { return condiment.type; }

    void UpdatePosition(const engine::Vector3& position);
    bool HasCollider(const engine::BoxCollider* collider) const { return collider && collider == touchCollider.get(); }
    bool HasTouch() const { return static_cast<bool>(_touch); }
    const GamesKit::Zuduze::STTouchRef& GetTouch() const { return _touch; }
    void PassTouch(GamesKit::Zuduze::STTouchRef touch) { _touch = std::move(touch); }
    void ReleaseTouch();
    void TouchTick();
    engine::Vector3 GetParticlesSpawnPosition() const;
    engine::Quaternion GetParticlesSpawnRotation() const;
    void Shake();
    void DoPickUpAnimation();
    void DoReleaseAnimation();

    // Onto another of the tray's layers (as held, the one a held object is drawn on; let go, the
    // condiments' own), keeping its place on the screen as that layer's camera sees it; it and
    // all its parts take the layer. Nothing for a layer the game does not name (-1).
    virtual void OnLayerChange(int targetLayer);
    int GetLayer() const;

    virtual void OnTouchStart(GamesKit::Zuduze::STTouch& touch);
    virtual void OnTouchUpdate(GamesKit::Zuduze::STTouch& touch);
    virtual void OnTouchEnd(GamesKit::Zuduze::STTouch* touch);
    virtual engine::Vector3 TouchToPosition(const GamesKit::Zuduze::STTouch& touch) const;

    // Read by tests and the tray.
    bool IsShaking() const { return _shakeAnimationTime >= 0.0f; }
    bool IsReleasing() const { return _releaseAnimationTime >= 0.0f; }
    bool IsBouncing() const { return _releaseBounceAnimationTime >= 0.0f; }
    int shakesEmitted() const { return _shakesEmitted; }
    float shakeSpeed() const { return _shakeAnimationSpeed; }
    float releaseBounceStrength() const { return _releaseBounceStrength; }
    float pickUpDuration() const { return _pickUpAnimationDuration; }
    float shakeDuration() const { return _shakeAnimationDuration; }
    float releaseDuration() const { return _releaseAnimationDuration; }
    float releaseBounceDuration() const { return _releaseBounceAnimationDuration; }
    engine::Vector3 releaseBounceDirection() const { return _releaseBounceDirection; }
    engine::Vector3 position() const { return _position; }
    engine::Vector3 velocity() const { return _velocity; }
    engine::Vector3 restingPosition() const { return _originalPosition; }

    void Setup() override;
    void Tick() override;
    void Unsetup() override;

private:
    void ApplyPose(bool withScalePivotRotation);
    GamesKit::Zuduze::STTouchRef _touch;
    engine::Vector3 _position{0.0f}, _scale{1.0f}, _velocity{0.0f}, _lerpedVelocity{0.0f}, _prevPos{0.0f};
    engine::Quaternion _rotation{1, 0, 0, 0}, _scalePivotRotation{1, 0, 0, 0}, _lerpedPositionLerp{1, 0, 0, 0};
    float _heightOffset = 0.0f;
    engine::Vector3 _originalPosition{0.0f}, _originalScale{1.0f}, _outputLocalToScalePosition{0.0f};
    engine::Quaternion _originalRotation{1, 0, 0, 0}, _scalePivotOriginalRotation{1, 0, 0, 0};
    float _releaseAnimationTime = -1.0f, _releaseAnimationDuration = 0.35f;
    engine::Vector3 _releaseAnimationStartPos{0.0f}, _releaseAnimationStartScale{1.0f};
    engine::Quaternion _releaseAnimationStartRot{1, 0, 0, 0};
    Vector3Curve _releaseAnimationCurve;
    engine::AnimationCurve _releaseHeightAnimationCurve;
    engine::AnimationCurve _releaseScaleCurveX, _releaseScaleCurveY; // over the fly back's share
    engine::Vector3 _releaseBounceDirection{0.0f};
    float _releaseBounceStrength = 1.0f;
    float _releaseBounceAnimationTime = -1.0f, _releaseBounceAnimationDuration = 0.45f;
    Vector3Curve _releaseBounceAnimationCurve;
    engine::AnimationCurve _releaseBounceRotAnimationCurve;
    float _pickUpAnimationTime = -1.0f, _pickUpAnimationDuration = 0.25f;
    engine::Vector3 _pickUpAnimationStartScale{1.0f}, _pickUpAnimationStartPos{0.0f};
    engine::Quaternion _pickUpAnimationStartRot{1, 0, 0, 0};
    Vector3Curve _pickUpAnimationCurve;
    Vector3Curve _pickUpRotationCurve; // x: the share of the lifted tilt
    bool _isPendingToShake = false, _isPendingToNonMotionShake = false;
    float _shakeAnimationTime = -1.0f, _shakeAnimationSpeed = 1.0f, _shakeAnimationDuration = 0.4f;
    Vector3Curve _shakeAnimationCurve;
    engine::Vector2 _prevTouchWorldDelta{0.0f}, _prevTouchWorldPos{0.0f};
    float _detectNoMotion = 2.0f;
    int _shakesEmitted = 0;
    engine::RandomStream _random;
};

// On a pooled spray system: hands its particles' hits on.
class GAMES_SUSHI_API CondimentCollisionDetection : public engine::Component,
                                                    public engine::ParticleCollisionReceiver,
                                                    public engine::ParticleTriggerReceiver {
public:
    CondimentCollisionDetection() = default;
    CondimentCollisionDetection(const CondimentCollisionDetection& o) : engine::Component(o) {}

    engine::Ref<engine::ParticleSystem> particles;
    FoodManager* foodManager = nullptr;
    // The bottle that sprayed last (set before each burst).
    const Condiment* condiment = nullptr;
    // The current station: whether it wants hits on things that are not foods, and its hooks.
    std::function<bool()> stationWantsNonFoodHits;
    std::function<void(const Condiment&, const engine::ParticleCollisionEvent&)> onStationHit;
    std::function<void(const Condiment&, engine::Vector3)> onStationEnter;
    int foodHits() const { return _foodHits; }

    void OnParticleCollision(engine::GameObject& other) override;
    void OnParticleTrigger() override;
    void OnDestroy() override;

private:
    std::vector<engine::ParticleCollisionEvent> _collisionEvents;
    std::vector<engine::ParticleSystem::Particle> _enterParticles;
    int _foodHits = 0;
};

// The table food shown by the object, if any.
GAMES_SUSHI_API std::shared_ptr<FoodInstance> GameObjectToFoodInstance(const FoodManager& foods,
                                                                       const engine::GameObject& object);

} // namespace Maroki
