/*
 * Runs the contact form from choosing a subject to the page that confirms sending. The view keeps
 * its pages on a stack, where the top one is visible and the back button appears once there is
 * something beneath it. Pressing send passes the typed values to the coordinator, whose Send()
 * checks them, tests the connection and makes the request. Each outcome opens a view: an overlay
 * for wrong input, a retry screen for a failed request, or the contact view again on its result
 * page. The coordinator remembers a successful submission, so that leaving can report it.
 */
#include "accounts/flows/AccountContactUsCoordinator.h"
#include "accounts/flows/FlowViewOpeners.h"

#include "accounts/flows/AccountFlowSupport.h"
#include "accounts/flows/AccountViews.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StoreContext.h"
#include "screens/views/ActivityIndicator.h"
#include "screens/views/ErrorViews.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <array>

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountContactUsCoordinator() {
    ReferenceableViewAttribute::Mark<AccountContactUsView>();
    ReferenceableViewAttribute::Mark<ErrorContactUsMissingDescriptionView>();
    ReferenceableViewAttribute::Mark<ErrorContactUsMissingQuestionView>();
    ReferenceableViewAttribute::Mark<ErrorAccountSystemDownView>(true);
}

namespace {

using VumoLocalization::LocalizationUtil;
using IssueType = AccountContactUsForm::IssueType;

// The position of a name is the numeric value of its IssueType, so the order must match the enum.
// The names are read from templates, sent with the request and written to analytics; changing one
// affects all three.
constexpr std::array<const char*, 7> kIssueNames = {
    "AccountOrSubscription", "DownloadingGames", "MultipleDevices", "ReportBug",
    "GeneralQuestion",       "ParentApp",        "AccountDeletion"};
} // namespace

// [SECTION] Subjects and error views

const char* AccountContactUsForm::Name(IssueType type) {
    // The cast to an unsigned type turns a negative value into a huge one, so a single comparison
    // catches both ends of the range. A value of 7, for instance, gives "None".
    const auto i = static_cast<size_t>(type);
    return i < kIssueNames.size() ? kIssueNames[i] : "None";
}

// The match is exact, including case: "ReportBug" gives the value at index 3, while "None" or
// "reportbug" gives no value.
std::optional<IssueType> AccountContactUsForm::Parse(const std::string& name) {
    for (size_t i = 0; i < kIssueNames.size(); ++i)
        if (name == kIssueNames[i]) return static_cast<IssueType>(i);
    return std::nullopt;
}

std::optional<std::string> ErrorContactUsMissingDescriptionView::GetBodyText() {
    return LocalizationUtil::GetString("ErrorContactUsMissingDescriptionView.Body.Text",
                                       "Please write a <b>short description</b> of the problem.");
}

std::optional<std::string> ErrorContactUsMissingQuestionView::GetBodyText() {
    return LocalizationUtil::GetString("ErrorContactUsMissingQuestionView.Body.Text",
                                       "Please enter a <b>question</b> or <b>comment</b>.");
}

// [SECTION] Contact view

void AccountContactUsView::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractAccountFormView::OnAfterInstantiate(map);
    map.Remap(BackButtonRef);
    map.Remap(CloseButtonRef);
    map.Remap(SubjectRoot);
    map.Remap(FormRoot);
    map.Remap(FormSubmittedProblemRoot);
    map.Remap(FormSubmittedQuestionRoot);
    // The subjects are copied along with the view, so the button inside each entry needs remapping
    // too.
    for (auto& subject : Subjects) map.Remap(subject.IssueButton);
    map.Remap(NameNode);
    map.Remap(EmailNode);
    map.Remap(NotesNode);
    map.Remap(NotesQuestionPlaceHolder);
    map.Remap(NotesProblemPlaceHolder);
    map.Remap(SendButton);
}

