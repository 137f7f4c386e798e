// SkinnedMeshRenderer: the pose's matrices and checks, blend shapes, the processor's skin (BakeMesh),
// bounds from per-bone boxes, and the draw sources for the GPU and processor paths.
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

using render_internal::DrawSource;

namespace {

// The blend of a vertex's bone matrices by its weights.
Matrix4x4 BlendedBoneMatrix(const std::vector<Matrix4x4>& skin, const BoneWeight& w) {
    // All four indices are used to subscript the list, even at weight 0, so SkinMatrices checks
    // the highest index before a skin reaches this. With weights 0.5 and 0.5 on bones that shift
    // by 0 and 2, the vertex shifts by 1.
    return skin[static_cast<size_t>(w.boneIndex0)] * w.weight0 + skin[static_cast<size_t>(w.boneIndex1)] * w.weight1 +
           skin[static_cast<size_t>(w.boneIndex2)] * w.weight2 + skin[static_cast<size_t>(w.boneIndex3)] * w.weight3;
}

// Every index is read by the blend, weighted or not.
int HighestBoneIndex(const std::vector<BoneWeight>& weights) {
    // Stays -1 for an empty list, which passes any "index below bone count" test.
    int highest = -1;
    for (const BoneWeight& w : weights)
        highest = std::max({highest, w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3});
    return highest;
}

} // namespace

// Copies the settings but none of the cached pose, boxes or processor-skinned mesh. Those start at
// their defaults, with m_WeightsChanged true, so the copy's first prepare builds its own. The
// bones still point at the source's transforms until OnAfterInstantiate remaps them.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Renderer(other), m_Mesh(other.m_Mesh), m_Bones(other.m_Bones), m_RootBone(other.m_RootBone),
      m_LocalBounds(other.m_LocalBounds), m_LocalBoundsSet(other.m_LocalBoundsSet),
      m_UpdateWhenOffscreen(other.m_UpdateWhenOffscreen), m_ShapeWeights(other.m_ShapeWeights) {}

void SkinnedMeshRenderer::SetSharedMesh(const Ref<Mesh>& mesh) {
    if (mesh == m_Mesh) return;
    m_Mesh = mesh;
    // The highest-index cache is keyed by mesh address and version. Dropping the address keeps a
    // new mesh that lands at a freed mesh's address, with an equal version, from matching the old
    // entry.
    m_HighestBoneMesh = nullptr;
    m_ShapeWeights.assign(mesh ? static_cast<size_t>(mesh->blendShapeCount()) : 0, 0.0f);
    // Forces the boxes and the pose to be rebuilt even if the new mesh has the same version number
    // as the old one.
    m_WeightsChanged = true;
    Changed();
}

std::vector<Ref<Transform>> SkinnedMeshRenderer::bones() const {
    std::vector<Ref<Transform>> out;
    out.reserve(m_Bones.size());
    // A bone that no longer exists comes out as a null entry, so positions in the list still match
    // the bind pose indices.
    for (const auto& b : m_Bones) out.push_back(b.Lock());
    return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Ref<Transform>>& bones) {
    m_Bones.assign(bones.begin(), bones.end());
    Changed();
}

void SkinnedMeshRenderer::SetRootBone(const Ref<Transform>& root) {
    m_RootBone = root;
    Changed();
}

Bounds SkinnedMeshRenderer::localBounds() const {
    // Bounds set by hand win. Otherwise they are worked out on each call and not stored, so they
    // follow a change of mesh, bones or root.
    if (m_LocalBoundsSet || !m_Mesh) return m_LocalBounds;
    const Ref<Transform> root = rootBone();
    const auto& binds = m_Mesh->bindposes();
    // A bind pose takes mesh space into its bone's space. If the root is bone 2, the mesh bounds
    // go through binds[2]; a root that is not among the bones leaves them in mesh space.
    for (size_t i = 0; root && i < m_Bones.size() && i < binds.size(); ++i)
        if (m_Bones[i].Lock() == root) return m_Mesh->bounds().Transformed(binds[i]);
    return m_Mesh->bounds();
}

