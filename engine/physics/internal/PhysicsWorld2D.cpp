// The 2D world: Box2D set-up, registration, syncing transforms into bodies and fixtures, the
// step and the write-back of poses, contact tracking and messages, and joints. The queries are
// in PhysicsQueries2D.cpp.
//
// Sections: [SECTION] Set-up, [SECTION] Registration, [SECTION] Sync, [SECTION] Step,
// [SECTION] Contacts, [SECTION] Joints
#include "engine/physics/internal/PhysicsWorld2D.h"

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

// The turn of a transform about z, in radians, read from where its x axis points.
float AngleOf(const Transform* t) {
    // Only the projection of the turned x axis onto the xy plane counts, so a tilt about x or y
    // doesn't upset the result. A quarter turn about z sends the axis to (0, 1), and atan2(1, 0)
    // gives pi/2. The range is -pi to pi, while a Box2D angle keeps growing past a full turn.
    const Vector3 x = t->rotation() * Vec3::right;
    return std::atan2(x.y, x.x);
}

// A body's pose as a matrix with no scale in it. Whatever scale a collider has therefore ends up
// in its matrix relative to this frame.
Matrix4x4 Frame(const b2Vec2& p, float angle) {
    return TRS(Vector3(p.x, p.y, 0.0f), Quat::AngleAxis(angle * Mathf::Rad2Deg, Vec3::forward), Vector3(1.0f));
}

// Tolerant comparison for matrices that went through an inverse and a product, where rounding
// would make an exact test fail although nothing moved.
bool Near(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::fabs(a[c][r] - b[c][r]) > 1e-5f) return false;
    return true;
}

} // namespace

// Box2D asks this when a pair of fixtures is about to form a contact, and again for contacts
// flagged by Refilter. The answer is kept in between, so a change of layers or ignored pairs takes
// effect on existing contacts through a refilter.
struct PhysicsWorld2D::Filter : b2ContactFilter {
    PhysicsWorld2D* world;
    explicit Filter(PhysicsWorld2D* w) : world(w) {}
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return false;
        if (!world->LayersCollide(LayerOf(a), LayerOf(b))) return false;
        return !world->Ignored(a, b);
    }
};

// Box2D destroys the joints of a body along with it and reports them here. Clearing the pointer
// keeps DropJoint from destroying the same joint twice, and the dirty flag makes the next Sync try
// to build it again.
struct PhysicsWorld2D::Goodbye : b2DestructionListener {
    PhysicsWorld2D* world;
    explicit Goodbye(PhysicsWorld2D* w) : world(w) {}
    void SayGoodbye(b2Joint* joint) override {
        for (Joint2D* j : world->m_Joints) {
            if (j->state().joint == joint) {
                j->state().joint = nullptr;
                j->state().dirty = true;
            }
        }
    }
    // Nothing to do for fixtures: code that destroys a body empties the colliders' fixture lists
    // beforehand.
    void SayGoodbye(b2Fixture*) override {}
};

// [SECTION] Set-up ---------------------------------------------------------------------------------

PhysicsWorld2D& PhysicsWorld2D::Get() {
    // Made on first use and not deleted, so it remains valid for components that unregister while
    // static objects are being torn down.
    static auto* world = new PhysicsWorld2D();
    return *world;
}

PhysicsWorld2D::PhysicsWorld2D() {
    m_World = std::make_unique<b2World>(ToB2(settings.gravity));
    m_Filter = std::make_unique<Filter>(this);
    m_Goodbye = std::make_unique<Goodbye>(this);
    m_World->SetContactFilter(m_Filter.get());
    m_World->SetDestructionListener(m_Goodbye.get());
    ApplySettings();
    Engine::AddFixedStepHook([] { PhysicsWorld2D::Get().FixedStep(); });
    Engine::AddPhaseHook(
        FramePhase::AfterLateUpdate, [] { PhysicsWorld2D::Get().FrameStep(); }, 101);
    // A world with bodies in it is stepped at the fixed rate.
    Engine::AddWakeCheck([] {
        // The count covers the ground body and the static bodies made for colliders without a
        // rigidbody, so a single lone collider is enough to give 0.
        return PhysicsWorld2D::Get().world().GetBodyCount() > 0 ? 0.0 : std::numeric_limits<double>::infinity();
    });
}

void PhysicsWorld2D::ApplySettings() {
    m_World->SetGravity(ToB2(settings.gravity));
    // Box2D's sleeping is fixed when it is built; other times and tolerances sleep here instead.
    const bool box2dSleeps = !OwnSleeping();
    // Only one of the two sleeping schemes runs at a time. Rest times gathered before a switch are
    // dropped, since they would otherwise count towards the next sleep.
    if (m_World->GetAllowSleeping() != box2dSleeps) {
        m_World->SetAllowSleeping(box2dSleeps);
        m_RestTimes.clear();
    }
}

