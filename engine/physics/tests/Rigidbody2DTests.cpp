// 2D bodies stepped in the fixed step: landing with collision messages, triggers, kinematic
// moves, forces, constraints, ignored pairs, touching tests, and a golden check of a small pile.
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;
using physics_test::MessageLog;
using physics_test::PhysicsFixture;

namespace {

// Builds small scenes, runs them for a fixed number of 0.02 s steps and then looks at poses,
// velocities and recorded messages. The ground has a collider but no body, while a crate is a unit
// box with a body, so a crate at rest on the ground has its centre at y = 0.5. Changes made to a
// body or collider between runs take effect in the steps that follow, so each check depends on the
// steps before it.
class Rigidbody2DTest : public PhysicsFixture {
protected:
    // A 20 x 1 static ground whose top is at y = 0.
    Ref<BoxCollider2D> Ground() {
        // Centred at -0.5 with a height of 1, which puts the top at 0.
        auto g = Make<BoxCollider2D>("ground", {0, -0.5f, 0});
        g->SetSize({20, 1});
        return g;
    }
    // The collider is there before the body, so the body has to take up one that already exists.
    // The body is returned; tests that need the collider fetch it from the object.
    Ref<Rigidbody2D> Crate(const std::string& name, Vector3 p) {
        return Make<BoxCollider2D>(name, p)->gameObject()->AddComponent<Rigidbody2D>();
    }
};

TEST_F(Rigidbody2DTest, AFallingBodyLandsWithEnterStayAndExitOnce) {
    auto ground = Ground();
    auto groundLog = ground->gameObject()->AddComponent<MessageLog>();
    auto crate = Crate("crate", {0, 3, 0});
    auto log = crate->gameObject()->AddComponent<MessageLog>();
    // Two seconds, enough to fall, land and settle.
    Steps(100);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    auto summary = log->Summary();
    // Stays are folded into one entry, so two entries mean one landing without a bounce: an exit
    // and a second enter would add more.
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[0], "enter ground");
    // Searching backwards from position 0 tests for the prefix, which leaves the number of stays
    // open.
    EXPECT_EQ(summary[1].rfind("stay ground x", 0), 0u);
    // The ground hears of the contact as well, although it has no body.
    EXPECT_EQ(groundLog->lines.front(), "enter crate");
    EXPECT_TRUE(crate->IsTouching(ground));
    // The crate is on layer 0, and nothing on layer 5 touches the ground.
    EXPECT_TRUE(ground->IsTouchingLayers(1 << 0));
    EXPECT_FALSE(ground->IsTouchingLayers(1 << 5));

    // Lifting the crate by its transform breaks the contact; the steps after it let the world
    // notice and send the exit.
    crate->transform()->SetPosition({0, 5, 0});
    Steps(2);
    summary = log->Summary();
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[2], "exit ground");
    EXPECT_FALSE(crate->IsTouching(ground));
}

TEST_F(Rigidbody2DTest, CollisionRecordsNameBothSidesAndTheApproach) {
    auto ground = Ground();
    auto crate = Crate("crate", {0, 1, 0});
    // Keeps the first collision record, so later contacts cannot replace the one from the landing.
    struct Probe : Component {
        Collision2D seen;
        bool got = false;
        void OnCollisionEnter2D(const Collision2D& c) override {
            if (!got) seen = c;
            got = true;
        }
    };
    auto probe = crate->gameObject()->AddComponent<Probe>();
    Steps(40);
    ASSERT_TRUE(probe->got);
    EXPECT_TRUE(probe->seen.collider() == ground) << "the other side";
    EXPECT_TRUE(probe->seen.otherCollider() == crate->GetComponent<BoxCollider2D>()) << "our own";
    EXPECT_TRUE(probe->seen.otherRigidbody() == crate);
    EXPECT_FALSE(probe->seen.rigidbody()) << "the ground has no body";
    // The crate falls, yet the value is positive: it is the motion of the other side as seen from
    // the crate, and the ground comes up towards it.
    EXPECT_GT(probe->seen.relativeVelocity().y, 1.0f);
    // Asserted because the next line reads contact 0.
    ASSERT_GT(probe->seen.contactCount(), 0);
    // The normal points up, from the ground towards the crate that received the message.
    EXPECT_NEAR(probe->seen.GetContact(0).normal().y, 1.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, TriggersReportOverlapsAndLetBodiesThrough) {
    // The zone fills y = 1.5 to 2.5, and the ball starts above it with nothing underneath to stop
    // it.
    auto zone = Make<BoxCollider2D>("zone", {0, 2, 0});
    zone->SetSize({4, 1});
    zone->SetIsTrigger(true);
    auto ball = Make<CircleCollider2D>("ball", {0, 4, 0});
    ball->gameObject()->AddComponent<Rigidbody2D>();
    auto log = ball->gameObject()->AddComponent<MessageLog>();
    Steps(60);
    // Below the zone: a solid box would have held the ball up.
    EXPECT_LT(ball->transform()->position().y, 0.0f);
    auto summary = log->Summary();
    // Enter, the folded stays, and exit, each once.
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[0], "trigger-enter zone");
    EXPECT_EQ(summary[2], "trigger-exit zone");
}

