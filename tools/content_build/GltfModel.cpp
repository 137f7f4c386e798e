// GltfModel: glTF accessors into the mesh file's lists, then meshoptimizer over the result.
#include "tools/content_build/GltfModel.h"

#include <meshoptimizer.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace pipkin::content {

namespace {

// Component `c` of element `i` of an accessor as a float, normalised integers scaled to 0..1 or -1..1.
class GltfAccessorView {
public:
    // Each early return leaves m_Data null, so ok() turns false and count() gives zero. Get() has
    // no checks of its own: call it after ok(), with i below count() and c below components().
    GltfAccessorView(const tinygltf::Model& model, int index) {
        if (index < 0 || index >= static_cast<int>(model.accessors.size())) return;
        m_Accessor = &model.accessors[index];
        if (m_Accessor->bufferView < 0 || m_Accessor->bufferView >= static_cast<int>(model.bufferViews.size())) return;
        const auto& view = model.bufferViews[m_Accessor->bufferView];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) return;
        const auto& buffer = model.buffers[view.buffer];
        m_Components = tinygltf::GetNumComponentsInType(m_Accessor->type);
        m_Size = tinygltf::GetComponentSizeInBytes(m_Accessor->componentType);
        // ByteStride yields the buffer view's own stride, or the packed element size where the
        // view gives none, and a negative value for a layout it rejects, which the next test
        // catches.
        m_Stride = m_Accessor->ByteStride(view);
        if (m_Components <= 0 || m_Size <= 0 || m_Stride <= 0) return;
        const size_t begin = view.byteOffset + m_Accessor->byteOffset;
        // The last element needs its components but not the padding after them, or interleaved
        // data ending at the buffer's end would be refused. Ten float triples at stride 32 need 9
        // * 32 + 12 = 300 bytes. Zero elements are handled apart because count - 1 would wrap.
        const size_t need = m_Accessor->count == 0 ? 0 : (m_Accessor->count - 1) * m_Stride + m_Components * m_Size;
        // Comparing with the bytes left after begin, rather than adding begin and need, keeps a
        // huge need from wrapping round to a small sum.
        if (begin > buffer.data.size() || need > buffer.data.size() - begin) return;
        m_Data = buffer.data.data() + begin;
    }
    bool ok() const { return m_Data != nullptr; }
    size_t count() const { return ok() ? m_Accessor->count : 0; }
    int components() const { return m_Components; }
    // The result is a double because 32-bit indices are read through here too, and a float cannot
    // hold every integer above 16777216.
    double Get(size_t i, int c) const {
        const unsigned char* p = m_Data + i * m_Stride + size_t(c) * m_Size;
        const bool norm = m_Accessor->normalized;
        switch (m_Accessor->componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return norm ? Load<uint8_t>(p) / 255.0 : Load<uint8_t>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return norm ? Load<uint16_t>(p) / 65535.0 : Load<uint16_t>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<uint32_t>(p);
        // Signed types have one more negative value than positive: -128 / 127 is about -1.008, so
        // it is clamped to -1.
        case TINYGLTF_COMPONENT_TYPE_BYTE: return norm ? std::max(-1.0, Load<int8_t>(p) / 127.0) : Load<int8_t>(p);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return norm ? std::max(-1.0, Load<int16_t>(p) / 32767.0) : Load<int16_t>(p);
        default: return 0;
        }
    }

private:
    // Copies the bytes instead of casting the pointer, since an element at an arbitrary offset and
    // stride need not be aligned for T. The bytes are taken in the host's order, while glTF stores
    // little-endian.
    template <class T>
    static T Load(const unsigned char* p) {
        T v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    // Both pointers lead into the model given to the constructor, so it must outlive the view and
    // its buffers must not be resized meanwhile.
    const tinygltf::Accessor* m_Accessor = nullptr;
    const unsigned char* m_Data = nullptr;
    int m_Components = 0, m_Size = 0, m_Stride = 0;
};

// Copies the first N components of an attribute into out[base..base+count). A missing attribute
// succeeds and leaves out as it was, so a list may end up shorter than the positions; ReadMesh
// evens that out at the end. An attribute that is present but has another count or too few
// components is an error.
template <class T, int N>
bool ReadAttribute(const tinygltf::Model& model, const tinygltf::Primitive& prim, const char* name, size_t base,
                   size_t count, std::vector<T>& out, std::string& error) {
    auto it = prim.attributes.find(name);
    if (it == prim.attributes.end()) return true;
    GltfAccessorView view(model, it->second);
    if (!view.ok() || view.count() != count || view.components() < N) {
        error = std::string("the attribute ") + name + " does not match the positions";
        return false;
    }
    // Resizing to base + count also fills the places of earlier primitives that lacked this
    // attribute, which keeps element i of each list on vertex i.
    out.resize(base + count);
    for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < N; ++c) out[base + i][c] = static_cast<float>(view.Get(i, c));
    return true;
}

