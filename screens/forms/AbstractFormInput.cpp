/*
 * Binds a form item to an input field and turns the field's events into focus, validation and
 * highlight changes. Binding happens once, from Awake or SetInputField, and leads to OnCreated,
 * which attaches the listeners. Gained focus is found by polling each frame, while lost focus
 * comes from the field's end-edit event and is completed after a delay that a new focus cancels.
 * ShowState applies the colours for every state change.
 */
#include "screens/forms/AbstractFormInput.h"

#include "engine/core/AwakeBatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VumoStore {

// A copy of a template arrives with m_Item set but unbound, and is bound here. m_Created keeps a
// field already bound through SetInputField from getting its listeners twice.
void AbstractFormInput::Awake() {
    if (!m_InputField && m_Item) m_InputField = m_Item.As<engine::InputField>();
    if (m_InputField && !m_Created) {
        m_Created = true;
        OnCreated();
    }
}

// Points the references at the copy's own objects instead of the template's, and clears the
// per-edit state. With m_Created false again, the copy's Awake runs OnCreated for its own field.
void AbstractFormInput::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Item);
    map.Remap(m_InputField);
    map.Remap(m_PlaceholderText);
    for (auto& g : m_TintGraphics) map.Remap(g);
    // The copied field still calls the template's items; the copy binds its own when it wakes.
    if (m_InputField) {
        m_InputField->onEndEdit().RemoveAllListeners();
        m_InputField->onValueChanged().RemoveAllListeners();
        m_InputField->SetOnValidateInput({});
    }
    m_Created = false;
    m_PreviousInputFocusValue = false;
    m_DelayFocusLossRoutine = {};
    m_TextInputKeyboardReference.reset();
}

void AbstractFormInput::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    if (fields.contains("m_TintGraphics"))
        m_TintGraphics = references.Components<engine::Graphic>(fields, "m_TintGraphics");
    // The current colour is the fallback, so a key left out of the entry keeps the value the
    // component already has.
    auto colour = [&](const char* key, engine::Color& c) { c = TemplateReferences::Color(fields, key, c); };
    colour("m_CaretColor", m_CaretColor);
    colour("m_SelectionColor", m_SelectionColor);
    colour("m_PlaceholderDefaultColor", m_PlaceholderDefaultColor);
    colour("m_PlaceholderErrorColor", m_PlaceholderErrorColor);
    colour("m_InputFieldDefaultColor", m_InputFieldDefaultColor);
    colour("m_InputFieldErrorColor", m_InputFieldErrorColor);
    colour("m_TintGraphicsDefaultColor", m_TintGraphicsDefaultColor);
    colour("m_TintGraphicsFocusColor", m_TintGraphicsFocusColor);
    colour("m_TintGraphicsErrorColor", m_TintGraphicsErrorColor);
    m_NavigateToNextItemOnEnter = fields.value("m_NavigateToNextItemOnEnter", m_NavigateToNextItemOnEnter);
    // A template only names its field: the live copy binds it when it wakes, so nothing (a
    // localized placeholder, say) loads while the template is built.
    if (auto field = references.Component<engine::InputField>(fields, "m_Item")) {
        if (engine::TemplateScope::IsOpen()) {
            m_Item = field;
            m_InputField = nullptr;
            m_Created = false;
        } else {
            SetInputField(field);
        }
    }
}

// Detaches from the old field before the members change, because OnWillDestroy works on
// m_InputField. A null field leaves the item unbound, and later calls such as Update and InputText
// allow for that.
void AbstractFormInput::SetInputField(const engine::Ref<engine::InputField>& field) {
    if (m_Created && m_InputField) OnWillDestroy();
    m_Item = field;
    m_InputField = field;
    m_Created = false;
    if (m_InputField) {
        m_Created = true;
        OnCreated();
    }
}

// Needs m_InputField to be set; both callers check it first.
void AbstractFormInput::OnCreated() {
    m_PlaceholderText = m_InputField->placeholder().As<engine::Text>();
    m_InputField->SetCustomCaretColor(true);
    m_InputField->SetCaretColor(m_CaretColor);
    m_InputField->SetSelectionColor(m_SelectionColor);
    m_InputField->onEndEdit().AddListener(this, &AbstractFormInput::EndEdit);
    m_InputField->onValueChanged().AddListener(this, &AbstractFormInput::RememberTyped);
    // Starting from the field's real focus means a field that is already focused is not reported
    // as newly focused on the next frame.
    m_PreviousInputFocusValue = m_InputField->isFocused();
    Repaint();
    ShowState(HighlightState::Default);
}

void AbstractFormInput::Update() {
    // Overrides of OnFrame can rely on the field being present.
    if (m_InputField) OnFrame();
}

// Acts only on the change from unfocused to focused; the opposite change just updates the
// remembered value, since the end-edit event handles it.
void AbstractFormInput::OnFrame() {
    bool focused = m_InputField->isFocused();
    if (focused && !m_PreviousInputFocusValue) OnInputFocused();
    m_PreviousInputFocusValue = focused;
}

std::string AbstractFormInput::InputText() const { return m_InputField ? m_InputField->text() : std::string(); }

