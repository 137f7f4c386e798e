// World queries and settings of the 2D world: rays, layer masks, depth ranges, rays that start
// inside colliders, point, circle, area and box overlaps, camera rays, ignored pairs, settings.
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"

#include <gtest/gtest.h>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

// Three unit boxes stand along the x axis, and each test sends rays, swept circles or overlap
// shapes through them and compares what comes back with sums done by hand. The near faces lie at x
// = 2.5, 5.5 and 8.5 and the tops at y = 0.5, which is where most expected distances come from. No
// test runs a physics step: objects are made or changed, and the next query has to see them as
// they are. Some tests switch global query settings midway, so the order of the calls within a
// test matters.
class Physics2DQueryTest : public PhysicsFixture {
protected:
    // Boxes of size 1 at x = 3, 6 and 9; the middle one on layer 8 and further back (z = 5).
    void SetUp() override {
        // The base set-up comes first, so the boxes are made in the engine it has prepared.
        PhysicsFixture::SetUp();
        a = Make<BoxCollider2D>("a", {3, 0, 0});
        b = Make<BoxCollider2D>("b", {6, 0, 5});
        // The layer changes after the collider exists, so the mask tests also rely on that change
        // reaching a finished collider.
        b->gameObject()->SetLayer(8);
        c = Make<BoxCollider2D>("c", {9, 0, 0});
    }
    Ref<BoxCollider2D> a, b, c;
};

TEST_F(Physics2DQueryTest, RaycastFindsTheNearestAndRaycastAllEveryColliderInOrder) {
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.collider() == a);
    // The box is centred at 3 and half a unit deep on each side: 3 - 0.5 = 2.5.
    EXPECT_NEAR(hit.distance(), 2.5f, 1e-4f);
    // The normal faces back along the ray, out of the side that was struck.
    EXPECT_NEAR(hit.normal().x, -1.0f, 1e-4f);
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[1].collider() == b);
    EXPECT_TRUE(all[2].collider() == c);
    // Within 6 units the ray reaches the faces at 2.5 and 5.5 but not the one at 8.5.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 6.0f).size(), 2u);
    EXPECT_FALSE(Physics2D::Raycast({0, 2}, {1, 0}));
    RaycastHit2D line = Physics2D::Linecast({0, 0}, {5, 0});
    ASSERT_TRUE(line);
    // The fraction is measured along the whole segment: 2.5 of 5 units.
    EXPECT_NEAR(line.fraction(), 0.5f, 1e-4f);
}

TEST_F(Physics2DQueryTest, LayerMasksAndDepthRangesChooseWhatCounts) {
    // One filter and what it should let through: the name of the nearest hit, null when nothing
    // passes, and the number of hits in all.
    struct Case {
        int mask;
        float minDepth, maxDepth;
        const char* first;
        size_t count;
    };
    // Masks pick b by its layer 8 or leave it out. The depth rows let every layer in and sort by z
    // instead: 1 to 10 keeps b at z = 5, -1 to 1 keeps a and c at z = 0.
    const Case cases[] = {
        {Physics2D::DefaultRaycastLayers, -Mathf::Infinity, Mathf::Infinity, "a", 3},
        {1 << 8, -Mathf::Infinity, Mathf::Infinity, "b", 1},
        {~(1 << 8), -Mathf::Infinity, Mathf::Infinity, "a", 2},
        {Physics2D::AllLayers, 1.0f, 10.0f, "b", 1},
        {Physics2D::AllLayers, -1.0f, 1.0f, "a", 2},
        {1 << 3, -Mathf::Infinity, Mathf::Infinity, nullptr, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.mask);
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, Mathf::Infinity, k.mask, k.minDepth, k.maxDepth);
        EXPECT_EQ(static_cast<bool>(hit), k.first != nullptr);
        // A missed cast has no collider to ask for a name.
        if (hit) {
            EXPECT_EQ(hit.collider()->gameObject()->name(), k.first);
        }
        // The same filter goes to both calls, so the single and the collecting cast must agree on
        // what counts.
        EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, Mathf::Infinity, k.mask, k.minDepth, k.maxDepth).size(),
                  k.count);
    }
    // Overlap queries take a layer mask too: b is under the point, and the next line asks for a
    // layer that holds nothing.
    EXPECT_TRUE(Physics2D::OverlapPoint({6, 0}, 1 << 8));
    EXPECT_FALSE(Physics2D::OverlapPoint({6, 0}, 1 << 9));
}

