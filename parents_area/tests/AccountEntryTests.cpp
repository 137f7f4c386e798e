// The account tab against the local account service: a signed-in family sees its e-mail address
// and the password mask, and changing the e-mail address opens the service's one-time page in the
// browser stand-in and brings the parent back to the account tab. Signing out asks first (a
// cancel changes nothing) and then ends the area; the deletion request opens filled with the
// signed-in address and its close reopens the account tab. A family creates its account from the
// tab, is told it is ready, and signs out and in twice; with the service stopped the tab's account
// screens say that accounts are not available and lead back.
#include "accounts/flows/AccountCreationCoordinator.h"
#include "accounts/flows/AccountRequestDeletionCoordinator.h"
#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/flows/AccountSignInOneTimePasscodeCoordinator.h"
#include "accounts/flows/AccountSignInPasswordCoordinator.h"
#include "accounts/flows/AccountSignOutCoordinator.h"
#include "accounts/flows/AccountViews.h"
#include "accounts/flows/ParentalLockView.h"
#include "accounts/model/AccountModel.h"
#include "accounts/tests/AccountsTestSupport.h"

#include "app/bindings/tests/BindingsTestSupport.h"

#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"
#include "parents_area/core/ParentsAreaCoordinator.h"
#include "parents_area/view/ParentsAreaView.h"
#include "parents_area/view/ViewElements.h"

#include "hosting/downloader/Downloader.h"

#include "screens/core/CoordinatorRunner.h"
#include "screens/core/StoreFacade.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StoreServices.h"
#include "screens/core/VumoStoreBindings.h"
#include "screens/tests/StoreFacadeTestSupport.h"
#include "screens/views/ErrorViews.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/UrlOpener.h"

#include <cstdlib>

using namespace VumoParentsArea;

