/*
 * Turns focus events from the form's items into moves of the content container, and Enter or Done
 * into a change of focus. Start subscribes to the items; OnItemFocus then starts MoveUp or
 * MoveDown, and OnItemFocusLost starts MoveDown once no item has focus. Both moves share
 * m_ViewShiftRoutine, so StopShift runs before a new one starts and only one drives the container.
 * LateUpdate watches the keys and runs MoveToNext in a coroutine of its own, which activates items
 * and so leads back into the focus handlers.
 */
#include "screens/forms/FormInputNavigation.h"

#include "screens/core/View.h"
#include "screens/forms/AbstractFormInput.h"
#include "screens/views/ViewAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchScreenKeyboard.h"

#include <algorithm>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterFormInputNavigation() {
    ViewTemplate::RegisterComponent<FormInputNavigation>();
    ViewTemplate::RegisterComponent<DisableScrollOnFormFocus>();
}

// [SECTION] Keyboard

engine::Rect KeyboardUtil::GetVirtualKeyboardRect(float canvasScaleFactor) {
    // On the desktop the keyboard is the engine's stand-in; its covered height is 0 while none shows.
    const int screenW = engine::Screen::width(), screenH = engine::Screen::height();
    const int keyboardHeight = static_cast<int>(engine::TouchScreenKeyboard::area().height);
    // Screen pixels are divided by the scale to get canvas units, and a scale of 0 or less counts
    // as 1. A 1080 by 1920 screen with an 800 pixel keyboard at scale 2 gives x 0, y 560, width
    // 540 and height 400.
    const float s = canvasScaleFactor > 0 ? canvasScaleFactor : 1.0f;
    return engine::Rect(0, static_cast<float>(screenH - keyboardHeight) / s, static_cast<float>(screenW) / s,
                        static_cast<float>(keyboardHeight) / s);
}

// [SECTION] Subscriptions and entries

void FormInputNavigation::Start() {
    // Handlers are attached once, to the entries present now. An item added to the list later
    // raises its events without this navigation hearing them.
    for (const auto& entry : m_FormNavigationItems) {
        if (!entry.FormInputItem) continue;
        entry.FormInputItem->OnFocus.Add(this, &FormInputNavigation::OnItemFocus);
        entry.FormInputItem->OnFocusLost.Add(this, &FormInputNavigation::OnItemFocusLost);
    }
    m_Subscribed = true;
}

void FormInputNavigation::OnDestroy() {
    StopAllCoroutines();
    m_ViewShiftRoutine = {};
    m_MoveToNextRoutine = {};
    FormFocusGainedAction.Clear();
    FormFocusLostAction.Clear();
    // If Start never ran there are no item handlers to remove.
    if (!m_Subscribed) return;
    for (const auto& entry : m_FormNavigationItems) {
        if (!entry.FormInputItem) continue;
        entry.FormInputItem->OnFocus.Remove(this, &FormInputNavigation::OnItemFocus);
        entry.FormInputItem->OnFocusLost.Remove(this, &FormInputNavigation::OnItemFocusLost);
    }
    m_Subscribed = false;
}

// Returns the first focused entry in list order, or null. The pointer goes into the vector, so it
// must not be kept across a change to the list.
const FormInputNavigation::FormFocusItem* FormInputNavigation::FocusedEntry() const {
    for (const auto& entry : m_FormNavigationItems)
        if (entry.FormInputItem && entry.FormInputItem->IsItemFocused()) return &entry;
    return nullptr;
}

// The item must not be null, because null would match an entry whose reference is empty.
const FormInputNavigation::FormFocusItem* FormInputNavigation::EntryOf(const AbstractFormItem* item) const {
    for (const auto& entry : m_FormNavigationItems)
        if (entry.FormInputItem.get() == item) return &entry;
    return nullptr;
}

engine::Ref<View> FormInputNavigation::FindView() {
    // A view that was found is kept; while none is found, each call searches again.
    if (!m_View) m_View = GetComponentInParent<View>(true);
    return m_View;
}

// [SECTION] Enter and Done