TEST_F(Rigidbody2DTest, IgnoredPairsAndLayersPassThrough) {
    auto ground = Ground();
    auto crate = Crate("crate", {0, 1, 0});
    Physics2D::IgnoreCollision(ground, crate->GetComponent<BoxCollider2D>());
    // The pair was ignored with the ground first; asking the other way round must give the same
    // answer.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(crate->GetComponent<BoxCollider2D>(), ground));
    Steps(50);
    // Resting on the ground would leave the crate at 0.5.
    EXPECT_LT(crate->transform()->position().y, -1.0f);

    // Still above the ground, which reaches to x = 10, so falling past it shows the layer rule at
    // work. The ignored pair from before does not cover this crate.
    auto other = Crate("other", {5, 1, 0});
    other->gameObject()->SetLayer(6);
    Physics2D::IgnoreLayerCollision(0, 6);
    Steps(50);
    EXPECT_LT(other->transform()->position().y, -1.0f);

    // Pairs that touch already part when their layers stop colliding.
    auto resting = Crate("resting", {-5, 0.5f, 0});
    // On layer 0 the crate collides and comes to rest first, so there is a live contact to break.
    Steps(20);
    EXPECT_NEAR(resting->transform()->position().y, 0.5f, 0.02f);
    // Layers 0 and 6 still ignore each other from above, so the change must end the contact and
    // let the crate drop.
    resting->gameObject()->SetLayer(6);
    Steps(50);
    EXPECT_LT(resting->transform()->position().y, -1.0f);
}

TEST_F(Rigidbody2DTest, BodyTypesForcesAndConstraints) {
    auto crate = Crate("crate", {0, 5, 0});
    // Without gravity the impulses are all that changes the velocity.
    crate->SetGravityScale(0.0f);
    crate->AddForce({2, 0}, ForceMode2D::Impulse);
    Steps(1);
    EXPECT_NEAR(crate->velocity().x, 2.0f, 1e-4f);
    crate->SetMass(4.0f);
    // An impulse of 4 on a mass of 4 adds 1 to the speed of 2, giving 3; the change of mass leaves
    // the speed itself alone.
    crate->AddForce({4, 0}, ForceMode2D::Impulse);
    Steps(1);
    EXPECT_NEAR(crate->velocity().x, 3.0f, 1e-4f) << "an impulse divides by the mass";

    auto pinned = Crate("pinned", {5, 5, 0});
    // Gravity still acts on this crate, so staying at 5 is the work of the constraint.
    pinned->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
    Steps(20);
    EXPECT_NEAR(pinned->transform()->position().y, 5.0f, 1e-5f);

    auto still = Crate("still", {10, 5, 0});
    still->SetBodyType(RigidbodyType2D::Static);
    Steps(20);
    // Compared exactly: a static body is not moved at all.
    EXPECT_EQ(still->transform()->position().y, 5.0f);

    auto spinner = Crate("spinner", {15, 5, 0});
    spinner->SetGravityScale(0.0f);
    // With neither drag nor gravity the spin stays even: 50 steps of 0.02 s at 90 degrees per
    // second make 90 degrees.
    spinner->SetAngularDrag(0.0f);
    spinner->SetAngularVelocity(90.0f);
    Steps(50); // one second
    EXPECT_NEAR(spinner->rotation(), 90.0f, 0.5f);
    // The rotation of the body must also arrive in the transform.
    EXPECT_NEAR(spinner->transform()->eulerAngles().z, 90.0f, 0.5f);
    spinner->SetFreezeRotation(true);
    // A spin given to a frozen body must not turn it, so the angle stays where the first second
    // left it.
    spinner->SetAngularVelocity(90.0f);
    Steps(10);
    EXPECT_NEAR(spinner->rotation(), 90.0f, 0.5f);
}

