// The elements lab's physics names and policy.
#include "games/elements_lab/physics/ApplicationConfig.h"
#include "games/elements_lab/physics/LogHandler.h"
#include "games/elements_lab/physics/Physics.h"

#include "games/elements_lab/base/Statics.h"

#include "games/kit/physics2d/RegisterPhysics2D.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

namespace Zintra {

namespace {

// Leaving the game clears the log hook's flags (its one listener stays, once per process).
const bool kLogHandlerReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "physics: log hook", [] { LogHandler::ClearStaticData(); });

// T is the shared kit's own class, because the game's B2D names are only using-aliases of it.
// Adding it here gives that one type a further name for lookup and creates no new type.
template <class T>
void Alias(const char* name) {
    engine::TypeRegistry::Add(engine::Type::Of<T>(), name);
}

} // namespace

// The policy is the kit's own object, taken by reference, so these settings act on the shared
// world class and not on a copy. A repeated call writes the same four values and restores any that
// were changed in between.
void ApplyPhysicsPolicy() {
    GamesKit::B2DPolicy& policy = B2DWorld::Policy();
    policy.stepSeconds = nullptr; // 1 / FPS per fixed step
    policy.reportEqualUserValues = false;
    policy.filterUsesGroups = false;
    policy.contactFilter = nullptr; // category and mask alone
}

void RegisterPhysics() {
    // The initializer of a function-local static runs on the first call only, so the names are
    // added once however often this is called.
    static const bool once = [] {
        GamesKit::RegisterPhysics2D();
        Alias<B2DWorld>("Zintra.B2DWorld");
        Alias<B2DBody>("Zintra.B2DBody");
        Alias<B2DShape>("Zintra.B2DShape");
        Alias<B2DBoxShape>("Zintra.B2DBoxShape");
        Alias<B2DCircleShape>("Zintra.B2DCircleShape");
        Alias<B2DEdgeShape>("Zintra.B2DEdgeShape");
        Alias<B2DAABBShape>("Zintra.B2DAABBShape");
        Alias<B2DPolygonShape>("Zintra.B2DPolygonShape");
        Alias<B2DMeshShape>("Zintra.B2DMeshShape");
        Alias<B2DJoint>("Zintra.B2DJoint");
        Alias<B2DDistanceJoint>("Zintra.B2DDistanceJoint");
        Alias<B2DFrictionJoint>("Zintra.B2DFrictionJoint");
        Alias<B2DGearJoint>("Zintra.B2DGearJoint");
        Alias<B2DMouseJoint>("Zintra.B2DMouseJoint");
        Alias<B2DPrismaticJoint>("Zintra.B2DPrismaticJoint");
        Alias<B2DPulleyJoint>("Zintra.B2DPulleyJoint");
        Alias<B2DRevoluteJoint>("Zintra.B2DRevoluteJoint");
        Alias<B2DRopeJoint>("Zintra.B2DRopeJoint");
        Alias<B2DWeldJoint>("Zintra.B2DWeldJoint");
        Alias<B2DWheelJoint>("Zintra.B2DWheelJoint");
        Alias<B2DIK>("Zintra.B2DIK");
        Alias<DebugDraw>("Zintra.DebugDraw");
        // This class belongs to the game itself, so it is registered as its own type instead of
        // getting an alias.
        engine::TypeRegistry::Register<ApplicationConfig>();
        return true;
    }();
    (void)once;
    // Outside the one-time block, so each call puts the policy back even when the names are
    // already registered.
    ApplyPhysicsPolicy();
}

} // namespace Zintra
