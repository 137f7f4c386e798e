/*
 * Runs the sign-up flow: a form view gathers the address, password and policy tick, and a
 * coordinator checks them, calls the account service and picks the next screen. Opening the form
 * creates a new view, so the coordinator holds the entered values; the view's actions copy them
 * over before control leaves the form. RunImpl checks the service, RunAccountCreation settles data
 * consent, RunAccountCreationForm opens the form, and Create does the sending. Errors come back as
 * overlays, retry screens or a reopened form. A second, small coordinator resumes a creation still
 * marked as in progress, or clears that mark and exits.
 */
#include "accounts/flows/AccountCreationCoordinator.h"
#include "accounts/flows/FlowViewOpeners.h"

#include "accounts/flows/AccountAlreadyExistsCoordinator.h"
#include "accounts/flows/AccountDataCollectionCoordinator.h"
#include "accounts/flows/AccountFlowSupport.h"
#include "accounts/flows/AccountSignInCoordinator.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StoreContext.h"
#include "screens/core/StorePrefs.h"
#include "screens/views/ActivityIndicator.h"
#include "screens/views/ErrorViews.h"

#include "app/bindings/DeviceInfo/DeviceUtil.h"

#include "platform/UrlOpener.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <utility>

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountCreationCoordinator() { ReferenceableViewAttribute::Mark<AccountCreationView>(); }

namespace {

// Gives the text sent as "Request Error" in the analytics event, so changing a string changes the
// tracked data. The switch has no default, which lets compilers that warn about unhandled enum
// values point at a new one; a value outside the enum falls through to "None".
const char* CreationErrorName(AccountCreationOperationError error) {
    switch (error) {
    case AccountCreationOperationError::None: return "None";
    case AccountCreationOperationError::Unauthorized: return "Unauthorized";
    case AccountCreationOperationError::EmailAlreadyExists: return "EmailAlreadyExists";
    case AccountCreationOperationError::InvalidEmail: return "InvalidEmail";
    case AccountCreationOperationError::InvalidPassword: return "InvalidPassword";
    }
    return "None";
}
} // namespace

// [SECTION] Form

void AccountCreationView::OnAfterInstantiate(const engine::CloneMap& map) {
    // Each reference this view adds to the base class has to be remapped here, so that a cloned
    // view works on its own buttons and nodes instead of those of the template it was copied from.
    // A newly added reference needs an entry here as well as in ApplyTemplateFields.
    AbstractAccountFormView::OnAfterInstantiate(map);
    for (auto* b : {&BackButtonRef, &InfoButton, &SignInAccountButton, &ContinueButton, &FooterPrivacyButton,
                    &FooterTermsButton, &PolicyToggle})
        map.Remap(*b);
    map.Remap(EmailNode);
    map.Remap(PasswordNode);
    map.Remap(PolicyToggleCheck);
}

// The strings are keys in the template's data and need not match the members: PolicyToggle, for
// instance, is read from "m_FooterPolicyAndTermsToggle". Code that uses these references tests
// them for null first.
void AccountCreationView::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    AbstractAccountFormView::ApplyTemplateFields(fields, references);
    BackButtonRef = references.Component<engine::Button>(fields, "m_BackButton");
    InfoButton = references.Component<engine::Button>(fields, "m_InfoButton");
    SignInAccountButton = references.Component<engine::Button>(fields, "m_SignInAccountButton");
    ContinueButton = references.Component<engine::Button>(fields, "m_ContinueButton");
    FooterPrivacyButton = references.Component<engine::Button>(fields, "m_FooterPrivacyButton");
    FooterTermsButton = references.Component<engine::Button>(fields, "m_FooterTermsButton");
    PolicyToggle = references.Component<engine::Button>(fields, "m_FooterPolicyAndTermsToggle");
    PolicyToggleCheck = TemplateNode(fields, "m_FooterPolicyAndTermsCheck", references);
    EmailNode = TemplateNode(fields, "m_EmailInput", references);
    PasswordNode = TemplateNode(fields, "m_PasswordInput", references);
}

std::string AccountCreationView::EmailAddress() const {
    auto input = EmailInput();
    return FieldText(input);
}

std::string AccountCreationView::Password() const {
    auto input = PasswordInput();
    return FieldText(input);
}