TEST_F(Physics2DQueryTest, ARayThatStartsInsideHitsAtItsOriginUnlessTurnedOff) {
    // The origin is the centre of a.
    RaycastHit2D hit = Physics2D::Raycast({3, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.collider() == a);
    // Compared exactly, as nothing is travelled: the hit is reported at the origin itself, not at
    // a face of the box.
    EXPECT_EQ(hit.distance(), 0.0f);
    EXPECT_EQ(hit.point(), Vector2(3, 0));
    // Turning this off drops the collider the ray starts in, not the whole cast, so the same ray
    // goes on to b.
    Physics2D::SetQueriesStartInColliders(false);
    hit = Physics2D::Raycast({3, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.collider() == b);
}

TEST_F(Physics2DQueryTest, CircleCastsMeetWhatTheSweptCircleTouches) {
    struct Case {
        const char* name;
        Vector2 origin;
        float radius;
        Vector2 direction;
        float distance;
        const char* first; // null: no hit
        float hitDistance;
        Vector2 normal;
    };
    // Distances are those the circle's centre travels: along the row 2.5 - 0.5 = 2, falling 3 -
    // 0.5 - 0.25 = 2.25. A cast of 1.5 ends before that 2. At a height of 1.2 the circle's lowest
    // point is 0.7, clear of the tops at 0.5. The circle starting at 3.6 overlaps the side at 3.5,
    // and its normal then opposes the cast direction instead of following that side.
    const Case cases[] = {
        {"along the row", {0, 0}, 0.5f, {1, 0}, 20, "a", 2.0f, {-1, 0}},
        {"grazing above a ray's miss", {0, 0.9f}, 0.5f, {1, 0}, 20, "a", 2.0f - 0.3f, {0, 0}}, // corner contact
        {"passing above", {0, 1.2f}, 0.5f, {1, 0}, 20, nullptr, 0, {0, 0}},
        {"falling onto the top", {3, 3}, 0.25f, {0, -1}, 10, "a", 2.25f, {0, 1}},
        {"too short", {0, 0}, 0.5f, {1, 0}, 1.5f, nullptr, 0, {0, 0}},
        {"starting inside", {3.6f, 0}, 0.2f, {1, 0}, 20, "a", 0.0f, {-1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hit = Physics2D::CircleCast(c.origin, c.radius, c.direction, c.distance);
        // An assertion, since the lines below read the collider of the hit.
        ASSERT_EQ(static_cast<bool>(hit), c.first != nullptr);
        if (!c.first) continue;
        EXPECT_EQ(hit.collider()->gameObject()->name(), c.first);
        // The corner contact is worked out here rather than taken from the table. The centre runs
        // 0.4 above the corner, so it is 0.3 short of it in x when the circle touches: 2.5 - 0.3 =
        // 2.2. Its normal is slanted, so the row leaves before the shared normal checks.
        if (std::string(c.name) == "grazing above a ray's miss") {
            // The circle meets the box's corner (2.5, 0.5) when its centre is 0.5 from it.
            EXPECT_NEAR(hit.distance(), 2.5f - std::sqrt(0.25f - 0.16f), 1e-3f);
            // The point within the cast's tolerance of a hundredth.
            EXPECT_NEAR(hit.point().x, 2.5f, 0.01f);
            EXPECT_NEAR(hit.point().y, 0.5f, 0.01f);
            continue;
        }
        EXPECT_NEAR(hit.distance(), c.hitDistance, 1e-3f);
        EXPECT_NEAR(hit.normal().x, c.normal.x, 1e-3f);
        EXPECT_NEAR(hit.normal().y, c.normal.y, 1e-3f);
    }
    auto all = Physics2D::CircleCastAll({0, 0}, 0.5f, {1, 0}, 20);
    ASSERT_EQ(all.size(), 3u) << "the circle reaches every box along the row, nearest first";
    EXPECT_TRUE(all[0].collider() == a);
    EXPECT_TRUE(all[1].collider() == b);
    EXPECT_TRUE(all[2].collider() == c);
    // The centre stops at 6 - 0.5 - 0.5 = 5 when it meets b, a quarter of the 20 units.
    EXPECT_NEAR(all[1].fraction(), 5.0f / 20.0f, 1e-3f);
    EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, 0.5f, {1, 0}, 20, 1 << 8).size(), 1u) << "the layer mask";
    Physics2D::SetQueriesStartInColliders(false);
    // The circle needs only to overlap a at the start, not to have its centre inside, for a to be
    // left out.
    EXPECT_TRUE(Physics2D::CircleCast({3.6f, 0}, 0.2f, {1, 0}, 20).collider() == b)
        << "the one it starts in is left out";
}

TEST_F(Physics2DQueryTest, TriggersCountUnlessQueriesIgnoreThem) {
    // Being a trigger does not hide a from queries while the setting keeps its default.
    a->SetIsTrigger(true);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}).collider() == a);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}).collider() == b);
    // The setting holds for overlaps as well as rays: the point is the centre of a, yet nothing is
    // found.
    EXPECT_FALSE(Physics2D::OverlapPoint({3, 0}));
}

