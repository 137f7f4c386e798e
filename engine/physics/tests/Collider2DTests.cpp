// Queries against one 2D collider: the point test for each shape (concave polygons included),
// scale, rotation and offset, bounds, and disabled colliders.
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class Collider2DTest : public PhysicsFixture {};

struct PointCase {
    Vector2 point;
    bool inside;
};

// A maker returns the base collider type, so one loop can build and query every shape in the
// table.
struct ShapeCase2D {
    const char* name;
    std::function<Ref<Collider2D>(GameObject&)> make;
    std::vector<PointCase> points; // for an object at (10, 0)
};

// Each point is put to the collider itself and then to the world, and the two answers must agree.
// All shapes stand at the same spot, so the world answer is only meaningful while one of them
// exists at a time.
TEST_F(Collider2DTest, OverlapPointForEachShape) {
    const ShapeCase2D cases[] = {
        {"box",
         [](GameObject& go) {
             auto c = go.AddComponent<BoxCollider2D>();
             // Half sizes are 1 and 0.5, so the box ends at x = 11 and y = 0.5; the points lie
             // 0.01 to either side of those limits.
             c->SetSize({2, 1});
             return Ref<Collider2D>(c);
         },
         {{{10, 0}, true}, {{10.99f, 0.49f}, true}, {{11.01f, 0}, false}, {{10, 0.51f}, false}}},
        {"circle",
         [](GameObject& go) {
             auto c = go.AddComponent<CircleCollider2D>();
             // Offset (0.7, 0.7) is about 0.99 from the centre and inside, while (0.75, 0.75) is
             // about 1.06 away and outside.
             c->SetRadius(1);
             return Ref<Collider2D>(c);
         },
         {{{10, 0}, true}, {{10.7f, 0.7f}, true}, {{10.75f, 0.75f}, false}}},
        // An L: the notch at the upper right is outside.
        {"concave polygon",
         [](GameObject& go) {
             auto c = go.AddComponent<PolygonCollider2D>();
             // World (10.5, 0.5) is local (0.5, 0.5), in the notch; a test against the bounding
             // box alone would wrongly count it in.
             c->SetPoints({{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
             return Ref<Collider2D>(c);
         },
         {{{9.5f, 0.5f}, true}, {{10.5f, -0.5f}, true}, {{10.5f, 0.5f}, false}, {{11.5f, 0}, false}}},
        {"clockwise polygon",
         [](GameObject& go) {
             auto c = go.AddComponent<PolygonCollider2D>();
             // The winding order must not turn inside into outside. The object's position is a
             // corner here, so (9.5, 0.5) lies to the left of the square.
             c->SetPoints({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
             return Ref<Collider2D>(c);
         },
         {{{10.5f, 0.5f}, true}, {{9.5f, 0.5f}, false}}},
        {"edge",
         [](GameObject& go) {
             // An edge encloses no area, so no point counts as inside it.
             auto c = go.AddComponent<EdgeCollider2D>();
             return Ref<Collider2D>(c);
         },
         {{{10, 0}, false}, {{10.2f, 0}, false}}},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        auto go = GameObject::Create(shape.name);
        // The depth of 3 must not matter to queries that take only x and y.
        go->transform()->SetPosition({10, 0, 3});
        auto c = shape.make(*go);
        for (const auto& p : shape.points) {
            EXPECT_EQ(c->OverlapPoint(p.point), p.inside) << p.point.x << ", " << p.point.y;
            EXPECT_EQ(static_cast<bool>(Physics2D::OverlapPoint(p.point)), p.inside) << "through the world";
        }
        // For the box and the circle this point was inside a moment ago, so the misses come from
        // disabling alone.
        c->SetEnabled(false);
        EXPECT_FALSE(c->OverlapPoint({10, 0}));
        EXPECT_FALSE(Physics2D::OverlapPoint({10, 0}));
        Object::DestroyImmediate(go);
    }
}

TEST_F(Collider2DTest, ShapesFollowScaleRotationAndOffset) {
    // A 1 x 1 box scaled to 4 x 1 and turned a quarter: 1 wide, 4 tall.
    auto go = GameObject::Create("box");
    go->transform()->SetEulerAngles({0, 0, 90});
    go->transform()->SetLocalScale({4, 1, 1});
    auto box = go->AddComponent<BoxCollider2D>();
    // The long side now runs along y and reaches 2 from the centre; the short one reaches only 0.5
    // along x.
    EXPECT_TRUE(box->OverlapPoint({0, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({0.6f, 0}));
    Bounds b = box->bounds();
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 2.0f, 1e-4f);

    // The offset is in local units: (0.5, 0) local is 2 up in the world.
    box->SetOffset({0.5f, 0});
    // Local x now spans 0 to 1, which the scale of 4 and the turn make world y 0 to 4, so a point
    // just below 0 is out.
    EXPECT_TRUE(box->OverlapPoint({0, 3.9f}));
    EXPECT_FALSE(box->OverlapPoint({0, -0.1f}));
    go->transform()->SetPosition({5, 0, 0});
    EXPECT_TRUE(box->OverlapPoint({5, 3.9f})) << "moving the object needs no step";

    // Circles take the larger scale of x and y.
    auto circle = GameObject::Create("circle")->AddComponent<CircleCollider2D>();
    circle->transform()->SetLocalScale({1, 3, 1});
    EXPECT_TRUE(circle->OverlapPoint({0, 1.4f}));
    // By the x scale of 1 the radius would be 0.5 and miss this point; the y scale of 3 makes it
    // 1.5 in both directions.
    EXPECT_TRUE(circle->OverlapPoint({1.4f, 0}));
    EXPECT_NEAR(circle->bounds().extents.x, 1.5f, 1e-4f);
}

TEST_F(Collider2DTest, DegeneratePolygonsAndEdgesBuildNothingAndCrashNothing) {
    auto poly = GameObject::Create("poly")->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {1, 1}, {2, 2}}); // no area
    // The point is one of the given vertices, yet a polygon collapsed to a line contains nothing.
    EXPECT_FALSE(poly->OverlapPoint({1, 1}));
    poly->SetPoints({{0, 0}, {1, 0}});
    EXPECT_FALSE(poly->OverlapPoint({0.5f, 0}));
    poly->SetPoints({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    // Setting path 1 adds a second outline beside path 0 and leaves the first in place: 4 + 3
    // points make the total of 7.
    poly->SetPath(1, {{5, 5}, {6, 5}, {6, 6}});
    EXPECT_TRUE(poly->OverlapPoint({1, 1}));
    EXPECT_TRUE(poly->OverlapPoint({5.9f, 5.1f})) << "the second path";
    EXPECT_EQ(poly->GetTotalPointCount(), 7);

    auto edge = GameObject::Create("edge")->AddComponent<EdgeCollider2D>();
    // A single point is refused with false, and the edge keeps the two points it had.
    EXPECT_FALSE(edge->SetPoints({{0, 0}}));
    EXPECT_EQ(edge->pointCount(), 2);
    // Stepping the simulation checks that it also runs with these shapes present.
    Steps(2);
}

} // namespace
