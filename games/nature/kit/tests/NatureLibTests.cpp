// The terrain library through its C interface and its binding, on real maps: the record layout
// and the counts of every segment mesh, map life, refused input (unknown ids and sides, stale
// handles, bad configurations), the segment of a point, masked circle queries and the register,
// the raise edit and its update callback inside the call, and the height and ray queries.
#include "games/nature/kit/NatureLib.h"

#include "games/nature/base/Statics.h"
#include "games/nature/kit/CollisionMask.h"
#include "games/nature/kit/KdTree.h"
#include "games/nature/kit/naturelib/NatureLib.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <set>
#include <vector>

namespace Feldra {
namespace {

using engine::Vector2;
using engine::Vector3;

// The world root's defaults, with a water level between the border and the middle.
NatureLib::MapConfig LibTestConfig(int subSegments = 2, int waterLayers = 4) {
    // Ten segments of two cells over a size of 100 make 20 cells a side, each 5 wide, with height
    // corners at multiples of 5. Many coordinates and expected segment ids in the tests rest on
    // these numbers.
    NatureLib::MapConfig c{};
    c.segments = 10;
    c.subSegments = subSegments;
    c.waterLayers = waterLayers;
    c.size = 100;
    c.maxY = 9999;
    c.minY = -9999;
    // The skirts end at this height, and digging stops there too.
    c.edgeMinY = -10;
    c.edgeTextureScale = 2.0f / 100.0f;
    c.waterLevel = 0.5f;
    c.mountainLevel = 6;
    // Split over four layers this gives steps of 1.2 / 4 = 0.3, so the layers lie at 0.5, 0.2,
    // -0.1 and -0.4.
    c.waterDepth = 1.2f;
    c.randScale = 0.01f;
    c.randOctaves = 1;
    c.randPersistence = 1;
    c.randResolution = 1.5f;
    c.randStartFactor = 2;
    c.randMaxFactor = 5;
    c.maxDiff = 4;
    return c;
}

// Puts the engine's random state at a fixed value before each test, so the noise terrain, which
// follows that state, is the same from run to run. Only one map can exist at a time: a test that
// makes several has to destroy each before creating the next.
class NatureLibMap : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Random::InitState(4401);
    }
    // A failed ASSERT_TRUE returns from this helper only, not from the test that called it.
    void Create(NatureLib::MapConfig config = LibTestConfig()) { ASSERT_TRUE(NatureLib::CreateMap(config)); }
    // Returns the handle and drops the segment id that PlaceCollision answers. Handle 0 is never
    // given to an entry, so it can serve as the starting value.
    static NatureLib::Handle Place(Vector2 at, float r, int mask) {
        NatureLib::CollisionConfig config{mask};
        NatureLib::Handle handle = 0;
        NatureLib::PlaceCollision(at, r, handle, config);
        return handle;
    }
    // The faces' front side: triangles are wound clockwise as seen from the front.
    static Vector3 FaceNormal(const engine::Mesh& mesh, int t) {
        const auto tris = mesh.GetTriangles(0);
        const auto& v = mesh.vertices();
        const Vector3 a = v[static_cast<size_t>(tris[static_cast<size_t>(3 * t)])];
        const Vector3 b = v[static_cast<size_t>(tris[static_cast<size_t>(3 * t + 1)])];
        const Vector3 c = v[static_cast<size_t>(tris[static_cast<size_t>(3 * t + 2)])];
        // Not normalised, since callers look only at its sign along an axis. For a = (0, 0, 0), b
        // = (0, 0, 1), c = (1, 0, 0) it is (0, 1, 0), so a ground triangle wound this way faces
        // up.
        return glm::cross(b - a, c - a);
    }
};

TEST_F(NatureLibMap, TheConfigurationCrossesAs72BytesInTheOrderOfItsFields) {
    using C = NatureLibMapConfig;
    // Eighteen fields of four bytes with no padding: 18 x 4 = 72. The struct is shared across the
    // C interface, so a field added, moved or widened shifts what the other side reads.
    EXPECT_EQ(sizeof(C), 72u);
    const size_t offsets[] = {offsetof(C, segments),       offsetof(C, subSegments),
                              offsetof(C, waterLayers),    offsetof(C, size),
                              offsetof(C, maxY),           offsetof(C, minY),
                              offsetof(C, edgeMinY),       offsetof(C, edgeTextureScale),
                              offsetof(C, waterLevel),     offsetof(C, mountainLevel),
                              offsetof(C, waterDepth),     offsetof(C, randScale),
                              offsetof(C, randOctaves),    offsetof(C, randPersistence),
                              offsetof(C, randResolution), offsetof(C, randStartFactor),
                              offsetof(C, randMaxFactor),  offsetof(C, maxDiff)};
    for (size_t i = 0; i < std::size(offsets); ++i) EXPECT_EQ(offsets[i], 4 * i) << i;
    EXPECT_EQ(sizeof(NatureLibCollisionConfig), 4u);
}

