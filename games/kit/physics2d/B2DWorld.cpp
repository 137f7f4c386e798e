// The scene's physics world and the collision manager's dispatch by user value.
#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <unordered_set>

namespace GamesKit {

namespace {

// State shared by all worlds and the collision manager. `live` holds the native worlds made and
// not yet ended; listeners are plain pointers that are not owned here; `data` is refilled for each
// contact reported.
struct WorldGlobals {
    B2DWorld* instance = nullptr;
    std::unordered_set<B2Handle> live;
    B2DPolicy policy;
    std::map<int32_t, B2DCollisionListener*> listeners;
    B2DCollisionData data;
};

// Built on first use, so code running during static initialization can reach it in any order.
WorldGlobals& Worlds() {
    static WorldGlobals g;
    return g;
}

// The dispatcher's subscriptions, made once and kept, so that subscribing again finds them.
const Box2DEvent<void, B2Handle>::Handler& BeginHandler() {
    static const Box2DEvent<void, B2Handle>::Handler h(&B2DCollisionManager::OnContactBegin);
    return h;
}
const Box2DEvent<bool, B2Handle, B2Handle>::Handler& FilterHandler() {
    static const Box2DEvent<bool, B2Handle, B2Handle>::Handler h(&B2DCollisionManager::API_OnContactFilter);
    return h;
}

// The constant exists only so that the registration runs at load. The callback forgets the worlds
// without destroying them; a component that still holds one destroys it through End.
const bool kWorldsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "games kit: 2-D physics worlds", [] {
        auto& g = Worlds();
        g.instance = nullptr;
        g.live.clear();
        g.policy = B2DPolicy{};
        g.listeners.clear();
    });

} // namespace

// Takes the settings but neither the native world nor the started flag; sharing the handle would
// have two components destroy the same world.
B2DWorld::B2DWorld(const B2DWorld& other)
    : engine::Component(other), Gravity(other.Gravity), VelocityIterations(other.VelocityIterations),
      PositionIterations(other.PositionIterations), FPS(other.FPS), ContinuousPhysics(other.ContinuousPhysics),
      SubStepping(other.SubStepping), AllowSleeping(other.AllowSleeping), WarmStarting(other.WarmStarting),
      CollisionManager(other.CollisionManager) {}

B2DWorld::~B2DWorld() { End(); }

B2DWorld* B2DWorld::Instance() { return Worlds().instance; }

bool B2DWorld::IsLive(B2Handle world) { return world && Worlds().live.count(world) != 0; }

B2DPolicy& B2DWorld::Policy() { return Worlds().policy; }

// Makes the world on demand, so a caller holding the component need not wait for Awake. After End
// it returns null, since Init does not run twice.
B2Handle B2DWorld::World() {
    Init();
    return world_;
}

void B2DWorld::Awake() { Init(); }

void B2DWorld::Init() {
    if (awoken_) return;
    awoken_ = true;
    auto& g = Worlds();
    // Instance() is null until a world gets here, and with several worlds the last one initialized
    // is the current one.
    g.instance = this;
    world_ = Box2DApi::CreateWorld({Gravity.x, Gravity.y});
    if (world_) g.live.insert(world_);
    Box2DApi::SetContinuousPhysics(world_, ContinuousPhysics);
    Box2DApi::SetSubStepping(world_, SubStepping);
    Box2DApi::SetAllowSleeping(world_, AllowSleeping);
    Box2DApi::SetWarmStarting(world_, WarmStarting);
    // Clears the listener table, so listeners must be added after the world is initialized.
    if (CollisionManager) B2DCollisionManager::Init(world_);
    if (FPS <= 0) {
        engine::Debug::LogError("B2DWorld: FPS must be above 0; stepping at 60 a second");
        FPS = 60;
    }
    // Fixed here once: FPS 50 gives steps of 0.02 seconds, and changing FPS later has no effect.
    timeStep_ = 1.0f / static_cast<float>(FPS);
}

void B2DWorld::FixedUpdate() {
    if (!world_) return;
    const auto& policy = Worlds().policy;
    // A policy function, when set, replaces the step length on each call and receives this world.
    const float seconds = policy.stepSeconds ? policy.stepSeconds(*this) : timeStep_;
    Box2DApi::Step(world_, seconds, VelocityIterations, PositionIterations);
}

void B2DWorld::OnDestroy() { End(); }

// Runs from both OnDestroy and the destructor; the null handle makes the second call harmless. The
// instance is cleared only if it is this world, so ending an old world leaves a newer one current.
void B2DWorld::End() {
    auto& g = Worlds();
    if (g.instance == this) g.instance = nullptr;
    if (!world_) return;
    if (CollisionManager) B2DCollisionManager::Remove(world_);
    // Erased before the world is destroyed, so IsLive already answers false while its contents are
    // torn down.
    g.live.erase(world_);
    Box2DApi::DestroyWorld(world_);
    world_ = nullptr;
}

// Uses the current world, and World() creates the native one if needed. Callers must be ready for
// a null body.
B2Handle Box2DApi::CreateBody(B2BodyDef def) {
    B2DWorld* world = B2DWorld::Instance();
    if (!world) {
        engine::Debug::LogError("2-D physics: no world in the scene; no body made");
        return nullptr;
    }
    return CreateBody(world->World(), def);
}