void FormInputNavigation::LateUpdate() {
    // A single-line field ends its edit on Return by itself, before this runs, so the entry the
    // key was typed into is the one that had focus at the end of the last frame.
    const FormFocusItem* entry = FocusedEntry();
    if (!entry && m_LastFocusedItem) entry = EntryOf(m_LastFocusedItem.get());
    const FormFocusItem* focusedNow = FocusedEntry();
    // Updated before the early returns below so that it is right on every frame. If a field ends
    // its edit on Return in frame 11, the value stored in frame 10 still finds it; this line then
    // empties it, and frame 12 no longer reacts.
    m_LastFocusedItem = focusedNow ? focusedNow->FormInputItem : nullptr;
    if (!entry) return;
    auto input = entry->FormInputItem.As<AbstractFormInput>();
    // Drop-down entries are not text inputs, so Enter does not move on from them.
    if (!input || !input->NavigateToNextItemOnEnter()) return;
    const bool enter = engine::Input::GetKeyDown(engine::KeyCode::Return) ||
                       engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter) || input->IsTouchScreenKeyboardDone();
    if (!enter) return;
    if (m_MoveToNextRoutine) StopCoroutine(m_MoveToNextRoutine);
    // A second Enter during the delay replaces the waiting move. The entry is passed by value
    // because the coroutine outlives this pointer into the list.
    m_MoveToNextRoutine = StartCoroutine(MoveToNext(*entry));
}

// The list order is the order of focus. With items A, B and C, Enter in a valid B deactivates B,
// waits 0.2 s and activates C; in a valid C it only deactivates C, and in an invalid B it
// activates B again after the same wait.
engine::Routine FormInputNavigation::MoveToNext(FormFocusItem entry) {
    auto item = entry.FormInputItem;
    if (!item) co_return;
    if (item->Validate()) {
        item->ForceDeactivateItem();
        auto it = std::find_if(m_FormNavigationItems.begin(), m_FormNavigationItems.end(),
                               [&](const FormFocusItem& e) { return e.FormInputItem == item; });
        if (it == m_FormNavigationItems.end() || std::next(it) == m_FormNavigationItems.end()) co_return;
        auto next = std::next(it)->FormInputItem;
        co_await engine::WaitForSeconds(FocusMoveDelaySeconds);
        // Tested after the wait, since the entry may have no item or the item may have gone in the
        // meantime.
        if (next) next->ForceActivateItem();
    } else {
        co_await engine::WaitForSeconds(FocusMoveDelaySeconds);
        item->ForceActivateItem();
    }
}

// [SECTION] Focus

void FormInputNavigation::OnItemFocus(AbstractFormItem* item) {
    if (m_HideKeyboardInput) engine::TouchScreenKeyboard::SetHideInput(true);
    // The running move must stop first, or two coroutines would write the container's position in
    // the same frames.
    StopShift();
    const FormFocusItem* entry = EntryOf(item);
    // MoveUp needs the input field and its height, which only a text input has. Any other item,
    // such as a drop-down, sends the content back to rest even though the form has focus.
    if (entry && item->RequiresKeyboardViewShift() && dynamic_cast<AbstractFormInput*>(item))
        m_ViewShiftRoutine = StartCoroutine(MoveUp(*entry));
    else m_ViewShiftRoutine = StartCoroutine(MoveDown());
    // Raised for each item that gains focus, not just the first, so followers must cope with
    // repeated calls.
    FormFocusGainedAction.Invoke();
}

void FormInputNavigation::OnItemFocusLost(AbstractFormItem*) {
    // An item clears its focus flag before it raises this event, so it never finds itself here. If
    // B gained focus before A reported its loss, B is found and its move goes on undisturbed.
    if (FocusedEntry()) return;
    StopShift();
    // An inactive object gets no animation, so the container is put at rest directly.
    if (gameObject()->activeInHierarchy()) m_ViewShiftRoutine = StartCoroutine(MoveDown());
    else if (m_ShiftContentContainer) m_ShiftContentContainer->SetAnchoredPosition({0, 0});
    FormFocusLostAction.Invoke();
}

void FormInputNavigation::StopShift() {
    if (m_ViewShiftRoutine) StopCoroutine(m_ViewShiftRoutine);
    // Emptying the handle also makes IsShifting return false.
    m_ViewShiftRoutine = {};
}

void FormInputNavigation::ForceContentShiftDown() {
    // A move left running would overwrite the rest position on its next step.
    StopShift();
    if (m_ShiftContentContainer) m_ShiftContentContainer->SetAnchoredPosition({0, 0});
}

// [SECTION] Moves

