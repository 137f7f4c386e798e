// Form items on real text fields and drop-downs: the e-mail rule, password length and show/hide
// with its mask, plain and text-area validity, the delayed focus loss with its state colours,
// the one-time passcode's keyboard, refusals and boxes, and the drop-down's focus and choice.
#include "FormsTestSupport.h"

#include "screens/forms/DropDownFormItem.h"
#include "screens/forms/FormInput.h"
#include "screens/forms/FormOneTimePasscodeInput.h"
#include "screens/forms/FormPasswordInput.h"
#include "screens/forms/FormTextAreaInput.h"
#include "screens/forms/StoreHelpers.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/AwakeBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The cases name only the passcode format fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace VumoStore;
using namespace screens_test;

namespace {

// The rule judges the raw string, so a space or line break at either end refuses the address
// instead of being trimmed. In the part before the at sign a dot may not come first, last or twice
// in a row; the domain needs a dot, and none of its labels may be empty or begin or end with a
// hyphen. Upper and lower case are treated alike.
TEST(StoreHelpers, EmailAddressRule) {
    struct Case {
        const char* address;
        bool valid;
    } cases[] = {
        {"grown.up@example.org", true},
        {"Grown.Up@Example.ORG", true},
        {"a+b_c!#$%&'*/=?^`{|}~-@mail.example.co", true},
        {"x@a-b.example", true},
        {"", false},
        {"grownup@example", false}, // no dot after the at sign
        {"grown..up@example.org", false},
        {".grownup@example.org", false},
        {"grownup.@example.org", false},
        {"grownup@-example.org", false},
        {"grownup@example-.org", false},
        {"grownup@example.org ", false},
        {"grownup@example.org\n", false},
        {" grownup@example.org", false},
        {"grown up@example.org", false},
        {"grownup@@example.org", false},
        {"grownup@example..org", false},
        {"gr\xC3\xB6n@example.org", false}, // letters outside a-z
    };
    // The quotes in the message make a stray space at either end visible when a row fails.
    for (const auto& c : cases)
        EXPECT_EQ(StoreHelpers::IsValidEmailAddress(c.address), c.valid) << '"' << c.address << '"';
}

// The tests put a form item on the same object as a real control and then hand it that control, so
// focus, typing and text go through the engine and not through a fake.
class FormItemTest : public FormsFixture {};

// Only the length counts: five letters fail, six pass, and six spaces pass as well because nothing
// is trimmed. The last row holds three characters of four UTF-8 bytes each and still meets the
// minimum of six, so the length is not a count of code points.
TEST_F(FormItemTest, PasswordNeedsSixCharactersAndShowsOrHidesBehindItsMask) {
    auto field = MakeField({100, 300});
    auto password = field->gameObject()->AddComponent<FormPasswordInput>();
    password->SetInputField(field);
    auto buttonObject = engine::DefaultControls::CreateButton(engine::DefaultControls::GetStandardResources(), "");
    buttonObject->transform()->SetParent(content, false);
    auto caption = buttonObject->GetComponentInChildren<engine::Text>();
    password->SetShowPasswordButton(buttonObject->GetComponent<engine::Button>(), caption);
    Frames(1);

    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"", false},
                 {"abcde", false},
                 {"abcdef", true},
                 {"      ", true},
                 {"\xF0\x9F\x90\xB1\xF0\x9F\x90\xB1\xF0\x9F\x90\xB1", true}};
    for (const auto& c : cases) {
        field->SetText(c.text);
        EXPECT_EQ(password->IsInputValid(), c.valid) << '"' << c.text << '"';
    }

    field->SetText("s3cret");
    // Rebuilds the displayed text at once, so the mask can be read without waiting for a frame.
    field->ForceLabelUpdate();
    EXPECT_FALSE(password->IsPasswordShown());
    // Six characters typed, six mask characters shown. The mask exists only in the text component;
    // the field itself keeps the real text.
    EXPECT_EQ(field->textComponent()->text(), "\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF");
    // The caption names what the button will do next, not the present state: "Show" while the
    // password is hidden and "Hide" while it can be read.
    EXPECT_EQ(caption->text(), "Show");
    EXPECT_FALSE(field->copyAllowed());

    // The first switch goes through the button, which proves that the click is connected; the
    // second calls the method directly.
    buttonObject->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(password->IsPasswordShown());
    EXPECT_EQ(field->textComponent()->text(), "s3cret");
    EXPECT_EQ(caption->text(), "Hide");
    EXPECT_FALSE(field->copyAllowed()) << "shown in clear, it still stays off the clipboard";
    password->TogglePasswordVisibility();
    EXPECT_FALSE(password->IsPasswordShown());
    EXPECT_EQ(password->InputText(), "s3cret") << "showing and hiding keeps what was typed";
}

