/*
 * Runs the passcode half of signing in: it fetches a code answer, shows the entry screen with its
 * countdown, submits the typed code and picks the next screen from the result. The sign-in
 * coordinator starts from the answer cached in the account model and runs the request coordinator
 * when that answer has expired; the new answer comes back through SuccessAction and is cached
 * again. Screens do no network work: they call actions that the coordinator sets while the view
 * loads, and those closures hold a shared pointer to the flow, which keeps it alive while a screen
 * is open. Both network routines go through connecting indicator, reachability check, operation,
 * then either success or a tracked failure and an error screen.
 */
#include "accounts/flows/AccountSignInOneTimePasscodeCoordinator.h"
#include "accounts/flows/FlowViewOpeners.h"

#include "accounts/flows/AccountFlowSupport.h"
#include "accounts/flows/AccountSignInPasswordCoordinator.h"
#include "accounts/flows/AccountViews.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/text/LocalizedTextComponent.h"
#include "screens/views/ActivityIndicator.h"
#include "screens/views/ErrorViews.h"

#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Localization/LocalizedStringDefinition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountSignInOneTimePasscodeCoordinator() {
    ReferenceableViewAttribute::Mark<AccountSignInOneTimePasscodeView>();
    // This type adds no members to the one above. It is a type of its own so that
    // RunEnterPasscodeView can load a different screen when the previous passcode is still valid.
    ReferenceableViewAttribute::Mark<AccountSignInFromPreviousOneTimePasscodeView>();
    ReferenceableViewAttribute::Mark<ErrorAccountSignInMissingOneTimePasscodeView>();
    ReferenceableViewAttribute::Mark<ErrorAccountSignInInvalidOneTimePasscodeView>();
    ReferenceableViewAttribute::Mark<ErrorAccountSignInExpiredOneTimePasscodeView>();
    ReferenceableViewAttribute::Mark<ErrorPasscodeTooManyAttemptsView>();
}

namespace {

using VumoLocalization::LocalizationUtil;
} // namespace

// Copies the answer's character rules into the form the input field takes. A negative length
// becomes 0, so the field is never asked for a negative number of boxes; a length of 6 stays 6.
OneTimePasscodeFormat PasscodeFormat(const OneTimePasscodeResponseJson& answer) {
    OneTimePasscodeFormat format;
    format.lower = answer.IsLowerCaseAllowed();
    format.upper = answer.IsUpperCaseAllowed();
    format.custom = answer.CustomCharacters();
    format.number = answer.IsNumberAllowed();
    format.special = answer.IsSpecialCharacterAllowed();
    format.length = std::max(0, answer.Length());
    return format;
}

// [SECTION] Passcode screen

void AccountSignInOneTimePasscodeView::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractAccountFormView::OnAfterInstantiate(map);
    map.Remap(BodyText);
    // The loop goes over pointers so that Remap changes the members themselves and not copies of
    // them.
    for (auto* b : {&BackButtonRef, &SignInButton, &BundlesInfoButton, &UsePasswordButton}) map.Remap(*b);
    map.Remap(PasscodeNode);
}

void AccountSignInOneTimePasscodeView::ApplyTemplateFields(const nlohmann::json& fields,
                                                           const TemplateReferences& references) {
    AbstractAccountFormView::ApplyTemplateFields(fields, references);
    BodyText = references.Component<engine::Text>(fields, "m_BodyText");
    BackButtonRef = references.Component<engine::Button>(fields, "m_BackButton");
    SignInButton = references.Component<engine::Button>(fields, "m_SignInButton");
    BundlesInfoButton = references.Component<engine::Button>(fields, "m_BundlesInfoButton");
    UsePasswordButton = references.Component<engine::Button>(fields, "m_UsePasswordButton");
    // The node is kept, not the component: PasscodeInput() looks the component up on this node at
    // each call, so callers have to handle a null result.
    PasscodeNode = TemplateNode(fields, "m_OneTimePasscodeInput", references);
}

