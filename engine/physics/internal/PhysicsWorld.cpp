// The 3D world: Bullet set-up, registration, syncing transforms into Bullet, the step and the
// write-back of poses, contact tracking and messages (on ContactPairs), and joints. The queries
// are in PhysicsQueries.cpp.
//
// Sections: [SECTION] Set-up, [SECTION] Registration, [SECTION] Shapes, [SECTION] Sync,
// [SECTION] Step, [SECTION] Contacts, [SECTION] Joints
#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/physics/internal/ComponentObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_internal {

namespace {

// The pose is position and unit rotation with no scale, because shapes are built with the scale
// already in them. An object without a transform yields identity.
btTransform BodyPose(const Rigidbody* b) {
    Transform* t = TransformOf(b);
    return t ? ToBt(t->position(), glm::normalize(t->rotation())) : btTransform::getIdentity();
}

// Compares squared distances, so the origin and the three basis rows may each differ by up to
// 1e-5. SyncBody relies on this slack: recomputing a child's pose after its body has moved leaves
// rounding noise that must not trigger a rebuild.
bool SameTransform(const btTransform& a, const btTransform& b) {
    const float eps = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
    const btMatrix3x3 &ma = a.getBasis(), &mb = b.getBasis();
    for (int i = 0; i < 3; ++i)
        if ((ma[i] - mb[i]).length2() > eps * eps) return false;
    return true;
}

// Relies on the user pointer being an ObjectTag, as AddOwnObject and RebuildBody set it. A solid
// body carries no collider in its tag, so its first child's material stands for the whole
// compound. The result may be null, and callers supply the defaults.
const PhysicMaterial* MaterialOf(const btCollisionObject* o) {
    auto* tag = static_cast<const ObjectTag*>(o->getUserPointer());
    if (!tag) return nullptr;
    if (tag->collider) return tag->collider->sharedMaterial().get();
    if (tag->body && !tag->body->state().children.empty())
        return tag->body->state().children.front()->sharedMaterial().get();
    return nullptr;
}

// Installed as Bullet's global friction callback, so the combine modes of the two materials decide
// a contact's friction instead of Bullet's own product of the two values. A missing material
// counts as a default-constructed one.
btScalar CombineFriction(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicMaterial *ma = MaterialOf(a), *mb = MaterialOf(b);
    static const PhysicMaterial fallback;
    if (!ma) ma = &fallback;
    if (!mb) mb = &fallback;
    return PhysicMaterial::Combine(ma->dynamicFriction(), ma->frictionCombine(), mb->dynamicFriction(),
                                   mb->frictionCombine());
}

btScalar CombineRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicMaterial *ma = MaterialOf(a), *mb = MaterialOf(b);
    static const PhysicMaterial fallback;
    if (!ma) ma = &fallback;
    if (!mb) mb = &fallback;
    return PhysicMaterial::Combine(ma->bounciness(), ma->bounceCombine(), mb->bounciness(), mb->bounceCombine());
}

// Which pairs the broadphase lets through: the layer matrix, and the rule that something must
// move: two colliders without bodies never meet; solid pairs need a dynamic body; triggers need a
// body of any kind; a body's parts never meet each other.
struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world;
    explicit PairFilter(const PhysicsWorld* w) : world(w) {}

    // A body made of several colliders is filtered by its first child's layer, or by its own layer
    // when it has no children.
    static int Layer(const ObjectTag& t) {
        if (t.collider) return LayerOf(t.collider);
        if (t.body && !t.body->state().children.empty()) return LayerOf(t.body->state().children.front());
        return t.body ? LayerOf(t.body) : 0;
    }
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* a = static_cast<const ObjectTag*>(o0->getUserPointer());
        auto* b = static_cast<const ObjectTag*>(o1->getUserPointer());
        // Untagged objects are refused, so the tag has to be in place before an object is added to
        // the world.
        if (!a || !b) return false;
        // The null test matters: two colliders without bodies both have a null body and would
        // otherwise count as parts of the same one.
        if (a->body && a->body == b->body) return false;
        if ((a->body && !a->body->detectCollisions()) || (b->body && !b->body->detectCollisions())) return false;
        const bool trigger = a->kind == ObjectKind::Trigger || b->kind == ObjectKind::Trigger;
        if (trigger) {
            if (!a->body && !b->body) return false;
        } else {
            // A static object has kind Static and so is not dynamic, and the kind test also guards
            // the dereference of body. Kinematic against kinematic or static is refused here,
            // while a trigger takes the branch above and accepts a kinematic body.
            const bool aDynamic = a->kind == ObjectKind::Body && !a->body->isKinematic();
            const bool bDynamic = b->kind == ObjectKind::Body && !b->body->isKinematic();
            if (!aDynamic && !bDynamic) return false;
        }
        return world->LayersCollide(Layer(*a), Layer(*b)) && world->ObjectsMayCollide(*a, *b);
    }
};

} // namespace

// [SECTION] Set-up ---------------------------------------------------------------------------------

namespace {
PhysicsWorld* s_World = nullptr;
}

// Created on first use. The pointer is assigned after the constructor returns, so nothing run by
// the constructor may call Get(), or it would start a second world.
PhysicsWorld& PhysicsWorld::Get() {
    if (!s_World) s_World = new PhysicsWorld();
    return *s_World;
}

// Lets a caller ask without bringing the world into being, which Get() would do.
bool PhysicsWorld::Exists() { return s_World != nullptr; }

// Allocated on first use and not destroyed, so the settings stay usable while other statics are
// torn down at exit. They are separate from the world and can be changed before one exists.
PhysicsSettings& PhysicsWorld::Settings() {
    static auto* settings = new PhysicsSettings();
    return *settings;
}

