#include "accounts/flows/AccountSingleSignOnCoordinator.h"

#include "accounts/flows/AccountFlowSupport.h"
#include "accounts/flows/AccountViews.h"
#include "accounts/model/AccountModel.h"
#include "accounts/web/AccountWebServerConfig.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StoreContext.h"
#include "screens/core/StorePrefs.h"
#include "screens/core/StoreServices.h"
#include "screens/views/ActivityIndicator.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountSingleSignOnCoordinator() {
    ReferenceableViewAttribute::Mark<AccountSingleSignOnConfirmationView>();
}

namespace {

using VumoLocalization::LocalizationUtil;
} // namespace

// [SECTION] Confirmation view

void AccountSingleSignOnConfirmationView::Repaint() {
    ActionView::Repaint();
    if (m_InfoButton) {
        m_InfoButton->onClick().RemoveAllListeners();
        m_InfoButton->gameObject()->SetActive(static_cast<bool>(AboutBundlesAccountsAction));
        if (AboutBundlesAccountsAction)
            m_InfoButton->onClick().AddListener([this] { InvokeIfNotBusy(AboutBundlesAccountsAction); });
    }
}

std::optional<std::string> AccountSingleSignOnConfirmationView::GetBodyText() {
    return LocalizationUtil::GetStringFormat(BodyKey, BodyDefault, {AccountEmail});
}

void AccountSingleSignOnConfirmationView::OnDestroy() {
    ActionView::OnDestroy();
    if (m_InfoButton) m_InfoButton->onClick().RemoveAllListeners();
    AboutBundlesAccountsAction = nullptr;
}

void AccountSingleSignOnConfirmationView::ApplyTemplateFields(const nlohmann::json& fields,
                                                              const TemplateReferences& references) {
    ActionView::ApplyTemplateFields(fields, references);
    m_InfoButton = references.Component<engine::Button>(fields, "m_InfoButton");
}

void AccountSingleSignOnConfirmationView::OnAfterInstantiate(const engine::CloneMap& map) {
    ActionView::OnAfterInstantiate(map);
    map.Remap(m_InfoButton);
}

// [SECTION] Data flow

float AccountSingleSignOnDataCoordinator::RemainingBudget(float elapsedSeconds) {
    const float remaining = TimeoutInSeconds - elapsedSeconds;
    return remaining > 0 ? remaining : -1.0f;
}

void AccountSingleSignOnDataCoordinator::Fail() {
    if (ErrorAction) ErrorAction();
}

engine::Routine AccountSingleSignOnDataCoordinator::RunImpl() {
    auto self = shared_from_this();
    if (ProductLine.empty() || ClientId.empty()) {
        // The client id is a credential of the service: only whether it is there is logged.
        StoreContext::LogError("[AccountSingleSignOnDataCoordinator] Input is missing. ProductLine " + ProductLine +
                               ", ClientId " + (ClientId.empty() ? "empty" : "set"));
        Fail();
        co_return;
    }
    auto account = FlowAccountModel(StoreModel());
    if (!account) {
        Fail();
        co_return;
    }
    const std::string sharedToken = account->GetSharedToken(ProductLine).value_or("");
    StoreContext::Log("[AccountSingleSignOnDataCoordinator] Calling Single Sign On");
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    auto exchange = account->AccountSingleSignOnOperation(sharedToken, TimeoutInSeconds);
    co_await *exchange;
    if (exchange->State() != AccountOperationState::Complete) {
        StoreContext::LogError(
            std::string("[AccountSingleSignOnDataCoordinator] Single Sign On call ended with state = ") +
            ToString(exchange->State()));
        Fail();
        co_return;
    }
    StoreContext::Log("[AccountSingleSignOnDataCoordinator] Fetching Profile...");
    const float budget = RemainingBudget(static_cast<float>(engine::Time::realtimeSinceStartupAsDouble() - start));
    auto base = std::dynamic_pointer_cast<AccountWebServerConfig>(account->WebServerConfig());
    auto temporary = std::make_shared<SingleSignOnWebServerConfig>(
        base ? base->AccountApiServerUrl() : AccountWebServerConfig::ConfiguredServerUrl(),
        base ? base->ClientId() : ClientId, base ? base->Environment() : 0, exchange->AccessToken(),
        exchange->RefreshToken());
    auto profile = account->AccountFetchInfo(temporary, budget);
    co_await *profile;
    if (profile->State() != AccountOperationState::Complete) {
        StoreContext::LogError(std::string("[AccountSingleSignOnDataCoordinator] Fetch Info ended with state = ") +
                               ToString(profile->State()));
        Fail();
        co_return;
    }
    m_AccountStatus.EmailAddress = profile->EmailAddress();
    m_AccountStatus.AccessToken = exchange->AccessToken();
    m_AccountStatus.RefreshToken = exchange->RefreshToken();
    m_AccountStatus.IsValid = !m_AccountStatus.EmailAddress.empty() && !m_AccountStatus.AccessToken.empty() &&
                              !m_AccountStatus.RefreshToken.empty();
    if (CompleteAction) CompleteAction(m_AccountStatus);
}

