// The steering: neighbour query, the blend of steering forces, the obstacle probes, the step with
// the push-out, the height over ground or water, pitch and roll, and the direct motion.
//
// [SECTION] what the steering asks of the animal and the registry
// [SECTION] settings
// [SECTION] lifecycle
// [SECTION] target setters and direct motion
// [SECTION] steering primitives
// [SECTION] the frame
#include "games/nature/behaviour/Movement.h"

#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/AnimalSettings.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/kit/CollisionMask.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/NatureController.h"

#include "games/kit/behaviour/EnumMaskAttribute.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Nature {

// [SECTION] what the steering asks of the animal and the registry

namespace {

// Turns a target point and the animals nearby into a position and rotation, frame by frame. Update
// refreshes the neighbours on a timer, blends forces into targetVelocity, turns the yaw around
// obstacles, steps along forward, finds the height, tilts the body and writes the transform.
// LateUpdate then measures the speed and turning that really took place, and the next frame's
// turning, wandering and leaning read those values. Animals influence each other by reading
// position and velocity through their neighbour lists. StartStep has to come first, since it draws
// the speeds and finds the links and water heights.
constexpr float kZeroSqr = 1e-10f;

// The limit applies to the squared length, so a vector shorter than 0.00001 counts as zero and no
// square root is needed.
bool SteerIsZero(engine::Vector3 v) { return glm::dot(v, v) < kZeroSqr; }

// A vector too short to have a direction gives zero rather than a division by almost nothing, so a
// missing force simply adds nothing to a blend.
engine::Vector3 SteerNormalized(engine::Vector3 v) {
    const float l = glm::length(v);
    return l > 1e-5f ? v / l : engine::Vector3(0, 0, 0);
}

engine::Vector2 SteerNormalized2(engine::Vector2 v) {
    const float l = glm::length(v);
    return l > 1e-5f ? v / l : engine::Vector2(0, 0);
}

float SteerFlatDistance(engine::Vector3 a, engine::Vector3 b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

engine::Vector3 SteerFlat(engine::Vector3 v) { return {v.x, 0, v.z}; }

// Moves an angle toward a target along the shorter way by at most step degrees.
float SteerMoveTowardsAngle(float current, float target, float step) {
    // From 350 toward 10 the signed difference is 20, so a step of 5 gives 355. The result can
    // pass 360 or fall below 0, which is why callers wrap it.
    const float d = engine::Mathf::DeltaAngle(current, target);
    if (std::fabs(d) <= step) return target;
    return current + (d > 0 ? step : -step);
}

// fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
float SteerWrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// The kind of the animal a steering belongs to, or -1 when its object is gone.
int SteerCategoryOf(const Movement& m) {
    return m.animalGameObject ? static_cast<int>(m.animalGameObject->AnimalCategory) : -1;
}

// The category test comes first because SteerCategoryOf answers -1 for an animal whose object is
// gone, and that is no enum value to look up in a mask.
bool SteerInMask(int category, int mask) {
    return category >= 0 && GamesKit::Zuduze::EnumMaskAttribute::EnumInMaskedAttribute(category, mask);
}

// The steering of a registered animal, when its object and steering still exist.
engine::Ref<Movement> SteerMovementOf(AnimalObjectInstance* record) {
    if (!record || !record->animalGameObject) return {};
    return record->animalGameObject->GetComponent<Movement>();
}

} // namespace

AnimalObjectInstance* Movement::animalInstance() const {
    return animalGameObject ? animalGameObject->AnimalInstance : nullptr;
}

float Movement::Size() const { return natureController ? natureController->Size : 0; }

// In flight only other animals count as obstacles; on the ground tree stems and solid undergrowth
// count too.
int Movement::GetCollsionFilter(bool flying) {
    return flying ? CollisionMask::Animal
                  : CollisionMask::TreeStem | CollisionMask::Animal | CollisionMask::SolidSubFoilage;
}

std::vector<AnimalObjectInstance*> Movement::GetAnimalsInArea(engine::Vector2 p, float r) const {
    std::vector<AnimalObjectInstance*> out;
    const float size = Size();
    // Moves the centre inward so that the whole circle lies on the map: with size 100 and r 10, x
    // = 3 becomes 10. When the map is narrower than the circle, the inner max makes both limits r,
    // which keeps the clamp's bounds in order.
    p = {engine::Mathf::Clamp(p.x, r, std::max(r, size - r)), engine::Mathf::Clamp(p.y, r, std::max(r, size - r))};
    // The number of hits can exceed what the register holds, so the count is capped before it
    // serves as an index limit.
    const int n =
        std::min(NatureLib::TestAllCollisionsMasked(p, r, CollisionMask::Animal), NatureLib::CollisionRegisterSize);
    if (n <= 0) return out;
    NatureLib::GetCollisionRegister();
    for (int i = 0; i < n; ++i) {
        const auto key = static_cast<CollisionKey>(NatureLib::CollisionRegister[static_cast<size_t>(i)]);
        if (auto* record = dynamic_cast<AnimalObjectInstance*>(CollisionRefObject::GetByPtr(key)))
            out.push_back(record);
    }
    return out;
}

// [SECTION] settings

void Movement::ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems) {
    // A missing section (null) is accepted silently and leaves the fields at their present values;
    // another non-object is reported and also changes nothing.
    if (!section.is_object()) {
        if (!section.is_null()) problems.push_back("movement: not an object");
        return;
    }
    using namespace AnimalSettings;
    ReadRange(section, "WalkSpeedRange", WalkSpeedRange, problems, 0, 100);
    ReadRange(section, "RunSpeedRange", RunSpeedRange, problems, 0, 100);
    ReadRange(section, "RotationWalkSpeedRange", RotationWalkSpeedRange, problems, 0, 3600);
    ReadRange(section, "RotationRunSpeedRange", RotationRunSpeedRange, problems, 0, 3600);
    ReadFloat(section, "StandingAltitude", StandingAltitude, problems, -10, 50);
    ReadFloat(section, "solveCollisionsPeriod", solveCollisionsPeriod, problems, 0, 10);
    ReadFloat(section, "checkNeighboursInterval", checkNeighboursInterval, problems, 0, 60);
    ReadFloat(section, "NeighbourRadius", NeighbourRadius, problems, 0, 100);
    ReadFloat(section, "DecelerateDistance", DecelerateDistance, problems, 0, 100);
    ReadFloat(section, "WalkProbability", WalkProbability, problems, 0, 1);
    ReadFloat(section, "MaxSpeedTilt", MaxSpeedTilt, problems, 0, 90);
    ReadFloat(section, "AngleDistance", AngleDistance, problems, 0.01f, 10);
    ReadFloat(section, "SwimSpeed", SwimSpeed, problems, 0, 100);
    // Read as a multiple of the body radius. StartStep replaces it with a world height, so reading
    // the settings again after that would put the bare factor back.
    ReadFloat(section, "SwimingAltitude", SwimingAltitude, problems, -10, 10);
    ReadFloat(section, "WaterBorderMargin", WaterBorderMargin, problems, 0, 10);
    ReadFloat(section, "WaterLevelMargin", WaterLevelMargin, problems, -10, 10);
    ReadFloat(section, "FlockWeight", FlockWeight, problems, 0, 100);
    ReadFloat(section, "FleeWeight", FleeWeight, problems, 0, 100);
    ReadFloat(section, "checkCollisionPeriod", checkCollisionPeriod, problems, 0, 10);
    ReadFloat(section, "computeFlockPeriod", computeFlockPeriod, problems, 0, 60);
}

