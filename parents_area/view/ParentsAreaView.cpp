/*
 * Builds the parents area from a tree of configuration nodes and then runs its tabs, header
 * buttons, open dropdown and header animation. The first Repaint starts the BuildView coroutine,
 * which copies the prefabs, repaints the elements, waits for their completions or a timeout, and
 * then shows a tab. From there on, header clicks and dropdown events come back through the actions
 * set in Repaint and AddTab. m_HeaderTabConnections links a tab identifier to its tab and header
 * button, and switching tabs relies on it. A locale change mirrors the built view and may reopen
 * it.
 */
#include "parents_area/view/ParentsAreaView.h"

#include "parents_area/core/FeatureFlags.h"
#include "parents_area/core/ParentsAreaDeepLinkUtil.h"
#include "parents_area/view/HeaderAnimations.h"
#include "parents_area/view/LayoutDirection.h"
#include "parents_area/view/ViewElements.h"

#include "screens/core/ReferenceableViewAttribute.h"

#include "framework/core/Localization/Locale.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace VumoParentsArea {

namespace {
// Deeper than any authored tree; a deeper one is a broken configuration.
constexpr int kMaxDepth = 16;
} // namespace

void ParentsAreaView::Awake() {
    VumoLocalization::Locale::OnLocaleDidChange.Add(this, &ParentsAreaView::OnLocaleDidChange);
}

// Undoes the subscription made in Awake; without it a later locale change would call into a
// destroyed view.
void ParentsAreaView::OnDestroy() {
    VumoLocalization::Locale::OnLocaleDidChange.Remove(this, &ParentsAreaView::OnLocaleDidChange);
}

void ParentsAreaView::OnLocaleDidChange(const VumoLocalization::Locale&, const VumoLocalization::Locale& current) {
    engine::Debug::Log("[Parents Area] Locale change to (" + current.Identifier() + ")");
    if (!m_Built) return;
    ApplyLayoutDirection(transform(), IsRightToLeftLocale());
    // Every text was looked up when the view was built: a grown-up who picks a language sees the
    // area in it at once, on the tab they were on.
    if (!m_Reopening && gameObject()->activeInHierarchy()) {
        // The flag lets several locale changes in quick succession start a single reopening. A
        // view that is not active in the hierarchy is mirrored but not reopened.
        m_Reopening = true;
        StartCoroutine("Reopen", ReopenInNewLanguage());
    }
}

engine::Routine ParentsAreaView::ReopenInNewLanguage() {
    // The configuration and its action are looked up only after the wait. The area is run again
    // with the active tab's identifier, and the flag is cleared even when no action was found, so
    // that the next locale change can try again.
    co_await engine::NextFrame();
    auto config = ParentsAreaConfig::Instance();
    auto services = config ? config->gameObject()->GetComponent<StoreServicesDataProvider>() : nullptr;
    auto run = services ? services->StoreRunParentsAreaAction() : nullptr;
    if (run && m_ActiveTabViewElement) run(m_ActiveTabViewElement->Identifier());
    m_Reopening = false;
}

void ParentsAreaView::ApplyTemplateFields(const nlohmann::json& fields,
                                          const VumoStore::TemplateReferences& references) {
    AnimatedView::ApplyTemplateFields(fields, references);
    m_CloseButton = references.Component<engine::Button>(fields, "m_CloseButton");
    if (auto path = fields.find("m_HeaderPrefab"); path != fields.end() && path->is_string())
        m_HeaderPrefab = references.Node(*path);
    m_HeaderContainer = references.Component<engine::RectTransform>(fields, "m_HeaderContainer");
    // Both animations may sit on one object: each field takes its own kind there first.
    m_ExpandAnimation = references.Component<HeaderExpandAnimation>(fields, "m_ExpandAnimation");
    if (!m_ExpandAnimation)
        m_ExpandAnimation = references.Component<IParentsAreaAnimation>(fields, "m_ExpandAnimation");
    m_CollapseAnimation = references.Component<HeaderCollapseAnimation>(fields, "m_CollapseAnimation");
    if (!m_CollapseAnimation)
        m_CollapseAnimation = references.Component<IParentsAreaAnimation>(fields, "m_CollapseAnimation");
    m_TabsContainer = references.Component<engine::RectTransform>(fields, "m_TabsContainer");
    m_DropdownBlocker = references.Component<engine::Button>(fields, "m_DropdownBlocker");
    if (m_DropdownBlocker) m_DropdownBlockerGameObject = m_DropdownBlocker->gameObject();
    m_BottomMarker = references.Component<engine::RectTransform>(fields, "m_BottomMarker");
    m_ViewCanvasGroup = references.Component<engine::CanvasGroup>(fields, "m_ViewCanvasGroup");
    m_ViewElementBuildingTimeout = fields.value("m_ViewElementBuildingTimeout", m_ViewElementBuildingTimeout);
}

