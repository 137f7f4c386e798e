// FormTextAreaInput: a multi-line field (a message to the family team). With
// m_GrowWithTextVertical it grows with its text, never below its authored minimum height, and
// asks the form's navigation to move the content again whenever the text changes.
#pragma once

#include "screens/Export.h"

#include "screens/forms/AbstractFormInput.h"

namespace engine {
class LayoutElement;
class RectTransform;
} // namespace engine

namespace VumoStore {

class SCREENS_API FormTextAreaInput : public AbstractFormInput {
public:
    static constexpr float LargeTextFieldHeight = 10000.0f;

    bool m_RequiresInputForValidation = true;
    engine::Ref<engine::LayoutElement> m_LayoutElement;
    bool m_GrowWithTextVertical = true;

    bool ValidateInput(const std::string& textInput) override {
        return !m_RequiresInputForValidation || !textInput.empty();
    }
    float GetInputHeight() override;
    void Repaint() override {}
    void ResizeLayoutBasedOnText();
    // Authored besides the base's: m_RequiresInputForValidation, m_GrowWithTextVertical,
    // m_LayoutElement (the node whose LayoutElement grows).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float m_InitialMinimumHeight = 0;
    float m_TextPadding = 0;
    std::string m_PreviousText;
    engine::Ref<engine::RectTransform> m_TextRecttransform;
};

} // namespace VumoStore
