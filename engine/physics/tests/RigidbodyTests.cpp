// 3D bodies stepped in the fixed step: falling and landing with collision messages, triggers,
// kinematic moves, forces, constraints, layer filtering, and a golden check of a small stack.
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;
using physics_test::MessageLog;
using physics_test::PhysicsFixture;

namespace {

// Builds small 3D scenes, runs them through the fixture's fixed steps and compares the resulting
// positions, velocities, messages and ray hits with figures worked out by hand. The two helpers
// supply a static floor and dynamic boxes, and a test changes those objects, calls Steps and only
// then reads the outcome, since motion and contacts come from stepping. Gravity, the layer matrix
// and the scene itself are shared through the static Physics interface, so the order of changes
// and steps within a test matters. The last test resets that shared state itself, to run one scene
// several times.
class RigidbodyTest : public PhysicsFixture {
protected:
    // A 10 x 1 x 10 static floor whose top is at y = 0.
    Ref<BoxCollider> Floor() {
        // A height of 1 around y = -0.5 spans -1 to 0, so a unit box at rest on this floor has its
        // centre at y = 0.5, the figure the resting checks use.
        auto floor = Make<BoxCollider>("floor", {0, -0.5f, 0});
        floor->SetSize({10, 1, 10});
        return floor;
    }
    // Returns the body rather than the collider; tests reach the object, for its layer or a
    // message log, through gameObject(). The box keeps its default size, one unit per side.
    Ref<Rigidbody> Crate(const std::string& name, Vector3 position) {
        auto box = Make<BoxCollider>(name, position);
        return box->gameObject()->AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, AFallingBodyLandsOnAStaticBoxWithEnterStayAndExitOnce) {
    auto floor = Floor();
    auto floorLog = floor->gameObject()->AddComponent<MessageLog>();
    auto crate = Crate("crate", {0, 3, 0});
    auto log = crate->gameObject()->AddComponent<MessageLog>();

    // Falling the 2.5 units to rest takes about 0.7 seconds, or 36 steps; the remaining steps let
    // the crate settle and gather stay messages.
    Steps(100);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f) << "resting on the floor";
    EXPECT_NEAR(crate->velocity().y, 0.0f, 0.05f);
    ASSERT_FALSE(log->lines.empty());
    EXPECT_EQ(log->lines.front(), "enter floor");
    auto summary = log->Summary();
    ASSERT_EQ(summary.size(), 2u);
    // rfind with start 0 can match only at the beginning, so this is a prefix test; the number of
    // stays after the x is left open because it depends on the step of the landing.
    EXPECT_EQ(summary[1].rfind("stay floor x", 0), 0u);
    EXPECT_EQ(floorLog->lines.front(), "enter crate") << "both sides hear of it";

    // Lifted away, it leaves once.
    crate->transform()->SetPosition({0, 5, 0});
    // The crate must start from rest here: with its bottom at 4.5 it cannot reach the floor again
    // within two steps, so the only new message can be the exit.
    crate->SetVelocity({0, 0, 0});
    Steps(2);
    summary = log->Summary();
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary.back(), "exit floor");
}

TEST_F(RigidbodyTest, EnterMessagesCarryTheApproachAndTheContacts) {
    Floor();
    auto crate = Crate("crate", {0, 1, 0});
    // Copies the values out during the callback, so that the test can read them after the steps
    // without holding on to the collision object.
    struct Probe : Component {
        Vector3 velocity{0.0f}, normal{0.0f};
        int contacts = 0;
        void OnCollisionEnter(const Collision& c) override {
            velocity = c.relativeVelocity();
            contacts = c.contactCount();
            // Contact 0 exists only if the count is above zero; without one the normal stays zero
            // and the check on it fails.
            if (contacts) normal = c.GetContact(0).normal();
        }
    };
    auto probe = crate->gameObject()->AddComponent<Probe>();
    Steps(50);
    // The relative velocity is the other object's minus the receiver's. After a fall of 0.5 units
    // the crate moves at about -3, so it sees the resting floor approach at about +3.
    EXPECT_GT(probe->velocity.y, 1.0f) << "the floor comes up towards the falling crate";
    EXPECT_GT(probe->contacts, 0);
    EXPECT_NEAR(probe->normal.y, 1.0f, 1e-3f) << "pointing from the floor to the crate";
}

