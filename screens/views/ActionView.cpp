/*
 * Drives a dialog whose widgets sit on an ActionViewBase component of the same object. Each widget
 * accessor of ActionView looks that component up again and gives null when it or the widget is
 * missing, so callers test every result. Repaint writes the texts, wires the buttons from the
 * actions set at that moment and matches the widths last, so a flow sets its actions before the
 * repaint and UpdateImpl before the view has appeared. Disappearing ends the update routine;
 * destruction drops listeners and actions.
 */
#include "screens/views/ActionView.h"

#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/text/TextUtil.h"

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <vector>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterActionView() {
    ViewTemplate::RegisterComponent<ActionViewBase>();
    ViewTemplate::RegisterComponent<ActionView>();
}

// [ActionViewBase]

void ActionViewBase::OnAfterInstantiate(const engine::CloneMap& map) {
    // The references are listed by hand: a new widget field needs a line here and one in
    // ApplyTemplateFields, or it is skipped when the view is cloned.
    map.Remap(m_TitleText);
    map.Remap(m_BodyText);
    map.Remap(m_BackButton);
    map.Remap(m_CloseButton);
    map.Remap(m_OverlayCloseButton);
    map.Remap(m_PrimaryButton);
    map.Remap(m_PrimaryButtonText);
    map.Remap(m_SecondaryButton);
    map.Remap(m_SecondaryButtonText);
}

void ActionViewBase::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    m_TitleText = references.Component<engine::Text>(fields, "m_TitleText");
    m_BodyText = references.Component<engine::Text>(fields, "m_BodyText");
    m_BackButton = references.Component<engine::Button>(fields, "m_BackButton");
    m_CloseButton = references.Component<engine::Button>(fields, "m_CloseButton");
    m_OverlayCloseButton = references.Component<engine::Button>(fields, "m_OverlayCloseButton");
    m_PrimaryButton = references.Component<engine::Button>(fields, "m_PrimaryButton");
    m_PrimaryButtonText = references.Component<engine::Text>(fields, "m_PrimaryButtonText");
    m_SecondaryButton = references.Component<engine::Button>(fields, "m_SecondaryButton");
    m_SecondaryButtonText = references.Component<engine::Text>(fields, "m_SecondaryButtonText");
    // A template without this field gets matching widths; it must say false to keep the buttons at
    // their own sizes.
    m_EqualButtonWidthMatching = fields.value("m_EqualButtonWidthMatching", true);
    m_BodyTextHighlightColor = TemplateReferences::Color(fields, "m_BodyTextHighlightColor", {0, 0, 0, 0});
}

// [ActionView]

engine::Ref<ActionViewBase> ActionView::ActionViewBase() { return GetComponent<VumoStore::ActionViewBase>(); }

// Generates the forwarding accessors, one per widget, so that the null test on the base component
// is the same in all of them.
#define VUMOSTORE_WIDGET(Type, Name)                                                                                   \
    engine::Ref<Type> ActionView::Name() {                                                                             \
        auto base = ActionViewBase();                                                                                  \
        return base ? base->Name() : nullptr;                                                                          \
    }
VUMOSTORE_WIDGET(engine::Text, TitleText)
VUMOSTORE_WIDGET(engine::Text, BodyText)
VUMOSTORE_WIDGET(engine::Button, BackButton)
VUMOSTORE_WIDGET(engine::Button, CloseButton)
VUMOSTORE_WIDGET(engine::Button, OverlayCloseButton)
VUMOSTORE_WIDGET(engine::Button, PrimaryButton)
VUMOSTORE_WIDGET(engine::Text, PrimaryButtonText)
VUMOSTORE_WIDGET(engine::Button, SecondaryButton)
VUMOSTORE_WIDGET(engine::Text, SecondaryButtonText)
#undef VUMOSTORE_WIDGET

bool ActionView::EqualButtonWidthMatching() {
    // True without a base component is harmless: both button accessors then give null and Repaint
    // skips the matching.
    auto base = ActionViewBase();
    return base ? base->EqualButtonWidthMatching() : true;
}

engine::Color ActionView::BodyTextHighlightColor() {
    auto base = ActionViewBase();
    return base ? base->BodyTextHighlightColor() : engine::Color{0, 0, 0, 0};
}

engine::Ref<engine::LayoutGroup> ActionView::ContentLayout() {
    // The flag, not the reference, records the lookup, so a view without a layout group does not
    // search its children again on each call.
    if (!m_ContentLayoutLooked) {
        m_ContentLayoutLooked = true;
        m_ContentLayout = GetComponentInChildren<engine::LayoutGroup>(true);
    }
    return m_ContentLayout;
}

void ActionView::OnDidAppear(bool animated) {
    View::OnDidAppear(animated);
    // The routine is kept so that OnWillDisappear can stop it.
    if (UpdateImpl) m_UpdateRoutine = StartCoroutine(UpdateImpl());
}

void ActionView::OnWillDisappear(bool animated) {
    if (UpdateImpl) {
        // Stop first, clear second: if UpdateImpl holds a coroutine lambda, the running routine
        // still uses the captures stored inside it. Once cleared, a view that appears again runs
        // no update until a flow sets a new one.
        if (m_UpdateRoutine) StopCoroutine(m_UpdateRoutine);
        m_UpdateRoutine = {};
        UpdateImpl = nullptr;
    }
    View::OnWillDisappear(animated);
}

void ActionView::OnDestroy() {
    View::OnDestroy();
    // The listeners capture a bare this pointer, so they must not outlive the view on its buttons.
    RemoveButtonListeners();
    CloseAction = nullptr;
    PrimaryAction = nullptr;
    SecondaryAction = nullptr;
}

