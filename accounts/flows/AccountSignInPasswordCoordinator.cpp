#include "accounts/flows/AccountSignInPasswordCoordinator.h"
#include "accounts/flows/FlowViewOpeners.h"

#include "accounts/flows/AccountContactUsCoordinator.h"
#include "accounts/flows/AccountFlowSupport.h"
#include "accounts/flows/AccountForgotPasswordCoordinator.h"
#include "accounts/flows/AccountSignInOneTimePasscodeCoordinator.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StorePrefs.h"
#include "screens/views/ActivityIndicator.h"
#include "screens/views/ErrorViews.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountSignInPasswordCoordinator() {
    ReferenceableViewAttribute::Mark<AccountSignInPasswordView>();
    ReferenceableViewAttribute::Mark<ErrorAccountSignInMissingPasswordView>();
    ReferenceableViewAttribute::Mark<ErrorAccountSignInInvalidPasswordView>();
}

namespace {

void Bind(AbstractAccountFormView& view, const engine::Ref<engine::Button>& button, const engine::Action* action,
          bool hideWithout = false) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    if (hideWithout) button->gameObject()->SetActive(action && *action);
    if (!action) return;
    button->onClick().AddListener([&view, action] {
        view.InvokeIfNotBusy([action] {
            if (*action) (*action)();
        });
    });
}
} // namespace

// [SECTION] Form

void AccountSignInPasswordView::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractAccountFormView::OnAfterInstantiate(map);
    for (auto* b :
         {&BackButtonRef, &CloseButtonRef, &SignInButton, &InfoButton, &ResetPasswordButton, &UseSignInCodeButton})
        map.Remap(*b);
    map.Remap(PasswordNode);
}

void AccountSignInPasswordView::ApplyTemplateFields(const nlohmann::json& fields,
                                                    const TemplateReferences& references) {
    AbstractAccountFormView::ApplyTemplateFields(fields, references);
    BackButtonRef = references.Component<engine::Button>(fields, "m_BackButton");
    CloseButtonRef = references.Component<engine::Button>(fields, "m_CloseButton");
    SignInButton = references.Component<engine::Button>(fields, "m_SignInButton");
    InfoButton = references.Component<engine::Button>(fields, "m_InfoButton");
    ResetPasswordButton = references.Component<engine::Button>(fields, "m_ResetPasswordButton");
    UseSignInCodeButton = references.Component<engine::Button>(fields, "m_UseSignInCodeButton");
    PasswordNode = TemplateNode(fields, "m_PasswordInput", references);
}

std::string AccountSignInPasswordView::Password() const {
    auto input = PasswordInput();
    return FieldText(input);
}

bool AccountSignInPasswordView::ForcePasswordInputValidation() {
    auto input = PasswordInput();
    const bool failed = input && FieldText(input).empty();
    if (input) ShowFieldValidation(input, !failed);
    return failed;
}

void AccountSignInPasswordView::Repaint() {
    AbstractAccountFormView::Repaint();
    if (!PrefilledPassword.empty()) {
        if (auto input = PasswordInput()) SetFieldText(input, PrefilledPassword);
        PrefilledPassword.clear();
    }
    Bind(*this, BackButtonRef, &BackAction);
    Bind(*this, CloseButtonRef, &CloseAction);
    Bind(*this, SignInButton, &SignInAction);
    Bind(*this, InfoButton, &AboutBundlesAccountsAction);
    Bind(*this, ResetPasswordButton, &ResetPasswordAction);
    Bind(*this, UseSignInCodeButton, &UseOneTimePasscodeAction, true);
}

void AccountSignInPasswordView::OnDestroy() {
    for (auto& b : {BackButtonRef, CloseButtonRef, SignInButton, InfoButton, ResetPasswordButton, UseSignInCodeButton})
        if (b) {
            b->onClick().RemoveAllListeners();
            b->gameObject()->SetActive(false);
        }
    CloseAction = SignInAction = AboutBundlesAccountsAction = UseOneTimePasscodeAction = nullptr;
    AbstractAccountFormView::OnDestroy();
}

// [SECTION] Flow

int AccountSignInPasswordCoordinator::MaxPasswordAttempts() const {
    auto prefs = StorePrefs::Instance();
    if (!prefs) return 5;
    const auto& values = prefs->Account().Values();
    auto it = values.find("m_MaxSignInTroubleConnectingErrorsCount");
    return it != values.end() && it->is_number_integer() ? it->get<int>() : 5;
}

