// The component layer over the native 2-D physics: the scene's world, which owns the native world,
// configures it and advances it at every fixed physics step of the engine, and the static collision
// manager that turns begin contacts into calls on listeners registered per body user value.
//
// A game's differences come in as a policy (B2DWorld::Policy()): how far the world advances per
// fixed step, whether contacts between bodies of one user value are reported, and whether the
// collision manager's filter consults the group index.
#pragma once

#include "games/kit/physics2d/Box2DApi.h"
#include "games/kit/physics2d/Export.h"

#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <vector>

namespace GamesKit {

class B2DWorld;

struct GAMES_KIT_PHYSICS2D_API B2DPolicy {
    // Seconds the world advances at each fixed step; null means 1 / FPS whatever the engine's
    // fixed interval.
    std::function<float(const B2DWorld&)> stepSeconds;
    // Whether a contact between two bodies of one user value reaches the listeners.
    bool reportEqualUserValues = false;
    // Whether the collision manager's filter also applies the group index (Box2D's own rule).
    bool filterUsesGroups = false;
    // The game's own say on a pair whose categories and masks let it collide; null lets every such
    // pair collide.
    std::function<bool(B2Handle fixtureA, B2Handle fixtureB)> contactFilter;
};

class GAMES_KIT_PHYSICS2D_API B2DWorld : public engine::Component {
public:
    B2DWorld() = default;
    B2DWorld(const B2DWorld& other);
    ~B2DWorld() override;

    // Authored.
    engine::Vector2 Gravity{0.0f, -15.0f};
    int32_t VelocityIterations = 6;
    int32_t PositionIterations = 2;
    int32_t FPS = 60;
    bool ContinuousPhysics = false;
    bool SubStepping = true;
    bool AllowSleeping = true;
    bool WarmStarting = true;
    bool CollisionManager = false;

    // The world component that initialised last, while its world lives; null once it is destroyed.
    static B2DWorld* Instance();
    // The native world, initialising first when need be; null once destroyed.
    B2Handle World();
    bool Awoken() const { return awoken_; }
    float timeStep() const { return timeStep_; }
    // Whether a native world made by a world component is still alive.
    static bool IsLive(B2Handle world);

    // The current game's policy.
    static B2DPolicy& Policy();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Init();
    void End();
    B2Handle world_ = nullptr;
    float timeStep_ = 0.0f;
    bool awoken_ = false;
};

// The data handed to a listener with a begin contact. The listeners hear of it once the step is
// over, but everything here is as it was at the moment the contact began, inside the step: the
// speeds before that step's solver stopped a body that struck, the points and normal where the
// bodies met. The manifold parts and Begin are the contact's own (bodies A and B of its fixtures),
// the same for both bodies' listeners; the two velocities are this listener's body's and the other's.
struct B2DCollisionData {
    B2Handle thisBody = nullptr;
    B2Handle otherBody = nullptr;
    B2ManifoldData Manifold{};
    std::vector<B2ManifoldPointData> ManifoldPoints;
    B2WorldManifoldData WorldManifold{};
    B2ContactBeginData Begin{};
    B2Vec2 thisVelocity{0.0f, 0.0f};
    B2Vec2 otherVelocity{0.0f, 0.0f};
};

class GAMES_KIT_PHYSICS2D_API B2DCollisionListener {
public:
    virtual ~B2DCollisionListener() = default;
    virtual void OnCollisionBegin(int32_t thisIndex, int32_t otherIndex, B2DCollisionData& data) = 0;
    virtual void OnPostSolveCollision(int32_t /*thisIndex*/, int32_t /*otherIndex*/, B2Handle /*impulse*/) {}
    virtual void OnCollisionEnd(int32_t /*thisIndex*/, int32_t /*otherIndex*/) {}
};

class GAMES_KIT_PHYSICS2D_API B2DCollisionManager {
public:
    // Installs the contact callbacks and the filter on the world, subscribes the dispatcher (once,
    // however many worlds) and starts an empty listener map.
    static void Init(B2Handle world);
    // Stops the dispatch; the filter stays subscribed.
    static void Remove(B2Handle world);
    // The first listener registered for a user value stays; a later one is ignored.
    static void AddOnCollisionListener(int32_t index, B2DCollisionListener* listener);
    // Forgets the listener for the index when it is this one (a listener that goes away).
    static void RemoveOnCollisionListener(int32_t index, B2DCollisionListener* listener);
    static B2DCollisionListener* ListenerFor(int32_t index);

    // The filter rule: category of each in the mask of the other (the policy may add groups), then
    // the policy's contact filter, if any.
    static bool API_OnContactFilter(B2Handle fixtureA, B2Handle fixtureB);
    // The begin-contact dispatch over the chain that starts at the contact.
    static void OnContactBegin(B2Handle contact);
};

} // namespace GamesKit