// By default both inputs refuse an empty field. Each has its own switch for that check, and the
// switch is read when validity is asked for, so turning it off takes effect without binding the
// field again.
TEST_F(FormItemTest, PlainAndTextAreaInputsAreValidWhenEmptyOnlyWithoutTheirCheck) {
    auto name = MakeField({100, 300})->gameObject()->AddComponent<FormInput>();
    name->SetInputField(name->GetComponent<engine::InputField>());
    auto area = MakeField({100, 200})->gameObject()->AddComponent<FormTextAreaInput>();
    area->SetInputField(area->GetComponent<engine::InputField>());
    EXPECT_FALSE(name->IsInputValid());
    EXPECT_FALSE(area->IsInputValid());
    name->m_UseDefaultInputValidation = false;
    area->m_RequiresInputForValidation = false;
    EXPECT_TRUE(name->IsInputValid());
    EXPECT_TRUE(area->IsInputValid());
    EXPECT_EQ(name->PlaceholderText()->text(), "name");
}

// Leaving a field happens in two steps: IsItemFocused turns false at once, while OnFocusLost and
// the state colours follow about 0.2 s later. The checks lie on both sides of that delay: nothing
// has changed after 0.1 s, and after 0.25 s the event has fired and the empty field shows its
// error colours on underline, text and placeholder.
TEST_F(FormItemTest, LeavingAnEmptyEmailFieldShowsTheErrorColoursAFifthOfASecondLater) {
    auto field = MakeField({100, 300});
    auto email = field->gameObject()->AddComponent<FormEmailInput>();
    auto underline = engine::DefaultControls::CreateImage(engine::DefaultControls::GetStandardResources());
    underline->transform()->SetParent(field->transform(), false);
    email->m_TintGraphics = {underline->GetComponent<engine::Image>()};
    email->SetInputField(field);
    EXPECT_EQ(email->PlaceholderText()->text(), "parent's email address");
    int gained = 0, lost = 0;
    email->OnFocus.Add([&](AbstractFormItem*) { ++gained; });
    email->OnFocusLost.Add([&](AbstractFormItem*) { ++lost; });
    // Reads the colour afresh at each call, because the item changes it as the test goes on.
    auto tint = [&] { return underline->GetComponent<engine::Image>()->color(); };

    Focus(field);
    EXPECT_TRUE(email->IsItemFocused());
    EXPECT_EQ(gained, 1);
    EXPECT_EQ(tint(), email->m_TintGraphicsFocusColor);

    field->DeactivateInputField();
    EXPECT_FALSE(email->IsItemFocused()) << "unfocused at once";
    Wait(0.1f);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(tint(), email->m_TintGraphicsFocusColor);
    Wait(0.15f);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(tint(), email->m_TintGraphicsErrorColor);
    EXPECT_EQ(field->textComponent()->color(), email->m_InputFieldErrorColor);
    EXPECT_EQ(email->PlaceholderText()->color(), email->m_PlaceholderErrorColor);

    // Focus regained within the delay cancels the loss; what was typed stays.
    Focus(field);
    Type("grown.up@example.org");
    field->DeactivateInputField();
    Wait(0.1f);
    Focus(field);
    // Longer than the whole delay, so a loss that had merely been put off would have fired by now.
    // The count stays at 1.
    Wait(0.3f);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(email->IsItemFocused());
    field->DeactivateInputField();
    Wait(0.3f);
    EXPECT_EQ(lost, 2);
    // The field now holds a valid address, so leaving it brings back the default colour and not
    // the error colour.
    EXPECT_EQ(tint(), email->m_TintGraphicsDefaultColor);
    EXPECT_EQ(email->InputText(), "grown.up@example.org");
    // Checks and colours at once, with no change of focus and no delay. Valid text keeps the
    // default colour and invalid text gets the error colour; the reset further down restores the
    // default although the text is still invalid.
    email->ForceValidationHighlightState();
    EXPECT_EQ(tint(), email->m_TintGraphicsDefaultColor);
    field->SetText("not an address");
    email->ForceValidationHighlightState();
    EXPECT_EQ(tint(), email->m_TintGraphicsErrorColor);
    email->ResetValidationHighlightState();
    EXPECT_EQ(tint(), email->m_TintGraphicsDefaultColor);
    EXPECT_EQ(email->InputText(), "not an address") << "a failed check keeps the text";
}