// Returns the first node having both a mesh and a skin, else the first with a mesh, else -1. The
// node is returned rather than the mesh because the skin index is stored on the node.
int FindSkinnedMeshNode(const tinygltf::Model& model) {
    int first = -1;
    for (size_t n = 0; n < model.nodes.size(); ++n) {
        if (model.nodes[n].mesh < 0) continue;
        if (model.nodes[n].skin >= 0) return static_cast<int>(n);
        if (first < 0) first = static_cast<int>(n);
    }
    return first;
}

// Joins the triangle primitives into one shared vertex list with a sub-mesh for each. Bone indices
// leave here as the skin's joint numbers and coordinates as glTF's; ReadSkeleton and ToEngineSpace
// convert them later.
bool ReadMesh(const tinygltf::Model& model, const tinygltf::Mesh& mesh, engine::MeshFileData& out, std::string& error) {
    std::vector<std::array<float, 4>> colors, joints;
    std::vector<std::string> targetNames;
    // glTF has no field for morph target names; by convention exporters put them in the mesh's
    // extras, in target order.
    if (mesh.extras.Has("targetNames"))
        for (size_t t = 0; t < mesh.extras.Get("targetNames").ArrayLen(); ++t)
            targetNames.push_back(mesh.extras.Get("targetNames").Get(static_cast<int>(t)).Get<std::string>());
    for (const tinygltf::Primitive& prim : mesh.primitives) {
        if (prim.mode != TINYGLTF_MODE_TRIANGLES) continue;
        auto pos = prim.attributes.find("POSITION");
        if (pos == prim.attributes.end()) continue;
        GltfAccessorView positions(model, pos->second);
        if (!positions.ok() || positions.components() != 3) {
            error = "unreadable positions";
            return false;
        }
        // base is the number of vertices from earlier primitives. It must be taken before the
        // reads below, as the first of them makes out.positions longer.
        const size_t base = out.positions.size(), n = positions.count();
        if (!ReadAttribute<engine::Vector3, 3>(model, prim, "POSITION", base, n, out.positions, error) ||
            !ReadAttribute<engine::Vector3, 3>(model, prim, "NORMAL", base, n, out.normals, error) ||
            !ReadAttribute<engine::Vector4, 4>(model, prim, "TANGENT", base, n, out.tangents, error) ||
            !ReadAttribute<engine::Vector2, 2>(model, prim, "TEXCOORD_0", base, n, out.uv0, error) ||
            !ReadAttribute<engine::Vector2, 2>(model, prim, "TEXCOORD_1", base, n, out.uv1, error) ||
            !ReadAttribute<std::array<float, 4>, 4>(model, prim, "JOINTS_0", base, n, joints, error) ||
            !ReadAttribute<std::array<float, 4>, 4>(model, prim, "WEIGHTS_0", base, n, out.boneWeights, error))
            return false;
        // Colours may be RGB or RGBA; alpha defaults to opaque.
        auto col = prim.attributes.find("COLOR_0");
        if (col != prim.attributes.end()) {
            GltfAccessorView view(model, col->second);
            if (view.ok() && view.count() == n) {
                colors.resize(base + n);
                for (size_t i = 0; i < n; ++i)
                    for (int c = 0; c < 4; ++c)
                        colors[base + i][c] = c < view.components() ? float(view.Get(i, c)) : 1.0f;
            }
        }
        for (size_t t = 0; t < prim.targets.size(); ++t) {
            // Target t of each primitive feeds the same blend shape t. The first primitive to have
            // that target creates the shape, named from the extras or, for t = 2 without a name,
            // "Shape2".
            if (out.blendShapes.size() <= t)
                out.blendShapes.push_back(
                    {t < targetNames.size() ? targetNames[t] : "Shape" + std::to_string(t), {}, {}});
            auto& shape = out.blendShapes[t];
            auto read = [&](const char* name, std::vector<engine::Vector3>& deltas) {
                // Done before the lookup so that a target without this attribute, or with one that
                // cannot be read, still gets zero deltas for its vertices. Earlier primitives
                // without the target get zeros from the same resize.
                deltas.resize(base + n, engine::Vector3(0));
                auto it = prim.targets[t].find(name);
                if (it == prim.targets[t].end()) return;
                GltfAccessorView view(model, it->second);
                if (!view.ok() || view.count() != n) return;
                for (size_t i = 0; i < n; ++i)
                    for (int c = 0; c < 3; ++c) deltas[base + i][c] = float(view.Get(i, c));
            };
            read("POSITION", shape.positionDeltas);
            read("NORMAL", shape.normalDeltas);
        }
        engine::MeshFileSubMesh sub;
        if (prim.material >= 0 && prim.material < static_cast<int>(model.materials.size()))
            sub.material = model.materials[prim.material].name;
        // A primitive without indices has -1 here, which gives a view that is not ok. That is an
        // error only when an index accessor was named; otherwise the vertices are drawn in order.
        GltfAccessorView indices(model, prim.indices);
        if (prim.indices >= 0 && !indices.ok()) {
            error = "unreadable indices";
            return false;
        }
        const size_t count = prim.indices >= 0 ? indices.count() : n;
        // An incomplete last triangle is dropped: 8 indices give 8 - 8 % 3 = 6.
        for (size_t i = 0; i < count - count % 3; ++i) {
            size_t v = prim.indices >= 0 ? size_t(indices.Get(i, 0)) : i;
            // Indices count from the primitive's own first vertex, so the check is against n,
            // before base is added. With base 100, index 5 becomes 105; an index past n would
            // otherwise land silently in the next primitive's vertices.
            if (v >= n) {
                error = "an index past the vertices";
                return false;
            }
            sub.indices.push_back(static_cast<uint32_t>(base + v));
        }
        out.subMeshes.push_back(std::move(sub));
    }
    // Reached with no positions when each primitive was skipped, for example in a mesh made of
    // lines or points.
    if (out.positions.empty()) {
        error = "the mesh has no triangles";
        return false;
    }
    const size_t n = out.positions.size();
    // A list falls short when the last primitives lack its attribute. After these lines each one
    // is either empty, meaning the mesh does not have it, or n long, as Remap needs.
    if (!out.normals.empty()) out.normals.resize(n);
    if (!out.tangents.empty()) out.tangents.resize(n);
    if (!out.uv0.empty()) out.uv0.resize(n);
    if (!out.uv1.empty()) out.uv1.resize(n);
    // Clamping comes first because float colours may exceed 1 and would overflow the byte.
    // Rounding is to nearest: 0.5 * 255 = 127.5 becomes 128.
    for (const auto& c : colors)
        out.colors.push_back({static_cast<uint8_t>(std::lround(std::clamp(c[0], 0.f, 1.f) * 255)),
                              static_cast<uint8_t>(std::lround(std::clamp(c[1], 0.f, 1.f) * 255)),
                              static_cast<uint8_t>(std::lround(std::clamp(c[2], 0.f, 1.f) * 255)),
                              static_cast<uint8_t>(std::lround(std::clamp(c[3], 0.f, 1.f) * 255))});
    if (!out.colors.empty()) out.colors.resize(n, {255, 255, 255, 255});
    // Skinning is kept only when joints and weights both reach the last vertex; otherwise both
    // lists stay empty. ReadSkeleton then has no indices to convert and the mesh is rigid.
    if (!joints.empty() && out.boneWeights.size() == joints.size() && joints.size() == n) {
        for (const auto& j : joints)
            out.boneIndices.push_back({uint16_t(j[0]), uint16_t(j[1]), uint16_t(j[2]), uint16_t(j[3])});
    } else {
        out.boneWeights.clear();
    }
    return true;
}

