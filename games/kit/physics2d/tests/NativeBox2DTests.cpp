// The native 2-D physics library as the games load it: opened from the app's library folder, its
// records at their fixed sizes, bodies that fall, joints that hold their lengths, springs that swing
// at their frequency, begin contacts reported once per touching, and bad handles, changes during a
// step and degenerate triangles refused with one log line and a zero result.
#include "games/kit/physics2d/NativeBox2DLibrary.h"
#include "games/kit/physics2d/NativeBox2DTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace GamesKit {
namespace {

// The entries these tests call, bound by name.
struct Box2DEntries {
    // The lookup goes by name alone and cannot check a signature, so each pointer type here must
    // agree with the library's entry. The field names matter too: BIND uses them as the names to
    // look up.
    B2Handle (*CreateWorld)(B2Vec2);
    void (*DestroyWorld)(B2Handle);
    void (*Step)(B2Handle, float, int32_t, int32_t);
    B2Handle (*CreateBody)(B2Handle, B2BodyDef);
    void (*DestroyBody)(B2Handle, B2Handle);
    void (*GetPosition)(B2Handle, B2Vec2*);
    float (*GetAngle)(B2Handle);
    float (*GetMass)(B2Handle);
    void (*SetTransform)(B2Handle, B2Vec2, float);
    B2Handle (*AddCircleShape)(B2Handle, float, B2ShapeDef);
    B2Handle (*AddBoxShape)(B2Handle, float, float, B2Vec2, float, B2ShapeDef);
    B2Handle (*AddPolygonShape)(B2Handle, const B2Vec2*, int32_t, B2ShapeDef);
    // Returns the first fixture made and writes the number made through the last pointer, so a
    // batch may succeed in part.
    B2Handle (*AddTriangleFixtures)(B2ShapeDef, B2Handle, const B2Vec2*, int32_t, B2Vec3, B2Vec3, int32_t*);
    int32_t (*GetFixtureCount)(B2Handle);
    B2Handle (*CreateDistanceJoint)(B2Handle, B2DistanceJointDef);
    B2Handle (*CreateRopeJoint)(B2Handle, B2RopeJointDef);
    void (*DistanceJointSetFrequency)(B2Handle, float);
    float (*DistanceJointGetFrequency)(B2Handle);
    float (*DistanceJointGetLength)(B2Handle);
    float (*RopeJointGetMaxLength)(B2Handle);
    int32_t (*JointGetType)(B2Handle);
    void (*SetContactListener)(B2Handle, B2ContactCallback, B2ContactCallback, B2PreSolveCallback, B2PostSolveCallback);
    B2Handle (*ContactGetNext)(B2Handle);
    B2Handle (*ContactGetFixtureA)(B2Handle);
    bool (*ContactIsTouching)(B2Handle);
    bool (*ContactGetBeginData)(B2Handle, B2ContactBeginData*);
    void (*SetHostDebugLogCallback)(B2LogCallback, B2LogCallback, B2LogCallback, B2DebugLineCallback,
                                    B2DebugLineCallback);
    void (*ResetFaultLog)();
};

// The library takes plain function pointers, which cannot capture a test's state, so the count is
// a global. SetUp clears it, and tests clear it again where a case counts its own lines.
int gLogLines = 0;
void CountLogLine(const char*) { ++gLogLines; }
void IgnoreLogLine(const char*) {}

class NativeBox2DTest : public ::testing::Test {
protected:
    // Binds on the first call and keeps the table for the tests that follow. A name that fails to
    // bind is reported as a test failure with that name, and binding goes on to the next one.
    static Box2DEntries& E() {
        static Box2DEntries e = [] {
            Box2DEntries b{};
            auto& lib = NativeBox2DLibrary::Instance();
// One token serves as both the field and the string looked up, so a renamed field would look for
// another entry.
#define BIND(name) EXPECT_TRUE(lib.Bind(b.name, #name)) << #name
            BIND(CreateWorld);
            BIND(DestroyWorld);
            BIND(Step);
            BIND(CreateBody);
            BIND(DestroyBody);
            BIND(GetPosition);
            BIND(GetAngle);
            BIND(GetMass);
            BIND(SetTransform);
            BIND(AddCircleShape);
            BIND(AddBoxShape);
            BIND(AddPolygonShape);
            BIND(AddTriangleFixtures);
            BIND(GetFixtureCount);
            BIND(CreateDistanceJoint);
            BIND(CreateRopeJoint);
            BIND(DistanceJointSetFrequency);
            BIND(DistanceJointGetFrequency);
            BIND(DistanceJointGetLength);
            BIND(RopeJointGetMaxLength);
            BIND(JointGetType);
            BIND(SetContactListener);
            BIND(ContactGetNext);
            BIND(ContactGetFixtureA);
            BIND(ContactIsTouching);
            BIND(ContactGetBeginData);
            BIND(SetHostDebugLogCallback);
            BIND(ResetFaultLog);
#undef BIND
            return b;
        }();
        return e;
    }

