// The 3D world behind Physics, Collider, Rigidbody and the joints: the Bullet dynamics world, the
// records it keeps per collider and per body, transform syncing, the step, contact tracking with
// enter/stay/exit messages, and the single-collider and world queries (PhysicsQueries.cpp). Only engine/physics
// includes this.
//
// Sections: [SECTION] Conversions, [SECTION] Records, [SECTION] World
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ContactPairs.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace engine::physics_internal {

// [SECTION] Conversions ------------------------------------------------------------------------

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// [SECTION] Records ------------------------------------------------------------------------------

// What a Bullet object stands for; its user pointer points here.
enum class ObjectKind { Static, Trigger, Body };
struct ObjectTag {
    ObjectKind kind = ObjectKind::Static;
    Collider* collider = nullptr; // Static and Trigger
    Rigidbody* body = nullptr;    // Body, and a Trigger that rides on a body
};

// Triangles of a mesh collider in the shape's own space (scale applied), with the mesh's UVs.
struct MeshShapeData {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::vector<Vector2> uvs;
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

struct ColliderState {
    Collider* owner = nullptr;
    uint64_t serial = 0; // registration order, for stable pair keys
    bool registered = false;

    // The shape as built, and what it was built from.
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<void> keepAlive;
    Vector3 builtScale{0.0f};
    uint64_t builtVersion = 0, builtSource = 0;
    // Shapes replaced since the last sync; compounds may still point at them until then.
    std::vector<std::unique_ptr<btCollisionShape>> retired;
    std::vector<std::shared_ptr<void>> retiredData;

    // A static collider or a trigger has an object of its own; other colliders of a body live in
    // the body's compound shape.
    std::unique_ptr<btCollisionObject> object;
    ObjectTag tag;
    bool objectInWorld = false;
    int layer = 0; // the object's layer when it joined the world; pairs are filtered by it
    Rigidbody* body = nullptr;
    Matrix4x4 syncedMatrix{0.0f};

    // A scratch object for the single-collider queries.
    btCollisionObject query;
};

struct BodyState {
    Rigidbody* owner = nullptr;
    bool registered = false;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<Collider*> children;      // compound order
    std::vector<Matrix4x4> childRelative; // each child's shape pose in the body frame at build
    Vector3 com{0.0f};                    // centre of mass in the body frame
    Vector3 inertia{1.0f};
    ObjectTag tag;
    bool inWorld = false;
    bool dirty = true;
    Matrix4x4 syncedMatrix{0.0f};
    Vector3 velocityBefore{0.0f}; // linear velocity before the last step
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition{0.0f};
    Quaternion moveRotation{1, 0, 0, 0};
};

struct JointState {
    Joint* owner = nullptr;
    bool registered = false;
    bool dirty = true;
    bool built = false; // both bodies found; the constraint may be absent for force-only joints
    std::unique_ptr<btTypedConstraint> constraint;
    btJointFeedback feedback;
    Rigidbody* bodyA = nullptr;
    Rigidbody* bodyB = nullptr;
};

// [SECTION] World ---------------------------------------------------------------------------------

struct QueryFilter {
    int layerMask = Physics::AllLayers;
    bool hitTriggers = true;
};

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    // Whether the world was made yet: it is on first use (a collider, a body, a query, a step),
    // so that an app without physics never pays for its pools.
    static bool Exists();
    // The settings live apart from the world: reading or changing them makes no world.
    static PhysicsSettings& Settings();

    PhysicsSettings& settings = Settings();
    void ApplySettings();

    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* b);
    void Unregister(Rigidbody* b);
    void Register(Joint* j);
    void Unregister(Joint* j);
    void MarkStructureDirty() { m_StructureDirty = true; }
    // Pairs are filtered when they form; after a change of the layer matrix every object joins
    // the world again at the next sync, so the matrix holds for pairs that exist already.
    void MarkFilterDirty() { m_FilterDirty = true; }

    // Transforms, attachments and shapes into Bullet.
    void Sync();
    void SyncIfAuto() {
        if (settings.autoSyncTransforms) Sync();
    }
    void Simulate(float dt);
    void FixedStep();
    void FrameStep();

    // The collider's shape, rebuilt when its parameters or scale changed; null when it has none.
    btCollisionShape* EnsureShape(Collider* c);
    // The shape's world pose, read from the collider's transform now.
    static btTransform ShapeTransform(const Collider* c);

    // The shape and pose the world holds for a registered collider (as of the last sync).
    bool WorldShape(const Collider* c, btCollisionShape*& shape, btTransform& tr) const;

    // Queries against one collider; the collider is assumed active and enabled. With inWorld
    // they use the shape and pose the world holds, else the collider's transform as it is now.
    bool RayCollider(Collider* c, const Ray& ray, float maxDistance, RaycastHit& hit, bool inWorld = false);
    bool SphereCastCollider(Collider* c, const Ray& ray, float radius, float maxDistance, RaycastHit& hit,
                            bool inWorld = false);
    // Distance from the point to the collider's surface; negative inside convex shapes. Fills
    // closest with the nearest surface point.
    float DistanceToCollider(Collider* c, const Vector3& p, Vector3& closest, bool inWorld = false);

    // World queries.
    std::vector<Collider*> Candidates(const btVector3& aabbMin, const btVector3& aabbMax, const QueryFilter& f);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& f, bool nearestOnly);
    std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, const QueryFilter& f,
                                          bool nearestOnly);
    std::vector<Collider*> OverlapSphere(const Vector3& p, float radius, const QueryFilter& f);
    bool Accepts(const Collider* c, const QueryFilter& f) const;

    bool LayersCollide(int a, int b) const;
    // Pairs of colliders that never collide, set by Physics::IgnoreCollision; a collider leaves
    // every pair when it leaves the world (disabled, deactivated or destroyed).
    void IgnorePair(const Collider* a, const Collider* b, bool ignore);
    bool PairIgnored(const Collider* a, const Collider* b) const;
    // Whether the two world objects may collide: false when every collider pair between them is
    // ignored.
    bool ObjectsMayCollide(const ObjectTag& a, const ObjectTag& b) const;
    Rigidbody* AttachedBody(const Collider* c) const;
    btDiscreteDynamicsWorld& world() { return *m_World; }
    btRigidBody* BulletBody(Rigidbody* b);
    const std::vector<Collider*>& colliders() const { return m_Colliders; }
    int bodyCount() const { return static_cast<int>(m_Bodies.size()); }
    using ContactTable = ContactPairs<Collider, ContactPoint>;
    // The pairs touching as of the last step.
    const ContactTable& contactPairs() const { return m_Contacts; }

    void ResetForTesting();

