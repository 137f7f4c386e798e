/*
 * Holds one entry of the scroller: its content, its size, its position and scale, and its answer
 * to touches. Position and scale are passed to separate components if the item has them, each with
 * a current and a target value; without them the getters fall back to defaults or the transform.
 * Touches arrive through the observer's delegates, which are set in OnEnable and taken back in
 * OnDisable. A press shrinks the child "ItemRoot" rather than the item, so it does not disturb the
 * scale the item is given from outside. UpdatePress has to be called every frame to bring that
 * child back to full size.
 */
#include "menu/view/ScrollerItem.h"

#include "menu/controls/MenuExtensions.h"

#include "framework/presentation/Touch/Touch.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace PipkinBundle::Menu::View::Controls {

using engine::Vector2;
using Extensions::LayerExtensions;
using Extensions::SceneObjectExtensions;
using Extensions::TransformExtensions;

// Parts left unset are taken from the item's own object (copies of a template keep no links).
void ScrollerItem::Awake() {
    Layer = GetComponent<VumoCore::Depth::Layer>();
    for (const auto& c : gameObject()->GetComponents<engine::Component>()) {
        // The first component that fits is taken, and one component may serve as both.
        if (!Mover() && dynamic_cast<Controls::IPositionable*>(c.get())) m_Positionable = c;
        if (!Scale() && dynamic_cast<Controls::IScaleable*>(c.get())) m_Scaleable = c;
    }
    if (!m_TouchArea) m_TouchArea = GetComponent<VumoTouch::TouchArea>();
    if (!m_TouchAreaObserver) m_TouchAreaObserver = GetComponent<VumoTouch::TouchAreaObserver>();
    // The content goes below this child, which is also the object that a press scales.
    if (!m_ItemRootLayer) {
        auto root = TransformExtensions::FindOrCreateChild(transform(), "ItemRoot");
        m_ItemRootLayer = SceneObjectExtensions::GetOrAddComponent<VumoCore::Depth::Layer>(root->gameObject());
    }
}

// Without a scaling component the item counts as full size, (1, 1), and SetTargetLocalScale has no
// effect.
Vector2 ScrollerItem::TargetLocalScale() const {
    auto* s = Scale();
    return s ? s->TargetLocalScale() : Vector2(1, 1);
}
void ScrollerItem::SetTargetLocalScale(const Vector2& v) {
    if (auto* s = Scale()) s->SetTargetLocalScale(v);
}
Vector2 ScrollerItem::CurrentSize() const {
    auto* s = Scale();
    // The size at this moment, in mid-animation too: a default size of 2 by 1 at scale 1.5 gives 3
    // by 1.5. TargetSize gives the size the item is heading for.
    return s ? DefaultSize * s->LocalScale() : DefaultSize;
}
Vector2 ScrollerItem::TargetSize() const { return DefaultSize * TargetLocalScale(); }

Vector2 ScrollerItem::LocalPosition() const {
    if (auto* m = Mover()) return m->LocalPosition();
    const auto& p = transform()->localPosition();
    return {p.x, p.y};
}
void ScrollerItem::SetLocalPosition(const Vector2& p) {
    if (auto* m = Mover()) {
        m->SetLocalPosition(p);
        return;
    }
    // The depth is kept, since only x and y are given.
    const float z = transform()->localPosition().z;
    transform()->SetLocalPosition({p.x, p.y, z});
}
Vector2 ScrollerItem::TargetLocalPosition() const {
    auto* m = Mover();
    // Without a mover the target is (0, 0), not the item's real place, although LocalPosition
    // still reads the transform.
    return m ? m->TargetLocalPosition() : Vector2(0, 0);
}
void ScrollerItem::SetTargetLocalPosition(const Vector2& p) {
    if (auto* m = Mover()) m->SetTargetLocalPosition(p);
}
// In world space, unlike TargetLocalPosition. Without a mover the present place counts as the
// target.
Vector2 ScrollerItem::TargetPosition() const {
    if (auto* m = Mover()) return m->TargetPosition();
    const auto p = transform()->position();
    return {p.x, p.y};
}

void ScrollerItem::Attach(const engine::Ref<engine::GameObject>& content) {
    Content = content;
    // Null empties Content but leaves DefaultSize at its last value.
    if (!content) return;
    const engine::Bounds b = SceneObjectExtensions::CalculateRendererBounds<engine::Renderer>(content);
    // Extents are half sizes, so extents of 1.5 by 1 give 3 by 2. They are measured before the
    // content is attached, so the item's own scale does not enter into the size.
    DefaultSize = {b.extents.x * 2, b.extents.y * 2};
    // Layer to layer if both exist, else below the item root, else directly below the item.
    if (auto layer = content->GetComponent<VumoCore::Depth::Layer>(); layer && ItemRootLayer())
        LayerExtensions::AffixTo(layer, ItemRootLayer());
    else if (auto root = ItemRootLayer()) TransformExtensions::AffixTo(content->transform(), root->transform());
    else TransformExtensions::AffixTo(content->transform(), transform());
}

void ScrollerItem::UpdatePosition(bool animated) {
    auto* m = Mover();
    if (!m) return;
    m->SetTargetLocalPosition(m->TargetLocalPosition());
    // Animated leaves the movement to the mover; otherwise the item jumps to its target.
    if (animated) m->UpdatePosition();
    else m->SetLocalPosition(m->TargetLocalPosition());
}

