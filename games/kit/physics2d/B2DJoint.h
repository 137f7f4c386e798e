// Joint components and the joint definition records. A joint connects the native body of its own
// object (bodyB) with the body of `other` (bodyA); it is made once, when the joint starts, after
// both bodies exist and after the joints of the other object (so chains start from their far end).
// The native joint goes when either body does. A joint whose body or other body is missing, and a
// gear whose joints made nothing, log and make no joint.
//
// The records' two-body constructors give their defaults; Initialize fills anchors, axes, lengths
// and reference angles from world-space input, as Box2D's own definitions do.
#pragma once

#include "games/kit/physics2d/Box2DApi.h"
#include "games/kit/physics2d/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace GamesKit {

class B2DBody;

struct GAMES_KIT_PHYSICS2D_API DistanceJointDef : B2DistanceJointDef {
    DistanceJointDef(B2Handle bA = nullptr, B2Handle bB = nullptr);
    void Initialize(B2Handle bA, B2Handle bB, B2Vec2 anchor1, B2Vec2 anchor2);
};
struct GAMES_KIT_PHYSICS2D_API FrictionJointDef : B2FrictionJointDef {
    FrictionJointDef(B2Handle bA = nullptr, B2Handle bB = nullptr);
    void Initialize(B2Handle bA, B2Handle bB, B2Vec2 anchor);
};
struct GAMES_KIT_PHYSICS2D_API GearJointDef : B2GearJointDef {
    GearJointDef(B2Handle bA = nullptr, B2Handle bB = nullptr);
};
struct GAMES_KIT_PHYSICS2D_API MouseJointDef : B2MouseJointDef {
    MouseJointDef(B2Handle bA = nullptr, B2Handle bB = nullptr);
};
struct GAMES_KIT_PHYSICS2D_API PrismaticJointDef : B2PrismaticJointDef {
    PrismaticJointDef(B2Handle bA = nullptr, B2Handle bB = nullptr);
    void Initialize(B2Handle bA, B2Handle bB, B2Vec2 anchor, B2Vec2 axis);
};
struct GAMES_KIT_PHYSICS2D_API PulleyJointDef : B2PulleyJointDef {
    PulleyJointDef(B2Handle bA = nullptr, B2Handle bB = nullptr);
    void Initialize(B2Handle bA, B2Handle bB, B2Vec2 groundA, B2Vec2 groundB, B2Vec2 anchorA, B2Vec2 anchorB, float r);
};
struct GAMES_KIT_PHYSICS2D_API RevoluteJointDef : B2RevoluteJointDef {
    RevoluteJointDef(B2Handle bA = nullptr, B2Handle bB = nullptr);
    void Initialize(B2Handle bA, B2Handle bB, B2Vec2 anchor);
};
struct GAMES_KIT_PHYSICS2D_API RopeJointDef : B2RopeJointDef {
    RopeJointDef(B2Handle bA = nullptr, B2Handle bB = nullptr);
};
struct GAMES_KIT_PHYSICS2D_API WeldJointDef : B2WeldJointDef {
    WeldJointDef(B2Handle bA = nullptr, B2Handle bB = nullptr);
    void Initialize(B2Handle bA, B2Handle bB, B2Vec2 anchor);
};
struct GAMES_KIT_PHYSICS2D_API WheelJointDef : B2WheelJointDef {
    WheelJointDef(B2Handle bA = nullptr, B2Handle bB = nullptr);
    void Initialize(B2Handle bA, B2Handle bB, B2Vec2 anchor, B2Vec2 axis);
};

class GAMES_KIT_PHYSICS2D_API B2DJoint : public engine::Component {
public:
    B2DJoint() = default;
    // A copy takes the authored fields only and makes its own native joint when it starts.
    B2DJoint(const B2DJoint& o) : engine::Component(o), other(o.other), collideConnected(o.collideConnected) {}

    // The second object's body (authored).
    engine::Ref<B2DBody> other;
    // Passed on by the revolute joint only.
    bool collideConnected = true;
    // The native joint; stale once either body is destroyed, and then not used again.
    B2Handle joint = nullptr;

    // Starts the joint once: the other body and the other object's joints first, then the own body.
    void Start() override;
    bool Started() const { return started_; }
    // The object's own body component, or null.
    B2DBody* OwnBody();

protected:
    // Makes the native joint in `world` between bodyA (other's) and bodyB (the own); the base makes
    // none.
    virtual B2Handle Init(B2Handle world, B2Handle bodyA, B2Handle bodyB);
    // Whether the kind needs the other body (the mouse joint picks its own).
    virtual bool NeedsOther() const { return true; }
    engine::Vector3 OwnPosition() const;
    engine::Vector3 OtherPosition() const;

private:
    bool started_ = false;
};

