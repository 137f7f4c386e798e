// 2D joints: distance, hinge, spring, fixed, target, slider and wheel joints hold their bodies as
// they should, and a joint breaks under too much force.
#include "PhysicsTestSupport.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

#include <gtest/gtest.h>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

// Builds small balls in a 2D world, ties them with joints, runs physics steps and checks where the
// bodies end up. Ball makes the bodies and Distance gives the gap between two of them; a step is
// 0.02 s, so fifty make a second. Each part sets up its joint before stepping, since the checks
// read the state the steps leave behind.
class Joint2DTest : public PhysicsFixture {
protected:
    Ref<Rigidbody2D> Ball(const std::string& name, Vector3 p) {
        auto c = Make<CircleCollider2D>(name, p);
        c->SetRadius(0.25f);
        return c->gameObject()->AddComponent<Rigidbody2D>();
    }
    static float Distance(const Ref<Rigidbody2D>& a, const Ref<Rigidbody2D>& b) {
        return glm::distance(Vector2(a->transform()->position()), Vector2(b->transform()->position()));
    }
};

TEST_F(Joint2DTest, ADistanceJointKeepsTwoBodiesAtDistance) {
    auto a = Ball("a", {0, 5, 0});
    auto b = Ball("b", {2, 5, 0});
    a->SetBodyType(RigidbodyType2D::Static);
    // No distance is set, so the 2 units between the starting places are the length the joint must
    // keep.
    auto joint = b->gameObject()->AddComponent<DistanceJoint2D>();
    joint->SetConnectedBody(a);
    Steps(60);
    EXPECT_NEAR(Distance(a, b), 2.0f, 0.01f);
    EXPECT_LT(b->transform()->position().y, 4.5f) << "it swings down on its rope";

    joint->SetMaxDistanceOnly(true);
    joint->SetDistance(3.0f);
    // Only 0.5 from a and with its swing speed cleared, b falls some 0.004 in one step, so a
    // reading under 1 shows that the joint no longer forces its length. Later the fall draws it
    // taut at 3.
    b->transform()->SetPosition({0.5f, 5, 0});
    b->SetVelocity({0, 0});
    Steps(1);
    EXPECT_LT(Distance(a, b), 1.0f) << "slack inside the maximum";
    Steps(100);
    EXPECT_NEAR(Distance(a, b), 3.0f, 0.02f);
}

TEST_F(Joint2DTest, AHingeToTheWorldSwingsAboutItsAnchor) {
    auto bob = Ball("bob", {2, 5, 0});
    auto hinge = bob->gameObject()->AddComponent<HingeJoint2D>();
    // The anchor is relative to the bob: (2, 5) + (-2, 0) puts the pivot at (0, 5).
    hinge->SetAnchor({-2, 0});
    Steps(30);
    EXPECT_NEAR(glm::distance(Vector2(bob->transform()->position()), Vector2(0, 5)), 2.0f, 0.01f);
    EXPECT_LT(bob->transform()->position().y, 4.5f);
    EXPECT_LT(hinge->jointAngle(), -10.0f) << "turning clockwise as it falls";

    auto limited = Ball("limited", {12, 5, 0});
    auto stop = limited->gameObject()->AddComponent<HingeJoint2D>();
    stop->SetAnchor({-2, 0});
    stop->SetUseLimits(true);
    // Degrees from the starting pose: the ball may fall by 30 and not rise. Swinging freely it
    // would be far past -30 at some point in the hundred steps.
    stop->SetLimits({-30.0f, 0.0f});
    Steps(100);
    // Box2D lets a limit give by up to its angular slop of two degrees.
    EXPECT_GT(stop->jointAngle(), -32.0f);
    EXPECT_LT(stop->jointAngle(), -25.0f);
}

TEST_F(Joint2DTest, SpringsTargetsSlidersWheelsAndWelds) {
    // Without gravity the parts of this test can share one world: the groups stand apart along x
    // and move only by their own joints and speeds.
    Physics2D::SetGravity({0, 0});
    auto anchor = Ball("anchor", {0, 0, 0});
    anchor->SetBodyType(RigidbodyType2D::Static);
    auto sprung = Ball("sprung", {1, 0, 0});
    auto spring = sprung->gameObject()->AddComponent<SpringJoint2D>();
    spring->SetConnectedBody(anchor);
    spring->SetFrequency(2.0f);
    spring->SetDampingRatio(1.0f);
    Steps(1);
    // Moved only after a step at the starting gap of 1, the length the spring must return to. A
    // damping ratio of 1 is critical, so it closes in without swinging.
    sprung->transform()->SetPosition({3, 0, 0});
    Steps(150);
    EXPECT_NEAR(Distance(anchor, sprung), 1.0f, 0.02f) << "back at its rest distance";

    auto pulled = Ball("pulled", {5, 0, 0});
    auto target = pulled->gameObject()->AddComponent<TargetJoint2D>();
    target->SetTarget({5, 3});
    Steps(150);
    EXPECT_NEAR(pulled->transform()->position().y, 3.0f, 0.02f);

    auto slider = Ball("slider", {10, 0, 0});
    auto slide = slider->gameObject()->AddComponent<SliderJoint2D>();
    slide->SetAngle(0.0f); // along x
    // The joint must cancel the y part and leave x alone, so one second takes the ball from 10 to
    // about 11.
    slider->SetVelocity({1, 1});
    Steps(50);
    EXPECT_NEAR(slider->transform()->position().y, 0.0f, 1e-3f);
    EXPECT_GT(slider->transform()->position().x, 10.5f);
    EXPECT_GT(slide->jointTranslation(), 0.5f);

    auto car = Ball("car", {20, 0, 0});
    auto wheel = Ball("wheel", {20, -1, 0});
    auto axle = wheel->gameObject()->AddComponent<WheelJoint2D>();
    axle->SetConnectedBody(car);
    axle->SetUseMotor(true);
    axle->SetMotor({180.0f, 1000.0f});
    Steps(50);
    EXPECT_NEAR(std::fabs(axle->jointSpeed()), 180.0f, 5.0f);
    EXPECT_NEAR(Distance(car, wheel), 1.0f, 0.05f);

    auto left = Ball("left", {30, 0, 0});
    auto right = Ball("right", {31, 0, 0});
    left->gameObject()->AddComponent<FixedJoint2D>()->SetConnectedBody(right);
    // Only right is pushed, so left has to be drawn along; the pair may spin, which is why the gap
    // is checked.
    right->SetVelocity({0, 2});
    Steps(50);
    EXPECT_NEAR(Distance(left, right), 1.0f, 0.01f);
}

TEST_F(Joint2DTest, AJointBreaksUnderMoreThanItsBreakForce) {
    auto bob = Ball("bob", {0, 5, 0});
    auto hinge = bob->gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetBreakForce(1.0f); // gravity pulls with 9.81
    struct Listener : Component {
        int breaks = 0;
        void OnJointBreak2D(const Ref<Joint2D>&) override { ++breaks; }
    };
    // On the joint's own object, to hear its message; a count also catches a second one.
    auto listener = bob->gameObject()->AddComponent<Listener>();
    Steps(5);
    EXPECT_EQ(listener->breaks, 1);
    EXPECT_FALSE(hinge);
    Steps(30);
    EXPECT_LT(bob->transform()->position().y, 4.0f);
}

} // namespace
