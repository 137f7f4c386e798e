// The art templates' builders: sprites loaded from the bundle, gathered into one sprite atlas
// with the clips, and the object around them.
#include "games/character_maker/kit/ArtTemplates.h"

#include "games/kit/sprite_ui/UIAtlas.h"

#include "framework/presentation/Characters/FacePartTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace Dolbo {

namespace {

using engine::Ref;

// Builds an atlas object from its template parameters: the listed sprites are loaded first, so a
// null result refuses the template before any object exists. A loaded set of zero sprites is no
// failure; it gives an object whose UIAtlas has no sprite atlas set, which readers must check for.
Ref<engine::GameObject> BuildAtlas(const nlohmann::json& params, engine::AssetImportContext& context) {
    const std::string name = params.value("name", std::string("Atlas"));
    auto sprites = VumoCharacters::LoadListedSprites(params, context, "Atlas " + name);
    if (!sprites) return nullptr;
    auto root = engine::GameObject::Create(name);
    auto atlas = root->AddComponent<GamesKit::UIAtlas>();
    if (sprites->spriteCount() > 0) atlas->SetSpriteAtlas(sprites);
    return root;
}

} // namespace

void RegisterArtTemplates() {
    // Each name is tested by itself, so a repeated call, or one after only one of them was
    // registered, adds just what is absent.
    if (!engine::TemplateRegistry::Has(kAtlasTemplate)) engine::TemplateRegistry::Register(kAtlasTemplate, &BuildAtlas);
    if (!engine::TemplateRegistry::Has(kFacePartTemplate))
        engine::TemplateRegistry::Register(kFacePartTemplate, &VumoCharacters::BuildFacePartObject);
}

} // namespace Dolbo
