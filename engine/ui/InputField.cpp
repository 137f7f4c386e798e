// InputField: editing, validation, the shown window of the text, the caret and the keyboard.
//
// [SECTION] Text and validation
// [SECTION] Properties
// [SECTION] Focus
// [SECTION] Keys
// [SECTION] Label and caret
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/internal/InputFieldCaret.h"

#include <SDL.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

namespace engine {

// Holds an editable UI text field as UTF-32 code points, with a UTF-8 copy for listeners and the
// on-screen keyboard. Focus is requested by select, click or submit and granted in LateUpdate;
// after that, OnUpdateSelected turns typed characters and keys into edits. Typed and pasted
// characters run through Append, which validates them, and Insert, which changes the text and
// notifies listeners. UpdateLabel then gives the text component the part that fits, and indexes
// from its generator count from m_DrawStart. The caret component calls back into PopulateCaret,
// which draws from those same indexes, so the label has to be refreshed after the text or caret
// changes.
void ui_internal::InputFieldCaret::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (auto field = GetComponentInParent<InputField>()) field->PopulateCaret(vh);
}

InputField::InputField() = default;

// Copies settings, text and references only. Members not listed, such as the focus flag, the open
// keyboard, the caret positions and the change and end-edit events, start from their defaults in
// the copy. The component references still point at the source's objects until OnAfterInstantiate
// remaps them.
InputField::InputField(const InputField& o)
    : Selectable(o), m_Text(o.m_Text), m_TextUtf8(o.m_TextUtf8), m_TextComponent(o.m_TextComponent),
      m_Placeholder(o.m_Placeholder), m_Caret(o.m_Caret), m_ContentType(o.m_ContentType), m_InputType(o.m_InputType),
      m_KeyboardType(o.m_KeyboardType), m_LineType(o.m_LineType), m_CharacterValidation(o.m_CharacterValidation),
      m_CharacterLimit(o.m_CharacterLimit), m_AsteriskChar(o.m_AsteriskChar), m_ReadOnly(o.m_ReadOnly),
      m_OnFocusSelectAll(o.m_OnFocusSelectAll), m_HideMobileInput(o.m_HideMobileInput),
      m_ShouldActivateOnSelect(o.m_ShouldActivateOnSelect), m_CopyAllowed(o.m_CopyAllowed),
      m_OnValidateInput(o.m_OnValidateInput), m_CaretBlinkRate(o.m_CaretBlinkRate), m_CaretWidth(o.m_CaretWidth),
      m_CustomCaretColor(o.m_CustomCaretColor), m_CaretColor(o.m_CaretColor), m_SelectionColor(o.m_SelectionColor) {}

InputField::~InputField() = default;

// [SECTION] Text and validation ---------------------------------------------------------------------

void InputField::SetTextInternal(const std::string& value, bool sendCallback) {
    std::u32string val = DecodeUtf8(value);
    // Zero characters must go first, because a zero from a validator means "refused".
    val.erase(std::remove(val.begin(), val.end(), U'\0'), val.end());
    if (m_LineType == LineType::SingleLine)
        val.erase(
            std::remove_if(val.begin(), val.end(), [](char32_t c) { return c == U'\n' || c == U'\r' || c == U'\t'; }),
            val.end());
    std::u32string result;
    if (m_OnValidateInput || m_CharacterValidation != CharacterValidation::None) {
        // Text set by code passes the same checks as typing, one character at a time; the limit
        // counts the characters taken, so refused ones do not use up room.
        for (size_t i = 0; i < val.size(); ++i) {
            // The limit counts code points, not bytes, and 0 means no limit.
            if (m_CharacterLimit > 0 && result.size() >= static_cast<size_t>(m_CharacterLimit)) break;
            // A custom validator replaces the built-in rules altogether. It sees the text accepted
            // so far, so a refused character never affects the check of the next one.
            char32_t c = m_OnValidateInput
                             ? m_OnValidateInput(EncodeUtf8(result), static_cast<int>(result.size()), val[i])
                             : Validate(result, static_cast<int>(result.size()), val[i]);
            if (c != 0) result.push_back(c);
        }
    } else {
        result = m_CharacterLimit > 0 && val.size() > static_cast<size_t>(m_CharacterLimit)
                     ? val.substr(0, m_CharacterLimit)
                     : val;
    }
    // The comparison comes after filtering, so a value that differs only in refused characters
    // counts as unchanged and raises no event. Positions are still clamped.
    if (result == m_Text) {
        ClampPositions();
        return;
    }
    m_Text = result;
    m_TextUtf8 = EncodeUtf8(m_Text);
    if (m_Keyboard) m_Keyboard->SetText(m_TextUtf8);
    // Positions are brought into range before listeners run, since the new text may be shorter
    // than the old one. With the caret at 8 and a new text of 3 characters, it moves to 3.
    ClampPositions();
    if (sendCallback) m_OnValueChanged.Invoke(m_TextUtf8);
    UpdateLabel();
}

// m_CaretPosition is the fixed end of the selection and m_CaretSelectPosition the end that moves;
// when they are equal there is no selection. Both are gaps between characters, so the length
// itself is a valid value.
void InputField::ClampPositions() {
    int len = static_cast<int>(m_Text.size());
    m_CaretPosition = std::clamp(m_CaretPosition, 0, len);
    m_CaretSelectPosition = std::clamp(m_CaretSelectPosition, 0, len);
}

// Called after m_Text has been edited in place: refreshes the UTF-8 copy before anyone reads it,
// then tells the keyboard and the listeners. The label is left to the caller.
void InputField::SendOnValueChanged() {
    m_TextUtf8 = EncodeUtf8(m_Text);
    if (m_Keyboard) m_Keyboard->SetText(m_TextUtf8);
    m_OnValueChanged.Invoke(m_TextUtf8);
}