TEST_F(Physics2DQueryTest, PointCircleAreaAndBoxOverlaps) {
    auto ring = Make<CircleCollider2D>("ring", {3, 3, 0});
    // Just inside the corner of a at (3.5, 0.5).
    EXPECT_TRUE(Physics2D::OverlapPoint({3.4f, 0.4f}) == a);
    EXPECT_FALSE(Physics2D::OverlapPoint({4.6f, 0}));
    // The point is 0.4 below the centre of the ring and far above a, so one collider is found.
    auto all = Physics2D::OverlapPointAll({3, 2.6f});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(all[0] == ring);

    // The side of a is 0.9 away and that of b 1.1, so a radius of 1.05 reaches one of them.
    EXPECT_EQ(Physics2D::OverlapCircleAll({4.4f, 0}, 1.05f).size(), 1u);
    // From the middle of the gap both sides are 1.0 away.
    EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0}, 1.6f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapAreaAll({2, -1}, {10, 1}).size(), 3u);
    EXPECT_EQ(Physics2D::OverlapAreaAll({10, 1}, {5, -1}).size(), 2u) << "corners in either order";
    // The strip from 3.6 to 5.4 fits between the sides at 3.5 and 5.5.
    EXPECT_TRUE(Physics2D::OverlapArea({3.6f, -1}, {5.4f, 1}) == nullptr);
    // A thin box across the gap between a and b touches both only when turned.
    EXPECT_TRUE(Physics2D::OverlapBoxAll({4.5f, 2}, {0.2f, 3.0f}, 0).empty());
    // Unturned, the box runs from x = 2.9 to 6.1 and overlaps both. Turned by 90 degrees it is 0.2
    // wide and stands in the gap.
    EXPECT_EQ(Physics2D::OverlapBoxAll({4.5f, 0}, {3.2f, 0.2f}, 0).size(), 2u);
    EXPECT_TRUE(Physics2D::OverlapBoxAll({4.5f, 0}, {3.2f, 0.2f}, 90).empty());
}

TEST_F(Physics2DQueryTest, CameraRaysMeetEachColliderInItsOwnPlane) {
    // From z = -10 slanting towards +x: the plane z = 0 is reached at x = 3, z = 5 at x = 4.5.
    const Ray ray({0, 0, -10}, {0.3f, 0, 1});
    RaycastHit2D hit = Physics2D::GetRayIntersection(ray);
    ASSERT_TRUE(hit);
    // At depth 5 the ray is at x = 4.5, short of b's side at 5.5, so b plays no part yet.
    EXPECT_TRUE(hit.collider() == a);
    // Now b lies where the ray crosses its plane. Moving a back to z = 20 takes it out of the way,
    // as the ray is at x = 9 there while a stays at 3.
    b->transform()->SetPosition({4.5f, 0, 5});
    a->transform()->SetPosition({3, 0, 20});
    hit = Physics2D::GetRayIntersection(ray);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.collider() == b);
    // The plane of b is 15 units away in z alone, so a length of 5 cannot reach it.
    EXPECT_FALSE(Physics2D::GetRayIntersection(ray, 5.0f)) << "too short";
}

TEST_F(Physics2DQueryTest, SettingsAreReadAndWrittenAsAWhole) {
    Physics2DSettings s = Physics2D::settings();
    // Each test starts from default settings, which the rest of this one relies on.
    EXPECT_EQ(s, Physics2DSettings{});
    s.gravity = {0, -2};
    s.velocityIterations = 12;
    // A cleared bit means the pair is ignored. Clearing it in row 3 is enough, though the query
    // below names the layers the other way round.
    s.layerCollisionMatrix[3] &= ~(1u << 7);
    Physics2D::SetSettings(s);
    EXPECT_EQ(Physics2D::settings(), s);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(7, 3));
    Physics2D::IgnoreLayerCollision(3, 7, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 7));
    Physics2D::IgnoreLayerCollision(3, 40);
    // Layer 40 is outside the matrix; the call has to report it with a single error.
    EXPECT_EQ(CountLogs(LogType::Error, "between 0 and 31"), 1);
}

} // namespace
