// Text fields: typing through Input, masking, validation (callback and content types), the
// character limit, editing keys, ending and cancelling an edit, the placeholder, the caret and
// the on-screen keyboard stand-in.
#include "UITestSupport.h"

#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives a default text field with simulated taps, keys and typed characters, then compares the
// stored value with what its Text component displays. The two differ for passwords, unfinished
// compositions and lines too long to fit, so the tests keep field->text() and text->text() apart.
// Typing reaches the field only once it is focused, which is why nearly all typing follows Focus.
// Other tests set text from code, listen to the change and end events, or act through the
// simulated on-screen keyboard.
class InputFieldTest : public engine::testing::UIFixture {
protected:
    Ref<GameObject> canvas;
    Ref<InputField> field;
    Ref<Text> text;
    Ref<Text> placeholder;
    void SetUp() override {
        UIFixture::SetUp();
        EventSystem::current();
        canvas = MakeCanvas();
        auto go = DefaultControls::CreateInputField(DefaultControls::GetStandardResources(), "Your name");
        auto rt = RT(go);
        rt->SetParent(canvas->transform(), false);
        // Anchors and pivot at zero make the position below the field's lower left corner,
        // measured from the canvas corner. The tap in Focus at (150, 140) therefore lands 50 right
        // of and 40 above it; moving the field means moving the tap.
        rt->SetAnchors(Vector2(0), Vector2(0));
        rt->SetPivot(Vector2(0));
        rt->SetAnchoredPosition(Vector2(100, 100));
        field = go->GetComponent<InputField>();
        text = field->textComponent();
        placeholder = field->placeholder().As<Text>();
        Frames(1);
    }
    // The frame after the tap gives the activation its late update. The helper has to return void,
    // because ASSERT_TRUE returns from the function it stands in.
    void Focus() {
        Tap(Vector2(150, 140));
        Frames(1);
        ASSERT_TRUE(field->isFocused());
    }
};

TEST_F(InputFieldTest, TypingGoesIntoTheFocusedFieldOnly) {
    Type("abc");
    EXPECT_EQ(field->text(), "");
    Focus();
    Type("abc");
    Type("de");
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(text->text(), "abcde");
    EXPECT_EQ(field->caretPosition(), 5);
}

TEST_F(InputFieldTest, PasswordShowsTheAsteriskCharacter) {
    field->SetContentType(InputField::ContentType::Password);
    Focus();
    Type("s3cret");
    EXPECT_EQ(field->text(), "s3cret");
    EXPECT_EQ(text->text(), "******");
    field->SetAsteriskChar(U'\u25CF');
    // The mask has one sign per character, each three bytes long in UTF-8, and is redrawn as soon
    // as the sign changes.
    EXPECT_EQ(text->text(), "\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF");
    field->SetContentType(InputField::ContentType::Standard);
    EXPECT_EQ(text->text(), "s3cret");
}

TEST_F(InputFieldTest, ValidationCallbackThatRefusesDigitsKeepsThemOut) {
    std::vector<int> indices;
    field->SetOnValidateInput([&](const std::string& soFar, int index, char32_t c) -> char32_t {
        indices.push_back(index);
        // Holds because the input is ASCII and typed at the end, so bytes and characters count
        // alike.
        EXPECT_EQ(static_cast<int>(soFar.size()), index);
        // Returning zero drops the character; any other value is what gets inserted.
        return (c >= U'0' && c <= U'9') ? U'\0' : c;
    });
    Focus();
    Type("a1b22c");
    EXPECT_EQ(field->text(), "abc");
    // A refused character does not advance the index: the digit 1 and then b are both offered at
    // 1, and both 2s and then c at 2. This is compared before SetText below, which calls the
    // callback again and adds more indices.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 1, 2, 2, 2}));
    // Text set by code passes the same check.
    field->SetText("x9y");
    EXPECT_EQ(field->text(), "xy");
}

struct ContentCase {
    InputField::ContentType type;
    const char* typed;
    const char* expected;
};

TEST_F(InputFieldTest, ContentTypesAcceptTheirCharacters) {
    // A minus counts only at the start, a second decimal point is dropped, and a name gets
    // capitals at its start and after a space while doubled spaces collapse. In an address the
    // repeated dot and the second @ disappear.
    const ContentCase cases[] = {
        {InputField::ContentType::IntegerNumber, "-12a-3", "-123"},
        {InputField::ContentType::DecimalNumber, "1.2.3,4", "1.234"},
        {InputField::ContentType::Alphanumeric, "ab_c!9", "abc9"},
        {InputField::ContentType::Name, "john  o'neil", "John O'neil"},
        {InputField::ContentType::EmailAddress, "a..b@@c.d", "a.b@c.d"},
        {InputField::ContentType::Pin, "12ab34", "1234"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.typed);
        field->SetText("");
        field->SetContentType(tc.type);
        Focus();
        Type(tc.typed);
        EXPECT_EQ(field->text(), tc.expected);
        // Ends this edit, so that the next case focuses the field afresh with its own content
        // type.
        field->DeactivateInputField();
        Frames(1);
    }
    // These two checks look at the state left by the last case, so the Pin row has to stay last.
    EXPECT_EQ(field->keyboardType(), TouchScreenKeyboardType::NumberPad);
    EXPECT_EQ(text->text(), "****");
}

