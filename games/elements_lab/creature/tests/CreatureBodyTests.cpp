// The creature's physics bodies on the real native library: the ring's construction and its
// springs that stiffen with fast bones, sticky joints made only at the next fixed step and torn by
// force or age, the velocity conventions every body keeps, the gas cloud's pendulums, and the ice
// and mesh bodies' triangles (degenerate and welded ones never reach the library).
#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/B2DGasBlob.h"
#include "games/elements_lab/creature/B2DIceBlob.h"
#include "games/elements_lab/creature/B2DMeshBlob.h"
#include "games/elements_lab/creature/BlobDescription.h"

#include "games/kit/physics2d/B2DWorld.h"
#include "games/kit/physics2d/Box2DApi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Zintra {
namespace {

using engine::Vector2;
using GamesKit::Box2DApi;

// Gives each test a fresh physics world and an empty creature object, to which the test adds the
// body it needs. Step drives a body by hand, while Frames runs the engine's own loop; tests about
// work put off to the fixed step need the latter.
class CreatureBodyTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        // The engine has to be set up before the first object is created.
        EngineFixture::SetUp();
        // Matches the step length that Step passes to the library, so both ways of advancing move
        // the world by the same time.
        engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
        Box2DApi::ResetFaultLog();
        worldObject = engine::GameObject::Create("World");
        // The component is configured while its object is inactive, and the world is read after
        // activation, which is when it exists.
        worldObject->SetActive(false);
        worldComponent = worldObject->AddComponent<GamesKit::B2DWorld>();
        worldComponent->CollisionManager = true;
        worldObject->SetActive(true);
        world = worldComponent->World();
        ASSERT_NE(world, nullptr);
        creature = engine::GameObject::Create("Creature");
    }

    // One physics step as the fixed step makes it: the world, then the body's upkeep.
    template <class Body>
    void Step(Body& body, int n = 1) {
        // The order matters: the upkeep reads positions and joint forces that the world step has
        // just produced. 6 and 2 are the solver's velocity and position iterations.
        for (int i = 0; i < n; ++i) {
            Box2DApi::Step(world, 1.0f / 60.0f, 6, 2);
            body.PhysicsStep();
        }
    }

    static Vector2 Position(B2Handle body) {
        B2Vec2 p{};
        Box2DApi::GetPosition(body, &p);
        return {p.x, p.y};
    }

    // The box is given by half sizes, so a half height of 0.5 makes it one unit tall. The user
    // value is what a collision listener receives as the other body's index. The density has no
    // effect, because a static body has no mass.
    B2Handle StaticBox(Vector2 centre, float halfWidth, float halfHeight, int32_t userValue = 0) {
        B2BodyDef def = GamesKit::MakeBodyDef(B2_STATIC_BODY);
        def.position = {centre.x, centre.y};
        def.userData = userValue;
        B2Handle body = Box2DApi::CreateBody(world, def);
        Box2DApi::AddBoxShape(body, halfWidth, halfHeight, {0.0f, 0.0f}, 0.0f, GamesKit::MakeShapeDef(1.0f));
        return body;
    }

    // A ring whose bones meet the floor and each other but not the core, with shields that touch
    // nothing, as the lab's creature is set up (every category in every mask would press the core
    // against its own bones).
    engine::Ref<B2DBlob> MakeRing() {
        auto ring = creature->AddComponent<B2DBlob>();
        ring->CoreCatogoryBits = 4;
        ring->BoneCatogoryBits = 2;
        // 0xFFFF & ~4 is 0xFFFB: every category bit except the core's.
        ring->BoneMaskBits = 0xFFFF & ~4;
        ring->ToyShieldMaskBits = 0;
        ring->ToyShield2MaskBits = 0;
        return ring;
    }

    // The rest outline of a 1 x 1 element with n points (a circle of radius 1 round the centre).
    static std::vector<Vector2> Outline(int n) {
        // The path has one point per edge, so n decides how many bones an outline can carry.
        BlobDescription d;
        d.Edges = n;
        std::vector<Vector2> path;
        d.CreatePath(path);
        return path;
    }

    engine::Ref<engine::GameObject> worldObject;
    engine::Ref<GamesKit::B2DWorld> worldComponent;
    // A plain handle to the world that worldComponent holds; it is valid for as long as that
    // component keeps its world.
    B2Handle world = nullptr;
    engine::Ref<engine::GameObject> creature;
};

