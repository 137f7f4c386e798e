/*
 * Takes a grown-up from an e-mail form to a signed-in account by one-time passcode or by password.
 * RunImpl asks the account service again and opens either the form or the unavailable screen. The
 * actions this flow puts on the form collect its input before moving on, and EmailAddress then
 * refills the form when it is reopened and is passed to the sign-in steps. OnSignIn picks the
 * passcode or the password route from a flag on the account model. Both routes end in OnSignedIn,
 * which tracks the success and calls CompleteAction.
 */
#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/flows/FlowViewOpeners.h"

#include "accounts/flows/AccountContactUsCoordinator.h"
#include "accounts/flows/AccountCreationCoordinator.h"
#include "accounts/flows/AccountFlowSupport.h"
#include "accounts/flows/AccountSignInOneTimePasscodeCoordinator.h"
#include "accounts/flows/AccountSignInPasswordCoordinator.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountSignInCoordinator() {
    ReferenceableViewAttribute::Mark<AccountSignInEmailView>();
    ReferenceableViewAttribute::Mark<AccountAboutMopsleAccountsView>(true);
}

void AccountSignInEmailView::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractAccountFormView::OnAfterInstantiate(map);
    map.Remap(CreateAccountSpacer);
    map.Remap(EmailNode);
    // Walks over pointers to the fields because Remap has to change the fields themselves; a
    // braced list of the references would hold copies, and the clone would keep the old ones.
    for (auto* b :
         {&CreateAccountButton, &BackButtonRef, &CloseButtonRef, &SignInButton, &InfoButton, &GotMopsleAccountButton})
        map.Remap(*b);
}

void AccountSignInEmailView::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    AbstractAccountFormView::ApplyTemplateFields(fields, references);
    CreateAccountSpacer = TemplateNode(fields, "m_CreateAccountSpacer", references);
    EmailNode = TemplateNode(fields, "m_EmailInput", references);
    CreateAccountButton = references.Component<engine::Button>(fields, "m_CreateAccountButton");
    BackButtonRef = references.Component<engine::Button>(fields, "m_BackButton");
    CloseButtonRef = references.Component<engine::Button>(fields, "m_CloseButton");
    SignInButton = references.Component<engine::Button>(fields, "m_SignInButton");
    InfoButton = references.Component<engine::Button>(fields, "m_InfoButton");
    GotMopsleAccountButton = references.Component<engine::Button>(fields, "m_GotMopsleAccountButton");
}

std::string AccountSignInEmailView::EmailAddress() const {
    auto input = EmailInput();
    return FieldText(input);
}

void AccountSignInEmailView::OnWillAppear(bool animated) {
    // Set ahead of the base call both here and in Repaint, so that the base finds the flag in
    // place whichever of the two runs first.
    if (!BackAction) DisableTopLeftButton = true;
    AbstractAccountFormView::OnWillAppear(animated);
}

void AccountSignInEmailView::Repaint() {
    if (!BackAction) DisableTopLeftButton = true;
    AbstractAccountFormView::Repaint();
    if (!PrefilledEmail.empty()) {
        if (auto input = EmailInput()) SetFieldText(input, PrefilledEmail);
        // The address is used once. Left in place, it would overwrite whatever was typed since,
        // each time the view is painted again.
        PrefilledEmail.clear();
    }
    // Gives a button a single listener however often Repaint runs, and passes the tap through
    // InvokeIfNotBusy. The closures below test their action at the tap, so an action that is set
    // or cleared after the painting still counts.
    auto bind = [this](const engine::Ref<engine::Button>& button, std::function<void()> run) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this, run] { InvokeIfNotBusy(run); });
    };
    bind(BackButtonRef, [this] {
        if (BackAction) BackAction();
    });
    bind(CloseButtonRef, [this] {
        if (CloseAction) CloseAction();
    });
    bind(CreateAccountButton, [this] {
        if (CreateAccountAction) CreateAccountAction();
    });
    bind(SignInButton, [this] {
        auto input = EmailInput();
        // Only marks the field and does not stop the sign-in. On the passcode route
        // CheckAndRequest tests the address again and opens the matching overlay.
        if (input && !IsValidEmailAddress(FieldText(input))) ShowFieldValidation(input, false);
        if (SignInAction) SignInAction();
    });
    bind(InfoButton, [this] {
        if (AboutBundlesAccountsAction) AboutBundlesAccountsAction();
    });
    bind(GotMopsleAccountButton, [this] {
        if (AboutMopsleAccountsAction) AboutMopsleAccountsAction();
    });
    // The spacer fills in only when account creation is not offered. This flow sets
    // CreateAccountAction on its form before it is used, so there the spacer stays hidden.
    if (CreateAccountSpacer) CreateAccountSpacer->SetActive(!CreateAccountAction);
}