class GAMES_KIT_PHYSICS2D_API B2DDistanceJoint : public B2DJoint {
public:
    engine::Vector3 anchor1{0.0f}, anchor2{0.0f};
    float frequencyHz = 0.0f, dampingRatio = 0.0f;

protected:
    B2Handle Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) override;
};

class GAMES_KIT_PHYSICS2D_API B2DFrictionJoint : public B2DJoint {
public:
    engine::Vector3 anchor{0.0f};
    float maxForce = 0.0f, maxTorque = 0.0f;

protected:
    B2Handle Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) override;
};

class GAMES_KIT_PHYSICS2D_API B2DGearJoint : public B2DJoint {
public:
    engine::Ref<B2DJoint> joint1, joint2;
    float ratio = 1.0f;

protected:
    B2Handle Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) override;
};

class GAMES_KIT_PHYSICS2D_API B2DPrismaticJoint : public B2DJoint {
public:
    engine::Vector3 anchor{0.0f}, axis{1.0f, 0.0f, 0.0f};
    bool enableLimit = false;
    float lowerTranslation = 0.0f, upperTranslation = 0.0f;
    bool enableMotor = false;
    float maxMotorForce = 0.0f, motorSpeed = 0.0f;

protected:
    B2Handle Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) override;
};

class GAMES_KIT_PHYSICS2D_API B2DPulleyJoint : public B2DJoint {
public:
    engine::Vector3 groundAnchorA{-1.0f, 1.0f, 0.0f}, groundAnchorB{1.0f, 1.0f, 0.0f};
    engine::Vector3 anchorA{0.0f}, anchorB{0.0f};
    float ratio = 1.0f;

protected:
    B2Handle Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) override;
};

class GAMES_KIT_PHYSICS2D_API B2DRevoluteJoint : public B2DJoint {
public:
    engine::Vector2 anchor{0.0f};
    bool enableLimit = false;
    float lowerAngle = 0.0f, upperAngle = 0.0f; // radians
    bool enableMotor = false;
    float motorSpeed = 0.0f, maxMotorTorque = 0.0f;

protected:
    B2Handle Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) override;
};

class GAMES_KIT_PHYSICS2D_API B2DRopeJoint : public B2DJoint {
public:
    // Authored but not used when the joint is made: the anchors are (-1, 0) and (1, 0) and the
    // length is the objects' distance in the plane.
    engine::Vector3 archorA{-1.0f, 0.0f, 0.0f}, archorB{1.0f, 0.0f, 0.0f};
    float maxLength = 0.0f;

protected:
    B2Handle Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) override;
};

class GAMES_KIT_PHYSICS2D_API B2DWeldJoint : public B2DJoint {
public:
    engine::Vector3 anchor{0.0f};
    float frequencyHz = 0.0f, dampingRatio = 0.0f;

protected:
    B2Handle Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) override;
};

class GAMES_KIT_PHYSICS2D_API B2DWheelJoint : public B2DJoint {
public:
    engine::Vector3 anchor{0.0f}, axis{1.0f, 0.0f, 0.0f};
    bool enableMotor = false;
    float maxMotorTorque = 0.0f, motorSpeed = 0.0f;
    float frequencyHz = 2.0f, dampingRatio = 0.7f;

protected:
    B2Handle Init(B2Handle world, B2Handle bodyA, B2Handle bodyB) override;
};

// Grabs the body under the pointer while the primary button is held (or `other`'s body when set),
// pulling it toward the pointer with a mouse joint from the own body.
class GAMES_KIT_PHYSICS2D_API B2DMouseJoint : public B2DJoint {
public:
    B2DMouseJoint() = default;
    B2DMouseJoint(const B2DMouseJoint& o)
        : B2DJoint(o), maxForce(o.maxForce), frequencyHz(o.frequencyHz), dampingRatio(o.dampingRatio) {}

    float maxForce = 0.0f, frequencyHz = 5.0f, dampingRatio = 0.7f;
    MouseJointDef mjd;

    void Update() override;
    // The world point under the pointer on the plane z = 0, seen by the main camera; false when
    // there is no main camera.
    static bool PointerWorldPoint(B2Vec2& point);

protected:
    bool NeedsOther() const override { return false; }
};

// Turns every descendant of its object so that its local up axis points at its parent, after each
// frame.
class GAMES_KIT_PHYSICS2D_API B2DIK : public engine::Component {
public:
    void LateUpdate() override;
    // Points t at its parent p, then every child of t at t, down the tree.
    static void PointAt(engine::Transform& t, const engine::Transform& p);
};

} // namespace GamesKit
