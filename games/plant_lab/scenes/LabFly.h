// The lab's fly and the spots it rests on.
//   FlyPOI  a spot the fly rests on: Stand (it sits there, buzzing its wings in bursts, and may
//           doze by the game clock) or Orbit (it circles the spot).
//   Fly     the fly. On a lab visit without the flytrap as the current plant it shows only every
//           fifth such visit of the game's run (appearCount; in developer mode on every visit),
//           and then flies about the lab
//           hovering over the plant's body, soft-kept inside the room, circling more the farther
//           it is, with its buzzing loop louder the faster it flies. With the flytrap it rests on a
//           spot (the first time one in view, later one out of view), turns to watch the plant
//           when near, takes off when the plant comes within 1 unit, flies to the plant's mouth and
//           is eaten: crumbs burst from the mouth, the plant jumps, chews and tastes, and 2.5 s
//           later the fly rests again elsewhere (a plant not yet set up is set up first, so that
//           its mouth is there to fly to). While the lab's storm rages the fly whirls about,
//           surprised.
//           Its wings beat while it flies (the wing beat's speed 1) and rest folded (0); its
//           googly eyes are a BugEyes.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/Timestamp.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class TrailRenderer;
class Transform;
} // namespace engine

namespace Gruvio {

class BugEyes;
class CharacterPlant;
class MouthAccessory;
class StrengthBasedParticleSystem;

class GAMES_PLANT_LAB_API FlyPOI : public engine::Component {
public:
    enum class FlyPOItype { Stand = 0, Orbit = 1 };
    FlyPOItype type = FlyPOItype::Stand;
};

class GAMES_PLANT_LAB_API Fly : public UpdateManagedBehaviour, public ILateSetuppable, public ILateTickable {
public:
    enum class State { None = 0, Idle = 1, Flying = 2, Eaten = 3 };
    // Where a fly that does not show this visit is put away.
    static constexpr engine::Vector3 kHiddenAt{0.0f, -666.0f, 0.0f};
    // Counts the lab visits without the flytrap (cleared with the game's statics).
    static inline int appearCount = 0;
    // The hosted tests give the fly a flytrap's behaviour with the lab's own plants.
    static inline bool treatPlantAsFlytrapForTesting = false;

    // The wings, beating about the fly's length while the wing beat's speed is 1.
    std::vector<engine::Ref<engine::Transform>> wings;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<BugEyes> eyes;
    float damp = 0.9f;
    float maxSpeed = 20.0f;
    float idleSpeed = 1.0f;
    float orbitSpeed = 10.0f;
    float orbitRadius = 2.0f;
    // How high above its target (the plant's mouth or body) the fly hovers.
    float mouthOffset = 2.0f;
    // The bob up and down over its time, the sway in depth and the orbit's radius over the orbit.
    engine::AnimationCurve idleUpAndDownCurve{
        {{0.0f, 0.0f}, {0.5f, 0.12f}, {1.0f, 0.0f}, {1.5f, -0.12f}, {2.0f, 0.0f}}};
    engine::AnimationCurve sidewaysMovementCurve{
        {{0.0f, 0.0f}, {3.0f, 0.6f}, {6.0f, 0.0f}, {9.0f, -0.6f}, {12.0f, 0.0f}}};
    engine::AnimationCurve orbitRadiusCurve{{{0.0f, 0.4f}, {4.0f, 1.0f}, {8.0f, 0.6f}, {12.0f, 0.4f}}};
    // The orbit's share by the distance to the aim point.
    engine::AnimationCurve orbitWeightBasedOnDistanceToFollowCurve{{{0.0f, 0.15f}, {2.0f, 0.6f}, {6.0f, 1.0f}}};
    // The buzz's pitch by how hard the fly turns and speeds up.
    engine::AnimationCurve normalizedSpeedToFlyPitchCurve{{{0.0f, 0.9f}, {1.0f, 1.1f}, {4.0f, 1.35f}}};
    engine::Ref<SAEffect> eatenEffect, flyingEffect, oneBuzzEffect;
    // The crumbs of the fly being eaten (the effect, made on first ask; empty or null: none). They
    // burst half the hover height up the mouth and half a unit towards the camera, along the
    // mouth's up, and stay with the plant's face.
    std::function<std::shared_ptr<StrengthBasedParticleSystem>()> eatenParticles;
    engine::Ref<SALoop> flyingLoop;
    // The game clock's date and time the fly dozes by (the game's clock unless given).
    std::function<Timestamp::DateTime()> readNow;
    // Whether the lab's storm toy is raging now (none: never).
    std::function<bool()> isStormAnimating;