// Each way of closing the keyboard ends the focus, and none may put back the text the field held
// when it was focused. The later rounds start from what the round before left, so the text to
// compare with is taken anew each time.
TEST_F(FormItemTest, WhatWasTypedSurvivesTheKeyboardGoingAway) {
    // Lets a desktop run have a touch keyboard; the first two ways act on the current keyboard and
    // need one.
    engine::TouchScreenKeyboard::SetSimulateOnDesktop(true);
    auto field = MakeField({100, 300});
    auto email = field->gameObject()->AddComponent<FormEmailInput>();
    email->SetInputField(field);
    field->SetText("old@example.org");
    for (const char* how : {"dismissed", "hidden", "escape"}) {
        Focus(field);
        Type("x");
        // Makes sure that typing had an effect. Without this, a field that ignored the input would
        // pass the comparison below.
        ASSERT_NE(email->InputText(), "old@example.org") << how;
        const std::string typed = email->InputText();
        if (std::string(how) == "dismissed") engine::TouchScreenKeyboard::current()->Cancel();
        else if (std::string(how) == "hidden") engine::TouchScreenKeyboard::current()->SetActive(false);
        else Key(SDLK_ESCAPE);
        // Waits past the delay of the focus loss, so that a text put back late would be noticed
        // too.
        Wait(0.3f);
        EXPECT_FALSE(field->isFocused()) << how;
        EXPECT_EQ(email->InputText(), typed) << how;
    }
}