bool PhysicsWorld2D::OwnSleeping() const {
    // A default-constructed settings object supplies the values to compare with. One differing
    // field is enough to hand sleeping over to SleepIslands.
    const Physics2DSettings built;
    return settings.timeToSleep != built.timeToSleep || settings.linearSleepTolerance != built.linearSleepTolerance ||
           settings.angularSleepTolerance != built.angularSleepTolerance;
}

// As Box2D does it: bodies joined by touching contacts or joints (never through a static body)
// form an island; a body rests while it moves slower than both tolerances and may sleep; once
// every body of an island has rested for the time to sleep, the whole island sleeps.
void PhysicsWorld2D::SleepIslands(float dt) {
    const float linear = settings.linearSleepTolerance, angular = settings.angularSleepTolerance * Mathf::Deg2Rad;
    // Rest times are collected in a fresh map that replaces m_RestTimes at the end, so bodies that
    // weren't visited in this step, such as destroyed or sleeping ones, drop out by themselves.
    std::unordered_map<const b2Body*, float> rest;
    std::unordered_map<const b2Body*, bool> seen;
    std::vector<b2Body*> island, stack;
    for (b2Body* seed = m_World->GetBodyList(); seed; seed = seed->GetNext()) {
        // A sleeping body doesn't start an island, but it can still be drawn into one by an awake
        // neighbour through visit.
        if (seed->GetType() == b2_staticBody || !seed->IsAwake() || !seed->IsEnabled() || seen[seed]) continue;
        island.clear();
        stack.assign(1, seed);
        seen[seed] = true;
        while (!stack.empty()) {
            b2Body* b = stack.back();
            stack.pop_back();
            island.push_back(b);
            // A static body joins the island but isn't expanded. Two boxes standing apart on one
            // floor thus stay in separate islands and sleep independently.
            if (b->GetType() == b2_staticBody) continue;
            auto visit = [&](b2Body* other) {
                if (!other->IsEnabled() || seen[other]) return;
                seen[other] = true;
                stack.push_back(other);
            };
            for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) {
                const b2Contact* c = e->contact;
                // Sensors transmit no force, so overlapping a trigger doesn't tie two bodies
                // together.
                if (c->IsEnabled() && c->IsTouching() && !c->GetFixtureA()->IsSensor() && !c->GetFixtureB()->IsSensor())
                    visit(e->other);
            }
            for (b2JointEdge* e = b->GetJointList(); e; e = e->next) visit(e->other);
        }
        float least = std::numeric_limits<float>::max();
        for (b2Body* b : island) {
            if (b->GetType() == b2_staticBody) continue;
            const b2Vec2 v = b->GetLinearVelocity();
            const float w = b->GetAngularVelocity();
            float& t = rest[b];
            // Speeds are compared as squares, which spares the root and the sign. A body that may
            // not sleep is held at zero and so keeps its whole island awake.
            if (!b->IsSleepingAllowed() || w * w > angular * angular || b2Dot(v, v) > linear * linear) {
                t = 0.0f;
            } else {
                auto before = m_RestTimes.find(b);
                t = (before == m_RestTimes.end() ? 0.0f : before->second) + dt;
            }
            // The least rested body decides for the island. With a time to sleep of 0.5, bodies
            // rested for 1.2 and 0.4 seconds give 0.4, and both stay awake.
            least = std::min(least, t);
        }
        if (least >= settings.timeToSleep) {
            for (b2Body* b : island) {
                if (b->GetType() == b2_staticBody) continue;
                // Putting a body to sleep also zeroes its velocities. Its rest time is erased too,
                // so that it counts from zero after it wakes.
                b->SetAwake(false);
                rest.erase(b);
            }
        }
        // A static body may stand in several islands.
        for (b2Body* b : island)
            if (b->GetType() == b2_staticBody) seen[b] = false;
    }
    m_RestTimes = std::move(rest);
}

bool PhysicsWorld2D::LayersCollide(int a, int b) const {
    // Layers outside 0 to 31 have no bit in the matrix and collide with everything; the check also
    // keeps the index and the shift in range.
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    // Only the row of the lower layer is read, at the bit of the higher one: layers 5 and 2 are
    // looked up as bit 5 of row 2, whichever comes first.
    return (settings.layerCollisionMatrix[std::min(a, b)] >> std::max(a, b)) & 1u;
}

bool PhysicsWorld2D::Ignored(const Collider2D* a, const Collider2D* b) const {
    // Pairs are stored with the lower address first, as SetIgnored inserts them, so both argument
    // orders find the same entry.
    if (a > b) std::swap(a, b);
    return m_Ignored.count({a, b}) > 0;
}

void PhysicsWorld2D::SetIgnored(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    const Collider2D *lo = std::min(a, b), *hi = std::max(a, b);
    if (ignore) m_Ignored.insert({lo, hi});
    else m_Ignored.erase({lo, hi});
    // Contacts that exist already carry the old decision; flagging the fixtures has Box2D ask the
    // filter again at the next step.
    Refilter(a);
    Refilter(b);
}

