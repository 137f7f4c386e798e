// The parents-area button of the title and the menu: its caption until the area has been entered
// once (or always, or never), the custom notice in the caption's place, and its taps.
#include "screens/core/StoreFacade.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StoreServices.h"
#include "screens/parents/ParentsAreaButtonController.h"

#include "ScreensTestSupport.h"
#include "StoreFacadeTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

using VumoParentsArea::ParentsAreaButtonController;

namespace {

// Builds the button by hand on a bare game object with two child objects, one for the caption and
// one for the notice, so no view template is needed. The tests set the inputs first, then call
// Show and read back which container is showing. Those inputs are the copy rule, the store model's
// entered flag and an optional custom-state function. Taps are checked through the action that
// receives the notification state.
class ButtonFixture : public screens_test::ScreensFixture {
protected:
    engine::Ref<ParentsAreaButtonController> MakeButton(ParentsAreaButtonController::ShowParentsCopy copy) {
        auto go = engine::GameObject::Create("ParentsButton");
        auto caption = engine::GameObject::Create("Caption");
        caption->transform()->SetParent(go->transform(), false);
        auto notice = engine::GameObject::Create("Notice");
        notice->transform()->SetParent(go->transform(), false);
        auto button = go->AddComponent<ParentsAreaButtonController>();
        button->m_ParentsTextContainer = caption;
        button->m_NotificationContainer = notice;
        button->m_ShowParentsCopy = copy;
        return button;
    }
};

} // namespace

TEST_F(ButtonFixture, TheCaptionFollowsItsRuleAndTheStoreModel) {
    using Copy = ParentsAreaButtonController::ShowParentsCopy;
    // The rule that would show the caption for a parent who has not entered yet is used here, so
    // the hidden caption comes from the absent facade and not from the rule.
    auto onlyNew = MakeButton(Copy::OnlyIfNeverEntered);
    onlyNew->Show();
    EXPECT_FALSE(onlyNew->IsShowingParentsCopy()) << "no facade: hidden";

    auto facade = VumoStore::StoreFacadeBase::Create<screens_test::BundleModelFacade>();
    struct Case {
        Copy copy;
        bool entered, shown;
    } cases[] = {
        {Copy::OnlyIfNeverEntered, false, true},
        {Copy::OnlyIfNeverEntered, true, false},
        {Copy::Always, true, true},
        {Copy::Never, false, false},
    };
    for (const auto& c : cases) {
        // The flag is set before the button is made and shown. A fresh button per case keeps one
        // case's result out of the next.
        facade->StoreModel()->SetDidDisplayParentsArea(c.entered);
        auto button = MakeButton(c.copy);
        button->Show();
        EXPECT_TRUE(button->IsShown());
        EXPECT_EQ(button->IsShowingParentsCopy(), c.shown) << int(c.copy) << " entered " << c.entered;
        EXPECT_FALSE(button->IsShowingNotification());
    }
}

TEST_F(ButtonFixture, ACustomNoticeTakesTheCaptionsPlaceAndTapsPassTheState) {
    using Copy = ParentsAreaButtonController::ShowParentsCopy;
    using State = ParentsAreaButtonController::NotificationState;
    auto button = MakeButton(Copy::Always);
    button->CheckForCustomStateFunc = [] { return true; };
    button->CustomIcon = engine::MakeRef<engine::Mesh>();
    button->Show();
    EXPECT_EQ(button->CurrentNotificationState(), State::Custom);
    EXPECT_TRUE(button->IsShowingNotification());
    EXPECT_FALSE(button->IsShowingParentsCopy());

    std::vector<State> taps;
    button->ClickedWithNotificationStateAction = [&](State s) { taps.push_back(s); };
    button->OnIconClicked();
    // With the function gone and the button shown again, the second tap reports None, so the list
    // ends as Custom, None.
    button->CheckForCustomStateFunc = nullptr;
    button->Show();
    button->OnIconClicked();
    EXPECT_EQ(taps, (std::vector<State>{State::Custom, State::None})) << "without ClickedAction set, too";

    button->Hide();
    EXPECT_FALSE(button->IsShown());
}