namespace {

// Runs the parents area on real screens against a local account service. The tests share one
// facade and its runner, and find the current screen by asking the runner for its last view
// loader. Screens change over several frames, so the helpers press a control and then poll with
// FramesUntil until the expected view is there or the time limit passes.
class AccountTabFixture : public accounts_test::AccountsFixture {
protected:
    void SetUp() override {
        AccountsFixture::SetUp();
        // base comes from the accounts fixture. The variable is set before the store setup and the
        // facade are created, so whatever reads it while they are being built already sees this
        // test's service.
        setenv("PIPKIN_ACCOUNT_SERVER", base.c_str(), 1);
        ParentsAreaConfig::ResetForTesting();
        VumoContentDownloader::Downloader::ResetForTesting();
        ParentsAreaStoreSetup::Init();
        facade = VumoStore::StoreFacadeBase::Create<screens_test::BundleModelFacade>();
        // The tests need the concrete runner for ViewLoaders, IsBusy and IsOpen. The cast gives
        // null if the facade hands out another kind of runner, and the helpers below use the
        // pointer without checking it.
        runner = std::dynamic_pointer_cast<VumoStore::CoordinatorRunner>(facade->Runner());
    }
    void TearDown() override {
        // Undoes what outlives the fixture object: the environment variable, the static
        // coordinator hook, the recorded addresses, the reachability provider and the analytics
        // trackers. It also runs after a failed assertion, so a test that stops while offline does
        // not leave the next one offline.
        unsetenv("PIPKIN_ACCOUNT_SERVER");
        VumoStore::VumoStoreBindings::CreateParentsAreaCoordinatorFunc() = nullptr;
        ParentsAreaConfig::ResetForTesting();
        platform::UrlOpener::ClearRequestedUrls();
        engine::Application::SetReachabilityProvider(nullptr);
        VumoCore::Analytics::AnalyticsService::ResetForTesting();
        AccountsFixture::TearDown();
    }
    // Null when nothing is open and also when the last view is of another type. It does not look
    // at IsBusy, so callers that need a settled screen add that check themselves; Top below has it
    // built in.
    engine::Ref<ParentsAreaView> ViewOnTop() {
        if (runner->ViewLoaders().empty()) return nullptr;
        return runner->ViewLoaders().back()->ViewBase().As<ParentsAreaView>();
    }
    // Opens the area on the tab named by link, going through the parental gate as a parent would,
    // and returns the view once it is built. The checks are EXPECT because gtest's ASSERT needs a
    // function returning void, so callers must test the result themselves. The runner should be
    // closed beforehand, because the first wait is for the gate to be on top.
    engine::Ref<ParentsAreaView> Open(const std::string& link) {
        // The two counters tell the ways out apart: the first callback counts a plain close in
        // closes, the second an end through signing out in signOuts.
        facade->OpenAndGoToParentsArea(
            "Menu", [this] { ++closes; }, nullptr, [this] { ++signOuts; }, nullptr, link);
        EXPECT_TRUE(FramesUntil(
            [&] {
                return !runner->ViewLoaders().empty() && !runner->IsBusy() &&
                       runner->ViewLoaders().back()->ViewBase().As<VumoStore::Accounts::ParentalLockView>();
            },
            10.0));
        if (auto gate = runner->ViewLoaders().back()->ViewBase().As<VumoStore::Accounts::ParentalLockView>())
            gate->PassAction();
        engine::Ref<ParentsAreaView> view;
        // The assignment inside the condition keeps the view from the latest poll. Waiting for
        // IsBuilt matters because callers go straight on to look through the view's elements.
        EXPECT_TRUE(FramesUntil([&] { return (view = ViewOnTop()) && view->IsBuilt() && !runner->IsBusy(); }, 10.0));
        return view;
    }
    // Finds an element by the name of its config's node and by its type. Elements without a config
    // are skipped, and a matching name with another type does not end the search. Null can
    // therefore mean that the row is absent or that it is not a T, which is why tests for a
    // missing row also look for one that should be present.
    template <class T>
    engine::Ref<T> ElementNamed(const engine::Ref<ParentsAreaView>& view, const std::string& node) {
        for (auto& e : view->Elements())
            if (auto c = e->Config(); c && c->NodeObject()->name() == node)
                if (auto t = e.template As<T>()) return t;
        return nullptr;
    }
    std::shared_ptr<screens_test::BundleModelFacade> facade;
    std::shared_ptr<VumoStore::CoordinatorRunner> runner;
    // The last view as a T, but null while the runner is busy. Polling with it thus waits for a
    // transition to finish as well as for the right screen to appear.
    template <class T>
    engine::Ref<T> Top() {
        if (runner->IsBusy() || runner->ViewLoaders().empty()) return nullptr;
        return runner->ViewLoaders().back()->ViewBase().As<T>();
    }
    // Reaches the signed-in state by creating a new account through the model, without any
    // screens. An ASSERT here leaves only this helper, not the test that called it.
    void SignIn(const std::string& email) {
        auto account = facade->StoreModel()->Account().As<VumoStore::Accounts::AccountModel>();
        ASSERT_TRUE(account);
        Wait(account->AccountCreation(email, "wooden-spoon"));
        ASSERT_TRUE(account->IsUserSignedIn());
        bool fetched = false;
        // The profile is fetched separately because the tab's e-mail row and the prefilled
        // deletion form are expected to show the address.
        account->FetchData([&] { fetched = true; });
        ASSERT_TRUE(FramesUntil([&] { return fetched; }, 10.0));
    }
    // Both counters add up over every Open in one test. gtest builds a new fixture for each test,
    // so they start from zero there.
    int closes = 0;
    int signOuts = 0;
};

} // namespace

