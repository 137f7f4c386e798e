// GltfModel's change of space: a small glTF written here (a skinned tetrahedron with a vertex at
// +X, a bone turned about +Y, a clip and texture coordinates) comes out in the engine's space:
// mirrored across X, its rotations turned the other way, its bind poses and keys alike, its
// triangles wound so that they face out by the engine's rule, V counted from the bottom.
#include "engine/render/MeshFile.h"
#include "engine/testing/TempDir.h"
#include "tools/content_build/GltfModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <fstream>

using namespace engine;
using namespace pipkin::content;
using nlohmann::json;

namespace {

// Builds a binary glTF: accessors over one buffer, then the JSON and the buffer as GLB chunks.
class GlbWriter {
public:
    // Appends the values and returns the accessor's index.
    int Add(const std::vector<float>& values, const char* type, int components) {
        return AddBytes(values.data(), values.size() * sizeof(float), 5126, values.size() / size_t(components), type);
    }
    int AddIndices(const std::vector<uint16_t>& indices) {
        return AddBytes(indices.data(), indices.size() * sizeof(uint16_t), 5123, indices.size(), "SCALAR");
    }
    int AddJoints(const std::vector<uint8_t>& joints) {
        return AddBytes(joints.data(), joints.size(), 5121, joints.size() / 4, "VEC4");
    }
    json gltf = json::object();

    void Write(const std::filesystem::path& path) {
        gltf["asset"] = json::object({{"version", "2.0"}});
        gltf["buffers"] = json::array({json::object({{"byteLength", m_Bin.size()}})});
        std::string text = gltf.dump();
        while (text.size() % 4) text += ' ';
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        out.write("glTF", 4);
        u32(2);
        u32(static_cast<uint32_t>(12 + 8 + text.size() + 8 + m_Bin.size()));
        u32(static_cast<uint32_t>(text.size()));
        u32(0x4E4F534A);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        u32(static_cast<uint32_t>(m_Bin.size()));
        u32(0x004E4942);
        out.write(reinterpret_cast<const char*>(m_Bin.data()), static_cast<std::streamsize>(m_Bin.size()));
    }

private:
    int AddBytes(const void* data, size_t size, int componentType, size_t count, const char* type) {
        const size_t offset = m_Bin.size();
        m_Bin.resize(offset + size);
        std::memcpy(m_Bin.data() + offset, data, size);
        while (m_Bin.size() % 4) m_Bin.push_back(0);
        gltf["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", size}});
        gltf["accessors"].push_back({{"bufferView", gltf["bufferViews"].size() - 1},
                                     {"componentType", componentType},
                                     {"count", count},
                                     {"type", type}});
        return static_cast<int>(gltf["accessors"].size() - 1);
    }
    std::vector<uint8_t> m_Bin;
};

const float kHalf = std::sqrt(0.5f);

