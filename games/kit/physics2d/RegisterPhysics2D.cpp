// Registration of the 2-D physics component layer.
#include "games/kit/physics2d/RegisterPhysics2D.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/B2DJoint.h"
#include "games/kit/physics2d/B2DWorld.h"
#include "games/kit/physics2d/DebugDraw.h"

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace GamesKit {

// The list runs inside the initialiser of a function-local static, so the first call does the work
// and later calls find it done. That is what lets the library's front door and a game's own
// registration both call this. C++ makes a second thread wait while the first is still
// initialising.
void RegisterPhysics2D() {
    static const bool once = [] {
        engine::TypeRegistry::Register<B2DWorld>();
        engine::TypeRegistry::Register<B2DBody>();
        engine::TypeRegistry::Register<B2DShape>();
        engine::TypeRegistry::Register<B2DBoxShape>();
        engine::TypeRegistry::Register<B2DCircleShape>();
        engine::TypeRegistry::Register<B2DEdgeShape>();
        engine::TypeRegistry::Register<B2DAABBShape>();
        engine::TypeRegistry::Register<B2DEdgeBoxShape>();
        engine::TypeRegistry::Register<B2DPolygonShape>();
        engine::TypeRegistry::Register<B2DMeshShape>();
        engine::TypeRegistry::Register<B2DJoint>();
        engine::TypeRegistry::Register<B2DDistanceJoint>();
        engine::TypeRegistry::Register<B2DFrictionJoint>();
        engine::TypeRegistry::Register<B2DGearJoint>();
        engine::TypeRegistry::Register<B2DMouseJoint>();
        engine::TypeRegistry::Register<B2DPrismaticJoint>();
        engine::TypeRegistry::Register<B2DPulleyJoint>();
        engine::TypeRegistry::Register<B2DRevoluteJoint>();
        engine::TypeRegistry::Register<B2DRopeJoint>();
        engine::TypeRegistry::Register<B2DWeldJoint>();
        engine::TypeRegistry::Register<B2DWheelJoint>();
        engine::TypeRegistry::Register<B2DIK>();
        engine::TypeRegistry::Register<DebugDraw>();
        // The negative order puts the world ahead of components left at a higher number, so a body
        // that copies its pose in the same fixed step reads the new one.
        engine::ExecutionOrder::Set<B2DWorld>(-1000);
        // Kept inside the guard as well, so the shader is registered once, together with the
        // types.
        DebugDraw::RegisterLineShader();
        return true;
    }();
    (void)once;
}

} // namespace GamesKit
