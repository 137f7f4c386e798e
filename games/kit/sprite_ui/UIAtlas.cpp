// The interface atlas: sprite lookups follow the replacement chain to its end.
#include "games/kit/sprite_ui/UIAtlas.h"

#include "engine/core/Debug.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace GamesKit {

// Gives an atlas its sprites and material, and sends lookups along the weak replacement links to
// the last atlas. The material is a copy of the default one, so setting the texture leaves the
// shared default as it was.
void UIAtlas::SetSpriteAtlas(const engine::Ref<engine::SpriteAtlas>& atlas) {
    m_Atlas = atlas;
    m_Material = engine::MakeRef<engine::Material>(*engine::SpriteRenderer::defaultMaterial());
    if (atlas && atlas->texture()) m_Material->SetMainTexture(atlas->texture());
}

bool UIAtlas::SetReplacement(const engine::Ref<UIAtlas>& replacement) {
    // The walk starts at the new replacement: with A already leading to B, giving B the
    // replacement A visits A, then B, and is refused. Null skips the loop and clears the link.
    for (const UIAtlas* a = replacement.get(); a; a = a->m_Replacement.Lock().get()) {
        if (a == this) {
            engine::Debug::LogError("UIAtlas: a replacement that leads back to the atlas is refused");
            return false;
        }
    }
    m_Replacement = replacement;
    return true;
}

const UIAtlas& UIAtlas::Resolved() const {
    // Resolved relies on SetReplacement keeping out loops, or this walk would not end. A
    // replacement that is gone ends it too.
    const UIAtlas* a = this;
    while (auto next = a->m_Replacement.Lock()) a = next.get();
    return *a;
}

engine::Ref<engine::Sprite> UIAtlas::GetSprite(std::string_view name) const {
    const UIAtlas& a = Resolved();
    return a.m_Atlas ? a.m_Atlas->GetSprite(name) : engine::Ref<engine::Sprite>();
}

const engine::Ref<engine::Material>& UIAtlas::spriteMaterial() const { return Resolved().m_Material; }

} // namespace GamesKit