// [SECTION] lifecycle

void Movement::Awake() {
    trans = transform();
    forward = trans->forward();
    position = trans->position();
}

void Movement::Start() { StartStep(); }

// The guard matters beyond saving work: SwimingAltitude is computed from itself below, so a second
// run would take the finished height for a factor. It also lets another caller start the steering
// before the engine's Start does.
void Movement::StartStep() {
    if (started.value) return;
    started.value = true;
    if (!trans) Awake();
    natureController = NatureController::Instance();
    animalGameObject = GetComponent<AnimalGameObject>();
    animalBehaviour = GetComponent<AnimalBehaviour>();
    // The registered record's collision radius takes precedence; the game object's own value
    // serves only while there is no record.
    if (AnimalObjectInstance* record = animalInstance()) radius = record->CollisionRadius;
    else if (animalGameObject) radius = animalGameObject->CollisionRadius;

    // Each animal draws its own speeds once, so members of one kind differ. MaxSpeed is not set
    // here; WalkTo and RunTo choose it.
    walkSpeed = engine::Random::Range(WalkSpeedRange.x, WalkSpeedRange.y);
    runSpeed = engine::Random::Range(RunSpeedRange.x, RunSpeedRange.y);
    rotationWalkSpeed = engine::Random::Range(RotationWalkSpeedRange.x, RotationWalkSpeedRange.y);
    rotationRunSpeed = engine::Random::Range(RotationRunSpeedRange.x, RotationRunSpeedRange.y);

    position = trans->position();
    // Equal positions keep the first LateUpdate from measuring the distance to the spawn point as
    // speed, and a target at the animal's own position means it has nowhere to go yet.
    previousPosition = position;
    previousRotation = trans->eulerAngles();
    target = position;
    targetPosition = position;
    altitude = StandingAltitude;
    velocity = {0, 0, 0};
    targetVelocity = {0, 0, 0};

    eulerAngles = trans->eulerAngles();
    eulerAngles.y = engine::Random::Range(0.0f, 360.0f);
    targetRotation = eulerAngles.y;
    trans->SetEulerAngles(eulerAngles);
    forward = trans->forward();

    // A lasting preference for left or right, used when only the way straight ahead is blocked. A
    // draw per frame would make the animal waver in front of the obstacle.
    lefti = engine::Random::value() < 0.5f;

    const float water = natureController ? natureController->WaterLevel : 0;
    const float overall = animalGameObject ? animalGameObject->BoneScaleFor(TransformType::Overall) : 1;
    // With water at 10, radius 0.5, factor 0.4 and bone scale 1 the swimming height is 10 - 0.5 *
    // 0.4 = 9.8. A larger body therefore lies deeper.
    SwimingAltitude = water - radius * SwimingAltitude * overall;
    swimingAltitude = SwimingAltitude;
    waterLevel = water - WaterLevelMargin;
}

void Movement::OnDestroy() { ReleaseLinks(); }

// Drops the references to other animals' steering, which may refer back to this one. The
// neighbours list can also contain this steering itself, because CheckNeighbours stores it before
// testing for self.
void Movement::ReleaseLinks() {
    neighbours.clear();
    chaseNeighbours.clear();
    fleeNeighbours.clear();
    flockNeighbours.clear();
    quarry.reset();
    leader.reset();
    prosecutor.reset();
    animalGameObject.reset();
    animalBehaviour.reset();
}

