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

// One mesh unit equals one SVG unit here and the origin is the lower-left corner, so tests can
// compute expected colours straight from vertex positions.
MeshPtr Build(const std::string& svg, const VertexColorOptions& options = {}) {
    auto geoms = vectortest::TessellateSvg(svg);
    glm::vec2 pivot(0);
    return BuildVertexColorMesh(geoms, Rect::zero(), 1.0f, Alignment::BottomLeft, pivot, true, options);
}

// The mesh's data (empty, with a failure, when there is no mesh).
VumoPolygon::Meshes::VectorMesh Ok(const MeshPtr& mesh) {
    // The ASSERT macros return without a value and cannot be used in a function that returns one,
    // so a missing mesh is recorded here and an empty one handed back. Returning a copy also lets
    // callers pass a temporary pointer.
    EXPECT_TRUE(mesh);
    return mesh ? *mesh : VumoPolygon::Meshes::VectorMesh{};
}

// The stops make the blue channel equal to the position along the gradient and red its complement,
// so a sampled colour shows directly where it was taken.
std::shared_ptr<GradientFill> RedToBlue(AddressMode mode) {
    auto g = std::make_shared<GradientFill>();
    g->SetStops({{Color(1, 0, 0, 1), 0.0f}, {Color(0, 0, 1, 1), 1.0f}});
    g->SetAddressing(mode);
    return g;
}

} // namespace

TEST(VertexColorMesh, TwoStopLinearGradientsNeedNoExtraVertices) {
    // The same rectangle with a plain fill gives the vertex count that tessellation alone
    // produces.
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
        // The gradient runs over the width of 40, so at x = 10 the position is 0.25 and the colour
        // has red 191.25 and blue 63.75. A margin of one step covers rounding to bytes.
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
    // The sampled centre need not be a vertex exactly, so the closest one is looked up and its own
    // distance decides the colour to expect.
    for (size_t i = 0; i < fine.vertices.size(); ++i)
        if (std::hypot(fine.vertices[i].x - 20, fine.vertices[i].y - 20) <
            std::hypot(fine.vertices[nearest].x - 20, fine.vertices[nearest].y - 20))
            nearest = i;
    const float r = std::hypot(fine.vertices[nearest].x - 20, fine.vertices[nearest].y - 20) / 20.0f;
    EXPECT_LT(r, 0.25f);
    // Red falls from 255 at the centre to 0 on the rim. A vertex at a tenth of the radius should
    // therefore read 229.5.
    EXPECT_NEAR(fine.colors32[nearest].r, 255 * (1 - r), 3.0);
    for (size_t i = 0; i < fine.vertices.size(); ++i)
        if (std::hypot(fine.vertices[i].x - 20, fine.vertices[i].y - 20) > 19.9f) {
            // Beyond 19.9 of 20 the red left over is at most 255 * 0.005, about 1.3, and the rest
            // of the margin is for rounding.
            EXPECT_LE(fine.colors32[i].r, 3) << i;
        }

    // The tolerance is strict but the last option allows only ten added vertices, so the limit has
    // to win over the colour error.
    const auto capped = Ok(Build(svg, {1.5f / 255.0f, 0.5f, 10}));
    EXPECT_LE(capped.vertices.size(), flat.vertices.size() + 10) << "the cap bounds what a fill may add";
}