// [SECTION] Confirmation flow

engine::Routine AccountSingleSignOnConfirmationCoordinator::RunImpl() {
    auto self = shared_from_this();
    StoreAnalytics::TrackEvent("Confirm Account Impression", {{"Context", Context()}});
    co_await CoordinatorRunner()->OpenViewAsCoroutine(ConfirmationLoader(), true, false);
}

std::shared_ptr<IViewLoader> AccountSingleSignOnConfirmationCoordinator::ConfirmationLoader() {
    auto flow = shared_from_this(); // the view keeps its flow
    auto loader = StoreFactory()->CreateViewLoader<AccountSingleSignOnConfirmationView>();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<AccountSingleSignOnConfirmationView>& view) {
        view->BackAction = [flow] { flow->OnAnswer(flow->BackAction, "Back"); };
        view->PrimaryAction = [flow] { flow->OnAnswer(flow->ContinueAction, "Continue"); };
        view->SecondaryAction = [flow] { flow->OnAnswer(flow->DifferentAccountAction, "Different Account"); };
        view->AccountEmail = flow->EmailAddress;
        view->AboutBundlesAccountsAction = [flow] { flow->RunAboutBundlesAccounts(); };
    };
    return loader;
}

void AccountSingleSignOnConfirmationCoordinator::RunAccountSingleSignOnConfirmationView() {
    CoordinatorRunner()->OpenView(ConfirmationLoader(), true, false);
}

void AccountSingleSignOnConfirmationCoordinator::OnAnswer(const engine::Action& action, const char* name) {
    if (!action) return;
    StoreAnalytics::TrackEvent("Account SSO Result", {{"Action", name}});
    action();
}