PhysicsWorld::PhysicsWorld() {
    // The filter has to exist before CreateWorld, which hands its raw pointer to the pair cache.
    m_Filter = std::make_unique<PairFilter>(this);
    CreateWorld();
    gCalculateCombinedFrictionCallback = &CombineFriction;
    gCalculateCombinedRestitutionCallback = &CombineRestitution;
    ApplySettings();
    // The hooks look the world up through Get() when they run instead of capturing this.
    Engine::AddFixedStepHook([] { PhysicsWorld::Get().FixedStep(); });
    Engine::AddPhaseHook(
        FramePhase::AfterLateUpdate, [] { PhysicsWorld::Get().FrameStep(); }, 100);
    // A world with bodies in it is stepped at the fixed rate.
    Engine::AddWakeCheck([] {
        return PhysicsWorld::Get().world().getNumCollisionObjects() > 0 ? 0.0 : std::numeric_limits<double>::infinity();
    });
}

// Tears down from the world inwards, since the world holds raw pointers to the solver, broadphase
// and dispatcher, and the dispatcher points into the configuration. The old configuration goes
// last, when its replacement is assigned. No object may still be registered with the old world:
// its inWorld flags would then refer to a world that no longer knows it.
void PhysicsWorld::CreateWorld() {
    m_World.reset();
    m_Solver.reset();
    m_Broadphase.reset();
    m_Dispatcher.reset();
    m_Config = std::make_unique<btDefaultCollisionConfiguration>();
    m_Dispatcher = std::make_unique<btCollisionDispatcher>(m_Config.get());
    m_Broadphase = std::make_unique<btDbvtBroadphase>();
    m_Solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_World = std::make_unique<btDiscreteDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(), m_Solver.get(),
                                                        m_Config.get());
    m_World->getPairCache()->setOverlapFilterCallback(m_Filter.get());
}

void PhysicsWorld::ApplySettings() {
    m_World->setGravity(ToBt(settings.gravity));
    auto& info = m_World->getSolverInfo();
    // Bullet's solver has a single iteration count, so the two settings are added: 6 and 1 give 7.
    // The floor of 1 keeps the solver running when both are zero.
    info.m_numIterations = std::max(1, settings.defaultSolverIterations + settings.defaultSolverVelocityIterations);
    // Contacts that close more slowly than this do not bounce, which lets resting objects settle.
    info.m_restitutionVelocityThreshold = settings.bounceThreshold;
    for (Rigidbody* b : m_Bodies) b->ApplyProperties();
}

void PhysicsWorld::IgnorePair(const Collider* a, const Collider* b, bool ignore) {
    // The pointers are sorted, so (a, b) and (b, a) name the same pair. PairIgnored builds its key
    // the same way.
    const auto key = std::minmax(a, b);
    if (ignore && !(a->state().registered && b->state().registered)) {
        // Only colliders in the world are remembered, so that a pair never outlives its colliders.
        Debug::LogWarning("Physics::IgnoreCollision: both colliders must be enabled on active objects.");
        return;
    }
    if (ignore) m_IgnoredPairs.insert(key);
    else m_IgnoredPairs.erase(key);
    // The broadphase asks the filter when a pair begins to overlap, not in each step, so pairs
    // that already overlap have to be put to it again.
    MarkFilterDirty();
}

bool PhysicsWorld::PairIgnored(const Collider* a, const Collider* b) const {
    return !m_IgnoredPairs.empty() && m_IgnoredPairs.count(std::minmax(a, b)) != 0;
}

// A body meets others as one compound, so the decision covers the whole object: the pair is
// refused when each combination of their colliders is ignored. With children A and B against C,
// ignoring just A-C still lets the pair through, and ignoring B-C as well stops it.
bool PhysicsWorld::ObjectsMayCollide(const ObjectTag& a, const ObjectTag& b) const {
    // The usual case returns here, before the lists below are allocated.
    if (m_IgnoredPairs.empty()) return true;
    auto collidersOf = [](const ObjectTag& t) {
        if (t.kind != ObjectKind::Body || !t.body) return std::vector<const Collider*>{t.collider};
        const auto& children = t.body->state().children;
        return std::vector<const Collider*>(children.begin(), children.end());
    };
    for (const Collider* x : collidersOf(a))
        for (const Collider* y : collidersOf(b))
            if (!PairIgnored(x, y)) return true;
    return false;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    // Layers outside 0 to 31 have no bit in the matrix and collide with everything. The test also
    // keeps the index and the shift in range.
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    const int lo = std::min(a, b), hi = std::max(a, b);
    // The matrix is read in one half: the lower layer picks the row, the higher one the bit.
    // Layers 8 and 3 read bit 8 of row 3, so a setting stored just in row 8 has no effect.
    return (settings.layerCollisionMatrix[lo] >> hi) & 1u;
}

// The Bullet world is replaced only when nothing is registered, because registered objects and
// constraints would still belong to the old one. Otherwise it stays, and settings, contacts and
// ignored pairs alone are reset.
void PhysicsWorld::ResetForTesting() {
    settings = PhysicsSettings{};
    m_Contacts.Clear();
    m_IgnoredPairs.clear();
    // An empty world starts afresh, so that the same scene steps the same way every time.
    if (m_Colliders.empty() && m_Bodies.empty() && m_Joints.empty()) CreateWorld();
    ApplySettings();
}

// [SECTION] Registration -----------------------------------------------------------------------------

void PhysicsWorld::Register(Collider* c) {
    auto& s = c->state();
    if (s.registered) return;
    s.registered = true;
    s.serial = m_NextSerial++;
    m_Colliders.push_back(c);
    // Nothing enters Bullet yet. The next Sync builds the shape and decides whether the collider
    // joins a body or gets an object of its own.
    m_StructureDirty = true;
}

