// The records that cross the native 2-D physics library's C interface, laid out field by field at
// their natural alignment (a bool is one byte). The library and its callers both use this header,
// so the sizes are fixed here once and checked at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Every native object (world, body, fixture, joint, contact, manifold, impulse) is an opaque handle;
// null means none.
typedef void* B2Handle;

struct B2Vec2 {
    float x;
    float y;
};

struct B2Vec3 {
    float x;
    float y;
    float z;
};

enum B2BodyType : int32_t { B2_STATIC_BODY = 0, B2_KINEMATIC_BODY = 1, B2_DYNAMIC_BODY = 2 };

enum B2JointType : int32_t {
    B2_UNKNOWNJOINT = 0,
    B2_REVOLUTEJOINT = 1,
    B2_PRISMATICJOINT = 2,
    B2_DISTANCEJOINT = 3,
    B2_PULLEYJOINT = 4,
    B2_MOUSEJOINT = 5,
    B2_GEARJOINT = 6,
    B2_WHEELJOINT = 7,
    B2_WELDJOINT = 8,
    B2_FRICTIONJOINT = 9,
    B2_ROPEJOINT = 10,
};

struct B2BodyDef {
    int32_t type;
    B2Vec2 position;
    float angle;
    B2Vec2 linearVelocity;
    float angularVelocity;
    float linearDamping;
    float angularDamping;
    bool allowSleep;
    bool awake;
    bool fixedRotation;
    bool bullet;
    bool active;
    int32_t userData;
    float gravityScale;
};

struct B2ShapeDef {
    float density;
    float restitution;
    float friction;
    bool sensor;
    int32_t catogoryBits;
    int32_t maskBits;
    int32_t groupIndex;
};

struct B2DistanceJointDef {
    B2Handle bodyA, bodyB;
    bool collideConnected;
    B2Vec2 localAnchorA, localAnchorB;
    float length, frequencyHz, dampingRatio;
};

struct B2FrictionJointDef {
    B2Handle bodyA, bodyB;
    bool collideConnected;
    B2Vec2 localAnchorA, localAnchorB;
    float maxForce, maxTorque;
};

struct B2GearJointDef {
    B2Handle bodyA, bodyB;
    bool collideConnected;
    B2Handle joint1, joint2;
    float ratio;
};

struct B2MouseJointDef {
    B2Handle bodyA, bodyB;
    bool collideConnected;
    B2Vec2 target;
    float maxForce, frequencyHz, dampingRatio;
};

struct B2PrismaticJointDef {
    B2Handle bodyA, bodyB;
    bool collideConnected;
    B2Vec2 localAnchorA, localAnchorB, localAxisA;
    float referenceAngle;
    bool enableLimit;
    float lowerTranslation, upperTranslation;
    bool enableMotor;
    float maxMotorForce, motorSpeed;
};

struct B2PulleyJointDef {
    B2Handle bodyA, bodyB;
    bool collideConnected;
    B2Vec2 groundAnchorA, groundAnchorB, localAnchorA, localAnchorB;
    float lengthA, lengthB, ratio;
};

struct B2RevoluteJointDef {
    B2Handle bodyA, bodyB;
    bool collideConnected;
    B2Vec2 localAnchorA, localAnchorB;
    float referenceAngle;
    bool enableLimit;
    float lowerAngle, upperAngle;
    bool enableMotor;
    float motorSpeed, maxMotorTorque;
};

struct B2RopeJointDef {
    B2Handle bodyA, bodyB;
    bool collideConnected;
    B2Vec2 localAnchorA, localAnchorB;
    float maxLength;
};

struct B2WeldJointDef {
    B2Handle bodyA, bodyB;
    bool collideConnected;
    B2Vec2 localAnchorA, localAnchorB;
    float referenceAngle, frequencyHz, dampingRatio;
};

struct B2WheelJointDef {
    B2Handle bodyA, bodyB;
    bool collideConnected;
    B2Vec2 localAnchorA, localAnchorB, localAxisA;
    bool enableMotor;
    float maxMotorTorque, motorSpeed, frequencyHz, dampingRatio;
};

struct B2Color32 {
    uint8_t r, g, b, a;
};

// What the body cutter reports: result 2 or more when the line divided the triangle list, then the
// vertex counts (three per triangle) and areas of the two halves, kept in the library until fetched.
struct B2BodySlicerOutput {
    int32_t result;
    int32_t vertexCountA;
    int32_t vertexCountB;
    float areaA;
    float areaB;
};

