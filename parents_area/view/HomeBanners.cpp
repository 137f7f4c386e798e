/*
 * Shows the banners of the home page: a module picks one banner from its container and hides the
 * rest, and each banner paints itself from the data providers of its node. The module only
 * switches banner objects on and off, so the content of a banner and the sizing of its text box
 * stay with the banner. Fields come from template JSON and are remapped when a template is copied.
 */
#include "parents_area/view/HomeBanners.h"

#include "parents_area/core/ColorDataProviders.h"
#include "parents_area/view/GraphicMultiplexer.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace VumoParentsArea {

// A missing or non-integer field leaves the priority at 0. That still counts as a priority: a
// banner with a provider at 0 beats banners without a provider when ChooseBanner compares them.
void BannerPriorityDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                     const VumoStore::TemplateReferences&) {
    if (auto it = fields.find("m_Priority"); it != fields.end() && it->is_number_integer())
        m_Priority = it->get<int32_t>();
}

std::string HomeBannerModule::Identifier() const {
    auto link = Provider<IDeepLinkDataProvider>();
    return link ? link->Identifier().value_or("") : std::string();
}

// The list is taken once, and the flag is set even when there is no container or it has no
// children, so an empty result is kept too. The first call must therefore come after the container
// has been filled; children added later are not picked up.
const std::vector<engine::Ref<engine::GameObject>>& HomeBannerModule::Banners() {
    if (!m_Gathered) {
        m_Gathered = true;
        if (auto container = Container())
            for (int i = 0; i < container->transform()->childCount(); ++i)
                m_Banners.push_back(container->transform()->GetChild(i)->gameObject());
    }
    return m_Banners;
}

// The first loop finds the highest priority given, the second collects the indexes that share it,
// and one of those is drawn. With {none, 2, 5, 5} the top is 5, the candidates are 2 and 3, and
// draw(2) returning 1 gives index 3.
int HomeBannerModule::ChooseBanner(const std::vector<std::optional<int>>& priorities,
                                   const std::function<int(int)>& draw) {
    std::vector<int> candidates;
    std::optional<int> top;
    for (const auto& p : priorities)
        if (p && (!top || *p > *top)) top = p;
    // An empty optional never equals a filled one, so entries without a priority drop out as soon
    // as top is set. Negative priorities work too, since top starts empty and not at 0.
    for (int i = 0; i < int(priorities.size()); ++i)
        if (!top || priorities[i] == top) candidates.push_back(i);
    if (candidates.empty()) return -1;
    const int n = int(candidates.size());
    // The clamp keeps the lookup inside the list even when draw returns a value outside its range,
    // such as n itself.
    return candidates[std::clamp(draw(n), 0, n - 1)];
}

void HomeBannerModule::Repaint(engine::Action complete) {
    const auto& banners = Banners();
    std::vector<std::optional<int>> priorities;
    for (const auto& banner : banners) {
        if (banner) banner->SetActive(false);
        std::optional<int> priority;
        // A banner is an element of the tree; its node may carry a priority.
        auto element = banner ? banner->GetComponent<AbstractViewElement>() : nullptr;
        auto config = element ? element->Config() : nullptr;
        if (auto provider = config ? config->Get<IBannerPriorityDataProvider>() : nullptr)
            priority = provider->Priority();
        // One entry is added per banner, a null one included, because the chosen index is used on
        // the banner list as well.
        priorities.push_back(priority);
    }
    const int chosen = ChooseBanner(priorities, [](int n) { return engine::Random::Range(0, n); });
    if (chosen >= 0 && banners[chosen]) banners[chosen]->SetActive(true);
    if (complete) complete();
}

