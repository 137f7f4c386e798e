// The deep links' view of the project navigator that hosts the games: what shows now (the shell's
// own scenes, a game, or a change between them), leaving a game for the home menu, and whether
// the project has a module of a name. No navigator yet (before the shell has started it) reads as
// busy and no project yet knows every name, so a link waits for the menu rather than being lost.
#pragma once

#include "app/Export.h"

#include "app/startup/DeepLinks/DeepLinkMenu.h"

#include <string>

namespace PipkinBundle::App::DeepLinks {

class APP_API ProjectDeepLinkNavigator : public IDeepLinkProjectNavigator {
public:
    State CurrentState() const override;
    bool CanNavigateToProject() const override;
    void NavigateToProject() override;
    // A module is known when the current project options hold a game of that submodule name (any
    // non-empty name while no project is loaded).
    bool IsKnownModule(const std::string& identifier) const override;
};

} // namespace PipkinBundle::App::DeepLinks
