/*
 * Builds a developer page that sends account requests straight to the account model and starts the
 * account flows behind the grown-up gate, and registers openers that show single account screens
 * by name. Requests share one operation, which the page polls each time it is drawn, so a new one
 * can start only after the last has finished. The flows take another path: the gate is passed
 * first, then the coordinator is created, given its ending actions and queued on the runner. Code
 * that needs the store services calls BootedRunner before looking them up, and gives up quietly
 * when a service it checks is absent.
 */
#include "accounts/flows/AccountsDeveloperPage.h"

#include "accounts/flows/AccountChangePageCoordinator.h"
#include "accounts/flows/AccountContactUsCoordinator.h"
#include "accounts/flows/AccountCreationCoordinator.h"
#include "accounts/flows/AccountDataCollectionCoordinator.h"
#include "accounts/flows/AccountForgotPasswordCoordinator.h"
#include "accounts/flows/AccountGetStartedCoordinator.h"
#include "accounts/flows/AccountMigrationCoordinator.h"
#include "accounts/flows/AccountRequestDeletionCoordinator.h"
#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/flows/AccountSignInOneTimePasscodeCoordinator.h"
#include "accounts/flows/AccountSignInPasswordCoordinator.h"
#include "accounts/flows/AccountSignOutCoordinator.h"
#include "accounts/flows/AccountSingleSignOnCoordinator.h"
#include "accounts/flows/AccountUpdateCoordinator.h"
#include "accounts/flows/OnboardingCoordinator.h"
#include "accounts/flows/StandaloneAccountForms.h"

#include "accounts/model/AccountModel.h"
#include "accounts/model/SharedKeychainUtil.h"

#include "app/startup/AppStartup.h"
#include "app/startup/ScreensDeveloperPage.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFacade.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreServices.h"

#include "engine/core/Engine.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"
#include "platform/SecureStorage.h"

#include <imgui.h>

#include <memory>