TEST_F(Rigidbody2DTest, KinematicMovesArriveAndPushDynamicBodies) {
    // Nothing falls, so all motion of the crate comes from being pushed.
    Physics2D::SetGravity({0, 0});
    auto pusher = Crate("pusher", {-3, 0, 0});
    pusher->SetBodyType(RigidbodyType2D::Kinematic);
    auto crate = Crate("crate", {0, 0, 0});
    // Each move is asked for and then stepped, and the next starts from the place reached: 50
    // moves of 0.1 take the pusher from -3 to 2.
    for (int i = 0; i < 50; ++i) {
        pusher->MovePosition(pusher->position() + Vector2(0.1f, 0));
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 2.0f, 1e-3f);
    // The front of the pusher ends at 2.5, so a crate centred beyond that has been pushed ahead
    // and not passed through.
    EXPECT_GT(crate->transform()->position().x, 2.5f);
    EXPECT_EQ(pusher->velocity(), Vector2(0.0f)) << "a move lasts one step";
}

TEST_F(Rigidbody2DTest, ChildCollidersBelongToTheBody) {
    Ground();
    auto body = GameObject::Create("body");
    body->transform()->SetPosition({0, 3, 0});
    auto rb = body->AddComponent<Rigidbody2D>();
    auto foot = GameObject::Create("foot");
    // The child is attached first and placed afterwards, so the position below counts from the
    // body.
    foot->transform()->SetParent(body->transform(), false);
    foot->transform()->SetLocalPosition({0, -1, 0});
    // The body sits on the parent and has no collider of its own; this one must find it up the
    // hierarchy.
    auto box = foot->AddComponent<BoxCollider2D>();
    Steps(100);
    // The box hangs 1 below the body and reaches half a unit further, so the body rests at 1.5.
    EXPECT_NEAR(body->transform()->position().y, 1.5f, 0.02f);
    EXPECT_TRUE(box->attachedRigidbody() == rb);
    // The ray strikes the child's box, but the hit names the body of the parent.
    EXPECT_TRUE(Physics2D::Raycast({0, 10}, {0, -1}).rigidbody() == rb);
}

