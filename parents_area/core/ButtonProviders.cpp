/*
 * Turns taps on the parents area's buttons into coordinator flows, a confirmation view, outside
 * links and stored settings. A provider hands out a closure from ClickAction, and the closure
 * looks up the node's services when it runs, so nothing is resolved while the screen is being
 * built. Flows that leave the area are given an action from ReturnTo, which reopens it on an
 * authored tab. The review button and its feature flag work through one shared preference: the
 * click sets it, and the flag reads it to switch itself off.
 */
#include "parents_area/core/ButtonProviders.h"

#include "parents_area/content/ContentModels.h"

#include "accounts/flows/AccountCreationCoordinator.h"
#include "accounts/flows/AccountRequestDeletionCoordinator.h"
#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/flows/AccountSignOutCoordinator.h"
#include "accounts/flows/SocialShareCoordinator.h"
#include "accounts/model/AccountModel.h"

#include "app/bindings/Config/ServicesConfig.h"

#include "screens/apps/AppInfoUtil.h"
#include "screens/core/AccountFlows.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/ViewLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/UrlOpener.h"

namespace VumoParentsArea {

using VumoStore::StoreAnalytics;

namespace {
// The provider is left out of the test because factory and runner are filled only from a provider
// that was found. A true Services therefore also has a usable provider, which callers rely on when
// they dereference it unchecked.
struct Services {
    engine::Ref<IStoreServicesDataProvider> provider;
    engine::Ref<VumoStore::IStoreFactory> factory;
    engine::Ref<VumoStore::ICoordinatorRunner> runner;
    explicit operator bool() const { return factory && runner; }
};
// Without a provider on the node all three references stay empty and the result tests false, so
// callers need only one check.
Services ServicesOf(engine::GameObject& go) {
    Services s;
    s.provider = go.GetComponent<IStoreServicesDataProvider>();
    if (s.provider) {
        s.factory = s.provider->StoreFactory();
        s.runner = s.provider->CoordinatorRunner();
    }
    return s;
}
// The reopening action is fetched here, while the flow is being set up, and copied into the
// closure with the tab. The closure can then run after the provider is gone; when there was no
// provider or no action it does nothing.
engine::Action ReturnTo(const engine::Ref<IStoreServicesDataProvider>& provider, const std::string& tab) {
    auto again = provider ? provider->StoreRunParentsAreaAction() : nullptr;
    return [again, tab] {
        if (again) again(tab);
    };
}
engine::Ref<VumoStore::IStoreModel> StoreModelOf(engine::GameObject& go) {
    auto provider = go.GetComponent<IStoreModelDataProvider>();
    return provider ? provider->StoreModel() : nullptr;
}
// The signed-in account's address, empty when signed out or without a model.
std::string EmailAddressOf(engine::GameObject& go) {
    auto model = StoreModelOf(go);
    auto account = model ? model->Account().As<VumoStore::Accounts::AccountModel>() : nullptr;
    // An account that is signed in but has no address also gives an empty string. The && binds
    // tighter than the ?:, so a null account takes the empty branch and is never dereferenced.
    return account && account->IsUserSignedIn() ? account->UserEmailAddress().value_or("") : std::string();
}
} // namespace

// Runs the action only after the parental gate is passed, then brings the parent back to the given
// tab. When the node has no services the gate can't be shown, so the action is not run either.
void LeaveThroughTheGate(engine::GameObject& node, engine::Action open, const std::string& returnTab) {
    auto s = ServicesOf(node);
    if (!s) return;
    auto gate = s.factory->CreateCoordinator<VumoStore::ParentalLockCoordinator>("Parents Area");
    gate->IsForced = true;
    auto back = ReturnTo(s.provider, returnTab);
    // The action is held by value because the gate finishes after this function has returned. It
    // runs before the area is reopened, and an empty action still leads back.
    gate->PassAction = [open, back] {
        if (open) open();
        back();
    };
    // Cancelling and failing both reopen the area without running the action.
    gate->CancelAction = back;
    gate->FailAction = back;
    s.runner->RunNext(gate);
}

// An authored address wins; the configured name is consulted only when that is empty. With an
// empty m_Url and "termsOfUseUrl" as the name, the result is the terms address from the services
// configuration. A name that matches none of the three leaves the address empty.
std::string UrlButtonDataProvider::Url() const {
    if (!m_HasDefinition) return {};
    std::string address = m_Url;
    if (address.empty()) {
        const auto& policies = PipkinApp::Bindings::ServicesConfig::Current().policies;
        if (m_ConfiguredUrl == "privacyPolicyUrl") address = policies.privacyPolicyUrl;
        else if (m_ConfiguredUrl == "termsOfUseUrl") address = policies.termsOfUseUrl;
        else if (m_ConfiguredUrl == "learnMoreUrl") address = policies.learnMoreUrl;
    }
    // Authored and configured addresses both pass this test, and a rejected one becomes empty, so
    // the caller checks for emptiness alone.
    return PipkinApp::Bindings::ServicesConfig::IsWebAddress(address) ? address : std::string();
}

engine::Action UrlButtonDataProvider::ClickAction() {
    return [this] {
        if (!m_HasDefinition) {
            engine::Debug::LogWarning("UrlButtonItemDataProvider on (" + gameObject()->name() +
                                      ") is missing a UrlDefinition");
            return;
        }
        // Resolved once and copied into the gate's action below, so the link opened after the gate
        // is the very one checked here.
        const std::string url = Url();
        if (url.empty()) {
            engine::Debug::LogWarning("UrlButtonItemDataProvider on (" + gameObject()->name() + ") is using (" +
                                      m_AnalyticLinkName + ") UrlDefinition which is missing a valid Url");
            return;
        }
        // Sent before the gate appears, so it counts valid taps, including those where the gate is
        // then cancelled or failed.
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentsAreaLink, {{"Link", m_AnalyticLinkName}});
        LeaveThroughTheGate(
            *gameObject(), [url] { platform::UrlOpener::OpenURL(url); }, m_ParentsAreaReturnTab);
    };
}