// The skin's joints as bones, parents first; `order[k]` is the skin's joint index of bone k.
bool ReadSkeleton(const tinygltf::Model& model, const tinygltf::Skin& skin, engine::MeshFileData& out,
                  std::map<int, int>& boneOfNode, std::string& error) {
    // glTF nodes list their children only, so the links are turned round here to allow walking
    // upwards.
    std::map<int, int> parentOf;
    for (size_t n = 0; n < model.nodes.size(); ++n)
        for (int c : model.nodes[n].children) parentOf[c] = static_cast<int>(n);
    std::map<int, int> jointOfNode;
    for (size_t j = 0; j < skin.joints.size(); ++j) jointOfNode[skin.joints[j]] = static_cast<int>(j);
    // Finds the nearest ancestor that is a joint of this skin, passing over plain nodes in
    // between, or -1 for a root bone.
    auto jointParent = [&](int node) {
        for (auto it = parentOf.find(node); it != parentOf.end(); it = parentOf.find(it->second))
            if (jointOfNode.count(it->second)) return it->second;
        return -1;
    };
    // Inverse bind matrices are optional in glTF. Without them the view is not ok and the bones
    // keep the default inverseBindPose.
    GltfAccessorView ibm(model, skin.inverseBindMatrices);
    std::vector<int> order;
    std::vector<bool> placed(skin.joints.size(), false);
    // Each pass places the joints whose parent is already placed. For joints {hand, arm, root},
    // with hand under arm under root, the first pass places root, the second arm and the third
    // hand, so order becomes {2, 1, 0}. Joints listed parents first are done in one pass.
    while (order.size() < skin.joints.size()) {
        const size_t before = order.size();
        for (size_t j = 0; j < skin.joints.size(); ++j) {
            if (placed[j]) continue;
            int p = jointParent(skin.joints[j]);
            if (p >= 0 && !placed[jointOfNode[p]]) continue;
            placed[j] = true;
            order.push_back(static_cast<int>(j));
            boneOfNode[skin.joints[j]] = static_cast<int>(order.size() - 1);
        }
        // A pass that places nothing means the remaining joints wait for each other; without this
        // exit the outer loop would never end.
        if (order.size() == before) {
            error = "the skin's joints form a loop";
            return false;
        }
    }
    // The inverse of order: it leads from the skin's joint number, as the vertices store it, to
    // the bone number.
    std::vector<int> boneOfJoint(skin.joints.size());
    for (size_t k = 0; k < order.size(); ++k) {
        const int j = order[k];
        boneOfJoint[j] = static_cast<int>(k);
        const tinygltf::Node& node = model.nodes[skin.joints[j]];
        engine::MeshFileBone bone;
        bone.name = node.name.empty() ? "Bone" + std::to_string(k) : node.name;
        int p = jointParent(skin.joints[j]);
        // Parents come first in order, so boneOfNode already holds the parent's number and
        // bone.parent is always below k.
        bone.parent = p < 0 ? -1 : boneOfNode[p];
        if (node.translation.size() == 3)
            bone.localPosition = {node.translation[0], node.translation[1], node.translation[2]};
        // glTF stores a quaternion as x, y, z, w, while this constructor takes w first: {0, 0, 0,
        // 1} becomes Quaternion(1, 0, 0, 0).
        if (node.rotation.size() == 4)
            bone.localRotation = engine::Quaternion(float(node.rotation[3]), float(node.rotation[0]),
                                                    float(node.rotation[1]), float(node.rotation[2]));
        if (node.scale.size() == 3) bone.localScale = {node.scale[0], node.scale[1], node.scale[2]};
        // The matrices follow the skin's joint order, hence j and not k. Both sides keep them
        // column by column, so the 16 values are copied straight across.
        if (ibm.ok() && ibm.count() > size_t(j) && ibm.components() == 16)
            for (int c = 0; c < 16; ++c) (&bone.inverseBindPose[0][0])[c] = float(ibm.Get(j, c));
        out.bones.push_back(bone);
    }
    // Vertices still name joints in the skin's order and are renumbered to match out.bones. With
    // order {2, 1, 0}, a vertex on joint 0 moves to bone 2. The range check applies to all four
    // slots, including those whose weight is zero.
    for (auto& bi : out.boneIndices)
        for (auto& b : bi) {
            if (b >= boneOfJoint.size()) {
                error = "a vertex is bound to a joint the skin does not have";
                return false;
            }
            b = static_cast<uint16_t>(boneOfJoint[b]);
        }
    return true;
}

