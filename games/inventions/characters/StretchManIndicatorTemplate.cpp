// The stretch man's landing frame: its mesh and its template builder.
#include "games/inventions/characters/StretchManIndicatorTemplate.h"

#include "games/inventions/characters/JumpMan.h"
#include "games/inventions/characters/StretchMan.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Tinkra::Scripts::Characters {

namespace {

using engine::Vector3;

// Builds the outline of one cell as a single mesh of twelve thin boxes. The template registry
// calls Build, which passes on to BuildStretchManIndicator; that wraps FrameMesh in a renderer
// with a transparent unlit material. RegisterCharacterTemplates must have run before the template
// can be found by name. This width is the full thickness of an edge, half of it on either side of
// the cell's border.
constexpr float kEdge = 0.06f;

// A box from lo to hi, its six faces with their own normals.
void AddBox(Vector3 lo, Vector3 hi, std::vector<Vector3>& vertices, std::vector<Vector3>& normals,
            std::vector<int>& triangles) {
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        for (int sign = -1; sign <= 1; sign += 2) {
            const Vector3 n = axes[a] * static_cast<float>(sign);
            // Taking the axes in cyclic order makes u cross v equal to axes[a] for all three, so
            // one corner order serves every axis and only the sign decides the winding.
            const Vector3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            const Vector3 c = (lo + hi) * 0.5f + n * (glm::dot(hi - lo, axes[a]) * 0.5f);
            const Vector3 du = u * (glm::dot(hi - lo, u) * 0.5f), dv = v * (glm::dot(hi - lo, v) * 0.5f);
            // Each face gets four vertices of its own, because shared corners could not carry
            // three different normals; a box adds 24 vertices and 36 indices.
            const int base = static_cast<int>(vertices.size());
            for (const Vector3& corner : {c - du - dv, c + du - dv, c + du + dv, c - du + dv}) {
                vertices.push_back(corner);
                normals.push_back(n);
            }
            // Wound so that the face looks out along n.
            if (sign > 0) triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            else triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    }
}

engine::Ref<engine::Mesh> FrameMesh() {
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    const float h = 0.5f, e = kEdge / 2;
    // The four pairs of a and b give three boxes each. For the level edges, a + h turns -0.5 and
    // 0.5 into the heights 0 and 1.
    for (float a : {-h, h}) {
        for (float b : {-h, h}) {
            AddBox({a - e, 0.0f, b - e}, {a + e, 1.0f, b + e}, vertices, normals, triangles);        // upright
            AddBox({-h, (a + h) - e, b - e}, {h, (a + h) + e, b + e}, vertices, normals, triangles); // along x
            AddBox({b - e, (a + h) - e, -h}, {b + e, (a + h) + e, h}, vertices, normals, triangles); // along z
        }
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(triangles);
    return mesh;
}

// Adapts the builder to the registry's signature; neither the JSON nor the import context is used.
engine::Ref<engine::GameObject> Build(const nlohmann::json&, engine::AssetImportContext&) {
    return BuildStretchManIndicator();
}

} // namespace

engine::Ref<engine::GameObject> BuildStretchManIndicator() {
    auto root = engine::GameObject::Create("StretchManIndicator");
    root->AddComponent<engine::MeshFilter>()->SetSharedMesh(FrameMesh());
    auto renderer = root->AddComponent<engine::MeshRenderer>();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Transparent"));
    // Alpha starts at zero, so the frame can't be seen until its colour is set.
    material->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    renderer->SetMaterial(material);
    return root;
}

void RegisterCharacterTemplates() {
    engine::TypeRegistry::Register<JumpMan>();
    engine::TypeRegistry::Register<StretchMan>();
    engine::TemplateRegistry::Register(kStretchManIndicatorTemplate, &Build);
}

} // namespace Tinkra::Scripts::Characters