void AccountSignInEmailView::OnDestroy() {
    for (auto& b :
         {CreateAccountButton, BackButtonRef, CloseButtonRef, SignInButton, InfoButton, GotMopsleAccountButton})
        if (b) {
            b->onClick().RemoveAllListeners();
            b->gameObject()->SetActive(false);
        }
    // These closures own the flow through shared pointers, so clearing them lets it be freed once
    // nothing else holds it.
    CloseAction = SignInAction = CreateAccountAction = AboutBundlesAccountsAction = AboutMopsleAccountsAction = nullptr;
    BackAction = nullptr;
    AbstractAccountFormView::OnDestroy();
}

// [SECTION] Flow

void AccountSignInCoordinator::Install(IStoreFactory& factory) {
    // Both classes share a name: the first is the screen layer's type that callers ask the factory
    // for, the second is the one in this namespace that they then receive.
    factory.Register<VumoStore::AccountSignInCoordinator, AccountSignInCoordinator>();
}

engine::Routine AccountSignInCoordinator::RunImpl() {
    auto keepAlive = shared_from_this(); // while the service is asked again
    auto model = FlowAccountModel(StoreModel());
    auto config = model ? model->WebServerConfig() : nullptr;
    // Awaited before IsAvailable is asked, so that the choice below rests on the new answer and
    // not on an earlier one.
    co_await AccountServiceStatus::Recheck(config);
    if (!AccountServiceStatus::IsAvailable(config.get())) {
        OpenAccountsUnavailable(StoreFactory(), CoordinatorRunner(), BackAction);
        co_return;
    }
    RunSignInEmailView(nullptr);
}

void AccountSignInCoordinator::OnBack() {
    if (BackAction) BackAction();
}

void AccountSignInCoordinator::OnComplete() {
    if (CompleteAction) CompleteAction();
}

void AccountSignInCoordinator::OnCreateAccount() {
    if (CreateAccountAction) CreateAccountAction();
    else RunAccountCreationCoordinator();
}