void UrlButtonDataProvider::ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) {
    m_ParentsAreaReturnTab = fields.value("m_ParentsAreaReturnTab", std::string());
    auto it = fields.find("m_UrlDefinition");
    // A definition counts only when it is a JSON object; null or a plain string is treated as
    // missing. The fields below are then left as they were, which does no harm because Url() and
    // the click test m_HasDefinition first.
    m_HasDefinition = it != fields.end() && it->is_object();
    if (!m_HasDefinition) return;
    m_Url = it->value("m_Url", std::string());
    m_ConfiguredUrl = it->value("m_ConfiguredUrl", std::string());
    m_AnalyticLinkName = it->value("m_AnalyticLinkName", std::string());
}

engine::Action ContactUsButtonDataProvider::ClickAction() {
    return [this] {
        // Tracked ahead of the service lookup, so a tap is counted even when the flow can't be
        // started.
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentsAreaLink, {{"Link", "Contact Us"}, {"Tab", "Hello"}});
        auto s = ServicesOf(*gameObject());
        if (!s) return;
        auto flow = s.factory->CreateCoordinator<VumoStore::AccountContactUsCoordinator>("");
        flow->CloseAction = ReturnTo(s.provider, m_ParentsAreaReturnTab);
        s.runner->RunNext(flow);
    };
}

void ContactUsButtonDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                      const VumoStore::TemplateReferences&) {
    m_ParentsAreaReturnTab = fields.value("m_ParentsAreaReturnTab", std::string());
}

engine::Action NavigateToContentButtonDataProvider::ClickAction() {
    return [this] {
        auto provider = gameObject()->GetComponent<IStoreServicesDataProvider>();
        // The node's game definition names the game; an authored identifier serves without one.
        auto definitions = gameObject()->GetComponent<IContentDefinitionDataProvider>();
        auto definition = definitions ? definitions->Definition() : std::nullopt;
        const std::string identifier = definition ? definition->m_Identifier : m_ContentIdentifier;
        // Only a node with neither a definition nor an authored identifier stops here. A
        // definition is followed even if its identifier is empty, since it takes precedence over
        // m_ContentIdentifier.
        if (!provider || (!definition && identifier.empty())) return;
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentsAreaResult,
                                   {{"Action", "Navigate to menu"}, {"Tab", "Home"}, {"Menu module", identifier}});
        // The std::any holds a std::string, so the receiver has to cast to exactly that type.
        if (auto navigate = provider->StoreNavigateToContentAction()) navigate(std::any(identifier));
    };
}

void NavigateToContentButtonDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                              const VumoStore::TemplateReferences&) {
    m_ContentIdentifier = fields.value("m_ContentIdentifier", std::string());
}

