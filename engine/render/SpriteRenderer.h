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
    Color32 m_Tint{255, 255, 255, 255}; // m_Color as the vertices carry it
    bool m_FlipX = false;
    bool m_FlipY = false;
    render_internal::BatchVertex m_World[4];
    // The corners' steps from the origin along the object's x and y axes, with what they were
    // worked out from: an object that only moved keeps them, and its corners' normal, uv and
    // colour, and sets only the positions.
    struct Corners {
        const Sprite* sprite = nullptr;
        Vector3 ax{0}, ay{0};
        Color32 tint;
        bool flipX = false, flipY = false;
        Vector3 alongX[4], alongY[4];
    };
    Corners m_Corners;
};

} // namespace engine
