/*
 * Implements the base behaviour of a screen: it relays lifecycle hooks to the listeners below it,
 * guards its actions while busy, pages through variants and swaps fonts by language. Listeners are
 * collected afresh for each hook, so components added or activated between two hooks take part in
 * the next. Repaint notifies them and then runs ApplyFontFix, which remembers the fonts it
 * replaces in m_StyledTexts so that a later Repaint can restore them.
 */
#include "screens/core/View.h"

#include "screens/core/internal/Regex.h"
#include "screens/core/internal/ZeroGlyphFont.h"

#include "framework/core/Localization/Locale.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/ViewTemplate.h"

#include <algorithm>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterView() { ViewTemplate::RegisterComponent<View>(); }

namespace {

// The languages the font fix knows, and those of them drawn in the zero-glyph font. Searched,
// not matched whole: the anchors bind only to the first and the last alternative.
const internal::Regex& KnownLanguages() {
    static const internal::Regex r("^de|en|fr|ja|ru|zh|pt|es|ar$");
    return r;
}
// ApplyFontFix tests this only on a code KnownLanguages has accepted, so a language added here
// must be added there too.
const internal::Regex& ZeroGlyphLanguages() {
    static const internal::Regex r("^ja|zh|ru|ar$");
    return r;
}
} // namespace

// Copies the actions and settings only. The cached canvas and group, the covered state and the
// recorded text styles belong to the original's object, so the copy starts without them.
View::View(const View& other)
    : engine::Component(other), ApplicationPauseAction(other.ApplicationPauseAction),
      ApplicationFocusAction(other.ApplicationFocusAction), BackAction(other.BackAction),
      EscapeButtonCallsBackAction(other.EscapeButtonCallsBackAction), IsBusy(other.IsBusy),
      m_IsFullscreen(other.m_IsFullscreen), m_PauseBackgroundContent(other.m_PauseBackgroundContent) {}

engine::Ref<engine::Canvas> View::Canvas() {
    // The flag is separate from the pointer so that a failed search is remembered too. A view
    // asked before it has a canvas above it therefore keeps returning null.
    if (!m_CanvasLooked) {
        m_CanvasLooked = true;
        m_Canvas = GetComponentInParent<engine::Canvas>(true);
    }
    return m_Canvas;
}

engine::Ref<engine::CanvasGroup> View::Group() {
    if (!m_GroupLooked) {
        m_GroupLooked = true;
        m_Group = GetComponent<engine::CanvasGroup>();
    }
    return m_Group;
}

engine::Ref<engine::Transform> View::Transform() { return transform(); }

engine::Ref<engine::RectTransform> View::RectTransform() { return transform().As<engine::RectTransform>(); }

engine::Ref<View> View::Self() { return SelfRef<View>(); }

std::vector<engine::Ref<IViewListener>> View::Listeners() {
    // The false argument leaves out inactive objects; a view without an object has no listeners.
    return gameObject() ? GetComponentsInChildren<IViewListener>(false) : std::vector<engine::Ref<IViewListener>>();
}

void View::OnWillAppear(bool animated) {
    auto self = Self();
    for (auto& l : Listeners()) l->OnViewWillAppear(self, animated);
}
void View::OnDidAppear(bool animated) {
    auto self = Self();
    for (auto& l : Listeners()) l->OnViewDidAppear(self, animated);
}
void View::OnWillDisappear(bool animated) {
    auto self = Self();
    for (auto& l : Listeners()) l->OnViewWillDisappear(self, animated);
}
void View::OnDidDisappear(bool animated) {
    auto self = Self();
    for (auto& l : Listeners()) l->OnViewDidDisappear(self, animated);
}

engine::Routine View::Appear(bool) { co_return; }
engine::Routine View::Disappear(bool) { co_return; }

void View::OnEscapeButtonPressed() {
    // The flag silences only the back key; DispatchBackAction ignores it, so an on-screen back
    // button still works.
    if (EscapeButtonCallsBackAction && BackAction && !IsBusy) BackAction();
}

void View::DispatchBackAction() {
    if (BackAction && !IsBusy) BackAction();
}

void View::InvokeIfNotBusy(const engine::Action& block) {
    if (block && !IsBusy) block();
}