std::shared_ptr<engine::TouchScreenKeyboard> AbstractFormInput::TouchScreenKeyboardReference() {
    if (!engine::TouchScreenKeyboard::isSupported()) return nullptr;
    // A null answer is not kept, so later calls ask the field again. Once found, the keyboard is
    // held here, and its status can still be read if the field lets go of it.
    if (!m_TextInputKeyboardReference && m_InputField)
        m_TextInputKeyboardReference = m_InputField->touchScreenKeyboard();
    return m_TextInputKeyboardReference;
}

bool AbstractFormInput::IsTouchScreenKeyboardDone() {
    auto keyboard = TouchScreenKeyboardReference();
    return keyboard && keyboard->status() == engine::TouchScreenKeyboard::Status::Done;
}

float AbstractFormInput::GetInputHeight() {
    if (!m_InputField) return 0;
    auto rect = m_InputField->transform().As<engine::RectTransform>();
    return rect ? rect->rect().height : 0;
}

void AbstractFormInput::ForceActivateItem() {
    if (!m_InputField) return;
    m_InputField->ActivateInputField();
    m_InputField->Select();
}

void AbstractFormInput::ForceDeactivateItem() {
    if (m_InputField) m_InputField->DeactivateInputField();
}

void AbstractFormInput::OnInputFocused() {
    // If editing ended at 1.0 s and focus returns at 1.1 s, the loss due at 1.2 s is dropped: no
    // validation runs and no lost-focus event is sent.
    if (m_DelayFocusLossRoutine) StopCoroutine(m_DelayFocusLossRoutine);
    m_DelayFocusLossRoutine = {};
    // A new edit opens a new keyboard; the one of the last edit is done with.
    m_TextInputKeyboardReference.reset();
    ShowState(HighlightState::Focused);
    m_InputField->MoveTextEnd(false);
    // Seeded with the current text, so an edit in which nothing is typed has the right text to
    // keep.
    m_TypedText = InputText();
    m_KeepsTypedText = true;
    DispatchOnFocus();
}

void AbstractFormInput::RememberTyped(const std::string& value) {
    // Changes made while the field is not focused, for instance by code, are not typing and must
    // not replace the remembered text.
    if (m_InputField->isFocused()) m_TypedText = value;
}

void AbstractFormInput::OnInputFocusLost(const std::string&) {
    // A dismissed keyboard (or Escape) puts back the text the edit began with; a form keeps what
    // the grown-up typed instead.
    if (m_KeepsTypedText && InputText() != m_TypedText) m_InputField->SetText(m_TypedText);
    // Cleared so that another end-edit event without a new focus cannot bring back old text.
    m_KeepsTypedText = false;
    SetItemFocused(false);
    if (m_DelayFocusLossRoutine) StopCoroutine(m_DelayFocusLossRoutine);
    m_DelayFocusLossRoutine = {};
    // An inactive object completes the loss at once, so validation and the lost-focus event do not
    // depend on a coroutine there.
    if (!gameObject()->activeInHierarchy()) {
        CompleteFocusLoss();
        return;
    }
    m_DelayFocusLossRoutine = StartCoroutine(DelayedFocusLoss());
}

engine::Routine AbstractFormInput::DelayedFocusLoss() {
    co_await engine::WaitForSeconds(FocusLossDelaySeconds);
    // The handle is cleared first because the handlers called next may focus the field again, and
    // OnInputFocused would otherwise stop the very routine that is running.
    m_DelayFocusLossRoutine = {};
    CompleteFocusLoss();
}

// The highlight is settled first, then the subclass hook runs, and listeners are told last, so
// they see the validated state.
void AbstractFormInput::CompleteFocusLoss() {
    ShowState(Validate() ? HighlightState::Default : HighlightState::Error);
    OnInputFocusDidLose();
    DispatchOnFocusLost();
}

// Stops a pending loss so it cannot complete after the item is unbound. Every end-edit listener is
// removed, including those added by others, but only this item's own value-changed listener.
void AbstractFormInput::OnWillDestroy() {
    if (m_DelayFocusLossRoutine) StopCoroutine(m_DelayFocusLossRoutine);
    m_DelayFocusLossRoutine = {};
    if (m_InputField) {
        m_InputField->onEndEdit().RemoveAllListeners();
        m_InputField->onValueChanged().RemoveListener(this, &AbstractFormInput::RememberTyped);
    }
}

void AbstractFormInput::ResetValidationHighlightState() { ShowState(HighlightState::Default); }

// Validates and colours at once, without waiting for an edit to end, so an untouched field can
// show its error too.
void AbstractFormInput::ForceValidationHighlightState() {
    ShowState(Validate() ? HighlightState::Default : HighlightState::Error);
}

// Only the tint graphics have a focus colour: in the Focused state the text and placeholder use
// their default colours, while in Error all three change.
void AbstractFormInput::ShowState(HighlightState state) {
    m_State = state;
    const bool error = state == HighlightState::Error;
    if (m_InputField && m_InputField->textComponent())
        m_InputField->textComponent()->SetColor(error ? m_InputFieldErrorColor : m_InputFieldDefaultColor);
    if (m_PlaceholderText) m_PlaceholderText->SetColor(error ? m_PlaceholderErrorColor : m_PlaceholderDefaultColor);
    const engine::Color tint = state == HighlightState::Error     ? m_TintGraphicsErrorColor
                               : state == HighlightState::Focused ? m_TintGraphicsFocusColor
                                                                  : m_TintGraphicsDefaultColor;
    for (const auto& g : m_TintGraphics)
        if (g) g->SetColor(tint);
}

} // namespace VumoStore
