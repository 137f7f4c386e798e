// The native 2-D physics library: a C interface over Box2D 2.4 that the games load by name at run
// time. Every handle it gives out is a number it never reuses, so a handle to a destroyed world,
// body, fixture or joint is recognised and refused (logged once, with a zero result) rather than
// followed into freed memory; so is a change to a world in the middle of its step.
#include "games/kit/physics2d/NativeBox2DTypes.h"
#include "games/kit/physics2d/Slicing.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// C linkage keeps the plain name, so an entry can be looked up by name at run time; the visibility
// attribute exports it even when the library is built with hidden symbols.
#define NB_API extern "C" __attribute__((visibility("default")))

namespace {

enum class Kind : uint8_t { World, Body, Fixture, Joint };

struct WorldState;

// What the library knows of one live object behind a handle.
struct Entry {
    Kind kind;
    // For a world this is its WorldState; for the others it is the Box2D object. The type is gone
    // here, so it may be cast back only after kind has been compared.
    void* object;
    // The owning world (a world's entry points at itself). Locked reads it to see whether a step
    // is under way without touching the object.
    WorldState* world;
    // The host's own number for a body. It lives here because Box2D's user data slot is taken by
    // the handle.
    int32_t userValue = 0;
    // Joints with a spring keep the frequency and damping ratio they were given, which Box2D 2.4
    // only holds as stiffness and damping.
    float frequencyHz = 0.0f;
    float dampingRatio = 0.0f;
    // Tells a rope joint from a distance joint: both are b2DistanceJoint underneath, so Box2D's
    // own type cannot.
    bool rope = false;
};

B2LogCallback gInfoLog = nullptr;
B2LogCallback gWarningLog = nullptr;
B2LogCallback gErrorLog = nullptr;
// Keys of the refusals already reported, shared by Refuse and RefuseError. ResetFaultLog empties
// it.
std::unordered_set<std::string> gLogged;

void Warn(const std::string& text) {
    if (gWarningLog) gWarningLog(text.c_str());
    else std::fprintf(stderr, "%s\n", text.c_str());
}

// One message per entry, fault and handle: a game that keeps calling with a bad handle each frame
// gets one line, not one a frame.
void Refuse(const char* entry, const char* why, const void* handle) {
    // Handle numbers are not reused, so a game that goes on making and misusing new ones would add
    // keys without end. The set is therefore capped for the whole process, not per entry.
    constexpr size_t kMostReported = 1024;
    if (gLogged.size() > kMostReported) return;
    std::string key = std::string(entry) + '|' + why + '|' + std::to_string(reinterpret_cast<uintptr_t>(handle));
    // At the cap the key is swapped for a marker. Inserting it takes the set to 1025, which makes
    // the test above return at once from then on, so the closing notice appears once.
    if (gLogged.size() == kMostReported) key = "too many";
    if (!gLogged.insert(key).second) return;
    if (key == "too many") {
        Warn("NativeBox2D: further refusals are not reported");
        return;
    }
    Warn(std::string("NativeBox2D: ") + entry + " refused: " + why);
}

// The same, reported as an error: for the fixture-set and cutting entries, whose refusals mean a
// game handed over something it should not have.
void RefuseError(const char* entry, const char* why, const void* handle) {
    std::string key = std::string("E|") + entry + '|' + why + '|' + std::to_string(reinterpret_cast<uintptr_t>(handle));
    if (gLogged.size() > 1024 || !gLogged.insert(key).second) return;
    std::string text = std::string("NativeBox2D: ") + entry + " refused: " + why;
    if (gErrorLog) gErrorLog(text.c_str());
    else std::fprintf(stderr, "%s\n", text.c_str());
}

// The one place that decides whether a handle is alive. A Forget must go with each destroyed
// object, or its handle would still lead to freed memory.
std::unordered_map<uintptr_t, Entry> gLive;
// A counter, not an address: it goes up and is not handed back, so an old handle cannot come to
// mean a newer object. Starting above zero keeps null free to mean no object.
uintptr_t gNextHandle = 0x10;

// Adds the registry entry but does not tell the object. For bodies, fixtures and joints the caller
// must also store the number in Box2D's user data, since H reads it from there.
B2Handle Register(Kind kind, void* object, WorldState* world) {
    uintptr_t h = gNextHandle++;
    gLive.emplace(h, Entry{kind, object, world});
    return reinterpret_cast<B2Handle>(h);
}

uintptr_t Key(B2Handle h) { return reinterpret_cast<uintptr_t>(h); }

// Handles of objects that exist only inside a callback (contacts, manifolds, impulses).
std::unordered_set<const void*> gScoped;

struct Draw;

struct WorldState;

// A contact as it was when it began, inside the step: the manifold Box2D had just computed, its
// world form, and the speeds before that step's solver changed them. The begin-contact callback
// comes once the step is over, when a body that struck has already stopped; what it reads of the
// contact's manifold and speeds is this.
struct BegunContact {
    // Set to null when the contact ends while its chain is out, so that neither BegunOf nor the
    // clean-up in Step uses the dead pointer.
    b2Contact* contact = nullptr;
    // The address of this copy is given out as the manifold's handle. Records are held by
    // unique_ptr, so the address stays put while the list of them grows.
    b2Manifold manifold{};
    b2WorldManifold worldManifold{};
    B2ContactBeginData data{};
};

// Box2D's contact events arrive here. Begins are recorded and delivered later by Step; ends,
// pre-solves and post-solves are passed on at once.
class Listener : public b2ContactListener {
public:
    explicit Listener(WorldState& w) : world_(w) {}
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    WorldState& world_;
};

class Filter : public b2ContactFilter {
public:
    B2ShouldCollideCallback shouldCollide = nullptr;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Without a host callback Box2D's own category, mask and group rule decides; with one, the
        // callback replaces that rule entirely.
        if (!shouldCollide) return b2ContactFilter::ShouldCollide(a, b);
        return shouldCollide(reinterpret_cast<B2Handle>(a->GetUserData().pointer),
                             reinterpret_cast<B2Handle>(b->GetUserData().pointer));
    }
};

// Box2D calls this for joints and fixtures that go because their body goes, not for ones destroyed
// directly. DestroyBody has by then run ForgetBody, so the handle passed on is good for the host's
// own bookkeeping but is refused by this library's entries.
class Goodbye : public b2DestructionListener {
public:
    B2HandleCallback joint = nullptr;
    B2HandleCallback fixture = nullptr;
    void SayGoodbye(b2Joint* j) override;
    void SayGoodbye(b2Fixture* f) override;
};

struct WorldState {
    explicit WorldState(b2Vec2 gravity) : world(gravity), listener(*this) {}
    b2World world;
    Listener listener;
    Filter filter;
    Goodbye goodbye;
    B2ContactCallback begin = nullptr, end = nullptr;
    B2PreSolveCallback preSolve = nullptr;
    B2PostSolveCallback postSolve = nullptr;
    // True for the whole of Step, also while the begin-contact callback runs. Box2D's own lock is
    // already off by then, so IsLocked alone would let that callback step or destroy the world it
    // is called from.
    bool stepping = false;
    // The contacts that began in the step under way, reported together once it has finished, each
    // with what it was like as it began.
    std::vector<std::unique_ptr<BegunContact>> begun;
    // The contact chain handed to the begin-contact callback. A contact that ends while the chain is
    // out (a callback destroyed one of its bodies) keeps its place, so that the walk goes on past it,
    // but is no longer in scope.
    std::vector<b2Contact*> chain;
    B2Handle handle = nullptr;
};

// The live worlds by their Box2D world, for finding a contact's chain.
std::unordered_map<const b2World*, WorldState*> gWorlds;

// Handle of a body, fixture or joint of Box2D's.
B2Handle H(b2Body* b) { return b ? reinterpret_cast<B2Handle>(b->GetUserData().pointer) : nullptr; }
// The handle sits in the object's user data, so this needs no lookup and does not check that it is
// still registered. Null in gives null out, which is how the fixture walks end.
B2Handle H(b2Fixture* f) { return f ? reinterpret_cast<B2Handle>(f->GetUserData().pointer) : nullptr; }
B2Handle H(b2Joint* j) { return j ? reinterpret_cast<B2Handle>(j->GetUserData().pointer) : nullptr; }

// Removes the registry entry alone. The Box2D object is left for the caller to destroy, and must
// still exist when H is asked for its handle.
void Forget(B2Handle h) { gLive.erase(Key(h)); }

void ForgetJoint(b2Joint* j) { Forget(H(j)); }

void ForgetFixture(b2Fixture* f) { Forget(H(f)); }

// Box2D leaves a gear joint pointing at a revolute or prismatic joint (and its bodies) that is
// destroyed: the gear goes first, so that nothing is left holding freed memory.
void DropGearsOf(b2World& world, const std::vector<b2Joint*>& going) {
    // Gathered first and destroyed after, because destroying a joint unlinks it from the very list
    // being walked.
    std::vector<b2Joint*> gears;
    for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() != e_gearJoint) continue;
        auto* gear = static_cast<b2GearJoint*>(j);
        for (b2Joint* g : going)
            if (gear->GetJoint1() == g || gear->GetJoint2() == g) {
                // One match is enough. Without the stop, a gear whose two joints both go would be
                // listed twice and destroyed twice.
                gears.push_back(j);
                break;
            }
    }
    for (b2Joint* gear : gears) {
        // A gear that is itself among those going is left to the caller, which destroys it with
        // the rest; doing it here too would destroy it twice.
        if (std::find(going.begin(), going.end(), gear) != going.end()) continue;
        gLive.erase(gear->GetUserData().pointer);
        world.DestroyJoint(gear);
    }
}

// Call this before Box2D destroys the body, while its joint and fixture lists still stand.
// DestroyWorld passes false for dropGears: the gears go with the world, so there is nothing to
// protect them from.
void ForgetBody(b2Body* b, bool dropGears = true) {
    std::vector<b2Joint*> going;
    for (b2JointEdge* e = dropGears ? b->GetJointList() : nullptr; e; e = e->next) going.push_back(e->joint);
    if (!going.empty()) DropGearsOf(*b->GetWorld(), going);
    for (b2JointEdge* e = b->GetJointList(); e; e = e->next) ForgetJoint(e->joint);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ForgetFixture(f);
    Forget(H(b));
}

void Goodbye::SayGoodbye(b2Joint* j) {
    if (joint) joint(H(j));
}

void Goodbye::SayGoodbye(b2Fixture* f) {
    if (fixture) fixture(H(f));
}

// What the contact is like now: called by Box2D as the contact starts touching, with its manifold
// just computed and the bodies' speeds still those before this step's solver.
B2ContactBeginData BeginData(b2Contact* c, const b2WorldManifold& wm) {
    auto V = [](b2Vec2 v) { return B2Vec2{v.x, v.y}; };
    B2ContactBeginData d{};
    const b2Body* a = c->GetFixtureA()->GetBody();
    const b2Body* b = c->GetFixtureB()->GetBody();
    const int32 n = std::clamp(c->GetManifold()->pointCount, 0, static_cast<int32>(b2_maxManifoldPoints));
    d.pointCount = n;
    d.velocityA = V(a->GetLinearVelocity());
    d.velocityB = V(b->GetLinearVelocity());
    if (n == 0) {
        // A sensor's contact has no points: the centres' speeds only, no normal.
        d.relativeVelocity = V(b->GetLinearVelocity() - a->GetLinearVelocity());
        return d;
    }
    b2Vec2 point(0.0f, 0.0f);
    // The middle of the touching points: (0,0) and (2,0) give (1,0).
    for (int32 i = 0; i < n; ++i) point += wm.points[i];
    point *= 1.0f / static_cast<float>(n);
    // Speed of B as seen from A at that point, spin included, so a body that only rotates into
    // another still shows an impact.
    const b2Vec2 rel = b->GetLinearVelocityFromWorldPoint(point) - a->GetLinearVelocityFromWorldPoint(point);
    d.point = V(point);
    d.normal = V(wm.normal);
    d.relativeVelocity = V(rel);
    // Box2D's normal points from A to B, so bodies closing in give a negative dot product; the
    // sign is turned to make an approach positive. With A still, B moving at (0,-5) and a normal
    // of (0,1), the result is 5.
    d.normalSpeed = -b2Dot(rel, wm.normal);
    return d;
}

BegunContact* BegunOf(WorldState& w, const void* contact) {
    for (auto& b : w.begun)
        if (b->contact == contact) return b.get();
    return nullptr;
}

void Listener::BeginContact(b2Contact* contact) {
    // Recorded even when no begin callback is set; Step throws the records away in that case. No
    // callback is made here because the world is locked, and a host reacting to a hit could not
    // create or destroy anything.
    auto b = std::make_unique<BegunContact>();
    b->contact = contact;
    b->manifold = *contact->GetManifold();
    contact->GetWorldManifold(&b->worldManifold);
    // Must happen now: the solver that runs next changes the speeds read here.
    b->data = BeginData(contact, b->worldManifold);
    world_.begun.push_back(std::move(b));
}

void Listener::EndContact(b2Contact* contact) {
    // Box2D may free the contact once this returns. While a chain is out its slot there stays, but
    // as a bare address that ContactGetNext compares and does not follow.
    if (std::find(world_.chain.begin(), world_.chain.end(), contact) != world_.chain.end()) {
        // Ended while the chain is out: out of scope, its record kept until the chain is done.
        gScoped.erase(contact);
        if (BegunContact* b = BegunOf(world_, contact)) {
            gScoped.erase(&b->manifold);
            b->contact = nullptr;
        }
    } else {
        // A contact can begin and end within one step. Its record is dropped here, so the chain
        // Step builds afterwards holds no contact that is already over.
        std::erase_if(world_.begun, [contact](const auto& b) { return b->contact == contact; });
    }
    if (!world_.end) return;
    // Remembers whether something further out had already put the contact in scope, so this call
    // does not end a scope it did not open.
    bool had = gScoped.count(contact) != 0;
    gScoped.insert(contact);
    gScoped.insert(contact->GetManifold());
    world_.end(contact);
    if (!had) {
        gScoped.erase(contact);
        gScoped.erase(contact->GetManifold());
    }
}

void Listener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    if (!world_.preSolve) return;
    // The pointers themselves are the handles here, valid only between these inserts and the
    // erases after the call. A host that keeps one gets a refusal later, as Contact and Scoped
    // look in gScoped before following anything.
    gScoped.insert(contact);
    gScoped.insert(contact->GetManifold());
    gScoped.insert(oldManifold);
    world_.preSolve(contact, const_cast<b2Manifold*>(oldManifold));
    gScoped.erase(contact);
    gScoped.erase(contact->GetManifold());
    gScoped.erase(oldManifold);
}

