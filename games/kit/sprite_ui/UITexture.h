// UITexture: a widget showing a whole texture (or a rectangle of it) through its own material, as
// the level grid's thumbnails do. Without a material it draws nothing.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "games/kit/sprite_ui/UIWidget.h"

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API UITexture : public UIWidget {
public:
    const engine::Ref<engine::Material>& material() const { return m_Material; }
    void SetMaterial(const engine::Ref<engine::Material>& material) { m_Material = material; }
    const engine::Rect& uvRect() const { return m_UV; }
    void SetUVRect(const engine::Rect& uv) { m_UV = uv; }

    bool GetQuad(UIWidgetQuad& out) const override;
    // The material's main texture's size in pixels, times the uv rectangle.
    engine::Vector2 pixelSize() const override;

private:
    engine::Ref<engine::Material> m_Material;
    engine::Rect m_UV{0, 0, 1, 1};
};

} // namespace GamesKit
