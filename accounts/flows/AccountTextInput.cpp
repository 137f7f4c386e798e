#include "accounts/flows/AccountTextInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

namespace VumoStore::Accounts {

namespace {
const bool kRegistered = ViewTemplate::RegisterComponent<AccountTextInput>();
}

engine::Ref<engine::InputField> AccountTextInput::Field() {
    auto field = GetComponent<engine::InputField>();
    return field ? field : gameObject()->AddComponent<engine::InputField>();
}

engine::Ref<AccountTextInput> AccountTextInput::On(const engine::Ref<engine::GameObject>& node) {
    return node ? node->GetComponent<AccountTextInput>() : nullptr;
}

engine::Ref<engine::GameObject> AccountTextInput::NodeAt(const nlohmann::json& fields, const char* key,
                                                         const TemplateReferences& references) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_string() ? references.Node(it->get<std::string>()) : nullptr;
}

std::string AccountTextInput::Text() { return Field()->text(); }

void AccountTextInput::SetText(const std::string& text) { Field()->SetText(text); }

void AccountTextInput::ShowValidation(bool valid) {
    auto graphic = GetComponent<engine::Graphic>();
    if (graphic && !m_HasDefaultColor) {
        m_DefaultColor = graphic->color();
        m_HasDefaultColor = true;
    }
    m_ValidationState = valid ? 1 : 0;
    if (graphic) graphic->SetColor(valid ? engine::Color(0.86f, 0.96f, 0.84f, 1) : engine::Color(1, 0.84f, 0.82f, 1));
}

void AccountTextInput::ResetValidation() {
    m_ValidationState = -1;
    auto graphic = GetComponent<engine::Graphic>();
    if (graphic && m_HasDefaultColor) graphic->SetColor(m_DefaultColor);
}

void AccountTextInput::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    auto field = Field();
    if (auto text = references.Component<engine::Text>(fields, "m_Text")) {
        text->SetSupportRichText(false);
        field->SetTextComponent(text);
    }
    if (auto placeholder = references.Component<engine::Graphic>(fields, "m_Placeholder"))
        field->SetPlaceholder(placeholder);
    if (auto graphic = GetComponent<engine::Graphic>()) field->SetTargetGraphic(graphic);
    if (fields.value("m_ContentType", std::string()) == "EmailAddress")
        field->SetContentType(engine::InputField::ContentType::EmailAddress);
    if (fields.value("m_MultiLine", false)) field->SetLineType(engine::InputField::LineType::MultiLineNewline);
    field->SetCharacterLimit(fields.value("m_CharacterLimit", 0));
}

} // namespace VumoStore::Accounts
