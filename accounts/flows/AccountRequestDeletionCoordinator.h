// The deletion request: a small form (name, e-mail address, notes) whose request goes to the
// account service's contact form with the subject "AccountDeletion" (support deletes the
// account; the app deletes nothing). A missing or invalid address shows an overlay over the
// form; no connection and failed requests show full error views whose "Retry" sends the same
// values again. The send button turns inert while a send is on its way and live again whenever
// the form is shown again or an overlay over it closes, so the grown-up can always send again.
#pragma once

#include "accounts/Export.h"

#include "accounts/flows/AbstractAccountFormView.h"
#include "accounts/flows/AccountFormFields.h"

#include "screens/core/Coordinator.h"
#include "screens/core/IViewLoader.h"
#include "screens/forms/FormInput.h"
#include "screens/forms/FormTextAreaInput.h"
#include "screens/views/ActionView.h"

#include <functional>
#include <string>

namespace engine {
class InputField;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountRequestDeletionViewBase : public AccountFormViewBase {
public:
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> BackButton;
    // The text boxes' objects; their inputs are found on use (they are made after this record).
    engine::Ref<engine::GameObject> NameNode, EmailNode, NotesNode;
    engine::Ref<FormInput> NameInput() const { return FormItemOn<FormInput>(NameNode); }
    engine::Ref<FormEmailInput> EmailInput() const { return FormItemOn<FormEmailInput>(EmailNode); }
    engine::Ref<FormTextAreaInput> NotesInput() const { return FormItemOn<FormTextAreaInput>(NotesNode); }
    engine::Ref<engine::Button> SendButton;

    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored besides the form base's: m_CloseButton, m_BackButton, m_NameInput, m_EmailInput,
    // m_NotesInput, m_SendButton.
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
};

class ACCOUNTS_API AccountRequestDeletionView : public AbstractAccountFormView {
public:
    engine::Action CloseAction;
    std::function<void(const std::string& name, const std::string& email, const std::string& notes)> SendAction;
    std::string PrefilledEmail;

    engine::Ref<AccountRequestDeletionViewBase> DeletionViewBase();
    void Repaint() override;
    void OnDestroy() override;
    // Live again after a send (the flow calls it when an overlay over the form has closed).
    void EnableSendButton();

private:
    void OnClose();
    void OnSend();
};

class ACCOUNTS_API AccountRequestDeletionCompleteView : public ActionView {};

class ACCOUNTS_API AccountRequestDeletionCoordinator
    : public Coordinator,
      public std::enable_shared_from_this<AccountRequestDeletionCoordinator> {
public:
    static constexpr const char* NoNotesProvided = "No notes provided.";
    engine::Action CloseAction;
    std::string PrefilledEmail;

    void RunRequestAccountDeletion();
    void OnSendEmail(const std::string& name, const std::string& email, const std::string& notes);
    void OnRunAccountRequestDeletionOperation(const std::string& issueType, const std::string& name,
                                              const std::string& email, const std::string& notes);

protected:
    engine::Routine RunImpl() override;
    virtual std::shared_ptr<IViewLoader> CreateActivityIndicator();
    virtual std::shared_ptr<IViewLoader> CreateInvalidEmailErrorView();
    virtual std::shared_ptr<IViewLoader> CreateMissingEmailErrorView();
    virtual std::shared_ptr<IViewLoader> CreateAccountRequestDeletionView();
    virtual std::shared_ptr<IViewLoader> CreateNoInternetError(const std::string& issueType, const std::string& name,
                                                               const std::string& email, const std::string& notes);
    virtual std::shared_ptr<IViewLoader> CreateTroubleConnectingError(const std::string& issueType,
                                                                      const std::string& name, const std::string& email,
                                                                      const std::string& notes);
    virtual std::shared_ptr<IViewLoader> CreateAccountRequestDeletionCompleteView();

private:
    engine::Routine Open(std::shared_ptr<void> keepAlive);
    engine::Routine Check(std::shared_ptr<void> keepAlive, std::string name, std::string email, std::string notes);
    engine::Routine Send(std::shared_ptr<void> keepAlive, std::string issueType, std::string name, std::string email,
                         std::string notes);
    template <class T>
    std::shared_ptr<IViewLoader> OverlayLoader();
    engine::WeakRef<AccountRequestDeletionView> m_Form; // the form's actions keep this flow
};

} // namespace VumoStore::Accounts
