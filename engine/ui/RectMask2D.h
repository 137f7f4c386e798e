// RectMask2D: clips the graphics below it to its rectangle (with optional padding). Nothing
// outside is drawn or hit by pointers; graphics entirely outside are skipped. Nested masks clip
// to the intersection of their rectangles.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Math.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ENGINE_UI_API RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    // Shrinks the clip rectangle: left, bottom, right, top (negative grows it).
    Vector4 padding() const { return m_Padding; }
    void SetPadding(const Vector4& p);

    // The clip rectangle in world units, as the xy bounds of its padded corners.
    Rect worldClipRect() const;

    bool IsRaycastLocationValid(const Vector2& sp, Camera* eventCamera) const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    Vector4 m_Padding{0};
};

} // namespace engine
