// User-interface mesh graphics: the triangles of ellipses, capsules and rounded rectangles, their
// outline bands, the mesh graphic's scale, alignment, cache and layout answers, and the pools.
#include "framework/presentation/UI/CapsuleGraphic.h"
#include "framework/presentation/UI/EllipseGraphic.h"
#include "framework/presentation/UI/EllipseOutline.h"
#include "framework/presentation/UI/GraphicUtil.h"
#include "framework/presentation/UI/MeshGraphic.h"
#include "framework/presentation/UI/ObjectPool.h"
#include "framework/presentation/UI/RectangleGraphic.h"
#include "framework/presentation/UI/RectangleOutline.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace VumoUI;

namespace {

// Builds user-interface shapes under a canvas and checks the triangles and vertices they produce.
// MakeRect gives a shape its rectangle, a test sets type, size or colour, and Triangles forces a
// rebuild and counts the result. The vertex and index lists read afterwards are those of the last
// rebuild, so a changed property shows up only after another call to Triangles. The layout and
// pool tests at the end use no rebuild and read the answers directly.
class UIMeshGraphicTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->UpdateRootRect();
    }
    // A centred child of the canvas of the given size; its rectangle is (-w/2, -h/2, w, h).
    Ref<GameObject> MakeRect(Vector2 size) {
        auto go = GameObject::Create("Shape");
        go->AddComponent<RectTransform>();
        go->transform()->SetParent(canvas->transform(), false);
        go->GetComponent<RectTransform>()->SetSizeDelta(size);
        return go;
    }
    // Marks the graphic dirty first, so that Rebuild does its work even when no setter was called
    // since the last time. Some tests ignore the count and call this only to refresh the vertex
    // list.
    static int Triangles(const Graphic& g) {
        const_cast<Graphic&>(g).SetVerticesDirty();
        const_cast<Graphic&>(g).Rebuild(CanvasUpdate::PreRender);
        return static_cast<int>(g.meshIndices().size()) / 3;
    }
    // Distances of the vertices of the given colour from a centre: smallest and largest.
    static std::pair<float, float> RadiusRange(const Graphic& g, Color32 color, Vector2 centre) {
        // The start values are the wrong way round on purpose: if no vertex has the colour, the
        // result is 1e9 and -1e9, and any sensible range check on it fails.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : g.meshVertices()) {
            // The colour tells outline vertices from fill vertices, as both end up in one list;
            // the two therefore need different colours.
            if (!(v.color == color)) continue;
            float d = glm::length(Vector2(v.position) - centre);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        return {lo, hi};
    }

    Ref<GameObject> canvas;
};

TEST_F(UIMeshGraphicTest, EmptyRectanglesAndTypeNoneDrawNothing) {
    auto tiny = MakeRect({0.6f, 0.6f})->AddComponent<EllipseGraphic>();
    tiny->SetType(FillType::Fill);
    EXPECT_EQ(Triangles(*tiny), 0);
    auto none = MakeRect({100, 100})->AddComponent<RectangleGraphic>();
    // The type is left as constructed, so this also pins the default to drawing nothing.
    EXPECT_EQ(Triangles(*none), 0);
    // One side of 1 is enough for a rectangle not to count as empty, even when the other is 0,
    // while 0.6 on both sides is too little.
    EXPECT_TRUE(GraphicUtil::IsEmpty(Rect(0, 0, 0.6f, 0.6f)));
    EXPECT_FALSE(GraphicUtil::IsEmpty(Rect(0, 0, 0, 1)));
}

