// FormOneTimePasscodeInput: the passcode of a sign-in by e-mail code. A hidden text field takes
// the typing; one box per character shows it, the box where the next character goes underlined
// while the field has focus. Only the characters the server's format allows are taken, and only
// at the end of the text (no insertion in the middle), up to the format's length; a digits-only
// format opens the number pad. OneTimePasscodeCharacter is one such box.
#pragma once

#include "screens/Export.h"

#include "screens/forms/AbstractFormInput.h"

#include <set>

namespace engine {
class RectTransform;
} // namespace engine

namespace VumoStore {

// The format of the passcode, as the account service describes it.
struct OneTimePasscodeFormat {
    bool lower = false;
    bool upper = false;
    std::string custom;
    bool number = false;
    bool special = false;
    int length = 0;
};

class SCREENS_API OneTimePasscodeCharacter : public engine::Component, public ITemplateFields {
public:
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Graphic> m_InactiveUnderline;
    engine::Ref<engine::Graphic> m_ActiveUnderline;

    void SetCharacter(char32_t character, bool selected);
    void SetInactiveUnderlineColor(const engine::Color& c);
    void SetActiveUnderlineColor(const engine::Color& c);
    bool IsSelected() const;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_Text, m_InactiveUnderline, m_ActiveUnderline (node paths).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
};

class SCREENS_API FormOneTimePasscodeInput : public AbstractFormInput {
public:
    engine::Color m_InactiveUnderlineColor{0.75f, 0.75f, 0.75f, 1};
    engine::Color m_ActiveUnderlineColor{0.27f, 0.55f, 0.85f, 1};
    engine::Ref<engine::RectTransform> m_CharacterContainer;
    engine::Ref<OneTimePasscodeCharacter> m_CharacterTemplate;
    bool FallbackToNumericKeyboard = false;

    // Takes the passcode format and rebuilds the boxes and the field.
    void Initialize(const OneTimePasscodeFormat& format);
    std::string Password() const { return InputText(); }

    int Length() const { return m_Format.length; }
    bool IsLowerCaseAllowed() const { return m_Format.lower; }
    bool IsUpperCaseAllowed() const { return m_Format.upper; }
    bool IsNumberAllowed() const { return m_Format.number; }
    bool IsSpecialCharacterAllowed() const { return m_Format.special; }
    bool HasCustomCharacters() const { return !m_Format.custom.empty(); }
    const std::string& CustomCharacters() const { return m_Format.custom; }
    bool IsNumericOnly() const;
    const std::set<char32_t>& EligibleCharacters();
    const std::vector<engine::Ref<OneTimePasscodeCharacter>>& Characters() const { return m_Characters; }
    bool IsFocused() const { return m_IsFocused; }

    // The field's per-character check: the character when it is allowed and goes to the end.
    char32_t ValidateCharacterInput(const std::string& textInput, int charIndex, char32_t addedChar);

    bool ValidateInput(const std::string& textInput) override;
    void Repaint() override { UpdateCharacters(InputText()); }
    void OnWillDestroy() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored besides the base's: m_CharacterContainer and m_CharacterTemplate (node paths), the
    // two underline colours.
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

protected:
    void OnFrame() override;

private:
    void BuildCharacters();
    void SetUpInputField();
    void UpdateCharacters(const std::string& text);
    void OnTextChanged(const std::string& text) { UpdateCharacters(text); }

    OneTimePasscodeFormat m_Format;
    std::vector<engine::Ref<OneTimePasscodeCharacter>> m_Characters;
    std::set<char32_t> m_EligibleCharacters;
    bool m_EligibleBuilt = false;
    bool m_IsFocused = false;
};

} // namespace VumoStore
