// Form navigation over the keyboard stand-in: Enter moving focus 0.2 s later (or back to an
// invalid field), fields that ignore Enter, the content moved above a keyboard of a set height
// by alignment and padding, moves between fields without a stop at rest, a growing text area's
// new target, and the snap to rest of a navigation whose object is inactive.
#include "FormsTestSupport.h"

#include "screens/forms/FormInput.h"
#include "screens/forms/FormInputNavigation.h"
#include "screens/forms/FormPasswordInput.h"
#include "screens/forms/FormTextAreaInput.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

using namespace VumoStore;
using namespace screens_test;
using Alignment = FormInputNavigation::KeyboardOpenAlignment;

namespace {

constexpr int kKeyboardHeight = 300;

class FormNavigationTest : public FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        engine::TouchScreenKeyboard::SetSimulateOnDesktop(true);
        engine::TouchScreenKeyboard::SetSimulatedHeight(kKeyboardHeight);
        emailField = MakeField({100, 100});
        email = emailField->gameObject()->AddComponent<FormEmailInput>();
        email->SetInputField(emailField);
        passwordField = MakeField({100, 40});
        password = passwordField->gameObject()->AddComponent<FormPasswordInput>();
        password->SetInputField(passwordField);
        navigation = content->gameObject()->AddComponent<FormInputNavigation>();
        navigation->m_ShiftContentContainer = content;
        navigation->m_FormNavigationItems = {{email, Alignment::Bottom, 0}, {password, Alignment::Bottom, 0}};
    }
    // The navigation's first frame: it follows the items listed by then.
    void Begin() { Frames(1); }
    float ContentY() const { return content->anchoredPosition().y; }
    // Where a field's lower edge is on screen, in pixels from the bottom.
    static float ScreenY(const engine::Ref<engine::InputField>& f) { return f->transform()->position().y; }

    engine::Ref<engine::InputField> emailField, passwordField;
    engine::Ref<FormEmailInput> email;
    engine::Ref<FormPasswordInput> password;
    engine::Ref<FormInputNavigation> navigation;
};

TEST_F(FormNavigationTest, EnterMovesToTheNextFieldAFifthOfASecondLaterOrBackToAnInvalidOne) {
    Begin();
    Focus(emailField);
    Type("not-an-address");
    Key(SDLK_RETURN);
    EXPECT_FALSE(emailField->isFocused());
    Wait(0.25f);
    EXPECT_TRUE(emailField->isFocused()) << "an invalid field gets the focus back";
    EXPECT_EQ(email->InputText(), "not-an-address") << "and keeps what was typed";

    emailField->SetText("grown.up@example.org");
    Key(SDLK_KP_ENTER);
    Frames(6); // 0.1 s
    EXPECT_FALSE(passwordField->isFocused());
    Wait(0.15f);
    EXPECT_TRUE(passwordField->isFocused());
    EXPECT_FALSE(emailField->isFocused());
    EXPECT_GT(ContentY(), 0.0f) << "the content waits above the keyboard";

    Type("secret1");
    Key(SDLK_RETURN);
    Wait(0.8f);
    EXPECT_FALSE(emailField->isFocused());
    EXPECT_FALSE(passwordField->isFocused()) << "the last field leaves the form without focus";
    EXPECT_EQ(ContentY(), 0.0f) << "and the content at rest";
    EXPECT_EQ(email->InputText(), "grown.up@example.org");
    EXPECT_EQ(password->InputText(), "secret1");
}

TEST_F(FormNavigationTest, AFieldThatDoesNotNavigateIgnoresEnter) {
    Begin();
    email->m_NavigateToNextItemOnEnter = false;
    emailField->SetText("grown.up@example.org");
    Focus(emailField);
    Key(SDLK_RETURN);
    Wait(0.5f);
    EXPECT_FALSE(passwordField->isFocused());
    EXPECT_FALSE(emailField->isFocused()) << "Return still ends the edit of a single line";
}