// Covers both states of the tab in one run: signed out without an e-mail row, then signed in with
// both rows, and finally the trip to the browser and back.
TEST_F(AccountTabFixture, ASignedInFamilyChangesItsEmailOnTheServicesPageAndComesBack) {
    auto account = facade->StoreModel()->Account().As<VumoStore::Accounts::AccountModel>();
    ASSERT_TRUE(account);
    auto signedOut = Open("Tab.Account");
    ASSERT_TRUE(signedOut);
    EXPECT_FALSE(ElementNamed<TextWithTextButtonViewElement>(signedOut, "Email")) << "signed out: no e-mail row";
    EXPECT_TRUE(ElementNamed<TextViewElement>(signedOut, "SignedOut"));
    // This is the one close that the count at the end expects. The wait after it lets the runner
    // finish, so that the second Open starts from a closed runner.
    signedOut->m_CloseButton->onClick().Invoke();
    ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusy() && !runner->IsOpen(); }, 10.0));

    auto create = account->AccountCreation("grown.up@example.org", "wooden-spoon");
    Wait(create);
    ASSERT_TRUE(account->IsUserSignedIn());
    bool fetched = false; // the profile, as the app fetches it when it comes back
    account->FetchData([&] { fetched = true; });
    ASSERT_TRUE(FramesUntil([&] { return fetched; }, 10.0));

    auto view = Open("Tab.Account");
    ASSERT_TRUE(view);
    auto email = ElementNamed<TextWithTextButtonViewElement>(view, "Email");
    auto password = ElementNamed<TextWithTextButtonViewElement>(view, "Password");
    ASSERT_TRUE(email && password);
    EXPECT_EQ(email->m_SecondaryText->text(), "grown.up@example.org");
    EXPECT_EQ(password->m_SecondaryText->text(), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022");

    email->m_Button->onClick().Invoke();
    engine::Ref<ParentsAreaView> back;
    // Requiring a view other than the old one proves that the area was reopened. Without that
    // check the wait could succeed at once on the view whose button was just pressed.
    ASSERT_TRUE(FramesUntil(
        [&] { return (back = ViewOnTop()) && back != view && back->IsBuilt() && !runner->IsBusy(); }, 15.0));
    EXPECT_EQ(back->ActiveTab()->Identifier(), "Tab.Account");
    const auto urls = platform::UrlOpener::RequestedUrls();
    ASSERT_FALSE(urls.empty());
    // rfind with position 0 compares only the start of the string, so the result is 0 exactly when
    // the address begins with this prefix. What follows the last slash belongs to the one-time
    // page and is left unchecked.
    EXPECT_EQ(urls.back().rfind(base + "/account/changeemail/", 0), 0u) << urls.back();
    EXPECT_EQ(closes, 1) << "only the first, signed-out opening was closed";
}

TEST_F(AccountTabFixture, SigningOutAsksFirstThenSignsOutAndEndsTheArea) {
    using VumoStore::Accounts::AccountSignOutConfirmView;
    SignIn("leaving@example.org");
    auto account = facade->StoreModel()->Account();
    // Cleared first, so that the true expected at the end can only have been set after this point.
    account->SetShouldDisplayGetStarted(false);
    auto view = Open("Tab.Account");
    ASSERT_TRUE(view);
    auto row = ElementNamed<TextButtonViewElement>(view, "SignOut");
    ASSERT_TRUE(row) << "a signed-in family sees the sign-out row";

    row->m_Button->onClick().Invoke();
    engine::Ref<AccountSignOutConfirmView> confirm;
    ASSERT_TRUE(FramesUntil([&] { return bool(confirm = Top<AccountSignOutConfirmView>()); }, 10.0));
    confirm->CloseAction();
    // Compares with the same view object: cancelling uncovers the area that lay below the
    // confirmation and does not build a new one. That is also why the old row can be pressed again
    // afterwards.
    ASSERT_TRUE(FramesUntil([&] { return Top<ParentsAreaView>() == view; }, 10.0)) << "cancelled: the area as it was";
    EXPECT_TRUE(account->IsUserSignedIn());
    EXPECT_EQ(signOuts, 0);

    row->m_Button->onClick().Invoke();
    // Each poll assigns confirm anew, so the view left over from the cancelled round cannot
    // satisfy this wait.
    ASSERT_TRUE(FramesUntil([&] { return bool(confirm = Top<AccountSignOutConfirmView>()); }, 10.0));
    confirm->PrimaryAction();
    // Signing out ends the area by itself; no close button is pressed, and the end arrives through
    // the sign-out callback.
    ASSERT_TRUE(FramesUntil([&] { return signOuts == 1 && !runner->IsBusy(); }, 15.0));
    EXPECT_FALSE(account->IsUserSignedIn());
    EXPECT_TRUE(account->ShouldDisplayGetStarted()) << "the get-started screen is due again";
    EXPECT_FALSE(runner->IsOpen()) << "the area has ended";
}

