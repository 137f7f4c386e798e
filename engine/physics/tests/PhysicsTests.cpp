// World queries and settings of the 3D world: nearest and all hits, layer masks, trigger
// interaction, sphere casts and overlaps, transform syncing, and the settings as a whole.
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

// Three unit boxes stand on the +z axis with near faces at 4.5, 9.5 and 14.5, and most tests send
// the same ray from the origin through their centres. Hiding, moving or filtering a box therefore
// shows up as the next one becoming the first hit. The queries run straight after each change,
// without a physics step between. Settings are switched globally within a test, so later calls in
// it see the changed value.
class PhysicsQueryTest : public PhysicsFixture {
protected:
    // Three boxes along +z at 5, 10 and 15, on layers 0, 8 and 9.
    void SetUp() override {
        // The boxes are made after the base set-up, in the engine it has prepared.
        PhysicsFixture::SetUp();
        near = Make<BoxCollider>("near", {0, 0, 5});
        middle = Make<BoxCollider>("middle", {0, 0, 10});
        middle->gameObject()->SetLayer(8);
        far = Make<BoxCollider>("far", {0, 0, 15});
        far->gameObject()->SetLayer(9);
    }
    Ref<BoxCollider> near, middle, far;
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestAndRaycastAllFindsEveryColliderInOrder) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_TRUE(hit.collider() == near);
    // The box is centred at 5 and half a unit deep on each side: 5 - 0.5 = 4.5.
    EXPECT_NEAR(hit.distance(), 4.5f, 2e-3f);
    auto all = Physics::RaycastAll(forward);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[0].collider() == near);
    EXPECT_TRUE(all[1].collider() == middle);
    EXPECT_TRUE(all[2].collider() == far);
    // The faces at 4.5 and 9.5 lie within 12 units, the one at 14.5 does not.
    EXPECT_EQ(Physics::RaycastAll(forward, 12.0f).size(), 2u) << "the distance limit";
    // The boxes reach to x = 0.5, and this ray runs at x = 5.
    EXPECT_FALSE(Physics::Raycast(Ray({5, 0, 0}, {0, 0, 1}))) << "beside them";
}

TEST_F(PhysicsQueryTest, LayerMasksChooseTheLayersThatCount) {
    struct Case {
        int mask;
        const char* first;
        size_t count;
    };
    // The default mask lets layers 0, 8 and 9 through. The others name layers by their bits, so
    // two bits joined give two boxes, and a layer without colliders gives none.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, "near", 3},
        {1 << 8, "middle", 1},
        {(1 << 8) | (1 << 9), "middle", 2},
        {1 << 9, "far", 1},
        {1 << 3, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        RaycastHit hit;
        const bool any = Physics::Raycast(forward, hit, Mathf::Infinity, c.mask);
        EXPECT_EQ(any, c.first != nullptr);
        if (c.first) {
            EXPECT_EQ(hit.collider()->gameObject()->name(), c.first);
        }
        // The collecting cast must honour the same mask as the single one.
        EXPECT_EQ(Physics::RaycastAll(forward, Mathf::Infinity, c.mask).size(), c.count);
    }
    // Changing the layer of an existing collider is enough to hide it; the ray passes through to
    // the middle box.
    near->gameObject()->SetLayer(2); // the layer default casts skip
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_TRUE(hit.collider() == middle);
}

