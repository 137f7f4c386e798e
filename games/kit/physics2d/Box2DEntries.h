// Every entry of the native 2-D physics library, by name, with its result and its arguments in the
// library's order: X(result, name, (parameters), (arguments)). The door in Box2DApi.h makes one
// operation of each; the list is the one place that names them.
#pragma once

#include "games/kit/physics2d/NativeBox2DTypes.h"

// clang-format off
#define GAMES_KIT_BOX2D_ENTRIES(X) \
    X(void, ResetFaultLog, (), ()) \
    X(void, SetHostDebugLogCallback, (B2LogCallback info, B2LogCallback warning, B2LogCallback error, B2DebugLineCallback line, B2DebugLineCallback ray), (info, warning, error, line, ray)) \
    X(B2Handle, CreateWorld, (B2Vec2 gravity), (gravity)) \
    X(void, DestroyWorld, (B2Handle world), (world)) \
    X(void, Step, (B2Handle world, float timeStep, int32_t velocityIterations, int32_t positionIterations), (world, timeStep, velocityIterations, positionIterations)) \
    X(void, ClearForces, (B2Handle world), (world)) \
    X(void, DrawDebugData, (B2Handle world), (world)) \
    X(void, QueryAABB, (B2Handle world, B2Vec2 lower, B2Vec2 upper, B2QueryCallback callback), (world, lower, upper, callback)) \
    X(void, RayCast, (B2Handle world, B2Vec2 p1, B2Vec2 p2, B2RayCastCallback callback), (world, p1, p2, callback)) \
    X(void, SetAllowSleeping, (B2Handle world, bool flag), (world, flag)) \
    X(bool, GetAllowSleeping, (B2Handle world), (world)) \
    X(void, SetWarmStarting, (B2Handle world, bool flag), (world, flag)) \
    X(bool, GetWarmStarting, (B2Handle world), (world)) \
    X(void, SetContinuousPhysics, (B2Handle world, bool flag), (world, flag)) \
    X(bool, GetContinuousPhysics, (B2Handle world), (world)) \
    X(void, SetSubStepping, (B2Handle world, bool flag), (world, flag)) \
    X(bool, GetSubStepping, (B2Handle world), (world)) \
    X(void, SetAutoClearForces, (B2Handle world, bool flag), (world, flag)) \
    X(bool, GetAutoClearForces, (B2Handle world), (world)) \
    X(void, SetGravity, (B2Handle world, B2Vec2 gravity), (world, gravity)) \
    X(void, GetGravity, (B2Handle world, B2Vec2* gravity), (world, gravity)) \
    X(bool, IsLocked, (B2Handle world), (world)) \
    X(int32_t, GetProxyCount, (B2Handle world), (world)) \
    X(int32_t, GetBodyCount, (B2Handle world), (world)) \
    X(int32_t, GetJointCount, (B2Handle world), (world)) \
    X(int32_t, GetContactCount, (B2Handle world), (world)) \
    X(int32_t, GetTreeHeight, (B2Handle world), (world)) \
    X(int32_t, GetTreeBalance, (B2Handle world), (world)) \
    X(float, GetTreeQuality, (B2Handle world), (world)) \
    X(void, SetContactListener, (B2Handle world, B2ContactCallback begin, B2ContactCallback end, B2PreSolveCallback preSolve, B2PostSolveCallback postSolve), (world, begin, end, preSolve, postSolve)) \
    X(void, SetContactFilter, (B2Handle world, B2ShouldCollideCallback shouldCollide), (world, shouldCollide)) \
    X(void, SetDestructionListener, (B2Handle world, B2HandleCallback joint, B2HandleCallback fixture), (world, joint, fixture)) \
    X(void, SetBebugDrawCallbacks, (B2DrawBeginCallback begin, B2DrawEndCallback end, B2DrawVertexCallback vertex, B2DrawColorCallback colour, B2DrawStringCallback text), (begin, end, vertex, colour, text)) \
    X(void, SetDebugDrawFlags, (int32_t flags), (flags)) \
    X(B2Handle, CreateBody, (B2Handle world, B2BodyDef def), (world, def)) \
    X(void, DestroyBody, (B2Handle world, B2Handle body), (world, body)) \
    X(void, GetPosition, (B2Handle body, B2Vec2* out), (body, out)) \
    X(float, GetAngle, (B2Handle body), (body)) \
    X(void, SetTransform, (B2Handle body, B2Vec2 pos, float angle), (body, pos, angle)) \
    X(void, GetWorldCenter, (B2Handle body, B2Vec2* out), (body, out)) \
    X(void, GetLocalCenter, (B2Handle body, B2Vec2* out), (body, out)) \
    X(void, SetLinearVelocity, (B2Handle body, B2Vec2 value), (body, value)) \
    X(void, GetLinearVelocity, (B2Handle body, B2Vec2* out), (body, out)) \
    X(void, SetAngularVelocity, (B2Handle body, float value), (body, value)) \
    X(float, GetAngularVelocity, (B2Handle body), (body)) \
    X(void, ApplyForce, (B2Handle body, B2Vec2 force, B2Vec2 point), (body, force, point)) \
    X(void, ApplyForceToCenter, (B2Handle body, B2Vec2 value), (body, value)) \
    X(void, ApplyTorque, (B2Handle body, float value), (body, value)) \
    X(void, ApplyLinearImpulse, (B2Handle body, B2Vec2 impulse, B2Vec2 point), (body, impulse, point)) \
    X(void, ApplyAngularImpulse, (B2Handle body, float value), (body, value)) \
    X(float, GetMass, (B2Handle body), (body)) \
    X(float, GetInertia, (B2Handle body), (body)) \
    X(void, ResetMassData, (B2Handle body), (body)) \
    X(void, GetWorldPoint, (B2Handle body, B2Vec2 in, B2Vec2* out), (body, in, out)) \
    X(void, GetWorldVector, (B2Handle body, B2Vec2 in, B2Vec2* out), (body, in, out)) \
    X(void, GetLocalPoint, (B2Handle body, B2Vec2 in, B2Vec2* out), (body, in, out)) \
    X(void, GetLocalVector, (B2Handle body, B2Vec2 in, B2Vec2* out), (body, in, out)) \
    X(void, GetLinearVelocityFromWorldPoint, (B2Handle body, B2Vec2 in, B2Vec2* out), (body, in, out)) \
    X(void, GetLinearVelocityFromLocalPoint, (B2Handle body, B2Vec2 in, B2Vec2* out), (body, in, out)) \
    X(void, SetLinearDamping, (B2Handle body, float value), (body, value)) \
    X(float, GetLinearDamping, (B2Handle body), (body)) \
    X(void, SetAngularDamping, (B2Handle body, float value), (body, value)) \
    X(float, GetAngularDamping, (B2Handle body), (body)) \
    X(void, SetGravityScale, (B2Handle body, float value), (body, value)) \
    X(float, GetGravityScale, (B2Handle body), (body)) \
    X(void, SetType, (B2Handle body, int32_t type), (body, type)) \
    X(int32_t, GetType, (B2Handle body), (body)) \
    X(void, SetBodyType, (B2Handle body, int32_t type), (body, type)) \
    X(bool, IsBullet, (B2Handle body), (body)) \
    X(void, SetBullet, (B2Handle body, bool value), (body, value)) \
    X(void, SetSleepingAllowed, (B2Handle body, bool value), (body, value)) \
    X(bool, IsSleepingAllowed, (B2Handle body), (body)) \
    X(void, SetAwake, (B2Handle body, bool value), (body, value)) \
    X(bool, IsAwake, (B2Handle body), (body)) \
    X(void, SetActive, (B2Handle body, bool value), (body, value)) \
    X(bool, IsActive, (B2Handle body), (body)) \
    X(void, SetFixedRotation, (B2Handle body, bool value), (body, value)) \
    X(bool, IsFixedRotation, (B2Handle body), (body)) \
    X(int32_t, GetUserData, (B2Handle body), (body)) \
    X(void, SetUserData, (B2Handle body, int32_t userData), (body, userData)) \
    X(B2Handle, GetWorld, (B2Handle body), (body)) \
    X(B2Handle, AddBoxShape, (B2Handle body, float w, float h, B2Vec2 center, float angle, B2ShapeDef def), (body, w, h, center, angle, def)) \
    X(B2Handle, AddCircleShape, (B2Handle body, float r, B2ShapeDef def), (body, r, def)) \
    X(B2Handle, AddEdgeShape, (B2Handle body, B2Vec2 p0, B2Vec2 p1, B2ShapeDef def), (body, p0, p1, def)) \
    X(B2Handle, AddPolygonShape, (B2Handle body, const B2Vec2* v, int32_t len, B2ShapeDef def), (body, v, len, def)) \
    X(B2Handle, AddConnectedEdgeShape, (B2Handle body, B2Vec2 p0, B2Vec2 p1, B2Vec2 c0, B2Vec2 c1, B2ShapeDef def), (body, p0, p1, c0, c1, def)) \
    X(void, DestroyShape, (B2Handle body, B2Handle fixture), (body, fixture)) \
    X(void, SetFilterData, (B2Handle fixture, int32_t categoryBits, int32_t maskBits, int32_t groupIndex), (fixture, categoryBits, maskBits, groupIndex)) \
    X(void, GetFilterData, (B2Handle fixture, int32_t* categoryBits, int32_t* maskBits, int32_t* groupIndex), (fixture, categoryBits, maskBits, groupIndex)) \
    X(void, Refilter, (B2Handle fixture), (fixture)) \
    X(void, SetSensor, (B2Handle fixture, bool value), (fixture, value)) \
    X(bool, IsSensor, (B2Handle fixture), (fixture)) \
    X(B2Handle, GetBody, (B2Handle fixture), (fixture)) \
    X(bool, TestPoint, (B2Handle fixture, B2Vec2 p), (fixture, p)) \
    X(bool, RayCastShape, (B2Handle fixture, int32_t childIndex, B2Vec2 p1, B2Vec2 p2, float maxFraction, B2Vec2* normal, float* fraction), (fixture, childIndex, p1, p2, maxFraction, normal, fraction)) \
    X(void, SetDensity, (B2Handle fixture, float value), (fixture, value)) \
    X(float, GetDensity, (B2Handle fixture), (fixture)) \
    X(void, SetFriction, (B2Handle fixture, float value), (fixture, value)) \
    X(float, GetFriction, (B2Handle fixture), (fixture)) \
    X(void, SetRestitution, (B2Handle fixture, float value), (fixture, value)) \
    X(float, GetRestitution, (B2Handle fixture), (fixture)) \
    X(void, GetAABB, (B2Handle fixture, int32_t childIndex, B2Vec2* lower, B2Vec2* upper), (fixture, childIndex, lower, upper)) \
    X(B2Handle, ContactGetFixtureA, (B2Handle contact), (contact)) \
    X(B2Handle, ContactGetFixtureB, (B2Handle contact), (contact)) \
    X(int32_t, ContactGetChildIndexA, (B2Handle contact), (contact)) \
    X(int32_t, ContactGetChildIndexB, (B2Handle contact), (contact)) \
    X(B2Handle, ContactGetManifold, (B2Handle contact), (contact)) \
    X(bool, ContactIsTouching, (B2Handle contact), (contact)) \
    X(void, ContactSetEnabled, (B2Handle contact, bool value), (contact, value)) \
    X(bool, ContactIsEnabled, (B2Handle contact), (contact)) \
    X(void, ContactSetFriction, (B2Handle contact, float value), (contact, value)) \
    X(float, ContactGetFriction, (B2Handle contact), (contact)) \
    X(void, ContactSetRestitution, (B2Handle contact, float value), (contact, value)) \
    X(float, ContactGetRestitution, (B2Handle contact), (contact)) \
    X(void, ContactResetFriction, (B2Handle contact), (contact)) \
    X(void, ContactResetRestitution, (B2Handle contact), (contact)) \
    X(B2Handle, ContactGetNext, (B2Handle contact), (contact)) \
    X(B2Handle, ManifoldGetData, (B2Handle manifold, B2ManifoldData* d), (manifold, d)) \
    X(B2Handle, ManifoldGetPointData, (B2Handle manifold, int32_t i, B2ManifoldPointData* d), (manifold, i, d)) \
    X(B2Handle, ContactGetWorldManifoldData, (B2Handle contact, B2WorldManifoldData* d), (contact, d)) \
    X(bool, ContactGetBeginData, (B2Handle contact, B2ContactBeginData* d), (contact, d)) \
    X(int32_t, ImpulseGetCount, (B2Handle impulse), (impulse)) \
    X(float, ImpulseGetNormal, (B2Handle impulse, int32_t i), (impulse, i)) \
    X(float, ImpulseGetTangent, (B2Handle impulse, int32_t i), (impulse, i)) \
    X(bool, TestOverLapFixtures, (B2Handle fixtureA, B2Handle fixtureB, B2Vec2* pointA, B2Vec2* pointB), (fixtureA, fixtureB, pointA, pointB)) \
    X(bool, TestOverLap, (B2Handle bodyA, B2Handle bodyB, B2Vec2* pointA, B2Vec2* pointB), (bodyA, bodyB, pointA, pointB)) \
    X(void, GetContactPairInfo, (B2Handle contactA, B2Handle contactB, B2Handle* bodyA, B2Handle* bodyB, int32_t* userDataA, int32_t* userDataB), (contactA, contactB, bodyA, bodyB, userDataA, userDataB)) \
    X(B2Handle, CreateDistanceJoint, (B2Handle world, B2DistanceJointDef def), (world, def)) \
    X(B2Handle, CreateRopeJoint, (B2Handle world, B2RopeJointDef def), (world, def)) \
    X(B2Handle, CreateFrictionJoint, (B2Handle world, B2FrictionJointDef def), (world, def)) \
    X(B2Handle, CreateGearJoint, (B2Handle world, B2GearJointDef def), (world, def)) \
    X(B2Handle, CreateMouseJoint, (B2Handle world, B2MouseJointDef def), (world, def)) \
    X(B2Handle, CreatePrismaticJoint, (B2Handle world, B2PrismaticJointDef def), (world, def)) \
    X(B2Handle, CreatePulleyJoint, (B2Handle world, B2PulleyJointDef def), (world, def)) \
    X(B2Handle, CreateRevoluteJoint, (B2Handle world, B2RevoluteJointDef def), (world, def)) \
    X(B2Handle, CreateWeldJoint, (B2Handle world, B2WeldJointDef def), (world, def)) \
    X(B2Handle, CreateWheelJoint, (B2Handle world, B2WheelJointDef def), (world, def)) \
    X(void, DestroyJoint, (B2Handle world, B2Handle joint), (world, joint)) \
    X(int32_t, JointGetType, (B2Handle joint), (joint)) \
    X(B2Handle, JointGetBodyA, (B2Handle joint), (joint)) \
    X(B2Handle, JointGetBodyB, (B2Handle joint), (joint)) \
    X(void, JointGetAnchorA, (B2Handle joint, B2Vec2* anchor), (joint, anchor)) \
    X(void, JointGetAnchorB, (B2Handle joint, B2Vec2* anchor), (joint, anchor)) \
    X(void, JointGetReactionForce, (B2Handle joint, float inv_dt, B2Vec2* force), (joint, inv_dt, force)) \
    X(float, JointGetReactionTorque, (B2Handle joint, float inv_dt), (joint, inv_dt)) \
    X(bool, JointIsActive, (B2Handle joint), (joint)) \
    X(bool, JointGetCollideConnected, (B2Handle joint), (joint)) \
    X(void, DistanceJointGetLocalAnchorA, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, DistanceJointGetLocalAnchorB, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, DistanceJointSetLength, (B2Handle joint, float length), (joint, length)) \
    X(float, DistanceJointGetLength, (B2Handle joint), (joint)) \
    X(void, DistanceJointSetFrequency, (B2Handle joint, float hz), (joint, hz)) \
    X(float, DistanceJointGetFrequency, (B2Handle joint), (joint)) \
    X(void, DistanceJointSetDampingRatio, (B2Handle joint, float ratio), (joint, ratio)) \
    X(float, DistanceJointGetDampingRatio, (B2Handle joint), (joint)) \
    X(void, RopeJointGetLocalAnchorA, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, RopeJointGetLocalAnchorB, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, RopeJointSetMaxLength, (B2Handle joint, float length), (joint, length)) \
    X(float, RopeJointGetMaxLength, (B2Handle joint), (joint)) \
    X(int32_t, RopeJointGetLimitState, (B2Handle joint), (joint)) \
    X(void, FrictionJointGetLocalAnchorA, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, FrictionJointGetLocalAnchorB, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, FrictionJointSetMaxForce, (B2Handle joint, float value), (joint, value)) \
    X(float, FrictionJointGetMaxForce, (B2Handle joint), (joint)) \
    X(void, FrictionJointSetMaxTorque, (B2Handle joint, float value), (joint, value)) \
    X(float, FrictionJointGetMaxTorque, (B2Handle joint), (joint)) \
    X(B2Handle, GearJointGetJoint1, (B2Handle joint), (joint)) \
    X(B2Handle, GearJointGetJoint2, (B2Handle joint), (joint)) \
    X(void, GearJointSetRatio, (B2Handle joint, float value), (joint, value)) \
    X(float, GearJointGetRatio, (B2Handle joint), (joint)) \
    X(void, MouseJointSetTarget, (B2Handle joint, B2Vec2 value), (joint, value)) \
    X(void, MouseJointGetTarget, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, MouseJointSetMaxForce, (B2Handle joint, float value), (joint, value)) \
    X(float, MouseJointGetMaxForce, (B2Handle joint), (joint)) \
    X(void, MouseJointSetFrequency, (B2Handle joint, float hz), (joint, hz)) \
    X(float, MouseJointGetFrequency, (B2Handle joint), (joint)) \
    X(void, MouseJointSetDampingRatio, (B2Handle joint, float ratio), (joint, ratio)) \
    X(float, MouseJointGetDampingRatio, (B2Handle joint), (joint)) \
    X(void, PrismaticJointGetLocalAnchorA, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, PrismaticJointGetLocalAnchorB, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, PrismaticJointGetLocalAxisA, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(float, PrismaticJointGetReferenceAngle, (B2Handle joint), (joint)) \
    X(float, PrismaticJointGetJointTranslation, (B2Handle joint), (joint)) \
    X(float, PrismaticJointGetJointSpeed, (B2Handle joint), (joint)) \
    X(bool, PrismaticJointIsLimitEnabled, (B2Handle joint), (joint)) \
    X(void, PrismaticJointEnableLimit, (B2Handle joint, bool value), (joint, value)) \
    X(float, PrismaticJointGetLowerLimit, (B2Handle joint), (joint)) \
    X(float, PrismaticJointGetUpperLimit, (B2Handle joint), (joint)) \
    X(void, PrismaticJointSetLimits, (B2Handle joint, float lower, float upper), (joint, lower, upper)) \
    X(bool, PrismaticJointIsMotorEnabled, (B2Handle joint), (joint)) \
    X(void, PrismaticJointEnableMotor, (B2Handle joint, bool value), (joint, value)) \
    X(void, PrismaticJointSetMotorSpeed, (B2Handle joint, float value), (joint, value)) \
    X(float, PrismaticJointGetMotorSpeed, (B2Handle joint), (joint)) \
    X(void, PrismaticJointSetMaxMotorForce, (B2Handle joint, float value), (joint, value)) \
    X(float, PrismaticJointGetMaxMotorForce, (B2Handle joint), (joint)) \
    X(float, PrismaticJointGetMotorForce, (B2Handle joint, float inv_dt), (joint, inv_dt)) \
    X(void, PulleyJointGetGroundAnchorA, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, PulleyJointGetGroundAnchorB, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(float, PulleyJointGetLengthA, (B2Handle joint), (joint)) \
    X(float, PulleyJointGetLengthB, (B2Handle joint), (joint)) \
    X(float, PulleyJointGetRatio, (B2Handle joint), (joint)) \
    X(void, RevoluteJointGetLocalAnchorA, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, RevoluteJointGetLocalAnchorB, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(float, RevoluteJointGetReferenceAngle, (B2Handle joint), (joint)) \
    X(float, RevoluteJointGetJointAngle, (B2Handle joint), (joint)) \
    X(float, RevoluteJointGetJointSpeed, (B2Handle joint), (joint)) \
    X(bool, RevoluteJointIsLimitEnabled, (B2Handle joint), (joint)) \
    X(void, RevoluteJointEnableLimit, (B2Handle joint, bool value), (joint, value)) \
    X(float, RevoluteJointGetLowerLimit, (B2Handle joint), (joint)) \
    X(float, RevoluteJointGetUpperLimit, (B2Handle joint), (joint)) \
    X(void, RevoluteJointSetLimits, (B2Handle joint, float lower, float upper), (joint, lower, upper)) \
    X(bool, RevoluteJointIsMotorEnabled, (B2Handle joint), (joint)) \
    X(void, RevoluteJointEnableMotor, (B2Handle joint, bool value), (joint, value)) \
    X(void, RevoluteJointSetMotorSpeed, (B2Handle joint, float value), (joint, value)) \
    X(float, RevoluteJointGetMotorSpeed, (B2Handle joint), (joint)) \
    X(void, RevoluteJointSetMaxMotorTorque, (B2Handle joint, float value), (joint, value)) \
    X(float, RevoluteJointGetMaxMotorTorque, (B2Handle joint), (joint)) \
    X(float, RevoluteJointGetMotorTorque, (B2Handle joint, float inv_dt), (joint, inv_dt)) \
    X(void, WeldJointGetLocalAnchorA, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, WeldJointGetLocalAnchorB, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(float, WeldJointGetReferenceAngle, (B2Handle joint), (joint)) \
    X(void, WeldJointSetFrequency, (B2Handle joint, float hz), (joint, hz)) \
    X(float, WeldJointGetFrequency, (B2Handle joint), (joint)) \
    X(void, WeldJointSetDampingRatio, (B2Handle joint, float ratio), (joint, ratio)) \
    X(float, WeldJointGetDampingRatio, (B2Handle joint), (joint)) \
    X(void, WheelJointGetLocalAnchorA, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, WheelJointGetLocalAnchorB, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(void, WheelJointGetLocalAxisA, (B2Handle joint, B2Vec2* out), (joint, out)) \
    X(float, WheelJointGetJointTranslation, (B2Handle joint), (joint)) \
    X(float, WheelJointGetJointSpeed, (B2Handle joint), (joint)) \
    X(bool, WheelJointIsMotorEnabled, (B2Handle joint), (joint)) \
    X(void, WheelJointEnableMotor, (B2Handle joint, bool value), (joint, value)) \
    X(void, WheelJointSetMotorSpeed, (B2Handle joint, float value), (joint, value)) \
    X(float, WheelJointGetMotorSpeed, (B2Handle joint), (joint)) \
    X(void, WheelJointSetMaxMotorTorque, (B2Handle joint, float value), (joint, value)) \
    X(float, WheelJointGetMaxMotorTorque, (B2Handle joint), (joint)) \
    X(void, WheelJointSetSpringFrequencyHz, (B2Handle joint, float hz), (joint, hz)) \
    X(float, WheelJointGetSpringFrequencyHz, (B2Handle joint), (joint)) \
    X(void, WheelJointSetSpringDampingRatio, (B2Handle joint, float ratio), (joint, ratio)) \
    X(float, WheelJointGetSpringDampingRatio, (B2Handle joint), (joint)) \
    X(B2Handle, GetFixtureList, (B2Handle body), (body)) \
    X(B2Handle, IterateFixtures, (B2Handle fixture), (fixture)) \
    X(int32_t, GetFixtureCount, (B2Handle body), (body)) \
    X(B2Handle, AddTriangleFixtures, (B2ShapeDef def, B2Handle toBody, const B2Vec2* vertices, int32_t triangleCount, B2Vec3 row1, B2Vec3 row2, int32_t* fixtureCount), (def, toBody, vertices, triangleCount, row1, row2, fixtureCount)) \
    X(void, RemoveFixtureListFromBody, (B2Handle fromBody, B2Handle fromFixtureList, int32_t fromFixtureCount), (fromBody, fromFixtureList, fromFixtureCount)) \
    X(bool, RayCastFixtureList, (B2Handle fixtList, int32_t fixtureCount, B2Vec2 p1, B2Vec2 p2, B2Vec2* intersectionPoint), (fixtList, fixtureCount, p1, p2, intersectionPoint)) \
    X(B2BodySlicerOutput, SliceBody, (B2Vec2 start, B2Vec2 end, const B2Vec2* hullTriangles, int32_t hullTrianglesLength), (start, end, hullTriangles, hullTrianglesLength)) \
    X(void, RetrieveSliceBodyVertices, (B2Vec2* verticesA, int32_t vertexCountA, B2Vec2* verticesB, int32_t vertexCountB), (verticesA, vertexCountA, verticesB, vertexCountB)) \
    X(B2MeshSlicerOutput, SliceMesh, (const B2Vec3* vertices, int32_t vertexCount, const int32_t* triangles, int32_t trianglesCount, const B2Vec2* uvs, int32_t uvCount, const B2Vec3* normals, int32_t normalsCount, const B2Color32* vertexColors, int32_t vertexColorCount, B2Vec3 sliceStart, B2Vec3 sliceEnd, bool horizontal, B2Vec3 min, B2Vec3 max, B2Vec2 offset, B2Vec2 tilling), (vertices, vertexCount, triangles, trianglesCount, uvs, uvCount, normals, normalsCount, vertexColors, vertexColorCount, sliceStart, sliceEnd, horizontal, min, max, offset, tilling)) \
    X(void, RetrieveSlicerOutput, (B2Vec3* verticesA, B2Vec3* verticesB, B2Vec2* uvsA, B2Vec2* uvsB, int32_t* indicesA, int32_t* indicesB, B2Vec3* normalsA, B2Vec3* normalsB, B2Color32* coloursA, B2Color32* coloursB), (verticesA, verticesB, uvsA, uvsB, indicesA, indicesB, normalsA, normalsB, coloursA, coloursB))
// clang-format on
