// 3D joints: a fixed joint and a hinge keep their bodies at distance, a spring pulls back, a
// joint breaks under too much force.
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"

#include <gtest/gtest.h>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

// Ties balls to each other or to the world with 3D joints, runs physics steps, then checks places,
// angles and messages. Only the first test names a connected body; in the others the joint holds
// its ball to the world. Joints are configured before the steps whose results are read.
class JointTest : public PhysicsFixture {
protected:
    Ref<Rigidbody> Ball(const std::string& name, Vector3 p) {
        auto s = Make<SphereCollider>(name, p);
        s->SetRadius(0.25f);
        return s->gameObject()->AddComponent<Rigidbody>();
    }
};

TEST_F(JointTest, AFixedJointHoldsTwoBodiesAtTheirDistance) {
    auto a = Ball("a", {0, 5, 0});
    auto b = Ball("b", {2, 5, 0});
    a->gameObject()->AddComponent<FixedJoint>()->SetConnectedBody(b);
    // Pushed at one end and across the line between the balls, the pair spins as well as falls,
    // which strains the joint.
    b->AddForce({0, 0, 10}, ForceMode::Impulse);
    Steps(50);
    EXPECT_NEAR(glm::distance(a->transform()->position(), b->transform()->position()), 2.0f, 0.03f);
    // Both start at y = 5 and fifty steps of 0.02 s fall only about 5 units, so a shorter run
    // would fail here.
    EXPECT_LT(a->transform()->position().y, 0.0f) << "they fall together";
}

TEST_F(JointTest, AHingeToTheWorldSwingsAtItsRadius) {
    auto bob = Ball("bob", {2, 5, 0});
    auto hinge = bob->gameObject()->AddComponent<HingeJoint>();
    hinge->SetAxis({0, 0, 1});
    hinge->SetAnchor({-2, 0, 0}); // the pivot at (0, 5, 0)
    Steps(30);
    const Vector3 p = bob->transform()->position();
    EXPECT_LT(p.y, 4.5f) << "it swings down";
    EXPECT_NEAR(glm::distance(p, Vector3(0, 5, 0)), 2.0f, 0.02f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f) << "only about its axis";
    EXPECT_LT(hinge->angle(), -10.0f);
}

TEST_F(JointTest, ASpringPullsTheBodyBackTowardsItsAnchor) {
    Physics::SetGravity({0, 0, 0});
    auto a = Ball("a", {0, 0, 0});
    auto spring = a->gameObject()->AddComponent<SpringJoint>();
    spring->SetSpring(50.0f);
    spring->SetDamper(5.0f);
    // This step runs with the ball still at the origin, the place the spring must bring it back
    // to; the move to x = 3 then stretches it.
    Steps(1);
    a->transform()->SetPosition({3, 0, 0});
    Steps(200);
    EXPECT_NEAR(a->transform()->position().x, 0.0f, 0.05f);
}

TEST_F(JointTest, AJointBreaksUnderMoreThanItsBreakForce) {
    auto a = Ball("a", {0, 5, 0});
    auto joint = a->gameObject()->AddComponent<FixedJoint>();
    joint->SetBreakForce(1.0f); // gravity alone pulls with 9.81
    struct Listener : Component {
        int breaks = 0;
        void OnJointBreak(float) override { ++breaks; }
    };
    auto listener = a->gameObject()->AddComponent<Listener>();
    Steps(5);
    EXPECT_EQ(listener->breaks, 1);
    EXPECT_FALSE(joint) << "a broken joint is destroyed";
    // Twenty steps from rest fall only about 0.8; the check below also counts on the speed and
    // height lost since the break in the first five.
    Steps(20);
    EXPECT_LT(a->transform()->position().y, 4.0f) << "free to fall";
}

} // namespace
