// The native library's own entries through the door: triangle fixtures through two affine rows
// walked as a list and removed as one, ray casts against a list, overlap tests with their points,
// the cutters with their fetched halves and real status, one rule for 32-bit filter masks, and a
// null or stale body, fixture or list refused with a logged error.
#include "games/kit/physics2d/Box2DApi.h"
#include "games/kit/physics2d/tests/Physics2DFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace GamesKit {
namespace {

using testing::Physics2DFixture;
using Box2DExtensions = Physics2DFixture;

// Follows the fixture chain from a handle, stopping at its null end or after n entries, whichever
// comes first. The limit matters because Box2D links new fixtures in front of a body's older ones,
// so a walk without it would run on from the added triangles into the box the body already had.
std::vector<B2Handle> Walk(B2Handle from, int n) {
    std::vector<B2Handle> out;
    for (B2Handle f = from; f && static_cast<int>(out.size()) < n; f = Box2DApi::IterateFixtures(f)) out.push_back(f);
    return out;
}

TEST_F(Box2DExtensions, TriangleFixturesAreAListThatIsCastAgainstAndRemovedWhole) {
    auto world = MakeWorld();
    auto body = MakeBody("food", 0, 0, B2_STATIC_BODY);
    const B2Handle box = Box2DApi::GetFixtureList(body->body);
    ASSERT_NE(box, nullptr);
    // Two unit triangles and one of near-zero area, doubled in x and moved by (4, 0).
    const std::vector<B2Vec2> tris = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0.00005f}};
    // Starts at -1, which no successful or refused call should report, so the expected 2 must have
    // been written by the call.
    int32_t count = -1;
    // Each row gives one output coordinate as (x factor, y factor, offset): x' = 2x + 4 and y' =
    // y. The point (1, 0) lands on (6, 0), so the two good triangles together fill x from 4 to 6
    // and y from 0 to 1. The third has an area of only 0.000025 before the doubling; it is skipped
    // with an error while the others are still made.
    const B2Handle list =
        Box2DApi::B2D_AddTriangleFixtures(MakeShapeDef(1), body->body, tris, {2, 0, 4}, {0, 1, 0}, &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Box2DApi::GetFixtureCount(body->body), 3);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "AddTriangleFixtures refused: near-zero-area"), 1);
    const std::vector<B2Handle> added = Walk(list, count);
    ASSERT_EQ(added.size(), 2u);
    for (B2Handle f : added) EXPECT_NE(f, box) << "the walk covers only the new fixtures";
    // (5, 0.5) comes from (0.5, 0.5), which lies on the diagonal the two triangles share. Rounding
    // may give it to either one, so a hit in one of them is enough.
    EXPECT_TRUE(Box2DApi::TestPoint(added[0], {5.0f, 0.5f}) || Box2DApi::TestPoint(added[1], {5.0f, 0.5f}));

    // At y = 0.25 the filled area starts at x = 4 and ends at x = 6, so those are the nearest hits
    // from the two sides, whichever triangle comes first in the list. The first ray also crosses
    // the body's own box around the origin, yet must answer 4: the cast covers the given list, not
    // the whole body.
    struct Ray {
        const char* what;
        B2Vec2 p1, p2;
        bool hit;
        float x;
    } rays[] = {
        {"from the left, the nearest side", {-1, 0.25f}, {10, 0.25f}, true, 4.0f},
        {"from the right", {10, 0.25f}, {-1, 0.25f}, true, 6.0f},
        {"passing above", {-1, 3}, {10, 3}, false, 0},
        {"stopping short", {-1, 0.25f}, {3.9f, 0.25f}, false, 0},
    };
    for (const Ray& r : rays) {
        SCOPED_TRACE(r.what);
        B2Vec2 at{-99, -99};
        EXPECT_EQ(Box2DApi::B2D_RayCastFixtureList(list, count, r.p1, r.p2, at), r.hit);
        if (r.hit) {
            EXPECT_NEAR(at.x, r.x, 1e-4f);
        } else {
            EXPECT_EQ(at.x, -99.0f) << "a miss leaves the point alone";
        }
    }

    // The count bounds the removal just as it bounds the walk. The older box hangs behind the new
    // fixtures, and must be left as the head of the body's list.
    Box2DApi::RemoveFixtureListFromBody(body->body, list, count);
    EXPECT_EQ(Box2DApi::GetFixtureCount(body->body), 1);
    EXPECT_EQ(Box2DApi::GetFixtureList(body->body), box);
}

