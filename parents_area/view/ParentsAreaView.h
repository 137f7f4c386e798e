// ParentsAreaView: the parents-area screen, built at run time from the configuration tree. It
// walks the tree, makes an element for every active node whose flags are all on (children inside
// their parent's element), turns every tab element into a tab with a header button, stays
// transparent until the elements have painted (or a timeout passes), then shows the tab a deep
// link names, or the first. The active tab's position is stored as "ParentsArea." + its identifier.
#pragma once

#include "parents_area/Export.h"

#include "parents_area/core/ConfigElement.h"

#include "screens/views/AnimatedView.h"

#include "engine/core/Math.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace VumoLocalization {
class Locale;
}

namespace VumoParentsArea {

class HeaderButtonViewElement;
class IParentsAreaAnimation;
class AbstractDropdownViewElement;
class TabViewElement;

// A tab and the header button that selects it.
struct HeaderTabConnection {
    engine::Ref<HeaderButtonViewElement> HeaderButton;
    engine::Ref<TabViewElement> Tab;
};

class PARENTS_AREA_API ParentsAreaView : public VumoStore::AnimatedView {
public:
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::GameObject> m_HeaderPrefab;
    engine::Ref<engine::RectTransform> m_HeaderContainer;
    engine::Ref<IParentsAreaAnimation> m_ExpandAnimation;
    engine::Ref<IParentsAreaAnimation> m_CollapseAnimation;
    engine::Ref<engine::RectTransform> m_TabsContainer;
    engine::Ref<engine::GameObject> m_DropdownBlockerGameObject;
    engine::Ref<engine::Button> m_DropdownBlocker;
    engine::Ref<engine::RectTransform> m_BottomMarker;
    engine::Ref<engine::CanvasGroup> m_ViewCanvasGroup;
    float m_ViewElementBuildingTimeout = 2.0f;

    engine::Action CloseAction;
    engine::Action HookupStoreServicesCallsAction;
    engine::ActionT<const std::string&> SwitchTabAction;
    engine::ActionT<const engine::Ref<IViewElement>&> EnableDropdownBlockerAction;
    engine::Action DisableDropdownBlockerAction;
    std::string DeepLinkIdentifiers;
    enum class AnimationState { Expanded = 0, Collapsed = 1 };
    AnimationState CurrentAnimationState = AnimationState::Expanded;

    void Repaint() override;
    void SwitchActiveTab(const std::string& identifier);
    void EnableActiveDropdown(const engine::Ref<IViewElement>& dropdown);
    void DisableActiveDropdown();
    void CloseActiveDropdown();
    void OnClose();
    // The header's state as the active tab's scrolling asks for it; one animation per change.
    void OnExpandHeader();
    void OnCollapseHeader();
    engine::Vector3 BottomMarkerPosition() const;

    bool IsBuilt() const { return m_Built; }
    const std::vector<engine::Ref<TabViewElement>>& Tabs() const { return m_Tabs; }
    engine::Ref<TabViewElement> ActiveTab() const { return m_ActiveTabViewElement; }
    engine::Ref<HeaderButtonViewElement> HeaderOf(const std::string& tabIdentifier) const;
    const std::vector<engine::Ref<IViewElement>>& Elements() const { return m_IViewElements; }
    engine::Ref<IViewElement> ActiveDropdown() const { return m_ActiveDropdownViewElement; }

    void Awake() override;
    void OnDestroy() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Routine BuildView();
    void BuildGraphicalHierarchy(const engine::Ref<engine::Transform>& node,
                                 const engine::Ref<engine::RectTransform>& container, int depth);
    void AddTab(const engine::Ref<TabViewElement>& tab);
    // Narrows the header buttons evenly when their titles are wider than the header's row.
    void FitHeaderButtons();
    void SetActiveTab();
    void MakeActive(const engine::Ref<TabViewElement>& tab);
    void OnLocaleDidChange(const VumoLocalization::Locale& previous, const VumoLocalization::Locale& current);
    // Opens the area again on the active tab, a frame later: the change may come from inside a tap.
    engine::Routine ReopenInNewLanguage();

    std::vector<engine::Ref<TabViewElement>> m_Tabs;
    engine::Ref<TabViewElement> m_ActiveTabViewElement;
    std::map<std::string, HeaderTabConnection> m_HeaderTabConnections;
    std::vector<engine::Ref<IViewElement>> m_IViewElements;
    engine::Ref<IViewElement> m_ActiveDropdownViewElement;
    bool m_Built = false;
    bool m_Building = false;
    bool m_Reopening = false;
};

} // namespace VumoParentsArea
