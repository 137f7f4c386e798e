// PhysicsSettings: the engine's global 3D physics settings as one value, read and written as a
// whole (a game pushes its own set when it is entered and the shell's set back when it leaves).
// The cloth fields, the depenetration velocity and callback reuse are kept for the round trip and
// act on nothing; the sleep threshold, contact offset and angular speed are the defaults of new
// bodies and colliders.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace engine {

// When the world steps by itself: in every fixed step, once per frame, or only through Simulate.
enum class SimulationMode { FixedUpdate = 0, Update = 1, Script = 2 };

struct PhysicsSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Relative speed below which contacts do not bounce.
    float bounceThreshold = 2.0f;
    float defaultMaxDepenetrationVelocity = 10.0f;
    // Mass-normalised kinetic energy below which a body may fall asleep.
    float sleepThreshold = 0.005f;
    float defaultContactOffset = 0.01f;
    int defaultSolverIterations = 6;
    int defaultSolverVelocityIterations = 1;
    bool queriesHitBackfaces = false;
    bool queriesHitTriggers = true;
    SimulationMode simulationMode = SimulationMode::FixedUpdate;
    // Queries see transform changes made since the last step without an explicit SyncTransforms.
    bool autoSyncTransforms = true;
    bool reuseCollisionCallbacks = true;
    Vector3 clothGravity{0.0f, -9.81f, 0.0f};
    float defaultMaxAngularSpeed = 7.0f;
    bool clothInterCollisionSettingsToggle = false;
    float clothInterCollisionDistance = 0.0f;
    float clothInterCollisionStiffness = 0.0f;
    // Entry min(a, b) holds bit max(a, b) set when layers a and b collide. All collide by default.
    std::array<uint32_t, 32> layerCollisionMatrix = AllLayersCollide();

    static std::array<uint32_t, 32> AllLayersCollide() {
        std::array<uint32_t, 32> m{};
        m.fill(0xFFFFFFFFu);
        return m;
    }
    bool operator==(const PhysicsSettings&) const = default;
};

} // namespace engine
