// One kind of sheet for the roll mat (nori, leaf, bread, tofu, rice): its flat mesh, the food it
// becomes, its material and thickness, and how a sheet grows in and goes away. The kind caches its
// flat vertices and normals and one pair of work buffers; every sheet of the kind on the mat shares
// them (GetMeshValues). A copy of the mesh is prepared for the mat once (transparent black colours,
// and a tangent per vertex whose w marks the sheet's edge) and the mat's material copy made on first
// use; the authored mesh and material are left alone.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurves.h"
#include "games/sushi/tools/rolling/MeshValues.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class Mesh;
} // namespace engine

namespace Maroki {

struct FoodBlueprint;

class GAMES_SUSHI_API RollLayerBlueprint {
public:
    // A vertex farther than this from the sheet's middle along x or z lies on its edge.
    static constexpr float kEdgeLimit = 0.45f;

    engine::Ref<engine::Mesh> origMesh;
    std::shared_ptr<const FoodBlueprint> foodBlueprint;
    engine::Ref<engine::Material> layerMaterial;
    float layerHeight = 0.01f;
    Vector3AnimationCurve spawnAnimation;
    Vector3AnimationCurve deSpawnAnimation;
    engine::Vector3 layerUp{0.0f, 1.0f, 0.0f};

    const MeshValues::Array& GetOrigMeshVertices();
    const MeshValues::Array& GetOrigMeshNormals();
    const MeshValues::Array& GetVerteciesBuffer();
    const MeshValues::Array& GetNormalsBuffer();
    MeshValues GetMeshValues();
    // The mat's copy of the flat mesh, prepared on the first call and the same copy after; the
    // authored origMesh is left as it was.
    engine::Ref<engine::Mesh> GetMesh();
    // The tangents the preparation made: (normal, 1) on the sheet's edge, (normal, 0) inside.
    const std::vector<engine::Vector4>& GetMeshTangents() const { return _meshTangents; }
    // The mat's copy of the authored material (none without one); the authored one is left alone.
    engine::Ref<engine::Material> GetMaterial();
    bool storedOriginalNormals() const { return _storedOriginalNormals; }

private:
    engine::Ref<engine::Material> _layerInstance;
    MeshValues::Array _origMeshVertices, _origMeshNormals;
    bool _storedOriginalNormals = false;
    MeshValues::Array _vertexBuffer, _normalsBuffer;
    std::vector<engine::Vector4> _meshTangents;
    engine::Ref<engine::Mesh> _preparedMesh;
};

} // namespace Maroki
