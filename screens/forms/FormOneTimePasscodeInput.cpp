/*
 * Turns a passcode format into a row of boxes cloned from a template, and a text field that takes
 * the typing. Initialize stores the format, then builds the set of accepted characters, the boxes
 * and the field, in that order. Typed characters pass through ValidateCharacterInput; text changes
 * reach UpdateCharacters through the field's events and are redrawn in the boxes. OnFrame keeps
 * the caret at the end and redraws when focus changes. The passcode itself lives in the field's
 * text, and the boxes only mirror it.
 */
#include "screens/forms/FormOneTimePasscodeInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterFormOneTimePasscodeInput() {
    ViewTemplate::RegisterComponent<FormOneTimePasscodeInput>();
    ViewTemplate::RegisterComponent<OneTimePasscodeCharacter>();
}

void OneTimePasscodeCharacter::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    // Each reference is replaced only when the lookup finds a component, so a missing field keeps
    // what was set before.
    if (auto t = references.Component<engine::Text>(fields, "m_Text")) m_Text = t;
    if (auto g = references.Component<engine::Graphic>(fields, "m_InactiveUnderline")) m_InactiveUnderline = g;
    if (auto g = references.Component<engine::Graphic>(fields, "m_ActiveUnderline")) m_ActiveUnderline = g;
}

void FormOneTimePasscodeInput::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractFormInput::OnAfterInstantiate(map);
    map.Remap(m_CharacterContainer);
    map.Remap(m_CharacterTemplate);
    for (auto& c : m_Characters) map.Remap(c);
}

void FormOneTimePasscodeInput::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    m_InactiveUnderlineColor = TemplateReferences::Color(fields, "m_InactiveUnderlineColor", m_InactiveUnderlineColor);
    m_ActiveUnderlineColor = TemplateReferences::Color(fields, "m_ActiveUnderlineColor", m_ActiveUnderlineColor);
    if (auto it = fields.find("m_CharacterContainer"); it != fields.end() && it->is_string())
        if (auto node = references.Node(it->get<std::string>()))
            m_CharacterContainer = node->transform().As<engine::RectTransform>();
    if (auto t = references.Component<OneTimePasscodeCharacter>(fields, "m_CharacterTemplate")) m_CharacterTemplate = t;
    AbstractFormInput::ApplyTemplateFields(fields, references);
}

// [SECTION] One box

void OneTimePasscodeCharacter::SetCharacter(char32_t character, bool selected) {
    if (m_Text) {
        std::string s;
        engine::AppendUtf8(s, character);
        m_Text->SetText(s);
    }
    // The two underlines are switched as opposites, so a box that has both shows one of them at a
    // time.
    if (m_ActiveUnderline) m_ActiveUnderline->SetEnabled(selected);
    if (m_InactiveUnderline) m_InactiveUnderline->SetEnabled(!selected);
}

void OneTimePasscodeCharacter::SetInactiveUnderlineColor(const engine::Color& c) {
    if (m_InactiveUnderline) m_InactiveUnderline->SetColor(c);
}

void OneTimePasscodeCharacter::SetActiveUnderlineColor(const engine::Color& c) {
    if (m_ActiveUnderline) m_ActiveUnderline->SetColor(c);
}

// The selection is read back from the active underline instead of a flag; a box without that
// graphic reports false even after it was selected.
bool OneTimePasscodeCharacter::IsSelected() const { return m_ActiveUnderline && m_ActiveUnderline->enabled(); }

void OneTimePasscodeCharacter::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Text);
    map.Remap(m_InactiveUnderline);
    map.Remap(m_ActiveUnderline);
}

// [SECTION] The passcode field