TEST_F(InputFieldTest, CharacterLimitHolds) {
    field->SetCharacterLimit(4);
    Focus();
    Type("abcdef");
    EXPECT_EQ(field->text(), "abcd");
    field->SetText("0123456789");
    EXPECT_EQ(field->text(), "0123");
}

TEST_F(InputFieldTest, BrokenUtf8SetByCodeBecomesReplacementCharacters) {
    // Literals are split after a hex escape because the escape would otherwise swallow a following
    // b or c as another digit. The expected counts differ by kind: the cut three-byte sequence
    // gives one replacement per byte, the overlong pair a single one.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xC3"
         "b",
         "a\uFFFD"
         "b"}, // a lead byte without its continuation
        {"\xE2\x82"
         "c",
         "\uFFFD"
         "\uFFFD"
         "c"}, // a three-byte sequence cut short
        {"\x80x", "\uFFFD"
                  "x"},                     // a stray continuation byte
        {"\xC0\xAF", "\uFFFD"},             // an overlong form
        {"\xF0\x9F\x98\x80", "\U0001F600"}, // a well-formed four-byte character
    };
    for (const auto& [in, expected] : cases) {
        SCOPED_TRACE(expected);
        field->SetText(in);
        EXPECT_EQ(field->text(), expected);
    }
    // A validation callback that answers with no character at all (a lone surrogate) still
    // leaves well-formed text behind.
    field->SetOnValidateInput([](const std::string&, int, char32_t c) -> char32_t { return c == U'x' ? 0xD800 : c; });
    field->SetText("axb");
    EXPECT_EQ(field->text(), "a\uFFFD"
                             "b");
}

TEST_F(InputFieldTest, EditingKeysMoveTheCaretAndDelete) {
    Focus();
    Type("hello");
    // Two steps left put the caret at 3, so backspace removes the l at index 2 and leaves the
    // caret there. Delete then takes the character after the caret, the other l, without moving
    // it.
    Key(SDLK_LEFT);
    Key(SDLK_LEFT);
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "helo");
    EXPECT_EQ(field->caretPosition(), 2);
    Key(SDLK_DELETE);
    EXPECT_EQ(field->text(), "heo");
    Key(SDLK_HOME);
    Type("o");
    Key(SDLK_END);
    Type("!");
    EXPECT_EQ(field->text(), "oheo!");
}

TEST_F(InputFieldTest, ReturnEndsTheEditAndEscapeRestoresTheText) {
    std::vector<std::string> ended;
    int changes = 0;
    field->onEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
    field->onValueChanged().AddListener([&](const std::string&) { ++changes; });
    Focus();
    Type("Mia");
    Key(SDLK_RETURN);
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "Mia");
    EXPECT_EQ(changes, 3); // one change per typed character

    Focus(); // focusing selects the text, so typing replaces it
    Type("Leo");
    EXPECT_EQ(field->text(), "Leo");
    // Escape brings back the text the field held when this edit began, and the end event reports
    // that restored text, not the discarded one.
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "Mia");
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1], "Mia");
}

TEST_F(InputFieldTest, FocusByCodeAndLosingItByTappingElsewhere) {
    std::vector<std::string> ended;
    field->onEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused()); // takes effect in the next late update
    Frames(1);
    EXPECT_TRUE(field->isFocused());
    Type("x");
    // This point lies outside the field, so the tap takes the focus away and ends the edit with a
    // single event.
    Tap(Vector2(900, 500));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
}

TEST_F(InputFieldTest, PlaceholderShowsWhileEmptyAndReadOnlyRefusesTyping) {
    EXPECT_TRUE(placeholder->enabled());
    field->SetText("Ada");
    EXPECT_FALSE(placeholder->enabled());
    field->SetText("");
    EXPECT_TRUE(placeholder->enabled());
    field->SetReadOnly(true);
    // A read-only field can still be focused, as Focus asserts; only the typing is refused.
    Focus();
    Type("abc");
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, CaretBlinksWhileFocusedAndSelectionIsHighlighted) {
    field->SetCaretBlinkRate(1.0f); // on for half a second, off for half
    Focus();
    Type("abc");
    Graphic* caret = nullptr;
    // The caret is a graphic of its own below the field, recognised by a part of its object's
    // name.
    for (auto& c : RT(field->gameObject())->GetComponentsInChildren<Graphic>())
        if (c->gameObject()->name().find("Input Caret") != std::string::npos) caret = c.get();
    ASSERT_NE(caret, nullptr);
    Frames(1);
    EXPECT_EQ(caret->meshVertices().size(), 4u);
    EXPECT_EQ(caret->meshVertices()[0].color, Color32(DefaultControls::Palette::coral()));
    // Thirty frames carry the blink into its dark half and thirty more back into the lit one, so
    // these counts depend on the fixture's frame time as well as on the rate.
    Frames(30);
    EXPECT_TRUE(caret->meshVertices().empty());
    Frames(30);
    EXPECT_EQ(caret->meshVertices().size(), 4u);
    field->SelectAll();
    Frames(1);
    // The selection is drawn by the same graphic as the caret, again as one quad, now as wide as
    // the text.
    ASSERT_EQ(caret->meshVertices().size(), 4u);
    float width = caret->meshVertices()[2].position.x - caret->meshVertices()[0].position.x;
    EXPECT_NEAR(width, text->preferredWidth(), 1.0f);
    field->DeactivateInputField();
    Frames(1);
    EXPECT_TRUE(caret->meshVertices().empty());
}