std::string AccountSignInOneTimePasscodeView::Password() const {
    auto input = PasscodeInput();
    return FieldText(input);
}

// Counts only the boxes whose node is switched on, since the field may hold more boxes than the
// current format uses. Without a passcode field the count is 0.
int AccountSignInOneTimePasscodeView::BoxCount() const {
    auto input = PasscodeInput();
    if (!input) return 0;
    int n = 0;
    for (const auto& box : input->Characters())
        if (box && box->gameObject()->activeSelf()) ++n;
    return n;
}

bool AccountSignInOneTimePasscodeView::UsesDigitsKeyboard() const {
    auto input = PasscodeInput();
    return input && input->InputField() &&
           input->InputField()->keyboardType() == engine::TouchScreenKeyboardType::NumberPad;
}

void AccountSignInOneTimePasscodeView::OnWillAppear(bool animated) {
    // One box per character of the answer's format, only its characters taken, typed from empty.
    if (auto input = PasscodeInput()) {
        // PasscodeAnswer has to be set before the screen appears; RunEnterPasscodeView does that
        // in its load callback. An answer assigned later would not change the boxes until the next
        // OnWillAppear.
        input->Initialize(PasscodeFormat(PasscodeAnswer));
    }
    AbstractAccountFormView::OnWillAppear(animated);
}

void AccountSignInOneTimePasscodeView::OnDidAppear(bool animated) {
    AbstractAccountFormView::OnDidAppear(animated);
    if (auto input = PasscodeInput()) input->ForceActivateItem();
}

// Wires the buttons and restarts the countdown. It can run more than once on the same view, so
// everything it sets up replaces the earlier state instead of adding to it.
void AccountSignInOneTimePasscodeView::Repaint() {
    AbstractAccountFormView::Repaint();
    auto bind = [this](const engine::Ref<engine::Button>& button, std::function<void()> run) {
        if (!button) return;
        // Without this, each repaint would add another listener and one press would run the action
        // several times.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this, run] { InvokeIfNotBusy(run); });
    };
    // The closures read the action members when the button is pressed, not when it is bound, so an
    // action assigned or cleared after Repaint takes effect without binding again.
    bind(BackButtonRef, [this] {
        if (BackAction) BackAction();
    });
    bind(SignInButton, [this] {
        if (SignInAction) SignInAction(Password());
    });
    bind(BundlesInfoButton, [this] {
        if (AboutBundlesAccountsAction) AboutBundlesAccountsAction();
    });
    bind(UsePasswordButton, [this] {
        if (UsePasswordAction) UsePasswordAction();
    });
    // No minute count that gets displayed equals -1, so the check below writes the text again even
    // if the minute has not changed since the last repaint.
    m_BodyTextLastMinuteUpdated = -1;
    m_ShouldContinueCountdown = true;
    CountdownCheck();
}

void AccountSignInOneTimePasscodeView::Update() {
    AbstractAccountFormView::Update();
    CountdownCheck();
}

// Rounds up, so a started minute counts as a whole one: 90000 ms is 1.5 and gives 2, 1 ms gives 1,
// and 0 gives 0. Just past expiry the result is still 0 (-30000 ms is -0.5, which rounds up to 0),
// and it turns negative only from -60000 ms on. Infinity and NaN are caught first because
// converting them to int is undefined.
int AccountSignInOneTimePasscodeView::MinutesLeft(double millisecondsLeft) {
    const float minutes = static_cast<float>(millisecondsLeft / 60000.0);
    if (!std::isfinite(minutes)) return std::numeric_limits<int>::min();
    return static_cast<int>(std::ceil(minutes));
}

