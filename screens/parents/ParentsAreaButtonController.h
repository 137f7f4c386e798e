// ParentsAreaButtonController: the small button on the title and the home menu that leads to the
// parents area. Show and Hide switch its root object; a tap on the icon runs ClickedAction, then
// ClickedWithNotificationStateAction with the notice shown. Its caption shows always, never, or
// only until the family has entered the parents area once (the store model remembers that across
// runs). The owning screen may light a custom notice (CheckForCustomStateFunc, CustomIcon), which
// then takes the caption's place. It sits in the screen layer because both owning screens place it.
#pragma once

#include "screens/Export.h"

#include "framework/presentation/Touch/ITouchAreaObserver.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

#include <functional>

namespace engine {
class Mesh;
}

namespace VumoParentsArea {

class SCREENS_API ParentsAreaButtonController : public engine::Component, public VumoTouch::ITouchAreaObserver {
public:
    enum class ShowParentsCopy { Always = 0, OnlyIfNeverEntered = 1, Never = 2 };
    enum class NotificationState { None = 0, Custom = 1 };

    engine::Ref<engine::GameObject> m_Root; // its own object when empty
    ShowParentsCopy m_ShowParentsCopy = ShowParentsCopy::OnlyIfNeverEntered;
    engine::Ref<engine::GameObject> m_ParentsTextContainer;
    // Shows the notice; a mesh filter on it (or a child) draws the custom icon.
    engine::Ref<engine::GameObject> m_NotificationContainer;

    engine::Action ClickedAction;
    engine::ActionT<NotificationState> ClickedWithNotificationStateAction;
    std::function<bool()> CheckForCustomStateFunc;
    engine::Ref<engine::Mesh> CustomIcon;
    NotificationState CurrentNotificationState() const { return m_CurrentNotificationState; }

    // Shows the button and decides the notice and the caption.
    void Show();
    void Hide();
    bool IsShown() const;
    void SetNotification(NotificationState state);
    bool CanShowParentsCopy() const;
    bool IsShowingParentsCopy() const;
    bool IsShowingNotification() const;

    void Awake() override;
    void OnDisable() override;

    void OnTouchCancelled(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchDown(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchEnter(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchExit(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    // A tap on the icon clicks.
    void OnTouchUp(const engine::Ref<VumoTouch::TouchArea>& area, const VumoTouch::TouchPtr& touch) override;
    void OnIconClicked();

private:
    engine::Ref<engine::GameObject> Root() const { return m_Root ? m_Root : gameObject(); }
    void ToggleParentsTextContainer(bool active);
    void DisplayNotificationIcon(const engine::Ref<engine::Mesh>& icon);
    NotificationState m_CurrentNotificationState = NotificationState::None;
};

} // namespace VumoParentsArea