namespace VumoStore::Accounts {

namespace {

// ImGui edits these two buffers in place, so they keep their text between frames. Each holds up to
// 127 bytes of text plus the closing zero. The request buttons read them, and the forgot-password
// flow takes its prefilled address from here.
char g_Email[128] = "grown.up@example.org";
char g_Password[128] = "wooden-spoon";
// Holds the latest request across frames so that Submit can poll it; starting another request
// replaces it.
std::shared_ptr<AccountOperation> g_Operation;
std::string g_Last;

// Callers must test the result: it is null when there is no store model, and also when the account
// in the store is not an AccountModel.
engine::Ref<AccountModel> Model() {
    PipkinApp::ScreensDeveloperPage::BootedRunner();
    auto store = StoreServices::Get<IStoreModel>();
    return store ? store->Account().As<AccountModel>() : nullptr;
}

// Runs `open` behind the grown-up gate, as the grown-ups' page does; `done` closes the account
// screens.
void BehindGate(std::function<void(engine::Action done)> open) {
    PipkinApp::ScreensDeveloperPage::BootedRunner();
    auto facade = StoreServices::Get<IStoreFacade>();
    if (!facade) return;
    facade->OpenAndGotoParentalLock(
        "Developer Accounts Page",
        [open] {
            // This runs when the gate has been passed, possibly long after the button press, so
            // the runner is looked up now and not captured beforehand.
            auto runner = StoreServices::Get<ICoordinatorRunner>();
            if (!runner) return;
            // Flows and views store the done action, so it holds the runner weakly: it doesn't
            // prolong the runner's life, and running it after the runner is gone does nothing.
            std::weak_ptr<ICoordinatorRunner> weak = runner.shared();
            open([weak] {
                if (auto r = weak.lock()) r->CloseIfNotBusy(true);
            });
        },
        nullptr, nullptr);
}

// Runs an account flow behind the grown-up gate; its endings close the account screens.
template <class Flow>
void RunBehindGate(std::function<void(Flow&, engine::Action done)> setup) {
    // `setup` is captured by value because this runs only after the gate, when the caller's stack
    // frame may be gone. For the same reason the coordinator isn't created until then, so a gate
    // that is never passed creates no flow.
    BehindGate([setup](engine::Action done) {
        auto runner = StoreServices::Get<ICoordinatorRunner>();
        auto factory = StoreServices::Get<IStoreFactory>();
        if (!runner || !factory) return;
        auto flow = factory->CreateCoordinator<Flow>("Developer Accounts Page");
        // The endings must be set before the flow is queued, since the flow may reach one of them
        // as soon as it runs.
        setup(*flow, done);
        runner->RunNext(flow);
    });
}

void FlowButtons() {
    ImGui::Separator();
    ImGui::Text("Account screens (behind the gate):");
    if (ImGui::Button("Create account"))
        RunBehindGate<VumoStore::AccountCreationCoordinator>([](auto& f, engine::Action done) {
            f.BackAction = done;
            f.CompleteAction = done;
        });
    ImGui::SameLine();
    if (ImGui::Button("Sign in"))
        RunBehindGate<VumoStore::AccountSignInCoordinator>([](auto& f, engine::Action done) {
            f.BackAction = done;
            f.CompleteAction = done;
        });
    ImGui::SameLine();
    // ImGui hides the part of a label after "##" but counts it in the widget's ID. Submit draws
    // another "Sign out" button in the same window, and with equal labels the two would share one
    // ID.
    if (ImGui::Button("Sign out##screens"))
        RunBehindGate<AccountSignOutCoordinator>([](auto& f, engine::Action done) { f.CompleteAction = done; });
    if (ImGui::Button("Contact us"))
        RunBehindGate<VumoStore::AccountContactUsCoordinator>(
            [](auto& f, engine::Action done) { f.CloseAction = done; });
    ImGui::SameLine();
    if (ImGui::Button("Ask for deletion"))
        RunBehindGate<AccountRequestDeletionCoordinator>([](auto& f, engine::Action done) {
            f.CloseAction = done;
            // Read after the gate, so it reflects the account at that moment; with no known
            // address the field is prefilled with an empty string.
            if (auto model = Model()) f.PrefilledEmail = model->UserEmailAddress().value_or("");
        });
    ImGui::SameLine();
    if (ImGui::Button("Forgot password"))
        RunBehindGate<AccountForgotPasswordCoordinator>([](auto& f, engine::Action done) {
            // Takes the address typed on this page at the moment the gate is passed, not at the
            // button press.
            f.PrefilledEmailAddress = g_Email;
            f.BackAction = done;
        });
    if (ImGui::Button("Change e-mail"))
        RunBehindGate<AccountChangePageCoordinator>([](auto& f, engine::Action done) {
            f.Kind = AccountChangePageCoordinator::Page::Email;
            f.CompleteAction = done;
            f.CloseAction = done;
        });
    ImGui::SameLine();
    if (ImGui::Button("Change password"))
        RunBehindGate<AccountChangePageCoordinator>([](auto& f, engine::Action done) {
            f.CompleteAction = done;
            f.CloseAction = done;
        });
    // Nothing in the app starts these two; they are tried from here.
    ImGui::Text("Not started by the app:");
    if (ImGui::Button("Single sign-on"))
        RunBehindGate<AccountSingleSignOnCoordinator>([](auto& f, engine::Action done) {
            f.SetContext("Single Sign On");
            f.SuccessAction = done;
            f.FailureAction = done;
        });
    ImGui::SameLine();
    if (ImGui::Button("Migration"))
        RunBehindGate<AccountMigrationCoordinator>([](auto& f, engine::Action done) {
            f.ShowActivityIndicator = true;
            f.SkipAction = done;
            f.CloseAction = done;
            f.CompleteAction = done;
        });
    ImGui::SameLine();
    // The two forms no flow opens, against the service.
    if (ImGui::Button("Sign-in form (e-mail and password)")) BehindGate(&StandaloneAccountForms::OpenSignInForm);
    ImGui::SameLine();
    if (ImGui::Button("Reset form")) BehindGate(&StandaloneAccountForms::OpenForgotPasswordForm);
    // Lends this app's sign-in to the first listed sibling app, so single sign-on has a token to find.
    if (ImGui::Button("Share sign-in as a sibling's"))
        if (auto model = Model()) {
            auto lines = AccountSingleSignOnCoordinator::ProductLines();
            // The configuration may be null, and that counts as having no token. Only with both a
            // token and at least one product line is anything written, so otherwise the press has
            // no effect.
            auto token = model->WebServerConfig() ? model->WebServerConfig()->RefreshToken() : std::nullopt;
            if (!lines.empty() && token) SharedKeychainUtil::WriteAccountToken(*token, lines.front());
        }
}

// Runs once per drawn frame: it both draws the widgets and acts on them, as an ImGui button
// returns true only in the frame in which it is pressed. The service and token storage lines come
// before the model check, so they show even when the model is absent.
void Submit() {
    {
        const std::string server = AccountWebServerConfig::ConfiguredServerUrl();
        ImGui::TextWrapped("Service: %s", server.empty() ? "none (nothing leaves the device)" : server.c_str());
        ImGui::Text("Tokens kept in: %s", platform::SecureStorage::Kind().c_str());
        auto model = Model();
        if (!model) {
            ImGui::Text("The account model is not running.");
            return;
        }
        ImGui::Text("Signed in: %s", model->IsUserSignedIn() ? "yes" : "no");
        ImGui::InputText("E-mail", g_Email, sizeof g_Email);
        ImGui::InputText("Password", g_Password, sizeof g_Password, ImGuiInputTextFlags_Password);
        // While a request is waiting, the four request buttons aren't drawn at all, which keeps
        // g_Operation from being replaced in mid-flight. They come back in the first frame after
        // keepWaiting() turns false.
        const bool busy = g_Operation && g_Operation->keepWaiting();
        if (!busy) {
            if (ImGui::Button("Create")) g_Operation = model->AccountCreation(g_Email, g_Password);
            ImGui::SameLine();
            if (ImGui::Button("Sign in"))
                g_Operation = model->AccountSignIn(g_Email, g_Password, AccountSignInOperationAuthType::Password);
            ImGui::SameLine();
            if (ImGui::Button("Sign out")) g_Operation = model->AccountSignOut();
            ImGui::SameLine();
            if (ImGui::Button("Profile")) g_Operation = model->AccountFetchInfo(nullptr, -1);
        }
        // Rebuilt each frame while an operation is held, so the line follows a running request
        // from its first state to its last. The text has the form "state / error". Before the
        // first request it is empty and shows as "none".
        if (g_Operation) g_Last = std::string(ToString(g_Operation->State())) + " / " + ToString(g_Operation->Error());
        ImGui::Text("Last request: %s", g_Last.empty() ? "none" : g_Last.c_str());
        // A negative width in ImGui stretches the button to the right edge of the content area,
        // here less one pixel; a height of zero means the default height.
        if (ImGui::Button("Grown-ups' page (behind the gate)", ImVec2(-1, 0)))
            AccountsDeveloperPage::OpenGrownUpsPage();
        // Outside the busy check on purpose of layout: the flow buttons stay usable while a direct
        // request is waiting, but they need the model, since Submit has already returned without
        // one.
        FlowButtons();
    }
}

// Opens one account form on its own, without its flow, for a look at it (--show-view).
template <class View>
void OpenFormForPicture(std::function<void(const engine::Ref<View>&)> setup = nullptr) {
    // Opens the view without the gate and without a coordinator, so the view has only the actions
    // that `setup` gives it. Nothing happens while the runner is busy, so a transition under way
    // isn't disturbed.
    auto runner = PipkinApp::ScreensDeveloperPage::BootedRunner();
    auto factory = StoreServices::Get<IStoreFactory>();
    if (!runner || !factory || runner->IsBusy()) return;
    auto loader = factory->CreateViewLoader<View>();
    // Must be set before OpenView, because the loader calls it once the view has loaded. The view
    // doesn't exist yet at this point and can't be filled in directly.
    if (setup) loader->OnViewDidLoadAction = setup;
    runner->OpenView(loader, false, false);
}

// Ties each view's full name to a function that opens it. Views that would show nothing useful
// without data from their flow are given sample values; a new form needs an entry here to be
// opened by name through this page.
void AddFormOpeners() {
    using PipkinApp::ScreensDeveloperPage;
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountSignInEmailView",
                                    [] { OpenFormForPicture<AccountSignInEmailView>(); });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountSignInPasswordView",
                                    [] { OpenFormForPicture<AccountSignInPasswordView>(); });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountCreationView",
                                    [] { OpenFormForPicture<AccountCreationView>(); });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountSignInOneTimePasscodeView", [] {
        OpenFormForPicture<AccountSignInOneTimePasscodeView>([](const auto& view) {
            // The local service's format: six digits, valid for five minutes.
            view->PasscodeAnswer.format.number = true;
            view->PasscodeAnswer.format.length = 6;
            view->PasscodeAnswer.format.expiry_minutes = 5;
            // Agrees with the format above: five minutes are 5 x 60 = 300 seconds. Change the two
            // together, or the view is told two different lifetimes.
            view->PasscodeAnswer.expires_in = 300;
            // The passcode's age counts from this time, so it is taken when the view loads and not
            // when the opener is registered, which can be much earlier.
            view->PasscodeAnswer.ReceivedAt = VumoUtils::DateTime::UtcNow();
        });
    });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountGetStartedView", [] {
        OpenFormForPicture<AccountGetStartedView>([](const auto& view) { view->InitializeDummyValues(); });
    });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountGetStartedKnownUserView", [] {
        OpenFormForPicture<AccountGetStartedKnownUserView>([](const auto& view) { view->InitializeDummyValues(); });
    });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.WelcomeToAppView",
                                    [] { OpenFormForPicture<WelcomeToAppView>(); });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountsUnavailableView",
                                    [] { OpenFormForPicture<AccountsUnavailableView>(); });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountCreatedView",
                                    [] { OpenFormForPicture<AccountCreatedView>(); });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountSingleSignOnConfirmationView", [] {
        OpenFormForPicture<AccountSingleSignOnConfirmationView>([](const auto& view) {
            view->AccountEmail = "grown.up@example.org";
            // An empty lambda still makes the action non-null: code that tests whether an action
            // is set finds one, while running it does nothing. No flow stands behind this view to
            // go back to.
            view->BackAction = [] {};
            view->AboutBundlesAccountsAction = [] {};
        });
    });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountMigrationUpdateEmailView", [] {
        OpenFormForPicture<AccountMigrationUpdateEmailView>([](const auto& view) { view->BackAction = [] {}; });
    });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountMigrationSetPasswordView", [] {
        OpenFormForPicture<AccountMigrationSetPasswordView>([](const auto& view) { view->BackAction = [] {}; });
    });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountMigrationCompletedView",
                                    [] { OpenFormForPicture<AccountMigrationCompletedView>(); });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountContactUsView",
                                    [] { OpenFormForPicture<AccountContactUsView>(); });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountRequestDeletionView",
                                    [] { OpenFormForPicture<AccountRequestDeletionView>(); });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountDataCollectionView",
                                    [] { OpenFormForPicture<AccountDataCollectionView>(); });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountSignInView", [] {
        // The standalone forms take no runner from their caller, so BootedRunner is called here
        // for its effect and its result is dropped. The null argument means that no done action is
        // passed, as there is no gate or flow to close afterwards.
        PipkinApp::ScreensDeveloperPage::BootedRunner();
        StandaloneAccountForms::OpenSignInForm(nullptr);
    });
    ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AccountForgotPasswordView", [] {
        PipkinApp::ScreensDeveloperPage::BootedRunner();
        StandaloneAccountForms::OpenForgotPasswordForm(nullptr);
    });
}

} // namespace

