// Joint components: lengths and anchors taken from the objects (3-4-5, a rope of 2 with its fixed
// anchors, a revolute pin beside its object), the pulley's and revolute's collide flags, a spring
// swinging at its frequency, chains starting from their far end, missing partners logged, the mouse
// grab (nothing on empty space, a joint while held, none after release), and chain pointing.
#include "games/kit/physics2d/B2DJoint.h"
#include "games/kit/physics2d/tests/Physics2DFixture.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GamesKit {
namespace {

using testing::Physics2DFixture;
using Physics2DJoints = Physics2DFixture;

template <class J>
engine::Ref<J> Join(const engine::Ref<B2DBody>& own, const engine::Ref<B2DBody>& other) {
    auto j = own->gameObject()->AddComponent<J>();
    j->other = other;
    return j;
}

TEST_F(Physics2DJoints, LengthsAnchorsAndCollideFlagsComeFromTheObjects) {
    auto world = MakeWorld();
    auto a = MakeBody("a", 0, 0, B2_STATIC_BODY);
    auto b = MakeBody("b", 3, 4, B2_DYNAMIC_BODY);
    auto c = MakeBody("c", 0, 2, B2_DYNAMIC_BODY);
    auto d = MakeBody("d", 2, 1, B2_DYNAMIC_BODY);

    // 3-4-5, whatever the anchors.
    auto distance = Join<B2DDistanceJoint>(b, a);
    distance->anchor1 = {0.3f, 0.1f, 0};
    distance->anchor2 = {-0.2f, 0.4f, 0};
    distance->Start();
    EXPECT_NEAR(Box2DApi::DistanceJointGetLength(distance->joint), 5.0f, 1e-5f);
    EXPECT_FALSE(Box2DApi::JointGetCollideConnected(distance->joint));

    // A rope of 2 with the anchors (-1, 0) and (1, 0), whatever was authored.
    auto rope = Join<B2DRopeJoint>(c, a);
    rope->maxLength = 9;
    rope->archorA = {5, 5, 0};
    rope->Start();
    EXPECT_NEAR(Box2DApi::RopeJointGetMaxLength(rope->joint), 2.0f, 1e-5f);
    B2Vec2 la{}, lb{};
    Box2DApi::RopeJointGetLocalAnchorA(rope->joint, &la);
    Box2DApi::RopeJointGetLocalAnchorB(rope->joint, &lb);
    EXPECT_EQ(la.x, -1.0f);
    EXPECT_EQ(lb.x, 1.0f);
    EXPECT_EQ(Box2DApi::JointGetType(rope->joint), B2_ROPEJOINT);

    // A revolute pin at the own object's position plus its anchor; it passes its collide flag on.
    auto revolute = Join<B2DRevoluteJoint>(d, a);
    revolute->anchor = {0.5f, 0};
    revolute->Start();
    B2Vec2 pin{};
    Box2DApi::JointGetAnchorA(revolute->joint, &pin);
    EXPECT_NEAR(pin.x, 2.5f, 1e-5f);
    EXPECT_NEAR(pin.y, 1.0f, 1e-5f);
    EXPECT_TRUE(Box2DApi::JointGetCollideConnected(revolute->joint));

    // The pulley keeps collideConnected on whatever the component says.
    auto pulley = Join<B2DPulleyJoint>(c, d);
    pulley->collideConnected = false;
    pulley->anchorA = {2, 1, 0};
    pulley->anchorB = {0, 2, 0};
    pulley->Start();
    ASSERT_NE(pulley->joint, nullptr);
    EXPECT_TRUE(Box2DApi::JointGetCollideConnected(pulley->joint));
    EXPECT_NEAR(Box2DApi::PulleyJointGetLengthA(pulley->joint), std::hypot(3.0f, 0.0f), 1e-4f);

    // The records' defaults.
    EXPECT_TRUE(PulleyJointDef().collideConnected);
    EXPECT_EQ(DistanceJointDef().length, 1.0f);
    EXPECT_EQ(MouseJointDef().frequencyHz, 5.0f);
    EXPECT_EQ(WheelJointDef().dampingRatio, 0.7f);
    EXPECT_EQ(RopeJointDef().localAnchorA.x, -1.0f);
}

TEST_F(Physics2DJoints, ASpringSwingsAtItsFrequency) {
    for (float hz : {1.0f, 2.0f}) {
        SCOPED_TRACE(hz);
        auto world = MakeWorld();
        world->Gravity = {0, 0};
        Box2DApi::SetGravity(world->World(), {0, 0});
        auto anchor = MakeBody("anchor", 0, 0, B2_STATIC_BODY);
        auto bob = MakeBody("bob", 3, 0, B2_DYNAMIC_BODY);
        auto spring = Join<B2DDistanceJoint>(bob, anchor);
        spring->frequencyHz = hz;
        spring->Start();
        EXPECT_NEAR(Box2DApi::DistanceJointGetFrequency(spring->joint), hz, 1e-6f);
        Box2DApi::SetTransform(bob->body, {3.5f, 0}, 0);
        // Time between the first and the third crossing of the rest length: one period.
        std::vector<float> crossings;
        float last = 0.5f;
        for (int i = 1; i <= 600 && crossings.size() < 3; ++i) {
            world->FixedUpdate();
            B2Vec2 p{};
            Box2DApi::GetPosition(bob->body, &p);
            const float off = p.x - 3.0f;
            if ((off < 0) != (last < 0)) crossings.push_back(i / 60.0f);
            last = off;
        }
        ASSERT_EQ(crossings.size(), 3u);
        EXPECT_NEAR(crossings[2] - crossings[0], 1.0f / hz, 0.05f / hz);
        engine::Object::DestroyImmediate(world->gameObject());
    }
}

TEST_F(Physics2DJoints, AChainStartsFromItsFarEndAndMissingPartnersLog) {
    auto world = MakeWorld();
    auto a = MakeBody("a", 0, 0, B2_STATIC_BODY);
    auto b = MakeBody("b", 1, 0, B2_DYNAMIC_BODY);
    auto c = MakeBody("c", 2, 0, B2_DYNAMIC_BODY);
    auto far = Join<B2DRevoluteJoint>(b, a);
    auto near = Join<B2DDistanceJoint>(c, b);
    near->Start();
    ASSERT_TRUE(far->Started());
    ASSERT_NE(far->joint, nullptr);
    ASSERT_NE(near->joint, nullptr);
    // The library numbers its handles in the order it makes them.
    EXPECT_LT(reinterpret_cast<uintptr_t>(far->joint), reinterpret_cast<uintptr_t>(near->joint));
    const B2Handle before = far->joint;
    far->Start();
    EXPECT_EQ(far->joint, before);

    auto loose = Join<B2DWeldJoint>(c, engine::Ref<B2DBody>());
    loose->Start();
    EXPECT_EQ(loose->joint, nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Joint on 'c': no other body"), 1);
    auto gear = Join<B2DGearJoint>(c, b);
    gear->joint1 = far;
    gear->Start();
    EXPECT_EQ(gear->joint, nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "a geared joint made nothing"), 1);
    auto bodiless = engine::GameObject::Create("bodiless")->AddComponent<B2DFrictionJoint>();
    bodiless->other = a;
    bodiless->Start();
    EXPECT_EQ(bodiless->joint, nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Joint on 'bodiless': no B2DBody"), 1);

    // Destroying a body takes its joints: the kept handles are refused, not followed.
    engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(Box2DApi::JointGetType(near->joint), 0);
}

class Physics2DMouse : public Physics2DFixture {
protected:
    void SetUp() override {
        Physics2DFixture::SetUp();
        engine::Input::Install();
    }
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1);
    }
};

