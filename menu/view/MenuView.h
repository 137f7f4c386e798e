// MenuView: the visible half of the home menu. Each option becomes an icon in the wrapped icon
// bar; the selected option's highlight tile is shown above it with a circular reveal that starts
// at the tapped icon. Taps go back to the controller as events; the view decides nothing.
// MenuViewIcon is the root of one icon, its content under the child depth layer "ContentRoot".
#pragma once

#include "menu/Export.h"

#include "menu/view/IMenuView.h"
#include "menu/view/MenuViewHighlight.h"
#include "menu/view/WrappedScroller.h"
#include "screens/parents/ParentsAreaButtonController.h"

#include "framework/presentation/Audio/AudioSet.h"

namespace PipkinBundle::Menu::View {

class MenuViewIcon : public engine::Component {
public:
    std::string Identifier;
    engine::Ref<VumoCore::Depth::Layer> Layer;

    void Awake() override;
    const engine::Ref<VumoCore::Depth::Layer>& ContentRootLayer();
    const engine::Ref<engine::GameObject>& OptionContent() const { return m_OptionContent; }
    void SetOptionContent(engine::Ref<engine::GameObject> content);

private:
    engine::Ref<VumoCore::Depth::Layer> m_ContentRootLayer;
    engine::Ref<engine::GameObject> m_OptionContent;
};

class MENU_API MenuView : public engine::Component, public IMenuView {
public:
    struct MenuViewOption {
        explicit MenuViewOption(const MenuViewOptionSetupData& data);
        std::string Identifier;
        engine::Ref<MenuViewIcon> Icon;
        engine::Color IconBackgroundColor;
        engine::Ref<engine::AudioClip> Music;
        engine::Ref<MenuViewHighlight> Highlight;
        std::function<std::shared_ptr<Widget::IMenuModuleWidgetConfig>(const std::string&)> GetPlayButtonContentFunc;
        std::function<engine::Ref<engine::GameObject>(const std::string&)> GetHighlightContentFunc;
    };

    engine::Ref<Controls::WrappedScroller> m_IconBarScroller;
    engine::Ref<engine::GameObject> m_IconRootTemplate;
    engine::Ref<VumoCore::Depth::Layer> m_HighlightLayer;
    float m_HighlightTransitionDuration = 0.6f;
    engine::Ref<VumoTouch::TouchAreaObserver> m_HighlightTouchAreaObserver;
    engine::Ref<VumoParentsArea::ParentsAreaButtonController> m_ParentsAreaButtonController;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<VumoAudio::AudioSet> m_AudioSet;
    engine::Ref<engine::GameObject> m_AlphaBlocker;
    std::string HighlightedOptionIdentifier;

    const std::vector<MenuViewOption>& Options() const { return m_Options; }

    void InitializeOptions(const std::vector<MenuViewOptionSetupData>& options) override;
    void UpdateView() override;
    void Clear() override;
    void SetSelectedOption(const std::string& identifier, bool animated) override;
    std::string GetSelectionOption() const override { return HighlightedOptionIdentifier; }
    void ShowHighlight(const std::string& identifier, bool animated) override;
    void Show() override;
    void Hide() override;
    void OnWillTransitionIn() override;
    void OnDidTransitionIn() override {}
    void OnWillTransitionOut() override;
    void OnDidTransitionOut() override {}
    bool IsHidden() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    MenuViewOption* Find(const std::string& identifier);
    void OnIconTapped(engine::Ref<engine::GameObject> icon);
    void OnHighlightTouchUp(engine::Ref<VumoTouch::TouchArea> area, VumoTouch::TouchPtr touch);

    std::vector<MenuViewOption> m_Options;
};

} // namespace PipkinBundle::Menu::View