TEST(VertexColorMesh, SplittingKeepsTheSurfaceWholeAndItsWinding) {
    struct Case {
        const char* what;
        std::function<bool(glm::vec2, glm::vec2)> split;
    };
    // Each predicate gives the same answer with its two points swapped. That matters because the
    // triangles on either side of an edge walk it in opposite directions and must agree on whether
    // it is split.
    const Case cases[] = {
        {"every edge longer than 1", [](glm::vec2 a, glm::vec2 b) { return std::hypot(b.x - a.x, b.y - a.y) > 1.0f; }},
        {"only edges left of x = 2",
         [](glm::vec2 a, glm::vec2 b) { return a.x < 2 && b.x < 2 && std::hypot(b.x - a.x, b.y - a.y) > 0.3f; }},
        {"only horizontal edges", [](glm::vec2 a, glm::vec2 b) { return a.y == b.y && std::fabs(b.x - a.x) > 0.5f; }},
    };
    for (const Case& c : cases) {
        // The rectangle is 4 by 3, cut along the diagonal from 0 to 2. That diagonal is the one
        // inner edge at the start, and where a one-sided split would first leave a gap.
        std::vector<glm::vec2> v{{0, 0}, {4, 0}, {4, 3}, {0, 3}};
        std::vector<int> idx{0, 1, 2, 0, 2, 3};
        const int added = SplitEdges(v, idx, c.split, 16, 100000);
        EXPECT_GT(added, 0) << c.what;
        // New vertices are appended and counted once each, so the midpoint of a shared edge must
        // be one vertex used from both sides, not two.
        EXPECT_EQ(v.size(), 4u + added) << c.what;
        EXPECT_NEAR(vectortest::SignedArea(v, idx), 12.0, 1e-4) << c.what;
        std::map<std::pair<int, int>, int> uses; // directed edges
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            glm::vec2 a = v[idx[i]], b = v[idx[i + 1]], d = v[idx[i + 2]];
            // This is twice the signed area of the piece. It must be strictly positive, which
            // rules out both flipped and collapsed triangles.
            EXPECT_GT((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), 0.0f) << c.what << ": turns the same way";
            // The remainder closes the triangle: for k = 2 the edge runs from the third corner
            // back to the first.
            for (int k = 0; k < 3; ++k) ++uses[{idx[i + k], idx[i + (k + 1) % 3]}];
        }
        // Without T-junctions an edge is either shared the other way round or on the outline.
        double outline = 0;
        for (const auto& [edge, n] : uses) {
            // Two triangles walking the same edge in the same direction would overlap or be wound
            // against each other.
            EXPECT_EQ(n, 1) << c.what;
            if (!uses.count({edge.second, edge.first}))
                outline += std::hypot(v[edge.second].x - v[edge.first].x, v[edge.second].y - v[edge.first].y);
        }
        // The sides add up to 4 + 3 + 4 + 3 = 14. If the diagonal of length 5 were split on one
        // side only, its two halves and the whole would lack partners and add another 10.
        EXPECT_NEAR(outline, 14.0, 1e-4) << c.what << ": the outline is the rectangle's";
    }
}

TEST(VertexColorMesh, FillsAreSampledWithTheirAddressing) {
    struct Case {
        AddressMode mode;
        float u;
        float blue;
    };
    // Wrap keeps the fraction, so 1.25 becomes 0.25 and -0.25 becomes 0.75. Mirror runs back on
    // odd rounds, so 1.25 becomes 0.75 and -0.25 becomes 0.25. Clamp holds the end colour.
    const Case cases[] = {
        {AddressMode::Clamp, 1.25f, 1.0f},  {AddressMode::Clamp, -0.5f, 0.0f},   {AddressMode::Wrap, 1.25f, 0.25f},
        {AddressMode::Wrap, -0.25f, 0.75f}, {AddressMode::Mirror, 1.25f, 0.75f}, {AddressMode::Mirror, -0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        // The second coordinate does not matter to a linear gradient, so it is set to something
        // other than 0 or 1.
        Color col = SampleFill(*RedToBlue(c.mode), {c.u, 0.3f});
        EXPECT_NEAR(col.b, c.blue, 1e-5) << int(c.mode) << " at " << c.u;
        EXPECT_NEAR(col.r, 1.0f - c.blue, 1e-5);
    }
    auto radial = RedToBlue(AddressMode::Clamp);
    radial->SetType(GradientFillType::Radial);
    EXPECT_NEAR(SampleFill(*radial, {0.5f, 0.5f}).r, 1.0f, 1e-5) << "red at the centre";
    // The circle has radius 0.5 about (0.5, 0.5), so this point lies exactly on it, at the last
    // stop.
    EXPECT_NEAR(SampleFill(*radial, {1.0f, 0.5f}).b, 1.0f, 1e-5) << "blue on the circle";

    auto texture = std::make_shared<TextureFill>();
    // Two texels in a row have their centres at u = 0.25 and 0.75, so u = 0.5 is halfway between
    // black and white.
    texture->SetTexture(std::make_shared<RawTexture>(RawTexture{{{0, 0, 0, 255}, {255, 255, 255, 255}}, 2, 1}));
    texture->SetAddressing(AddressMode::Clamp);
    EXPECT_NEAR(SampleFill(*texture, {0.5f, 0.5f}).g, 0.5f, 1e-3) << "bilinear between the two texels";
    EXPECT_EQ(SampleFill(SolidFill(Color(0.2f, 0.3f, 0.4f, 1)), {0, 0}), Color::white())
        << "solid colours live in the geometry";
}

namespace {

// A radial gradient as SVG defines it, worked out here on its own: the colour at a point of the
// gradient's space, for stops of straight (not premultiplied) colours.
struct RadialOracle {
    glm::vec2 centre, focus;
    float radius;
    glm::mat3 toGradient; // user space to the gradient's space
    bool reflect;
    // Offsets must ascend from 0 and there must be at least one stop, since the lookup takes the
    // first interval that reaches t and falls back on the last entry.
    std::vector<std::pair<float, Color>> stops;

    Color At(glm::vec2 user) const {
        const glm::vec3 g = toGradient * glm::vec3(user, 1.0f);
        // The subtraction and the root are done in double so that the reference adds as little
        // error of its own as possible.
        const glm::dvec2 d = glm::dvec2(g.x, g.y) - glm::dvec2(focus), e = glm::dvec2(focus - centre);
        // Putting s = 1 / t into the circle's equation gives dd * s^2 + 2 * ed * s + ee = 0, and t
        // comes from its positive root. With the focus inside the circle ee is negative, so the
        // root is real and the divisor positive. For a centred focus this reduces to distance over
        // radius: 70 out of 140 gives 0.5. The focus itself has dd = 0 and would divide zero by
        // zero, so it is set to 0 directly.
        const double dd = glm::dot(d, d), ed = glm::dot(e, d), ee = glm::dot(e, e) - double(radius) * radius;
        // The point lies at t of the way from the focus to the circle: |e + d / t| = r.
        double t = dd > 0 ? dd / (-ed + std::sqrt(ed * ed - dd * ee)) : 0.0;
        // Reflection repeats every two rounds and runs backwards in the second: 1.25 becomes 0.75,
        // and 2.5 becomes 0.5.
        if (reflect) {
            t = std::fmod(t, 2.0);
            if (t > 1.0) t = 2.0 - t;
        }
        // Without reflection this is the padding: points beyond the circle take the last stop's
        // colour.
        t = std::clamp(t, 0.0, 1.0);
        for (size_t i = 1; i < stops.size(); ++i)
            if (t <= stops[i].first) {
                // The lower limit on the divisor keeps two stops at the same offset from dividing
                // by zero.
                const double f = (t - stops[i - 1].first) / std::max(1e-9, double(stops[i].first - stops[i - 1].first));
                return stops[i - 1].second + (stops[i].second - stops[i - 1].second) * float(f);
            }
        return stops.back().second;
    }
};

// Colours are written as whole bytes while the reference keeps its floats. A channel of 0.5 goes
// out as 128, or 0.502, and that small difference counts against the tolerance.
std::string StopsSvg(const RadialOracle& o) {
    std::string out;
    for (const auto& [offset, c] : o.stops) {
        // snprintf never writes past the buffer, but a longer stop would be cut off and spoil the
        // markup, so the size must grow with the format.
        char stop[160];
        std::snprintf(stop, sizeof stop, R"svg(<stop offset="%g" stop-color="rgb(%d,%d,%d)" stop-opacity="%g"/>)svg",
                      offset, int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255)),
                      c.a);
        out += stop;
    }
    return out;
}

} // namespace