float FormInputNavigation::TargetY(const FormFocusItem& entry, AbstractFormInput& input, float keyboardHeight,
                                   float canvasHeight, float sceneScale) {
    // V is the canvas height left above the keyboard. The result is the container's anchored y: d,
    // how far the field lies below the container, less f, how far below it should end up. With a
    // canvas of 1000, a keyboard of 400, top padding 20 and entry padding 10, Bottom gives f = 600
    // - 20 - 10 = 570, so a field at d = 700 needs y = 130. The caller makes sure that the
    // container and the input field exist.
    const float V = canvasHeight - keyboardHeight;
    const float T = m_TopPadding;
    const float P = static_cast<float>(entry.Padding);
    const float s = sceneScale != 0 ? sceneScale : 1.0f;
    // World positions divided by the canvas scale give canvas units. A field inside the container
    // moves along with it, so d is the same at rest and in the middle of a move.
    const float d = (m_ShiftContentContainer->position().y - input.InputField()->transform()->position().y) / s;
    float f = 0;
    switch (entry.Alignment) {
    case KeyboardOpenAlignment::Bottom: f = V - T - P; break;
    case KeyboardOpenAlignment::Center: f = T + (V + T) * 0.5f + P; break;
    case KeyboardOpenAlignment::Top: {
        // The field's own height is added to the top and entry paddings, so a taller field is
        // placed lower.
        f = T + input.GetInputHeight() + P;
        auto text = input.InputField()->textComponent();
        auto textRect = text ? text->transform().As<engine::RectTransform>() : nullptr;
        if (text && textRect) {
            auto& generator = text->cachedTextGeneratorForLayout();
            // Every line counts, also those a short field does not show.
            generator.Populate(text->text(), text->GetGenerationSettings({textRect->rect().width, 10000.0f}));
            const int lines = generator.lineCount();
            auto ownRect = input.transform().As<engine::RectTransform>();
            // From three lines on, half of one line's share of the height is added: a field 120
            // high with 4 lines adds 120 / 4 * 0.5 = 15.
            if (lines >= 3 && ownRect) f += ownRect->rect().height / static_cast<float>(lines) * 0.5f;
        }
        break;
    }
    }
    return d - f;
}

// Never finishes by itself once its checks pass: after each move it polls for a reposition request
// until StopShift or OnDestroy ends it.
engine::Routine FormInputNavigation::MoveUp(FormFocusItem entry) {
    auto input = entry.FormInputItem.As<AbstractFormInput>();
    auto view = FindView();
    auto canvas = view ? view->Canvas() : nullptr;
    if (!input || !input->InputField() || !m_ShiftContentContainer || !canvas) co_return;
    auto canvasRect = canvas->transform().As<engine::RectTransform>();
    const float sceneScale = canvas->transform()->localScale().x;
    const float scaleFactor = canvas->scaleFactor();
    // The canvas is measured once, before the loop, while the keyboard is measured again on every
    // pass.
    const float canvasHeight = canvasRect ? canvasRect->rect().height : 0;
    while (true) {
        engine::Rect keyboard = KeyboardUtil::GetVirtualKeyboardRect(scaleFactor);
        // Focus can arrive before the keyboard shows, and a height of 0 would give the wrong
        // target, so this waits frame by frame.
        while (keyboard.height <= 0) {
            co_await engine::NextFrame();
            keyboard = KeyboardUtil::GetVirtualKeyboardRect(scaleFactor);
        }
        const float y = TargetY(entry, *input, keyboard.height, canvasHeight, sceneScale);
        // Only y is computed; x stays where it is, whereas MoveDown takes both back to 0.
        const engine::Vector2 target{m_ShiftContentContainer->anchoredPosition().x, y};
        if (m_AdditionalUpAnimation) {
            // The extra animation gets the same duration as the move and is started again for each
            // reposition.
            m_AdditionalUpAnimation->SetDuration(m_TransitionInDuration);
            m_AdditionalUpAnimation->RunAnimation(nullptr);
        }
        co_await Animate(target, m_TransitionInDuration);
        while (!input->RequestKeyboardShiftReposition) co_await engine::WaitForSeconds(RepositionPollSeconds);
        // Cleared so that one request causes one more pass. A request made during the move is
        // still set when the move ends and is served without a wait.
        input->RequestKeyboardShiftReposition = false;
    }
}

// Also runs when the content is already at rest, for example when a drop-down gains focus first;
// the down animation still plays then.
engine::Routine FormInputNavigation::MoveDown() {
    if (m_AdditionalDownAnimation) {
        m_AdditionalDownAnimation->SetDuration(m_TransitionOutDuration);
        m_AdditionalDownAnimation->RunAnimation(nullptr);
    }
    co_await Animate({0, 0}, m_TransitionOutDuration);
}

