// Graphics: filling vertices only when dirty, mesh modifiers (shadow, outline, custom), tint
// fades, and change tracking when nothing changes.
#include "UITestSupport.h"

#include "engine/core/ChangeTracker.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/internal/CanvasBatches.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A triangle in the lower-left half of its rectangle; counts its fills.
class Wedge : public MaskableGraphic {
public:
    int fills = 0;

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        ++fills;
        Rect r = GetPixelAdjustedRect();
        Color32 c(color());
        vh.Clear();
        vh.AddVert(Vector3(r.xMin(), r.yMin(), 0), c, Vector2(0, 0));
        vh.AddVert(Vector3(r.xMin(), r.yMax(), 0), c, Vector2(0, 1));
        vh.AddVert(Vector3(r.xMax(), r.yMin(), 0), c, Vector2(1, 0));
        vh.AddTriangle(0, 1, 2);
    }
};

// Adds a second triangle, mirrored, to whatever the graphic filled.
class Mirror : public BaseMeshEffect {
public:
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        size_t n = stream.size();
        for (size_t i = 0; i < n; ++i) {
            UIVertex v = stream[i];
            v.position.x = -v.position.x;
            stream.push_back(v);
        }
        vh.AddUIVertexTriangleStream(stream);
    }
};

// Fills from a vertex list and an index list as given, as a graphic showing an authored mesh does.
class IndexedMesh : public MaskableGraphic {
public:
    std::vector<int> givenIndices;
    std::vector<int> extraTriangle;

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        vh.Clear();
        std::vector<UIVertex> verts(4);
        for (int i = 0; i < 4; ++i) verts[i].position = Vector3(static_cast<float>(i), 0, 0);
        vh.AddUIVertexStream(verts, givenIndices);
        if (!extraTriangle.empty()) vh.AddTriangle(extraTriangle[0], extraTriangle[1], extraTriangle[2]);
    }
};

class GraphicTest : public engine::testing::UIFixture {};

TEST_F(GraphicTest, FillsOnlyWhenDirtyAndIdleFramesChangeNothing) {
    auto canvas = MakeCanvas();
    auto go = MakeRect("wedge", canvas, Vector2(10, 10), Vector2(100, 50));
    auto wedge = go->AddComponent<Wedge>();
    Frames(1);
    EXPECT_EQ(wedge->fills, 1);
    ASSERT_EQ(wedge->meshVertices().size(), 3u);
    EXPECT_EQ(wedge->meshVertices()[1].position, Vector3(0, 50, 0));

    auto& batches = canvas->GetComponent<Canvas>()->batches();
    Frames(2);
    uint64_t changes = ChangeTracker::count();
    uint64_t version = batches.version;
    Frames(5);
    EXPECT_EQ(wedge->fills, 1);
    EXPECT_EQ(ChangeTracker::count(), changes);
    EXPECT_EQ(batches.version, version);

    wedge->SetColor(Color(1, 0, 0, 1));
    Frames(1);
    EXPECT_EQ(wedge->fills, 2);
    EXPECT_EQ(wedge->meshVertices()[0].color, Color32(255, 0, 0, 255));
    EXPECT_GT(batches.version, version);

    // Moving the object rebuilds the batches but not the graphic's own vertices.
    version = batches.version;
    RT(go)->SetAnchoredPosition(Vector2(20, 10));
    Frames(1);
    EXPECT_EQ(wedge->fills, 2);
    EXPECT_GT(batches.version, version);
    EXPECT_NEAR(batches.positions[0].x, 20, 1e-4f);

    // A new size fills again.
    RT(go)->SetSizeDelta(Vector2(60, 60));
    Frames(1);
    EXPECT_EQ(wedge->fills, 3);
}

TEST_F(GraphicTest, MeshModifiersRewriteTheFilledVertices) {
    auto canvas = MakeCanvas();
    auto go = MakeRect("wedge", canvas, Vector2(0), Vector2(100, 100));
    auto wedge = go->AddComponent<Wedge>();
    auto mirror = go->AddComponent<Mirror>();
    Frames(1);
    ASSERT_EQ(wedge->meshVertices().size(), 6u);
    EXPECT_EQ(wedge->meshVertices()[5].position.x, -100);
    mirror->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(wedge->meshVertices().size(), 3u);
}

