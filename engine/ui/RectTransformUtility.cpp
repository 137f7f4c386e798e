// RectTransformUtility: screen-to-rectangle mapping through a camera or the overlay plane.
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// With no camera the ray starts at z -100 above the pixel and runs along forward, so x and y reach
// the overlay plane unchanged.
Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, const Vector2& screenPos) {
    if (cam) return cam->ScreenPointToRay(Vector3(screenPos, 0));
    return Ray(Vector3(screenPos.x, screenPos.y, -100.0f), Vec3::forward);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint) {
    if (!cam) return Vector2(worldPoint);
    return Vector2(cam->WorldToScreenPoint(worldPoint));
}

// Intersects the ray with the plane through the rectangle's position, facing along its rotated
// back axis. worldPoint is zeroed first, so callers get zero rather than stale data when this
// returns false.
bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    worldPoint = Vector3(0);
    if (!rect) return false;
    Ray ray = ScreenPointToRay(cam, screenPoint);
    Vector3 normal = rect->rotation() * Vec3::back;
    Plane plane(normal, rect->position());
    float vdot = glm::dot(ray.direction, plane.normal);
    // A ray parallel to the plane has no single meeting point, and dividing by a vdot near zero
    // would give a huge or infinite distance.
    if (std::fabs(vdot) < 1e-12f) return false;
    // Solves dot(origin + t * direction, normal) + distance = 0 for t. For an unrotated overlay
    // rectangle at z 0, the origin's z of -100 and the normal's z of -1 give -100 / -1 = 100,
    // which lands on z 0. A negative t is accepted as well.
    float enter = (-glm::dot(ray.origin, plane.normal) - plane.distance) / vdot;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    localPoint = Vector2(0);
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
    localPoint = Vector2(rect->InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* cam, const Vector4& padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    Rect r = rect->rect();
    // The test runs in local space, so rotation and scale are already accounted for. A rectangle
    // from -50 to 50 with padding.x of 10 begins at -40. Edges count as inside, and padding wider
    // than the rectangle leaves nothing inside.
    float xmin = r.xMin() + padding.x, ymin = r.yMin() + padding.y;
    float xmax = r.xMax() - padding.z, ymax = r.yMax() - padding.w;
    return local.x >= xmin && local.x <= xmax && local.y >= ymin && local.y <= ymax;
}

void RectTransformUtility::FlipLayoutOnAxis(RectTransform* rect, int axis, bool keepPositioning, bool recursive) {
    if (!rect) return;
    if (recursive) {
        for (auto& child : rect->childObjects()) {
            // Children are mirrored in full, even when the caller keeps this rectangle's own
            // positioning.
            if (auto* c = dynamic_cast<RectTransform*>(child->transformPtr())) FlipLayoutOnAxis(c, axis, false, true);
        }
    }
    Vector2 pivot = rect->pivot();
    pivot[axis] = 1.0f - pivot[axis];
    rect->SetPivot(pivot);
    if (keepPositioning) return;
    Vector2 a = rect->anchoredPosition();
    a[axis] = -a[axis];
    Vector2 amin = rect->anchorMin(), amax = rect->anchorMax();
    float t = amin[axis];
    // Min and max trade places as they are mirrored, which keeps min at or below max: anchors 0 to
    // 0.25 become 0.75 to 1.
    amin[axis] = 1.0f - amax[axis];
    amax[axis] = 1.0f - t;
    rect->SetAnchors(amin, amax);
    rect->SetAnchoredPosition(a);
}

void RectTransformUtility::FlipLayoutAxes(RectTransform* rect, bool keepPositioning, bool recursive) {
    if (!rect) return;
    if (recursive) {
        for (auto& child : rect->childObjects()) {
            if (auto* c = dynamic_cast<RectTransform*>(child->transformPtr())) FlipLayoutAxes(c, false, true);
        }
    }
    auto swap = [](Vector2 v) { return Vector2(v.y, v.x); };
    rect->SetPivot(swap(rect->pivot()));
    // Pivot and size are swapped even when positioning is kept; only the anchors and the anchored
    // position stay behind.
    rect->SetSizeDelta(swap(rect->sizeDelta()));
    if (keepPositioning) return;
    rect->SetAnchors(swap(rect->anchorMin()), swap(rect->anchorMax()));
    rect->SetAnchoredPosition(swap(rect->anchoredPosition()));
}

} // namespace engine
