// MeshFile: the version 2 file keeps every attribute, the skeleton and the clips with their
// events; version 1 files still read; a mesh writes version 2 when it holds what only that
// version keeps; a damaged file is refused with a reason.
#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace engine;

namespace {

// Sends mesh data through the writer and the reader and checks what returns, or damages it on the
// way and checks the reason for refusal. SkinnedQuad is the common valid sample: the tests compare
// against it, change one part of it, or alter the bytes it was written to. Mesh::Serialize and
// Mesh::Deserialize are held against the same reader, so the mesh class and the plain data form
// must agree on the format. Writing again what was read must give identical bytes.
class MeshFileTest : public engine::testing::EngineFixture {};

// A skinned quad on two bones with a blend shape and a clip with one event.
MeshFileData SkinnedQuad() {
    MeshFileData m;
    m.name = "quad";
    m.positions = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}};
    // The normals have unit length, and (0, 0.6, 0.8) has components that a 16-bit value can only
    // approximate, so the rounding is exercised too.
    m.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0.6f, 0.8f}, {0, 0, -1}};
    m.tangents = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, -1}, {0, 1, 0, 1}};
    m.uv0 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.uv1 = {{0.5f, 0.5f}, {0.25f, 0}, {0, 0.25f}, {1, 1}};
    m.colors = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {9, 8, 7, 6}};
    // Four slots per vertex. An unused slot has index 0 and weight 0, so it still names a bone
    // that exists.
    m.boneIndices = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
    // Weights are kept in 8 bits: 0.6 * 255 = 153 and 0.4 * 255 = 102, which together make exactly
    // 255.
    m.boneWeights = {{1, 0, 0, 0}, {0.6f, 0.4f, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
    m.subMeshes = {{{0, 1, 2}, "skin"}, {{2, 3, 0}, "cloth"}};
    // Centre and half size of the positions above: x 0 to 1 and y 0 to 2.
    m.bounds.center = {0.5f, 1, 0};
    m.bounds.extents = {0.5f, 1, 0};
    // One delta per vertex, for positions and then for normals. Only vertex 1 moves, by 0.1 in y.
    m.blendShapes = {
        {"smile", {{0, 0, 0}, {0, 0.1f, 0}, {0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}};
    // A parent of -1 marks a root. A parent must come earlier in the list than its children, so
    // root goes before arm.
    MeshFileBone root{"root", -1, {0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}, Matrix4x4(1.0f)};
    MeshFileBone arm{"arm",     0,
                     {0, 1, 0}, glm::angleAxis(0.5f, Vector3(0, 0, 1)),
                     {1, 1, 1}, glm::translate(Matrix4x4(1.0f), Vector3(0, -1, 0))};
    m.bones = {root, arm};
    MeshFileClip wave{"wave", 1.0f, {}, {}};
    // A rotation takes four values per key, so 3 key times go with 12 values. The position channel
    // below has one key and three values.
    wave.channels.push_back({1,
                             MeshFileChannelProperty::Rotation,
                             MeshFileInterpolation::Linear,
                             {0, 0.5f, 1},
                             {0, 0, 0, 1, 0, 0, 0.2f, 0.98f, 0, 0, 0, 1}});
    wave.channels.push_back({0, MeshFileChannelProperty::Position, MeshFileInterpolation::Step, {0}, {0, 0, 0}});
    wave.events.push_back({0.5f, "Footstep", "left", 0, 0});
    // This event sits exactly at the clip's length of 1, the latest time that is still accepted.
    wave.events.push_back({1.0f, "Shout", "3", 3, 3});
    m.clips = {wave};
    return m;
}

// Shortcut for the tests that have no use for the file's version.
bool Read(const std::vector<uint8_t>& bytes, MeshFileData& out, std::string& error) {
    return ReadMeshFile(bytes.data(), bytes.size(), out, error);
}

} // namespace

TEST_F(MeshFileTest, AVersion2FileKeepsEveryAttributeTheSkeletonAndTheClips) {
    const MeshFileData m = SkinnedQuad();
    MeshFileData back;
    std::string error;
    int version = 0;
    auto bytes = WriteMeshFile(m);
    ASSERT_TRUE(ReadMeshFile(bytes.data(), bytes.size(), back, error, &version)) << error;
    EXPECT_EQ(version, 2);
    EXPECT_EQ(back.name, "quad");
    EXPECT_EQ(back.positions, m.positions);
    EXPECT_EQ(back.uv0, m.uv0);
    EXPECT_EQ(back.uv1, m.uv1);
    EXPECT_EQ(back.boneIndices, m.boneIndices);
    ASSERT_EQ(back.normals.size(), 4u);
    ASSERT_EQ(back.tangents.size(), 4u);
    ASSERT_EQ(back.boneWeights.size(), 4u);
    for (size_t v = 0; v < 4; ++v) {
        EXPECT_EQ(back.colors[v].r, m.colors[v].r);
        EXPECT_EQ(back.colors[v].a, m.colors[v].a);
        // Normals and tangents come back from 16-bit values, so they may be off by one step of 1 /
        // 32767.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(back.normals[v][k], m.normals[v][k], 1.0f / 32767);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(back.tangents[v][k], m.tangents[v][k], 1.0f / 32767);
        float sum = 0;
        for (int k = 0; k < 4; ++k) {
            // Rounding to the nearest of 255 steps is off by half a step at most. The small extra
            // allows for float error.
            EXPECT_NEAR(back.boneWeights[v][k], m.boneWeights[v][k], 0.5f / 255 + 1e-6f);
            sum += back.boneWeights[v][k];
        }
        // The rounded weights must still add up to 1, or a skinned vertex would be scaled along
        // with its bones.
        EXPECT_NEAR(sum, 1.0f, 1e-5f);
    }
    ASSERT_EQ(back.subMeshes.size(), 2u);
    EXPECT_EQ(back.subMeshes[1].indices, (std::vector<uint32_t>{2, 3, 0}));
    EXPECT_EQ(back.subMeshes[1].material, "cloth");
    EXPECT_EQ(back.bounds.center, m.bounds.center);
    ASSERT_EQ(back.FindBlendShape("smile"), 0);
    EXPECT_EQ(back.blendShapes[0].positionDeltas, m.blendShapes[0].positionDeltas);
    ASSERT_EQ(back.FindBone("arm"), 1);
    EXPECT_EQ(back.bones[1].parent, 0);
    EXPECT_EQ(back.bones[1].localPosition, Vector3(0, 1, 0));
    // Bone poses are compared exactly: unlike normals and weights, they are not rounded in the
    // file.
    EXPECT_EQ(back.bones[1].localRotation, m.bones[1].localRotation);
    EXPECT_EQ(back.bones[1].inverseBindPose, m.bones[1].inverseBindPose);
    // An unknown name gives -1, which cannot be mistaken for the first bone at 0.
    EXPECT_EQ(back.FindBone("leg"), -1);
    ASSERT_EQ(back.FindClip("wave"), 0);
    const MeshFileClip& clip = back.clips[0];
    EXPECT_FLOAT_EQ(clip.length, 1.0f);
    ASSERT_EQ(clip.channels.size(), 2u);
    EXPECT_EQ(clip.channels[0].property, MeshFileChannelProperty::Rotation);
    EXPECT_EQ(clip.channels[0].values, m.clips[0].channels[0].values);
    EXPECT_EQ(clip.channels[1].interpolation, MeshFileInterpolation::Step);
    ASSERT_EQ(clip.events.size(), 2u);
    EXPECT_EQ(clip.events[0].name, "Footstep");
    EXPECT_EQ(clip.events[0].stringArgument, "left");
    EXPECT_FLOAT_EQ(clip.events[1].time, 1.0f);
    EXPECT_EQ(clip.events[1].intArgument, 3);
    // Written again, what was read gives the same bytes: the quantized values are stable.
    EXPECT_EQ(WriteMeshFile(back), bytes);
}

TEST_F(MeshFileTest, AVersion1FileReadsAsAMeshWithoutSkinAndMeshReadsVersion2) {
    // Holds just positions, one UV set and triangles, nothing that would make Serialize choose
    // version 2.
    auto v1 = MakeRef<Mesh>();
    v1->SetName("old");
    v1->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    v1->SetUVs({{0, 0}, {1, 0}, {0, 1}});
    v1->SetTriangles({0, 1, 2});
    MeshFileData back;
    std::string error;
    int version = 0;
    auto bytes = v1->Serialize();
    ASSERT_TRUE(ReadMeshFile(bytes.data(), bytes.size(), back, error, &version)) << error;
    EXPECT_EQ(version, 1);
    EXPECT_EQ(back.name, "old");
    EXPECT_EQ(back.positions, v1->vertices());
    EXPECT_EQ(back.uv0, v1->uv());
    EXPECT_TRUE(back.bones.empty());
    ASSERT_EQ(back.subMeshes.size(), 1u);
    EXPECT_EQ(back.subMeshes[0].indices, (std::vector<uint32_t>{0, 1, 2}));

    // The other direction: bytes written from the plain data are loaded by the mesh class.
    auto v2 = WriteMeshFile(SkinnedQuad());
    auto mesh = Mesh::Deserialize(v2.data(), v2.size(), error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(mesh->name(), "quad");
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(mesh->uv(), SkinnedQuad().uv0);
    EXPECT_EQ(mesh->normals().size(), 4u);
    // The skin comes along: the second UV set, the weights by bone, a bind pose per bone and
    // the blend shapes.
    EXPECT_EQ(mesh->uv2(), SkinnedQuad().uv1);
    ASSERT_EQ(mesh->boneWeights().size(), 4u);
    // Vertex 1 is the one shared by two bones, so it shows that each weight stays with its own
    // bone index.
    EXPECT_EQ(mesh->boneWeights()[1].boneIndex1, 1);
    EXPECT_NEAR(mesh->boneWeights()[1].weight0, 0.6f, 1.0f / 255);
    EXPECT_NEAR(mesh->boneWeights()[1].weight1, 0.4f, 1.0f / 255);
    ASSERT_EQ(mesh->bindposes().size(), 2u);
    EXPECT_EQ(mesh->bindposes()[1], SkinnedQuad().bones[1].inverseBindPose);
    ASSERT_EQ(mesh->blendShapeCount(), 1);
    EXPECT_EQ(mesh->GetBlendShapeName(0), "smile");
    EXPECT_EQ(mesh->blendShapes()[0].deltaVertices, SkinnedQuad().blendShapes[0].positionDeltas);
}

TEST_F(MeshFileTest, AMeshWithASecondUVSetASkinOrShapesSerializesAsVersion2) {
    // A plain triangle, then each of what only version 2 holds added to it alone.
    struct Case {
        const char* what;
        std::function<void(Mesh&)> add;
        int version;
    };
    // Each case gives the addition and the version it must lead to. The plain case proves that the
    // triangle alone stays at version 1, so a 2 in the others comes from the addition.
    const Case cases[] = {
        {"plain", [](Mesh&) {}, 1},
        {"second UV set",
         [](Mesh& m) {
             m.SetUVs(1, {{0.5f, 0.5f}, {0.25f, 0}, {1, 1}});
         },
         2},
        {"skin",
         [](Mesh& m) {
             // Four weights, then four bone indices. Vertex 1 is split 0.6 and 0.4 between bones 0
             // and 1, and vertex 2 hangs wholly on bone 1, which is why two bind poses follow.
             m.SetBoneWeights({{1, 0, 0, 0, 0, 0, 0, 0}, {0.6f, 0.4f, 0, 0, 0, 1, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0}});
             m.SetBindposes({Matrix4x4(1.0f), glm::translate(Matrix4x4(1.0f), Vector3(0, -1, 0))});
         },
         2},
        {"blend shape at weight 50",
         [](Mesh& m) {
             // The empty last list gives the frame no normal deltas.
             m.AddBlendShapeFrame("smile", 50, {{0, 0, 0}, {0, 0.1f, 0}, {0, 0, 0}}, {});
         },
         2},
    };
    for (const Case& c : cases) {
        auto mesh = MakeRef<Mesh>();
        mesh->SetName("tri");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0.6f, -0.8f}});
        mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}});
        mesh->SetTriangles({0, 1, 2});
        // Runs after the three vertices are set, because each addition carries one entry per
        // vertex.
        c.add(*mesh);
        const std::vector<uint8_t> bytes = mesh->Serialize();
        MeshFileData file;
        std::string error;
        int version = 0;
        ASSERT_TRUE(ReadMeshFile(bytes.data(), bytes.size(), file, error, &version)) << c.what << ": " << error;
        EXPECT_EQ(version, c.version) << c.what;
        auto back = Mesh::Deserialize(bytes.data(), bytes.size(), error);
        ASSERT_TRUE(back) << c.what << ": " << error;
        // Everything comes back, normals to 16 bits and weights to 8.
        EXPECT_EQ(back->name(), "tri") << c.what;
        EXPECT_EQ(back->vertices(), mesh->vertices()) << c.what;
        EXPECT_EQ(back->uv(), mesh->uv()) << c.what;
        EXPECT_EQ(back->uv2(), mesh->uv2()) << c.what;
        EXPECT_EQ(back->GetTriangles(0), mesh->GetTriangles(0)) << c.what;
        EXPECT_EQ(back->bounds(), mesh->bounds()) << c.what;
        EXPECT_EQ(back->bindposes(), mesh->bindposes()) << c.what;
        ASSERT_EQ(back->normals().size(), 3u) << c.what;
        for (size_t v = 0; v < 3; ++v)
            EXPECT_NEAR(glm::length(back->normals()[v] - mesh->normals()[v]), 0, 1e-4f) << c.what;
        // The sizes must match before the loop indexes both lists. Without a skin both are empty,
        // and the loop does nothing.
        ASSERT_EQ(back->boneWeights().size(), mesh->boneWeights().size()) << c.what;
        for (size_t v = 0; v < back->boneWeights().size(); ++v) {
            EXPECT_NEAR(back->boneWeights()[v].weight1, mesh->boneWeights()[v].weight1, 1.0f / 255) << c.what;
            EXPECT_EQ(back->boneWeights()[v].boneIndex1, mesh->boneWeights()[v].boneIndex1) << c.what;
        }
        ASSERT_EQ(back->blendShapeCount(), mesh->blendShapeCount()) << c.what;
        if (back->blendShapeCount() == 1) {
            // Kept at full weight: twice the deltas of a frame at 50.
            EXPECT_EQ(back->blendShapes()[0].frameWeight, 100.0f);
            // The frame moved vertex 1 by 0.1 at weight 50, so at weight 100 it moves by 0.1 * 100
            // / 50 = 0.2.
            EXPECT_NEAR(back->blendShapes()[0].deltaVertices[1].y, 0.2f, 1e-6f);
        }
        // Written again, what was read gives the same bytes.
        EXPECT_EQ(back->Serialize(), bytes) << c.what;
    }
}

