// Vertex-colour meshes: fills sampled into colours, triangles split only where the colour bends,
// and splitting that keeps the surface whole.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "EngineTestUtil.h"
#include "TestUtil.h"
#include "vector/Gradients.h"
#include "vector/VertexColorMesh.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;

namespace {

MeshPtr Build(const std::string& svg, const VertexColorOptions& options = {}) {
    auto geoms = vectortest::TessellateSvg(svg);
    glm::vec2 pivot(0);
    return BuildVertexColorMesh(geoms, Rect::zero(), 1.0f, Alignment::BottomLeft, pivot, true, options);
}

// The mesh's data (empty, with a failure, when there is no mesh).
VumoPolygon::Meshes::VectorMesh Ok(const MeshPtr& mesh) {
    EXPECT_TRUE(mesh);
    return mesh ? *mesh : VumoPolygon::Meshes::VectorMesh{};
}

std::shared_ptr<GradientFill> RedToBlue(AddressMode mode) {
    auto g = std::make_shared<GradientFill>();
    g->SetStops({{Color(1, 0, 0, 1), 0.0f}, {Color(0, 0, 1, 1), 1.0f}});
    g->SetAddressing(mode);
    return g;
}

} // namespace

TEST(VertexColorMesh, TwoStopLinearGradientsNeedNoExtraVertices) {
    auto solid = Build(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10">
        <rect width="40" height="10" fill="#ff0000"/></svg>)svg");
    auto gradient = Build(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10">
        <defs><linearGradient id="g"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></linearGradient></defs>
        <rect width="40" height="10" fill="url(#g)"/></svg>)svg");
    const auto s = Ok(solid);
    const auto g = Ok(gradient);
    EXPECT_EQ(g.vertices.size(), s.vertices.size()) << "colour is linear along every edge";
    ASSERT_EQ(g.colors32.size(), g.vertices.size());
    for (size_t i = 0; i < g.vertices.size(); ++i) {
        const float t = g.vertices[i].x / 40.0f;
        EXPECT_NEAR(g.colors32[i].r, 255 * (1 - t), 1.0) << i;
        EXPECT_NEAR(g.colors32[i].b, 255 * t, 1.0) << i;
    }
}

TEST(VertexColorMesh, RadialGradientsAreSampledOnAddedVertices) {
    const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
        <defs><radialGradient id="g"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#0000ff"/></radialGradient></defs>
        <circle cx="20" cy="20" r="20" fill="url(#g)"/></svg>)svg";
    const auto flat = Ok(Build(svg, {1.0f, 0.5f, 20000})); // a tolerance no colour exceeds
    const auto fine = Ok(Build(svg));
    EXPECT_GT(fine.vertices.size(), flat.vertices.size() + 20);
    // The vertex nearest the centre is nearly white; rim vertices are blue.
    size_t nearest = 0;
    for (size_t i = 0; i < fine.vertices.size(); ++i)
        if (std::hypot(fine.vertices[i].x - 20, fine.vertices[i].y - 20) <
            std::hypot(fine.vertices[nearest].x - 20, fine.vertices[nearest].y - 20))
            nearest = i;
    const float r = std::hypot(fine.vertices[nearest].x - 20, fine.vertices[nearest].y - 20) / 20.0f;
    EXPECT_LT(r, 0.25f);
    EXPECT_NEAR(fine.colors32[nearest].r, 255 * (1 - r), 3.0);
    for (size_t i = 0; i < fine.vertices.size(); ++i)
        if (std::hypot(fine.vertices[i].x - 20, fine.vertices[i].y - 20) > 19.9f) {
            EXPECT_LE(fine.colors32[i].r, 3) << i;
        }

    const auto capped = Ok(Build(svg, {1.5f / 255.0f, 0.5f, 10}));
    EXPECT_LE(capped.vertices.size(), flat.vertices.size() + 10) << "the cap bounds what a fill may add";
}