// Runs from Repaint and from every Update, so it does little work per frame: the component lookup
// happens once and the text is written only when the minute changes. Without a BodyText nothing
// here runs, the expiry action included.
void AccountSignInOneTimePasscodeView::CountdownCheck() {
    if (!m_ShouldContinueCountdown || !BodyText) return;
    if (!m_LookedUp) {
        m_BodyLocalizedText = BodyText->GetComponent<LocalizedTextComponent>();
        // The text is composed here with the minutes filled in, so the component is switched to
        // manual mode before SetText is used.
        if (m_BodyLocalizedText) m_BodyLocalizedText->SetMode(LocalizedTextComponent::ExecutionMode::Manual);
        // Set even when no component was found, so a screen without one is not searched again on
        // every frame.
        m_LookedUp = true;
    }
    // The difference is turned into a double before the division, so fractions of a millisecond
    // are kept. Both times are UTC, which keeps the device's time zone out of the result.
    const double left =
        static_cast<double>(PasscodeAnswer.ExpirationDateTime().Ticks() - VumoUtils::DateTime::UtcNow().Ticks()) /
        VumoUtils::DateTime::TicksPerMillisecond;
    const int minutes = MinutesLeft(left);
    if (minutes != m_BodyTextLastMinuteUpdated) {
        // A negative count leaves the last text standing. The minute count goes in twice: once to
        // choose the plural form and once as the text put into the string.
        if (minutes >= 0 && m_BodyLocalizedText && m_BodyLocalizedText->LocalizedStringDefinition()) {
            const auto& definition = m_BodyLocalizedText->LocalizedStringDefinition();
            m_BodyLocalizedText->SetText(LocalizationUtil::GetPluralStringFormat(
                definition->Key(), definition->DefaultValue(), minutes, {std::to_string(minutes)}));
        }
        m_BodyTextLastMinuteUpdated = minutes;
    }
    // Clearing the flag first makes expiry fire once per Repaint; otherwise every later Update
    // would call the action again.
    if (left <= 0) {
        m_ShouldContinueCountdown = false;
        InvokeIfNotBusy([this] {
            if (OneTimePasscodeLocalExpiryAction) OneTimePasscodeLocalExpiryAction();
        });
    }
}

// Takes the listeners off before the actions are cleared, because the listeners capture a plain
// pointer to this view. Clearing the actions also drops the shared pointers to the flow that their
// closures hold.
void AccountSignInOneTimePasscodeView::OnDestroy() {
    for (auto& b : {BackButtonRef, SignInButton, BundlesInfoButton, UsePasswordButton})
        if (b) {
            b->onClick().RemoveAllListeners();
            b->gameObject()->SetActive(false);
        }
    BackAction = nullptr;
    SignInAction = nullptr;
    AboutBundlesAccountsAction = UsePasswordAction = nullptr;
    AbstractAccountFormView::OnDestroy();
}

// The base class localizes first and this then overwrites the body with the plural form for
// Digits: with 6 the string for six is chosen and "6" is put into it. Digits starts at -1, which
// means not set, and then the base text stays.
void ErrorAccountSignInMissingOneTimePasscodeView::ApplyLocalization() {
    ActionView::ApplyLocalization();
    auto body = BodyText();
    if (!m_LookedUp && body) {
        m_BodyLocalizedText = body->GetComponent<LocalizedTextComponent>();
        if (m_BodyLocalizedText) m_BodyLocalizedText->SetMode(LocalizedTextComponent::ExecutionMode::Manual);
        m_LookedUp = true;
    }
    if (!body || !m_BodyLocalizedText || Digits < 0 || !m_BodyLocalizedText->LocalizedStringDefinition()) return;
    const auto& definition = m_BodyLocalizedText->LocalizedStringDefinition();
    m_BodyLocalizedText->SetText(LocalizationUtil::GetPluralStringFormat(definition->Key(), definition->DefaultValue(),
                                                                         Digits, {std::to_string(Digits)}));
}

// [SECTION] Passcode request

engine::Routine AccountGetOneTimePasscodeCoordinator::RunImpl() {
    // Waits for the first request as part of this coordinator's own run. A retry from an error
    // screen goes through RunNext instead, as this routine may have ended by then.
    co_await CoordinatorRunner()->RunAsCoroutine(Request(shared_from_this()));
}