TEST_F(CreatureBodyTest, RingsOf8And24BonesHangOnSpringsOfTheirRestLengthAndCarryTheirUserValues) {
    for (int n : {8, 24}) {
        SCOPED_TRACE(n);
        auto ring = MakeRing();
        const std::vector<Vector2> path = Outline(n);
        ring->BuildBlob(n, 1.0f, 1.0f, 0.8f, path, {2.0f, 3.0f});
        ASSERT_EQ(ring->BoneCount, n);
        ASSERT_EQ(ring->blobBones.size(), static_cast<size_t>(n));
        ASSERT_EQ(ring->centerJoints.size(), static_cast<size_t>(n));
        ASSERT_EQ(ring->pairJoints.size(), static_cast<size_t>(n));
        // The core and the bones share the value 101 and the trigger body carries 102. Listeners
        // use these two numbers to tell the creature from everything else.
        EXPECT_EQ(Box2DApi::GetUserData(ring->centerBolbBone->Body), 101);
        EXPECT_EQ(Box2DApi::GetUserData(ring->triggerBolbBone->Body), 102);
        EXPECT_FLOAT_EQ(Box2DApi::GetGravityScale(ring->triggerBolbBone->Body), 0.0f);
        EXPECT_TRUE(Box2DApi::IsBullet(ring->centerBolbBone->Body));
        for (int i = 0; i < n; ++i) {
            const B2BlobBone& bone = *ring->blobBones[i];
            EXPECT_GE(bone.Radius, 0.2f);
            EXPECT_EQ(Box2DApi::GetUserData(bone.Body), 101);
            // Bones spawn at the start position plus their outline point, so the whole ring is
            // moved and not just the core.
            EXPECT_NEAR(glm::length(bone.SpawnPos - (Vector2(2.0f, 3.0f) + path[i])), 0.0f, 1e-5f);
            // The spring's anchor sits at Core of the way out: its rest length is the rest 0.2.
            EXPECT_NEAR(Box2DApi::DistanceJointGetLength(ring->centerJoints[i]), 0.2f * glm::length(path[i]), 1e-4f);
            // No step has run since the build, so the springs still have the plain strength with
            // nothing added for speed.
            EXPECT_FLOAT_EQ(Box2DApi::DistanceJointGetFrequency(ring->centerJoints[i]), ring->BlobStrength);
            EXPECT_EQ(Box2DApi::JointGetType(ring->pairJoints[i]), B2_REVOLUTEJOINT);
        }
        // Hinge 0 closes the ring: it joins bone 0 and the last bone.
        EXPECT_EQ(Box2DApi::JointGetBodyA(ring->pairJoints[0]), ring->blobBones[0]->Body);
        // With 8 bones this is bone 7; the hinge at index 0 is the one that wraps round.
        EXPECT_EQ(Box2DApi::JointGetBodyB(ring->pairJoints[0]), ring->blobBones[n - 1]->Body);
        // Destroying hands back the core's last position, so that a new body can start there.
        // Nothing has moved yet, so it is the start (2, 3).
        const engine::Vector3 last = ring->DestroyBlob();
        EXPECT_NEAR(last.x, 2.0f, 1e-4f);
        EXPECT_NEAR(last.y, 3.0f, 1e-4f);
        EXPECT_TRUE(ring->blobBones.empty());
        EXPECT_EQ(ring->centerBolbBone, nullptr);
        // The count covers the core, the trigger and the bones; a body left behind would keep
        // colliding with the next ring in the same world.
        EXPECT_EQ(Box2DApi::GetBodyCount(world), 0);
        // Removed at once, because the next round adds a ring to the same creature.
        engine::Object::DestroyImmediate(ring);
    }
}

TEST_F(CreatureBodyTest, BoneCountsOutsideThreeTo24AreClampedWithALogAndAShortOutlineBuildsNothing) {
    struct Case {
        int edges;
        int pathPoints;
        int bones;
    };
    // 2 edges are raised to 3 and 30 lowered to 24. 12 edges with 10 points give 10 bones, as each
    // bone needs its own point, and 2 points cannot enclose anything, so no bone is made.
    for (const Case& c : {Case{2, 24, 3}, Case{30, 30, 24}, Case{12, 10, 10}, Case{8, 2, 0}}) {
        SCOPED_TRACE(c.edges);
        auto ring = MakeRing();
        // Only what this build logs should count, not the output of the rounds before.
        logs.clear();
        ring->BuildBlob(c.edges, 1.0f, 1.0f, 0.8f, Outline(c.pathPoints), {0.0f, 0.0f});
        EXPECT_EQ(static_cast<int>(ring->blobBones.size()), c.bones);
        EXPECT_GE(static_cast<int>(logs.size()), 1);
        // In the last case nothing was built, so this also calls DestroyBlob on an empty ring.
        ring->DestroyBlob();
        engine::Object::DestroyImmediate(ring);
    }
}

