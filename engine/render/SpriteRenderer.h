// SpriteRenderer: draws a sprite as a quad in the object's xy plane, tinted by its colour
// (multiplied into the vertex colours) and flipped around the pivot on request. Sprites of the
// same material and texture batch into one draw. The default material is the shared
// "Sprites/Default" one.
#pragma once

#include "engine/render/Export.h"

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ENGINE_RENDER_API SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& other);

    const Ref<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(const Ref<Sprite>& sprite);
    const Color& color() const { return m_Color; }
    void SetColor(const Color& color);
    bool flipX() const { return m_FlipX; }
    void SetFlipX(bool flip);
    bool flipY() const { return m_FlipY; }
    void SetFlipY(bool flip);

    Bounds localBounds() const override;

    // The material new sprite renderers start with.
    static const Ref<Material>& defaultMaterial();

protected:
    bool PrepareForRender() override;
    void CollectDraws(const Camera& camera, render_internal::DrawList& out) override;
    // The sprite's texture's content.
    uint64_t externalVersion() const override;

private:
    Ref<Sprite> m_Sprite;
    Color m_Color = Color::white();
    bool m_FlipX = false;
    bool m_FlipY = false;
    render_internal::BatchVertex m_World[4];
};

} // namespace engine