TEST_F(UIMeshGraphicTest, ShapesAreBuiltFromTheStatedNumberOfTriangles) {
    auto ellipse = MakeRect({100, 50})->AddComponent<EllipseGraphic>();
    ellipse->SetType(FillType::Fill);
    EXPECT_EQ(Triangles(*ellipse), 60);
    // 60 triangles with three vertices each: neighbours share none. A full turn in 60 steps makes
    // 6 degrees a triangle, and the counts below follow from it: 30 for a half disc, 15 for a
    // quarter.
    EXPECT_EQ(ellipse->meshVertices().size(), 180u);
    EXPECT_EQ(ellipse->meshVertices()[0].position, Vector3(0, 0, 0)); // every fan starts at the centre

    // A square capsule is a disc: two half discs and a middle rectangle of zero width.
    auto capsule = MakeRect({80, 80})->AddComponent<CapsuleGraphic>();
    capsule->SetType(FillType::Fill);
    EXPECT_EQ(Triangles(*capsule), 30 + 2 + 30);

    // Radius 40 on 60 x 200 is limited to 30: four quarter discs and three strips.
    auto rounded = MakeRect({60, 200})->AddComponent<RectangleGraphic>();
    rounded->SetType(FillType::Fill);
    rounded->SetRadius(40);
    EXPECT_EQ(Triangles(*rounded), 4 * 15 + 3 * 2);
    float maxX = 0;
    for (const auto& v : rounded->meshVertices()) maxX = std::max(maxX, v.position.x);
    // Half of the shorter side, 60 / 2 = 30, is the largest radius that fits. With 40 the corner
    // discs would be wider than the rectangle, so the right-most vertex shows whether the limit
    // was applied.
    EXPECT_NEAR(maxX, 30.0f, 1e-4f);
    // A radius of 0 leaves only the centre column.
    rounded->SetRadius(0);
    // The 4 * 15 corner triangles are gone and the three strips keep their two each, so 66 becomes
    // 6.
    EXPECT_EQ(Triangles(*rounded), 2 + 2 + 2); // the strips have zero width and add degenerate pairs

    std::vector<UIVertex> arc;
    GraphicUtil::AddEllipseFill(arc, Rect(0, 0, 10, 10), Color::white(), FillType::Fill, 0, 180);
    // 180 degrees at 6 a triangle gives 30 triangles, or 90 vertices.
    EXPECT_EQ(arc.size(), 30u * 3);
    arc.clear();
    // An arc of 5 degrees is shorter than one step of 6 and adds nothing, and neither does one
    // that runs backwards. The list is cleared first because the 90 vertices of the half disc
    // would otherwise still be in it.
    GraphicUtil::AddEllipseFill(arc, Rect(0, 0, 10, 10), Color::white(), FillType::Fill, 0, 5);
    GraphicUtil::AddEllipseFill(arc, Rect(0, 0, 10, 10), Color::white(), FillType::Fill, 0, -60);
    EXPECT_TRUE(arc.empty());
}

TEST_F(UIMeshGraphicTest, OutlineBandsRunOutsideOrInsideTheEdge) {
    auto go = MakeRect({100, 100});
    auto ellipse = go->AddComponent<EllipseGraphic>();
    ellipse->SetType(FillType::Fill);
    ellipse->SetColor(Color::white());
    auto outline = go->AddComponent<EllipseOutline>();
    const Color32 red(255, 0, 0, 255);
    outline->SetColor(Color::red());
    outline->SetSize(4);
    outline->SetType(OutlineType::Outer);
    // The band has two triangles for each of the 60 steps, hence 120 on top of the fill.
    EXPECT_EQ(Triangles(*ellipse), 60 + 120);
    auto [lo, hi] = RadiusRange(*ellipse, red, {0, 0});
    // The disc has radius 50, and an outer band of size 4 reaches from 50 to 54. The inner one
    // below keeps the outer edge at 50 and goes in to 46.
    EXPECT_NEAR(lo, 50.0f, 1e-3f);
    EXPECT_NEAR(hi, 54.0f, 1e-3f);
    outline->SetType(OutlineType::Inner);
    // Called for the rebuild alone; without it the vertices would still be those of the outer
    // band.
    Triangles(*ellipse);
    std::tie(lo, hi) = RadiusRange(*ellipse, red, {0, 0});
    EXPECT_NEAR(lo, 46.0f, 1e-3f);
    EXPECT_NEAR(hi, 50.0f, 1e-3f);
}

TEST_F(UIMeshGraphicTest, AnOutlineBesideTheWrongShapeAddsNothing) {
    auto go = MakeRect({100, 60});
    auto rect = go->AddComponent<RectangleGraphic>();
    rect->SetType(FillType::Fill);
    rect->SetRadius(10);
    // Size and type are set as for a working outline, so the mismatch of shapes is the only reason
    // left for adding nothing.
    auto wrong = go->AddComponent<EllipseOutline>();
    wrong->SetSize(3);
    wrong->SetType(OutlineType::Outer);
    const int fill = 4 * 15 + 3 * 2;
    EXPECT_EQ(Triangles(*rect), fill);
    auto right = go->AddComponent<RectangleOutline>();
    right->SetSize(3);
    right->SetType(OutlineType::Outer);
    // Each corner has 15 steps of two triangles and each straight side has two: 120 + 8 on top of
    // the 66. The ellipse outline is still attached and still adds nothing.
    EXPECT_EQ(Triangles(*rect), fill + 4 * 15 * 2 + 4 * 2);
}