TEST_F(NatureLibMap, EverySegmentMeshHasTheCountsOfTheMapInfo) {
    // With s cells a side and n layers, ground has 5 vertices and 12 indices a cell, as cells
    // share no vertices. Water has (s + 1)² vertices and 6s² indices a layer, and a skirt 2(s + 1)
    // vertices and 6s indices. For s = 2, n = 4 that is 20 and 48, 36 and 96, 6 and 12.
    struct Case {
        int sub, layers;
        int ground, groundIndices, water, waterIndices, edge, edgeIndices;
    };
    const Case cases[] = {
        {2, 4, 20, 48, 36, 96, 6, 12},
        {1, 2, 5, 12, 8, 12, 4, 6},
        {3, 2, 45, 108, 32, 108, 8, 18},
    };
    for (const Case& k : cases) {
        // Dereferencing the temporary pointer gives an lvalue that lives until the end of the
        // statement, so it can bind to a reference parameter that would not take a temporary.
        ASSERT_TRUE(NatureLib::CreateMap(*std::make_unique<NatureLib::MapConfig>(LibTestConfig(k.sub, k.layers))));
        // Refers into the current map's info, which DestroyCurrentMap clears, so it is taken anew
        // for each map and not used after the destroy.
        const auto& info = *NatureLib::CurrentMapInfo;
        EXPECT_EQ(info.SegmentVertexCount, k.ground);
        EXPECT_EQ(info.SegmentIndicesCount, k.groundIndices);
        EXPECT_EQ(info.SegmentWaterVertexCount, k.water);
        EXPECT_EQ(info.SegmentWaterIndicesCount, k.waterIndices);
        EXPECT_EQ(info.SegmentEdgeVertexCount, k.edge);
        EXPECT_EQ(info.SegmentEdgeIndicesCount, k.edgeIndices);
        // Despite its name the value is segments per unit of length, 0.1 here, not the 10 units a
        // segment measures. Multiplying a coordinate by it gives a column or row.
        EXPECT_FLOAT_EQ(info.SegmentsSize, 10.0f / 100.0f);
        // Segment 0 is a corner: ground, both skirts, water and both water skirts.
        std::vector<Vector3> vertices, normals, edgeVertices, waterEdge;
        std::vector<Vector2> uv;
        float minY = 0, maxY = 0;
        struct Made {
            engine::Ref<engine::Mesh> mesh;
            int vertices, indices;
        };
        // Initialisers in braces run from first to last. The skirt calls share their kept arrays,
        // so these hold the last skirt made, while each mesh is kept by its own Ref for the checks
        // below.
        const Made made[] = {
            {NatureLib::InitSegmentGroundMesh(0, vertices, normals, 16, minY, maxY), k.ground, k.groundIndices},
            {NatureLib::InitSegmentEdgeMesh(0, edgeVertices, uv, 0), k.edge, k.edgeIndices},
            {NatureLib::InitSegmentEdgeMesh(0, edgeVertices, uv, 1), k.edge, k.edgeIndices},
            {NatureLib::InitSegmentWaterMesh(0, -1, -1), k.water, k.waterIndices},
            {NatureLib::InitSegmentWaterEdgeMesh(0, waterEdge, 0), k.edge, k.edgeIndices},
            {NatureLib::InitSegmentWaterEdgeMesh(0, waterEdge, 1), k.edge, k.edgeIndices},
        };
        for (const Made& m : made) {
            ASSERT_TRUE(m.mesh);
            EXPECT_EQ(m.mesh->vertexCount(), m.vertices);
            const auto tris = m.mesh->GetTriangles(0);
            EXPECT_EQ(static_cast<int>(tris.size()), m.indices);
            for (int i : tris) EXPECT_TRUE(i >= 0 && i < m.vertices);
        }
        EXPECT_EQ(made[0].mesh->name(), "SegmentMesh_0");
        EXPECT_EQ(made[3].mesh->name(), "WaterMesh_0");
        EXPECT_EQ(static_cast<int>(vertices.size()), k.ground);
        // Without this the next turn's CreateMap would be refused.
        ASSERT_TRUE(NatureLib::DestroyCurrentMap());
    }
}

TEST_F(NatureLibMap, ASecondMapWaitsForTheFirstToBeDestroyed) {
    Create(LibTestConfig(2, 4));
    auto other = LibTestConfig(3, 2);
    // A refusal must leave the standing map alone: the info still tells of two cells a side, not
    // the three of the refused configuration.
    EXPECT_FALSE(NatureLib::CreateMap(other));
    EXPECT_EQ(NatureLib::CurrentMapInfo->SubSegments, 2);
    EXPECT_TRUE(NatureLib::DestroyCurrentMap());
    EXPECT_FALSE(NatureLib::CurrentMapInfo);
    EXPECT_FALSE(NatureLib::DestroyCurrentMap());
    EXPECT_TRUE(NatureLib::CreateMap(other));
    EXPECT_EQ(NatureLib::CurrentMapInfo->SubSegments, 3);
    // Shows that the second configuration took effect in full: (3 + 1)² vertices in each of 2
    // layers make 32.
    EXPECT_EQ(NatureLib::CurrentMapInfo->SegmentWaterVertexCount, 32);
}

TEST_F(NatureLibMap, AConfigurationThatCannotMakeAMapIsRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    using C = NatureLib::MapConfig;
    // Each function spoils a good configuration in one respect, so a refusal can be put down to
    // that alone. The pair 200 and 20 would make 4000 cells a side, about 16 million cells, from
    // two positive counts.
    const std::vector<void (*)(C&)> spoil = {
        [](C& c) { c.segments = 0; },
        [](C& c) { c.segments = -3; },
        [](C& c) { c.subSegments = 0; },
        [](C& c) { c.subSegments = 1 << 20; },
        [](C& c) { c.waterLayers = 0; },
        [](C& c) { c.waterLayers = 100000; },
        [](C& c) { c.segments = 200, c.subSegments = 20; },
        [](C& c) { c.size = 0; },
        [](C& c) { c.size = -100; },
        [](C& c) { c.maxDiff = 0; },
        [](C& c) { c.maxY = -1, c.minY = 1; },
        [](C& c) { c.waterDepth = -1; },
    };
    // Silences the expected warnings on the console. They are still recorded, as the count further
    // down relies on them.
    engine::Debug::SetPrintEnabled(false);
    for (auto f : spoil) {
        C c = LibTestConfig();
        f(c);
        EXPECT_FALSE(NatureLib::CreateMap(c));
        EXPECT_FALSE(NatureLib::CurrentMapInfo);
    }
    // Words 0 to 2 are the counts spoiled above; words 3 to 17 are reached by position, which
    // works only while the fields are four bytes each without gaps. The field number is printed on
    // failure, to be looked up in the layout test.
    for (size_t field = 3; field < 18; ++field) {
        for (float bad : {nan, inf}) {
            C c = LibTestConfig();
            reinterpret_cast<float*>(&c)[field] = bad;
            EXPECT_FALSE(NatureLib::CreateMap(c)) << field;
        }
    }
    engine::Debug::SetPrintEnabled(true);
    // One warning for each refusal: the 12 functions, then 15 fields with two bad values each, 42
    // in all.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "NatureLib: the map configuration was refused"), 12 + 15 * 2);
    // After all those refusals a good configuration must still make a map, so none of them may
    // leave anything half made.
    Create();
}

