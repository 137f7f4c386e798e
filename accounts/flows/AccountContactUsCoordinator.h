// Contact us: one view of four pages on a page stack (the subjects, the form, and a sent page for
// questions and one for problems), with five preview pages for the developer tools' screen
// captures once given dummy values (the subjects, the first and the last subject's form, the two
// sent pages). The flow checks the address (first) and the notes, sends the
// message with the device log through the account service's contact form, reopens the view on
// the sent page, and tracks "Account Contact Us Result" once when the grown-up leaves
// ("Submitted" with the last subject sent, or "Incomplete"). Failed sends show retry screens
// whose back returns to the filled form of the same subject.
#pragma once

#include "accounts/Export.h"

#include "accounts/flows/AbstractAccountFormView.h"
#include "accounts/flows/AccountFormFields.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/IViewLoader.h"
#include "screens/core/ViewLoader.h"
#include "screens/forms/FormInput.h"
#include "screens/forms/FormTextAreaInput.h"
#include "screens/views/ActionView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace VumoStore {
class IStoreFactory;
}

namespace VumoStore::Accounts {

struct ACCOUNTS_API AccountContactUsForm {
    enum class IssueType : int {
        AccountOrSubscription = 0,
        DownloadingGames = 1,
        MultipleDevices = 2,
        ReportBug = 3,
        GeneralQuestion = 4,
        ParentApp = 5,
        AccountDeletion = 6
    };
    enum class ForceOpenView : int { None = 0, Form = 1, Result = 2 };
    static const char* Name(IssueType type);
    // By its name; nullopt for an unknown one.
    static std::optional<IssueType> Parse(const std::string& name);
};

class ACCOUNTS_API ErrorContactUsMissingDescriptionView : public ActionView {
public:
    std::optional<std::string> GetBodyText() override;
};
class ACCOUNTS_API ErrorContactUsMissingQuestionView : public ActionView {
public:
    std::optional<std::string> GetBodyText() override;
};
class ErrorAccountSystemDownView : public ActionView {};

class ACCOUNTS_API AccountContactUsView : public AbstractAccountFormView {
public:
    using IssueType = AccountContactUsForm::IssueType;
    using SendContactUsEmail = std::function<void(IssueType, const std::string& senderName,
                                                  const std::string& senderEmail, const std::string& notes)>;
    struct SubjectButtonData {
        engine::Ref<engine::Button> IssueButton;
        IssueType Type = IssueType::AccountOrSubscription;
        bool AndroidOnly = false;
        bool iOSOnly = false;
    };

    // Template parts (any may be missing).
    engine::Ref<engine::Button> BackButtonRef;
    engine::Ref<engine::Button> CloseButtonRef;
    engine::Ref<engine::GameObject> SubjectRoot, FormRoot, FormSubmittedProblemRoot, FormSubmittedQuestionRoot;
    std::vector<SubjectButtonData> Subjects;
    engine::Ref<engine::GameObject> NameNode, EmailNode, NotesNode;
    engine::Ref<FormInput> NameInput() const { return FormItemOn<FormInput>(NameNode); }
    engine::Ref<FormEmailInput> EmailInput() const { return FormItemOn<FormEmailInput>(EmailNode); }
    engine::Ref<FormTextAreaInput> NotesInput() const { return FormItemOn<FormTextAreaInput>(NotesNode); }
    engine::Ref<engine::Text> NotesQuestionPlaceHolder, NotesProblemPlaceHolder;
    engine::Ref<engine::Button> SendButton;

    engine::Action CloseAction;
    std::string PrefilledSenderEmail, PrefilledSenderName, PrefilledNotes;
    AccountContactUsForm::ForceOpenView ForceOpenTo = AccountContactUsForm::ForceOpenView::None;
    IssueType ForceOpenToIssueType = IssueType::AccountOrSubscription;
    std::vector<SendContactUsEmail> SendEmailEvent;

