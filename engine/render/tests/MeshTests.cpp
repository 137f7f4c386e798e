// Mesh: bounds, the checks on vertex and index lists, the binary format and its importer.
#include "engine/core/AssetImporters.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

// Tests build a small mesh, mostly through Square(), push lists into it through the setters, and
// read back both the stored data and the logged errors. Setters refuse a bad list by logging an
// error and keeping the old data, so those tests compare version() and counts from before and
// after. The file tests start from the bytes of Serialize(), damage them at worked offsets, and
// expect Deserialize() to return nothing along with a reason.
class MeshTest : public engine::testing::EngineFixture {
protected:
    // Spans x -1..3, y -2..2 and z -0.5..0.5, so the bounds have centre (1, 0, 0) and extents (2,
    // 2, 0.5). The vertices must go in first, because SetTriangles checks its indices against
    // them. The default arguments put both triangles in one sub-mesh.
    static Ref<Mesh> Square() {
        auto m = MakeRef<Mesh>();
        m->SetVertices({{-1, -2, 0}, {-1, 2, 0.5f}, {3, 2, 0}, {3, -2, -0.5f}});
        m->SetTriangles({0, 1, 2, 2, 3, 0});
        return m;
    }
};

} // namespace

TEST_F(MeshTest, SettingTrianglesRecalculatesBoundsAndSettingVerticesDoesNot) {
    auto m = Square();
    EXPECT_EQ(m->bounds().center, Vector3(1, 0, 0));
    EXPECT_EQ(m->bounds().extents, Vector3(2, 2, 0.5f));
    // Still four vertices, so the square's triangles stay valid and the list is accepted. Only the
    // bounds are now out of date, until RecalculateBounds takes in 0..10 and gives the centre (5,
    // 5, 5).
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {10, 10, 10}});
    EXPECT_EQ(m->bounds().extents, Vector3(2, 2, 0.5f)) << "vertices alone leave the bounds";
    m->RecalculateBounds();
    EXPECT_EQ(m->bounds().center, Vector3(5, 5, 5));
    m->SetTriangles({0, 1, 2}, 0, false);
    EXPECT_EQ(m->bounds().center, Vector3(5, 5, 5)) << "calculateBounds false keeps them";
}

TEST_F(MeshTest, BadListsAreRefusedAndLeaveTheMeshAlone) {
    auto m = Square();
    // Read after the square is complete: six refused calls in a row must leave this number where
    // it is.
    const uint64_t v = m->version();
    m->SetTriangles({0, 1, 7});             // index past the vertices
    m->SetTriangles({0, 1});                // not whole triangles
    m->SetTriangles({0, -1, 2});            // negative
    m->SetColors32({{1, 2, 3, 4}});         // wrong length
    m->SetUVs({{0, 0}, {1, 1}});            // wrong length
    // The square's triangles use indices up to 3, so a list of two vertices would leave them
    // pointing past its end.
    m->SetVertices({{0, 0, 0}, {1, 1, 1}}); // fewer than the triangles address
    EXPECT_EQ(m->version(), v);
    EXPECT_EQ(m->vertexCount(), 4);
    EXPECT_EQ(m->triangles().size(), 6u);
    // One for each of the three SetTriangles calls above.
    EXPECT_EQ(CountLogs(LogType::Error, "Failed setting triangles"), 3);
    EXPECT_GE(CountLogs(LogType::Error, "out of bounds"), 2);
    EXPECT_EQ(CountLogs(LogType::Error, "too small"), 1);
}

TEST_F(MeshTest, ChangingTheVertexCountResizesTheOtherLists) {
    auto m = Square();
    m->SetColors32(std::vector<Color32>(4, Color32(9, 9, 9, 9)));
    // Five vertices where there were four: the colour list gains one entry, opaque white, while
    // the UV list, which was never filled, gains none.
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 0}});
    ASSERT_EQ(m->colors32().size(), 5u);
    EXPECT_EQ(m->colors32()[4], Color32(255, 255, 255, 255));
    EXPECT_TRUE(m->uv().empty()) << "lists never set stay empty";
}

