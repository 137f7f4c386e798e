// SkinnedModel: the file's clips as curves on bone paths, and the object tree of bones, renderer
// and clip player.
#include "engine/anim/SkinnedModel.h"

#include "engine/anim/Animation.h"
#include "engine/core/AssetImporters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Each table lists its parts in the order the file stores a key's numbers, because ClipOf pairs
// entry i with the i-th number of a key. The strings are also the property names PoseMixer looks
// for, so a changed spelling would leave the curve without a target.
const char* const kPositionParts[] = {"localPosition.x", "localPosition.y", "localPosition.z"};
const char* const kScaleParts[] = {"localScale.x", "localScale.y", "localScale.z"};
const char* const kRotationParts[] = {"localRotation.x", "localRotation.y", "localRotation.z", "localRotation.w"};

// A rotation and its negation turn alike, but their parts mix differently: each key is taken on
// the side of the one before it (the first on the side of the rest pose), so that the parts
// interpolate, and mix with other clips, along the short way.
std::vector<float> RotationsOnOneSide(const MeshFileChannel& channel, const Quaternion& rest) {
    std::vector<float> values = channel.values;
    Quaternion before = rest;
    // Four numbers make one key, and a trailing group of fewer than four is left untouched.
    for (size_t k = 0; k + 3 < values.size(); k += 4) {
        // The file holds x, y, z, w, while this constructor takes w first.
        Quaternion q(values[k + 3], values[k], values[k + 1], values[k + 2]);
        // A negative dot product means the two lie on opposite sides. With a rest of w = 1 and a
        // first key of w = -1 (the rest 0), the dot is -1 and the key is stored as w = 1.
        if (glm::dot(q, before) < 0) {
            q = -q;
            for (int i = 0; i < 4; ++i) values[k + static_cast<size_t>(i)] = -values[k + static_cast<size_t>(i)];
        }
        // The flipped value is carried on, not the one read, so one flip also settles the side of
        // the keys after it.
        before = q;
    }
    return values;
}

// Splits each channel into one curve per number, since a clip's curve drives a single float.
// `bones` and `paths` run in parallel, and a channel's bone number indexes both, so it must be in
// range for each.
Ref<AnimationClip> ClipOf(const MeshFileClip& source, const std::vector<MeshFileBone>& bones,
                          const std::vector<std::string>& paths) {
    auto clip = MakeRef<AnimationClip>();
    clip->SetName(source.name);
    clip->SetLength(source.length);
    for (const MeshFileChannel& ch : source.channels) {
        const auto bone = static_cast<size_t>(ch.bone);
        const bool rotation = ch.property == MeshFileChannelProperty::Rotation;
        // Scale is the fallback: whatever is neither rotation nor position is written to the scale
        // parts.
        const char* const* parts = rotation                                           ? kRotationParts
                                   : ch.property == MeshFileChannelProperty::Position ? kPositionParts
                                                                                      : kScaleParts;
        const size_t width = rotation ? 4 : 3;
        const std::vector<float> values = rotation ? RotationsOnOneSide(ch, bones[bone].localRotation) : ch.values;
        // Only Step keeps its jumps; every other interpolation in the file becomes linear.
        const CurveInterpolation interpolation =
            ch.interpolation == MeshFileInterpolation::Step ? CurveInterpolation::Constant : CurveInterpolation::Linear;
        for (size_t part = 0; part < width; ++part) {
            std::vector<Keyframe> keys(ch.times.size());
            // Keys lie one after another, `width` numbers each: part 3 (w) of rotation key 2 is
            // values[2 * 4 + 3], the number at index 11. The channel therefore needs `width`
            // values for every time.
            for (size_t k = 0; k < ch.times.size(); ++k) keys[k] = {ch.times[k], values[k * width + part]};
            clip->SetCurve(paths[bone], parts[part], AnimationCurve(std::move(keys), interpolation));
        }
    }
    for (const MeshFileEvent& e : source.events)
        clip->AddEvent({e.time, e.name, e.floatArgument, e.intArgument, e.stringArgument});
    return clip;
}

} // namespace

