// AbstractFormInput: a form item on a text field. It colours the typed text, the placeholder and
// its decorations for the default, focused and error states, follows the field's focus (gained
// as soon as the field takes typing, lost 0.2 s after editing ends unless focus comes back
// first) and validates the text through ValidateInput.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewTemplate.h"
#include "screens/forms/AbstractFormItem.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TouchScreenKeyboard.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Graphic;
class Text;
} // namespace engine

namespace VumoStore {

class SCREENS_API AbstractFormInput : public AbstractFormItem, public ITemplateFields {
public:
    static constexpr float FocusLossDelaySeconds = 0.2f;

    std::vector<engine::Ref<engine::Graphic>> m_TintGraphics;
    engine::Color m_CaretColor{0.2f, 0.2f, 0.2f, 1};
    engine::Color m_SelectionColor{0.66f, 0.81f, 1, 0.75f};
    engine::Color m_PlaceholderDefaultColor{0.55f, 0.55f, 0.55f, 1};
    engine::Color m_PlaceholderErrorColor{0.86f, 0.33f, 0.30f, 1};
    engine::Color m_InputFieldDefaultColor{0.20f, 0.20f, 0.20f, 1};
    engine::Color m_InputFieldErrorColor{0.86f, 0.33f, 0.30f, 1};
    engine::Color m_TintGraphicsDefaultColor{0.75f, 0.75f, 0.75f, 1};
    engine::Color m_TintGraphicsFocusColor{0.27f, 0.55f, 0.85f, 1};
    engine::Color m_TintGraphicsErrorColor{0.86f, 0.33f, 0.30f, 1};
    bool m_NavigateToNextItemOnEnter = true;

    // Binds the field (also m_Item); run before the component's first frame when set later.
    void SetInputField(const engine::Ref<engine::InputField>& field);
    const engine::Ref<engine::InputField>& InputField() const { return m_InputField; }
    std::string InputText() const;
    const engine::Ref<engine::Text>& PlaceholderText() const { return m_PlaceholderText; }
    bool IsInputValid() { return Validate(); }
    bool NavigateToNextItemOnEnter() const { return m_NavigateToNextItemOnEnter; }
    // Null when the device has no on-screen keyboard; else the one the field opened.
    std::shared_ptr<engine::TouchScreenKeyboard> TouchScreenKeyboardReference();
    bool IsTouchScreenKeyboardDone();

    virtual float GetInputHeight();
    virtual bool ValidateInput(const std::string& textInput) = 0;

    bool RequiresKeyboardViewShift() const override { return true; }
    void ForceActivateItem() override;
    void ForceDeactivateItem() override;
    void OnWillDestroy() override;
    bool Validate() override { return ValidateInput(InputText()); }

    void ResetValidationHighlightState();
    void ForceValidationHighlightState();

    void Awake() override;
    void Update() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_Item (the InputField node), m_TintGraphics (node paths), the colours by their
    // names, m_NavigateToNextItemOnEnter. The field is bound last, so the colours hold from the start.
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

protected:
    virtual void OnCreated();
    virtual void OnFrame();
    virtual void OnInputFocused();
    virtual void OnInputFocusLost(const std::string& inputValue);
    virtual void OnInputFocusDidLose() {}

    enum class HighlightState { Default, Focused, Error };
    void ShowState(HighlightState state);
    HighlightState CurrentState() const { return m_State; }

    engine::Ref<engine::InputField> m_InputField;
    bool m_PreviousInputFocusValue = false;
    engine::Ref<engine::Text> m_PlaceholderText;
    engine::Coroutine m_DelayFocusLossRoutine;
    std::shared_ptr<engine::TouchScreenKeyboard> m_TextInputKeyboardReference;

private:
    engine::Routine DelayedFocusLoss();
    void CompleteFocusLoss();
    void EndEdit(const std::string& value) { OnInputFocusLost(value); }
    void RememberTyped(const std::string& value);

    bool m_Created = false;
    std::string m_TypedText;
    bool m_KeepsTypedText = false;
    HighlightState m_State = HighlightState::Default;
};

} // namespace VumoStore