engine::Action InviteFriendsButtonDataProvider::ClickAction() {
    return [this] {
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentsAreaLink,
                                   {{"Link", "Invite Friends"}, {"Tab", "Hello"}});
        VumoStore::Accounts::SocialShareCoordinator::SocialShare(
            VumoStore::Accounts::SocialShareCoordinator::ShareNoRewardCampaign, false, nullptr, "",
            m_ShareInviteOneLinkId);
    };
}

void InviteFriendsButtonDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                          const VumoStore::TemplateReferences&) {
    // The default is the member's present value, so a template without this key keeps the built-in
    // identifier, where the return tabs above fall back to an empty string.
    m_ShareInviteOneLinkId = fields.value("m_ShareInviteOneLinkId", m_ShareInviteOneLinkId);
}

engine::Action ReviewUsButtonDataProvider::ClickAction() {
    return [this] {
        auto provider = gameObject()->GetComponent<IProjectContentModelDataProvider>();
        auto model = provider ? provider->ProjectContentModel() : nullptr;
        if (model) {
            // Written and saved before the store page is opened, so the mark does not depend on
            // the parent coming back to the app. Without a model only the mark is skipped; the
            // page still opens.
            engine::PlayerPrefs::SetInt(model->HasShownReviewUsKey(), 1);
            engine::PlayerPrefs::Save();
        } else {
            engine::Debug::LogWarning(
                "Missing IProjectContentModelDataProvider in the config in order to set the playerpref value");
        }
        platform::UrlOpener::OpenURL("market://details?id=" + VumoStore::AppInfoUtil::Identifier());
    };
}

// On until the review button has been tapped once: an unset preference reads as 0 and enables it,
// and the 1 stored by the click disables it. Without a provider it is off.
bool ReviewUsFeatureFlag::IsEnabled() {
    auto provider = gameObject()->GetComponent<IProjectContentModelDataProvider>();
    if (!provider) return false;
    auto model = provider->ProjectContentModel();
    // With a provider but no model, the key comes from a temporary project model, so the
    // preference can still be read.
    const std::string key = model ? model->HasShownReviewUsKey() : PipkinProjectContentModel().HasShownReviewUsKey();
    return engine::PlayerPrefs::GetInt(key, 0) == 0;
}

// Serves both account buttons; m_Kind picks the flow, the analytics link and the label handed on
// when the area closes.
engine::Action SettingsAccountSignInButtonDataProvider::ClickAction() {
    return [this] {
        const bool signIn = m_Kind == Kind::SignIn;
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentsAreaLink,
                                   {{"Link", signIn ? "Sign In" : "Create Account"}, {"Tab", "Account"}});
        auto s = ServicesOf(*gameObject());
        if (!s) return;
        auto back = ReturnTo(s.provider, m_ParentsAreaReturnTab);
        auto closeAndContinue = s.provider->StoreCloseAndContinueAction();
        const std::string label = signIn ? "Sign In" : "Create Account";
        engine::Action complete = [closeAndContinue, label] {
            if (closeAndContinue) closeAndContinue(label);
        };
        // The area closes after either flow: a new account is announced before it does.
        if (signIn) {
            auto flow = s.factory->CreateCoordinator<VumoStore::AccountSignInCoordinator>("Parents Area");
            // The factory is asked for the general coordinator type, so the announcement can be
            // requested only if the object turns out to be the accounts one. Otherwise the flow
            // runs without it.
            if (auto ours = std::dynamic_pointer_cast<VumoStore::Accounts::AccountSignInCoordinator>(flow))
                ours->AnnouncesCreatedAccount = true;
            flow->BackAction = back;
            flow->CompleteAction = complete;
            s.runner->RunNext(flow);
        } else {
            auto flow = s.factory->CreateCoordinator<VumoStore::AccountCreationCoordinator>("");
            if (auto ours = std::dynamic_pointer_cast<VumoStore::Accounts::AccountCreationCoordinator>(flow))
                ours->AnnouncesCreatedAccount = true;
            flow->SetContext("Parents Area");
            flow->BackAction = back;
            flow->CompleteAction = complete;
            // Clears any skip handler, leaving back and complete as the outcomes wired here.
            flow->SkipAction = nullptr;
            s.runner->RunNext(flow);
        }
    };
}

void SettingsAccountSignInButtonDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                                  const VumoStore::TemplateReferences&) {
    // A missing or non-string kind keeps the one the component already has. Any string other than
    // "CreateAccount" means sign-in.
    if (auto kind = fields.find("m_Kind"); kind != fields.end() && kind->is_string())
        m_Kind = *kind == "CreateAccount" ? Kind::CreateAccount : Kind::SignIn;
    m_ParentsAreaReturnTab = fields.value("m_ParentsAreaReturnTab", std::string());
}

// Asks for confirmation first; the account is touched only from the view's primary button, by way
// of RunSignOut.
engine::Action SettingsAccountSignOutButtonDataProvider::ClickAction() {
    return [this] {
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentsAreaLink, {{"Link", "Sign Out"}, {"Tab", "Account"}});
        auto s = ServicesOf(*gameObject());
        if (!s) return;
        auto loader = s.factory->CreateViewLoader<VumoStore::Accounts::AccountSignOutConfirmView>();
        // The confirmation can stay open after this button's node is destroyed, so its actions
        // hold the button and the runner weakly and do nothing once either is gone.
        engine::WeakRef<SettingsAccountSignOutButtonDataProvider> weak(
            SelfRef<SettingsAccountSignOutButtonDataProvider>());
        std::weak_ptr<VumoStore::ICoordinatorRunner> runnerRef = s.runner.shared();
        // The buttons are wired here because the view does not exist until the loader has loaded
        // it.
        loader->OnViewDidLoadAction =
            [weak, runnerRef](const engine::Ref<VumoStore::Accounts::AccountSignOutConfirmView>& view) {
                engine::Action keep = [runnerRef] {
                    if (auto runner = runnerRef.lock()) runner->CloseIfNotBusy();
                };
                view->CloseAction = keep;
                view->BackAction = keep;
                view->PrimaryAction = [weak, runnerRef] {
                    auto runner = runnerRef.lock();
                    if (!runner) return;
                    // Sign-out is handed to the close as its callback rather than started
                    // directly, since it needs the same runner for its own coordinator.
                    runner->CloseIfNotBusy(
                        [weak] {
                            if (auto self = weak.Lock()) self->RunSignOut();
                        },
                        false);
                };
            };
        s.runner->OpenView(loader, true, true);
    };
}

// Looks the model and services up afresh, as time has passed since the click while the parent was
// deciding.
void SettingsAccountSignOutButtonDataProvider::RunSignOut() {
    auto model = StoreModelOf(*gameObject());
    auto s = ServicesOf(*gameObject());
    if (!model || !s) return;
    auto flow = s.factory->CreateCoordinator<VumoStore::Accounts::AccountSignOutCoordinator>("");
    auto signOut = s.provider->StoreSignOutAction();
    // Captures the model and the action instead of this, so completion works even if the button
    // has gone by then. The get-started mark is set before the sign-out action runs, so that
    // action already finds it in place.
    flow->CompleteAction = [model, signOut] {
        if (auto account = model->Account()) account->SetShouldDisplayGetStarted(true);
        if (signOut) signOut();
    };
    s.runner->RunNext(flow);
}

engine::Action RequestAccountDeletionButtonDataProvider::ClickAction() {
    return [this] {
        auto s = ServicesOf(*gameObject());
        if (!s) return;
        auto flow = s.factory->CreateCoordinator<VumoStore::Accounts::AccountRequestDeletionCoordinator>("");
        flow->CloseAction = ReturnTo(s.provider, m_ParentsAreaReturnTab);
        // Empty when nobody is signed in, in which case the flow starts without a prefilled
        // address.
        flow->PrefilledEmail = EmailAddressOf(*gameObject());
        s.runner->RunNext(flow);
    };
}

void RequestAccountDeletionButtonDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                                   const VumoStore::TemplateReferences&) {
    m_ParentsAreaReturnTab = fields.value("m_ParentsAreaReturnTab", std::string());
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterButtonProviders() {
    // The && chain registers from left to right and goes on only while each call returns true, so
    // a type added here depends on those before it succeeding.
    ViewTemplate::RegisterComponent<UrlButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<ContactUsButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<NavigateToContentButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<ReviewUsButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<InviteFriendsButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<ReviewUsFeatureFlag>() &&
        ViewTemplate::RegisterComponent<SettingsAccountSignInButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<SettingsAccountCreateAccountButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<SettingsAccountSignOutButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<RequestAccountDeletionButtonDataProvider>();
}

} // namespace VumoParentsArea