void Listener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (!world_.postSolve) return;
    // Runs while the world is locked, so a host can read the impulses but its attempts to create
    // or destroy are refused. The impulse is Box2D's own and lasts for this call alone.
    gScoped.insert(contact);
    gScoped.insert(contact->GetManifold());
    gScoped.insert(impulse);
    world_.postSolve(contact, const_cast<b2ContactImpulse*>(impulse));
    gScoped.erase(contact);
    gScoped.erase(contact->GetManifold());
    gScoped.erase(impulse);
}

// The gate for registered handles: null, unknown and wrong-kind ones are logged under the entry's
// name and give null. The handle is looked up as a number and not dereferenced. The pointer
// returned stays good until that entry is erased, even if the map grows.
Entry* Find(B2Handle h, Kind kind, const char* entry) {
    if (!h) {
        Refuse(entry, "null handle", h);
        return nullptr;
    }
    auto it = gLive.find(Key(h));
    if (it == gLive.end() || it->second.kind != kind) {
        Refuse(entry, "stale or wrong handle", h);
        return nullptr;
    }
    return &it->second;
}

// e must not be null; callers test it first. The lock is Box2D's own: pre-solve and post-solve
// callbacks see it on, and begin-contact callbacks, made after b2World::Step has returned, see it
// off.
bool Locked(const Entry* e, const char* entry, B2Handle h) {
    if (!e->world->world.IsLocked()) return false;
    Refuse(entry, "world is locked", h);
    return true;
}

// For reading, and for settings that may change at any time. It does not look at the lock, so
// these entries also work from inside callbacks.
WorldState* World(B2Handle h, const char* entry) {
    Entry* e = Find(h, Kind::World, entry);
    return e ? e->world : nullptr;
}

// A world that may be changed now: live and not in the middle of its step.
WorldState* WorldMut(B2Handle h, const char* entry) {
    Entry* e = Find(h, Kind::World, entry);
    return e && !Locked(e, entry, h) ? e->world : nullptr;
}

// Read access, and the changes allowed during a step such as forces and speeds. BodyMut is the
// version for changes that must wait.
b2Body* Body(B2Handle h, const char* entry) {
    Entry* e = Find(h, Kind::Body, entry);
    return e ? static_cast<b2Body*>(e->object) : nullptr;
}

b2Body* BodyMut(B2Handle h, const char* entry) {
    Entry* e = Find(h, Kind::Body, entry);
    return e && !Locked(e, entry, h) ? static_cast<b2Body*>(e->object) : nullptr;
}

b2Fixture* Fixture(B2Handle h, const char* entry) {
    Entry* e = Find(h, Kind::Fixture, entry);
    return e ? static_cast<b2Fixture*>(e->object) : nullptr;
}

b2Fixture* FixtureMut(B2Handle h, const char* entry) {
    Entry* e = Find(h, Kind::Fixture, entry);
    return e && !Locked(e, entry, h) ? static_cast<b2Fixture*>(e->object) : nullptr;
}

// Hands back the registry entry as well when asked, because frequency, damping ratio and the rope
// mark are kept there and not in Box2D.
b2Joint* Joint(B2Handle h, const char* entry, Entry** out = nullptr) {
    Entry* e = Find(h, Kind::Joint, entry);
    if (out) *out = e;
    return e ? static_cast<b2Joint*>(e->object) : nullptr;
}

// Checks both Box2D's type and the rope mark, so a rope handle is refused by the DistanceJoint
// entries and a distance joint by the RopeJoint ones. The cast at the end relies on that type
// check. out is written only on success.
template <class T>
T* JointOf(B2Handle h, b2JointType type, const char* entry, Entry** out = nullptr, bool rope = false) {
    Entry* e = nullptr;
    b2Joint* j = Joint(h, entry, &e);
    if (!j) return nullptr;
    if (j->GetType() != type || e->rope != rope) {
        Refuse(entry, "joint of another kind", h);
        return nullptr;
    }
    if (out) *out = e;
    return static_cast<T*>(j);
}

// Contacts are not in gLive: their handle is Box2D's address, accepted only while gScoped lists
// it. The set is asked before the pointer is followed, which is what catches a contact kept from
// an earlier callback.
b2Contact* Contact(B2Handle h, const char* entry) {
    if (!h || !gScoped.count(h)) {
        Refuse(entry, h ? "contact outside its callback" : "null handle", h);
        return nullptr;
    }
    return static_cast<b2Contact*>(h);
}

template <class T>
const T* Scoped(B2Handle h, const char* entry) {
    if (!h || !gScoped.count(h)) {
        Refuse(entry, h ? "handle outside its callback" : "null handle", h);
        return nullptr;
    }
    return static_cast<const T*>(h);
}

b2Vec2 V(B2Vec2 v) { return {v.x, v.y}; }

bool Finite(B2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
B2Vec2 V(b2Vec2 v) { return {v.x, v.y}; }

void Out(B2Vec2* out, b2Vec2 v) {
    if (out) *out = V(v);
}

// Used on the refusal paths, so the host's variable gets a defined value and does not keep an old
// result.
void Zero(B2Vec2* out) {
    if (out) *out = {0.0f, 0.0f};
}

b2FixtureDef FixtureDef(const B2ShapeDef& def, const b2Shape* shape) {
    b2FixtureDef fd;
    // Only borrowed: Box2D copies the shape while creating the fixture, so callers may pass one
    // from their own stack.
    fd.shape = shape;
    fd.density = def.density;
    fd.restitution = def.restitution;
    fd.friction = def.friction;
    fd.isSensor = def.sensor;
    fd.filter.categoryBits = B2NarrowFilterBits(def.catogoryBits);
    fd.filter.maskBits = B2NarrowFilterBits(def.maskBits);
    // Keeps the low 16 bits, which is Box2D's width for a group: 65537 becomes 1.
    fd.filter.groupIndex = static_cast<int16>(def.groupIndex);
    return fd;
}

B2Handle AddFixture(b2Body* body, const B2ShapeDef& def, const b2Shape& shape) {
    auto it = gLive.find(body->GetUserData().pointer);
    b2FixtureDef fd = FixtureDef(def, &shape);
    b2Fixture* f = body->CreateFixture(&fd);
    if (!f) return nullptr;
    B2Handle h = Register(Kind::Fixture, f, it->second.world);
    // Without this, H would give null for the fixture, and the contact and ray callbacks could not
    // name it.
    f->GetUserData().pointer = Key(h);
    return h;
}

// Whether the points make a polygon Box2D can hold: 3 to 8 points, none welded to another (closer
// than half the linear slop) and enclosing an area. Box2D itself would replace such input by a
// unit box.
bool SoundPolygon(const b2Vec2* v, int count) {
    if (!v || count < 3 || count > b2_maxPolygonVertices) return false;
    // Half the slop, squared: 0.25 * slop * slop is compared with squared distances, which saves a
    // root. With Box2D's usual slop of 0.005, corners closer than 0.0025 count as one.
    const float weld = 0.25f * b2_linearSlop * b2_linearSlop;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y)) return false;
        // Compares all pairs and not just neighbours, as two corners far apart in the list can
        // still coincide.
        for (int j = i + 1; j < count; ++j)
            if (b2DistanceSquared(v[i], v[j]) < weld) return false;
    }
    // Twice the signed area by the shoelace sum. The absolute value below accepts either winding,
    // and the limit is doubled to match.
    float area2 = 0.0f;
    for (int i = 0; i < count; ++i) area2 += b2Cross(v[i], v[(i + 1) % count]);
    return std::fabs(area2) >= 2.0f * B2_MIN_TRIANGLE_AREA;
}

B2Handle AddPolygon(b2Body* body, const b2Vec2* v, int count, const B2ShapeDef& def, const char* entry) {
    if (!SoundPolygon(v, count)) {
        Refuse(entry, "degenerate polygon", nullptr);
        return nullptr;
    }
    b2PolygonShape shape;
    shape.Set(v, count);
    return AddFixture(body, def, shape);
}

// A Box2D joint made from a definition, registered under a new handle.
B2Handle AddJoint(WorldState* w, b2JointDef& def, float hz = 0.0f, float ratio = 0.0f, bool rope = false) {
    // def already carries its two bodies from JointBodies. The joint starts with whatever
    // stiffness def holds; for spring and rope kinds the caller then runs ShapeDistance or Spring,
    // once the entry with their frequency exists.
    b2Joint* j = w->world.CreateJoint(&def);
    if (!j) return nullptr;
    B2Handle h = Register(Kind::Joint, j, w);
    j->GetUserData().pointer = Key(h);
    // Stored for later: Box2D is given only stiffness and damping, so the getters and later
    // setters work from these values.
    Entry& e = gLive.at(Key(h));
    e.frequencyHz = hz;
    e.dampingRatio = ratio;
    e.rope = rope;
    return h;
}

// The two bodies of a joint definition, both live and of the given world.
bool JointBodies(WorldState* w, B2Handle a, B2Handle b, b2JointDef& def, const char* entry) {
    b2Body* ba = Body(a, entry);
    b2Body* bb = Body(b, entry);
    if (!ba || !bb) return false;
    // Comparing the worlds' addresses keeps a joint from linking two simulations that are stepped
    // and destroyed separately.
    if (ba->GetWorld() != &w->world || bb->GetWorld() != &w->world) {
        Refuse(entry, "bodies of another world", a);
        return false;
    }
    def.bodyA = ba;
    def.bodyB = bb;
    return true;
}

// Box2D 2.4's distance joint standing in for the older rigid, soft and rope joints: rigid at its
// length with no frequency, a spring around it with one, and only capped at its length as a rope.
void ShapeDistance(b2DistanceJoint* j, const Entry& e) {
    // The maximum length is left alone here, as the rope's creator or RopeJointSetMaxLength sets
    // it. With no stiffness the joint does nothing until it is stretched to that maximum.
    if (e.rope) {
        j->SetMinLength(0.0f);
        j->SetStiffness(0.0f);
        j->SetDamping(0.0f);
        return;
    }
    if (e.frequencyHz > 0.0f) {
        float stiffness = 0.0f, damping = 0.0f;
        // Turns hertz and ratio into Box2D's units from the bodies' masses as they are now. Two
        // dynamic bodies of mass 2 act as a mass of 1, so 1 Hz with ratio 0.5 gives a stiffness of
        // (2 pi)^2, about 39.5, and a damping of about 6.28. A later change of mass is not
        // followed until this runs again.
        b2LinearStiffness(stiffness, damping, e.frequencyHz, e.dampingRatio, j->GetBodyA(), j->GetBodyB());
        // The limits are opened so that they do not hold the length still and leave the spring
        // nothing to do.
        j->SetMinLength(0.0f);
        j->SetMaxLength(b2_maxFloat);
        j->SetStiffness(stiffness);
        j->SetDamping(damping);
    } else {
        j->SetMinLength(j->GetLength());
        j->SetMaxLength(j->GetLength());
        j->SetStiffness(0.0f);
        j->SetDamping(0.0f);
    }
}

// For mouse, weld and wheel joints. A frequency of zero sends zeros to Box2D, which for a weld
// means a rigid one. angular works from the bodies' inertia instead of their mass, as a weld's
// spring turns where the other two pull along a line.
template <class J>
void Spring(J* j, const Entry& e, bool angular) {
    float stiffness = 0.0f, damping = 0.0f;
    if (e.frequencyHz > 0.0f) {
        if (angular)
            b2AngularStiffness(stiffness, damping, e.frequencyHz, e.dampingRatio, j->GetBodyA(), j->GetBodyB());
        else b2LinearStiffness(stiffness, damping, e.frequencyHz, e.dampingRatio, j->GetBodyA(), j->GetBodyB());
    }
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
}

// The debug drawer, which hands Box2D's shapes to the host as immediate-mode primitives.
constexpr int32_t kLines = 1;
constexpr int32_t kTriangles = 4;

struct Draw : b2Draw {
    B2DrawBeginCallback begin = nullptr;
    B2DrawEndCallback end = nullptr;
    B2DrawVertexCallback vertex = nullptr;
    B2DrawColorCallback colour = nullptr;
    B2DrawStringCallback text = nullptr;
    // The text callback is not required, since shapes are drawn without it. If one of the four is
    // missing nothing is sent, so no begin is left without its end.
    bool Ready() const { return begin && end && vertex && colour; }
    void Colour(const b2Color& c) { colour(c.r, c.g, c.b, c.a); }
    void Outline(const b2Vec2* v, int32 n, const b2Color& c) {
        if (!Ready()) return;
        begin(kLines);
        Colour(c);
        for (int32 i = 0; i < n; ++i) {
            vertex(v[i].x, v[i].y, 0.0f);
            // The modulo joins the last corner to the first: 4 corners give 4 edges and 8
            // vertices.
            vertex(v[(i + 1) % n].x, v[(i + 1) % n].y, 0.0f);
        }
        end();
    }
    void DrawPolygon(const b2Vec2* v, int32 n, const b2Color& c) override { Outline(v, n, c); }
    void DrawSolidPolygon(const b2Vec2* v, int32 n, const b2Color& c) override {
        if (!Ready()) return;
        begin(kTriangles);
        // A darker, half-transparent fill; the full-colour outline is sent afterwards so that it
        // lies on top.
        colour(c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 0.5f);
        // A fan from corner 0, which covers the shape because Box2D's polygons are convex: 4
        // corners give 2 triangles.
        for (int32 i = 1; i + 1 < n; ++i) {
            vertex(v[0].x, v[0].y, 0.0f);
            vertex(v[i].x, v[i].y, 0.0f);
            vertex(v[i + 1].x, v[i + 1].y, 0.0f);
        }
        end();
        Outline(v, n, c);
    }
    void Circle(const b2Vec2& centre, float r, const b2Color& c) {
        constexpr int kSegments = 16;
        b2Vec2 v[kSegments];
        for (int i = 0; i < kSegments; ++i) {
            // Steps of 22.5 degrees. The last corner stops short of the full turn, as Outline
            // closes the ring itself.
            float a = 2.0f * b2_pi * static_cast<float>(i) / kSegments;
            v[i] = centre + r * b2Vec2(std::cos(a), std::sin(a));
        }
        Outline(v, kSegments, c);
    }
    void DrawCircle(const b2Vec2& centre, float r, const b2Color& c) override { Circle(centre, r, c); }
    void DrawSolidCircle(const b2Vec2& centre, float r, const b2Vec2& axis, const b2Color& c) override {
        Circle(centre, r, c);
        DrawSegment(centre, centre + r * axis, c);
    }
    void DrawSegment(const b2Vec2& a, const b2Vec2& b, const b2Color& c) override {
        b2Vec2 v[2] = {a, b};
        if (!Ready()) return;
        begin(kLines);
        Colour(c);
        vertex(v[0].x, v[0].y, 0.0f);
        vertex(v[1].x, v[1].y, 0.0f);
        end();
    }
    void DrawTransform(const b2Transform& xf) override {
        DrawSegment(xf.p, xf.p + 0.4f * xf.q.GetXAxis(), b2Color(1, 0, 0));
        DrawSegment(xf.p, xf.p + 0.4f * xf.q.GetYAxis(), b2Color(0, 1, 0));
    }
    void DrawPoint(const b2Vec2& p, float /*size*/, const b2Color& c) override {
        DrawSegment(p - b2Vec2(0.05f, 0.0f), p + b2Vec2(0.05f, 0.0f), c);
        DrawSegment(p - b2Vec2(0.0f, 0.05f), p + b2Vec2(0.0f, 0.05f), c);
    }
};