    void LateSetup() override;
    void LateTick() override;

    // Whether a fly resting on a Stand spot dozes at that day of the week (0 Sunday .. 6 Saturday)
    // and hour: always at night, else with probability 0.25 (chance: a number in [0, 1)).
    static bool ShouldSleep(int weekday, int hour, float chance);
    // The day of the week (0 Sunday) and the hour of a date-time.
    static void WeekdayAndHour(Timestamp::DateTime at, int& weekday, int& hour);

    State state() const { return _state; }
    bool shows() const { return _shows; }
    float wingSpeed() const { return _wingSpeed; }
    engine::Ref<FlyPOI> currentSpot() const { return _currentIdlePOI.Lock(); }
    const std::vector<engine::WeakRef<FlyPOI>>& spots() const { return _pois; }
    const engine::Vector3& velocity() const { return _velocity; }
    float orbitWeight() const { return _orbitWeight; }
    float movementFactor() const { return _movementFactor; }
    engine::Vector2 minMaxX() const { return _minMaxX; }
    engine::Vector2 minMaxY() const { return _minMaxY; }
    int buzzes() const { return _buzzes; }
    // The buzzing loop's source while it is requested.
    const engine::Ref<SASource>& flyingLoopSource() const { return _flyingLoopSource; }

    // The fly's state changes (tests and the lab's scripted sessions start them).
    void StartIdle();
    void StartFlying();
    // Where the eaten crumbs burst for a mouth at mouthAt with that up axis, and their rotation
    // (forward along the up axis).
    static engine::Vector3 EatenParticlesAt(engine::Vector3 mouthAt, engine::Vector3 mouthUp, float mouthOffset);
    static engine::Quaternion EatenParticlesRotation(engine::Vector3 mouthUp);

protected:
    void Destroy() override;

private:
    void IdleTick(float dt);
    void FlyingTick(float dt);
    void EatenTick(float dt);
    void StartEating();
    void TickWings(float dt);
    void SetWingSpeed(float speed);
    engine::Vector3 OrbitOffset(float radius, float dt);
    bool SpotInView(const FlyPOI& spot, const engine::Camera* camera) const;
    bool PlantBounds(engine::Bounds& bounds) const;
    engine::Ref<engine::Transform> FollowTarget() const;
    void Surprised();

    State _state = State::None;
    bool _shows = true;
    float _stateTime = 0.0f;
    engine::Ref<SASource> _flyingLoopSource;
    engine::Vector2 _minMaxX{-100.0f, 100.0f}, _minMaxY{-100.0f, 100.0f};
    float _wingSpeed = 0.0f, _wingPhase = 0.0f;
    float _wingsFlyChangeSpeedTime = 0.0f;
    std::vector<engine::WeakRef<FlyPOI>> _pois;
    std::vector<int> _randomPoisIndices;
    engine::WeakRef<FlyPOI> _currentIdlePOI;
    int _currentIdlePOIIt = -1;
    bool _firstIdle = true;
    engine::WeakRef<engine::Transform> _followTransform;
    engine::WeakRef<CharacterPlant> _plant, _bodyPlant;
    engine::WeakRef<MouthAccessory> _mouth;
    float _movementFactor = 1.0f;
    engine::Vector3 _velocity{0.0f}, _prevVelocity{0.0f}, _followPos{0.0f};
    float _closeToTargetTime = 0.0f, _closeToMouthTime = 0.0f;
    float _idleAnimationTime = 0.0f, _idleDuration = 0.0f, _sidewaysDuration = 0.0f;
    float _orbitTime = 0.0f, _orbitWeight = 0.0f, _orbitRadiusDuration = 0.0f;
    float _finishChewingTimer = -1.0f;
    float _stormStartTime = -1.0f;
    bool _sleepingSpot = false;
    int _buzzes = 0;
    std::vector<engine::Quaternion> _wingRest;
};

} // namespace Gruvio