TEST_F(AccountTabFixture, TheDeletionRequestOpensFilledInAndClosesBackToTheAccountTab) {
    using VumoStore::Accounts::AccountRequestDeletionView;
    SignIn("going@example.org");
    auto view = Open("Tab.Account");
    ASSERT_TRUE(view);
    auto row = ElementNamed<TextButtonViewElement>(view, "RequestDeletion");
    ASSERT_TRUE(row);
    row->m_Button->onClick().Invoke();
    engine::Ref<AccountRequestDeletionView> form;
    ASSERT_TRUE(FramesUntil([&] { return bool(form = Top<AccountRequestDeletionView>()); }, 10.0));
    // The address comes from the signed-in account, as nothing is typed into the form in this
    // test.
    EXPECT_EQ(form->PrefilledEmail, "going@example.org");
    ASSERT_TRUE(form->DeletionViewBase() && form->DeletionViewBase()->CloseButton);
    form->DeletionViewBase()->CloseButton->onClick().Invoke();
    engine::Ref<ParentsAreaView> back;
    ASSERT_TRUE(FramesUntil([&] { return (back = Top<ParentsAreaView>()) && back->IsBuilt(); }, 15.0));
    EXPECT_EQ(back->ActiveTab()->Identifier(), "Tab.Account");
    // Closing the form leads back to the tab and must not be reported to the opener as closing the
    // area.
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(facade->StoreModel()->Account()->IsUserSignedIn()) << "the app deletes nothing itself";
}

// One provider object is read three times while its surroundings change: without a store model on
// its node, with one, and after signing in. The differing texts show that it looks up the model
// and the account on each read and keeps no earlier answer.
TEST_F(AccountTabFixture, TheSignedInLineFollowsTheAccount) {
    auto node = engine::GameObject::Create("Status");
    auto line = node->AddComponent<IsUserSignedInDataProvider>();
    EXPECT_EQ(line->PrimaryText(), "") << "no store model";
    node->AddComponent<StoreModelDataProvider>()->m_StoreModel = facade->StoreModel();
    EXPECT_EQ(line->PrimaryText(), "Is User Signed In? False");
    SignIn("line@example.org");
    EXPECT_EQ(line->PrimaryText(), "Is User Signed In? True");
}

