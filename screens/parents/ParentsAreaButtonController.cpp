#include "screens/parents/ParentsAreaButtonController.h"

#include "framework/presentation/Touch/Touch.h"
#include "framework/presentation/Touch/TouchArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"

namespace VumoParentsArea {

void ParentsAreaButtonController::Show() {
    if (auto root = Root()) root->SetActive(true);
}

void ParentsAreaButtonController::Hide() {
    if (auto root = Root()) root->SetActive(false);
}

bool ParentsAreaButtonController::IsShown() const {
    auto root = Root();
    return root && root->activeSelf();
}

void ParentsAreaButtonController::OnTouchUp(const engine::Ref<VumoTouch::TouchArea>& area,
                                            const VumoTouch::TouchPtr& touch) {
    if (touch && touch->IsTap() && (!area || area->HitTest(touch)) && ClickedAction) ClickedAction();
}

namespace {
[[maybe_unused]] const bool s_Registered = (engine::TypeRegistry::Register<ParentsAreaButtonController>(), true);
}

} // namespace VumoParentsArea