void PhysicsWorld::Unregister(Collider* c) {
    auto& s = c->state();
    if (!s.registered) return;
    // The object must leave the world before the collider goes, as Bullet holds pointers to its
    // shape and to the tag inside its state. RemoveFromBody reads s.body, so it comes before the
    // reset below.
    RemoveOwnObject(c);
    RemoveFromBody(c);
    s.registered = false;
    s.body = nullptr;
    std::erase(m_Colliders, c);
    // Ignored pairs are keyed by raw pointer. One left behind could match a later collider that
    // happens to get the same address.
    std::erase_if(m_IgnoredPairs, [c](const auto& p) { return p.first == c || p.second == c; });
    m_StructureDirty = true;
}

void PhysicsWorld::Register(Rigidbody* b) {
    auto& s = b->state();
    if (s.registered) return;
    s.registered = true;
    s.dirty = true;
    s.tag = ObjectTag{ObjectKind::Body, nullptr, b};
    m_Bodies.push_back(b);
    m_StructureDirty = true;
    // A joint may have been waiting for this body. Marking them dirty makes the next Sync try
    // again.
    for (Joint* j : m_Joints) j->state().dirty = true;
}

void PhysicsWorld::Unregister(Rigidbody* b) {
    auto& s = b->state();
    if (!s.registered) return;
    // Constraints go first: Bullet keeps pointers to their bodies.
    for (Joint* j : m_Joints) {
        auto& js = j->state();
        if (js.bodyA == b || js.bodyB == b) {
            // DropConstraint clears bodyA and bodyB, so both have been compared before the call.
            // The joint stays registered and dirty, and is rebuilt if its bodies come back.
            DropConstraint(j);
            js.dirty = true;
        }
    }
    if (s.inWorld) m_World->removeRigidBody(s.body.get());
    s.inWorld = false;
    s.registered = false;
    for (Collider* c : s.children) c->state().body = nullptr;
    s.children.clear();
    s.childRelative.clear();
    // The Bullet body is freed before the compound it points to.
    s.body.reset();
    s.compound.reset();
    std::erase(m_Bodies, b);
    m_StructureDirty = true;
}

void PhysicsWorld::Register(Joint* j) {
    auto& s = j->state();
    if (s.registered) return;
    s.registered = true;
    s.dirty = true;
    m_Joints.push_back(j);
}

void PhysicsWorld::Unregister(Joint* j) {
    auto& s = j->state();
    if (!s.registered) return;
    DropConstraint(j);
    s.registered = false;
    std::erase(m_Joints, j);
}

// Leaves dirty alone: a caller that wants the joint rebuilt sets it. The constraint leaves the
// world before it is freed, since Bullet holds a raw pointer to it.
void PhysicsWorld::DropConstraint(Joint* j) {
    auto& s = j->state();
    if (s.constraint) m_World->removeConstraint(s.constraint.get());
    s.constraint.reset();
    s.bodyA = s.bodyB = nullptr;
    s.built = false;
}

// Walks from the collider's own object up through its parents and takes the nearest registered
// body. An unregistered body is passed over, so its colliders fall to a body higher up, or to none
// and become static.
Rigidbody* PhysicsWorld::AttachedBody(const Collider* c) const {
    for (Transform* t = TransformOf(c); t; t = t->parentPtr()) {
        GameObject* go = t->gameObjectPtr();
        if (!go) break;
        for (auto& comp : go->components()) {
            if (auto* b = dynamic_cast<Rigidbody*>(comp.get()); b && b->state().registered) return b;
        }
    }
    return nullptr;
}

// Runs a full Sync when the body is stale or not built yet, so callers see current mass and shape.
// Rebuilding reuses the same btRigidBody, so the pointer holds until the body is unregistered. It
// can still be null after the Sync if the body has no transform.
btRigidBody* PhysicsWorld::BulletBody(Rigidbody* b) {
    if (!b || !b->state().registered) return nullptr;
    if (b->state().dirty || !b->state().body) Sync();
    return b->state().body.get();
}

void PhysicsWorld::AddOwnObject(Collider* c) {
    auto& s = c->state();
    if (!s.shape) return;
    const bool trigger = c->isTrigger();
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.shape.get());
    s.tag = ObjectTag{trigger ? ObjectKind::Trigger : ObjectKind::Static, c, s.body};
    // Set before addCollisionObject, because adding can ask the pair filter about overlaps at
    // once, and the filter reads the tag. The pointer leads into the collider's state, which must
    // not move while the object exists.
    s.object->setUserPointer(&s.tag);
    // An object of a body follows that body and so is kinematic. Without a body it is static and
    // moves when its transform does.
    int flags = s.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.object->setCollisionFlags(flags);
    // Bullet skips a pair when both sides are asleep. A trigger that stays awake keeps its overlap
    // with a sleeping body tested, so the contact is not lost.
    if (s.body) s.object->setActivationState(DISABLE_DEACTIVATION);
    s.object->setWorldTransform(ShapeTransform(c));
    const PhysicMaterial* m = c->sharedMaterial().get();
    s.object->setFriction(m ? m->dynamicFriction() : 0.6f);
    s.object->setRestitution(m ? m->bounciness() : 0.0f);
    // The matrix and layer record what Bullet was given. SyncCollider compares against them to see
    // whether anything changed.
    s.syncedMatrix = TransformOf(c)->localToWorldMatrix();
    s.layer = LayerOf(c);
    m_World->addCollisionObject(s.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    s.objectInWorld = true;
}

// May be called when there is no object, so callers need not check first.
void PhysicsWorld::RemoveOwnObject(Collider* c) {
    auto& s = c->state();
    if (s.object && s.objectInWorld) m_World->removeCollisionObject(s.object.get());
    s.objectInWorld = false;
    s.object.reset();
}

