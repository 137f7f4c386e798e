/*
 * Switches a password between masked and readable by changing the input field's content type,
 * which is also the only record of the current state. The button's click runs the toggle, and the
 * caption names what the next click will do. Start applies the configured initial state, while
 * Repaint sets the mask and refreshes the localized texts. The click handler is bound either by
 * SetShowPasswordButton or, for references stored while a template scope is open, by OnCreated.
 */
#include "screens/forms/FormPasswordInput.h"

#include "screens/forms/StoreHelpers.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/AwakeBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VumoStore {

using VumoLocalization::LocalizationUtil;

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterFormPasswordInput() { ViewTemplate::RegisterComponent<FormPasswordInput>(); }

void FormPasswordInput::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractFormInput::OnAfterInstantiate(map);
    map.Remap(m_ShowPasswordButton);
    map.Remap(m_ShowPasswordButtonText);
}

void FormPasswordInput::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    m_MinimumPasswordLength = fields.value("m_MinimumPasswordLength", m_MinimumPasswordLength);
    m_IsShowPasswordInitialState = fields.value("m_IsShowPasswordInitialState", m_IsShowPasswordInitialState);
    AbstractFormInput::ApplyTemplateFields(fields, references);
    auto button = references.Component<engine::Button>(fields, "m_ShowPasswordButton");
    auto caption = references.Component<engine::Text>(fields, "m_ShowPasswordButtonText");
    // Without a button the caption is dropped too; earlier references to both stay as they were.
    if (!button) return;
    if (engine::TemplateScope::IsOpen()) {
        // Bound by the live copy when it wakes.
        m_ShowPasswordButton = button;
        m_ShowPasswordButtonText = caption;
    } else {
        SetShowPasswordButton(button, caption);
    }
}

void FormPasswordInput::OnCreated() {
    AbstractFormInput::OnCreated();
    if (m_ShowPasswordButton) {
        // SetShowPasswordButton may already have bound this handler. Bound twice, one click would
        // toggle twice and leave the password as it was.
        m_ShowPasswordButton->onClick().RemoveListener(this, &FormPasswordInput::TogglePasswordVisibility);
        m_ShowPasswordButton->onClick().AddListener(this, &FormPasswordInput::TogglePasswordVisibility);
    }
}

void FormPasswordInput::SetShowPasswordButton(const engine::Ref<engine::Button>& button,
                                              const engine::Ref<engine::Text>& caption) {
    // The old button must lose the handler before its reference is overwritten, or it would go on
    // toggling this field. Passing the same button again still leaves one binding.
    if (m_ShowPasswordButton)
        m_ShowPasswordButton->onClick().RemoveListener(this, &FormPasswordInput::TogglePasswordVisibility);
    m_ShowPasswordButton = button;
    m_ShowPasswordButtonText = caption;
    if (m_ShowPasswordButton)
        m_ShowPasswordButton->onClick().AddListener(this, &FormPasswordInput::TogglePasswordVisibility);
    // Applying the current state again changes nothing about visibility but gives the new caption
    // its text.
    if (IsPasswordShown()) ShowPassword();
    else HidePassword();
}

void FormPasswordInput::Start() {
    if (m_IsShowPasswordInitialState) ShowPassword();
    else HidePassword();
}

void FormPasswordInput::Repaint() {
    if (m_InputField) {
        m_InputField->SetAsteriskChar(MaskCharacter);
        // Shown or hidden, a password stays off the clipboard.
        m_InputField->SetCopyAllowed(false);
    }
    // Localized text comes in visual order.
    if (m_ShowPasswordButtonText) m_ShowPasswordButtonText->SetBidiReordering(false);
    if (m_PlaceholderText) m_PlaceholderText->SetBidiReordering(false);
    if (m_PlaceholderText)
        m_PlaceholderText->SetText(
            LocalizationUtil::GetString("AccountPasswordInput.PasswordPlaceholder.Text", "password"));
    // Both texts are stored because ShowPassword and HidePassword set the caption without a lookup
    // of their own. Until the first Repaint they use the English defaults.
    m_ShowPassowordText = LocalizationUtil::GetString("AccountPasswordInput.Show.Text", "Show");
    m_HidePassowordText = LocalizationUtil::GetString("AccountPasswordInput.Hide.Text", "Hide");
    if (m_ShowPasswordButtonText)
        m_ShowPasswordButtonText->SetText(IsPasswordShown() ? m_HidePassowordText : m_ShowPassowordText);
}

bool FormPasswordInput::IsPasswordShown() const {
    // Any content type other than Password counts as shown. Without a field the answer is false,
    // so Repaint captions the button with the Show text.
    return m_InputField && m_InputField->contentType() != engine::InputField::ContentType::Password;
}

void FormPasswordInput::ShowPassword() {
    if (!m_InputField) return;
    m_InputField->SetContentType(engine::InputField::ContentType::Standard);
    // The text itself has not changed, only how it is displayed, so the label is told to update.
    m_InputField->ForceLabelUpdate();
    if (m_ShowPasswordButtonText) m_ShowPasswordButtonText->SetText(m_HidePassowordText);
}

void FormPasswordInput::HidePassword() {
    if (!m_InputField) return;
    m_InputField->SetContentType(engine::InputField::ContentType::Password);
    m_InputField->ForceLabelUpdate();
    if (m_ShowPasswordButtonText) m_ShowPasswordButtonText->SetText(m_ShowPassowordText);
}

void FormPasswordInput::TogglePasswordVisibility() {
    if (IsPasswordShown()) HidePassword();
    else ShowPassword();
}

bool FormPasswordInput::ValidateInput(const std::string& textInput) {
    // Empty text fails even with a minimum of 0. Characters above U+FFFF count twice, so three
    // such emoji reach the default minimum of 6.
    return !textInput.empty() && StoreHelpers::Utf16Length(textInput) >= m_MinimumPasswordLength;
}

void FormPasswordInput::OnWillDestroy() {
    AbstractFormInput::OnWillDestroy();
    // A button that outlives this field would otherwise call into a destroyed object on its next
    // click.
    if (m_ShowPasswordButton)
        m_ShowPasswordButton->onClick().RemoveListener(this, &FormPasswordInput::TogglePasswordVisibility);
}

} // namespace VumoStore