TEST_F(MeshFileTest, EveryShortenedOrLengthenedFileIsRefusedWithAReason) {
    auto bytes = WriteMeshFile(SkinnedQuad());
    MeshFileData out;
    std::string error;
    // Cuts the file at every possible length, from empty to one byte short, so the end falls
    // inside each field once. No cut may pass as a complete mesh.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        EXPECT_FALSE(Read(part, out, error)) << cut;
        EXPECT_FALSE(error.empty()) << cut;
    }
    // One byte too many is refused as well: the reader must end exactly at the end of the data.
    bytes.push_back(0);
    EXPECT_FALSE(Read(bytes, out, error));
    EXPECT_EQ(error, "unexpected bytes after the mesh");
}

TEST_F(MeshFileTest, InconsistentContentIsRefusedWithItsReason) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The damage is done to the data before it is written, so the writer must put it out as it is
    // and the refusal must come from the reader.
    struct Case {
        const char* what;
        std::function<void(MeshFileData&)> damage;
        const char* reason;
    };
    // Four vertices allow indices 0 to 3, so 4 is the first bad one, and bone 2 of 2 is the same
    // edge for bones. With a clip length of -1 the keys lie outside the clip as well, yet the
    // length is the expected reason, so it has to be checked before the key times.
    const Case cases[] = {
        {"index past the vertices", [](MeshFileData& m) { m.subMeshes[0].indices[1] = 4; },
         "an index addresses vertex 4 of 4"},
        {"partial triangle", [](MeshFileData& m) { m.subMeshes[0].indices.push_back(0); },
         "a sub-mesh has 4 indices, not whole triangles"},
        {"parent after the bone", [](MeshFileData& m) { m.bones[0].parent = 1; },
         "bone 'root' has parent 1, not a bone before it"},
        {"two bones of one name", [](MeshFileData& m) { m.bones[1].name = "root"; }, "two bones are named 'root'"},
        {"bone without a name", [](MeshFileData& m) { m.bones[1].name.clear(); }, "bone 1 has no name"},
        {"vertex on a missing bone", [](MeshFileData& m) { m.boneIndices[2][0] = 2; },
         "a vertex is bound to bone 2 of 2"},
        {"channel on a missing bone", [](MeshFileData& m) { m.clips[0].channels[0].bone = 7; },
         "clip 'wave' animates bone 7 of 2"},
        {"keys out of order",
         [](MeshFileData& m) {
             // Still three keys for twelve values, so the order, 0.7 before 0.6, is the only thing
             // wrong.
             m.clips[0].channels[0].times = {0, 0.7f, 0.6f};
         },
         "clip 'wave' has key times out of order or outside the clip"},
        {"key after the end",
         [](MeshFileData& m) {
             // The times rise as they should, but 1.5 is past the clip's length of 1.
             m.clips[0].channels[0].times = {0, 0.5f, 1.5f};
         },
         "clip 'wave' has key times out of order or outside the clip"},
        {"event after the end", [](MeshFileData& m) { m.clips[0].events[1].time = 2; },
         "event 'Shout' of clip 'wave' is outside the clip"},
        {"event without a name", [](MeshFileData& m) { m.clips[0].events[0].name.clear(); },
         "an event of clip 'wave' has no name"},
        {"negative clip length", [](MeshFileData& m) { m.clips[0].length = -1; }, "clip 'wave' has a negative length"},
        {"not a number in positions", [nan](MeshFileData& m) { m.positions[3].y = nan; },
         "a non-finite number in positions"},
        {"infinite bind pose", [](MeshFileData& m) { m.bones[1].inverseBindPose[3][0] = INFINITY; },
         "a non-finite number in bone pose"},
    };
    for (const Case& c : cases) {
        // A new sample for each case keeps one case's damage out of the next.
        MeshFileData m = SkinnedQuad(), out;
        c.damage(m);
        std::string error;
        auto bytes = WriteMeshFile(m);
        EXPECT_FALSE(Read(bytes, out, error)) << c.what;
        // The whole message is compared, so a refusal for some other reason fails the test.
        EXPECT_EQ(error, c.reason) << c.what;
    }
}