// Removes every pair that names the collider. Entries are bare addresses, so one left behind would
// apply to a later collider allocated at the same place. Unregister itself doesn't touch the
// pairs.
void PhysicsWorld2D::Forget(const Collider2D* c) {
    std::erase_if(m_Ignored, [c](const auto& p) { return p.first == c || p.second == c; });
}

void PhysicsWorld2D::Refilter(Collider2D* c) {
    // A collider that isn't built yet has no fixtures, and this does nothing; its fixtures meet
    // the filter when they are made.
    for (b2Fixture* f : c->state().fixtures) f->Refilter();
}

void PhysicsWorld2D::RefilterAll() {
    for (Collider2D* c : m_Colliders) Refilter(c);
}

// The body that joints without a connected body are fastened to: static, at the origin, and made
// when first asked for. It belongs to the Box2D world and isn't listed in m_Bodies.
b2Body* PhysicsWorld2D::Ground() {
    if (!m_Ground) {
        b2BodyDef def;
        m_Ground = m_World->CreateBody(&def);
    }
    return m_Ground;
}

void PhysicsWorld2D::ResetForTesting() {
    settings = Physics2DSettings{};
    m_Contacts.Clear();
    m_Ignored.clear();
    // An empty world starts afresh, so that the same scene steps the same way every time.
    if (m_Colliders.empty() && m_Bodies.empty() && m_Joints.empty()) {
        // The world is replaced only when nothing is registered, because colliders, bodies and
        // joints hold raw pointers into it. The filter and the listener refer to this object
        // rather than to the b2World, so they are reused.
        m_World = std::make_unique<b2World>(ToB2(settings.gravity));
        m_World->SetContactFilter(m_Filter.get());
        m_World->SetDestructionListener(m_Goodbye.get());
        // The ground body went with the old world; Ground makes a new one on demand.
        m_Ground = nullptr;
    }
    ApplySettings();
}

// [SECTION] Registration -----------------------------------------------------------------------------

void PhysicsWorld2D::Register(Collider2D* c) {
    // Registration only queues the collider. Its host body and fixtures are made by the next Sync.
    auto& s = c->state();
    if (s.registered) return;
    s.registered = true;
    // Each registration takes a new serial. Contact pairs are keyed by serial, so pairs from
    // before a disable aren't mistaken for those of the re-enabled collider.
    s.serial = m_NextSerial++;
    s.built = false;
    m_Colliders.push_back(c);
    m_StructureDirty = true;
}

void PhysicsWorld2D::Unregister(Collider2D* c) {
    auto& s = c->state();
    if (!s.registered) return;
    // This must come before the own body is destroyed and the host cleared, since fixtures are
    // destroyed through their host.
    DestroyFixtures(c);
    if (s.ownBody) m_World->DestroyBody(s.ownBody);
    s.ownBody = nullptr;
    // The rigidbody lost this collider's share of mass; the next Sync works it out again.
    if (s.body) s.body->state().massDirty = true;
    s.body = nullptr;
    s.host = nullptr;
    s.registered = false;
    std::erase(m_Colliders, c);
    if (!settings.callbacksOnDisable) {
        m_Contacts.Forget(s.serial);
    }
    m_StructureDirty = true;
}

void PhysicsWorld2D::Register(Rigidbody2D* b) {
    auto& s = b->state();
    if (s.registered) return;
    s.registered = true;
    s.massDirty = true;
    m_Bodies.push_back(b);
    m_StructureDirty = true;
    // BuildJoints clears the dirty flag even when a body is missing, so joints that were waiting
    // for this one need marking again. The rest are rebuilt as well.
    for (Joint2D* j : m_Joints) j->state().dirty = true;
}

void PhysicsWorld2D::Unregister(Rigidbody2D* b) {
    auto& s = b->state();
    if (!s.registered) return;
    // Joints go first, while both of their Box2D bodies still exist. They stay registered and
    // dirty, so they can be built again if the body returns.
    for (Joint2D* j : m_Joints) {
        auto& js = j->state();
        if (js.bodyA == b || js.bodyB == b) {
            DropJoint(j);
            js.dirty = true;
        }
    }
    // Destroying the Box2D body takes its fixtures along: forget them first.
    for (Collider2D* c : m_Colliders) {
        auto& cs = c->state();
        if (cs.body == b) {
            cs.fixtures.clear();
            cs.host = nullptr;
            cs.body = nullptr;
            // With no host and built unset, the collider is placed anew by ResolveAttachments,
            // either on a body further up the hierarchy or on a static one of its own.
            cs.built = false;
        }
    }
    if (s.body) m_World->DestroyBody(s.body);
    s.body = nullptr;
    s.registered = false;
    std::erase(m_Bodies, b);
    m_StructureDirty = true;
}

// No structure flag is needed here: each Sync ends in BuildJoints, which looks at the joint's own
// dirty flag.
void PhysicsWorld2D::Register(Joint2D* j) {
    auto& s = j->state();
    if (s.registered) return;
    s.registered = true;
    s.dirty = true;
    m_Joints.push_back(j);
}