void FormOneTimePasscodeInput::Initialize(const OneTimePasscodeFormat& format) {
    m_Format = format;
    // A negative length counts as zero: no boxes are built, and ValidateInput cannot pass, since
    // it wants text that is not empty and yet has no characters.
    if (m_Format.length < 0) m_Format.length = 0;
    // Set and flag are reset together. Clearing the flag alone would keep the earlier format's
    // characters, as the builder only inserts; clearing the set alone would leave it empty and
    // refuse all typing.
    m_EligibleCharacters.clear();
    m_EligibleBuilt = false;
    // The set (and with it the number-pad fallback) is built from this format before the field
    // chooses its keyboard, so an earlier format's fallback never picks the keyboard of this one.
    EligibleCharacters();
    BuildCharacters();
    SetUpInputField();
    // The field was emptied without notifying, so OnTextChanged did not run. This call marks the
    // first box when the field already has focus.
    UpdateCharacters(InputText());
}

bool FormOneTimePasscodeInput::IsNumericOnly() const {
    // A custom set counts as not numeric even when it holds digits alone, so custom "123" gets the
    // default keyboard.
    const bool numericFormat =
        m_Format.number && !m_Format.lower && !m_Format.upper && m_Format.custom.empty() && !m_Format.special;
    return numericFormat || FallbackToNumericKeyboard;
}