TEST_F(NatureLibMap, APlacingAnswersTheSegmentHoldingItsPointAndTheFarBorderIsTheLastRowOrColumn) {
    Create();
    struct Case {
        Vector2 point;
        int segment;
    };
    // The id is row x 10 + column, with the row from z, the second component. (15, 37) is column
    // 1, row 3, so 31. (10, 10) lies on an inner boundary and belongs to the higher segment, 11,
    // while 100 would give column 10 and is clamped to 9. x = -5 is clamped to column 0.
    const Case cases[] = {{{15, 37}, 31}, {{0, 0}, 0},        {{100, 100}, 99}, {{100, 0}, 9},
                          {{0, 100}, 90}, {{99.99f, 50}, 59}, {{10, 10}, 11},   {{-5, 50}, 50}};
    NatureLib::CollisionConfig config{CollisionMask::Tree};
    for (const Case& k : cases) {
        NatureLib::Handle handle = 0;
        EXPECT_EQ(NatureLib::PlaceCollision(k.point, 0.5f, handle, config), k.segment) << k.point.x << "," << k.point.y;
        // The handle started at 0, the value that names no entry, so this shows that it was
        // written.
        EXPECT_NE(handle, 0u);
    }
}

TEST_F(NatureLibMap, HandlesOfRemovedEntriesAndOfADestroyedMapAreRefused) {
    Create();
    const NatureLib::Handle gone = Place({20, 20}, 1, CollisionMask::Tree);
    const NatureLib::Handle old = Place({30, 30}, 1, CollisionMask::Tree);
    EXPECT_EQ(_RemoveCollision(gone), 1);
    struct Case {
        NatureLib::Handle handle;
    };
    // A removed entry, the null handle, all bits set, a neighbouring value, and one that keeps the
    // low 32 bits of a live handle with a different upper half. The last shows that matching half
    // a handle is not enough.
    const Case refused[] = {{gone}, {0}, {~0ull}, {gone + 1}, {(old & 0xFFFFFFFFull) | (1ull << 40)}};
    for (const Case& k : refused) {
        EXPECT_EQ(_RemoveCollision(k.handle), 0);
        EXPECT_EQ(_MoveCollision(40, 40, 1, k.handle), 0);
    }
    // The live entry must have survived all the refused calls, including those with handles close
    // to its own.
    EXPECT_TRUE(NatureLib::TestCollisionMasked({30, 30}, 0.1f, CollisionMask::Tree));
    // The slot of `gone` is reused by a new entry; its old handle still does not reach it.
    Place({50, 50}, 1, CollisionMask::Tree);
    EXPECT_EQ(_RemoveCollision(gone), 0);
    EXPECT_TRUE(NatureLib::TestCollision({50, 50}, 0.1f));
    // A new map does not take the last one's handles.
    ASSERT_TRUE(NatureLib::DestroyCurrentMap());
    EXPECT_EQ(_RemoveCollision(old), 0);
    Create();
    // Placed where the old map's entry stood, so that an old handle wrongly reaching into the new
    // map would remove or move this one and be noticed below.
    const NatureLib::Handle fresh = Place({30, 30}, 1, CollisionMask::Tree);
    EXPECT_EQ(_RemoveCollision(old), 0);
    EXPECT_EQ(_MoveCollision(10, 10, 1, old), 0);
    EXPECT_TRUE(NatureLib::TestCollision({30, 30}, 0.1f));
    EXPECT_EQ(_RemoveCollision(fresh), 1);
}

TEST_F(NatureLibMap, MaskedQueriesCountTheOverlappingEntriesOfAMatchingKind) {
    Create();
    struct Entry {
        Vector2 at;
        float r;
        int mask;
    };
    const Entry entries[] = {{{10, 10}, 1.0f, CollisionMask::Tree},
                             {{10, 10}, 0.2f, CollisionMask::TreeStem},
                             {{12, 10}, 0.5f, CollisionMask::Animal},
                             {{30, 30}, 1.0f, CollisionMask::SubFoilage | CollisionMask::SolidSubFoilage},
                             {{99.5f, 99.5f}, 1.0f, CollisionMask::Food}};
    std::vector<NatureLib::Handle> handles;
    // Handles are kept in the order of the entries, so the indices in a case's found list name
    // them.
    for (const Entry& e : entries) handles.push_back(Place(e.at, e.r, e.mask));
    struct Case {
        Vector2 at;
        float r;
        int mask;
        std::vector<int> found;
    };
    // Circles overlap when their centres are closer than the sum of the radii. From (11, 10) with
    // 0.6 the animal at distance 1 is within 0.5 + 0.6 = 1.1, and from (30, 32.5) with 0.4 the
    // foliage at 2.5 is beyond 1.4. One common mask bit is enough. Radius 80 reaches past the
    // map's corners, about 70.7 from the middle, so there the mask alone decides, and -1 has all
    // bits set.
    const Case cases[] = {
        {{10, 10}, 0.1f, CollisionMask::Tree | CollisionMask::TreeStem, {0, 1}},
        {{10.5f, 10}, 0.1f, CollisionMask::TreeStem, {}},
        {{11, 10}, 0.6f, CollisionMask::Animal, {2}},
        {{11, 10}, 0.6f, CollisionMask::Tree | CollisionMask::Animal | CollisionMask::Nest, {0, 2}},
        {{30, 31.5f}, 0.6f, CollisionMask::SolidSubFoilage, {3}},
        {{30, 32.5f}, 0.4f, CollisionMask::SubFoilage, {}},
        {{100, 100}, 0.5f, CollisionMask::Food, {4}},
        {{50, 50}, 80.0f, CollisionMask::Nest, {}},
        {{50, 50}, 80.0f, -1, {0, 1, 2, 3, 4}},
    };
    for (const Case& k : cases) {
        const int count = NatureLib::TestAllCollisionsMasked(k.at, k.r, k.mask);
        ASSERT_EQ(count, static_cast<int>(k.found.size())) << k.at.x << "," << k.at.y;
        // The yes or no query runs between the listing query and the reading of the register, and
        // must not disturb the list.
        EXPECT_EQ(NatureLib::TestCollisionMasked(k.at, k.r, k.mask), count > 0);
        NatureLib::GetCollisionRegister();
        // Only the first count entries belong to this query; what follows them is not part of the
        // answer. Sets are compared because the order of the handles does not matter.
        std::set<NatureLib::Handle> got(NatureLib::CollisionRegister.begin(),
                                        NatureLib::CollisionRegister.begin() + count);
        std::set<NatureLib::Handle> want;
        for (int i : k.found) want.insert(handles[static_cast<size_t>(i)]);
        EXPECT_EQ(got, want);
    }
    // A moved entry is found where it went.
    EXPECT_EQ(NatureLib::MoveCollision({60, 60}, 0.5f, handles[2]), 1);
    EXPECT_EQ(NatureLib::TestAllCollisionsMasked({60, 60}, 0.1f, CollisionMask::Animal), 1);
    // The old place must be empty too: an entry added at the new place without leaving the old one
    // would still be counted here.
    EXPECT_EQ(NatureLib::TestAllCollisionsMasked({12, 10}, 0.1f, CollisionMask::Animal), 0);
}

