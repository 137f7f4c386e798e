#include "accounts/flows/StandaloneAccountForms.h"

#include "accounts/flows/AccountContactUsCoordinator.h"
#include "accounts/flows/AccountCreationCoordinator.h"
#include "accounts/flows/AccountFlowSupport.h"
#include "accounts/flows/AccountForgotPasswordCoordinator.h"
#include "accounts/flows/AccountForgotPasswordView.h"
#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/flows/AccountSignInPasswordCoordinator.h"
#include "accounts/flows/AccountSignInView.h"
#include "accounts/flows/AccountViews.h"
#include "accounts/flows/FlowViewOpeners.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/StoreServices.h"

#include <functional>
#include <type_traits>

namespace VumoStore::Accounts {

namespace {

constexpr const char* kContext = "Developer Accounts Page";

// Runs an account flow made and set up here; nothing happens without the screen layer.
template <class Flow>
void RunFlow(const std::function<void(Flow&)>& setup) {
    auto factory = StoreServices::Get<IStoreFactory>();
    auto runner = StoreServices::Get<ICoordinatorRunner>();
    if (!factory || !runner) return;
    auto flow = factory->CreateCoordinator<Flow>(kContext);
    setup(*flow);
    runner->RunNext(flow);
}

// Opens view T in place of the top view, set up once it has loaded.
template <class T>
void OpenView(std::function<void(const engine::Ref<T>&)> setup) {
    auto factory = StoreServices::Get<IStoreFactory>();
    auto runner = StoreServices::Get<ICoordinatorRunner>();
    if (!factory || !runner) return;
    auto loader = factory->CreateViewLoader<T>();
    loader->OnViewDidLoadAction = std::move(setup);
    runner->OpenView(loader, true, false);
}

// An overlay over the form when the typed address cannot be used; true when it was usable.
bool CheckTypedAddress(const std::string& address) {
    if (IsValidEmailAddress(address)) return true;
    auto factory = StoreServices::Get<IStoreFactory>();
    auto runner = StoreServices::Get<ICoordinatorRunner>();
    if (!factory || !runner) return false;
    if (address.empty()) OpenClosingOverlay<ErrorAccountMissingEmailView>(factory, runner, nullptr);
    else OpenClosingOverlay<ErrorAccountInvalidEmailView>(factory, runner, nullptr);
    return false;
}

// The forgot-password flow for a checked address; its endings run `back`.
void RunReset(const std::string& address, engine::Action back) {
    RunFlow<AccountForgotPasswordCoordinator>([&](AccountForgotPasswordCoordinator& reset) {
        reset.PrefilledEmailAddress = address;
        reset.BackAction = back;
    });
}

// An explanation screen in the form's place; its buttons go `back` (the Mopsle one's second button
// to the contact form first).
template <class View>
void OpenExplanation(engine::Action back) {
    OpenView<View>([back](const engine::Ref<View>& view) {
        view->PrimaryAction = back;
        view->CloseAction = back;
        if constexpr (std::is_same_v<View, AccountAboutMopsleAccountsView>)
            view->SecondaryAction = [back] {
                RunFlow<AccountContactUsCoordinator>([&](AccountContactUsCoordinator& contact) {
                    contact.ForceOpenView = AccountContactUsForm::ForceOpenView::Form;
                    contact.CloseAction = back;
                });
            };
    });
}

} // namespace

void StandaloneAccountForms::OpenSignInForm(engine::Action done) {
    OpenView<AccountSignInView>([done](const engine::Ref<AccountSignInView>& view) {
        // The view's own actions hold it only weakly: a view keeping itself would never be freed.
        engine::WeakRef<AccountSignInView> weak = view;
        view->BackAction = done;
        view->CloseAction = done;
        view->SignInAction = [weak, done] {
            auto form = weak.Lock();
            if (!form || !CheckTypedAddress(form->EmailAddress())) return;
            auto factory = StoreServices::Get<IStoreFactory>();
            if (!factory) return;
            // Not run as a flow: only its sign-in (with its screens after it) is wanted here.
            auto flow = factory->CreateCoordinator<AccountSignInPasswordCoordinator>(kContext);
            flow->EmailAddress = form->EmailAddress();
            flow->Password = form->Password();
            flow->BackAction = done;
            flow->CompleteAction = done;
            flow->RunSignInOperation();
        };
        engine::Action again = [done] { OpenSignInForm(done); };
        view->ForgotPasswordAction = [weak, again] {
            auto form = weak.Lock();
            if (form && CheckTypedAddress(form->EmailAddress())) RunReset(form->EmailAddress(), again);
        };
        view->CreateAccountAction = [weak, done, again] {
            auto form = weak.Lock();
            if (!form) return;
            RunFlow<AccountCreationCoordinator>([&](AccountCreationCoordinator& creation) {
                creation.EmailAddressValue = form->EmailAddress();
                creation.BackAction = again;
                creation.SignInAction = again;
                creation.CompleteAction = done;
            });
        };
        view->AboutBundlesAccountsAction = [again] { OpenExplanation<AccountAboutBundleAccountsView>(again); };
        view->AboutMopsleAccountsAction = [again] { OpenExplanation<AccountAboutMopsleAccountsView>(again); };
    });
}

void StandaloneAccountForms::OpenForgotPasswordForm(engine::Action done) {
    OpenView<AccountForgotPasswordView>([done](const engine::Ref<AccountForgotPasswordView>& view) {
        engine::WeakRef<AccountForgotPasswordView> weak = view;
        view->BackAction = done;
        view->ResetPasswordAction = [weak, done] {
            auto form = weak.Lock();
            if (!form) return;
            form->ForceValidationHighlightState();
            if (CheckTypedAddress(form->Email())) RunReset(form->Email(), done);
        };
    });
}

} // namespace VumoStore::Accounts