TEST_F(GraphicTest, ShadowDrawsAnOffsetCopyUnderAndOutlineFourOfThem) {
    auto canvas = MakeCanvas();
    auto go = MakeRect("img", canvas, Vector2(0), Vector2(100, 100));
    auto img = go->AddComponent<Image>();
    img->SetColor(Color(1, 1, 1, 0.5f));
    auto shadow = go->AddComponent<Shadow>();
    shadow->SetEffectColor(Color(0.5f, 0.2f, 0.1f, 1));
    shadow->SetEffectDistance(Vector2(3, -4));
    Frames(1);
    const auto& v = img->meshVertices();
    ASSERT_EQ(v.size(), 12u); // six of shadow first, then the six of the image
    EXPECT_EQ(v[0].position.x - v[6].position.x, 3);
    EXPECT_EQ(v[0].position.y - v[6].position.y, -4);
    EXPECT_EQ(v[0].color.r, 128);
    EXPECT_EQ(v[0].color.a, 128); // the graphic's alpha multiplies the shadow's
    EXPECT_EQ(v[6].color, Color32(255, 255, 255, 128));

    shadow->SetEnabled(false);
    auto outline = go->AddComponent<Outline>();
    outline->SetEffectDistance(Vector2(2, 2));
    Frames(1);
    EXPECT_EQ(img->meshVertices().size(), 30u);
    EXPECT_EQ(shadow->effectDistance(), Vector2(3, -4));
    shadow->SetEffectDistance(Vector2(1000, -1000));
    EXPECT_EQ(shadow->effectDistance(), Vector2(600, -600));
}

TEST_F(GraphicTest, CrossFadeTintsOverTimeWithoutRefilling) {
    auto canvas = MakeCanvas();
    auto go = MakeRect("wedge", canvas, Vector2(0), Vector2(100, 100));
    auto wedge = go->AddComponent<Wedge>();
    Frames(1);
    wedge->CrossFadeColor(Color(0, 0, 0, 1), 0.5f, true, true);
    Frames(15); // a quarter second
    Color mid = wedge->rendererColor();
    EXPECT_NEAR(mid.r, 0.5f, 0.05f);
    Frames(30);
    EXPECT_EQ(wedge->rendererColor(), Color(0, 0, 0, 1));
    EXPECT_EQ(wedge->fills, 1);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->batches().colors[0], Color32(0, 0, 0, 255));
}

TEST_F(GraphicTest, DisabledGraphicsAreNotDrawnAndLoseTheirDepth) {
    auto canvas = MakeCanvas();
    auto a = MakeRect("a", canvas)->AddComponent<Wedge>();
    auto b = MakeRect("b", canvas)->AddComponent<Wedge>();
    Frames(1);
    EXPECT_EQ(a->depth(), 0);
    EXPECT_EQ(b->depth(), 1);
    a->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(a->depth(), -1);
    EXPECT_EQ(b->depth(), 0);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->batches().positions.size(), 3u);
}

TEST_F(GraphicTest, TrianglesNamingMissingVerticesAreDroppedWhole) {
    struct Case {
        std::vector<int> indices;
        std::vector<int> extra;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{0, 1, 2, 2, 3, 0}, {}, {0, 1, 2, 2, 3, 0}},
        // A bad corner drops its own triangle; the next keeps its corners.
        {{0, 1, 9, 2, 3, 0}, {}, {2, 3, 0}},
        {{0, -1, 2, 1, 2, 3}, {}, {1, 2, 3}},
        {{0, 1, 2, 3}, {}, {0, 1, 2}},
        // A triangle added by hand that names a missing vertex never reaches the canvas.
        {{0, 1, 2}, {0, 1, 7}, {0, 1, 2}},
    };
    auto canvas = MakeCanvas();
    auto go = MakeRect("mesh", canvas, Vector2(0), Vector2(100, 100));
    auto mesh = go->AddComponent<IndexedMesh>();
    go->AddComponent<Shadow>(); // reads the triangles back as a stream
    for (const auto& tc : cases) {
        SCOPED_TRACE(::testing::PrintToString(tc.indices));
        mesh->givenIndices = tc.indices;
        mesh->extraTriangle = tc.extra;
        mesh->SetVerticesDirty();
        Frames(1);
        // The shadow doubles each kept triangle into a flat list of its corners.
        const auto& v = mesh->meshVertices();
        ASSERT_EQ(v.size(), tc.expected.size() * 2);
        for (size_t i = 0; i < tc.expected.size(); ++i) EXPECT_EQ(v[tc.expected.size() + i].position.x, tc.expected[i]);
        for (int i : mesh->meshIndices()) EXPECT_LT(i, static_cast<int>(v.size()));
    }
}

} // namespace