    void SetUp() override {
        // This is the last entry bound, and it stands for the whole load. When it is null the test
        // body is skipped, but TearDown still runs, which is why TearDown checks world_ first.
        ASSERT_NE(E().ResetFaultLog, nullptr) << "the library did not load";
        // Lines sent to the first log callback are dropped; those sent to the second and third are
        // counted.
        E().SetHostDebugLogCallback(IgnoreLogLine, CountLogLine, CountLogLine, nullptr, nullptr);
        // The library remembers which faults it has logged. Without this reset, a refusal already
        // logged by an earlier test could stay silent and upset this test's count.
        E().ResetFaultLog();
        gLogLines = 0;
        world_ = E().CreateWorld({0.0f, -10.0f});
    }

    void TearDown() override {
        if (world_) E().DestroyWorld(world_);
    }

    // The record starts zeroed, so speeds and angle are zero unless a test sets them. The flags
    // and the gravity scale must be set by hand, because a zeroed record would describe an
    // inactive body that gravity does not pull.
    static B2BodyDef Def(int32_t type, B2Vec2 at) {
        B2BodyDef d{};
        d.type = type;
        d.position = at;
        d.allowSleep = true;
        d.awake = true;
        d.active = true;
        d.gravityScale = 1.0f;
        return d;
    }

    // The values are positional and must follow the record's field order. The leading 1 is the
    // density: a ball of radius 0.5 then weighs pi * 0.25, about 0.785.
    static B2ShapeDef Shape() { return B2ShapeDef{1.0f, 0.0f, 0.3f, false, 0x0001, 0xFFFF, 0}; }

    B2Handle Ball(int32_t type, B2Vec2 at, float r = 0.5f) {
        B2Handle b = E().CreateBody(world_, Def(type, at));
        E().AddCircleShape(b, r, Shape());
        return b;
    }

    // With the default step length, 60 steps make one simulated second. The 8 and 3 are Box2D's
    // velocity and position iterations per step.
    void Run(int steps, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < steps; ++i) E().Step(world_, dt, 8, 3);
    }

    // Starts at (-1, -1) so that an entry which wrote nothing would not pass for a body at the
    // origin.
    B2Vec2 Position(B2Handle body) {
        B2Vec2 p{-1.0f, -1.0f};
        E().GetPosition(body, &p);
        return p;
    }

    // The fixture owns this world. A test that replaces it must destroy the old one and store the
    // new one here, so that TearDown destroys the right world.
    B2Handle world_ = nullptr;
};

TEST_F(NativeBox2DTest, LoadsFromTheAppLibraryFolderWithEveryEntryAndFixedRecords) {
    // These records are passed by value across the library boundary, so both sides must agree on
    // their size. A field added on one side alone would shift what the other side reads.
    EXPECT_EQ(sizeof(B2BodyDef), 52u);
    EXPECT_EQ(sizeof(B2ShapeDef), 28u);
    EXPECT_EQ(NativeBox2DLibrary::Folder().filename(), "lib");
    EXPECT_TRUE(NativeBox2DLibrary::Instance().IsOpen());
    // A sample across the families, the Box2D-named and the library's own.
    for (const char* name : {"ClearForces",
                             "DrawDebugData",
                             "QueryAABB",
                             "RayCast",
                             "SetSubStepping",
                             "GetTreeQuality",
                             "SetContactFilter",
                             "SetDestructionListener",
                             "SetBebugDrawCallbacks",
                             "SetDebugDrawFlags",
                             "ApplyLinearImpulse",
                             "GetLocalPoint",
                             "SetActive",
                             "GetUserData",
                             "AddEdgeShape",
                             "AddConnectedEdgeShape",
                             "DestroyShape",
                             "SetFilterData",
                             "GetFilterData",
                             "ManifoldGetData",
                             "ManifoldGetPointData",
                             "ContactGetWorldManifoldData",
                             "ImpulseGetNormal",
                             "TestOverLap",
                             "GetContactPairInfo",
                             "CreateGearJoint",
                             "CreateMouseJoint",
                             "CreatePrismaticJoint",
                             "CreatePulleyJoint",
                             "CreateRevoluteJoint",
                             "CreateWeldJoint",
                             "CreateWheelJoint",
                             "CreateFrictionJoint",
                             "DestroyJoint",
                             "JointGetReactionForce",
                             "MouseJointSetTarget",
                             "MouseJointSetDampingRatio",
                             "RevoluteJointSetLimits",
                             "PrismaticJointGetMotorForce",
                             "RopeJointGetLimitState",
                             "WeldJointSetFrequency",
                             "WheelJointSetSpringDampingRatio",
                             "PulleyJointGetRatio",
                             "GearJointGetJoint1",
                             "FrictionJointSetMaxTorque",
                             "GetFixtureList",
                             "IterateFixtures"}) {
        // These entries are only looked up, not called, so this proves that the names exist and
        // says nothing of their signatures.
        EXPECT_NE(NativeBox2DLibrary::Instance().Entry(name), nullptr) << name;
    }
}

