// FormInput: a plain text field of a form (a name), valid when not empty unless default
// validation is switched off. FormEmailInput: an e-mail address field, valid by the e-mail rule.
// Both show a localized placeholder chosen by kind.
#pragma once

#include "screens/Export.h"

#include "screens/forms/AbstractFormInput.h"

#include <functional>
#include <map>

namespace VumoStore {

class SCREENS_API FormInput : public AbstractFormInput {
public:
    enum class PlaceHolderText { Name = 0 };
    static const std::map<PlaceHolderText, std::function<std::string()>> m_PlaceholderTextTranslations;

    PlaceHolderText m_PlaceHolderTextTranslation = PlaceHolderText::Name;
    bool m_UseDefaultInputValidation = true;

    bool ValidateInput(const std::string& textInput) override;
    void Repaint() override;
    // Authored besides the base's: m_UseDefaultInputValidation.
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
};

class SCREENS_API FormEmailInput : public AbstractFormInput {
public:
    enum class PlaceHolderText { ParentsEmail = 0, Email = 1 };
    static const std::map<PlaceHolderText, std::function<std::string()>> m_PlaceholderTextTranslations;

    PlaceHolderText m_PlaceHolderTextTranslation = PlaceHolderText::ParentsEmail;

    bool ValidateInput(const std::string& textInput) override;
    void Repaint() override;
    // Authored besides the base's: m_PlaceHolderTextTranslation ("ParentsEmail" or "Email").
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
};

} // namespace VumoStore