TEST_F(CreatureBodyTest, ABoneThatMovedPointThreeInAStepStiffensItsSpringBy8AndItsDampingBy2) {
    auto ring = MakeRing();
    ring->BlobStrength = 1.5f;
    ring->BlobDamping = 1.0f;
    // Without gravity, and with no world step in this test, the one thing that moves a bone is the
    // SetTransform below.
    Box2DApi::SetGravity(world, {0.0f, 0.0f});
    ring->BuildBlob(8, 1.0f, 1.0f, 0.8f, Outline(8), {0.0f, 0.0f});
    ring->PhysicsStep(); // records every bone's position
    const Vector2 q = Position(ring->blobBones[0]->Body);
    // The bone is put 0.3 away from the place recorded by the upkeep before, which the next upkeep
    // sees as a fast move within one step.
    Box2DApi::SetTransform(ring->blobBones[0]->Body, {q.x + 0.3f, q.y}, 0.0f);
    ring->PhysicsStep();
    // The extra comes on top of the ring's own settings: 8 + 1.5 = 9.5 for the frequency and 2 + 1
    // = 3 for the damping.
    EXPECT_NEAR(Box2DApi::DistanceJointGetFrequency(ring->centerJoints[0]), 8.0f + 1.5f, 1e-4f);
    EXPECT_NEAR(Box2DApi::DistanceJointGetDampingRatio(ring->centerJoints[0]), 2.0f + 1.0f, 1e-4f);
    // A bone that kept still keeps the plain spring.
    EXPECT_NEAR(Box2DApi::DistanceJointGetFrequency(ring->centerJoints[1]), 1.5f, 1e-4f);
    EXPECT_NEAR(Box2DApi::DistanceJointGetDampingRatio(ring->centerJoints[1]), 1.0f, 1e-4f);
}

TEST_F(CreatureBodyTest, AStickyHitJoinsTheBoneOnlyAtTheNextFixedStepAndNeverTwiceOrOnTheCore) {
    auto ring = MakeRing();
    ring->StickyStrength = 3.0f;
    // Keeps the ring in place, well below the wall, so the touches are the ones reported by hand.
    Box2DApi::SetGravity(world, {0.0f, 0.0f});
    ring->BuildBlob(8, 1.0f, 1.0f, 0.8f, Outline(8), {0.0f, 0.0f});
    const B2Handle wall = StaticBox({0.0f, 5.0f}, 1.0f, 1.0f);
    B2BlobBone& bone = *ring->blobBones[0];

    // A contact built by hand, with the fields a real one would bring: both bodies, one contact
    // point, and the manifold type that later decides how the joint tears.
    GamesKit::B2DCollisionData hit;
    hit.thisBody = bone.Body;
    hit.otherBody = wall;
    hit.Manifold.pointCount = 1;
    hit.Manifold.type = B2_E_FACEB;
    hit.WorldManifold.pointA = {bone.SpawnPos.x, bone.SpawnPos.y};
    hit.WorldManifold.normal = {0.0f, 1.0f};
    ring->OnStickyHit(hit);
    ring->OnStickyHit(hit); // the same touch reported again before the joint exists
    GamesKit::B2DCollisionData onCore = hit;
    onCore.thisBody = ring->centerBolbBone->Body;
    ring->OnStickyHit(onCore);
    // The hit is only noted. Real hits arrive while the library is stepping, and a locked world
    // refuses new joints, so the joint has to wait.
    EXPECT_EQ(bone.StickyJoint, nullptr);
    // Counted before the fixed step, so that exactly one more afterwards proves that three reports
    // led to a single joint.
    const int joints = Box2DApi::GetJointCount(world);

    // Runs the engine's loop rather than Step, since the pending joint is made by the component's
    // fixed step.
    Frames(3);
    ASSERT_NE(bone.StickyJoint, nullptr);
    EXPECT_EQ(bone.StickyOtherBody, wall);
    EXPECT_EQ(Box2DApi::GetJointCount(world), joints + 1);
    // The joint's frequency is ten times StickyStrength: 10 * 3 = 30.
    EXPECT_NEAR(Box2DApi::DistanceJointGetFrequency(bone.StickyJoint), 30.0f, 1e-4f);
    EXPECT_EQ(bone.StickyType, B2_E_FACEB);
    EXPECT_EQ(ring->centerBolbBone->StickyJoint, nullptr);

    // A second touch of a bone that sticks starts nothing.
    ring->OnStickyHit(hit);
    Frames(3);
    EXPECT_EQ(Box2DApi::GetJointCount(world), joints + 1);

    // Letting go of a body no bone sticks to changes nothing; of the wall, the bone lets go.
    ring->RemoveStickConnectedTo(ring->blobBones[3]->Body);
    EXPECT_NE(bone.StickyJoint, nullptr);
    ring->RemoveStickConnectedTo(wall);
    EXPECT_EQ(bone.StickyJoint, nullptr);
    // The joint and the body it held are cleared together; a leftover handle would make the bone
    // look glued to the wall.
    EXPECT_EQ(bone.StickyOtherBody, nullptr);
    EXPECT_EQ(Box2DApi::GetJointCount(world), joints);
}

