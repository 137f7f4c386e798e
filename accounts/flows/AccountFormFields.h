// The form items of the account views: each view's template names the node of every field, and
// the view finds the field's form item (e-mail, password, passcode, name, notes) on that node.
#pragma once

#include "accounts/Export.h"

#include "screens/core/ViewTemplate.h"
#include "screens/forms/AbstractFormInput.h"

#include "engine/core/GameObject.h"

#include <string>

namespace VumoStore::Accounts {

// The node a template field names by path, null when the field or the node is missing.
engine::Ref<engine::GameObject> TemplateNode(const nlohmann::json& fields, const char* key,
                                             const TemplateReferences& references);

// The form item of kind T on a node, null without one.
template <class T>
engine::Ref<T> FormItemOn(const engine::Ref<engine::GameObject>& node) {
    return node ? node->GetComponent<T>() : nullptr;
}

// The typed text of a field, empty without one.
std::string FieldText(const engine::Ref<AbstractFormInput>& input);
// Puts a text into a field as if it had been typed, telling its listeners.
ACCOUNTS_API void SetFieldText(const engine::Ref<AbstractFormInput>& input, const std::string& text);
// Shows a field in its error colours while its entry is not valid, in its resting colours again
// once it is (valid false) or at once (valid true).
void ShowFieldValidation(const engine::Ref<AbstractFormInput>& input, bool valid);

} // namespace VumoStore::Accounts