// The form is built once from JSON and then copied twice. The items name their fields and tint
// graphics by path, and after copying these must lead to the objects of the same copy, not to
// those of the original or of the other copy.
TEST_F(FormItemTest, FormsAuthoredAsTemplatesBindTheirFieldsInEveryCopy) {
    // Describes one input with its text, placeholder and line as children. The paths begin with
    // the input's own name, as in "Email/Line", so they are resolved from the form's root and each
    // input needs its own name. Keys in extra are added to the item, or replace the ones set here.
    auto field = [](const std::string& name, const std::string& item, nlohmann::json extra) {
        nlohmann::json fields = {{"type", item}, {"m_Item", name}, {"m_TintGraphics", {name + "/Line"}}};
        fields.update(extra);
        return nlohmann::json{
            {"name", name},
            {"rect", {{"size", {400, 60}}}},
            {"components",
             {{{"type", "Image"}},
              {{"type", "InputField"}, {"text", name + "/Text"}, {"placeholder", name + "/Placeholder"}},
              fields}},
            {"children",
             {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}},
              {{"name", "Placeholder"}, {"components", {{{"type", "Text"}}}}},
              {{"name", "Line"}, {"components", {{{"type", "Image"}}}}}}}};
    };
    // The minimum of 8 is not the default of six that the password test relies on, so reading it
    // back proves that the value came from the template.
    nlohmann::json params = {
        {"$template", ViewTemplate::BuilderName},
        {"root",
         {{"name", "Form"},
          {"children",
           {field("Email", "VumoStore.FormEmailInput", {{"m_PlaceHolderTextTranslation", "Email"}}),
            field("Password", "VumoStore.FormPasswordInput",
                  {{"m_MinimumPasswordLength", 8}, {"m_TintGraphicsErrorColor", "#FF0000"}})}}}}};
    engine::AssetImportContext context;
    context.path = "sign-in-form";
    engine::Ref<engine::GameObject> original;
    {
        // Covers the build alone and ends before any copy is made, which is why the result is
        // declared outside the block.
        engine::TemplateScope scope;
        original = ViewTemplate::Build(params, context);
    }
    ASSERT_TRUE(original) << context.error;
    // One copy could not show whether two copies share a reference. Each round counts the lost
    // focus of its own field and expects exactly one.
    for (int copyIndex = 0; copyIndex < 2; ++copyIndex) {
        auto form = engine::Object::Instantiate(original, content);
        Frames(1);
        auto email = form->GetComponentInChildren<FormEmailInput>();
        auto password = form->GetComponentInChildren<FormPasswordInput>();
        ASSERT_TRUE(email && password);
        EXPECT_EQ(email->PlaceholderText()->text(), "email address");
        EXPECT_EQ(password->m_MinimumPasswordLength, 8);
        EXPECT_EQ(password->InputField()->asteriskChar(), FormPasswordInput::MaskCharacter);
        int lost = 0;
        email->OnFocusLost.Add([&](AbstractFormItem*) { ++lost; });
        Focus(email->InputField());
        Type("grown.up@example.org");
        email->InputField()->DeactivateInputField();
        Wait(0.3f);
        EXPECT_EQ(lost, 1) << "copy " << copyIndex << " follows its own field";
        EXPECT_TRUE(email->IsInputValid());
        // Seven characters would pass the default minimum but not the template's 8. The error
        // colour must therefore appear, and "#FF0000" reads as (1, 0, 0, 1).
        password->InputField()->SetText("seven77");
        password->ForceValidationHighlightState();
        EXPECT_EQ(password->m_TintGraphics.at(0)->color(), engine::Color(1, 0, 0, 1));
        // The colour alone could come from a line elsewhere, so this also checks that the tinted
        // line is a child of this copy's own field.
        EXPECT_EQ(password->m_TintGraphics[0]->gameObject()->transform()->parent()->gameObject(),
                  password->InputField()->gameObject())
            << "the copy colours its own line";
    }
}

