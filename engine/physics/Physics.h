// Physics: the 3D world's static face: global settings (gravity, solver, layer matrix, simulation
// mode), explicit stepping and transform syncing, and the world queries (ray, sphere cast and
// sphere overlap) with layer masks and trigger interaction.
//
// Queries look at enabled colliders on active objects. A ray that starts inside a collider does
// not hit that collider. The *All forms sort casts by distance and overlaps by the order in which
// the colliders joined the world, so that callers always see the same order.
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

namespace engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class ENGINE_PHYSICS_API Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // Settings, as a whole or one by one.
    static PhysicsSettings settings();
    static void SetSettings(const PhysicsSettings& settings);
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    static int defaultSolverIterations();
    static void SetDefaultSolverIterations(int n);
    static int defaultSolverVelocityIterations();
    static void SetDefaultSolverVelocityIterations(int n);
    static float bounceThreshold();
    static void SetBounceThreshold(float v);
    static float sleepThreshold();
    static void SetSleepThreshold(float v);
    static float defaultContactOffset();
    static void SetDefaultContactOffset(float v);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool v);
    static bool queriesHitBackfaces();
    static void SetQueriesHitBackfaces(bool v);
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool v);
    static SimulationMode simulationMode();
    static void SetSimulationMode(SimulationMode mode);
    // True unless the world only steps through Simulate.
    static bool autoSimulation();
    static void SetAutoSimulation(bool v);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Keeps two colliders from colliding (character controllers' moves included) until the pair
    // is restored or either collider leaves the world (disabled, deactivated or destroyed).
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);

    // Steps the world by dt seconds; only in SimulationMode::Script (else a warning, no step).
    static void Simulate(float dt);
    // Pushes transform changes into the world now.
    static void SyncTransforms();

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray hits, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere of the radius swept along the ray; colliders it overlaps at the start are not hit.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                                                 int layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere.
    static std::vector<Ref<Collider>> OverlapSphere(
        const Vector3& position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Back to the engine's defaults, for tests.
    static void ResetForTesting();
};

} // namespace engine
