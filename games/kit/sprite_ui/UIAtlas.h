// UIAtlas: the interface toolkit's atlas, a sprite atlas (engine/render SpriteAtlas, built from our
// SVG atlases) with the material its sprites draw with. An atlas may name a replacement: every
// lookup then goes to the replacement (and on through its own), so an interface whose sprites all
// refer to one reference atlas switches art by setting that atlas's replacement once.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

#include <string_view>

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API UIAtlas : public engine::Component {
public:
    const engine::Ref<engine::SpriteAtlas>& spriteAtlas() const { return m_Atlas; }
    // Gives the atlas its sprites; its material is made afresh from the sprite shader with the
    // atlas's texture.
    void SetSpriteAtlas(const engine::Ref<engine::SpriteAtlas>& atlas);

    // The atlas lookups go to; null when none.
    engine::Ref<UIAtlas> replacement() const { return m_Replacement.Lock(); }
    // Refused (logged) when it would make a loop of replacements.
    bool SetReplacement(const engine::Ref<UIAtlas>& replacement);

    // The atlas at the end of the replacement chain (this one without a replacement).
    const UIAtlas& Resolved() const;
    // The sprite of that name in the resolved atlas; null when it has none.
    engine::Ref<engine::Sprite> GetSprite(std::string_view name) const;
    // The material sprites of the resolved atlas draw with.
    const engine::Ref<engine::Material>& spriteMaterial() const;

    // World units per atlas pixel at pixel-perfect size (1 under a root that counts in pixels).
    float pixelSize() const { return Resolved().m_PixelSize; }
    void SetPixelSize(float size) { m_PixelSize = size; }

private:
    engine::Ref<engine::SpriteAtlas> m_Atlas;
    engine::Ref<engine::Material> m_Material;
    engine::WeakRef<UIAtlas> m_Replacement;
    float m_PixelSize = 1.0f;
};

} // namespace GamesKit
