// The stand-ins that let a link select a game before the home menu and the game hosting exist:
//   InterimMenuStandIn           the nine games by module name; selecting one names it in a line
//                                at the top of the screen ("Ghost house") and in the log.
//   InterimProjectNavigator      the shell's own scene is always what shows; it knows the nine
//                                module names.
// The home menu's controller and the project navigator replace them.
#pragma once

#include "app/startup/DeepLinks/DeepLinkMenu.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Text;
}

namespace PipkinBundle::App::DeepLinks {

// The nine games: module name and the title the stand-in shows.
const std::vector<std::pair<std::string, std::string>>& InterimModules();

class InterimMenuStandIn : public engine::Component, public IDeepLinkMenu {
public:
    engine::Ref<engine::Text> Label;

    bool HasMenuModule(const std::string& identifier) const override;
    void SetDefaultMenuModule(const std::string& identifier) override { m_Default = identifier; }
    void NavigateToDefaultMenuModule() override;
    void Start() override;
    const std::string& SelectedModule() const { return m_Selected; }

private:
    std::string m_Default;
    std::string m_Selected;
};

class InterimProjectNavigator : public IDeepLinkProjectNavigator {
public:
    State CurrentState() const override { return State::Project; }
    bool CanNavigateToProject() const override { return false; }
    void NavigateToProject() override {}
    bool IsKnownModule(const std::string& identifier) const override;
};

// Adds the stand-in menu's line under `sceneRoot`.
engine::Ref<InterimMenuStandIn> AddInterimMenuStandIn(const engine::Ref<engine::Transform>& sceneRoot);

} // namespace PipkinBundle::App::DeepLinks