TEST_F(NatureLibMap, TheRegisterGivesNoMoreHandlesThanTheArrayHolds) {
    Create();
    // The five entries stand at x = 40 to 44, at most 2 from the query's centre, so radius 5 finds
    // them all and there are more handles than the arrays below can take.
    for (int i = 0; i < 5; ++i) Place({40.0f + static_cast<float>(i), 40}, 0.3f, CollisionMask::Food);
    ASSERT_EQ(NatureLib::TestAllCollisionsMasked({42, 40}, 5, CollisionMask::Food), 5);
    // Four elements of value 7, not the two elements 4 and 7. The fourth lies beyond the length
    // passed and shows whether the call writes past it.
    std::vector<NatureLib::Handle> small(4, 7);
    NatureLib::GetCollisionRegister(*std::make_unique<std::vector<NatureLib::Handle>>(3));
    _GetCollisionRegister(small.data(), 3);
    EXPECT_EQ(std::count(small.begin(), small.end(), 7u), 1);
    EXPECT_EQ(small[3], 7u);
    // Nothing is expected of these two calls but that they return: a length of zero and a null
    // array must both be accepted.
    _GetCollisionRegister(small.data(), 0);
    _GetCollisionRegister(nullptr, 4);
}

TEST_F(NatureLibMap, ASweptCircleMeetsEntriesOnItsPathButNeverTheOneIgnored) {
    Create();
    const NatureLib::Handle self = Place({10, 10}, 0.5f, CollisionMask::Animal);
    Place({15, 10}, 0.5f, CollisionMask::Animal);
    struct Case {
        Vector2 from, to;
        int mask;
        NatureLib::Handle ignore;
        bool hit;
    };
    // The moving circle and the entries each have radius 0.5, so they meet when the centres come
    // within 1. Stopping at (13, 10) stays 2 short of the other entry, and the path along z = 12
    // passes 2 away. Ignoring handle 0 ignores nobody, so the circle then meets the entry it
    // starts on.
    const Case cases[] = {
        {{10, 10}, {20, 10}, CollisionMask::Animal, self, true},
        {{10, 10}, {13, 10}, CollisionMask::Animal, self, false},
        {{10, 10}, {13, 10}, CollisionMask::Animal, 0, true},
        {{10, 12}, {20, 12}, CollisionMask::Animal, self, false},
        {{10, 10}, {20, 10}, CollisionMask::Tree, self, false},
    };
    for (const Case& k : cases) EXPECT_EQ(NatureLib::RaycastMaskedIgnore(k.from, k.to, 0.5f, k.mask, k.ignore), k.hit);
    EXPECT_EQ(_RaycastAllMasked(0, 10, 20, 10, 0.5f, CollisionMask::Animal), 2);
    // The same path crosses both entries, but this call answers only whether there was a hit, so 1
    // where the counting call gives 2.
    EXPECT_EQ(_RaycastMasked(0, 10, 20, 10, 0.5f, CollisionMask::Animal), 1);
}

TEST_F(NatureLibMap, UnknownSegmentsSidesAndEdgesWriteNothing) {
    Create();
    constexpr float kMark = 12345;
    // Larger than the biggest mesh of this map, the water with 36 vertices and 96 indices, so a
    // call that wrongly wrote would change a mark instead of running past the arrays.
    std::vector<NatureLibVector3> v(64, NatureLibVector3{kMark, kMark, kMark});
    std::vector<NatureLibVector3> n(64, NatureLibVector3{kMark, kMark, kMark});
    std::vector<NatureLibVector2> uv(64, NatureLibVector2{kMark, kMark});
    std::vector<int32_t> idx(128, -7);
    float lo = kMark, hi = kMark;
    struct Case {
        int segment, side;
    };
    // Segment 0 lies on sides 0 and 1 only; 11 is inside the map.
    const Case cases[] = {{-1, 0}, {100, 0}, {1 << 30, 0}, {0, 2}, {0, 3}, {0, 4}, {0, -1}, {11, 0}, {11, 1}};
    for (const Case& k : cases) {
        // Segments 0 and 11 are valid for ground, which has no side to refuse, and would be
        // written. The skirt cases that use them pass -5 here instead.
        _InitSegmentGroundMesh(k.segment < 0 || k.segment >= 100 ? k.segment : -5, v.data(), uv.data(), n.data(),
                               idx.data(), 16, &lo, &hi);
        _UpdateSegmentGroundMesh(k.segment < 0 || k.segment >= 100 ? k.segment : -5, v.data(), n.data(), &lo, &hi);
        _InitSegmentEdgeMesh(k.segment, v.data(), uv.data(), n.data(), idx.data(), k.side);
        _UpdateSegmentEdgeMesh(k.segment, v.data(), uv.data(), k.side);
        _InitSegmentWaterEdgeMesh(k.segment, v.data(), uv.data(), n.data(), idx.data(), k.side);
        _UpdateSegmentWaterEdgeMesh(k.segment, v.data(), k.side);
        std::vector<Vector3> keep;
        std::vector<Vector2> keepUv;
        EXPECT_FALSE(NatureLib::InitSegmentEdgeMesh(k.segment, keep, keepUv, k.side)) << k.segment << " " << k.side;
        EXPECT_FALSE(NatureLib::InitSegmentWaterEdgeMesh(k.segment, keep, k.side));
    }
    // A bad edge value is tried in each of the two positions, with the other one valid.
    for (int edge : {-2, 2, 99}) {
        _InitSegmentWaterMesh(0, v.data(), n.data(), idx.data(), edge, 0);
        _InitSegmentWaterMesh(0, v.data(), n.data(), idx.data(), 0, edge);
        EXPECT_FALSE(NatureLib::InitSegmentWaterMesh(0, edge, 0));
    }
    _InitSegmentWaterMesh(100, v.data(), n.data(), idx.data(), 0, 0);
    // The marks are checked once, after all the calls, so a failure tells that something was
    // written but not by which case.
    for (const auto& p : v) EXPECT_EQ(p.x, kMark);
    for (const auto& p : n) EXPECT_EQ(p.y, kMark);
    for (const auto& p : uv) EXPECT_EQ(p.x, kMark);
    for (int i : idx) EXPECT_EQ(i, -7);
    EXPECT_EQ(lo, kMark);
    EXPECT_EQ(hi, kMark);
}

