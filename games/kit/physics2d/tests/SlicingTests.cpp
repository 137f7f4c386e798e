// The body and mesh cutters as plain geometry, over a table of hulls, meshes and lines: the halves'
// areas (and volumes) add up to the whole, half A lies on the (d.y, -d.x) side, index counts are
// whole triangles, the cut faces close both halves facing outwards with their UVs in the texture
// window, and bad input or a line that misses is reported as such.
#include "games/kit/physics2d/Slicing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace GamesKit::Slicing {
namespace {

// Signed distance of a point from the cutting line, positive on the (d.y, -d.x) side where half A
// belongs. For start (0, 0.5) and end (1, 0.5), the point (0, 0) gives 0.5, so A is the part
// below. A line of no length would divide by zero, so call it only for cuts that were made.
double SideOf(B2Vec2 start, B2Vec2 end, double x, double y) {
    const double dx = end.x - start.x, dy = end.y - start.y, len = std::hypot(dx, dy);
    return (dy * (x - start.x) - dx * (y - start.y)) / len;
}

// Two counter-clockwise triangles as six loose points, the form SliceBody takes. They share the
// diagonal from (x0, y0) to (x1, y1), so the diagonal case below cuts along that inner edge and
// crosses neither triangle.
std::vector<B2Vec2> Square(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
}

std::vector<B2Vec2> Hexagon(bool clockwise) {
    std::vector<B2Vec2> t;
    for (int i = 0; i < 6; ++i) {
        const float a0 = float(i) * 1.0471976f, a1 = float(i + 1) * 1.0471976f;
        B2Vec2 p{std::cos(a0) * 2, std::sin(a0) * 2}, q{std::cos(a1) * 2, std::sin(a1) * 2};
        if (clockwise) std::swap(p, q);
        t.insert(t.end(), {{0, 0}, p, q});
    }
    return t;
}

TEST(Slicing, BodyHalvesAddUpAndLieOnTheirSides) {
    struct Case {
        const char* what;
        std::vector<B2Vec2> hull;
        B2Vec2 start, end;
        int32_t result;
        double areaA; // < 0: not checked
    };
    // Expected areas of A follow from the line's direction: going up at x = 0.5 in the 2 by 1
    // square, (d.y, -d.x) points to +x, so A is the part 1.5 wide. The sliver would have an area
    // of only 0.00001 and is expected to count as a miss, not as bad input.
    const Case cases[] = {
        {"square across the middle: A below", Square(0, 0, 1, 1), {0, 0.5f}, {1, 0.5f}, kDivided, 0.5},
        {"square, the other way: A above", Square(0, 0, 1, 1), {1, 0.5f}, {0, 0.5f}, kDivided, 0.5},
        {"square off-centre, vertical", Square(0, 0, 2, 1), {0.5f, -3}, {0.5f, 3}, kDivided, 1.5},
        {"square along its diagonal (through corners)", Square(0, 0, 1, 1), {0, 0}, {1, 1}, kDivided, 0.5},
        {"hexagon, a far start", Hexagon(false), {-50, -40}, {50, 41}, kDivided, -1},
        {"clockwise hexagon", Hexagon(true), {0.3f, -9}, {0.2f, 9}, kDivided, -1},
        {"a line that misses", Square(0, 0, 1, 1), {-1, 3}, {5, 3}, kMissed, -1},
        {"a line along an edge", Square(0, 0, 1, 1), {0, 0}, {1, 0}, kMissed, -1},
        {"a sliver too thin for a fixture", Square(0, 0, 1, 1), {0, 0.00001f}, {1, 0.00001f}, kMissed, -1},
        {"a line of no length", Square(0, 0, 1, 1), {0.5f, 0.5f}, {0.5f, 0.5f}, kBadInput, -1},
        {"not whole triangles", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 0.5f}, {1, 0.5f}, kBadInput, -1},
        {"not a number", {{0, 0}, {1, NAN}, {1, 1}}, {0, 0.5f}, {1, 0.5f}, kBadInput, -1},
        {"no triangles", {}, {0, 0.5f}, {1, 0.5f}, kBadInput, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto n = static_cast<int32_t>(c.hull.size());
        const BodyHalves h = SliceBody(c.start, c.end, c.hull.empty() ? nullptr : c.hull.data(), n);
        ASSERT_EQ(h.output.result, c.result);
        if (c.result != kDivided) {
            EXPECT_TRUE(h.a.empty() && h.b.empty());
            EXPECT_EQ(h.output.vertexCountA + h.output.vertexCountB, 0);
            continue;
        }
        EXPECT_EQ(h.output.vertexCountA, static_cast<int32_t>(h.a.size()));
        EXPECT_EQ(h.output.vertexCountB, static_cast<int32_t>(h.b.size()));
        EXPECT_EQ(h.a.size() % 3, 0u);
        EXPECT_EQ(h.b.size() % 3, 0u);
        // The clockwise hexagon's own area is negative, about -10.39, while the halves' areas are
        // positive, so the whole is compared by size.
        const double whole = std::fabs(TriangleListArea(c.hull.data(), n));
        EXPECT_NEAR(h.output.areaA + h.output.areaB, whole, 1e-5 * whole);
        EXPECT_NEAR(h.output.areaA, TriangleListArea(h.a.data(), h.output.vertexCountA), 1e-5);
        EXPECT_NEAR(h.output.areaB, TriangleListArea(h.b.data(), h.output.vertexCountB), 1e-5);
        if (c.areaA >= 0) {
            EXPECT_NEAR(h.output.areaA, c.areaA, 1e-5);
        }
        for (size_t i = 0; i < h.a.size(); ++i) EXPECT_GE(SideOf(c.start, c.end, h.a[i].x, h.a[i].y), -1e-4);
        for (size_t i = 0; i < h.b.size(); ++i) EXPECT_LE(SideOf(c.start, c.end, h.b[i].x, h.b[i].y), 1e-4);
        // Checked for each triangle, since in a sum a flipped one could hide behind larger ones.
        // It must hold for the clockwise hexagon too, so the halves come out counter-clockwise
        // whichever way the hull was wound.
        for (const auto* half : {&h.a, &h.b})
            for (size_t i = 0; i < half->size(); i += 3)
                EXPECT_GT(TriangleListArea(half->data() + i, 3), 0.0) << "counter-clockwise, no slivers";
    }
}

// A box from lo to hi with outward faces: 8 shared corners, or 24 with each face's own (split seams).
struct Box {
    std::vector<B2Vec3> v;
    std::vector<int32_t> i;
};

Box MakeBox(B2Vec3 lo, B2Vec3 hi, bool splitSeams) {
    // Corners 0 to 3 go round the lo.z face and 4 to 7 repeat them at hi.z, so corner k + 4 lies
    // straight across from corner k.
    const B2Vec3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                         {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    // Each face counter-clockwise seen from outside.
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
    Box b;
    if (!splitSeams) b.v.assign(c, c + 8);
    for (const auto& f : faces) {
        int q[4];
        for (int k = 0; k < 4; ++k) {
            // With split seams each face gets four vertices of its own, 24 in all, so neighbouring
            // faces share positions but no indices. A cutter that joined the cut's outline by
            // index alone would leave the cap open.
            if (splitSeams) {
                b.v.push_back(c[f[k]]);
                q[k] = static_cast<int>(b.v.size() - 1);
            } else {
                q[k] = f[k];
            }
        }
        b.i.insert(b.i.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    return b;
}

// Signed volume enclosed by a triangle mesh (positive when its faces point outwards); a mesh with
// a hole in it would not keep the same volume when moved, so this checks closure as well.
double Volume(const MeshHalf& h, B2Vec3 shift = {0, 0, 0}) {
    // Each triangle adds the signed volume of the tetrahedron it forms with the origin. Moving a
    // mesh with a missing face changes the sum by a third of the shift times that face's area
    // vector: with the x = 0.3 cap of area 1 gone, a shift of 3 in x changes it by 1, far beyond
    // the 1e-4 allowed.
    double vol = 0;
    for (size_t t = 0; t + 2 < h.indices.size(); t += 3) {
        B2Vec3 p[3];
        for (int k = 0; k < 3; ++k) {
            p[k] = h.vertices[size_t(h.indices[t + size_t(k)])];
            p[k] = {p[k].x + shift.x, p[k].y + shift.y, p[k].z + shift.z};
        }
        vol += (p[0].x * (p[1].y * p[2].z - p[1].z * p[2].y) - p[0].y * (p[1].x * p[2].z - p[1].z * p[2].x) +
                p[0].z * (p[1].x * p[2].y - p[1].y * p[2].x)) /
               6.0;
    }
    return vol;
}

TEST(Slicing, MeshHalvesAreClosedFacingOutOnTheirSides) {
    struct Case {
        const char* what;
        Box box;
        B2Vec3 start, end;
        MeshSliceStatus status;
        double volumeA; // < 0: not checked
        double capArea;
    };
    // The line is carried along z, so a cap's area is the cut's length inside the box times the
    // box's depth: 2 x 0.5 = 1 for the flat box, where A is 2 x 0.25 x 0.5 = 0.25. The diagonal
    // runs along existing edges of the two z faces, so no triangle is crossed and the caps must
    // still appear.
    const Case cases[] = {
        {"unit cube, x = 0.3, A on the left",
         MakeBox({0, 0, 0}, {1, 1, 1}, false),
         {0.3f, 1, 0},
         {0.3f, 0, 0},
         MeshSliceStatus::Divided,
         0.3,
         1.0},
        {"split seams, same cut",
         MakeBox({0, 0, 0}, {1, 1, 1}, true),
         {0.3f, 1, 0},
         {0.3f, 0, 0},
         MeshSliceStatus::Divided,
         0.3,
         1.0},
        {"flat box, y = 0.25, A below",
         MakeBox({-1, 0, 0}, {1, 1, 0.5f}, false),
         {-5, 0.25f, 0},
         {5, 0.25f, 0},
         MeshSliceStatus::Divided,
         0.25,
         1.0},
        {"diagonal through two corners",
         MakeBox({0, 0, 0}, {1, 1, 1}, true),
         {0, 0, 0},
         {1, 1, 0},
         MeshSliceStatus::Divided,
         0.5,
         std::sqrt(2.0)},
        {"a line that misses",
         MakeBox({0, 0, 0}, {1, 1, 1}, false),
         {3, 0, 0},
         {3, 1, 0},
         MeshSliceStatus::Missed,
         -1,
         0},
        {"a line of no length",
         MakeBox({0, 0, 0}, {1, 1, 1}, false),
         {0.5f, 0.5f, 0},
         {0.5f, 0.5f, 0},
         MeshSliceStatus::BadInput,
         -1,
         0},
    };
    // The bounds enclose every box in the table, so cap UVs must fall between offset and offset +
    // tiling: 0.5 to 1 across and 0.25 to 0.75 up.
    CapMapping map;
    map.horizontal = true;
    map.min = {-1, 0, 0};
    map.max = {1, 1, 1};
    map.offset = {0.5f, 0.25f};
    map.tiling = {0.5f, 0.5f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only positions and indices are given; the halves must still carry a UV, a normal and a
        // colour for each vertex.
        MeshInput in;
        in.vertices = c.box.v.data();
        in.vertexCount = static_cast<int32_t>(c.box.v.size());
        in.indices = c.box.i.data();
        in.indexCount = static_cast<int32_t>(c.box.i.size());
        const MeshHalves h = SliceMesh(in, c.start, c.end, map);
        ASSERT_EQ(h.status, c.status);
        if (c.status != MeshSliceStatus::Divided) continue;
        const B2Vec2 s{c.start.x, c.start.y}, e{c.end.x, c.end.y};
        const double nx = e.y - s.y, ny = -(e.x - s.x), len = std::hypot(nx, ny);
        for (const MeshHalf* half : {&h.a, &h.b}) {
            const bool isA = half == &h.a;
            ASSERT_EQ(half->indices.size() % 3, 0u);
            ASSERT_EQ(half->uvs.size(), half->vertices.size());
            ASSERT_EQ(half->normals.size(), half->vertices.size());
            ASSERT_EQ(half->colours.size(), half->vertices.size());
            double capArea = 0;
            for (size_t t = 0; t < half->indices.size(); t += 3) {
                B2Vec3 p[3];
                for (int k = 0; k < 3; ++k) {
                    const int32_t idx = half->indices[t + size_t(k)];
                    ASSERT_TRUE(idx >= 0 && size_t(idx) < half->vertices.size());
                    p[k] = half->vertices[size_t(idx)];
                    const double side = SideOf(s, e, p[k].x, p[k].y);
                    EXPECT_TRUE(isA ? side >= -1e-4 : side <= 1e-4) << side;
                }
                const B2Vec3 n0 = half->normals[size_t(half->indices[t])];
                // The normal alone would also match the cube's wall at x = 0, which is parallel to
                // the cut; the corners' distance rules it out, as that wall is 0.3 away.
                const bool cap = std::fabs(n0.x * nx / len + n0.y * ny / len) > 0.999 && std::fabs(n0.z) < 1e-6 &&
                                 std::fabs(SideOf(s, e, p[0].x, p[0].y)) < 1e-4 &&
                                 std::fabs(SideOf(s, e, p[1].x, p[1].y)) < 1e-4 &&
                                 std::fabs(SideOf(s, e, p[2].x, p[2].y)) < 1e-4;
                if (!cap) continue;
                // A cut face faces out of its half (A's against the normal) and is wound to match.
                const double ux = p[1].x - p[0].x, uy = p[1].y - p[0].y, uz = p[1].z - p[0].z;
                const double vx = p[2].x - p[0].x, vy = p[2].y - p[0].y, vz = p[2].z - p[0].z;
                // The z part of the cross product is not needed, as the cut's normal has no z. The
                // product is as long as twice the triangle's area, hence the 0.5 when capArea is
                // summed.
                const double gx = uy * vz - uz * vy, gy = uz * vx - ux * vz;
                const double facing = (gx * nx + gy * ny) / len;
                EXPECT_TRUE(isA ? facing < 0 : facing > 0);
                EXPECT_TRUE(isA ? n0.x * nx + n0.y * ny < 0 : n0.x * nx + n0.y * ny > 0);
                capArea += 0.5 * std::fabs(facing);
                for (int k = 0; k < 3; ++k) {
                    const B2Vec2 uv = half->uvs[size_t(half->indices[t + size_t(k)])];
                    EXPECT_TRUE(uv.x >= 0.5f - 1e-6f && uv.x <= 1.0f + 1e-6f && uv.y >= 0.25f - 1e-6f &&
                                uv.y <= 0.75f + 1e-6f);
                }
            }
            EXPECT_NEAR(capArea, c.capArea, 1e-4);
            // Closed: the same volume wherever the half is moved to, and outward faces.
            EXPECT_NEAR(Volume(*half), Volume(*half, {3, -7, 11}), 1e-4);
        }
        double whole = 0;
        {
            MeshHalf all;
            all.vertices = c.box.v;
            all.indices = c.box.i;
            whole = Volume(all);
        }
        // The two caps cover the same area facing opposite ways, so they cancel in the sum and
        // leave the uncut surface.
        EXPECT_NEAR(Volume(h.a) + Volume(h.b), whole, 1e-4);
        if (c.volumeA >= 0) {
            EXPECT_NEAR(Volume(h.a), c.volumeA, 1e-4);
        }
    }
}

TEST(Slicing, MeshAttributesAreCarriedAndBadMeshesRefused) {
    Box box = MakeBox({0, 0, 0}, {1, 1, 1}, false);
    std::vector<B2Vec2> uvs(box.v.size());
    std::vector<B2Color32> colours(box.v.size());
    for (size_t i = 0; i < box.v.size(); ++i) {
        uvs[i] = {box.v[i].x, box.v[i].y};
        // Red is 0 at x = 0 and 200 at x = 1, so a vertex made at x = 0.5 should come out at 100.
        colours[i] = {uint8_t(box.v[i].x * 200), 10, 20, 255};
    }
    MeshInput in;
    in.vertices = box.v.data();
    in.vertexCount = int32_t(box.v.size());
    in.indices = box.i.data();
    in.indexCount = int32_t(box.i.size());
    in.uvs = uvs.data();
    in.uvCount = int32_t(uvs.size());
    in.colours = colours.data();
    in.colourCount = int32_t(colours.size());
    const MeshHalves h = SliceMesh(in, {0.5f, 1, 0}, {0.5f, 0, 0}, CapMapping{});
    ASSERT_EQ(h.status, MeshSliceStatus::Divided);
    // Side vertices keep a UV that follows their position, the cut halfway gets the halfway colour.
    for (size_t i = 0; i < h.a.vertices.size(); ++i) {
        if (std::fabs(h.a.normals[i].x) > 0.5f) continue; // cut-face vertices carry the cap mapping
        EXPECT_NEAR(h.a.uvs[i].x, h.a.vertices[i].x, 1e-5f);
        // Colours are whole 8-bit levels, so one level of rounding is allowed.
        EXPECT_NEAR(h.a.colours[i].r, h.a.vertices[i].x * 200, 1.0f);
    }
    // Half A spans x from 0 to 0.5 and has its own middle at 0.25, so the centre reported here is
    // not A's alone.
    EXPECT_NEAR(h.hullCentre.x, 0.5f, 1e-5f);

    std::vector<int32_t> outOfRange = box.i;
    outOfRange[4] = 99;
    MeshInput bad = in;
    bad.indices = outOfRange.data();
    EXPECT_EQ(SliceMesh(bad, {0.5f, 1, 0}, {0.5f, 0, 0}, CapMapping{}).status, MeshSliceStatus::BadInput);
    bad = in;
    bad.vertices = nullptr;
    EXPECT_EQ(SliceMesh(bad, {0.5f, 1, 0}, {0.5f, 0, 0}, CapMapping{}).status, MeshSliceStatus::BadInput);
    // A trailing partial triangle is left out rather than read past.
    bad = in;
    // 35 indices make 11 triangles with two left over. The box then lacks a triangle and is no
    // longer closed, so only the index counts are checked.
    bad.indexCount = in.indexCount - 1;
    const MeshHalves partial = SliceMesh(bad, {0.5f, 1, 0}, {0.5f, 0, 0}, CapMapping{});
    EXPECT_EQ(partial.a.indices.size() % 3 + partial.b.indices.size() % 3, 0u);
}

} // namespace
} // namespace GamesKit::Slicing