// Takes the collider out of the body's compound and child lists but leaves its own s.body to the
// caller.
void PhysicsWorld::RemoveFromBody(Collider* c) {
    Rigidbody* b = c->state().body;
    if (!b) return;
    auto& bs = b->state();
    auto it = std::find(bs.children.begin(), bs.children.end(), c);
    if (it == bs.children.end()) return;
    // The compound must not keep pointing at this collider's shape; the body is rebuilt in full at
    // the next sync.
    const size_t index = static_cast<size_t>(it - bs.children.begin());
    // Bullet removes a child by moving the last one into its place; the lists follow suit.
    if (bs.compound && static_cast<int>(index) < bs.compound->getNumChildShapes())
        bs.compound->removeChildShapeByIndex(static_cast<int>(index));
    // With children A, B, C, D, removing B leaves A, D, C here and in the compound. The orders
    // must agree, because ColliderOf turns Bullet's child index into an entry of this list.
    std::swap(bs.children[index], bs.children.back());
    bs.children.pop_back();
    if (index < bs.childRelative.size()) {
        std::swap(bs.childRelative[index], bs.childRelative.back());
        bs.childRelative.pop_back();
    }
    bs.dirty = true;
}

// [SECTION] Shapes -------------------------------------------------------------------------------

btTransform PhysicsWorld::ShapeTransform(const Collider* c) {
    Transform* t = TransformOf(c);
    if (!t) return btTransform::getIdentity();
    return ToBt(t->TransformPoint(c->ShapeCenter()), glm::normalize(t->rotation()));
}

// Rebuilds the shape when the collider's version, its world scale or its source data has changed,
// and otherwise returns the present one. The result may be null when BuildShape yields nothing.
btCollisionShape* PhysicsWorld::EnsureShape(Collider* c) {
    auto& s = c->state();
    Transform* t = TransformOf(c);
    if (!t) return s.shape.get();
    const Vector3 scale = t->lossyScale();
    const uint64_t source = c->ShapeSourceVersion();
    if (s.builtVersion == c->m_ShapeVersion && s.builtScale == scale && s.builtSource == source) return s.shape.get();
    // The old shape and its data are kept, not freed, because a body's compound can still point at
    // them until RebuildBody replaces it. ClearRetired frees them at the end of Sync.
    if (s.shape) s.retired.push_back(std::move(s.shape));
    if (s.keepAlive) s.retiredData.push_back(std::move(s.keepAlive));
    s.shape = c->BuildShape(scale, s.keepAlive);
    s.builtVersion = c->m_ShapeVersion;
    s.builtScale = scale;
    s.builtSource = source;
    if (s.registered) {
        // A collider with its own object swaps the shape in place and refreshes its bounds. With
        // no new shape, the object is removed so that it does not keep the retired one.
        if (s.object) {
            if (s.shape) {
                s.object->setCollisionShape(s.shape.get());
                s.object->setWorldTransform(ShapeTransform(c));
                if (s.objectInWorld) m_World->updateSingleAabb(s.object.get());
            } else {
                RemoveOwnObject(c);
            }
        }
        m_StructureDirty = true;
        // The compound still refers to the old shape, and mass centre and inertia follow from the
        // shapes, so the body has to be rebuilt.
        if (s.body) s.body->state().dirty = true;
    }
    return s.shape.get();
}

// Must run after the dirty bodies are rebuilt, when no compound points at the old shapes.
void PhysicsWorld::ClearRetired() {
    for (Collider* c : m_Colliders) {
        c->state().retired.clear();
        c->state().retiredData.clear();
    }
}

// [SECTION] Sync -----------------------------------------------------------------------------------

void PhysicsWorld::ResolveAttachments() {
    m_StructureDirty = false;
    std::map<Rigidbody*, std::vector<Collider*>> wanted;
    for (Collider* c : m_Colliders) {
        auto& s = c->state();
        // Comes first, since both branches below depend on whether a shape exists.
        EnsureShape(c);
        Rigidbody* b = AttachedBody(c);
        // A trigger keeps its own object even under a body, because inside the compound it would
        // take the body's contact response.
        const bool own = !b || c->isTrigger();
        if (own) {
            const ObjectKind kind = c->isTrigger() ? ObjectKind::Trigger : ObjectKind::Static;
            // Has to come before s.body is overwritten, as RemoveFromBody finds the old body
            // through it.
            if (s.body && s.body != b) RemoveFromBody(c);
            s.body = b;
            const bool stale =
                !s.object || s.tag.kind != kind || s.tag.body != b || s.object->getCollisionShape() != s.shape.get();
            if (stale) {
                RemoveOwnObject(c);
                AddOwnObject(c);
            }
        } else {
            RemoveOwnObject(c);
            if (s.body && s.body != b) RemoveFromBody(c);
            s.body = b;
            if (s.shape) wanted[b].push_back(c);
        }
    }
    for (Rigidbody* b : m_Bodies) {
        auto& bs = b->state();
        // Indexing creates an empty list for a body that got no colliders, so a body that lost its
        // last one is caught too. The lists follow registration order, which makes the comparison
        // stable from one call to the next.
        if (bs.children != wanted[b]) {
            bs.children = wanted[b];
            bs.dirty = true;
        }
    }
    // Shapes built above may have set the flag again; their objects are in place now.
    m_StructureDirty = false;
}

