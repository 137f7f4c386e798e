/*
 * Translates the hosting layer's navigator and project options into the answers the deep links
 * need. It holds no state of its own: each call looks up the current instance, which may not exist
 * yet.
 */
#include "app/startup/DeepLinks/ProjectDeepLinkNavigator.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

namespace PipkinBundle::App::DeepLinks {

using PipkinApp::Project::ProjectNavigator;
using PipkinApp::Project::ProjectNavigatorState;

IDeepLinkProjectNavigator::State ProjectDeepLinkNavigator::CurrentState() const {
    auto navigator = ProjectNavigator::ExistingInstance();
    // Busy is tested before the state, so a change in progress is not reported as Project or
    // Content.
    if (!navigator || navigator->IsBusy()) return State::Busy;
    switch (navigator->State()) {
    case ProjectNavigatorState::Project: return State::Project;
    case ProjectNavigatorState::Content: return State::Content;
    default: return State::Busy;
    }
}

bool ProjectDeepLinkNavigator::CanNavigateToProject() const {
    auto navigator = ProjectNavigator::ExistingInstance();
    return navigator && navigator->CanNavigateToProject();
}

void ProjectDeepLinkNavigator::NavigateToProject() {
    if (auto navigator = ProjectNavigator::ExistingInstance()) navigator->TryNavigateToProject();
}

bool ProjectDeepLinkNavigator::IsKnownModule(const std::string& identifier) const {
    // Has to come before the options check, which would otherwise accept an empty name.
    if (identifier.empty()) return false;
    auto options = PipkinApp::Project::ProjectOptions::CurrentProjectOptions();
    // Before the project is loaded nobody can tell: the link waits for the menu, which checks it.
    if (!options) return true;
    // The comparison is case-sensitive: for a submodule named "Wispen", the link "menu/wispen"
    // fits the action's pattern but is not known here.
    for (const auto& content : options->AllContentInfo())
        if (content && content->SubmoduleName() == identifier) return true;
    return false;
}

} // namespace PipkinBundle::App::DeepLinks