// [SECTION] target setters and direct motion

void Movement::UpdateTarget(engine::Vector3 p) {
    // Keeps x and z at least one radius inside the map and leaves the height alone: with size 100
    // and radius 2, x = -5 becomes 2 and x = 99 becomes 98. Without a controller the size is 0 and
    // both limits fall together at radius. finished is recomputed at once, so a target close by
    // ends the walk without a step.
    const float size = Size();
    const float hi = std::max(radius, size - radius);
    target = {engine::Mathf::Clamp(p.x, radius, hi), p.y, engine::Mathf::Clamp(p.z, radius, hi)};
    finished = SteerFlatDistance(position, target) <= (isFlying ? 0.1f : DISTANCE_TO_FINISH);
}

// The pace lives in MaxSpeed, which Seek multiplies into its result, so it lasts until the next
// WalkTo or RunTo.
engine::Vector3 Movement::WalkTo(engine::Vector3 p) {
    MaxSpeed = walkSpeed;
    UpdateTarget(p);
    return target;
}

engine::Vector3 Movement::RunTo(engine::Vector3 p) {
    MaxSpeed = runSpeed;
    UpdateTarget(p);
    return target;
}

engine::Vector3 Movement::MoveTo(engine::Vector3 p) {
    return engine::Random::value() < WalkProbability ? WalkTo(p) : RunTo(p);
}

// Changes the target but keeps the current MaxSpeed, unlike WalkTo, RunTo and MoveTo.
engine::Vector3 Movement::GoTo(engine::Vector3 p) {
    UpdateTarget(p);
    return target;
}

// Moves the transform directly, past the steering, by at most s along the line to p; only x and z
// change. It clears both velocities and sets targetPosition and previousPosition to the new place,
// so that Apply does not pull the animal back and LateUpdate does not count the shift as speed.
void Movement::MoveTowards(engine::Vector3 p, float s) {
    const engine::Vector3 d = p - position;
    const float dist = glm::length(d);
    if (dist <= s || dist <= 0) {
        position.x = p.x;
        position.z = p.z;
    } else {
        const engine::Vector3 step = d / dist * s;
        position.x += step.x;
        position.z += step.z;
    }
    if (trans) trans->SetPosition(position);
    targetPosition = position;
    targetVelocity = {0, 0, 0};
    velocity = {0, 0, 0};
    previousPosition = position;
}

void Movement::RotateTowards(engine::Quaternion q, float s) {
    const engine::Quaternion from = engine::Quat::Euler(eulerAngles);
    const float angle = engine::Quat::Angle(from, q);
    if (angle <= 0) return;
    // s is in degrees and becomes a share of the remaining angle: 9 of 90 degrees gives 0.1. The
    // return above keeps an angle of 0 out of the division.
    const engine::Quaternion to = engine::Quat::Slerp(from, q, std::min(1.0f, s / angle));
    const engine::Vector3 e = engine::Quat::ToEuler(to);
    eulerAngles = {SteerWrap360(e.x), SteerWrap360(e.y), SteerWrap360(e.z)};
    if (trans) trans->SetEulerAngles(eulerAngles);
}

// Turns only the yaw, by at most s degrees, and leaves pitch and roll to Tilt. Unlike
// RotateTowards it does not write the transform; the new yaw gets there through Apply.
void Movement::LookAt(engine::Vector3 p, float s) {
    engine::Vector3 d = p - position;
    d.y = 0;
    // A point straight above or below gives no horizontal direction to look in.
    if (SteerIsZero(d)) return;
    const engine::Quaternion from = engine::Quat::Euler(eulerAngles);
    const engine::Quaternion look = engine::Quat::LookRotation(SteerNormalized(d), engine::Vec3::up);
    const float yaw = SteerWrap360(engine::Quat::ToEuler(engine::Quat::RotateTowards(from, look, s)).y);
    targetRotation = yaw;
    eulerAngles.y = yaw;
}

// Restores full speed by resetting the fatigue factor. Steer looks only at whether the list is
// filled and then seeks target, so the caller must also set a target that leads away from p.
// LateUpdate empties the list, so the call holds for one frame.
void Movement::DoFleeFrom(engine::Vector3 p) {
    fatigueCoeficient = 1;
    fleePositions.push_back(p);
}

// [SECTION] steering primitives

engine::Vector3 Movement::Seek(engine::Vector3 to, bool isDeltaMovement) const {
    // The result points along the ground toward the goal with a length of MaxSpeed times fatigue,
    // less a braking share near the end. Reaching the goal exactly gives zero, as there is no
    // direction left.
    const engine::Vector3 v = SteerFlat(to - position);
    const float L = glm::length(v);
    if (L <= 0) return {0, 0, 0};
    // For a delta movement, to is only a point beside the animal that carries a direction, so
    // braking has to go by the distance to the real target.
    const float D = isDeltaMovement ? SteerFlatDistance(position, target) : L;
    float k = 1;
    // The fifth power holds the speed up until late: at half of DecelerateDistance k is 1 - 0.5^5
    // = 0.97, at a tenth 0.41, at the target 0. A DecelerateDistance of 0 never enters the branch,
    // so nothing is divided by it.
    if (D < DecelerateDistance) k = 1 + std::pow(D / DecelerateDistance - 1, 5.0f);
    return k * (v / L) * MaxSpeed * fatigueCoeficient;
}