TEST_F(Box2DExtensions, NullOrStaleBodiesFixturesAndListsAreRefusedWithAnError) {
    auto world = MakeWorld();
    auto body = MakeBody("food", 0, 0, B2_STATIC_BODY);
    auto other = MakeBody("other", 3, 0, B2_STATIC_BODY);
    const B2Handle box = Box2DApi::GetFixtureList(body->body);
    const B2Handle otherBox = Box2DApi::GetFixtureList(other->body);
    const std::vector<B2Vec2> tri = {{0, 0}, {1, 0}, {0, 1}};
    int32_t count = 0;
    // Makes a real list and removes it at once, which leaves a handle that was valid but now names
    // destroyed fixtures.
    const B2Handle gone =
        Box2DApi::B2D_AddTriangleFixtures(MakeShapeDef(1), body->body, tri, {1, 0, 0}, {0, 1, 0}, &count);
    Box2DApi::RemoveFixtureListFromBody(body->body, gone, count);
    // The cases below count messages from the start of the test, so the valid add and remove must
    // have logged no refusal.
    ASSERT_EQ(CountLogs(engine::LogType::Error, "refused"), 0);

    struct Case {
        const char* what;
        B2Handle body, list;
        const char* log;
        bool castable; // a live list may be cast against, whoever's it is
    } cases[] = {
        {"a null list", body->body, nullptr, "null fixture list", false},
        {"a stale list", body->body, gone, "stale fixture list", false},
        {"another body's list", body->body, otherBox, "fixture list of another body", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box2DApi::RemoveFixtureListFromBody(c.body, c.list, 1);
        // Counted before the cast below, so that the single message belongs to the removal.
        EXPECT_EQ(CountLogs(engine::LogType::Error, c.log), 1);
        B2Vec2 at{7, 7};
        // The ray runs along y = 0.2 from x = -5 to 5 and so meets the other body's box at x = 3.
        // Ownership matters for removal, not for casting.
        EXPECT_EQ(Box2DApi::RayCastFixtureList(c.list, 1, {-5, 0.2f}, {5, 0.2f}, &at), c.castable);
        // 7 is the starting value and lies beyond the ray's end, so finding it unchanged means
        // that no hit point was written.
        EXPECT_EQ(at.x == 7.0f, !c.castable);
    }
    EXPECT_EQ(Box2DApi::GetFixtureCount(body->body), 1);
    EXPECT_EQ(Box2DApi::GetFixtureCount(other->body), 1);
    // A null body, and fixtures made on no body, never reach Box2D.
    Box2DApi::RemoveFixtureListFromBody(nullptr, box, 1);
    // A refused add must also write 0 to the count, so a caller that goes on to walk or remove by
    // count touches nothing.
    EXPECT_EQ(Box2DApi::AddTriangleFixtures(MakeShapeDef(1), nullptr, tri.data(), 1, {1, 0, 0}, {0, 1, 0}, &count),
              nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Box2DApi::GetFixtureCount(body->body), 1);
}

TEST_F(Box2DExtensions, OverlapTestsGivePointsWhereThePiecesMeet) {
    auto world = MakeWorld();
    auto a = MakeBody("a", 0, 0, B2_STATIC_BODY);
    auto near = MakeBody("near", 0.9f, 0, B2_STATIC_BODY);
    auto far = MakeBody("far", 3, 0, B2_STATIC_BODY);
    B2Vec2 pa{}, pb{};
    EXPECT_TRUE(Box2DApi::TestOverLap(a->body, near->body, &pa, &pb));
    // The boxes overlap around x = 0.45, halfway between their centres. The wide tolerance accepts
    // contact points anywhere near that strip and does not pin down which ones are chosen.
    EXPECT_NEAR((pa.x + pb.x) / 2, 0.45f, 0.5f);
    EXPECT_FALSE(Box2DApi::TestOverLap(a->body, far->body, &pa, &pb));
    EXPECT_TRUE(Box2DApi::TestOverLapFixtures(Box2DApi::GetFixtureList(a->body), Box2DApi::GetFixtureList(near->body),
                                              &pa, &pb));
    EXPECT_FALSE(Box2DApi::TestOverLap(a->body, nullptr, &pa, &pb));
}

TEST_F(Box2DExtensions, CutHalvesAreFetchedWholeAndMakeBodies) {
    auto world = MakeWorld();
    const std::vector<B2Vec2> hull = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    // The hull is a 2 by 2 square given as two triangles. Cutting at y = 0.5 leaves 2 * 1.5 = 3
    // below and 2 * 0.5 = 1 above. The line runs along d = (4, 0), so (d.y, -d.x) points down and
    // half A is the lower piece.
    const B2BodySlicerOutput cut = Box2DApi::B2D_SliceBody({-2, 0.5f}, {2, 0.5f}, hull);
    ASSERT_GE(cut.result, 2);
    EXPECT_NEAR(cut.areaA, 3.0f, 1e-5f);
    EXPECT_NEAR(cut.areaB, 1.0f, 1e-5f);
    std::vector<B2Vec2> a, b;
    // The fetch takes its sizes from the cut's own output, so it has to follow a cut that
    // succeeded, which is why the status is asserted first.
    Box2DApi::B2D_RetrieveSliceBodyVertices(a, cut.vertexCountA, b, cut.vertexCountB);
    ASSERT_EQ(static_cast<int32_t>(a.size()), cut.vertexCountA);
    for (const B2Vec2& p : a) EXPECT_LE(p.y, 0.5f + 1e-5f) << "half A is on the (d.y, -d.x) side";
    for (const B2Vec2& p : b) EXPECT_GE(p.y, 0.5f - 1e-5f);
    // The final 0 makes the body without a box of its own, so the mass checked below comes from
    // the cut triangles alone.
    auto half = MakeBody("half", 0, 0, B2_DYNAMIC_BODY, 0, 0.0f);
    int32_t made = 0;
    Box2DApi::B2D_AddTriangleFixtures(MakeShapeDef(1), half->body, b, {1, 0, 0}, {0, 1, 0}, &made);
    // The fetched vertices are a triangle list, three to a triangle. Equality here also shows that
    // no piece was dropped for having too little area.
    EXPECT_EQ(made * 3, cut.vertexCountB);
    // With a density of 1 the mass equals the area, which is 1 for the upper half.
    EXPECT_NEAR(Box2DApi::GetMass(half->body), 1.0f, 1e-4f);

    // A miss is below 2 and gives nothing to fetch; an empty list is refused before the library.
    EXPECT_LT(Box2DApi::B2D_SliceBody({-2, 5}, {2, 5}, hull).result, 2);
    EXPECT_EQ(Box2DApi::B2D_SliceBody({-2, 0}, {2, 0}, {}).result, 0);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "SliceBody needs a triangle list"), 1);
}