// Builds the passcode field together with a box template by hand: a text and two underlines inside
// a row. Initialize makes its boxes from that template, so the container and the template are set
// here, and each test then calls Initialize with the format it needs.
class PasscodeTest : public FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        // Switched on before any field gets the focus, so that the type of the keyboard it opens
        // can be read back.
        engine::TouchScreenKeyboard::SetSimulateOnDesktop(true);
        field = MakeField({100, 300});
        passcode = field->gameObject()->AddComponent<FormOneTimePasscodeInput>();
        passcode->SetInputField(field);
        auto row = engine::GameObject::Create("Boxes");
        container = row->AddComponent<engine::RectTransform>();
        container->SetParent(content, false);
        auto box = engine::GameObject::Create("Box");
        box->AddComponent<engine::RectTransform>()->SetParent(container, false);
        auto character = box->AddComponent<OneTimePasscodeCharacter>();
        auto text = engine::DefaultControls::CreateText(engine::DefaultControls::GetStandardResources(), "");
        text->transform()->SetParent(box->transform(), false);
        auto on = engine::DefaultControls::CreateImage(engine::DefaultControls::GetStandardResources());
        on->transform()->SetParent(box->transform(), false);
        auto off = engine::DefaultControls::CreateImage(engine::DefaultControls::GetStandardResources());
        off->transform()->SetParent(box->transform(), false);
        character->m_Text = text->GetComponent<engine::Text>();
        character->m_ActiveUnderline = on->GetComponent<engine::Image>();
        character->m_InactiveUnderline = off->GetComponent<engine::Image>();
        passcode->m_CharacterContainer = container;
        passcode->m_CharacterTemplate = character;
    }
    // Joins the texts of the boxes in order. An empty box holds a space, so three digits in six
    // boxes read as the digits followed by three spaces.
    std::string Shown() const {
        std::string s;
        for (const auto& b : passcode->Characters()) s += b->m_Text->text();
        return s;
    }
    // Gives the index of the first selected box, or -1 if none is selected, as when the field has
    // no focus.
    int SelectedBox() const {
        for (size_t i = 0; i < passcode->Characters().size(); ++i)
            if (passcode->Characters()[i]->IsSelected()) return static_cast<int>(i);
        return -1;
    }
    engine::Ref<engine::InputField> field;
    engine::Ref<FormOneTimePasscodeInput> passcode;
    engine::Ref<engine::RectTransform> container;
};