void AccountGetOneTimePasscodeCoordinator::RunGetOneTimePasscodeOperation() {
    CoordinatorRunner()->RunNext(Request(shared_from_this()));
}

void AccountGetOneTimePasscodeCoordinator::OnBack() {
    if (BackAction) BackAction();
}

void AccountGetOneTimePasscodeCoordinator::OnSuccess(const OneTimePasscodeResponseJson& answer) {
    if (SuccessAction) SuccessAction(answer);
}

// Opens an error screen whose primary button either repeats the request (retry) or goes back.
// Close and back both lead to OnBack, so each way out of the screen reaches the flow.
template <class T>
void AccountGetOneTimePasscodeCoordinator::OpenError(bool retry) {
    auto loader = StoreFactory()->CreateViewLoader<T>();
    auto flow = shared_from_this(); // the views keep their flow
    loader->OnViewDidLoadAction = [flow, retry](const engine::Ref<T>& view) {
        if (retry) view->PrimaryAction = [flow] { flow->RunGetOneTimePasscodeOperation(); };
        else view->PrimaryAction = [flow] { flow->OnBack(); };
        view->CloseAction = [flow] { flow->OnBack(); };
        view->BackAction = [flow] { flow->OnBack(); };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

// The parameter is not read. It is copied into the coroutine's frame and so keeps the coordinator
// alive from the call on, even before the first line of the body runs and across each co_await.
engine::Routine AccountGetOneTimePasscodeCoordinator::Request(std::shared_ptr<void> keepAlive) {
    auto self = shared_from_this();
    auto runner = CoordinatorRunner();
    if (auto indicator = StoreFactory()->CreateViewLoader<ActivityIndicatorConnectingView>())
        co_await runner->OpenViewAsCoroutine(indicator, true, false);
    auto reachability = StoreModel()->CheckInternetReachability();
    if (reachability) co_await *reachability;
    // A missing reachability check counts as being offline.
    if (!reachability || !reachability->IsReachable()) {
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountOneTimePasscodeSignInResult,
                                   {{"Context", Context()}, {"Action", "ErrorScreen"}, {"Error", "No Internet"}});
        OpenError<ErrorNoInternetRetryView>(true);
        co_return;
    }
    auto model = FlowAccountModel(StoreModel());
    if (!model) co_return;
    auto operation = model->AccountGetOneTimePasscode(EmailAddress);
    co_await *operation;
    if (operation->State() == AccountOperationState::Complete) {
        OnSuccess(operation->ResponseJson());
        co_return;
    }
    // Every failure is tracked before the cases are told apart, so an unknown address is recorded
    // here too, although the user then sees the normal passcode screen.
    VumoCore::Analytics::EventInfo info{{"Context", Context()}, {"Action", "ErrorScreen"}};
    AddRequestFailure(info, *operation);
    info["Request Error"] = PasscodeRequestErrorName(operation->GetOneTimePasscodeOperationRequestError());
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountOneTimePasscodeSignInResult, info);
    using RequestError = AccountSignInGetOneTimePasscodeOperationRequestError;
    if (operation->State() == AccountOperationState::Error &&
        operation->Error() == AccountOperationError::RequestError) {
        switch (operation->GetOneTimePasscodeOperationRequestError()) {
        // The same address would be refused again, so this screen gets no retry and its primary
        // button goes back.
        case RequestError::InputValidationError: OpenError<ErrorAccountInvalidEmailView>(false); co_return;
        case RequestError::UnknownEmailError: OnSuccess(operation->ResponseJson()); co_return;
        default: break;
        }
    }
    // Reached by failures that are not request errors and by request errors without a case above.
    // A service already known to be unreachable gets its own screen instead of an offer to retry.
    if (AccountServiceStatus::IsKnownUnreachable())
        OpenAccountsUnavailable(StoreFactory(), runner, [self] { self->OnBack(); });
    else OpenError<ErrorTroubleConnectingView>(true);
}

