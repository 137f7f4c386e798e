// GraphicRaycaster: hit testing a canvas's graphics.
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cfloat>
#include <climits>

namespace engine {

// Turns a pointer position into hit results for the graphics of one canvas. The choice of event
// camera steers the rest: without one, the pointer is tested against the screen bounds and hits
// lie at distance 0; with one, a ray is cast and colliders may cut it short. Raycast gathers the
// graphics under the point, sorts them by draw depth, then drops those that face away or lie
// behind a blocker before appending results.
Canvas* GraphicRaycaster::canvas() const {
    auto c = GetComponent<Canvas>();
    return c ? c.get() : nullptr;
}

// Null is a meaningful answer here: it covers overlays and also a camera-space canvas with no
// camera assigned, which the priorities and the screen bounds check then treat like an overlay.
// Other canvases without a camera fall back to the main one.
Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    if (!c) return nullptr;
    RenderMode mode = c->renderMode();
    if (mode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (mode == RenderMode::ScreenSpaceCamera) return c->worldCamera();
    if (Camera* cam = c->worldCamera()) return cam;
    auto main = Camera::main();
    return main ? main.get() : nullptr;
}

// Only a canvas without an event camera reports its own sorting order; the others keep the base
// answer.
int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    if (c && eventCamera() == nullptr) return c->sortingOrder();
    return BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    if (c && eventCamera() == nullptr) return c->rootCanvas()->renderOrder();
    return BaseRaycaster::renderOrderPriority();
}

// A nested canvas answers with the raycaster on its root canvas, or with itself when the root has
// none.
const BaseRaycaster* GraphicRaycaster::rootRaycaster() const {
    Canvas* c = canvas();
    if (!c) return this;
    Canvas* root = c->rootCanvas();
    if (auto rc = root->GetComponent<GraphicRaycaster>()) return rc.get();
    return this;
}

float GraphicRaycaster::BlockingDistance(const Camera& cam, const Ray& ray) const {
    const int kinds = static_cast<int>(m_BlockingObjects);
    if (kinds == 0) return Mathf::Infinity;
    // The ray starts on the near plane; nothing beyond the far plane can be in front of a
    // graphic the camera shows.
    const float along = glm::dot(ray.direction, cam.transform()->forward());
    // A slanted ray travels farther to cross the same depth, so the gap between the planes is
    // divided by the ray's forward part: near 1, far 101 and a part of 0.5 give a reach of 200. A
    // ray almost parallel to the planes would divide by zero and gets no limit.
    const float reach =
        std::fabs(along) < 1e-6f ? Mathf::Infinity : std::fabs((cam.farClipPlane() - cam.nearClipPlane()) / along);
    float nearest = Mathf::Infinity;
    if (kinds & static_cast<int>(BlockingObjects::ThreeD)) {
        RaycastHit hit;
        if (Physics::Raycast(ray, hit, reach, m_BlockingMask)) nearest = hit.distance();
    }
    if (kinds & static_cast<int>(BlockingObjects::TwoD)) {
        RaycastHit2D hit = Physics2D::GetRayIntersection(ray, reach, m_BlockingMask);
        // The 3-D result is kept when it is closer, so the answer is the nearest collider of
        // either kind.
        if (hit.collider()) nearest = std::min(nearest, hit.distance());
    }
    return nearest;
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    const auto& graphics = c->graphics();
    if (graphics.empty()) return;
    Camera* cam = eventCamera();
    Vector2 pos = eventData.position();
    // A canvas its camera does not show (its layer is culled) is not touched through it either.
    if (cam && c->renderMode() != RenderMode::ScreenSpaceOverlay) {
        // The layer comes from the sorting canvas's object, which need not be the object this
        // raycaster sits on.
        const int layer = c->sortingCanvas()->gameObjectPtr()->layer();
        if ((cam->cullingMask() & (1 << (layer & 31))) == 0) return;
    }

    // Points outside the view cannot hit anything.
    if (!cam) {
        float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        if (pos.x < 0 || pos.y < 0 || pos.x > w || pos.y > h) return;
    } else {
        Rect pr = cam->pixelRect();
        if (pos.x < pr.xMin() || pos.y < pr.yMin() || pos.x > pr.xMax() || pos.y > pr.yMax()) return;
    }
    Ray ray = RectTransformUtility::ScreenPointToRay(cam, pos);

    std::vector<Graphic*> hits;
    for (Graphic* g : graphics) {
        // A depth of -1 marks a graphic that is not drawn. These plain checks come before the
        // rectangle test and the filter test.
        if (!g || g->IsDestroyed() || !g->raycastTarget() || g->depth() == -1 || !g->isActiveAndEnabled()) continue;
        RectTransform* rt = g->rectTransformPtr();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, pos, cam, g->raycastPadding())) continue;
        // Only the rectangle's position is compared with the far plane, not its corners.
        if (cam && cam->WorldToScreenPoint(rt->position()).z > cam->farClipPlane()) continue;
        if (g->Raycast(pos, cam)) hits.push_back(g);
    }
    // Deepest in draw order is drawn last and so lies on top; graphics of equal depth keep the
    // canvas's order.
    std::stable_sort(hits.begin(), hits.end(), [](Graphic* a, Graphic* b) { return a->depth() > b->depth(); });

    float hitDistance = FLT_MAX;
    if (cam && c->renderMode() != RenderMode::ScreenSpaceOverlay)
        hitDistance = std::min(hitDistance, BlockingDistance(*cam, ray));
    for (Graphic* g : hits) {
        Transform* t = g->transform().get();
        Vector3 forward = t->forward();
        if (m_IgnoreReversedGraphics) {
            bool facing;
            if (!cam) {
                // Without a camera the view runs along the world's forward axis, so a graphic
                // turned half round gives a negative product and is skipped, as is one seen
                // exactly edge on.
                facing = glm::dot(Vec3::forward, forward) > 0;
            } else {
                Transform* ct = cam->transform().get();
                // The facing test measures from the camera's position moved forward to its near
                // plane, not from the camera itself.
                Vector3 camForward = ct->forward() * cam->nearClipPlane();
                facing = glm::dot(t->position() - ct->position() - camForward, forward) >= 0;
            }
            if (!facing) continue;
        }
        float distance = 0;
        if (cam && c->renderMode() != RenderMode::ScreenSpaceOverlay) {
            float denom = glm::dot(forward, ray.direction);
            if (std::fabs(denom) < 1e-12f) continue;
            // Ray against plane: a graphic whose plane lies 10 units off along its normal, met by
            // a ray with a product of 0.5, is hit at distance 20. Edge-on planes were skipped
            // above to avoid dividing by almost zero, and a negative distance lies behind the
            // ray's start.
            distance = glm::dot(forward, t->position() - ray.origin) / denom;
            if (distance < 0) continue;
        }
        // A collider at exactly the graphic's distance hides it too.
        if (distance >= hitDistance) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.distance = distance;
        r.screenPosition = pos;
        // The list may already hold other results, so the index goes on from its current size.
        r.index = static_cast<float>(resultAppendList.size());
        r.depth = g->depth();
        r.sortingLayer = c->sortingLayerID();
        r.sortingOrder = c->sortingOrder();
        r.worldPosition = ray.origin + ray.direction * distance;
        r.worldNormal = -forward;
        resultAppendList.push_back(r);
    }
}

} // namespace engine