TEST_F(NativeBox2DTest, ABodyFallsUnderGravityAndRestsOnTheGround) {
    B2Handle ball = Ball(B2_DYNAMIC_BODY, {0.0f, 10.0f});
    EXPECT_NEAR(E().GetMass(ball), 3.14159f * 0.25f, 1e-4f);
    // The sum gives 10/3600 * 1830, a fall of about 5.08, so the ball should be near 4.92. The
    // ground is made only afterwards and cannot disturb this measurement.
    Run(60);
    // One second of semi-implicit steps: 10 - g dt^2 n(n+1)/2.
    EXPECT_NEAR(Position(ball).y, 10.0f - 10.0f / 3600.0f * 60.0f * 61.0f / 2.0f, 0.01f);

    B2Handle ground = E().CreateBody(world_, Def(B2_STATIC_BODY, {0.0f, 0.0f}));
    E().AddBoxShape(ground, 20.0f, 0.5f, {0.0f, 0.0f}, 0.0f, Shape());
    Run(240);
    // The ground's top is at 0.5 and the ball's radius is 0.5, so its centre rests at 1. The
    // tolerance leaves room for the small overlap Box2D allows between resting shapes.
    EXPECT_NEAR(Position(ball).y, 1.0f, 0.03f);
    EXPECT_EQ(gLogLines, 0);
}

