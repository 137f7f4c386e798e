// InputField: a text field. Selected (by a tap, or ActivateInputField), it takes typing from
// Input (text typed this frame, Backspace, Delete, the arrows, Home, End, Return, Escape, and
// Ctrl with A, C, V, X) and shows the text in its text component with a blinking caret and a
// selection highlight; the placeholder shows while the text is empty.
//
// Each typed character passes onValidateInput when set (return '\0' to refuse it), else the
// content type's rule (digits for numbers and PINs, letters and digits, names, e-mail
// characters); the character limit holds; Password and Pin show asteriskChar per character.
// onValueChanged hears every change, onEndEdit the text when editing ends (Return on a single
// line, deselection, Escape, which also restores the text it had when editing began).
// With an on-screen keyboard available (TouchScreenKeyboard) the field opens one of its
// keyboard type while focused and mirrors its text into it. What an input method composes
// (Input::compositionString) shows after the caret until it is typed.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Delegate.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>

namespace engine {

class Graphic;
class Text;
class VertexHelper;

class ENGINE_UI_API InputField : public Selectable,
                                 public IUpdateSelectedHandler,
                                 public IPointerClickHandler,
                                 public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9
    };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    // (text so far, index the character goes to, the character) -> the character to insert, or '\0'.
    using OnValidateInput = Func<char32_t, const std::string&, int, char32_t>;
    using OnChangeEvent = UIEvent<const std::string&>;
    using SubmitEvent = UIEvent<const std::string&>;

    InputField();
    InputField(const InputField& other);
    ~InputField() override;

    const std::string& text() const { return m_TextUtf8; }
    // Validated and cut to the character limit as typing would be.
    void SetText(const std::string& value) { SetTextInternal(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetTextInternal(value, false); }

    Ref<Text> textComponent() const { return m_TextComponent; }
    void SetTextComponent(const Ref<Text>& t);
    Ref<Graphic> placeholder() const { return m_Placeholder; }
    void SetPlaceholder(const Ref<Graphic>& g);

    ContentType contentType() const { return m_ContentType; }
    void SetContentType(ContentType t);
    InputType inputType() const { return m_InputType; }
    void SetInputType(InputType t);
    TouchScreenKeyboardType keyboardType() const { return m_KeyboardType; }
    void SetKeyboardType(TouchScreenKeyboardType t);
    LineType lineType() const { return m_LineType; }
    void SetLineType(LineType t);
    bool multiLine() const { return m_LineType != LineType::SingleLine; }
    CharacterValidation characterValidation() const { return m_CharacterValidation; }
    void SetCharacterValidation(CharacterValidation v);
    // 0 means no limit.
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int n);
    char32_t asteriskChar() const { return m_AsteriskChar; }
    void SetAsteriskChar(char32_t c);
    bool readOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool v) { m_ReadOnly = v; }
    // Selects all text when the field gains focus (else the caret goes to the end).
    bool onFocusSelectAll() const { return m_OnFocusSelectAll; }
    void SetOnFocusSelectAll(bool v) { m_OnFocusSelectAll = v; }
    bool shouldHideMobileInput() const { return m_HideMobileInput; }
    void SetShouldHideMobileInput(bool v) { m_HideMobileInput = v; }
    // Off for secrets shown in clear (a password while shown): Ctrl+C and Ctrl+X copy nothing.
    bool copyAllowed() const { return m_CopyAllowed; }
    void SetCopyAllowed(bool v) { m_CopyAllowed = v; }
    bool shouldActivateOnSelect() const { return m_ShouldActivateOnSelect; }
    void SetShouldActivateOnSelect(bool v) { m_ShouldActivateOnSelect = v; }

    OnValidateInput& onValidateInput() { return m_OnValidateInput; }
    void SetOnValidateInput(OnValidateInput v) { m_OnValidateInput = std::move(v); }
    OnChangeEvent& onValueChanged() { return m_OnValueChanged; }
    SubmitEvent& onEndEdit() { return m_OnEndEdit; }

    // Blink cycles per second (0 keeps the caret on); the caret shows in each cycle's first half.
    float caretBlinkRate() const { return m_CaretBlinkRate; }
    void SetCaretBlinkRate(float r);
    int caretWidth() const { return m_CaretWidth; }
    void SetCaretWidth(int w);
    bool customCaretColor() const { return m_CustomCaretColor; }
    void SetCustomCaretColor(bool v);
    Color caretColor() const;
    void SetCaretColor(const Color& c);
    Color selectionColor() const { return m_SelectionColor; }
    void SetSelectionColor(const Color& c);

    // Character positions (code points). The caret is where typing goes; the anchor is the
    // other end of the selection.
    int caretPosition() const { return m_CaretSelectPosition; }
    void SetCaretPosition(int p);
    int selectionAnchorPosition() const { return m_CaretPosition; }
    void SetSelectionAnchorPosition(int p);
    int selectionFocusPosition() const { return m_CaretSelectPosition; }
    void SetSelectionFocusPosition(int p);
    bool hasSelection() const { return m_CaretPosition != m_CaretSelectPosition; }
    void SelectAll();
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);

    // True while the field takes typing.
    bool isFocused() const { return m_AllowInput; }
    // Focus in the next late update (and open the keyboard when there is one).
    void ActivateInputField();
    // End editing now: hides the caret, closes the keyboard and raises onEndEdit.
    void DeactivateInputField();
    std::shared_ptr<TouchScreenKeyboard> touchScreenKeyboard() const { return m_Keyboard; }

    // Rebuilds the shown text now.
    void ForceLabelUpdate() { UpdateLabel(); }

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnAfterInstantiate(const CloneMap& map) override;

    // Internal: the caret graphic's vertices (caret or selection), in the text's local space.
    void PopulateCaret(VertexHelper& vh);

