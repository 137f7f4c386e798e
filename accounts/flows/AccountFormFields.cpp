/*
 * Reads and writes form fields through references that may be null: a missing part gives a null
 * node, an empty text or no effect.
 */
#include "accounts/flows/AccountFormFields.h"

#include "engine/ui/InputField.h"

#include <nlohmann/json.hpp>

namespace VumoStore::Accounts {

engine::Ref<engine::GameObject> TemplateNode(const nlohmann::json& fields, const char* key,
                                             const TemplateReferences& references) {
    auto it = fields.find(key);
    // The type test comes before get, which throws on a value that is not a string; such a field
    // counts as missing.
    return it != fields.end() && it->is_string() ? references.Node(it->get<std::string>()) : nullptr;
}

std::string FieldText(const engine::Ref<AbstractFormInput>& input) { return input ? input->InputText() : ""; }

void SetFieldText(const engine::Ref<AbstractFormInput>& input, const std::string& text) {
    if (input && input->InputField()) input->InputField()->SetText(text);
}

void ShowFieldValidation(const engine::Ref<AbstractFormInput>& input, bool valid) {
    if (!input) return;
    if (valid) input->ResetValidationHighlightState();
    else input->ForceValidationHighlightState();
}

} // namespace VumoStore::Accounts
