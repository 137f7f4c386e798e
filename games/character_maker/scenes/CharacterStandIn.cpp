// The editor's character until the rigged model is in the bundle: a round, soft creature of six
// smooth bodies under "Character"/"friends_rig" with the names, layers, tags and colliders the
// editor's parts find it by. Each part's mesh wraps its first texture coordinate around the body
// (a seam where u goes from 1 to 0) and runs the second along it, as the model's do.
#include "games/character_maker/scenes/GameScenes.h"

#include "games/character_maker/base/BodyParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <cmath>
#include <numbers>

namespace Dolbo {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// An ellipsoid of the radii, `rings` bands from bottom to top and `segments` around, coloured.
Ref<engine::Mesh> StandInEllipsoid(Vector3 radii, engine::Color32 colour) {
    constexpr int rings = 16, segments = 24;
    std::vector<Vector3> vertices, normals;
    std::vector<engine::Vector2> around, along;
    std::vector<engine::Color32> colours;
    for (int r = 0; r <= rings; ++r) {
        const float v = float(r) / rings;
        const float theta = std::numbers::pi_v<float> * (v - 0.5f);
        for (int s = 0; s <= segments; ++s) {
            const float u = float(s) / segments;
            const float phi = 2.0f * std::numbers::pi_v<float> * u;
            const Vector3 n{std::cos(theta) * std::sin(phi), std::sin(theta), -std::cos(theta) * std::cos(phi)};
            vertices.push_back(n * radii);
            normals.push_back(n);
            around.push_back({u, v});
            along.push_back({v, u});
            colours.push_back(colour);
        }
    }
    std::vector<int> triangles;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const int a = r * (segments + 1) + s, b = a + segments + 1;
            triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, std::move(around));
    mesh->SetUVs(1, std::move(along));
    mesh->SetColors32(std::move(colours));
    mesh->SetTriangles(triangles);
    return mesh;
}

struct PartShape {
    Vector3 at, radii;
    engine::Color32 colour;
};

// Head, body, arms and legs in the body-part table's order: a big round head over a pear body.
constexpr PartShape kShapes[] = {
    {{0.0f, 0.42f, 0.0f}, {0.17f, 0.15f, 0.16f}, {255, 190, 120, 255}},
    {{0.0f, 0.16f, 0.0f}, {0.15f, 0.16f, 0.13f}, {255, 175, 105, 255}},
    {{-0.19f, 0.19f, 0.0f}, {0.09f, 0.045f, 0.045f}, {250, 165, 100, 255}},
    {{0.19f, 0.19f, 0.0f}, {0.09f, 0.045f, 0.045f}, {250, 165, 100, 255}},
    {{-0.07f, -0.03f, 0.0f}, {0.055f, 0.08f, 0.06f}, {245, 158, 95, 255}},
    {{0.07f, -0.03f, 0.0f}, {0.055f, 0.08f, 0.06f}, {245, 158, 95, 255}},
};

} // namespace

Ref<GameObject> BuildCharacter(const Ref<GameObject>& parent) {
    auto character = GameObject::Create("Character");
    character->transform()->SetParent(parent->transform(), false);
    auto rig = GameObject::Create("friends_rig");
    rig->transform()->SetParent(character->transform(), false);
    auto headJoint = GameObject::Create("head_JNT");
    headJoint->transform()->SetParent(rig->transform(), false);
    headJoint->transform()->SetLocalPosition(kShapes[0].at);

    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
    for (size_t i = 0; i < kBodyParts.size(); ++i) {
        const BodyPart& part = kBodyParts[i];
        const PartShape& shape = kShapes[i];
        auto mesh = StandInEllipsoid(shape.radii, shape.colour);
        auto go = GameObject::Create(part.objectName);
        go->transform()->SetParent(rig->transform(), false);
        go->transform()->SetLocalPosition(shape.at);
        go->SetLayer(part.colliderLayer);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::MakeRef<engine::Material>(*material));
        go->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);

        // The tap collider, a little larger than the part so that a child's finger finds it.
        auto tap = GameObject::Create(part.colliderName);
        tap->transform()->SetParent(rig->transform(), false);
        tap->transform()->SetLocalPosition(shape.at);
        tap->SetLayer(part.tapLayer);
        tap->SetTag(kBodyCollidersTag);
        tap->AddComponent<engine::SphereCollider>()->SetRadius(1.15f *
                                                               std::max({shape.radii.x, shape.radii.y, shape.radii.z}));
    }
    return character;
}

} // namespace Dolbo
