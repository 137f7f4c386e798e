// UISprite: a widget showing one named sprite of an interface atlas (UIAtlas). The name is looked
// up through the atlas's replacement chain each time the panel gathers it, so switching the
// reference atlas's replacement redraws every sprite from the new art.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UIWidget.h"

#include <string>

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API UISprite : public UIWidget {
public:
    const engine::Ref<UIAtlas>& atlas() const { return m_Atlas; }
    void SetAtlas(const engine::Ref<UIAtlas>& atlas) { m_Atlas = atlas; }
    const std::string& spriteName() const { return m_SpriteName; }
    void SetSpriteName(std::string name) { m_SpriteName = std::move(name); }
    // The sprite drawn now; null without an atlas or with a name the atlas lacks.
    engine::Ref<engine::Sprite> sprite() const;

    bool GetQuad(UIWidgetQuad& out) const override;
    engine::Vector2 pixelSize() const override;
    float unitsPerPixel() const override { return m_Atlas ? m_Atlas->pixelSize() : 1.0f; }

private:
    engine::Ref<UIAtlas> m_Atlas;
    std::string m_SpriteName;
};

} // namespace GamesKit