TEST_F(RigidbodyTest, TriggersReportOverlapsAndDoNotStopBodies) {
    auto zone = Make<BoxCollider>("zone", {0, 2, 0});
    zone->SetSize({4, 1, 4});
    zone->SetIsTrigger(true);
    auto zoneLog = zone->gameObject()->AddComponent<MessageLog>();
    auto ball = Make<SphereCollider>("ball", {0, 4, 0});
    ball->gameObject()->AddComponent<Rigidbody>();
    auto ballLog = ball->gameObject()->AddComponent<MessageLog>();
    // In 1.2 seconds a free fall covers about 7 units, taking the ball from y = 4 through the zone
    // (1.5 to 2.5) and out below it, so enter, stay and exit all occur.
    Steps(60);
    EXPECT_LT(ball->transform()->position().y, 0.0f) << "fell through";
    auto summary = ballLog->Summary();
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[0], "trigger-enter zone");
    EXPECT_EQ(summary[1].rfind("trigger-stay zone", 0), 0u);
    EXPECT_EQ(summary[2], "trigger-exit zone");
    EXPECT_EQ(zoneLog->Summary().front(), "trigger-enter ball");

    // Static triggers and static colliders never meet.
    auto wall = Make<BoxCollider>("wall", {0, 2, 0});
    // The wall shares the zone's centre and so overlaps it, but neither object has a Rigidbody.
    // The ball is far below by now and cannot add messages of its own.
    auto wallLog = wall->gameObject()->AddComponent<MessageLog>();
    Steps(3);
    EXPECT_TRUE(wallLog->lines.empty());
}

TEST_F(RigidbodyTest, IgnoredLayersPassThroughEachOther) {
    auto floor = Floor();
    floor->gameObject()->SetLayer(3);
    auto crate = Crate("crate", {0, 1, 0});
    crate->gameObject()->SetLayer(7);
    Physics::IgnoreLayerCollision(3, 7);
    Steps(50);
    EXPECT_LT(crate->transform()->position().y, -1.0f);

    // Pairs that touch already part when their layers stop colliding.
    auto resting = Crate("resting", {3, 0.5f, 0});
    // This crate is still on its default layer, so the floor on layer 3 holds it. The pair is thus
    // in contact before the layer changes, which is the case being tested.
    Steps(20);
    EXPECT_NEAR(resting->transform()->position().y, 0.5f, 0.03f);
    resting->gameObject()->SetLayer(7);
    Steps(50);
    EXPECT_LT(resting->transform()->position().y, -1.0f) << "a new layer";
    auto other = Crate("other", {-3, 0.5f, 0});
    other->gameObject()->SetLayer(5);
    Steps(20);
    PhysicsSettings s = Physics::settings();
    // The settings are a copy, so the edit has no effect until SetSettings. Only bit 5 of row 3 is
    // cleared; row 5 is not written here, so the fall below also depends on this one entry parting
    // the pair.
    s.layerCollisionMatrix[3] &= ~(1u << 5);
    Physics::SetSettings(s);
    Steps(50);
    EXPECT_LT(other->transform()->position().y, -1.0f) << "a new matrix";
}