// Builds the compound, mass centre and inertia anew from the child list and puts the body back
// into the world. The btRigidBody itself is reused, so its velocity survives the rebuild of a
// dynamic body.
void PhysicsWorld::RebuildBody(Rigidbody* b) {
    auto& s = b->state();
    if (s.inWorld) m_World->removeRigidBody(s.body.get());
    s.inWorld = false;
    if (!s.registered) return;
    std::erase_if(s.children, [](Collider* c) { return !c->state().registered || !c->state().shape; });

    const btTransform pose = BodyPose(b);
    const btTransform inv = pose.inverse();
    std::vector<btTransform> relative;
    btVector3 com(0, 0, 0);
    float weights = 0.0f;
    for (Collider* c : s.children) {
        // Child poses are taken relative to the body's unscaled pose. The mass centre is found in
        // that same frame.
        relative.push_back(inv * ShapeTransform(c));
        btVector3 mn, mx;
        c->state().shape->getAabb(btTransform::getIdentity(), mn, mx);
        const btVector3 e = mx - mn;
        // Without an explicit mass centre, children are weighted by the volume of their bounding
        // boxes. A unit box at x = 0 and a 2x1x1 box at x = 3 give (0 * 1 + 3 * 2) / 3 = 2. The
        // floor of 1e-9 keeps a flat shape from weighing nothing.
        const float w = std::max(e.x() * e.y() * e.z(), 1e-9f);
        com += relative.back().getOrigin() * w;
        weights += w;
    }
    if (b->m_HasCenterOfMass) {
        Transform* t = TransformOf(b);
        // TransformPoint applies the object's scale and world pose, and inv takes the pose away
        // again. What remains is the scaled offset in the body's frame.
        com = inv * ToBt(t ? t->TransformPoint(b->m_CenterOfMass) : b->m_CenterOfMass);
    } else if (weights > 0.0f) {
        com /= weights;
    }
    s.com = FromBt(com);

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(s.children.size()));
    // Bullet takes a body's origin as its mass centre, so the children are moved by -com here and
    // the body is placed at pose * com below. Code that reads the body's pose back must undo that
    // offset, as WriteBack does.
    btTransform shift(btQuaternion::getIdentity(), -com);
    for (size_t i = 0; i < s.children.size(); ++i)
        compound->addChildShape(shift * relative[i], s.children[i]->state().shape.get());
    s.childRelative.clear();
    for (Collider* c : s.children) {
        // Despite the list's name, these are the children's world matrices at the time of this
        // sync. SyncBody uses them for a cheap test of whether a child has moved.
        s.childRelative.push_back(TransformOf(c)->localToWorldMatrix());
        c->state().layer = LayerOf(c);
    }

    const float mass = b->m_Mass;
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = compound.get();
    if (s.children.empty()) {
        // A body without colliders still needs a shape to be simulated, so it gets an empty one,
        // with a nonzero inertia so that it can turn under torque.
        if (!s.empty) s.empty = std::make_unique<btEmptyShape>();
        shape = s.empty.get();
        inertia = btVector3(1, 1, 1) * (mass * 0.1f);
    } else if (s.children.size() == 1 && relative[0].getBasis() == btMatrix3x3::getIdentity()) {
        // Bullet estimates a compound's inertia from its bounding box. A single unrotated child
        // can give its own, so a lone sphere turns like a sphere and not like a box.
        s.children[0]->state().shape->calculateLocalInertia(mass, inertia);
    } else {
        compound->calculateLocalInertia(mass, inertia);
    }
    s.inertia = FromBt(inertia);

    if (!s.body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        s.body = std::make_unique<btRigidBody>(info);
    }
    // The body must point at the new shape before the old compound is released on the next line.
    s.body->setCollisionShape(shape);
    s.compound = std::move(compound);
    s.body->setUserPointer(&s.tag);
    const btTransform world = pose * btTransform(btQuaternion::getIdentity(), com);
    s.body->setWorldTransform(world);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms.
    // Setting both makes a rebuild count as no motion.
    s.body->setInterpolationWorldTransform(world);
    // Both flags are cleared first, so a body that was kinematic or had no colliders loses them
    // when that changes.
    int flags = s.body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (b->m_IsKinematic) {
        s.body->setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        s.body->setLinearVelocity(btVector3(0, 0, 0));
        s.body->setAngularVelocity(btVector3(0, 0, 0));
        s.body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        s.body->setMassProps(mass, inertia);
        s.body->forceActivationState(ACTIVE_TAG);
        s.body->activate(true);
    }
    if (s.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // The flags were read before setMassProps, which marks a massless body as static. Writing them
    // afterwards drops a mark it has just added, and the body counts as kinematic alone.
    s.body->setCollisionFlags(flags);
    s.body->updateInertiaTensor();
    const PhysicMaterial* m = MaterialOf(s.body.get());
    s.body->setFriction(m ? m->dynamicFriction() : 0.6f);
    s.body->setRestitution(m ? m->bounciness() : 0.0f);
    // Must follow the flags, mass and tag: Bullet sorts the body by them on entry, and the pair
    // filter may run at once.
    m_World->addRigidBody(s.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    s.inWorld = true;
    s.dirty = false;
    if (Transform* t = TransformOf(b)) s.syncedMatrix = t->localToWorldMatrix();
    // Runs after the body is added, because addRigidBody gives a dynamic body the world's gravity
    // and would overwrite one set earlier.
    b->ApplyProperties();
    for (Joint* j : m_Joints) {
        // Constraint frames are relative to the mass centre, which may have moved. Joints without
        // a constraint are included because they may have been waiting for this body.
        if (j->state().bodyA == b || j->state().bodyB == b || !j->state().constraint) j->state().dirty = true;
    }
}

void PhysicsWorld::SyncBody(Rigidbody* b) {
    auto& s = b->state();
    Transform* t = TransformOf(b);
    if (!t) return;
    for (Collider* c : s.children)
        if (c->state().layer != LayerOf(c)) s.dirty = true;
    if (!s.dirty) {
        // A child collider that moved against the body reshapes it.
        const btTransform inv = BodyPose(b).inverse();
        for (size_t i = 0; i < s.children.size() && !s.dirty; ++i) {
            Collider* c = s.children[i];
            const Matrix4x4& m = TransformOf(c)->localToWorldMatrix();
            // When the whole body is moved, its children's world matrices change as well, so a
            // difference here does not yet mean a new shape. The comparison below works in the
            // body's frame: if body and child both move 5 along x, the result is unchanged and the
            // stored matrix alone is refreshed.
            if (m == s.childRelative[i]) continue;
            // The child may have been moved to another parent. Sync then runs its second pass and
            // resolves the attachments again.
            if (AttachedBody(c) != b) m_StructureDirty = true;
            const btTransform shift(btQuaternion::getIdentity(), -ToBt(s.com));
            if (!SameTransform(shift * (inv * ShapeTransform(c)), s.compound->getChildTransform(static_cast<int>(i)))) {
                s.dirty = true;
            } else {
                s.childRelative[i] = m;
            }
        }
    }
    if (s.dirty) {
        RebuildBody(b);
        return;
    }
    const Matrix4x4& m = t->localToWorldMatrix();
    // WriteBack and Simulate store the matrix after they write a pose, so a difference here comes
    // from outside the physics step.
    if (m != s.syncedMatrix) {
        // Moved by its transform: the body teleports there.
        const btTransform world = BodyPose(b) * btTransform(btQuaternion::getIdentity(), ToBt(s.com));
        s.body->setWorldTransform(world);
        // Both transforms are set, so a teleported kinematic body does not appear to have crossed
        // the distance at great speed.
        s.body->setInterpolationWorldTransform(world);
        if (!b->m_IsKinematic) s.body->activate(true);
        m_World->updateSingleAabb(s.body.get());
        s.syncedMatrix = m;
        for (size_t i = 0; i < s.children.size(); ++i)
            s.childRelative[i] = TransformOf(s.children[i])->localToWorldMatrix();
    }
}

// Brings a collider's own object up to date. Colliders inside a compound have no such object and
// return at once.
void PhysicsWorld::SyncCollider(Collider* c) {
    auto& s = c->state();
    if (!s.object || !s.objectInWorld) return;
    if (s.layer != LayerOf(c)) {
        // A new layer has to go through the pair filter, so the object is removed and added again.
        RemoveOwnObject(c);
        AddOwnObject(c);
        return;
    }
    const Matrix4x4& m = TransformOf(c)->localToWorldMatrix();
    if (m == s.syncedMatrix) return;
    // A move may come from a new parent: one with a body takes the collider in.
    if (AttachedBody(c) != s.body) m_StructureDirty = true;
    s.object->setWorldTransform(ShapeTransform(c));
    m_World->updateSingleAabb(s.object.get());
    s.syncedMatrix = m;
}

// Brings Bullet in line with the scene: filter changes first, then shapes and attachments, then
// poses, then joints, which need finished bodies. Retired shapes are freed last.
void PhysicsWorld::Sync() {
    if (m_FilterDirty) {
        m_FilterDirty = false;
        for (Collider* c : m_Colliders) {
            if (!c->state().object) continue;
            // Removing an object drops its pairs from the broadphase, and adding it puts each
            // overlap to the filter again. Bodies get the same through the rebuild that dirty
            // causes.
            RemoveOwnObject(c);
            AddOwnObject(c);
        }
        for (Rigidbody* b : m_Bodies) b->state().dirty = true;
    }
    // A second pass takes in colliders that syncing found under a new body.
    for (int pass = 0; pass < 2; ++pass) {
        if (m_StructureDirty) ResolveAttachments();
        for (size_t i = 0; i < m_Colliders.size(); ++i) EnsureShape(m_Colliders[i]);
        // Building a shape raises the flag, for example when a collider gains its first shape, so
        // attachments are resolved once more before bodies are synced.
        if (m_StructureDirty) ResolveAttachments();
        for (Rigidbody* b : std::vector<Rigidbody*>(m_Bodies)) SyncBody(b);
        for (Collider* c : m_Colliders) SyncCollider(c);
        if (!m_StructureDirty) break;
    }
    for (Joint* j : std::vector<Joint*>(m_Joints)) {
        if (!j->state().dirty) continue;
        auto& js = j->state();
        DropConstraint(j);
        // Cleared even if the joint cannot be built below. It is not retried in each Sync, but
        // when a body is registered or rebuilt and marks it dirty again.
        js.dirty = false;
        Rigidbody* a = nullptr;
        if (GameObject* go = j->gameObjectPtr()) {
            for (auto& comp : go->components())
                if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->state().registered) a = rb;
        }
        if (!a || !a->state().body) continue;
        Rigidbody* b = j->m_ConnectedBody ? j->m_ConnectedBody.get() : nullptr;
        if (b && (!b->state().registered || !b->state().body || b == a)) continue;
        Transform* ta = TransformOf(a);
        const Vector3 anchor = ta->TransformPoint(j->m_Anchor);
        Vector3 connected;
        // The connected anchor is taken once and then kept, so a later rebuild does not re-anchor
        // the joint wherever the bodies have drifted. With the anchor at (0, 2, 0) and an
        // unrotated, unscaled b at (0, 5, 0), it stores (0, -3, 0). If b then moves to (1, 5, 0),
        // a rebuild aims at (1, 2, 0).
        if (j->m_AutoConfigure && !j->m_AnchorTaken) {
            connected = anchor;
            j->m_ConnectedAnchor = b ? TransformOf(b)->InverseTransformPoint(anchor) : anchor;
            j->m_AnchorTaken = true;
        } else {
            // Without a connected body, the stored anchor is already a world position.
            connected = b ? TransformOf(b)->TransformPoint(j->m_ConnectedAnchor) : j->m_ConnectedAnchor;
        }
        Vector3 axis = ta->TransformDirection(j->m_Axis);
        // An axis too short to normalise would give NaN, so it falls back to the right vector.
        axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vec3::right;
        js.constraint =
            j->CreateConstraint(*a->state().body, b ? b->state().body.get() : nullptr, anchor, connected, axis);
        js.bodyA = a;
        js.bodyB = b;
        // Set even when CreateConstraint returned null. Such a joint has no Bullet constraint and
        // acts through PreStep, so it still counts as built.
        js.built = true;
        a->state().body->activate(true);
        if (!js.constraint) continue;
        js.constraint->setJointFeedback(&js.feedback);
        // Bullet's threshold is an impulse, so the force is multiplied by the step length: 100 at
        // a step of 0.02 s gives 2. Simulate therefore marks the joints dirty when the step length
        // changes.
        if (std::isfinite(j->m_BreakForce)) js.constraint->setBreakingImpulseThreshold(j->m_BreakForce * m_LastDt);
        // The second argument turns off collisions between the linked bodies, hence the negation.
        m_World->addConstraint(js.constraint.get(), !j->m_EnableCollision);
    }
    ClearRetired();
}