// Returns the character to insert, which may differ from the one given, or 0 to refuse it. The
// text is the content before insertion, and pos is where the character would go.
char32_t InputField::Validate(const std::u32string& text, int pos, char32_t ch) const {
    if (m_CharacterValidation == CharacterValidation::None || !enabled()) return ch;
    int len = static_cast<int>(text.size());
    pos = std::clamp(pos, 0, len);
    if (m_CharacterValidation == CharacterValidation::Integer ||
        m_CharacterValidation == CharacterValidation::Decimal) {
        // Nothing may be put in front of a leading minus. With "-5" and the caret at 0, typing 3
        // is refused, as it would give "3-5". The block is lifted when the selection covers the
        // minus.
        bool cursorBeforeDash = pos == 0 && len > 0 && text[0] == U'-';
        int lo = std::min(m_CaretPosition, m_CaretSelectPosition),
            hi = std::max(m_CaretPosition, m_CaretSelectPosition);
        bool dashInSelection = len > 0 && text[0] == U'-' && lo == 0 && hi > 0;
        bool selectionAtStart = lo == 0;
        if (!cursorBeforeDash || dashInSelection) {
            if (ch >= U'0' && ch <= U'9') return ch;
            if (ch == U'-' && (pos == 0 || selectionAtStart) && (len == 0 || text[0] != U'-' || dashInSelection))
                return ch;
            // Point and comma share one allowance: once "1.5" holds a point, a comma is refused
            // too.
            if ((ch == U'.' || ch == U',') && m_CharacterValidation == CharacterValidation::Decimal &&
                text.find_first_of(U".,") == std::u32string::npos)
                return ch;
        }
        return 0;
    }
    if (m_CharacterValidation == CharacterValidation::Alphanumeric) {
        if ((ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || (ch >= U'0' && ch <= U'9')) return ch;
        return 0;
    }
    // Letters are recased rather than refused: typing "jOHN sMITH" gives "John Smith". After an
    // apostrophe either case is kept, so "O'Brien" and "O'brien" both stand.
    if (m_CharacterValidation == CharacterValidation::Name) {
        auto spaceOrApostrophe = [](char32_t c) { return c == U' ' || c == U'\''; };
        if (u_isalpha(static_cast<UChar32>(ch))) {
            // A word starts with a capital; the rest of it is small.
            if (u_islower(static_cast<UChar32>(ch)) && (pos == 0 || text[pos - 1] == U' '))
                return static_cast<char32_t>(u_toupper(static_cast<UChar32>(ch)));
            if (u_isupper(static_cast<UChar32>(ch)) && pos > 0 && text[pos - 1] != U' ' && text[pos - 1] != U'\'')
                return static_cast<char32_t>(u_tolower(static_cast<UChar32>(ch)));
            return ch;
        }
        // Looks at both neighbours of the insertion point, because a separator typed in the middle
        // of the text could also touch one on its right.
        bool nextToSeparator =
            (pos > 0 && spaceOrApostrophe(text[pos - 1])) || (pos < len && spaceOrApostrophe(text[pos]));
        // One apostrophe is allowed in the whole text. Spaces may repeat, but not at the start and
        // not beside another separator.
        if (ch == U'\'' && text.find(U'\'') == std::u32string::npos && !nextToSeparator) return ch;
        if (ch == U' ' && pos != 0 && !nextToSeparator) return ch;
        return 0;
    }
    if (m_CharacterValidation == CharacterValidation::EmailAddress) {
        if ((ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || (ch >= U'0' && ch <= U'9')) return ch;
        if (ch == U'@' && text.find(U'@') == std::u32string::npos) return ch;
        static const std::u32string special = U"!#$%&'*+-/=?^_`{|}~";
        if (special.find(ch) != std::u32string::npos) return ch;
        if (ch == U'.') {
            // Dots may not touch. In "a.b", a dot at 1 is refused because of the character after
            // it, and a dot at 2 because of the one before it. The defaults for a missing
            // neighbour are not dots, so a dot at the end of "ab" passes.
            char32_t last = len > 0 ? text[std::clamp(pos - 1, 0, len - 1)] : U' ';
            char32_t next = pos < len ? text[pos] : U'\n';
            if (last != U'.' && next != U'.') return ch;
        }
        return 0;
    }
    return 0;
}

// Removes the selected run and leaves the caret at its left end. It does not notify, so callers
// must go on to SendOnValueChanged.
void InputField::DeleteSelection() {
    if (m_ReadOnly || !hasSelection()) return;
    int lo = std::min(m_CaretPosition, m_CaretSelectPosition), hi = std::max(m_CaretPosition, m_CaretSelectPosition);
    m_Text.erase(lo, hi - lo);
    m_CaretPosition = m_CaretSelectPosition = lo;
}

// Puts in a character that has already been validated, replacing the selection.
void InputField::Insert(char32_t c) {
    if (m_ReadOnly) return;
    // The selection goes before the limit is checked, so replacing works in a full field. With a
    // limit of 5 and "ell" selected in "hello", the length drops to 2 and the character goes in at
    // 1.
    DeleteSelection();
    if (m_CharacterLimit > 0 && static_cast<int>(m_Text.size()) >= m_CharacterLimit) return;
    m_Text.insert(m_Text.begin() + m_CaretSelectPosition, c);
    m_CaretPosition = m_CaretSelectPosition = m_CaretSelectPosition + 1;
    SendOnValueChanged();
}

// The entry point for typed and pasted characters: validates one, then hands it to Insert.
// Read-only fields ignore it.
void InputField::Append(char32_t c) {
    if (m_ReadOnly) return;
    int at = std::min(m_CaretPosition, m_CaretSelectPosition);
    // Validation sees the text as it will be once the selection is gone. With "-5" fully selected,
    // a typed minus is checked against empty text and accepted.
    std::u32string before = m_Text;
    if (hasSelection()) {
        int hi = std::max(m_CaretPosition, m_CaretSelectPosition);
        before.erase(at, hi - at);
    }
    if (m_OnValidateInput) c = m_OnValidateInput(EncodeUtf8(before), at, c);
    else if (m_CharacterValidation != CharacterValidation::None) c = Validate(before, at, c);
    // A refused character returns before Insert, so the selection stays as it was.
    if (c == 0) return;
    Insert(c);
}

// Removes the selection if there is one, otherwise the character left of the caret. At position 0
// nothing changes and no event is raised.
void InputField::Backspace() {
    if (m_ReadOnly) return;
    if (hasSelection()) {
        DeleteSelection();
        SendOnValueChanged();
    } else if (m_CaretSelectPosition > 0) {
        m_Text.erase(m_CaretSelectPosition - 1, 1);
        m_CaretPosition = m_CaretSelectPosition = m_CaretSelectPosition - 1;
        SendOnValueChanged();
    }
}

// The counterpart of Backspace for the character right of the caret; the caret index stays the
// same because the text closes up behind it.
void InputField::ForwardSpace() {
    if (m_ReadOnly) return;
    if (hasSelection()) {
        DeleteSelection();
        SendOnValueChanged();
    } else if (m_CaretSelectPosition < static_cast<int>(m_Text.size())) {
        m_Text.erase(m_CaretSelectPosition, 1);
        SendOnValueChanged();
    }
}

std::u32string InputField::DisplayString() const {
    // One mask character per code point keeps indexes equal to those in m_Text, so caret and
    // window arithmetic needs no special case. Text being composed is not shown in password
    // fields.
    if (m_InputType == InputType::Password) return std::u32string(m_Text.size(), m_AsteriskChar);
    if (m_AllowInput && !m_ShownComposition.empty()) {
        // What the input method composes shows after the caret until it is typed.
        std::u32string shown = m_Text;
        shown.insert(std::min<size_t>(m_CaretSelectPosition, shown.size()), DecodeUtf8(m_ShownComposition));
        return shown;
    }
    return m_Text;
}

// Positions count code points, so the run is cut first and encoded afterwards.
std::string InputField::SelectedText() const {
    int lo = std::min(m_CaretPosition, m_CaretSelectPosition), hi = std::max(m_CaretPosition, m_CaretSelectPosition);
    return EncodeUtf8(m_Text.substr(lo, hi - lo));
}

// [SECTION] Properties ------------------------------------------------------------------------------

void InputField::SetTextComponent(const Ref<Text>& t) {
    // Without this the former text component would go on marking this field's caret dirty.
    if (m_TextComponent) m_TextComponent->UnregisterDirtyVerticesCallback(Action(this, &InputField::MarkCaretDirty));
    m_TextComponent = t;
    if (t) {
        // Typed text is shown as typed: tags in it are not markup.
        t->SetSupportRichText(false);
        t->RegisterDirtyVerticesCallback(Action(this, &InputField::MarkCaretDirty));
    }
    // The caret object needs a text component to sit beside, so it may only become possible to
    // create it here.
    EnsureCaret();
    UpdateLabel();
}

void InputField::SetPlaceholder(const Ref<Graphic>& g) {
    m_Placeholder = g;
    UpdateLabel();
}

void InputField::SetContentType(ContentType t) {
    if (t == m_ContentType) return;
    m_ContentType = t;
    EnforceContentType();
    UpdateLabel();
}

// Writes the preset's input type, keyboard and validation over the individual settings. Standard
// and Autocorrected leave the line type alone, while the other presets force a single line. Text
// already in the field is not checked again.
void InputField::EnforceContentType() {
    switch (m_ContentType) {
    case ContentType::Standard:
        m_InputType = InputType::Standard;
        m_KeyboardType = TouchScreenKeyboardType::Default;
        m_CharacterValidation = CharacterValidation::None;
        break;
    case ContentType::Autocorrected:
        m_InputType = InputType::AutoCorrect;
        m_KeyboardType = TouchScreenKeyboardType::Default;
        m_CharacterValidation = CharacterValidation::None;
        break;
    case ContentType::IntegerNumber:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Standard;
        m_KeyboardType = TouchScreenKeyboardType::NumberPad;
        m_CharacterValidation = CharacterValidation::Integer;
        break;
    case ContentType::DecimalNumber:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Standard;
        m_KeyboardType = TouchScreenKeyboardType::NumbersAndPunctuation;
        m_CharacterValidation = CharacterValidation::Decimal;
        break;
    case ContentType::Alphanumeric:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Standard;
        m_KeyboardType = TouchScreenKeyboardType::ASCIICapable;
        m_CharacterValidation = CharacterValidation::Alphanumeric;
        break;
    case ContentType::Name:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Standard;
        m_KeyboardType = TouchScreenKeyboardType::NamePhonePad;
        m_CharacterValidation = CharacterValidation::Name;
        break;
    case ContentType::EmailAddress:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Standard;
        m_KeyboardType = TouchScreenKeyboardType::EmailAddress;
        m_CharacterValidation = CharacterValidation::EmailAddress;
        break;
    case ContentType::Password:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Password;
        m_KeyboardType = TouchScreenKeyboardType::Default;
        m_CharacterValidation = CharacterValidation::None;
        break;
    case ContentType::Pin:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Password;
        m_KeyboardType = TouchScreenKeyboardType::NumberPad;
        m_CharacterValidation = CharacterValidation::Integer;
        break;
    // Keeps whatever was set by hand.
    case ContentType::Custom: break;
    }
}

// OnEnable applies the content type again, so a setting changed by hand would be overwritten there
// unless the type becomes Custom.
void InputField::SetToCustom() { m_ContentType = ContentType::Custom; }

void InputField::SetInputType(InputType t) {
    m_InputType = t;
    SetToCustom();
    UpdateLabel();
}
// The type is read when a keyboard is opened, so one already on screen keeps its layout until the
// next activation.
void InputField::SetKeyboardType(TouchScreenKeyboardType t) {
    m_KeyboardType = t;
    SetToCustom();
}
void InputField::SetLineType(LineType t) {
    m_LineType = t;
    // These two presets do not dictate a line type. Any other preset would force the field back to
    // a single line at the next OnEnable, so it gives way to Custom.
    if (t != LineType::SingleLine && m_ContentType != ContentType::Standard &&
        m_ContentType != ContentType::Autocorrected)
        SetToCustom();
    UpdateLabel();
}
void InputField::SetCharacterValidation(CharacterValidation v) {
    m_CharacterValidation = v;
    SetToCustom();
}

// Negative values become 0, which means no limit. A lower limit cuts the present text at once and
// notifies: "hello" with a limit of 3 becomes "hel".
void InputField::SetCharacterLimit(int n) {
    m_CharacterLimit = std::max(0, n);
    if (m_CharacterLimit > 0 && static_cast<int>(m_Text.size()) > m_CharacterLimit) {
        m_Text.resize(m_CharacterLimit);
        ClampPositions();
        SendOnValueChanged();
    }
    if (m_Keyboard) m_Keyboard->SetCharacterLimit(m_CharacterLimit);
    UpdateLabel();
}

void InputField::SetAsteriskChar(char32_t c) {
    if (c == m_AsteriskChar) return;
    m_AsteriskChar = c;
    UpdateLabel();
}

// The rate is in blinks per second, and 0 gives a steady caret. The blink phase restarts so the
// change is seen from the start of a cycle.
void InputField::SetCaretBlinkRate(float r) {
    m_CaretBlinkRate = std::max(0.0f, r);
    SetCaretVisible();
}
void InputField::SetCaretWidth(int w) {
    m_CaretWidth = std::clamp(w, 1, 5);
    MarkCaretDirty();
}
void InputField::SetCustomCaretColor(bool v) {
    m_CustomCaretColor = v;
    MarkCaretDirty();
}
// Unless a custom colour is on, the caret follows the text's colour; the stored colour also serves
// while there is no text component.
Color InputField::caretColor() const {
    if (m_CustomCaretColor) return m_CaretColor;
    return m_TextComponent ? m_TextComponent->color() : m_CaretColor;
}
void InputField::SetCaretColor(const Color& c) {
    m_CaretColor = c;
    MarkCaretDirty();
}
void InputField::SetSelectionColor(const Color& c) {
    m_SelectionColor = c;
    MarkCaretDirty();
}

// Moves both ends together, which drops the selection. Out-of-range values are clamped to the
// text.
void InputField::SetCaretPosition(int p) {
    m_CaretPosition = m_CaretSelectPosition = p;
    ClampPositions();
    SetCaretVisible();
    UpdateLabel();
}
// Moves only the fixed end. The shown window follows the other end, so this alone does not scroll
// the line.
void InputField::SetSelectionAnchorPosition(int p) {
    m_CaretPosition = p;
    ClampPositions();
    UpdateLabel();
}
void InputField::SetSelectionFocusPosition(int p) {
    m_CaretSelectPosition = p;
    ClampPositions();
    UpdateLabel();
}

// The moving end lands at the end of the text, so a line wider than the field shows its tail.
void InputField::SelectAll() {
    m_CaretPosition = 0;
    m_CaretSelectPosition = static_cast<int>(m_Text.size());
    UpdateLabel();
}

// With shift only the moving end goes, so the selection stretches from the fixed end to the start.
void InputField::MoveTextStart(bool shift) {
    m_CaretSelectPosition = 0;
    if (!shift) m_CaretPosition = 0;
    SetCaretVisible();
    UpdateLabel();
}

void InputField::MoveTextEnd(bool shift) {
    m_CaretSelectPosition = static_cast<int>(m_Text.size());
    if (!shift) m_CaretPosition = m_CaretSelectPosition;
    SetCaretVisible();
    UpdateLabel();
}

// [SECTION] Focus -----------------------------------------------------------------------------------

void InputField::ActivateInputField() {
    if (!m_TextComponent || !IsActive()) return;
    // A focused field whose keyboard has gone inactive gets it back with the current text.
    if (isFocused() && m_Keyboard && !m_Keyboard->active()) {
        m_Keyboard->SetActive(true);
        m_Keyboard->SetText(m_TextUtf8);
    }
    // Activation is only requested here; LateUpdate carries it out, or clears the request if the
    // field is focused by then.
    m_ShouldActivateNextUpdate = true;
}

// Does the real work of taking focus: selects the object, opens a keyboard where supported, places
// the caret and starts accepting input.
void InputField::ActivateInputFieldInternal() {
    if (!m_TextComponent || !IsActive() || !IsInteractable()) return;
    EventSystem* es = EventSystem::current();
    // Skipped when this object is already selected. If selecting it calls OnSelect, that may raise
    // the activation request again, which the next LateUpdate clears.
    if (es && (!es->currentSelectedGameObject() || es->currentSelectedGameObject().get() != gameObjectPtr()))
        es->SetSelectedGameObject(gameObject());
    if (TouchScreenKeyboard::isSupported()) {
        TouchScreenKeyboard::SetHideInput(m_HideMobileInput);
        m_Keyboard =
            TouchScreenKeyboard::Open(m_TextUtf8, m_KeyboardType, m_InputType == InputType::AutoCorrect, multiLine(),
                                      m_InputType == InputType::Password, false, "", m_CharacterLimit);
        // With an on-screen keyboard the caret goes to the end, even when select-all on focus is
        // set.
        MoveTextEnd(false);
    } else if (m_OnFocusSelectAll) {
        SelectAll();
    } else {
        MoveTextEnd(false);
    }
    m_AllowInput = true;
    m_ShownComposition.clear();
    PlaceInputMethodWindow();
    // Kept so that a cancelled edit can be put back by DeactivateInputField.
    m_OriginalText = m_Text;
    m_WasCanceled = false;
    SetCaretVisible();
    UpdateLabel();
}

void InputField::PlaceInputMethodWindow() {
    // The input method's candidate list opens just below the field (window pixels, top left).
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    auto rt = transform().As<RectTransform>();
    if (!rt) return;
    auto corners = rt->GetWorldCorners();
    // World y grows upwards and window y downwards, so the top edge is flipped: on a screen 1080
    // high, a top corner at y 300 gives 780.
    SDL_Rect r{static_cast<int>(corners[0].x), Screen::height() - static_cast<int>(corners[1].y),
               static_cast<int>(corners[2].x - corners[0].x), static_cast<int>(corners[1].y - corners[0].y)};
    SDL_SetTextInputRect(&r);
}

// Ends editing: undoes a cancelled edit, closes the keyboard, then reports the final text.
void InputField::DeactivateInputField() {
    // Finishing by key and then being deselected both lead here; this check lets the end-edit
    // event fire once per focus.
    if (!m_AllowInput) return;
    // Cleared before any listener is called, so a listener that calls back into this method
    // returns at the check above.
    m_AllowInput = false;
    m_ShownComposition.clear();
    m_ShouldActivateNextUpdate = false;
    if (m_TextComponent && IsInteractable()) {
        // The restore comes before the end-edit event and refreshes m_TextUtf8, so listeners
        // receive the original text, not the abandoned one.
        if (m_WasCanceled && m_Text != m_OriginalText) {
            m_Text = m_OriginalText;
            SendOnValueChanged();
        }
        if (m_Keyboard) {
            if (m_Keyboard->status() == TouchScreenKeyboard::Status::Visible) m_Keyboard->SetActive(false);
            m_Keyboard.reset();
        }
        // An unfocused field shows its beginning again, wherever the caret had scrolled to.
        m_CaretPosition = m_CaretSelectPosition = 0;
        m_DrawStart = 0;
        m_OnEndEdit.Invoke(m_TextUtf8);
    }
    MarkCaretDirty();
    UpdateLabel();
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    // With this setting off, being selected is not enough: the field waits for a click or a
    // submit.
    if (m_ShouldActivateOnSelect) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnPointerDown(PointerEventData& e) {
    if (e.button() != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable() || !m_TextComponent)
        return;
    // Read before the base class handles the press, so only a press in a field already being
    // edited moves the caret. A first press leaves activation to OnPointerClick.
    bool hadFocus = m_AllowInput;
    Selectable::OnPointerDown(e);
    if (!hadFocus) return;
    // A press in a field that already has focus moves the caret there.
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(m_TextComponent->rectTransformPtr(), e.position(),
                                                                 e.pressEventCamera(), local)) {
        // The hit index counts from the first shown character. With m_DrawStart at 10, a hit at 3
        // puts the caret at 13.
        m_CaretPosition = m_CaretSelectPosition = GetCharacterIndexFromPosition(local) + m_DrawStart;
        ClampPositions();
        SetCaretVisible();
        UpdateLabel();
    }
    e.Use();
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button() != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    // A submit on a selected field that is not being edited starts editing again.
    if (!isFocused()) m_ShouldActivateNextUpdate = true;
}

// Runs pending activation first, then follows the on-screen keyboard, then the caret's blink.
void InputField::LateUpdate() {
    if (m_ShouldActivateNextUpdate) {
        m_ShouldActivateNextUpdate = false;
        if (!isFocused()) {
            ActivateInputFieldInternal();
            return;
        }
    }
    if (!isFocused()) return;
    if (m_Keyboard) {
        // A keyboard that has closed by itself ends the edit. If it was cancelled, the flag makes
        // DeactivateInputField bring back the original text.
        if (!m_Keyboard->active() || m_Keyboard->status() != TouchScreenKeyboard::Status::Visible) {
            if (m_Keyboard->status() == TouchScreenKeyboard::Status::Canceled) m_WasCanceled = true;
            DeactivateInputField();
            return;
        }
        // Text the keyboard itself typed (a real on-screen keyboard types there, not in Input).
        if (m_Keyboard->text() != m_TextUtf8) {
            SetTextInternal(m_Keyboard->text(), true);
            MoveTextEnd(false);
        }
    }
    bool shown = true;
    if (m_CaretBlinkRate > 0) {
        // The caret shows for the first half of each period. At a rate of 2 the period is 0.5 s:
        // shown for 0.25 s, then hidden for 0.25 s.
        double period = 1.0 / m_CaretBlinkRate;
        double t = std::fmod(Time::unscaledTimeAsDouble() - m_BlinkStartTime, period);
        shown = t < period * 0.5;
    }
    // The caret mesh is rebuilt only when visibility flips, not every frame.
    if (shown != m_CaretShown) {
        m_CaretShown = shown;
        MarkCaretDirty();
    }
}

// Restarts the blink in its shown half, so the caret stays solid while the user types or moves it.
void InputField::SetCaretVisible() {
    m_BlinkStartTime = Time::unscaledTimeAsDouble();
    m_CaretShown = true;
    MarkCaretDirty();
}

// [SECTION] Keys ------------------------------------------------------------------------------------

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (!isFocused()) return;
    bool consumed = false;
    // A change in composed text has to refresh the label even when no character was typed.
    if (Input::compositionString() != m_ShownComposition) {
        m_ShownComposition = Input::compositionString();
        consumed = true;
    }
    EditState state = EditState::Continue;
    // Typed characters are handled before the key table. One that finishes the edit drops the
    // rest: "ab", Enter, "cd" on a single line leaves "ab".
    for (char32_t c : DecodeUtf8(Input::inputString())) {
        consumed = true;
        if (ProcessTyped(c) == EditState::Finish) {
            state = EditState::Finish;
            break;
        }
    }
    bool ctrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    static const KeyCode keys[] = {KeyCode::Delete,    KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                   KeyCode::DownArrow, KeyCode::Home,      KeyCode::End,        KeyCode::Escape,
                                   KeyCode::A,         KeyCode::C,         KeyCode::V,          KeyCode::X};
    if (state == EditState::Continue) {
        for (KeyCode k : keys) {
            if (!Input::GetKeyDown(k)) continue;
            bool letter = k == KeyCode::A || k == KeyCode::C || k == KeyCode::V || k == KeyCode::X;
            // Without control these letters are ordinary text and arrive through the input string.
            if (letter && !ctrl) continue;
            consumed = true;
            if (KeyPressed(k, ctrl, shift) == EditState::Finish) {
                state = EditState::Finish;
                break;
            }
        }
    }
    // When nothing was handled the event stays unused, and the blink goes on undisturbed.
    if (!consumed) return;
    SetCaretVisible();
    // One refresh covers all the edits above, as the editing and arrow-key methods do not update
    // the label themselves.
    UpdateLabel();
    e.Use();
    if (state == EditState::Finish) {
        // The keyboard is told how the edit ended before DeactivateInputField lets go of it.
        if (m_Keyboard) {
            if (m_WasCanceled) m_Keyboard->Cancel();
            else m_Keyboard->Done();
        }
        DeactivateInputField();
    }
}

// Backspace arrives as a character, while Delete comes through KeyPressed.
InputField::EditState InputField::ProcessTyped(char32_t c) {
    if (c == U'\b') {
        Backspace();
        return EditState::Continue;
    }
    if (c == U'\n' || c == U'\r') {
        // Only this line type takes a line break as text; in the others Enter ends the edit. A
        // carriage return is stored as a newline.
        if (m_LineType == LineType::MultiLineNewline) {
            Append(U'\n');
            return EditState::Continue;
        }
        return EditState::Finish;
    }
    // Remaining control characters, tab among them, are swallowed without ending the edit.
    if (c < 0x20 || c == 0x7F) return EditState::Continue;
    Append(c);
    return EditState::Continue;
}

InputField::EditState InputField::KeyPressed(KeyCode key, bool ctrl, bool shift) {
    switch (key) {
    case KeyCode::Delete: ForwardSpace(); break;
    case KeyCode::LeftArrow: MoveLeft(shift, ctrl); break;
    case KeyCode::RightArrow: MoveRight(shift, ctrl); break;
    case KeyCode::UpArrow: MoveUp(shift); break;
    case KeyCode::DownArrow: MoveDown(shift); break;
    case KeyCode::Home: MoveTextStart(shift); break;
    case KeyCode::End: MoveTextEnd(shift); break;
    // The flag is set before finishing so that DeactivateInputField restores the text from before
    // the edit.
    case KeyCode::Escape: m_WasCanceled = true; return EditState::Finish;
    case KeyCode::A: SelectAll(); break;
    case KeyCode::C:
        // A password is never copied out of its field.
        if (m_InputType != InputType::Password && m_CopyAllowed && hasSelection() && SDL_WasInit(SDL_INIT_VIDEO))
            SDL_SetClipboardText(SelectedText().c_str());
        break;
    case KeyCode::X:
        if (m_InputType != InputType::Password && m_CopyAllowed && hasSelection() && SDL_WasInit(SDL_INIT_VIDEO))
            SDL_SetClipboardText(SelectedText().c_str());
        // On a read-only field, cut does no more than copy.
        if (!m_ReadOnly && hasSelection()) {
            DeleteSelection();
            SendOnValueChanged();
        }
        break;
    case KeyCode::V:
        if (!m_ReadOnly && SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
            char* clip = SDL_GetClipboardText();
            std::u32string pasted = DecodeUtf8(clip ? clip : "");
            // SDL hands over ownership of the clipboard string, so it is freed once decoded.
            SDL_free(clip);
            for (char32_t c : pasted) {
                // Line breaks are skipped where they are not text, so pasting several lines joins
                // them instead of ending the edit.
                if ((c == U'\n' || c == U'\r') && m_LineType != LineType::MultiLineNewline) continue;
                // Drops carriage returns and tabs, so "a\r\nb" becomes "a\nb" in a field that
                // takes newlines.
                if (c < 0x20 && c != U'\n') continue;
                // Pasting goes character by character through the same validation and limit as
                // typing, with a change event for each one accepted. The first accepted character
                // replaces the selection.
                Append(c);
            }
        }
        break;
    default: break;
    }
    return EditState::Continue;
}

// Without shift, a selection collapses to its left end and the caret goes no further. With control
// it skips spaces and then a word: in "foo bar " from 8, it passes the space to 7 and stops at 4.
void InputField::MoveLeft(bool shift, bool ctrl) {
    if (hasSelection() && !shift) {
        m_CaretPosition = m_CaretSelectPosition = std::min(m_CaretPosition, m_CaretSelectPosition);
        return;
    }
    int p = m_CaretSelectPosition;
    if (ctrl) {
        while (p > 0 && m_Text[p - 1] == U' ') --p;
        while (p > 0 && m_Text[p - 1] != U' ') --p;
    } else if (p > 0) {
        --p;
    }
    m_CaretSelectPosition = p;
    if (!shift) m_CaretPosition = p;
}

// Mirrors MoveLeft, but with control it skips the word first and then the spaces, so it lands on
// the start of the next word: in "foo bar" from 0 it stops at 4.
void InputField::MoveRight(bool shift, bool ctrl) {
    if (hasSelection() && !shift) {
        m_CaretPosition = m_CaretSelectPosition = std::max(m_CaretPosition, m_CaretSelectPosition);
        return;
    }
    int len = static_cast<int>(m_Text.size());
    int p = m_CaretSelectPosition;
    if (ctrl) {
        while (p < len && m_Text[p] != U' ') ++p;
        while (p < len && m_Text[p] == U' ') ++p;
    } else if (p < len) {
        ++p;
    }
    m_CaretSelectPosition = p;
    if (!shift) m_CaretPosition = p;
}

int InputField::LineOfCaret(int caret) const {
    if (!m_TextComponent) return 0;
    const auto& lines = m_TextComponent->cachedTextGenerator().lines();
    int idx = caret - m_DrawStart;
    int line = 0;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (lines[i].startCharIdx <= idx) line = i;
    return line;
}

void InputField::MoveUp(bool shift) {
    if (!multiLine() || !m_TextComponent) {
        MoveTextStart(shift);
        return;
    }
    const auto& gen = m_TextComponent->cachedTextGenerator();
    const auto& chars = gen.characters();
    int line = LineOfCaret(m_CaretSelectPosition);
    int idx = m_CaretSelectPosition - m_DrawStart;
    // From the first line, or when the caret has no laid-out character, up goes to the start of
    // the text.
    if (line == 0 || idx < 0 || idx >= static_cast<int>(chars.size())) {
        MoveTextStart(shift);
        return;
    }
    float ppu = m_TextComponent->pixelsPerUnit();
    const auto& prev = gen.lines()[line - 1];
    // Aims at the middle of the line above, at the caret's present x. That x is not remembered
    // between presses, so passing through a short line loses the column. Generator units are
    // divided by ppu because the hit test expects local units.
    Vector2 target(chars[idx].cursorPos.x / ppu, (prev.topY - prev.height * 0.5f) / ppu);
    m_CaretSelectPosition = GetCharacterIndexFromPosition(target) + m_DrawStart;
    if (!shift) m_CaretPosition = m_CaretSelectPosition;
}

void InputField::MoveDown(bool shift) {
    if (!multiLine() || !m_TextComponent) {
        MoveTextEnd(shift);
        return;
    }
    const auto& gen = m_TextComponent->cachedTextGenerator();
    const auto& chars = gen.characters();
    int line = LineOfCaret(m_CaretSelectPosition);
    int idx = m_CaretSelectPosition - m_DrawStart;
    // From the last line, down goes to the end of the text.
    if (line + 1 >= gen.lineCount() || idx < 0 || idx >= static_cast<int>(chars.size())) {
        MoveTextEnd(shift);
        return;
    }
    float ppu = m_TextComponent->pixelsPerUnit();
    const auto& next = gen.lines()[line + 1];
    Vector2 target(chars[idx].cursorPos.x / ppu, (next.topY - next.height * 0.5f) / ppu);
    m_CaretSelectPosition = GetCharacterIndexFromPosition(target) + m_DrawStart;
    if (!shift) m_CaretPosition = m_CaretSelectPosition;
}

// [SECTION] Label and caret -------------------------------------------------------------------------

void InputField::EnsureCaret() {
    // Creates the caret object once; later calls return here.
    if (m_Caret || !m_TextComponent || !gameObjectPtr()) return;
    RectTransform* textRect = m_TextComponent->rectTransformPtr();
    if (!textRect) return;
    auto go = GameObject::Create(gameObjectPtr()->name() + " Input Caret");
    auto rt = go->AddComponent<RectTransform>();
    Transform* parent = textRect->parentPtr();
    // The caret finds its field by searching up its parents, so the text has to lie below the
    // field for the caret to be drawn.
    rt->SetParent(parent, false);
    // Taking the text's own index places the caret before it among the siblings, so the selection
    // colour lies behind the letters.
    rt->SetSiblingIndex(textRect->GetSiblingIndex());
    go->SetLayer(m_TextComponent->gameObjectPtr()->layer());
    auto le = go->AddComponent<LayoutElement>();
    // Keeps a layout group on the parent from reserving room for the caret.
    le->SetIgnoreLayout(true);
    m_Caret = go->AddComponent<ui_internal::InputFieldCaret>();
}

void InputField::MarkCaretDirty() {
    if (m_Caret) m_Caret->SetVerticesDirty();
}

// Works out which part of the text is shown, hands it to the text component and fits the caret's
// rectangle to it. Call it after a change to text, caret or display settings.
void InputField::UpdateLabel() {
    if (!m_TextComponent) return;
    std::u32string full = DisplayString();
    bool empty = m_Text.empty();
    // Goes by the stored text, so the placeholder stays while the first characters are still being
    // composed.
    if (m_Placeholder && m_Placeholder->enabled() != empty) m_Placeholder->SetEnabled(empty);
    int len = static_cast<int>(full.size());
    RectTransform* rt = m_TextComponent->rectTransformPtr();
    const auto& font = m_TextComponent->font();
    if (!multiLine() && font && rt && rt->rect().width > 0 && len > 0) {
        // A single line wider than the field shows the part around the caret.
        TextGenerationSettings s = m_TextComponent->GetGenerationSettings(Vector2(1e6f, rt->rect().height));
        // The line is measured whole, with no wrapping or shrinking, since the widths of hidden
        // characters are needed too.
        s.horizontalOverflow = HorizontalWrapMode::Overflow;
        s.verticalOverflow = VerticalWrapMode::Overflow;
        s.richText = false;
        s.resizeTextForBestFit = false;
        // A separate generator leaves the text component's cached layout alone; caret movement and
        // hit tests read that one.
        TextGenerator measure;
        measure.Populate(EncodeUtf8(full), s);
        const auto& chars = measure.characters();
        float ppu = m_TextComponent->pixelsPerUnit();
        // Running sums of the character widths: the width of any run is one subtraction, so a
        // long pasted text does not make every key press quadratic.
        std::vector<float> before(len + 1, 0.0f);
        // A character the generator did not lay out counts as zero width.
        for (int i = 0; i < len; ++i)
            before[i + 1] = before[i] + (i < static_cast<int>(chars.size()) ? chars[i].charWidth / ppu : 0.0f);
        float W = rt->rect().width;
        auto width = [&](int a, int b) { return before[b] - before[a]; };
        int caret = std::clamp(m_CaretSelectPosition, 0, len);
        // The window's start is kept from the last call, so the line scrolls only when the caret
        // leaves it. With characters 10 wide, a field of 50, start 0 and caret 7 of 8, the start
        // moves to 2 and characters 2 to 6 are shown.
        m_DrawStart = std::clamp(m_DrawStart, 0, len);
        if (caret < m_DrawStart) m_DrawStart = caret;
        while (m_DrawStart < caret && width(m_DrawStart, caret) > W) ++m_DrawStart;
        // The end starts at the caret and grows while the text fits; then the start moves back if
        // room is left. After deleting down to 6 characters with start 2, the start returns to 1,
        // so the field stays filled.
        m_DrawEnd = caret;
        while (m_DrawEnd < len && width(m_DrawStart, m_DrawEnd + 1) <= W) ++m_DrawEnd;
        while (m_DrawStart > 0 && width(m_DrawStart - 1, m_DrawEnd) <= W) --m_DrawStart;
    } else {
        m_DrawStart = 0;
        m_DrawEnd = len;
    }
    // Only the window reaches the text component, which is why generator indexes need m_DrawStart
    // added to become positions in the text.
    m_TextComponent->SetText(EncodeUtf8(full.substr(m_DrawStart, m_DrawEnd - m_DrawStart)));

    if (m_Caret) {
        // The caret covers the text's rectangle.
        RectTransform* crt = m_Caret->rectTransformPtr();
        if (crt && rt) {
            crt->SetAnchors(rt->anchorMin(), rt->anchorMax());
            crt->SetPivot(rt->pivot());
            crt->SetSizeDelta(rt->sizeDelta());
            crt->SetAnchoredPosition(rt->anchoredPosition());
            crt->SetLocalScale(rt->localScale());
        }
        MarkCaretDirty();
    }
}

// Turns a point in the text's local space into an index within the shown text. Callers add
// m_DrawStart.
int InputField::GetCharacterIndexFromPosition(const Vector2& local) const {
    if (!m_TextComponent) return 0;
    const auto& gen = m_TextComponent->cachedTextGenerator();
    const auto& chars = gen.characters();
    const auto& lines = gen.lines();
    // The character list has one entry past the last character, so a single entry means there is
    // no text.
    if (chars.size() <= 1 || lines.empty()) return 0;
    float ppu = m_TextComponent->pixelsPerUnit();
    Vector2 p = local * ppu;
    int line = 0;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (p.y <= lines[i].topY) line = i;
    }
    int start = lines[line].startCharIdx;
    bool last = line + 1 >= static_cast<int>(lines.size());
    int end = last ? static_cast<int>(chars.size()) - 1 : lines[line + 1].startCharIdx;
    for (int i = start; i < end; ++i) {
        // The middle of a character decides the side. For one at x 10 with width 8 the middle is
        // 14: x 13 puts the caret before it, x 15 after it.
        float mid = chars[i].cursorPos.x + chars[i].charWidth * 0.5f;
        if (p.x < mid) return i;
    }
    // Past the end of the last line the caret goes after the final character. On other lines it
    // stops before the line's last character, since the index after that already belongs to the
    // next line.
    return last ? end : std::max(start, end - 1);
}