// ---- Collision manager ----

void B2DCollisionManager::Init(B2Handle world) {
    Box2DApi::InitContactListeners(world);
    Box2DApi::CreateContactFilter(world);
    auto& filter = Box2DApi::OnContactFilter();
    // The handlers outlive any one world, so without this check a second world would subscribe
    // them twice and each contact would be reported twice.
    if (!filter.Contains(FilterHandler())) filter.Add(FilterHandler());
    auto& begin = Box2DApi::OnContactBegin();
    if (!begin.Contains(BeginHandler())) begin.Add(BeginHandler());
    Worlds().listeners.clear();
}

void B2DCollisionManager::Remove(B2Handle) { Box2DApi::OnContactBegin().Remove(BeginHandler()); }

void B2DCollisionManager::AddOnCollisionListener(int32_t index, B2DCollisionListener* listener) {
    // The first listener for an index keeps it: emplace ignores a later one until the first is
    // removed.
    if (listener) Worlds().listeners.emplace(index, listener);
}

void B2DCollisionManager::RemoveOnCollisionListener(int32_t index, B2DCollisionListener* listener) {
    auto& map = Worlds().listeners;
    auto it = map.find(index);
    // The pointer must match too, so a listener that was refused the index cannot remove the one
    // that holds it.
    if (it != map.end() && it->second == listener) map.erase(it);
}

B2DCollisionListener* B2DCollisionManager::ListenerFor(int32_t index) {
    auto& map = Worlds().listeners;
    auto it = map.find(index);
    return it == map.end() ? nullptr : it->second;
}

bool B2DCollisionManager::API_OnContactFilter(B2Handle fixtureA, B2Handle fixtureB) {
    int32_t catA = 0, maskA = 0, groupA = 0, catB = 0, maskB = 0, groupB = 0;
    Box2DApi::GetFilterData(fixtureA, &catA, &maskA, &groupA);
    Box2DApi::GetFilterData(fixtureB, &catB, &maskB, &groupB);
    const B2DPolicy& policy = Worlds().policy;
    // Each side's mask must accept the other's category: categories 2 and 4 with masks 4 and 2
    // collide, but changing the first mask to 1 stops it, as 1 & 4 is 0.
    bool collide = (catA & maskB) != 0 && (maskA & catB) != 0;
    // A shared non-zero group overrides the masks: both 3 always passes this test, both -3 never
    // does.
    if (policy.filterUsesGroups && groupA == groupB && groupA != 0) collide = groupA > 0;
    // The policy's filter can only refuse a pair, and is not asked about one already refused.
    return collide && (!policy.contactFilter || policy.contactFilter(fixtureA, fixtureB));
}

void B2DCollisionManager::OnContactBegin(B2Handle contact) {
    auto& g = Worlds();
    B2DCollisionData& data = g.data;
    for (B2Handle c = contact; c; c = Box2DApi::ContactGetNext(c)) {
        B2Handle bodyA = Box2DApi::GetBody(Box2DApi::ContactGetFixtureA(c));
        B2Handle bodyB = Box2DApi::GetBody(Box2DApi::ContactGetFixtureB(c));
        const int32_t keyA = Box2DApi::GetUserData(bodyA);
        const int32_t keyB = Box2DApi::GetUserData(bodyB);
        // Bodies with the same user value count as one kind and go unreported unless the policy
        // asks for them; this includes two bodies that both have 0.
        if (keyA == keyB && !g.policy.reportEqualUserValues) continue;
        B2DCollisionListener* listenerA = ListenerFor(keyA);
        B2DCollisionListener* listenerB = ListenerFor(keyB);
        // Checked before the manifold is read, so contacts nobody listens to cost little.
        if (!listenerA && !listenerB) continue;
        B2Handle m = Box2DApi::ContactGetManifold(c);
        Box2DApi::ManifoldGetData(m, &data.Manifold);
        // A Box2D manifold has at most two points; the clamp keeps the array size and the loop
        // within that.
        const int32_t points = std::clamp(data.Manifold.pointCount, 0, 2);
        data.ManifoldPoints.assign(static_cast<size_t>(points), B2ManifoldPointData{});
        for (int32_t i = 0; i < points; ++i) Box2DApi::ManifoldGetPointData(m, i, &data.ManifoldPoints[i]);
        Box2DApi::ContactGetWorldManifoldData(c, &data.WorldManifold);
        Box2DApi::ContactGetBeginData(c, &data.Begin);
        if (listenerA) {
            data.thisBody = bodyA;
            data.otherBody = bodyB;
            data.thisVelocity = data.Begin.velocityA;
            data.otherVelocity = data.Begin.velocityB;
            listenerA->OnCollisionBegin(keyA, keyB, data);
        }
        // The first listener may have gone away with what it did.
        if (B2DCollisionListener* again = ListenerFor(keyB); again && again == listenerB) {
            // The same contact told from B's side, with bodies, velocities and user values
            // swapped. The manifold and the rest of the record are not turned round.
            data.thisBody = bodyB;
            data.otherBody = bodyA;
            data.thisVelocity = data.Begin.velocityB;
            data.otherVelocity = data.Begin.velocityA;
            listenerB->OnCollisionBegin(keyB, keyA, data);
        }
    }
}

} // namespace GamesKit
