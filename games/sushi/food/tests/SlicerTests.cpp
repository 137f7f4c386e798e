// The mesh slicer on small real meshes: a quad and single triangles split with the source winding
// and interpolated attributes, points on the plane and strokes of no length, caps with their
// texture region and shared vertices, a U-shaped prism cut into two outlines with their own
// centres (merged when the arms touch), and cuts past the buffers or naming missing vertices
// answered with zero counts.
#include "games/sushi/food/Slicer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Maroki {
namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

struct TestMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<Vector2> uvs;
    std::vector<Vector3> normals;
    std::vector<Color32> colors;

    int Add(const Vector3& v, Color32 color = {255, 255, 255, 255}) {
        vertices.push_back(v);
        uvs.push_back({v.x, v.y});
        normals.push_back({0, 0, 1});
        colors.push_back(color);
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // A closed box with outward faces.
    void Box(const Vector3& lo, const Vector3& hi) {
        int c[8];
        for (int i = 0; i < 8; ++i) c[i] = Add({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
        const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (const auto& f : faces) {
            Triangle(c[f[0]], c[f[1]], c[f[2]]);
            Triangle(c[f[0]], c[f[2]], c[f[3]]);
        }
    }
    SliceSource Source() const { return {vertices, indices, uvs, normals, colors}; }
};

SliceSettings Cut(const Vector3& start, const Vector3& end) {
    SliceSettings s;
    s.sliceStart = start;
    s.sliceEnd = end;
    s.min = {-1, -1, -1};
    s.max = {1, 1, 1};
    return s;
}

float TriangleSignedArea(const SliceGroup& half, int t) {
    const Vector3 a = half.vertices[static_cast<size_t>(half.indices[static_cast<size_t>(t)])];
    const Vector3 b = half.vertices[static_cast<size_t>(half.indices[static_cast<size_t>(t + 1)])];
    const Vector3 c = half.vertices[static_cast<size_t>(half.indices[static_cast<size_t>(t + 2)])];
    return glm::cross(b - a, c - a).z;
}

void ExpectConsistent(const SliceGroup& half, const MeshSlicerOutput& out, bool isA) {
    const int vertices = isA ? out.verticesACount : out.verticesBCount;
    const int indices = isA ? out.indicesACount : out.indicesBCount;
    EXPECT_EQ(static_cast<int>(half.vertices.size()), vertices);
    EXPECT_EQ(half.UVs.size(), half.vertices.size());
    EXPECT_EQ(half.normals.size(), half.vertices.size());
    EXPECT_EQ(half.vertexColors.size(), half.vertices.size());
    EXPECT_EQ(static_cast<int>(half.indices.size()), indices);
    for (int i : half.indices) {
        EXPECT_GE(i, 0);
        EXPECT_LT(i, vertices);
    }
}

TEST(Slicer, AQuadCutThroughItsMiddleGivesEachHalfItsCornersTheCutPointsAndThreeTrianglesOfTheSourceWinding) {
    TestMesh quad;
    quad.Add({-1, -1, 0}, {0, 0, 0, 0});
    quad.Add({1, -1, 0}, {255, 255, 255, 255});
    quad.Add({1, 1, 0}, {255, 255, 255, 255});
    quad.Add({-1, 1, 0}, {0, 0, 0, 0});
    quad.Triangle(0, 1, 2);
    quad.Triangle(0, 2, 3);
    // The stroke runs up x = 0: the plane's normal is -x, so A is the left half.
    const auto out = Slicer::SliceMesh(quad.Source(), Cut({0, -2, 0}, {0, 2, 0}));
    for (bool isA : {true, false}) {
        const SliceGroup& half = isA ? Slicer::sliceA() : Slicer::sliceB();
        SCOPED_TRACE(isA ? "A" : "B");
        ExpectConsistent(half, out, isA);
        // Two corners and the three cut points (the diagonal's shared by both triangles).
        EXPECT_EQ(half.verticesIt, 5);
        EXPECT_EQ(half.indicesIt, 9);
        for (int t = 0; t < half.indicesIt; t += 3) EXPECT_GT(TriangleSignedArea(half, t), 0.0f) << t;
        for (size_t v = 0; v < half.vertices.size(); ++v) {
            const Vector3& p = half.vertices[v];
            EXPECT_TRUE(isA ? p.x <= 0.0f : p.x >= 0.0f) << p.x;
            // The texture coordinates follow the position along every edge; the colour runs from
            // 0 at the left to 255 at the right, truncated.
            EXPECT_NEAR(half.UVs[v].x, p.x, 1e-5f);
            EXPECT_NEAR(half.UVs[v].y, p.y, 1e-5f);
            if (p.x == 0.0f) {
                EXPECT_EQ(half.vertexColors[v].r, 127);
            }
        }
    }
    // Two ordered segments: the cut through each triangle.
    ASSERT_EQ(Slicer::verticesCut().size(), 4u);
    EXPECT_EQ(Slicer::cutPointCount(), 3);
    // Of the quad's own corners, two went each way.
    EXPECT_EQ(out.meshVerticesACount, 2);
    EXPECT_EQ(out.meshVerticesBCount, 2);
}

TEST(Slicer, ATriangleSplitByAnyCornerKeepsItsWindingAndGivesTheLoneCornerOneTriangle) {
    // Each corner in turn comes first, so both orders in which the two crossing edges are met come
    // up; the stroke drawn both ways puts the lone top corner in A and then in B.
    const Vector3 corners[3] = {{0, 2, 0}, {-1, -1, 0}, {1, -1, 0}};
    for (int rotate = 0; rotate < 3; ++rotate)
        for (bool rightwards : {true, false}) {
            SCOPED_TRACE(testing::Message() << "rotate " << rotate << " rightwards " << rightwards);
            TestMesh tri;
            for (int i = 0; i < 3; ++i) tri.Add(corners[(i + rotate) % 3]);
            tri.Triangle(0, 1, 2);
            // Heading +x the plane's normal is +y: the top corner lies alone in A.
            const Vector3 left(-3, 0.5f, 0), right(3, 0.5f, 0);
            const auto out = rightwards ? Slicer::SliceMesh(tri.Source(), Cut(left, right))
                                        : Slicer::SliceMesh(tri.Source(), Cut(right, left));
            const SliceGroup& lone = rightwards ? Slicer::sliceA() : Slicer::sliceB();
            const SliceGroup& pair = rightwards ? Slicer::sliceB() : Slicer::sliceA();
            ExpectConsistent(Slicer::sliceA(), out, true);
            ExpectConsistent(Slicer::sliceB(), out, false);
            EXPECT_EQ(lone.indicesIt, 3);
            EXPECT_EQ(lone.verticesIt, 3);
            EXPECT_EQ(pair.indicesIt, 6);
            EXPECT_EQ(pair.verticesIt, 4);
            for (const SliceGroup* half : {&lone, &pair})
                for (int t = 0; t < half->indicesIt; t += 3) EXPECT_GT(TriangleSignedArea(*half, t), 0.0f) << t;
            for (const auto& p : lone.vertices) EXPECT_GE(p.y, 0.5f - 1e-6f);
            for (const auto& p : pair.vertices) EXPECT_LE(p.y, 0.5f + 1e-6f);
        }
}

TEST(Slicer, PointsOnThePlaneAndStrokesOfNoLengthBelongToB) {
    TestMesh tri;
    tri.Add({0, 0, 0});
    tri.Add({1, 0, 0});
    tri.Add({0, 1, 0});
    tri.Triangle(0, 1, 2);
    struct Case {
        const char* what;
        Vector3 start, end;
        int trianglesA, trianglesB;
    } cases[] = {
        // x = 0 through two corners; A is x < 0, where nothing lies.
        {"two corners on the plane", {0, -1, 0}, {0, 2, 0}, 0, 1},
        // x = 1 the other way round: A is x > 1, the corner at x = 1 is on the plane.
        {"one corner on the plane", {1, 2, 0}, {1, -1, 0}, 0, 1},
        {"no length", {0.2f, 0.2f, 0}, {0.2f, 0.2f, 0}, 0, 1},
    };
    for (const auto& c : cases) {
        const auto out = Slicer::SliceMesh(tri.Source(), Cut(c.start, c.end));
        EXPECT_EQ(out.indicesACount, 3 * c.trianglesA) << c.what;
        EXPECT_EQ(out.indicesBCount, 3 * c.trianglesB) << c.what;
        EXPECT_EQ(out.verticesBCount, 3) << c.what;
        EXPECT_TRUE(Slicer::verticesCut().empty()) << c.what;
    }
}

TEST(Slicer, CapsCloseEachHalfWithSharedVerticesInsideTheTextureRegionAndFlipSwapsItsAxes) {
    TestMesh box;
    box.Box({-1, -1, -1}, {1, 1, 1});
    SliceSettings settings = Cut({-2, 0.237f, 0}, {2, 0.237f, 0});
    settings.offset = {0.5f, 0.25f};
    settings.tilling = {0.25f, 0.5f};
    const auto bare = Slicer::SliceMesh(box.Source(), settings);
    const int bareA = bare.verticesACount, bareB = bare.verticesBCount;
    const int segments = static_cast<int>(Slicer::verticesCut().size()) / 2;
    ASSERT_EQ(segments, 8); // four side faces, two triangles each

    settings.fillInCenter = true;
    std::vector<Vector2> capUVs[2];
    for (bool flip : {false, true}) {
        settings.flipOrientation = flip;
        const auto out = Slicer::SliceMesh(box.Source(), settings);
        for (bool isA : {true, false}) {
            const SliceGroup& half = isA ? Slicer::sliceA() : Slicer::sliceB();
            SCOPED_TRACE(testing::Message() << (isA ? "A" : "B") << " flip " << flip);
            ExpectConsistent(half, out, isA);
            // The centre and the eight distinct cut points, each cap vertex shared by the two
            // segments that meet there; one fan triangle per segment.
            EXPECT_EQ(half.verticesIt, (isA ? bareA : bareB) + 1 + 8);
            EXPECT_EQ(half.indicesIt, (isA ? bare.indicesACount : bare.indicesBCount) + 3 * segments);
            const int firstCap = isA ? bareA : bareB;
            for (int v = firstCap; v < half.verticesIt; ++v) {
                const Vector2 uv = half.UVs[static_cast<size_t>(v)];
                EXPECT_GE(uv.x, 0.5f - 1e-6f);
                EXPECT_LE(uv.x, 0.75f + 1e-6f);
                EXPECT_GE(uv.y, 0.25f - 1e-6f);
                EXPECT_LE(uv.y, 0.75f + 1e-6f);
                EXPECT_EQ(half.vertexColors[static_cast<size_t>(v)].a, 0);
                // The cap faces away from its half: A lies above the stroke, its cap looks down.
                EXPECT_LT(half.normals[static_cast<size_t>(v)].y * (isA ? 1.0f : -1.0f), 0.0f);
                EXPECT_NEAR(half.vertices[static_cast<size_t>(v)].y, 0.237f, 1e-5f);
                if (isA) capUVs[flip ? 1 : 0].push_back((uv - settings.offset) / settings.tilling);
            }
        }
        EXPECT_NEAR(out.hullCenterY, 0.237f, 1e-5f);
    }
    ASSERT_EQ(capUVs[0].size(), capUVs[1].size());
    for (size_t i = 0; i < capUVs[0].size(); ++i) {
        EXPECT_NEAR(capUVs[0][i].x, capUVs[1][i].y, 1e-5f);
        EXPECT_NEAR(capUVs[0][i].y, capUVs[1][i].x, 1e-5f);
    }
}

TEST(Slicer, ACutMissingTheMeshLeavesAnEmptyHalfWithOnlyItsCentre) {
    TestMesh box;
    box.Box({-1, -1, -1}, {1, 1, 1});
    SliceSettings settings = Cut({-2, 5, 0}, {2, 5, 0});
    settings.fillInCenter = true;
    const auto out = Slicer::SliceMesh(box.Source(), settings);
    EXPECT_EQ(out.verticesACount, 1);
    EXPECT_EQ(out.indicesACount, 0);
    EXPECT_EQ(out.verticesBCount, 9);
    EXPECT_EQ(out.indicesBCount, 36);
    EXPECT_EQ(out.meshVerticesACount, 0) << "none of the box's own corners";
    EXPECT_EQ(out.meshVerticesBCount, 8);
    EXPECT_TRUE(std::isfinite(out.hullCenterX) && std::isfinite(out.hullCenterY) && std::isfinite(out.hullCenterZ));
}

TEST(Slicer, AUShapeCutAcrossItsArmsGetsOneCapPerArmUnlessTheArmsTouch) {
    struct Case {
        const char* what;
        float gap; // between the two arms
        int outlines;
    } cases[] = {{"apart", 1.0f, 2}, {"touching", 0.01f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two arms standing on a base; the stroke crosses the arms only.
        TestMesh u;
        const float inner = c.gap / 2;
        u.Box({-inner - 1, 1, -0.5f}, {-inner, 3, 0.5f});
        u.Box({inner, 1, -0.5f}, {inner + 1, 3, 0.5f});
        u.Box({-inner - 1, 0, -0.5f}, {inner + 1, 1, 0.5f});
        SliceSettings settings = Cut({-5, 2, 0}, {5, 2, 0});
        settings.min = {-inner - 1, 0, -0.5f};
        settings.max = {inner + 1, 3, 0.5f};
        settings.fillInCenter = true;
        settings.concaveMesh = true;
        const auto bare = [&] {
            SliceSettings plain = settings;
            plain.fillInCenter = false;
            return Slicer::SliceMesh(u.Source(), plain);
        }();
        const auto out = Slicer::SliceMesh(u.Source(), settings);
        for (bool isA : {true, false}) {
            const SliceGroup& half = isA ? Slicer::sliceA() : Slicer::sliceB();
            ExpectConsistent(half, out, isA);
            const int first = isA ? bare.verticesACount : bare.verticesBCount;
            const int firstIndex = isA ? bare.indicesACount : bare.indicesBCount;
            // One centre per surviving outline, then the overall centre, then the cap vertices.
            const int centres = c.outlines + 1;
            EXPECT_EQ(half.verticesIt, first + centres + 16);
            // Apart, every fan triangle starts at the centre of its own arm. Touching, the merged
            // outline's centre lies between the arms, where a fan would fold: the two sections are
            // filled as they are, each face turned alike.
            float area = 0.0f, folded = 0.0f, unfolded = 0.0f;
            for (int t = firstIndex; t < half.indicesIt; t += 3) {
                const Vector3 a = half.vertices[static_cast<size_t>(half.indices[static_cast<size_t>(t)])];
                const Vector3 b = half.vertices[static_cast<size_t>(half.indices[static_cast<size_t>(t + 1)])];
                const Vector3 d = half.vertices[static_cast<size_t>(half.indices[static_cast<size_t>(t + 2)])];
                const float turn = glm::cross(b - a, d - a).y * 0.5f;
                area += std::abs(turn);
                (turn < 0.0f ? folded : unfolded) += std::abs(turn);
                if (c.outlines == 2) {
                    const int centre = half.indices[static_cast<size_t>(t)];
                    ASSERT_GE(centre, first);
                    ASSERT_LT(centre, first + c.outlines);
                    const Vector3 hub = half.vertices[static_cast<size_t>(centre)];
                    EXPECT_EQ(hub.x < 0.0f, b.x < 0.0f) << t;
                    EXPECT_NEAR(std::abs(hub.x), inner + 0.5f, 1e-4f);
                }
            }
            EXPECT_NEAR(area, 2.0f, 1e-3f);
            EXPECT_NEAR(std::min(folded, unfolded), 0.0f, 1e-5f);
            if (c.outlines == 1) {
                EXPECT_NEAR(half.vertices[static_cast<size_t>(first)].x, 0.0f, 1e-4f);
            }
        }
        EXPECT_NEAR(out.hullCenterX, 0.0f, 1e-4f);
        EXPECT_NEAR(out.hullCenterY, 2.0f, 1e-4f);
    }
}

TEST(Slicer, CutsPastTheBuffersOrNamingMissingVerticesGiveZeroCountsAndKeepTheLastCentre) {
    TestMesh box;
    box.Box({-1, -1, -1}, {1, 1, 1});
    SliceSettings capped = Cut({-2, 0.5f, 0}, {2, 0.5f, 0});
    capped.fillInCenter = true;
    const auto good = Slicer::SliceMesh(box.Source(), capped);
    ASSERT_GT(good.verticesACount, 0);

    // More vertices on one side than a half holds.
    TestMesh many;
    for (int i = 0; i < 2800; ++i) {
        const float x = static_cast<float>(i);
        many.Triangle(many.Add({x, 0, 0}), many.Add({x + 0.5f, 0, 0}), many.Add({x, 0.5f, 0}));
    }
    // More distinct cut points than a slice records: small triangles across the plane, each on
    // its own grid cells.
    TestMesh crossing;
    for (int i = 0; i < 1600; ++i) {
        const float z = 0.05f * static_cast<float>(i);
        crossing.Triangle(crossing.Add({0, -1, z}), crossing.Add({1, -1, z}), crossing.Add({0, 1, z + 0.02f}));
    }
    TestMesh missing = box;
    missing.indices.back() = static_cast<int>(missing.vertices.size());
    TestMesh negative = box;
    negative.indices[4] = -1;
    TestMesh notFinite = box;
    notFinite.vertices[3].x = std::nanf("");

    struct Case {
        const char* what;
        const TestMesh* mesh;
        Vector3 start, end;
    } cases[] = {
        {"a half past its buffer", &many, {-1, -10, 0}, {-1, 10, 0}},
        {"cut points past the buffer", &crossing, {-5, 0, 0}, {5, 0, 0}},
        {"an index past the vertices", &missing, {-2, 0.5f, 0}, {2, 0.5f, 0}},
        {"a negative index", &negative, {-2, 0.5f, 0}, {2, 0.5f, 0}},
        {"a position not a number", &notFinite, {-2, 0.5f, 0}, {2, 0.5f, 0}},
    };
    for (const auto& c : cases) {
        SliceSettings settings = Cut(c.start, c.end);
        settings.fillInCenter = true;
        settings.concaveMesh = true;
        const auto out = Slicer::SliceMesh(c.mesh->Source(), settings);
        EXPECT_EQ(out.verticesACount, 0) << c.what;
        EXPECT_EQ(out.verticesBCount, 0) << c.what;
        EXPECT_EQ(out.indicesACount, 0) << c.what;
        EXPECT_EQ(out.indicesBCount, 0) << c.what;
        EXPECT_EQ(out.meshVerticesACount + out.meshVerticesBCount, 0) << c.what;
        EXPECT_FLOAT_EQ(out.hullCenterY, good.hullCenterY) << c.what;
        for (const SliceGroup* half : {&Slicer::sliceA(), &Slicer::sliceB()})
            EXPECT_LE(half->verticesIt, SliceGroup::BUFFER_SIZE) << c.what;
        EXPECT_LE(Slicer::cutPointCount(), Slicer::BUFFER_SIZE) << c.what;
    }
    // And the slicer works again afterwards.
    EXPECT_EQ(Slicer::SliceMesh(box.Source(), capped).verticesACount, good.verticesACount);
}

TEST(Slicer, WithoutCapsNothingIsAddedAndTheCentreHoldsTheSumOfTheCutPoints) {
    TestMesh quad;
    quad.Add({-1, -1, 0});
    quad.Add({1, -1, 0});
    quad.Add({1, 1, 0});
    quad.Add({-1, 1, 0});
    quad.Triangle(0, 1, 2);
    quad.Triangle(0, 2, 3);
    SliceSettings settings = Cut({0.5f, -2, 0}, {0.5f, 2, 0});
    const auto out = Slicer::SliceMesh(quad.Source(), settings);
    // Four cut points at x = 0.5 (the diagonal's twice, once per triangle).
    EXPECT_NEAR(out.hullCenterX, 2.0f, 1e-5f);
}

TEST(Slicer, OffsetCapsArePushedOffThePlaneAndTheirCentresFurther) {
    TestMesh box;
    box.Box({-1, -1, -1}, {1, 1, 1});
    SliceSettings settings = Cut({-2, 0, 0}, {2, 0, 0});
    settings.fillInCenter = true;
    settings.offsetCenter = true;
    settings.offsetPushSign = 1.0f;
    const auto bare = [&] {
        SliceSettings plain = settings;
        plain.fillInCenter = false;
        return Slicer::SliceMesh(box.Source(), plain);
    }();
    Slicer::SliceMesh(box.Source(), settings);
    // Heading +x the normal is +y: A's cap moves up, B's down; the centres 0.05 further.
    const SliceGroup& a = Slicer::sliceA();
    const SliceGroup& b = Slicer::sliceB();
    EXPECT_NEAR(a.vertices[static_cast<size_t>(bare.verticesACount)].y, 0.0525f, 1e-5f);
    EXPECT_NEAR(b.vertices[static_cast<size_t>(bare.verticesBCount)].y, -0.0525f, 1e-5f);
    EXPECT_NEAR(a.vertices[static_cast<size_t>(bare.verticesACount + 1)].y, 0.0025f, 1e-5f);
    EXPECT_NEAR(b.vertices[static_cast<size_t>(bare.verticesBCount + 1)].y, -0.0025f, 1e-5f);
}

TEST(Slicer, ACutOutlineItsCentreLiesOutsideIsFilledWithoutFoldedFaces) {
    // The walls of a prism standing along y whose section in x-z is a U, 3 by 3 with a gap of 1 by 2:
    // the cut's centre lies in the gap, where a fan from it would fold over itself.
    const Vector2 u[8] = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    TestMesh prism;
    for (int i = 0; i < 8; ++i) {
        const Vector2 a = u[i], b = u[(i + 1) % 8];
        const int a0 = prism.Add({a.x, -1, a.y}), b0 = prism.Add({b.x, -1, b.y});
        const int a1 = prism.Add({a.x, 1, a.y}), b1 = prism.Add({b.x, 1, b.y});
        prism.Triangle(a0, b0, b1);
        prism.Triangle(a0, b1, a1);
    }
    for (bool concave : {false, true}) {
        SCOPED_TRACE(concave ? "concave" : "single fan");
        SliceSettings settings = Cut({-5, 0.013f, 0}, {5, 0.013f, 0});
        settings.min = {0, -1, 0};
        settings.max = {3, 1, 3};
        SliceSettings plain = settings;
        const auto bare = Slicer::SliceMesh(prism.Source(), plain);
        settings.fillInCenter = true;
        settings.concaveMesh = concave;
        const auto out = Slicer::SliceMesh(prism.Source(), settings);
        for (bool isA : {true, false}) {
            const SliceGroup& half = isA ? Slicer::sliceA() : Slicer::sliceB();
            ExpectConsistent(half, out, isA);
            // The cap, seen down the plane's normal (+y): its faces' areas and which way each turns.
            float area = 0.0f, forward = 0.0f, backward = 0.0f;
            for (int t = isA ? bare.indicesACount : bare.indicesBCount; t < half.indicesIt; t += 3) {
                const Vector3 a = half.vertices[static_cast<size_t>(half.indices[static_cast<size_t>(t)])];
                const Vector3 b = half.vertices[static_cast<size_t>(half.indices[static_cast<size_t>(t + 1)])];
                const Vector3 c = half.vertices[static_cast<size_t>(half.indices[static_cast<size_t>(t + 2)])];
                const float turn = glm::cross(b - a, c - a).y * 0.5f;
                area += std::abs(turn);
                (turn > 0.0f ? forward : backward) += std::abs(turn);
            }
            if (concave) {
                // Filled once, every face turned alike.
                EXPECT_NEAR(area, 7.0f, 1e-3f);
                EXPECT_NEAR(std::min(forward, backward), 0.0f, 1e-5f);
            } else {
                // The one fan of a convex cut folds here: its faces cover more than the U.
                EXPECT_GT(area, 7.5f);
            }
        }
    }
}

} // namespace
} // namespace Maroki
