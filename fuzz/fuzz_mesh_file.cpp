// Fuzz target: mesh files as the skinning and animation readers see them (engine::ReadMeshFile,
// versions 1 and 2). Properties checked: a refused file says why; what reads writes a file that
// reads again and writes the very same bytes (quantized values settle after one pass); indices,
// skin bones, parents and channels stay within what the file holds.
#include "FuzzSupport.h"

#include "engine/render/MeshFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::MeshFileData mesh;
    if (!engine::ReadMeshFile(data, size, mesh, error)) {
        if (error.empty()) pipkin::fuzz::Fail("a refused mesh file gives no reason");
        return 0;
    }
    const size_t vertices = mesh.positions.size(), bones = mesh.bones.size();
    for (const auto& sm : mesh.subMeshes)
        for (uint32_t i : sm.indices)
            if (i >= vertices) pipkin::fuzz::Fail("an index addresses a missing vertex");
    for (const auto& bi : mesh.boneIndices)
        for (uint16_t b : bi)
            if (b >= bones) pipkin::fuzz::Fail("a vertex is bound to a missing bone");
    for (size_t b = 0; b < bones; ++b)
        if (mesh.bones[b].parent >= static_cast<int>(b) || mesh.FindBone(mesh.bones[b].name) != static_cast<int>(b))
            pipkin::fuzz::Fail("a bone's parent comes after it, or its name is not its own");
    for (const auto& clip : mesh.clips)
        for (const auto& ch : clip.channels)
            if (ch.bone < 0 || static_cast<size_t>(ch.bone) >= bones) pipkin::fuzz::Fail("a channel on a missing bone");
    std::vector<std::uint8_t> once = engine::WriteMeshFile(mesh);
    engine::MeshFileData again;
    if (!engine::ReadMeshFile(once.data(), once.size(), again, error))
        pipkin::fuzz::Fail("a mesh file written from one read does not read: " + error);
    if (engine::WriteMeshFile(again) != once) pipkin::fuzz::Fail("a mesh file does not settle after one write");
    return 0;
}
