// An animal's steering: the behaviours say where to go and how fast (a target and a speed class);
// Movement turns that into motion over the terrain. It gathers the neighbours by kind every two
// seconds, blends seek, evade, chase, follow-the-leader, flocking and the map border into one
// wish, turns the heading toward it while feeling ahead for obstacles, steps along the heading,
// pushes out of other animals, keeps inside the map, takes its height from the ground or the water
// and tilts to the slope and into turns. The bird uses it too, with isFlying set.
//
// Headings are yaw degrees from +z toward +x; "horizontal" means in x and z only. The terrain
// queries and the collision index (animals near a point, obstacles ahead, the push-out) go to the
// terrain library's binding (kit/NatureLib.h), the entries back to their records through the
// shared register (CollisionRefObject). Every animal the steering holds (neighbours, quarry, prosecutor, leader) is an
// engine::Ref to its Movement: an animal removed since is skipped, never followed. A paused frame
// (dt 0) moves nothing and keeps the last measured speeds.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {

class AnimalBehaviour;
class AnimalGameObject;
class AnimalObjectInstance;
class NatureController;

class GAMES_NATURE_API Movement : public engine::Component {
public:
    // The arrival distance of ground animals (a flying one arrives within 0.1).
    static constexpr float DISTANCE_TO_FINISH = 0.5f;

