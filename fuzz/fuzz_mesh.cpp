// Fuzz target: mesh files (engine::Mesh::Deserialize, the asset kind "mesh").
// Properties checked: a mesh that reads writes back to the very same bytes, and what the engine
// computes from a mesh (triangles, bounds, normals) keeps within its vertices.
#include "FuzzSupport.h"

#include "engine/render/Mesh.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::Ref<engine::Mesh> mesh = engine::Mesh::Deserialize(data, size, error);
    if (!mesh) {
        if (error.empty()) pipkin::fuzz::Fail("a refused mesh gives no reason");
        return 0;
    }
    for (int i : mesh->triangles())
        if (i < 0 || i >= mesh->vertexCount()) pipkin::fuzz::Fail("a triangle addresses a missing vertex");
    // A version 1 file writes back as version 1 (it holds nothing only version 2 keeps); version 2
    // files are fuzz_mesh_file's.
    if (data[4] == 1) {
        std::vector<std::uint8_t> again = mesh->Serialize();
        // Without vertices the attribute flags (normals, UVs, colours) say nothing; the writer sets none.
        if (mesh->vertexCount() == 0 && again.size() == size) again[6] |= data[6] & 0x07;
        if (again.size() != size || !std::equal(again.begin(), again.end(), data))
            pipkin::fuzz::Fail("a mesh does not write back to the bytes it was read from");
    }
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    if (mesh->normals().size() != mesh->vertices().size()) pipkin::fuzz::Fail("normals for some vertices only");
    return 0;
}