TEST_F(FormNavigationTest, ContentSitsAboveTheKeyboardByAlignmentAndPadding) {
    Begin();
    navigation->m_TopPadding = 10;
    struct Case {
        Alignment alignment;
        int padding;
        float fieldBottom; // where the field's lower edge ends, from the screen's bottom
    } cases[] = {
        {Alignment::Bottom, 0, kKeyboardHeight + 10.0f},
        {Alignment::Bottom, 20, kKeyboardHeight + 30.0f},
        {Alignment::Top, 0, 640 - 10 - 50.0f},
        {Alignment::Top, 20, 640 - 10 - 50 - 20.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment) * 100 + c.padding);
        navigation->m_FormNavigationItems[0].Alignment = c.alignment;
        navigation->m_FormNavigationItems[0].Padding = c.padding;
        Focus(emailField);
        Wait(0.5f);
        EXPECT_NEAR(ScreenY(emailField), c.fieldBottom, 0.01f);
        emailField->DeactivateInputField();
        Wait(0.8f);
        EXPECT_EQ(ContentY(), 0.0f);
    }
}

TEST_F(FormNavigationTest, FocusMovingBetweenFieldsGoesStraightToTheNextTarget) {
    Begin();
    navigation->m_FormNavigationItems[1].Padding = 40;
    Focus(emailField);
    Wait(0.5f);
    const float first = ContentY();
    int lostActions = 0;
    navigation->FormFocusLostAction.Add([&] { ++lostActions; });
    Focus(passwordField); // a tap on the next field: the first ends its edit as this one starts
    float lowest = ContentY();
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        lowest = std::min(lowest, ContentY());
    }
    EXPECT_NEAR(ScreenY(passwordField), kKeyboardHeight + 40.0f, 0.01f);
    EXPECT_GT(lowest, 0.0f) << "never back at rest on the way";
    EXPECT_NE(ContentY(), first);
    EXPECT_EQ(lostActions, 0);
}

TEST_F(FormNavigationTest, AGrowingTextAreaGetsANewTargetAtTheNextPoll) {
    auto areaField = MakeField({100, 160});
    areaField->SetLineType(engine::InputField::LineType::MultiLineNewline);
    auto layout = areaField->gameObject()->AddComponent<engine::LayoutElement>();
    layout->SetMinHeight(50);
    auto area = areaField->gameObject()->AddComponent<FormTextAreaInput>();
    area->m_LayoutElement = layout;
    area->m_NavigateToNextItemOnEnter = false; // Return types a new line here
    area->SetInputField(areaField);
    navigation->m_FormNavigationItems.push_back({area, Alignment::Top, 0});
    Begin();
    Focus(areaField);
    Wait(0.5f);
    const float before = ContentY();
    Type("one");
    Wait(0.3f);
    EXPECT_FALSE(area->RequestKeyboardShiftReposition) << "the poll took the request";
    EXPECT_NEAR(ContentY(), before, 0.01f) << "one line: the same target";
    Key(SDLK_RETURN);
    Type("two");
    Key(SDLK_RETURN);
    Type("three");
    EXPECT_EQ(area->InputText(), "one\ntwo\nthree");
    Wait(0.5f);
    // Three lines and more move the field down by half a line of its own height.
    EXPECT_NEAR(ContentY(), before - 50.0f / 3 * 0.5f, 0.05f);
    EXPECT_GE(layout->minHeight(), 50.0f);
}

TEST_F(FormNavigationTest, AnInactiveNavigationSnapsToRestAndScrollingPausesWhileFocused) {
    auto scroll = content->gameObject()->AddComponent<engine::ScrollRect>();
    auto disable = content->gameObject()->AddComponent<DisableScrollOnFormFocus>();
    disable->m_FormInputNavigation = navigation;
    disable->m_ScrollRect = scroll;
    int gained = 0;
    navigation->FormFocusGainedAction.Add([&] { ++gained; });
    Begin();
    Focus(emailField);
    EXPECT_FALSE(scroll->enabled());
    EXPECT_EQ(gained, 1) << "the scroll switch sits beside other followers";
    Wait(0.5f);
    ASSERT_GT(ContentY(), 0.0f);

    navigation->ForceContentShiftDown();
    EXPECT_EQ(ContentY(), 0.0f);
    emailField->DeactivateInputField();
    Wait(0.5f);
    Focus(emailField);
    Wait(0.5f);
    ASSERT_GT(ContentY(), 0.0f);
    view->gameObject()->SetActive(false); // the field's edit ends with it
    EXPECT_EQ(ContentY(), 0.0f);
    EXPECT_TRUE(scroll->enabled());
}

} // namespace