void ActionView::RemoveButtonListeners() {
    for (const auto& button : {BackButton(), CloseButton(), OverlayCloseButton(), PrimaryButton(), SecondaryButton()})
        if (button) button->onClick().RemoveAllListeners();
}

// Repaint runs many times on one view, so old listeners go before new ones are added; otherwise
// one tap would run its action once per past repaint. The removal takes every listener on the five
// buttons, so a subclass adds its own after calling this method.
void ActionView::Repaint() {
    View::Repaint();
    ApplyLocalization();
    RemoveButtonListeners();
    if (auto back = BackButton()) {
        if (BackAction) back->onClick().AddListener([this] { DispatchBackAction(); });
        else back->gameObject()->SetActive(false);
    }
    // Whether a button is wired is decided here, but the action itself is read at the tap.
    // Replacing an action that was set takes effect at once; setting one that was empty needs
    // another repaint. Both close buttons share CloseAction.
    if (CloseAction) {
        for (const auto& button : {CloseButton(), OverlayCloseButton()})
            if (button) button->onClick().AddListener([this] { InvokeIfNotBusy(CloseAction); });
    }
    if (PrimaryAction)
        if (auto button = PrimaryButton()) button->onClick().AddListener([this] { InvokeIfNotBusy(PrimaryAction); });
    if (SecondaryAction)
        if (auto button = SecondaryButton())
            button->onClick().AddListener([this] { InvokeIfNotBusy(SecondaryAction); });
    // Comes last because the widths depend on the labels ApplyLocalization has just written.
    if (EqualButtonWidthMatching() && PrimaryButton() && SecondaryButton()) MatchButtonWidths();
}

void ActionView::SetCovered(bool covered) {
    if (covered == IsCovered()) return;
    AnimatedView::SetCovered(covered);
    if (!covered) {
        for (auto& go : m_HiddenWhileCovered)
            if (go) go->SetActive(true);
        m_HiddenWhileCovered.clear();
        return;
    }
    // Only buttons that are active now are remembered, so a back button that Repaint hid for want
    // of a back action stays hidden when the view is uncovered.
    for (const auto& button : {CloseButton(), BackButton()})
        if (button && button->gameObject()->activeSelf()) {
            m_HiddenWhileCovered.push_back(button->gameObject());
            button->gameObject()->SetActive(false);
        }
}

// Widens the narrower button through the padding of its layout group. Repaint calls it only when
// both buttons exist, which the width helper relies on.
void ActionView::MatchButtonWidths() {
    std::vector<engine::Ref<engine::Button>> buttons{PrimaryButton(), SecondaryButton()};
    auto content = ContentLayout();
    if (buttons.empty() || !content) return;
    auto layoutOf = [](const engine::Ref<engine::Button>& b) {
        return b->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    };
    // Side padding from an earlier repaint is removed first, so it neither counts in the
    // measurement nor grows from repaint to repaint. Authored left and right padding is dropped as
    // well.
    for (auto& b : buttons)
        if (auto group = layoutOf(b)) {
            auto padding = group->padding();
            padding.left = padding.right = 0;
            group->SetPadding(padding);
        }
    // Rebuilt at once so that the sizes read below reflect the new labels and the zeroed padding.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content->transform().As<engine::RectTransform>());
    auto width = [](const engine::Ref<engine::Button>& b) {
        auto rect = b->transform().As<engine::RectTransform>();
        return rect ? rect->sizeDelta().x : 0.0f;
    };
    // On equal widths the primary button, at index 0, counts as widest and the other gets a
    // padding of 0.
    size_t widest = 0;
    for (size_t i = 1; i < buttons.size(); ++i)
        if (width(buttons[i]) > width(buttons[widest])) widest = i;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i == widest) continue;
        auto group = layoutOf(buttons[i]);
        if (!group) continue;
        // Half the difference goes on each side, rounded up to whole units. With widths 181 and
        // 120 the difference is 61, half is 30.5, and 31 per side makes 182, so the result can
        // exceed the widest by a unit.
        int d = static_cast<int>(std::ceil((width(buttons[widest]) - width(buttons[i])) / 2.0f));
        auto padding = group->padding();
        padding.left += d;
        padding.right += d;
        group->SetPadding(padding);
    }
}

// A missing or empty text leaves the widget as it is. The setters are virtual, so a subclass can
// change how a text is written as well as which text it is.
void ActionView::ApplyLocalization() {
    auto title = GetTitleText(), body = GetBodyText(), primary = GetPrimaryButtonText(),
         secondary = GetSecondaryButtonText();
    if (title && !title->empty()) SetTitleText(*title);
    if (body && !body->empty()) SetBodyText(*body);
    if (primary && !primary->empty()) SetPrimaryButtonText(*primary);
    if (secondary && !secondary->empty()) SetSecondaryButtonText(*secondary);
}

void ActionView::SetTitleText(const std::string& text) {
    if (auto t = TitleText()) t->SetText(text);
}

void ActionView::SetBodyText(const std::string& text) {
    if (auto t = BodyText()) t->SetText(TextUtil::ReplaceBoldInString(text, BodyTextHighlightColor(), true));
}

void ActionView::SetPrimaryButtonText(const std::string& text) {
    if (auto t = PrimaryButtonText()) t->SetText(text);
}

void ActionView::SetSecondaryButtonText(const std::string& text) {
    if (auto t = SecondaryButtonText()) t->SetText(text);
}

} // namespace VumoStore