// The creature's listener as the controller is for a sticky element: begin contacts with anything
// but the creature itself go to the ring.
struct StickyListener : GamesKit::B2DCollisionListener {
    // Borrowed from the test, and must be set before the listener is registered, because the first
    // contact already uses it.
    B2DBlob* ring = nullptr;
    int hits = 0;
    // Stays true once a joint has been seen during a callback, so a single early joint in the
    // whole run is enough to fail the test.
    bool jointInsideCallback = false;
    void OnCollisionBegin(int32_t, int32_t otherIndex, GamesKit::B2DCollisionData& data) override {
        // 101 and 102 are the creature's own bodies. Without this check bones that touch each
        // other would be glued together.
        if (otherIndex == 101 || otherIndex == 102) return;
        ++hits;
        ring->OnStickyHit(data);
        for (auto& bone : ring->blobBones) jointInsideCallback |= bone->StickyJoint != nullptr;
    }
};

TEST_F(CreatureBodyTest, AStickyRingDroppedOnTheFloorGluesABoneAfterTheStepThatReportedTheTouch) {
    auto ring = MakeRing();
    // Strong glue, so that the joint does not tear before the loop has looked at it.
    ring->StickyStrength = 50.0f;
    ring->BuildBlob(8, 0.5f, 0.5f, 0.8f, Outline(8), {0.0f, 0.0f});
    // Its top is at -2 + 0.5 = -1.5, below the ring, so the ring has to fall before it touches.
    // The value 201 keeps it apart from the creature's own indices.
    const B2Handle floor = StaticBox({0.0f, -2.0f}, 5.0f, 0.5f, 201);
    StickyListener listener;
    listener.ring = ring.get();
    // The manager is given the address of a local object, so the listener has to be removed before
    // this test returns.
    GamesKit::B2DCollisionManager::AddOnCollisionListener(101, &listener);
    auto stuck = [&] {
        for (auto& bone : ring->blobBones)
            if (bone->StickyJoint && bone->StickyOtherBody == floor) return true;
        return false;
    };
    // Stops at the first glued bone, as the joint may tear again later; 120 frames are the limit
    // for a ring that does not stick.
    for (int i = 0; i < 120 && !stuck(); ++i) Frames(1);
    GamesKit::B2DCollisionManager::RemoveOnCollisionListener(101, &listener);
    EXPECT_GT(listener.hits, 0);
    EXPECT_FALSE(listener.jointInsideCallback);
    EXPECT_TRUE(stuck());
    // The library's warning about a locked world would reveal a joint requested from inside a
    // step.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "locked"), 0);
}

