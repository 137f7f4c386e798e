// Touch areas: registration, the rectangle and renderer boxes, the hit test and the events.
#include "framework/presentation/Touch/TouchArea.h"

#include "framework/presentation/Touch/ITouchAreaObserver.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <limits>

namespace VumoTouch {

using engine::Ref;
using engine::Vector3;

// Ties an area's lifetime to its registration with the dispatcher, measures the area as an
// axis-aligned world box, and tests touches against that box before telling observers. Enabling
// registers and disabling removes, while a changed priority or pass-through flag registers again
// with the new values. Bounds() picks the renderer box or the Center and Extents rectangle, and
// HitTest compares the touch with it on the area's z plane. Began, moved and unbound moves depend
// on HitTest; ended and cancelled do not.
TouchArea::TouchArea(const TouchArea& other)
    : engine::Component(other), Camera(other.Camera), UseUnboundTouches(other.UseUnboundTouches),
      DetectTouchExit(other.DetectTouchExit), TouchAnywhere(other.TouchAnywhere),
      UseRendererBounds(other.UseRendererBounds), RendererSearchRoot(other.RendererSearchRoot), Center(other.Center),
      Extents(other.Extents), m_Priority(other.m_Priority), m_PassTouchesThrough(other.m_PassTouchesThrough) {}

// The copy constructor took these two references as they were, so they still point into the
// original tree until they are remapped here.
void TouchArea::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(Camera);
    map.Remap(RendererSearchRoot);
}

Ref<engine::Transform> TouchArea::CachedTransform() {
    if (!m_Transform) m_Transform = transform();
    return m_Transform;
}

void TouchArea::Register() {
    if (!isActiveAndEnabled()) return;
    // Add takes the opposite sense of the field: an area that passes touches through registers as
    // not swallowing.
    if (auto dispatcher = TouchDispatcher::Instance()) dispatcher->Add(this, m_Priority, !m_PassTouchesThrough);
}

void TouchArea::OnEnable() { Register(); }

void TouchArea::OnDisable() {
    // ExistingInstance keeps teardown from creating a new dispatcher just to remove an observer
    // from it.
    if (auto dispatcher = TouchDispatcher::ExistingInstance())
        dispatcher->Remove(static_cast<ISingleTouchObserver*>(this));
}

void TouchArea::SetPriority(int priority) {
    if (priority == m_Priority) return;
    // The value is stored before Register, which reads it. On a disabled area Register returns
    // early, and the stored value is used at the next OnEnable.
    m_Priority = priority;
    Register();
}

void TouchArea::SetPassTouchesThrough(bool pass) {
    if (pass == m_PassTouchesThrough) return;
    m_PassTouchesThrough = pass;
    Register();
}

void TouchArea::Reset() {
    // The setters are used instead of the fields so that an enabled area also updates its
    // registration.
    SetPriority(0);
    SetPassTouchesThrough(false);
    TouchAnywhere = false;
    UseRendererBounds = true;
}

engine::Bounds TouchArea::RendererBounds() {
    Ref<engine::Transform> own = CachedTransform();
    Ref<engine::Transform> root = RendererSearchRoot ? RendererSearchRoot : own;
    const float inf = std::numeric_limits<float>::infinity();
    // Inverted infinities mark an empty box: the first renderer replaces all four, and any left
    // untouched show that no renderer was found.
    float minX = inf, minY = inf, maxX = -inf, maxY = -inf;
    for (auto& renderer : root->GetComponentsInChildren<engine::Renderer>(false)) {
        engine::Bounds b = renderer->bounds();
        Vector3 size = b.size();
        // The squared size is compared, so a box whose diagonal is under 0.00001 counts as empty
        // and adds only the renderer's position, not its reported center.
        if (glm::dot(size, size) < 1e-10f) {
            b.center = renderer->transform()->position();
            b.extents = Vector3{0.0f};
        }
        minX = std::min(minX, b.center.x - b.extents.x);
        minY = std::min(minY, b.center.y - b.extents.y);
        maxX = std::max(maxX, b.center.x + b.extents.x);
        maxY = std::max(maxY, b.center.y + b.extents.y);
    }
    Vector3 p = own->position();
    // With no renderers the box shrinks to the area's own position, which keeps infinities out of
    // the center and extents.
    if (minX == inf) minX = p.x;
    if (minY == inf) minY = p.y;
    if (maxX == -inf) maxX = p.x;
    if (maxY == -inf) maxY = p.y;
    engine::Bounds out;
    // Renderer boxes spanning x 1 to 3 and 5 to 9 give center 5 and half-width 4. The z comes from
    // the area, not from the renderers, and HitTest uses it as the depth plane.
    out.center = {(minX + maxX) / 2.0f, (minY + maxY) / 2.0f, p.z};
    out.extents = {(maxX - minX) / 2.0f, (maxY - minY) / 2.0f, 0.0f};
    return out;
}

