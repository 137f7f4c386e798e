// Working copies of mesh channels.
#include "vector/MeshData.h"

namespace VumoPolygon::Meshes {

// Copies a mesh's channels into lists that can be edited freely and writes them back through
// UpdateMesh, which CreateMesh also uses for a new mesh. Later edits do not touch the source mesh.
MeshData::MeshData(const VectorMesh& mesh) : Vertices(mesh.vertices) {
    Triangles.assign(mesh.triangles.begin(), mesh.triangles.end());
    const size_t n = mesh.vertices.size();
    // With no vertices, sizes of 0 would match, so n > 0 keeps the channel absent instead of
    // present but empty.
    if (mesh.colors32.size() == n && n > 0) Colors = mesh.colors32;
    if (mesh.normals.size() == n && n > 0) Normals = mesh.normals;
    if (mesh.uv.size() == n && n > 0) UV0 = mesh.uv;
}

MeshData::MeshData(int initialCapacity, const MeshData& src) {
    // A negative capacity becomes 0; cast directly, it would turn into a huge size.
    const size_t cap = initialCapacity > 0 ? static_cast<size_t>(initialCapacity) : 0;
    Vertices.reserve(cap);
    Triangles.reserve(cap * 3);
    if (src.Colors) (Colors.emplace()).reserve(cap);
    if (src.Normals) (Normals.emplace()).reserve(cap);
    if (src.UV0) (UV0.emplace()).reserve(cap);
}

MeshPtr MeshData::CreateMesh(const std::string& name) const {
    auto mesh = std::make_shared<VectorMesh>();
    mesh->name = name;
    UpdateMesh(*mesh);
    return mesh;
}

void MeshData::UpdateMesh(VectorMesh& mesh) const {
    mesh.vertices = Vertices;
    mesh.UpdateIndexFormat();
    mesh.triangles.assign(Triangles.begin(), Triangles.end());
    // An absent channel empties the mesh's own, so no stale entries outlive a changed vertex
    // count.
    mesh.colors32 = Colors ? *Colors : std::vector<VumoVectorGraphics::Color32>{};
    mesh.normals = Normals ? *Normals : std::vector<glm::vec3>{};
    mesh.uv = UV0 ? *UV0 : std::vector<glm::vec2>{};
    mesh.RecalculateBounds();
}

} // namespace VumoPolygon::Meshes