void PhysicsWorld2D::Unregister(Joint2D* j) {
    auto& s = j->state();
    if (!s.registered) return;
    DropJoint(j);
    s.registered = false;
    std::erase(m_Joints, j);
}

void PhysicsWorld2D::DropJoint(Joint2D* j) {
    auto& s = j->state();
    // The pointer is already null if Box2D destroyed the joint together with a body; then only the
    // body references are cleared.
    if (s.joint) m_World->DestroyJoint(s.joint);
    s.joint = nullptr;
    s.bodyA = s.bodyB = nullptr;
}

Rigidbody2D* PhysicsWorld2D::AttachedBody(const Collider2D* c) const {
    // Walks from the collider's own object towards the root, so the nearest registered rigidbody
    // wins. Unregistered ones are passed over, and null means that the collider stands on its own
    // static body.
    for (Transform* t = TransformOf(c); t; t = t->parentPtr()) {
        GameObject* go = t->gameObjectPtr();
        if (!go) break;
        for (auto& comp : go->components())
            if (auto* b = dynamic_cast<Rigidbody2D*>(comp.get()); b && b->state().registered) return b;
    }
    return nullptr;
}

b2Body* PhysicsWorld2D::BodyOf(Rigidbody2D* b) {
    if (!b || !b->state().registered) return nullptr;
    // A body registered a moment ago has no Box2D body until a sync. Running one here lets callers
    // use the body at once, with its mass up to date.
    if (!b->state().body || m_StructureDirty || b->state().massDirty) Sync();
    return b->state().body;
}

// [SECTION] Sync -----------------------------------------------------------------------------------

void PhysicsWorld2D::DestroyFixtures(Collider2D* c) {
    auto& s = c->state();
    // Fixtures exist only while there is a host, so an empty list makes this harmless without one.
    for (b2Fixture* f : s.fixtures) s.host->DestroyFixture(f);
    s.fixtures.clear();
    s.built = false;
}

void PhysicsWorld2D::BuildFixtures(Collider2D* c) {
    auto& s = c->state();
    if (!s.host) return;
    if (!s.fixtures.empty()) DestroyFixtures(c);
    Transform* t = TransformOf(c);
    // The collider's matrix is taken relative to its host. With the host at (2, 0) unturned and
    // the collider at (3, 0) with scale 2, the relative matrix moves by (1, 0) and scales by 2.
    const Matrix4x4 hostFrame = Frame(s.host->GetPosition(), s.host->GetAngle());
    ShapeFrame2D frame;
    s.relative = glm::inverse(hostFrame) * t->localToWorldMatrix();
    frame.toFrame = s.relative;
    frame.offset = c->offset();
    const Vector3 scale = t->lossyScale();
    // A round shape can't be stretched unevenly, so radii follow the larger axis, without its
    // sign: a scale of (2, -3) gives 3.
    frame.radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
    // These shapes are temporary. CreateFixture copies the shape it is given, so they may be freed
    // when the function returns.
    std::vector<std::unique_ptr<b2Shape>> shapes;
    c->BuildShapes(frame, shapes);
    for (auto& shape : shapes) {
        b2FixtureDef def;
        def.shape = shape.get();
        def.density = c->density();
        def.friction = c->friction();
        def.restitution = c->bounciness();
        def.isSensor = c->isTrigger();
        // ColliderOf finds the way back from a fixture to its collider through this pointer.
        def.userData.pointer = reinterpret_cast<uintptr_t>(c);
        s.fixtures.push_back(s.host->CreateFixture(&def));
    }
    // Set even if no shape came out, so a collider without geometry isn't built again at each sync
    // until something about it changes.
    s.built = true;
    s.layer = LayerOf(c);
    s.builtVersion = c->m_ShapeVersion;
    s.syncedMatrix = t->localToWorldMatrix();
    if (s.body) s.body->state().massDirty = true;
}