// One drawer for all worlds: its callbacks and flags are set once and hold for whichever world is
// drawn next.
Draw gDraw;

class Query : public b2QueryCallback {
public:
    explicit Query(B2QueryCallback fn) : fn_(fn) {}
    // Gives the body, not the fixture, so a body with three fixtures in the box is reported three
    // times. The host's answer goes straight to Box2D, where false ends the search.
    bool ReportFixture(b2Fixture* f) override { return fn_(H(f->GetBody())); }

private:
    B2QueryCallback fn_;
};

class Ray : public b2RayCastCallback {
public:
    explicit Ray(B2RayCastCallback fn) : fn_(fn) {}
    // The host's return value steers the cast as in Box2D: 0 stops, the given fraction shortens
    // the ray to this hit, 1 goes on. Fixtures come in no set order, so the first call need not be
    // the nearest hit.
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        return fn_(H(f), 0, V(p), V(n), fraction);
    }

private:
    B2RayCastCallback fn_;
};

} // namespace

// ---- Library housekeeping (not Box2D's) ----

// Forgets which faults were already reported, so each is reported once more.
NB_API void ResetFaultLog() { gLogged.clear(); }

// The callbacks hold for the whole library, not for one world, and a null warning or error
// callback sends those messages to stderr. The two drawing callbacks are accepted and ignored.
NB_API void SetHostDebugLogCallback(B2LogCallback info, B2LogCallback warning, B2LogCallback error,
                                    B2DebugLineCallback /*line*/, B2DebugLineCallback /*ray*/) {
    gInfoLog = info;
    gWarningLog = warning;
    gErrorLog = error;
}

// ---- World ----

NB_API B2Handle CreateWorld(B2Vec2 gravity) {
    // On the heap because the listener keeps a reference to it, and Box2D keeps the addresses of
    // the listeners set below. No filter is installed yet, so Box2D's own rule applies until
    // SetContactFilter.
    auto* w = new WorldState(V(gravity));
    w->world.SetContactListener(&w->listener);
    w->world.SetDestructionListener(&w->goodbye);
    w->handle = Register(Kind::World, w, w);
    gWorlds[&w->world] = w;
    return w->handle;
}

NB_API void DestroyWorld(B2Handle world) {
    WorldState* w = WorldMut(world, "DestroyWorld");
    if (!w) return;
    // WorldMut lets this case through, as Box2D has released its lock before the begin-contact
    // callback is made.
    if (w->stepping) {
        // From inside the world's own step (a begin-contact callback): the step still needs it.
        Refuse("DestroyWorld", "world is stepping", world);
        return;
    }
    // Clears the registry of bodies, fixtures and joints while their lists still exist. Deleting
    // the WorldState then frees them all at once with the b2World, without the destruction
    // callbacks that DestroyBody sets off.
    for (b2Body* b = w->world.GetBodyList(); b; b = b->GetNext()) ForgetBody(b, false);
    Forget(world);
    gWorlds.erase(&w->world);
    delete w;
}

NB_API void Step(B2Handle world, float timeStep, int32_t velocityIterations, int32_t positionIterations) {
    WorldState* w = WorldMut(world, "Step");
    if (!w) return;
    // Stops a begin-contact callback from stepping its own world again, which would clear the
    // records and chain it is walking.
    if (w->stepping) {
        Refuse("Step", "world is stepping", world);
        return;
    }
    // Zero is allowed; a NaN would spread into the bodies' positions.
    if (!std::isfinite(timeStep) || timeStep < 0.0f) {
        Refuse("Step", "time step not a number or negative", world);
        return;
    }
    w->stepping = true;
    w->begun.clear();
    w->world.Step(timeStep, velocityIterations, positionIterations);
    // The contacts that began in this step go out as one chain, once the world is open again.
    if (w->begin && !w->begun.empty()) {
        // Both lists are filled before the callback is made: chain gives the order for
        // ContactGetNext, gScoped opens the contacts and their saved manifolds for reading.
        for (const auto& b : w->begun) {
            w->chain.push_back(b->contact);
            gScoped.insert(b->contact);
            gScoped.insert(&b->manifold);
        }
        // One call for all of them: the host gets the first contact and walks on with
        // ContactGetNext. Box2D is unlocked, so it may create and destroy bodies here; contacts
        // that end through that are handled by EndContact.
        w->begin(w->chain.front());
        for (const auto& b : w->begun) {
            // EndContact has already taken this one out of scope and cleared its pointer.
            if (!b->contact) continue;
            gScoped.erase(b->contact);
            gScoped.erase(&b->manifold);
        }
        w->chain.clear();
    }
    w->begun.clear();
    w->stepping = false;
}

NB_API void ClearForces(B2Handle world) {
    // Needed when SetAutoClearForces is off, for example to keep one push going over several
    // sub-steps: Box2D otherwise clears forces at the end of each step.
    if (WorldState* w = World(world, "ClearForces")) w->world.ClearForces();
}

NB_API void DrawDebugData(B2Handle world) {
    if (WorldState* w = World(world, "DrawDebugData")) {
        w->world.SetDebugDraw(&gDraw);
        w->world.DebugDraw();
    }
}

NB_API void QueryAABB(B2Handle world, B2Vec2 lower, B2Vec2 upper, B2QueryCallback callback) {
    WorldState* w = World(world, "QueryAABB");
    if (!w || !callback) return;
    Query q(callback);
    b2AABB box;
    box.lowerBound = V(lower);
    box.upperBound = V(upper);
    w->world.QueryAABB(&q, box);
}

NB_API void RayCast(B2Handle world, B2Vec2 p1, B2Vec2 p2, B2RayCastCallback callback) {
    WorldState* w = World(world, "RayCast");
    // A ray of no length has no direction, and Box2D asserts on one.
    if (!w || !callback || b2DistanceSquared(V(p1), V(p2)) <= 0.0f) return;
    Ray r(callback);
    w->world.RayCast(&r, V(p1), V(p2));
}