TEST_F(CreatureBodyTest, AStickyJointTearsByForceOrAfterItsLifeTimeUnderLoad) {
    // A heavy ball hung from a ceiling by a sticky joint: gravity loads it by about 0.065.
    struct Case {
        const char* name;
        float strength;
        float lifeTime;
        int steps;
        bool torn;
    };
    // Steps last 1/60 s, so 12 of them are 0.2 s: past a life time of 0.1 but within one of 0.5. A
    // life time of 0 means that age does not tear the joint, which is why the second case holds
    // for a whole second.
    const Case cases[] = {
        {"weak glue tears under the ball's weight", 1.0f, 0.0f, 10, true},
        {"strong glue without a life time holds", 100.0f, 0.0f, 60, false},
        {"strong glue lets go after its life time", 100.0f, 0.1f, 12, true},
        {"strong glue holds within its life time", 100.0f, 0.5f, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const B2Handle ceiling = StaticBox({0.0f, 1.0f}, 2.0f, 0.5f);
        B2BodyDef def = GamesKit::MakeBodyDef(B2_DYNAMIC_BODY);
        def.position = {0.0f, 0.0f};
        // The bone stands alone without a ring, so its handles and its sticky state are filled in
        // by hand, as a ring would do for it.
        B2BlobBone bone;
        bone.Body = Box2DApi::CreateBody(world, def);
        bone.Fixture = Box2DApi::AddCircleShape(bone.Body, 0.5f, GamesKit::MakeShapeDef(20.0f));
        B2DistanceJointDef glue{};
        glue.bodyA = bone.Body;
        glue.bodyB = ceiling;
        glue.collideConnected = true;
        // Both anchors meet at the same spot: the ball's top at 0 + 0.5 and the ceiling's
        // underside at 1 - 0.5 = 0.5. The joint therefore starts almost at its length of 0.001,
        // and its load comes from the weight and not from a stretched start.
        glue.localAnchorA = {0.0f, 0.5f};
        glue.localAnchorB = {0.0f, -0.5f};
        glue.length = 0.001f;
        // The same factor of ten that the ring uses for its own sticky joints.
        glue.frequencyHz = 10.0f * c.strength;
        glue.dampingRatio = 2.0f;
        bone.StickyJoint = Box2DApi::CreateDistanceJoint(world, glue);
        bone.StickyOtherBody = ceiling;
        // For circles the direction of the pull does not matter, so strength and life time alone
        // decide each case.
        bone.StickyType = B2_E_CIRCLES;
        // Ends as soon as the joint is gone; there is nothing left to load after that.
        for (int i = 0; i < c.steps && bone.StickyJoint; ++i) {
            Box2DApi::Step(world, 1.0f / 60.0f, 6, 2);
            // Checked after the step, because the force in a joint is a result of the solver's
            // last step.
            bone.UpdateSticky(c.strength, c.lifeTime);
        }
        EXPECT_EQ(bone.StickyJoint == nullptr, c.torn);
        if (!c.torn) {
            // The age is counted even when no life time is set.
            EXPECT_GT(bone.StickyTime, 0.0f);
        }
        // Comes before the bodies go: the library destroys a body's joints along with it, which
        // would leave the bone with a dead handle. After a torn case there is no joint left, and
        // the call has nothing to do.
        bone.RemoveStickyJoint();
        Box2DApi::DestroyBody(world, bone.Body);
        Box2DApi::DestroyBody(world, ceiling);
    }
}

TEST_F(CreatureBodyTest, ThePullAlongTheContactNormalTearsHardestAndAPullAgainstItAtOnce) {
    struct Case {
        int type;
        Vector2 force;
        float factor;
    };
    // The contact normal is (0, 1) in each case. The factor scales the force the glue withstands,
    // so across the normal it holds a fifth of its strength. The last row comes to 0.2 - 818.4 =
    // -818.2, a limit that any force exceeds.
    const Case cases[] = {
        {B2_E_CIRCLES, {0.0f, -1.0f}, 1.0f},              // circles: always the full strength
        {B2_E_FACEA, {0.0f, 1.0f}, 1.0f},                 // straight along the normal
        {B2_E_FACEA, {1.0f, 0.0f}, 0.2f},                 // across it
        {B2_E_FACEB, {0.0f, 0.0f}, 1.0f},                 // no force
        {B2_E_FACEA, {0.0f, -1.0f}, 0.2f + 0.8f * -1023}, // against it: negative, tears at once
    };
    for (const Case& c : cases)
        EXPECT_NEAR(B2BlobBone::TearFactor(c.type, c.force, {0.0f, 1.0f}), c.factor, 1e-3f) << c.force.x << c.force.y;
}

TEST_F(CreatureBodyTest, EveryBodySetsAddsAndPushesItsVelocityAndMeasuresTheStepReversed) {
    auto mesh = engine::MakeRef<engine::Mesh>();
    // A square from -1 to 1 made of two triangles, shared by the mesh and the ice body.
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    // Each row hides one kind of body behind the same calls, so the checks below are written once
    // against the base class. A null step leaves out the check of the measured velocity, and
    // setsVelocity is false for the ice, which ignores ApplyForce.
    struct Case {
        const char* name;
        std::function<engine::Ref<AB2DBlob>()> build;
        std::function<B2Handle(AB2DBlob*)> core;
        std::function<void(AB2DBlob*)> step;
        bool setsVelocity;
    };
    const Case cases[] = {
        {"ring",
         [&] {
             auto b = MakeRing();
             b->BuildBlob(8, 1.0f, 1.0f, 0.8f, Outline(8), {0.0f, 0.0f});
             return engine::Ref<AB2DBlob>(b);
         },
         [](AB2DBlob* b) { return static_cast<B2DBlob*>(b)->centerBolbBone->Body; },
         [](AB2DBlob* b) { static_cast<B2DBlob*>(b)->PhysicsStep(); }, true},
        {"gas",
         [&] {
             auto b = creature->AddComponent<B2DGasBlob>();
             b->BuildBlob(8, 1.0f, 1.0f, {0.0f, 0.0f}, false);
             return engine::Ref<AB2DBlob>(b);
         },
         [](AB2DBlob* b) { return static_cast<B2DGasBlob*>(b)->centerBody; }, nullptr, true},
        {"mesh",
         [&] {
             auto b = creature->AddComponent<B2DMeshBlob>();
             b->BuildMeshBlob(mesh, 1.0f, 0.0f, 0.0f, {0.0f, 0.0f}, 0.0f);
             return engine::Ref<AB2DBlob>(b);
         },
         [](AB2DBlob* b) { return static_cast<B2DMeshBlob*>(b)->centerBody; },
         [](AB2DBlob* b) { static_cast<B2DMeshBlob*>(b)->PhysicsStep(); }, true},
        {"ice",
         [&] {
             auto b = creature->AddComponent<B2DIceBlob>();
             b->CollisionMesh = mesh;
             b->BuildMeshBlob({0.0f, 0.0f}, false);
             return engine::Ref<AB2DBlob>(b);
         },
         [](AB2DBlob* b) { return static_cast<B2DIceBlob*>(b)->centerBody; },
         [](AB2DBlob* b) { static_cast<B2DIceBlob*>(b)->PhysicsStep(); }, false},
    };
    // Without gravity, the velocities read back are exactly those the calls produced.
    Box2DApi::SetGravity(world, {0.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds the component for the whole round, as the plain pointer taken from it does not.
        const engine::Ref<AB2DBlob> ref = c.build();
        AB2DBlob* body = ref.get();
        const B2Handle core = c.core(body);
        ASSERT_NE(core, nullptr);
        EXPECT_GT(body->GetMass(), 0.0f);
        // The mass is that of the core body alone; the bones of a ring are not added in.
        EXPECT_FLOAT_EQ(body->GetMass(), Box2DApi::GetMass(core));

        body->ApplyForce({3.0f, 0.0f});
        const Vector2 set = body->GetForce();
        // Despite its name, ApplyForce replaces the velocity and GetForce reads it, with no mass
        // involved. The ice stays at 0.
        EXPECT_NEAR(set.x, c.setsVelocity ? 3.0f : 0.0f, 1e-5f);
        // AddForce adds to the velocity, and this time the ice follows too.
        body->AddForce({0.0f, 2.0f});
        EXPECT_NEAR(body->GetForce().x, set.x, 1e-5f);
        EXPECT_NEAR(body->GetForce().y, set.y + 2.0f, 1e-5f);

        // An impulse of 0.2 x the velocity at the centre: the speed changes by that over the mass.
        const Vector2 before = body->GetForce();
        B2Vec2 centre{};
        Box2DApi::GetWorldCenter(core, &centre);
        // Pushed at the centre of mass, so the whole impulse goes into straight motion and none
        // into spin. The gain is 0.2 * 10 / mass, so here the mass does count.
        body->PushBlob({1.0f, 0.0f}, {0.0f, 10.0f}, {centre.x, centre.y});
        EXPECT_NEAR(body->GetForce().y - before.y, 0.2f * 10.0f / body->GetMass(), 1e-3f);

        // The core carried 1 to the right over one step: Velocity points back, -1.
        if (c.step) {
            body->ApplyForce({0.0f, 0.0f});
            // The ice ignores the ApplyForce above and would keep its speed of before, so the core
            // is also stopped directly.
            Box2DApi::SetLinearVelocity(core, {0.0f, 0.0f});
            // This first upkeep records where the core is; the second one measures against it.
            c.step(body);
            const Vector2 p = Position(core);
            // The core is moved by hand with no world step between. Velocity is the old position
            // minus the new one: x - (x + 1) = -1.
            Box2DApi::SetTransform(core, {p.x + 1.0f, p.y}, Box2DApi::GetAngle(core));
            // Saved because the next upkeep must hand this value on to LastFrameVelocity before it
            // writes the new one.
            const Vector2 previous = body->Velocity;
            c.step(body);
            EXPECT_NEAR(body->Velocity.x, -1.0f, 1e-4f);
            EXPECT_NEAR(body->LastFrameVelocity.x, previous.x, 1e-6f);
        }
        body->DestroyBlob();
        // All four kinds are added to the same creature, so each has to be gone before the next is
        // built.
        engine::Object::DestroyImmediate(ref);
    }
}

TEST_F(CreatureBodyTest, TheGasCloudHangsLightPendulumsRoundAWeightlessCore) {
    auto gas = creature->AddComponent<B2DGasBlob>();
    // With nothing built there is no last position, and the answer is zero.
    EXPECT_EQ(gas->DestroyBlob(), engine::Vector3(0.0f));
    gas->BuildBlob(8, 1.0f, 1.5f, {0.0f, 0.0f}, false);
    ASSERT_EQ(gas->boneBodys.size(), 8u);
    ASSERT_EQ(gas->joints.size(), 8u);
    EXPECT_FLOAT_EQ(Box2DApi::GetGravityScale(gas->centerBody), 0.0f);
    EXPECT_EQ(Box2DApi::GetUserData(gas->centerBody), 101);
    // The first light body at the top, pinned on the far side of the core.
    const Vector2 first = Position(gas->boneBodys[0]);
    EXPECT_NEAR(first.x, 0.0f, 1e-5f);
    EXPECT_NEAR(first.y, 1.0f, 1e-5f);
    B2Vec2 pin{};
    Box2DApi::JointGetAnchorA(gas->joints[0], &pin);
    EXPECT_NEAR(pin.x, 0.0f, 1e-5f);
    // The pendulum is 1.5 long: it runs from the body at y = 1 through the core to 1 - 1.5 = -0.5.
    EXPECT_NEAR(pin.y, -0.5f, 1e-5f);
    // The second follows towards +x.
    EXPECT_GT(Position(gas->boneBodys[1]).x, 0.1f);
    B2Vec2 lower{}, upper{};
    B2Handle fixture = Box2DApi::GetFixtureList(gas->boneBodys[0]);
    Box2DApi::GetAABB(fixture, 0, &lower, &upper);
    // Half the box's width is the circle's radius: 3.1416 / 8 * 1.4 = 0.55. Neighbours on the ring
    // are about 0.77 apart, so the circles overlap and leave no gaps between them.
    EXPECT_NEAR(0.5f * (upper.x - lower.x), 1.0f * 3.1415927f / 8.0f * 1.4f, 1e-3f);
    // It does not fall.
    Step(*gas, 30);
    EXPECT_NEAR(Position(gas->centerBody).y, 0.0f, 1e-4f);
    // The cloud's outline point lies at half the height of the first light body, 0.5 for a body at
    // 1. The tolerance leaves room for the swing during the 30 steps.
    EXPECT_NEAR(glm::length(gas->Points[0] - Vector2(0.0f, 0.5f)), 0.0f, 0.05f);
    gas->DestroyBlob();
    EXPECT_EQ(Box2DApi::GetBodyCount(world), 0);
}

TEST_F(CreatureBodyTest, IceAndMeshBodiesMakeOneFixtureSlotPerTriangleAndRefuseDegenerateOnes) {
    // Four shared vertices, four triangles: two sound, one flat and one with two welded corners.
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {0, -1, 0}, {1, 1.0001f, 0}});
    // The third triangle has its corners at x = -1, 0 and 1 on the line y = -1, so it has no area.
    // In the fourth, vertices 2 and 5 are 0.0001 apart, close enough for the library to treat them
    // as one point.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 0, 4, 1, 2, 5, 3});
    int libraryRefusals = 0;
    // Counts the library's own warnings, to tell a triangle that the body skipped from one that
    // was passed on and refused.
    auto countRefusals = [&] {
        libraryRefusals = CountLogs(engine::LogType::Warning, "degenerate polygon");
        return libraryRefusals;
    };

    auto ice = creature->AddComponent<B2DIceBlob>();
    ice->CollisionMesh = mesh;
    std::vector<engine::Vector2> hits;
    ice->OnIceHit = [&](engine::Vector2 p, float damage, bool wall) {
        EXPECT_FALSE(wall);
        // Packs the x of the hit and its damage into one vector, so in the checks below y means
        // damage and not a position.
        hits.push_back({p.x, damage});
    };
    ice->BuildMeshBlob({0.0f, 4.0f}, false);
    EXPECT_EQ(ice->Edges, 2); // six vertices / 3
    // A refused triangle keeps an empty slot, so the index of a fixture is still the index of its
    // triangle. Code that goes through the slots has to expect null.
    ASSERT_EQ(ice->fixtuers.size(), 4u);
    EXPECT_NE(ice->fixtuers[0], nullptr);
    EXPECT_NE(ice->fixtuers[1], nullptr);
    EXPECT_EQ(ice->fixtuers[2], nullptr);
    EXPECT_EQ(ice->fixtuers[3], nullptr);
    EXPECT_EQ(Box2DApi::GetFixtureCount(ice->centerBody), 2);
    EXPECT_FLOAT_EQ(ice->Width, 2.0f);
    // The ice falls.
    Step(*ice, 10);
    EXPECT_LT(ice->Center.y, 4.0f);
    // A landing at the origin chips nothing; elsewhere half a hit; a drag a whole one.
    GamesKit::B2DCollisionData landing;
    // The contact point is left at its default of (0, 0), which the ice takes as having no real
    // contact point.
    ice->OnCollsion(landing, 1.0f);
    EXPECT_TRUE(hits.empty());
    landing.WorldManifold.pointA = {0.5f, 3.0f};
    ice->OnCollsion(landing, 1.0f);
    ice->StartDrag({0.25f, 3.0f});
    ASSERT_EQ(hits.size(), 2u);
    // The landing counts half and the drag that followed it counts whole, in the order in which
    // they were reported.
    EXPECT_FLOAT_EQ(hits[0].y, 0.5f);
    EXPECT_FLOAT_EQ(hits[1].y, 1.0f);
    // Grabbing the ice both chips it and starts a normal drag.
    EXPECT_NE(ice->mouseJoint, nullptr);
    ice->DestroyBlob();

    auto body = creature->AddComponent<B2DMeshBlob>();
    // Built at scale 1.5, yet the width checked below is the mesh's own 2 and not 3. The start
    // angle of 0.5 is read back after one step.
    body->BuildMeshBlob(mesh, 1.5f, 0.3f, 0.0f, {2.0f, 1.0f}, 0.5f);
    ASSERT_EQ(body->fixtuers.size(), 4u);
    EXPECT_EQ(Box2DApi::GetFixtureCount(body->centerBody), 2);
    // The width is the mesh's own, unscaled; the spin friction acts per step, not as damping.
    EXPECT_FLOAT_EQ(body->Width, 2.0f);
    EXPECT_FLOAT_EQ(Box2DApi::GetAngularDamping(body->centerBody), 0.0f);
    Box2DApi::SetGravity(world, {0.0f, 0.0f});
    // Center and Angle are read after an upkeep. Gravity is off, so they should still be the
    // values given to the build.
    Step(*body);
    EXPECT_NEAR(body->Center.x, 2.0f, 1e-4f);
    EXPECT_NEAR(body->Center.y, 1.0f, 1e-4f);
    EXPECT_NEAR(body->Angle, 0.5f, 1e-4f);
    const engine::Vector3 last = body->DestroyBlob();
    EXPECT_NEAR(last.x, 2.0f, 1e-4f);
    // Taken last, so that it covers the triangles of both the ice and the mesh body.
    EXPECT_EQ(countRefusals(), 0) << "a bad triangle reached the library";
}