TEST_F(Box2DExtensions, MeshCutReportsItsRealStatus) {
    // A closed tetrahedron-like wedge: two triangles back to back are enough for the status.
    Box2DApi::MeshArrays mesh;
    mesh.vertices = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 1}};
    mesh.indices = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    // UVs, normals and colours run parallel to the vertices, one entry for each of the four.
    mesh.uvs.assign(4, {0, 0});
    mesh.normals.assign(4, {0, 0, -1});
    mesh.colours.assign(4, {255, 255, 255, 255});
    // Filled by a successful cut and then handed to the retrieve call, which needs these counts to
    // size both halves.
    B2MeshSlicerOutput sizes{};
    struct Case {
        const char* what;
        B2Vec3 start, end;
        bool divided;
    } cases[] = {
        {"through the middle", {0.5f, -3, 0}, {0.5f, 3, 0}, true},
        {"missing it", {5, -3, 0}, {5, 3, 0}, false},
        {"of no length", {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Box2DApi::B2D_SliceMesh(mesh, c.start, c.end, true, {0, 0, 0}, {2, 2, 1}, {0, 0}, {1, 1}, sizes),
                  c.divided);
        if (!c.divided) continue;
        Box2DApi::MeshArrays a, b;
        Box2DApi::B2D_RetrieveSlicerOutput(sizes, a, b);
        EXPECT_EQ(static_cast<int32_t>(a.indices.size()), sizes.indicesACount);
        EXPECT_EQ(static_cast<int32_t>(b.vertices.size()), sizes.verticesBCount);
        // Remainders cannot be negative, so a sum of 0 means that both halves hold whole
        // triangles.
        EXPECT_EQ(a.indices.size() % 3 + b.indices.size() % 3, 0u);
        // Half A is indexed against its own vertex array, so an index kept from the source mesh
        // could run past its end.
        for (int32_t i : a.indices) EXPECT_LT(i, sizes.verticesACount);
    }
    Box2DApi::MeshArrays noColours = mesh;
    noColours.colours.clear();
    EXPECT_FALSE(Box2DApi::B2D_SliceMesh(noColours, {0.5f, -3, 0}, {0.5f, 3, 0}, true, {0, 0, 0}, {2, 2, 1}, {0, 0},
                                         {1, 1}, sizes));
    EXPECT_EQ(CountLogs(engine::LogType::Error, "SliceMesh needs"), 1);
    Box2DApi::MeshArrays badIndex = mesh;
    // The mesh has four vertices, so 40 is out of range while the index count stays a multiple of
    // three.
    badIndex.indices[3] = 40;
    EXPECT_FALSE(Box2DApi::B2D_SliceMesh(badIndex, {0.5f, -3, 0}, {0.5f, 3, 0}, true, {0, 0, 0}, {2, 2, 1}, {0, 0},
                                         {1, 1}, sizes));
    // Refused by the library: the line of no length above, and this index.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "SliceMesh refused"), 2);
}