void SkinnedMeshRenderer::SetLocalBounds(const Bounds& bounds) {
    m_LocalBounds = bounds;
    m_LocalBoundsSet = true;
    Changed();
}

void SkinnedMeshRenderer::SetUpdateWhenOffscreen(bool update) {
    if (update == m_UpdateWhenOffscreen) return;
    m_UpdateWhenOffscreen = update;
    Changed();
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= static_cast<int>(m_ShapeWeights.size())) return 0.0f;
    return m_ShapeWeights[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Non-finite weights are refused too: a NaN never equals itself, so it would defeat the
    // "unchanged" test below and spread into each vertex the shape moves.
    if (index < 0 || index >= static_cast<int>(m_ShapeWeights.size()) || !std::isfinite(weight)) {
        Debug::LogError("SkinnedMeshRenderer.SetBlendShapeWeight: no blend shape " + std::to_string(index) +
                        " (the mesh has " + std::to_string(m_ShapeWeights.size()) + ").");
        return;
    }
    float& w = m_ShapeWeights[static_cast<size_t>(index)];
    if (w == weight) return;
    w = weight;
    // Tells the next prepare to remake the bone boxes, since the shapes move the vertices that the
    // boxes enclose.
    m_WeightsChanged = true;
    Changed();
}

void SkinnedMeshRenderer::Changed() {
    m_GeometryDirty = true;
    // Forgetting the last error lets ReportError log the same fault again after a setting has
    // changed.
    m_Error.clear();
    ChangeTracker::MarkLocalChange();
}

bool SkinnedMeshRenderer::AnyShapeWeighted() const {
    return std::any_of(m_ShapeWeights.begin(), m_ShapeWeights.end(), [](float w) { return w != 0.0f; });
}

std::string SkinnedMeshRenderer::skinError() const {
    std::vector<Matrix4x4> skin;
    std::string error;
    // Runs the same checks as drawing and discards the matrices, without logging.
    SkinMatrices(skin, error);
    return error;
}

// Returns true with an empty list for a mesh without bone weights, and callers read an empty skin
// as "not skinned". On false the list is empty as well, so the return value must be checked first.
bool SkinnedMeshRenderer::SkinMatrices(std::vector<Matrix4x4>& out, std::string& error) const {
    out.clear();
    const std::string who =
        "SkinnedMeshRenderer on '" + (gameObjectPtr() ? gameObjectPtr()->name() : std::string()) + "'";
    if (!m_Mesh || m_Mesh->IsDestroyed()) {
        error = who + " has no mesh.";
        return false;
    }
    const auto& weights = m_Mesh->boneWeights();
    if (weights.empty()) return true; // a plain mesh: drawn as it stands (with its shapes)
    const auto& binds = m_Mesh->bindposes();
    // Equal counts are what make binds[i] valid for each bone in the loop below.
    if (binds.size() != m_Bones.size()) {
        error = who + ": the mesh '" + m_Mesh->name() + "' has " + std::to_string(binds.size()) +
                " bind poses but the renderer has " + std::to_string(m_Bones.size()) + " bones.";
        return false;
    }
    // Finding the highest index walks all the vertices, so it is kept until the mesh or its
    // version changes; this function runs on each prepare.
    if (m_HighestBoneFor != m_Mesh->version() || m_HighestBoneMesh != m_Mesh.get()) {
        m_HighestBone = HighestBoneIndex(weights);
        m_HighestBoneFor = m_Mesh->version();
        m_HighestBoneMesh = m_Mesh.get();
    }
    const int highest = m_HighestBone;
    // Valid indices run from 0 to the bone count minus 1: with 4 bones, a vertex naming bone 4
    // fails here.
    if (highest >= static_cast<int>(m_Bones.size())) {
        error = who + ": a vertex of the mesh '" + m_Mesh->name() + "' names bone " + std::to_string(highest) + " of " +
                std::to_string(m_Bones.size()) + ".";
        return false;
    }
    const GameObject* go = gameObjectPtr();
    const Matrix4x4 toLocal = go ? glm::inverse(go->transform()->localToWorldMatrix()) : Matrix4x4(1.0f);
    out.resize(m_Bones.size());
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        const Ref<Transform> bone = m_Bones[i].Lock();
        if (!bone || bone->IsDestroyed()) {
            error = who + ": bone " + std::to_string(i) + " is missing.";
            // Leaves no half-filled list behind when a later bone turns out to be missing.
            out.clear();
            return false;
        }
        // Read from right to left: mesh space to the bone's bind space, to the world by the bone's
        // place now, then to the renderer's space. With a bone bound at x = 1 and now at 3, and
        // the renderer at 2, a vertex at 1.5 becomes 0.5, then 3.5, then 1.5.
        out[i] = toLocal * bone->localToWorldMatrix() * binds[i];
    }
    return true;
}