void AccountsDeveloperPage::Install() {
    // The openers are registered at once and without regard to the overlay, so views can be opened
    // by name even where the page itself isn't added.
    AddFormOpeners();
    // Registered under the gate's view name because the gate is the first screen that this path
    // shows; the parents area follows only once it is passed.
    PipkinApp::ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AgeVerificationParentalLockView",
                                               &AccountsDeveloperPage::OpenGrownUpsPage);
    // Adding the page waits until the scene has loaded, and the overlay switch and start options
    // are read only then, not at the time of Install.
    engine::RuntimeInitialize::Register(
        engine::RuntimeInitializeLoadType::AfterSceneLoad,
        [] {
            // A screen opened at start for a picture is shown without the overlay's pages.
            if (engine::DeveloperGui::enabled() && PipkinApp::AppStartup::options().showView.empty())
                engine::DeveloperPages::Add("Accounts", &Submit);
        },
        "VumoStore.Accounts.AccountsDeveloperPage");
}

void AccountsDeveloperPage::OpenGrownUpsPage() {
    // The boot call comes before the facade lookup, as in BehindGate; without a facade the button
    // or opener does nothing.
    PipkinApp::ScreensDeveloperPage::BootedRunner();
    auto facade = StoreServices::Get<IStoreFacade>();
    if (!facade) return;
    // The parents area itself, behind the gate as the title and the menu open it.
    facade->OpenAndGoToParentsArea("Developer Accounts Page", nullptr, nullptr, nullptr, nullptr, "Tab.Account");
}

} // namespace VumoStore::Accounts