TEST_F(NativeBox2DTest, NullAndStaleHandlesAreRefusedWithOneLogAndAZeroResult) {
    // A second world is made to be destroyed, so that world_ stays alive for the cases that need a
    // good world with a stale body or joint.
    B2Handle gone = E().CreateWorld({0.0f, -10.0f});
    B2Handle bodyOfGone = E().CreateBody(gone, Def(B2_DYNAMIC_BODY, {1.0f, 2.0f}));
    E().AddCircleShape(bodyOfGone, 0.5f, Shape());
    E().DestroyWorld(gone);

    B2Handle a = Ball(B2_STATIC_BODY, {0.0f, 0.0f});
    B2Handle b = Ball(B2_DYNAMIC_BODY, {3.0f, 4.0f});
    // The bodies are hypot(3, 4) = 5 apart, so the joint is valid and already at its length when
    // its body is destroyed.
    B2Handle joint = E().CreateDistanceJoint(world_, {a, b, false, {0, 0}, {0, 0}, 5.0f, 0.0f, 0.0f});
    E().DestroyBody(world_, b); // the joint goes with its body
    B2Handle destroyedBody = b;

    struct Case {
        const char* what;
        std::function<float()> call; // the result as a number; zero is the refusal
    };
    // The fault log is not reset between these cases, so each one must raise a fault not yet
    // logged in this test. A case that repeats an earlier fault would count 0 lines instead of 1.
    const Case cases[] = {
        {"angle of the null body", [] { return E().GetAngle(nullptr); }},
        {"mass of a body of a destroyed world", [&] { return E().GetMass(bodyOfGone); }},
        {"position of a destroyed body",
         [&] {
             // The sevens make an untouched output visible: left alone they would sum to 14, while
             // a refusal must overwrite both with zero.
             B2Vec2 p{7.0f, 7.0f};
             E().GetPosition(destroyedBody, &p);
             return p.x + p.y;
         }},
        {"length of a joint gone with its body", [&] { return E().DistanceJointGetLength(joint); }},
        {"type of a joint gone with its body", [&] { return static_cast<float>(E().JointGetType(joint)); }},
        {"a body in a destroyed world",
         [&] {
             return E().CreateBody(gone, Def(B2_DYNAMIC_BODY, {0, 0})) ? 1.0f : 0.0f;
         }},
        {"a fixture on a destroyed body",
         [&] { return E().AddCircleShape(destroyedBody, 1.0f, Shape()) ? 1.0f : 0.0f; }},
        {"a joint to a destroyed body",
         [&] {
             return E().CreateDistanceJoint(world_, {a, destroyedBody, false, {0, 0}, {0, 0}, 1.0f, 0.0f, 0.0f}) ? 1.0f
                                                                                                                 : 0.0f;
         }},
        {"stepping a destroyed world",
         [&] {
             // This entry returns nothing, so the constant zero only satisfies the shared check;
             // the log count is the real test here.
             E().Step(gone, 1.0f / 60.0f, 8, 3);
             return 0.0f;
         }},
        {"destroying a world twice",
         [&] {
             E().DestroyWorld(gone);
             return 0.0f;
         }},
        {"the begin of a contact outside its callback",
         [] {
             B2ContactBeginData d{};
             d.normalSpeed = 7.0f;
             // The address belongs to no contact, so the entry has to refuse it without reading
             // through it. The speed of 7 set above must come back as zero, or the sum would show
             // it.
             const bool had = E().ContactGetBeginData(reinterpret_cast<B2Handle>(uintptr_t{0x1234}), &d);
             return (had ? 1.0f : 0.0f) + d.normalSpeed + static_cast<float>(d.pointCount);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gLogLines = 0;
        EXPECT_EQ(c.call(), 0.0f);
        // The second call must give the same zero but add no line, which is what the count below
        // tells apart.
        EXPECT_EQ(c.call(), 0.0f);
        EXPECT_EQ(gLogLines, 1) << "logged once, however often it is called";
    }
}

TEST_F(NativeBox2DTest, ValuesThatAreNotNumbersNeverReachTheWorld) {
    B2Handle ball = Ball(B2_DYNAMIC_BODY, {1.0f, 2.0f});
    B2BodyDef lost = Def(B2_DYNAMIC_BODY, {NAN, 0.0f});
    B2BodyDef spinning = Def(B2_DYNAMIC_BODY, {0.0f, 0.0f});
    spinning.angularVelocity = INFINITY;
    // Every other field is valid, so only the type can be the reason for the refusal.
    B2BodyDef unknown = Def(7, {0.0f, 0.0f});
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"a body at no place", [&] { EXPECT_EQ(E().CreateBody(world_, lost), nullptr); }},
        {"a body spinning without end", [&] { EXPECT_EQ(E().CreateBody(world_, spinning), nullptr); }},
        {"a body of no known type", [&] { EXPECT_EQ(E().CreateBody(world_, unknown), nullptr); }},
        {"moved to no place",
         [&] {
             E().SetTransform(ball, {0.0f, NAN}, 0.0f);
         }},
        {"a step of no length", [&] { E().Step(world_, NAN, 8, 3); }},
        {"a step back in time", [&] { E().Step(world_, -1.0f, 8, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        E().ResetFaultLog(); // some share a line: each case counts its own
        gLogLines = 0;
        c.call();
        c.call();
        EXPECT_EQ(gLogLines, 1);
    }
    // No valid step has run yet, so the ball must still be exactly where it was made. Any change
    // would come from a refused move or step.
    EXPECT_FLOAT_EQ(Position(ball).x, 1.0f);
    EXPECT_FLOAT_EQ(Position(ball).y, 2.0f);
    // One good step shows that the world still works after the refusals: the ball falls by
    // 10/3600, about 0.003, from 2 to roughly 1.997.
    Run(1);
    EXPECT_TRUE(std::isfinite(Position(ball).y));
    EXPECT_LT(Position(ball).y, 2.0f);
}

// Changes attempted from inside a step, where Box2D's world is locked.
B2Handle gLockedWorld = nullptr;
B2Handle gLockedBody = nullptr;
int gLockedTries = 0;
// The callback is a plain function and cannot reach the fixture's table, so the test copies the
// entries it needs into these globals before stepping.
B2Handle (*gCreateBody)(B2Handle, B2BodyDef) = nullptr;
void (*gSetTransform)(B2Handle, B2Vec2, float) = nullptr;
void (*gDestroyBody)(B2Handle, B2Handle) = nullptr;
// Keeps any body that creation hands back during a step; it stays null only if every attempt was
// refused.
B2Handle gMadeInStep = nullptr;

// Box2D calls its pre-solve listener while it is solving contacts, with the world locked. Each
// call tries a creation, a move and a destruction, all with valid arguments, so that the lock is
// the only reason to refuse them.
void ChangeDuringStep(B2Handle, B2Handle) {
    ++gLockedTries;
    B2BodyDef d{};
    d.type = B2_DYNAMIC_BODY;
    d.active = true;
    if (B2Handle made = gCreateBody(gLockedWorld, d)) gMadeInStep = made;
    gSetTransform(gLockedBody, {50.0f, 50.0f}, 1.0f);
    gDestroyBody(gLockedWorld, gLockedBody);
}

TEST_F(NativeBox2DTest, ChangesDuringAStepAreRefused) {
    B2Handle ground = E().CreateBody(world_, Def(B2_STATIC_BODY, {0.0f, 0.0f}));
    E().AddBoxShape(ground, 20.0f, 0.5f, {0.0f, 0.0f}, 0.0f, Shape());
    // The ball's underside starts at 0.7, a gap of 0.2 above the ground's top at 0.5. It lands
    // after about 12 steps, which leaves many of the 60 for repeated pre-solve calls.
    B2Handle ball = Ball(B2_DYNAMIC_BODY, {0.0f, 1.2f});
    gLockedWorld = world_;
    gLockedBody = ball;
    gCreateBody = E().CreateBody;
    gSetTransform = E().SetTransform;
    gDestroyBody = E().DestroyBody;
    gLockedTries = 0;
    gMadeInStep = nullptr;
    E().SetContactListener(world_, nullptr, nullptr, ChangeDuringStep, nullptr);
    Run(60);
    E().SetContactListener(world_, nullptr, nullptr, nullptr, nullptr);

    // At least two calls are needed, or the single line for each kind of change would not prove
    // that repeats stay silent.
    ASSERT_GT(gLockedTries, 1);
    EXPECT_EQ(gMadeInStep, nullptr);
    // A move that got through would have put the ball at x = 50.
    EXPECT_LT(Position(ball).x, 1.0f) << "not moved";
    EXPECT_GT(E().GetMass(ball), 0.0f) << "not destroyed";
    EXPECT_EQ(gLogLines, 3) << "one line for each kind of change";
}

TEST_F(NativeBox2DTest, JointsHoldTheirLengths) {
    // A rigid distance joint across a 3-4-5 triangle, and a rope of 2 that leaves slack.
    B2Handle anchor = Ball(B2_STATIC_BODY, {0.0f, 0.0f}, 0.1f);
    B2Handle swinging = Ball(B2_DYNAMIC_BODY, {3.0f, 4.0f}, 0.1f);
    // A frequency of 0 makes the joint rigid rather than a spring. Its length equals the starting
    // distance, so there is no error to correct on the first step.
    B2Handle rigid = E().CreateDistanceJoint(world_, {anchor, swinging, false, {0, 0}, {0, 0}, 5.0f, 0.0f, 0.0f});
    B2Handle ropeEnd = Ball(B2_STATIC_BODY, {10.0f, 0.0f}, 0.1f);
    B2Handle hanging = Ball(B2_DYNAMIC_BODY, {10.0f, -1.0f}, 0.1f);
    // The hanging ball starts 1 below its anchor, half the rope's length, so it falls freely
    // before the rope goes taut.
    B2Handle rope = E().CreateRopeJoint(world_, {ropeEnd, hanging, false, {0, 0}, {0, 0}, 2.0f});
    ASSERT_TRUE(rigid && rope);
    EXPECT_EQ(E().JointGetType(rigid), B2_DISTANCEJOINT);
    EXPECT_EQ(E().JointGetType(rope), B2_ROPEJOINT);
    EXPECT_FLOAT_EQ(E().DistanceJointGetLength(rigid), 5.0f);
    EXPECT_FLOAT_EQ(E().RopeJointGetMaxLength(rope), 2.0f);

    float ropeMin = 10.0f;
    // Stepping one at a time checks the lengths after each step; a single run of 180 would hide a
    // joint that stretched and recovered.
    for (int i = 0; i < 180; ++i) {
        Run(1);
        B2Vec2 p = Position(swinging);
        ASSERT_NEAR(std::hypot(p.x, p.y), 5.0f, 0.02f) << "step " << i;
        B2Vec2 q = Position(hanging);
        float d = std::hypot(q.x - 10.0f, q.y);
        // Only the upper bound is checked, since a slack rope may be any length below its maximum.
        ASSERT_LE(d, 2.02f) << "step " << i;
        ropeMin = std::min(ropeMin, d);
    }
    // The first step leaves the distance near 1.003. A rope that acted like a rod would have
    // pushed the ball out towards 2, and the minimum would be larger.
    EXPECT_LT(ropeMin, 1.2f) << "the rope pushes nothing out";
    B2Vec2 q = Position(hanging);
    EXPECT_NEAR(std::hypot(q.x - 10.0f, q.y), 2.0f, 0.02f) << "taut at the end";
}

TEST_F(NativeBox2DTest, ASpringSwingsAtItsFrequency) {
    struct Case {
        float createHz, setHz; // setHz 0: left as made
    };
    // The last case makes the spring at 1 Hz and then sets 3 Hz, to show that the change reaches a
    // living joint and not just the value read back.
    const Case cases[] = {{1.0f, 0.0f}, {2.0f, 0.0f}, {4.0f, 0.0f}, {1.0f, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.createHz << " Hz, then " << c.setHz);
        E().DestroyWorld(world_);
        // Without gravity the spring swings about its rest length, which the crossing test relies
        // on. A fresh world also keeps the bodies of earlier cases away.
        world_ = E().CreateWorld({0.0f, 0.0f});
        B2Handle a = Ball(B2_STATIC_BODY, {0.0f, 0.0f}, 0.1f);
        // The ball starts 2.3 from the anchor on a spring of rest length 2, so the stretch is 0.3,
        // the value that previous starts with below.
        B2Handle b = Ball(B2_DYNAMIC_BODY, {0.0f, -2.3f}, 0.5f);
        B2Handle spring = E().CreateDistanceJoint(world_, {a, b, false, {0, 0}, {0, 0}, 2.0f, c.createHz, 0.0f});
        if (c.setHz > 0.0f) E().DistanceJointSetFrequency(spring, c.setHz);
        const float hz = c.setHz > 0.0f ? c.setHz : c.createHz;
        EXPECT_FLOAT_EQ(E().DistanceJointGetFrequency(spring), hz);

        // Upward crossings of the rest length, timed between the first and the last.
        const float dt = 1.0f / 480.0f;
        std::vector<float> crossings;
        float previous = 0.3f;
        // Runs for three and a half periods whatever the frequency: at 2 Hz that is 1.75 seconds,
        // or 840 steps. Released at full stretch, the ball crosses upwards at about 0.25, 1.25,
        // 2.25 and 3.25 periods.
        for (int i = 1; i <= static_cast<int>(3.5f / hz / dt); ++i) {
            Run(1, dt);
            // The ball hangs on the negative y axis, so its distance from the anchor is -y: at y =
            // -2.3 the stretch is 0.3.
            float stretch = -Position(b).y - 2.0f;
            // Only the change from stretched to not stretched counts, which happens once per
            // period. Counting both directions would halve the measured period.
            if (previous > 0.0f && stretch <= 0.0f) crossings.push_back(i * dt);
            previous = stretch;
        }
        ASSERT_GE(crossings.size(), 3u);
        // Four crossings enclose three periods, hence the size less one. Measuring from the first
        // crossing leaves out the quarter period before it.
        float period = (crossings.back() - crossings.front()) / static_cast<float>(crossings.size() - 1);
        EXPECT_NEAR(period, 1.0f / hz, 0.04f / hz);
    }
}

// Begin contacts seen, walking the chain each callback hands over.
int gBegun = 0;
int gUntouching = 0;
B2Handle (*gNext)(B2Handle) = nullptr;
bool (*gTouching)(B2Handle) = nullptr;

// The callback receives the head of a chain, so contacts that begin in the same step can arrive in
// one call. Counting calls instead of links would miss some of them.
void CountBegun(B2Handle contact) {
    for (B2Handle c = contact; c; c = gNext(c)) {
        ++gBegun;
        if (!gTouching(c)) ++gUntouching;
    }
}

TEST_F(NativeBox2DTest, BeginContactComesOncePerTouching) {
    gNext = E().ContactGetNext;
    gTouching = E().ContactIsTouching;
    // Globals outlive a test, so they are cleared before the listener is set.
    gBegun = gUntouching = 0;
    E().SetContactListener(world_, CountBegun, nullptr, nullptr, nullptr);
    B2Handle ground = E().CreateBody(world_, Def(B2_STATIC_BODY, {0.0f, 0.0f}));
    E().AddBoxShape(ground, 20.0f, 0.5f, {0.0f, 0.0f}, 0.0f, Shape());
    B2BodyDef restless = Def(B2_DYNAMIC_BODY, {0.0f, 3.0f});
    restless.allowSleep = false; // so that it falls again when lifted
    B2Handle box = E().CreateBody(world_, restless);
    E().AddBoxShape(box, 0.5f, 0.5f, {0.0f, 0.0f}, 0.0f, Shape());
    // The boxes stand 5 apart and fall straight down, so they never touch each other and the
    // ground is their only contact.
    B2Handle other = E().CreateBody(world_, Def(B2_DYNAMIC_BODY, {5.0f, 3.0f}));
    E().AddBoxShape(other, 0.5f, 0.5f, {0.0f, 0.0f}, 0.0f, Shape());

    // The boxes fall 2 units, which takes about 0.63 seconds, and rest for the remainder of the
    // three seconds. A contact reported anew at each step would push the count far above 2.
    Run(180);
    EXPECT_EQ(gBegun, 2) << "each box began touching the ground once, however long it rests";
    // Moving the box away ends its touching, so the second landing is a new begin. The other box
    // stays at rest and adds nothing, which gives 3.
    E().SetTransform(box, {0.0f, 3.0f}, 0.0f);
    Run(180);
    EXPECT_EQ(gBegun, 3) << "lifted and dropped: one more";
    EXPECT_EQ(gUntouching, 0);
}

// A begin-contact callback runs once the step is over: it may destroy a body, but not the world that
// is still stepping.
B2Handle gStepWorld = nullptr;
B2Handle gDoomed = nullptr;
void (*gDestroyWorld)(B2Handle) = nullptr;

// Clearing gDoomed keeps a later call from destroying the body again, and also tells the test that
// the touch happened. The world's destruction is tried after the body's, on each call.
void DestroyOnTouch(B2Handle) {
    if (gDoomed) gDestroyBody(gStepWorld, gDoomed);
    gDoomed = nullptr;
    gDestroyWorld(gStepWorld);
}

TEST_F(NativeBox2DTest, ABeginContactMayDestroyABodyButNotItsWorld) {
    gStepWorld = world_;
    gDestroyBody = E().DestroyBody;
    gDestroyWorld = E().DestroyWorld;
    B2Handle ground = E().CreateBody(world_, Def(B2_STATIC_BODY, {0.0f, 0.0f}));
    E().AddBoxShape(ground, 20.0f, 0.5f, {0.0f, 0.0f}, 0.0f, Shape());
    gDoomed = Ball(B2_DYNAMIC_BODY, {0.0f, 2.0f});
    // The callback clears gDoomed, so a copy of the handle is kept for the check that the body is
    // gone.
    B2Handle ball = gDoomed;
    E().SetContactListener(world_, DestroyOnTouch, nullptr, nullptr, nullptr);
    Run(120);
    EXPECT_EQ(gDoomed, nullptr) << "it touched";
    // Checked before the mass is read below, because reading a destroyed body is itself refused
    // and logged. One line here means the body's destruction went through without complaint.
    EXPECT_EQ(gLogLines, 1) << "the world's destruction refused, once";
    EXPECT_EQ(E().GetMass(ball), 0.0f) << "the body is gone";
    B2Handle other = Ball(B2_DYNAMIC_BODY, {3.0f, 3.0f});
    Run(60);
    EXPECT_LT(Position(other).y, 3.0f) << "the world still steps";
}

TEST_F(NativeBox2DTest, AGearGoesWithTheJointsItTurns) {
    auto& lib = NativeBox2DLibrary::Instance();
    B2Handle (*createRevolute)(B2Handle, B2RevoluteJointDef) = nullptr;
    B2Handle (*createGear)(B2Handle, B2GearJointDef) = nullptr;
    float (*gearRatio)(B2Handle) = nullptr;
    void (*destroyJoint)(B2Handle, B2Handle) = nullptr;
    // These entries are not in the shared table, so they are bound here. The assertion stops the
    // test before a null pointer could be called.
    ASSERT_TRUE(lib.Bind(createRevolute, "CreateRevoluteJoint") && lib.Bind(createGear, "CreateGearJoint") &&
                lib.Bind(gearRatio, "GearJointGetRatio") && lib.Bind(destroyJoint, "DestroyJoint"));
    struct Case {
        const char* what;
        bool destroyBody; // else the joint alone
    };
    for (const Case& c : {Case{"a turned body destroyed", true}, Case{"a turned joint destroyed", false}}) {
        SCOPED_TRACE(c.what);
        B2Handle ground = Ball(B2_STATIC_BODY, {0.0f, 0.0f}, 0.1f);
        B2Handle wheel1 = Ball(B2_DYNAMIC_BODY, {-2.0f, 0.0f});
        B2Handle wheel2 = Ball(B2_DYNAMIC_BODY, {2.0f, 0.0f});
        // The anchor on the ground lies at wheel1's centre, so the joint starts without any error
        // to pull straight. The limit and the motor are both off.
        B2RevoluteJointDef r{ground, wheel1, false, {-2.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, false, 0, 0, false, 0, 0};
        B2Handle j1 = createRevolute(world_, r);
        // The record is reused for the second wheel; only the turning body and its anchor on the
        // ground differ.
        r.bodyB = wheel2;
        r.localAnchorA = {2.0f, 0.0f};
        B2Handle j2 = createRevolute(world_, r);
        B2Handle gear = createGear(world_, {wheel1, wheel2, false, j1, j2, 2.0f});
        ASSERT_NE(gear, nullptr);
        EXPECT_FLOAT_EQ(gearRatio(gear), 2.0f);
        gLogLines = 0;
        // Neither branch names the gear. In Box2D a gear joint refers to the two joints it
        // couples, so it must not outlive either of them, whether the joint is destroyed directly
        // or goes with its body.
        if (c.destroyBody) E().DestroyBody(world_, wheel1);
        else destroyJoint(world_, j1);
        EXPECT_EQ(gLogLines, 0);
        // Reading the stale gear must give zero and log one line. The check for no lines comes
        // before it, so that this expected line cannot hide one from the destruction.
        EXPECT_EQ(gearRatio(gear), 0.0f) << "the gear is gone";
        EXPECT_EQ(gLogLines, 1);
        // Stepping on shows that nothing in the world still uses the gear, while the remaining
        // joints keep working.
        Run(30);
    }
}

// What the library calls back with: bodies from a point query, fixtures to the contact filter, and
// primitives to the debug drawer.
std::vector<B2Handle> gQueried;
bool RecordQueried(B2Handle body) {
    gQueried.push_back(body);
    return true;
}
int gFiltered = 0;
B2Handle (*gFixtureBody)(B2Handle) = nullptr;
// Counts a pair only when both handles lead to a body, which shows that the filter was given
// fixtures. The answer is false for each pair, so none of them collide.
bool RefuseEveryPair(B2Handle a, B2Handle b) {
    if (gFixtureBody(a) && gFixtureBody(b)) ++gFiltered;
    return false;
}
// gOpen rises at each begin and falls at each end, so it returns to zero only when they balance.
int gPrimitives = 0, gVertices = 0, gOpen = 0;
void DrawBegin(int32_t) {
    ++gPrimitives;
    ++gOpen;
}
void DrawEnd() { --gOpen; }
void DrawVertex(float, float, float) { ++gVertices; }
void DrawColour(float, float, float, float) {}

TEST_F(NativeBox2DTest, CallbacksGetTheQueriedBodiesTheFilteredFixturesAndTheDrawing) {
    auto& lib = NativeBox2DLibrary::Instance();
    void (*query)(B2Handle, B2Vec2, B2Vec2, B2QueryCallback) = nullptr;
    void (*setFilter)(B2Handle, B2ShouldCollideCallback) = nullptr;
    void (*setDraw)(B2DrawBeginCallback, B2DrawEndCallback, B2DrawVertexCallback, B2DrawColorCallback,
                    B2DrawStringCallback) = nullptr;
    void (*drawFlags)(int32_t) = nullptr;
    void (*draw)(B2Handle) = nullptr;
    ASSERT_TRUE(lib.Bind(query, "QueryAABB") && lib.Bind(setFilter, "SetContactFilter") &&
                lib.Bind(setDraw, "SetBebugDrawCallbacks") && lib.Bind(drawFlags, "SetDebugDrawFlags") &&
                lib.Bind(draw, "DrawDebugData") && lib.Bind(gFixtureBody, "GetBody"));

    B2Handle ground = E().CreateBody(world_, Def(B2_STATIC_BODY, {0.0f, 0.0f}));
    E().AddBoxShape(ground, 20.0f, 0.5f, {0.0f, 0.0f}, 0.0f, Shape());
    // The ball's underside is at 1.0, clear of the ground's top at 0.5, so a small box around the
    // ball's centre finds the ball alone.
    B2Handle ball = Ball(B2_DYNAMIC_BODY, {0.0f, 1.5f});
    B2Handle far = Ball(B2_DYNAMIC_BODY, {10.0f, 5.0f});

    struct Case {
        B2Vec2 lower, upper;
        std::vector<B2Handle> bodies;
    };
    // Two boxes lie well inside one ball each, and the third covers empty space, where the
    // callback must not run at all.
    const Case cases[] = {
        {{-0.1f, 1.4f}, {0.1f, 1.6f}, {ball}},
        {{9.9f, 4.9f}, {10.1f, 5.1f}, {far}},
        {{-30.0f, 30.0f}, {-29.0f, 31.0f}, {}},
    };
    for (const Case& c : cases) {
        gQueried.clear();
        query(world_, c.lower, c.upper, RecordQueried);
        // Compares the whole list, so a body reported twice or an extra body fails as well as a
        // missing one.
        EXPECT_EQ(gQueried, c.bodies);
    }

    gFiltered = 0;
    setFilter(world_, RefuseEveryPair);
    // Two seconds of free fall cover 10/3600 * 7260, about 20.2, so the ball ends near -18.7. Had
    // the ground held it, it would rest at 1.
    Run(120);
    EXPECT_GT(gFiltered, 0);
    EXPECT_LT(Position(ball).y, 0.0f) << "the filter let it fall through the ground";

    gPrimitives = gVertices = gOpen = 0;
    setDraw(DrawBegin, DrawEnd, DrawVertex, DrawColour, nullptr);
    drawFlags(0x1);
    draw(world_);
    // The world holds three shapes, the ground's box and two circles. The bound is a minimum,
    // since a shape may take more than one primitive.
    EXPECT_GE(gPrimitives, 3);
    EXPECT_GT(gVertices, 0);
    EXPECT_EQ(gOpen, 0) << "every primitive ended";
    // The drawing callbacks are set without naming a world, so they would outlast this test's
    // world if they were not cleared.
    setDraw(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(gLogLines, 0);
}

// Uses a library object of its own rather than the shared instance, so that it starts closed
// whatever other tests have loaded.
TEST(NativeBox2DLibrary, OpensOnlyFromAnAbsoluteFolderAndLooksAgainAfterAMiss) {
    NativeBox2DLibrary library;
    EXPECT_FALSE(library.OpenFrom("lib")) << "never the working directory";
    // This path is absolute, so it is the missing folder that makes it fail, unlike the relative
    // path above.
    EXPECT_FALSE(library.OpenFrom(std::filesystem::temp_directory_path() / "no-such-pipkin-folder"));
    EXPECT_FALSE(library.IsOpen());
    // Entry opens the library by itself when it is still closed. The two failed attempts must not
    // be remembered as final, or this lookup would return null.
    EXPECT_NE(library.Entry("Step"), nullptr) << "found in the app's library folder on the next look";
    EXPECT_TRUE(library.IsOpen());
    EXPECT_EQ(library.Entry("NoSuchEntry"), nullptr);
}

TEST_F(NativeBox2DTest, DegenerateTrianglesMakeNoFixture) {
    B2Handle body = E().CreateBody(world_, Def(B2_DYNAMIC_BODY, {0.0f, 0.0f}));
    // Together the rows are the identity transform, so the corners listed below reach the library
    // unchanged.
    const B2Vec3 row1{1.0f, 0.0f, 0.0f}, row2{0.0f, 1.0f, 0.0f};
    struct Case {
        const char* what;
        std::vector<B2Vec2> triangles;
        int made;
    };
    // The first case runs clockwise, while Box2D's polygons run counter-clockwise, so winding
    // alone must not cause a refusal. The welded corners lie 0.0001 apart, too close to form a
    // usable edge. The last case puts a degenerate triangle between two sound ones, to show that
    // the batch goes on past it.
    const Case cases[] = {
        {"a sound one, clockwise", {{0, 0}, {0, 1}, {1, 0}}, 1},
        {"collinear", {{0, 0}, {1, 1}, {2, 2}}, 0},
        {"two corners welded", {{0, 0}, {1, 0}, {1.0f, 0.0001f}}, 0},
        {"all at one point", {{3, 3}, {3, 3}, {3, 3}}, 0},
        {"not a number", {{0, 0}, {1, 0}, {NAN, 1}}, 0},
        {"sound, degenerate, sound", {{0, 0}, {1, 0}, {0, 1}, {0, 0}, {0, 0}, {1, 1}, {2, 0}, {3, 0}, {2, 1}}, 2},
    };
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gLogLines = 0;
        E().ResetFaultLog();
        // Starts at -1, a count no batch can give, so an entry that failed to write it would be
        // noticed.
        int32_t made = -1;
        B2Handle first = E().AddTriangleFixtures(Shape(), body, c.triangles.data(),
                                                 static_cast<int32_t>(c.triangles.size() / 3), row1, row2, &made);
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(first != nullptr, c.made > 0);
        // All cases add to the same body, so its fixtures pile up: 1 after the first case, and 3
        // after the last.
        total += c.made;
        EXPECT_EQ(E().GetFixtureCount(body), total);
        // A batch with every triangle made logs nothing; otherwise it logs one line. In the last
        // case 2 * 3 = 6 is not 9, so a line is due although two fixtures were made.
        EXPECT_EQ(gLogLines, c.made * 3 == static_cast<int>(c.triangles.size()) ? 0 : 1);
    }
    // The polygon entry refuses the same shapes rather than making Box2D's stand-in box.
    const B2Vec2 line[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    // Four points on one line enclose no area, so there is no polygon to build from them.
    EXPECT_EQ(E().AddPolygonShape(body, line, 4, Shape()), nullptr);
    EXPECT_EQ(E().GetFixtureCount(body), total);
    // A degenerate fixture that slipped in could spoil the body's mass, and the damage would show
    // as a position that is not finite once it moves.
    Run(10);
    B2Vec2 p = Position(body);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

} // namespace
} // namespace GamesKit