// Builds a new form on each call, and the ways back from the other screens lead here. What was
// typed survives in the flow and not in the old view, which is why the actions below collect
// first.
void AccountSignInCoordinator::RunSignInEmailView(engine::Action onViewLoadedAction) {
    auto loader = StoreFactory()->CreateViewLoader<AccountSignInEmailView>();
    auto flow = shared_from_this(); // the views keep their flow
    loader->OnViewDidLoadAction = [flow, onViewLoadedAction](const engine::Ref<AccountSignInEmailView>& view) {
        // The view's own actions hold it only weakly: a view keeping itself would never be freed.
        engine::WeakRef<AccountSignInEmailView> weakForm = view;
        auto collect = [flow, weakForm] {
            // If the form has already gone, collecting is skipped and the flow carries on with the
            // address it last had.
            if (auto form = weakForm.Lock()) flow->CollectSignInEmailViewUserInput(*form);
        };
        view->PrefilledEmail = flow->EmailAddress;
        // Left unset when the flow has no way back, because the view takes a missing BackAction as
        // the sign to disable its top-left button.
        if (flow->BackAction)
            view->BackAction = [flow, collect] {
                collect();
                flow->OnBack();
            };
        view->SignInAction = [flow, collect] {
            collect();
            flow->OnSignIn();
        };
        view->CreateAccountAction = [flow, collect] {
            collect();
            flow->OnCreateAccount();
        };
        view->AboutBundlesAccountsAction = [flow, collect] {
            collect();
            flow->RunAccountAboutBundleAccountsView();
        };
        view->AboutMopsleAccountsAction = [flow, collect] {
            collect();
            flow->RunAboutMopsleAccountsView();
        };
        // Runs last, when the view already has its address and its actions.
        if (onViewLoadedAction) onViewLoadedAction();
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void AccountSignInCoordinator::OnSignIn() {
    auto model = FlowAccountModel(StoreModel());
    // The flag belongs to the account model, so it can outlast this flow. Without a model the
    // passcode route is taken.
    if (model && model->IsSignInWithOneTimePasscodeRetryDisabled) RunSignInPasswordCoordinator();
    else RunGetOneTimePasscodeOperation();
}

void AccountSignInCoordinator::RunGetOneTimePasscodeOperation() {
    CoordinatorRunner()->RunNext(CheckAndRequest(shared_from_this()));
}

template <class T>
void AccountSignInCoordinator::OpenErrorAsOverlay() {
    OpenClosingOverlay<T>(StoreFactory(), CoordinatorRunner(), shared_from_this());
}

// Ends early with an overlay for an unusable address, so the passcode request is made only with
// one that passed both tests. Emptiness comes first to get its own message: "" is reported as
// missing, not as invalid.
engine::Routine AccountSignInCoordinator::CheckAndRequest(std::shared_ptr<void> keepAlive) {
    auto self = shared_from_this();
    if (EmailAddress.empty()) {
        OpenErrorAsOverlay<ErrorAccountMissingEmailView>();
        co_return;
    }
    if (!IsValidEmailAddress(EmailAddress)) {
        OpenErrorAsOverlay<ErrorAccountInvalidEmailView>();
        co_return;
    }
    auto request = StoreFactory()->CreateCoordinator<AccountGetOneTimePasscodeCoordinator>("");
    request->EmailAddress = EmailAddress;
    // The request's actions own this flow, so it is still there when the answer arrives. Going
    // back opens a new form filled with the same address.
    request->BackAction = [self] { self->RunSignInEmailView(nullptr); };
    request->SuccessAction = [self](const OneTimePasscodeResponseJson& answer) {
        self->OnGetOneTimePasscodeSuccess(answer);
    };
    co_await CoordinatorRunner()->RunAsCoroutine(request);
}

void AccountSignInCoordinator::OnGetOneTimePasscodeSuccess(const OneTimePasscodeResponseJson& answer) {
    PasscodeResponseJson = answer;
    // The answer is stored in the model before the passcode flow is created, so it is in place by
    // the time that flow runs.
    if (auto model = FlowAccountModel(StoreModel())) model->CachedOneTimePasscodeResponseJson = answer;
    auto passcode = StoreFactory()->CreateCoordinator<AccountSignInOneTimePasscodeCoordinator>(Context());
    auto flow = shared_from_this();
    passcode->EmailAddress = EmailAddress;
    passcode->BackAction = [flow] { flow->RunSignInEmailView(nullptr); };
    passcode->CompleteAction = [flow] { flow->OnSignedIn(); };
    CoordinatorRunner()->RunNext(passcode);
}

void AccountSignInCoordinator::RunSignInPasswordCoordinator() {
    auto password = StoreFactory()->CreateCoordinator<AccountSignInPasswordCoordinator>(Context());
    auto flow = shared_from_this();
    password->EmailAddress = EmailAddress;
    password->BackAction = [flow] { flow->OnBack(); };
    password->CompleteAction = [flow] { flow->OnSignedIn(); };
    CoordinatorRunner()->RunNext(password);
}

// Shared end of the passcode and password routes. The event goes out before OnComplete, which
// hands control to the owner. An account made through the creation flow completes without passing
// here, so it is not tracked as a sign-in.
void AccountSignInCoordinator::OnSignedIn() {
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountSignInResult,
                               {{"Context", Context()}, {"Action", "Success"}});
    OnComplete();
}

void AccountSignInCoordinator::RunAccountCreationCoordinator() {
    // The creation flow is the screen layer's (its real form replaces the stand-in through the
    // factory); this flow hands it the address and takes the address typed there back.
    auto creation = StoreFactory()->CreateCoordinator<VumoStore::AccountCreationCoordinator>("Sign In");
    auto flow = shared_from_this();
    // The factory promises only the screen layer's type. If it returns something other than this
    // namespace's class, the cast gives null and just this setting is skipped; the actions below
    // are set through the shared type.
    if (auto ours = std::dynamic_pointer_cast<AccountCreationCoordinator>(creation))
        ours->AnnouncesCreatedAccount = AnnouncesCreatedAccount;
    creation->BackAction = [flow] {
        // Decided at the tap: a flow that was opened with a way back leaves through it, and one
        // without returns to its own e-mail form.
        if (flow->BackAction) flow->BackAction();
        else flow->RunSignInEmailView(nullptr);
    };
    creation->SignInAction = [flow] { flow->RunSignInEmailView(nullptr); };
    creation->CompleteAction = [flow] {
        if (flow->CompleteAction) flow->CompleteAction();
    };
    CoordinatorRunner()->RunNext(creation);
}

void AccountSignInCoordinator::RunAccountAboutBundleAccountsView() {
    auto loader = StoreFactory()->CreateViewLoader<AccountAboutBundleAccountsView>();
    auto flow = shared_from_this();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<AccountAboutBundleAccountsView>& view) {
        // Both buttons lead to the same place, a new e-mail form refilled from the address that
        // was collected before this view opened.
        view->PrimaryAction = [flow] { flow->RunSignInEmailView(nullptr); };
        view->CloseAction = [flow] { flow->RunSignInEmailView(nullptr); };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void AccountSignInCoordinator::RunAboutMopsleAccountsView() {
    auto loader = StoreFactory()->CreateViewLoader<AccountAboutMopsleAccountsView>();
    auto flow = shared_from_this();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<AccountAboutMopsleAccountsView>& view) {
        view->PrimaryAction = [flow] { flow->RunSignInEmailView(nullptr); };
        // The one button here that does not return to the form directly. Closing the contact flow
        // it starts leads to the e-mail form and not back to this view.
        view->SecondaryAction = [flow] { flow->RunContactUsCoordinator(); };
        view->CloseAction = [flow] { flow->RunSignInEmailView(nullptr); };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void AccountSignInCoordinator::RunContactUsCoordinator() {
    auto contact = StoreFactory()->CreateCoordinator<AccountContactUsCoordinator>("");
    auto flow = shared_from_this();
    contact->ForceOpenView = AccountContactUsForm::ForceOpenView::Form;
    contact->CloseAction = [flow] { flow->RunSignInEmailView(nullptr); };
    CoordinatorRunner()->RunNext(contact);
}

} // namespace VumoStore::Accounts
