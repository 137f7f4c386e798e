// Physics2DSettings: the engine's global 2D physics settings as one value, read and written as a
// whole, like PhysicsSettings for 3D. Box2D fixes its tolerances when it is built (velocity
// threshold, corrections, top speeds, Baumgarte factors, contact offset): those fields are kept so
// that a set of settings survives a round trip, and act on nothing. Gravity, iterations, the sleep
// time and tolerances, the query and callback switches, the simulation mode, syncing and the layer
// matrix act. (Box2D's own sleeping has the defaults below; other sleep values put the world's
// sleeping in the engine's hands, island by island as Box2D does it.)
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicsSettings.h"

#include <array>
#include <cstdint>

namespace engine {

struct Physics2DSettings {
    Vector2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    float velocityThreshold = 1.0f;
    float maxLinearCorrection = 0.2f;
    float maxAngularCorrection = 8.0f; // degrees
    float maxTranslationSpeed = 100.0f;
    float maxRotationSpeed = 360.0f; // degrees per step
    float baumgarteScale = 0.2f;
    float baumgarteTimeOfImpactScale = 0.75f;
    float timeToSleep = 0.5f;
    float linearSleepTolerance = 0.01f;
    float angularSleepTolerance = 2.0f; // degrees per second
    float defaultContactOffset = 0.01f;
    SimulationMode simulationMode = SimulationMode::FixedUpdate;
    bool queriesHitTriggers = true;
    // A ray that starts inside a collider hits it at its origin.
    bool queriesStartInColliders = true;
    bool callbacksOnDisable = true;
    bool reuseCollisionCallbacks = true;
    bool autoSyncTransforms = true;
    std::array<uint32_t, 32> layerCollisionMatrix = PhysicsSettings::AllLayersCollide();
    bool operator==(const Physics2DSettings&) const = default;
};

} // namespace engine
