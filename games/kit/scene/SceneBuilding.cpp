// SceneBuilding bodies.
#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <vector>

namespace GamesKit::SceneBuilding {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name, Vector3 at) {
    auto go = GameObject::Create(name);
    // Parented before it is placed, so `at` is a place in the parent's space; for a root it is the
    // place in the world.
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

Ref<engine::Material> VertexColourMaterial() {
    // (never destroyed: the material outlives every scene, and the engine's teardown with it)
    static auto* material = new Ref<engine::Material>();
    if (!*material)
        *material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
    return *material;
}

Ref<engine::Mesh> BoxMesh(Vector3 size, engine::Color colour) {
    const Vector3 h = size * 0.5f;
    // The normal, u and v are unit axes: the normal points out of the box, and u and v run along
    // the face. Each is scaled by the half size below to reach the face's middle and its edges.
    struct Face {
        Vector3 normal, u, v;
        float shade;
    };
    // In each row v cross u gives the normal, which is what winds all six faces the same way seen
    // from outside. A changed row must keep this, or its face is wound backwards.
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 0.95f}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, 0.8f},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 1.0f},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, 0.7f},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 0.85f},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 0.85f},
    };
    std::vector<Vector3> vertices, normals;
    std::vector<engine::Color> colours;
    std::vector<int> triangles;
    for (const Face& f : faces) {
        // The index of this face's first vertex. For the third face it is 8, so its triangles are
        // 8, 9, 10 and 8, 10, 11.
        const int base = static_cast<int>(vertices.size());
        const Vector3 c{f.normal.x * h.x, f.normal.y * h.y, f.normal.z * h.z};
        const Vector3 u{f.u.x * h.x, f.u.y * h.y, f.u.z * h.z};
        const Vector3 v{f.v.x * h.x, f.v.y * h.y, f.v.z * h.z};
        // Corners are repeated for each face, 24 vertices in all, because a shared corner could
        // not hold three normals and shades. For a size of (2, 4, 6) the first face has its middle
        // at (0, 0, -3) and its first corner at (-1, -2, -3). The order goes round the face, as
        // the two triangles below expect.
        for (const Vector3& corner : {c - u - v, c - u + v, c + u + v, c + u - v}) {
            vertices.push_back(corner);
            normals.push_back(f.normal);
            colours.push_back({colour.r * f.shade, colour.g * f.shade, colour.b * f.shade, colour.a});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(colours);
    mesh->SetTriangles(triangles);
    return mesh;
}

Ref<GameObject> Box(const Ref<GameObject>& parent, const std::string& name, Vector3 at, Vector3 size,
                    engine::Color colour) {
    auto go = Child(parent, name, at);
    // Each box gets a mesh of its own, as size and colour are baked into the vertices; the
    // material is shared, so a change to it shows on every box.
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(BoxMesh(size, colour));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(VertexColourMaterial());
    return go;
}

} // namespace GamesKit::SceneBuilding