void View::Repaint() {
    auto self = Self();
    for (auto& l : Listeners()) l->OnViewRepaint(self);
    // Runs after the listeners, so texts they create while repainting get the right font as well.
    ApplyFontFix();
}

void View::InitializeDummyValues() {
    auto self = Self();
    for (auto& l : Listeners()) l->OnInitializeDummyValues(self);
}

int View::NumberOfPages() {
    // Starts at one for the view as opened: listeners with 2 and 3 pages make 6, numbered 0 to 5.
    int pages = 1;
    for (auto& l : Listeners()) pages += l->GetNumberOfPages();
    return pages;
}

engine::Routine View::ShowPage(int pageIndex) {
    auto self = Self();
    auto listeners = Listeners();
    int total = 0;
    for (auto& l : listeners) total += l->GetNumberOfPages();
    if (total == 0) co_return;
    // Page 0, or any lower number, puts every listener that has pages back on its own first page.
    if (pageIndex < 1) {
        for (auto& l : listeners)
            if (l->GetNumberOfPages() > 0) l->OnShowPage(self, 0);
        co_return;
    }
    // Turns the view's page number into a listener's own. With listeners of 2 and 3 pages, page 4
    // gives i = 3; the first listener takes off 2, and the second shows its page 1. A number past
    // the end shows nothing.
    int i = pageIndex - 1;
    for (auto& l : listeners) {
        int pages = l->GetNumberOfPages();
        if (pages <= 0) continue;
        if (i < pages) {
            l->OnShowPage(self, i);
            co_return;
        }
        i -= pages;
    }
}

void View::ApplyFontFix() {
    const auto& languages = VumoLocalization::Locale::Current().PreferredLanguages();
    if (languages.empty()) return;
    // Takes the first recognised language in order of preference and skips the others: codes "it"
    // then "ja" select "ja".
    auto first = std::find_if(languages.begin(), languages.end(),
                              [](const auto& l) { return KnownLanguages().Search(l.LanguageCode()); });
    if (first == languages.end()) return;
    // Inactive texts are included, unlike in Listeners, so one that is switched on later already
    // has the right font.
    auto texts = GetComponentsInChildren<engine::Text>(true);
    if (ZeroGlyphLanguages().Search(first->LanguageCode())) {
        auto font = ZeroGlyphFont::Instance();
        if (!font) return;
        for (auto& text : texts) {
            // Only the first replacement is recorded. On a second Repaint the text already carries
            // the zero-glyph font, and recording that would lose the original.
            bool known = std::any_of(m_StyledTexts.begin(), m_StyledTexts.end(),
                                     [&](const StyledText& s) { return s.text == text; });
            if (!known) m_StyledTexts.push_back({text, {text->font(), text->fontStyle()}});
            text->SetFont(font);
            text->SetFontStyle(engine::FontStyle::Normal);
        }
        return;
    }
    for (auto& text : texts) {
        if (m_StyledTexts.empty()) break;
        auto it = std::find_if(m_StyledTexts.begin(), m_StyledTexts.end(),
                               [&](const StyledText& s) { return s.text == text; });
        if (it == m_StyledTexts.end()) continue;
        text->SetFont(it->style.Font);
        text->SetFontStyle(it->style.FontStyle);
        // Forgetting the restored text lets a later switch back record whatever font it has by
        // then.
        m_StyledTexts.erase(it);
    }
}

void View::OnApplicationPause(bool paused) {
    if (ApplicationPauseAction) ApplicationPauseAction(paused, Self());
}

void View::OnApplicationFocus(bool focused) {
    if (ApplicationFocusAction) ApplicationFocusAction(focused, Self());
}

// The action may capture references to the view or its flow; dropping it here releases them.
void View::OnDestroy() { BackAction = nullptr; }

void View::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences&) {
    // Each current value doubles as the default, so a key absent from the template changes
    // nothing.
    m_IsFullscreen = fields.value("m_IsFullscreen", m_IsFullscreen);
    m_PauseBackgroundContent = fields.value("m_PauseBackgroundContent", m_PauseBackgroundContent);
    EscapeButtonCallsBackAction = fields.value("EscapeButtonCallsBackAction", EscapeButtonCallsBackAction);
}

} // namespace VumoStore