TEST_F(MeshTest, SkinListsAreCheckedAndFollowTheVertexCount) {
    auto m = Square();
    m->SetUVs(1, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // Bone 2 rather than 0, so that the weights set here can be told from the bone 0 that padding
    // adds later.
    m->SetBoneWeights(std::vector<BoneWeight>(4, BoneWeight{.weight0 = 1, .boneIndex0 = 2}));
    m->AddBlendShapeFrame("Puff", 100, std::vector<Vector3>(4, Vector3(0, 0, 1)), {});
    // Taken after the valid lists are in, so each refused call below is measured against a fully
    // filled mesh.
    const uint64_t v = m->version();
    struct Bad {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture. They get the mesh
        // as their argument instead.
        void (*set)(Mesh&);
        const char* error;
    };
    const Bad bad[] = {
        {"short uv2",
         [](Mesh& x) {
             x.SetUVs(1, {{0, 0}});
         },
         "uv2 is not the right size"},
        {"a third UV set", [](Mesh& x) { x.SetUVs(2, std::vector<Vector2>(4)); }, "channel 2"},
        {"short weights", [](Mesh& x) { x.SetBoneWeights({BoneWeight{}}); }, "boneWeights is not the right size"},
        {"a negative bone",
         [](Mesh& x) { x.SetBoneWeights(std::vector<BoneWeight>(4, BoneWeight{.weight0 = 1, .boneIndex0 = -1})); },
         "negative"},
        {"a negative weight", [](Mesh& x) { x.SetBoneWeights(std::vector<BoneWeight>(4, BoneWeight{.weight0 = -1})); },
         "negative"},
        {"a shape's name again", [](Mesh& x) { x.AddBlendShapeFrame("Puff", 100, std::vector<Vector3>(4), {}); },
         "no other shape has"},
        {"short deltas",
         [](Mesh& x) {
             // A name not used yet and a valid weight, so the length of the deltas, one for four
             // vertices, is the only thing wrong.
             x.AddBlendShapeFrame("Thin", 100, {{0, 0, 0}}, {});
         },
         "one per vertex"},
        {"a zero frame weight", [](Mesh& x) { x.AddBlendShapeFrame("Flat", 0, std::vector<Vector3>(4), {}); },
         "above 0"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        // Without clearing, messages from earlier rows would be counted too: "negative" is
        // expected by two rows, and each count must be exactly 1.
        logs.clear();
        b.set(*m);
        EXPECT_EQ(CountLogs(LogType::Error, b.error), 1);
        EXPECT_EQ(m->version(), v);
    }
    // A longer vertex list pads them: no UV, bone 0 at full weight, no delta.
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 0}});
    // Index 4 is the padded entry and index 3 the last one set by the test, so the checks cover
    // both the fill values and the survival of the old ones.
    ASSERT_EQ(m->uv2().size(), 5u);
    EXPECT_EQ(m->uv2()[4], Vector2(0));
    ASSERT_EQ(m->boneWeights().size(), 5u);
    EXPECT_EQ(m->boneWeights()[4].boneIndex0, 0);
    EXPECT_EQ(m->boneWeights()[4].weight0, 1.0f);
    EXPECT_EQ(m->boneWeights()[3].boneIndex0, 2);
    ASSERT_EQ(m->blendShapes()[0].deltaVertices.size(), 5u);
    EXPECT_EQ(m->blendShapes()[0].deltaVertices[4], Vector3(0));
    // Clear drops them all.
    m->Clear();
    EXPECT_TRUE(m->uv2().empty() && m->boneWeights().empty() && m->bindposes().empty());
    EXPECT_EQ(m->blendShapeCount(), 0);
}