// Runs the change flow through four cases in one signed-in session: both pages opening, a start
// without a network followed by a retry, and a service error. The tracker keeps its events and the
// opener its addresses from case to case, so the checks use the latest event and the growth of the
// address list.
TEST_F(AccountTabFixture, TheChangePagesOpenInTheBrowserOrSayWhyNotAndComeBackToTheAccountTab) {
    using Reach = engine::NetworkReachability;
    SignIn("changing@example.org");
    auto tracker = std::make_shared<pipkin::testing::RecordingTracker>();
    VumoCore::Analytics::AnalyticsService::RegisterTracker(tracker);
    struct Case {
        const char* row;
        bool online;
        int serverStatus; // 0: the service answers as it does
        const char* page; // opened in the browser, else null
        const char* event;
        const char* result;
    } cases[] = {
        {"Email", true, 0, "/account/changeemail/", "Account Change Email Result", "Success"},
        {"Password", true, 0, "/account/changepassword/", "Account Change Password Result", "Success"},
        {"Password", false, 0, nullptr, "Account Change Password Result", "ErrorScreen"},
        {"Email", true, 500, nullptr, "Account Change Email Result", "ErrorScreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + (c.online ? "" : " offline") + (c.serverStatus ? " failing" : ""));
        // The provider is set again for each case, since the offline case clears it halfway
        // through. The flag is captured by value, so the provider does not depend on the loop
        // variable.
        engine::Application::SetReachabilityProvider(
            [online = c.online] { return online ? Reach::ReachableViaLocalAreaNetwork : Reach::NotReachable; });
        if (c.serverStatus)
            Script(std::string("GET /account/change") + (std::string(c.row) == "Email" ? "email" : "password"),
                   c.serverStatus, "{}", 0, 1);
        auto view = Open("Tab.Account");
        ASSERT_TRUE(view);
        auto row = ElementNamed<TextWithTextButtonViewElement>(view, c.row);
        ASSERT_TRUE(row);
        // Taken before the press because earlier cases have already added addresses. A case that
        // reaches its page must end at exactly opened + 1, and the failing one at opened.
        const size_t opened = platform::UrlOpener::RequestedUrls().size();
        row->m_Button->onClick().Invoke();
        if (!c.online) {
            engine::Ref<VumoStore::ErrorNoInternetRetryView> offline;
            ASSERT_TRUE(FramesUntil([&] { return bool(offline = Top<VumoStore::ErrorNoInternetRetryView>()); }, 10.0));
            // Checked before the retry, because the retry records another event of the same name
            // and Last would then return that one.
            ASSERT_TRUE(tracker->Last(c.event));
            EXPECT_EQ(tracker->Last(c.event)->info.at("Error"), "No Internet");
            // The order matters: the retry checks reachability again, so the offline provider has
            // to be gone before the action runs.
            engine::Application::SetReachabilityProvider(nullptr); // the network is back: retry
            offline->PrimaryAction();
        } else if (c.serverStatus) {
            engine::Ref<VumoStore::ErrorGenericView> failed;
            ASSERT_TRUE(FramesUntil([&] { return bool(failed = Top<VumoStore::ErrorGenericView>()); }, 10.0));
            const auto* event = tracker->Last(c.event);
            ASSERT_TRUE(event);
            // The event carries the status the service answered with, 500 in this case, and below
            // it the address that failed. Only part of that address is compared.
            EXPECT_EQ(event->info.at("Request Error Code"), c.serverStatus);
            EXPECT_NE(event->info.at("Request Error Url").get<std::string>().find("/account/change"),
                      std::string::npos);
            // Closing the error is what brings the area back here; the shared wait below then
            // covers this case like the others.
            failed->CloseAction();
        }
        engine::Ref<ParentsAreaView> back;
        ASSERT_TRUE(FramesUntil(
            [&] { return (back = ViewOnTop()) && back != view && back->IsBuilt() && !runner->IsBusy(); }, 15.0));
        EXPECT_EQ(back->ActiveTab()->Identifier(), "Tab.Account");
        ASSERT_TRUE(tracker->Last(c.event));
        // The first two cases enter through their page and the offline one through its flag, with
        // the password page as the expected address. Only the scripted 500 case goes to the other
        // branch, where nothing was opened and the last event stays ErrorScreen.
        if (c.page || !c.online) {
            // Offline, the retry with the network back reaches the page too.
            ASSERT_EQ(platform::UrlOpener::RequestedUrls().size(), opened + 1);
            const std::string page = c.page ? c.page : "/account/changepassword/";
            EXPECT_EQ(platform::UrlOpener::RequestedUrls().back().rfind(base + page, 0), 0u);
            EXPECT_EQ(tracker->Last(c.event)->info.at("Action"), "Success");
        } else {
            EXPECT_EQ(platform::UrlOpener::RequestedUrls().size(), opened) << "no page opened";
            EXPECT_EQ(tracker->Last(c.event)->info.at("Action"), c.result);
        }
        // Leaves the runner closed for the next case, whose Open waits for the gate to appear.
        back->m_CloseButton->onClick().Invoke();
        ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusy() && !runner->IsOpen(); }, 10.0));
    }
    EXPECT_EQ(tracker->Count("Account Change Password Result"), 3) << "success, no internet, success on retry";
}