TEST_F(Physics2DMouse, APressGrabsTheBodyUnderThePointerUntilRelease) {
    auto world = MakeWorld();
    auto camGo = engine::GameObject::Create("camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    auto ground = MakeBody("ground", 0, -20, B2_STATIC_BODY, 0, 0.0f);
    auto mouse = ground->gameObject()->AddComponent<B2DMouseJoint>();
    mouse->maxForce = 1000;
    auto box = MakeBody("box", 10, 0, B2_DYNAMIC_BODY);
    box->gameObject()->transform()->SetPosition({10, 0, 0});
    const int cx = engine::Screen::width() / 2, cy = engine::Screen::height() / 2;

    // On empty space: nothing, and the move and release after it do nothing.
    Frame({engine::testing::MouseMove(cx, cy), engine::testing::MouseDown(cx, cy)});
    EXPECT_EQ(mouse->joint, nullptr);
    Frame({engine::testing::MouseMove(cx + 20, cy)});
    Frame({engine::testing::MouseUp(cx + 20, cy)});
    EXPECT_EQ(mouse->joint, nullptr);

    // Over the box: a joint from the press to the release, its target following the pointer.
    camGo->transform()->SetPosition({10, 0, -10});
    Frame({engine::testing::MouseMove(cx, cy), engine::testing::MouseDown(cx, cy)});
    ASSERT_NE(mouse->joint, nullptr);
    EXPECT_EQ(Box2DApi::JointGetType(mouse->joint), B2_MOUSEJOINT);
    EXPECT_EQ(Box2DApi::JointGetBodyB(mouse->joint), box->body);
    EXPECT_NEAR(Box2DApi::MouseJointGetMaxForce(mouse->joint), 1000 * Box2DApi::GetMass(box->body), 1e-2f);
    B2Vec2 before{}, after{};
    Box2DApi::MouseJointGetTarget(mouse->joint, &before);
    Frame({engine::testing::MouseMove(cx + 40, cy)});
    Box2DApi::MouseJointGetTarget(mouse->joint, &after);
    EXPECT_GT(after.x, before.x);
    Frame({engine::testing::MouseUp(cx + 40, cy)});
    EXPECT_EQ(mouse->joint, nullptr);
}

TEST_F(Physics2DJoints, ChainPointingTurnsEachDescendantsUpAtItsParent) {
    auto root = engine::GameObject::Create("root");
    root->AddComponent<B2DIK>();
    auto child = engine::GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    child->transform()->SetPosition({1, 0, 0});
    auto grandchild = engine::GameObject::Create("grandchild");
    grandchild->transform()->SetParent(child->transform());
    grandchild->transform()->SetPosition({1, 1, 0});
    Frames(1);
    // Turning a parent carries its subtree along; each up axis still ends pointing at the parent.
    for (auto* t : {child->transform().get(), grandchild->transform().get()}) {
        const engine::Vector3 up = t->up();
        engine::Vector3 toParent = t->parent()->position() - t->position();
        toParent /= std::sqrt(toParent.x * toParent.x + toParent.y * toParent.y);
        EXPECT_NEAR(up.x, toParent.x, 1e-4f) << t->gameObject()->name();
        EXPECT_NEAR(up.y, toParent.y, 1e-4f) << t->gameObject()->name();
    }
    EXPECT_NEAR(child->transform()->up().x, -1.0f, 1e-4f);
}

} // namespace
} // namespace GamesKit