TEST_F(MeshTest, SubMeshesKeepTheirOwnTriangles) {
    auto m = Square();
    m->SetSubMeshCount(2);
    m->SetTriangles({2, 3, 0}, 1);
    EXPECT_EQ(m->GetTriangles(0), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(m->GetTriangles(1), (std::vector<int>{2, 3, 0}));
    // triangles() joins the sub-meshes: six indices from the first and three from the second.
    EXPECT_EQ(m->triangles().size(), 9u);
    m->SetTriangles({0, 1, 2}); // replaces all sub-meshes by one
    EXPECT_EQ(m->subMeshCount(), 1);
}

TEST_F(MeshTest, SixteenBitIndicesCannotAddressBeyond65535) {
    auto m = MakeRef<Mesh>();
    m->SetVertices(std::vector<Vector3>(70000, Vector3(0)));
    // 69999 is a valid vertex here but does not fit in 16 bits, where the highest value is 65535.
    // The whole list is refused, not cut short or wrapped.
    m->SetTriangles({0, 1, 69999});
    EXPECT_TRUE(m->triangles().empty());
    // The format has to change before the triangles are set. The same list is then accepted.
    m->SetIndexFormat(IndexFormat::UInt32);
    m->SetTriangles({0, 1, 69999});
    EXPECT_EQ(m->triangles().size(), 3u);
}

TEST_F(MeshTest, RecalculateNormalsFacesTheWindingSide) {
    auto m = MakeRef<Mesh>();
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m->SetTriangles({0, 1, 2}); // clockwise seen from -z
    m->RecalculateNormals();
    ASSERT_EQ(m->normals().size(), 3u);
    // The edges from vertex 0 are (0, 1, 0) and (1, 0, 0), and their cross product is (0, 0, -1),
    // towards the side from which the winding is clockwise.
    EXPECT_TRUE(ApproximatelyEqual(m->normals()[0], Vector3(0, 0, -1)));
}

TEST_F(MeshTest, SerializeRoundTripsEveryList) {
    auto m = Square();
    m->SetName("Logo");
    m->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
    m->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->SetColors32({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {1, 2, 3, 4}});
    m->SetSubMeshCount(2);
    // Passing false keeps the bounds from Square(), so the comparison below shows that the reader
    // arrives at the same box.
    m->SetTriangles({1, 2, 3}, 1, false);
    // Both formats go through the whole round trip, because the index data and the format itself
    // must come back in each.
    for (IndexFormat f : {IndexFormat::UInt16, IndexFormat::UInt32}) {
        m->SetIndexFormat(f);
        auto bytes = m->Serialize();
        std::string error;
        auto back = Mesh::Deserialize(bytes.data(), bytes.size(), error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->name(), "Logo");
        EXPECT_EQ(back->vertices(), m->vertices());
        EXPECT_EQ(back->normals(), m->normals());
        EXPECT_EQ(back->uv(), m->uv());
        EXPECT_EQ(back->colors32(), m->colors32());
        EXPECT_EQ(back->GetTriangles(1), m->GetTriangles(1));
        EXPECT_EQ(back->indexFormat(), f);
        EXPECT_EQ(back->bounds(), m->bounds());
    }
}

TEST_F(MeshTest, AMeshFileWithoutVerticesReadsAsAnEmptyMesh) {
    for (bool twoSubMeshes : {false, true}) {
        auto empty = MakeRef<Mesh>();
        empty->SetName("Nothing");
        // Two sub-meshes with no triangles at all: their count must survive even though there is
        // no index data to go with it.
        if (twoSubMeshes) empty->SetSubMeshCount(2);
        auto bytes = empty->Serialize();
        std::string error;
        auto back = Mesh::Deserialize(bytes.data(), bytes.size(), error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->vertexCount(), 0);
        EXPECT_EQ(back->subMeshCount(), empty->subMeshCount());
        EXPECT_TRUE(back->GetTriangles(0).empty());
        EXPECT_EQ(back->name(), "Nothing");
    }
}

TEST_F(MeshTest, BadMeshFilesAreRefusedWithAReason) {
    auto good = Square()->Serialize();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Keeps the first n bytes of a good file.
    auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(n)); };
    // Overwrites the first index at byte 40 + 48 + 4 = 92. The value 4 is the smallest bad one,
    // since the vertices are 0 to 3.
    auto withIndex = [&](uint16_t value) {
        auto b = good;
        // The first index follows the header (40 bytes), 4 positions and the sub-mesh count.
        std::memcpy(&b[40 + 4 * 12 + 4], &value, 2);
        return b;
    };
    // The first sub-mesh's index count (after the header and 4 positions) says 5, and the
    // file holds exactly 5 indices.
    auto partial = good;
    const uint32_t five = 5;
    std::memcpy(&partial[40 + 4 * 12], &five, 4);
    // Removes the sixth index, bytes 102 and 103. The file's length then agrees with the count of
    // 5, so the reader cannot stop at a length check and has to notice the partial triangle.
    partial.erase(partial.begin() + 40 + 4 * 12 + 4 + 5 * 2, partial.begin() + 40 + 4 * 12 + 4 + 6 * 2);
    auto unknownFlag = good;
    unknownFlag[7] |= 0x10;
    auto trailing = good;
    trailing.push_back(0);
    auto huge = good;
    // At 12 bytes a position this asks for about 25.8 billion bytes, more than 32 bits can hold.
    // The length check must not be fooled by a wrapped product.
    uint32_t many = 0x7fffffff;
    std::memcpy(&huge[8], &many, 4);
    // The cut at 12 falls inside the 40-byte header, and the cut at 40 falls right behind it,
    // where the first position should start.
    const Case cases[] = {
        {"empty", {}, "not a mesh"},
        {"wrong magic", {'P', 'K', 'M', 'X', 1, 0}, "not a mesh"},
        {"header only", cut(12), "truncated"},
        {"cut in the vertices", cut(40), "truncated"},
        {"cut in the name", cut(good.size() - 1), "truncated"},
        {"index past the vertices", withIndex(4), "addresses vertex 4"},
        {"bytes after the end", trailing, "unexpected bytes"},
        {"a flag from a later format", unknownFlag, "unknown mesh flags"},
        {"a partial triangle", partial, "not whole triangles"},
        {"absurd vertex count", huge, "truncated"},
    };
    for (const auto& c : cases) {
        std::string error;
        // For the empty case data() may be null, with a size of 0, so the size has to be checked
        // before a byte is read.
        EXPECT_FALSE(Mesh::Deserialize(c.bytes.data(), c.bytes.size(), error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(MeshTest, TheMeshImporterReadsTheBinaryFormat) {
    auto bytes = Square()->Serialize();
    AssetImportContext ctx;
    ctx.kind = "mesh";
    ctx.path = "Assets/Art/Square.mesh";
    auto obj = AssetImporters::Import(bytes, ctx);
    auto mesh = obj.As<Mesh>();
    ASSERT_TRUE(mesh) << ctx.error;
    EXPECT_EQ(mesh->vertexCount(), 4);
    // Square() sets no name, so this one comes from the file name in ctx.path.
    EXPECT_EQ(mesh->name(), "Square");
    // Ten bytes end inside the header. The import must fail and name the asset's path in the
    // error.
    bytes.resize(10);
    EXPECT_FALSE(AssetImporters::Import(bytes, ctx));
    EXPECT_NE(ctx.error.find("Assets/Art/Square.mesh"), std::string::npos);
}