void PhysicsWorld2D::ResolveAttachments() {
    // Cleared before the loops, so that a request raised while they run isn't lost.
    m_StructureDirty = false;
    // Bodies come before colliders, because a collider's host is the Box2D body made here.
    for (Rigidbody2D* b : m_Bodies) {
        auto& s = b->state();
        if (s.body) continue;
        Transform* t = TransformOf(b);
        b2BodyDef def;
        const Vector3 p = t->position();
        def.position = b2Vec2(p.x, p.y);
        def.angle = AngleOf(t);
        def.userData.pointer = reinterpret_cast<uintptr_t>(b);
        def.awake = b->m_SleepMode != RigidbodySleepMode2D::StartAsleep;
        s.body = m_World->CreateBody(&def);
        // Recording the pose now keeps SyncBody from taking the first sync for a move.
        s.syncedMatrix = t->localToWorldMatrix();
        s.massDirty = true;
        b->Apply();
    }
    for (Collider2D* c : m_Colliders) {
        auto& s = c->state();
        Rigidbody2D* b = AttachedBody(c);
        b2Body* host = b ? b->state().body : s.ownBody;
        // Already on the right host: the fixtures are kept.
        if (s.body == b && s.host && s.host == host) continue;
        // The old fixtures are destroyed while s.host still names the body that owns them; it
        // changes below.
        if (s.host && !s.fixtures.empty()) DestroyFixtures(c);
        // The body that the collider leaves needs its mass worked out again. The new one is marked
        // when the fixtures are built.
        if (s.body && s.body != b) s.body->state().massDirty = true;
        s.body = b;
        if (b) {
            if (s.ownBody) m_World->DestroyBody(s.ownBody);
            s.ownBody = nullptr;
            s.host = b->state().body;
        } else {
            // Without a rigidbody the collider gets a body of its own, static by Box2D's default.
            // One from an earlier pass is used again.
            if (!s.ownBody) {
                Transform* t = TransformOf(c);
                b2BodyDef def;
                const Vector3 p = t->position();
                def.position = b2Vec2(p.x, p.y);
                def.angle = AngleOf(t);
                s.ownBody = m_World->CreateBody(&def);
            }
            s.host = s.ownBody;
        }
        s.built = false;
    }
}

void PhysicsWorld2D::SyncBody(Rigidbody2D* b) {
    auto& s = b->state();
    Transform* t = TransformOf(b);
    if (!s.body || !t) return;
    const Matrix4x4& m = t->localToWorldMatrix();
    // An exact comparison works because WriteBack stores the very matrix that results from a step;
    // a difference means that something else changed the transform.
    if (m == s.syncedMatrix) return;
    // Moved by its transform: the body teleports there.
    const Vector3 p = t->position();
    s.body->SetTransform(b2Vec2(p.x, p.y), AngleOf(t));
    // SetTransform doesn't wake a body, and a sleeping one would hang where it was put.
    s.body->SetAwake(true);
    s.syncedMatrix = m;
}

void PhysicsWorld2D::RefreshSurface(Collider2D* c) {
    auto& s = c->state();
    const float friction = c->friction(), bounciness = c->bounciness();
    for (b2Fixture* fixture : s.fixtures) {
        // Most syncs stop here; the walk through the contacts below is made just for a fixture
        // whose values changed.
        if (fixture->GetFriction() == friction && fixture->GetRestitution() == bounciness) continue;
        fixture->SetFriction(friction);
        fixture->SetRestitution(bounciness);
        // (a touching contact keeps the mix it was made with: mix it again)
        for (b2ContactEdge* edge = s.host->GetContactList(); edge; edge = edge->next) {
            b2Contact* contact = edge->contact;
            // The host's list holds the contacts of all its fixtures, including those of other
            // colliders on the same body.
            if (contact->GetFixtureA() != fixture && contact->GetFixtureB() != fixture) continue;
            contact->ResetFriction();
            contact->ResetRestitution();
        }
    }
}

void PhysicsWorld2D::SyncCollider(Collider2D* c) {
    auto& s = c->state();
    if (!s.host) return;
    Transform* t = TransformOf(c);
    if (s.built && s.layer != LayerOf(c)) {
        s.layer = LayerOf(c);
        Refilter(c);
    }
    // Layer and surface are checked before the early return below, since neither is part of the
    // shape version or the matrix.
    if (s.built) RefreshSurface(c);
    const Matrix4x4& m = t->localToWorldMatrix();
    if (s.built && s.builtVersion == c->m_ShapeVersion && m == s.syncedMatrix) return;
    // A move may come from a new parent: one with a body takes the collider in.
    if (AttachedBody(c) != s.body) {
        m_StructureDirty = true;
        // Returning before syncedMatrix is updated leaves the collider out of date, so the second
        // pass of Sync handles it under its new body.
        return;
    }
    // A collider on its own body takes that body along. Moved from x = 1 to x = 4, its relative
    // matrix stays the same and the fixtures are kept.
    if (s.ownBody) {
        const Vector3 p = t->position();
        s.ownBody->SetTransform(b2Vec2(p.x, p.y), AngleOf(t));
    }
    const Matrix4x4 relative = glm::inverse(Frame(s.host->GetPosition(), s.host->GetAngle())) * m;
    // Fixtures have the relative pose and the scale baked in, so they are rebuilt when either
    // changes, but not when the host and the collider move together.
    if (!s.built || s.builtVersion != c->m_ShapeVersion || !Near(relative, s.relative)) BuildFixtures(c);
    s.syncedMatrix = m;
}