void SkinnedMeshRenderer::BlendedVertices(std::vector<Vector3>& positions, std::vector<Vector3>& normals) const {
    positions = m_Mesh->vertices();
    normals = m_Mesh->normals();
    const auto& shapes = m_Mesh->blendShapes();
    for (size_t s = 0; s < shapes.size() && s < m_ShapeWeights.size(); ++s) {
        if (m_ShapeWeights[s] == 0.0f) continue;
        const MeshBlendShape& shape = shapes[s];
        // The weight is taken relative to the shape's frame weight and is not clamped: at frame
        // weight 100, a weight of 50 adds half the deltas and 150 adds one and a half times them.
        const float f = m_ShapeWeights[s] / shape.frameWeight;
        for (size_t i = 0; i < positions.size() && i < shape.deltaVertices.size(); ++i)
            positions[i] += shape.deltaVertices[i] * f;
        for (size_t i = 0; i < normals.size() && i < shape.deltaNormals.size(); ++i)
            normals[i] += shape.deltaNormals[i] * f;
    }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    // Emptied before any check, so each early return below leaves an empty mesh rather than an
    // earlier bake.
    mesh.Clear();
    std::vector<Matrix4x4> skin;
    std::string error;
    if (!SkinMatrices(skin, error)) {
        Debug::LogError("BakeMesh: " + error);
        return;
    }
    if (!m_Mesh->isReadable()) {
        Debug::LogError("BakeMesh: the mesh '" + m_Mesh->name() + "' is not readable.");
        return;
    }
    std::vector<Vector3> positions, normals;
    BlendedVertices(positions, normals);
    const auto& weights = m_Mesh->boneWeights();
    if (!skin.empty())
        for (size_t i = 0; i < positions.size(); ++i) {
            // Shapes were added in mesh space first, so the bones carry the shaped vertex. With an
            // empty skin the shaped vertices are used as they are.
            const Matrix4x4 m = BlendedBoneMatrix(skin, weights[i]);
            positions[i] = Vector3(m * Vector4(positions[i], 1.0f));
            if (i < normals.size()) {
                // The 3x3 part drops the translation, which must not affect a direction. The
                // result is scaled back to length 1, and one that collapses to zero becomes (0, 0,
                // -1) instead of being divided by zero.
                const Vector3 n = glm::mat3(m) * normals[i];
                const float len = glm::length(n);
                normals[i] = len > 0 ? n / len : Vector3(0, 0, -1);
            }
        }
    mesh.SetVertices(std::move(positions));
    if (!normals.empty()) mesh.SetNormals(std::move(normals));
    if (!m_Mesh->uv().empty()) mesh.SetUVs(m_Mesh->uv());
    if (!m_Mesh->uv2().empty()) mesh.SetUVs(1, m_Mesh->uv2());
    if (!m_Mesh->colors32().empty()) mesh.SetColors32(m_Mesh->colors32());
    mesh.SetIndexFormat(m_Mesh->indexFormat());
    mesh.SetSubMeshCount(m_Mesh->subMeshCount());
    for (int s = 0; s < m_Mesh->subMeshCount(); ++s) mesh.SetIndices(m_Mesh->GetIndices(s), s, false);
    // Measured last, from the posed positions.
    mesh.RecalculateBounds();
}