// Draws either the caret or the selection, in the text's local units, and nothing while the field
// is not being edited.
void InputField::PopulateCaret(VertexHelper& vh) {
    vh.Clear();
    if (!m_AllowInput || !m_TextComponent || !m_TextComponent->font()) return;
    Text& t = *m_TextComponent;
    RectTransform* rt = t.rectTransformPtr();
    if (!rt) return;
    // Same text and settings as the text's own last populate: this returns its cached result.
    TextGenerator& gen = t.cachedTextGenerator();
    gen.Populate(t.text(), t.GetGenerationSettings(rt->rect().size()));
    const auto& chars = gen.characters();
    const auto& lines = gen.lines();
    float ppu = t.pixelsPerUnit();
    int shownCount = m_DrawEnd - m_DrawStart;

    auto lineOf = [&](int idx) {
        int line = 0;
        for (int i = 0; i < static_cast<int>(lines.size()); ++i)
            if (lines[i].startCharIdx <= idx) line = i;
        return line;
    };
    auto quad = [&](float x0, float y0, float x1, float y1, const Color& c) {
        Color32 col(c);
        int s = vh.currentVertCount();
        vh.AddVert(Vector3(x0, y0, 0), col, Vector2(0, 0));
        vh.AddVert(Vector3(x0, y1, 0), col, Vector2(0, 1));
        vh.AddVert(Vector3(x1, y1, 0), col, Vector2(1, 1));
        vh.AddVert(Vector3(x1, y0, 0), col, Vector2(1, 0));
        vh.AddTriangle(s, s + 1, s + 2);
        vh.AddTriangle(s + 2, s + 3, s);
    };

    if (!hasSelection()) {
        if (!m_CaretShown) return;
        // Clamped to the shown window, so the lookup stays within the displayed part.
        int idx = std::clamp(m_CaretSelectPosition - m_DrawStart, 0, shownCount);
        float x, top, height;
        // The entry past the last character gives the caret's place at the end of the text.
        if (!chars.empty() && !lines.empty() && idx < static_cast<int>(chars.size())) {
            const UILineInfo& li = lines[lineOf(idx)];
            x = chars[idx].cursorPos.x / ppu;
            top = li.topY / ppu;
            height = li.height / ppu;
        } else {
            // An empty field: the caret stands where the first character would.
            Rect r = rt->rect();
            float fontPixels = static_cast<float>(t.fontSize()) * ppu;
            // Line height is looked up at the real pixel size and scaled back: size 14 with ppu 2
            // asks for 28 pixels and halves the result.
            height = static_cast<float>(t.font()->LineHeightAtSize(static_cast<int>(std::round(fontPixels)))) / ppu;
            // Relies on the alignment values running row by row from the top, three to a row.
            // Value 5 gives column 2 and row 1, the right edge at middle height.
            int col = static_cast<int>(t.alignment()) % 3, row = static_cast<int>(t.alignment()) / 3;
            x = col == 0 ? r.xMin() : col == 1 ? r.center().x : r.xMax();
            top = row == 0 ? r.yMax() : row == 1 ? r.center().y + height * 0.5f : r.yMin() + height;
        }
        quad(x, top - height, x + static_cast<float>(m_CaretWidth), top, caretColor());
        return;
    }

    // The part of the selection outside the window is cut off. With m_DrawStart 10 and 20
    // characters shown, a selection from 5 to 15 is drawn from 0 to 5.
    int lo = std::clamp(std::min(m_CaretPosition, m_CaretSelectPosition) - m_DrawStart, 0, shownCount);
    int hi = std::clamp(std::max(m_CaretPosition, m_CaretSelectPosition) - m_DrawStart, 0, shownCount);
    if (chars.empty() || lines.empty()) return;
    int i = lo;
    // Draws one rectangle per line. With lines starting at 0 and 6, a selection from 3 to 9 gives
    // characters 3 to 5 and then 6 to 8.
    while (i < hi && i < static_cast<int>(chars.size())) {
        int line = lineOf(i);
        int lineEnd =
            line + 1 < static_cast<int>(lines.size()) ? lines[line + 1].startCharIdx : static_cast<int>(chars.size());
        int last = std::min(hi, lineEnd) - 1;
        float x0 = chars[i].cursorPos.x, x1 = chars[last].cursorPos.x + chars[last].charWidth;
        if (x1 < x0) std::swap(x0, x1);
        const UILineInfo& li = lines[line];
        quad(x0 / ppu, (li.topY - li.height) / ppu, x1 / ppu, li.topY / ppu, m_SelectionColor);
        // The next line starts after i, so last is never before i and each round moves forward.
        i = last + 1;
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Brings the separate settings into line with the content type before the label is built from
    // them.
    EnforceContentType();
    if (m_TextComponent) {
        m_TextComponent->SetSupportRichText(false);
        // SetTextComponent may have registered this callback already; removing it first avoids
        // having it twice.
        m_TextComponent->UnregisterDirtyVerticesCallback(Action(this, &InputField::MarkCaretDirty));
        m_TextComponent->RegisterDirtyVerticesCallback(Action(this, &InputField::MarkCaretDirty));
    }
    EnsureCaret();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Drops a pending request so that the field does not take focus by itself when enabled again.
    m_ShouldActivateNextUpdate = false;
    // An edit in progress is ended here, while the text component is still connected.
    DeactivateInputField();
    if (m_TextComponent) m_TextComponent->UnregisterDirtyVerticesCallback(Action(this, &InputField::MarkCaretDirty));
    MarkCaretDirty();
    Selectable::OnDisable();
}

// Points the copied references at the clone's own objects; otherwise the clone would write into
// the text, placeholder and caret of the field it was copied from.
void InputField::OnAfterInstantiate(const CloneMap& map) {
    Selectable::OnAfterInstantiate(map);
    map.Remap(m_TextComponent);
    map.Remap(m_Placeholder);
    map.Remap(m_Caret);
}

} // namespace engine