// What the mesh cutter reports: the sizes of the two halves, kept in the library until fetched, and
// the centre of the cut's outline.
struct B2MeshSlicerOutput {
    int32_t verticesACount;
    int32_t verticesBCount;
    int32_t indicesACount;
    int32_t indicesBCount;
    float hullCenterX;
    float hullCenterY;
    float hullCenterZ;
};

enum B2ManifoldType : int32_t { B2_E_CIRCLES = 0, B2_E_FACEA = 1, B2_E_FACEB = 2 };

struct B2ManifoldData {
    B2Vec2 localNormal;
    B2Vec2 localPoint;
    int32_t type;
    int32_t pointCount;
};

struct B2ManifoldPointData {
    B2Vec2 localPoint;
    float normalImpulse;
    float tangentImpulse;
};

struct B2WorldManifoldData {
    B2Vec2 normal;
    B2Vec2 pointA;
    B2Vec2 pointB;
};

// A begun contact as it was at the moment it began, inside the step, before that step's solver
// changed any speed (the begin-contact callback comes once the step is over, when a body that
// struck may already have stopped). Body A and B are those of the contact's fixtures A and B.
struct B2ContactBeginData {
    // The middle of the contact's world points, and the world normal from body A towards body B;
    // both zero for a contact without points (a sensor's).
    B2Vec2 point;
    B2Vec2 normal;
    // Each body's linear velocity (of its centre of mass).
    B2Vec2 velocityA;
    B2Vec2 velocityB;
    // The velocity of body B's material point at `point` less body A's (turning included); the
    // centres' difference for a contact without points.
    B2Vec2 relativeVelocity;
    // How fast the two closed along the normal there: -(relativeVelocity . normal), above 0 when
    // they struck; 0 for a contact without points.
    float normalSpeed;
    int32_t pointCount;
};

// Callbacks the library calls, always on the calling thread, from inside the entry that causes them.
typedef void (*B2ContactCallback)(B2Handle contact);
typedef void (*B2PreSolveCallback)(B2Handle contact, B2Handle oldManifold);
typedef void (*B2PostSolveCallback)(B2Handle contact, B2Handle impulse);
typedef bool (*B2ShouldCollideCallback)(B2Handle fixtureA, B2Handle fixtureB);
typedef void (*B2HandleCallback)(B2Handle handle);
typedef bool (*B2QueryCallback)(B2Handle body);
typedef float (*B2RayCastCallback)(B2Handle fixture, int32_t index, B2Vec2 point, B2Vec2 normal, float fraction);
typedef void (*B2DrawBeginCallback)(int32_t mode);
typedef void (*B2DrawEndCallback)();
typedef void (*B2DrawVertexCallback)(float x, float y, float z);
typedef void (*B2DrawColorCallback)(float r, float g, float b, float a);
typedef void (*B2DrawStringCallback)(float x, float y, const char* text);
typedef void (*B2LogCallback)(const char* text);
typedef void (*B2DebugLineCallback)(float x, float y, float z, float nx, float ny, float nz, float duration,
                                    int32_t colour);

} // extern "C"

// Box2D holds collision categories and masks as 16 bits while the games author them as 32-bit layer
// masks. One rule for every way in (shape records, SetFilterData): the low 16 bits are kept and the
// rest dropped, so an all-bits mask (-1) and the record's 0xFFFF default mean the same, "collide with
// every category"; a category with none of its low 16 bits set collides with nothing.
inline uint16_t B2NarrowFilterBits(int32_t bits) {
    return static_cast<uint16_t>(static_cast<uint32_t>(bits) & 0xFFFFu);
}

// The least area (square units) of a triangle that becomes a fixture: anything smaller makes none
// (Box2D would put a 1 x 1 box in its place).
#define B2_MIN_TRIANGLE_AREA 1.2e-4f

static_assert(sizeof(B2Vec2) == 8);
static_assert(sizeof(B2Color32) == 4 && sizeof(B2BodySlicerOutput) == 20 && sizeof(B2MeshSlicerOutput) == 28);
static_assert(sizeof(B2BodyDef) == 52);
static_assert(offsetof(B2BodyDef, allowSleep) == 36 && offsetof(B2BodyDef, userData) == 44);
static_assert(sizeof(B2ShapeDef) == 28);
static_assert(offsetof(B2ShapeDef, catogoryBits) == 16);
static_assert(offsetof(B2DistanceJointDef, localAnchorA) == 2 * sizeof(void*) + 4);
static_assert(sizeof(B2ManifoldData) == 24 && sizeof(B2ManifoldPointData) == 16 && sizeof(B2WorldManifoldData) == 24);
static_assert(sizeof(B2ContactBeginData) == 48 && offsetof(B2ContactBeginData, normalSpeed) == 40);