// Same inputs, same final state: a pile of boxes, circles and a concave piece.
TEST_F(Rigidbody2DTest, ASmallSimulationEndsInTheSameStateEveryTime) {
    // Builds the scene from nothing, runs it and folds the final poses into one number.
    auto run = [this]() {
        // Engine and physics are both reset, so that nothing left by an earlier run can change the
        // next.
        Engine::ResetForTesting(false);
        Physics2D::ResetForTesting();
        Ground();
        std::vector<Ref<Rigidbody2D>> bodies;
        // Columns 0.6 apart hold boxes 1 wide, so they land on each other's edges and topple. Each
        // starts 1.1 higher than the last, which keeps them from overlapping at the start.
        for (int i = 0; i < 6; ++i)
            bodies.push_back(Crate("box" + std::to_string(i), {(i % 3) * 0.6f - 0.6f, 1.0f + i * 1.1f, 0}));
        for (int i = 0; i < 3; ++i) {
            auto c = Make<CircleCollider2D>("ball" + std::to_string(i), {i * 0.3f - 0.3f, 8.0f + i, 0});
            auto rb = c->gameObject()->AddComponent<Rigidbody2D>();
            // The balls get speeds of 1, 0 and -1, so the outer two cross the pile.
            rb->SetVelocity({1.0f - i, 0});
            bodies.push_back(rb);
        }
        // An L-shape turned by 30 degrees: it is concave, so polygon splitting is part of what the
        // run covers.
        auto l = Make<PolygonCollider2D>("l", {0.2f, 12, 0}, {0, 0, 30});
        l->SetPoints({{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
        bodies.push_back(l->gameObject()->AddComponent<Rigidbody2D>());
        Steps(150);
        uint64_t hash = 1469598103934665603ull;
        for (auto& b : bodies) {
            const Vector3 p = b->transform()->position();
            const float values[3] = {p.x, p.y, b->rotation()};
            unsigned char bytes[sizeof(values)];
            // The raw bits go into the hash, so the smallest difference in a float counts; there
            // is no tolerance.
            std::memcpy(bytes, values, sizeof(values));
            // Each byte is mixed in and multiplied on, so the order of bodies and values matters
            // too. The unsigned product wraps, which is well defined.
            for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
        }
        return hash;
    };
    const uint64_t first = run();
    // The figure moves only when the simulation itself changes (the physics library, solver
    // settings, how bodies are built); then check that the scene still behaves and take the new one.
    EXPECT_EQ(first, 2614467035536246634ull);
    // Repeated runs in one process must match the first; a difference here would point to state
    // that outlives the resets.
    EXPECT_EQ(run(), first);
    EXPECT_EQ(run(), first);
}

// Box2D's own sleeping keeps its built-in time and tolerances; other settings (fewer steps, a
// quicker sleep) decide instead. A crate drifts in empty space at a steady speed and spin.
TEST_F(Rigidbody2DTest, TheSleepSettingsDecideWhenADriftingBodySleeps) {
    struct Case {
        const char* what;
        float timeToSleep, linearTolerance, angularTolerance; // s, m/s, degrees/s
        float speed, spin;                                    // m/s, degrees/s
        bool neverSleep;
        bool sleeps; // soon after its time to sleep
    };
    // Default settings, read so that the built-in rows follow the defaults if these change.
    const Physics2DSettings built;
    // Speed and spin must both be under their tolerance for sleep: 0.05 and 3 pass 0.1 and 4,
    // while a speed of 0.5 or a spin of 10 keeps the body awake. The last row passes too, but has
    // to wait 2 s.
    const Case cases[] = {
        {"built-in, at rest", built.timeToSleep, built.linearSleepTolerance, built.angularSleepTolerance, 0, 0, false,
         true},
        {"built-in, drifting", built.timeToSleep, built.linearSleepTolerance, built.angularSleepTolerance, 0.05f, 0,
         false, false},
        {"quick sleep, drifting slower than it", 0.2f, 0.1f, 4.0f, 0.05f, 3.0f, false, true},
        {"quick sleep, faster than it", 0.2f, 0.1f, 4.0f, 0.5f, 0, false, false},
        {"quick sleep, spinning faster than it", 0.2f, 0.1f, 4.0f, 0.05f, 10.0f, false, false},
        {"quick sleep, a body that never sleeps", 0.2f, 0.1f, 4.0f, 0, 0, true, false},
        {"slow sleep, drifting", 2.0f, 0.1f, 4.0f, 0.05f, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh settings for each row, so no value carries over from the one before.
        Physics2DSettings s;
        s.gravity = {0, 0};
        s.timeToSleep = c.timeToSleep;
        s.linearSleepTolerance = c.linearTolerance;
        s.angularSleepTolerance = c.angularTolerance;
        Physics2D::SetSettings(s);
        auto crate = Crate("crate", {0, 0, 0});
        // This row is at rest and would otherwise sleep, so the mode alone keeps it awake.
        if (c.neverSleep) crate->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        crate->SetVelocity({c.speed, 0});
        crate->SetAngularVelocity(c.spin);
        // Just before the time to sleep, and a little after it.
        const int before = static_cast<int>(c.timeToSleep / 0.02f) - 2, after = before + 5;
        // For 0.2 s this is 10 - 2 = 8 steps and the later check comes at 13; for 2 s they are 98
        // and 103.
        Steps(before);
        EXPECT_TRUE(crate->IsAwake()) << "before its time";
        Steps(after - before);
        EXPECT_EQ(crate->IsSleeping(), c.sleeps);
        // The crate goes before the next one is made at the same place, so each row has empty
        // space to itself.
        Object::DestroyImmediate(crate->gameObject());
        Steps(1);
    }
}

} // namespace
