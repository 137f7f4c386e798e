// The 2D world behind Physics2D, Collider2D, Rigidbody2D and the 2D joints: the Box2D world, the
// records it keeps, transform syncing, the step, contact tracking with enter/stay/exit messages,
// and the queries (PhysicsQueries2D.cpp). Only engine/physics includes this.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/ContactPairs.h"

#include <box2d/box2d.h>

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace engine::physics_internal {

inline b2Vec2 ToB2(const Vector2& v) { return b2Vec2(v.x, v.y); }
inline Vector2 FromB2(const b2Vec2& v) { return Vector2(v.x, v.y); }

// The collider a fixture was made for (its user data).
inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Where a collider's shapes are built: points of the collider's plane (before its offset) go
// through toFrame into the frame of the Box2D body (or the world, for queries).
struct ShapeFrame2D {
    Matrix4x4 toFrame{1.0f};
    Vector2 offset{0.0f};
    float radiusScale = 1.0f;
    b2Vec2 Map(const Vector2& p) const {
        const Vector3 q = MultiplyPoint3x4(toFrame, Vector3(p.x + offset.x, p.y + offset.y, 0.0f));
        return b2Vec2(q.x, q.y);
    }
};

struct Collider2DState {
    Collider2D* owner = nullptr;
    uint64_t serial = 0;
    bool registered = false;
    std::vector<b2Fixture*> fixtures;
    b2Body* ownBody = nullptr;   // the static body of a collider without a Rigidbody2D
    Rigidbody2D* body = nullptr; // the body it belongs to otherwise
    b2Body* host = nullptr;      // where its fixtures are
    bool built = false;
    int layer = 0; // the layer its contacts were last filtered by
    uint64_t builtVersion = 0;
    Matrix4x4 relative{0.0f}; // the collider's matrix in the host's frame when built
    Matrix4x4 syncedMatrix{0.0f};
    // World-frame shapes for the single-collider queries, and what they were built from.
    std::vector<std::unique_ptr<b2Shape>> queryShapes;
    Matrix4x4 queryMatrix{0.0f};
    uint64_t queryVersion = 0;
};

struct Body2DState {
    Rigidbody2D* owner = nullptr;
    bool registered = false;
    b2Body* body = nullptr;
    Matrix4x4 syncedMatrix{0.0f};
    bool massDirty = true;
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector2 movePosition{0.0f};
    float moveRotation = 0.0f; // degrees
    Vector2 velocityBefore{0.0f};
};

struct Joint2DState {
    Joint2D* owner = nullptr;
    bool registered = false;
    bool dirty = true;
    b2Joint* joint = nullptr;
    Rigidbody2D* bodyA = nullptr;
    Rigidbody2D* bodyB = nullptr;
    Vector2 reactionForce{0.0f};
    float reactionTorque = 0.0f;
};

struct QueryFilter2D {
    int layerMask = Physics2D::AllLayers;
    float minDepth = -Mathf::Infinity, maxDepth = Mathf::Infinity;
    bool hitTriggers = true;
};

class PhysicsWorld2D {
public:
    static PhysicsWorld2D& Get();

    Physics2DSettings settings;
    void ApplySettings();

    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void Register(Rigidbody2D* b);
    void Unregister(Rigidbody2D* b);
    void Register(Joint2D* j);
    void Unregister(Joint2D* j);
    void MarkStructureDirty() { m_StructureDirty = true; }
    void Refilter(Collider2D* c);
    // Drops the ignore pairs of a collider that goes away for good.
    void Forget(const Collider2D* c);
    void RefilterAll();

    void Sync();
    void SyncIfAuto() {
        if (settings.autoSyncTransforms) Sync();
    }
    void Simulate(float dt);
    void FixedStep();
    void FrameStep();

    b2Body* BodyOf(Rigidbody2D* b);
    Rigidbody2D* AttachedBody(const Collider2D* c) const;
    bool Accepts(const Collider2D* c, const QueryFilter2D& f) const;
    bool LayersCollide(int a, int b) const;
    bool Ignored(const Collider2D* a, const Collider2D* b) const;
    void SetIgnored(Collider2D* a, Collider2D* b, bool ignore);
    bool Touching(const Collider2D* a, const Collider2D* b) const;
    bool TouchingLayers(const Collider2D* a, int mask) const;

    // World-frame shapes of a collider as its transform is now.
    const std::vector<std::unique_ptr<b2Shape>>& QueryShapes(Collider2D* c);

    std::vector<RaycastHit2D> Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                      const QueryFilter2D& f, bool nearestOnly);
    // A circle of the radius swept along the direction; colliders it overlaps at the start are hit
    // at the origin or, when queries do not start in colliders, not at all.
    std::vector<RaycastHit2D> CircleCast(const Vector2& origin, float radius, const Vector2& direction, float distance,
                                         const QueryFilter2D& f, bool nearestOnly);
    std::vector<Collider2D*> OverlapPoint(const Vector2& p, const QueryFilter2D& f);
    std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const QueryFilter2D& f);
    RaycastHit2D GetRayIntersection(const Ray& ray, float distance, const QueryFilter2D& f);

    b2World& world() { return *m_World; }
    void ResetForTesting();

private:
    PhysicsWorld2D();
    void ResolveAttachments();
    void DestroyFixtures(Collider2D* c);
    void BuildFixtures(Collider2D* c);
    void SyncBody(Rigidbody2D* b);
    // The collider's material's friction and bounciness onto its fixtures when they changed.
    void RefreshSurface(Collider2D* c);
    void SyncCollider(Collider2D* c);
    void UpdateMass(Rigidbody2D* b);
    void BuildJoints();
    // Destroys a joint's Box2D joint and forgets its bodies.
    void DropJoint(Joint2D* j);
    void WriteBack();
    void TrackContacts();
    void CheckJoints(float dt);
    // Whether bodies sleep by the settings' time and tolerances rather than Box2D's own.
    bool OwnSleeping() const;
    // Box2D's sleeping with the settings' time and tolerances, after a step of `dt`.
    void SleepIslands(float dt);
    b2Body* Ground();

    struct Filter;
    struct Goodbye;
    std::unique_ptr<b2World> m_World;
    std::unique_ptr<b2ContactFilter> m_Filter;
    std::unique_ptr<b2DestructionListener> m_Goodbye;
    b2Body* m_Ground = nullptr;
    std::vector<Collider2D*> m_Colliders;
    std::vector<Rigidbody2D*> m_Bodies;
    std::vector<Joint2D*> m_Joints;
    std::set<std::pair<const Collider2D*, const Collider2D*>> m_Ignored;
    bool m_StructureDirty = true;
    uint64_t m_NextSerial = 1;
    // How long each awake body has rested, while the settings' sleeping is in force.
    std::unordered_map<const b2Body*, float> m_RestTimes;

    using Contacts = ContactPairs<Collider2D, ContactPoint2D>;
    Contacts m_Contacts;
};

} // namespace engine::physics_internal