void AccountContactUsView::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    AbstractAccountFormView::ApplyTemplateFields(fields, references);
    BackButtonRef = references.Component<engine::Button>(fields, "m_BackButton");
    CloseButtonRef = references.Component<engine::Button>(fields, "m_CloseButton");
    // Gives null for a key that is missing or is not a string, which leaves that page out; the
    // code that shows and hides pages accepts null.
    auto node = [&](const char* key) {
        auto it = fields.find(key);
        return it != fields.end() && it->is_string() ? references.Node(it->get<std::string>()) : nullptr;
    };
    SubjectRoot = node("m_SubjectRoot");
    FormRoot = node("m_FormRoot");
    FormSubmittedProblemRoot = node("m_FormSubmittedProblemRoot");
    FormSubmittedQuestionRoot = node("m_FormSubmittedQuestionRoot");
    // Emptying the list first keeps a second pass from doubling the subjects. Repaint() and
    // OpenForm() keep raw pointers to the entries, so the list must not be changed once those are
    // in use.
    Subjects.clear();
    if (auto it = fields.find("m_Subjects"); it != fields.end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (!entry.is_object()) continue;
            SubjectButtonData data;
            data.IssueButton = references.Component<engine::Button>(entry, "IssueButton");
            // A missing or unknown type becomes a general question, so its button still opens a
            // form.
            data.Type = AccountContactUsForm::Parse(entry.value("IssueType", "")).value_or(IssueType::GeneralQuestion);
            data.AndroidOnly = entry.value("AndroidOnly", false);
            data.iOSOnly = entry.value("iOSOnly", false);
            Subjects.push_back(data);
        }
    }
    NameNode = TemplateNode(fields, "m_NameInput", references);
    EmailNode = TemplateNode(fields, "m_EmailInput", references);
    NotesNode = TemplateNode(fields, "m_NotesInput", references);
    NotesQuestionPlaceHolder = references.Component<engine::Text>(fields, "m_NotesQuestionPlaceHolder");
    NotesProblemPlaceHolder = references.Component<engine::Text>(fields, "m_NotesProblemPlaceHolder");
    SendButton = references.Component<engine::Button>(fields, "m_SendButton");
}

void AccountContactUsView::Start() {
    AbstractAccountFormView::Start();
    if (BackButtonRef) BackButtonRef->gameObject()->SetActive(false);
    // The pages may be authored as visible. They are hidden here so that exactly the page chosen
    // below shows.
    for (auto& page : {SubjectRoot, FormRoot, FormSubmittedProblemRoot, FormSubmittedQuestionRoot})
        if (page) page->SetActive(false);
    m_ViewStack.clear();
    // ForceOpenTo, the issue type and the prefilled values are read from here on, so the loader's
    // callback must have set them before Start().
    switch (ForceOpenTo) {
    case AccountContactUsForm::ForceOpenView::Result: ShowSentState(ForceOpenToIssueType); break;
    case AccountContactUsForm::ForceOpenView::Form: {
        const SubjectButtonData* subject = nullptr;
        // The first subject of the wanted type wins. If the template has none, the pointer stays
        // null and OpenForm() logs an error and pushes no page.
        for (const auto& s : Subjects)
            if (s.Type == ForceOpenToIssueType) {
                subject = &s;
                break;
            }
        OpenForm(subject);
        break;
    }
    case AccountContactUsForm::ForceOpenView::None: PushPage(SubjectRoot); break;
    }
}

void AccountContactUsView::Repaint() {
    AbstractAccountFormView::Repaint();
    // Old listeners go first because Repaint() can run many times; otherwise one click would open
    // a form or send a message several times.
    for (auto& button : {BackButtonRef, CloseButtonRef, SendButton})
        if (button) button->onClick().RemoveAllListeners();
    for (auto& subject : Subjects) {
        if (!subject.IssueButton) continue;
        subject.IssueButton->onClick().RemoveAllListeners();
        // Points into Subjects rather than copying the entry, because OpenForm() stores this
        // pointer as the active subject.
        const SubjectButtonData* data = &subject;
        subject.IssueButton->onClick().AddListener([this, data] { InvokeIfNotBusy([this, data] { OpenForm(data); }); });
        // The desktop build counts as the Android build for the platform marks.
        if (subject.AndroidOnly) subject.IssueButton->gameObject()->SetActive(true);
        else if (subject.iOSOnly) subject.IssueButton->gameObject()->SetActive(false);
    }
    if (BackButtonRef) BackButtonRef->onClick().AddListener([this] { InvokeIfNotBusy([this] { PopPage(); }); });
    if (CloseButtonRef)
        CloseButtonRef->onClick().AddListener([this] {
            InvokeIfNotBusy([this] {
                if (CloseAction) CloseAction();
            });
        });
    // The send button needs no busy wrapper here, since OnSendPressed() tests IsBusy itself.
    if (SendButton) SendButton->onClick().AddListener([this] { OnSendPressed(); });
}