void ParentsAreaView::Repaint() {
    // Only the first repaint builds; later ones go straight to the base class. Two flags are
    // needed because BuildView runs over several frames: m_Building blocks a second start during
    // that time, and m_Built takes over once it has finished.
    if (!m_Built && !m_Building) {
        m_Building = true;
        SwitchTabAction = engine::ActionT<const std::string&>(this, &ParentsAreaView::SwitchActiveTab);
        EnableDropdownBlockerAction =
            engine::ActionT<const engine::Ref<IViewElement>&>(this, &ParentsAreaView::EnableActiveDropdown);
        DisableDropdownBlockerAction = engine::Action(this, &ParentsAreaView::DisableActiveDropdown);
        if (m_DropdownBlocker) {
            m_DropdownBlocker->onClick().RemoveAllListeners();
            m_DropdownBlocker->onClick().AddListener(this, &ParentsAreaView::CloseActiveDropdown);
        }
        if (auto blocker = m_DropdownBlockerGameObject
                               ? m_DropdownBlockerGameObject->GetComponent<DropdownBlockerComponent>()
                               : nullptr)
            blocker->CloseDropdownAction = engine::Action(this, &ParentsAreaView::CloseActiveDropdown);
        DisableActiveDropdown();
        // The state has to match the header as it first stands: the first request to expand is
        // then ignored, and the first request to collapse runs the animation.
        CurrentAnimationState = AnimationState::Expanded;
        if (m_CloseButton) {
            m_CloseButton->onClick().RemoveAllListeners();
            m_CloseButton->onClick().AddListener(this, &ParentsAreaView::OnClose);
        }
        StartCoroutine("BuildView", BuildView());
        if (HookupStoreServicesCallsAction) HookupStoreServicesCallsAction();
    }
    AnimatedView::Repaint();
}

void ParentsAreaView::OnClose() {
    if (CloseAction) CloseAction();
}

