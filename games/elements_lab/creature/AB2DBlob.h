// AB2DBlob: the common face of the creature's four physics bodies (ring, mesh, gas, ice). The
// controller drives whichever is current through these fields and eight operations; the base's
// operations do nothing and answer zero, each body overrides what it supports.
// Conventions every body keeps: `Velocity` is the previous centre minus the current one (the
// step's displacement, reversed); ApplyForce sets the linear velocity, AddForce adds to it and
// PushBlob gives an impulse of 0.2 x the velocity at a point.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API AB2DBlob : public engine::Component {
public:
    // The centre's previous position minus its current one, over the last physics step.
    engine::Vector2 Velocity{0.0f};
    // Velocity of the step before.
    engine::Vector2 LastFrameVelocity{0.0f};
    float Friction = 0.1f;
    float Restitution = 0.0f;
    // Density scale of the body's fixtures.
    float MaxDensity = 0.2f;
    // Core spring frequency (Hz) and damping ratio of the ring body.
    float BlobStrength = 1.5f;
    float BlobDamping = 1.0f;
    // A build that is to be repeated at once: drag starts are ignored while it is set.
    bool BuildMode = false;
    // Centre in world units and turn in radians.
    engine::Vector2 Center{0.0f};
    float Angle = 0.0f;
    // Where a drag pulls; the drag component writes it every frame.
    engine::Vector2 MouseTarget{0.0f};

    // Destroys everything built; answers the last centre (x, y, 0), zero when nothing was built.
    virtual engine::Vector3 DestroyBlob() { return engine::Vector3(0.0f); }
    virtual void StartDrag(engine::Vector2 pos) {}
    virtual void StopDrag() {}
    virtual void PushBlob(engine::Vector2 normal, engine::Vector2 velocity, engine::Vector2 point) {}
    virtual void ApplyForce(engine::Vector2 force) {}
    virtual void AddForce(engine::Vector2 force) {}
    // The body's linear velocity.
    virtual engine::Vector2 GetForce() { return engine::Vector2(0.0f); }
    virtual float GetMass() { return 0.0f; }
};

} // namespace Zintra