private:
    enum class EditState { Continue, Finish };

    void SetTextInternal(const std::string& value, bool sendCallback);
    void EnforceContentType();
    void SetToCustom();
    void UpdateLabel();
    void SendOnValueChanged();
    void SetCaretVisible();
    void ActivateInputFieldInternal();
    void PlaceInputMethodWindow();
    void EnsureCaret();
    void MarkCaretDirty();
    EditState KeyPressed(KeyCode key, bool ctrl, bool shift);
    EditState ProcessTyped(char32_t c);
    void Append(char32_t c);
    void Insert(char32_t c);
    void Backspace();
    void ForwardSpace();
    void DeleteSelection();
    void MoveLeft(bool shift, bool ctrl);
    void MoveRight(bool shift, bool ctrl);
    void MoveUp(bool shift);
    void MoveDown(bool shift);
    char32_t Validate(const std::u32string& text, int pos, char32_t ch) const;
    std::u32string DisplayString() const;
    void ClampPositions();
    int GetCharacterIndexFromPosition(const Vector2& local) const;
    int LineOfCaret(int caret) const;
    std::string SelectedText() const;

    std::u32string m_Text;
    std::string m_TextUtf8;
    std::u32string m_OriginalText;
    std::string m_ShownComposition;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    Ref<Graphic> m_Caret;

    ContentType m_ContentType = ContentType::Standard;
    InputType m_InputType = InputType::Standard;
    TouchScreenKeyboardType m_KeyboardType = TouchScreenKeyboardType::Default;
    LineType m_LineType = LineType::SingleLine;
    CharacterValidation m_CharacterValidation = CharacterValidation::None;
    int m_CharacterLimit = 0;
    char32_t m_AsteriskChar = U'*';
    bool m_ReadOnly = false;
    bool m_OnFocusSelectAll = true;
    bool m_HideMobileInput = false;
    bool m_ShouldActivateOnSelect = true;
    bool m_CopyAllowed = true;

    OnValidateInput m_OnValidateInput;
    OnChangeEvent m_OnValueChanged;
    SubmitEvent m_OnEndEdit;

    float m_CaretBlinkRate = 0.85f;
    int m_CaretWidth = 1;
    bool m_CustomCaretColor = false;
    Color m_CaretColor{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
    Color m_SelectionColor{168 / 255.0f, 206 / 255.0f, 255 / 255.0f, 192 / 255.0f};

    int m_CaretPosition = 0;       // selection anchor
    int m_CaretSelectPosition = 0; // caret (selection focus)
    int m_DrawStart = 0;
    int m_DrawEnd = 0;
    bool m_AllowInput = false;
    bool m_ShouldActivateNextUpdate = false;
    bool m_WasCanceled = false;
    bool m_CaretShown = false;
    double m_BlinkStartTime = 0;
    std::shared_ptr<TouchScreenKeyboard> m_Keyboard;
};

} // namespace engine