TEST_F(CreatureBodyTest, NothingBuiltAnswersZeroAndADragInBuildModeMakesNoJoint) {
    auto ring = MakeRing();
    EXPECT_EQ(ring->DestroyBlob(), engine::Vector3(0.0f));
    // Without bones there is nothing to let go of, and even a null body is accepted.
    ring->RemoveStickConnectedTo(nullptr);
    // Building still works in build mode; it is the dragging that is turned off.
    ring->BuildMode = true;
    ring->BuildBlob(8, 1.0f, 1.0f, 0.8f, Outline(8), {0.0f, 0.0f});
    ring->StartDrag({1.0f, 1.0f});
    EXPECT_EQ(ring->mouseJoint, nullptr);
    // Ends a drag that never got a joint, which must do nothing.
    ring->StopDrag();
    ring->BuildMode = false;
    ring->StartDrag({1.0f, 1.0f});
    ASSERT_NE(ring->mouseJoint, nullptr);
    EXPECT_EQ(Box2DApi::JointGetType(ring->mouseJoint), B2_MOUSEJOINT);
    // The drag began at (1, 1). A new target reaches the joint with the next upkeep, so a 4 read
    // back can only have come through PhysicsStep.
    ring->MouseTarget = {4.0f, 5.0f};
    ring->PhysicsStep();
    B2Vec2 target{};
    Box2DApi::MouseJointGetTarget(ring->mouseJoint, &target);
    EXPECT_FLOAT_EQ(target.x, 4.0f);
    ring->StopDrag();
    EXPECT_EQ(ring->mouseJoint, nullptr);
}

} // namespace
} // namespace Zintra
