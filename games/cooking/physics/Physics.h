// The cooking kitchen's thin facade over the shared 2-D physics (games/kit/physics2d): the names the
// game's code uses, its collision layers and its contact filter.
//
// The kitchen's rule for which fixture pairs collide: categories and masks first (the shapes all
// carry them), then the game's own filter handlers (the food controller's) decide, and with no
// handler nothing collides, unless the current tool allows food to collide with food
// (AllowFoodInnerCollision), which lets every pair through. Contacts reach listeners by body user
// value; two bodies of one value are never reported. The world advances 1/FPS seconds at every
// fixed step of the engine, whatever the engine's own interval.
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/B2DJoint.h"
#include "games/kit/physics2d/B2DWorld.h"
#include "games/kit/physics2d/Box2DApi.h"
#include "games/kit/physics2d/DebugDraw.h"

#include <functional>

namespace Brasko {

namespace NativeBox2D {

using BodyDef = B2BodyDef;
using ShapeDef = B2ShapeDef;
using BodyType = B2BodyType;
using B2DBodySlicerOutput = B2BodySlicerOutput;
using MeshSlicerOutput = B2MeshSlicerOutput;
using Color32 = B2Color32;
using ManifoldData = B2ManifoldData;
using ManifoldPointData = B2ManifoldPointData;
using WorldManifoldData = B2WorldManifoldData;
using GamesKit::MakeBodyDef;
using GamesKit::MakeShapeDef;

inline constexpr const char* pluginName = "NativeBox2D";

// Every call into the native library, plus the game's own contact-filter event: its handlers all
// run for each pair and the last one's answer counts (see the rule above).
struct GAMES_COOKING_API B2D : GamesKit::Box2DApi {
    static GamesKit::Box2DEvent<bool, B2Handle, B2Handle>& OnContactFilter();
};

} // namespace NativeBox2D

using B2DWorld = GamesKit::B2DWorld;
using B2DBody = GamesKit::B2DBody;
using B2DShape = GamesKit::B2DShape;
using B2DAABBShape = GamesKit::B2DAABBShape;
using B2DBoxShape = GamesKit::B2DBoxShape;
using B2DCircleShape = GamesKit::B2DCircleShape;
using B2DEdgeBoxShape = GamesKit::B2DEdgeBoxShape;
using B2DEdgeShape = GamesKit::B2DEdgeShape;
using B2DMeshShape = GamesKit::B2DMeshShape;
using B2DPolygonShape = GamesKit::B2DPolygonShape;
using B2DCollisionManager = GamesKit::B2DCollisionManager;
using B2DCollisionListener = GamesKit::B2DCollisionListener;
using B2DCollisionData = GamesKit::B2DCollisionData;
using B2DJoint = GamesKit::B2DJoint;
using B2DDistanceJoint = GamesKit::B2DDistanceJoint;
using B2DFrictionJoint = GamesKit::B2DFrictionJoint;
using B2DGearJoint = GamesKit::B2DGearJoint;
using B2DMouseJoint = GamesKit::B2DMouseJoint;
using B2DPrismaticJoint = GamesKit::B2DPrismaticJoint;
using B2DPulleyJoint = GamesKit::B2DPulleyJoint;
using B2DRevoluteJoint = GamesKit::B2DRevoluteJoint;
using B2DRopeJoint = GamesKit::B2DRopeJoint;
using B2DWeldJoint = GamesKit::B2DWeldJoint;
using B2DWheelJoint = GamesKit::B2DWheelJoint;
using DebugDraw = GamesKit::DebugDraw;
using DistanceJointDef = GamesKit::DistanceJointDef;
using FrictionJointDef = GamesKit::FrictionJointDef;
using GearJointDef = GamesKit::GearJointDef;
using MouseJointDef = GamesKit::MouseJointDef;
using PrismaticJointDef = GamesKit::PrismaticJointDef;
using PulleyJointDef = GamesKit::PulleyJointDef;
using RevoluteJointDef = GamesKit::RevoluteJointDef;
using RopeJointDef = GamesKit::RopeJointDef;
using WeldJointDef = GamesKit::WeldJointDef;
using WheelJointDef = GamesKit::WheelJointDef;

// The body user values, one per collision layer.
enum Box2DCollisionLayers : int32_t { food = 1, wall = 2, plate = 3, container = 4, juicer = 5, metal = 6 };

// Where the current tool's AllowFoodInnerCollision is read from: the tool root sets it when it
// starts and clears it (null) when it goes; with none, food never collides with food.
GAMES_COOKING_API void SetFoodInnerCollisionSource(std::function<bool()> source);
GAMES_COOKING_API bool AllowFoodInnerCollision();

// The game's say on a pair whose categories and masks let it collide: the handlers of
// B2D::OnContactFilter (all run; the last answer counts; false with none), or'ed with
// AllowFoodInnerCollision.
GAMES_COOKING_API bool FoodContactFilter(B2Handle fixtureA, B2Handle fixtureB);

// Puts the kitchen's physics policy in place (the kitchen scene calls it when it is built; the
// registration does once).
GAMES_COOKING_API void ApplyPhysicsPolicy();

// The physics types under the game's names ("Brasko.B2DWorld" ...) and the policy.
GAMES_COOKING_API void RegisterPhysics();

} // namespace Brasko
