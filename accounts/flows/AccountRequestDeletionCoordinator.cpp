/*
 * Shows the deletion form, checks the typed address and sends the request through the account
 * model's contact call. Open puts up an activity indicator and then the form, whose SendAction
 * leads through OnSendEmail to Check and on to Send. Check answers a bad address with an overlay
 * and stops there, while Send replaces the form and finishes on a completion, no-internet or
 * trouble-connecting view. The flow stays alive through shared pointers held by its routines and
 * by the actions on its views. m_Form is the weak link back to the form that lets a closing
 * overlay revive the send button.
 */
#include "accounts/flows/AccountRequestDeletionCoordinator.h"

#include "accounts/flows/AccountFlowSupport.h"
#include "accounts/flows/AccountViews.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/views/ActivityIndicator.h"
#include "screens/views/ErrorViews.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountRequestDeletionCoordinator() {
    ReferenceableViewAttribute::Mark<AccountRequestDeletionView>();
    ReferenceableViewAttribute::Mark<AccountRequestDeletionCompleteView>();
    // The view base is a component of its own beside the view, which finds it through GetComponent
    // in DeletionViewBase(), so it needs its own registration.
    ViewTemplate::RegisterComponent<AccountRequestDeletionViewBase>();
}

namespace {

// Used both as the issue type of the contact call and as "Type" in the failure events, so a change
// here alters the request and the analytics together.
constexpr const char* kIssueType = "AccountDeletion";
} // namespace

// [SECTION] Form view

void AccountRequestDeletionViewBase::OnAfterInstantiate(const engine::CloneMap& map) {
    // Each reference still points into the object that was cloned until it is remapped to the
    // copy. A reference field added to this class needs a line here as well as in
    // ApplyTemplateFields.
    AccountFormViewBase::OnAfterInstantiate(map);
    map.Remap(CloseButton);
    map.Remap(BackButton);
    map.Remap(NameNode);
    map.Remap(EmailNode);
    map.Remap(NotesNode);
    map.Remap(SendButton);
}

void AccountRequestDeletionViewBase::ApplyTemplateFields(const nlohmann::json& fields,
                                                         const TemplateReferences& references) {
    AccountFormViewBase::ApplyTemplateFields(fields, references);
    CloseButton = references.Component<engine::Button>(fields, "m_CloseButton");
    BackButton = references.Component<engine::Button>(fields, "m_BackButton");
    NameNode = TemplateNode(fields, "m_NameInput", references);
    EmailNode = TemplateNode(fields, "m_EmailInput", references);
    NotesNode = TemplateNode(fields, "m_NotesInput", references);
    SendButton = references.Component<engine::Button>(fields, "m_SendButton");
}

engine::Ref<AccountRequestDeletionViewBase> AccountRequestDeletionView::DeletionViewBase() {
    return GetComponent<AccountRequestDeletionViewBase>();
}

// Wires the buttons from scratch each time. Removing the old listeners first keeps repeated calls
// from stacking them, which would make one tap send the request several times.
void AccountRequestDeletionView::Repaint() {
    AbstractAccountFormView::Repaint();
    auto base = DeletionViewBase();
    if (!base) return;
    for (auto& button : {base->CloseButton, base->BackButton, base->SendButton})
        if (button) button->onClick().RemoveAllListeners();
    if (base->CloseButton && CloseAction) base->CloseButton->onClick().AddListener([this] { OnClose(); });
    if (base->BackButton) {
        // With no BackAction the button is hidden instead of left dead. This flow sets none on its
        // form, so its form has no back button. Nothing in this method shows the button again, so
        // BackAction has to be set before the first Repaint.
        if (BackAction)
            base->BackButton->onClick().AddListener([this] {
                // Tested again at the tap, because the action can be cleared after the listener
                // was added, as OnDestroy does.
                if (BackAction) BackAction();
            });
        else base->BackButton->gameObject()->SetActive(false);
    }
    if (base->SendButton && SendAction) base->SendButton->onClick().AddListener([this] { OnSend(); });
    // Shown again (the form reopened, or an overlay over it closed): a send may be made again.
    EnableSendButton();
    if (!PrefilledEmail.empty() && base->EmailInput()) SetFieldText(base->EmailInput(), PrefilledEmail);
}