namespace {

// A family on the default set-up (the local service named by PIPKIN_ACCOUNT_SERVER, as run.sh
// starts it) through the account tab's own buttons and the real screens.
class AccountJourneyFixture : public AccountTabFixture {
protected:
    // Opens the account tab and presses the row named `row`.
    void PressRow(const std::string& row) {
        // Each press opens the area afresh, so the previous visit must have ended first. If an
        // ASSERT fails here only this helper returns, and the caller then fails at its own wait
        // for the next screen.
        auto view = Open("Tab.Account");
        ASSERT_TRUE(view);
        auto button = ElementNamed<TextButtonViewElement>(view, row);
        ASSERT_TRUE(button) << row;
        button->m_Button->onClick().Invoke();
    }
    // Waits for a settled view of type T and returns it. On a timeout it records a failure and
    // returns null without stopping, so callers assert on the result before using it.
    template <class T>
    engine::Ref<T> Await() {
        engine::Ref<T> view;
        EXPECT_TRUE(FramesUntil([&] { return bool(view = Top<T>()); }, 15.0)) << "never showed";
        return view;
    }
    // Ends one visit to the area. It presses nothing, so it suits flows that finish on their own
    // or that have just been closed.
    void AwaitClosed() {
        ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusy() && !runner->IsOpen(); }, 15.0));
    }
    void SignOut() {
        // Needs a signed-in account, since the row is looked up on the tab. Each confirmed run
        // also raises signOuts by one through the callback given in Open.
        PressRow("SignOut");
        auto confirm = Await<VumoStore::Accounts::AccountSignOutConfirmView>();
        ASSERT_TRUE(confirm);
        confirm->PrimaryAction();
        AwaitClosed();
        ASSERT_FALSE(facade->StoreModel()->Account()->IsUserSignedIn());
    }
    // Signs in from the tab, by password or by the mailed passcode (read from the service).
    void SignIn(const std::string& email, const std::string& password, bool byPasscode) {
        using namespace VumoStore::Accounts;
        // Both ways in start alike: the address is submitted and the passcode screen comes up, and
        // the password form is reached only from there. Declaring this overload hides the base
        // fixture's one-argument SignIn, which creates an account.
        PressRow("SignIn");
        auto address = Await<AccountSignInEmailView>();
        ASSERT_TRUE(address);
        address->EmailInput()->InputField()->SetText(email);
        address->SignInButton->onClick().Invoke();
        auto code = Await<AccountSignInOneTimePasscodeView>();
        ASSERT_TRUE(code);
        if (byPasscode) {
            // Read only once the passcode screen is showing, after the address was submitted, so
            // that the code belongs to this sign-in and not to an earlier one.
            code->PasscodeInput()->InputField()->SetText(LastPasscode());
            code->SignInButton->onClick().Invoke();
        } else {
            code->UsePasswordButton->onClick().Invoke();
            auto form = Await<AccountSignInPasswordView>();
            ASSERT_TRUE(form);
            form->PasswordInput()->InputField()->SetText(password);
            form->SignInButton->onClick().Invoke();
        }
        // A successful sign-in closes the area without a further press.
        AwaitClosed();
        ASSERT_TRUE(facade->StoreModel()->Account()->IsUserSignedIn());
    }
};

} // namespace