// [SECTION] Passcode sign-in

bool AccountSignInOneTimePasscodeCoordinator::IsOneTimePasscodeResponseExpired() const {
    return VumoUtils::DateTime::UtcNow() > PasscodeResponseJson.ExpirationDateTime();
}

// Ends as soon as the first screen or request is started. From there on the flow is driven by the
// actions set on the views and on the other coordinators.
engine::Routine AccountSignInOneTimePasscodeCoordinator::RunImpl() {
    RunEnterPasscode();
    co_return;
}

void AccountSignInOneTimePasscodeCoordinator::OnBack() {
    if (BackAction) BackAction();
}

void AccountSignInOneTimePasscodeCoordinator::OnComplete() {
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountOneTimePasscodeSignInResult,
                               {{"Context", Context()}, {"Action", "Success"}});
    if (CompleteAction) CompleteAction();
}

// Starts from the model's cached answer, which replaces the one held here, and asks for a new code
// only if that has expired. It is also the way back from the explanation screen, where enough time
// may have passed for the answer to run out.
void AccountSignInOneTimePasscodeCoordinator::RunEnterPasscode() {
    if (auto model = FlowAccountModel(StoreModel())) PasscodeResponseJson = model->CachedOneTimePasscodeResponseJson;
    if (IsOneTimePasscodeResponseExpired()) RunAccountGetOneTimePasscodeCoordinator();
    else RunEnterPasscodeView(nullptr);
}

// Opens the entry screen for the current answer without checking its expiry. The caller's action
// runs last in the load callback, when the buttons are already wired, and serves to put an error
// overlay on top of the fresh screen.
void AccountSignInOneTimePasscodeCoordinator::RunEnterPasscodeView(engine::Action onViewLoadedAction) {
    auto flow = shared_from_this(); // the views keep their flow
    auto setup = [flow, onViewLoadedAction](const engine::Ref<AccountSignInOneTimePasscodeView>& view) {
        view->PasscodeAnswer = flow->PasscodeResponseJson;
        if (flow->BackAction) view->BackAction = [flow] { flow->OnBack(); };
        view->SignInAction = [flow](const std::string& passcode) {
            flow->OnSignInOneTimePasscodeViewContinue(passcode);
        };
        view->AboutBundlesAccountsAction = [flow] { flow->RunAccountAboutBundleAccountsView(); };
        view->UsePasswordAction = [flow] { flow->UsePasswordInsteadAction(); };
        // Running out of time changes nothing on the open screen. Expiry is looked at again when
        // the user continues, and a new code is requested then.
        view->OneTimePasscodeLocalExpiryAction = [] {};
        if (onViewLoadedAction) onViewLoadedAction();
    };
    if (PasscodeResponseJson.IsPreviousPasscodeStillValid) {
        auto loader = StoreFactory()->CreateViewLoader<AccountSignInFromPreviousOneTimePasscodeView>();
        loader->OnViewDidLoadAction = [setup](const engine::Ref<AccountSignInFromPreviousOneTimePasscodeView>& v) {
            setup(v);
        };
        CoordinatorRunner()->OpenView(loader, true, false);
    } else {
        auto loader = StoreFactory()->CreateViewLoader<AccountSignInOneTimePasscodeView>();
        loader->OnViewDidLoadAction = setup;
        CoordinatorRunner()->OpenView(loader, true, false);
    }
}

// The code may have expired while the screen was open, so this is checked again before anything is
// sent. If it has, the typed code is not submitted and a new one is requested.
void AccountSignInOneTimePasscodeCoordinator::OnSignInOneTimePasscodeViewContinue(const std::string& passcode) {
    CachedPasscode = passcode;
    if (IsOneTimePasscodeResponseExpired()) RunAccountGetOneTimePasscodeCoordinator();
    else RunSubmitOneTimePasscodeOperation();
}

