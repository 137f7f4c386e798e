// IMenuView: the visible half of the home menu as its controller reaches it. The view owns no
// menu logic; it reports taps through its events and asks for tiles and widget configurations
// through the two functions of each option.
#pragma once

#include "menu/Export.h"

#include "menu/widget/IMenuModuleWidgetConfig.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PipkinBundle::Menu::View {

struct MenuViewOptionSetupData {
    std::string Identifier;
    engine::Ref<engine::GameObject> IconContent;
    engine::Color IconBackgroundColor;
    engine::Ref<engine::AudioClip> Music;
    std::function<std::shared_ptr<Widget::IMenuModuleWidgetConfig>(const std::string&)> GetPlayButtonContentFunc;
    std::function<engine::Ref<engine::GameObject>(const std::string&)> GetHighlightContentFunc;
};

class MENU_API IMenuView {
public:
    virtual ~IMenuView() = default;
    virtual void InitializeOptions(const std::vector<MenuViewOptionSetupData>& options) = 0;
    virtual void UpdateView() = 0;
    virtual void Clear() = 0;
    virtual void SetSelectedOption(const std::string& identifier, bool animated) = 0;
    virtual std::string GetSelectionOption() const = 0;
    virtual void ShowHighlight(const std::string& identifier, bool animated) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnWillTransitionIn() = 0;
    virtual void OnDidTransitionIn() = 0;
    virtual void OnWillTransitionOut() = 0;
    virtual void OnDidTransitionOut() = 0;
    virtual bool IsHidden() const = 0;

    engine::Event<IMenuView*, const std::string&> IconWasTapped;
    // (view, previously highlighted identifier, new identifier)
    engine::Event<IMenuView*, const std::string&, const std::string&> DidSelectOption;
    engine::Event<IMenuView*, const std::string&> HighlightWasTapped;
    engine::Event<IMenuView*> ParentsAreaWasTapped;
};

} // namespace PipkinBundle::Menu::View
