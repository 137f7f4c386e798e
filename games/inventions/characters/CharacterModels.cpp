// Loading a character's model through the scoped asset map and making its tree.
#include "games/inventions/characters/CharacterModels.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/SkinnedModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Tinkra::Scripts::Characters {

engine::Ref<engine::GameObject> InstantiateCharacterModel(const std::string& name) {
    const std::string path = "Models/" + name + ".mesh";
    engine::Ref<engine::SkinnedModel> model;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path))
        model = VumoCore::Resources::ResourceReferenceLoader::Load<engine::SkinnedModel>(reference)
                    ->assetAs<engine::SkinnedModel>();
    if (!model) {
        engine::Debug::LogWarning("[CharacterModels] No model " + path);
        return engine::GameObject::Create(name);
    }
    // White, so that the model shows its own vertex colours.
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Standard"));
    material->SetColor(engine::Color::white());
    auto root = model->Instantiate(material);
    root->SetName(name);
    return root;
}

} // namespace Tinkra::Scripts::Characters