TEST(VertexColorMesh, SplittingKeepsTheSurfaceWholeAndItsWinding) {
    struct Case {
        const char* what;
        std::function<bool(glm::vec2, glm::vec2)> split;
    };
    const Case cases[] = {
        {"every edge longer than 1", [](glm::vec2 a, glm::vec2 b) { return std::hypot(b.x - a.x, b.y - a.y) > 1.0f; }},
        {"only edges left of x = 2",
         [](glm::vec2 a, glm::vec2 b) { return a.x < 2 && b.x < 2 && std::hypot(b.x - a.x, b.y - a.y) > 0.3f; }},
        {"only horizontal edges", [](glm::vec2 a, glm::vec2 b) { return a.y == b.y && std::fabs(b.x - a.x) > 0.5f; }},
    };
    for (const Case& c : cases) {
        std::vector<glm::vec2> v{{0, 0}, {4, 0}, {4, 3}, {0, 3}};
        std::vector<int> idx{0, 1, 2, 0, 2, 3};
        const int added = SplitEdges(v, idx, c.split, 16, 100000);
        EXPECT_GT(added, 0) << c.what;
        EXPECT_EQ(v.size(), 4u + added) << c.what;
        EXPECT_NEAR(vectortest::SignedArea(v, idx), 12.0, 1e-4) << c.what;
        std::map<std::pair<int, int>, int> uses; // directed edges
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            glm::vec2 a = v[idx[i]], b = v[idx[i + 1]], d = v[idx[i + 2]];
            EXPECT_GT((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), 0.0f) << c.what << ": turns the same way";
            for (int k = 0; k < 3; ++k) ++uses[{idx[i + k], idx[i + (k + 1) % 3]}];
        }
        // Without T-junctions an edge is either shared the other way round or on the outline.
        double outline = 0;
        for (const auto& [edge, n] : uses) {
            EXPECT_EQ(n, 1) << c.what;
            if (!uses.count({edge.second, edge.first}))
                outline += std::hypot(v[edge.second].x - v[edge.first].x, v[edge.second].y - v[edge.first].y);
        }
        EXPECT_NEAR(outline, 14.0, 1e-4) << c.what << ": the outline is the rectangle's";
    }
}

TEST(VertexColorMesh, FillsAreSampledWithTheirAddressing) {
    struct Case {
        AddressMode mode;
        float u;
        float blue;
    };
    const Case cases[] = {
        {AddressMode::Clamp, 1.25f, 1.0f},  {AddressMode::Clamp, -0.5f, 0.0f},   {AddressMode::Wrap, 1.25f, 0.25f},
        {AddressMode::Wrap, -0.25f, 0.75f}, {AddressMode::Mirror, 1.25f, 0.75f}, {AddressMode::Mirror, -0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        Color col = SampleFill(*RedToBlue(c.mode), {c.u, 0.3f});
        EXPECT_NEAR(col.b, c.blue, 1e-5) << int(c.mode) << " at " << c.u;
        EXPECT_NEAR(col.r, 1.0f - c.blue, 1e-5);
    }
    auto radial = RedToBlue(AddressMode::Clamp);
    radial->SetType(GradientFillType::Radial);
    EXPECT_NEAR(SampleFill(*radial, {0.5f, 0.5f}).r, 1.0f, 1e-5) << "red at the centre";
    EXPECT_NEAR(SampleFill(*radial, {1.0f, 0.5f}).b, 1.0f, 1e-5) << "blue on the circle";

    auto texture = std::make_shared<TextureFill>();
    texture->SetTexture(std::make_shared<RawTexture>(RawTexture{{{0, 0, 0, 255}, {255, 255, 255, 255}}, 2, 1}));
    texture->SetAddressing(AddressMode::Clamp);
    EXPECT_NEAR(SampleFill(*texture, {0.5f, 0.5f}).g, 0.5f, 1e-3) << "bilinear between the two texels";
    EXPECT_EQ(SampleFill(SolidFill(Color(0.2f, 0.3f, 0.4f, 1)), {0, 0}), Color::white())
        << "solid colours live in the geometry";
}
