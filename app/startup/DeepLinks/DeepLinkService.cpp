/*
 * Turns a waiting or notified link into a request for a home-menu module. Resume, hand-over and
 * first frame go through OnResumedWithLink into HandleNotificationDeepLink, which clears the link
 * and runs the navigator; the matching action calls back into RequestMenuModule. That writes the
 * pending module into the shared ServiceState and starts MenuRoutine. If the routine cannot select
 * it at once, the request stays there for a menu to take when it sets itself up. Initialize comes
 * first, as it registers the action and creates the component.
 */
#include "app/startup/DeepLinks/DeepLinkService.h"

#include "app/bindings/internal/BindingState.h"
#include "app/bindings/internal/PrivateText.h"
#include "app/startup/DeepLinks/DeepLinkHandler.h"
#include "app/startup/DeepLinks/DeepLinkMenu.h"
#include "app/startup/DeepLinks/NavigateToContentAction.h"

#include "platform/DeeplinkHandler.h"

#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace PipkinBundle::App::DeepLinks {

namespace {

struct ServiceState {
    engine::Ref<DeepLinkService> instance;
    bool forceNavigateTo = false;
    std::string contentIdentifier;
    std::shared_ptr<IDeepLinkProjectNavigator> navigator;
};

ServiceState& Service() {
    static auto* state = new ServiceState();
    return *state;
}

// Assigns over the one state object, so references handed out earlier stay valid, but the
// instance, the pending module and the installed navigator are dropped. A navigator has to be
// installed again afterwards.
const bool g_ServiceReset = PipkinApp::Bindings::BindingState::RegisterReset([] { Service() = ServiceState(); });

using VumoDeepLinking::DeepLinkHandler;

// Destinations come from outside: shown short and without private values.
std::string ShownDestination(const std::string& value) {
    // The cut comes before the redaction: a value of 250 characters is passed on as its first 200
    // plus three dots.
    return PipkinApp::Bindings::RedactPrivateText(value.size() > 200 ? value.substr(0, 200) + "..." : value, {});
}

// One step of the menu routine: select the module on the showing menu, or leave the game so that
// the menu comes up with it selected.
engine::Routine MenuRoutine() {
    // The local copy keeps the navigator alive through this step even if the shared pointer is
    // replaced meanwhile.
    auto navigator = Service().navigator;
    if (!navigator) co_return;
    switch (navigator->CurrentState()) {
    case IDeepLinkProjectNavigator::State::Project:
        if (auto menu = engine::Object::FindObjectOfType<IDeepLinkMenu>()) {
            // Lowering the flag marks the request as taken, so a menu set up later does not select
            // it again. When no menu is found the flag stays up.
            PendingMenuModule::ForceNavigateTo() = false;
            menu->SetDefaultMenuModule(PendingMenuModule::ContentIdentifier());
            menu->NavigateToDefaultMenuModule();
        }
        break;
    case IDeepLinkProjectNavigator::State::Content:
        // The request is left pending here, for the menu that comes up once the game has been
        // left.
        if (navigator->CanNavigateToProject()) navigator->NavigateToProject();
        break;
    case IDeepLinkProjectNavigator::State::Busy: break;
    }
    // Reached from all three states, whether or not a module was selected; a missing navigator
    // skips it.
    if (auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance()) dispatcher->SetEnabled(true);
}

} // namespace

bool& PendingMenuModule::ForceNavigateTo() { return Service().forceNavigateTo; }
std::string& PendingMenuModule::ContentIdentifier() { return Service().contentIdentifier; }
std::shared_ptr<IDeepLinkProjectNavigator>& DeepLinkProjectNavigator() { return Service().navigator; }

engine::Ref<DeepLinkService> DeepLinkService::Instance() {
    if (!Service().instance) {
        auto host = engine::GameObject::Create(ObjectName);
        engine::Object::DontDestroyOnLoad(host);
        Service().instance = host->AddComponent<DeepLinkService>();
        host->AddComponent<DeepLinkDevUI>();
    }
    return Service().instance;
}