TEST_F(MeshFileTest, ForeignHeadersAreRefusedWithTheirReason) {
    auto bytes = WriteMeshFile(SkinnedQuad());
    struct Case {
        size_t at;
        uint8_t value;
        const char* reason;
    };
    // Each case overwrites one header byte. Byte 7 is the high byte of the flags: 0x80 there gives
    // 0x803F, which is 32831, with the 63 in the low byte coming from the sample itself. Changes
    // at 8, 15 and 19 announce more vertices, sub-meshes or blend shapes than the file holds, so
    // reading runs out of data in that section.
    const Case cases[] = {
        {0, 'X', "not a mesh file"},           {4, 3, "unknown mesh format version 3"},
        {7, 0x80, "unknown mesh flags 32831"}, {8, 0xFF, "truncated vertex data"},
        {15, 0x7F, "truncated sub-meshes"},    {19, 0x7F, "truncated blend shapes"},
    };
    for (const Case& c : cases) {
        // Works on a copy, so the file differs from the valid one in a single byte and keeps its
        // length.
        auto damaged = bytes;
        damaged[c.at] = c.value;
        MeshFileData out;
        std::string error;
        EXPECT_FALSE(Read(damaged, out, error)) << c.at;
        EXPECT_EQ(error, c.reason) << c.at;
    }
}
