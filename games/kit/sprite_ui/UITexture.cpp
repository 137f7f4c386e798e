// Texture widgets: the material's texture, whole or a rectangle of it.
#include "games/kit/sprite_ui/UITexture.h"

#include "engine/render/Texture.h"

namespace GamesKit {

bool UITexture::GetQuad(UIWidgetQuad& out) const {
    if (!m_Material) return false;
    out.material = m_Material;
    out.uv = m_UV;
    return true;
}

engine::Vector2 UITexture::pixelSize() const {
    auto tex = m_Material ? m_Material->mainTexture() : engine::Ref<engine::Texture>();
    if (!tex) return {0, 0};
    return {static_cast<float>(tex->width()) * m_UV.width, static_cast<float>(tex->height()) * m_UV.height};
}

} // namespace GamesKit