TEST_F(NatureLibMap, KeptArraysOfTheWrongSizeOrNoMapLeaveTheMeshAsItWas) {
    Create();
    std::vector<Vector3> vertices, normals;
    float lo = 0, hi = 0;
    auto mesh = NatureLib::InitSegmentGroundMesh(44, vertices, normals, 16, lo, hi);
    ASSERT_TRUE(mesh);
    // A copy, since auto drops the reference. The final comparison needs the vertices as they were
    // before the refused updates.
    const auto before = mesh->vertices();
    std::vector<Vector3> shortVertices(3), shortNormals(3);
    // Each of these three calls has one thing wrong: too few vertices, too few normals, or an
    // unknown segment. The kept arrays of this mesh hold 20 elements each.
    EXPECT_FALSE(NatureLib::UpdateSegmentGroundMesh(44, *mesh, shortVertices, normals, lo, hi));
    EXPECT_FALSE(NatureLib::UpdateSegmentGroundMesh(44, *mesh, vertices, shortNormals, lo, hi));
    EXPECT_FALSE(NatureLib::UpdateSegmentGroundMesh(100, *mesh, vertices, normals, lo, hi));
    ASSERT_TRUE(NatureLib::DestroyCurrentMap());
    // The arrays now have the right sizes and the segment id is in range, so the refusal comes
    // from the missing map alone.
    EXPECT_FALSE(NatureLib::UpdateSegmentGroundMesh(44, *mesh, vertices, normals, lo, hi));
    EXPECT_FALSE(NatureLib::InitSegmentGroundMesh(44, vertices, normals, 16, lo, hi));
    EXPECT_EQ(mesh->vertices(), before);
}

TEST_F(NatureLibMap, TheGroundLiesWhereTheHeightQueryAnswersAndFacesUpAndTheSkirtsFaceOut) {
    Create();
    const auto& info = *NatureLib::CurrentMapInfo;
    std::vector<Vector3> vertices, normals;
    float lo = 0, hi = 0;
    // The four corner segments and one inside.
    for (int id : {0, 9, 31, 90, 99}) {
        auto ground = NatureLib::InitSegmentGroundMesh(id, vertices, normals, 16, lo, hi);
        ASSERT_TRUE(ground);
        // Undoes the numbering of segments: 31 is column 1, row 3, so it starts at (10, 30) and
        // spans 10 units each way.
        const float x0 = static_cast<float>(id % 10) * 10, z0 = static_cast<float>(id / 10) * 10;
        for (const Vector3& p : vertices) {
            EXPECT_TRUE(p.x >= x0 && p.x <= x0 + 10 && p.z >= z0 && p.z <= z0 + 10);
            // The vertices include the cell centres, so this also ties the height query to the
            // mean of the corners there, not only to the corners.
            EXPECT_NEAR(p.y, NatureLib::GetDepth(p.x, p.z), 1e-4f);
            EXPECT_TRUE(p.y >= lo && p.y <= hi);
        }
        for (const Vector3& nrm : normals) EXPECT_NEAR(glm::length(nrm), 1.0f, 1e-4f);
        for (int t = 0; t < info.SegmentIndicesCount / 3; ++t) EXPECT_GT(FaceNormal(*ground, t).y, 0) << id;
        auto water = NatureLib::InitSegmentWaterMesh(id, 0, 0);
        std::set<float> layers;
        for (const Vector3& p : water->vertices()) layers.insert(p.y);
        // The set merges equal floats, so four members also means that the vertices of a layer lie
        // at exactly one height.
        EXPECT_EQ(layers.size(), 4u);
        EXPECT_FLOAT_EQ(*layers.rbegin(), 0.5f);
        // The lowest layer is three steps down from the surface, not four: 0.5 - 0.9 = -0.4, so
        // the full water depth is not reached.
        EXPECT_NEAR(*layers.begin(), 0.5f - 1.2f * 3 / 4, 1e-5f);
        for (int t = 0; t < info.SegmentWaterIndicesCount / 3; ++t) EXPECT_GT(FaceNormal(*water, t).y, 0);
    }
    struct Case {
        int segment, side;
        Vector3 outward;
    };
    const Case skirts[] = {
        {0, 0, {0, 0, -1}}, {0, 1, {-1, 0, 0}}, {99, 2, {0, 0, 1}}, {99, 3, {1, 0, 0}}, {45, 1, {-1, 0, 0}}};
    // Segment 45 is not on the x = 0 border (segment 40 is).
    for (const Case& k : skirts) {
        std::vector<Vector3> edge;
        std::vector<Vector2> uv;
        auto skirt = NatureLib::InitSegmentEdgeMesh(k.segment, edge, uv, k.side);
        if (k.segment == 45) {
            EXPECT_FALSE(skirt);
            continue;
        }
        ASSERT_TRUE(skirt);
        for (int t = 0; t < info.SegmentEdgeIndicesCount / 3; ++t) {
            EXPECT_GT(glm::dot(FaceNormal(*skirt, t), k.outward), 0) << k.segment << " side " << k.side;
        }
        // Skirt vertices come in pairs, the upper one on the ground and the lower one at the
        // skirts' end. Updates of a skirt depend on the same order.
        for (size_t i = 0; i < edge.size(); i += 2) {
            EXPECT_NEAR(edge[i].y, NatureLib::GetDepth(edge[i].x, edge[i].z), 1e-4f);
            EXPECT_FLOAT_EQ(edge[i + 1].y, -10.0f);
        }
        std::vector<Vector3> waterEdge;
        auto waterSkirt = NatureLib::InitSegmentWaterEdgeMesh(k.segment, waterEdge, k.side);
        for (size_t i = 0; i < waterEdge.size(); i += 2) {
            EXPECT_FLOAT_EQ(waterEdge[i].y, 0.5f);
            // Where the ground stands above the water both vertices of the pair are at the water
            // level, and the skirt closes to zero height there. With ground at 2 the lower vertex
            // is at 0.5, with ground at -3 it is at -3.
            EXPECT_FLOAT_EQ(waterEdge[i + 1].y, std::min(0.5f, NatureLib::GetDepth(waterEdge[i].x, waterEdge[i].z)));
        }
    }
}