void AccountRequestDeletionView::EnableSendButton() {
    auto base = DeletionViewBase();
    if (base && base->SendButton) base->SendButton->SetInteractable(true);
}

void AccountRequestDeletionView::OnClose() {
    if (CloseAction) CloseAction();
}

void AccountRequestDeletionView::OnSend() {
    if (!SendAction) return;
    auto base = DeletionViewBase();
    auto text = [](const engine::Ref<AbstractFormInput>& input) { return FieldText(input); };
    // Copies: the action may repaint the form.
    const std::string name = text(base->NameInput()), email = text(base->EmailInput()),
                      notes = text(base->NotesInput());
    // The action is copied too: if the call led to SendAction being cleared, the function would
    // otherwise be destroyed while it is still running.
    auto send = SendAction;
    send(name, email, notes);
    // Comes after the call on purpose. A Repaint during the call would enable the button, and this
    // line then still leaves it inert while the request is on its way.
    if (base->SendButton) base->SendButton->SetInteractable(false);
}

// The listeners capture the bare view pointer, so they must go before the view does. Clearing the
// actions drops the shared pointers to the flow that they hold, which lets the flow be freed.
void AccountRequestDeletionView::OnDestroy() {
    if (auto base = DeletionViewBase())
        for (auto& button : {base->CloseButton, base->BackButton, base->SendButton})
            if (button) button->onClick().RemoveAllListeners();
    CloseAction = nullptr;
    BackAction = nullptr;
    SendAction = nullptr;
    AbstractAccountFormView::OnDestroy();
}

// [SECTION] Flow

void AccountRequestDeletionCoordinator::RunRequestAccountDeletion() {
    // shared_from_this() needs the coordinator to be owned by a shared_ptr already. The pointer
    // handed over lives in the routine's frame and keeps the flow alive until the routine ends.
    if (auto runner = CoordinatorRunner()) runner->RunNext(Open(shared_from_this()));
}

void AccountRequestDeletionCoordinator::OnSendEmail(const std::string& name, const std::string& email,
                                                    const std::string& notes) {
    if (auto runner = CoordinatorRunner()) runner->RunNext(Check(shared_from_this(), name, email, notes));
}

// Entry for the retry buttons of both error views. It goes straight to Send, because the values
// they carry already passed Check before the first attempt.
void AccountRequestDeletionCoordinator::OnRunAccountRequestDeletionOperation(const std::string& issueType,
                                                                             const std::string& name,
                                                                             const std::string& email,
                                                                             const std::string& notes) {
    if (auto runner = CoordinatorRunner()) runner->RunNext(Send(shared_from_this(), issueType, name, email, notes));
}

// Hands Open to the runner and finishes without awaiting it, so the end of this routine does not
// mean that the form is showing or that the flow is over.
engine::Routine AccountRequestDeletionCoordinator::RunImpl() {
    RunRequestAccountDeletion();
    co_return;
}

std::shared_ptr<IViewLoader> AccountRequestDeletionCoordinator::CreateActivityIndicator() {
    return StoreFactory()->CreateViewLoader<ActivityIndicatorView>();
}

// An error overlay over the form: its buttons close only the overlay, and the form's send
// button is live again once it has gone.
template <class T>
std::shared_ptr<IViewLoader> AccountRequestDeletionCoordinator::OverlayLoader() {
    // T must offer CloseAction and PrimaryAction, since both receive the same closure. Whichever
    // button is tapped, the overlay closes and the form comes back into use.
    auto loader = StoreFactory()->CreateViewLoader<T>();
    auto flow = shared_from_this(); // the views keep their flow
    loader->OnViewDidLoadAction = [flow](const engine::Ref<T>& view) {
        auto close = [flow] {
            auto self = flow;
            if (!self) return;
            // Taken before the close begins and held weakly, so waiting for the close does not
            // keep a dead form alive. If the form has gone, Lock() gives nothing and the callback
            // does nothing.
            auto weakForm = self->m_Form;
            self->CoordinatorRunner()->CloseIfNotBusy(
                [weakForm] {
                    if (auto form = weakForm.Lock()) form->EnableSendButton();
                },
                true);
        };
        view->CloseAction = close;
        view->PrimaryAction = close;
    };
    return loader;
}

