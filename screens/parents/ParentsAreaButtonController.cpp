/*
 * Show resets the caption and the notice, asks the owner's callback for a custom state, and
 * otherwise lets the caption rule and the store model decide. The notification state set there is
 * also what a click later reports, so the icon and the callbacks draw on the same field.
 */
#include "screens/parents/ParentsAreaButtonController.h"

#include "screens/core/IStoreFacade.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreServices.h"

#include "framework/presentation/Touch/Touch.h"
#include "framework/presentation/Touch/TouchArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"
#include "engine/render/MeshFilter.h"

namespace VumoParentsArea {

namespace {
bool HasEnteredParentsArea() {
    auto facade = VumoStore::StoreServices::Get<VumoStore::IStoreFacade>();
    auto model = facade ? facade->StoreModel() : nullptr;
    // A missing facade or model counts as not entered.
    return model && model->DidDisplayParentsArea();
}
} // namespace

void ParentsAreaButtonController::Awake() {
    m_CurrentNotificationState = NotificationState::None;
    DisplayNotificationIcon(nullptr);
}

void ParentsAreaButtonController::Show() {
    if (auto root = Root()) root->SetActive(true);
    // Both are cleared first so that nothing from an earlier Show survives; the custom branch
    // returns with the caption still hidden.
    ToggleParentsTextContainer(false);
    SetNotification(NotificationState::None);
    if (CheckForCustomStateFunc && CheckForCustomStateFunc()) {
        SetNotification(NotificationState::Custom);
        return;
    }
    ToggleParentsTextContainer(CanShowParentsCopy());
}

void ParentsAreaButtonController::Hide() {
    if (auto root = Root()) root->SetActive(false);
}

bool ParentsAreaButtonController::IsShown() const {
    auto root = Root();
    return root && root->activeSelf();
}

void ParentsAreaButtonController::SetNotification(NotificationState state) {
    m_CurrentNotificationState = state;
    // With Custom but no CustomIcon the container stays hidden, yet clicks still report Custom.
    DisplayNotificationIcon(state == NotificationState::Custom ? CustomIcon : nullptr);
}

bool ParentsAreaButtonController::CanShowParentsCopy() const {
    switch (m_ShowParentsCopy) {
    case ShowParentsCopy::Always: return true;
    case ShowParentsCopy::Never: return false;
    default: {
        auto facade = VumoStore::StoreServices::Get<VumoStore::IStoreFacade>();
        auto model = facade ? facade->StoreModel() : nullptr;
        // Without a store model the caption stays hidden, since it cannot be known whether the
        // area was entered.
        return model && !model->DidDisplayParentsArea();
    }
    }
}

bool ParentsAreaButtonController::IsShowingParentsCopy() const {
    return m_ParentsTextContainer && m_ParentsTextContainer->activeSelf();
}

bool ParentsAreaButtonController::IsShowingNotification() const {
    return m_NotificationContainer && m_NotificationContainer->activeSelf();
}

void ParentsAreaButtonController::ToggleParentsTextContainer(bool active) {
    if (m_ParentsTextContainer) m_ParentsTextContainer->SetActive(active);
}

void ParentsAreaButtonController::DisplayNotificationIcon(const engine::Ref<engine::Mesh>& icon) {
    if (!m_NotificationContainer) return;
    if (!icon) {
        m_NotificationContainer->SetActive(false);
        return;
    }
    // The mesh is set before the container is activated, so it does not come up with the previous
    // icon.
    if (auto filter = m_NotificationContainer->GetComponentInChildren<engine::MeshFilter>(true))
        filter->SetSharedMesh(icon);
    m_NotificationContainer->SetActive(true);
}

void ParentsAreaButtonController::OnDisable() {
    // Show is not the only way back to active: hiding the caption here keeps it from reappearing
    // if the object is simply enabled again after the area was entered.
    if (HasEnteredParentsArea()) ToggleParentsTextContainer(false);
}

void ParentsAreaButtonController::OnIconClicked() {
    if (ClickedAction) ClickedAction();
    // The state is read after ClickedAction has run, so a SetNotification call inside that action
    // changes what is passed here.
    if (ClickedWithNotificationStateAction) ClickedWithNotificationStateAction(m_CurrentNotificationState);
}

void ParentsAreaButtonController::OnTouchUp(const engine::Ref<VumoTouch::TouchArea>& area,
                                            const VumoTouch::TouchPtr& touch) {
    // The release must be a tap and, when an area is given, still lie inside it; a null area skips
    // the hit test, while a null touch is ignored.
    if (touch && touch->IsTap() && (!area || area->HitTest(touch))) OnIconClicked();
}

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterParentsAreaButtonController() { engine::TypeRegistry::Register<ParentsAreaButtonController>(); }

} // namespace VumoParentsArea
