// The elements lab's thin facade over the shared 2-D physics (games/kit/physics2d): the names the
// game's code uses, and the game's policy. Contacts reach the creature only through the collision
// manager, by body user value: a contact between two bodies of one value is never reported, and the
// filter takes category and mask only (group indices are not consulted). The world advances 1/FPS
// seconds at every fixed step of the engine, whatever the engine's own interval.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/B2DJoint.h"
#include "games/kit/physics2d/B2DWorld.h"
#include "games/kit/physics2d/Box2DApi.h"
#include "games/kit/physics2d/DebugDraw.h"

namespace Zintra {

using API = GamesKit::Box2DApi;
using B2DWorld = GamesKit::B2DWorld;
using B2DBody = GamesKit::B2DBody;
using B2DShape = GamesKit::B2DShape;
using B2DBoxShape = GamesKit::B2DBoxShape;
using B2DCircleShape = GamesKit::B2DCircleShape;
using B2DEdgeShape = GamesKit::B2DEdgeShape;
using B2DAABBShape = GamesKit::B2DAABBShape;
using B2DPolygonShape = GamesKit::B2DPolygonShape;
using B2DMeshShape = GamesKit::B2DMeshShape;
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
using B2DIK = GamesKit::B2DIK;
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
using BodyDef = B2BodyDef;
using ShapeDef = B2ShapeDef;
using GamesKit::MakeBodyDef;
using GamesKit::MakeShapeDef;

// Puts the game's physics policy in place (the physics scenes call it when they are built; the
// registration does once).
GAMES_ELEMENTS_LAB_API void ApplyPhysicsPolicy();

// The physics types under the game's names ("Zintra.B2DWorld" ...), the log hook's reset and the
// application configuration.
GAMES_ELEMENTS_LAB_API void RegisterPhysics();

} // namespace Zintra