void PhysicsWorld2D::UpdateMass(Rigidbody2D* b) {
    auto& s = b->state();
    s.massDirty = false;
    if (!s.body || s.body->GetType() != b2_dynamicBody) return;
    // Starts from the mass that the fixtures' densities give; with auto mass that is the final
    // result.
    s.body->ResetMassData();
    if (b->m_UseAutoMass) return;
    b2MassData md;
    s.body->GetMassData(&md);
    const float mass = b->m_Mass;
    if (md.mass > 0.0f && s.body->GetFixtureList()) {
        // Box2D states inertia about the body's origin. It is shifted to the centre of mass,
        // scaled with the mass and shifted back. For mass 2, centre (1, 0) and I = 5, the centred
        // part is 3; a set mass of 4 gives 3 * 2 + 4 * 1 = 10.
        const float centred = md.I - md.mass * b2Dot(md.center, md.center);
        md.I = centred * (mass / md.mass) + mass * b2Dot(md.center, md.center);
    } else {
        // Without fixtures or with massless ones there is no inertia to scale, so the centre is
        // put at the origin and the inertia is a tenth of the mass, which keeps the body able to
        // turn.
        md.center = b2Vec2(0, 0);
        md.I = mass * 0.1f;
    }
    md.mass = mass;
    s.body->SetMassData(&md);
}

void PhysicsWorld2D::Sync() {
    // A second pass takes in colliders that syncing found under a new body.
    for (int pass = 0; pass < 2; ++pass) {
        if (m_StructureDirty) ResolveAttachments();
        // Bodies are placed before colliders, because SyncCollider measures each collider against
        // its host's current pose.
        for (Rigidbody2D* b : m_Bodies) SyncBody(b);
        for (Collider2D* c : m_Colliders) SyncCollider(c);
        if (!m_StructureDirty) break;
    }
    // Mass waits until all fixtures are in place, so a body that gained several colliders is
    // worked out once.
    for (Rigidbody2D* b : m_Bodies)
        if (b->state().massDirty) UpdateMass(b);
    // Joints come last: they need the Box2D bodies at their synced poses.
    BuildJoints();
}

// [SECTION] Step -------------------------------------------------------------------------------------

void PhysicsWorld2D::FixedStep() {
    if (settings.simulationMode == SimulationMode::FixedUpdate) Simulate(Time::fixedDeltaTime());
}

void PhysicsWorld2D::FrameStep() {
    if (settings.simulationMode == SimulationMode::Update && Time::deltaTime() > 0.0f) Simulate(Time::deltaTime());
}

void PhysicsWorld2D::Simulate(float dt) {
    // Written this way round the test also turns away NaN. The divisions by dt below rely on it.
    if (!(dt > 0.0f)) return;
    Sync();
    struct Saved {
        Rigidbody2D* body;
        b2Vec2 velocity;
        float angular;
        b2Vec2 position;
        float angle;
        bool moved;
    };
    std::vector<Saved> saved;
    for (Rigidbody2D* b : m_Bodies) {
        auto& s = b->state();
        if (!s.body) continue;
        // Kept for the relative velocity of Enter messages; after the step the solver has already
        // changed the velocity.
        s.velocityBefore = FromB2(s.body->GetLinearVelocity());
        Saved rec{
            b,    s.body->GetLinearVelocity(), s.body->GetAngularVelocity(), s.body->GetPosition(), s.body->GetAngle(),
            false};
        // A move is a velocity that arrives in this step, free of gravity and drag.
        if ((s.hasMovePosition || s.hasMoveRotation) && s.body->GetType() != b2_staticBody) {
            rec.moved = true;
            if (s.hasMovePosition)
                s.body->SetLinearVelocity(1.0f / dt * (ToB2(s.movePosition) - s.body->GetPosition()));
            if (s.hasMoveRotation) {
                float delta = s.moveRotation * Mathf::Deg2Rad - s.body->GetAngle();
                s.body->SetAngularVelocity(delta / dt);
            }
            s.body->SetGravityScale(0.0f);
            s.body->SetLinearDamping(0.0f);
            // Box2D doesn't move sleeping bodies.
            s.body->SetAwake(true);
        }
        saved.push_back(rec);
    }
    for (Joint2D* j : m_Joints)
        if (j->state().joint) j->PreStep(*j->state().joint);

    // At least one iteration of each kind runs, even if the settings hold zero or less.
    m_World->Step(dt, std::max(1, settings.velocityIterations), std::max(1, settings.positionIterations));
    if (OwnSleeping()) SleepIslands(dt);

    for (const Saved& rec : saved) {
        Rigidbody2D* b = rec.body;
        auto& s = b->state();
        if (rec.moved) {
            // The velocity that served the move is replaced by the one from before the step. If
            // only the rotation was moved, the linear velocity from the solver stands.
            s.body->SetLinearVelocity(s.hasMovePosition ? rec.velocity : s.body->GetLinearVelocity());
            if (s.hasMoveRotation) s.body->SetAngularVelocity(rec.angular);
            // A move lasts for one step.
            s.hasMovePosition = s.hasMoveRotation = false;
            b->Apply();
        }
        // Frozen axes keep their coordinate.
        const int frozen = static_cast<int>(b->m_Constraints);
        // Bit 1 stands for x and bit 2 for y. A body with bit 1 that went from (2, 5) to (2.3,
        // 4.9) is put back to (2, 4.9) and loses its x velocity. This comes after the moves, so a
        // requested move along a frozen axis is undone as well.
        if (frozen & 3) {
            b2Vec2 p = s.body->GetPosition(), v = s.body->GetLinearVelocity();
            if (frozen & 1) p.x = rec.position.x, v.x = 0;
            if (frozen & 2) p.y = rec.position.y, v.y = 0;
            s.body->SetTransform(p, s.body->GetAngle());
            s.body->SetLinearVelocity(v);
        }
    }
    // Transforms are written before any message goes out, so handlers see the poses of this step.
    WriteBack();
    TrackContacts();
    CheckJoints(dt);
}

