// DeepLinkNavigator and its actions: a destination value ("menu/Wispen") is handed to the first
// registered action whose pattern finds it; a value no action finds is dropped.
#pragma once

#include "app/Export.h"

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace VumoDeepLinking {

class IDeepLinkNavigateAction {
public:
    using RequestNavigate = std::function<void(const std::string&)>;
    using Action = std::function<void()>;
    virtual ~IDeepLinkNavigateAction() = default;
    virtual const std::regex& Test() const = 0;
    virtual void NavigateTo(const std::string& navigateToValue, const RequestNavigate& requestNavigate,
                            const Action& pauseAction, const Action& resumeAction) = 0;
};

class APP_API DeepLinkNavigator {
public:
    static void Initialize(const std::vector<std::shared_ptr<IDeepLinkNavigateAction>>& list);
    static IDeepLinkNavigateAction* GetNavigateAction(const std::string& value);
    static bool CanNavigateTo(const std::string& value) { return GetNavigateAction(value) != nullptr; }
    static void NavigateTo(const std::string& value, const IDeepLinkNavigateAction::RequestNavigate& requestNavigate,
                           const IDeepLinkNavigateAction::Action& pauseAction,
                           const IDeepLinkNavigateAction::Action& resumeAction);
    static const std::vector<std::shared_ptr<IDeepLinkNavigateAction>>& NavigateActions();
};

} // namespace VumoDeepLinking