void DeepLinkDevUI::Start() { engine::Object::Destroy(SelfRef<DeepLinkDevUI>()); }

void DeepLinkService::Initialize() {
    VumoDeepLinking::DeepLinkNavigator::Initialize({std::make_shared<NavigateToContentAction>()});
    (void)Instance();
}

std::string DeepLinkService::NavigateTo() { return DeepLinkHandler::NavigateTo(); }
bool DeepLinkService::CanNavigateToDeepLink() { return !NavigateTo().empty(); }
void DeepLinkService::Clear() { DeepLinkHandler::Clear(); }

void DeepLinkService::RunNavigateTo(const std::string& value,
                                    const VumoDeepLinking::IDeepLinkNavigateAction::RequestNavigate& requestNavigate,
                                    const VumoDeepLinking::IDeepLinkNavigateAction::Action& pauseAction,
                                    const VumoDeepLinking::IDeepLinkNavigateAction::Action& resumeAction) {
    VumoDeepLinking::DeepLinkNavigator::NavigateTo(value, requestNavigate, pauseAction, resumeAction);
}

void DeepLinkService::HandleNotificationDeepLink(const std::string& deepLink) {
    engine::Debug::Log("[DeepLink] HandleNotificationDeepLink: '" + ShownDestination(deepLink) + "'");
    // Stored, then read back through the handler, so a destination in the launch URL wins over
    // this one.
    DeepLinkHandler::PromotionNavigateTo() = deepLink;
    const std::string value = NavigateTo();
    if (value.empty()) return;
    Clear();
    // This test only adds the log line: RunNavigateTo finds no action for such a value either and
    // does nothing.
    if (!VumoDeepLinking::DeepLinkNavigator::CanNavigateTo(value))
        engine::Debug::Log("[DeepLink] No place in the app answers to '" + ShownDestination(value) + "'; ignored.");
    RunNavigateTo(value, [this](const std::string& destination) { RequestMenuModule(destination); }, {}, {});
}

void DeepLinkService::RequestMenuModule(const std::string& destination) {
    auto navigator = Service().navigator;
    // With no navigator the name cannot be checked, so the request is still stored for a menu to
    // take.
    if (navigator && !navigator->IsKnownModule(destination)) {
        engine::Debug::Log("[DeepLink] The app has no module '" + ShownDestination(destination) +
                           "'; the link is ignored.");
        return;
    }
    // The menu selects it now if it shows, or when it next comes up (past the title, say).
    engine::Debug::Log("[DeepLink] The menu is to show module " + ShownDestination(destination));
    // Both are set before the routine starts, because it reads them. A second link that arrives
    // before the first is taken replaces it.
    PendingMenuModule::ForceNavigateTo() = true;
    PendingMenuModule::ContentIdentifier() = destination;
    StartCoroutine(MenuRoutine());
}

void DeepLinkService::OnResumedWithLink() {
    const std::string value = NavigateTo();
    engine::Debug::Log("[DeepLink] Resumed with: '" + ShownDestination(value) + "'");
    HandleNotificationDeepLink(value);
}

void DeepLinkService::Start() {
    if (!DeepLinkHandler::Url().empty()) OnResumedWithLink();
}

void DeepLinkService::Update() {
    if (platform::vumodeeplinkhandler::DeeplinkHandlerActivity::ReceiveHandedOver()) OnResumedWithLink();
}

void DeepLinkService::OnApplicationPause(bool paused) {
    if (!paused) OnResumedWithLink();
}

void DeepLinkService::OnDestroy() {
    // Only the registered component empties the reference, so destroying another one leaves it in
    // place.
    if (Service().instance.get() == this) Service().instance = nullptr;
}

} // namespace PipkinBundle::App::DeepLinks