// Characters outside the format are dropped and the rest close up, so "12a3456" becomes "123456".
// What goes beyond the length is dropped too, and a code is valid only when it is full: "123"
// fails for a length of six.
TEST_F(PasscodeTest, FormatsChooseTheKeyboardAndWhatIsTaken) {
    // Some strings are written in pieces because a hex escape takes in every hex digit that
    // follows it; "\x01" directly followed by 3 would be another character. The last row allows
    // the UTF-8 replacement character, so broken bytes turned into it would be kept. The result
    // "aa" shows that they are dropped, which leaves the code one short of its length of three.
    struct Case {
        const char* name;
        OneTimePasscodeFormat format;
        engine::TouchScreenKeyboardType keyboard;
        const char* typed;
        const char* kept;
        bool valid;
    } cases[] = {
        {"six digits",
         {.number = true, .length = 6},
         engine::TouchScreenKeyboardType::NumberPad,
         "12a3456",
         "123456",
         true},
        {"six digits, too long",
         {.number = true, .length = 6},
         engine::TouchScreenKeyboardType::NumberPad,
         "12345678",
         "123456",
         true},
        {"six digits, short",
         {.number = true, .length = 6},
         engine::TouchScreenKeyboardType::NumberPad,
         "123",
         "123",
         false},
        {"lower and digits",
         {.lower = true, .number = true, .length = 4},
         engine::TouchScreenKeyboardType::Default,
         "aA1b2",
         "a1b2",
         true},
        {"custom", {.custom = "XY", .length = 3}, engine::TouchScreenKeyboardType::Default, "XzY!X", "XYX", true},
        {"special", {.special = true, .length = 2}, engine::TouchScreenKeyboardType::Default, "a#*(", "#(", true},
        {"nothing allowed", {.length = 4}, engine::TouchScreenKeyboardType::NumberPad, "12ab", "", false},
        {"control characters",
         {.number = true, .length = 4},
         engine::TouchScreenKeyboardType::NumberPad,
         "1\t2\x01"
         "3\x7F"
         "4",
         "1234",
         true},
        {"broken UTF-8",
         {.custom = "\xEF\xBF\xBD"
                    "a",
          .length = 3},
         engine::TouchScreenKeyboardType::Default,
         "a\xC3"
         "a\xFF",
         "aa",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row with fresh boxes and an empty code, so nothing carries over from the row
        // before.
        passcode->Initialize(c.format);
        EXPECT_EQ(passcode->Characters().size(), static_cast<size_t>(c.format.length));
        EXPECT_EQ(field->keyboardType(), c.keyboard);
        Focus(field);
        EXPECT_EQ(engine::TouchScreenKeyboard::current()->type(), c.keyboard) << "the keyboard the field opens";
        Type(c.typed);
        EXPECT_EQ(passcode->Password(), c.kept);
        EXPECT_EQ(passcode->IsInputValid(), c.valid);
        // Gives up the focus first, so that the second pass sets the text on a field that is not
        // being edited.
        field->DeactivateInputField();
        Frames(1);
        // Pasted or set by code, the same rules hold.
        field->SetText(c.typed);
        EXPECT_EQ(passcode->Password(), c.kept);
    }
}

// The selected box is the one the next character will fill: box 0 while the code is empty and box
// 3 after "123".
TEST_F(PasscodeTest, BoxesFollowTheTextAndNothingGoesInTheMiddle) {
    passcode->Initialize({.number = true, .length = 6});
    EXPECT_EQ(Shown(), "      ");
    EXPECT_EQ(SelectedBox(), -1) << "no box is underlined while the field has no focus";
    Focus(field);
    EXPECT_EQ(SelectedBox(), 0);
    Type("123");
    EXPECT_EQ(Shown(), "123   ");
    EXPECT_EQ(SelectedBox(), 3);
    // Two steps to the left would put the caret after the 1, and typing 9 there would give "1923"
    // if the caret were free to move.
    Key(SDLK_LEFT);
    Key(SDLK_LEFT);
    Type("9");
    EXPECT_EQ(passcode->Password(), "1239") << "the caret is kept at the end, so typing only appends";
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(Shown(), "123   ");
    field->DeactivateInputField();
    Frames(1);
    EXPECT_EQ(SelectedBox(), -1);

    passcode->Initialize({.number = true, .length = 4});
    EXPECT_EQ(passcode->Characters().size(), 4u) << "each format replaces the boxes";
    // The six old boxes go at the end of the frame, so the children are counted only after one
    // more.
    Frames(1);
    EXPECT_EQ(container->childCount(), 5) << "the template (hidden) and four boxes";
    EXPECT_EQ(passcode->Password(), "");
}

// Without options there is nothing to choose, so the item is invalid and its string is empty.
// Setting options selects the first one, which makes the item valid before the user has touched
// it.
TEST_F(FormItemTest, DropDownHasFocusWhileOpenAndIsValidOnlyWithAChoice) {
    auto dropdown = MakeDropdown({100, 300});
    auto item = dropdown->gameObject()->AddComponent<DropDownFormItem>();
    item->SetDropdown(dropdown);
    item->SetOptionItems({});
    EXPECT_FALSE(item->Validate());
    EXPECT_EQ(item->SelectedItemString(), "");
    item->SetOptionItems({"Question", "Problem", "Idea"});
    EXPECT_TRUE(item->Validate());
    EXPECT_EQ(item->SelectedItemString(), "Question");
    EXPECT_FALSE(item->RequiresKeyboardViewShift());

    int gained = 0, lost = 0;
    item->OnFocus.Add([&](AbstractFormItem*) { ++gained; });
    item->OnFocusLost.Add([&](AbstractFormItem*) { ++lost; });
    dropdown->Show();
    Frames(1);
    EXPECT_TRUE(item->IsItemFocused());
    EXPECT_EQ(gained, 1);
    // The focus ends inside this call, as the count is checked with no frame in between. Values
    // count from 0, so 2 picks the third option, "Idea".
    dropdown->SetValue(2);
    EXPECT_EQ(lost, 1) << "a choice ends the focus";
    EXPECT_EQ(item->SelectedItemString(), "Idea");
    Frames(2);
    // Activating the item opens the list and deactivating it closes the list again, so code that
    // moves between form items can treat a drop-down like a text field. The closed state is read
    // one frame later.
    item->ForceActivateItem();
    EXPECT_TRUE(dropdown->IsExpanded());
    item->ForceDeactivateItem();
    Frames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(item->IsItemFocused());
}

} // namespace
