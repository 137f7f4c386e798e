// Sprite: a rectangle of a texture with a pivot and a scale (pixels per unit), drawn as a quad
// by SpriteRenderer. Rectangles are in texture pixels from the lower-left corner.
//
// A sprite asset (kind "sprite") is JSON: { "texture": "Assets/.../a.png", "rect": [x, y, w, h],
// "pivot": [px, py], "pixelsPerUnit": 100, "untrimmed": [ox, oy, w, h] }. Every field may be left
// out: the texture defaults to the asset at the sprite's own path (the content build stores a
// PNG's sprite beside its texture), the rect to the whole texture, the pivot to the centre
// (fractions of the rect), the frame to the rect itself.
//
// A sprite may be trimmed: its art was cut from a larger frame whose empty border the packer left
// out. Such a sprite also knows that frame ("untrimmed": [offsetX, offsetY, width, height], the
// trimmed rect's offset inside the frame and the frame's size, in pixels); its pivot is then a
// fraction of the frame, so every frame of a clip keeps one pivot however it was trimmed.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture2D;

class ENGINE_RENDER_API Sprite final : public Object {
public:
    // Null (with an error logged) without a texture, or when the rect leaves the texture or the
    // scale is not positive. `pivot` is a fraction of the rect: (0.5, 0.5) is its centre.
    static Ref<Sprite> Create(const Ref<Texture2D>& texture, const Rect& rect, const Vector2& pivot,
                              float pixelsPerUnit = 100.0f);
    // A trimmed sprite: `untrimmed` is the frame (see the file comment), which must hold the rect;
    // `pivot` is a fraction of the frame.
    static Ref<Sprite> Create(const Ref<Texture2D>& texture, const Rect& rect, const Vector2& pivot,
                              float pixelsPerUnit, const Rect& untrimmed);

    // The sprite's rectangle in the texture, in texture coordinates (0..1, v up).
    struct AtlasCorners {
        Vector2 bottomLeft{0}, bottomRight{0}, topLeft{0}, topRight{0};
    };

    Sprite() = default;

    const Ref<Texture2D>& texture() const { return m_Texture; }
    const Rect& rect() const { return m_Rect; }
    const Rect& textureRect() const { return m_Rect; }
    // The pivot in pixels from the rect's lower-left corner.
    Vector2 pivot() const { return m_PivotPixels; }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    // Local bounds in world units (z extent 0): of the art drawn, the trimmed rect.
    const Bounds& bounds() const { return m_Bounds; }
    // Local bounds of the whole frame before trimming; the same as bounds() for an untrimmed sprite.
    const Bounds& untrimmedBounds() const { return m_UntrimmedBounds; }
    // The frame: the rect's offset inside it and its size, pixels; (0, 0, rect size) untrimmed.
    const Rect& untrimmedRect() const { return m_Untrimmed; }
    bool isTrimmed() const;
    AtlasCorners atlasCorners() const;
    // The rect in texture coordinates.
    Rect uvRect() const;
    // The texture's size in texels.
    Vector2Int atlasSize() const;
    // The quad: lower left, upper left, upper right, lower right; triangles (0, 1, 2), (2, 3, 0).
    const std::vector<Vector2>& vertices() const { return m_Vertices; }
    const std::vector<Vector2>& uv() const { return m_UV; }
    const std::vector<uint16_t>& triangles() const { return m_Triangles; }

private:
    Ref<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_PivotPixels{0};
    float m_PixelsPerUnit = 100.0f;
    Bounds m_Bounds;
    Bounds m_UntrimmedBounds;
    Rect m_Untrimmed;
    std::vector<Vector2> m_Vertices;
    std::vector<Vector2> m_UV;
    std::vector<uint16_t> m_Triangles;
};

} // namespace engine