engine::Routine FormInputNavigation::Animate(engine::Vector2 target, float duration) {
    if (!m_ShiftContentContainer) co_return;
    float elapsed = 0;
    while (true) {
        // The position is read again each frame, so t applies to the distance still left and the
        // move is not linear. Over 100 units in 0.5 s with steps of 0.125 s, the positions are 0,
        // 25, 62.5, 90.625 and 100.
        const engine::Vector2 p = m_ShiftContentContainer->anchoredPosition();
        // A duration of 0 or less jumps to the target.
        const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        m_ShiftContentContainer->SetAnchoredPosition(p + (target - p) * t);
        // Tested after the position is set, so the last step, with t at 1, lands on the target
        // before the loop ends.
        if (elapsed >= duration) break;
        co_await engine::NextFrame();
        elapsed += engine::Time::smoothDeltaTime();
    }
}

// [SECTION] Authoring

void FormInputNavigation::OnAfterInstantiate(const engine::CloneMap& map) {
    // References copied from the template must point into the copy. The items matter most, since
    // Start subscribes to whatever the entries hold.
    map.Remap(m_ShiftContentContainer);
    map.Remap(m_AdditionalUpAnimation);
    map.Remap(m_AdditionalDownAnimation);
    for (auto& entry : m_FormNavigationItems) map.Remap(entry.FormInputItem);
}

void FormInputNavigation::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    if (auto it = fields.find("m_ShiftContentContainer"); it != fields.end() && it->is_string())
        if (auto node = references.Node(it->get<std::string>()))
            m_ShiftContentContainer = node->transform().As<engine::RectTransform>();
    // A missing key keeps the value already set, here and for the durations and the flag below.
    m_TopPadding = fields.value("m_TopPadding", m_TopPadding);
    m_TransitionInDuration = fields.value("m_TransitionInDuration", m_TransitionInDuration);
    m_TransitionOutDuration = fields.value("m_TransitionOutDuration", m_TransitionOutDuration);
    m_HideKeyboardInput = fields.value("m_HideKeyboardInput", m_HideKeyboardInput);
    m_AdditionalUpAnimation = references.Component<AbstractViewAnimation>(fields, "m_AdditionalUpAnimation");
    m_AdditionalDownAnimation = references.Component<AbstractViewAnimation>(fields, "m_AdditionalDownAnimation");
    if (auto it = fields.find("m_FormNavigationItems"); it != fields.end() && it->is_array()) {
        // An authored array replaces the whole list, and an empty one leaves the form without
        // entries. Without an array the list stays as it is.
        m_FormNavigationItems.clear();
        for (const auto& e : *it) {
            if (!e.is_object()) continue;
            FormFocusItem entry;
            // An entry is added even when its item reference is empty, which is why the loops over
            // the list test each item.
            entry.FormInputItem = references.Component<AbstractFormItem>(e, "item");
            const std::string alignment = e.value("alignment", std::string("Bottom"));
            // Names are matched exactly, and an unknown one counts as Bottom.
            entry.Alignment = alignment == "Top"      ? KeyboardOpenAlignment::Top
                              : alignment == "Center" ? KeyboardOpenAlignment::Center
                                                      : KeyboardOpenAlignment::Bottom;
            entry.Padding = e.value("padding", 0);
            m_FormNavigationItems.push_back(entry);
        }
    }
}

// [SECTION] Scroll switch

void DisableScrollOnFormFocus::Start() {
    if (!m_FormInputNavigation) return;
    // Added beside the other followers of the form (a collapsing header, say), never in place of them.
    m_FormInputNavigation->FormFocusGainedAction.Add(this, &DisableScrollOnFormFocus::DisableScroll);
    m_FormInputNavigation->FormFocusLostAction.Add(this, &DisableScrollOnFormFocus::EnableScroll);
    // Remembers which navigation was subscribed to, so OnDestroy unsubscribes from that one even
    // if m_FormInputNavigation has been changed since.
    m_Subscribed = m_FormInputNavigation;
}

void DisableScrollOnFormFocus::OnDestroy() {
    if (!m_Subscribed) return;
    m_Subscribed->FormFocusGainedAction.Remove(this, &DisableScrollOnFormFocus::DisableScroll);
    m_Subscribed->FormFocusLostAction.Remove(this, &DisableScrollOnFormFocus::EnableScroll);
    m_Subscribed = nullptr;
}

void DisableScrollOnFormFocus::DisableScroll() {
    // May run several times in a row as focus passes between fields; setting false again changes
    // nothing.
    if (m_ScrollRect) m_ScrollRect->SetEnabled(false);
}

void DisableScrollOnFormFocus::EnableScroll() {
    // Switches the view on whatever its state was before the form gained focus.
    if (m_ScrollRect) m_ScrollRect->SetEnabled(true);
}

} // namespace VumoStore