void AccountSignInOneTimePasscodeCoordinator::RunSubmitOneTimePasscodeOperation() {
    CoordinatorRunner()->RunNext(Submit(shared_from_this()));
}

// Caches the new answer in the model so that a later RunEnterPasscode finds it and does not
// request another. Both callers of the request run it only after an expired answer, which is why
// the new screen opens with the expired notice.
void AccountSignInOneTimePasscodeCoordinator::OnGetOneTimePasscodeSuccess(const OneTimePasscodeResponseJson& answer) {
    PasscodeResponseJson = answer;
    if (auto model = FlowAccountModel(StoreModel())) model->CachedOneTimePasscodeResponseJson = answer;
    auto flow = shared_from_this();
    RunEnterPasscodeView([flow] { flow->OpenErrorAsOverlay<ErrorAccountSignInExpiredOneTimePasscodeView>(); });
}

void AccountSignInOneTimePasscodeCoordinator::RunAccountGetOneTimePasscodeCoordinator() {
    auto request = StoreFactory()->CreateCoordinator<AccountGetOneTimePasscodeCoordinator>("");
    auto flow = shared_from_this();
    request->EmailAddress = EmailAddress;
    // Going back from the request returns to the entry screen with the answer held so far; it does
    // not leave the sign-in flow.
    request->BackAction = [flow] { flow->RunEnterPasscodeView(nullptr); };
    request->SuccessAction = [flow](const OneTimePasscodeResponseJson& answer) {
        flow->OnGetOneTimePasscodeSuccess(answer);
    };
    CoordinatorRunner()->RunNext(request);
}

// Tracks the user's own choice of the password form. The switch after too many attempts calls
// RunSignInAccountPasswordCoordinator directly and so does not record this event.
void AccountSignInOneTimePasscodeCoordinator::UsePasswordInsteadAction() {
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountOneTimePasscodeSignInResult,
                               {{"Context", Context()}, {"Action", "UsePasswordInstead"}});
    RunSignInAccountPasswordCoordinator();
}

void AccountSignInOneTimePasscodeCoordinator::RunSignInAccountPasswordCoordinator() {
    auto password = StoreFactory()->CreateCoordinator<AccountSignInPasswordCoordinator>(Context());
    auto flow = shared_from_this();
    password->EmailAddress = EmailAddress;
    password->BackAction = [flow] { flow->OnBack(); };
    // A sign-in by password ends in this flow's OnComplete as well, so it tracks the same Success
    // event before the caller's completion runs.
    password->CompleteAction = [flow] { flow->OnComplete(); };
    CoordinatorRunner()->RunNext(password);
}

