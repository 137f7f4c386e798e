// DeepLinkService: the shell's entry point for links. It registers the app's action, and acts on
// a waiting link when the app resumes, when a later launch hands a link over (the desktop's way
// of reopening a running app with a new link) and, until the start-up scenes read it at their
// own points, once at its first frame. A link is acted on at most once: it is cleared before it
// runs. Acting on "menu/<module>": with the menu showing, the menu selects the module; with a game
// running, the game is left and the menu comes up with the module selected. A module the app
// does not host is logged and ignored. A component of the persistent object
// "[ Deep Link Service - Singleton ]", beside its DeepLinkDevUI.
#pragma once

#include "app/Export.h"

#include "app/startup/DeepLinks/DeepLinkNavigator.h"

#include "engine/core/Component.h"

#include <string>

namespace PipkinBundle::App::DeepLinks {

// The developer page of the service's object; this build has none, so it removes itself at start.
class APP_API DeepLinkDevUI : public engine::Component {
public:
    void Start() override;
};

class APP_API DeepLinkService : public engine::Component {
public:
    static constexpr const char* ObjectName = "[ Deep Link Service - Singleton ]";

    static engine::Ref<DeepLinkService> Instance();
    static void Initialize();
    static std::string NavigateTo();
    static bool CanNavigateToDeepLink();
    static void Clear();
    static void RunNavigateTo(const std::string& value,
                              const VumoDeepLinking::IDeepLinkNavigateAction::RequestNavigate& requestNavigate,
                              const VumoDeepLinking::IDeepLinkNavigateAction::Action& pauseAction,
                              const VumoDeepLinking::IDeepLinkNavigateAction::Action& resumeAction);

    void HandleNotificationDeepLink(const std::string& deepLink);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void RequestMenuModule(const std::string& destination);
    void OnResumedWithLink();
};

} // namespace PipkinBundle::App::DeepLinks