void AccountSingleSignOnConfirmationCoordinator::RunAboutBundlesAccounts() {
    // The context text is the service's own, kept as it is sent.
    StoreAnalytics::TrackEvent("Account SSO Result", {{"Context", "Welcome to Hampra"}});
    auto flow = shared_from_this();
    auto loader = StoreFactory()->CreateViewLoader<AccountAboutBundleAccountsView>();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<AccountAboutBundleAccountsView>& view) {
        view->CloseAction = [flow] { flow->RunAccountSingleSignOnConfirmationView(); };
        view->PrimaryAction = [flow] { flow->RunAccountSingleSignOnConfirmationView(); };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

// [SECTION] Outer flow

std::vector<std::string> AccountSingleSignOnCoordinator::ProductLines() {
    std::vector<std::string> lines;
    auto prefs = StorePrefs::Instance();
    if (!prefs) return lines;
    const std::string own = AccountWebServerConfig::ConfigProductLine();
    for (const auto& app : prefs->BundlesAppsPrefs().BundlesAppPrefsList())
        if (!app.ProductLine().empty() && app.ProductLine() != own) lines.push_back(app.ProductLine());
    return lines;
}

std::optional<std::string> AccountSingleSignOnCoordinator::GetProductLine() {
    auto account = FlowAccountModel(StoreModel());
    if (!account) return std::nullopt;
    for (const auto& line : ProductLines()) {
        auto token = account->GetSharedToken(line);
        if (token && !token->empty()) return line;
        StoreContext::Log("[AccountSingleSignOnCoordinator] Shared token does not exist - don't do SSO with " + line);
    }
    return std::nullopt;
}

std::string AccountSingleSignOnCoordinator::ClientId() {
    auto account = FlowAccountModel(StoreModel());
    auto config = account ? std::dynamic_pointer_cast<AccountWebServerConfig>(account->WebServerConfig()) : nullptr;
    return config ? config->ClientId() : std::string();
}

void AccountSingleSignOnCoordinator::OnFailure() {
    if (FailureAction) FailureAction();
}

engine::Routine AccountSingleSignOnCoordinator::RunImpl() {
    auto self = shared_from_this();
    const auto productLine = GetProductLine();
    if (!productLine || productLine->empty()) {
        OnFailure();
        co_return;
    }
    StoreContext::Log("[AccountSingleSignOnCoordinator] Run data coordinator with " + *productLine);
    auto runner = CoordinatorRunner();
    if (auto indicator = StoreFactory()->CreateViewLoader<ActivityIndicatorConnectingView>())
        co_await runner->OpenViewAsCoroutine(indicator, true, false);
    auto data = StoreFactory()->CreateCoordinator<AccountSingleSignOnDataCoordinator>("");
    data->ProductLine = *productLine;
    data->ClientId = ClientId();
    data->CompleteAction = [self](const AccountSingleSignOnDataCoordinator::Status& status) {
        self->OnDataCoordinatorCompleted(status);
    };
    data->ErrorAction = [self] { self->OnDataCoordinatorError(); };
    runner->RunNext(data);
}

void AccountSingleSignOnCoordinator::OnDataCoordinatorError() {
    StoreContext::LogError("[AccountSingleSignOnCoordinator] An error occured");
    OnFailure();
}

void AccountSingleSignOnCoordinator::OnDataCoordinatorCompleted(
    const AccountSingleSignOnDataCoordinator::Status& status) {
    if (!status.IsValid) {
        if (status.AccessToken.empty())
            StoreContext::LogError("[AccountSingleSignOnCoordinator] Did not get access token");
        else if (status.RefreshToken.empty())
            StoreContext::LogError("[AccountSingleSignOnCoordinator] Did not get refresh token");
        else StoreContext::LogError("[AccountSingleSignOnCoordinator] Did not get email address");
        OnFailure();
        return;
    }
    SingleSignOnStatus = status;
    StoreContext::Log("[AccountSingleSignOnCoordinator] Run confirmation coordinator");
    auto self = shared_from_this();
    auto confirmation = StoreFactory()->CreateCoordinator<AccountSingleSignOnConfirmationCoordinator>(Context());
    confirmation->EmailAddress = status.EmailAddress;
    confirmation->BackAction = [self] { self->OnFailure(); };
    confirmation->DifferentAccountAction = [self] { self->OnFailure(); };
    confirmation->ContinueAction = [self] { self->OnContinue(); };
    CoordinatorRunner()->RunNext(confirmation);
}

void AccountSingleSignOnCoordinator::OnContinue() {
    auto store = StoreServices::Get<IStoreModel>();
    auto account = FlowAccountModel(store);
    if (!account) return;
    account->AccountReplaceTokens(SingleSignOnStatus.AccessToken, SingleSignOnStatus.RefreshToken);
    // The profile read so far was another account's (or none).
    account->ClearCachedAccountData();
    auto self = shared_from_this();
    account->FetchData([self] {
        if (self->SuccessAction) self->SuccessAction();
    });
}

} // namespace VumoStore::Accounts