    // The editor values of the animal kind's "movement" section: speed and turn ranges,
    // altitudes, periods and weights. A bad value is named in problems and the default kept.
    void ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems);

    void Awake() override;
    void Start() override;
    // The start step, once: the behaviour beside it runs it first when it starts before the
    // steering does (it sets targets and speed classes from its own start).
    void StartStep();
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // Drops the links to the animal's look and behaviour and to the other animals' steering
    // (neighbours, quarry, leader, pursuer), which may link back to this one.
    void ReleaseLinks();

    // Target setters. The target is clamped into the map by radius; they return the clamped point.
    void UpdateTarget(engine::Vector3 position);
    engine::Vector3 WalkTo(engine::Vector3 position);
    engine::Vector3 RunTo(engine::Vector3 position);
    // Walks with WalkProbability, else runs.
    engine::Vector3 MoveTo(engine::Vector3 position);
    // Keeps MaxSpeed.
    engine::Vector3 GoTo(engine::Vector3 position);

    // Direct motion while perching and eating: no steering, the transform is set at once.
    void MoveTowards(engine::Vector3 target, float speed);
    void RotateTowards(engine::Quaternion target, float speed);
    void LookAt(engine::Vector3 target, float speed);

    void DoFleeFrom(engine::Vector3 position);
    void DoFollowLeader() { followLeader = true; }
    void IgnoreFollowLeader() { followLeader = false; }

    bool IsSwiming() const { return swimingBlend > 0; }
    bool IsRunning() const { return RealVelocityMagnitude > walkSpeed; }
    bool FinishedRotation() const { return targetRotation == eulerAngles.y; }

    // Steering primitives (vectors with y 0): public so the behaviours and the tests can ask.
    engine::Vector3 Seek(engine::Vector3 target, bool isDeltaMovement = false) const;
    engine::Vector3 Evade(const Movement& m) const;
    engine::Vector3 Chase(const Movement& m) const;
    engine::Vector3 FollowLeader(const Movement& m) const;
    engine::Vector3 Arrive(engine::Vector3 p) const;
    // The wander primitive (the field Wander switches it on): an offset from the position.
    engine::Vector3 WanderOffset();
    engine::Vector3 ComputeFlock(float alignmentWeight, float cohesionWeight, float separationWeight);
    engine::Vector3 AvoidWalls() const;
    // The heading (degrees) the obstacle probes choose for a wish; 0 leaves the yaw alone.
    float CollisionAvoidance(engine::Vector3 v);
    // Steps along the heading and pushes out of other animals: sets targetPosition.
    void Move();
    engine::Vector3 SolveCollisions(engine::Vector3 p);
    // The neighbour query (every checkNeighboursInterval seconds).
    void CheckNeighbours();
    // The animals whose circles meet (p, r), p kept r inside the map, in the collision index's order.
    std::vector<AnimalObjectInstance*> GetAnimalsInArea(engine::Vector2 p, float r) const;
    // The kinds an animal moves against: a flying one other animals only, a walking one also tree
    // stems and solid undergrowth.
    static int GetCollsionFilter(bool flying);

    // The probe table: the direction chosen in front of obstacles for the unit wish t (x, z),
    // the feelers' factor c and the side preference; inFrontOfWall is set for the blocked row.
    struct Avoidance {
        engine::Vector2 direction;
        bool inFrontOfWall;
    };
    static Avoidance ChooseAvoidance(bool leftHit, bool rightHit, bool forwardHit, engine::Vector2 t, float c,
                                     bool lefti);
    // The average evasion of the neighbours this animal flees from (one it also chases counts for
    // neither); zero when none counts.
    engine::Vector3 FleeForce() const;
    // The turn rate between the walking and running rates by the measured speed (the walking rate
    // when the two speeds are equal).
    float TurnRate() const;

    // Set when the component starts.
    engine::Ref<engine::Transform> trans;
    engine::Vector3 forward{0, 0, 1};
    engine::Vector3 position{0, 0, 0};
    NatureController* natureController = nullptr;
    engine::Ref<AnimalGameObject> animalGameObject;
    // The registry record; read through animalGameObject each use (null once it is gone).
    AnimalObjectInstance* animalInstance() const;
    engine::Ref<AnimalBehaviour> animalBehaviour;

    engine::Vector3 target{0, 0, 0};
    float targetRotation = 0;
    engine::Vector3 targetPosition{0, 0, 0};
    float MaxSpeed = 10;
    engine::Vector3 velocity{0, 0, 0};
    float velocityMagnitude = 0;
    engine::Vector3 targetVelocity{0, 0, 0};
    float walkSpeed = 0;
    float runSpeed = 0;
    bool finished = false;
    int lastGroundVersion = -1;
    float radius = 0;
    float waterLevel = 0;
    std::vector<engine::Ref<Movement>> neighbours;
    std::vector<engine::Ref<Movement>> chaseNeighbours;
    std::vector<engine::Ref<Movement>> fleeNeighbours;
    std::vector<engine::Ref<Movement>> flockNeighbours;
    float checkNeighboursInterval = 2;
    float checkNeighboursTime = 0;
    float NeighbourRadius = 5;
    float wanderAngle = 0;
    engine::Vector3 separationForce{0, 0, 0};
    engine::Vector3 cohesionForce{0, 0, 0};
    engine::Vector3 alignmentForce{0, 0, 0};
    engine::Vector3 flockSteering{0, 0, 0};
    engine::Vector3 flockPosition{0, 0, 0};
    bool groupalPlay = false;
    float DecelerateDistance = 2;
    float WalkProbability = 0.5f;
    float MaxSpeedTilt = 15;
    engine::Vector2 RotationWalkSpeedRange{90, 120};
    float rotationWalkSpeed = 0;
    engine::Vector2 RotationRunSpeedRange{180, 240};
    float rotationRunSpeed = 0;
    engine::Vector2 WalkSpeedRange{1, 1.5f};
    engine::Vector2 RunSpeedRange{3, 4};
    float AngleDistance = 0.5f;
    float SwimSpeed = 2;
    bool isFlying = false;
    float SwimingAltitude = 1.5f;
    float StandingAltitude = 0;
    float WaterBorderMargin = 1;
    float WaterLevelMargin = 0.5f;
    float altitude = 0;
    engine::Vector3 eulerAngles{0, 0, 0};
    float movementCorrectorDueToRotation = 1;
    float movement = 0;
    float RealVelocityMagnitude = 0;
    float RotationVelocity = 0;
    engine::Vector3 previousPosition{0, 0, 0};
    engine::Vector3 previousRotation{0, 0, 0};
    float depth = 0;
    float surfaceRotation = 0;
    engine::Vector3 movementVector{0, 0, 0};
    float swimingAltitude = 0;
    float FlockWeight = 1;
    float FleeWeight = 3;
    float swimingBlend = 0;
    float swimingSurfaceRotation = 0;
    bool lefti = false;
    engine::Ref<Movement> quarry;
    engine::Ref<Movement> leader;
    bool followLeader = false;
    engine::Ref<Movement> prosecutor;
    bool isLeader = false;
    float fatigueCoeficient = 1;
    std::vector<engine::Vector3> fleePositions;
    bool inFrontOfWall = false;
    bool Wander = false;
    float extraRotationMultiplier = -1;
    engine::Vector3 normal{0, 1, 0};
    float checkCollisionPeriod = 0.25f;
    float checkCollisionTime = 0.3f;
    bool hit_right = false;
    bool hit_left = false;
    bool hit_forward = false;
    float computeFlockPeriod = 2;
    float computeFlockTime = 0.4f;
    float solveCollisionsPeriod = 0.1f;
    float solveCollisionTime = 0.4f;

private:
    // Whether the start step ran; a copy (an animal made from its template) starts afresh.
    struct StartFlag {
        bool value = false;
        StartFlag() = default;
        StartFlag(const StartFlag&) {}
        StartFlag& operator=(const StartFlag&) {
            value = false;
            return *this;
        }
    } started;
    void Steer(float dt);
    void Turn(float dt);
    void AdvanceAndHeight();
    void Tilt(float dt);
    void Apply();
    bool Probe(engine::Vector2 d, float length) const;
    float Size() const;
};

} // namespace Feldra::Runtime::Nature
