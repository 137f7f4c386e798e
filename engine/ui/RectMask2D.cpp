// RectMask2D: the clip rectangle and the hit filter.
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/internal/UIRegistry.h"

#include <algorithm>

namespace engine {

// Supplies the clip rectangle for a canvas plane and filters pointer hits against the same padded
// rectangle. Changes to padding, enabled state or dimensions mark the canvas dirty.
void RectMask2D::SetPadding(const Vector4& p) {
    if (p == m_Padding) return;
    m_Padding = p;
    ui_internal::MarkCanvasDirty();
}

Rect RectMask2D::ClipRectIn(const Matrix4x4& worldToPlane) const {
    RectTransform* rt = rectTransformPtr();
    if (!rt) return Rect{};
    Rect r = rt->rect();
    // Padding moves each side inward: x from -50 to 50 with left 10 and right 20 becomes -40 to
    // 30.
    Vector3 c[4] = {Vector3(r.xMin() + m_Padding.x, r.yMin() + m_Padding.y, 0),
                    Vector3(r.xMin() + m_Padding.x, r.yMax() - m_Padding.w, 0),
                    Vector3(r.xMax() - m_Padding.z, r.yMax() - m_Padding.w, 0),
                    Vector3(r.xMax() - m_Padding.z, r.yMin() + m_Padding.y, 0)};
    float xmin = 1e30f, ymin = 1e30f, xmax = -1e30f, ymax = -1e30f;
    for (auto& p : c) {
        // The result is the upright box around the mapped corners, so a square of side 100 turned
        // by 45 degrees gives a box about 141 wide.
        Vector3 w = MultiplyPoint3x4(worldToPlane, rt->TransformPoint(p));
        xmin = std::min(xmin, w.x);
        ymin = std::min(ymin, w.y);
        xmax = std::max(xmax, w.x);
        ymax = std::max(ymax, w.y);
    }
    if (xmax < xmin) xmax = xmin;
    if (ymax < ymin) ymax = ymin;
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& sp, Camera* eventCamera) const {
    // A disabled mask rejects no hits.
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransformPtr(), sp, eventCamera, m_Padding);
}

void RectMask2D::OnEnable() { ui_internal::MarkCanvasDirty(); }
void RectMask2D::OnDisable() { ui_internal::MarkCanvasDirty(); }
void RectMask2D::OnRectTransformDimensionsChange() { ui_internal::MarkCanvasDirty(); }

} // namespace engine
