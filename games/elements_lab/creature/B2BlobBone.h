// B2BlobBone: one circle body of the ring soft body (a ring bone, the core or the sensor) with its
// spawn record and its sticky joint. A bone sticks to one other body at a time through a short,
// strong spring that tears when pulled too hard (harder along the contact normal than across it)
// or, with a life time, after carrying load for that long.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/physics2d/NativeBox2DTypes.h"

#include "engine/core/Math.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API B2BlobBone {
public:
    B2Handle Body = nullptr;
    B2Handle Fixture = nullptr;
    // Position at the last physics step (zero until the first step).
    engine::Vector2 LastPos{0.0f};
    engine::Vector2 SpawnPos{0.0f};
    // The core's spawn position minus this bone's (zero for the core).
    engine::Vector2 SpawnDir{0.0f};
    float DensityScale = 0.0f;
    float Radius = 0.0f;
    // Signed angle in degrees between the present direction to the core and SpawnDir.
    float Angle = 0.0f;
    // Direction of SpawnDir in radians.
    float SpawnRad = 0.0f;
    B2Handle StickyJoint = nullptr;
    engine::Vector2 StickyNormal{0.0f};
    // Manifold type of the sticky contact: circles 0, face A 1, face B 2.
    int32_t StickyType = B2_E_CIRCLES;
    // How long the sticky joint has carried load, in seconds.
    float StickyTime = 0.0f;
    B2Handle StickyOtherBody = nullptr;

    // One physics step of the sticky joint: ages it while it carries load and tears it by age
    // (a nonzero lifeTime) or by force.
    void UpdateSticky(float strength, float lifeTime);
    // Lets go: destroys the joint while the world lives and forgets the partner in every case.
    void RemoveStickyJoint();
    // Destroys the bone's body in the current world.
    void Destroy();

    // The factor of the tearing force for a pull f against the contact normal n: 1 for circle
    // contacts and for a pull straight along n, less across it, negative against it.
    static float TearFactor(int32_t manifoldType, engine::Vector2 force, engine::Vector2 normal);
};

} // namespace Zintra
