// The triangulator stack and its two triangulators.
#include <gtest/gtest.h>

#include <cmath>

#include "vector/LegacyTriangulator.h"
#include "vector/LibTessTriangulator.h"
#include "vector/Triangulator.h"
#include "vector/VumoClipper.h"

using namespace VumoPolygon;
using namespace VumoPolygon::Meshes;

namespace {
// Clipper paths hold integer coordinates, and 65536 of them make one mesh unit: the 10 * U square
// below comes out with an area of 100, not 100 * U * U.
const long long U = 65536;
// Corners run counter-clockwise in y-up, so a caller that needs a hole must reverse the path.
ClipperLib::Path SquarePath(long long x, long long y, long long s) {
    return {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
}

// Sums signed areas, positive for counter-clockwise in y-up. Triangles of opposite winding would
// cancel out, so the sign tells the winding and the magnitude is the true area only when all
// triangles wind alike.
double MeshArea(const VectorMesh& m) {
    double a = 0;
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        auto p = m.vertices[m.triangles[i]], q = m.vertices[m.triangles[i + 1]], r = m.vertices[m.triangles[i + 2]];
        a += ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2.0;
    }
    return a;
}

// A point is inside when it does not lie strictly left of one edge and strictly right of another.
// This accepts either winding, and a point on an edge counts as covered.
bool Covers(const VectorMesh& m, glm::vec2 pt) {
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        glm::vec2 a = m.vertices[m.triangles[i]], b = m.vertices[m.triangles[i + 1]],
                  c = m.vertices[m.triangles[i + 2]];
        auto side = [](glm::vec2 o, glm::vec2 p, glm::vec2 q) {
            return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
        };
        float d1 = side(a, b, pt), d2 = side(b, c, pt), d3 = side(c, a, pt);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}
} // namespace

TEST(Triangulator, StackIsNeverEmpty) {
    auto first = Triangulator::Current();
    ASSERT_TRUE(first);
    EXPECT_TRUE(std::dynamic_pointer_cast<LibTessTriangulator>(first));
    Triangulator::PushTriangulator(std::make_shared<LegacyTriangulator>());
    EXPECT_TRUE(std::dynamic_pointer_cast<LegacyTriangulator>(Triangulator::Current()));
    Triangulator::PopTriangulator();
    // The first pop removed the ear clipper. After this one Current() must still supply a
    // LibTessTriangulator.
    Triangulator::PopTriangulator(); // pops the default too
    EXPECT_TRUE(std::dynamic_pointer_cast<LibTessTriangulator>(Triangulator::Current()));
}

TEST(Triangulator, OutlineWithHoleLeavesTheHoleUncovered) {
    ClipperLib::Path hole = SquarePath(4 * U, 4 * U, 2 * U);
    std::reverse(hole.begin(), hole.end());
    ClipperLib::Paths polys{SquarePath(0, 0, 10 * U), hole};
    LibTessTriangulator tess;
    LegacyTriangulator ears;
    for (ITriangulator* t : std::initializer_list<ITriangulator*>{&tess, &ears}) {
        MeshPtr m = t->CreateMesh(polys);
        ASSERT_TRUE(m);
        // 10 x 10 less the 2 x 2 hole leaves 96. The absolute value lets each triangulator choose
        // its own winding.
        EXPECT_NEAR(std::fabs(MeshArea(*m)), 96.0, 1e-3);
        EXPECT_FALSE(Covers(*m, {5, 5}));
        EXPECT_TRUE(Covers(*m, {1, 1}));
    }
}

TEST(Triangulator, EarClippingWindsTheSameForEitherOrientation) {
    ClipperLib::Path ccw = SquarePath(0, 0, U);
    ClipperLib::Path cw(ccw.rbegin(), ccw.rend());
    auto a = LegacyTriangulator::Triangulate(ccw), b = LegacyTriangulator::Triangulate(cw);
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    MeshPtr ma = LegacyTriangulator().CreateMesh(ccw), mb = LegacyTriangulator().CreateMesh(cw);
    // Only agreement between the two signs is checked, not which winding is used.
    EXPECT_EQ(MeshArea(*ma) > 0, MeshArea(*mb) > 0);
    EXPECT_EQ(ma->name, "polygon mesh");
}

// Callers must handle both results: null from one triangulator, a mesh without vertices from the
// other.
TEST(Triangulator, EmptyInputsDifferByTriangulator) {
    EXPECT_EQ(LegacyTriangulator().CreateMesh(ClipperLib::Paths{}), nullptr);
    MeshPtr empty = LibTessTriangulator().CreateMesh(ClipperLib::Paths{});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->vertices.empty());
}

TEST(Triangulator, CombineSkipsMissingMeshesAndPicksIndexWidth) {
    EXPECT_EQ(Triangulator::CombineMeshes({nullptr}), nullptr);
    auto big = std::make_shared<VectorMesh>();
    big->vertices.resize(65534);
    auto one = std::make_shared<VectorMesh>();
    one->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    one->triangles = {0, 1, 2};
    MeshPtr m = Triangulator::CombineMeshes({big, nullptr});
    EXPECT_EQ(m->indexFormat, IndexFormat::UInt16);
    MeshPtr m2 = Triangulator::CombineMeshes({big, one});
    EXPECT_EQ(m2->name, "combined mesh");
    EXPECT_EQ(m2->indexFormat, IndexFormat::UInt32); // 65537 vertices
    // Indices are shifted by the vertices placed before them: 0 + 65534.
    EXPECT_EQ(m2->triangles[0], 65534u);
    // One vertex past the largest count shown above with 16-bit indices. Resizing leaves
    // indexFormat as it was, hence the explicit update.
    big->vertices.resize(65535);
    big->UpdateIndexFormat();
    EXPECT_EQ(big->indexFormat, IndexFormat::UInt32);
}