void AccountContactUsView::OnDestroy() {
    for (auto& button : {BackButtonRef, CloseButtonRef, SendButton})
        if (button) button->onClick().RemoveAllListeners();
    for (auto& subject : Subjects)
        if (subject.IssueButton) subject.IssueButton->onClick().RemoveAllListeners();
    // These callbacks hold shared pointers to the flow. Dropping them here keeps a destroyed view
    // from holding the flow alive.
    CloseAction = nullptr;
    SendEmailEvent.clear();
    AbstractAccountFormView::OnDestroy();
}

void AccountContactUsView::OnEscapeButtonPressed() {
    if (!EscapeButtonCallsBackAction) return;
    // On the second page escape returns to the subjects. A form opened directly is the single page
    // on the stack, so there escape leaves the view.
    if (m_ViewStack.size() > 1) PopPage();
    else DispatchBackAction();
}

engine::Ref<engine::GameObject> AccountContactUsView::TopPage() const {
    return m_ViewStack.empty() ? nullptr : m_ViewStack.back();
}

void AccountContactUsView::UpdateBackButton() {
    // With the subject list and a form on the stack the size is 2 and the button shows; with one
    // page there is nothing to go back to.
    if (BackButtonRef) BackButtonRef->gameObject()->SetActive(m_ViewStack.size() > 1);
}

void AccountContactUsView::PushPage(const engine::Ref<engine::GameObject>& page) {
    for (auto& p : m_ViewStack)
        if (p) p->SetActive(false);
    // A null page is pushed as well, so the stack's depth, and with it the back button, still
    // follows the steps taken.
    m_ViewStack.push_back(page);
    if (page) page->SetActive(true);
    UpdateBackButton();
}

void AccountContactUsView::PopPage() {
    // The pages are hidden before the top one is removed, because afterwards the stack no longer
    // reaches it. On an empty stack nothing is popped.
    for (auto& p : m_ViewStack)
        if (p) p->SetActive(false);
    if (!m_ViewStack.empty()) m_ViewStack.pop_back();
    if (auto top = TopPage()) top->SetActive(true);
    UpdateBackButton();
}

void AccountContactUsView::PopAllPages() {
    for (auto& p : m_ViewStack)
        if (p) p->SetActive(false);
    m_ViewStack.clear();
    if (BackButtonRef) BackButtonRef->gameObject()->SetActive(false);
}

void AccountContactUsView::ShowSentState(IssueType type) {
    // The stack is emptied first, so the result page stands alone and there is no way back to a
    // form that was already sent.
    PopAllPages();
    PushPage(type == IssueType::GeneralQuestion ? FormSubmittedQuestionRoot : FormSubmittedProblemRoot);
}

void AccountContactUsView::GotoQuestionMessageSentSuccess() {
    PopAllPages();
    PushPage(FormSubmittedQuestionRoot);
}

void AccountContactUsView::GotoProblemMessageSentSuccess() {
    PopAllPages();
    PushPage(FormSubmittedProblemRoot);
}

void AccountContactUsView::InitializeDummyValues() {
    AbstractAccountFormView::InitializeDummyValues();
    CloseAction = [] { engine::Debug::Log(""); };
    // The list is replaced, not extended, so handlers set earlier do not run alongside the dummy
    // one.
    SendEmailEvent = {
        [](IssueType, const std::string&, const std::string&, const std::string&) { engine::Debug::Log(""); }};
    PrefilledSenderEmail.clear();
    // Each page starts from a repainted view with no page shown.
    auto page = [this](std::function<void()> show) {
        return [this, show] {
            Repaint();
            PopAllPages();
            show();
        };
    };
    // The position in this list is the index that ShowPage() takes: 0 is the subject list, 1 and 2
    // are forms for the first and last subject, 3 is the problem result and 4 the question result.
    m_AutomationPages = {
        page([this] { PushPage(SubjectRoot); }),
        page([this] { OpenForm(Subjects.empty() ? nullptr : &Subjects.front()); }),
        page([this] { OpenForm(Subjects.empty() ? nullptr : &Subjects.back()); }),
        page([this] { GotoProblemMessageSentSuccess(); }),
        page([this] { GotoQuestionMessageSentSuccess(); }),
    };
}