// Without a toggle button this is false even if the flow had set the tick. Create then answers
// with the policy overlay, whose primary button can still give the agreement.
bool AccountCreationView::IsPolicyAndTermsChecked() const { return PolicyToggle && m_PolicyChecked; }

void AccountCreationView::SetIsPolicyAndTermsChecked(bool checked) {
    m_PolicyChecked = checked;
    if (PolicyToggleCheck) PolicyToggleCheck->SetActive(checked);
}

// Marks the password field as wrong when it is too short, and leaves a long enough one untouched.
// It measures with the same Utf16Length and minimum as Create, so the field's mark and the flow's
// error agree.
void AccountCreationView::ForcePasswordInputValidation() {
    auto input = PasswordInput();
    if (input && AccountCreationCoordinator::Utf16Length(FieldText(input)) <
                     static_cast<size_t>(AccountCreationCoordinator::MinimumPasswordLength))
        ShowFieldValidation(input, false);
}

// Marks one field at most: the password is looked at only when the address is valid or has no
// input. The marks don't stop the action. It still runs, and Create repeats the checks and opens
// the matching error, so the flow and not the view decides whether anything is sent.
void AccountCreationView::DispatchCreateAccountAction() {
    auto email = EmailInput();
    if (email && !IsValidEmailAddress(FieldText(email))) ShowFieldValidation(email, false);
    else ForcePasswordInputValidation();
    InvokeIfNotBusy([this] {
        if (CreateAccountAction) CreateAccountAction();
    });
}

void AccountCreationView::Repaint() {
    AbstractAccountFormView::Repaint();
    // The field's own check (its error colours) asks what the flow's check asks.
    if (auto input = PasswordInput())
        input->m_MinimumPasswordLength = AccountCreationCoordinator::MinimumPasswordLength;
    // A prefilled value is used once and then cleared. Otherwise a later Repaint would write it
    // over what the user has typed since.
    if (!PrefilledEmail.empty()) {
        if (auto input = EmailInput()) SetFieldText(input, PrefilledEmail);
        PrefilledEmail.clear();
    }
    if (!PrefilledPassword.empty()) {
        if (auto input = PasswordInput()) SetFieldText(input, PrefilledPassword);
        PrefilledPassword.clear();
    }
    // Takes the address of the action member, not its value, so a click runs whatever the member
    // holds at that moment and an action assigned after Repaint still works. Visibility differs:
    // with hide set, the button is shown or hidden by whether the action exists during this
    // Repaint, so setting or clearing such an action needs another one. Old listeners go first, or
    // each Repaint would add another call per click.
    auto bind = [this](const engine::Ref<engine::Button>& button, const engine::Action* action, bool hide) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        if (hide) button->gameObject()->SetActive(*action != nullptr);
        button->onClick().AddListener([this, action] {
            InvokeIfNotBusy([action] {
                if (*action) (*action)();
            });
        });
    };
    bind(BackButtonRef, &BackAction, true);
    bind(InfoButton, &InfoAction, true);
    bind(SignInAccountButton, &SignInAction, false);
    bind(FooterPrivacyButton, &PrivacyPolicyAction, false);
    bind(FooterTermsButton, &TermsOfUseAction, false);
    if (ContinueButton) {
        ContinueButton->onClick().RemoveAllListeners();
        ContinueButton->onClick().AddListener([this] { DispatchCreateAccountAction(); });
    }
    if (PolicyToggle) {
        PolicyToggle->onClick().RemoveAllListeners();
        // The tick changes nothing but the view's own state, so it skips InvokeIfNotBusy. The flow
        // learns of it when an action collects the form.
        PolicyToggle->onClick().AddListener([this] { SetIsPolicyAndTermsChecked(!m_PolicyChecked); });
    }
    // Applies the stored state to the check mark again, so the picture matches m_PolicyChecked
    // whatever the template's node started as.
    SetIsPolicyAndTermsChecked(m_PolicyChecked);
}