// Flees from where the other animal is heading. The look-ahead T is the time this animal needs to
// cover the gap, and the other's velocity is normalised, so 6 units at MaxSpeed 3 look 2 units
// ahead however fast the other runs.
engine::Vector3 Movement::Evade(const Movement& m) const {
    // A standing animal (MaxSpeed 0) predicts no time ahead.
    const float T = MaxSpeed > 0 ? glm::length(m.position - position) / MaxSpeed : 0;
    return -Seek(m.position + T * SteerNormalized(m.velocity));
}

// Uses the other's full velocity, unlike Evade: with T = 2 and a quarry moving at 1.5, it aims 3
// units ahead of the quarry.
engine::Vector3 Movement::Chase(const Movement& m) const {
    const float T = MaxSpeed > 0 ? glm::length(m.position - position) / MaxSpeed : 0;
    return Seek(m.position + T * m.velocity);
}

// A third of the horizontal offset, so the pull shrinks with distance: 6 units away gives 2.
// MaxSpeed does not limit it here; Steer's final Seek does.
engine::Vector3 Movement::Arrive(engine::Vector3 p) const { return SteerFlat(p - position) / 3.0f; }

engine::Vector3 Movement::FollowLeader(const Movement& m) const {
    // A standing leader has no velocity to take a direction from, so its heading decides where
    // behind it is. The follower aims five of its own radii back.
    const engine::Vector3 u = SteerNormalized(SteerIsZero(m.velocity) ? m.forward : m.velocity);
    return Arrive(m.position - 5 * radius * u);
}

// Gives an offset on a unit circle centred 2 units ahead. wanderAngle is in radians and keeps its
// value between calls, shifting by at most 2.5 each time, so the path bends from its last course.
// A standing animal uses forward, since its velocity may not describe a real movement.
engine::Vector3 Movement::WanderOffset() {
    const engine::Vector3 h = SteerNormalized(RealVelocityMagnitude == 0 ? forward : velocity);
    wanderAngle += 5 * engine::Random::Range(-0.5f, 0.5f);
    return SteerFlat(2.0f * h) + engine::Vector3(std::sin(wanderAngle), 0, std::cos(wanderAngle));
}

engine::Vector3 Movement::ComputeFlock(float alignmentWeight, float cohesionWeight, float separationWeight) {
    computeFlockTime += engine::Time::deltaTime();
    // Between computations the last result is returned unchanged, so new weights take effect only
    // when the period has run out.
    if (computeFlockTime <= computeFlockPeriod) return flockSteering;
    computeFlockTime = 0;
    const int mask = animalBehaviour ? animalBehaviour->FlockAnimalCategories : 0;
    engine::Vector3 alignment{0, 0, 0}, centre{0, 0, 0}, separation{0, 0, 0};
    int n = 0;
    for (const engine::Ref<Movement>& m : neighbours) {
        // neighbours also holds this animal, which must not count toward its own flock.
        if (!m || m.get() == this || !m->animalGameObject || !SteerInMask(SteerCategoryOf(*m), mask)) continue;
        alignment += m->velocity;
        centre += m->position;
        separation += m->position - position;
        ++n;
    }
    if (n > 0) {
        alignmentForce = alignment / static_cast<float>(n);
        flockPosition = centre / static_cast<float>(n);
        cohesionForce = flockPosition - position;
        separationForce = -separation / static_cast<float>(n);
    } else {
        // A zero flockPosition doubles as the sign for no flock, which Steer tests before
        // gathering.
        alignmentForce = cohesionForce = separationForce = flockPosition = {0, 0, 0};
    }
    // Each part is cut to unit length first, so the weights alone set the mix, however far away or
    // fast the flock is.
    flockSteering = alignmentWeight * SteerNormalized(alignmentForce) +
                    cohesionWeight * SteerNormalized(cohesionForce) +
                    separationWeight * SteerNormalized(separationForce);
    return flockSteering;
}

// Looks as far ahead as the animal travels in one second at its present speed. If PosSafe moves
// that point from x = 1 to x = 3 and the edge normal points along +x, the push is 2 along the
// normal; a point left in place gives none. A dying animal is not pushed.
engine::Vector3 Movement::AvoidWalls() const {
    if (!natureController) return {0, 0, 0};
    const engine::Vector3 ahead = position + forward * velocityMagnitude;
    const engine::Vector3 safe = natureController->PosSafe(ahead, radius);
    if ((safe.x == ahead.x && safe.z == ahead.z) ||
        (animalBehaviour && animalBehaviour->state() == AnimationState::DIE))
        return {0, 0, 0};
    const engine::Vector3 n = natureController->GetClosestEdgeNormal(position);
    return n * glm::dot(safe - ahead, n);
}

// Chooses a direction from three feelers. For unit t, R and L are t turned 45 degrees to the right
// and left and scaled, so for t = (0, 1) they are c * (1, 1) and c * (-1, 1). The result need not
// have unit length, since the caller takes only its angle. With no side hit, t stays unless the
// front is blocked, and then lefti picks the side.
Movement::Avoidance Movement::ChooseAvoidance(bool leftHit, bool rightHit, bool forwardHit, engine::Vector2 t, float c,
                                              bool lefti) {
    const engine::Vector2 R = c * engine::Vector2(t.x + t.y, t.y - t.x);
    const engine::Vector2 L = c * engine::Vector2(t.x - t.y, t.x + t.y);
    if (!leftHit && !rightHit) return {forwardHit ? (lefti ? L : R) : t, false};
    // With the front free the animal only veers: for t = (0, 1) and c = 0.5, t + R is (0.5, 1.5),
    // about 18 degrees to the right. A smaller c veers less.
    if (leftHit && !rightHit) return {forwardHit ? R : c * (t + R), false};
    if (!leftHit && rightHit) return {forwardHit ? engine::Vector2(-t.y, t.x) : c * (t + L), false};
    // Both sides blocked but the front free is a gap to walk through. Only when all three are
    // blocked does it turn back, and the flag makes Turn use the full rate.
    return {forwardHit ? -t : t, forwardHit};
}

