// FormPasswordInput: a password field with a show/hide button. Hidden, each character shows as
// U+25CF and the text never goes to the clipboard; valid when it has at least
// m_MinimumPasswordLength characters (UTF-16 code units, spaces counted, nothing trimmed).
#pragma once

#include "screens/Export.h"

#include "screens/forms/AbstractFormInput.h"

namespace engine {
class Button;
} // namespace engine

namespace VumoStore {

class SCREENS_API FormPasswordInput : public AbstractFormInput {
public:
    static constexpr char32_t MaskCharacter = U'\u25CF';

    int m_MinimumPasswordLength = 6;
    engine::Ref<engine::Button> m_ShowPasswordButton;
    engine::Ref<engine::Text> m_ShowPasswordButtonText;
    bool m_IsShowPasswordInitialState = false;

    // Binds the show/hide button and its caption.
    void SetShowPasswordButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& caption);
    void TogglePasswordVisibility();
    void ShowPassword();
    void HidePassword();
    bool IsPasswordShown() const;

    bool ValidateInput(const std::string& textInput) override;
    void Repaint() override;
    void OnWillDestroy() override;
    void Start() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored besides the base's: m_MinimumPasswordLength, m_IsShowPasswordInitialState,
    // m_ShowPasswordButton (a Button node) and m_ShowPasswordButtonText (its Text node).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

protected:
    void OnCreated() override;

private:
    std::string m_ShowPassowordText = "Show";
    std::string m_HidePassowordText = "Hide";
};

} // namespace VumoStore