std::shared_ptr<IViewLoader> AccountRequestDeletionCoordinator::CreateInvalidEmailErrorView() {
    return OverlayLoader<ErrorAccountInvalidEmailView>();
}

std::shared_ptr<IViewLoader> AccountRequestDeletionCoordinator::CreateMissingEmailErrorView() {
    return OverlayLoader<ErrorAccountMissingEmailView>();
}

std::shared_ptr<IViewLoader> AccountRequestDeletionCoordinator::CreateAccountRequestDeletionView() {
    auto loader = StoreFactory()->CreateViewLoader<AccountRequestDeletionView>();
    auto flow = shared_from_this(); // the views keep their flow
    loader->OnViewDidLoadAction = [flow](const engine::Ref<AccountRequestDeletionView>& view) {
        auto self = flow;
        if (!self) return;
        // Must stay a weak reference: the form's SendAction owns the flow, so a strong one back
        // would close a cycle and neither would be freed.
        self->m_Form = view;
        // Read when the view loads, so the owner has to set CloseAction before the flow runs. A
        // later change reaches only views loaded after it.
        view->CloseAction = self->CloseAction;
        view->SendAction = [flow](const std::string& name, const std::string& email, const std::string& notes) {
            if (auto self = flow) self->OnSendEmail(name, email, notes);
        };
        view->PrefilledEmail = self->PrefilledEmail;
    };
    return loader;
}

std::shared_ptr<IViewLoader> AccountRequestDeletionCoordinator::CreateNoInternetError(const std::string& issueType,
                                                                                      const std::string& name,
                                                                                      const std::string& email,
                                                                                      const std::string& notes) {
    auto loader = StoreFactory()->CreateViewLoader<ErrorNoInternetRetryView>();
    auto flow = shared_from_this(); // the views keep their flow
    // The values are captured by copy because the form is no longer there to be read at retry
    // time. A retry that fails again builds a new error view from the same values, so this can
    // repeat until a send succeeds or the grown-up closes.
    loader->OnViewDidLoadAction = [flow, issueType, name, email,
                                   notes](const engine::Ref<ErrorNoInternetRetryView>& view) {
        auto self = flow;
        if (!self) return;
        view->CloseAction = self->CloseAction;
        view->PrimaryAction = [flow, issueType, name, email, notes] {
            if (auto self = flow) self->OnRunAccountRequestDeletionOperation(issueType, name, email, notes);
        };
    };
    return loader;
}

std::shared_ptr<IViewLoader> AccountRequestDeletionCoordinator::CreateTroubleConnectingError(
    const std::string& issueType, const std::string& name, const std::string& email, const std::string& notes) {
    auto loader = StoreFactory()->CreateViewLoader<ErrorTroubleConnectingView>();
    auto flow = shared_from_this(); // the views keep their flow
    // Carries the values in the same way as the no-internet view, but is used when the connection
    // was there and the operation ended in a state other than Complete.
    loader->OnViewDidLoadAction = [flow, issueType, name, email,
                                   notes](const engine::Ref<ErrorTroubleConnectingView>& view) {
        auto self = flow;
        if (!self) return;
        view->CloseAction = self->CloseAction;
        view->PrimaryAction = [flow, issueType, name, email, notes] {
            if (auto self = flow) self->OnRunAccountRequestDeletionOperation(issueType, name, email, notes);
        };
    };
    return loader;
}