void ScrollerItem::UpdateScale(bool animated) {
    auto* s = Scale();
    if (!s) return;
    if (animated) s->UpdateScale();
    else {
        s->SetLocalScale(s->TargetLocalScale());
        // Stops what is left of a bounce, which would otherwise carry the scale away from the
        // target just set.
        s->SetScaleVelocity({0, 0});
    }
}

void ScrollerItem::Bounce() {
    // With a strength of 2 the scale's velocity becomes -2 on both axes, so the item shrinks
    // first. Only the velocity is set, so the bounce shows through animated updates.
    if (auto* s = Scale()) s->SetScaleVelocity({-m_BounceStrength, -m_BounceStrength});
}

void ScrollerItem::ResetPosition() {
    // The target has to be set first, because the update jumps to it.
    SetTargetLocalPosition({0, 0});
    UpdatePosition(false);
}

void ScrollerItem::ResetScale() {
    SetTargetLocalScale({1, 1});
    UpdateScale(false);
}

// [SECTION] Presses

engine::Transform* ScrollerItem::PressRoot() const {
    auto root = ItemRootLayer();
    // If the root is the item itself there is no press effect, as it would overwrite the item's
    // own scale.
    if (!root || root->gameObject() == gameObject()) return nullptr;
    return root->transform().get();
}

void ScrollerItem::UpdatePress() {
    // A finger that has moved off as a drag no longer presses.
    if (m_PressingTouch && !m_PressingTouch->StayedInPlace()) Release();
    auto* root = PressRoot();
    // While the finger is down the pressed scale is held as OnTouchDown set it.
    if (m_PressingTouch || !root) return;
    const engine::Vector3 s = root->localScale();
    if (s.x == 1 && s.y == 1) return; // at rest: nothing written, nothing redrawn
    // Back up in about a tenth of a second.
    const float k = std::min(1.0f, 20.0f * engine::Time::deltaTime());
    // Each frame covers a share k of the remaining way. At 60 frames a second k is a third, so 0.9
    // goes to about 0.933 and then 0.956. From 0.05 seconds a frame k is 1, so a slow frame cannot
    // overshoot.
    float next = s.x + (1 - s.x) * k;
    // Steps like these only creep towards 1. Snapping to it lets the test for rest above succeed
    // and the writing stop.
    if (std::abs(1 - next) < 0.002f) next = 1;
    root->SetLocalScale({next, next, s.z});
}

// Forgets the finger but leaves the scale alone; UpdatePress brings it back.
void ScrollerItem::Release() { m_PressingTouch = nullptr; }

void ScrollerItem::OnTouchDown(engine::Ref<VumoTouch::TouchArea>, VumoTouch::TouchPtr touch) {
    // The first finger keeps the press, and a second one changes nothing.
    if (m_PressingTouch || !touch) return;
    m_PressingTouch = touch;
    // Shown in the frame the finger came down in, not after the spring's first steps.
    if (auto* root = PressRoot()) root->SetLocalScale({m_PressedScale, m_PressedScale, root->localScale().z});
}

void ScrollerItem::OnTouchUp(engine::Ref<VumoTouch::TouchArea>, VumoTouch::TouchPtr touch) {
    if (touch && touch == m_PressingTouch) Release();
    // Not tied to the pressing finger: any touch that ends here without having moved off counts as
    // a tap.
    if (touch && touch->StayedInPlace()) WasTapped.Invoke(this);
}

// Ends the press like OnTouchUp but raises no tap.
void ScrollerItem::OnTouchCancelled(engine::Ref<VumoTouch::TouchArea>, VumoTouch::TouchPtr touch) {
    if (touch && touch == m_PressingTouch) Release();
}

void ScrollerItem::OnEnable() {
    // A camera that was set before is kept; the main camera is only the fallback.
    if (m_TouchArea && !m_TouchArea->Camera) m_TouchArea->Camera = engine::Camera::main();
    if (!m_TouchAreaObserver) return;
    using D = VumoTouch::TouchAreaObserver::Delegate;
    m_TouchAreaObserver->TouchDownDelegate = D(this, &ScrollerItem::OnTouchDown);
    m_TouchAreaObserver->TouchUpDelegate = D(this, &ScrollerItem::OnTouchUp);
    m_TouchAreaObserver->TouchCancelledDelegate = D(this, &ScrollerItem::OnTouchCancelled);
}

void ScrollerItem::OnDisable() {
    Release();
    // Set back at once, so an item switched off while pressed does not come back small.
    if (auto* root = PressRoot(); root && root->localScale().x != 1) root->SetLocalScale({1, 1, root->localScale().z});
    if (!m_TouchAreaObserver) return;
    using D = VumoTouch::TouchAreaObserver::Delegate;
    // Each delegate is cleared only while it is still this item's own, so a handler set by another
    // owner stays.
    if (m_TouchAreaObserver->TouchDownDelegate == D(this, &ScrollerItem::OnTouchDown))
        m_TouchAreaObserver->TouchDownDelegate = nullptr;
    if (m_TouchAreaObserver->TouchUpDelegate == D(this, &ScrollerItem::OnTouchUp))
        m_TouchAreaObserver->TouchUpDelegate = nullptr;
    if (m_TouchAreaObserver->TouchCancelledDelegate == D(this, &ScrollerItem::OnTouchCancelled))
        m_TouchAreaObserver->TouchCancelledDelegate = nullptr;
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterScrollerItem() { engine::TypeRegistry::Register<ScrollerItem>(); }

} // namespace PipkinBundle::Menu::View::Controls