void PhysicsWorld2D::WriteBack() {
    for (Rigidbody2D* b : m_Bodies) {
        auto& s = b->state();
        Transform* t = TransformOf(b);
        if (!s.body || !t || s.body->GetType() == b2_staticBody || !s.body->IsEnabled()) continue;
        const b2Vec2 p = s.body->GetPosition();
        const Vector3 old = t->position();
        // Just the difference in angle about z is applied, on top of the present rotation. A tilt
        // about x or y survives, as does the z position.
        const float turn = (s.body->GetAngle() - AngleOf(t)) * Mathf::Rad2Deg;
        Quaternion rotation = t->rotation();
        if (std::fabs(turn) > 1e-6f) rotation = glm::normalize(Quat::AngleAxis(turn, Vec3::forward) * rotation);
        t->SetPositionAndRotation(Vector3(p.x, p.y, old.z), rotation);
        // Without this the next SyncBody would take the step's own result for a move by the user,
        // teleport the body and wake it.
        s.syncedMatrix = t->localToWorldMatrix();
        // Colliders riding on the body moved with it; recording their matrices spares SyncCollider
        // from examining them again.
        for (Collider2D* c : m_Colliders)
            if (c->state().body == b) c->state().syncedMatrix = TransformOf(c)->localToWorldMatrix();
    }
}

// [SECTION] Contacts ------------------------------------------------------------------------------

void PhysicsWorld2D::TrackContacts() {
    m_Contacts.BeginStep();
    for (b2Contact* contact = m_World->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider2D* ca = ColliderOf(contact->GetFixtureA());
        Collider2D* cb = ColliderOf(contact->GetFixtureB());
        if (!ca || !cb || ca == cb) continue;
        const Contacts::Ordered o = Contacts::Order(ca, cb);
        // A collider may have several fixtures, so several Box2D contacts can belong to one pair.
        // The first starts or renews the pair, and the others add their points to it.
        Contacts::Pair* pair = m_Contacts.Touch(o.key);
        if (!pair) pair = &m_Contacts.Start(o);
        // Trigger messages carry no contact points.
        if (pair->trigger) continue;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const b2Manifold* m = contact->GetManifold();
        // Box2D's normal points from fixture A to B; ours from b towards a.
        const b2Vec2 normal = o.swapped ? wm.normal : -wm.normal;
        for (int i = 0; i < m->pointCount; ++i) {
            ContactPoint2D cp;
            cp.m_Point = FromB2(wm.points[i]);
            cp.m_Normal = FromB2(normal);
            cp.m_Separation = wm.separations[i];
            cp.m_NormalImpulse = m->points[i].normalImpulse;
            cp.m_TangentImpulse = m->points[i].tangentImpulse;
            pair->contacts.push_back(cp);
        }
    }

    // Enter uses the velocities from before the step. A ball that hit the floor at -5 may read 0
    // afterwards, which would hide the impact. Colliders without a body count as standing still.
    auto velocityOf = [](const Collider2D* c, bool before) {
        Rigidbody2D* b = c ? c->state().body : nullptr;
        if (!b || !b->state().body) return Vector2(0.0f);
        return before ? b->state().velocityBefore : FromB2(b->state().body->GetLinearVelocity());
    };
    // Messages go out after the walk over Box2D's contact list has ended, so handlers that destroy
    // or disable things don't disturb it.
    Contacts::Deliver(m_Contacts.EndStep(),
                      [&](const Contacts::Message& msg, int side, const std::shared_ptr<Collider2D>& self,
                          const std::shared_ptr<Collider2D>& other, const std::vector<GameObject*>& targets) {
                          if (msg.trigger) {
                              Ref<Collider2D> otherRef(other);
                              for (GameObject* go : targets) {
                                  Send(go, [&](Component& c) {
                                      if (msg.kind == Contacts::Message::Enter) c.OnTriggerEnter2D(otherRef);
                                      else if (msg.kind == Contacts::Message::Stay) c.OnTriggerStay2D(otherRef);
                                      else c.OnTriggerExit2D(otherRef);
                                  });
                              }
                              return;
                          }
                          Collision2D col;
                          // From the receiver's point of view m_Collider is the one it touched,
                          // and m_OtherCollider is its own.
                          col.m_Collider = Ref<Collider2D>(other);
                          col.m_OtherCollider = Ref<Collider2D>(self);
                          if (other && other->state().body) col.m_Rigidbody = RefOf(other->state().body);
                          if (self->state().body) col.m_OtherRigidbody = RefOf(self->state().body);
                          const bool enter = msg.kind == Contacts::Message::Enter;
                          col.m_RelativeVelocity = velocityOf(other.get(), enter) - velocityOf(self.get(), enter);
                          for (ContactPoint2D cp : msg.contacts) {
                              // Stored normals point towards a. Turning them for side 1 gives both
                              // receivers a normal that points towards themselves. cp is a copy,
                              // so the message isn't changed for the other side.
                              if (side == 1) cp.m_Normal = -cp.m_Normal;
                              cp.m_Collider = col.m_Collider;
                              cp.m_OtherCollider = col.m_OtherCollider;
                              cp.m_Rigidbody = col.m_Rigidbody;
                              cp.m_OtherRigidbody = col.m_OtherRigidbody;
                              cp.m_RelativeVelocity = col.m_RelativeVelocity;
                              col.m_Contacts.push_back(cp);
                          }
                          for (GameObject* go : targets) {
                              Send(go, [&](Component& c) {
                                  if (msg.kind == Contacts::Message::Enter) c.OnCollisionEnter2D(col);
                                  else if (msg.kind == Contacts::Message::Stay) c.OnCollisionStay2D(col);
                                  else c.OnCollisionExit2D(col);
                              });
                          }
                      });
}

