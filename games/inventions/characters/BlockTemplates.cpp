// The block machines' template builders and their types by name.
#include "games/inventions/characters/BlockTemplates.h"

#include "games/inventions/characters/BlockCharacter2.h"
#include "games/inventions/characters/BlockCharacterAnimatedBlock.h"
#include "games/inventions/characters/BlockCharacterDropBlock.h"
#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/characters/internal/ScopedAsset.h"

#include "games/inventions/items/CraneBlock.h"
#include "games/inventions/items/ItemTemplates.h"

#include "games/kit/scene/BlobShadow.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Tinkra::Scripts::Characters {

namespace {

// Expects params to be a JSON object, since value() throws on anything else. The name has a
// fallback, and the height is read as an int, so a fractional 2.7 in the file becomes 2.
engine::Ref<engine::GameObject> BuildAnimatedBlock(const nlohmann::json& params, engine::AssetImportContext&) {
    auto root = engine::GameObject::Create(params.value("name", std::string("BlockManAnimatedBlock")));
    auto blockParent = engine::GameObject::Create("BlockParent");
    blockParent->transform()->SetParent(root->transform(), false);
    auto clips = blockParent->AddComponent<engine::Animation>();
    // The landing clip must not run as soon as the object appears. It waits under the kLandingClip
    // name until something plays it.
    clips->SetPlayAutomatically(false);
    clips->AddClip(Items::BlockCreateClip(), Items::CraneBlock::kLandingClip);
    auto placing = root->AddComponent<BlockCharacterAnimatedBlock>();
    // The component gets the child that carries the Animation, not the root, so the clip plays on
    // the child while the root keeps the place it was given.
    placing->blockParent = blockParent;
    placing->height = params.value("height", 0);
    return root;
}

// Returns a root with a "Model" child in every case, so a caller can place the block even when
// nothing is drawn. Only a model that was named but could not be loaded is reported as an error.
engine::Ref<engine::GameObject> BuildPlainBlock(const nlohmann::json& params, engine::AssetImportContext& context) {
    auto root = engine::GameObject::Create(params.value("name", std::string("Block")));
    auto look = engine::GameObject::Create("Model");
    look->transform()->SetParent(root->transform(), false);
    // The lift goes on the child, so the root's origin stays the point the block stands on. With a
    // lift of 0.5 a root placed at height 2 shows its mesh around 2.5.
    look->transform()->SetLocalPosition({0.0f, params.value("lift", 0.0f), 0.0f});
    const std::string model = params.value("model", std::string());
    // Without a model name or a loader the block stays bare and context.error is left untouched.
    if (model.empty() || !context.loadDependency) return root;
    if (auto mesh = context.loadDependency(model, engine::Type::Of<engine::Mesh>()).As<engine::Mesh>()) {
        look->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        // A material of its own, which its user tints.
        auto material = engine::MakeRef<engine::Material>(*SharedModelMaterial());
        look->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    } else {
        context.error = "no block model " + model;
    }
    return root;
}

} // namespace

// The shadow child must keep the name "Shadow", because CraneCharacter::Dress finds it by that
// name to widen it. The root owns both children through the tree, and the returned reference is
// for the character's characterIndicator.
engine::Ref<engine::GameObject> AddShadowAndIndicator(const engine::Ref<engine::GameObject>& root) {
    auto shadowObject = engine::GameObject::Create("Shadow");
    shadowObject->transform()->SetParent(root->transform(), false);
    auto shadow = shadowObject->AddComponent<GamesKit::BlobShadow>();
    shadow->halfSize = {0.6f, 0.6f};
    shadow->lift = 0.03f;
    // The size and lift are plain fields, so the geometry is rebuilt after they are set. Changing
    // them later needs another rebuild.
    shadow->RebuildGeometry();

    auto indicator = engine::GameObject::Create("Indicator");
    indicator->transform()->SetParent(root->transform(), false);
    // The ring lies at 0.05, just above the shadow's 0.03, so the two flat shapes do not share a
    // plane.
    indicator->transform()->SetLocalPosition({0.0f, 0.05f, 0.0f});
    if (auto mesh = internal::LoadScopedAsset<engine::Mesh>("Models/selection_ring.mesh")) {
        indicator->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        indicator->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(SharedModelMaterial());
    }
    // Hidden even when the ring mesh was not found. The object is still returned, so callers can
    // scale and toggle it without a check.
    indicator->SetActive(false);
    return indicator;
}

// The two builders are local to this source file, so other code reaches them through the names
// registered here. This has to run before any of these templates is built.
void RegisterBlockCharacters() {
    using engine::TypeRegistry;
    TypeRegistry::Register<BlockCharacter2>();
    TypeRegistry::Register<BlockCharacterAnimatedBlock>();
    TypeRegistry::Register<BlockCharacterDropBlock>();
    engine::TemplateRegistry::Register(kAnimatedBlockTemplate, &BuildAnimatedBlock);
    engine::TemplateRegistry::Register(kPlainBlockTemplate, &BuildPlainBlock);
}

} // namespace Tinkra::Scripts::Characters