// Corners at the origin, +X, +Y and +Z; each triangle counter-clockwise seen from outside, as
// glTF winds front faces. Bone "Arm" sits at +X turned a quarter about +Y (its forward towards
// glTF's +X) and holds the +X corner; the clip "Turn" moves it and ends turned a quarter about +Z
// (glTF's +X towards +Y).
void WriteTetrahedron(const std::filesystem::path& path) {
    GlbWriter w;
    const std::vector<float> positions = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<float> normals;
    for (size_t v = 0; v < 4; ++v) {
        Vector3 n = glm::normalize(Vector3(positions[v * 3], positions[v * 3 + 1], positions[v * 3 + 2]) - 0.25f);
        normals.insert(normals.end(), {n.x, n.y, n.z});
    }
    json attributes = {
        {"POSITION", w.Add(positions, "VEC3", 3)},
        {"NORMAL", w.Add(normals, "VEC3", 3)},
        {"TANGENT", w.Add({1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1}, "VEC4", 4)},
        {"TEXCOORD_0", w.Add({0, 0, 0.25f, 0.1f, 0, 1, 1, 1}, "VEC2", 2)},
        {"JOINTS_0", w.AddJoints({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"WEIGHTS_0", w.Add({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4", 4)},
    };
    w.gltf["accessors"][attributes["POSITION"].get<int>()]["min"] = json::array({0, 0, 0});
    w.gltf["accessors"][attributes["POSITION"].get<int>()]["max"] = json::array({1, 1, 1});
    const int indices = w.AddIndices({0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3});
    w.gltf["meshes"] = json::array({json::object(
        {{"primitives", json::array({json::object({{"attributes", attributes}, {"indices", indices}})})}})});
    // The arm's world pose is a move to +X after the quarter turn; its inverse bind undoes both.
    const Matrix4x4 armWorld =
        glm::translate(Matrix4x4(1), Vector3(1, 0, 0)) * glm::mat4_cast(Quaternion(kHalf, 0, kHalf, 0));
    const Matrix4x4 armInverse = glm::inverse(armWorld);
    std::vector<float> binds(16, 0);
    for (int i = 0; i < 4; ++i) binds[size_t(i * 5)] = 1;
    for (int c = 0; c < 16; ++c) binds.push_back((&armInverse[0][0])[c]);
    const int bindAccessor = w.Add(binds, "MAT4", 16);
    w.gltf["nodes"] = json::array({
        json::object({{"name", "Body"}, {"mesh", 0}, {"skin", 0}}),
        json::object({{"name", "Root"}, {"children", json::array({2})}}),
        json::object({{"name", "Arm"},
                      {"translation", json::array({1, 0, 0})},
                      {"rotation", json::array({0, kHalf, 0, kHalf})}}),
    });
    w.gltf["skins"] =
        json::array({json::object({{"joints", json::array({1, 2})}, {"inverseBindMatrices", bindAccessor}})});
    const int times = w.Add({0, 1}, "SCALAR", 1);
    const int moves = w.Add({1, 0, 0, 2, 0, 3}, "VEC3", 3);
    const int turns = w.Add({0, kHalf, 0, kHalf, 0, 0, kHalf, kHalf}, "VEC4", 4);
    w.gltf["animations"] = json::array({json::object({
        {"name", "Turn"},
        {"samplers", json::array({json::object({{"input", times}, {"output", moves}}),
                                  json::object({{"input", times}, {"output", turns}})})},
        {"channels", json::array({json::object({{"sampler", 0}, {"target", {{"node", 2}, {"path", "translation"}}}}),
                                  json::object({{"sampler", 1}, {"target", {{"node", 2}, {"path", "rotation"}}}})})},
    })});
    w.gltf["scenes"] = json::array({json::object({{"nodes", json::array({0, 1})}})});
    w.gltf["scene"] = 0;
    w.Write(path);
}

// The bone's pose in the mesh's space from its rest pose and its parents'.
Matrix4x4 BoneWorld(const MeshFileData& m, int bone) {
    Matrix4x4 world(1);
    for (int b = bone; b >= 0; b = m.bones[size_t(b)].parent) {
        const MeshFileBone& bb = m.bones[size_t(b)];
        world = glm::translate(Matrix4x4(1), bb.localPosition) * glm::mat4_cast(bb.localRotation) *
                glm::scale(Matrix4x4(1), bb.localScale) * world;
    }
    return world;
}

} // namespace

TEST(GltfModelTest, AModelComesOutInTheEnginesSpace) {
    engine::testing::TempDir dir("gltf-model");
    WriteTetrahedron(dir / "tetra.glb");
    GltfModel model;
    std::string error;
    ASSERT_TRUE(ConvertGltfModel(dir / "tetra.glb", model, error)) << error;
    const MeshFileData& m = model.full;
    ASSERT_EQ(m.positions.size(), 4u);
    ASSERT_EQ(m.bones.size(), 2u);
    const int arm = m.FindBone("Arm");
    ASSERT_GE(arm, 0);

    // Each corner by where glTF had it: position, normal, tangent, UV and bone, as the engine expects.
    struct Corner {
        Vector3 gltf, engine;
        Vector2 uv;
        int bone;
    };
    const Corner corners[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 1}, 0},
        {{1, 0, 0}, {-1, 0, 0}, {0.25f, 0.9f}, arm},
        {{0, 1, 0}, {0, 1, 0}, {0, 0}, 0},
        {{0, 0, 1}, {0, 0, 1}, {1, 0}, 0},
    };
    const Vector3 centre(-0.25f, 0.25f, 0.25f);
    for (const Corner& c : corners) {
        size_t v = 0;
        while (v < m.positions.size() && glm::length(m.positions[v] - c.engine) > 1e-6f) ++v;
        ASSERT_LT(v, m.positions.size()) << "no corner at the mirror of glTF's " << c.gltf.x << c.gltf.y << c.gltf.z;
        EXPECT_NEAR(glm::length(m.normals[v] - glm::normalize(c.engine - centre)), 0, 1e-3f) << v;
        EXPECT_NEAR(glm::length(m.tangents[v] - Vector4(-1, 0, 0, -1)), 0, 1e-3f) << v;
        EXPECT_NEAR(glm::length(m.uv0[v] - c.uv), 0, 1e-6f) << v;
        EXPECT_EQ(m.boneIndices[v][0], c.bone) << v;
    }

    // Every triangle faces out by the engine's rule: (b - a) x (c - a) along the outward side.
    size_t triangles = 0;
    for (const auto& sm : m.subMeshes)
        for (size_t i = 0; i + 2 < sm.indices.size(); i += 3, ++triangles) {
            const Vector3 a = m.positions[sm.indices[i]], b = m.positions[sm.indices[i + 1]],
                          c = m.positions[sm.indices[i + 2]];
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre), 0) << "triangle " << i / 3;
        }
    EXPECT_EQ(triangles, 4u);

    // The arm stands at -X, its forward turned towards the model's left (-X here), and its
    // inverse bind still undoes its pose.
    const MeshFileBone& bone = m.bones[size_t(arm)];
    EXPECT_NEAR(glm::length(bone.localPosition - Vector3(-1, 0, 0)), 0, 1e-6f);
    EXPECT_NEAR(glm::length(bone.localRotation * Vector3(0, 0, 1) - Vector3(-1, 0, 0)), 0, 1e-5f);
    const Matrix4x4 undone = bone.inverseBindPose * BoneWorld(m, arm);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(undone[c][r], c == r ? 1.0f : 0.0f, 1e-5f) << c << r;

    // The clip's keys alike: X of each move changes sign, and the last turn takes the mirror
    // of glTF's +X (-X) towards +Y; the first is the rest pose.
    ASSERT_EQ(m.clips.size(), 1u);
    ASSERT_EQ(m.clips[0].channels.size(), 2u);
    for (const MeshFileChannel& ch : m.clips[0].channels) {
        ASSERT_EQ(ch.times.size(), 2u);
        if (ch.property == MeshFileChannelProperty::Position) {
            EXPECT_EQ(ch.values, (std::vector<float>{-1, 0, 0, -2, 0, 3}));
        } else {
            ASSERT_EQ(ch.property, MeshFileChannelProperty::Rotation);
            const Quaternion first(ch.values[3], ch.values[0], ch.values[1], ch.values[2]);
            EXPECT_NEAR(std::abs(glm::dot(first, bone.localRotation)), 1, 1e-5f);
            const Quaternion last(ch.values[7], ch.values[4], ch.values[5], ch.values[6]);
            EXPECT_NEAR(glm::length(last * Vector3(-1, 0, 0) - Vector3(0, 1, 0)), 0, 1e-5f);
        }
    }
}