TEST_F(InputFieldTest, LongLinesShowThePartAroundTheCaret) {
    Focus();
    std::string longText(60, 'w');
    Type(longText);
    EXPECT_EQ(field->text(), longText);
    EXPECT_LT(text->text().size(), longText.size());
    // The visible part must fit the text's rect, with one unit of tolerance.
    EXPECT_LE(text->preferredWidth(), RT(text->gameObject())->rect().width + 1);
    Key(SDLK_HOME);
    EXPECT_EQ(field->caretPosition(), 0);
    // With the caret at the start the display is still only a part of the line.
    EXPECT_LT(text->text().size(), longText.size());
}

TEST_F(InputFieldTest, OnScreenKeyboardStandInOpensMirrorsAndFinishes) {
    // Must come before Focus, because the keyboard is opened when the field is activated.
    TouchScreenKeyboard::SetSimulateOnDesktop(true);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    Focus();
    auto kb = field->touchScreenKeyboard();
    ASSERT_TRUE(kb);
    EXPECT_EQ(kb->type(), TouchScreenKeyboardType::NumberPad);
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    EXPECT_GT(TouchScreenKeyboard::area().height, 0);
    // The keyboard's area sits on the bottom edge while open, and its height falls back to 0 once
    // it is done.
    EXPECT_EQ(TouchScreenKeyboard::area().y, 0);
    Type("42");
    EXPECT_EQ(kb->text(), "42");
    Key(SDLK_RETURN);
    EXPECT_EQ(kb->status(), TouchScreenKeyboard::Status::Done);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(TouchScreenKeyboard::area().height, 0);
}

TEST_F(InputFieldTest, KeyboardTypingAndCancellingReachTheField) {
    TouchScreenKeyboard::SetSimulateOnDesktop(true);
    field->SetText("old");
    Focus();
    auto kb = field->touchScreenKeyboard();
    ASSERT_TRUE(kb);
    kb->SetText("new"); // what a real on-screen keyboard does
    // The field picks up the keyboard's text and status during a frame, so both the new text and
    // the cancelling need one before they show.
    Frames(1);
    EXPECT_EQ(field->text(), "new");
    kb->Cancel();
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "old");
}

} // namespace

namespace {

TEST_F(InputFieldTest, InputMethodCompositionShowsAfterTheCaretUntilItIsTyped) {
    Focus();
    Type("a");
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    // Two characters of three bytes each, so with the terminator seven bytes go into the event's
    // fixed-size buffer.
    std::strcpy(e.edit.text, "\xE3\x81\xAB\xE3\x81\xBB"); // "niho" in kana, still being composed
    e.edit.start = 2;
    Input::ProcessEvent(e);
    Frames(1);
    EXPECT_EQ(field->text(), "a") << "nothing is typed while it is composed";
    EXPECT_EQ(text->text(), "a\xE3\x81\xAB\xE3\x81\xBB");
    EXPECT_EQ(Input::compositionString(), "\xE3\x81\xAB\xE3\x81\xBB");
    // Committed text replaces the composition instead of following it, and the composition string
    // is empty afterwards.
    Type("\xE6\x97\xA5\xE6\x9C\xAC"); // the input method types the chosen characters
    EXPECT_EQ(field->text(), "a\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(text->text(), "a\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(Input::compositionString(), "");
}

TEST_F(InputFieldTest, RefusedCharactersSetByCodeDoNotUseUpTheLimit) {
    field->SetCharacterLimit(4);
    field->SetOnValidateInput(InputField::OnValidateInput(
        [](const std::string&, int, char32_t c) -> char32_t { return c >= U'0' && c <= U'9' ? c : U'\0'; }));
    // The limit counts accepted characters: 1, 2, 3 and 4 fill it and 5 is cut off. If refused
    // letters counted too, only 1a2b would be looked at and 12 would remain.
    field->SetText("1a2b3c4d5");
    EXPECT_EQ(field->text(), "1234");
}

} // namespace
