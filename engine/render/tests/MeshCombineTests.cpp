// Mesh::CombineMeshes: vertices moved by each piece's transform, one or several sub-meshes, the
// chosen sub-mesh's triangles, mirrored pieces, missing attributes, 32-bit indices and bad pieces.
#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Joins small hand-made meshes with CombineMeshes and compares the resulting indices, positions
// and attributes with values worked out by hand. A piece brings in all its vertices even when only
// one of its sub-meshes is taken, so its indices are shifted by the vertices of the pieces
// accepted before it. Square supplies a piece whose two sub-meshes use different triangles, which
// makes it visible which one was picked.
class MeshCombineTest : public engine::testing::EngineFixture {
protected:
    // A unit square in xy with normals towards -z and two sub-meshes (one triangle each); UVs and
    // colours when asked.
    static Ref<Mesh> Square(bool attributes) {
        auto m = MakeRef<Mesh>();
        m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
        m->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        if (attributes) {
            m->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
            m->SetColors32(std::vector<Color32>(4, Color32(10, 20, 30, 40)));
        }
        // The count comes first so that sub-mesh 1 exists when its triangle is set.
        m->SetSubMeshCount(2);
        m->SetTriangles({0, 1, 2}, 0);
        m->SetTriangles({2, 3, 0}, 1);
        return m;
    }
};

} // namespace

TEST_F(MeshCombineTest, PiecesAreMovedAndJoinedAsOneSubMeshOrOneEach) {
    // Only a has UVs and colours, so the result must hold both kinds side by side.
    const Ref<Mesh> a = Square(true), b = Square(false);
    const Matrix4x4 moved = TRS({2, 0, 0}, Quat::identity, Vector3(1));
    const Matrix4x4 mirrored = TRS({0, 0, 5}, Quat::identity, {-1, 1, 1});
    // With matrices, a covers x 2 to 3 at z 0 and b covers x -1 to 0 at z 5, which gives bounds
    // from (-1, 0, 0) to (3, 1, 5). Without them both squares lie on each other, and b's triangle
    // stays 6 7 4 because nothing is mirrored.
    struct Case {
        bool merge, useMatrices;
        std::vector<std::vector<uint32_t>> subMeshes;
        Vector3 min, max;
    } cases[] = {
        // b's second triangle (2 3 0) moves up by a's 4 vertices to 6 7 4, and mirrored turns to 6 4 7.
        {true, true, {{0, 1, 2, 6, 4, 7}}, {-1, 0, 0}, {3, 1, 5}},
        {false, true, {{0, 1, 2}, {6, 4, 7}}, {-1, 0, 0}, {3, 1, 5}},
        {true, false, {{0, 1, 2, 6, 7, 4}}, {0, 0, 0}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        auto out = MakeRef<Mesh>();
        out->CombineMeshes({{a, 0, moved}, {b, 1, mirrored}}, c.merge, c.useMatrices);
        ASSERT_EQ(out->vertexCount(), 8);
        ASSERT_EQ(out->subMeshCount(), static_cast<int>(c.subMeshes.size()));
        for (int i = 0; i < out->subMeshCount(); ++i) EXPECT_EQ(out->GetIndices(i), c.subMeshes[size_t(i)]) << i;
        EXPECT_EQ(out->bounds().min(), c.min);
        EXPECT_EQ(out->bounds().max(), c.max);
        if (c.useMatrices) {
            EXPECT_EQ(out->vertices()[2], Vector3(3, 1, 0));
            // Vertex 6 is b's vertex 2: (1, 1, 0) mirrored to x -1 and moved to z 5.
            EXPECT_EQ(out->vertices()[6], Vector3(-1, 1, 5));
        }
        // a's UVs and colours; b lacks them and gets the defaults.
        ASSERT_EQ(out->uv().size(), 8u);
        EXPECT_EQ(out->uv()[2], Vector2(1, 1));
        EXPECT_EQ(out->uv()[6], Vector2(0, 0));
        ASSERT_EQ(out->colors32().size(), 8u);
        EXPECT_EQ(out->colors32()[1], Color32(10, 20, 30, 40));
        EXPECT_EQ(out->colors32()[5], Color32(255, 255, 255, 255));
        EXPECT_EQ(out->normals()[5], Vector3(0, 0, -1)) << "a mirror in x leaves a z normal";
    }
}

TEST_F(MeshCombineTest, NormalsTurnWithThePieceAndStayUnitLength) {
    auto out = MakeRef<Mesh>();
    // The stretch by 3 runs along the square's own x, across its normal, so the expected normal is
    // the turn alone: (0, 0, -1) becomes (-1, 0, 0).
    const Matrix4x4 m = TRS({0, 0, 0}, Quat::Euler(0, 90, 0), {3, 1, 1});
    out->CombineMeshes({{Square(false), 0, m}});
    const Vector3 n = out->normals()[0];
    EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
    EXPECT_NEAR(n.x, -1.0f, 1e-5f) << "-z turned by 90 degrees about y";
}

TEST_F(MeshCombineTest, ManyVerticesSwitchToWideIndices) {
    auto big = MakeRef<Mesh>();
    // 40000 vertices fit 16-bit indices, but two such pieces make 80000, and the last index, 39999
    // + 40000 = 79999, is beyond 65535.
    big->SetVertices(std::vector<Vector3>(40000, Vector3(0)));
    big->SetTriangles({0, 1, 39999});
    auto out = MakeRef<Mesh>();
    out->CombineMeshes({{big, 0, Matrix4x4(1)}, {big, 0, Matrix4x4(1)}});
    EXPECT_EQ(out->indexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(out->vertexCount(), 80000);
    EXPECT_EQ(out->GetIndices(0), (std::vector<uint32_t>{0, 1, 39999, 40000, 40001, 79999}));
}

TEST_F(MeshCombineTest, BadPiecesAreReportedAndSkippedAndAMeshMayTakeItselfIn) {
    auto m = Square(false);
    // The target is also the source of three pieces, so its old vertices must stay readable until
    // the last one is taken.
    m->CombineMeshes({{m, 0, TRS({1, 0, 0}, Quat::identity, Vector3(1))},
                      {nullptr, 0, Matrix4x4(1)},
                      {m, 5, Matrix4x4(1)},
                      {m, 1, Matrix4x4(1)}});
    // The number in the message is the piece's place in the list, counted from 0.
    EXPECT_EQ(CountLogs(LogType::Error, "Combine mesh instance 1 is null"), 1);
    EXPECT_EQ(CountLogs(LogType::Error, "Combine mesh instance 2: sub-mesh index out of range"), 1);
    EXPECT_EQ(m->vertexCount(), 8);
    // The two refused pieces add no vertices, so the last piece starts at 4 and its triangle 2 3 0
    // becomes 6 7 4.
    EXPECT_EQ(m->GetIndices(0), (std::vector<uint32_t>{0, 1, 2, 6, 7, 4}));
    EXPECT_EQ(m->vertices()[0], Vector3(1, 0, 0));
    // The second accepted piece holds the original position, not the one already moved by the
    // first.
    EXPECT_EQ(m->vertices()[4], Vector3(0, 0, 0));
}
