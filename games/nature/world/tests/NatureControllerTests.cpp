// The world root: its build over the terrain (one retry, nothing built without a map), the
// segment grid and its ids, safe positions, the refresh after edits and the view switch.
#include "games/nature/world/NatureController.h"

#include "FakeTerrain.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/world/NatureSegment.h"
#include "games/nature/world/TreeBrush.h"
#include "games/nature/world/TreeController.h"
#include "games/nature/world/TreeObjectInstance.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Transform.h"
#include "engine/render/Primitives.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

namespace {

using Feldra::Runtime::Nature::CullableCamera;
using Feldra::Runtime::Nature::NatureController;
using Feldra::Runtime::Nature::NatureSegment;
using Feldra::Runtime::Nature::NatureViewMode;
using Feldra::Runtime::Nature::testing::FakeTerrain;

class NatureControllerTests : public engine::testing::EngineFixture {
protected:
    // A world root over a fresh fake terrain, started (one frame).
    engine::Ref<NatureController> World(int segments = 10, std::vector<bool> creates = {}) {
        // Each call makes a new root and a new terrain and puts them into the fixture's fields, so
        // a test reads the world it built last. The list of results scripts the fake's answers to
        // map creation, in order.
        auto go = engine::GameObject::Create("NatureController");
        root = go->AddComponent<NatureController>();
        root->Segments = segments;
        terrain = std::make_shared<FakeTerrain>();
        terrain->createResults = std::move(creates);
        // The terrain and the hooks have to be set before the first frame, because the root builds
        // its world and enters its first view while it starts.
        root->SetTerrain(terrain);
        root->hooks.MapFailed = [this] { ++mapFailed; };
        root->hooks.WorldBuilt = [this] { ++built; };
        root->hooks.SetMainCamera = [this](NatureViewMode m) { mainCameras.push_back(m); };
        // The hook hands out plain pointers; the fixture's own references keep both cameras alive.
        root->hooks.CullingCameraOf = [this](NatureViewMode m) {
            return m == NatureViewMode::OverView ? overviewCull.get() : zoomCull.get();
        };
        Frames(1);
        return root;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        // The cameras exist before a test calls World, as the root asks for its culling camera
        // during its start.
        overviewCull = engine::GameObject::Create("OverviewCamera")->AddComponent<CullableCamera>();
        zoomCull = engine::GameObject::Create("ZoomCamera")->AddComponent<CullableCamera>();
    }