bool Movement::Probe(engine::Vector2 d, float length) const {
    const engine::Vector2 start(position.x, position.z);
    const engine::Vector2 end = start + d * length;
    // A feeler ending off the permitted ground counts as a hit without a raycast, so the map's
    // border acts as an obstacle.
    if (natureController && !natureController->IsSafePos(end, 0)) return true;
    const AnimalObjectInstance* record = animalInstance();
    // The ray starts inside the animal's own collision circle, so its own entry has to be left out
    // or it would block itself.
    const NatureLib::Handle own = record ? static_cast<NatureLib::Handle>(record->CollsionRefPtr) : 0;
    const float r = animalGameObject ? animalGameObject->Radius : radius;
    return NatureLib::RaycastMaskedIgnore(start, end, r, GetCollsionFilter(isFlying), own);
}

float Movement::CollisionAvoidance(engine::Vector3 v) {
    const engine::Vector2 t = SteerNormalized2(engine::Vector2(v.x, v.z));
    const bool hasFood = animalBehaviour && animalBehaviour->foodTarget;
    // Flying, arrived or feeding animals head straight along v; dodging beside the food would turn
    // them away from it. The angle is measured from +z toward +x, so t = (1, 0) gives 90, and a
    // zero v gives 0.
    if (isFlying || finished || (hasFood && glm::length(position - targetPosition) <= radius))
        return std::atan2(t.x, t.y) * engine::Mathf::Rad2Deg;
    // Faster animals look further and wider: a real speed of 0.1 gives P = 3.5 and c = 0.2 + 0.3 *
    // 0.5 = 0.35. R and L are shorter than t, so the side feelers reach only about c * 1.41 * P.
    const float P = engine::Mathf::Clamp(35 * RealVelocityMagnitude, 2.0f, 5.0f);
    const float c = 0.2f + 0.3f * engine::Mathf::Clamp01((P - 2) / 3);
    const engine::Vector2 R = c * engine::Vector2(t.x + t.y, t.y - t.x);
    const engine::Vector2 L = c * engine::Vector2(t.x - t.y, t.x + t.y);
    checkCollisionTime += engine::Time::deltaTime();
    // The raycasts run once per period. In between, the stored hits are applied to the current t,
    // so the direction still follows the steering.
    if (checkCollisionTime > checkCollisionPeriod) {
        checkCollisionTime = 0;
        hit_right = Probe(R, P);
        hit_left = Probe(L, P);
        hit_forward = Probe(t, P);
    }
    const Avoidance a = ChooseAvoidance(hit_left, hit_right, hit_forward, t, c, lefti);
    inFrontOfWall = a.inFrontOfWall;
    return std::atan2(a.direction.x, a.direction.y) * engine::Mathf::Rad2Deg;
}

float Movement::TurnRate() const {
    // Equal walking and running speeds give the walking rate (the run share's limit below).
    const float span = runSpeed - walkSpeed;
    const float share = span != 0 ? engine::Mathf::Clamp01((RealVelocityMagnitude - walkSpeed) / span)
                                  : (RealVelocityMagnitude > walkSpeed ? 1.0f : 0.0f);
    // The real speed decides, not the wanted one: walking at 1 and running at 3, an animal moving
    // at 2 has a share of 0.5, and rates of 90 and 180 give 135 degrees per second.
    return rotationWalkSpeed + (rotationRunSpeed - rotationWalkSpeed) * share;
}