TEST_F(NatureLibMap, ARaiseCallsBackInsideTheCallWithTheSegmentsItChanged) {
    Create();
    // One place for each segment of the map, so even an update of the whole map would fit.
    std::vector<int> segmentRegister(100, -1);
    struct Call {
        int length;
        float lo, hi;
        std::vector<int> ids;
    };
    std::vector<Call> calls;
    NatureLib::OnSegmentsUpdated.Add([&](int length, float lo, float hi) {
        // Read inside the handler, while the update is being announced. The ids are then copied
        // out because the next update reuses the same array.
        const int valid = NatureLib::GetSegmentRegister(segmentRegister);
        calls.push_back({length, lo, hi, std::vector<int>(segmentRegister.begin(), segmentRegister.begin() + valid)});
    });
    struct Case {
        Vector2 at;
        float strength;
        std::vector<int> segments;
    };
    // A corner shared by four segments; the middle of one segment; the map's far corner.
    const Case cases[] = {{{20, 20}, 1.0f, {11, 12, 21, 22}}, {{55, 55}, -1.0f, {55}}, {{100, 100}, 1.0f, {99}}};
    // With radius 1 and corners 5 apart each edit reaches a single corner directly. The one at
    // (20, 20) is shared by columns 1 and 2 and rows 1 and 2, while the one at (55, 55) lies
    // inside segment 55 and touches no other.
    for (const Case& k : cases) {
        const float before = NatureLib::GetDepth(k.at);
        calls.clear();
        NatureLib::ToolRaise(k.at, 1, k.strength, 0, 0);
        // Checked straight after the edit: the handler has run once, before ToolRaise returned,
        // not later or once for each segment.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].length, static_cast<int>(k.segments.size()));
        EXPECT_EQ(calls[0].ids, k.segments);
        // Multiplying by the strength makes one test serve both ways: a fall times -1 is as
        // positive as a rise times 1.
        EXPECT_GT((NatureLib::GetDepth(k.at) - before) * k.strength, 0);
        EXPECT_LE(calls[0].lo, NatureLib::GetDepth(k.at));
        EXPECT_GE(calls[0].hi, NatureLib::GetDepth(k.at));
    }
    // A register shorter than the update: only what it holds is read.
    std::vector<int> two(2, -1);
    // The first handler must go before the next edit, or it would also run and read the register
    // into its own array.
    NatureLib::OnSegmentsUpdated.Clear();
    NatureLib::OnSegmentsUpdated.Add([&](int, float, float) { EXPECT_EQ(NatureLib::GetSegmentRegister(two), 2); });
    NatureLib::ToolRaise({20, 20}, 1, 1, 0, 0);
    // Four segments changed but only two places were offered, so the two lowest ids arrive.
    EXPECT_EQ(two, (std::vector<int>{11, 12}));
}

TEST_F(NatureLibMap, NeighbouringHeightsNeverDifferByMoreThanMaxDiff) {
    Create();
    // A strength of 60 is far above the limit of 4 between neighbours, so the edit has to spread
    // to corners outside its radius to keep the limit. Digging then starts from the raised hill
    // and tests the limit the other way.
    for (float strength : {60.0f, -60.0f}) {
        for (int step = 0; step < 4; ++step) NatureLib::ToolRaise({50, 50}, 6, strength, 0.5f, 0.5f);
        // Corners are 5 apart; sample along the grid lines.
        for (int j = 0; j <= 20; ++j) {
            // i stops at 19 because i + 1 is read as well, up to the border at 100. The first pair
            // of heights are neighbours along x, the second along z; diagonals are not limited
            // here.
            for (int i = 0; i < 20; ++i) {
                const float a = NatureLib::GetDepth(5.0f * static_cast<float>(i), 5.0f * static_cast<float>(j));
                const float b = NatureLib::GetDepth(5.0f * static_cast<float>(i + 1), 5.0f * static_cast<float>(j));
                const float c = NatureLib::GetDepth(5.0f * static_cast<float>(j), 5.0f * static_cast<float>(i));
                const float d = NatureLib::GetDepth(5.0f * static_cast<float>(j), 5.0f * static_cast<float>(i + 1));
                EXPECT_LE(std::fabs(a - b), 4.0f + 1e-3f);
                EXPECT_LE(std::fabs(c - d), 4.0f + 1e-3f);
            }
        }
    }
    // The edit stays within the bounds: never below the skirts' end.
    for (int step = 0; step < 40; ++step) NatureLib::ToolRaise({50, 50}, 10, -100, 0, 0);
    EXPECT_GE(NatureLib::GetDepth(50, 50), -10.0f);
}

TEST_F(NatureLibMap, AnEditOfAnyFiniteSizeLeavesEveryHeightFinite) {
    auto config = LibTestConfig();
    config.maxDiff = 2.3e-41f; // a neighbour limit below the smallest normal float
    ASSERT_TRUE(NatureLib::CreateMap(config));
    struct Case {
        float x, z, radius, strength, smooth, resistance;
    };
    // All values are finite, but their products need not be: the square of 3e38 or of 2.1e37 is
    // beyond the float range of about 3.4e38. One infinity in the arithmetic can turn into a value
    // that is not a number and spread through the neighbour limit.
    const Case cases[] = {
        {2.1e37f, 2.1e37f, 2.1e37f, 2.1e37f, 6e-39f, -1.8e12f},
        {50, 50, 3e38f, 3e38f, 1, 1},
        {50, 50, 1, -3e38f, 0.5f, 0.5f},
        {-1e30f, 50, 1e30f, 1e30f, 1e30f, -1e30f},
    };
    // The cases share one map, so each edit starts from the heights the last one left.
    for (const Case& k : cases) {
        _ToolRaise(k.x, k.z, k.radius, k.strength, k.smooth, k.resistance);
        // Corners, borders and points inside cells are mixed, so interpolated heights are tested
        // as well as stored ones.
        for (float x : {0.0f, 12.5f, 50.0f, 100.0f}) {
            for (float z : {0.0f, 33.0f, 100.0f}) EXPECT_TRUE(std::isfinite(NatureLib::GetDepth(x, z))) << k.x;
        }
    }
}