// A 2 x 2 mesh around (1, 1), so its bounds do not sit on its origin.
Ref<Mesh> Square() {
    auto mesh = MakeRef<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}});
    // Four different colours, so that a test can tell by colour which mesh vertex it is looking
    // at; index 1 is green.
    mesh->SetColors32({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    return mesh;
}

TEST_F(UIMeshGraphicTest, AspectFitScalesAndUpperLeftTouchesTheTopAndLeftSides) {
    auto graphic = MakeRect({200, 100})->AddComponent<MeshGraphic>();
    graphic->SetMesh(Square());
    graphic->SetScaleMode(MeshGraphicScaleMode::AspectFit);
    graphic->SetAlignMode(MeshGraphicAlignMode::UpperLeft);
    // The smaller of 200 / 2 and 100 / 2 is used for both axes, so the mesh becomes 100 x 100 in a
    // rectangle that runs from -100 to 100 and from -50 to 50. Placed at the upper left it covers
    // x from -100 to 0 and has its top at 50.
    EXPECT_EQ(graphic->ComputeScale({200, 100}, {2, 2}), Vector2(50, 50));
    ASSERT_EQ(Triangles(*graphic), 2);
    float minX = 1e9f, maxY = -1e9f, maxX = -1e9f;
    for (const auto& v : graphic->meshVertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        maxY = std::max(maxY, v.position.y);
    }
    EXPECT_FLOAT_EQ(minX, -100.0f);
    EXPECT_FLOAT_EQ(maxX, 0.0f);
    EXPECT_FLOAT_EQ(maxY, 50.0f);
    EXPECT_EQ(graphic->meshIndices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));

    graphic->SetColorMode(MeshGraphicColorMode::VertexColor);
    Triangles(*graphic);
    EXPECT_EQ(graphic->meshVertices()[1].color, Color32(0, 255, 0, 255));
}

TEST_F(UIMeshGraphicTest, CachedVerticesStayUntilAPropertyChangesOrARebuildIsAsked) {
    auto go = MakeRect({200, 100});
    auto graphic = go->AddComponent<MeshGraphic>();
    auto mesh = Square();
    graphic->SetMesh(mesh);
    graphic->SetScaleMode(MeshGraphicScaleMode::Fill);
    Triangles(*graphic);
    // Vertex 2 is the mesh corner (2, 2). Fill scales x by 200 / 2 = 100, which puts it at 200.
    const float before = graphic->meshVertices()[2].position.x;
    go->GetComponent<RectTransform>()->SetSizeDelta({400, 100});
    // Triangles marks the vertices dirty and rebuilds, yet the positions stay: being dirty does
    // not drop the cached vertices.
    Triangles(*graphic);
    EXPECT_FLOAT_EQ(graphic->meshVertices()[2].position.x, before); // a new size alone keeps the cache
    graphic->SetMesh(mesh);                                         // the same mesh: nothing happens
    Triangles(*graphic);
    EXPECT_FLOAT_EQ(graphic->meshVertices()[2].position.x, before);
    graphic->RebuildMesh();
    Triangles(*graphic);
    // Now the width of 400 counts: the scale is 400 / 2 = 200, and the corner at 2 lands on 400.
    // The mesh is scaled from its own origin and not centred, or this would be 200.
    EXPECT_FLOAT_EQ(graphic->meshVertices()[2].position.x, 400.0f);
}

TEST_F(UIMeshGraphicTest, LayoutPrefersTheMeshSizeTimesPixelsPerUnit) {
    auto graphic = MakeRect({10, 10})->AddComponent<MeshGraphic>();
    graphic->SetMesh(Square());
    graphic->SetPixelsPerUnit(100);
    graphic->CalculateLayoutInputHorizontal();
    graphic->CalculateLayoutInputVertical();
    // A mesh 2 units wide at 100 pixels per unit.
    EXPECT_FLOAT_EQ(graphic->preferredWidth(), 200.0f);
    EXPECT_FLOAT_EQ(graphic->minWidth(), 200.0f);
    EXPECT_FLOAT_EQ(graphic->flexibleWidth(), 1.0f);
    EXPECT_FLOAT_EQ(graphic->preferredHeight(), 200.0f);
    graphic->SetScaleMode(MeshGraphicScaleMode::AspectFill);
    // The layout values are worked out by this call, so it has to be repeated after the mode
    // changes. With AspectFill the minimum drops to -1 while the preferred width stays.
    graphic->CalculateLayoutInputHorizontal();
    EXPECT_FLOAT_EQ(graphic->minWidth(), -1.0f);
    EXPECT_FLOAT_EQ(graphic->preferredWidth(), 200.0f);
}

TEST_F(UIMeshGraphicTest, PoolsReuseElementsAndKeepOneCopyOfARepeatedPut) {
    int gets = 0;
    ObjectPool<int> pool([&](const std::shared_ptr<int>&) { ++gets; }, nullptr);
    auto a = pool.Get();
    pool.Put(a);
    // The second Put must not add a second entry, or two later calls to Get would hand the same
    // element to two owners.
    pool.Put(a);
    EXPECT_EQ(pool.CountInactive(), 1u);
    EXPECT_EQ(pool.Get(), a);
    // The callback runs on both calls, for the element newly made by the empty pool and for the
    // one reused.
    EXPECT_EQ(gets, 2);
    auto list = ListPool<int>::Get();
    list->push_back(3);
    ListPool<int>::Put(list);
    auto again = ListPool<int>::Get();
    EXPECT_EQ(again, list);
    // The same list returns without its 3, so a user of the pool can start filling it at once.
    EXPECT_TRUE(again->empty());
}

} // namespace