// [SECTION] Step -------------------------------------------------------------------------------------

void PhysicsWorld::FixedStep() {
    if (settings.simulationMode == SimulationMode::FixedUpdate) Simulate(Time::fixedDeltaTime());
}

void PhysicsWorld::FrameStep() {
    if (settings.simulationMode == SimulationMode::Update && Time::deltaTime() > 0.0f) Simulate(Time::deltaTime());
}

void PhysicsWorld::Simulate(float dt) {
    // Written in this form so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    if (std::fabs(dt - m_LastDt) > 1e-7f) {
        m_LastDt = dt;
        for (Joint* j : m_Joints) j->state().dirty = true;
    }
    Sync();
    for (Rigidbody* b : m_Bodies) {
        auto& s = b->state();
        if (!s.inWorld) continue;
        // Taken before the solver changes it. TrackContacts uses it for the approach speed in
        // enter messages.
        s.velocityBefore = FromBt(s.body->getLinearVelocity());
        // Drag as a per-second damping: v /= 1 + drag * dt in each step.
        auto damping = [dt](float drag) { return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt); };
        s.body->setDamping(std::clamp(damping(b->m_Drag), 0.0f, 1.0f),
                           std::clamp(damping(b->m_AngularDrag), 0.0f, 1.0f));
        if (s.hasMovePosition || s.hasMoveRotation) {
            // Takes the mass centre offset out to get the object's own pose, so that a request for
            // position alone keeps the rotation, and the other way round.
            btTransform target = s.body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -ToBt(s.com));
            if (s.hasMovePosition) target.setOrigin(ToBt(s.movePosition));
            if (s.hasMoveRotation) target.setRotation(ToBt(s.moveRotation));
            const btTransform world = target * btTransform(btQuaternion::getIdentity(), ToBt(s.com));
            s.body->setWorldTransform(world);
            // A kinematic body keeps its old interpolation transform, from which Bullet derives
            // the velocity that pushes what it touches. Its request flags stay set for WriteBack.
            // A dynamic body jumps instead, with no velocity gained, and its transform is updated
            // here.
            if (!b->m_IsKinematic) {
                s.body->setInterpolationWorldTransform(world);
                s.body->activate(true);
                s.hasMovePosition = s.hasMoveRotation = false;
                if (Transform* t = TransformOf(b)) {
                    t->SetPositionAndRotation(FromBt(target.getOrigin()), FromBt(target.getRotation()));
                    s.syncedMatrix = t->localToWorldMatrix();
                }
            }
        }
    }
    for (Joint* j : m_Joints) {
        auto& js = j->state();
        js.feedback = btJointFeedback();
        j->m_ForceByHand = Vector3(0.0f);
        if (js.built && js.bodyA)
            j->PreStep(js.constraint.get(), *js.bodyA->state().body, js.bodyB ? js.bodyB->state().body.get() : nullptr,
                       dt);
    }

    // With no substeps allowed, Bullet advances by exactly dt in one step and does not collect
    // leftover time.
    m_World->stepSimulation(dt, 0, dt);

    // Poses are written before messages go out, so handlers see the scene as it is after the step.
    // Joints are checked last, once contacts are delivered.
    WriteBack();
    TrackContacts();
    CheckJoints();
}