engine::Routine AccountContactUsView::ShowPage(int pageIndex) {
    // An index out of range is logged and shows nothing. Either way the caller resumes a frame
    // later, when a page that was shown has had time to update.
    if (pageIndex >= 0 && pageIndex < NumberOfPages()) m_AutomationPages[static_cast<std::size_t>(pageIndex)]();
    else engine::Debug::LogError("The page index is out of bounds " + std::to_string(pageIndex));
    co_await engine::NextFrame();
}

void AccountContactUsView::SwitchNotesHint(IssueType type) {
    auto notes = NotesInput();
    // The switch needs both hints and the input. If one is missing, the hints stay as they are
    // rather than ending up half switched.
    if (!NotesQuestionPlaceHolder || !NotesProblemPlaceHolder || !notes) return;
    NotesQuestionPlaceHolder->gameObject()->SetActive(false);
    NotesProblemPlaceHolder->gameObject()->SetActive(false);
    auto hint = type == IssueType::GeneralQuestion ? NotesQuestionPlaceHolder : NotesProblemPlaceHolder;
    hint->gameObject()->SetActive(true);
    // The input field is given the same hint that was just made visible, so that it manages that
    // text and not the other one.
    if (notes->InputField()) notes->InputField()->SetPlaceholder(hint);
}

void AccountContactUsView::OpenForm(const SubjectButtonData* subject) {
    if (!subject) {
        StoreContext::LogError("The requested subject to spawn the contact form from is null.");
        return;
    }
    // Must be set before sending is possible, because OnSendPressed() takes the issue type from it
    // and does nothing while it is null.
    m_ActiveSubject = subject;
    PushPage(FormRoot);
    if (auto name = NameInput()) SetFieldText(name, PrefilledSenderName);
    if (auto email = EmailInput()) SetFieldText(email, PrefilledSenderEmail);
    SwitchNotesHint(subject->Type);
    if (auto notes = NotesInput()) SetFieldText(notes, PrefilledNotes);
    // The name and notes serve one opening. If the grown-up goes back and picks another subject,
    // those two fields start empty, while the e-mail address is filled in again.
    PrefilledSenderName.clear();
    PrefilledNotes.clear();
}

void AccountContactUsView::OnSendPressed() {
    // A press without a handler, without an active subject or while the view is busy is dropped.
    // The fields are read after this, so the values are those at the moment of the press.
    if (SendEmailEvent.empty() || !m_ActiveSubject || IsBusy) return;
    auto text = [](const engine::Ref<AbstractFormInput>& input) { return FieldText(input); };
    const std::string name = text(NameInput()), email = text(EmailInput()), notes = text(NotesInput());
    const IssueType type = m_ActiveSubject->Type;
    auto handlers = SendEmailEvent; // a handler may replace the view
    for (auto& handler : handlers)
        if (handler) handler(type, name, email, notes);
}

// [SECTION] Flow

void AccountContactUsCoordinator::Install(IStoreFactory& factory) {
    // Code that asks the factory for the screen layer's contact flow gets this class, without
    // having to know it.
    factory.Register<VumoStore::AccountContactUsCoordinator, AccountContactUsCoordinator>();
}

engine::Routine AccountContactUsCoordinator::RunImpl() {
    std::string email;
    // A signed-in grown-up finds the account's address already filled in; otherwise the field
    // starts empty.
    if (auto model = FlowAccountModel(StoreModel()); model && model->IsUserSignedIn())
        email = model->UserEmailAddress().value_or("");
    RunContactUsForm(ForceOpenView, ForceOpenIssueType, email, "", "");
    co_return;
}

std::shared_ptr<ViewLoader<AccountContactUsView>> AccountContactUsCoordinator::CreateContactUsForm() {
    return StoreFactory()->CreateViewLoader<AccountContactUsView>();
}