// Rebuilds the neighbour lists from one area query, putting the nearest of each kind at index 0. A
// neighbour can be in several lists at once. The current quarry and leader are kept once chosen,
// while prosecutor changes to the nearest threat found.
void Movement::CheckNeighbours() {
    checkNeighboursTime = 0;
    neighbours.clear();
    chaseNeighbours.clear();
    fleeNeighbours.clear();
    flockNeighbours.clear();
    const int chaseMask = animalBehaviour ? animalBehaviour->ChaseAnimalCategories : 0;
    const int fleeMask = animalBehaviour ? animalBehaviour->FleeFromAnimalCategories : 0;
    const int flockMask = animalBehaviour ? animalBehaviour->FlockAnimalCategories : 0;
    // Remembers the index of the closest candidate; the any flag lets the first one in whatever
    // its distance, and on a tie the earlier one stays.
    struct Nearest {
        size_t index = 0;
        float distance = 0;
        bool any = false;
        void Offer(size_t i, float d) {
            if (!any || d < distance) {
                index = i;
                distance = d;
                any = true;
            }
        }
    } nearestChase, nearestFlee, nearestFlock;
    for (AnimalObjectInstance* record : GetAnimalsInArea({position.x, position.z}, NeighbourRadius)) {
        engine::Ref<Movement> m = SteerMovementOf(record);
        if (!m) continue;
        neighbours.push_back(m);
        if (m.get() == this) continue;
        const float d = glm::length(m->position - position);
        const int category = SteerCategoryOf(*m);
        if (SteerInMask(category, chaseMask)) {
            // The size before push_back is the index the new entry will get, so the offer has to
            // come first.
            nearestChase.Offer(chaseNeighbours.size(), d);
            chaseNeighbours.push_back(m);
        }
        if (SteerInMask(category, fleeMask)) {
            nearestFlee.Offer(fleeNeighbours.size(), d);
            fleeNeighbours.push_back(m);
        }
        if (SteerInMask(category, flockMask)) {
            nearestFlock.Offer(flockNeighbours.size(), d);
            flockNeighbours.push_back(m);
        }
    }
    if (!chaseNeighbours.empty()) {
        std::swap(chaseNeighbours[0], chaseNeighbours[nearestChase.index]);
        // A swimming animal does not take up a chase.
        if (!quarry && swimingBlend <= 0) quarry = chaseNeighbours[0];
    }
    if (!fleeNeighbours.empty()) {
        std::swap(fleeNeighbours[0], fleeNeighbours[nearestFlee.index]);
        prosecutor = fleeNeighbours[0];
    }
    if (!flockNeighbours.empty()) {
        std::swap(flockNeighbours[0], flockNeighbours[nearestFlock.index]);
        // A leader takes no leader of its own, and the animal chosen here is marked at once so
        // that it will not start to follow somebody on its own check.
        if (!leader && !isLeader) {
            leader = flockNeighbours[0];
            leader->isLeader = true;
        }
    }
}

// [SECTION] the frame

void Movement::Update() {
    const float dt = engine::Time::deltaTime();
    if (!trans) return;
    checkNeighboursTime += dt;
    if (checkNeighboursTime >= checkNeighboursInterval) CheckNeighbours();
    // An arrived animal keeps its last targetVelocity, which the braking at the end of the frame
    // wears down.
    if (!finished) Steer(dt);
    Turn(dt);
    AdvanceAndHeight();
    Tilt(dt);
    Apply();
    // Braking also takes a velocity left over when the step already stood still on the target
    // (its speed along the heading is 0 there), so that neighbours never read a stale one.
    if (finished && (velocityMagnitude > 0 || !SteerIsZero(velocity) || !SteerIsZero(targetVelocity))) {
        // Shortens a vector by 10 units per second without passing zero: at dt = 0.02 it loses 0.2
        // a frame, so a speed of 1 is gone after five frames.
        const auto toward = [&](engine::Vector3 v) {
            const float l = glm::length(v);
            return l <= 10 * dt ? engine::Vector3(0, 0, 0) : v - v / l * (10 * dt);
        };
        targetVelocity = toward(targetVelocity);
        velocity = toward(velocity);
        velocityMagnitude = glm::length(velocity);
    }
}

engine::Vector3 Movement::FleeForce() const {
    const int chaseMask = animalBehaviour ? animalBehaviour->ChaseAnimalCategories : 0;
    const int fleeMask = animalBehaviour ? animalBehaviour->FleeFromAnimalCategories : 0;
    engine::Vector3 F{0, 0, 0};
    int fleeing = 0;
    for (const engine::Ref<Movement>& m : neighbours) {
        if (!m) continue;
        const int category = SteerCategoryOf(*m);
        // An animal that is both feared and hunted counts as prey and adds no fear.
        if (!SteerInMask(category, fleeMask) || SteerInMask(category, chaseMask)) continue;
        F += Evade(*m);
        ++fleeing;
    }
    // The mean, not the sum, so a pack does not frighten more strongly than a single animal at the
    // same place.
    return fleeing > 0 ? F / static_cast<float>(fleeing) : F;
}

// Picks one main force by priority, then mixes in the others. S collects weighted forces and W the
// weights; kf and ke say how far flock and fear may join in.
void Movement::Steer(float dt) {
    const engine::Vector3 F = FleeForce();
    const bool food = animalBehaviour && (animalBehaviour->foodTarget || animalBehaviour->candidateFood);
    const bool ignore = animalBehaviour && animalBehaviour->IgnoreNeighbours();
    engine::Vector3 S;
    float W = 1, kf = 0, ke = 0;
    // With a flight point, food or ignored neighbours, the target counts alone: kf and ke stay 0,
    // so neither flock nor fear bends the way.
    if (!fleePositions.empty() || food || ignore) {
        S = Seek(target);
    } else if (Wander) {
        S = Seek(position + WanderOffset());
    } else if (prosecutor) {
        S = 10.0f * Evade(*prosecutor);
        W = 11, kf = 2, ke = 5;
    } else if (quarry) {
        S = 10.0f * Chase(*quarry);
        W = 11, kf = 2;
    } else if (followLeader && leader) {
        S = 10.0f * FollowLeader(*leader);
        W = 11, kf = 5;
    } else {
        S = Seek(target);
    }

    const float e = ke * FleeWeight;
    if (e != 0 && !SteerIsZero(F)) {
        S += e * F;
        W += e * FleeWeight;
    }
    const float g = kf * FlockWeight;
    if (g != 0) {
        const engine::Vector3 G = ComputeFlock(0.5f, 0.1f, 0.4f);
        if (!SteerIsZero(G)) {
            S += g * G;
            W += g;
        }
    }
    if (groupalPlay && !SteerIsZero(flockPosition)) {
        const engine::Vector3 P = Seek(flockPosition);
        if (!SteerIsZero(P)) {
            S = 0.25f * W * P;
            W = 1.25f * W;
        }
    }
    // Dividing does not change where S points; it brings S to the scale of a single force, so that
    // the wall's 10 parts in 11 below can outweigh it.
    S /= W;
    const engine::Vector3 A = AvoidWalls();
    if (!SteerIsZero(A)) S = (S + 10.0f * A) / 11.0f;
    // Seek normalises its offset, so only the direction of S survives. The speed comes from
    // MaxSpeed, fatigue and the distance to the real target.
    targetVelocity = SteerFlat(Seek(position + S, true));
}

