// PhysicsDebug: what the 3D world holds and did, for developer tools: how many colliders and
// bodies it has, the pairs touching after the last step with their contact points, and the last
// rays cast through Physics (kept only while recording, so that a game pays nothing otherwise).
// Reading these never makes a world.
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Math.h"

#include <vector>

namespace engine {

class ENGINE_PHYSICS_API PhysicsDebug {
public:
    struct RecordedRay {
        Ray ray;
        float maxDistance = 0;
        bool hit = false;
        Vector3 point{0}; // where it hit, when it did
    };

    // Enabled colliders on active objects in the world, and bodies among them.
    static int colliderCount();
    static int bodyCount();
    // Collider pairs touching as of the last step (triggers included), and their contact points.
    static int touchingPairCount();
    static std::vector<Vector3> contactPoints();

    // While on, each Physics::Raycast and RaycastAll is kept, the last kRecordedRays of them.
    static constexpr int kRecordedRays = 16;
    static void SetRecordingRays(bool on);
    static bool recordingRays();
    // The kept rays, oldest first; total counts every ray since recording began.
    static std::vector<RecordedRay> recentRays();
    static long long recordedRayTotal();
    static void ClearRecordedRays();

    // Internal: Physics calls this for each ray it casts.
    static void RecordRay(const Ray& ray, float maxDistance, const Vector3* hitPoint);
};

} // namespace engine
