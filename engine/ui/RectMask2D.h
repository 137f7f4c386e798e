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
    Rect worldClipRect() const { return ClipRectIn(Matrix4x4(1)); }
    // The same in the plane a world-to-plane matrix maps to (a canvas's own, for a canvas in the
    // world), as the xy bounds of the mapped corners.
    Rect ClipRectIn(const Matrix4x4& worldToPlane) const;

    bool IsRaycastLocationValid(const Vector2& sp, Camera* eventCamera) const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    Vector4 m_Padding{0};
};

} // namespace engine