void Movement::Turn(float dt) {
    if (animalBehaviour && animalBehaviour->IsSleeping()) {
        targetRotation = 0;
        return;
    }
    targetRotation = CollisionAvoidance(targetVelocity);
    // 0 stands for no wanted direction, which is what CollisionAvoidance answers for a zero
    // velocity, so the present yaw is kept.
    if (targetRotation == 0) return;
    float k;
    // Facing a wall takes the full rate, because scaling by real speed would leave a stuck animal
    // hardly turning. Otherwise slow animals turn slowly: a rate of 120 at speed 0.5 and dt = 0.02
    // allows 1.2 degrees this frame.
    if (inFrontOfWall) k = 1;
    else if (extraRotationMultiplier > 0) k = extraRotationMultiplier;
    else k = engine::Mathf::Clamp(RealVelocityMagnitude, 0.01f, 1.5f);
    eulerAngles.y = SteerWrap360(SteerMoveTowardsAngle(eulerAngles.y, targetRotation, TurnRate() * dt * k));
}

void Movement::Move() {
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 dv = targetVelocity - velocity;
    const float l = glm::length(dv);
    // The velocity approaches its goal by at most 30 units per second, 0.6 in a frame of 0.02 s,
    // and lands exactly on it once within reach.
    velocity = l <= 30 * dt ? targetVelocity : velocity + dv / l * (30 * dt);
    const float toTarget = SteerFlatDistance(position, target);
    // Within two radii of the target the step slows; a radius of 0 gives the limit (full speed
    // while the target is away, none on it).
    const float slow = radius > 0 ? engine::Mathf::Clamp01(toTarget / (2 * radius)) : (toTarget > 0 ? 1.0f : 0.0f);
    velocityMagnitude = glm::length(velocity) * movementCorrectorDueToRotation * slow;
    // velocity gives only the speed; the direction is the heading last read in LateUpdate. The
    // body therefore moves where it faces, and a change of course has to go through Turn.
    const engine::Vector3 step = SteerFlat(forward) * velocityMagnitude * dt;
    targetPosition = SolveCollisions(position + step);
}

engine::Vector3 Movement::SolveCollisions(engine::Vector3 p) {
    solveCollisionTime += engine::Time::deltaTime();
    engine::Vector2 c(p.x, p.z);
    if (solveCollisionTime >= solveCollisionsPeriod) {
        solveCollisionTime = 0;
        const int found = NatureLib::TestAllCollisionsMasked(c, radius, GetCollsionFilter(isFlying));
        // The animal's own entry is expected among the hits, so a single one means nobody else is
        // there.
        if (found > 1 && !isFlying) {
            NatureLib::GetCollisionRegister();
            const AnimalObjectInstance* own = animalInstance();
            const int n = std::min(found, NatureLib::CollisionRegisterSize);
            for (int i = 0; i < n; ++i) {
                const auto key = static_cast<CollisionKey>(NatureLib::CollisionRegister[static_cast<size_t>(i)]);
                if (key == 0 || (own && key == own->CollsionRefPtr)) continue;
                CollisionRefObject* entry = CollisionRefObject::GetByPtr(key);
                if (!entry) continue;
                if (auto* animal = dynamic_cast<AnimalObjectInstance*>(entry)) {
                    // Birds neither push ground animals aside nor trigger OnCollision for them.
                    if (animal->animalGameObject && animal->animalGameObject->AnimalCategory == AnimalCategory::Bird)
                        continue;
                }
                if (animalBehaviour) animalBehaviour->OnCollision(entry);
                const engine::Vector2 at = entry->CollisionPosition;
                // Sets the point on the rim where both circles just touch: an entry at 0 with
                // radius 1 and an own radius of 0.5 move c from 0.6 to 1.5. Each push starts from
                // the result of the one before.
                c = at + SteerNormalized2(c - at) * (entry->CollisionRadius + radius);
            }
        }
    }
    // Comes after the pushes, which could have moved the point off the map, and runs on every
    // call, not only when the period is up.
    if (natureController) c = natureController->PosSafe2D(c, radius);
    return {c.x, p.y, c.y};
}

