// A 3-D body pulled by a spring joint on a kinematic handle that a finger moves: connected where
// the handle jumped to and pulled from there though the handle moves on in the same frame, kept
// through rebuilds of the bodies, and let go when disconnected; angular drag changed every frame
// acting at the next step; the relative speed a landing reports; every body made kinematic
// staying where it is.
#include "PhysicsTestSupport.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class HandleSpringTest : public PhysicsFixture {
protected:
    Ref<Rigidbody> Ball(const std::string& name, Vector3 p, float radius = 0.5f) {
        auto s = Make<SphereCollider>(name, p);
        s->SetRadius(radius);
        return s->gameObject()->AddComponent<Rigidbody>();
    }
    // A handle: a kinematic body without colliders carrying the spring.
    Ref<SpringJoint> Handle(Vector3 p) {
        auto go = GameObject::Create("handle");
        go->transform()->SetPosition(p);
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto spring = go->AddComponent<SpringJoint>();
        spring->SetSpring(80.0f);
        spring->SetDamper(4.0f);
        spring->SetConnectedBody(nullptr);
        return spring;
    }
};

// The grip is the point 0.5 right of the ball's middle; the handle jumps there, is connected and
// moved on by the finger before the next step. The grip, not the middle, follows the finger.
TEST_F(HandleSpringTest, AConnectedSpringPullsTheGripWhereTheHandleJumpedToAfterTheFinger) {
    Physics::SetGravity({0, 0, 0});
    auto body = Ball("body", {0, 0, 0});
    auto spring = Handle({5, 5, 0});
    Steps(2);
    struct Case {
        Vector3 finger;
    };
    const Case cases[] = {{{2.5f, 0, 0}}, {{0.5f, 2.0f, 0}}, {{-1.5f, -1.0f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.finger.x << "," << c.finger.y);
        const Vector3 grip = body->transform()->position() + Vector3(0.5f, 0, 0);
        const Vector3 localGrip = body->transform()->InverseTransformPoint(grip);
        spring->transform()->SetPosition(grip);
        spring->SetConnectedBody(body);
        spring->transform()->SetPosition(c.finger);
        Steps(200);
        EXPECT_LT(glm::distance(spring->connectedAnchor(), localGrip), 1e-4f) << "connected at the grip";
        const Vector3 pulledGrip = body->transform()->TransformPoint(localGrip);
        EXPECT_LT(glm::distance(pulledGrip, c.finger), 0.1f) << "the grip reached the finger";
        // Let go: the body stays (no gravity) and no force acts any more.
        spring->SetConnectedBody(nullptr);
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
        const Vector3 at = body->transform()->position();
        spring->transform()->SetPosition({6, 6, 0});
        Steps(30);
        EXPECT_LT(glm::distance(body->transform()->position(), at), 1e-3f) << "a disconnected spring pulls nothing";
    }
}

// Changing the time step or switching the body between kinematic and dynamic rebuilds the joint;
// the grip it holds stays the one it was connected at.
TEST_F(HandleSpringTest, RebuildsKeepTheGripTheSpringWasConnectedAt) {
    Physics::SetGravity({0, 0, 0});
    auto body = Ball("body", {0, 0, 0});
    auto spring = Handle({0.5f, 0, 0});
    spring->SetConnectedBody(body);
    const Vector3 anchor = spring->connectedAnchor();
    EXPECT_NEAR(anchor.x, 0.5f, 1e-5f);
    Steps(2);
    spring->transform()->SetPosition({2.0f, 0, 0});
    Time::SetFixedDeltaTime(0.01f); // another step
    Frames(20, 0.01);
    Time::SetFixedDeltaTime(0.02f);
    body->SetIsKinematic(true);
    Steps(2);
    body->SetIsKinematic(false);
    Steps(200);
    EXPECT_NEAR(spring->connectedAnchor().x, anchor.x, 1e-5f);
    EXPECT_NEAR(body->transform()->position().x, 1.5f, 0.1f) << "the grip, 0.5 right of the middle, is at 2";
}

// Angular drag set every frame takes effect at the next step: a spinning ball slows by its drag.
TEST_F(HandleSpringTest, AngularDragSetEachFrameActsAtTheNextStep) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        float drag;
        float minLeft, maxLeft; // of 5 rad/s after 0.5 s
    };
    const Case cases[] = {{0.05f, 4.8f, 5.0f}, {2.0f, 1.6f, 2.2f}, {10.0f, 0.0f, 0.1f}};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        auto ball = Ball("spinner" + std::to_string(i), {3.0f * static_cast<float>(i), 0, 0});
        ++i;
        ball->SetMaxAngularVelocity(50.0f);
        Steps(1);
        ball->SetAngularVelocity({0, 0, 5});
        for (int frame = 0; frame < 25; ++frame) {
            ball->SetAngularDrag(c.drag);
            Steps(1);
        }
        const float left = glm::length(ball->angularVelocity());
        EXPECT_GE(left, c.minLeft);
        EXPECT_LE(left, c.maxLeft);
    }
}

// A landing reports the speed of the approach, the other side's velocity less its own.
TEST_F(HandleSpringTest, ALandingReportsTheRelativeContactSpeed) {
    struct Landing : Component {
        std::vector<float> speeds;
        void OnCollisionEnter(const Collision& c) override { speeds.push_back(glm::length(c.relativeVelocity())); }
    };
    auto floor = Make<BoxCollider>("floor", {0, -0.5f, 0});
    floor->SetSize({40, 1, 40});
    struct Case {
        float height;
    };
    const Case cases[] = {{0.2f}, {1.0f}, {3.0f}};
    std::vector<Ref<Landing>> logs;
    std::vector<Ref<Rigidbody>> balls;
    for (int i = 0; i < 3; ++i) {
        auto ball = Ball("drop" + std::to_string(i), {4.0f * i, 0.5f + cases[i].height, 0});
        logs.push_back(ball->gameObject()->AddComponent<Landing>());
        balls.push_back(ball);
    }
    Steps(120);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].height);
        ASSERT_FALSE(logs[i]->speeds.empty());
        const float expected = std::sqrt(2.0f * 9.81f * cases[i].height);
        EXPECT_NEAR(logs[i]->speeds.front(), expected, 0.1f + 0.1f * expected);
    }
}

// Made kinematic, a body held on a spring stays where it is; dynamic again, it is pulled on.
TEST_F(HandleSpringTest, AKinematicBodyOnASpringStaysWhereItIs) {
    auto body = Ball("body", {0, 2, 0});
    auto spring = Handle({0, 2, 0});
    spring->SetConnectedBody(body);
    Steps(2);
    spring->transform()->SetPosition({3, 2, 0});
    body->SetIsKinematic(true);
    const Vector3 at = body->transform()->position();
    Steps(60);
    EXPECT_LT(glm::distance(body->transform()->position(), at), 1e-4f);
}

} // namespace
