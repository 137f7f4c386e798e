// AccountTextInput: a text box of the account forms, authored in a view template: an input field
// on the same object showing its text in the m_Text child and its hint in m_Placeholder, for
// plain text, an e-mail address (m_ContentType "EmailAddress") or several lines (m_MultiLine).
#pragma once

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"

#include <string>

namespace engine {
class InputField;
}

namespace VumoStore::Accounts {

class AccountTextInput : public engine::Component, public ITemplateFields {
public:
    // The input field, made on first use when the template gave none.
    engine::Ref<engine::InputField> Field();
    std::string Text();
    void SetText(const std::string& text);
    // Tints the box for a valid or an invalid entry; ResetValidation restores its own colour.
    void ShowValidation(bool valid);
    void ResetValidation();
    // -1 none shown, 0 invalid, 1 valid.
    int ValidationState() const { return m_ValidationState; }

    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

    // The text box on a node, null without one.
    static engine::Ref<AccountTextInput> On(const engine::Ref<engine::GameObject>& node);
    // The node a field names by path, null when the field or the node is missing.
    static engine::Ref<engine::GameObject> NodeAt(const nlohmann::json& fields, const char* key,
                                                  const TemplateReferences& references);

private:
    int m_ValidationState = -1;
    engine::Color m_DefaultColor{1, 1, 1, 1};
    bool m_HasDefaultColor = false;
};

} // namespace VumoStore::Accounts