    engine::Ref<NatureController> root;
    std::shared_ptr<FakeTerrain> terrain;
    engine::Ref<CullableCamera> overviewCull, zoomCull;
    std::vector<NatureViewMode> mainCameras;
    int mapFailed = 0, built = 0;
};

TEST_F(NatureControllerTests, MapCreationIsRetriedOnceAndWithoutAMapNothingIsBuilt) {
    struct Case {
        const char* what;
        std::vector<bool> creates;
        bool built;
        // These are the expected numbers of calls, not of successes: a first attempt that fails,
        // one removal and a second attempt count as two creations and one destruction.
        int creates_, destroys;
    };
    const Case cases[] = {
        {"first try", {true}, true, 1, 0},
        {"a map left from an earlier visit: destroyed, then made", {false, true}, true, 2, 1},
        {"no map after the retry", {false, false}, false, 2, 1},
    };
    for (const Case& c : cases) {
        // The hooks add to fields of the fixture, which outlive each world, so they are set back
        // for every case.
        mapFailed = built = 0;
        World(10, c.creates);
        EXPECT_EQ(root->HasMap(), c.built) << c.what;
        EXPECT_EQ(terrain->creates, c.creates_) << c.what;
        EXPECT_EQ(terrain->destroys, c.destroys) << c.what;
        // Ten segments along each side give 10 * 10 = 100, and each has its ground filled once in
        // the check below.
        EXPECT_EQ(root->segments().size(), c.built ? 100u : 0u) << c.what;
        EXPECT_EQ(terrain->calls["ground"], c.built ? 100 : 0) << c.what << ": no fill runs without a map";
        EXPECT_EQ(mapFailed, c.built ? 0 : 1) << c.what << ": the scene is told, once";
        EXPECT_EQ(built, c.built ? 1 : 0) << c.what;
        EXPECT_EQ(terrain->HasHandler(), c.built) << c.what;
        EXPECT_EQ(CountLogs(engine::LogType::Error, "no map"), c.built ? 0 : 1) << c.what;
        logs.clear();
        // The root must be gone before the next case builds its own. The fixture still holds the
        // terrain, so the handler can be checked after the root has let go.
        engine::Object::DestroyImmediate(root->gameObject());
        EXPECT_FALSE(terrain->HasHandler()) << c.what << ": no subscriber outlives the world root";
    }
}

TEST_F(NatureControllerTests, TheMapIsAskedForWithTheRootsSettings) {
    World();
    // The fake keeps the settings it was asked for. World passes in only the number of segments,
    // so the other values come from the root's own defaults.
    const auto& m = terrain->map;
    EXPECT_EQ(m.segments, 10);
    EXPECT_EQ(m.subSegments, 2);
    EXPECT_EQ(m.waterLayers, 2) << "no high-resolution water filter passed: the low layers";
    EXPECT_FLOAT_EQ(m.size, 100);
    EXPECT_FLOAT_EQ(m.edgeTextureScale, 0.02f);
    EXPECT_FLOAT_EQ(m.edgeMinY, -10);
    EXPECT_FLOAT_EQ(m.waterDepth, 1.2f);
    EXPECT_FLOAT_EQ(m.randResolution, 1.5f);
    EXPECT_FLOAT_EQ(m.randMaxFactor, 5);
    EXPECT_FLOAT_EQ(m.maxDiff, 4);
}

TEST_F(NatureControllerTests, SegmentsAreNamedAndFoundRowByRow) {
    World();
    ASSERT_EQ(root->segments().size(), 100u);
    // Ids run along x first: the id is ten times the row in z plus the column in x. Segments hang
    // under the root, so destroying it takes them along.
    for (int id = 0; id < 100; ++id) {
        auto* s = root->GetSegement(id);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(s->segmentId, id);
        EXPECT_EQ(s->gameObject()->name(), "Segment_" + std::to_string(id));
        EXPECT_EQ(s->transform()->parent().get(), root->transform().get());
    }
    struct Case {
        float x, z;
        int id;
    };
    // Segments are 10 units wide, so x 15 and z 37 lie in column 1 and row 3, which is id 31. The
    // far edge at 100 belongs to the last segment, not to an eleventh.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Points far off the map (beyond what an int holds once divided) and NaN keep to the border.
    const Case cases[] = {{15, 37, 31},    {0, 0, 0},           {9.99f, 0, 0}, {10, 0, 1},    {99.9f, 0, 9},
                          {0, 99.9f, 90},  {100, 100, 99},      {100, 0, 9},   {55, 100, 95}, {-5, 37, 30},
                          {1e30f, 37, 39}, {-1e30f, 1e30f, 90}, {nan, 37, 30}, {15, nan, 1}};
    for (const Case& c : cases) {
        // The second component of the map point is the world's z. A coordinate that is NaN counts
        // as 0 while the other one is still used: NaN with z 37 gives 30.
        EXPECT_EQ(root->GetSegementID({c.x, c.z}), c.id) << c.x << ", " << c.z;
        EXPECT_EQ(root->GetSegement(c.x, c.z), root->GetSegement(c.id)) << c.x << ", " << c.z;
    }
    // Unlike positions, ids are not pulled to the border: one outside the grid gives null, so
    // callers that look up by id have to check.
    EXPECT_EQ(root->GetSegement(100), nullptr);
    EXPECT_EQ(root->GetSegement(-1), nullptr);
}

TEST_F(NatureControllerTests, SafePositionsStayInsideTheMapAndAHugeMarginGivesTheCentre) {
    World();
    struct Case {
        engine::Vector3 pos;
        float padding;
        engine::Vector3 safe;
        bool isSafe;
    };
    // A margin of 5 leaves 5 to 95 on both axes, with the limits themselves included, and the
    // height is never changed. At 50 only the centre is left; at 51 the lower limit would pass the
    // upper one (51 against 49), so the centre is returned instead of a clamp with crossed limits.
    const Case cases[] = {
        {{50, 3, 50}, 5, {50, 3, 50}, true},   {{-4, 3, 120}, 5, {5, 3, 95}, false},
        {{5, 0, 95}, 5, {5, 0, 95}, true},     {{101, 1, 2}, 0, {100, 1, 2}, false},
        {{10, 1, 90}, 50, {50, 1, 50}, false}, {{10, 1, 90}, 51, {50, 1, 50}, false},
        {{0, 1, 100}, 80, {50, 1, 50}, false},
    };
    for (const Case& c : cases) {
        const auto safe = root->PosSafe(c.pos, c.padding);
        EXPECT_FLOAT_EQ(safe.x, c.safe.x) << c.pos.x << "," << c.pos.z << " pad " << c.padding;
        EXPECT_FLOAT_EQ(safe.y, c.safe.y);
        EXPECT_FLOAT_EQ(safe.z, c.safe.z) << c.pos.x << "," << c.pos.z << " pad " << c.padding;
        const auto safe2 = root->PosSafe2D({c.pos.x, c.pos.z}, c.padding);
        EXPECT_FLOAT_EQ(safe2.x, c.safe.x);
        // The flat form returns z in its second component, so it is compared with z and not with
        // the height.
        EXPECT_FLOAT_EQ(safe2.y, c.safe.z);
        EXPECT_EQ(root->IsSafePos3D(c.pos, c.padding), c.isSafe) << c.pos.x << "," << c.pos.z;
    }
    // The nearest border and its inward normal; the exact centre goes to the z = 0 border.
    struct Edge {
        engine::Vector3 pos, edge, normal;
    };
    // The point at x 80, z 20 is 20 units from both x = 100 and z = 0, and the z = 0 border wins
    // this tie too. The normal must be chosen by the same rule as the edge, or the two would
    // describe different borders.
    const Edge edges[] = {
        {{50, 2, 50}, {50, 2, 0}, {0, 0, 1}}, {{90, 2, 60}, {100, 2, 60}, {-1, 0, 0}},
        {{5, 2, 60}, {0, 2, 60}, {1, 0, 0}},  {{40, 2, 97}, {40, 2, 100}, {0, 0, -1}},
        {{80, 2, 20}, {80, 2, 0}, {0, 0, 1}},
    };
    for (const Edge& e : edges) {
        EXPECT_EQ(root->GetClosesEdge(e.pos), e.edge) << e.pos.x << "," << e.pos.z;
        EXPECT_EQ(root->GetClosestEdgeNormal(e.pos), e.normal) << e.pos.x << "," << e.pos.z;
    }
}

TEST_F(NatureControllerTests, ScatterPushesBackFromEachBorderByItsRange) {
    World();
    // The generator's draws, lowest and highest end, set through the one seam.
    for (float draw : {0.0f, 1.0f, 0.5f}) {
        // A draw of 0 returns the lower end of the asked range and 1 the upper end, so the
        // extremes are reached without relying on luck.
        root->RandomRange = [draw](float a, float b) { return a + (b - a) * draw; };
        const float p = 3;
        auto high = root->PosSafe2DWithScatter({120, 50}, p);
        // With a range of 3, a point beyond the high x border must land between 91 and 94 for each
        // of the three draws.
        EXPECT_GE(high.x, 100 - 3 * p) << draw;
        EXPECT_LE(high.x, 100 - 2 * p) << draw;
        EXPECT_FLOAT_EQ(high.y, 50);
        auto low = root->PosSafe2DWithScatter({-1, 1}, p);
        // The three draws put the point at 3, 9 and 6. The z of 1 lies on the map but inside the
        // margin, and is pushed inward just like the x outside it.
        EXPECT_FLOAT_EQ(low.x, p + 2 * p * draw) << draw;
        EXPECT_FLOAT_EQ(low.y, p + 2 * p * draw) << draw;
        auto highZ = root->PosSafe2DWithScatter({50, 99}, p);
        // At the high z border the same draws give 97, 91 and 94, measured inward from the margin
        // at 100 - 3.
        EXPECT_FLOAT_EQ(highZ.y, (100 - p) - 2 * p * draw) << draw;
        // A point clear of every margin comes back exactly as it was, without any scatter.
        EXPECT_EQ(root->PosSafe2DWithScatter({50, 50}, p), (engine::Vector2{50, 50}));
    }
    // The root goes back to its own generator here. The two results below do not depend on it:
    // without padding the scatter has no width, and too large a margin gives the centre.
    root->RandomRange = {};
    EXPECT_EQ(root->PosSafe2DWithScatter({-5, 130}, 0), (engine::Vector2{0, 100})) << "no padding: clamped";
    EXPECT_EQ(root->PosSafe2DWithScatter({3, 4}, 60), (engine::Vector2{50, 50})) << "a margin over half the map";
}

TEST_F(NatureControllerTests, ReportedEditsRefreshOnlyTheRegisteredSegmentsOfTheGrid) {
    World();
    // The first build does not count as an edit, so the version starts at zero and goes up once
    // per report, however many segments it names.
    EXPECT_EQ(root->GroundVersion, 0);
    terrain->Raise(0.5f, {31, 32});
    terrain->Raise(0.5f, {32, 999, -4});
    EXPECT_EQ(root->GroundVersion, 2) << "two reported edits";
    // The limits come from the terrain's report, and the middle height is their mean: (-1 + 7) / 2
    // = 3. The map's plane lies at that height, so a point at y 3 has distance 0.
    EXPECT_FLOAT_EQ(root->MapMinY, -1);
    EXPECT_FLOAT_EQ(root->MapMaxY, 7);
    EXPECT_FLOAT_EQ(root->MapMidY, 3);
    EXPECT_FLOAT_EQ(root->MapPlane.GetDistanceToPoint({0, 3, 0}), 0);
    EXPECT_EQ(terrain->groundUpdates[31], 1);
    // Segment 32 is named in both edits and segment 31 in the first only, which makes three
    // updates; 999 and -4 add none.
    EXPECT_EQ(terrain->groundUpdates[32], 2);
    EXPECT_EQ(terrain->calls["groundUpdate"], 3) << "ids outside the grid are skipped";
    // A length beyond what the register holds reads only the register.
    terrain->Raise(0.5f, {7}, 50);
    EXPECT_EQ(terrain->groundUpdates[7], 1);
    EXPECT_EQ(terrain->calls["groundUpdate"], 4);
    // Segment 7 covers x 70 to 80 and z 0 to 10, so the terrain is sampled at one of its own
    // corners.
    EXPECT_NEAR(root->GetSegement(7)->MinY, terrain->GetDepth(70, 10), 1e-4f) << "the segment took the new heights";
}

TEST_F(NatureControllerTests, TheViewModeSetsCameraQualityAndRefreezesEverySegment) {
    auto passing = engine::MakeRef<GamesKit::Zuduze::DeviceLockFilter>();
    ASSERT_TRUE(passing->Evaluate()) << "a filter without tests passes";
    World();
    // The view is entered exactly once during the start; a second entry would freeze all segments
    // again for nothing.
    ASSERT_EQ(mainCameras, (std::vector<NatureViewMode>{NatureViewMode::OverView})) << "Start enters its view";
    EXPECT_EQ(root->CullingCamera, overviewCull.get());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    struct Case {
        const char* what;
        NatureViewMode mode;
        bool force, highRes, applied;
        int quality;
        CullableCamera* cull;
    };
    // The cases run in this order on one root, each starting from the mode the previous one left.
    // Quality is 0 for the overview, 1 for the zoom view and 2 when the high-resolution filter
    // passes. A filter set without a change of mode has no effect until the mode is forced, and
    // the overview ignores it.
    const Case cases[] = {
        {"the same mode", NatureViewMode::OverView, false, false, false, 0, overviewCull.get()},
        {"zoom view", NatureViewMode::ZoomView, false, false, true, 1, zoomCull.get()},
        {"zoom view again", NatureViewMode::ZoomView, false, true, false, 1, zoomCull.get()},
        {"zoom view forced, high resolution", NatureViewMode::ZoomView, true, true, true, 2, zoomCull.get()},
        {"overview", NatureViewMode::OverView, false, true, true, 0, overviewCull.get()},
    };
    for (const Case& c : cases) {
        root->HighResZoomViewQualitySettings = c.highRes ? passing : nullptr;
        // All segments are thawed first, so a frozen one afterwards can only come from this call
        // to SetViewMode.
        for (auto* s : root->segments()) s->UnfrezzTrees();
        const size_t before = mainCameras.size();
        root->SetViewMode(c.mode, c.force);
        EXPECT_EQ(root->ViewMode, c.mode) << c.what;
        // The camera hook doubles as the sign that the mode was applied: one more call when it
        // was, none when the request was skipped.
        EXPECT_EQ(mainCameras.size(), before + (c.applied ? 1 : 0)) << c.what;
        if (c.applied) {
            EXPECT_EQ(mainCameras.back(), c.mode) << c.what;
        }
        EXPECT_EQ(root->CullingCamera, c.cull) << c.what;
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.quality) << c.what;
        // A skipped request must leave the segments thawed, which shows that nothing was done, not
        // merely that the camera stayed.
        for (auto* s : root->segments()) EXPECT_EQ(s->frozenTrees, c.applied) << c.what << " " << s->segmentId;
    }
}

} // namespace

