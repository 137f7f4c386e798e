// The editor's character, "Character" with the rig "friends_rig", from the game's model
// (Models/friends_rig.mesh) and its table (Models/friends_rig.json): the model's one skinned mesh
// is split by sub-mesh material into the six part objects "Head"..., each with its own renderer,
// material (its authored paint layer as _MainTex, readable), and mesh collider on the part's
// layer; the touch colliders "HeadCollider"... are capsules on the parts' bones. Without the model
// (the scenes opened outside the game's bundle) a stand-in of six smooth bodies with the same
// names, layers and colliders takes its place, its meshes carrying both UV sets as the model's do;
// so does a model whose table lacks a whole entry for one of the six parts.
#include "games/character_maker/scenes/GameScenes.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/character/CharacterModelTable.h"
#include "games/character_maker/character/CharacterShaders.h"
#include "games/character_maker/editor/LinePaint.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/SkinnedModel.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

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

void BuildStandIn(const Ref<GameObject>& character) {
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
}

// [SECTION] The model ------------------------------------------------------------------------------

constexpr const char* kResources = "Assets/Games/Dolbo/Content/_Resources_/";
constexpr const char* kModel = "Models/friends_rig.mesh";
constexpr const char* kTable = "Models/friends_rig.json";

// An asset of the game by its scoped path: through the game's scope, or from the loaded bundles
// by its full path; null when there is none.
template <class T>
Ref<T> GameArt(const std::string& scopedPath) {
    Ref<T> asset;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        asset = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference)->template assetAs<T>();
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
        if (!asset && bundle && bundle->isLoaded()) asset = bundle->LoadAsset<T>(kResources + scopedPath);
    return asset;
}

// The bone of that name under the model's tree; the root bone when there is none.
Ref<engine::Transform> FindBone(const engine::SkinnedModel& model, const Ref<GameObject>& rig,
                                const std::string& name) {
    for (size_t b = 0; b < model.skeleton().size(); ++b)
        if (model.skeleton()[b].name == name) return rig->transform()->Find(model.BonePath(int(b)));
    return model.skeleton().empty() ? nullptr : rig->transform()->Find(model.BonePath(0));
}

// The model split into its parts under `character`; false (nothing made) when the model, its
// table or a part is missing. The table is read whole first (CharacterModelTable): a damaged entry
// is logged and skipped, so a bad table gives a character with fewer parts or the stand-in, never
// a half-built editor.
bool BuildFromModel(const Ref<GameObject>& character) {
    auto model = GameArt<engine::SkinnedModel>(kModel);
    auto tableText = GameArt<engine::TextAsset>(kTable);
    if (!model || !tableText) return false;
    std::string problem;
    const auto table = CharacterModelTable::Read(tableText->text(), &problem);
    if (!table) {
        engine::Debug::LogWarning(std::string("The character's table does not read: ") + kTable + ": " + problem);
        return false;
    }
    for (const std::string& skipped : table->problems)
        engine::Debug::LogWarning(std::string("The character's table: ") + skipped);
    for (const BodyPart& part : kBodyParts)
        if (model->FindSubMesh(part.objectName) < 0 || !table->Find(part.objectName)) {
            engine::Debug::LogWarning(std::string("The character's model has no part ") + part.objectName);
            return false;
        }

    // Each part shows its paint layer with its stamp layer over it.
    auto shader = engine::Shader::Find(kBodyPartShader);
    auto rig = model->Instantiate(engine::MakeRef<engine::Material>(shader));
    rig->SetName(table->rig);
    rig->transform()->SetParent(character->transform(), false);
    auto whole = rig->GetComponent<engine::SkinnedMeshRenderer>();
    whole->SetEnabled(false);

    for (const CharacterModelPart& entry : table->parts) {
        const BodyPart* part = FindBodyPart(entry.name);
        if (!part) continue;
        auto mesh = model->mesh()->CloneAsset().As<engine::Mesh>();
        mesh->SetTriangles(model->mesh()->GetTriangles(model->FindSubMesh(entry.name)));

        auto go = GameObject::Create(entry.name);
        go->transform()->SetParent(rig->transform(), false);
        go->SetLayer(part->colliderLayer);
        go->SetTag(entry.tag);
        auto renderer = go->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetBones(whole->bones());
        // The part's own bone (the head's joint for the head): what a face part placed on the
        // part hangs from, and what the load puts it back under.
        const auto& touch = entry.touch;
        auto own = touch.bone.empty() ? nullptr : FindBone(*model, rig, touch.bone);
        renderer->SetRootBone(own ? own : whole->rootBone());
        auto material = engine::MakeRef<engine::Material>(shader);
        // The brush writes into the paint layer: each visit paints its own copy, never the
        // authored picture the bundle keeps.
        if (auto paint = entry.paint.empty() ? nullptr : GameArt<engine::Texture2D>(entry.paint))
            material->SetMainTexture(paint->CloneAsset().As<engine::Texture2D>());
        renderer->SetSharedMaterial(material);
        go->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);

        // The touch capsule, placed at rest in the model's space and then carried by its bone.
        auto tap = GameObject::Create(part->colliderName);
        tap->transform()->SetParent(rig->transform(), false);
        tap->transform()->SetLocalPosition(touch.center);
        if (auto bone = FindBone(*model, rig, touch.bone)) tap->transform()->SetParent(bone, true);
        tap->SetLayer(part->tapLayer);
        tap->SetTag(kBodyCollidersTag);
        tap->AddComponent<LinePaint>();
        auto capsule = tap->AddComponent<engine::CapsuleCollider>();
        // Along the local axis nearest the part's direction (the parts lie along the axes).
        const Vector3 along = glm::abs(touch.direction);
        capsule->SetDirection(along.x >= along.y && along.x >= along.z ? 0 : along.y >= along.z ? 1 : 2);
        capsule->SetRadius(touch.radius);
        capsule->SetHeight(touch.height);
    }
    return true;
}

} // namespace

Ref<GameObject> BuildCharacter(const Ref<GameObject>& parent) {
    auto character = GameObject::Create("Character");
    character->transform()->SetParent(parent->transform(), false);
    if (!BuildFromModel(character)) {
        engine::Debug::LogWarning("The character's model is not at hand: the editor shows a stand-in");
        BuildStandIn(character);
    }
    return character;
}

} // namespace Dolbo
