// Colour splitting, painter's-order combination, cutting and stencilling of coloured meshes.
#include <gtest/gtest.h>

#include <cmath>

#include "vector/ColoredMeshUtil.h"
#include "vector/LegacyTriangulator.h"
#include "vector/StencilledMeshUtil.h"
#include "vector/Triangulator.h"

using namespace VumoPolygon::Meshes;
using VumoVectorGraphics::Color32;

namespace {
const Color32 kRed32{255, 0, 0, 255}, kBlue32{0, 0, 255, 255};

// The corners run counter-clockwise in y-up, and both triangles keep that winding along the shared
// diagonal from 0 to 2.
MeshPtr Quad(float x, float y, float w, float h, Color32 c, const std::string& name = "quad") {
    auto m = std::make_shared<VectorMesh>();
    m->name = name;
    m->vertices = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    m->colors32.assign(4, c);
    m->RecalculateBounds();
    return m;
}

// Colour is read from a triangle's first corner only, which suits meshes whose triangles each have
// one colour. The absolute value hides the winding, and overlapping triangles count twice, so
// hidden area left in a mesh shows up in the sum.
double AreaOfColor(const VectorMesh& m, Color32 c) {
    double a = 0;
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        if (!(m.colors32[m.triangles[i]] == c)) continue;
        auto p = m.vertices[m.triangles[i]], q = m.vertices[m.triangles[i + 1]], r = m.vertices[m.triangles[i + 2]];
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2.0;
    }
    return a;
}
} // namespace

TEST(ColoredMeshUtil, SplitNamesPartsByColourAndKeepsSingleColourMeshes) {
    MeshPtr red = Quad(0, 0, 1, 1, kRed32);
    auto same = ColoredMeshUtil::Split(red);
    ASSERT_EQ(same.size(), 1u);
    // This compares pointers: a mesh of one colour comes back as the same object, so changing the
    // result also changes the input.
    EXPECT_EQ(same[0], red);

    MeshPtr both = ColoredMeshUtil::Join({Quad(0, 0, 1, 1, kRed32), Quad(2, 0, 1, 1, kBlue32)}, "pair");
    auto parts = ColoredMeshUtil::Split(both);
    ASSERT_EQ(parts.size(), 2u);
    // The suffix is the part's colour as hex in the order red, green, blue, alpha.
    EXPECT_EQ(parts[0]->name, "pair-FF0000FF");
    EXPECT_EQ(parts[1]->name, "pair-0000FFFF");
    // The part keeps only its own four of the eight joined vertices, so its indices have to be
    // renumbered to match.
    EXPECT_EQ(parts[1]->vertices.size(), 4u);
    // The blue quad whole again, wound as it came (counter-clockwise in y-up).
    ASSERT_EQ(parts[1]->triangles.size(), 6u);
    EXPECT_NEAR(AreaOfColor(*parts[1], kBlue32), 1.0, 1e-6);
    for (size_t t = 0; t < 6; t += 3) {
        auto p = parts[1]->vertices[parts[1]->triangles[t]], q = parts[1]->vertices[parts[1]->triangles[t + 1]],
             r = parts[1]->vertices[parts[1]->triangles[t + 2]];
        EXPECT_GT((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x), 0) << t / 3;
    }
}

TEST(ColoredMeshUtil, LaterMeshesCoverEarlierOnes) {
    MeshPtr m =
        ColoredMeshUtil::CombineColoredMeshes({Quad(0, 0, 2, 2, kRed32), Quad(1, 0, 2, 2, kBlue32)}, {}, "scene");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "scene");
    // Blue covers red from x = 1 to 2, which leaves 4 - 1 * 2 = 2 of the red square.
    EXPECT_NEAR(AreaOfColor(*m, kRed32), 2.0, 1e-3); // only the left half is left
    EXPECT_NEAR(AreaOfColor(*m, kBlue32), 4.0, 1e-3);

    MeshPtr reds =
        ColoredMeshUtil::CombineColoredMeshes({Quad(0, 0, 2, 2, kRed32), Quad(1, 0, 2, 2, kRed32)}, {}, "reds");
    // Equal colours are merged: 4 + 4 less the shared 2 is 6, where keeping both quads whole would
    // give 8.
    EXPECT_NEAR(AreaOfColor(*reds, kRed32), 6.0, 1e-3); // one region
}

TEST(ColoredMeshUtil, CuttingEverythingNeverReturnsTheInput) {
    MeshPtr target = Quad(0, 0, 1, 1, kRed32);
    MeshPtr cut = ColoredMeshUtil::RemoveMesh(target, Quad(-1, -1, 3, 3, kBlue32), "cut");
    ASSERT_TRUE(cut);
    EXPECT_NE(cut, target);
    // With the default triangulator a complete cut gives an empty mesh, with the legacy one below
    // it gives null, so callers have to handle both.
    EXPECT_TRUE(cut->vertices.empty());
    Triangulator::PushTriangulator(std::make_shared<LegacyTriangulator>());
    EXPECT_EQ(ColoredMeshUtil::RemoveMesh(target, Quad(-1, -1, 3, 3, kBlue32), "cut"), nullptr);
    // The triangulator stack outlives this test, so the push has to be undone or later tests would
    // run on the legacy one.
    Triangulator::PopTriangulator();
    // Without a cutter there is nothing to remove, and the target itself is returned, not a copy.
    EXPECT_EQ(ColoredMeshUtil::RemoveMesh(target, nullptr, "cut"), target);
}

TEST(StencilledMeshUtil, KeepsTheInsideAndNamesBoth) {
    MeshPtr art = Quad(0, 0, 4, 4, kRed32, "art");
    MeshPtr stencil = Quad(1, 1, 2, 2, kBlue32, "window");
    MeshPtr m = StencilledMeshUtil::CreateStencilledMesh(art, stencil);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "art-window");
    // What remains is the 2 by 2 overlap in the art's red; the stencil gives only its shape, not
    // its blue.
    EXPECT_NEAR(AreaOfColor(*m, kRed32), 4.0, 1e-3);
    // A missing stencil gives null rather than the unclipped art, unlike RemoveMesh with a missing
    // cutter.
    EXPECT_EQ(StencilledMeshUtil::CreateStencilledMesh(art, nullptr), nullptr);
}