engine::Bounds TouchArea::Bounds() {
    if (UseRendererBounds) return RendererBounds();
    Ref<engine::Transform> t = CachedTransform();
    // All four corners are needed because rotation can make any of them the outermost. Extents (2,
    // 1) turned 90 degrees about z at scale 1 give a world box with extents (1, 2).
    const Vector3 corners[4] = {{Center.x - Extents.x, Center.y - Extents.y, 0.0f},
                                {Center.x - Extents.x, Center.y + Extents.y, 0.0f},
                                {Center.x + Extents.x, Center.y + Extents.y, 0.0f},
                                {Center.x + Extents.x, Center.y - Extents.y, 0.0f}};
    Vector3 first = t->TransformPoint(corners[0]);
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (int i = 1; i < 4; ++i) {
        Vector3 w = t->TransformPoint(corners[i]);
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    engine::Bounds out;
    out.center = {(minX + maxX) / 2.0f, (minY + maxY) / 2.0f, t->position().z};
    out.extents = {(maxX - minX) / 2.0f, (maxY - minY) / 2.0f, 0.0f};
    return out;
}

// Stores the box as a local center and the offset to its upper corner. For an unrotated area at x
// 10 with scale 2, a box centered at x 14 with half-width 4 becomes Center.x 2 and Extents.x 2.
// Bounds() reads these only while UseRendererBounds is false.
void TouchArea::SetBounds(const engine::Bounds& bounds) {
    Ref<engine::Transform> t = CachedTransform();
    Vector3 c = t->InverseTransformPoint(bounds.center);
    Vector3 corner = t->InverseTransformPoint(bounds.center + bounds.extents);
    Center = {c.x, c.y};
    Extents = engine::Vector2{corner.x, corner.y} - Center;
}

engine::Bounds TouchArea::LocalBounds() {
    Ref<engine::Transform> t = CachedTransform();
    // Starting from the world box makes this follow the renderers too when UseRendererBounds is
    // set.
    engine::Bounds world = Bounds();
    engine::Bounds out;
    out.center = t->InverseTransformPoint(world.center);
    out.extents = t->InverseTransformPoint(world.center + world.extents) - out.center;
    return out;
}

void TouchArea::SetLocalBounds(const engine::Bounds& bounds) {
    Center = {bounds.center.x, bounds.center.y};
    Extents = {bounds.extents.x, bounds.extents.y};
}

void TouchArea::MatchRendererBounds() {
    engine::Bounds box = RendererBounds();
    SetBounds(box);
}

bool TouchArea::HitTest(const Vector3& screenPoint) {
    if (!isActiveAndEnabled()) return false;
    if (TouchAnywhere) return true;
    if (!Camera || !Camera->transform()) return false;
    engine::Bounds b = Bounds();
    // Distance along z from camera to area: a camera at z -10 and an area at z 0 give 10, so the
    // screen point is unprojected onto the area's plane.
    float depth = b.center.z - Camera->transform()->position().z;
    Vector3 world = Camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
    return world.x >= b.center.x - b.extents.x && world.x <= b.center.x + b.extents.x &&
           world.y >= b.center.y - b.extents.y && world.y <= b.center.y + b.extents.y;
}

bool TouchArea::HitTest(const TouchPtr& touch) {
    if (!touch) return false;
    // Goes through the virtual overload, so a subclass that overrides the hit test also changes
    // how touches are judged.
    return HitTest(Vector3{touch->Position().x, touch->Position().y, 0.0f});
}

template <class F>
void TouchArea::Notify(F&& call) {
    Ref<TouchArea> self = SelfRef<TouchArea>();
    if (!gameObjectPtr()) return;
    for (auto& observer : gameObjectPtr()->GetComponents<ITouchAreaObserver>()) {
        if (observer) call(*observer, self);
    }
}

bool TouchArea::OnTouchBegan(const TouchPtr& touch) {
    if (!touch || !HitTest(touch)) return false;
    Notify([&](ITouchAreaObserver& o, const Ref<TouchArea>& self) { o.OnTouchDown(self, touch); });
    return true;
}

void TouchArea::OnTouchMoved(const TouchPtr& touch) {
    if (!DetectTouchExit || !touch) return;
    bool hitsNow = HitTest(touch);
    bool hitBefore = HitTest(Vector3{touch->PreviousPosition().x, touch->PreviousPosition().y, 0.0f});
    // Only the step from inside to outside reports. With a right edge at 100, a move from 95 to
    // 105 reports an exit and the next one from 105 to 110 does not; coming back and leaving again
    // reports again.
    if (!hitsNow && hitBefore) {
        Notify([&](ITouchAreaObserver& o, const Ref<TouchArea>& self) { o.OnTouchExit(self, touch); });
    }
}

void TouchArea::OnTouchEnded(const TouchPtr& touch) {
    // No hit test here: a finger lifted outside the rectangle still gives its observers the up
    // call.
    Notify([&](ITouchAreaObserver& o, const Ref<TouchArea>& self) { o.OnTouchUp(self, touch); });
}

void TouchArea::OnTouchCancelled(const TouchPtr& touch) {
    Notify([&](ITouchAreaObserver& o, const Ref<TouchArea>& self) { o.OnTouchCancelled(self, touch); });
}

bool TouchArea::OnUnboundTouchMoved(const TouchPtr& touch) {
    if (!touch || !UseUnboundTouches || !HitTest(touch)) return false;
    Notify([&](ITouchAreaObserver& o, const Ref<TouchArea>& self) { o.OnTouchEnter(self, touch); });
    return true;
}

} // namespace VumoTouch
