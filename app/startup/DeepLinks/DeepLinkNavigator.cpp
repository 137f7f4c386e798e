/*
 * Keeps one shared list of link actions and gives a destination to the first one whose pattern is
 * found in it. Initialize has to run before a lookup can succeed; until then, and after a bindings
 * reset, values are dropped.
 */
#include "app/startup/DeepLinks/DeepLinkNavigator.h"

#include "app/bindings/internal/BindingState.h"

namespace VumoDeepLinking {

namespace {
std::vector<std::shared_ptr<IDeepLinkNavigateAction>>& Actions() {
    static auto* actions = new std::vector<std::shared_ptr<IDeepLinkNavigateAction>>();
    return *actions;
}
const bool g_ActionsReset = PipkinApp::Bindings::BindingState::RegisterReset([] { Actions().clear(); });
} // namespace

// Replaces the whole list. Null entries are left out, so the lookup can dereference what it finds
// there.
void DeepLinkNavigator::Initialize(const std::vector<std::shared_ptr<IDeepLinkNavigateAction>>& list) {
    Actions().clear();
    for (const auto& action : list)
        if (action) Actions().push_back(action);
}

// List order decides when several patterns match. The list owns the returned action, so the
// pointer must not be kept past the next Initialize or reset.
IDeepLinkNavigateAction* DeepLinkNavigator::GetNavigateAction(const std::string& value) {
    if (value.empty()) return nullptr;
    for (const auto& action : Actions())
        if (std::regex_search(value, action->Test())) return action.get();
    return nullptr;
}

void DeepLinkNavigator::NavigateTo(const std::string& value,
                                   const IDeepLinkNavigateAction::RequestNavigate& requestNavigate,
                                   const IDeepLinkNavigateAction::Action& pauseAction,
                                   const IDeepLinkNavigateAction::Action& resumeAction) {
    if (auto* action = GetNavigateAction(value)) action->NavigateTo(value, requestNavigate, pauseAction, resumeAction);
}

const std::vector<std::shared_ptr<IDeepLinkNavigateAction>>& DeepLinkNavigator::NavigateActions() { return Actions(); }

} // namespace VumoDeepLinking
