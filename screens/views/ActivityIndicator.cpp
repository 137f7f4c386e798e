/*
 * Animates a row of dots from a coroutine started on enable, and titles the waiting views. Dots
 * and colours come from the template or from SetDots and are paired by index. The views share one
 * Repaint and differ only in the GetTitleText it calls.
 */
#include "screens/views/ActivityIndicator.h"

#include "screens/core/ReferenceableViewAttribute.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/TypeOf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "screens/core/ViewTemplate.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterActivityIndicator() {
    ViewTemplate::RegisterComponent<ActivityIndicator>();
    ViewTemplate::RegisterComponent<ActivityIndicatorViewBase>();
    ReferenceableViewAttribute::Mark<ActivityIndicatorView>();
    ReferenceableViewAttribute::Mark<ActivityIndicatorConnectingView>();
    ReferenceableViewAttribute::Mark<ActivityIndicatorSigningOutView>();
}

// Call it before the component is enabled: Run tests for empty lists only at its start and carries
// its index across waits, so it counts on a dot list that does not shrink meanwhile.
void ActivityIndicator::SetDots(std::vector<engine::Ref<engine::Graphic>> dots, engine::Color inactive,
                                std::vector<engine::Color> lit) {
    m_Dots = std::move(dots);
    m_InactiveColor = inactive;
    m_ActivateColors = std::move(lit);
}

void ActivityIndicator::OnEnable() { StartCoroutine(Run()); }

engine::Routine ActivityIndicator::Run() {
    // Without dots the modulo below would divide by zero; without colours there is nothing to
    // light, and the dots keep their authored colours.
    if (m_Dots.empty() || m_ActivateColors.empty()) co_return;
    for (auto& dot : m_Dots)
        if (dot) dot->SetColor(m_InactiveColor);
    size_t i = 0;
    for (;;) {
        // A dot without a lit colour of its own stays unlit for its turn.
        if (m_Dots[i] && i < m_ActivateColors.size()) m_Dots[i]->SetColor(m_ActivateColors[i]);
        co_await engine::WaitForSeconds(SecondsPerDot);
        // The dot is put out before the index moves on, which keeps two from being lit together.
        // Twelve dots take 12/24, half a second, per round.
        if (m_Dots[i]) m_Dots[i]->SetColor(m_InactiveColor);
        i = (i + 1) % m_Dots.size();
    }
}

void ActivityIndicator::OnAfterInstantiate(const engine::CloneMap& map) {
    for (auto& dot : m_Dots) map.Remap(dot);
}

void ActivityIndicator::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    m_Dots = references.Components<engine::Graphic>(fields, "m_Dots");
    m_InactiveColor = TemplateReferences::Color(fields, "m_InactiveColor", m_InactiveColor);
    // Cleared first, so a template without a colour list leaves none and Run ends at once.
    m_ActivateColors.clear();
    if (auto colors = fields.find("m_ActivateColors"); colors != fields.end() && colors->is_array())
        for (const auto& c : *colors) m_ActivateColors.push_back(TemplateReferences::ParseColor(c));
}

void ActivityIndicatorViewBase::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_TitleText); }

void ActivityIndicatorViewBase::ApplyTemplateFields(const nlohmann::json& fields,
                                                    const TemplateReferences& references) {
    m_TitleText = references.Component<engine::Text>(fields, "m_TitleText");
}

engine::Ref<ActivityIndicatorViewBase> ActivityIndicatorView::ActivityIndicatorViewBase() {
    return GetComponent<VumoStore::ActivityIndicatorViewBase>();
}

engine::Ref<engine::Text> ActivityIndicatorView::TitleText() {
    auto base = ActivityIndicatorViewBase();
    return base ? base->TitleText() : nullptr;
}

// Unlike the texts of ActionView, an empty title is written too; only an absent one hides the
// title object.
void ActivityIndicatorView::Repaint() {
    View::Repaint();
    auto title = GetTitleText();
    auto text = TitleText();
    if (!text) return;
    if (title) text->SetText(*title);
    else text->gameObject()->SetActive(false);
}

// Asked for at each repaint, so the title is looked up afresh every time.
std::optional<std::string> ActivityIndicatorConnectingView::GetTitleText() {
    return VumoLocalization::LocalizationUtil::GetString("ActivityIndicator.Connecting.Title.Text", "Connecting");
}

std::optional<std::string> ActivityIndicatorSigningOutView::GetTitleText() {
    return VumoLocalization::LocalizationUtil::GetString("ActivityIndicator.SigningOut.Title.Text", "Signing Out");
}

} // namespace VumoStore
