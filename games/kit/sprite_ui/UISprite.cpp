// Atlas sprites as widgets: the sprite's texture rectangle from the resolved atlas.
#include "games/kit/sprite_ui/UISprite.h"

namespace GamesKit {

// Looks the named sprite up on every call and keeps no result; GetQuad and pixelSize both go
// through this lookup, and answer false or a zero size when it finds nothing.
engine::Ref<engine::Sprite> UISprite::sprite() const {
    return m_Atlas ? m_Atlas->GetSprite(m_SpriteName) : engine::Ref<engine::Sprite>();
}

bool UISprite::GetQuad(UIWidgetQuad& out) const {
    auto s = sprite();
    if (!s || s->uv().size() < 4) return false;
    out.material = m_Atlas->spriteMaterial();
    // Opposite corners make the rectangle: (0.25, 0.5) and (0.5, 0.75) give a width and height of
    // 0.25.
    const engine::Vector2 lowerLeft = s->uv()[0];
    const engine::Vector2 upperRight = s->uv()[2];
    out.uv = engine::Rect(lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y);
    return static_cast<bool>(out.material);
}

engine::Vector2 UISprite::pixelSize() const {
    auto s = sprite();
    return s ? s->rect().size() : engine::Vector2(0, 0);
}

} // namespace GamesKit
