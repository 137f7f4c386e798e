// The cooking kitchen's physics names, filter rule and policy.
#include "games/cooking/physics/Physics.h"
#include "games/cooking/physics/TestComponents.h"

#include "games/cooking/base/Statics.h"

#include "games/kit/physics2d/RegisterPhysics2D.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

namespace Brasko {

namespace {

// Both halves of the collision rule live here, so the reset above Alias can drop them together.
struct PhysicsStatics {
    GamesKit::Box2DEvent<bool, B2Handle, B2Handle> filter;
    std::function<bool()> innerCollision;
};

// The instance is built on first call, so static initialisers elsewhere can reach it in whatever
// order they run.
PhysicsStatics& Statics() {
    static PhysicsStatics s;
    return s;
}

// Leaving the game forgets its filter handlers and the tool's switch.
const bool kPhysicsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "physics: contact filter", [] {
        Statics().filter.Clear();
        // An empty source makes AllowFoodInnerCollision answer false until a new one is set.
        Statics().innerCollision = nullptr;
    });

template <class T>
void Alias(const char* name) {
    engine::TypeRegistry::Add(engine::Type::Of<T>(), name);
}

} // namespace

GamesKit::Box2DEvent<bool, B2Handle, B2Handle>& NativeBox2D::B2D::OnContactFilter() { return Statics().filter; }

// Replaces the earlier source; passing null removes it.
void SetFoodInnerCollisionSource(std::function<bool()> source) { Statics().innerCollision = std::move(source); }

bool AllowFoodInnerCollision() {
    const auto& source = Statics().innerCollision;
    // The source is tested first because calling an empty std::function throws.
    return source && source();
}

// Handlers run even when the tool's switch is on, because the switch is read after the loop.
// Answers overwrite each other: handlers returning true then false give false, which the switch
// can still turn into true.
bool FoodContactFilter(B2Handle fixtureA, B2Handle fixtureB) {
    bool answer = false;
    // The loop walks a snapshot rather than the event itself; a null one leaves the answer false.
    if (auto handlers = Statics().filter.Snapshot())
        for (const auto& h : *handlers) answer = h(fixtureA, fixtureB);
    return AllowFoodInnerCollision() || answer;
}

void ApplyPhysicsPolicy() {
    // Taken by reference, so the assignments below change the world's own policy and not a copy.
    GamesKit::B2DPolicy& policy = B2DWorld::Policy();
    policy.stepSeconds = nullptr; // 1 / FPS per fixed step
    policy.reportEqualUserValues = false;
    policy.filterUsesGroups = false;
    // A plain function that looks up the handlers at each call, so handlers added or cleared later
    // take effect without setting the policy again.
    policy.contactFilter = &FoodContactFilter;
}

void RegisterPhysics() {
    // The static's initialiser runs on the first call only, so repeated calls don't register the
    // types twice.
    static const bool once = [] {
        GamesKit::RegisterPhysics2D();
        Alias<B2DWorld>("Brasko.B2DWorld");
        Alias<B2DBody>("Brasko.B2DBody");
        Alias<B2DShape>("Brasko.B2DShape");
        Alias<B2DAABBShape>("Brasko.B2DAABBShape");
        Alias<B2DBoxShape>("Brasko.B2DBoxShape");
        Alias<B2DCircleShape>("Brasko.B2DCircleShape");
        Alias<B2DEdgeBoxShape>("Brasko.B2DEdgeBoxShape");
        Alias<B2DEdgeShape>("Brasko.B2DEdgeShape");
        Alias<B2DMeshShape>("Brasko.B2DMeshShape");
        Alias<B2DPolygonShape>("Brasko.B2DPolygonShape");
        Alias<B2DJoint>("Brasko.B2DJoint");
        Alias<B2DDistanceJoint>("Brasko.B2DDistanceJoint");
        Alias<B2DFrictionJoint>("Brasko.B2DFrictionJoint");
        Alias<B2DGearJoint>("Brasko.B2DGearJoint");
        Alias<B2DMouseJoint>("Brasko.B2DMouseJoint");
        Alias<B2DPrismaticJoint>("Brasko.B2DPrismaticJoint");
        Alias<B2DPulleyJoint>("Brasko.B2DPulleyJoint");
        Alias<B2DRevoluteJoint>("Brasko.B2DRevoluteJoint");
        Alias<B2DRopeJoint>("Brasko.B2DRopeJoint");
        Alias<B2DWeldJoint>("Brasko.B2DWeldJoint");
        Alias<B2DWheelJoint>("Brasko.B2DWheelJoint");
        Alias<DebugDraw>("Brasko.DebugDraw");
        engine::TypeRegistry::Register<ForceToMouse>();
        engine::TypeRegistry::Register<SoftBody>();
        engine::TypeRegistry::Register<FoodGameObjectTest>();
        engine::TypeRegistry::Register<BodyClicker>();
        engine::TypeRegistry::Register<ParticleClicker>();
        engine::TypeRegistry::Register<LiquidPourer>();
        engine::TypeRegistry::Register<SoftMesh>();
        engine::TypeRegistry::Register<TestParticleEmitter>();
        return true;
    }();
    (void)once;
    // Outside the one-time block, so each call puts the policy back even if it was changed in
    // between.
    ApplyPhysicsPolicy();
}

} // namespace Brasko
