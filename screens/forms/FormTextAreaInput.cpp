/*
 * Measures the text on each frame with focus and sets the layout element's minimum height to fit
 * it. OnCreated first records the authored minimum and the text's vertical padding, and every
 * later height is worked out from these two.
 */
#include "screens/forms/FormTextAreaInput.h"

#include "screens/text/TextSizeUtil.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterFormTextAreaInput() { ViewTemplate::RegisterComponent<FormTextAreaInput>(); }

void FormTextAreaInput::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    m_RequiresInputForValidation = fields.value("m_RequiresInputForValidation", m_RequiresInputForValidation);
    m_GrowWithTextVertical = fields.value("m_GrowWithTextVertical", m_GrowWithTextVertical);
    if (auto e = references.Component<engine::LayoutElement>(fields, "m_LayoutElement")) m_LayoutElement = e;
    AbstractFormInput::ApplyTemplateFields(fields, references);
}

void FormTextAreaInput::OnCreated() {
    AbstractFormInput::OnCreated();
    // Has to be read before the first resize, because SetMinHeight overwrites the authored value.
    if (m_LayoutElement) m_InitialMinimumHeight = m_LayoutElement->minHeight();
    if (m_InputField->textComponent()) {
        m_TextRecttransform = m_InputField->textComponent()->transform().As<engine::RectTransform>();
        // For a text stretched inside its parent, sizeDelta is the negative of the insets: 10
        // above and 10 below give -20, hence a padding of 20.
        if (m_TextRecttransform) m_TextPadding = -m_TextRecttransform->sizeDelta().y;
    }
}

void FormTextAreaInput::OnFrame() {
    if (m_InputField->isFocused()) ResizeLayoutBasedOnText();
    AbstractFormInput::OnFrame();
}

void FormTextAreaInput::ResizeLayoutBasedOnText() {
    if (!m_GrowWithTextVertical || !m_LayoutElement || !m_TextRecttransform) return;
    const std::string text = InputText();
    // The real width makes lines wrap as displayed, while the very large height leaves room for
    // long text.
    const float textHeight = TextSizeUtil::GetTextHeight(text, m_InputField->textComponent(),
                                                         {m_TextRecttransform->rect().width, LargeTextFieldHeight});
    // With a minimum of 80 and padding of 20, a text height of 40 keeps 80 and one of 90 gives
    // 110.
    m_LayoutElement->SetMinHeight(std::max(m_InitialMinimumHeight, textHeight + m_TextPadding));
    if (text != m_PreviousText) RequestKeyboardShiftReposition = true;
    m_PreviousText = text;
}

float FormTextAreaInput::GetInputHeight() {
    // A growing field reports its authored minimum, not its present height.
    return m_GrowWithTextVertical ? m_InitialMinimumHeight : AbstractFormInput::GetInputHeight();
}

} // namespace VumoStore
