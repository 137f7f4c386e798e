// The sheet kinds' caches, mesh preparation and material copy (RollLayerBlueprint.h).
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <cmath>

namespace Maroki {
namespace {

// Builds the cached arrays, the prepared mesh and the material copy lazily, in the first getter
// call that finds its source present, and returns the stored result afterwards. GetMeshValues goes
// through the four array getters, so whatever it returns refers to the kind's shared arrays. An
// array counts as missing while null or empty, so a call made before origMesh is set does not fix
// an empty cache for good.
bool RollLayerArrayMissing(const MeshValues::Array& a) { return !a || a->empty(); }

} // namespace

const MeshValues::Array& RollLayerBlueprint::GetOrigMeshVertices() {
    if (RollLayerArrayMissing(_origMeshVertices))
        _origMeshVertices = std::make_shared<std::vector<engine::Vector3>>(origMesh ? origMesh->vertices()
                                                                                    : std::vector<engine::Vector3>{});
    return _origMeshVertices;
}

const MeshValues::Array& RollLayerBlueprint::GetOrigMeshNormals() {
    if (RollLayerArrayMissing(_origMeshNormals))
        _origMeshNormals = std::make_shared<std::vector<engine::Vector3>>(origMesh ? origMesh->normals()
                                                                                   : std::vector<engine::Vector3>{});
    return _origMeshNormals;
}

const MeshValues::Array& RollLayerBlueprint::GetVerteciesBuffer() {
    // Only the size comes from the mesh; the flat positions are not copied in, so work must be
    // written here before it is read.
    if (RollLayerArrayMissing(_vertexBuffer))
        _vertexBuffer = std::make_shared<std::vector<engine::Vector3>>(origMesh ? origMesh->vertices().size() : 0);
    return _vertexBuffer;
}

const MeshValues::Array& RollLayerBlueprint::GetNormalsBuffer() {
    if (RollLayerArrayMissing(_normalsBuffer))
        _normalsBuffer = std::make_shared<std::vector<engine::Vector3>>(origMesh ? origMesh->normals().size() : 0);
    return _normalsBuffer;
}

MeshValues RollLayerBlueprint::GetMeshValues() {
    return MeshValues(GetOrigMeshVertices(), GetOrigMeshNormals(), GetVerteciesBuffer(), GetNormalsBuffer());
}

engine::Ref<engine::Mesh> RollLayerBlueprint::GetMesh() {
    // Without an origMesh the flag stays false and null is returned, so a later call can still
    // prepare the copy.
    if (!_storedOriginalNormals && origMesh) {
        // The mat's own copy: the authored mesh may be shared (the kind's pile, other kinds).
        _preparedMesh = engine::MakeRef<engine::Mesh>(*origMesh);
        const auto& vertices = _preparedMesh->vertices();
        const auto& normals = _preparedMesh->normals();
        _preparedMesh->SetColors32(std::vector<engine::Color32>(vertices.size(), engine::Color32(0, 0, 0, 0)));
        _meshTangents.assign(vertices.size(), engine::Vector4(0.0f));
        for (size_t i = 0; i < vertices.size(); ++i) {
            // A mesh with fewer normals than vertices gets a zero normal for the rest instead of a
            // read past the end.
            const engine::Vector3 n = i < normals.size() ? normals[i] : engine::Vector3(0.0f);
            // Either axis is enough and the test is strict: (0.2, 0, -0.5) is edge because 0.5 >
            // 0.45, while x at exactly kEdgeLimit is inside.
            const bool edge = std::fabs(vertices[i].x) > kEdgeLimit || std::fabs(vertices[i].z) > kEdgeLimit;
            _meshTangents[i] = engine::Vector4(n, edge ? 1.0f : 0.0f);
        }
        _storedOriginalNormals = true;
    }
    return _preparedMesh;
}

engine::Ref<engine::Material> RollLayerBlueprint::GetMaterial() {
    if (!_layerInstance && layerMaterial) {
        _layerInstance = engine::MakeRef<engine::Material>(*layerMaterial);
        _layerInstance->EnableKeyword("SHEET_ON");
        // These numbers equal RollMatMaterials' kSheetStencilID, kSheetStencilOp,
        // kSheetStencilPassOp and kRenderQueue, so change them together.
        _layerInstance->SetInt("_StencilID", 2);
        _layerInstance->SetInt("_StencilOp", 8);
        _layerInstance->SetInt("_StencilPassOp", 2);
        _layerInstance->SetRenderQueue(1997);
    }
    return _layerInstance;
}

} // namespace Maroki
