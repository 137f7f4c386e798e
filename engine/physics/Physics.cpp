// The 3D world's static face: settings in and out, stepping on request, and the queries, which
// resolve "use the global setting" for triggers and hand the rest to the world.
#include "engine/physics/Physics.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

namespace engine {

using physics_internal::PhysicsWorld;
using physics_internal::QueryFilter;

namespace {
PhysicsSettings& S() { return PhysicsWorld::Settings(); }
void Apply() {
    if (PhysicsWorld::Exists()) PhysicsWorld::Get().ApplySettings();
}
void FilterChanged() {
    if (PhysicsWorld::Exists()) PhysicsWorld::Get().MarkFilterDirty();
}
QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers) {
    QueryFilter f;
    f.layerMask = layerMask;
    f.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? S().queriesHitTriggers
                                                                   : triggers == QueryTriggerInteraction::Collide;
    return f;
}
std::vector<Ref<Collider>> Refs(const std::vector<Collider*>& v) {
    std::vector<Ref<Collider>> out;
    out.reserve(v.size());
    for (Collider* c : v) out.emplace_back(std::static_pointer_cast<Collider>(c->shared_from_this()));
    return out;
}
} // namespace

PhysicsSettings Physics::settings() { return S(); }
void Physics::SetSettings(const PhysicsSettings& s) {
    if (s.layerCollisionMatrix != S().layerCollisionMatrix) FilterChanged();
    S() = s;
    Apply();
}
Vector3 Physics::gravity() { return S().gravity; }
void Physics::SetGravity(const Vector3& g) {
    S().gravity = g;
    Apply();
}
int Physics::defaultSolverIterations() { return S().defaultSolverIterations; }
void Physics::SetDefaultSolverIterations(int n) {
    S().defaultSolverIterations = n < 1 ? 1 : n;
    Apply();
}
int Physics::defaultSolverVelocityIterations() { return S().defaultSolverVelocityIterations; }
void Physics::SetDefaultSolverVelocityIterations(int n) {
    S().defaultSolverVelocityIterations = n < 1 ? 1 : n;
    Apply();
}
float Physics::bounceThreshold() { return S().bounceThreshold; }
void Physics::SetBounceThreshold(float v) {
    S().bounceThreshold = v;
    Apply();
}
float Physics::sleepThreshold() { return S().sleepThreshold; }
void Physics::SetSleepThreshold(float v) { S().sleepThreshold = v; }
float Physics::defaultContactOffset() { return S().defaultContactOffset; }
void Physics::SetDefaultContactOffset(float v) { S().defaultContactOffset = v; }
bool Physics::queriesHitTriggers() { return S().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool v) { S().queriesHitTriggers = v; }
bool Physics::queriesHitBackfaces() { return S().queriesHitBackfaces; }
void Physics::SetQueriesHitBackfaces(bool v) { S().queriesHitBackfaces = v; }
bool Physics::autoSyncTransforms() { return S().autoSyncTransforms; }
void Physics::SetAutoSyncTransforms(bool v) { S().autoSyncTransforms = v; }
SimulationMode Physics::simulationMode() { return S().simulationMode; }
void Physics::SetSimulationMode(SimulationMode mode) { S().simulationMode = mode; }
bool Physics::autoSimulation() { return S().simulationMode != SimulationMode::Script; }
void Physics::SetAutoSimulation(bool v) {
    S().simulationMode = v ? SimulationMode::FixedUpdate : SimulationMode::Script;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogError("Physics::IgnoreLayerCollision: layers must be between 0 and 31.");
        return;
    }
    const int lo = std::min(layer1, layer2), hi = std::max(layer1, layer2);
    auto& row = S().layerCollisionMatrix[lo];
    row = ignore ? row & ~(1u << hi) : row | (1u << hi);
    FilterChanged();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    const int lo = std::min(layer1, layer2), hi = std::max(layer1, layer2);
    return ((S().layerCollisionMatrix[lo] >> hi) & 1u) == 0;
}

void Physics::Simulate(float dt) {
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
    if (!PhysicsWorld::Exists()) return false; // nothing to hit before the first collider
    auto hits = PhysicsWorld::Get().RaycastAll(ray, maxDistance, Filter(layerMask, t), true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction t) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, t);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction t) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, t);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction t) {
    if (!PhysicsWorld::Exists()) return {};
    return PhysicsWorld::Get().RaycastAll(ray, maxDistance, Filter(layerMask, t), false);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction t) {
    const Vector3 d = end - start;
    const float length = glm::length(d);
    if (length <= 0.0f) return false;
    return Raycast(Ray(start, d), hit, length, layerMask, t);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction t) {
    if (!PhysicsWorld::Exists()) return false;
    auto hits = PhysicsWorld::Get().SphereCastAll(ray, radius, maxDistance, Filter(layerMask, t), true);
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
    return PhysicsWorld::Get().SphereCastAll(ray, radius, maxDistance, Filter(layerMask, t), false);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                                  QueryTriggerInteraction t) {
    if (!PhysicsWorld::Exists()) return {};
    return Refs(PhysicsWorld::Get().OverlapSphere(position, radius, Filter(layerMask, t)));
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction t) {
    return PhysicsWorld::Exists() && !PhysicsWorld::Get().OverlapSphere(position, radius, Filter(layerMask, t)).empty();
}

void Physics::ResetForTesting() {
    if (PhysicsWorld::Exists()) PhysicsWorld::Get().ResetForTesting();
    else PhysicsWorld::Settings() = PhysicsSettings{};
}

} // namespace engine

namespace {
const bool kProcessStateReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "engine: 3D physics world", [] { engine::Physics::ResetForTesting(); });
} // namespace
