// RectTransformUtility: mapping between screen points and rect transforms, for hit tests and
// for placing things under a pointer. A null camera means a screen overlay, whose world space
// is the screen in pixels.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

class ENGINE_UI_API RectTransformUtility {
public:
    static Ray ScreenPointToRay(const Camera* cam, const Vector2& screenPos);
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
    // Where the screen point's ray meets the rectangle's plane; false when it misses the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* cam, Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    // Padding: left, bottom, right, top, shrinking the rectangle (negative grows it).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint, const Camera* cam,
                                             const Vector4& padding = Vector4(0));
    // Mirrors the rectangle's anchors, pivot and position along an axis (0 horizontal, 1 vertical).
    static void FlipLayoutOnAxis(RectTransform* rect, int axis, bool keepPositioning, bool recursive);
    // Swaps the horizontal and vertical layout values.
    static void FlipLayoutAxes(RectTransform* rect, bool keepPositioning, bool recursive);
};

} // namespace engine
