/*
 * Supplies the validation rule and the localized placeholder for two kinds of text field. Each
 * class maps its placeholder kinds to functions, and its Repaint hands that table to the shared
 * ApplyPlaceholder, which looks up the kind and sets the text. ApplyTemplateFields reads the
 * class's own settings first and then passes the same fields on to AbstractFormInput.
 */
#include "screens/forms/FormInput.h"

#include "screens/core/StoreContext.h"
#include "screens/forms/StoreHelpers.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/ui/Text.h"

namespace VumoStore {

namespace {
using VumoLocalization::LocalizationUtil;

} // namespace

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterFormInput() {
    ViewTemplate::RegisterComponent<FormInput>();
    ViewTemplate::RegisterComponent<FormEmailInput>();
}

namespace {

// A template because each field class has its own enum of kinds; the name is passed in separately,
// for the log message only.
template <class Kind>
void ApplyPlaceholder(const engine::Ref<engine::Text>& placeholder,
                      const std::map<Kind, std::function<std::string()>>& table, Kind kind, const char* kindName) {
    auto it = table.find(kind);
    if (it == table.end()) {
        StoreContext::LogError(std::string("The placeholder type ") + kindName +
                               " does not have a corresponding translation set in the "
                               "m_PlaceholderTextTranslations dictionary.");
        // The placeholder keeps the text it had.
        return;
    }
    // Tested after the lookup, so a kind without a translation is logged even for a field that has
    // no placeholder.
    if (!placeholder) return;
    placeholder->SetBidiReordering(false); // localized text comes in visual order
    placeholder->SetText(it->second());
}
} // namespace

// The table holds functions rather than strings, so the text is fetched at each Repaint and not
// while static objects are being set up.
const std::map<FormInput::PlaceHolderText, std::function<std::string()>> FormInput::m_PlaceholderTextTranslations = {
    {PlaceHolderText::Name, [] { return LocalizationUtil::GetString("FormInput.Placeholder.Name.Text", "name"); }},
};

bool FormInput::ValidateInput(const std::string& textInput) {
    // With default validation on, "" fails and any other text passes, even a single space. With it
    // off, everything passes, including "".
    return !m_UseDefaultInputValidation || !textInput.empty();
}

void FormInput::Repaint() {
    ApplyPlaceholder(m_PlaceholderText, m_PlaceholderTextTranslations, m_PlaceHolderTextTranslation,
                     m_PlaceHolderTextTranslation == PlaceHolderText::Name ? "Name" : "Unknown");
}

const std::map<FormEmailInput::PlaceHolderText, std::function<std::string()>>
    FormEmailInput::m_PlaceholderTextTranslations = {
        {PlaceHolderText::ParentsEmail,
         [] {
             return LocalizationUtil::GetString("AccountEmailInput.Placeholder.Parents.Text", "parent's email address");
         }},
        {PlaceHolderText::Email,
         [] { return LocalizationUtil::GetString("AccountEmailInput.Placeholder.Email.Text", "email address"); }},
};

bool FormEmailInput::ValidateInput(const std::string& textInput) {
    // There is no switch here as in FormInput: an empty text goes through the same e-mail check.
    return StoreHelpers::IsValidEmailAddress(textInput);
}

void FormEmailInput::Repaint() {
    const char* name = m_PlaceHolderTextTranslation == PlaceHolderText::ParentsEmail ? "ParentsEmail"
                       : m_PlaceHolderTextTranslation == PlaceHolderText::Email      ? "Email"
                                                                                     : "Unknown";
    ApplyPlaceholder(m_PlaceholderText, m_PlaceholderTextTranslations, m_PlaceHolderTextTranslation, name);
}

void FormInput::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    // A missing key keeps the current value, which is true unless something changed it.
    m_UseDefaultInputValidation = fields.value("m_UseDefaultInputValidation", m_UseDefaultInputValidation);
    AbstractFormInput::ApplyTemplateFields(fields, references);
}

void FormEmailInput::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    const std::string kind = fields.value("m_PlaceHolderTextTranslation", std::string());
    // The match is exact and case-sensitive. A missing or different name, such as "email", leaves
    // the kind as it was, ParentsEmail by default.
    if (kind == "Email") m_PlaceHolderTextTranslation = PlaceHolderText::Email;
    else if (kind == "ParentsEmail") m_PlaceHolderTextTranslation = PlaceHolderText::ParentsEmail;
    AbstractFormInput::ApplyTemplateFields(fields, references);
}

} // namespace VumoStore