engine::Routine ParentsAreaView::BuildView() {
    // Transparency hides the half-built view while its objects stay active, so elements can paint
    // and run their coroutines.
    if (m_ViewCanvasGroup) m_ViewCanvasGroup->SetAlpha(0);
    auto config = ParentsAreaConfig::Instance();
    if (config) BuildGraphicalHierarchy(config->transform(), m_TabsContainer, 0);
    // Mirrored before the elements paint (a tab keeps its resting place from then) and again
    // once they have, for the rows they added.
    const bool rightToLeft = IsRightToLeftLocale();
    ApplyLayoutDirection(transform(), rightToLeft);

    // The list is shared with the completions because one may arrive after the wait below has
    // timed out and this coroutine has ended. It is filled before the first Repaint, as an element
    // may complete inside that very call. The raw pointers serve for comparison only.
    auto pending = std::make_shared<std::vector<IViewElement*>>();
    for (auto& element : m_IViewElements) pending->push_back(element.get());
    for (auto& element : m_IViewElements) {
        auto go = element->ElementObject();
        // Elements are switched on to paint, and those that were off are switched off again on
        // completion. The list holds parents before their children, so a HomeBannerModule has
        // already hidden the banners it did not choose when their turn comes, and these end up
        // hidden again.
        const bool wasActive = go->activeSelf();
        go->SetActive(true);
        IViewElement* raw = element.get();
        engine::WeakRef<engine::GameObject> weakGo(go);
        element->Repaint([pending, raw, wasActive, weakGo] {
            auto it = std::find(pending->begin(), pending->end(), raw);
            if (it == pending->end()) return;
            pending->erase(it);
            if (!wasActive)
                if (auto g = weakGo.Lock()) g->SetActive(false);
        });
    }
    engine::Debug::Log("[Parents Area View] Waiting on (" + std::to_string(m_IViewElements.size()) +
                       ") IViewElements to finish before we can show.");
    float elapsed = 0;
    // A single element that never completes must not keep the area invisible, so the wait ends at
    // the timeout and the view is shown as it is. When the elements have all completed during
    // their Repaint, no frame is spent here.
    while (!pending->empty() && elapsed < m_ViewElementBuildingTimeout) {
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    engine::Debug::Log("[Parents Area View] Ready to show the Parents Area.");
    // The titles have their final widths once every element has painted.
    FitHeaderButtons();
    ApplyLayoutDirection(transform(), rightToLeft);
    SetActiveTab();
    if (!DeepLinkIdentifiers.empty() && m_ActiveTabViewElement)
        m_ActiveTabViewElement->DeepLinkToModule(
            ParentsAreaDeepLinkUtil::GetDeepLinkModuleIdentifier(DeepLinkIdentifiers, true));
    if (m_ViewCanvasGroup) m_ViewCanvasGroup->SetAlpha(1);
    if (m_ActiveTabViewElement) m_ActiveTabViewElement->RunTabViewElementAnimation();
    m_Built = true;
    m_Building = false;
}

// Walks the configuration tree and builds the matching view tree: each accepted node's prefab is
// copied into the container, and its children go into the container of that copy. A node that is
// inactive, switched off by its flags, or without a config or usable prefab is left out with
// everything below it. A null container ends the branch.
void ParentsAreaView::BuildGraphicalHierarchy(const engine::Ref<engine::Transform>& node,
                                              const engine::Ref<engine::RectTransform>& container, int depth) {
    if (!node || !container) return;
    if (depth > kMaxDepth) {
        engine::Debug::LogWarning("[Parents Area] The configuration is nested too deeply under: " +
                                  node->gameObject()->name());
        return;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        auto child = node->GetChild(i);
        auto go = child->gameObject();
        if (!go->activeSelf()) continue;
        auto config = go->GetComponent<IConfigElement>();
        if (!config) {
            engine::Debug::LogWarning("[Parents Area] IConfigElement not found on: " + go->name());
            continue;
        }
        auto prefab = config->ViewElementPrefab();
        if (!prefab) {
            engine::Debug::LogWarning("[Parents Area] Missing Prefab/IViewElement on: " + go->name());
            continue;
        }
        if (!AreFlagsEnabled(*go)) continue;
        auto copy = engine::Object::Instantiate(prefab, container->transform(), false);
        auto element = copy ? copy->GetComponent<IViewElement>() : nullptr;
        if (!element) continue;
        // The config is set before the element is named, added as a tab or descended into, so
        // these steps already find it in place.
        element->SetConfig(config);
        m_IViewElements.push_back(element);
        config->SetViewElementInstance(element);
        copy->SetName(element->DisplayName());
        if (auto tab = element.As<TabViewElement>()) AddTab(tab);
        BuildGraphicalHierarchy(child, element->Container(), depth + 1);
    }
}

void ParentsAreaView::AddTab(const engine::Ref<TabViewElement>& tab) {
    const std::string id = tab->Identifier();
    // The first tab with an identifier keeps it. A later one is hidden and gets neither a header
    // button nor an entry, so it cannot be switched to, although BuildGraphicalHierarchy still
    // builds its contents.
    if (m_HeaderTabConnections.count(id)) {
        engine::Debug::LogWarning("[Parents Area] A second tab with the identifier (" + id + ") is left out.");
        tab->gameObject()->SetActive(false);
        return;
    }
    m_Tabs.push_back(tab);
    // The header stays null when the prefab, the container or the component is missing. The tab is
    // recorded all the same and can still be reached by its identifier, so users of the connection
    // must check the button for null.
    engine::Ref<HeaderButtonViewElement> header;
    if (m_HeaderPrefab && m_HeaderContainer) {
        auto copy = engine::Object::Instantiate(m_HeaderPrefab, m_HeaderContainer->transform(), false);
        copy->SetActive(true);
        header = copy->GetComponent<HeaderButtonViewElement>();
        if (header) {
            header->Tab = tab;
            header->IsSelected = false;
            header->HeaderClickedAction = engine::ActionT<const std::string&>(this, &ParentsAreaView::SwitchActiveTab);
            header->Repaint();
        }
    }
    tab->ExpandHeaderAction = engine::Action(this, &ParentsAreaView::OnExpandHeader);
    tab->CollapseHeaderAction = engine::Action(this, &ParentsAreaView::OnCollapseHeader);
    if (auto base = gameObject()->GetComponent<HeaderAnimationBaseComponent>()) {
        tab->HeaderExpandHeight = base->HeaderExpandHeight();
        tab->HeaderCollapseHeight = base->HeaderCollapseHeight();
    }
    m_HeaderTabConnections[id] = HeaderTabConnection{header, tab};
}

void ParentsAreaView::OnExpandHeader() {
    // Repeated requests for the current state do nothing, so a running animation is not restarted.
    // The opposite animation is stopped first, since otherwise both could move the header at once.
    if (CurrentAnimationState == AnimationState::Expanded) return;
    engine::Debug::Log("[Parents Area View] Expand Header");
    CurrentAnimationState = AnimationState::Expanded;
    if (m_CollapseAnimation) m_CollapseAnimation->StopAnimation();
    if (m_ExpandAnimation) m_ExpandAnimation->RunAnimation();
}

void ParentsAreaView::OnCollapseHeader() {
    if (CurrentAnimationState == AnimationState::Collapsed) return;
    engine::Debug::Log("[Parents Area View] Collapse Header");
    CurrentAnimationState = AnimationState::Collapsed;
    if (m_ExpandAnimation) m_ExpandAnimation->StopAnimation();
    if (m_CollapseAnimation) m_CollapseAnimation->RunAnimation();
}

// Measures the header buttons at full size and, if they do not fit, gives them one common scale.
// Widths of 200, 300 and 100 make 600; in a container 500 wide with a spacing of 10 the two gaps
// take 20, which leaves 480, so the scale is 480 / 600 = 0.8.
void ParentsAreaView::FitHeaderButtons() {
    if (!m_HeaderContainer) return;
    std::vector<std::pair<engine::Ref<HeaderButtonViewElement>, engine::Ref<engine::LayoutElement>>> buttons;
    float total = 0;
    for (auto& [id, connection] : m_HeaderTabConnections) {
        auto header = connection.HeaderButton;
        auto layout = header ? header->gameObject()->GetComponent<engine::LayoutElement>() : nullptr;
        if (!layout || !header->gameObject()->activeSelf()) continue;
        // A scale left from an earlier fit would distort the measurement, so it is reset and
        // repainted before the width is read.
        header->WidthScale = 1;
        header->Repaint();
        total += layout->preferredWidth();
        buttons.emplace_back(header, layout);
    }
    if (buttons.empty() || total <= 0) return;
    auto row = m_HeaderContainer->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
    const float gaps = row ? row->spacing() * float(buttons.size() - 1) : 0;
    const float room = m_HeaderContainer->rect().width - gaps;
    if (total <= room || room <= 0) return;
    for (auto& [header, layout] : buttons) {
        header->WidthScale = room / total;
        header->Repaint();
    }
}

engine::Ref<HeaderButtonViewElement> ParentsAreaView::HeaderOf(const std::string& id) const {
    auto it = m_HeaderTabConnections.find(id);
    return it == m_HeaderTabConnections.end() ? nullptr : it->second.HeaderButton;
}

void ParentsAreaView::MakeActive(const engine::Ref<TabViewElement>& tab) {
    m_ActiveTabViewElement = tab;
    engine::PlayerPrefs::SetInt("ParentsArea." + tab->Identifier(), tab->transform()->GetSiblingIndex());
    if (auto header = HeaderOf(tab->Identifier())) {
        header->IsSelected = true;
        header->Repaint();
    }
    tab->gameObject()->SetActive(true);
}

// Hides the tabs, then shows the one named by the deep link, or the first one built if the link is
// absent or matches none. Without tabs nothing becomes active, which is why BuildView checks
// m_ActiveTabViewElement before using it.
void ParentsAreaView::SetActiveTab() {
    for (auto& tab : m_Tabs) tab->gameObject()->SetActive(false);
    engine::Ref<TabViewElement> active;
    if (!DeepLinkIdentifiers.empty()) {
        const auto id = ParentsAreaDeepLinkUtil::GetDeepLinkTabIdentifier(DeepLinkIdentifiers, true);
        if (id && !id->empty())
            for (auto& tab : m_Tabs)
                if (tab->Identifier() == *id) {
                    active = tab;
                    break;
                }
    }
    if (!active && !m_Tabs.empty()) active = m_Tabs.front();
    if (active) MakeActive(active);
}

void ParentsAreaView::SwitchActiveTab(const std::string& identifier) {
    if (m_ActiveTabViewElement && m_ActiveTabViewElement->Identifier() == identifier) return;
    // An unknown identifier is turned away before the current tab is touched, so a bad request
    // leaves the view as it was.
    auto it = m_HeaderTabConnections.find(identifier);
    if (it == m_HeaderTabConnections.end()) return;
    if (m_ActiveTabViewElement) {
        if (auto header = HeaderOf(m_ActiveTabViewElement->Identifier())) {
            header->IsSelected = false;
            header->Repaint();
        }
        m_ActiveTabViewElement->gameObject()->SetActive(false);
    }
    // An open dropdown is closed along with the tab being left; otherwise its blocker would stay
    // over the new tab.
    CloseActiveDropdown();
    MakeActive(it->second.Tab);
    m_ActiveTabViewElement->RunTabViewElementAnimation();
}

void ParentsAreaView::EnableActiveDropdown(const engine::Ref<IViewElement>& dropdown) {
    m_ActiveDropdownViewElement = dropdown;
    engine::Debug::Log("Name: " + gameObject()->name() + " active? (" +
                       (gameObject()->activeInHierarchy() ? "True" : "False") + ")");
    if (m_DropdownBlockerGameObject) m_DropdownBlockerGameObject->SetActive(true);
}

void ParentsAreaView::DisableActiveDropdown() {
    m_ActiveDropdownViewElement = nullptr;
    if (m_DropdownBlockerGameObject) m_DropdownBlockerGameObject->SetActive(false);
}

// The dropdown has to be closed before DisableActiveDropdown clears the reference to it. With no
// dropdown open, only the blocker is hidden.
void ParentsAreaView::CloseActiveDropdown() {
    if (auto dropdown = m_ActiveDropdownViewElement.As<AbstractDropdownViewElement>()) dropdown->CloseDropdown();
    DisableActiveDropdown();
}

engine::Vector3 ParentsAreaView::BottomMarkerPosition() const {
    return m_BottomMarker ? m_BottomMarker->transform()->position() : engine::Vector3{0, 0, 0};
}

void ParentsAreaView::OnAfterInstantiate(const engine::CloneMap& map) {
    AnimatedView::OnAfterInstantiate(map);
    map.Remap(m_CloseButton);
    map.Remap(m_HeaderPrefab);
    map.Remap(m_HeaderContainer);
    map.Remap(m_ExpandAnimation);
    map.Remap(m_CollapseAnimation);
    map.Remap(m_TabsContainer);
    // The blocker's object is remapped as well as its button, because it was stored separately
    // when the fields were read.
    map.Remap(m_DropdownBlockerGameObject);
    map.Remap(m_DropdownBlocker);
    map.Remap(m_BottomMarker);
    map.Remap(m_ViewCanvasGroup);
}

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterParentsAreaView() {
    // The view is marked as referenceable only if its registration succeeded. The comma expression
    // gives && a true value after Mark has run, whatever Mark itself returns.
    VumoStore::ViewTemplate::RegisterComponent<ParentsAreaView>() &&
        (VumoStore::ReferenceableViewAttribute::Mark<ParentsAreaView>(), true);
}

} // namespace VumoParentsArea