// The listeners capture this view as a plain pointer, so they must be removed before it goes.
// Clearing the actions also releases the flow, which the form's actions hold by shared pointer.
void AccountCreationView::OnDestroy() {
    for (auto& b : {BackButtonRef, InfoButton, SignInAccountButton, ContinueButton, FooterPrivacyButton,
                    FooterTermsButton, PolicyToggle})
        if (b) b->onClick().RemoveAllListeners();
    InfoAction = CreateAccountAction = PrivacyPolicyAction = TermsOfUseAction = nullptr;
    AbstractAccountFormView::OnDestroy();
}

// [SECTION] Flow

void AccountCreationCoordinator::Install(IStoreFactory& factory) {
    factory.Register<VumoStore::AccountCreationCoordinator, AccountCreationCoordinator>();
}

// The match is exact and in upper case. An empty region matches nothing, so a device whose region
// can't be read goes on without the consent step.
bool AccountCreationCoordinator::IsRestrictedRegion(const std::string& region) {
    return region == "CN" || region == "TW" || region == "HK" || region == "MO";
}

// Counts UTF-16 code units in UTF-8 text without converting it. The lead byte gives the sequence
// length; a four-byte sequence counts as two units (a surrogate pair) and a shorter one as one.
// For example "a", "é" and an emoji take 1 + 2 + 4 = 7 bytes and count as 1 + 1 + 2 = 4. A stray
// continuation byte counts as one unit, and a sequence cut off at the end just ends the loop,
// since only its lead byte is read.
size_t AccountCreationCoordinator::Utf16Length(const std::string& text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

// Gives an empty string when the prefs, the key or a string value is missing. For the two link
// settings this means that OpenUrlAfterParentalLock opens nothing but still continues the flow.
std::string AccountCreationCoordinator::StoreSetting(const char* name) const {
    auto prefs = StorePrefs::Instance();
    if (!prefs) return {};
    const auto& values = prefs->Account().Values();
    auto it = values.find(name);
    return it != values.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Falls back to 2 when the setting is absent or no integer. Zero or a negative number is returned
// as it is, and TroubleConnecting takes that as "never offer the skip screen".
int AccountCreationCoordinator::MaxCreationTroubleConnectingErrorsCount() const {
    auto prefs = StorePrefs::Instance();
    if (!prefs) return 2;
    auto it = prefs->Account().Values().find("m_MaxCreationTroubleConnectingErrorsCount");
    return it != prefs->Account().Values().end() && it->is_number_integer() ? it->get<int>() : 2;
}

int AccountCreationCoordinator::MaxAccountCreationSkippedCount() const {
    auto prefs = StorePrefs::Instance();
    if (!prefs) return 2;
    auto it = prefs->Account().Values().find("m_MaxAccountCreationSkippedCount");
    return it != prefs->Account().Values().end() && it->is_number_integer() ? it->get<int>() : 2;
}

std::string AccountCreationCoordinator::PrivacyPolicyUrl() const { return StoreSetting("m_AccountPrivacyPolicyUrl"); }
std::string AccountCreationCoordinator::TermsOfUseUrl() const { return StoreSetting("m_AccountTermsOfUseUrl"); }

// Keeps the form's values in the flow, because the next form is a new view. The address and the
// tick are put back there; the password is put back only after it was rejected.
void AccountCreationCoordinator::CollectAccountFormResult(const IAccountFormResult& result) {
    EmailAddressValue = result.EmailAddress();
    PasswordValue = result.Password();
    PolicyAndTermsChecked = result.IsPolicyAndTermsChecked();
}

engine::Routine AccountCreationCoordinator::RunImpl() {
    auto keepAlive = shared_from_this(); // while the service is asked again
    auto model = FlowAccountModel(StoreModel());
    auto config = model ? model->WebServerConfig() : nullptr;
    // The recheck has to finish before IsAvailable is asked, so that the answer rests on the new
    // result. A null model gives a null config, which both calls receive.
    co_await AccountServiceStatus::Recheck(config);
    if (!AccountServiceStatus::IsAvailable(config.get())) {
        // The way out is the flow's back action or, without one, its skip action. This calls
        // SkipAction directly and not SkipCreation, so leaving here is neither tracked nor counted
        // as a skip.
        OpenAccountsUnavailable(StoreFactory(), CoordinatorRunner(), BackAction ? BackAction : SkipAction);
        co_return;
    }
    RunAccountCreation();
}

// Opens the form at once unless the region is restricted and data collection isn't allowed yet. In
// that case the consent flow runs first and its completion calls this method again. The permission
// is thus read anew, and the form stays closed until the model reports it as allowed.
void AccountCreationCoordinator::RunAccountCreation() {
    const std::string region = VumoDeviceInfo::DeviceUtil::Region();
    if (region.empty()) StoreContext::LogWarning("[AccountCreationCoordinator] Could not get region code.");
    if (!IsRestrictedRegion(region) || StoreModel()->IsDataCollectionAllowed()) {
        RunAccountCreationForm();
        return;
    }
    auto consent = StoreFactory()->CreateCoordinator<AccountDataCollectionCoordinator>("Account Creation");
    auto flow = shared_from_this();
    consent->BackAction = BackAction;
    consent->CompleteAction = [flow] { flow->RunAccountCreation(); };
    CoordinatorRunner()->RunNext(consent);
}

// Opens a new form filled from the flow's values. onViewLoadedAction runs last in the load
// callback, after the actions and prefilled values are set, which lets a caller put an error
// overlay on top of the new form.
void AccountCreationCoordinator::RunAccountCreationForm(engine::Action onViewLoadedAction) {
    auto loader = StoreFactory()->CreateViewLoader<AccountCreationView>();
    auto flow = shared_from_this(); // the views keep their flow
    loader->OnViewDidLoadAction = [flow, onViewLoadedAction](const engine::Ref<AccountCreationView>& view) {
        // The view's own actions hold it only weakly: a view keeping itself would never be freed.
        engine::WeakRef<AccountCreationView> weakForm = view;
        // Each action below calls this first, so the typed values outlive the view. If the view is
        // already gone, the flow keeps the values it had.
        auto collect = [flow, weakForm] {
            if (auto form = weakForm.Lock()) flow->CollectAccountFormResult(*form);
        };
        view->PrefilledEmail = flow->EmailAddressValue;
        view->SetIsPolicyAndTermsChecked(flow->PolicyAndTermsChecked);
        // Set only when the flow has somewhere to go back to; while the view's action is empty,
        // Repaint hides the back button.
        if (flow->BackAction)
            view->BackAction = [flow, collect] {
                collect();
                if (flow->BackAction) flow->BackAction();
            };
        view->SignInAction = [flow, collect] {
            collect();
            if (flow->SignInAction) flow->SignInAction();
            else flow->RunSignIn();
        };
        view->CreateAccountAction = [flow, collect] {
            collect();
            flow->RunAccountCreationOperation();
        };
        view->PrivacyPolicyAction = [flow, collect] {
            collect();
            StoreAnalytics::TrackEvent(StoreAnalytics::Event_LinkToPrivacyPolicy, {{"Context", "Create Account"}});
            // The gate takes the form's place, so passing and cancelling both open the form again,
            // with the address and tick collected above.
            flow->OpenUrlAfterParentalLock(
                flow->PrivacyPolicyUrl(), [flow] { flow->RunAccountCreationForm(); },
                [flow] { flow->RunAccountCreationForm(); });
        };
        view->TermsOfUseAction = [flow, collect] {
            collect();
            StoreAnalytics::TrackEvent(StoreAnalytics::Event_LinkToTermsOfUse, {{"Context", "Create Account"}});
            flow->OpenUrlAfterParentalLock(
                flow->TermsOfUseUrl(), [flow] { flow->RunAccountCreationForm(); },
                [flow] { flow->RunAccountCreationForm(); });
        };
        view->InfoAction = [flow, collect] {
            collect();
            flow->RunAboutBundlesAccounts();
        };
        // Set by OnInvalidPasswordError. Repaint must come before the validation: it moves
        // PrefilledPassword into the field, and the validation reads the field's text. Resetting
        // the flag keeps later forms from showing the old password and its mark.
        if (flow->EnteredInvalidPasswordDuringAccountCreation) {
            view->PrefilledPassword = flow->PasswordValue;
            view->Repaint();
            view->ForcePasswordInputValidation();
            flow->EnteredInvalidPasswordDuringAccountCreation = false;
        }
        if (onViewLoadedAction) onViewLoadedAction();
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

// Runs the parental lock and opens the link only once it is passed. passAction runs after the link
// is opened, and also when the address is empty, so a missing setting can't leave the user stuck
// behind the gate.
void AccountCreationCoordinator::OpenUrlAfterParentalLock(const std::string& url, engine::Action passAction,
                                                          engine::Action cancelAction) {
    auto gate = StoreFactory()->CreateCoordinator<VumoStore::ParentalLockCoordinator>("Outbound Link");
    gate->IsForced = true;
    gate->PassAction = [url, passAction] {
        if (!url.empty()) platform::UrlOpener::OpenURL(url);
        if (passAction) passAction();
    };
    gate->CancelAction = cancelAction;
    CoordinatorRunner()->RunNext(gate);
}

void AccountCreationCoordinator::OnEmailAddressMissingError() { OpenErrorAsOverlay<ErrorAccountMissingEmailView>(); }

void AccountCreationCoordinator::OnEmailAddressNotValidError() { OpenErrorAsOverlay<ErrorAccountInvalidEmailView>(); }

void AccountCreationCoordinator::OpenPrivacyPolicyAfterParentalLock(engine::Action passAction,
                                                                    engine::Action cancelAction) {
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_LinkToPrivacyPolicy, {{"Context", "Create Account"}});
    OpenUrlAfterParentalLock(PrivacyPolicyUrl(), std::move(passAction), std::move(cancelAction));
}

void AccountCreationCoordinator::OpenTermsOfUseAfterParentalLock(engine::Action passAction,
                                                                 engine::Action cancelAction) {
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_LinkToTermsOfUse, {{"Context", "Create Account"}});
    OpenUrlAfterParentalLock(TermsOfUseUrl(), std::move(passAction), std::move(cancelAction));
}

// Passes the flow itself as keepAlive and the values as copies. The coroutine's frame then owns
// all of them, so it outlives the view that started it and isn't affected by later edits to the
// form values.
void AccountCreationCoordinator::RunAccountCreationOperation() {
    CoordinatorRunner()->RunNext(Create(shared_from_this(), EmailAddressValue, PasswordValue, PolicyAndTermsChecked));
}

// This template and the next are defined here, so they can be instantiated implicitly only in this
// file.
template <class T>
void AccountCreationCoordinator::OpenErrorAsOverlay() {
    OpenClosingOverlay<T>(StoreFactory(), CoordinatorRunner(), shared_from_this());
}

template <class T>
void AccountCreationCoordinator::OpenRetryView() {
    auto flow = shared_from_this(); // the screen keeps its flow
    // The first action sends again with the values stored in the flow, so nothing has to be
    // retyped. The second returns to the form.
    OpenRetryScreen<T>(
        StoreFactory(), CoordinatorRunner(), [flow] { flow->RunAccountCreationOperation(); },
        [flow] { flow->RunAccountCreationForm(); });
}

// Serves both Create's own length check and a rejection by the service, where the connecting
// screen has already replaced the form. It therefore reopens the form in both cases and shows the
// overlay from the load callback, which puts the marked field beneath the message. The flag must
// be set before the form is opened, since the load callback reads it.
void AccountCreationCoordinator::OnInvalidPasswordError(int minimumPasswordLength) {
    EnteredInvalidPasswordDuringAccountCreation = true;
    auto flow = shared_from_this();
    RunAccountCreationForm([flow, minimumPasswordLength] {
        auto loader = flow->StoreFactory()->CreateViewLoader<ErrorAccountCreationInvalidPasswordView>();
        loader->OnViewDidLoadAction =
            [flow, minimumPasswordLength](const engine::Ref<ErrorAccountCreationInvalidPasswordView>& view) {
                view->MinimumPasswordLength = minimumPasswordLength;
                auto close = [flow] { flow->CoordinatorRunner()->CloseIfNotBusy(); };
                view->CloseAction = close;
                view->BackAction = close;
                view->PrimaryAction = close;
            };
        flow->CoordinatorRunner()->OpenView(loader, true, true);
    });
}

void AccountCreationCoordinator::OnPolicyAndTermsOfUseError() {
    auto loader = StoreFactory()->CreateViewLoader<ErrorAccountCreationConfirmPolicyAndTermsView>();
    auto flow = shared_from_this();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<ErrorAccountCreationConfirmPolicyAndTermsView>& view) {
        auto close = [flow] { flow->CoordinatorRunner()->CloseIfNotBusy(); };
        view->CloseAction = close;
        view->BackAction = close;
        // Agreeing here counts as ticking the box. The overlay closes first; then the operation
        // starts over with the stored address and password and passes the policy check this time.
        // The tick stays in the flow, so a later form shows it too.
        view->PrimaryAction = [flow] {
            flow->CoordinatorRunner()->CloseIfNotBusy(
                [flow] {
                    flow->PolicyAndTermsChecked = true;
                    flow->RunAccountCreationOperation();
                },
                false);
        };
        // These links leave the app too, so they pass the grown-up gate like the form's own.
        // The gate takes the overlay's place; closing it afterwards shows the form below again.
        auto back = [flow] { flow->CoordinatorRunner()->CloseIfNotBusy(); };
        view->PrivacyAction = [flow, back] { flow->OpenUrlAfterParentalLock(flow->PrivacyPolicyUrl(), back, back); };
        view->TermsAction = [flow, back] { flow->OpenUrlAfterParentalLock(flow->TermsOfUseUrl(), back, back); };
    };
    CoordinatorRunner()->OpenView(loader, true, true);
}

// Offers a way past account creation after repeated failures. Back and the primary button both
// return to the form; only the secondary one skips.
void AccountCreationCoordinator::OnReachedMaxTroubleConnectingErrors() {
    auto loader = StoreFactory()->CreateViewLoader<AccountTroubleConnectingFullscreenErrorView>();
    auto flow = shared_from_this();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<AccountTroubleConnectingFullscreenErrorView>& view) {
        view->BackAction = [flow] { flow->RunAccountCreationForm(); };
        view->PrimaryAction = [flow] { flow->RunAccountCreationForm(); };
        view->SecondaryAction = [flow] { flow->SkipCreation(); };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

// Counts failures only for a flow without a back action, as the user has no other way out there.
// With a maximum of 2, the first failure makes the count 1 and shows the retry screen; the second
// makes it 2, resets it to 0 and offers the skip. The count belongs to this coordinator, so a new
// flow starts at zero.
void AccountCreationCoordinator::TroubleConnecting() {
    // An unreachable service is no failure to count towards the skip offer: it says so at once.
    if (BackAction || AccountServiceStatus::IsKnownUnreachable()) {
        OpenRetryView<ErrorTroubleConnectingView>();
        return;
    }
    ++m_TroubleConnectingErrorsCount;
    if (MaxCreationTroubleConnectingErrorsCount() > 0 &&
        m_TroubleConnectingErrorsCount >= MaxCreationTroubleConnectingErrorsCount()) {
        m_TroubleConnectingErrorsCount = 0;
        OnReachedMaxTroubleConnectingErrors();
    } else {
        OpenRetryView<ErrorTroubleConnectingView>();
    }
}

void AccountCreationCoordinator::SkipCreation() {
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountCreationResult,
                               {{"Context", Context()}, {"Action", "Skip"}});
    if (auto model = FlowAccountModel(StoreModel())) {
        // The count is kept in the model and so carries over between flows. With a maximum of 2,
        // the first skip leaves a pending creation pending, and the second clears its mark, after
        // which AccountCompleteCreationCoordinator no longer asks. A maximum of zero or less never
        // clears it.
        const int count = model->AccountCreationSkippedCount() + 1;
        model->SetAccountCreationSkippedCount(count);
        if (MaxAccountCreationSkippedCount() > 0 && count >= MaxAccountCreationSkippedCount() &&
            model->IsAccountCreationInProgress())
            model->SetIsAccountCreationInProgress(false);
    }
    OnCreationSkip();
}

void AccountCreationCoordinator::OnCreationSkip() {
    if (SkipAction) SkipAction();
}

void AccountCreationCoordinator::OnSuccess() {
    if (CompleteAction) CompleteAction();
}

void AccountCreationCoordinator::OnAccountCreated() {
    if (!AnnouncesCreatedAccount) {
        OnSuccess();
        return;
    }
    auto loader = StoreFactory()->CreateViewLoader<AccountCreatedView>();
    auto flow = shared_from_this();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<AccountCreatedView>& view) {
        // Whichever button, once: the flow goes on as it would have without the screen.
        auto once = std::make_shared<bool>(false);
        // The three buttons each hold a copy of this lambda, so the flag is shared through a
        // pointer; a bool captured by value would be separate in each copy. exchange returns the
        // old value: false on the first press, true on later ones.
        auto next = [flow, once] {
            if (std::exchange(*once, true)) return;
            flow->OnSuccess();
        };
        view->PrimaryAction = next;
        view->CloseAction = next;
        view->BackAction = next;
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void AccountCreationCoordinator::OnAccountAlreadyExistError(const std::string& emailAddress) {
    auto exists = StoreFactory()->CreateCoordinator<AccountAlreadyExistsCoordinator>("");
    auto flow = shared_from_this();
    // Hands over the address that was sent, so the next screen doesn't depend on the form. Back
    // leads to a new form, and signing in follows the same choice as the form's own sign-in
    // button.
    exists->EmailAddress = emailAddress;
    exists->BackAction = [flow] { flow->RunAccountCreationForm(); };
    exists->SignInAction = [flow] {
        if (flow->SignInAction) flow->SignInAction();
        else flow->RunSignIn();
    };
    CoordinatorRunner()->RunNext(exists);
}

void AccountCreationCoordinator::RunSignIn() {
    auto signIn = StoreFactory()->CreateCoordinator<Accounts::AccountSignInCoordinator>("Account Creation");
    auto flow = shared_from_this();
    signIn->SkipSingleSignOn = true;
    signIn->EmailAddress = EmailAddressValue;
    // The actions set below are stored in the sign-in coordinator itself. A shared pointer
    // captured in them would make it own itself and never be freed, so they hold it weakly.
    std::weak_ptr<Accounts::AccountSignInCoordinator> weakSignIn = signIn;
    // Brings back the address, which may have been edited while signing in, so that the form
    // opened next shows the latest one.
    auto takeBack = [flow, weakSignIn] {
        if (auto s = weakSignIn.lock()) flow->EmailAddressValue = s->EmailAddress;
    };
    // Sign-in gets a back action only if this flow has no CloseAction. That action prefers the
    // flow's own BackAction and otherwise returns to the form.
    if (!CloseAction)
        signIn->BackAction = [flow, takeBack] {
            takeBack();
            if (flow->BackAction) flow->BackAction();
            else flow->RunAccountCreationForm();
        };
    signIn->CreateAccountAction = [flow, takeBack] {
        takeBack();
        flow->RunAccountCreationForm();
    };
    // Signing in to an existing account completes this flow just as creating one does, but without
    // the account-created screen.
    signIn->CompleteAction = [flow, takeBack] {
        takeBack();
        flow->OnSuccess();
    };
    CoordinatorRunner()->RunNext(signIn);
}

void AccountCreationCoordinator::RunAboutBundlesAccounts() {
    auto loader = StoreFactory()->CreateViewLoader<AccountAboutBundleAccountsView>();
    auto flow = shared_from_this();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<AccountAboutBundleAccountsView>& view) {
        view->CloseAction = [flow] { flow->RunAccountCreationForm(); };
        view->PrimaryAction = [flow] { flow->RunAccountCreationForm(); };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

// Checks the input locally first, in the order address, password, policy, and stops at the first
// problem, so one error shows at a time and nothing is sent. Then come the connecting screen, the
// reachability check and the request. Parameters are taken by value because the coroutine goes on
// after its caller has returned.
engine::Routine AccountCreationCoordinator::Create(std::shared_ptr<void> keepAlive, std::string emailAddress,
                                                   std::string password, bool checked) {
    auto self = shared_from_this();
    auto runner = CoordinatorRunner();
    if (emailAddress.empty()) {
        OpenErrorAsOverlay<ErrorAccountMissingEmailView>();
        co_return;
    }
    if (!IsValidEmailAddress(emailAddress)) {
        OpenErrorAsOverlay<ErrorAccountInvalidEmailView>();
        co_return;
    }
    if (password.empty()) {
        OpenErrorAsOverlay<ErrorAccountCreationMissingPasswordView>();
        co_return;
    }
    if (Utf16Length(password) < static_cast<size_t>(MinimumPasswordLength)) {
        OnInvalidPasswordError(MinimumPasswordLength);
        co_return;
    }
    if (!checked) {
        OnPolicyAndTermsOfUseError();
        co_return;
    }
    if (auto indicator = StoreFactory()->CreateViewLoader<ActivityIndicatorConnectingView>())
        co_await runner->OpenViewAsCoroutine(indicator, true, false);
    auto reachability = StoreModel()->CheckInternetReachability();
    if (reachability) co_await *reachability;
    // A missing reachability check counts as no connection. This goes straight to the retry screen
    // and not through TroubleConnecting, so being offline doesn't count towards the skip offer.
    if (!reachability || !reachability->IsReachable()) {
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountCreationResult,
                                   {{"Context", Context()}, {"Action", "ErrorScreen"}, {"Error", "No Internet"}});
        OpenRetryView<ErrorNoInternetRetryView>();
        co_return;
    }
    auto model = FlowAccountModel(StoreModel());
    if (!model) co_return;
    auto operation = model->AccountCreation(emailAddress, password);
    co_await *operation;
    if (operation->State() == AccountOperationState::Complete) {
        // The pending mark is cleared and the address saved before OnAccountCreated, which may
        // hand control to the caller's CompleteAction. Code running there already sees the
        // creation as finished.
        model->SetIsAccountCreationInProgress(false);
        model->SetUserEmailAddress(emailAddress);
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountCreationResult,
                                   {{"Context", Context()}, {"Action", "Success"}});
        OnAccountCreated();
        co_return;
    }
    // The answer is masked, or blank when unreadable: a half-read success may carry tokens.
    VumoCore::Analytics::EventInfo info{{"Context", Context()}, {"Action", "ErrorScreen"}};
    AddRequestFailure(info, *operation);
    info["Request Error"] = CreationErrorName(operation->RequestError);
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountCreationResult, info);
    // Only a request error with a specific cause gets its own screen. Unauthorized, None and other
    // kinds of failure all end in TroubleConnecting below.
    if (operation->State() == AccountOperationState::Error &&
        operation->Error() == AccountOperationError::RequestError &&
        operation->RequestError != AccountCreationOperationError::Unauthorized) {
        auto flow = self;
        switch (operation->RequestError) {
        case AccountCreationOperationError::EmailAlreadyExists: OnAccountAlreadyExistError(emailAddress); co_return;
        case AccountCreationOperationError::InvalidPassword: OnInvalidPasswordError(MinimumPasswordLength); co_return;
        case AccountCreationOperationError::InvalidEmail:
            // The connecting screen has taken the form's place by now, unlike in the local check
            // above. The form is opened again first, and the overlay follows once it has loaded.
            RunAccountCreationForm([flow] { flow->OpenErrorAsOverlay<ErrorAccountInvalidEmailView>(); });
            co_return;
        default: break;
        }
    }
    TroubleConnecting();
}

// [SECTION] Resuming a pending creation

engine::Routine AccountCompleteCreationCoordinator::RunImpl() {
    // Resumes only if a creation is marked as in progress and nobody is signed in.
    // ImpressionAction runs before the creation flow starts, and so only when it is really going
    // to run.
    auto model = FlowAccountModel(StoreModel());
    if (model && model->IsAccountCreationInProgress() && !model->IsUserSignedIn()) {
        if (ImpressionAction) ImpressionAction();
        auto creation = StoreFactory()->CreateCoordinator<AccountCreationCoordinator>("Complete Creation");
        // The caller's actions are passed on as they are. A BackAction given here also turns off
        // the failure count in TroubleConnecting, so the skip screen for repeated failures won't
        // appear.
        creation->BackAction = BackAction;
        creation->CompleteAction = CompleteAction;
        creation->SkipAction = SkipAction;
        CoordinatorRunner()->RunNext(creation);
        co_return;
    }
    // Reached when nothing is pending, when a user is already signed in, or without a model.
    // Clearing the mark keeps a creation made pointless by a sign-in from being offered later.
    if (model) model->SetIsAccountCreationInProgress(false);
    if (ExitAction) ExitAction();
}

} // namespace VumoStore::Accounts
