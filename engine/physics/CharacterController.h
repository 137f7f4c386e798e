// CharacterController: an upright capsule moved by the caller rather than by forces. Move sweeps
// the capsule through the world, slides along what it meets, climbs ledges up to stepOffset and
// slopes up to slopeLimit, and reports which sides touched. The capsule stays upright whatever the
// object's rotation, keeps skinWidth away from surfaces, and is itself a collider that bodies and
// queries meet. Colliders ignored by the layer matrix or by Physics::IgnoreCollision, and
// triggers, are passed through.
#pragma once

#include "engine/physics/Export.h"

#include "engine/physics/CapsuleShapeCollider.h"
#include "engine/physics/ControllerColliderHit.h"

#include <functional>
#include <ostream>
#include <vector>

namespace engine {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
inline bool HasFlag(CollisionFlags flags, CollisionFlags f) {
    return (static_cast<int>(flags) & static_cast<int>(f)) != 0;
}
ENGINE_PHYSICS_API const char* ToString(CollisionFlags flags);
inline void PrintTo(CollisionFlags flags, std::ostream* os) { *os << ToString(flags); }

class ENGINE_PHYSICS_API CharacterController : public CapsuleShapeCollider {
public:
    // An upright capsule (its centre, radius and height are CapsuleShapeCollider's).
    CharacterController() : CapsuleShapeCollider(1) {}

    // Moves by motion (world units) now; returns the sides that touched something.
    CollisionFlags Move(const Vector3& motion);
    // Moves horizontally at speed (units per second, y ignored) for this frame's delta time, with
    // gravity added while in the air; true when grounded afterwards.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return HasFlag(m_Flags, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return m_Flags; }
    // The speed of the last move (distance moved over the frame's delta time).
    const Vector3& velocity() const { return m_Velocity; }

    // Degrees from the horizontal the capsule may walk up.
    float slopeLimit() const { return m_SlopeLimit; }
    void SetSlopeLimit(float degrees) { m_SlopeLimit = Mathf::Clamp(degrees, 0.0f, 180.0f); }
    // The highest ledge the capsule steps onto while moving sideways.
    float stepOffset() const { return m_StepOffset; }
    void SetStepOffset(float h) { m_StepOffset = h < 0.0f ? 0.0f : h; }
    float skinWidth() const { return m_SkinWidth; }
    void SetSkinWidth(float w) { m_SkinWidth = w < 0.0001f ? 0.0001f : w; }
    // Moves shorter than this are not made.
    float minMoveDistance() const { return m_MinMoveDistance; }
    void SetMinMoveDistance(float d) { m_MinMoveDistance = d < 0.0f ? 0.0f : d; }

    // Internal: one sweep of the capsule, for the mover.
    struct SweepHit {
        Collider* collider = nullptr;
        float distance = 0.0f;
        Vector3 point{0.0f}, normal{0.0f};
    };

private:
    struct Pass;
    bool Sweep(const Vector3& from, const Vector3& dir, float distance, SweepHit& hit) const;
    bool Walkable(const SweepHit& hit) const;
    bool Standable(const SweepHit& hit, const Vector3& center, float highestEdge) const;
    // Moves p by rest with up to four slides; onHit sees each hit, may change the normal slid
    // along, and returns false to stop.
    void Slide(Vector3& p, Vector3 rest, Pass& pass, bool neverUp,
               const std::function<bool(const SweepHit&, Vector3&)>& onHit) const;
    Vector3 Attempt(const Vector3& start, const Vector3& horizontal, float vertical, float step, Pass& pass) const;

    float m_SlopeLimit = 45.0f;
    float m_StepOffset = 0.3f;
    float m_SkinWidth = 0.08f;
    float m_MinMoveDistance = 0.001f;
    CollisionFlags m_Flags = CollisionFlags::None;
    Vector3 m_Velocity{0.0f};
    float m_FallSpeed = 0.0f; // SimpleMove's gravity, reset on the ground
};

} // namespace engine