private:
    PhysicsWorld();
    void CreateWorld();
    void ResolveAttachments();
    void SyncCollider(Collider* c);
    void SyncBody(Rigidbody* b);
    void RebuildBody(Rigidbody* b);
    void AddOwnObject(Collider* c);
    void RemoveOwnObject(Collider* c);
    void RemoveFromBody(Collider* c);
    // Takes a joint's constraint out of Bullet and forgets its bodies.
    void DropConstraint(Joint* j);
    void WriteBack();
    void TrackContacts();
    void CheckJoints();
    void ClearRetired();
    Collider* ColliderOf(const btCollisionObject* o, int childIndex) const;

    std::unique_ptr<btDefaultCollisionConfiguration> m_Config;
    std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_World;
    std::unique_ptr<btOverlapFilterCallback> m_Filter;
    std::vector<Collider*> m_Colliders;
    std::vector<Rigidbody*> m_Bodies;
    std::vector<Joint*> m_Joints;
    bool m_StructureDirty = true;
    bool m_FilterDirty = false;
    uint64_t m_NextSerial = 1;
    float m_LastDt = 0.02f;

    std::set<std::pair<const Collider*, const Collider*>> m_IgnoredPairs;

    using Contacts = ContactTable;
    Contacts m_Contacts;
};

} // namespace engine::physics_internal