TEST_F(AccountJourneyFixture, AFamilyCreatesItsAccountIsToldItIsReadyAndSignsOutAndInTwice) {
    using namespace VumoStore::Accounts;
    const std::string email = "journey@example.org", password = "wooden-spoon";
    PressRow("Create");
    auto form = Await<AccountCreationView>();
    ASSERT_TRUE(form);
    form->EmailInput()->InputField()->SetText(email);
    form->PasswordInput()->InputField()->SetText(password);
    form->SetIsPolicyAndTermsChecked(true);
    form->ContinueButton->onClick().Invoke();
    auto ready = Await<AccountCreatedView>();
    ASSERT_TRUE(ready) << "the new account is announced, not dropped into the menu without a word";
    // The account is already signed in while the announcement is still on screen; pressing its
    // button only ends the visit.
    EXPECT_TRUE(facade->StoreModel()->Account()->IsUserSignedIn());
    EXPECT_TRUE(runner->IsOpen()) << "the area waits for the grown-up";
    ready->PrimaryButton()->onClick().Invoke();
    AwaitClosed();

    // Creation leaves the family signed in, so each round signs out before it signs in, first by
    // password and then by passcode.
    for (bool byPasscode : {false, true}) {
        SCOPED_TRACE(byPasscode ? "by passcode" : "by password");
        SignOut();
        SignIn(email, password, byPasscode);
    }
    SignOut();
    // One sign-out in each of the two rounds and the last one above make three. Creating the
    // account and signing in add nothing to the count.
    EXPECT_EQ(signOuts, 3);
}

TEST_F(AccountJourneyFixture, WithTheServiceStoppedTheAccountScreensSayAccountsAreNotAvailableAndNothingHangs) {
    using namespace VumoStore::Accounts;
    // Stopped after the fixture is set up, so the app starts with a service address and learns
    // only from its first request that nobody answers there.
    server->Stop();
    // The first try finds the service gone and says so instead of offering a retry.
    PressRow("Create");
    auto form = Await<AccountCreationView>();
    ASSERT_TRUE(form);
    form->EmailInput()->InputField()->SetText("nobody@example.org");
    form->PasswordInput()->InputField()->SetText("wooden-spoon");
    form->SetIsPolicyAndTermsChecked(true);
    form->ContinueButton->onClick().Invoke();
    auto unavailable = Await<AccountsUnavailableView>();
    ASSERT_TRUE(unavailable);
    EXPECT_FALSE(Top<VumoStore::ErrorTroubleConnectingView>());
    EXPECT_EQ(unavailable->TitleText()->text(), "Accounts are not available here");
    unavailable->PrimaryButton()->onClick().Invoke();
    // After a failed submission the button returns to the form the parent came from. In the loop
    // below no form was shown, and the same button leads to the account tab instead.
    ASSERT_TRUE(Await<AccountCreationView>()) << "back to the form";
    Await<AccountCreationView>()->BackButtonRef->onClick().Invoke();
    // Leaving the form by its back button brings up the area again. It must be built before its
    // close button is used.
    ASSERT_TRUE(FramesUntil([&] { return ViewOnTop() && ViewOnTop()->IsBuilt() && !runner->IsBusy(); }, 15.0));
    ViewOnTop()->m_CloseButton->onClick().Invoke();
    AwaitClosed();

    // From then on each account screen says so before any form.
    for (const char* row : {"SignIn", "Create"}) {
        SCOPED_TRACE(row);
        PressRow(row);
        // Awaited directly after the press, with no form filled in between: the earlier failure is
        // remembered across visits to the area, for signing in as well as for creating an account.
        auto said = Await<AccountsUnavailableView>();
        ASSERT_TRUE(said);
        said->PrimaryButton()->onClick().Invoke();
        engine::Ref<ParentsAreaView> back;
        ASSERT_TRUE(FramesUntil([&] { return (back = Top<ParentsAreaView>()) && back->IsBuilt(); }, 15.0));
        EXPECT_EQ(back->ActiveTab()->Identifier(), "Tab.Account");
        // Closed by hand, because the unavailable screen leads back to the area and does not end
        // it. The next row needs a closed runner.
        back->m_CloseButton->onClick().Invoke();
        AwaitClosed();
    }
    EXPECT_FALSE(facade->StoreModel()->Account()->IsUserSignedIn());
}
