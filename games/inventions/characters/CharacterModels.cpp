// Loading a character's model through the scoped asset map and making its tree.
#include "games/inventions/characters/CharacterModels.h"

#include "games/inventions/characters/internal/ScopedAsset.h"

#include "engine/anim/SkinnedModel.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Tinkra::Scripts::Characters {

engine::Ref<engine::GameObject> InstantiateCharacterModel(const std::string& name) {
    const auto model = internal::LoadScopedAsset<engine::SkinnedModel>("Models/" + name + ".mesh");
    if (!model) return engine::GameObject::Create(name);
    // White, so that the model shows its own vertex colours.
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Standard"));
    material->SetColor(engine::Color::white());
    auto root = model->Instantiate(material);
    root->SetName(name);
    return root;
}

} // namespace Tinkra::Scripts::Characters