std::shared_ptr<IViewLoader> AccountRequestDeletionCoordinator::CreateAccountRequestDeletionCompleteView() {
    auto loader = StoreFactory()->CreateViewLoader<AccountRequestDeletionCompleteView>();
    auto flow = shared_from_this(); // the views keep their flow
    loader->OnViewDidLoadAction = [flow](const engine::Ref<AccountRequestDeletionCompleteView>& view) {
        auto self = flow;
        if (!self) return;
        // Its "OK" ends the flow as its close button does.
        view->CloseAction = self->CloseAction;
        view->PrimaryAction = self->CloseAction;
    };
    return loader;
}

engine::Routine AccountRequestDeletionCoordinator::Open(std::shared_ptr<void> keepAlive) {
    auto self = shared_from_this();
    auto runner = CoordinatorRunner();
    if (auto indicator = CreateActivityIndicator()) co_await runner->OpenViewAsCoroutine(indicator, true, false);
    if (auto form = CreateAccountRequestDeletionView()) co_await runner->OpenViewAsCoroutine(form, true, false);
}

// The strings are taken by value because the routine can outlive its caller's at the first
// suspension, where references would dangle. keepAlive is not read; it only holds the flow across
// the awaits.
engine::Routine AccountRequestDeletionCoordinator::Check(std::shared_ptr<void> keepAlive, std::string name,
                                                         std::string email, std::string notes) {
    auto self = shared_from_this();
    auto runner = CoordinatorRunner();
    // Emptiness is tested first so that it gets its own message: "" opens the missing-address
    // overlay, while "abc" goes on to the format check.
    if (email.empty()) {
        if (auto overlay = CreateMissingEmailErrorView()) co_await runner->OpenViewAsCoroutine(overlay, true, true);
        co_return;
    }
    if (!IsValidEmailAddress(email)) {
        if (auto overlay = CreateInvalidEmailErrorView()) co_await runner->OpenViewAsCoroutine(overlay, true, true);
        co_return;
    }
    co_await Send(shared_from_this(), kIssueType, name, email, notes);
}

engine::Routine AccountRequestDeletionCoordinator::Send(std::shared_ptr<void> keepAlive, std::string issueType,
                                                        std::string name, std::string email, std::string notes) {
    auto self = shared_from_this();
    auto runner = CoordinatorRunner();
    if (auto indicator = CreateActivityIndicator()) co_await runner->OpenViewAsCoroutine(indicator, true, false);
    // The indicator has taken the form's place by now. The errors from here on are full views that
    // do not use m_Form, so the link is dropped.
    m_Form = {};
    auto reachability = StoreModel()->CheckInternetReachability();
    if (reachability) co_await *reachability;
    // Having no check at all counts as being offline. IsReachable() is read only after the await
    // above, when the answer is in.
    if (!reachability || !reachability->IsReachable()) {
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountContactUsResult,
                                   {{"Action", "ErrorScreen"}, {"Type", issueType}, {"Error", "No Internet"}});
        if (auto view = CreateNoInternetError(issueType, name, email, notes))
            co_await runner->OpenViewAsCoroutine(view, true, false);
        co_return;
    }
    auto model = FlowAccountModel(StoreModel());
    if (!model) co_return;
    // The placeholder is put in only at the call, so the error views still carry the notes as
    // typed. Empty notes go out as "No notes provided." on the first try and on each retry, while
    // "Bye" goes out unchanged.
    auto operation = model->AccountContactUs(email, issueType, name, notes.empty() ? NoNotesProvided : notes);
    co_await *operation;
    if (operation->State() == AccountOperationState::Complete) {
        if (auto view = CreateAccountRequestDeletionCompleteView())
            co_await runner->OpenViewAsCoroutine(view, true, false);
        else if (CloseAction) CloseAction();
        co_return;
    }
    VumoCore::Analytics::EventInfo info{{"Action", "ErrorScreen"}, {"Type", issueType}};
    // Has to come before TrackEvent, so that the event carries the failure details. Success tracks
    // nothing in this routine.
    AddRequestFailure(info, *operation);
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountContactUsResult, info);
    if (auto view = CreateTroubleConnectingError(issueType, name, email, notes))
        co_await runner->OpenViewAsCoroutine(view, true, false);
}

} // namespace VumoStore::Accounts