std::shared_ptr<IViewLoader> AccountContactUsCoordinator::CreateActivityIndicator() {
    return StoreFactory()->CreateViewLoader<ActivityIndicatorConnectingView>();
}

// Here the e-mail address comes before the name, while the sending methods take the name first.
// Both are strings, so the compiler accepts them swapped; check the order at each call.
void AccountContactUsCoordinator::RunContactUsForm(ForceOpenViewType forceOpenView, IssueType issueType,
                                                   const std::string& senderEmail, const std::string& senderName,
                                                   const std::string& notes) {
    auto loader = CreateContactUsForm();
    if (!loader) return;
    auto flow = shared_from_this(); // the views keep their flow
    // Captures by value because the callback runs after the view has loaded, when the referenced
    // strings may no longer exist.
    loader->OnViewDidLoadAction = [=](const engine::Ref<AccountContactUsView>& view) {
        auto leave = [flow] {
            if (auto self = flow) self->Leave();
        };
        view->CloseAction = leave;
        view->BackAction = leave;
        view->SendEmailEvent.push_back(
            [flow](IssueType type, const std::string& name, const std::string& email, const std::string& text) {
                if (auto self = flow) self->OnSendEmail(type, name, email, text);
            });
        view->ForceOpenTo = forceOpenView;
        view->ForceOpenToIssueType = issueType;
        view->PrefilledSenderEmail = senderEmail;
        view->PrefilledSenderName = senderName;
        view->PrefilledNotes = notes;
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void AccountContactUsCoordinator::RunContactUsOperation(IssueType issueType, const std::string& senderName,
                                                        const std::string& senderEmail, const std::string& notes) {
    // The request runs as a queued routine, with a shared pointer to the flow passed along to keep
    // it alive until the routine ends.
    CoordinatorRunner()->RunNext(Send(shared_from_this(), issueType, senderName, senderEmail, notes));
}

void AccountContactUsCoordinator::OnSendEmail(IssueType issueType, const std::string& senderName,
                                              const std::string& senderEmail, const std::string& notes) {
    RunContactUsOperation(issueType, senderName, senderEmail, notes);
}

// Closing the result page after a sent bug report tracks "Submitted" with "ReportBug"; closing the
// form with nothing sent tracks "Incomplete" with "None". The event goes out before the owner's
// close action runs.
void AccountContactUsCoordinator::Leave() {
    StoreAnalytics::TrackEvent(
        StoreAnalytics::Event_AccountContactUsResult,
        {{"Action", m_WasFormSubmitted ? "Submitted" : "Incomplete"},
         {"Type", m_WasFormSubmitted ? AccountContactUsForm::Name(m_LastSubmittedIssueType) : "None"}});
    OnClose();
}

void AccountContactUsCoordinator::OnClose() {
    if (CloseAction) CloseAction();
}

// Meant for input errors: no request was made, so there is nothing to repeat and the grown-up just
// has to correct the form.
template <class T>
void AccountContactUsCoordinator::OpenErrorAsOverlay() {
    OpenClosingOverlay<T>(StoreFactory(), CoordinatorRunner(), shared_from_this());
}

template <class T>
void AccountContactUsCoordinator::OpenRetryView(IssueType issueType, const std::string& senderName,
                                                const std::string& senderEmail, const std::string& notes) {
    // The first action below sends the same values again, the second reopens the form with them
    // filled in, so a failed request costs no typing. Both hold copies of the values, as the
    // screen outlives this call.
    auto flow = shared_from_this(); // the screen keeps its flow
    OpenRetryScreen<T>(
        StoreFactory(), CoordinatorRunner(),
        [=] { flow->RunContactUsOperation(issueType, senderName, senderEmail, notes); },
        [=] { flow->RunContactUsForm(ForceOpenViewType::Form, issueType, senderEmail, senderName, notes); });
}

void AccountContactUsCoordinator::OnContactUsSuccess(IssueType issueType, const std::string&, const std::string&,
                                                     const std::string&) {
    // The result page has no fields to fill, so the strings are empty; the issue type decides
    // which of the two result pages appears.
    RunContactUsForm(ForceOpenViewType::Result, issueType, "", "", "");
}

void AccountContactUsCoordinator::OnContactUsInvalidEmailError(IssueType, const std::string&,
                                                               const std::string& senderEmail, const std::string&) {
    // An empty address gets its own message, so that a forgotten field is not reported as a
    // mistyped one.
    if (senderEmail.empty()) OpenErrorAsOverlay<ErrorAccountMissingEmailView>();
    else OpenErrorAsOverlay<ErrorAccountInvalidEmailView>();
}

void AccountContactUsCoordinator::OnContactUsInvalidNotesError(IssueType issueType, const std::string&,
                                                               const std::string&, const std::string&) {
    // Splits the types as SwitchNotesHint() does, so the error asks for the same thing as the hint
    // in the notes field.
    if (issueType == IssueType::GeneralQuestion) OpenErrorAsOverlay<ErrorContactUsMissingQuestionView>();
    else OpenErrorAsOverlay<ErrorContactUsMissingDescriptionView>();
}

void AccountContactUsCoordinator::OnContactUsNoInternetError(IssueType issueType, const std::string& senderName,
                                                             const std::string& senderEmail, const std::string& notes) {
    OpenRetryView<ErrorNoInternetRetryView>(issueType, senderName, senderEmail, notes);
}

void AccountContactUsCoordinator::OnContactUsTroubleConnectingError(IssueType issueType, const std::string& senderName,
                                                                    const std::string& senderEmail,
                                                                    const std::string& notes) {
    OpenRetryView<ErrorTroubleConnectingView>(issueType, senderName, senderEmail, notes);
}

// The strings are taken by value: the routine is suspended several times, and references to the
// caller's values could dangle by the time it resumes.
engine::Routine AccountContactUsCoordinator::Send(std::shared_ptr<void> keepAlive, IssueType issueType,
                                                  std::string senderName, std::string senderEmail, std::string notes) {
    auto self = shared_from_this();
    auto runner = CoordinatorRunner();
    // Input is checked before the progress view and the network, so a mistake is answered at once
    // and tracks no event. With both address and notes missing, the address is reported first. The
    // name is not checked and may be empty.
    if (!IsValidEmailAddress(senderEmail)) {
        OnContactUsInvalidEmailError(issueType, senderName, senderEmail, notes);
        co_return;
    }
    if (notes.empty()) {
        OnContactUsInvalidNotesError(issueType, senderName, senderEmail, notes);
        co_return;
    }
    if (auto indicator = CreateActivityIndicator()) co_await runner->OpenViewAsCoroutine(indicator, true, false);
    // Points to a string literal, so it stays valid across the waits below.
    const char* type = AccountContactUsForm::Name(issueType);
    auto reachability = StoreModel()->CheckInternetReachability();
    if (reachability) co_await *reachability;
    // A missing check counts as no connection. The event is tracked before the retry screen opens.
    if (!reachability || !reachability->IsReachable()) {
        StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountContactUsResult,
                                   {{"Action", "ErrorScreen"}, {"Type", type}, {"Error", "No Internet"}});
        OnContactUsNoInternetError(issueType, senderName, senderEmail, notes);
        co_return;
    }
    auto model = FlowAccountModel(StoreModel());
    if (!model) co_return;
    // The model takes the address first, then the type, name and notes, which differs from the
    // order used in this class.
    auto operation = model->AccountContactUs(senderEmail, type, senderName, notes);
    co_await *operation;
    if (operation->State() == AccountOperationState::Complete) {
        // Set before the result page opens, because leaving that page runs Leave(), which reads
        // both fields. Success tracks no event here, as Leave() reports it.
        m_WasFormSubmitted = true;
        m_LastSubmittedIssueType = issueType;
        OnContactUsSuccess(issueType, senderName, senderEmail, notes);
        co_return;
    }
    VumoCore::Analytics::EventInfo info{{"Action", "ErrorScreen"}, {"Type", type}};
    // Adds the details of the failed operation to the event, so it has to come before the event is
    // tracked.
    AddRequestFailure(info, *operation);
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_AccountContactUsResult, info);
    OnContactUsTroubleConnectingError(issueType, senderName, senderEmail, notes);
}

} // namespace VumoStore::Accounts