// The same bytes are parsed twice, once for the skeleton, clips and material names and once for
// the mesh. Failure of either gives null, so a model that is returned has a mesh, which
// Instantiate relies on.
Ref<SkinnedModel> SkinnedModel::Read(const uint8_t* data, size_t size, std::string& error) {
    MeshFileData file;
    if (!ReadMeshFile(data, size, file, error)) return nullptr;
    auto mesh = Mesh::Deserialize(data, size, error);
    if (!mesh) return nullptr;
    auto model = MakeRef<SkinnedModel>();
    model->SetName(file.name);
    model->m_Mesh = mesh;
    // The bones are moved out of `file`, so the steps below must read m_Bones.
    model->m_Bones = std::move(file.bones);
    // A bone's path extends its parent's, which must already be in the list, so parents have to
    // come before children. "Hips" with parent -1 gives "Hips", and "Spine" with parent 0 gives
    // "Hips/Spine". The root's own name is left out, as paths are looked up from the root.
    for (const MeshFileBone& b : model->m_Bones)
        model->m_Paths.push_back(b.parent < 0 ? b.name : model->m_Paths[static_cast<size_t>(b.parent)] + "/" + b.name);
    for (const MeshFileSubMesh& sm : file.subMeshes) model->m_SubMeshMaterials.push_back(sm.material);
    // Clips come last because ClipOf needs both the rest rotations and the finished paths.
    for (const MeshFileClip& c : file.clips) model->m_Clips.push_back(ClipOf(c, model->m_Bones, model->m_Paths));
    return model;
}

Ref<SkinnedModel> SkinnedModel::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the model file " + path.filename().string();
        return nullptr;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Read(bytes.data(), bytes.size(), error);
}

// The index is that of the file's sub-mesh. If several share a material the first is found, and an
// empty name finds the first sub-mesh without one.
int SkinnedModel::FindSubMesh(const std::string& material) const {
    for (size_t i = 0; i < m_SubMeshMaterials.size(); ++i)
        if (m_SubMeshMaterials[i] == material) return static_cast<int>(i);
    return -1;
}

// The first clip of that name wins. The clip is shared with the trees made from this model, so
// changing it changes them as well.
Ref<AnimationClip> SkinnedModel::GetClip(const std::string& name) const {
    for (const auto& c : m_Clips)
        if (c->name() == name) return c;
    return nullptr;
}

Ref<GameObject> SkinnedModel::Instantiate(const Ref<Material>& material) const {
    auto root = GameObject::Create(name());
    std::vector<Ref<Transform>> bones;
    bones.reserve(m_Bones.size());
    for (const MeshFileBone& b : m_Bones) {
        auto go = GameObject::Create(b.name);
        Ref<Transform> t = go->transform();
        // The parent's transform is taken from the list being filled, which again needs parents
        // first. The rest pose is set after parenting because its values are relative to the
        // parent.
        t->SetParent(b.parent < 0 ? root->transform() : bones[static_cast<size_t>(b.parent)], false);
        t->SetLocalPositionAndRotation(b.localPosition, b.localRotation);
        t->SetLocalScale(b.localScale);
        bones.push_back(t);
    }
    auto renderer = root->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(m_Mesh);
    // The transforms stand in the same order as m_Bones, so a bone number means the same bone in
    // the file and in the renderer.
    renderer->SetBones(bones);
    if (!bones.empty()) renderer->SetRootBone(bones.front());
    // One entry per sub-mesh, all the same material: three sub-meshes get three entries. A mesh
    // that reports none still gets one.
    renderer->SetSharedMaterials(
        std::vector<Ref<Material>>(static_cast<size_t>(std::max(1, m_Mesh->subMeshCount())), material));
    auto animation = root->AddComponent<Animation>();
    animation->SetPlayAutomatically(false);
    for (const auto& c : m_Clips) animation->AddClip(c, c->name());
    return root;
}

namespace {

// On failure the reason goes into the context with the asset's path in front, and the result is
// null.
Ref<Object> ImportModel(const std::vector<uint8_t>& bytes, AssetImportContext& ctx) {
    std::string error;
    auto model = SkinnedModel::Read(bytes.data(), bytes.size(), error);
    if (!model) ctx.error = "Model " + ctx.path + ": " + error;
    return model;
}

} // namespace

// Called by RegisterEngineAnim() (engine/anim/RegisterEngineAnim.cpp).
void RegisterSkinnedModel() {
    TypeRegistry::Register<SkinnedModel>();
    AssetImporters::Register("model", &ImportModel);
}

} // namespace engine
