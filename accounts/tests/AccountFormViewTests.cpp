// The account form base: corner buttons with the keyboard shift, a corner button disabled for
// good, and the bottom graphic sized beside the footer every frame.
#include "accounts/flows/AbstractAccountFormView.h"

#include "screens/tests/ScreensTestSupport.h"
#include "screens/views/ViewAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace VumoStore;
using Accounts::AbstractAccountFormView;
using Accounts::AccountFormViewBase;

namespace {

// The tests put a bare form and its AccountFormViewBase on one object under a root canvas, then
// check what the form does to the widgets the base refers to. The fixture fills those references
// by hand, so no template is loaded. Repaint sets the shift animations' start actions, which the
// first test calls directly, while the sizing is driven by running frames.
struct Form : AbstractAccountFormView {};

class AccountFormViewTest : public screens_test::ScreensFixture {
protected:
    engine::Ref<engine::RectTransform> Child(const std::string& name, engine::Ref<engine::Transform> parent) {
        auto go = engine::GameObject::Create(name);
        auto rect = go->AddComponent<engine::RectTransform>();
        rect->SetParent(parent, false);
        return rect;
    }
    void SetUp() override {
        ScreensFixture::SetUp();
        canvas = engine::GameObject::Create("Canvas");
        canvasRect = canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvasRect->SetSizeDelta({1000, 600});
        auto viewRect = Child("Form", canvasRect);
        base = viewRect->gameObject()->AddComponent<AccountFormViewBase>();
        form = viewRect->gameObject()->AddComponent<Form>();
        base->FooterArea = Child("Footer", viewRect);
        base->FooterArea->SetSizeDelta({600, 80});
        base->FormBottomMeshGraphic = Child("Bottom", viewRect);
        base->TopLeftButton = Child("Back", viewRect)->gameObject()->AddComponent<engine::Button>();
        base->TopRightButton = Child("Info", viewRect)->gameObject()->AddComponent<engine::Button>();
        base->UpAbstractViewAnimation = Child("Up", viewRect)->gameObject()->AddComponent<AbstractViewAnimation>();
        base->DownAbstractViewAnimation = Child("Down", viewRect)->gameObject()->AddComponent<AbstractViewAnimation>();
    }
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<AccountFormViewBase> base;
    engine::Ref<Form> form;
};

} // namespace

TEST_F(AccountFormViewTest, CornerButtonsHideWhileShiftedUpAndADisabledOneStaysHidden) {
    form->DisableTopLeftButton = true;
    form->Repaint();
    form->Repaint(); // a second repaint replaces the callbacks, it does not add to them
    EXPECT_FALSE(base->TopLeftButton->gameObject()->activeSelf());
    // Calling the start action directly spares the test from playing the animation. Repaint is
    // what sets this action, so the repaints have to come first.
    base->UpAbstractViewAnimation->OnAnimationStartAction();
    EXPECT_FALSE(base->TopRightButton->gameObject()->activeSelf());
    base->DownAbstractViewAnimation->OnAnimationStartAction();
    EXPECT_TRUE(base->TopRightButton->gameObject()->activeSelf());
    EXPECT_FALSE(base->TopLeftButton->gameObject()->activeSelf()) << "disabled for good";
}

TEST_F(AccountFormViewTest, TheBottomGraphicTakesHalfOfWhatTheCanvasIsWiderThanTheFooter) {
    // The form starts in this frame and finds its own canvas then. The test assigns its
    // replacement afterwards, so that the start cannot put the root canvas back.
    Frames(1);
    ASSERT_TRUE(form->CanvasTransform) << "the view's canvas, found when it starts";
    // A root canvas takes the screen's size each frame; a plain one stands in for a chosen width.
    auto area = Child("Area", canvasRect);
    area->SetSizeDelta({1000, 600});
    form->CanvasTransform = area;
    Frames(1);
    // The footer is 600 wide, so the graphic gets (1000 - 600) / 2 = 200.
    EXPECT_FLOAT_EQ(base->FormBottomMeshGraphic->sizeDelta().x, 200.0f);
    // The new width is followed by a frame and no repaint, so the result (1400 - 600) / 2 = 400
    // has to come from the work done per frame.
    area->SetSizeDelta({1400, 600});
    Frames(1);
    EXPECT_FLOAT_EQ(base->FormBottomMeshGraphic->sizeDelta().x, 400.0f);
}

// No AccountFormViewBase is added here, so the form has no buttons, footer or graphic to reach.
// The test passes when the calls and the frame return without a crash.
TEST_F(AccountFormViewTest, AFormWithoutItsCompanionStillRepaints) {
    auto go = engine::GameObject::Create("Bare");
    go->AddComponent<engine::RectTransform>()->SetParent(canvasRect, false);
    auto bare = go->AddComponent<Form>();
    bare->Repaint();
    bare->SetCornerButtonsActiveState(false);
    Frames(1);
    SUCCEED();
}
