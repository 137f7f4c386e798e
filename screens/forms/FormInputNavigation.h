// FormInputNavigation: one per form. It follows the focus of the form's items, moves a content
// container up so that the focused field sits above the on-screen keyboard (by the entry's
// alignment and padding), moves it back to rest when no item has focus, and moves the focus to
// the next item 0.2 s after Enter, keypad Enter or the keyboard's Done (to the same item again
// when it is not valid). Other components of a screen (the collapsing header, the contact-us
// screen) follow the form through its two multicast actions: focus gained is raised after a
// field of the form gained focus, focus lost after the form lost focus altogether.
// KeyboardUtil measures the keyboard; DisableScrollOnFormFocus switches a scroll view off while
// a field of the form has focus.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace VumoStore {

class AbstractFormItem;
class AbstractFormInput;
class AbstractViewAnimation;
class View;

class KeyboardUtil {
public:
    // The part of the screen the on-screen keyboard covers, in canvas units from the bottom
    // (x 0, y the height left above it, the screen's width, the covered height); height 0 while
    // no keyboard shows.
    static engine::Rect GetVirtualKeyboardRect(float canvasScaleFactor);
};

class SCREENS_API FormInputNavigation : public engine::Component, public ITemplateFields {
public:
    enum class KeyboardOpenAlignment { Top = 0, Center = 1, Bottom = 2 };
    struct FormFocusItem {
        engine::Ref<AbstractFormItem> FormInputItem;
        KeyboardOpenAlignment Alignment = KeyboardOpenAlignment::Bottom;
        int Padding = 0;
    };
    static constexpr float FocusMoveDelaySeconds = 0.2f;
    static constexpr float RepositionPollSeconds = 0.2f;

    engine::Ref<engine::RectTransform> m_ShiftContentContainer;
    float m_TopPadding = 0;
    float m_TransitionInDuration = 0.25f;
    float m_TransitionOutDuration = 0.25f;
    bool m_HideKeyboardInput = false;
    std::vector<FormFocusItem> m_FormNavigationItems;
    engine::Ref<AbstractViewAnimation> m_AdditionalUpAnimation;
    engine::Ref<AbstractViewAnimation> m_AdditionalDownAnimation;

    engine::Event<> FormFocusGainedAction;
    engine::Event<> FormFocusLostAction;

    // Puts the content back at rest at once, without animation and without FormFocusLostAction.
    void ForceContentShiftDown();

    // Raise the two actions directly (for screens whose fields are not form items).
    void FieldFocusGained() { FormFocusGainedAction.Invoke(); }
    void FormFocusLost() { FormFocusLostAction.Invoke(); }

    // Whether a move (up and then polling, or down) is running.
    bool IsShifting() const { return static_cast<bool>(m_ViewShiftRoutine) && !m_ViewShiftRoutine.IsDone(); }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_ShiftContentContainer (node path), m_TopPadding, m_TransitionInDuration,
    // m_TransitionOutDuration, m_HideKeyboardInput, m_FormNavigationItems ([{ "item": path,
    // "alignment": "Top"|"Center"|"Bottom", "padding": n }]), m_AdditionalUpAnimation,
    // m_AdditionalDownAnimation (node paths).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

private:
    const FormFocusItem* FocusedEntry() const;
    const FormFocusItem* EntryOf(const AbstractFormItem* item) const;
    void OnItemFocus(AbstractFormItem* item);
    void OnItemFocusLost(AbstractFormItem* item);
    void StopShift();
    engine::Ref<View> FindView();
    engine::Routine MoveUp(FormFocusItem entry);
    engine::Routine MoveDown();
    engine::Routine Animate(engine::Vector2 target, float duration);
    engine::Routine MoveToNext(FormFocusItem entry);
    float TargetY(const FormFocusItem& entry, AbstractFormInput& input, float keyboardHeight, float canvasHeight,
                  float sceneScale);

    engine::Ref<View> m_View;
    engine::Coroutine m_ViewShiftRoutine;
    engine::Coroutine m_MoveToNextRoutine;
    engine::Ref<AbstractFormItem> m_LastFocusedItem;
    bool m_Subscribed = false;
};

class SCREENS_API DisableScrollOnFormFocus : public engine::Component {
public:
    engine::Ref<FormInputNavigation> m_FormInputNavigation;
    engine::Ref<engine::ScrollRect> m_ScrollRect;

    void Start() override;
    void OnDestroy() override;

private:
    void DisableScroll();
    void EnableScroll();

    engine::Ref<FormInputNavigation> m_Subscribed;
};

} // namespace VumoStore