// The colour interpolated over every triangle, from the mesh's 8-bit vertex colours, stays within
// the colour tolerance of the exact gradient everywhere (a lattice of points in every triangle),
// while the triangles stay few: a fan from the focus, as many rays as the tolerance needs, not
// edges halved until the colour runs straight.
TEST(VertexColorMesh, RadialGradientsStayWithinTheToleranceInFewTriangles) {
    const glm::mat3 identity(1.0f);
    // translate(150 50) scale(3 1), undone.
    const glm::mat3 ellipse = glm::mat3(glm::vec3(1.0f / 3.0f, 0, 0), glm::vec3(0, 1, 0), glm::vec3(-50, -50, 1));
    // The three stops share one colour and differ only in opacity, so alpha alone decides how many
    // triangles the glow needs.
    const Color glow(1.0f, 216 / 255.0f, 144 / 255.0f, 1.0f), glowHalf(glow.r, glow.g, glow.b, 0.5f),
        glowOut(glow.r, glow.g, glow.b, 0.0f);
    struct Case {
        const char* what;
        // The element is left unclosed so that the fill attribute can be appended when the SVG is
        // put together.
        std::string shape;     // the filled element
        std::string extra;     // attributes of the gradient beyond its stops
        glm::vec4 box;         // the shape's bounds in user space: x0, y0, x1, y1
        RadialOracle gradient; // the same gradient, to check against
        size_t maxTriangles;
    };
    const Case cases[] = {
        {"a lamp's three-stop glow",
         R"svg(<circle cx="100" cy="80" r="140")svg",
         R"svg(cx="100" cy="80" r="140")svg",
         {-40, -60, 240, 220},
         {{100, 80}, {100, 80}, 140, identity, false, {{0.0f, glow}, {0.5f, glowHalf}, {1.0f, glowOut}}},
         450},
        {"a focus off the centre, padded past the circle",
         R"svg(<rect x="0" y="0" width="200" height="120")svg",
         R"svg(cx="100" cy="60" r="90" fx="60" fy="40")svg",
         {0, 0, 200, 120},
         {{100, 60},
          {60, 40},
          90,
          identity,
          false,
          {{0.0f, Color(1, 0, 0, 1)}, {0.6f, Color(1, 1, 0, 0.8f)}, {1.0f, Color(0, 0, 1, 1)}}},
         400},
        {"an ellipse through the gradient's transform",
         R"svg(<rect x="0" y="0" width="300" height="100")svg",
         R"svg(cx="0" cy="0" r="50" gradientTransform="translate(150 50) scale(3 1)")svg",
         {0, 0, 300, 100},
         {{0, 0},
          {0, 0},
          50,
          ellipse,
          false,
          {{0.0f, Color(1, 1, 1, 1)}, {0.3f, Color(0.125f, 0.25f, 0.5f, 1)}, {1.0f, Color(0, 0, 0, 0)}}},
         250},
        {"a reflected spread, three rounds out",
         R"svg(<circle cx="60" cy="60" r="60")svg",
         R"svg(cx="60" cy="60" r="20" spreadMethod="reflect")svg",
         {0, 0, 120, 120},
         {{60, 60}, {60, 60}, 20, identity, true, {{0.0f, Color(1, 1, 0, 1)}, {1.0f, Color(0.5f, 0, 0.5f, 1)}}},
         800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With userSpaceOnUse the gradient's numbers are in the same coordinates as the shape, so
        // the reference can use them unchanged.
        const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400">)svg"
                                R"svg(<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" )svg" +
                                c.extra + ">" + StopsSvg(c.gradient) + "</radialGradient></defs>" + c.shape +
                                R"svg( fill="url(#g)"/></svg>)svg";
        const VertexColorOptions options;
        const auto mesh = Ok(Build(svg, options));
        ASSERT_EQ(mesh.colors32.size(), mesh.vertices.size());
        const size_t triangles = mesh.triangles.size() / 3;
        // The limit keeps the colour check honest, since enough subdivision would meet the
        // tolerance in the end.
        EXPECT_LE(triangles, c.maxTriangles);
        // The mesh is y up from its lower-left corner; back to user space.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& v : mesh.vertices) {
            lo = glm::min(lo, glm::vec2(v.x, v.y));
            hi = glm::max(hi, glm::vec2(v.x, v.y));
        }
        // The way back to user space starts from the mesh's lowest corner, so a mesh of the wrong
        // size would shift every sample. Curves flattened into chords may fall a little short,
        // hence the margin.
        EXPECT_NEAR(hi.x - lo.x, c.box.z - c.box.x, 0.5f);
        EXPECT_NEAR(hi.y - lo.y, c.box.w - c.box.y, 0.5f);
        // X is only shifted, while y is also turned over. For the lamp, the bottom of the mesh
        // maps to y = 220 and the top to y = -60.
        auto user = [&](glm::vec2 m) { return glm::vec2(c.box.x + m.x - lo.x, c.box.w - (m.y - lo.y)); };
        auto stored = [&](unsigned i) {
            const auto k = mesh.colors32[i];
            return glm::vec4(k.r, k.g, k.b, k.a) / 255.0f;
        };
        float worst = 0.0f;
        glm::vec2 worstAt(0);
        // Six steps give 7 * 8 / 2 = 28 points in a triangle, corners and edges included.
        constexpr int kSteps = 6;
        for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            const unsigned v[3] = {mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]};
            for (int a = 0; a <= kSteps; ++a)
                for (int b = 0; a + b <= kSteps; ++b) {
                    const float wa = float(a) / kSteps, wb = float(b) / kSteps, wc = 1.0f - wa - wb;
                    // Position and colour are blended with the same three weights, so the drawn
                    // colour and the exact one belong to the same point.
                    const glm::vec2 p = user(glm::vec2(mesh.vertices[v[0]]) * wa + glm::vec2(mesh.vertices[v[1]]) * wb +
                                             glm::vec2(mesh.vertices[v[2]]) * wc);
                    const glm::vec4 drawn = stored(v[0]) * wa + stored(v[1]) * wb + stored(v[2]) * wc;
                    const Color exact = c.gradient.At(p);
                    // The largest difference of the four channels counts, so a good average cannot
                    // hide one that is off.
                    const float off = std::max({std::fabs(drawn.r - exact.r), std::fabs(drawn.g - exact.g),
                                                std::fabs(drawn.b - exact.b), std::fabs(drawn.a - exact.a)});
                    if (off > worst) worst = off, worstAt = p;
                }
        }
        // The small extra allows for float rounding in the check itself.
        EXPECT_LE(worst, options.ColorTolerance + 1e-4f) << "off by " << worst * 255 << "/255 at (" << worstAt.x << ", "
                                                         << worstAt.y << ") in " << triangles << " triangles";
    }
}
