// MeshExtensions bodies.
#include "games/kit/scene/MeshExtensions.h"

#include "engine/render/Mesh.h"

namespace GamesKit::Zuduze {

void MeshExtensions::Scale(engine::Mesh& mesh, const engine::Vector3& scale) {
    // The scaling is done on a local copy of the list, so the mesh changes only when the whole
    // list is set back.
    std::vector<engine::Vector3> v = mesh.vertices();
    for (auto& p : v) p *= scale;
    mesh.SetVertices(std::move(v));
}

engine::Ref<engine::Mesh> MeshExtensions::Clone(const engine::Mesh& mesh) {
    auto copy = engine::MakeRef<engine::Mesh>();
    copy->SetVertices(mesh.vertices());
    copy->SetUVs(mesh.uv());
    copy->SetNormals(mesh.normals());
    copy->SetColors32(mesh.colors32());
    // The count comes before the triangles so that each sub-mesh index in the loop has a place to
    // go.
    copy->SetSubMeshCount(mesh.subMeshCount());
    for (int i = 0; i < mesh.subMeshCount(); ++i) copy->SetTriangles(mesh.GetTriangles(i), i, false);
    copy->SetBindposes(mesh.bindposes());
    copy->SetBoneWeights(mesh.boneWeights());
    // Done last, once vertices and triangles are in, so the bounds describe the finished copy.
    copy->RecalculateBounds();
    return copy;
}

} // namespace GamesKit::Zuduze
