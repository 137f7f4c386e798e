// ScrollerItem: one slot of the wrapped scroller. It holds its content under its "ItemRoot", knows
// the content's size, moves and scales through a positionable and a scaleable (either may be
// missing: the item then neither animates nor scales), bounces, and reports taps on its touch area.
// A finger down on it shows the press at once (the item root dips to m_PressedScale, leaving the
// row's layout as it is); the press lets go when the finger lifts, is cancelled or moves off as a
// drag. A touch that ends where it began is a tap however long it was held.
#pragma once

#include "menu/Export.h"

#include "menu/controls/Positionable.h"
#include "menu/controls/Scaleable.h"

#include "framework/presentation/Depth/Layer.h"
#include "framework/presentation/Touch/TouchArea.h"
#include "framework/presentation/Touch/TouchAreaObserver.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace PipkinBundle::Menu::View::Controls {

class MENU_API ScrollerItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> Content;
    engine::Vector2 DefaultSize{0, 0};
    engine::Ref<VumoCore::Depth::Layer> Layer;
    engine::Event<ScrollerItem*> WasTapped;
    engine::Ref<VumoCore::Depth::Layer> m_ItemRootLayer;
    engine::Ref<engine::Component> m_Positionable; // an IPositionable
    engine::Ref<engine::Component> m_Scaleable;    // an IScaleable
    float m_BounceStrength = 0.125f;
    float m_PressedScale = 0.88f;
    engine::Ref<VumoTouch::TouchArea> m_TouchArea;
    engine::Ref<VumoTouch::TouchAreaObserver> m_TouchAreaObserver;
    engine::Ref<engine::GameObject> m_OriginalContent;

    engine::Ref<VumoCore::Depth::Layer> ItemRootLayer() const { return m_ItemRootLayer ? m_ItemRootLayer : Layer; }
    engine::Ref<engine::GameObject> OriginalContent() const { return m_OriginalContent ? m_OriginalContent : Content; }
    engine::Vector2 CurrentSize() const;
    engine::Vector2 TargetSize() const;
    engine::Vector2 TargetLocalScale() const;
    void SetTargetLocalScale(const engine::Vector2& s);
    engine::Vector2 LocalPosition() const;
    void SetLocalPosition(const engine::Vector2& p);
    engine::Vector2 TargetLocalPosition() const;
    void SetTargetLocalPosition(const engine::Vector2& p);
    engine::Vector2 TargetPosition() const;

    void Attach(const engine::Ref<engine::GameObject>& content);
    void UpdatePosition(bool animated);
    void UpdateScale(bool animated);
    void UpdateScrollerItem(bool animated) {
        UpdatePosition(animated);
        UpdateScale(animated);
        UpdatePress();
    }
    void Bounce();
    // The finger that holds the item pressed; none while it is not.
    const VumoTouch::TouchPtr& PressingTouch() const { return m_PressingTouch; }
    void ResetPosition();
    void ResetScale();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A component's interface, looked up again only when the component changes: the row asks for
    // them for every item several times a frame. The kept handle holds the component, so its
    // address cannot come back as another object's.
    template <class Interface>
    struct InterfaceOf {
        engine::Ref<engine::Component> of;
        Interface* as = nullptr;
        Interface* Get(const engine::Ref<engine::Component>& c) {
            if (c.get() != of.get()) {
                of = c;
                as = dynamic_cast<Interface*>(c.get());
            }
            return as;
        }
    };
    Controls::IPositionable* Mover() const { return m_Mover.Get(m_Positionable); }
    Controls::IScaleable* Scale() const { return m_Scale.Get(m_Scaleable); }
    mutable InterfaceOf<Controls::IPositionable> m_Mover;
    mutable InterfaceOf<Controls::IScaleable> m_Scale;
    engine::Transform* PressRoot() const;
    void UpdatePress();
    void Release();
    void OnTouchDown(engine::Ref<VumoTouch::TouchArea> area, VumoTouch::TouchPtr touch);
    void OnTouchUp(engine::Ref<VumoTouch::TouchArea> area, VumoTouch::TouchPtr touch);
    void OnTouchCancelled(engine::Ref<VumoTouch::TouchArea> area, VumoTouch::TouchPtr touch);
    VumoTouch::TouchPtr m_PressingTouch;
};

} // namespace PipkinBundle::Menu::View::Controls
