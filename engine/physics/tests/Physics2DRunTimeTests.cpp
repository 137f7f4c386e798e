// 2D bodies changed while the world runs: springs tied to a kinematic anchor and cut again, bodies
// switched between kinematic and dynamic, a collider's own material and a shared one changed in
// play, colliders switched on and off inside a trigger, and forces pushed at a point from a
// trigger's stay.
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using physics_test::MessageLog;
using physics_test::PhysicsFixture;

namespace {

class Physics2DRunTimeTest : public PhysicsFixture {
protected:
    Ref<Rigidbody2D> Ball(const std::string& name, Vector3 p, float radius = 0.25f) {
        auto c = Make<CircleCollider2D>(name, p);
        c->SetRadius(radius);
        return c->gameObject()->AddComponent<Rigidbody2D>();
    }
    static Vector2 At(const Ref<Rigidbody2D>& b) { return Vector2(b->transform()->position()); }
    static float Distance(const Ref<Rigidbody2D>& a, const Ref<Rigidbody2D>& b) { return glm::distance(At(a), At(b)); }
    // A floor whose top is at y 0.
    void Floor() { Make<BoxCollider2D>("floor", {0, -0.5f, 0})->SetSize({40, 1}); }
};

// A held thing on a spring to a kinematic hand: tied on at run time it follows the hand as the hand
// moves; cut in each of the ways a game cuts it, it falls free; tied on again it comes back.
TEST_F(Physics2DRunTimeTest, ASpringTiedToAKinematicAnchorAtRunTimeFollowsItAndFallsWhenCut) {
    struct Case {
        const char* cut;
        std::function<void(Ref<SpringJoint2D>&)> apply;
        bool reconnects; // the same joint can tie it on again
    } cases[] = {
        {"joint switched off", [](Ref<SpringJoint2D>& j) { j->SetEnabled(false); }, true},
        {"joint destroyed", [](Ref<SpringJoint2D>& j) { Object::DestroyImmediate(j); }, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.cut);
        auto hand = Ball("hand", {0, 5, 0}, 0.1f);
        hand->SetBodyType(RigidbodyType2D::Kinematic);
        auto held = Ball("held", {3, 5, 0});
        Steps(10);
        EXPECT_LT(At(held).y, 5.0f) << "free, it falls";
        EXPECT_EQ(At(hand), Vector2(0, 5)) << "a kinematic body does not fall";

        // (a spring only pulls along itself: the air's drag takes the swing round the hand away, as
        // a held thing's drag does in the game)
        held->SetDrag(5.0f);
        auto spring = held->gameObject()->AddComponent<SpringJoint2D>();
        spring->SetConnectedBody(hand);
        spring->SetDistance(0.005f);
        spring->SetFrequency(5.0f);
        spring->SetDampingRatio(1.0f);
        for (int i = 0; i < 100; ++i) {
            hand->MovePosition(At(hand) + Vector2(0.02f, 0.0f));
            Steps(1);
        }
        EXPECT_NEAR(At(hand).x, 2.0f, 1e-3f) << "the hand moved as told, undisturbed by the spring";
        EXPECT_LT(Distance(hand, held), 0.5f) << "the spring keeps it near the moving hand";

        const float before = At(held).y;
        c.apply(spring);
        Steps(30);
        EXPECT_LT(At(held).y, before - 0.5f) << "cut loose, it falls";
        if (c.reconnects) {
            spring->SetEnabled(true);
            Steps(100);
            EXPECT_LT(Distance(hand, held), 0.5f) << "tied on again, it comes back to the hand";
            // Tied to another hand instead.
            auto other = Ball("other hand", {-3, 5, 0}, 0.1f);
            other->SetBodyType(RigidbodyType2D::Kinematic);
            spring->SetConnectedBody(other);
            Steps(100);
            EXPECT_LT(Distance(other, held), 0.5f);
            EXPECT_GT(Distance(hand, held), 2.0f);
            Object::DestroyImmediate(other->gameObject());
        }
        Object::DestroyImmediate(held->gameObject());
        Object::DestroyImmediate(hand->gameObject());
        Steps(1);
    }
    // The hand taken away while the spring holds: nothing breaks, the held thing is left alone.
    auto hand = Ball("hand", {0, 5, 0}, 0.1f);
    hand->SetBodyType(RigidbodyType2D::Kinematic);
    auto held = Ball("held", {0.5f, 5, 0});
    auto spring = held->gameObject()->AddComponent<SpringJoint2D>();
    spring->SetConnectedBody(hand);
    Steps(5);
    Object::DestroyImmediate(hand->gameObject());
    Steps(30);
    EXPECT_TRUE(std::isfinite(At(held).y));
}

// Picked up, a thing turns kinematic and stays where the finger holds it; let go, dynamic again, it
// falls; a speed given while kinematic carries it on without gravity; a kinematic body is not pushed.
TEST_F(Physics2DRunTimeTest, KinematicAndDynamicSwitchInPlay) {
    auto body = Ball("body", {0, 5, 0});
    Steps(10);
    const float falling = body->velocity().y;
    EXPECT_LT(falling, -1.0f);

    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({0, 0});
    const Vector2 held = At(body);
    Steps(30);
    EXPECT_EQ(At(body), held) << "kinematic: no gravity";
    EXPECT_TRUE(body->isKinematic());

    body->MovePosition({1, 6});
    Steps(1);
    EXPECT_NEAR(At(body).x, 1.0f, 1e-4f);
    EXPECT_NEAR(At(body).y, 6.0f, 1e-4f);

    body->SetVelocity({2, 0});
    Steps(25);
    EXPECT_NEAR(At(body).x, 2.0f, 0.01f) << "a kinematic body keeps the speed it is given";
    EXPECT_NEAR(At(body).y, 6.0f, 1e-4f);

    // A dynamic ball thrown at the kinematic body bounces off it; the kinematic body stays on its way.
    body->SetVelocity({0, 0});
    auto thrown = Ball("thrown", {At(body).x - 2, 6, 0});
    thrown->SetGravityScale(0.0f);
    thrown->SetVelocity({10, 0});
    const Vector2 still = At(body);
    Steps(30);
    EXPECT_EQ(At(body), still);
    EXPECT_LT(thrown->velocity().x, 1.0f) << "it was stopped by the kinematic body";

    body->SetIsKinematic(false);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    Steps(10);
    EXPECT_LT(At(body).y, still.y - 0.2f) << "dynamic again, it falls";
}

// A fly's own material: bouncy balls sharing one material; one asks for its own copy and loses its
// bounce; the shared one changed in play changes the others' bounce at once.
TEST_F(Physics2DRunTimeTest, AColliderOwnMaterialTouchesOnlyItAndASharedMaterialChangedInPlayTakesEffect) {
    Physics2D::SetGravity({0, -10});
    Floor();
    auto bouncy = MakeRef<PhysicsMaterial2D>("Bouncy");
    bouncy->SetBounciness(1.0f);
    bouncy->SetFriction(0.0f);
    std::vector<Ref<Rigidbody2D>> balls;
    std::vector<Ref<CircleCollider2D>> colliders;
    for (int i = 0; i < 3; ++i) {
        auto ball = Ball("ball" + std::to_string(i), {-4.0f + 4.0f * i, 2, 0});
        auto collider = ball->GetComponent<CircleCollider2D>();
        collider->SetSharedMaterial(bouncy);
        balls.push_back(ball);
        colliders.push_back(collider);
    }
    Steps(1);

    auto own = colliders[0]->material();
    ASSERT_TRUE(own);
    EXPECT_NE(own.get(), bouncy.get());
    EXPECT_EQ(own->name(), "Bouncy (Instance)");
    EXPECT_EQ(own->bounciness(), 1.0f) << "the copy starts as the shared one";
    EXPECT_EQ(colliders[0]->material().get(), own.get()) << "one copy, made once";
    own->SetBounciness(0.0f);
    EXPECT_EQ(colliders[1]->bounciness(), 1.0f);

    // Falling 1.75 units the balls land after about 0.6 s; let them bounce once.
    Steps(50);
    EXPECT_LT(At(balls[0]).y, 0.3f) << "no bounce: it lies on the floor";
    for (int i = 1; i < 3; ++i) EXPECT_GT(At(balls[i]).y, 0.6f) << i << " bounces back up";

    // The shared material loses its bounce in play: the next landing stays down.
    bouncy->SetBounciness(0.0f);
    Steps(150);
    for (int i = 1; i < 3; ++i) EXPECT_LT(At(balls[i]).y, 0.3f) << i;

    // And bouncy again, given back to the first ball as its shared material: it bounces once more.
    bouncy->SetBounciness(1.0f);
    colliders[0]->SetSharedMaterial(bouncy);
    EXPECT_EQ(colliders[0]->sharedMaterial().get(), bouncy.get());
    balls[0]->transform()->SetPosition({-4, 2, 0});
    balls[0]->SetVelocity({0, 0});
    Steps(50);
    EXPECT_GT(At(balls[0]).y, 0.6f);

    // A collider without a material gets a default copy of its own.
    auto plain = Ball("plain", {10, 5, 0})->GetComponent<CircleCollider2D>();
    auto copy = plain->material();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Default Material 2D (Instance)");
    EXPECT_FLOAT_EQ(copy->friction(), 0.4f);
}

// A collider switched off inside a trigger leaves it (one exit, on both sides) and one switched on
// inside enters it (one enter), however it is switched.
TEST_F(Physics2DRunTimeTest, AColliderSwitchedOnOrOffInsideATriggerEntersOrLeavesIt) {
    Physics2D::SetGravity({0, 0});
    struct Case {
        const char* how;
        std::function<void(const Ref<Collider2D>&, bool)> set;
    } cases[] = {
        {"collider enabled", [](const Ref<Collider2D>& c, bool on) { c->SetEnabled(on); }},
        {"object active", [](const Ref<Collider2D>& c, bool on) { c->gameObject()->SetActive(on); }},
        {"body simulated",
         [](const Ref<Collider2D>& c, bool on) { c->gameObject()->GetComponent<Rigidbody2D>()->SetSimulated(on); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto zone = Make<BoxCollider2D>("zone", {0, 0, 0});
        zone->SetSize({4, 4});
        zone->SetIsTrigger(true);
        auto zoneLog = zone->gameObject()->AddComponent<MessageLog>();
        auto ball = Ball("ball", {0, 0, 0});
        auto collider = ball->GetComponent<CircleCollider2D>();
        Ref<Collider2D> asCollider = collider;
        auto ballLog = ball->gameObject()->AddComponent<MessageLog>();
        Steps(3);
        c.set(asCollider, false);
        Steps(3);
        c.set(asCollider, true);
        Steps(3);
        const std::vector<std::string> expected{"trigger-enter ball", "trigger-stay ball x2", "trigger-exit ball",
                                                "trigger-enter ball", "trigger-stay ball x2"};
        EXPECT_EQ(zoneLog->Summary(), expected);
        std::vector<std::string> fromBall;
        for (auto line : expected) fromBall.push_back(line.replace(line.find("ball"), 4, "zone"));
        if (std::string(c.how) == "object active") {
            // (a switched-off object hears nothing: its exit goes to the zone only)
            fromBall.erase(fromBall.begin() + 2);
        }
        EXPECT_EQ(ballLog->Summary(), fromBall);
        Object::DestroyImmediate(zone->gameObject());
        Object::DestroyImmediate(ball->gameObject());
        Steps(1);
    }
}

// A trigger's stay pushes what is inside at a point off its middle: once a step it speeds the body
// along the force and turns it the way the lever says.
class PushAtPoint2D : public Component {
public:
    Vector2 force{0.0f}, offset{0.0f};
    int stays = 0;
    void OnTriggerStay2D(const Ref<Collider2D>& other) override {
        ++stays;
        if (auto body = other->attachedRigidbody())
            body->AddForceAtPosition(force, body->position() + offset, ForceMode2D::Force);
    }
};

TEST_F(Physics2DRunTimeTest, ATriggerStayPushesAtAPointAndTurnsTheBody) {
    Physics2D::SetGravity({0, 0});
    struct Case {
        Vector2 force, offset;
        float turnSign; // of the angular velocity: + counter-clockwise
    } cases[] = {
        {{10, 0}, {0, 0.2f}, -1.0f}, // pushed right above the middle: turns clockwise
        {{10, 0}, {0, -0.2f}, 1.0f},
        {{0, 10}, {0.2f, 0}, 1.0f},
        {{10, 0}, {0, 0}, 0.0f}, // at the middle: no turn
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.force.x) + "," + std::to_string(c.force.y) + " at " + std::to_string(c.offset.x) +
                     "," + std::to_string(c.offset.y));
        auto zone = Make<BoxCollider2D>("zone", {0, 0, 0});
        zone->SetSize({40, 40});
        zone->SetIsTrigger(true);
        auto push = zone->gameObject()->AddComponent<PushAtPoint2D>();
        push->force = c.force;
        push->offset = c.offset;
        auto ball = Ball("ball", {0, 0, 0});
        Steps(11);
        EXPECT_EQ(push->stays, 10) << "one stay a step after the enter";
        const Vector2 v = ball->velocity();
        const Vector2 along = glm::normalize(c.force);
        // F/m over the 9 steps after the first 9 stays (the tenth stay's push acts in the next step).
        EXPECT_NEAR(glm::dot(v, along), glm::length(c.force) / ball->mass() * 0.02f * 9, 0.01f);
        const float w = ball->angularVelocity();
        if (c.turnSign == 0.0f) {
            EXPECT_NEAR(w, 0.0f, 1e-3f);
        } else {
            EXPECT_GT(w * c.turnSign, 10.0f);
        }
        Object::DestroyImmediate(zone->gameObject());
        Object::DestroyImmediate(ball->gameObject());
        Steps(1);
    }
}

} // namespace
