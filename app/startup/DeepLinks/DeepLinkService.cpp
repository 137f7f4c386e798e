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

struct State {
    engine::Ref<DeepLinkService> instance;
    bool forceNavigateTo = false;
    std::string contentIdentifier;
    std::shared_ptr<IDeepLinkProjectNavigator> navigator;
};

State& S() {
    static auto* state = new State();
    return *state;
}

const bool g_Reset = PipkinApp::Bindings::BindingState::RegisterReset([] { S() = State(); });

using VumoDeepLinking::DeepLinkHandler;

// Destinations come from outside: shown short and without private values.
std::string Shown(const std::string& value) {
    return PipkinApp::Bindings::RedactPrivateText(value.size() > 200 ? value.substr(0, 200) + "..." : value, {});
}

// One step of the menu routine: select the module on the showing menu, or leave the game so that
// the menu comes up with it selected.
engine::Routine MenuRoutine() {
    auto navigator = S().navigator;
    if (!navigator) co_return;
    switch (navigator->CurrentState()) {
    case IDeepLinkProjectNavigator::State::Project:
        if (auto menu = engine::Object::FindObjectOfType<IDeepLinkMenu>()) {
            PendingMenuModule::ForceNavigateTo() = false;
            menu->SetDefaultMenuModule(PendingMenuModule::ContentIdentifier());
            menu->NavigateToDefaultMenuModule();
        }
        break;
    case IDeepLinkProjectNavigator::State::Content:
        if (navigator->CanNavigateToProject()) navigator->NavigateToProject();
        break;
    case IDeepLinkProjectNavigator::State::Busy: break;
    }
    if (auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance()) dispatcher->SetEnabled(true);
}

} // namespace

bool& PendingMenuModule::ForceNavigateTo() { return S().forceNavigateTo; }
std::string& PendingMenuModule::ContentIdentifier() { return S().contentIdentifier; }
std::shared_ptr<IDeepLinkProjectNavigator>& DeepLinkProjectNavigator() { return S().navigator; }

engine::Ref<DeepLinkService> DeepLinkService::Instance() {
    if (!S().instance) {
        auto host = engine::GameObject::Create(ObjectName);
        engine::Object::DontDestroyOnLoad(host);
        S().instance = host->AddComponent<DeepLinkService>();
        host->AddComponent<DeepLinkDevUI>();
    }
    return S().instance;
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
    engine::Debug::Log("[DeepLink] HandleNotificationDeepLink: '" + Shown(deepLink) + "'");
    DeepLinkHandler::PromotionNavigateTo() = deepLink;
    const std::string value = NavigateTo();
    if (value.empty()) return;
    Clear();
    if (!VumoDeepLinking::DeepLinkNavigator::CanNavigateTo(value))
        engine::Debug::Log("[DeepLink] No place in the app answers to '" + Shown(value) + "'; ignored.");
    RunNavigateTo(value, [this](const std::string& destination) { RequestMenuModule(destination); }, {}, {});
}

void DeepLinkService::RequestMenuModule(const std::string& destination) {
    auto navigator = S().navigator;
    if (navigator && !navigator->IsKnownModule(destination)) {
        engine::Debug::Log("[DeepLink] The app has no module '" + Shown(destination) + "'; the link is ignored.");
        return;
    }
    PendingMenuModule::ForceNavigateTo() = true;
    PendingMenuModule::ContentIdentifier() = destination;
    StartCoroutine(MenuRoutine());
}

void DeepLinkService::OnResumedWithLink() {
    const std::string value = NavigateTo();
    engine::Debug::Log("[DeepLink] Resumed with: '" + Shown(value) + "'");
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
    if (S().instance.get() == this) S().instance = nullptr;
}

} // namespace PipkinBundle::App::DeepLinks