engine::Routine AccountSignInPasswordCoordinator::RunImpl() {
    RunSignInForm();
    co_return;
}

void AccountSignInPasswordCoordinator::RunSignInForm(engine::Action onViewLoadedAction) {
    auto loader = StoreFactory()->CreateViewLoader<AccountSignInPasswordView>();
    auto flow = shared_from_this(); // the views keep their flow
    loader->OnViewDidLoadAction = [flow, onViewLoadedAction](const engine::Ref<AccountSignInPasswordView>& view) {
        // The view's own actions hold it only weakly: a view keeping itself would never be freed.
        engine::WeakRef<AccountSignInPasswordView> weakForm = view;
        auto collect = [flow, weakForm] {
            if (auto form = weakForm.Lock()) flow->CollectAccountFormResult(*form);
        };
        if (flow->BackAction)
            view->BackAction = [flow, collect] {
                collect();
                flow->OnSignInFormBack();
            };
        view->SignInAction = [flow, collect] {
            collect();
            flow->RunSignInOperation();
        };
        view->AboutBundlesAccountsAction = [flow, collect] {
            collect();
            flow->RunAboutBundlesAccounts();
        };
        view->ResetPasswordAction = [flow, collect] {
            collect();
            flow->OnSignInFormResetPassword();
        };
        auto model = FlowAccountModel(flow->StoreModel());
        if (!model || !model->IsSignInWithOneTimePasscodeRetryDisabled)
            view->UseOneTimePasscodeAction = [flow, collect] {
                collect();
                flow->OnSignInFormUseOneTimePasscode();
            };
        if (flow->EnteredInvalidPasswordDuringSignIn) {
            view->PrefilledPassword = flow->Password;
            view->ForcePasswordInputValidation();
            flow->EnteredInvalidPasswordDuringSignIn = false;
        }
        if (onViewLoadedAction) onViewLoadedAction();
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void AccountSignInPasswordCoordinator::RunSignInOperation() {
    CoordinatorRunner()->RunNext(RunSignInOperationImpl(shared_from_this(), EmailAddress, Password));
}

void AccountSignInPasswordCoordinator::OnSignInFormBack() {
    if (BackAction) BackAction();
}

void AccountSignInPasswordCoordinator::OnComplete() {
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountPasswordSignInResult,
                               {{"Context", Context()}, {"Action", "Success"}});
    if (CompleteAction) CompleteAction();
}

template <class T>
void AccountSignInPasswordCoordinator::OpenErrorAsOverlay() {
    OpenClosingOverlay<T>(StoreFactory(), CoordinatorRunner(), shared_from_this());
}

template <class T>
void AccountSignInPasswordCoordinator::OpenRetryView() {
    auto flow = shared_from_this(); // the screen keeps its flow
    OpenRetryScreen<T>(
        StoreFactory(), CoordinatorRunner(), [flow] { flow->RunSignInOperation(); }, [flow] { flow->RunSignInForm(); });
}

void AccountSignInPasswordCoordinator::OnPasswordMissingOverlayError() {
    OpenErrorAsOverlay<ErrorAccountSignInMissingPasswordView>();
}
void AccountSignInPasswordCoordinator::OnNoInternetError() { OpenRetryView<ErrorNoInternetRetryView>(); }
void AccountSignInPasswordCoordinator::OnTroubleConnectingError() { OpenRetryView<ErrorTroubleConnectingView>(); }

void AccountSignInPasswordCoordinator::OnInvalidPassword() {
    EnteredInvalidPasswordDuringSignIn = true;
    ++m_PasswordAttemptsCount;
    auto flow = shared_from_this();
    if (MaxPasswordAttempts() > 0 && m_PasswordAttemptsCount >= MaxPasswordAttempts()) {
        m_PasswordAttemptsCount = 0;
        RunSignInForm([flow] { flow->OnTooManyAttempts(); });
    } else {
        RunSignInForm([flow] { flow->OpenErrorAsOverlay<ErrorAccountSignInInvalidPasswordView>(); });
    }
}

void AccountSignInPasswordCoordinator::OnTooManyAttempts() {
    auto loader = StoreFactory()->CreateViewLoader<ErrorContactUsView>();
    auto flow = shared_from_this();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<ErrorContactUsView>& view) {
        view->CloseAction = [flow] { flow->CoordinatorRunner()->CloseIfNotBusy(); };
        view->PrimaryAction = [flow] {
            flow->CoordinatorRunner()->CloseIfNotBusy([flow] { flow->OnContactUs(); }, false);
        };
    };
    CoordinatorRunner()->OpenView(loader, true, true);
}