void AccountSignInOneTimePasscodeCoordinator::RunAccountAboutBundleAccountsView() {
    auto loader = StoreFactory()->CreateViewLoader<AccountAboutBundleAccountsView>();
    auto flow = shared_from_this();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<AccountAboutBundleAccountsView>& view) {
        view->PrimaryAction = [flow] { flow->RunEnterPasscode(); };
        view->CloseAction = [flow] { flow->RunEnterPasscode(); };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

template <class T>
void AccountSignInOneTimePasscodeCoordinator::OpenErrorAsOverlay(std::function<void(const engine::Ref<T>&)> setup) {
    OpenClosingOverlay<T>(StoreFactory(), CoordinatorRunner(), shared_from_this(), std::move(setup));
}

// Retry submits CachedPasscode again, so the user does not have to type the code a second time.
// Back reopens the entry screen.
template <class T>
void AccountSignInOneTimePasscodeCoordinator::OpenRetryView() {
    auto flow = shared_from_this(); // the screen keeps its flow
    OpenRetryScreen<T>(
        StoreFactory(), CoordinatorRunner(), [flow] { flow->RunSubmitOneTimePasscodeOperation(); },
        [flow] { flow->RunEnterPasscodeView(nullptr); });
}

// Submits CachedPasscode, which must be set beforehand. As in Request, the unread parameter keeps
// the coordinator alive while the routine is suspended.
engine::Routine AccountSignInOneTimePasscodeCoordinator::Submit(std::shared_ptr<void> keepAlive) {
    auto self = shared_from_this();
    auto runner = CoordinatorRunner();
    // Checked before the indicator opens, so the entry screen is still there beneath the overlay
    // and no request is sent. With a length of 6, "1234" has size 4 and opens the overlay with
    // Digits set to 6; a code that is too long takes the same path.
    if (static_cast<int>(CachedPasscode.size()) != PasscodeResponseJson.Length()) {
        const int digits = PasscodeResponseJson.Length();
        OpenErrorAsOverlay<ErrorAccountSignInMissingOneTimePasscodeView>(
            [digits](const engine::Ref<ErrorAccountSignInMissingOneTimePasscodeView>& view) { view->Digits = digits; });
        co_return;
    }
    if (auto indicator = StoreFactory()->CreateViewLoader<ActivityIndicatorConnectingView>())
        co_await runner->OpenViewAsCoroutine(indicator, true, false);
    auto reachability = StoreModel()->CheckInternetReachability();
    if (reachability) co_await *reachability;
    if (!reachability || !reachability->IsReachable()) {
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountOneTimePasscodeSignInResult,
                                   {{"Context", Context()}, {"Action", "Error Screen"}, {"Error", "No Internet"}});
        OpenRetryView<ErrorNoInternetRetryView>();
        co_return;
    }
    auto model = FlowAccountModel(StoreModel());
    if (!model) co_return;
    auto operation =
        model->AccountSignIn(EmailAddress, CachedPasscode, AccountSignInOperationAuthType::OneTimePasscode);
    co_await *operation;
    if (operation->State() == AccountOperationState::Complete) {
        // The model is updated before OnComplete, so the caller's completion already finds the
        // signed-in address and no creation in progress.
        model->SetIsAccountCreationInProgress(false);
        model->SetUserEmailAddress(EmailAddress);
        OnComplete();
        co_return;
    }
    VumoCore::Analytics::EventInfo info{{"Context", Context()}, {"Action", "Error Screen"}};
    AddRequestFailure(info, *operation);
    info["Request Error"] = SignInRequestErrorName(operation->RequestError);
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountOneTimePasscodeSignInResult, info);
    auto flow = self;
    if (operation->State() == AccountOperationState::Error &&
        operation->Error() == AccountOperationError::RequestError) {
        switch (operation->RequestError) {
        case AccountSignInOperationError::WrongInformation:
        case AccountSignInOperationError::InputValidationError:
            // The indicator has been opened since the code was typed, so the entry screen is
            // opened anew and the error overlay follows from its load callback. The new screen
            // starts with empty boxes.
            RunEnterPasscodeView([flow] { flow->OpenErrorAsOverlay<ErrorAccountSignInInvalidOneTimePasscodeView>(); });
            co_return;
        case AccountSignInOperationError::TooManyAttempts:
            // Stored in the model and not in this coordinator, so the setting outlives this flow.
            model->IsSignInWithOneTimePasscodeRetryDisabled = true;
            RunEnterPasscodeView([flow] {
                flow->OpenErrorAsOverlay<ErrorPasscodeTooManyAttemptsView>(
                    [flow](const engine::Ref<ErrorPasscodeTooManyAttemptsView>& view) {
                        view->PrimaryAction = [flow] {
                            // The password form starts from the close callback, once the overlay
                            // is gone, so that the two do not overlap.
                            flow->CoordinatorRunner()->CloseIfNotBusy(
                                [flow] { flow->RunSignInAccountPasswordCoordinator(); }, false);
                        };
                    });
            });
            co_return;
        default: break;
        }
    }
    // Covers failures other than request errors and the request errors without a case above.
    // Neither says that the code was wrong, so sending it again is offered.
    OpenRetryView<ErrorTroubleConnectingView>();
}

} // namespace VumoStore::Accounts