TEST_F(PhysicsQueryTest, TriggersAreHitAsTheQueryOrTheSettingSays) {
    near->SetIsTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_TRUE(hit.collider() == near) << "queries hit triggers by default";
    // The argument of the call wins over the setting, which still lets triggers count here. The
    // mask is written out because the trigger argument comes after it.
    ASSERT_TRUE(Physics::Raycast(forward, hit, Mathf::Infinity, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(hit.collider() == middle);
    // Casts that give no trigger argument follow this setting.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_TRUE(hit.collider() == middle);
    // The opposite case: the call asks for triggers although the setting now leaves them out.
    ASSERT_TRUE(Physics::Raycast(forward, hit, Mathf::Infinity, Physics::AllLayers, QueryTriggerInteraction::Collide));
    EXPECT_TRUE(hit.collider() == near);
}

TEST_F(PhysicsQueryTest, DisabledAndInactiveCollidersAreNotFound) {
    // Two ways of hiding a collider: near loses its component alone, middle its whole object. Both
    // must be skipped for the ray to reach far.
    near->SetEnabled(false);
    middle->gameObject()->SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_TRUE(hit.collider() == far);
    // Enabling it brings it back to the queries at once.
    near->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_TRUE(hit.collider() == near);
    // Destroyed without waiting for a frame, so the next cast must already miss it. The middle box
    // is still inactive, which leaves far as the first hit.
    Object::DestroyImmediate(near->gameObject());
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_TRUE(hit.collider() == far);
}

TEST_F(PhysicsQueryTest, MovedCollidersAreSeenAtOnceOrAfterASyncWhenAutoSyncIsOff) {
    near->transform()->SetPosition({0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    // Centre 2 less half a unit.
    EXPECT_NEAR(hit.distance(), 1.5f, 2e-3f);
    // From here on a moved transform reaches the physics world when it is synced explicitly, not
    // when a query is made.
    Physics::SetAutoSyncTransforms(false);
    near->transform()->SetPosition({0, 0, 3});
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_NEAR(hit.distance(), 1.5f, 2e-3f) << "the world still has the old pose";
    // The pose set before the last cast is handed over now, and the distance becomes 3 - 0.5 =
    // 2.5.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_NEAR(hit.distance(), 2.5f, 2e-3f);
}

TEST_F(PhysicsQueryTest, SphereCastsAndOverlaps) {
    RaycastHit hit;
    // Passing 0.9 beside the boxes: a ray misses, a sphere of radius 0.5 touches their sides.
    const Ray beside({0.9f, 0, 0}, {0, 0, 1});
    // The boxes end at x = 0.5, leaving a gap of 0.4 to the ray.
    EXPECT_FALSE(Physics::Raycast(beside, hit));
    ASSERT_TRUE(Physics::SphereCast(beside, 0.5f, hit));
    EXPECT_TRUE(hit.collider() == near);
    // The sphere touches the front edge, 0.4 to its side, when its centre is still 0.3 in front of
    // it: 4.5 - 0.3 = 4.2.
    EXPECT_NEAR(hit.distance(), 4.5f - std::sqrt(0.25f - 0.4f * 0.4f), 5e-3f);
    // The gap is the same beside each box, so the sphere meets all three.
    EXPECT_EQ(Physics::SphereCastAll(beside, 0.5f).size(), 3u);
    // A radius of 0.3 does not bridge the gap of 0.4.
    EXPECT_FALSE(Physics::SphereCast(beside, 0.3f, hit));
    // A sphere that starts inside the near box does not hit it.
    ASSERT_TRUE(Physics::SphereCast(Ray({0, 0, 5}, {0, 0, 1}), 0.2f, hit));
    EXPECT_TRUE(hit.collider() == middle);

    // The point lies halfway between near and middle, whose facing sides are both 2.0 away: a
    // radius of 2.1 reaches both, 1.9 neither. As the distances are equal, the order checked below
    // cannot come from them.
    auto found = Physics::OverlapSphere({0, 0, 7.5f}, 2.1f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0] == near);
    EXPECT_TRUE(found[1] == middle);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 7.5f}, 1.9f).empty());
    // The mask keeps the middle box, on layer 8.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 2.1f, 1 << 8).size(), 1u);
    // The point is inside the far box, 0.1 under its top, and layer 9 counts without a mask being
    // given.
    EXPECT_TRUE(Physics::CheckSphere({0, 0.4f, 15}, 0.1f));
}

TEST_F(PhysicsQueryTest, SettingsAreReadAndWrittenAsAWhole) {
    PhysicsSettings s = Physics::settings();
    // Defaults must be in force at the start, or the changes below would be compared with a mixed
    // state.
    EXPECT_EQ(s, PhysicsSettings{});
    s.gravity = {0, -3, 0};
    s.defaultSolverIterations = 12;
    s.queriesHitTriggers = false;
    s.simulationMode = SimulationMode::Script;
    Physics::SetSettings(s);
    EXPECT_EQ(Physics::settings(), s);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -3, 0));
    // The simulation mode and this flag are two views of one setting: script mode reads as no
    // automatic simulation.
    EXPECT_FALSE(Physics::autoSimulation());

    // The layer matrix: one bit per pair, whichever order the pair is given in.
    Physics::IgnoreLayerCollision(7, 3);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 7));
    // A cleared bit means ignored. The pair was given as 7 and 3, and row 3 shows it as well.
    EXPECT_EQ(Physics::settings().layerCollisionMatrix[3] & (1u << 7), 0u);
    Physics::IgnoreLayerCollision(3, 7, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(7, 3));
}

TEST_F(PhysicsQueryTest, SimulateRunsOnlyWhenTheWorldDoesNotStepByItself) {
    auto ball = Make<SphereCollider>("ball", {0, 10, 0});
    auto body = ball->gameObject()->AddComponent<Rigidbody>();
    // The world still steps by itself, so this call must leave it alone and warn once.
    Physics::Simulate(0.1f);
    EXPECT_EQ(CountLogs(LogType::Warning, "nothing was simulated"), 1);
    // Compared exactly, since a body that was not simulated keeps the height it was given.
    EXPECT_EQ(ball->transform()->position().y, 10.0f);
    Physics::SetAutoSimulation(false);
    // Five frames of fixed steps pass, which would let the ball fall if the world still ran by
    // itself.
    Steps(5);
    EXPECT_EQ(ball->transform()->position().y, 10.0f) << "fixed steps no longer move it";
    // With automatic stepping off, the same call as before now moves the ball.
    Physics::Simulate(0.1f);
    EXPECT_LT(ball->transform()->position().y, 10.0f);
}

} // namespace