TEST_F(NatureLibMap, AfterUnloadingTheBindingNoHandlerHearsAnUpdate) {
    Create();
    int heard = 0;
    NatureLib::OnSegmentsUpdated.Add([&](int, float, float) { ++heard; });
    NatureLib::ToolRaise({20, 20}, 1, 1, 0, 0);
    EXPECT_EQ(heard, 1);
    NatureLib::UnloadNatureLib();
    EXPECT_FALSE(NatureLib::CurrentMapInfo);
    // Calls the C function directly, past the binding, and the next line calls the binding's
    // callback by hand. Neither way may reach the handler after the unload.
    _ToolRaise(20, 20, 1, 1, 0, 0);
    NatureLib::OnSegmentsUpdatedCallback(3, 0, 1);
    EXPECT_EQ(heard, 1);
}

TEST_F(NatureLibMap, LeavingTheGameForgetsTheMapsSubscribersAndLeavesTheMapToTheWorldRoot) {
    Create();
    const NatureLib::Handle tree = Place({20, 20}, 1, CollisionMask::Tree);
    int heard = 0;
    NatureLib::OnSegmentsUpdated.Add([&](int, float, float) { ++heard; });
    // Any value but zero will do: it lets the check below see that the reset cleared the counter.
    KdTreeTest::nodesCount = 5;
    ResetStatics();
    // The binding has forgotten the map although the library still has it. DestroyCurrentMap must
    // therefore work without this info, as it is expected to succeed further down.
    EXPECT_FALSE(NatureLib::CurrentMapInfo);
    EXPECT_EQ(KdTreeTest::nodesCount, 0);
    // The exit runs while the scene still stands: its map and entries are still there, for the
    // world root to destroy as the scene unloads.
    EXPECT_TRUE(NatureLib::TestCollision({20, 20}, 2));
    ASSERT_TRUE(NatureLib::DestroyCurrentMap());
    EXPECT_EQ(_RemoveCollision(tree), 0);
    // The next visit: its own map at once, no entry and no listener of the last one.
    Create();
    EXPECT_FALSE(NatureLib::TestCollision({20, 20}, 2));
    NatureLib::ToolRaise({20, 20}, 1, 1, 0, 0);
    // An edit on the new map would have raised this count if the old subscriber had stayed.
    EXPECT_EQ(heard, 0);
}

TEST_F(NatureLibMap, ARayFindsTheGroundWithinItsPrecision) {
    Create();
    struct Case {
        Vector3 origin, direction;
    };
    // Directions need not have unit length. The second ray starts outside the map at z = -20;
    // falling 40 at 0.6 a step takes about 66.7 steps, which carries it 53.3 along z, to about z =
    // 33 where the ground is near 0.
    const Case cases[] = {
        {{40, 50, 60}, {0, -1, 0}},
        {{50, 40, -20}, {0, -0.6f, 0.8f}},
        {{-10, 30, -10}, {0.5f, -0.4f, 0.5f}},
        {{99.9f, 20, 0.1f}, {0.01f, -1, 0.02f}},
    };
    for (const Case& k : cases) {
        const Vector3 p = NatureLib::GetPointByRay(engine::Ray(k.origin, k.direction), 0.001f, 10);
        // The tolerance is the precision passed to the query, so this checks the promise of that
        // argument.
        EXPECT_NEAR(p.y, NatureLib::GetDepth(p.x, p.z), 0.001f) << k.origin.x;
        const Vector3 along = glm::normalize(p - k.origin);
        // Close to 1 means that the point lies on the ray and ahead of its origin; a point behind
        // it would give -1.
        EXPECT_NEAR(glm::dot(along, glm::normalize(k.direction)), 1.0f, 1e-4f);
    }
    // Up into the sky, or away from the map: a point on the map's ground all the same.
    for (const Case& k : {Case{{50, 5, 50}, {0, 1, 0}}, Case{{-10, 30, 50}, {-1, 0, 0}}}) {
        const Vector3 p = NatureLib::GetPointByRay(engine::Ray(k.origin, k.direction), 0.001f, 10);
        // These rays meet no ground, so only the result is bounded: a point within the map's
        // square whose height is that of the ground there.
        EXPECT_TRUE(p.x >= 0 && p.x <= 100 && p.z >= 0 && p.z <= 100);
        EXPECT_NEAR(p.y, NatureLib::GetDepth(p.x, p.z), 1e-4f);
    }
}

TEST_F(NatureLibMap, GroundStatisticsCountEveryCircleOnTheMapByItsLevels) {
    struct Case {
        float waterLevel, mountainLevel;
        int kind; // 0 water, 1 mid, 2 mountain: the only kind counted
    };
    // The levels lie far beyond any height of this terrain, so the class of the ground is known
    // without knowing the heights: all below 1000 is water, all between -2000 and 2000 is mid, all
    // above -1000 is mountain.
    const Case cases[] = {{1000, 2000, 0}, {-2000, 2000, 1}, {-2000, -1000, 2}};
    for (const Case& k : cases) {
        auto config = LibTestConfig();
        config.waterLevel = k.waterLevel;
        config.mountainLevel = k.mountainLevel;
        ASSERT_TRUE(NatureLib::CreateMap(config));
        // The vector carries x, z and the radius. A radius of 0.1 is far smaller than a cell and
        // must still count something, and the circle centred at x = -1 reaches the map only with
        // its last 0.5.
        for (Vector3 circle : {Vector3(33, 33, 0.1f), Vector3(0, 0, 2), Vector3(50, 50, 20), Vector3(100, 100, 0.5f),
                               Vector3(-1, 50, 1.5f)}) {
            int counts[3] = {0, 0, 0};
            NatureLib::GetGroundStatistics({circle.x, circle.y}, circle.z, counts[0], counts[1], counts[2]);
            EXPECT_GT(counts[k.kind], 0) << circle.x;
            EXPECT_EQ(counts[0] + counts[1] + counts[2], counts[k.kind]);
        }
        // Starting from -1 shows that the counts are written even for a circle that misses the
        // map; left alone they would sum to -3.
        int w = -1, m = -1, h = -1;
        NatureLib::GetGroundStatistics({-50, -50}, 1, w, m, h);
        EXPECT_EQ(w + m + h, 0);
        ASSERT_TRUE(NatureLib::DestroyCurrentMap());
    }
}