// Copies Bullet's poses to the transforms and records the resulting matrices, so that the next
// Sync does not take them for moves made from outside.
void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : m_Bodies) {
        auto& s = b->state();
        Transform* t = TransformOf(b);
        if (!s.inWorld || !t) continue;
        if (b->m_IsKinematic) {
            // A kinematic body is driven by its transform, so it is written back just when a move
            // was requested. The flags kept by Simulate are used up here.
            if (!s.hasMovePosition && !s.hasMoveRotation) continue;
            // Cleared after the step, so a request lasts for one step.
            s.hasMovePosition = s.hasMoveRotation = false;
        } else if (!s.body->isActive()) {
            continue;
        }
        const btTransform pose = s.body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -ToBt(s.com));
        t->SetPositionAndRotation(FromBt(pose.getOrigin()), glm::normalize(FromBt(pose.getRotation())));
        s.syncedMatrix = t->localToWorldMatrix();
        for (size_t i = 0; i < s.children.size(); ++i)
            s.childRelative[i] = TransformOf(s.children[i])->localToWorldMatrix();
        if (!b->m_IsKinematic) {
            const btVector3 w = s.body->getAngularVelocity();
            const float max = b->m_MaxAngularVelocity;
            // Scales the vector and keeps its axis: a speed of 20 with a limit of 7 is multiplied
            // by 0.35. It runs after the step, so the limit holds for the velocity the next step
            // starts with.
            if (w.length2() > max * max) s.body->setAngularVelocity(w * (max / w.length()));
        }
    }
    // Triggers ride along with their bodies.
    for (Collider* c : m_Colliders) {
        if (c->state().body) SyncCollider(c);
    }
}