void BannerViewElement::Repaint(engine::Action complete) {
    // A colour is set only when both the component and the provider exist; otherwise the target
    // keeps the colour it had.
    auto paint = [](const engine::Ref<engine::Graphic>& target, auto provider, auto color) {
        if (target && provider) target->SetColor(color(*provider));
    };
    paint(m_Background, Provider<IColorDataProvider>(), [](IColorDataProvider& p) { return p.Color(); });
    paint(m_PrimaryLocalizedTextComponent, Provider<IPrimaryTextColorDataProvider>(),
          [](IPrimaryTextColorDataProvider& p) { return p.PrimaryTextColor(); });
    paint(m_SecondaryLocalizedTextComponent, Provider<ISecondaryTextColorDataProvider>(),
          [](ISecondaryTextColorDataProvider& p) { return p.SecondaryTextColor(); });
    if (auto text = Provider<IPrimaryTextDataProvider>(); text && m_PrimaryLocalizedTextComponent)
        m_PrimaryLocalizedTextComponent->SetText(text->PrimaryText());
    if (auto text = Provider<ISecondaryTextDataProvider>(); text && m_SecondaryLocalizedTextComponent)
        m_SecondaryLocalizedTextComponent->SetText(text->SecondaryText());
    if (!m_GraphicMultiplexerComponent && m_GraphicMultiplexerNode)
        m_GraphicMultiplexerComponent = m_GraphicMultiplexerNode->GetComponent<GraphicMultiplexerComponent>();
    if (m_GraphicMultiplexerComponent) {
        // Both given: the sprite, applied last, is the one shown.
        if (auto mesh = Provider<IMeshGraphicDataProvider>()) m_GraphicMultiplexerComponent->ApplyGraphic(mesh);
        if (auto sprite = Provider<ISpriteGraphicDataProvider>()) m_GraphicMultiplexerComponent->ApplyGraphic(sprite);
    }
    if (m_Button) {
        // Repaint can run more than once; without the clearing, one tap would call OnClick once
        // for each repaint so far.
        m_Button->onClick().RemoveAllListeners();
        m_Button->onClick().AddListener(this, &BannerViewElement::OnClick);
    }
    StopCoroutine("ResizeTextBox");
    StartCoroutine("ResizeTextBox", ResizeTextBox(std::move(complete)));
}

// With a text width of 100 and a maximum of 300 the box reserves 100 + 200 * 0.5 = 200. If one of
// the three references is missing the width stays as it is, but the completion still runs, because
// ParentsAreaView::BuildView waits for it.
engine::Routine BannerViewElement::ResizeTextBox(engine::Action complete) {
    co_await engine::WaitForEndOfFrame();
    if (m_PseudoTextBoxLayoutElement && m_TextRectTransform && m_MaxWidthContainerRectTransform)
        m_PseudoTextBoxLayoutElement->SetPreferredWidth(
            ReservedTextWidth(m_TextRectTransform->rect().width, m_MaxWidthContainerRectTransform->rect().width));
    if (complete) complete();
}

void BannerViewElement::OnClick() {
    auto button = Provider<IButtonDataProvider>();
    if (!button) return;
    if (auto click = button->ClickAction()) click();
}

void BannerViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                            const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_Button = references.Component<engine::Button>(fields, "m_Button");
    m_Background = references.Component<engine::Graphic>(fields, "m_Background");
    m_PrimaryLocalizedTextComponent = references.Component<engine::Text>(fields, "m_PrimaryLocalizedTextComponent");
    m_SecondaryLocalizedTextComponent = references.Component<engine::Text>(fields, "m_SecondaryLocalizedTextComponent");
    if (auto it = fields.find("m_GraphicMultiplexerComponent"); it != fields.end() && it->is_string())
        m_GraphicMultiplexerNode = references.Node(it->get<std::string>());
    m_TextRectTransform = references.Component<engine::RectTransform>(fields, "m_TextRectTransform");
    m_MaxWidthContainerRectTransform =
        references.Component<engine::RectTransform>(fields, "m_MaxWidthContainerRectTransform");
    m_PseudoTextBoxLayoutElement = references.Component<engine::LayoutElement>(fields, "m_PseudoTextBoxLayoutElement");
}

// Remapping turns the references taken from the template to the copy's own objects. Both the
// multiplexer's node and its component are remapped, as the component may or may not have been
// looked up by then.
void BannerViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_Button);
    map.Remap(m_Background);
    map.Remap(m_PrimaryLocalizedTextComponent);
    map.Remap(m_SecondaryLocalizedTextComponent);
    map.Remap(m_GraphicMultiplexerComponent);
    map.Remap(m_GraphicMultiplexerNode);
    map.Remap(m_TextRectTransform);
    map.Remap(m_MaxWidthContainerRectTransform);
    map.Remap(m_PseudoTextBoxLayoutElement);
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterHomeBanners() {
    ViewTemplate::RegisterComponent<BannerPriorityDataProvider>() &&
        ViewTemplate::RegisterComponent<HomeBannerModule>() && ViewTemplate::RegisterComponent<BannerViewElement>() &&
        ViewTemplate::RegisterComponent<ColorDataProvider>() &&
        ViewTemplate::RegisterComponent<PrimaryTextColorDataProvider>() &&
        ViewTemplate::RegisterComponent<SecondaryTextColorDataProvider>() &&
        ViewTemplate::RegisterComponent<TextUnderlineColorDataProvider>() &&
        ViewTemplate::RegisterComponent<ButtonHighlightColorDataProvider>() &&
        ViewTemplate::RegisterComponent<DropdownSelectedTextColorDataProvider>();
}

} // namespace VumoParentsArea