void AccountSignInPasswordCoordinator::OnContactUs() {
    auto contact = StoreFactory()->CreateCoordinator<AccountContactUsCoordinator>("");
    auto flow = shared_from_this();
    contact->CloseAction = [flow] { flow->RunSignInForm(); };
    contact->ForceOpenView = AccountContactUsForm::ForceOpenView::Form;
    contact->ForceOpenIssueType = AccountContactUsForm::IssueType::AccountOrSubscription;
    CoordinatorRunner()->RunNext(contact);
}

void AccountSignInPasswordCoordinator::RunAboutBundlesAccounts() {
    auto loader = StoreFactory()->CreateViewLoader<AccountAboutBundleAccountsView>();
    auto flow = shared_from_this();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<AccountAboutBundleAccountsView>& view) {
        view->CloseAction = [flow] { flow->RunSignInForm(); };
        view->PrimaryAction = [flow] { flow->RunSignInForm(); };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void AccountSignInPasswordCoordinator::OnSignInFormResetPassword() {
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountSignInResult,
                               {{"Context", Context()}, {"Action", "Forgot Password"}});
    auto reset = StoreFactory()->CreateCoordinator<AccountForgotPasswordCoordinator>("Sign In");
    auto flow = shared_from_this();
    reset->PrefilledEmailAddress = EmailAddress;
    reset->BackAction = [flow] { flow->RunSignInForm(); };
    CoordinatorRunner()->RunNext(reset);
}

void AccountSignInPasswordCoordinator::OnSignInFormUseOneTimePasscode() {
    auto passcode = StoreFactory()->CreateCoordinator<AccountSignInOneTimePasscodeCoordinator>(Context());
    auto flow = shared_from_this();
    passcode->EmailAddress = EmailAddress;
    passcode->BackAction = [flow] { flow->OnSignInFormBack(); };
    passcode->CompleteAction = [flow] { flow->OnComplete(); };
    CoordinatorRunner()->RunNext(passcode);
}

engine::Routine AccountSignInPasswordCoordinator::RunSignInOperationImpl(std::shared_ptr<void> keepAlive,
                                                                         std::string emailAddress,
                                                                         std::string password) {
    auto self = shared_from_this();
    auto runner = CoordinatorRunner();
    if (password.empty()) {
        OnPasswordMissingOverlayError();
        co_return;
    }
    if (auto indicator = StoreFactory()->CreateViewLoader<ActivityIndicatorConnectingView>())
        co_await runner->OpenViewAsCoroutine(indicator, true, false);
    auto reachability = StoreModel()->CheckInternetReachability();
    if (reachability) co_await *reachability;
    if (!reachability || !reachability->IsReachable()) {
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountPasswordSignInResult,
                                   {{"Context", Context()}, {"Action", "ErrorScreen"}, {"Error", "No Internet"}});
        OnNoInternetError();
        co_return;
    }
    auto model = FlowAccountModel(StoreModel());
    if (!model) co_return;
    auto operation = model->AccountSignIn(emailAddress, password, AccountSignInOperationAuthType::Password);
    co_await *operation;
    if (operation->State() == AccountOperationState::Complete) {
        model->SetIsAccountCreationInProgress(false);
        model->SetUserEmailAddress(emailAddress);
        OnComplete();
        co_return;
    }
    VumoCore::Analytics::EventInfo info{{"Context", Context()}, {"Action", "ErrorScreen"}};
    AddRequestFailure(info, *operation);
    info["Request Error"] = SignInRequestErrorName(operation->RequestError);
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountPasswordSignInResult, info);
    const bool rejected = operation->State() == AccountOperationState::Error &&
                          operation->Error() == AccountOperationError::RequestError &&
                          (operation->RequestError == AccountSignInOperationError::WrongInformation ||
                           operation->RequestError == AccountSignInOperationError::InputValidationError);
    if (rejected) OnInvalidPassword();
    else OnTroubleConnectingError();
}

} // namespace VumoStore::Accounts