TEST_F(RigidbodyTest, KinematicBodiesMoveOnlyWhenToldAndPushDynamicOnes) {
    // There is no floor in this scene; without gravity both boxes stay at y = 0 and meet face to
    // face.
    Physics::SetGravity({0, 0, 0});
    auto pusher = Crate("pusher", {-3, 0, 0});
    pusher->SetIsKinematic(true);
    auto crate = Crate("crate", {0, 0, 0});
    Steps(5);
    EXPECT_EQ(pusher->transform()->position(), Vector3(-3, 0, 0));
    for (int i = 0; i < 50; ++i) {
        // Each target is taken from the position reached so far, so a step must follow every call.
        // Fifty moves of 0.1 lead from -3 to 2.
        pusher->MovePosition(pusher->position() + Vector3(0.1f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 2.0f, 1e-4f);
    // Unit boxes that touch have centres 1 apart, which puts the crate near x = 3 or beyond; 2.5
    // leaves room for slight overlap.
    EXPECT_GT(crate->transform()->position().x, 2.5f) << "pushed ahead of the kinematic body";
}

TEST_F(RigidbodyTest, ForcesGravityAndConstraints) {
    auto a = Crate("a", {0, 0, 0});
    a->SetUseGravity(false);
    a->AddForce({0, 0, 10}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(a->velocity().z, 10.0f, 1e-3f);
    a->SetMass(2.0f);
    // The earlier speed of 10 is kept and the same impulse now adds 10 / 2 = 5, giving 15.
    a->AddForce({0, 0, 10}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(a->velocity().z, 15.0f, 1e-3f) << "an impulse divides by the mass";
    // VelocityChange ignores the mass: -15 cancels the whole speed even though the mass is 2.
    a->AddForce({0, 0, -15}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(a->velocity().z, 0.0f, 1e-3f);

    auto b = Crate("b", {5, 0, 0});
    b->SetConstraints(RigidbodyConstraints::FreezePositionY);
    Steps(20);
    EXPECT_NEAR(b->transform()->position().y, 0.0f, 1e-5f) << "frozen against gravity";

    auto c = Crate("c", {10, 0, 0});
    c->SetUseGravity(false);
    c->SetDrag(1.0f);
    c->SetVelocity({0, 0, 1});
    Steps(50); // one second: v = 1 / (1 + 0.02)^50
    // The expected value is about 0.3715. Exponential decay would give 0.3679, which lies outside
    // the tolerance, so the check also pins down the per-step drag formula.
    EXPECT_NEAR(c->velocity().z, std::pow(1.0f / 1.02f, 50.0f), 1e-3f);

    auto d = Crate("d", {15, 0, 0});
    d->SetUseGravity(false);
    d->SetFreezeRotation(true);
    d->AddTorque({0, 5, 0}, ForceMode::Impulse);
    Steps(2);
    // Compared exactly, not within a tolerance: a frozen rotation must not take up any of the
    // torque.
    EXPECT_EQ(d->angularVelocity(), Vector3(0.0f));
}

TEST_F(RigidbodyTest, ChildCollidersBelongToTheBodyAndMoveWithIt) {
    Floor();
    auto body = GameObject::Create("body");
    body->transform()->SetPosition({0, 3, 0});
    auto rb = body->AddComponent<Rigidbody>();
    auto foot = GameObject::Create("foot");
    foot->transform()->SetParent(body->transform(), false);
    foot->transform()->SetLocalPosition({0, -1, 0});
    // The parent has a Rigidbody but no collider of its own, so everything it touches is touched
    // through this child box.
    auto footBox = foot->AddComponent<BoxCollider>();
    auto log = body->AddComponent<MessageLog>();
    Steps(100);
    // The foot's centre is 1 below the body and its half height is 0.5, hence 1 + 0.5 = 1.5.
    EXPECT_NEAR(body->transform()->position().y, 1.5f, 0.03f) << "standing on its foot";
    EXPECT_TRUE(footBox->attachedRigidbody() == rb);
    ASSERT_FALSE(log->lines.empty());
    EXPECT_EQ(log->lines.front(), "enter floor") << "the body's object hears of its child's contacts";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
    EXPECT_TRUE(hit.collider() == footBox);
    EXPECT_TRUE(hit.rigidbody() == rb);
}

TEST_F(RigidbodyTest, AColliderMovedUnderABodyBecomesPartOfIt) {
    auto body = Crate("body", {0, 5, 0});
    body->SetUseGravity(false);
    auto hat = Make<SphereCollider>("hat", {20, 0, 0});
    EXPECT_FALSE(hat->attachedRigidbody());
    hat->transform()->SetParent(body->transform(), false);
    hat->transform()->SetLocalPosition({0, 1, 0});
    // The hierarchy changed after the collider was made; a step runs before the new owner is
    // checked.
    Steps(1);
    EXPECT_TRUE(hat->attachedRigidbody() == body);
    body->SetVelocity({1, 0, 0});
    Steps(50);
    RaycastHit hit;
    // One second at speed 1 brings the body to x = 1. The ray comes down there and meets the hat
    // before the crate beneath it.
    ASSERT_TRUE(Physics::Raycast(Ray({1, 20, 0}, {0, -1, 0}), hit));
    EXPECT_TRUE(hit.collider() == hat);
    // Body at 5, hat 1 above it, sphere radius 0.5: the top is at 6.5.
    EXPECT_NEAR(hit.point().y, 6.5f, 0.01f);
}

TEST_F(RigidbodyTest, SleepingAndWaking) {
    Floor();
    auto crate = Crate("crate", {0, 0.5f, 0});
    Steps(200);
    EXPECT_TRUE(crate->IsSleeping());
    crate->WakeUp();
    EXPECT_FALSE(crate->IsSleeping());
    // The push has to beat gravity, which takes about 0.2 from the speed in each step.
    crate->AddForce({0, 200, 0});
    Steps(1);
    EXPECT_GT(crate->velocity().y, 0.0f);
}

// Same inputs, same final state: a pyramid of six crates and a ball thrown into it.
TEST_F(RigidbodyTest, ASmallSimulationEndsInTheSameStateEveryTime) {
    // Both resets come first, so that a run inherits no objects or physics state from the run
    // before it.
    auto run = [this]() {
        Engine::ResetForTesting(false);
        Physics::ResetForTesting();
        Floor();
        std::vector<Ref<Rigidbody>> bodies;
        int n = 0;
        // Rows of 3, 2 and 1 crates. Each row shifts by half the 1.05 spacing: row 1 starts at
        // 0.525 - 1.05 = -0.525, midway between the two crates below.
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 3 - row; ++i)
                bodies.push_back(
                    Crate("c" + std::to_string(n++), {i * 1.05f + row * 0.525f - 1.05f, 0.5f + row * 1.0f, 0}));
        auto ball = Make<SphereCollider>("ball", {-6, 1.2f, 0});
        auto ballBody = ball->gameObject()->AddComponent<Rigidbody>();
        ballBody->SetMass(3.0f);
        ballBody->SetVelocity({12, 0, 0});
        bodies.push_back(ballBody);
        Steps(120);
        uint64_t hash = 1469598103934665603ull;
        for (auto& b : bodies) {
            const Vector3 p = b->transform()->position();
            const Quaternion q = b->transform()->rotation();
            const float values[7] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
            unsigned char bytes[sizeof(values)];
            std::memcpy(bytes, values, sizeof(values));
            // Xor followed by multiply makes the result depend on order, so bodies and components
            // must always be fed in the same sequence. It works on the raw float bytes, so a
            // difference in the last bit of one value changes the hash.
            for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
        }
        return hash;
    };
    const uint64_t first = run();
    // The figure moves only when the simulation itself changes (the physics library, solver
    // settings, how bodies are built); then check that the scene still behaves and take the new one.
    EXPECT_EQ(first, 6595764016063327991ull);
    // The repeats do not depend on the stored figure: they fail if state survives the resets or
    // the stepping is not deterministic.
    EXPECT_EQ(run(), first);
    EXPECT_EQ(run(), first);
}

} // namespace