const std::set<char32_t>& FormOneTimePasscodeInput::EligibleCharacters() {
    // A flag marks the set as built, rather than a test for emptiness, because an empty set is a
    // possible result and would be built again on each call.
    if (m_EligibleBuilt) return m_EligibleCharacters;
    m_EligibleBuilt = true;
    // The sources may overlap and the set keeps one of each: custom "a7" together with lower gives
    // 27 characters, not 28.
    auto add = [this](std::string_view chars) {
        for (char32_t c : engine::DecodeUtf8(chars)) m_EligibleCharacters.insert(c);
    };
    if (!m_Format.custom.empty()) add(m_Format.custom);
    if (m_Format.lower) add("abcdefghijklmnopqrstuvwxyz");
    if (m_Format.upper) add("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (m_Format.special) add("~!@#$%^&()_+-={}[];',.");
    // Must be read before the digits go in. With number alone the set is still empty here and the
    // result is true; with lower and number it already holds 26 letters and the result is false.
    FallbackToNumericKeyboard = m_EligibleCharacters.empty();
    if (m_Format.number) add("0123456789");
    // Control characters and the stand-in for broken UTF-8 never belong to a passcode, whatever
    // the custom set says.
    std::erase_if(m_EligibleCharacters, [](char32_t c) { return c < 0x20 || c == 0x7F || c == 0xFFFD; });
    return m_EligibleCharacters;
}

void FormOneTimePasscodeInput::BuildCharacters() {
    // Boxes of an earlier format are destroyed as whole game objects, not just as components, or
    // they would stay in the container beside the new ones.
    for (auto& box : m_Characters)
        if (box) engine::Object::Destroy(box->gameObject());
    m_Characters.clear();
    // A template whose field sits on the container node names a box that is not made yet when
    // the field is read; the container's first box is the one meant.
    if (!m_CharacterTemplate && m_CharacterContainer)
        m_CharacterTemplate = m_CharacterContainer->GetComponentInChildren<OneTimePasscodeCharacter>(true);
    // The list is already empty at this point, so without a template or container the field still
    // takes text and there are simply no boxes to draw.
    if (!m_CharacterTemplate || !m_CharacterContainer) return;
    // The template is hidden so that it does not appear as an extra box. Each copy is switched on
    // explicitly, after its blank character and colours are set.
    m_CharacterTemplate->gameObject()->SetActive(false);
    for (int i = 0; i < m_Format.length; ++i) {
        auto copy = engine::Object::Instantiate(m_CharacterTemplate->gameObject(), m_CharacterContainer, false);
        auto box = copy->GetComponent<OneTimePasscodeCharacter>();
        box->SetCharacter(U' ', false);
        box->SetInactiveUnderlineColor(m_InactiveUnderlineColor);
        box->SetActiveUnderlineColor(m_ActiveUnderlineColor);
        copy->SetActive(true);
        m_Characters.push_back(box);
    }
}

void FormOneTimePasscodeInput::SetUpInputField() {
    if (!m_InputField) return;
    m_InputField->SetTextWithoutNotify("");
    m_InputField->SetCharacterLimit(m_Format.length);
    m_InputField->SetContentType(engine::InputField::ContentType::Custom);
    m_InputField->SetKeyboardType(IsNumericOnly() ? engine::TouchScreenKeyboardType::NumberPad
                                                  : engine::TouchScreenKeyboardType::Default);
    m_InputField->SetOnValidateInput(
        engine::InputField::OnValidateInput(this, &FormOneTimePasscodeInput::ValidateCharacterInput));
    // Initialize may run more than once. Removing the handler before adding it keeps one
    // subscription per event, so a change does not redraw the boxes several times.
    m_InputField->onValueChanged().RemoveListener(this, &FormOneTimePasscodeInput::OnTextChanged);
    m_InputField->onEndEdit().RemoveListener(this, &FormOneTimePasscodeInput::OnTextChanged);
    m_InputField->onValueChanged().AddListener(this, &FormOneTimePasscodeInput::OnTextChanged);
    m_InputField->onEndEdit().AddListener(this, &FormOneTimePasscodeInput::OnTextChanged);
}

char32_t FormOneTimePasscodeInput::ValidateCharacterInput(const std::string& textInput, int charIndex,
                                                          char32_t addedChar) {
    const auto& eligible = EligibleCharacters();
    const int length = static_cast<int>(engine::DecodeUtf8(textInput).size());
    // The position is compared with the number of decoded characters, not bytes. With "12" in the
    // field, index 2 is accepted and index 1 is refused. U+0000 means refusal and cannot be
    // mistaken for an accepted character, because control characters are removed from the set.
    if (charIndex != length || !eligible.contains(addedChar)) return U'\0';
    return addedChar;
}

void FormOneTimePasscodeInput::UpdateCharacters(const std::string& text) {
    const std::u32string chars = engine::DecodeUtf8(text);
    for (size_t i = 0; i < m_Characters.size(); ++i) {
        if (!m_Characters[i]) continue;
        const char32_t c = i < chars.size() ? chars[i] : U' ';
        // The marked box is the one just after the text. With six boxes and "12", boxes 0 and 1
        // show the digits, box 2 is blank and underlined as active, and 3 to 5 are blank. Once the
        // text fills all boxes, none is marked.
        m_Characters[i]->SetCharacter(c, i == chars.size() && m_IsFocused);
    }
}

void FormOneTimePasscodeInput::OnFrame() {
    AbstractFormInput::OnFrame();
    const bool accepting = m_InputField->isFocused();
    // A caret left in the middle would make ValidateCharacterInput refuse whatever is typed, so it
    // is moved to the end on each frame with focus.
    if (accepting) m_InputField->MoveTextEnd(false);
    if (accepting != m_IsFocused) {
        // The flag has to change before the redraw, since UpdateCharacters reads it to decide
        // whether a box is marked.
        m_IsFocused = accepting;
        UpdateCharacters(InputText());
    }
}

bool FormOneTimePasscodeInput::ValidateInput(const std::string& textInput) {
    // Only the length is checked here, in decoded characters: "é" counts as one although it takes
    // two bytes. Which characters are allowed was settled as they were typed.
    return !textInput.empty() && static_cast<int>(engine::DecodeUtf8(textInput).size()) == m_Format.length;
}

void FormOneTimePasscodeInput::OnWillDestroy() {
    if (m_InputField) {
        // The validator holds a pointer to this object, so it is replaced by an empty one before
        // the base class is torn down.
        m_InputField->SetOnValidateInput({});
        m_InputField->onValueChanged().RemoveAllListeners();
    }
    AbstractFormInput::OnWillDestroy();
}

} // namespace VumoStore