// Makes a Set and a Get entry from one name, which must match b2World's own methods:
// NB_WORLD_FLAG(WarmStarting) gives SetWarmStarting and GetWarmStarting. A refused handle reads as
// false, the same as a flag that is off.
#define NB_WORLD_FLAG(N)                                                                                               \
    NB_API void Set##N(B2Handle world, bool flag) {                                                                    \
        if (WorldState* w = World(world, "Set" #N)) w->world.Set##N(flag);                                             \
    }                                                                                                                  \
    NB_API bool Get##N(B2Handle world) {                                                                               \
        WorldState* w = World(world, "Get" #N);                                                                        \
        return w ? w->world.Get##N() : false;                                                                          \
    }
NB_WORLD_FLAG(AllowSleeping)
NB_WORLD_FLAG(WarmStarting)
NB_WORLD_FLAG(ContinuousPhysics)
NB_WORLD_FLAG(SubStepping)
NB_WORLD_FLAG(AutoClearForces)
#undef NB_WORLD_FLAG

NB_API void SetGravity(B2Handle world, B2Vec2 gravity) {
    if (WorldState* w = World(world, "SetGravity")) w->world.SetGravity(V(gravity));
}

NB_API void GetGravity(B2Handle world, B2Vec2* gravity) {
    WorldState* w = World(world, "GetGravity");
    w ? Out(gravity, w->world.GetGravity()) : Zero(gravity);
}

NB_API bool IsLocked(B2Handle world) {
    // Also false inside a begin-contact callback, where Step and DestroyWorld are still refused,
    // and for a refused handle.
    WorldState* w = World(world, "IsLocked");
    return w ? w->world.IsLocked() : false;
}

#define NB_WORLD_COUNT(Name, Type)                                                                                     \
    NB_API Type Name(B2Handle world) {                                                                                 \
        WorldState* w = World(world, #Name);                                                                           \
        return w ? static_cast<Type>(w->world.Name()) : Type{};                                                        \
    }
NB_WORLD_COUNT(GetProxyCount, int32_t)
NB_WORLD_COUNT(GetBodyCount, int32_t)
NB_WORLD_COUNT(GetJointCount, int32_t)
NB_WORLD_COUNT(GetContactCount, int32_t)
NB_WORLD_COUNT(GetTreeHeight, int32_t)
NB_WORLD_COUNT(GetTreeBalance, int32_t)
NB_WORLD_COUNT(GetTreeQuality, float)
#undef NB_WORLD_COUNT

// ---- Callback registration ----

NB_API void SetContactListener(B2Handle world, B2ContactCallback begin, B2ContactCallback end,
                               B2PreSolveCallback preSolve, B2PostSolveCallback postSolve) {
    WorldState* w = World(world, "SetContactListener");
    if (!w) return;
    // All four are replaced together, so a host changing one must pass the others again; null
    // switches that event off.
    w->begin = begin;
    w->end = end;
    w->preSolve = preSolve;
    w->postSolve = postSolve;
}

NB_API void SetContactFilter(B2Handle world, B2ShouldCollideCallback shouldCollide) {
    WorldState* w = World(world, "SetContactFilter");
    if (!w) return;
    w->filter.shouldCollide = shouldCollide;
    w->world.SetContactFilter(&w->filter);
}

NB_API void SetDestructionListener(B2Handle world, B2HandleCallback joint, B2HandleCallback fixture) {
    WorldState* w = World(world, "SetDestructionListener");
    if (!w) return;
    w->goodbye.joint = joint;
    w->goodbye.fixture = fixture;
}

NB_API void SetBebugDrawCallbacks(B2DrawBeginCallback begin, B2DrawEndCallback end, B2DrawVertexCallback vertex,
                                  B2DrawColorCallback colour, B2DrawStringCallback text) {
    gDraw.begin = begin;
    gDraw.end = end;
    gDraw.vertex = vertex;
    gDraw.colour = colour;
    gDraw.text = text;
}

// The bits are b2Draw's own. They start at zero, so nothing is drawn until some are set.
NB_API void SetDebugDrawFlags(int32_t flags) { gDraw.SetFlags(static_cast<uint32>(flags)); }

// ---- Bodies ----

NB_API B2Handle CreateBody(B2Handle world, B2BodyDef def) {
    WorldState* w = WorldMut(world, "CreateBody");
    if (!w) return nullptr;
    // The numbers run from static to dynamic, so a range test covers them; the cast below would
    // accept anything.
    if (def.type < B2_STATIC_BODY || def.type > B2_DYNAMIC_BODY) {
        Refuse("CreateBody", "unknown body type", nullptr);
        return nullptr;
    }
    // Box2D only asserts on these, and in a build without asserts a NaN would go on to spoil
    // whatever the body touches.
    if (!Finite(def.position) || !std::isfinite(def.angle) || !Finite(def.linearVelocity) ||
        !std::isfinite(def.angularVelocity)) {
        Refuse("CreateBody", "position or speed not a number", nullptr);
        return nullptr;
    }
    b2BodyDef bd;
    bd.type = static_cast<b2BodyType>(def.type);
    bd.position = V(def.position);
    bd.angle = def.angle;
    bd.linearVelocity = V(def.linearVelocity);
    bd.angularVelocity = def.angularVelocity;
    bd.linearDamping = def.linearDamping;
    bd.angularDamping = def.angularDamping;
    bd.allowSleep = def.allowSleep;
    bd.awake = def.awake;
    bd.fixedRotation = def.fixedRotation;
    bd.bullet = def.bullet;
    bd.enabled = def.active;
    bd.gravityScale = def.gravityScale;
    b2Body* b = w->world.CreateBody(&bd);
    if (!b) return nullptr;
    B2Handle h = Register(Kind::Body, b, w);
    // From here on the body can be found both ways: gLive leads from handle to body, the user data
    // from body to handle. The host's number therefore goes into the entry, not into Box2D.
    b->GetUserData().pointer = Key(h);
    gLive.at(Key(h)).userValue = def.userData;
    return h;
}

NB_API void DestroyBody(B2Handle world, B2Handle body) {
    WorldState* w = WorldMut(world, "DestroyBody");
    if (!w) return;
    b2Body* b = Body(body, "DestroyBody");
    if (!b) return;
    if (b->GetWorld() != &w->world) {
        Refuse("DestroyBody", "body of another world", body);
        return;
    }
    // Before DestroyBody, which frees the lists ForgetBody walks. Callbacks that Box2D makes
    // during the destruction therefore carry handles the library already refuses.
    ForgetBody(b);
    w->world.DestroyBody(b);
}

// The body macros take an expression written in terms of b, the body found from the handle. This
// one returns a vector through a pointer and zeroes it for a refused handle.
#define NB_BODY_VEC_OUT(Name, Expr)                                                                                    \
    NB_API void Name(B2Handle body, B2Vec2* out) {                                                                     \
        b2Body* b = Body(body, #Name);                                                                                 \
        b ? Out(out, Expr) : Zero(out);                                                                                \
    }
#define NB_BODY_VEC_MAP(Name)                                                                                          \
    NB_API void Name(B2Handle body, B2Vec2 in, B2Vec2* out) {                                                          \
        b2Body* b = Body(body, #Name);                                                                                 \
        b ? Out(out, b->Name(V(in))) : Zero(out);                                                                      \
    }
#define NB_BODY_GET(Name, Type, Expr)                                                                                  \
    NB_API Type Name(B2Handle body) {                                                                                  \
        b2Body* b = Body(body, #Name);                                                                                 \
        return b ? static_cast<Type>(Expr) : Type{};                                                                   \
    }
// For changes Box2D takes in mid-step, so they work from pre-solve and post-solve callbacks.
#define NB_BODY_SET(Name, Type, Stmt)                                                                                  \
    NB_API void Name(B2Handle body, Type value) {                                                                      \
        if (b2Body* b = Body(body, #Name)) Stmt;                                                                       \
    }
// For changes that touch contacts, collision proxies or mass and so must wait until the step is
// over; refused with a log line, not put off until later.
#define NB_BODY_SET_UNLOCKED(Name, Type, Stmt)                                                                         \
    NB_API void Name(B2Handle body, Type value) {                                                                      \
        if (b2Body* b = BodyMut(body, #Name)) Stmt;                                                                    \
    }

NB_BODY_VEC_OUT(GetPosition, b->GetPosition())
NB_BODY_GET(GetAngle, float, b->GetAngle())

NB_API void SetTransform(B2Handle body, B2Vec2 pos, float angle) {
    b2Body* b = BodyMut(body, "SetTransform");
    if (!b) return;
    if (!Finite(pos) || !std::isfinite(angle)) {
        Refuse("SetTransform", "position not a number", body);
        return;
    }
    b->SetTransform(V(pos), angle);
}

NB_BODY_VEC_OUT(GetWorldCenter, b->GetWorldCenter())
NB_BODY_VEC_OUT(GetLocalCenter, b->GetLocalCenter())
NB_BODY_SET(SetLinearVelocity, B2Vec2, b->SetLinearVelocity(V(value)))
NB_BODY_VEC_OUT(GetLinearVelocity, b->GetLinearVelocity())
NB_BODY_SET(SetAngularVelocity, float, b->SetAngularVelocity(value))
NB_BODY_GET(GetAngularVelocity, float, b->GetAngularVelocity())

NB_API void ApplyForce(B2Handle body, B2Vec2 force, B2Vec2 point) {
    // The point is in world coordinates; away from the centre of mass it also turns the body. The
    // final true wakes a sleeping body, which would otherwise ignore the force.
    if (b2Body* b = Body(body, "ApplyForce")) b->ApplyForce(V(force), V(point), true);
}

NB_BODY_SET(ApplyForceToCenter, B2Vec2, b->ApplyForceToCenter(V(value), true))
NB_BODY_SET(ApplyTorque, float, b->ApplyTorque(value, true))

NB_API void ApplyLinearImpulse(B2Handle body, B2Vec2 impulse, B2Vec2 point) {
    if (b2Body* b = Body(body, "ApplyLinearImpulse")) b->ApplyLinearImpulse(V(impulse), V(point), true);
}

NB_BODY_SET(ApplyAngularImpulse, float, b->ApplyAngularImpulse(value, true))
NB_BODY_GET(GetMass, float, b->GetMass())
NB_BODY_GET(GetInertia, float, b->GetInertia())

NB_API void ResetMassData(B2Handle body) {
    // Works mass, centre and inertia out again from the fixtures' densities. SetDensity alone
    // leaves the mass as it was, so a host calls this after it.
    if (b2Body* b = BodyMut(body, "ResetMassData")) b->ResetMassData();
}

NB_BODY_VEC_MAP(GetWorldPoint)
NB_BODY_VEC_MAP(GetWorldVector)
NB_BODY_VEC_MAP(GetLocalPoint)
NB_BODY_VEC_MAP(GetLocalVector)
NB_BODY_VEC_MAP(GetLinearVelocityFromWorldPoint)
NB_BODY_VEC_MAP(GetLinearVelocityFromLocalPoint)
NB_BODY_SET(SetLinearDamping, float, b->SetLinearDamping(value))
NB_BODY_GET(GetLinearDamping, float, b->GetLinearDamping())
NB_BODY_SET(SetAngularDamping, float, b->SetAngularDamping(value))
NB_BODY_GET(GetAngularDamping, float, b->GetAngularDamping())
NB_BODY_SET(SetGravityScale, float, b->SetGravityScale(value))
NB_BODY_GET(GetGravityScale, float, b->GetGravityScale())

NB_API void SetType(B2Handle body, int32_t type) {
    b2Body* b = BodyMut(body, "SetType");
    if (!b) return;
    if (type < B2_STATIC_BODY || type > B2_DYNAMIC_BODY) {
        Refuse("SetType", "unknown body type", body);
        return;
    }
    b->SetType(static_cast<b2BodyType>(type));
}

NB_BODY_GET(GetType, int32_t, b->GetType())

NB_API void SetBodyType(B2Handle body, int32_t type) { SetType(body, type); }

NB_BODY_GET(IsBullet, bool, b->IsBullet())
NB_BODY_SET(SetBullet, bool, b->SetBullet(value))
NB_BODY_SET(SetSleepingAllowed, bool, b->SetSleepingAllowed(value))
NB_BODY_GET(IsSleepingAllowed, bool, b->IsSleepingAllowed())
NB_BODY_SET(SetAwake, bool, b->SetAwake(value))
NB_BODY_GET(IsAwake, bool, b->IsAwake())
NB_BODY_SET_UNLOCKED(SetActive, bool, b->SetEnabled(value))
NB_BODY_GET(IsActive, bool, b->IsEnabled())
NB_BODY_SET_UNLOCKED(SetFixedRotation, bool, b->SetFixedRotation(value))
NB_BODY_GET(IsFixedRotation, bool, b->IsFixedRotation())

NB_API int32_t GetUserData(B2Handle body) {
    // Answers with the host's number from the entry; Box2D's own user data holds the handle. A
    // refused handle gives 0, which a host cannot tell from a stored 0.
    Entry* e = Find(body, Kind::Body, "GetUserData");
    return e ? e->userValue : 0;
}

NB_API void SetUserData(B2Handle body, int32_t userData) {
    if (Entry* e = Find(body, Kind::Body, "SetUserData")) e->userValue = userData;
}

NB_API B2Handle GetWorld(B2Handle body) {
    Entry* e = Find(body, Kind::Body, "GetWorld");
    return e ? e->world->handle : nullptr;
}

#undef NB_BODY_VEC_OUT
#undef NB_BODY_VEC_MAP
#undef NB_BODY_GET
#undef NB_BODY_SET
#undef NB_BODY_SET_UNLOCKED

// ---- Fixtures ----

NB_API B2Handle AddBoxShape(B2Handle body, float w, float h, B2Vec2 center, float angle, B2ShapeDef def) {
    b2Body* b = BodyMut(body, "AddBoxShape");
    if (!b) return nullptr;
    // Greater-than tests under a not, so NaN fails as well. w and h are half sizes: 1 and 0.5 make
    // a box 2 by 1.
    if (!(w > b2_linearSlop) || !(h > b2_linearSlop) || !std::isfinite(w) || !std::isfinite(h)) {
        Refuse("AddBoxShape", "degenerate box", body);
        return nullptr;
    }
    b2PolygonShape shape;
    shape.SetAsBox(w, h, V(center), angle);
    return AddFixture(b, def, shape);
}

NB_API B2Handle AddCircleShape(B2Handle body, float r, B2ShapeDef def) {
    b2Body* b = BodyMut(body, "AddCircleShape");
    if (!b) return nullptr;
    if (!(r > 0.0f) || !std::isfinite(r)) {
        Refuse("AddCircleShape", "degenerate circle", body);
        return nullptr;
    }
    b2CircleShape shape;
    shape.m_radius = r;
    return AddFixture(b, def, shape);
}

NB_API B2Handle AddEdgeShape(B2Handle body, B2Vec2 p0, B2Vec2 p1, B2ShapeDef def) {
    b2Body* b = BodyMut(body, "AddEdgeShape");
    if (!b) return nullptr;
    // Squared lengths on both sides. Box2D treats points this close as one, so such an edge would
    // have no direction to collide along.
    if (b2DistanceSquared(V(p0), V(p1)) <= b2_linearSlop * b2_linearSlop) {
        Refuse("AddEdgeShape", "degenerate edge", body);
        return nullptr;
    }
    b2EdgeShape shape;
    // Collides from either side and knows no neighbours; AddConnectedEdgeShape is the one for
    // chains.
    shape.SetTwoSided(V(p0), V(p1));
    return AddFixture(b, def, shape);
}

NB_API B2Handle AddPolygonShape(B2Handle body, const B2Vec2* v, int32_t len, B2ShapeDef def) {
    b2Body* b = BodyMut(body, "AddPolygonShape");
    if (!b) return nullptr;
    b2Vec2 points[b2_maxPolygonVertices];
    // Has to come before the copy, as points has room for b2_maxPolygonVertices and no more. The
    // finer checks are left to AddPolygon.
    if (!v || len < 3 || len > b2_maxPolygonVertices) {
        Refuse("AddPolygonShape", "degenerate polygon", body);
        return nullptr;
    }
    for (int32_t i = 0; i < len; ++i) points[i] = V(v[i]);
    return AddPolygon(b, points, len, def, "AddPolygonShape");
}

NB_API B2Handle AddConnectedEdgeShape(B2Handle body, B2Vec2 p0, B2Vec2 p1, B2Vec2 c0, B2Vec2 c1, B2ShapeDef def) {
    b2Body* b = BodyMut(body, "AddConnectedEdgeShape");
    if (!b) return nullptr;
    if (b2DistanceSquared(V(p0), V(p1)) <= b2_linearSlop * b2_linearSlop) {
        Refuse("AddConnectedEdgeShape", "degenerate edge", body);
        return nullptr;
    }
    b2EdgeShape shape;
    // c0 and c1 are the corners before and after the edge. Box2D uses them so that a body sliding
    // along a chain of edges does not catch on the joins, and the edge then collides from one side
    // only. The order is c0, p0, p1, c1.
    shape.SetOneSided(V(c0), V(p0), V(p1), V(c1));
    return AddFixture(b, def, shape);
}

NB_API void DestroyShape(B2Handle body, B2Handle fixture) {
    b2Body* b = BodyMut(body, "DestroyShape");
    b2Fixture* f = b ? Fixture(fixture, "DestroyShape") : nullptr;
    if (!f) return;
    if (f->GetBody() != b) {
        Refuse("DestroyShape", "fixture of another body", fixture);
        return;
    }
    ForgetFixture(f);
    b->DestroyFixture(f);
}

NB_API void SetFilterData(B2Handle fixture, int32_t categoryBits, int32_t maskBits, int32_t groupIndex) {
    b2Fixture* f = FixtureMut(fixture, "SetFilterData");
    if (!f) return;
    b2Filter filter;
    filter.categoryBits = B2NarrowFilterBits(categoryBits);
    filter.maskBits = B2NarrowFilterBits(maskBits);
    filter.groupIndex = static_cast<int16>(groupIndex);
    // Replaces all three at once; Box2D then flags the fixture's contacts so the new filter is
    // applied at the next step.
    f->SetFilterData(filter);
}

NB_API void GetFilterData(B2Handle fixture, int32_t* categoryBits, int32_t* maskBits, int32_t* groupIndex) {
    b2Fixture* f = Fixture(fixture, "GetFilterData");
    b2Filter filter;
    // A fixture's bits are unsigned 16-bit in Box2D, so a mask with all bits set reads back as
    // 65535 and not as -1.
    if (f) filter = f->GetFilterData();
    if (categoryBits) *categoryBits = f ? filter.categoryBits : 0;
    if (maskBits) *maskBits = f ? filter.maskBits : 0;
    if (groupIndex) *groupIndex = f ? filter.groupIndex : 0;
}

#define NB_FIXTURE_GET(Name, Type, Expr)                                                                               \
    NB_API Type Name(B2Handle fixture) {                                                                               \
        b2Fixture* f = Fixture(fixture, #Name);                                                                        \
        return f ? static_cast<Type>(Expr) : Type{};                                                                   \
    }
#define NB_FIXTURE_SET(Name, Type, Stmt)                                                                               \
    NB_API void Name(B2Handle fixture, Type value) {                                                                   \
        if (b2Fixture* f = Fixture(fixture, #Name)) Stmt;                                                              \
    }

NB_API void Refilter(B2Handle fixture) {
    // For when a filter callback's answer has changed though the filter data has not: Box2D asks
    // again for existing contacts.
    if (b2Fixture* f = FixtureMut(fixture, "Refilter")) f->Refilter();
}

NB_FIXTURE_SET(SetSensor, bool, f->SetSensor(value))
NB_FIXTURE_GET(IsSensor, bool, f->IsSensor())
NB_FIXTURE_GET(GetBody, B2Handle, H(f->GetBody()))

NB_API bool TestPoint(B2Handle fixture, B2Vec2 p) {
    b2Fixture* f = Fixture(fixture, "TestPoint");
    // p is in world coordinates. Edges have no inside, so they answer false.
    return f ? f->TestPoint(V(p)) : false;
}

NB_API bool RayCastShape(B2Handle fixture, int32_t childIndex, B2Vec2 p1, B2Vec2 p2, float maxFraction, B2Vec2* normal,
                         float* fraction) {
    b2Fixture* f = Fixture(fixture, "RayCastShape");
    Zero(normal);
    if (fraction) *fraction = 0.0f;
    // The child count comes from the shape; circles, polygons and edges have one child, so the
    // index is 0 for fixtures made here.
    if (!f || childIndex < 0 || childIndex >= f->GetShape()->GetChildCount()) return false;
    b2RayCastInput in{V(p1), V(p2), maxFraction};
    b2RayCastOutput out{};
    if (!f->RayCast(&out, in, childIndex)) return false;
    Out(normal, out.normal);
    // Of the way from p1 to p2: from (0,0) to (10,0) a fraction of 0.25 is a hit at x = 2.5.
    if (fraction) *fraction = out.fraction;
    return true;
}

// A new density counts only after ResetMassData. New friction and restitution are mixed into
// contacts made later; a contact that already exists keeps its values until ContactResetFriction
// or ContactResetRestitution.
NB_FIXTURE_SET(SetDensity, float, f->SetDensity(value))
NB_FIXTURE_GET(GetDensity, float, f->GetDensity())
NB_FIXTURE_SET(SetFriction, float, f->SetFriction(value))
NB_FIXTURE_GET(GetFriction, float, f->GetFriction())
NB_FIXTURE_SET(SetRestitution, float, f->SetRestitution(value))
NB_FIXTURE_GET(GetRestitution, float, f->GetRestitution())

NB_API void GetAABB(B2Handle fixture, int32_t childIndex, B2Vec2* lower, B2Vec2* upper) {
    b2Fixture* f = Fixture(fixture, "GetAABB");
    Zero(lower);
    Zero(upper);
    if (!f || childIndex < 0 || childIndex >= f->GetShape()->GetChildCount()) return;
    const b2AABB& box = f->GetAABB(childIndex);
    Out(lower, box.lowerBound);
    Out(upper, box.upperBound);
}

#undef NB_FIXTURE_GET
#undef NB_FIXTURE_SET

// ---- Contacts (valid only inside the callback that delivered them) ----

namespace {

// The record of a contact of a begin chain that is out, while the contact lasts; null otherwise
// (a contact of another callback, or one that ended meanwhile).
BegunContact* ChainRecord(b2Contact* c) {
    auto owner = gWorlds.find(c->GetFixtureA()->GetBody()->GetWorld());
    // While b2World::Step is still running the chain is empty, so pre-solve, post-solve and end
    // callbacks made from it get null here and read the contact as it is now.
    if (owner == gWorlds.end() || owner->second->chain.empty()) return nullptr;
    return BegunOf(*owner->second, c);
}

// A begun contact's manifold reads as it was when it began; any other contact's as it is.
B2Handle BegunManifold(b2Contact* c) {
    BegunContact* b = ChainRecord(c);
    return b ? static_cast<B2Handle>(&b->manifold) : static_cast<B2Handle>(c->GetManifold());
}

} // namespace

// Contact takes the place of the registry lookup, so these entries work only for a contact that is
// in scope at the time of the call.
#define NB_CONTACT_GET(Name, Type, Expr)                                                                               \
    NB_API Type Name(B2Handle contact) {                                                                               \
        b2Contact* c = Contact(contact, #Name);                                                                        \
        return c ? static_cast<Type>(Expr) : Type{};                                                                   \
    }
#define NB_CONTACT_SET(Name, Type, Stmt)                                                                               \
    NB_API void Name(B2Handle contact, Type value) {                                                                   \
        if (b2Contact* c = Contact(contact, #Name)) Stmt;                                                              \
    }

// Fixture handles come from Box2D's user data. Disabling a contact from pre-solve lasts for that
// step's solving alone, since Box2D enables it again at the next update; friction and restitution
// stay as set until reset.
NB_CONTACT_GET(ContactGetFixtureA, B2Handle, H(c->GetFixtureA()))
NB_CONTACT_GET(ContactGetFixtureB, B2Handle, H(c->GetFixtureB()))
NB_CONTACT_GET(ContactGetChildIndexA, int32_t, c->GetChildIndexA())
NB_CONTACT_GET(ContactGetChildIndexB, int32_t, c->GetChildIndexB())
NB_CONTACT_GET(ContactGetManifold, B2Handle, BegunManifold(c))
NB_CONTACT_GET(ContactIsTouching, bool, c->IsTouching())
NB_CONTACT_SET(ContactSetEnabled, bool, c->SetEnabled(value))
NB_CONTACT_GET(ContactIsEnabled, bool, c->IsEnabled())
NB_CONTACT_SET(ContactSetFriction, float, c->SetFriction(value))
NB_CONTACT_GET(ContactGetFriction, float, c->GetFriction())
NB_CONTACT_SET(ContactSetRestitution, float, c->SetRestitution(value))
NB_CONTACT_GET(ContactGetRestitution, float, c->GetRestitution())

NB_API void ContactResetFriction(B2Handle contact) {
    if (b2Contact* c = Contact(contact, "ContactResetFriction")) c->ResetFriction();
}

NB_API void ContactResetRestitution(B2Handle contact) {
    if (b2Contact* c = Contact(contact, "ContactResetRestitution")) c->ResetRestitution();
}

// The chain handed to the begin-contact callback holds exactly the contacts that began in the last
// step; any other contact has no next. The next is the following contact that still lasts, so a
// walk goes on past contacts that ended under it (a callback destroyed a body), from one of them
// too: a chain's contacts are known by their address alone, which no new contact can take while
// the chain is out (contacts are made only inside a step of their own world).
NB_API B2Handle ContactGetNext(B2Handle contact) {
    if (contact)
        for (const auto& [box2dWorld, w] : gWorlds) {
            auto it = std::find(w->chain.begin(), w->chain.end(), contact);
            if (it == w->chain.end()) continue;
            // Ended contacts are still in the chain but no longer in gScoped, so this passes over
            // them: with A, B, C and B ended, A leads to C.
            for (++it; it != w->chain.end(); ++it)
                if (gScoped.count(*it)) return *it;
            return nullptr;
        }
    Contact(contact, "ContactGetNext");
    return nullptr;
}

NB_API B2Handle ManifoldGetData(B2Handle manifold, B2ManifoldData* d) {
    const b2Manifold* m = Scoped<b2Manifold>(manifold, "ManifoldGetData");
    if (!d) return manifold;
    *d = {};
    if (!m) return nullptr;
    d->pointCount = m->pointCount;
    // Box2D fills a manifold's normal, point and type only when it has points: a sensor's contact
    // (or one not yet touching) leaves them as they were allocated, so they stay zero here.
    if (m->pointCount <= 0) return manifold;
    // These are in a body's own coordinates, and type says which body's. For world positions use
    // ContactGetWorldManifoldData.
    d->localNormal = V(m->localNormal);
    d->localPoint = V(m->localPoint);
    d->type = static_cast<int32_t>(m->type);
    return manifold;
}

NB_API B2Handle ManifoldGetPointData(B2Handle manifold, int32_t i, B2ManifoldPointData* d) {
    const b2Manifold* m = Scoped<b2Manifold>(manifold, "ManifoldGetPointData");
    if (d) *d = {};
    if (!m || !d) return nullptr;
    // pointCount is 1 or 2 for touching solid shapes and 0 for sensors, so index 0 can be out of
    // range too.
    if (i < 0 || i >= m->pointCount) {
        Refuse("ManifoldGetPointData", "point index out of range", manifold);
        return nullptr;
    }
    d->localPoint = V(m->points[i].localPoint);
    // In a begin chain these come from the copy made before solving, so they do not show the force
    // of that hit; the post-solve callback does.
    d->normalImpulse = m->points[i].normalImpulse;
    d->tangentImpulse = m->points[i].tangentImpulse;
    return manifold;
}

// A begun contact's world manifold is the one of the moment it began; any other contact's is
// worked out from where its bodies are now.
NB_API B2Handle ContactGetWorldManifoldData(B2Handle contact, B2WorldManifoldData* d) {
    b2Contact* c = Contact(contact, "ContactGetWorldManifoldData");
    if (d) *d = {};
    if (!c || !d) return nullptr;
    b2WorldManifold wm{}; // (left as it is when the contact has no points)
    if (const BegunContact* b = ChainRecord(c)) wm = b->worldManifold;
    else c->GetWorldManifold(&wm);
    // pointA and pointB below are the manifold's first and second contact points, not one on each
    // body.
    d->normal = V(wm.normal);
    d->pointA = V(wm.points[0]);
    d->pointB = V(wm.points[1]);
    return contact;
}

NB_API bool ContactGetBeginData(B2Handle contact, B2ContactBeginData* d) {
    b2Contact* c = Contact(contact, "ContactGetBeginData");
    if (d) *d = {};
    // Needs a record, which exists only for a contact of a chain that is out. A contact in scope
    // through another callback is refused with a log line of its own.
    const BegunContact* b = c ? ChainRecord(c) : nullptr;
    if (!b) {
        if (c) Refuse("ContactGetBeginData", "contact outside a begin chain", contact);
        return false;
    }
    if (d) *d = b->data;
    return true;
}

NB_API int32_t ImpulseGetCount(B2Handle impulse) {
    const b2ContactImpulse* p = Scoped<b2ContactImpulse>(impulse, "ImpulseGetCount");
    return p ? p->count : 0;
}

NB_API float ImpulseGetNormal(B2Handle impulse, int32_t i) {
    const b2ContactImpulse* p = Scoped<b2ContactImpulse>(impulse, "ImpulseGetNormal");
    // Indexes outside the count give 0 without a log line, so a host can loop over both slots of
    // the manifold without asking for the count.
    return p && i >= 0 && i < p->count ? p->normalImpulses[i] : 0.0f;
}

NB_API float ImpulseGetTangent(B2Handle impulse, int32_t i) {
    const b2ContactImpulse* p = Scoped<b2ContactImpulse>(impulse, "ImpulseGetTangent");
    return p && i >= 0 && i < p->count ? p->tangentImpulses[i] : 0.0f;
}

namespace {

bool Overlap(b2Fixture* a, b2Fixture* b, B2Vec2* pointA, B2Vec2* pointB) {
    b2DistanceInput in;
    // Child 0 is the whole shape for the circles, polygons and edges this library makes.
    in.proxyA.Set(a->GetShape(), 0);
    in.proxyB.Set(b->GetShape(), 0);
    in.transformA = a->GetBody()->GetTransform();
    in.transformB = b->GetBody()->GetTransform();
    // Counts the radii, without which two circles would be tested as their centre points. When the
    // radii overlap Box2D reports a distance of 0.
    in.useRadii = true;
    b2SimplexCache cache;
    // An empty cache tells b2Distance to start from scratch; it reads this count before writing
    // it.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    // Written also when the shapes are apart, where they are the nearest points of the two.
    Out(pointA, out.pointA);
    Out(pointB, out.pointB);
    // A few rounding errors above zero still count as touching.
    return out.distance < 10.0f * b2_epsilon;
}

} // namespace

NB_API bool TestOverLapFixtures(B2Handle fixtureA, B2Handle fixtureB, B2Vec2* pointA, B2Vec2* pointB) {
    Zero(pointA);
    Zero(pointB);
    b2Fixture* a = Fixture(fixtureA, "TestOverLapFixtures");
    b2Fixture* b = Fixture(fixtureB, "TestOverLapFixtures");
    return a && b && Overlap(a, b, pointA, pointB);
}

NB_API bool TestOverLap(B2Handle bodyA, B2Handle bodyB, B2Vec2* pointA, B2Vec2* pointB) {
    Zero(pointA);
    Zero(pointB);
    b2Body* a = Body(bodyA, "TestOverLap");
    b2Body* b = Body(bodyB, "TestOverLap");
    if (!a || !b) return false;
    // Tries each pair and stops at the first that touches. With none touching, the points left
    // behind are those of the last pair tried.
    for (b2Fixture* fa = a->GetFixtureList(); fa; fa = fa->GetNext())
        for (b2Fixture* fb = b->GetFixtureList(); fb; fb = fb->GetNext())
            if (Overlap(fa, fb, pointA, pointB)) return true;
    return false;
}

NB_API void GetContactPairInfo(B2Handle contactA, B2Handle /*contactB*/, B2Handle* bodyA, B2Handle* bodyB,
                               int32_t* userDataA, int32_t* userDataB) {
    // Both halves describe one contact: the bodies of its two fixtures and their user values.
    b2Contact* c = Contact(contactA, "GetContactPairInfo");
    B2Handle a = c ? H(c->GetFixtureA()->GetBody()) : nullptr;
    B2Handle b = c ? H(c->GetFixtureB()->GetBody()) : nullptr;
    if (bodyA) *bodyA = a;
    if (bodyB) *bodyB = b;
    if (userDataA) *userDataA = a ? gLive.at(Key(a)).userValue : 0;
    if (userDataB) *userDataB = b ? gLive.at(Key(b)).userValue : 0;
}

#undef NB_CONTACT_GET
#undef NB_CONTACT_SET

// ---- Joints ----

NB_API B2Handle CreateDistanceJoint(B2Handle world, B2DistanceJointDef def) {
    WorldState* w = WorldMut(world, "CreateDistanceJoint");
    b2DistanceJointDef jd;
    if (!w || !JointBodies(w, def.bodyA, def.bodyB, jd, "CreateDistanceJoint")) return nullptr;
    jd.collideConnected = def.collideConnected;
    jd.localAnchorA = V(def.localAnchorA);
    jd.localAnchorB = V(def.localAnchorB);
    jd.length = def.length;
    // Equal limits make the joint rigid from the start. With a frequency, ShapeDistance opens them
    // again once the joint has its entry.
    jd.minLength = jd.maxLength = def.length;
    B2Handle h = AddJoint(w, jd, def.frequencyHz, def.dampingRatio);
    // Runs after AddJoint because it needs the entry's frequency and the live joint's bodies.
    if (h) ShapeDistance(static_cast<b2DistanceJoint*>(gLive.at(Key(h)).object), gLive.at(Key(h)));
    return h;
}

NB_API B2Handle CreateRopeJoint(B2Handle world, B2RopeJointDef def) {
    WorldState* w = WorldMut(world, "CreateRopeJoint");
    b2DistanceJointDef jd;
    if (!w || !JointBodies(w, def.bodyA, def.bodyB, jd, "CreateRopeJoint")) return nullptr;
    jd.collideConnected = def.collideConnected;
    jd.localAnchorA = V(def.localAnchorA);
    jd.localAnchorB = V(def.localAnchorB);
    // Box2D 2.4 has no rope joint, so a distance joint with a minimum of zero and this maximum
    // takes its place, and AddJoint's last argument marks it as a rope.
    jd.length = jd.maxLength = def.maxLength;
    jd.minLength = 0.0f;
    B2Handle h = AddJoint(w, jd, 0.0f, 0.0f, true);
    if (h) ShapeDistance(static_cast<b2DistanceJoint*>(gLive.at(Key(h)).object), gLive.at(Key(h)));
    return h;
}

NB_API B2Handle CreateFrictionJoint(B2Handle world, B2FrictionJointDef def) {
    WorldState* w = WorldMut(world, "CreateFrictionJoint");
    b2FrictionJointDef jd;
    if (!w || !JointBodies(w, def.bodyA, def.bodyB, jd, "CreateFrictionJoint")) return nullptr;
    jd.collideConnected = def.collideConnected;
    jd.localAnchorA = V(def.localAnchorA);
    jd.localAnchorB = V(def.localAnchorB);
    jd.maxForce = def.maxForce;
    jd.maxTorque = def.maxTorque;
    return AddJoint(w, jd);
}

NB_API B2Handle CreateGearJoint(B2Handle world, B2GearJointDef def) {
    WorldState* w = WorldMut(world, "CreateGearJoint");
    b2GearJointDef jd;
    if (!w || !JointBodies(w, def.bodyA, def.bodyB, jd, "CreateGearJoint")) return nullptr;
    // Box2D's gear keeps plain pointers to these two joints, which is why DropGearsOf removes the
    // gear before either of them goes.
    b2Joint* j1 = Joint(def.joint1, "CreateGearJoint");
    b2Joint* j2 = Joint(def.joint2, "CreateGearJoint");
    if (!j1 || !j2) return nullptr;
    // A gear couples angles or travel, and Box2D asserts on joints of other kinds.
    auto geared = [](b2Joint* j) { return j->GetType() == e_revoluteJoint || j->GetType() == e_prismaticJoint; };
    if (!geared(j1) || !geared(j2)) {
        Refuse("CreateGearJoint", "gear needs revolute or prismatic joints", def.joint1);
        return nullptr;
    }
    jd.collideConnected = def.collideConnected;
    jd.joint1 = j1;
    jd.joint2 = j2;
    // Box2D keeps first + ratio * second constant: with a ratio of 2, moving the second joint by 1
    // moves the first by -2.
    jd.ratio = def.ratio;
    return AddJoint(w, jd);
}

NB_API B2Handle CreateMouseJoint(B2Handle world, B2MouseJointDef def) {
    WorldState* w = WorldMut(world, "CreateMouseJoint");
    b2MouseJointDef jd;
    if (!w || !JointBodies(w, def.bodyA, def.bodyB, jd, "CreateMouseJoint")) return nullptr;
    jd.collideConnected = def.collideConnected;
    jd.target = V(def.target);
    jd.maxForce = def.maxForce;
    B2Handle h = AddJoint(w, jd, def.frequencyHz, def.dampingRatio);
    if (h) Spring(static_cast<b2MouseJoint*>(gLive.at(Key(h)).object), gLive.at(Key(h)), false);
    return h;
}

NB_API B2Handle CreatePrismaticJoint(B2Handle world, B2PrismaticJointDef def) {
    WorldState* w = WorldMut(world, "CreatePrismaticJoint");
    b2PrismaticJointDef jd;
    if (!w || !JointBodies(w, def.bodyA, def.bodyB, jd, "CreatePrismaticJoint")) return nullptr;
    jd.collideConnected = def.collideConnected;
    jd.localAnchorA = V(def.localAnchorA);
    jd.localAnchorB = V(def.localAnchorB);
    jd.localAxisA = V(def.localAxisA);
    // A unit axis makes the limits and motor speed true lengths: (3,4) becomes (0.6,0.8).
    jd.localAxisA.Normalize();
    jd.referenceAngle = def.referenceAngle;
    jd.enableLimit = def.enableLimit;
    jd.lowerTranslation = def.lowerTranslation;
    jd.upperTranslation = def.upperTranslation;
    jd.enableMotor = def.enableMotor;
    jd.maxMotorForce = def.maxMotorForce;
    jd.motorSpeed = def.motorSpeed;
    return AddJoint(w, jd);
}

NB_API B2Handle CreatePulleyJoint(B2Handle world, B2PulleyJointDef def) {
    WorldState* w = WorldMut(world, "CreatePulleyJoint");
    b2PulleyJointDef jd;
    if (!w || !JointBodies(w, def.bodyA, def.bodyB, jd, "CreatePulleyJoint")) return nullptr;
    // Box2D keeps lengthA + ratio * lengthB constant, so a ratio of zero would take B's side out
    // of the pulley; the negated test also refuses NaN.
    if (!(def.ratio > b2_epsilon)) {
        Refuse("CreatePulleyJoint", "pulley ratio not positive", nullptr);
        return nullptr;
    }
    jd.collideConnected = def.collideConnected;
    jd.groundAnchorA = V(def.groundAnchorA);
    jd.groundAnchorB = V(def.groundAnchorB);
    jd.localAnchorA = V(def.localAnchorA);
    jd.localAnchorB = V(def.localAnchorB);
    jd.lengthA = def.lengthA;
    jd.lengthB = def.lengthB;
    jd.ratio = def.ratio;
    return AddJoint(w, jd);
}

NB_API B2Handle CreateRevoluteJoint(B2Handle world, B2RevoluteJointDef def) {
    WorldState* w = WorldMut(world, "CreateRevoluteJoint");
    b2RevoluteJointDef jd;
    if (!w || !JointBodies(w, def.bodyA, def.bodyB, jd, "CreateRevoluteJoint")) return nullptr;
    jd.collideConnected = def.collideConnected;
    jd.localAnchorA = V(def.localAnchorA);
    jd.localAnchorB = V(def.localAnchorB);
    // The angle between the bodies that counts as zero, in radians; the limits are measured from
    // it.
    jd.referenceAngle = def.referenceAngle;
    jd.enableLimit = def.enableLimit;
    jd.lowerAngle = def.lowerAngle;
    jd.upperAngle = def.upperAngle;
    jd.enableMotor = def.enableMotor;
    jd.motorSpeed = def.motorSpeed;
    jd.maxMotorTorque = def.maxMotorTorque;
    return AddJoint(w, jd);
}

NB_API B2Handle CreateWeldJoint(B2Handle world, B2WeldJointDef def) {
    WorldState* w = WorldMut(world, "CreateWeldJoint");
    b2WeldJointDef jd;
    if (!w || !JointBodies(w, def.bodyA, def.bodyB, jd, "CreateWeldJoint")) return nullptr;
    jd.collideConnected = def.collideConnected;
    jd.localAnchorA = V(def.localAnchorA);
    jd.localAnchorB = V(def.localAnchorB);
    jd.referenceAngle = def.referenceAngle;
    B2Handle h = AddJoint(w, jd, def.frequencyHz, def.dampingRatio);
    // Angular, as a weld's spring gives in turning; the anchors themselves are held together. With
    // a frequency of zero the weld is rigid.
    if (h) Spring(static_cast<b2WeldJoint*>(gLive.at(Key(h)).object), gLive.at(Key(h)), true);
    return h;
}

NB_API B2Handle CreateWheelJoint(B2Handle world, B2WheelJointDef def) {
    WorldState* w = WorldMut(world, "CreateWheelJoint");
    b2WheelJointDef jd;
    if (!w || !JointBodies(w, def.bodyA, def.bodyB, jd, "CreateWheelJoint")) return nullptr;
    jd.collideConnected = def.collideConnected;
    jd.localAnchorA = V(def.localAnchorA);
    jd.localAnchorB = V(def.localAnchorB);
    jd.localAxisA = V(def.localAxisA);
    jd.localAxisA.Normalize();
    jd.enableMotor = def.enableMotor;
    jd.maxMotorTorque = def.maxMotorTorque;
    jd.motorSpeed = def.motorSpeed;
    B2Handle h = AddJoint(w, jd, def.frequencyHz, def.dampingRatio);
    if (h) Spring(static_cast<b2WheelJoint*>(gLive.at(Key(h)).object), gLive.at(Key(h)), false);
    return h;
}

NB_API void DestroyJoint(B2Handle world, B2Handle joint) {
    WorldState* w = WorldMut(world, "DestroyJoint");
    b2Joint* j = w ? Joint(joint, "DestroyJoint") : nullptr;
    if (!j) return;
    if (j->GetBodyA()->GetWorld() != &w->world) {
        Refuse("DestroyJoint", "joint of another world", joint);
        return;
    }
    // A gear driven by this joint goes with it, so its handle is refused afterwards too; the host
    // is not told of it separately.
    DropGearsOf(w->world, {j});
    ForgetJoint(j);
    w->world.DestroyJoint(j);
}

NB_API int32_t JointGetType(B2Handle joint) {
    Entry* e = nullptr;
    b2Joint* j = Joint(joint, "JointGetType", &e);
    if (!j) return B2_UNKNOWNJOINT;
    // Asked before the switch, where a rope would come out as a distance joint.
    if (e->rope) return B2_ROPEJOINT;
    switch (j->GetType()) {
    case e_revoluteJoint: return B2_REVOLUTEJOINT;
    case e_prismaticJoint: return B2_PRISMATICJOINT;
    case e_distanceJoint: return B2_DISTANCEJOINT;
    case e_pulleyJoint: return B2_PULLEYJOINT;
    case e_mouseJoint: return B2_MOUSEJOINT;
    case e_gearJoint: return B2_GEARJOINT;
    case e_wheelJoint: return B2_WHEELJOINT;
    case e_weldJoint: return B2_WELDJOINT;
    case e_frictionJoint: return B2_FRICTIONJOINT;
    default: return B2_UNKNOWNJOINT;
    }
}

NB_API B2Handle JointGetBodyA(B2Handle joint) {
    b2Joint* j = Joint(joint, "JointGetBodyA");
    return j ? H(j->GetBodyA()) : nullptr;
}

NB_API B2Handle JointGetBodyB(B2Handle joint) {
    b2Joint* j = Joint(joint, "JointGetBodyB");
    return j ? H(j->GetBodyB()) : nullptr;
}

NB_API void JointGetAnchorA(B2Handle joint, B2Vec2* anchor) {
    b2Joint* j = Joint(joint, "JointGetAnchorA");
    j ? Out(anchor, j->GetAnchorA()) : Zero(anchor);
}

NB_API void JointGetAnchorB(B2Handle joint, B2Vec2* anchor) {
    b2Joint* j = Joint(joint, "JointGetAnchorB");
    j ? Out(anchor, j->GetAnchorB()) : Zero(anchor);
}

NB_API void JointGetReactionForce(B2Handle joint, float inv_dt, B2Vec2* force) {
    b2Joint* j = Joint(joint, "JointGetReactionForce");
    // Box2D stores impulses, so inv_dt must be one over the step's length: at 60 steps a second an
    // impulse of 2 reads as a force of 120.
    j ? Out(force, j->GetReactionForce(inv_dt)) : Zero(force);
}

NB_API float JointGetReactionTorque(B2Handle joint, float inv_dt) {
    b2Joint* j = Joint(joint, "JointGetReactionTorque");
    return j ? j->GetReactionTorque(inv_dt) : 0.0f;
}

NB_API bool JointIsActive(B2Handle joint) {
    b2Joint* j = Joint(joint, "JointIsActive");
    // True when both bodies are enabled; it is not a switch of the joint's own.
    return j ? j->IsEnabled() : false;
}

NB_API bool JointGetCollideConnected(B2Handle joint) {
    b2Joint* j = Joint(joint, "JointGetCollideConnected");
    return j ? j->GetCollideConnected() : false;
}

// Per kind. NB_J_* name the entry by its kind's prefix and reach the joint only when it is one.
#define NB_J_GET(Kind, Type, Name, RType, Expr)                                                                        \
    NB_API RType Kind##Name(B2Handle joint) {                                                                          \
        auto* j = JointOf<Type>(joint, Type##_kind, #Kind #Name);                                                      \
        return j ? static_cast<RType>(Expr) : RType{};                                                                 \
    }
// Type##_kind forms the name of one of the constants below, b2WeldJoint_kind for a weld, so the
// type to cast to and the type to check come from one argument.
#define NB_J_SET(Kind, Type, Name, VType, Stmt)                                                                        \
    NB_API void Kind##Name(B2Handle joint, VType value) {                                                              \
        if (auto* j = JointOf<Type>(joint, Type##_kind, #Kind #Name)) Stmt;                                            \
    }
#define NB_J_VEC(Kind, Type, Name, Expr)                                                                               \
    NB_API void Kind##Name(B2Handle joint, B2Vec2* out) {                                                              \
        auto* j = JointOf<Type>(joint, Type##_kind, #Kind #Name);                                                      \
        j ? Out(out, Expr) : Zero(out);                                                                                \
    }
#define NB_J_FORCE(Kind, Type, Name, Expr)                                                                             \
    NB_API float Kind##Name(B2Handle joint, float inv_dt) {                                                            \
        auto* j = JointOf<Type>(joint, Type##_kind, #Kind #Name);                                                      \
        return j ? static_cast<float>(Expr) : 0.0f;                                                                    \
    }
// Box2D asserts on a lower limit above the upper one, so such a pair, or one with a NaN, is
// ignored and the old limits stay. No log line is written for it.
#define NB_J_LIMITS(Kind, Type)                                                                                        \
    NB_API void Kind##SetLimits(B2Handle joint, float lower, float upper) {                                            \
        auto* j = JointOf<Type>(joint, Type##_kind, #Kind "SetLimits");                                                \
        if (j && lower <= upper) j->SetLimits(lower, upper);                                                           \
    }

namespace {
// The names follow the pattern the macros paste together. A joint type used with them needs its
// constant here or its entries do not compile.
constexpr b2JointType b2FrictionJoint_kind = e_frictionJoint;
constexpr b2JointType b2GearJoint_kind = e_gearJoint;
constexpr b2JointType b2MouseJoint_kind = e_mouseJoint;
constexpr b2JointType b2PrismaticJoint_kind = e_prismaticJoint;
constexpr b2JointType b2PulleyJoint_kind = e_pulleyJoint;
constexpr b2JointType b2RevoluteJoint_kind = e_revoluteJoint;
constexpr b2JointType b2WeldJoint_kind = e_weldJoint;
constexpr b2JointType b2WheelJoint_kind = e_wheelJoint;

// A spring joint's frequency or damping ratio changed: Box2D's stiffness and damping follow.
template <class T>
T* SpringJoint(B2Handle joint, b2JointType type, const char* entry, Entry** e) {
    return JointOf<T>(joint, type, entry, e);
}
} // namespace

// Distance and rope joints are both Box2D distance joints.
NB_API void DistanceJointGetLocalAnchorA(B2Handle joint, B2Vec2* out) {
    auto* j = JointOf<b2DistanceJoint>(joint, e_distanceJoint, "DistanceJointGetLocalAnchorA");
    j ? Out(out, j->GetLocalAnchorA()) : Zero(out);
}
NB_API void DistanceJointGetLocalAnchorB(B2Handle joint, B2Vec2* out) {
    auto* j = JointOf<b2DistanceJoint>(joint, e_distanceJoint, "DistanceJointGetLocalAnchorB");
    j ? Out(out, j->GetLocalAnchorB()) : Zero(out);
}
NB_API void DistanceJointSetLength(B2Handle joint, float length) {
    Entry* e = nullptr;
    auto* j = JointOf<b2DistanceJoint>(joint, e_distanceJoint, "DistanceJointSetLength", &e);
    if (!j) return;
    j->SetLength(length);
    ShapeDistance(j, *e);
}
NB_API float DistanceJointGetLength(B2Handle joint) {
    auto* j = JointOf<b2DistanceJoint>(joint, e_distanceJoint, "DistanceJointGetLength");
    return j ? j->GetLength() : 0.0f;
}
NB_API void DistanceJointSetFrequency(B2Handle joint, float hz) {
    Entry* e = nullptr;
    auto* j = JointOf<b2DistanceJoint>(joint, e_distanceJoint, "DistanceJointSetFrequency", &e);
    if (!j) return;
    // The argument order matters: std::max gives back its first argument when the comparison
    // fails, so NaN becomes 0 just as a negative frequency does.
    e->frequencyHz = std::max(0.0f, hz);
    ShapeDistance(j, *e);
}
NB_API float DistanceJointGetFrequency(B2Handle joint) {
    Entry* e = nullptr;
    // The call is the condition, so e is read only after JointOf has filled it.
    return JointOf<b2DistanceJoint>(joint, e_distanceJoint, "DistanceJointGetFrequency", &e) ? e->frequencyHz : 0.0f;
}
NB_API void DistanceJointSetDampingRatio(B2Handle joint, float ratio) {
    Entry* e = nullptr;
    auto* j = JointOf<b2DistanceJoint>(joint, e_distanceJoint, "DistanceJointSetDampingRatio", &e);
    if (!j) return;
    // Has no effect on the motion while the frequency is 0, but it is kept and counts as soon as a
    // frequency is set.
    e->dampingRatio = std::max(0.0f, ratio);
    ShapeDistance(j, *e);
}
NB_API float DistanceJointGetDampingRatio(B2Handle joint) {
    Entry* e = nullptr;
    return JointOf<b2DistanceJoint>(joint, e_distanceJoint, "DistanceJointGetDampingRatio", &e) ? e->dampingRatio
                                                                                                : 0.0f;
}

NB_API void RopeJointGetLocalAnchorA(B2Handle joint, B2Vec2* out) {
    auto* j = JointOf<b2DistanceJoint>(joint, e_distanceJoint, "RopeJointGetLocalAnchorA", nullptr, true);
    j ? Out(out, j->GetLocalAnchorA()) : Zero(out);
}
NB_API void RopeJointGetLocalAnchorB(B2Handle joint, B2Vec2* out) {
    auto* j = JointOf<b2DistanceJoint>(joint, e_distanceJoint, "RopeJointGetLocalAnchorB", nullptr, true);
    j ? Out(out, j->GetLocalAnchorB()) : Zero(out);
}
NB_API void RopeJointSetMaxLength(B2Handle joint, float length) {
    auto* j = JointOf<b2DistanceJoint>(joint, e_distanceJoint, "RopeJointSetMaxLength", nullptr, true);
    if (!j) return;
    // Length and maximum are kept equal, as CreateRopeJoint sets them up.
    j->SetLength(length);
    j->SetMaxLength(length);
}
NB_API float RopeJointGetMaxLength(B2Handle joint) {
    auto* j = JointOf<b2DistanceJoint>(joint, e_distanceJoint, "RopeJointGetMaxLength", nullptr, true);
    return j ? j->GetMaxLength() : 0.0f;
}
NB_API int32_t RopeJointGetLimitState(B2Handle joint) {
    auto* j = JointOf<b2DistanceJoint>(joint, e_distanceJoint, "RopeJointGetLimitState", nullptr, true);
    if (!j) return 0;
    // 2 when the rope is taut, 0 when it is slack. Box2D's slop is the margin: with a maximum of 5
    // and a slop of 0.005 it counts as taut from 4.995 on.
    return j->GetCurrentLength() >= j->GetMaxLength() - b2_linearSlop ? 2 : 0;
}

// Negative maxima, on which Box2D would assert, are raised to 0, which switches the friction off.
NB_J_VEC(FrictionJoint, b2FrictionJoint, GetLocalAnchorA, j->GetLocalAnchorA())
NB_J_VEC(FrictionJoint, b2FrictionJoint, GetLocalAnchorB, j->GetLocalAnchorB())
NB_J_SET(FrictionJoint, b2FrictionJoint, SetMaxForce, float, j->SetMaxForce(std::max(0.0f, value)))
NB_J_GET(FrictionJoint, b2FrictionJoint, GetMaxForce, float, j->GetMaxForce())
NB_J_SET(FrictionJoint, b2FrictionJoint, SetMaxTorque, float, j->SetMaxTorque(std::max(0.0f, value)))
NB_J_GET(FrictionJoint, b2FrictionJoint, GetMaxTorque, float, j->GetMaxTorque())

NB_J_GET(GearJoint, b2GearJoint, GetJoint1, B2Handle, H(j->GetJoint1()))
NB_J_GET(GearJoint, b2GearJoint, GetJoint2, B2Handle, H(j->GetJoint2()))
NB_J_SET(GearJoint, b2GearJoint, SetRatio, float, j->SetRatio(value))
NB_J_GET(GearJoint, b2GearJoint, GetRatio, float, j->GetRatio())

NB_J_SET(MouseJoint, b2MouseJoint, SetTarget, B2Vec2, j->SetTarget(V(value)))
NB_J_VEC(MouseJoint, b2MouseJoint, GetTarget, j->GetTarget())
NB_J_SET(MouseJoint, b2MouseJoint, SetMaxForce, float, j->SetMaxForce(std::max(0.0f, value)))
NB_J_GET(MouseJoint, b2MouseJoint, GetMaxForce, float, j->GetMaxForce())
NB_API void MouseJointSetFrequency(B2Handle joint, float hz) {
    Entry* e = nullptr;
    if (auto* j = SpringJoint<b2MouseJoint>(joint, e_mouseJoint, "MouseJointSetFrequency", &e)) {
        e->frequencyHz = std::max(0.0f, hz);
        Spring(j, *e, false);
    }
}
NB_API float MouseJointGetFrequency(B2Handle joint) {
    Entry* e = nullptr;
    return SpringJoint<b2MouseJoint>(joint, e_mouseJoint, "MouseJointGetFrequency", &e) ? e->frequencyHz : 0.0f;
}
NB_API void MouseJointSetDampingRatio(B2Handle joint, float ratio) {
    Entry* e = nullptr;
    if (auto* j = SpringJoint<b2MouseJoint>(joint, e_mouseJoint, "MouseJointSetDampingRatio", &e)) {
        // Changing the ratio recomputes the spring through the entry, since the damping depends on
        // frequency and ratio together.
        e->dampingRatio = std::max(0.0f, ratio);
        Spring(j, *e, false);
    }
}
NB_API float MouseJointGetDampingRatio(B2Handle joint) {
    Entry* e = nullptr;
    return SpringJoint<b2MouseJoint>(joint, e_mouseJoint, "MouseJointGetDampingRatio", &e) ? e->dampingRatio : 0.0f;
}

// Translations and limits are lengths along the axis from CreatePrismaticJoint, in world units.
// The motor works only while enabled, so setting a speed alone does nothing.
NB_J_VEC(PrismaticJoint, b2PrismaticJoint, GetLocalAnchorA, j->GetLocalAnchorA())
NB_J_VEC(PrismaticJoint, b2PrismaticJoint, GetLocalAnchorB, j->GetLocalAnchorB())
NB_J_VEC(PrismaticJoint, b2PrismaticJoint, GetLocalAxisA, j->GetLocalAxisA())
NB_J_GET(PrismaticJoint, b2PrismaticJoint, GetReferenceAngle, float, j->GetReferenceAngle())
NB_J_GET(PrismaticJoint, b2PrismaticJoint, GetJointTranslation, float, j->GetJointTranslation())
NB_J_GET(PrismaticJoint, b2PrismaticJoint, GetJointSpeed, float, j->GetJointSpeed())
NB_J_GET(PrismaticJoint, b2PrismaticJoint, IsLimitEnabled, bool, j->IsLimitEnabled())
NB_J_SET(PrismaticJoint, b2PrismaticJoint, EnableLimit, bool, j->EnableLimit(value))
NB_J_GET(PrismaticJoint, b2PrismaticJoint, GetLowerLimit, float, j->GetLowerLimit())
NB_J_GET(PrismaticJoint, b2PrismaticJoint, GetUpperLimit, float, j->GetUpperLimit())
NB_J_LIMITS(PrismaticJoint, b2PrismaticJoint)
NB_J_GET(PrismaticJoint, b2PrismaticJoint, IsMotorEnabled, bool, j->IsMotorEnabled())
NB_J_SET(PrismaticJoint, b2PrismaticJoint, EnableMotor, bool, j->EnableMotor(value))
NB_J_SET(PrismaticJoint, b2PrismaticJoint, SetMotorSpeed, float, j->SetMotorSpeed(value))
NB_J_GET(PrismaticJoint, b2PrismaticJoint, GetMotorSpeed, float, j->GetMotorSpeed())
NB_J_SET(PrismaticJoint, b2PrismaticJoint, SetMaxMotorForce, float, j->SetMaxMotorForce(value))
NB_J_GET(PrismaticJoint, b2PrismaticJoint, GetMaxMotorForce, float, j->GetMaxMotorForce())
NB_J_FORCE(PrismaticJoint, b2PrismaticJoint, GetMotorForce, j->GetMotorForce(inv_dt))

NB_API void PulleyJointGetGroundAnchorA(B2Handle joint, B2Vec2* out) {
    auto* j = JointOf<b2PulleyJoint>(joint, e_pulleyJoint, "PulleyJointGetGroundAnchorA");
    // Ground anchors are fixed points in the world, not on a body.
    j ? Out(out, j->GetGroundAnchorA()) : Zero(out);
}
NB_API void PulleyJointGetGroundAnchorB(B2Handle joint, B2Vec2* out) {
    auto* j = JointOf<b2PulleyJoint>(joint, e_pulleyJoint, "PulleyJointGetGroundAnchorB");
    j ? Out(out, j->GetGroundAnchorB()) : Zero(out);
}
// The lengths are the ones given at creation, not the current ones.
NB_J_GET(PulleyJoint, b2PulleyJoint, GetLengthA, float, j->GetLengthA())
NB_J_GET(PulleyJoint, b2PulleyJoint, GetLengthB, float, j->GetLengthB())
NB_J_GET(PulleyJoint, b2PulleyJoint, GetRatio, float, j->GetRatio())

NB_J_VEC(RevoluteJoint, b2RevoluteJoint, GetLocalAnchorA, j->GetLocalAnchorA())
NB_J_VEC(RevoluteJoint, b2RevoluteJoint, GetLocalAnchorB, j->GetLocalAnchorB())
NB_J_GET(RevoluteJoint, b2RevoluteJoint, GetReferenceAngle, float, j->GetReferenceAngle())
NB_J_GET(RevoluteJoint, b2RevoluteJoint, GetJointAngle, float, j->GetJointAngle())
NB_J_GET(RevoluteJoint, b2RevoluteJoint, GetJointSpeed, float, j->GetJointSpeed())
NB_J_GET(RevoluteJoint, b2RevoluteJoint, IsLimitEnabled, bool, j->IsLimitEnabled())
NB_J_SET(RevoluteJoint, b2RevoluteJoint, EnableLimit, bool, j->EnableLimit(value))
NB_J_GET(RevoluteJoint, b2RevoluteJoint, GetLowerLimit, float, j->GetLowerLimit())
NB_J_GET(RevoluteJoint, b2RevoluteJoint, GetUpperLimit, float, j->GetUpperLimit())
NB_J_LIMITS(RevoluteJoint, b2RevoluteJoint)
NB_J_GET(RevoluteJoint, b2RevoluteJoint, IsMotorEnabled, bool, j->IsMotorEnabled())
NB_J_SET(RevoluteJoint, b2RevoluteJoint, EnableMotor, bool, j->EnableMotor(value))
NB_J_SET(RevoluteJoint, b2RevoluteJoint, SetMotorSpeed, float, j->SetMotorSpeed(value))
NB_J_GET(RevoluteJoint, b2RevoluteJoint, GetMotorSpeed, float, j->GetMotorSpeed())
NB_J_SET(RevoluteJoint, b2RevoluteJoint, SetMaxMotorTorque, float, j->SetMaxMotorTorque(value))
NB_J_GET(RevoluteJoint, b2RevoluteJoint, GetMaxMotorTorque, float, j->GetMaxMotorTorque())
NB_J_FORCE(RevoluteJoint, b2RevoluteJoint, GetMotorTorque, j->GetMotorTorque(inv_dt))

NB_J_VEC(WeldJoint, b2WeldJoint, GetLocalAnchorA, j->GetLocalAnchorA())
NB_J_VEC(WeldJoint, b2WeldJoint, GetLocalAnchorB, j->GetLocalAnchorB())
NB_J_GET(WeldJoint, b2WeldJoint, GetReferenceAngle, float, j->GetReferenceAngle())
NB_API void WeldJointSetFrequency(B2Handle joint, float hz) {
    Entry* e = nullptr;
    if (auto* j = SpringJoint<b2WeldJoint>(joint, e_weldJoint, "WeldJointSetFrequency", &e)) {
        e->frequencyHz = std::max(0.0f, hz);
        Spring(j, *e, true);
    }
}
NB_API float WeldJointGetFrequency(B2Handle joint) {
    Entry* e = nullptr;
    return SpringJoint<b2WeldJoint>(joint, e_weldJoint, "WeldJointGetFrequency", &e) ? e->frequencyHz : 0.0f;
}
NB_API void WeldJointSetDampingRatio(B2Handle joint, float ratio) {
    Entry* e = nullptr;
    if (auto* j = SpringJoint<b2WeldJoint>(joint, e_weldJoint, "WeldJointSetDampingRatio", &e)) {
        e->dampingRatio = std::max(0.0f, ratio);
        // true here as in CreateWeldJoint; the linear form would work from the masses and give a
        // wrong stiffness for turning.
        Spring(j, *e, true);
    }
}
NB_API float WeldJointGetDampingRatio(B2Handle joint) {
    Entry* e = nullptr;
    return SpringJoint<b2WeldJoint>(joint, e_weldJoint, "WeldJointGetDampingRatio", &e) ? e->dampingRatio : 0.0f;
}

// GetJointSpeed is the speed along the suspension axis, in lengths per second, while the motor
// speed is the wheel's turning in radians per second.
NB_J_VEC(WheelJoint, b2WheelJoint, GetLocalAnchorA, j->GetLocalAnchorA())
NB_J_VEC(WheelJoint, b2WheelJoint, GetLocalAnchorB, j->GetLocalAnchorB())
NB_J_VEC(WheelJoint, b2WheelJoint, GetLocalAxisA, j->GetLocalAxisA())
NB_J_GET(WheelJoint, b2WheelJoint, GetJointTranslation, float, j->GetJointTranslation())
NB_J_GET(WheelJoint, b2WheelJoint, GetJointSpeed, float, j->GetJointLinearSpeed())
NB_J_GET(WheelJoint, b2WheelJoint, IsMotorEnabled, bool, j->IsMotorEnabled())
NB_J_SET(WheelJoint, b2WheelJoint, EnableMotor, bool, j->EnableMotor(value))
NB_J_SET(WheelJoint, b2WheelJoint, SetMotorSpeed, float, j->SetMotorSpeed(value))
NB_J_GET(WheelJoint, b2WheelJoint, GetMotorSpeed, float, j->GetMotorSpeed())
NB_J_SET(WheelJoint, b2WheelJoint, SetMaxMotorTorque, float, j->SetMaxMotorTorque(value))
NB_J_GET(WheelJoint, b2WheelJoint, GetMaxMotorTorque, float, j->GetMaxMotorTorque())
NB_API void WheelJointSetSpringFrequencyHz(B2Handle joint, float hz) {
    Entry* e = nullptr;
    if (auto* j = SpringJoint<b2WheelJoint>(joint, e_wheelJoint, "WheelJointSetSpringFrequencyHz", &e)) {
        e->frequencyHz = std::max(0.0f, hz);
        Spring(j, *e, false);
    }
}
NB_API float WheelJointGetSpringFrequencyHz(B2Handle joint) {
    Entry* e = nullptr;
    return SpringJoint<b2WheelJoint>(joint, e_wheelJoint, "WheelJointGetSpringFrequencyHz", &e) ? e->frequencyHz : 0.0f;
}
NB_API void WheelJointSetSpringDampingRatio(B2Handle joint, float ratio) {
    Entry* e = nullptr;
    if (auto* j = SpringJoint<b2WheelJoint>(joint, e_wheelJoint, "WheelJointSetSpringDampingRatio", &e)) {
        e->dampingRatio = std::max(0.0f, ratio);
        Spring(j, *e, false);
    }
}
NB_API float WheelJointGetSpringDampingRatio(B2Handle joint) {
    Entry* e = nullptr;
    // 0 can mean an undamped spring or a refused handle.
    return SpringJoint<b2WheelJoint>(joint, e_wheelJoint, "WheelJointGetSpringDampingRatio", &e) ? e->dampingRatio
                                                                                                 : 0.0f;
}

#undef NB_J_GET
#undef NB_J_SET
#undef NB_J_VEC
#undef NB_J_FORCE
#undef NB_J_LIMITS

// ---- Extensions (not Box2D's) ----

NB_API B2Handle GetFixtureList(B2Handle body) {
    b2Body* b = Body(body, "GetFixtureList");
    // The head is the newest fixture, as Box2D adds at the front, so a walk with IterateFixtures
    // goes from newest to oldest. A body without fixtures gives null.
    return b ? H(b->GetFixtureList()) : nullptr;
}

NB_API B2Handle IterateFixtures(B2Handle fixture) {
    b2Fixture* f = Fixture(fixture, "IterateFixtures");
    // Null after the last one. To destroy fixtures on the way, fetch the next handle first: a
    // destroyed fixture's handle is refused here.
    return f ? H(f->GetNext()) : nullptr;
}

NB_API int32_t GetFixtureCount(B2Handle body) {
    b2Body* b = Body(body, "GetFixtureCount");
    int32_t n = 0;
    for (b2Fixture* f = b ? b->GetFixtureList() : nullptr; f; f = f->GetNext()) ++n;
    return n;
}

// Triangles (three points each) moved by the affine rows (x' = row1 . (x, y, 1), y' = row2 . (x, y,
// 1)) and added to the body as fixtures of their own; a triangle of near-zero area (below
// B2_MIN_TRIANGLE_AREA) or with welded corners is left out and never reaches Box2D. The result is
// the fixture from which fixtureCount fixtures along the body's list are exactly the new ones (the
// last one made: Box2D adds at the head), null when none was made.
NB_API B2Handle AddTriangleFixtures(B2ShapeDef def, B2Handle toBody, const B2Vec2* vertices, int32_t triangleCount,
                                    B2Vec3 row1, B2Vec3 row2, int32_t* fixtureCount) {
    // Zeroed before any check, so a caller that reads it after a refusal gets 0.
    if (fixtureCount) *fixtureCount = 0;
    b2Body* b = BodyMut(toBody, "AddTriangleFixtures");
    if (!b || !vertices || triangleCount <= 0) return nullptr;
    B2Handle head = nullptr;
    int32_t made = 0;
    bool skipped = false;
    for (int32_t t = 0; t < triangleCount; ++t) {
        b2Vec2 p[3];
        for (int k = 0; k < 3; ++k) {
            const B2Vec2& v = vertices[3 * t + k];
            // The third number of each row is the shift: with row1 = (2, 0, 5) a point at x = 3
            // goes to x = 11.
            p[k].Set(row1.x * v.x + row1.y * v.y + row1.z, row2.x * v.x + row2.y * v.y + row2.z);
        }
        // A mirroring transform turns triangles clockwise; swapping two corners puts them back to
        // counter-clockwise.
        if (b2Cross(p[1] - p[0], p[2] - p[0]) < 0.0f) std::swap(p[1], p[2]);
        if (!SoundPolygon(p, 3)) {
            skipped = true;
            continue;
        }
        b2PolygonShape shape;
        shape.Set(p, 3);
        B2Handle h = AddFixture(b, def, shape);
        if (!h) continue;
        // Box2D puts a new fixture at the head of its body's list, so the last one made is where
        // the walk over exactly the new ones starts.
        head = h;
        ++made;
    }
    if (skipped) RefuseError("AddTriangleFixtures", "near-zero-area triangle left out", toBody);
    if (fixtureCount) *fixtureCount = made;
    return head;
}

// Fixture lists: `count` fixtures of one body, from `list` on along the body's list.
namespace {

// The fixtures of a list, all live and of the body; empty (with the refusal logged) otherwise.
std::vector<b2Fixture*> FixtureList(b2Body* body, B2Handle list, int32_t count, const char* entry) {
    // Returns plain pointers collected up front, so a caller may destroy each fixture without
    // losing its place in Box2D's list.
    std::vector<b2Fixture*> out;
    if (count <= 0) return out;
    // Looked up directly and not through Find, so the refusal goes out as an error instead of a
    // warning.
    auto it = list ? gLive.find(Key(list)) : gLive.end();
    if (it == gLive.end() || it->second.kind != Kind::Fixture) {
        RefuseError(entry, list ? "stale fixture list" : "null fixture list", list);
        return out;
    }
    b2Fixture* f = static_cast<b2Fixture*>(it->second.object);
    // A null body skips the ownership test, for RayCastFixtureList, which is given no body.
    if (body && f->GetBody() != body) {
        RefuseError(entry, "fixture list of another body", list);
        return out;
    }
    for (; f && static_cast<int32_t>(out.size()) < count; f = f->GetNext()) out.push_back(f);
    // Reported, but the fixtures that were found are still returned and used.
    if (static_cast<int32_t>(out.size()) < count) RefuseError(entry, "fixture list shorter than its count", list);
    return out;
}

} // namespace

NB_API void RemoveFixtureListFromBody(B2Handle fromBody, B2Handle fromFixtureList, int32_t fromFixtureCount) {
    b2Body* b = BodyMut(fromBody, "RemoveFixtureListFromBody");
    if (!b) return;
    // The list is complete before the first fixture goes. Each is forgotten before it is
    // destroyed, because its handle is read from the fixture.
    for (b2Fixture* f : FixtureList(b, fromFixtureList, fromFixtureCount, "RemoveFixtureListFromBody")) {
        ForgetFixture(f);
        b->DestroyFixture(f);
    }
}

NB_API bool RayCastFixtureList(B2Handle fixtList, int32_t fixtureCount, B2Vec2 p1, B2Vec2 p2,
                               B2Vec2* intersectionPoint) {
    // Checked here because a NaN would pass the length test below.
    if (!Finite(p1) || !Finite(p2)) {
        RefuseError("RayCastFixtureList", "non-finite segment", fixtList);
        return false;
    }
    if (b2DistanceSquared(V(p1), V(p2)) <= 0.0f) return false;
    // The nearest meeting along the segment from p1.
    float best = 1.0f;
    // Tells a hit at the very end of the segment, where best is still 1, from no hit.
    bool hit = false;
    b2RayCastInput in;
    in.p1 = V(p1);
    in.p2 = V(p2);
    in.maxFraction = 1.0f;
    for (b2Fixture* f : FixtureList(nullptr, fixtList, fixtureCount, "RayCastFixtureList")) {
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2RayCastOutput out;
            // Compares with <= so that a hit at fraction 1 counts. Later fixtures can only shorten
            // the distance or tie.
            if (f->RayCast(&out, in, child) && out.fraction <= best) {
                best = out.fraction;
                hit = true;
            }
        }
    }
    // best is a fraction, turned into a position here: from (2,0) to (6,0) with 0.5 gives (4,0).
    if (hit && intersectionPoint) *intersectionPoint = V(in.p1 + best * (in.p2 - in.p1));
    return hit;
}

// ---- Cutting ----

namespace {

// The last cut, kept for the Retrieve entries. Each new cut replaces it, so fetch the halves
// before cutting again, also when the next body belongs to another world.
GamesKit::Slicing::BodyHalves gBodyHalves;
GamesKit::Slicing::MeshHalves gMeshHalves;

template <class T>
void CopyHalf(const std::vector<T>& from, T* to, int32_t count, const char* entry, const char* what) {
    // Comes before the null test, so an empty half may be fetched with a null array.
    if (count <= 0) return;
    if (!to) {
        RefuseError(entry, what, nullptr);
        return;
    }
    // Copies the smaller of the two sizes: with 6 points and a count of 9, 6 are copied, the last
    // 3 slots keep their old contents and the difference is reported.
    const size_t n = std::min(from.size(), static_cast<size_t>(count));
    std::copy(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(n), to);
    if (n != static_cast<size_t>(count)) RefuseError(entry, "array size differs from the last cut's", nullptr);
}

} // namespace

NB_API B2BodySlicerOutput SliceBody(B2Vec2 start, B2Vec2 end, const B2Vec2* hullTriangles,
                                    int32_t hullTrianglesLength) {
    // Stored even when the cut fails, in which case both halves are empty and an earlier result
    // cannot be fetched by mistake.
    gBodyHalves = GamesKit::Slicing::SliceBody(start, end, hullTriangles, hullTrianglesLength);
    if (gBodyHalves.output.result == GamesKit::Slicing::kBadInput)
        RefuseError("SliceBody", "no sound triangle list or line", hullTriangles);
    return gBodyHalves.output;
}

NB_API void RetrieveSliceBodyVertices(B2Vec2* verticesA, int32_t vertexCountA, B2Vec2* verticesB,
                                      int32_t vertexCountB) {
    // The counts are the caller's array sizes, as returned by SliceBody. The halves are handled
    // separately, so a null A does not keep B from being copied.
    CopyHalf(gBodyHalves.a, verticesA, vertexCountA, "RetrieveSliceBodyVertices", "null array");
    CopyHalf(gBodyHalves.b, verticesB, vertexCountB, "RetrieveSliceBodyVertices", "null array");
}

NB_API B2MeshSlicerOutput SliceMesh(const B2Vec3* vertices, int32_t vertexCount, const int32_t* triangles,
                                    int32_t trianglesCount, const B2Vec2* uvs, int32_t uvCount, const B2Vec3* normals,
                                    int32_t normalsCount, const B2Color32* vertexColors, int32_t vertexColorCount,
                                    B2Vec3 sliceStart, B2Vec3 sliceEnd, bool horizontal, B2Vec3 min, B2Vec3 max,
                                    B2Vec2 offset, B2Vec2 tilling) {
    // Filled by position, so the order has to follow MeshInput's fields; several of them are plain
    // counts that would swap without a compiler error.
    GamesKit::Slicing::MeshInput in{vertices, vertexCount, triangles,    trianglesCount, uvs,
                                    uvCount,  normals,     normalsCount, vertexColors,   vertexColorCount};
    GamesKit::Slicing::CapMapping mapping{horizontal, min, max, offset, tilling};
    gMeshHalves = GamesKit::Slicing::SliceMesh(in, sliceStart, sliceEnd, mapping);
    if (gMeshHalves.status == GamesKit::Slicing::MeshSliceStatus::BadInput)
        RefuseError("SliceMesh", "no sound mesh or line", vertices);
    const auto& h = gMeshHalves;
    // The status is not part of the result. A host sees a miss or bad input by a half with no
    // indices; on a miss the other half holds the mesh.
    return {static_cast<int32_t>(h.a.vertices.size()),
            static_cast<int32_t>(h.b.vertices.size()),
            static_cast<int32_t>(h.a.indices.size()),
            static_cast<int32_t>(h.b.indices.size()),
            h.hullCentre.x,
            h.hullCentre.y,
            h.hullCentre.z};
}

NB_API void RetrieveSlicerOutput(B2Vec3* verticesA, B2Vec3* verticesB, B2Vec2* uvsA, B2Vec2* uvsB, int32_t* indicesA,
                                 int32_t* indicesB, B2Vec3* normalsA, B2Vec3* normalsB, B2Color32* coloursA,
                                 B2Color32* coloursB) {
    const auto& a = gMeshHalves.a;
    const auto& b = gMeshHalves.b;
    const char* e = "RetrieveSlicerOutput";
    // UVs, normals and colours share the vertex count, because HalfBuilder adds to the four arrays
    // together. No sizes are passed in, so the caller's arrays must have the ones SliceMesh
    // returned for this same cut.
    const auto na = static_cast<int32_t>(a.vertices.size()), nb = static_cast<int32_t>(b.vertices.size());
    CopyHalf(a.vertices, verticesA, na, e, "null array");
    CopyHalf(b.vertices, verticesB, nb, e, "null array");
    CopyHalf(a.uvs, uvsA, na, e, "null array");
    CopyHalf(b.uvs, uvsB, nb, e, "null array");
    CopyHalf(a.indices, indicesA, static_cast<int32_t>(a.indices.size()), e, "null array");
    CopyHalf(b.indices, indicesB, static_cast<int32_t>(b.indices.size()), e, "null array");
    CopyHalf(a.normals, normalsA, na, e, "null array");
    CopyHalf(b.normals, normalsB, nb, e, "null array");
    CopyHalf(a.colours, coloursA, na, e, "null array");
    CopyHalf(b.colours, coloursB, nb, e, "null array");
}