// The rule is to keep the low 16 bits: 0x10002 becomes 2, 0x7FFF0004 becomes 4, and -1 becomes
// 0xFFFF. Each case goes through both ways in, the shape record at creation and the later filter
// change, because the two must agree.
TEST_F(Box2DExtensions, ThirtyTwoBitMasksNarrowToBox2DsSixteenByOneRule) {
    auto world = MakeWorld();
    auto body = MakeBody("b", 0, 0, B2_STATIC_BODY, 0, 0.0f);
    struct Case {
        const char* what;
        int32_t category, mask;
        int32_t wantCategory, wantMask;
    } cases[] = {
        {"the record's default", 1, 0xFFFF, 1, 0xFFFF},
        {"a shape's all-bits mask", 1, -1, 1, 0xFFFF},
        {"high layers dropped", 0x10002, 0x7FFF0004, 2, 4},
        {"only high layers: nothing", 0x10000, 0x10000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B2ShapeDef def = MakeShapeDef(1);
        def.catogoryBits = c.category;
        def.maskBits = c.mask;
        const B2Handle f = Box2DApi::AddCircleShape(body->body, 0.5f, def);
        int32_t cat = -1, mask = -1, group = -1;
        Box2DApi::GetFilterData(f, &cat, &mask, &group);
        EXPECT_EQ(cat, c.wantCategory);
        EXPECT_EQ(mask, c.wantMask);
        Box2DApi::SetFilterData(f, c.category, c.mask, 0);
        Box2DApi::GetFilterData(f, &cat, &mask, &group);
        EXPECT_EQ(cat, c.wantCategory);
        EXPECT_EQ(mask, c.wantMask);
    }
    // The record and the component have different defaults, but both narrow to 0xFFFF and so
    // collide with the same categories.
    EXPECT_EQ(MakeShapeDef(1).maskBits, 0xFFFF);
    EXPECT_EQ(B2DShape{}.maskBits, -1);
}

TEST_F(Box2DExtensions, AnEdgeBoxHoldsBodiesInsideItsCornersAndKeepsItsBottomEdge) {
    auto world = MakeWorld();
    auto box = MakeBody("walls", 1, 0, B2_STATIC_BODY, 0, 0.0f);
    auto shape = box->gameObject()->AddComponent<B2DEdgeBoxShape>();
    auto lo = engine::GameObject::Create("min");
    auto hi = engine::GameObject::Create("max");
    lo->transform()->SetPosition({-2, -1, 0});
    hi->transform()->SetPosition({3, 2, 0});
    shape->MinPos = lo->transform();
    shape->MaxPos = hi->transform();
    // Start reads the corner objects, so they must be placed and assigned before it runs.
    shape->Start();
    ASSERT_EQ(shape->edges.size(), 4u);
    EXPECT_EQ(shape->fixture, shape->edges[3]);
    EXPECT_EQ(Box2DApi::GetFixtureCount(box->body), 4);
    // The held edge runs along the bottom, in the box object's frame (its origin at x = 1).
    B2Vec2 l{}, u{};
    // The bounds come back in world space, so they match the corners' x of -2 and 3 although the
    // edge itself is stored from -3 to 2 in the body's frame. The tolerance leaves room for the
    // thin skin Box2D puts around an edge.
    Box2DApi::GetAABB(shape->fixture, 0, &l, &u);
    EXPECT_NEAR(l.y, -1.0f, 0.02f);
    EXPECT_NEAR(u.y, -1.0f, 0.02f);
    EXPECT_NEAR(l.x, -2.0f, 0.02f);
    EXPECT_NEAR(u.x, 3.0f, 0.02f);
    auto ball = MakeBody("ball", 0, 1, B2_DYNAMIC_BODY, 0, 0.0f);
    Box2DApi::AddCircleShape(ball->body, 0.25f, MakeShapeDef(1));
    // At 20 units a second the ball moves about 0.33 in a step of 1/60, more than its radius of
    // 0.25. This tests that a fast body cannot skip through a wall between steps, over three
    // seconds of bouncing.
    Box2DApi::SetLinearVelocity(ball->body, {-20, -5});
    for (int i = 0; i < 180; ++i) world->FixedUpdate();
    B2Vec2 p{};
    Box2DApi::GetPosition(ball->body, &p);
    EXPECT_TRUE(p.x > -2 && p.x < 3 && p.y > -1.05f && p.y < 2) << p.x << ", " << p.y;

    // Recreating with a corner gone still removes the old edges, so the body ends up with no
    // fixtures and not with walls from the earlier corners.
    shape->MinPos = nullptr;
    shape->Recreate();
    EXPECT_EQ(Box2DApi::GetFixtureCount(box->body), 0);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "a corner object is missing"), 1);
}

} // namespace
} // namespace GamesKit