    void Start() override;
    void Repaint() override;
    void OnDestroy() override;
    void OnEscapeButtonPressed() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    void PushPage(const engine::Ref<engine::GameObject>& page);
    void PopPage();
    void PopAllPages();
    void ShowSentState(IssueType type);
    // The two sent pages alone, for a template's buttons.
    void GotoQuestionMessageSentSuccess();
    void GotoProblemMessageSentSuccess();
    void OpenForm(const SubjectButtonData* subject);
    void OnSendPressed();
    // The page on top, null with none.
    engine::Ref<engine::GameObject> TopPage() const;
    const SubjectButtonData* ActiveSubject() const { return m_ActiveSubject; }

    // The preview interface: dummy actions that only log, and the five preview pages; a page
    // outside them logs its error. Each page waits one frame.
    void InitializeDummyValues() override;
    int NumberOfPages() override { return static_cast<int>(m_AutomationPages.size()); }
    engine::Routine ShowPage(int pageIndex) override;

private:
    void UpdateBackButton();
    void SwitchNotesHint(IssueType type);
    std::vector<engine::Ref<engine::GameObject>> m_ViewStack;
    const SubjectButtonData* m_ActiveSubject = nullptr;
    std::vector<std::function<void()>> m_AutomationPages;
};

class ACCOUNTS_API AccountContactUsCoordinator : public VumoStore::AccountContactUsCoordinator,
                                                 public std::enable_shared_from_this<AccountContactUsCoordinator> {
public:
    using IssueType = AccountContactUsForm::IssueType;
    using ForceOpenViewType = AccountContactUsForm::ForceOpenView;
    ForceOpenViewType ForceOpenView = ForceOpenViewType::None;
    IssueType ForceOpenIssueType = IssueType::AccountOrSubscription;

    static void Install(IStoreFactory& factory);

    void RunContactUsForm(ForceOpenViewType forceOpenView, IssueType issueType, const std::string& senderEmail,
                          const std::string& senderName, const std::string& notes);
    void RunContactUsOperation(IssueType issueType, const std::string& senderName, const std::string& senderEmail,
                               const std::string& notes);
    bool WasFormSubmitted() const { return m_WasFormSubmitted; }

protected:
    engine::Routine RunImpl() override;
    virtual void OnClose();
    virtual void OnSendEmail(IssueType issueType, const std::string& senderName, const std::string& senderEmail,
                             const std::string& notes);
    virtual void OnContactUsSuccess(IssueType issueType, const std::string& senderName, const std::string& senderEmail,
                                    const std::string& notes);
    virtual void OnContactUsInvalidEmailError(IssueType issueType, const std::string& senderName,
                                              const std::string& senderEmail, const std::string& notes);
    virtual void OnContactUsInvalidNotesError(IssueType issueType, const std::string& senderName,
                                              const std::string& senderEmail, const std::string& notes);
    virtual void OnContactUsNoInternetError(IssueType issueType, const std::string& senderName,
                                            const std::string& senderEmail, const std::string& notes);
    virtual void OnContactUsTroubleConnectingError(IssueType issueType, const std::string& senderName,
                                                   const std::string& senderEmail, const std::string& notes);
    virtual std::shared_ptr<IViewLoader> CreateActivityIndicator();
    virtual std::shared_ptr<ViewLoader<AccountContactUsView>> CreateContactUsForm();

private:
    template <class T>
    void OpenErrorAsOverlay();
    template <class T>
    void OpenRetryView(IssueType issueType, const std::string& senderName, const std::string& senderEmail,
                       const std::string& notes);
    void Leave();
    engine::Routine Send(std::shared_ptr<void> keepAlive, IssueType issueType, std::string senderName,
                         std::string senderEmail, std::string notes);
    bool m_WasFormSubmitted = false;
    IssueType m_LastSubmittedIssueType = IssueType::AccountOrSubscription;
};

} // namespace VumoStore::Accounts