bool PhysicsWorld2D::Touching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || !a->state().registered || !b->state().registered) return false;
    uint64_t x = a->state().serial, y = b->state().serial;
    // Keys hold the lower serial first, so the argument order doesn't matter. The answer is as of
    // the last tracked step, not of the present transforms.
    if (x > y) std::swap(x, y);
    return m_Contacts.Contains({x, y});
}

bool PhysicsWorld2D::TouchingLayers(const Collider2D* c, int mask) const {
    if (!c->state().registered) return false;
    const uint64_t serial = c->state().serial;
    for (const auto& [key, pair] : m_Contacts.pairs()) {
        if (key.first != serial && key.second != serial) continue;
        // The table doesn't keep colliders alive; a partner that is gone yields null and is
        // skipped.
        auto other = (key.first == serial ? pair.b : pair.a).lock();
        if (other && !other->IsDestroyed() && ((mask >> LayerOf(other.get())) & 1)) return true;
    }
    return false;
}

// [SECTION] Joints ---------------------------------------------------------------------------------

void PhysicsWorld2D::BuildJoints() {
    for (Joint2D* j : m_Joints) {
        auto& js = j->state();
        if (!js.dirty) continue;
        DropJoint(j);
        // Cleared before the bodies are looked up, so a joint that lacks one isn't tried at every
        // sync. Registering a rigidbody marks it again.
        js.dirty = false;
        Rigidbody2D* a = nullptr;
        if (GameObject* go = j->gameObjectPtr())
            for (auto& comp : go->components())
                if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->state().registered && !a) a = rb;
        if (!a || !a->state().body) continue;
        // No connected body is a valid case: the joint is then fastened to the ground body.
        Rigidbody2D* b = j->m_ConnectedBody ? j->m_ConnectedBody.get() : nullptr;
        // A connected body that isn't in the world leaves the joint unbuilt, as does one that is
        // the joint's own body.
        if (b && (!b->state().registered || !b->state().body || b == a)) continue;
        Vector2 anchor, connected;
        j->WorldAnchors(anchor, connected);
        js.joint = j->CreateJoint(*m_World, *a->state().body, b ? *b->state().body : *Ground(), anchor, connected);
        js.bodyA = a;
        js.bodyB = b;
        // A sleeping body wouldn't respond to its new joint.
        if (js.joint) a->state().body->SetAwake(true);
    }
}

void PhysicsWorld2D::CheckJoints(float dt) {
    // Broken joints are gathered first, because Unregister removes them from m_Joints, which would
    // upset the loop over it.
    std::vector<Joint2D*> broken;
    for (Joint2D* j : m_Joints) {
        auto& js = j->state();
        if (!js.joint) continue;
        // Box2D keeps impulses and multiplies them by the inverse step to get forces: an impulse
        // of 0.2 over 0.02 seconds is a force of 10.
        const float inv = 1.0f / dt;
        js.reactionForce = FromB2(js.joint->GetReactionForce(inv));
        js.reactionTorque = js.joint->GetReactionTorque(inv);
        if (glm::length(js.reactionForce) > j->m_BreakForce || std::fabs(js.reactionTorque) > j->m_BreakTorque)
            broken.push_back(j);
    }
    for (Joint2D* j : broken) {
        Ref<Joint2D> keep = RefOf(j);
        // The message goes out while the joint is still registered, so handlers can read the
        // reaction force that broke it. The reference in keep holds on to the joint until it is
        // destroyed below.
        Send(j->gameObjectPtr(), [&](Component& c) { c.OnJointBreak2D(keep); });
        Unregister(j);
        Object::Destroy(keep);
    }
}

} // namespace engine::physics_internal
