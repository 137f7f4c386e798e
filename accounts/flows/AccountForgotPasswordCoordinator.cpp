/*
 * Sends a password reset request for an address that is already known, and moves between a
 * connecting screen, a notice and retry screens according to the answer. RunResetPassword stores
 * the address and queues Reset on the runner; Reset does the waiting and calls the On... hooks,
 * which open the next screen. EmailAddress links the rounds: the retry screens send it again and
 * the notice displays it. The actions given to the screens hold a shared pointer to the
 * coordinator, so it must itself be owned by a shared_ptr before it runs.
 */
#include "accounts/flows/AccountForgotPasswordCoordinator.h"
#include "accounts/flows/FlowViewOpeners.h"

#include "accounts/flows/AccountFlowSupport.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StoreContext.h"
#include "screens/text/LocalizedTextComponent.h"
#include "screens/views/ActivityIndicator.h"
#include "screens/views/ErrorViews.h"

#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Localization/LocalizedStringDefinition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountForgotPasswordCoordinator() { ReferenceableViewAttribute::Mark<AccountCheckEmailView>(); }

void AccountCheckEmailView::ApplyLocalization() {
    ActionView::ApplyLocalization();
    auto body = BodyText();
    // The component is looked up once per view; while there is no body, the next call tries again.
    // A body without the component also counts as looked up, so the search is not repeated for it.
    if (!m_LookedUp && body) {
        m_LocalizedText = body->GetComponent<LocalizedTextComponent>();
        m_LookedUp = true;
    }
    if (!body || !m_LocalizedText) return;
    const auto& definition = m_LocalizedText->LocalizedStringDefinition();
    if (!definition) return;
    // The view fills this text itself: the component's own fill would drop the address.
    m_LocalizedText->SetMode(LocalizedTextComponent::ExecutionMode::Manual);
    m_LocalizedText->SetText(VumoLocalization::LocalizationUtil::GetStringFormat(
        definition->Key(), definition->DefaultValue(), {AccountEmail}));
}

void AccountForgotPasswordCoordinator::RunResetPassword(const std::string& emailAddress) {
    // On a retry emailAddress refers to EmailAddress itself, so this assigns the string to itself
    // and the address stays as it was.
    EmailAddress = emailAddress;
    // The routine gets its own owner of the flow and its own copy of the address, since it can go
    // on after this call has returned. Without a runner the address is stored and nothing is sent.
    if (auto runner = CoordinatorRunner()) runner->RunNext(Reset(shared_from_this(), emailAddress));
}

engine::Routine AccountForgotPasswordCoordinator::RunImpl() {
    if (!IsValidEmailAddress(PrefilledEmailAddress)) {
        StoreContext::LogWarning("[AccountForgotPasswordCoordinator] PrefilledEmailAddress must be set.");
        OnBack();
        co_return;
    }
    RunResetPassword(PrefilledEmailAddress);
}

std::shared_ptr<IViewLoader> AccountForgotPasswordCoordinator::CreateActivityIndicator() {
    return StoreFactory()->CreateViewLoader<ActivityIndicatorConnectingView>();
}

void AccountForgotPasswordCoordinator::OnBack() {
    if (BackAction) BackAction();
}

void AccountForgotPasswordCoordinator::OnSuccess() {
    auto loader = StoreFactory()->CreateViewLoader<AccountCheckEmailView>();
    auto flow = shared_from_this(); // the views keep their flow
    const std::string address = EmailAddress;
    // The view is filled in when it has loaded, so address is a copy taken now: a later
    // RunResetPassword can change EmailAddress without altering what this notice names.
    loader->OnViewDidLoadAction = [flow, address](const engine::Ref<AccountCheckEmailView>& view) {
        view->AccountEmail = address;
        auto back = [flow] {
            if (auto self = flow) self->OnBack();
        };
        view->BackAction = back;
        view->PrimaryAction = back;
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

template <class T>
void AccountForgotPasswordCoordinator::OpenRetryView() {
    auto flow = shared_from_this(); // the screen keeps its flow
    OpenRetryScreen<T>(
        StoreFactory(), CoordinatorRunner(), [flow] { flow->RetryResetPassword(); }, [flow] { flow->Back(); });
}

void AccountForgotPasswordCoordinator::OnTroubleConnectingError() { OpenRetryView<ErrorTroubleConnectingView>(); }

void AccountForgotPasswordCoordinator::OnNoInternetError() { OpenRetryView<ErrorNoInternetRetryView>(); }

engine::Routine AccountForgotPasswordCoordinator::Reset(std::shared_ptr<void> keepAlive, std::string emailAddress) {
    auto self = shared_from_this();
    auto runner = CoordinatorRunner();
    if (auto indicator = CreateActivityIndicator()) co_await runner->OpenViewAsCoroutine(indicator, true, false);
    auto reachability = StoreModel()->CheckInternetReachability();
    if (reachability) co_await *reachability;
    // A missing check counts as no connection, the same as a check that answers unreachable.
    if (!reachability || !reachability->IsReachable()) {
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountResetPasswordResult,
                                   {{"Action", "ErrorScreen"}, {"Error", "No Internet"}});
        OnNoInternetError();
        co_return;
    }
    auto model = FlowAccountModel(StoreModel());
    if (!model) co_return;
    auto operation = model->AccountResetPassword(emailAddress);
    co_await *operation;
    if (operation->State() == AccountOperationState::Complete) {
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountResetPasswordResult, {{"Action", "Success"}});
        OnSuccess();
        co_return;
    }
    // Every state other than Complete lands here and leads to the trouble-connecting screen.
    VumoCore::Analytics::EventInfo info{{"Action", "ErrorScreen"}};
    AddRequestFailure(info, *operation);
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountResetPasswordResult, info);
    OnTroubleConnectingError();
}

} // namespace VumoStore::Accounts