void SkinnedMeshRenderer::ReportError(const std::string& error) {
    // A fault that persists is logged once, not on each prepare. An empty error resets the memory,
    // so the same fault is logged again if it returns after a good pose.
    if (error == m_Error) return;
    m_Error = error;
    if (!error.empty()) Debug::LogError(error);
}

void SkinnedMeshRenderer::RefreshBoneBoxes() {
    // A mesh without bone weights uses a single box at index 0 for all its vertices.
    const size_t boxes = m_Mesh->boneWeights().empty() ? 1 : m_Bones.size();
    // Depends on m_WeightsChanged, so the caller must clear that flag after this call, not before.
    if (m_Mesh->version() == m_BoxesFor && !m_WeightsChanged && boxes == m_BoneBoxes.size()) return;
    m_BoxesFor = m_Mesh->version();
    std::vector<Vector3> positions, normals;
    BlendedVertices(positions, normals);
    const auto& weights = m_Mesh->boneWeights();
    m_BoneBoxes.assign(boxes, Bounds());
    m_BoneHasVertices.assign(boxes, false);
    auto add = [&](int bone, const Vector3& p) {
        const auto b = static_cast<size_t>(bone);
        // The first vertex starts the box; growing a default box instead could pull in a point
        // that is not part of the mesh.
        if (!m_BoneHasVertices[b]) m_BoneBoxes[b] = Bounds(p, Vector3(0));
        else m_BoneBoxes[b].Encapsulate(p);
        m_BoneHasVertices[b] = true;
    };
    for (size_t i = 0; i < positions.size(); ++i) {
        if (weights.empty()) {
            add(0, positions[i]);
            continue;
        }
        const BoneWeight& w = weights[i];
        // Bones with zero weight do not move the vertex, so their boxes are not widened by it.
        if (w.weight0 > 0) add(w.boneIndex0, positions[i]);
        if (w.weight1 > 0) add(w.boneIndex1, positions[i]);
        if (w.weight2 > 0) add(w.boneIndex2, positions[i]);
        if (w.weight3 > 0) add(w.boneIndex3, positions[i]);
    }
}

bool SkinnedMeshRenderer::PrepareForRender() {
    GameObject* go = gameObjectPtr();
    if (!go || !m_Mesh || m_Mesh->IsDestroyed()) return false;
    std::vector<Matrix4x4> skin;
    std::string error;
    if (!SkinMatrices(skin, error)) {
        ReportError(error);
        // Without a stored skin, the next good bone pose differs in size and counts as posed, so
        // its bounds and version are made afresh.
        m_Skin.clear();
        return false;
    }
    ReportError({});
    const bool moved = RefreshMatrix();
    const bool meshChanged = m_Mesh->version() != m_MeshVersion;
    // Compares the bytes of the matrices. The size test comes first, so memcmp reads equal lengths
    // from both lists.
    const bool posed = skin.size() != m_Skin.size() ||
                       (!skin.empty() && std::memcmp(skin.data(), m_Skin.data(), skin.size() * sizeof(Matrix4x4)) != 0);
    // With nothing changed, the bounds, m_Skin and the pose version stay as they are, which also
    // lets CollectDraws reuse the baked mesh.
    if (!moved && !meshChanged && !posed && !m_WeightsChanged) return true;
    if (!moved) NoteDrawChanged();
    m_Skin = std::move(skin);
    m_MeshVersion = m_Mesh->version();
    // Marks the processor-skinned mesh as out of date; CollectDraws bakes again when its own
    // number differs from this one.
    ++m_PoseVersion;
    RefreshBoneBoxes();
    m_WeightsChanged = false;

    // A vertex is a blend of its bones' moves, so it lies within the box around its bones'
    // moved boxes.
    const Matrix4x4& toWorld = cachedMatrix();
    bool any = false;
    for (size_t b = 0; b < m_BoneBoxes.size(); ++b) {
        if (!m_BoneHasVertices[b]) continue;
        // Skin matrices end in the renderer's space, so the object's matrix is applied after them
        // to reach the world.
        const Bounds box = m_BoneBoxes[b].Transformed(m_Skin.empty() ? toWorld : toWorld * m_Skin[b]);
        if (!any) m_PoseBounds = box;
        else m_PoseBounds.Encapsulate(box);
        any = true;
    }
    // With no vertex in any box, the bounds shrink to a point at the object's position, the
    // matrix's translation column.
    if (!any) m_PoseBounds = Bounds(Vector3(toWorld[3]), Vector3(0));
    if (m_UpdateWhenOffscreen) {
        m_WorldBounds = m_PoseBounds;
    } else {
        // These bounds follow the root bone alone, so a limb that reaches outside them does not
        // widen them; m_PoseBounds still holds the box of the actual pose.
        const Ref<Transform> root = rootBone();
        const Matrix4x4 space = root && !root->IsDestroyed() ? root->localToWorldMatrix() : toWorld;
        m_WorldBounds = localBounds().Transformed(space);
    }
    return true;
}