namespace {

using Feldra::Runtime::Nature::NatureObject;
using Feldra::Runtime::Nature::TreeBrush;
using Feldra::Runtime::Nature::TreeController;

TEST_F(NatureControllerTests, TheFirstForestsStandOnTheirSegmentsAndFreezeWithTheView) {
    // A tree controller with one brush of one cube-shaped model, as the scene holds it.
    auto tc = engine::GameObject::Create("TreeController")->AddComponent<TreeController>();
    auto model = std::make_shared<NatureObject>();
    model->SharedMesh = engine::Primitives::GetMesh(engine::PrimitiveType::Quad);
    model->SharedShadowMesh = engine::Primitives::GetMesh(engine::PrimitiveType::Quad);
    model->Radius = 0.5f;
    model->StemRadius = 0.2f;
    auto brush = std::make_shared<TreeBrush>();
    brush->BrushId = Feldra::TreeCategory::Pine;
    brush->Trees = {model};
    // One brush with one model is enough for the first planting; without a brush there would be
    // nothing to choose a tree from.
    tc->treeBrushes = {brush};
    World();
    ASSERT_EQ(tc->World(), root->vegetationWorld()) << "the root hands the trees their island";
    const int trees = tc->GetNumberOfTrees();
    // Without trees the loops below would check nothing and still pass, so at least one is
    // required.
    ASSERT_GT(trees, 0) << "the first forests";
    int onSegments = 0;
    for (auto* s : root->segments()) {
        onSegments += static_cast<int>(s->trees.size());
        for (auto* t : s->trees) {
            // The link must hold both ways: the segment lists the tree and the tree names the
            // segment. Its position must also fall into that segment by the same lookup that edits
            // and views use.
            EXPECT_EQ(t->Segment, s);
            EXPECT_EQ(root->GetSegementID({t->Positions.x, t->Positions.z}), s->segmentId);
        }
        if (!s->trees.empty()) {
            EXPECT_TRUE(s->frozenTrees) << "the view entered at the start froze segment " << s->segmentId;
            // Freezing leaves a combined mesh on each segment that has trees. Empty segments are
            // left out of this check.
            EXPECT_TRUE(s->treeCombiner.mesh) << s->segmentId;
        }
    }
    // The lists add up to the controller's own count, so no tree is missing from the segments or
    // listed on two of them.
    EXPECT_EQ(onSegments, trees);
    EXPECT_EQ(root->TreeVersion, trees) << "one version per tree added";
}

} // namespace
