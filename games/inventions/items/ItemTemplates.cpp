// The free items' templates, built in code, and the floor's registration.
#include "games/inventions/items/ItemTemplates.h"

#include "games/inventions/items/BlockAnimation.h"
#include "games/inventions/items/BlockExplosion.h"
#include "games/inventions/items/CraneBlock.h"
#include "games/inventions/items/InteractiveObject.h"
#include "games/inventions/items/SingleBlock.h"
#include "games/inventions/kit/ColorFollowers.h"

#include "games/kit/scene/BlobShadow.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace Tinkra::Scripts::Items {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Builds the free items' objects in code and registers them. RegisterItems ties each builder name
// to a small wrapper that takes the file's parameters and calls the public builder, with no parent
// for the crane block and the shattered block. Those two builders make their hierarchies through
// ItemChild and set up the components the items rely on later: the clip Land plays, the child
// references of CraneBlock and the tagged shards of BlockExplosion. Names, scales and tags come
// from the item classes' own constants, so both sides stay in step.
constexpr float kShardSize = 0.5f;
constexpr const char* kItemLitShader = "Standard";

// A null parent gives a root object. The position is set after parenting and is local to the
// parent.
Ref<GameObject> ItemChild(const std::string& name, const Ref<GameObject>& parent, Vector3 at = Vector3(0.0f)) {
    auto go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// Makes a new material on each call, so tinting one leaves the others alone. Without the shader
// the result is null.
Ref<engine::Material> ItemLitMaterial(const engine::Color& color) {
    auto shader = engine::Shader::Find(kItemLitShader);
    if (!shader) return nullptr;
    auto material = engine::MakeRef<engine::Material>(shader);
    material->SetColor(color);
    return material;
}

// A shard: a cube of kShardSize around its origin; its underside is sub-mesh 0 (a dark edge), the
// five faces seen from above and around sub-mesh 1 (the block's colour).
Ref<engine::Mesh> ShardMesh() {
    // In each row the cross product of the two edges is the normal, so the one index pattern below
    // winds all six faces alike; swapping a pair would turn that face round. The underside must
    // stay first, because the loop picks it by its index.
    static const std::array<std::array<Vector3, 3>, 6> kFaces = {{
        // normal, then the two edges spanning the face
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
        {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}},
    }};
    std::vector<Vector3> vertices, normals;
    std::vector<int> under, faces;
    const float h = kShardSize / 2;
    for (size_t f = 0; f < kFaces.size(); ++f) {
        const auto& [n, u, v] = kFaces[f];
        const int base = static_cast<int>(vertices.size());
        for (const auto& [a, b] : std::array<std::array<float, 2>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
            // Every component of the sum is 1 or -1, so the corners lie at plus or minus 0.25.
            // Each face has its own four vertices, 24 in all, which keeps the normals flat at the
            // edges.
            vertices.push_back((n + a * u + b * v) * h);
            normals.push_back(n);
        }
        auto& list = f == 0 ? under : faces;
        list.insert(list.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetName("Shard");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetSubMeshCount(2);
    // The sub-mesh numbers match the order of the materials in BuildShatteredBlock: 0 takes the
    // dark edge, 1 the block's colour. Both lists index the same vertices.
    mesh->SetTriangles(under, 0);
    mesh->SetTriangles(faces, 1);
    return mesh;
}

Ref<GameObject> BuildCraneBlockTemplate(const nlohmann::json&, engine::AssetImportContext&) {
    return BuildCraneBlock(nullptr);
}
Ref<GameObject> BuildShatteredBlockTemplate(const nlohmann::json&, engine::AssetImportContext&) {
    return BuildShatteredBlock(nullptr);
}
Ref<GameObject> BuildDestroyParticlesTemplate(const nlohmann::json& params, engine::AssetImportContext&) {
    // A key the file leaves out falls back to 8 particles and a speed of 3.
    return BuildDestroyParticles(params.value("count", 8), params.value("speed", 3.0f));
}

} // namespace

Ref<engine::AnimationClip> BlockCreateClip() {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(CraneBlock::kLandingClip);
    // The clip has to end by itself: CraneBlock::Land waits until it stops playing, and a looping
    // clip would keep the block from ever being stored.
    clip->SetWrapMode(engine::WrapMode::Once);
    // Starts at the scale Drop gives the block, swells to 1.15, dips to 0.94 and settles at 1
    // after 0.34 seconds. The same keys drive all three axes, so the block keeps its shape.
    const std::vector<engine::Keyframe> keys = {
        {0.0f, CraneBlock::kFlyingScale}, {0.16f, 1.15f}, {0.26f, 0.94f}, {0.34f, 1.0f}};
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
        clip->SetCurve("", axis, engine::AnimationCurve(keys, engine::CurveInterpolation::Smooth));
    return clip;
}

Ref<GameObject> BuildCraneBlock(const Ref<GameObject>& parent) {
    auto root = ItemChild(CraneBlock::kPoolName, parent);
    // The pop scales the block about its middle: the parent stands half a block up and the mesh,
    // a unit block from its origin, is drawn from the parent's lower corner.
    auto blockParent = ItemChild("BlockParent", root, {0.0f, 0.5f, 0.0f});
    auto clips = blockParent->AddComponent<engine::Animation>();
    // Land starts the pop; the clip must not run merely because a copy becomes active.
    clips->SetPlayAutomatically(false);
    clips->AddClip(BlockCreateClip(), CraneBlock::kLandingClip);
    // Together with the parent's offset the mesh spans -0.5 to 0.5 on x and z and 0 to 1 on y
    // around the root, which is why Land aims the root at the middle of the cell. At the flying
    // scale of 0.45 it spans 0.275 to 0.725 in height, still about the same middle.
    auto blockRenderer = ItemChild("BlockRenderer", blockParent, {-0.5f, -0.5f, -0.5f});
    blockRenderer->AddComponent<engine::MeshFilter>();
    blockRenderer->AddComponent<engine::MeshRenderer>();
    // Hangs from the root and not from BlockParent, so the flying scale and the pop leave the
    // shadow's size alone.
    auto shadowObject = ItemChild("Shadow", root);
    auto shadow = shadowObject->AddComponent<GamesKit::BlobShadow>();
    shadow->halfSize = {0.75f, 0.75f};

    auto block = root->AddComponent<CraneBlock>();
    block->blockParent = blockParent;
    block->blockRenderer = blockRenderer;
    block->shadows = shadow;
    return root;
}

Ref<GameObject> BuildShatteredBlock(const Ref<GameObject>& parent) {
    auto root = ItemChild(BlockExplosion::kPoolName, parent);
    // The shards fill the broken block's place: the object stands at the block's lower face.
    auto holder = ItemChild("Shards", root);
    // The mesh and the edge material are shared by all eight shards.
    auto mesh = ShardMesh();
    const auto edge = ItemLitMaterial({0.25f, 0.22f, 0.2f, 1.0f});
    int n = 0;
    // Cubes of half a unit centred on these points fill the unit block without gaps: -0.5 to 0.5
    // on x and z, 0 to 1 on y. A change of kShardSize needs new offsets here.
    for (float y : {0.25f, 0.75f})
        for (float x : {-0.25f, 0.25f})
            for (float z : {-0.25f, 0.25f}) {
                auto shard = ItemChild("Shard" + std::to_string(n++), holder, {x, y, z});
                // The explosion knows its shards by this tag and as grandchildren, so the holder
                // between root and shards has to stay.
                shard->SetTag(BlockExplosion::kShardTag);
                shard->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
                auto renderer = shard->AddComponent<engine::MeshRenderer>();
                // Each shard its own colour material, so that explosions of different colours
                // may fly at once.
                renderer->SetSharedMaterials({edge, ItemLitMaterial(engine::Color::white())});
            }
    root->AddComponent<BlockExplosion>();
    return root;
}

Ref<GameObject> BuildDestroyParticles(int count, float speed) {
    auto root = GameObject::Create("BlockManDestroyParticles");
    auto particles = root->AddComponent<engine::ParticleSystem>();
    auto& main = particles->main();
    main.duration = 1.0f;
    main.loop = false;
    main.startLifetime = engine::MinMaxCurve(0.5f, 0.9f);
    // speed is the upper end of the range: 3 gives particles between 1.5 and 3.
    main.startSpeed = engine::MinMaxCurve(0.5f * speed, speed);
    main.startSize = engine::MinMaxCurve(0.1f, 0.22f);
    main.gravityModifier = engine::MinMaxCurve(0.8f);
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Nothing is emitted over time; the single burst at time 0 is the whole puff.
    particles->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    particles->emission().bursts = {engine::ParticleBurst{0.0f, count}};
    particles->shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    particles->shape().radius = 0.4f;
    // The longest particle lives 0.9 seconds from the burst, so all have faded before the object
    // goes.
    root->AddComponent<Utilities::AutoDestroyAfterDelay>()->delay = 2.0f;
    return root;
}

void RegisterItems() {
    using engine::TypeRegistry;
    TypeRegistry::Register<CraneBlock>();
    TypeRegistry::Register<SingleBlock>();
    TypeRegistry::Register<SingleBlockShatter>();
    TypeRegistry::Register<BlockExplosion>();
    TypeRegistry::Register<BlockAnimation>();
    TypeRegistry::Register<InteractiveObject>();
    // A file can only be built from one of these names once it is registered, so this has to run
    // before the first such template is loaded.
    engine::TemplateRegistry::Register(kCraneBlockTemplate, &BuildCraneBlockTemplate);
    engine::TemplateRegistry::Register(kShatteredBlockTemplate, &BuildShatteredBlockTemplate);
    engine::TemplateRegistry::Register(kDestroyParticlesTemplate, &BuildDestroyParticlesTemplate);
}

} // namespace Tinkra::Scripts::Items
