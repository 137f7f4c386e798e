// The 3D world's static face: settings in and out, stepping on request, and the queries, which
// resolve "use the global setting" for triggers and hand the rest to the world (the rays are
// told to PhysicsDebug, which keeps them only while a developer tool records).
#include "engine/physics/Physics.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/PhysicsDebug.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

namespace engine {

using physics_internal::PhysicsWorld;
using physics_internal::QueryFilter;

namespace {
// Fronts the 3D physics world with static calls. The settings sit in a store that can be reached
// before a world exists, so setters write there first and some then call Apply or FilterChanged to
// tell a live world. Queries pack the layer mask and the trigger choice into a QueryFilter, ask
// the world, and report nothing found when there is none. Single-hit casts take the front of the
// list the world returns, and the convenience overloads funnel into one full form. A reset hook is
// registered during static initialisation.
PhysicsSettings& Settings3D() { return PhysicsWorld::Settings(); }
// Does nothing without a world: the value is already in the store by then.
void Apply() {
    if (PhysicsWorld::Exists()) PhysicsWorld::Get().ApplySettings();
}
// Called for layer matrix changes, which alter which pairs may collide; Apply is separate and does
// not mark the filter dirty.
void FilterChanged() {
    if (PhysicsWorld::Exists()) PhysicsWorld::Get().MarkFilterDirty();
}
// An explicit Ignore or Collide overrides the global queriesHitTriggers; only UseGlobal reads it,
// at the time of the query.
QueryFilter Filter3D(int layerMask, QueryTriggerInteraction triggers) {
    QueryFilter f;
    f.layerMask = layerMask;
    f.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? Settings3D().queriesHitTriggers
                                                                   : triggers == QueryTriggerInteraction::Collide;
    return f;
}
// Turns the world's raw pointers into references in the same order. shared_from_this needs each
// collider to be owned by a shared pointer already, and null entries are not expected.
std::vector<Ref<Collider>> Refs3D(const std::vector<Collider*>& v) {
    std::vector<Ref<Collider>> out;
    out.reserve(v.size());
    for (Collider* c : v) out.emplace_back(std::static_pointer_cast<Collider>(c->shared_from_this()));
    return out;
}
} // namespace

PhysicsSettings Physics::settings() { return Settings3D(); }
void Physics::SetSettings(const PhysicsSettings& s) {
    // The comparison must come before the assignment below, since afterwards both matrices would
    // be equal and the change would go unnoticed.
    if (s.layerCollisionMatrix != Settings3D().layerCollisionMatrix) FilterChanged();
    Settings3D() = s;
    Apply();
}
Vector3 Physics::gravity() { return Settings3D().gravity; }
void Physics::SetGravity(const Vector3& g) {
    Settings3D().gravity = g;
    Apply();
}
int Physics::defaultSolverIterations() { return Settings3D().defaultSolverIterations; }
void Physics::SetDefaultSolverIterations(int n) {
    // At least one iteration is kept, so 0 or a negative count is stored as 1.
    Settings3D().defaultSolverIterations = n < 1 ? 1 : n;
    Apply();
}
int Physics::defaultSolverVelocityIterations() { return Settings3D().defaultSolverVelocityIterations; }
void Physics::SetDefaultSolverVelocityIterations(int n) {
    Settings3D().defaultSolverVelocityIterations = n < 1 ? 1 : n;
    Apply();
}
float Physics::bounceThreshold() { return Settings3D().bounceThreshold; }
void Physics::SetBounceThreshold(float v) {
    Settings3D().bounceThreshold = v;
    Apply();
}
float Physics::sleepThreshold() { return Settings3D().sleepThreshold; }
// This setter and the simple ones below only write the store; no Apply follows.
void Physics::SetSleepThreshold(float v) { Settings3D().sleepThreshold = v; }
float Physics::defaultContactOffset() { return Settings3D().defaultContactOffset; }
void Physics::SetDefaultContactOffset(float v) { Settings3D().defaultContactOffset = v; }
bool Physics::queriesHitTriggers() { return Settings3D().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool v) { Settings3D().queriesHitTriggers = v; }
bool Physics::queriesHitBackfaces() { return Settings3D().queriesHitBackfaces; }
void Physics::SetQueriesHitBackfaces(bool v) { Settings3D().queriesHitBackfaces = v; }
bool Physics::autoSyncTransforms() { return Settings3D().autoSyncTransforms; }
void Physics::SetAutoSyncTransforms(bool v) { Settings3D().autoSyncTransforms = v; }
SimulationMode Physics::simulationMode() { return Settings3D().simulationMode; }
void Physics::SetSimulationMode(SimulationMode mode) { Settings3D().simulationMode = mode; }
// Not a setting of its own but a view of simulationMode: every mode except Script counts as
// automatic.
bool Physics::autoSimulation() { return Settings3D().simulationMode != SimulationMode::Script; }
void Physics::SetAutoSimulation(bool v) {
    // Turning it on selects FixedUpdate whatever mode was set before, so another automatic mode is
    // replaced too.
    Settings3D().simulationMode = v ? SimulationMode::FixedUpdate : SimulationMode::Script;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogError("Physics::IgnoreLayerCollision: layers must be between 0 and 31.");
        return;
    }
    // A pair is stored once, in the row of the lower layer at the bit of the higher one, so
    // argument order does not matter. Layers 8 and 3 use row 3, bit 8.
    const int lo = std::min(layer1, layer2), hi = std::max(layer1, layer2);
    auto& row = Settings3D().layerCollisionMatrix[lo];
    // A set bit means the layers collide, so ignoring clears it. The unsigned 1u keeps the shift
    // well defined for layer 31.
    row = ignore ? row & ~(1u << hi) : row | (1u << hi);
    FilterChanged();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Layers out of range count as not ignored, and unlike the setter this logs nothing.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    const int lo = std::min(layer1, layer2), hi = std::max(layer1, layer2);
    // Reads the same row and bit the setter writes; a clear bit means ignored.
    return ((Settings3D().layerCollisionMatrix[lo] >> hi) & 1u) == 0;
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) {
        Debug::LogError("Physics::IgnoreCollision: both colliders are needed.");
        return;
    }
    PhysicsWorld::Get().IgnorePair(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    // A null collider or a missing world gives false, and the Exists test comes first so that
    // asking never reaches for the world needlessly.
    return a && b && PhysicsWorld::Exists() && PhysicsWorld::Get().PairIgnored(a, b);
}

