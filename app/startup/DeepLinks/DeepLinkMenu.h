// What the deep links need of the home menu and of the project navigator, kept to the calls they
// make, so that those layers (above this one) plug in without the deep links knowing them:
//   IDeepLinkMenu               implemented by the home menu's controller component (found among
//                               the loaded objects); none while another scene shows.
//   IDeepLinkProjectNavigator   the project navigator that hosts the games
//                               (ProjectDeepLinkNavigator, installed at start-up).
//   PendingMenuModule           the module a menu that is not showing yet selects when it sets
//                               itself up (it clears the request when it takes it).
#pragma once

#include "app/Export.h"

#include <memory>
#include <string>

namespace PipkinBundle::App::DeepLinks {

class APP_API IDeepLinkMenu {
public:
    virtual ~IDeepLinkMenu() = default;
    virtual bool HasMenuModule(const std::string& identifier) const = 0;
    virtual void SetDefaultMenuModule(const std::string& identifier) = 0;
    virtual void NavigateToDefaultMenuModule() = 0;
};

class APP_API IDeepLinkProjectNavigator {
public:
    enum class State { Busy, Project, Content };
    virtual ~IDeepLinkProjectNavigator() = default;
    virtual State CurrentState() const = 0;
    virtual bool CanNavigateToProject() const = 0;
    virtual void NavigateToProject() = 0;
    // Whether the app hosts a module of this identifier (a link to anything else is ignored).
    virtual bool IsKnownModule(const std::string& identifier) const = 0;
};

struct APP_API PendingMenuModule {
    static bool& ForceNavigateTo();
    static std::string& ContentIdentifier();
};

// The project navigator the deep links use; null means none (links then wait in the platform).
APP_API std::shared_ptr<IDeepLinkProjectNavigator>& DeepLinkProjectNavigator();

} // namespace PipkinBundle::App::DeepLinks