void Movement::AdvanceAndHeight() {
    const int groundVersion = natureController ? natureController->GroundVersion : 0;
    // Standing still on unchanged ground needs no new step or height query, so the stored depth is
    // reused. A changed GroundVersion forces a query, or the animal would float or sink after the
    // terrain is edited.
    if (groundVersion != lastGroundVersion || !finished || RotationVelocity != 0) {
        Move();
        float y = 0, angle = 0;
        NatureLib::GetDepthAndAngle(targetPosition.x, targetPosition.z, AngleDistance, altitude, eulerAngles.x,
                                    eulerAngles.y, y, angle);
        // The library answers the ground's height; the animal stands (or flies) altitude above it.
        if (std::isfinite(y)) depth = y + altitude;
        if (std::isfinite(angle)) surfaceRotation = angle;
        // Slopes slow the next step by the cosine of half the angle: 60 degrees gives 0.87. In
        // water the ground's slope does not matter.
        movementCorrectorDueToRotation =
            targetPosition.y < waterLevel ? 1.0f : std::fabs(std::cos(surfaceRotation * 0.5f * engine::Mathf::Deg2Rad));
        const float d = depth - waterLevel + WaterBorderMargin;
        // Fades from walking to swimming over one unit of depth: d = 0.25 gives 0.75, below 0 is
        // full swimming, 1 or more is dry ground.
        swimingBlend = d < 0 ? 1.0f : 1.0f - std::min(d, 1.0f);
        lastGroundVersion = groundVersion;
    }
    // With ground at 9, swimming height 9.8 and blend 0.5 the animal is at 9.4, so it enters the
    // water without a jump.
    targetPosition.y = depth + (swimingAltitude - depth) * engine::Mathf::Clamp01(swimingBlend);
    const engine::Vector3 n = NatureLib::GetNormal(targetPosition.x, targetPosition.z);
    // Tilt uses the normal as its up direction, so an unusable answer leaves the last one in
    // place.
    if (std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z) && !SteerIsZero(n)) normal = n;
}

void Movement::Tilt(float dt) {
    const engine::Vector3 heading = engine::Quat::Euler(eulerAngles) * engine::Vec3::forward;
    const engine::Vector3 E = engine::Quat::ToEuler(engine::Quat::LookRotation(heading, normal));
    const bool asleep = animalBehaviour && animalBehaviour->IsSleeping();
    // How much the animal's own pitch and lean count against lying flat on the ground: wholly in
    // flight, half when awake, not at all asleep.
    const float f = isFlying ? 1.0f : (asleep ? 0.0f : 0.5f);
    const auto lerpAngle = [](float a, float b, float t) { return a + t * engine::Mathf::DeltaAngle(a, b); };

    float p = lerpAngle(SteerWrap360(E.x), surfaceRotation, f);
    p = lerpAngle(p, swimingSurfaceRotation, engine::Mathf::Clamp01(swimingBlend));
    eulerAngles.x = SteerWrap360(SteerMoveTowardsAngle(eulerAngles.x, p, 100 * dt));

    const engine::Vector3 local = glm::inverse(engine::Quat::Euler(eulerAngles)) * targetVelocity;
    // The wanted velocity is turned into the body's frame, where x is sideways; a pull to the
    // right gives a negative roll, to the left a positive one.
    const float s = local.x < 0 ? 1.0f : (local.x > 0 ? -1.0f : 0.0f);
    const float cruise = (walkSpeed + runSpeed) / 2;
    // The full lean is reached at the mean of walking and running speed: with 1 and 3, an animal
    // moving at 1 gets half of MaxSpeedTilt.
    float t = MaxSpeedTilt * (cruise > 0 ? engine::Mathf::Clamp01(RealVelocityMagnitude / cruise)
                                         : (RealVelocityMagnitude > 0 ? 1.0f : 0.0f));
    if (swimingBlend > 0) t = 0;
    const float q = lerpAngle(SteerWrap360(E.z), t * s, f);
    // Leaning into a turn goes at 30 degrees per second, settling back at only 10.
    eulerAngles.z = SteerWrap360(SteerMoveTowardsAngle(eulerAngles.z, q, (t * s == 0 ? 10 : 30) * dt));
}

void Movement::Apply() {
    const engine::Vector3 d = targetPosition - position;
    // A move shorter than 0.00001 is not written, which saves the collision update for animals
    // that stand still.
    if (glm::dot(d, d) >= kZeroSqr) {
        trans->SetPosition(targetPosition);
        position = targetPosition;
        if (AnimalObjectInstance* record = animalInstance()) record->UpdateCollision();
        finished = SteerFlatDistance(position, target) <= DISTANCE_TO_FINISH;
    }
    const engine::Vector3 current = trans->eulerAngles();
    // Differences are taken the short way round, so 359.99 and 0 count as nearly equal rather than
    // a full turn apart.
    const engine::Vector3 da(engine::Mathf::DeltaAngle(current.x, eulerAngles.x),
                             engine::Mathf::DeltaAngle(current.y, eulerAngles.y),
                             engine::Mathf::DeltaAngle(current.z, eulerAngles.z));
    if (glm::dot(da, da) >= kZeroSqr) trans->SetEulerAngles(eulerAngles);
}

void Movement::LateUpdate() {
    if (!trans) return;
    const float dt = engine::Time::deltaTime();
    forward = trans->forward();
    // Position is read back from the transform because other code may have moved it since Apply;
    // the measured speed then includes that.
    position = trans->position();
    movementVector = position - previousPosition;
    movement = glm::length(engine::Vector2(movementVector.x, movementVector.z));
    // A paused frame keeps the last measured speeds.
    if (dt > 0) {
        RealVelocityMagnitude = movement / dt;
        RotationVelocity = engine::Mathf::DeltaAngle(previousRotation.y, eulerAngles.y) / dt;
    }
    previousRotation = eulerAngles;
    // The altitude drifts by 2 units per second toward StandingAltitude, so a change of 3 takes
    // 1.5 seconds instead of a jump.
    altitude = engine::Mathf::MoveTowards(altitude, StandingAltitude, 2 * dt);
    fleePositions.clear();
    // Has to follow the measurement above, or the movement would come out as zero.
    previousPosition = position;
}

} // namespace Feldra::Runtime::Nature
