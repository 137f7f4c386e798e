// Image: a sprite (or plain colour) drawn over the graphic's rectangle.
// - Simple: the sprite stretched to the rectangle (or fitted inside it, preserveAspect).
// - Sliced: nine-slice: corners keep their size, edges stretch along one axis, the centre along
//   both (borders that do not fit are scaled down together).
// - Tiled: the sprite repeated at its own size, cut at the far edges.
// - Filled: only part of the sprite, by fillAmount: a horizontal or vertical wipe from an edge,
//   or a radial sweep over 90, 180 or 360 degrees from an origin, clockwise or not.
// Without a sprite the image is a rectangle of its colour, and every type still applies.
//
// The nine-slice border (left, bottom, right, top, in sprite pixels) is set on the image.
#pragma once

#include "engine/ui/Export.h"

#include "engine/render/Sprite.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

class ENGINE_UI_API Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const Ref<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(const Ref<Sprite>& s);
    // Shown instead of the sprite while set (controls swap sprites this way).
    const Ref<Sprite>& overrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(const Ref<Sprite>& s);
    Ref<Sprite> activeSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    Type type() const { return m_Type; }
    void SetType(Type t);
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool v);
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool v);
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float v);
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool v);
    // One of the Origin enumerations of the fill method, as its number.
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int v);
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float v);
    // Left, bottom, right, top in sprite pixels; used by Sliced (and Tiled's frame).
    Vector4 spriteBorder() const { return m_Border; }
    void SetSpriteBorder(const Vector4& b);
    bool hasBorder() const { return m_Border != Vector4(0); }
    // Pointer hits only where the sprite's alpha is at least this (0: everywhere in the rectangle).
    float alphaHitTestMinimumThreshold() const { return m_AlphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float v) { m_AlphaHitThreshold = v; }

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    Ref<Texture> mainTexture() const override;
    // Sizes the rectangle to the sprite at its own size.
    void SetNativeSize();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(const Vector2& sp, Camera* eventCamera) const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Vector4 OuterUV() const;
    Vector4 InnerUV() const;
    Vector2 SpriteSize() const;
    Vector4 GetDrawingDimensions(bool preserveAspect) const;
    Vector4 GetAdjustedBorders(Vector4 border, const Rect& adjustedRect) const;
    void GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect) const;
    void GenerateSlicedSprite(VertexHelper& vh) const;
    void GenerateTiledSprite(VertexHelper& vh) const;
    void GenerateFilledSprite(VertexHelper& vh, bool preserveAspect) const;

    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    int m_FillOrigin = 0;
    float m_PixelsPerUnitMultiplier = 1.0f;
    Vector4 m_Border{0};
    float m_AlphaHitThreshold = 0;
};

} // namespace engine
