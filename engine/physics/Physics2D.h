// Physics2D: the 2D world's static face: global settings (gravity, iterations, layer matrix,
// simulation mode), explicit stepping and transform syncing, pair ignoring, and the queries
// (rays, lines, points, circles, areas and boxes) with layer masks and depth ranges (the z of the
// colliders' objects).
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/RaycastHit2D.h"

#include <vector>

namespace engine {

class Collider2D;

class ENGINE_PHYSICS_API Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static Physics2DSettings settings();
    static void SetSettings(const Physics2DSettings& settings);
    static Vector2 gravity();
    static void SetGravity(const Vector2& g);
    static int velocityIterations();
    static void SetVelocityIterations(int n);
    static int positionIterations();
    static void SetPositionIterations(int n);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool v);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool v);
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool v);
    static SimulationMode simulationMode();
    static void SetSimulationMode(SimulationMode mode);
    static bool autoSimulation();
    static void SetAutoSimulation(bool v);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Two colliders that never touch each other, whatever their layers.
    static void IgnoreCollision(const Ref<Collider2D>& a, const Ref<Collider2D>& b, bool ignore = true);
    static bool GetIgnoreCollision(const Ref<Collider2D>& a, const Ref<Collider2D>& b);

    // Steps the world by dt seconds; only in SimulationMode::Script (else a warning, no step).
    static bool Simulate(float dt);
    static void SyncTransforms();

    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers, float minDepth = -Mathf::Infinity,
                                float maxDepth = Mathf::Infinity);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                                float minDepth = -Mathf::Infinity, float maxDepth = Mathf::Infinity);
    // A circle swept along the direction: the first collider it meets, with the contact point.
    static RaycastHit2D CircleCast(const Vector2& origin, float radius, const Vector2& direction,
                                   float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                   float minDepth = -Mathf::Infinity, float maxDepth = Mathf::Infinity);
    static std::vector<RaycastHit2D> CircleCastAll(const Vector2& origin, float radius, const Vector2& direction,
                                                   float distance = Mathf::Infinity,
                                                   int layerMask = DefaultRaycastLayers,
                                                   float minDepth = -Mathf::Infinity, float maxDepth = Mathf::Infinity);
    static RaycastHit2D Linecast(const Vector2& start, const Vector2& end, int layerMask = DefaultRaycastLayers,
                                 float minDepth = -Mathf::Infinity, float maxDepth = Mathf::Infinity);
    // A 3D ray (from a camera) against the 2D colliders, each in the plane of its object's z.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Mathf::Infinity,
                                           int layerMask = DefaultRaycastLayers);

    static Ref<Collider2D> OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers,
                                        float minDepth = -Mathf::Infinity, float maxDepth = Mathf::Infinity);
    static std::vector<Ref<Collider2D>> OverlapPointAll(const Vector2& point, int layerMask = DefaultRaycastLayers,
                                                        float minDepth = -Mathf::Infinity,
                                                        float maxDepth = Mathf::Infinity);
    static Ref<Collider2D> OverlapCircle(const Vector2& point, float radius, int layerMask = DefaultRaycastLayers,
                                         float minDepth = -Mathf::Infinity, float maxDepth = Mathf::Infinity);
    static std::vector<Ref<Collider2D>> OverlapCircleAll(const Vector2& point, float radius,
                                                         int layerMask = DefaultRaycastLayers,
                                                         float minDepth = -Mathf::Infinity,
                                                         float maxDepth = Mathf::Infinity);
    // The axis-aligned rectangle with the two corners.
    static Ref<Collider2D> OverlapArea(const Vector2& pointA, const Vector2& pointB,
                                       int layerMask = DefaultRaycastLayers, float minDepth = -Mathf::Infinity,
                                       float maxDepth = Mathf::Infinity);
    static std::vector<Ref<Collider2D>> OverlapAreaAll(const Vector2& pointA, const Vector2& pointB,
                                                       int layerMask = DefaultRaycastLayers,
                                                       float minDepth = -Mathf::Infinity,
                                                       float maxDepth = Mathf::Infinity);
    // A box of the size around the point, turned by angle degrees.
    static Ref<Collider2D> OverlapBox(const Vector2& point, const Vector2& size, float angle,
                                      int layerMask = DefaultRaycastLayers, float minDepth = -Mathf::Infinity,
                                      float maxDepth = Mathf::Infinity);
    static std::vector<Ref<Collider2D>> OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                      int layerMask = DefaultRaycastLayers,
                                                      float minDepth = -Mathf::Infinity,
                                                      float maxDepth = Mathf::Infinity);

    static void ResetForTesting();
};

} // namespace engine