void Physics::Simulate(float dt) {
    // Manual stepping is refused in automatic modes, so that the world is not advanced by both.
    if (autoSimulation()) {
        Debug::LogWarning("Physics::Simulate was called while the world steps by itself; nothing was simulated.");
        return;
    }
    PhysicsWorld::Get().Simulate(dt);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld::Exists()) PhysicsWorld::Get().Sync();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction t) {
    if (!PhysicsWorld::Exists()) { // nothing to hit before the first collider
        PhysicsDebug::RecordRay(ray, maxDistance, nullptr);
        return false;
    }
    auto hits = PhysicsWorld::Get().RaycastAll(ray, maxDistance, Filter3D(layerMask, t), true);
    // Misses are recorded as well, with a null point. The pointer refers into hits, so it is good
    // only while that vector lives unchanged.
    PhysicsDebug::RecordRay(ray, maxDistance, hits.empty() ? nullptr : &hits.front().point());
    if (hits.empty()) return false;
    // The caller's hit is written only on success; after a miss it keeps its old contents.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction t) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, t);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction t) {
    // The hit is needed by the full overload but dropped here, as the caller wants only yes or no.
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, t);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction t) {
    if (!PhysicsWorld::Exists()) {
        PhysicsDebug::RecordRay(ray, maxDistance, nullptr);
        return {};
    }
    // The last argument is false here and true in the single-hit form: it tells the world whether
    // one hit is enough.
    std::vector<RaycastHit> hits = PhysicsWorld::Get().RaycastAll(ray, maxDistance, Filter3D(layerMask, t), false);
    PhysicsDebug::RecordRay(ray, maxDistance, hits.empty() ? nullptr : &hits.front().point());
    return hits;
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction t) {
    const Vector3 d = end - start;
    const float length = glm::length(d);
    // Equal end points give no direction to cast along, so this returns before any ray is cast or
    // recorded.
    if (length <= 0.0f) return false;
    return Raycast(Ray(start, d), hit, length, layerMask, t);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction t) {
    // Sphere casts follow the pattern of Raycast but are not told to PhysicsDebug.
    if (!PhysicsWorld::Exists()) return false;
    auto hits = PhysicsWorld::Get().SphereCastAll(ray, radius, maxDistance, Filter3D(layerMask, t), true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction t) {
    return SphereCast(Ray(origin, direction), radius, hit, maxDistance, layerMask, t);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction t) {
    if (!PhysicsWorld::Exists()) return {};
    return PhysicsWorld::Get().SphereCastAll(ray, radius, maxDistance, Filter3D(layerMask, t), false);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                                  QueryTriggerInteraction t) {
    if (!PhysicsWorld::Exists()) return {};
    return Refs3D(PhysicsWorld::Get().OverlapSphere(position, radius, Filter3D(layerMask, t)));
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction t) {
    // Runs the full overlap and tests for emptiness. By default it skips the IgnoreRaycast layer,
    // while OverlapSphere searches all layers, so the two can disagree when called without a mask.
    return PhysicsWorld::Exists() &&
           !PhysicsWorld::Get().OverlapSphere(position, radius, Filter3D(layerMask, t)).empty();
}

void Physics::ResetForTesting() {
    if (PhysicsWorld::Exists()) PhysicsWorld::Get().ResetForTesting();
    else PhysicsWorld::Settings() = PhysicsSettings{};
}

} // namespace engine

namespace {
// The constant exists for its initialiser, which registers the reset when this file's statics are
// set up.
const bool kPhysicsReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "engine: 3D physics world", [] { engine::Physics::ResetForTesting(); });
} // namespace