// [SECTION] Contacts ------------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) const {
    auto* tag = static_cast<const ObjectTag*>(o->getUserPointer());
    if (!tag) return nullptr;
    if (tag->kind != ObjectKind::Body) return tag->collider;
    const auto& children = tag->body->state().children;
    if (children.empty()) return nullptr;
    if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) return children[childIndex];
    return children.front();
}

// Gathers this step's contact points into collider pairs, then delivers the enter, stay and exit
// messages that follow from comparing them with the pairs before.
void PhysicsWorld::TrackContacts() {
    m_Contacts.BeginStep();
    const int manifolds = m_Dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = m_Dispatcher->getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        for (int k = 0; k < n; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            Collider* c0 = ColliderOf(m->getBody0(), pt.m_index0);
            Collider* c1 = ColliderOf(m->getBody1(), pt.m_index1);
            // Two bodies can share one manifold across several child colliders, so pairs are
            // formed for each point and not for each manifold.
            if (!c0 || !c1 || c0 == c1 || !c0->state().registered || !c1->state().registered) continue;
            const Contacts::Ordered o = Contacts::Order(c0, c1);
            Contacts::Pair* pair = m_Contacts.Touch(o.key);
            if (!pair) {
                // A new pair starts touching only within the contact offset; once touching it
                // stays so while Bullet keeps any point, so resting contacts do not flicker.
                const float offset = std::max(o.a->contactOffset(), o.b->contactOffset());
                if (pt.getDistance() > offset) continue;
                pair = &m_Contacts.Start(o);
            }
            // Bullet's normal points from body 1 to body 0; ours from b to a.
            btVector3 normal = o.swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            // The midpoint between the two surface points, which differ by the gap or the
            // penetration depth.
            const btVector3 point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            pair->contacts.emplace_back(FromBt(point), FromBt(normal), pt.getDistance(), RefOf(o.a), RefOf(o.b));
        }
    }

    // Enter messages tell the velocities of the approach, from before the step resolved it.
    auto velocityOf = [](const Collider* c, bool before) {
        Rigidbody* b = c ? c->state().body : nullptr;
        if (!b || !b->state().inWorld) return Vector3(0.0f);
        // Stay and exit messages use the velocity after the step. A collider without a body in the
        // world counts as standing still.
        return before ? b->state().velocityBefore : FromBt(b->state().body->getLinearVelocity());
    };
    Contacts::Deliver(m_Contacts.EndStep(),
                      [&](const Contacts::Message& msg, int side, const std::shared_ptr<Collider>& self,
                          const std::shared_ptr<Collider>& other, const std::vector<GameObject*>& targets) {
                          if (msg.trigger) {
                              Ref<Collider> otherRef(other);
                              for (GameObject* go : targets) {
                                  Send(go, [&](Component& c) {
                                      if (msg.kind == Contacts::Message::Enter) c.OnTriggerEnter(otherRef);
                                      else if (msg.kind == Contacts::Message::Stay) c.OnTriggerStay(otherRef);
                                      else c.OnTriggerExit(otherRef);
                                  });
                              }
                              return;
                          }
                          Collision col;
                          col.m_Collider = Ref<Collider>(other);
                          if (other && other->state().body) col.m_Rigidbody = RefOf(other->state().body);
                          const bool enter = msg.kind == Contacts::Message::Enter;
                          // The other's velocity minus one's own: falling at -5 onto a fixed floor
                          // gives 0 - (-5) = +5.
                          col.m_RelativeVelocity = velocityOf(other.get(), enter) - velocityOf(self.get(), enter);
                          for (const ContactPoint& cp : msg.contacts) {
                              // Points are stored from the view of side 0. For the other side the
                              // normal is reversed and the two colliders change places, so each
                              // receiver sees itself as thisCollider.
                              if (side == 0) col.m_Contacts.push_back(cp);
                              else
                                  col.m_Contacts.emplace_back(cp.point(), -cp.normal(), cp.separation(),
                                                              cp.otherCollider(), cp.thisCollider());
                          }
                          for (GameObject* go : targets) {
                              Send(go, [&](Component& c) {
                                  if (msg.kind == Contacts::Message::Enter) c.OnCollisionEnter(col);
                                  else if (msg.kind == Contacts::Message::Stay) c.OnCollisionStay(col);
                                  else c.OnCollisionExit(col);
                              });
                          }
                      });
}

// [SECTION] Joints ---------------------------------------------------------------------------------

void PhysicsWorld::CheckJoints() {
    // Broken joints are collected first, because Unregister removes entries from m_Joints and
    // would upset the loop over it.
    std::vector<std::pair<Joint*, float>> broken;
    for (Joint* j : m_Joints) {
        auto& js = j->state();
        if (!js.built) continue;
        const float torque = js.feedback.m_appliedTorqueBodyA.length();
        // Bullet disables a constraint when its impulse passes the threshold set in Sync, so a
        // disabled one means the force limit was exceeded. Joints without a constraint compare the
        // force they applied by hand. Torque has no such threshold in Bullet and is checked from
        // the feedback.
        if (js.constraint && !js.constraint->isEnabled()) broken.emplace_back(j, j->m_BreakForce);
        else if (!js.constraint && glm::length(j->m_ForceByHand) > j->m_BreakForce)
            broken.emplace_back(j, j->m_BreakForce);
        else if (std::isfinite(j->m_BreakTorque) && torque > j->m_BreakTorque) broken.emplace_back(j, j->m_BreakTorque);
    }
    for (auto& [j, force] : broken) {
        // Holds a reference across the message, since a handler might destroy the joint itself.
        Ref<Joint> keep = RefOf(j);
        // Sent while the joint is still registered. The value passed is the limit that was
        // exceeded, not the force measured.
        Send(j->gameObjectPtr(), [f = force](Component& c) { c.OnJointBreak(f); });
        Unregister(j);
        Object::Destroy(keep);
    }
}

} // namespace engine::physics_internal
