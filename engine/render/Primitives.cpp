// Primitives: the shared quad mesh and objects built on it.
#include "engine/render/Primitives.h"

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Builds one quad mesh on the first GetMesh call and hands that same mesh to later callers,
// whatever type is passed; CreatePrimitive puts it and one shared default material on a new
// object. Both references are heap-allocated and not deleted, so static destruction leaves them
// alone.
const Ref<Mesh>& Primitives::GetMesh(PrimitiveType) {
    static const Ref<Mesh>& quad = *new Ref<Mesh>([] {
        auto m = MakeRef<Mesh>();
        m->SetName("Quad");
        m->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
        m->SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        m->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        // Both triangles share the diagonal 0-3; (v3 - v0) x (v1 - v0) points along -z, matching
        // the normals.
        m->SetTriangles({0, 3, 1, 3, 0, 2});
        return m;
    }());
    return quad;
}

Ref<GameObject> Primitives::CreatePrimitive(PrimitiveType type) {
    static const Ref<Material>& material = *new Ref<Material>([] {
        auto m = MakeRef<Material>(Shader::Find("Unlit/Texture"));
        m->SetName("Default-Material");
        return m;
    }());
    auto go = GameObject::Create("Quad");
    go->AddComponent<MeshFilter>()->SetSharedMesh(GetMesh(type));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

} // namespace engine