TEST_F(NatureLibMap, TheSameSeedGivesTheSameIslandAndAnotherSeedAnother) {
    auto heights = [] {
        std::vector<float> h;
        // Samples the whole width along z = 47, which lies between the corner lines at 45 and 50,
        // so the heights of two rows of corners play a part.
        for (int i = 0; i <= 20; ++i) h.push_back(NatureLib::GetDepth(5.0f * static_cast<float>(i), 47));
        return h;
    };
    engine::Random::InitState(7);
    Create();
    const auto first = heights();
    ASSERT_TRUE(NatureLib::DestroyCurrentMap());
    // The state is set again because the map's seed comes from the engine's random numbers, and
    // the first map has already drawn from them.
    engine::Random::InitState(7);
    Create();
    // Compared bit for bit, without a tolerance: the same seed must repeat the same arithmetic.
    EXPECT_EQ(heights(), first);
    ASSERT_TRUE(NatureLib::DestroyCurrentMap());
    engine::Random::InitState(8);
    Create();
    EXPECT_NE(heights(), first);
    // An island: the middle stands above the water, the border below it.
    EXPECT_GT(NatureLib::GetDepth(50, 50), 0.5f);
    EXPECT_LT(NatureLib::GetDepth(0, 0), 0.5f);
}

TEST_F(NatureLibMap, SlopeAndNormalQueriesFollowTheGround) {
    Create();
    // Builds a hill whose top is at (50, 50), so the ground at x = 45 climbs towards higher x and
    // the ground at x = 55 climbs towards lower x.
    for (int step = 0; step < 5; ++step) NatureLib::ToolRaise({50, 50}, 8, 3, 0, 0);
    float y = 0, angle = 0;
    struct Case {
        float x, heading;
        bool uphill;
    };
    // Heading 90 looks along +x and 270 along -x. From x = 45 the peak lies ahead at 90, so that
    // is uphill; from x = 55 it is the other way round.
    const Case cases[] = {{45, 90, true}, {45, 270, false}, {55, 270, true}, {55, 90, false}};
    for (const Case& k : cases) {
        NatureLib::GetDepthAndAngle(k.x, 50, 2, 0.5f, 0, k.heading, y, angle);
        EXPECT_FLOAT_EQ(y, NatureLib::GetDepth(k.x, 50));
        // Uphill is a negative angle. A change of sign in either query would tip things standing
        // on a slope the wrong way.
        EXPECT_EQ(angle < 0, k.uphill) << k.x << " " << k.heading;
        NatureLib::GetDepthAndAngleForward(k.x, 50, 2, k.heading, y, angle);
        EXPECT_EQ(angle < 0, k.uphill);
    }
    Vector3 normal;
    NatureLib::GetDepthAndNormal(45, 50, normal);
    EXPECT_LT(normal.x, 0); // the slope west of the peak faces west
    EXPECT_NEAR(glm::length(normal), 1, 1e-4f);
}

TEST_F(NatureLibMap, DebugColoursFollowTheTableAndAnythingElseIsGreen) {
    struct Case {
        int index;
        engine::Color color;
    };
    // Index 5 is green in the table itself, so only 10 and -1 show what happens outside it.
    const Case cases[] = {{0, {0, 0, 0, 1}},          {1, {0, 0, 1, 1}},
                          {2, {0, 0, 0, 0}},          {3, {0, 1, 1, 1}},
                          {4, {0.5f, 0.5f, 0.5f, 1}}, {5, {0, 1, 0, 1}},
                          {6, {1, 0, 1, 1}},          {7, {1, 0, 0, 1}},
                          {8, {1, 1, 1, 1}},          {9, {1, 0.92156863f, 0.015686275f, 1}},
                          {10, {0, 1, 0, 1}},         {-1, {0, 1, 0, 1}}};
    for (const Case& k : cases) EXPECT_EQ(NatureLib::GetDebugColor(k.index), k.color) << k.index;
}

TEST_F(NatureLibMap, VertexCacheOrderingKeepsTheTrianglesAndRefusesBadIndices) {
    Create();
    std::vector<Vector3> vertices, normals;
    float lo = 0, hi = 0;
    auto mesh = NatureLib::InitSegmentGroundMesh(12, vertices, normals, 16, lo, hi);
    // Brings triangles into a form that ignores their order in the list but keeps their winding.
    // Rotating the smallest index to the front turns (7, 3, 5) into (3, 5, 7), while the flipped
    // (7, 5, 3) becomes (3, 7, 5). The multiset also notices a triangle lost or doubled.
    auto sorted = [](const std::vector<int>& t) {
        std::multiset<std::vector<int>> s;
        for (size_t i = 0; i < t.size(); i += 3) {
            std::vector<int> tri{t[i], t[i + 1], t[i + 2]};
            std::rotate(tri.begin(), std::min_element(tri.begin(), tri.end()), tri.end());
            s.insert(tri);
        }
        return s;
    };
    const auto before = mesh->GetTriangles(0);
    NatureLib::Forsyth(*mesh, 32);
    EXPECT_EQ(sorted(mesh->GetTriangles(0)), sorted(before));
    std::vector<int32_t> bad{0, 1, 2, 0, 2, 9};
    const auto copy = bad;
    _Forsyth(bad.data(), 6, 5, 32);  // index 9 of 5 vertices
    _Forsyth(bad.data(), 5, 10, 32); // not whole triangles
    _Forsyth(bad.data(), 6, 10, 0);  // no cache
    // Checked once after all three calls: a refused list must be left untouched, not partly
    // reordered.
    EXPECT_EQ(bad, copy);
}

} // namespace
} // namespace Feldra