// Turns each animation into a clip, keeping the channels that move a bone's position, rotation or
// scale. Channels on other nodes, on other properties such as morph weights, or with unreadable or
// mismatched data are skipped without an error. Without a skin boneOfNode is empty, so the clips
// get no channels.
void ReadClips(const tinygltf::Model& model, const std::map<int, int>& boneOfNode, engine::MeshFileData& out) {
    for (const tinygltf::Animation& anim : model.animations) {
        engine::MeshFileClip clip;
        clip.name = anim.name;
        for (const tinygltf::AnimationChannel& ch : anim.channels) {
            auto bone = boneOfNode.find(ch.target_node);
            if (bone == boneOfNode.end() || ch.sampler < 0 || ch.sampler >= static_cast<int>(anim.samplers.size()))
                continue;
            engine::MeshFileChannel channel;
            channel.bone = bone->second;
            if (ch.target_path == "translation") channel.property = engine::MeshFileChannelProperty::Position;
            else if (ch.target_path == "rotation") channel.property = engine::MeshFileChannelProperty::Rotation;
            else if (ch.target_path == "scale") channel.property = engine::MeshFileChannelProperty::Scale;
            else continue;
            const auto& sampler = anim.samplers[ch.sampler];
            // Cubic splines are stored as linear too: their tangents are dropped and the keys'
            // values are joined by straight lines.
            channel.interpolation = sampler.interpolation == "STEP" ? engine::MeshFileInterpolation::Step
                                                                    : engine::MeshFileInterpolation::Linear;
            GltfAccessorView times(model, sampler.input), values(model, sampler.output);
            const int width = channel.property == engine::MeshFileChannelProperty::Rotation ? 4 : 3;
            // A cubic spline keeps in-tangent, value, out-tangent per key: the value is the middle.
            const size_t per = sampler.interpolation == "CUBICSPLINE" ? 3 : 1, mid = per == 3 ? 1 : 0;
            // The value count must match exactly, as the loop below indexes values from the key
            // number: 10 keys need 10 values, or 30 for a cubic spline.
            if (!times.ok() || !values.ok() || values.components() != width || values.count() != times.count() * per)
                continue;
            for (size_t k = 0; k < times.count(); ++k) {
                float t = std::max(0.0f, float(times.Get(k, 0)));
                // Key times must strictly increase, so a key at or before the last one kept is
                // dropped with its value. Times -0.1, 0 and 0.5 are clamped to 0, 0 and 0.5, and
                // the second is left out.
                if (!channel.times.empty() && t <= channel.times.back()) continue;
                channel.times.push_back(t);
                // For key 2 of a cubic spline this reads element 2 * 3 + 1 = 7. Values are stored
                // flat, width floats a key, which ToEngineSpace relies on.
                for (int c = 0; c < width; ++c) channel.values.push_back(float(values.Get(k * per + mid, c)));
                // The clip lasts until the latest key of its channels. The events below are
                // clamped to this length, so they have to be read after the channels.
                clip.length = std::max(clip.length, t);
            }
            clip.channels.push_back(std::move(channel));
        }
        out.clips.push_back(std::move(clip));
    }
    // Events the script left in the scene's extras, each clamped into its clip.
    if (model.scenes.empty() || !model.scenes[0].extras.Has("pipkin_events")) return;
    // With exceptions turned off, text that is not JSON gives a discarded value, which fails the
    // is_object test, and the model is converted without events.
    auto json = nlohmann::json::parse(model.scenes[0].extras.Get("pipkin_events").Get<std::string>(), nullptr, false);
    if (!json.is_object()) return;
    for (auto& clip : out.clips) {
        auto it = json.find(clip.name);
        if (it == json.end() || !it->is_array()) continue;
        for (const auto& e : *it) {
            // Entries without a text marker are passed over one by one; the clip's other events
            // are still read.
            if (!e.is_object() || !e.value("marker", nlohmann::json()).is_string()) continue;
            engine::MeshFileEvent event = EventFromMarker(e["marker"].get<std::string>());
            event.time = std::clamp(e.value("time", 0.0f), 0.0f, clip.length);
            if (!event.name.empty()) clip.events.push_back(event);
        }
        // Stable, so events at the same time keep the order the scene lists them in.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
}

// glTF is right-handed with the model's front towards +Z and texture rows from the top; the
// engine is left-handed (x right, y up, z forward) with rows from the bottom. Mirroring X keeps
// the front on the engine's forward and the model's left on its left (glTF's +X, the left of a
// model facing +Z, becomes -X). The mirror turns every rotation the other way (x, -y, -z, w),
// reverses the tangents' handedness and the triangles' winding, and applies on both sides of a
// matrix; textures' V counts from the other edge.
void ToEngineSpace(engine::MeshFileData& m) {
    // Works for points, directions and deltas alike, as mirroring is linear. Running the whole
    // conversion twice would undo it, so ConvertGltfModel calls it exactly once, after everything
    // has been read.
    auto mirror = [](engine::Vector3& v) { v.x = -v.x; };
    for (auto& p : m.positions) mirror(p);
    for (auto& n : m.normals) mirror(n);
    for (auto& t : m.tangents) {
        t.x = -t.x;
        t.w = -t.w;
    }
    // An absent UV set is an empty list and is left so.
    for (auto* uv : {&m.uv0, &m.uv1})
        for (auto& t : *uv) t.y = 1.0f - t.y;
    for (auto& shape : m.blendShapes) {
        for (auto& d : shape.positionDeltas) mirror(d);
        for (auto& d : shape.normalDeltas) mirror(d);
    }
    // Swapping the last two corners turns (0, 1, 2) into (0, 2, 1): the winding reverses while the
    // first corner stays.
    for (auto& sm : m.subMeshes)
        for (size_t i = 0; i + 2 < sm.indices.size(); i += 3) std::swap(sm.indices[i + 1], sm.indices[i + 2]);
    // This mirror is its own inverse, so flip * M * flip is M expressed in the mirrored space. A
    // matrix that moves by (2, 3, 4) then moves by (-2, 3, 4).
    const engine::Matrix4x4 flip = glm::scale(engine::Matrix4x4(1.0f), engine::Vector3(-1, 1, 1));
    for (auto& bone : m.bones) {
        mirror(bone.localPosition);
        bone.localRotation.y = -bone.localRotation.y;
        bone.localRotation.z = -bone.localRotation.z;
        bone.inverseBindPose = flip * bone.inverseBindPose * flip;
    }
    // Keys replace the bones' local values, so they need the same changes as the bones above.
    // Scale keys stay as they are, since mirroring an axis does not alter the scale along it.
    for (auto& clip : m.clips)
        for (auto& ch : clip.channels) {
            if (ch.property == engine::MeshFileChannelProperty::Position) {
                for (size_t k = 0; k + 2 < ch.values.size(); k += 3) ch.values[k] = -ch.values[k];
            } else if (ch.property == engine::MeshFileChannelProperty::Rotation) {
                // Rotation keys are still in glTF's x, y, z, w order, so offsets 1 and 2 are y and
                // z.
                for (size_t k = 0; k + 3 < ch.values.size(); k += 4) {
                    ch.values[k + 1] = -ch.values[k + 1];
                    ch.values[k + 2] = -ch.values[k + 2];
                }
            }
        }
}

// Needs at least one position, as the box starts from the first. Along an axis running from -1 to
// 3 the centre is 1 and the extent 2, half the size.
void ComputeBounds(engine::MeshFileData& m) {
    engine::Vector3 lo(m.positions[0]), hi(m.positions[0]);
    for (const auto& p : m.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    m.bounds.center = (lo + hi) * 0.5f;
    m.bounds.extents = (hi - lo) * 0.5f;
}

// Moves element i to remap[i] and drops those marked ~0u, which no triangle uses. List {a, b, c}
// with remap {1, ~0u, 0} and newCount 2 becomes {c, a}. An empty list is an attribute the mesh
// lacks and stays empty; any other must cover each entry of remap.
template <class T>
void Remap(std::vector<T>& list, const std::vector<unsigned>& remap, size_t newCount) {
    if (list.empty()) return;
    std::vector<T> out(newCount);
    for (size_t i = 0; i < remap.size(); ++i)
        if (remap[i] != ~0u) out[remap[i]] = list[i];
    list = std::move(out);
}

// Triangles ordered for the vertex cache per sub-mesh, then vertices in the order first drawn.
void Optimize(engine::MeshFileData& m) {
    const size_t n = m.positions.size();
    // The sub-meshes share one vertex list, so the renumbering has to see all their indices
    // together; a vertex used by only one of them would otherwise be dropped for the rest.
    std::vector<unsigned> all;
    for (auto& sm : m.subMeshes) {
        meshopt_optimizeVertexCache(sm.indices.data(), sm.indices.data(), sm.indices.size(), n);
        all.insert(all.end(), sm.indices.begin(), sm.indices.end());
    }
    // Computed after the triangles are ordered, because vertices are numbered by first use in that
    // final order.
    std::vector<unsigned> remap(n);
    const size_t kept = meshopt_optimizeVertexFetchRemap(remap.data(), all.data(), all.size(), n);
    // The indices and each per-vertex list below must go through the same remap. A new per-vertex
    // list in MeshFileData needs a Remap line here too, or its entries will belong to the wrong
    // vertices.
    for (auto& sm : m.subMeshes)
        for (auto& i : sm.indices) i = remap[i];
    Remap(m.positions, remap, kept);
    Remap(m.normals, remap, kept);
    Remap(m.tangents, remap, kept);
    Remap(m.uv0, remap, kept);
    Remap(m.uv1, remap, kept);
    Remap(m.colors, remap, kept);
    Remap(m.boneIndices, remap, kept);
    Remap(m.boneWeights, remap, kept);
    for (auto& shape : m.blendShapes) {
        Remap(shape.positionDeltas, remap, kept);
        Remap(shape.normalDeltas, remap, kept);
    }
}

// Starts from a full copy, so skeleton, clips, bounds and index width carry over unchanged.
// Simplifying picks among existing vertices and moves none, so the full model's bounds still
// enclose the result.
engine::MeshFileData Simplified(const engine::MeshFileData& full) {
    engine::MeshFileData low = full;
    low.name = full.name + ".low";
    // Simplified over vertices welded by position and normal: UV seams would otherwise pin every
    // edge. The welded copy takes one of the seam's UVs, which a low-memory copy can afford.
    std::vector<std::array<engine::Vector3, 2>> keys(low.positions.size());
    for (size_t v = 0; v < keys.size(); ++v)
        keys[v] = {low.positions[v], low.normals.empty() ? engine::Vector3(0) : low.normals[v]};
    for (auto& sm : low.subMeshes) {
        std::vector<unsigned> welded(sm.indices.size()), out(sm.indices.size());
        // Points each index at one vertex among those whose position and normal are equal byte for
        // byte, so triangles on the two sides of a UV seam share an edge again.
        meshopt_generateShadowIndexBuffer(welded.data(), sm.indices.data(), sm.indices.size(), keys.data(), keys.size(),
                                          sizeof(keys[0]), sizeof(keys[0]));
        // A quarter of the indices, rounded down to whole triangles and at least one: 126 gives
        // 31, then 30, while 9 gives 2, then 0, and is raised to 3.
        const size_t target = std::max<size_t>(3, sm.indices.size() / 4 / 3 * 3);
        // The output buffer has to start at the full index count, as the simplifier may use that
        // much room while working; it is then cut to the count returned. The error limit 0.05 is
        // relative to the mesh's size, so the target may not be reached.
        out.resize(meshopt_simplify(out.data(), welded.data(), welded.size(), &low.positions[0].x, low.positions.size(),
                                    sizeof(engine::Vector3), target, 0.05f));
        // Where the edge collapses stop far short (art whose faces share no edges), the
        // grid-based simplifier still reaches the target within the same error.
        if (out.size() > 2 * target) {
            // The buffer was cut by the first attempt and must be enlarged again before the second
            // writes to it.
            out.resize(sm.indices.size());
            out.resize(meshopt_simplifySloppy(out.data(), welded.data(), welded.size(), &low.positions[0].x,
                                              low.positions.size(), sizeof(engine::Vector3), target, 0.05f));
        }
        sm.indices = std::move(out);
    }
    // Besides ordering the triangles, this drops the vertices that simplifying left unused, which
    // is where the vertex lists shrink.
    Optimize(low);
    return low;
}

} // namespace

engine::MeshFileEvent EventFromMarker(const std::string& marker) {
    engine::MeshFileEvent e;
    const size_t colon = marker.find(':');
    // Without a colon the position is npos and substr takes the whole marker. A marker such as
    // ":x" gives an empty name, and ReadClips drops that event.
    e.name = marker.substr(0, colon);
    if (colon == std::string::npos) return e;
    e.stringArgument = marker.substr(colon + 1);
    const char* b = e.stringArgument.data();
    const char* end = b + e.stringArgument.size();
    float f = 0;
    // A number counts only if it takes up the whole argument. "step:3" sets both numbers,
    // "step:2.5" only the float, as the integer parse stops at the dot, and "step:left" neither.
    // The isfinite test is there because from_chars also accepts "inf" and "nan".
    if (auto r = std::from_chars(b, end, f); r.ec == std::errc() && r.ptr == end && std::isfinite(f))
        e.floatArgument = f;
    int i = 0;
    if (auto r = std::from_chars(b, end, i); r.ec == std::errc() && r.ptr == end) e.intArgument = i;
    return e;
}

bool ConvertGltfModel(const std::filesystem::path& glb, GltfModel& out, std::string& error) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string warn;
    if (!loader.LoadBinaryFromFile(&model, &error, &warn, glb.string())) {
        if (error.empty()) error = "not a binary glTF file";
        return false;
    }
    const int node = FindSkinnedMeshNode(model);
    if (node < 0) {
        error = "the file has no mesh";
        return false;
    }
    engine::MeshFileData& m = out.full;
    // Clears what an earlier conversion left in out. After a failure further on, full may be
    // partly filled and low is untouched, so use neither unless the result is true.
    m = {};
    m.name = glb.stem().string();
    if (!ReadMesh(model, model.meshes[model.nodes[node].mesh], m, error)) return false;
    std::map<int, int> boneOfNode;
    const int skin = model.nodes[node].skin;
    if (skin >= 0 && skin < static_cast<int>(model.skins.size())) {
        if (!ReadSkeleton(model, model.skins[skin], m, boneOfNode, error)) return false;
    } else {
        // Joint numbers mean nothing without a skin to look them up in, so the mesh becomes a
        // rigid one.
        m.boneIndices.clear();
        m.boneWeights.clear();
    }
    ReadClips(model, boneOfNode, m);
    // Comes after all reading, so vertices, bones and clips are converted together, and before the
    // bounds and the low copy, which take over the converted coordinates.
    ToEngineSpace(m);
    // A mesh of 65535 vertices has 65534 as its highest index and stays narrow; one vertex more
    // makes it wide. The count is taken before Optimize drops unused vertices.
    m.wideIndices = m.positions.size() > 65535;
    Optimize(m);
    // Follows Optimize so that vertices no triangle uses do not enlarge the box, and precedes
    // Simplified, which copies the bounds.
    ComputeBounds(m);
    out.low = Simplified(m);
    return true;
}

} // namespace pipkin::content