void SkinnedMeshRenderer::CollectDraws(const Camera&, render_internal::DrawList& out) {
    Mesh* mesh = m_Mesh.get();
    if (!mesh || mesh->subMeshCount() == 0) return;
    const bool shaped = AnyShapeWeighted();
    // A weighted shape rules out the GPU path, because the draw source carries bone matrices but
    // no shape weights.
    const bool gpuPossible = !m_Skin.empty() && static_cast<int>(m_Skin.size()) <= Shader::kMaxGpuBones && !shaped;
    const bool plain = m_Skin.empty() && !shaped;
    bool onGpu = false, onCpu = false;
    const auto& mats = sharedMaterials();
    const int subCount = mesh->subMeshCount();
    for (size_t i = 0; i < mats.size(); ++i) {
        Material* mat = mats[i].get();
        if (!mat || mat->IsDestroyed()) continue;
        DrawSource s;
        s.material = mat;
        // Extra materials draw the last sub-mesh again: with 2 sub-meshes, the third material gets
        // min(2, 1) = 1. With fewer materials than sub-meshes, the remaining sub-meshes are not
        // drawn.
        s.subMesh = std::min(static_cast<int>(i), subCount - 1);
        Shader* shader = mat->shader().get();
        if (plain) {
            s.mesh = mesh;
        } else if (gpuPossible && shader && !shader->IsDestroyed() && shader->skinnedProgram()) {
            s.mesh = mesh;
            // Points into m_Skin rather than a copy, so the draw list must be used before the next
            // prepare replaces that list.
            s.boneMatrices = m_Skin.data();
            s.boneCount = static_cast<int>(m_Skin.size());
            onGpu = true;
        } else {
            if (!m_CpuMesh) {
                m_CpuMesh = MakeRef<Mesh>();
                m_CpuMesh->SetName(mesh->name() + " (Skinned)");
                m_CpuMesh->MarkDynamic();
                // Pose versions count up from 1 once a prepare has succeeded, so 0 never matches
                // and the new mesh is baked at once.
                m_CpuMeshPose = 0;
            }
            // Baked at most once per pose, however many materials take this path.
            if (m_CpuMeshPose != m_PoseVersion) {
                BakeMesh(*m_CpuMesh);
                m_CpuMeshPose = m_PoseVersion;
            }
            s.mesh = m_CpuMesh.get();
            onCpu = true;
        }
        out.push_back(s);
    }
    // True when each draw that was skinned went to the GPU; a mix of both paths, or a plain mesh,
    // gives false.
    m_SkinnedOnGpu = onGpu && !onCpu;
}

void SkinnedMeshRenderer::OnAfterInstantiate(const CloneMap& map) {
    for (auto& bone : m_Bones) {
        // The stored references are weak, so each is locked for the remap and the result is stored
        // back as weak.
        Ref<Transform> b = bone.Lock();
        map.Remap(b);
        bone = b;
    }
    Ref<Transform> root = m_RootBone.Lock();
    map.Remap(root);
    m_RootBone = root;
}

} // namespace engine
