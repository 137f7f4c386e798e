// Single sign-on with a sibling app's shared token against the local account service: the
// exchange and the profile read under the new tokens, the confirmation's answers, the about view's
// round trip, and the endings that must leave this app's tokens as they were.
#include "AccountFlowsTestSupport.h"

#include "accounts/flows/AccountSingleSignOnCoordinator.h"
#include "accounts/flows/AccountViews.h"
#include "accounts/model/SharedKeychainUtil.h"

#include "engine/ui/Text.h"

using namespace VumoStore;
using namespace VumoStore::Accounts;
using accounts_test::FlowsFixture;

namespace {

// Plays a signed-in sibling by creating an account, moving its refresh token to the shared
// keychain and blanking this app's own tokens, then runs the flow and counts its success and
// failure callbacks. One test goes through the confirmation and the about view to an adopted
// account, and a table covers endings that must fail. SiblingSignedIn has to come before Start,
// which runs the flow at once. The time budget is plain arithmetic and is tested without the
// fixture.
class SingleSignOnTest : public FlowsFixture {
protected:
    // A sibling app ("Orlanda", listed first) is signed in; this app is no
    void SiblingSignedIn(const std::string& productLine = "Orlanda") {
        CreateAccount(siblingEmail);
        // Read before the tokens are blanked below; afterwards there would be only an empty string
        // to hand to the keychain.
        const std::string refresh = config->RefreshToken().value_or("");
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_FALSE(refresh.empty());
        config->SetAccessToken("");
        config->SetRefreshToken("");
        SharedKeychainUtil::WriteAccountToken(refresh, productLine);
        ASSERT_FALSE(account->IsUserSignedIn());
        // Creating the account made requests of its own, which must not count towards the exchange
        // and profile reads.
        ClearRequests();
    }
    void Start() {
        flow = storeFactory->CreateCoordinator<AccountSingleSignOnCoordinator>("Single Sign On");
        flow->SuccessAction = [this] { ++successes; };
        flow->FailureAction = [this] { ++failures; };
        Run(flow);
    }
    std::shared_ptr<AccountSingleSignOnCoordinator> flow;
    int successes = 0, failures = 0;
    // A member rather than a constant, because the table of endings needs a new account for each
    // case.
    std::string siblingEmail = "sibling.user@example.org";
};

} // namespace

// The result is 5 minus the elapsed time while some is left, so 1.5 gives 3.5. From 5 on it is a
// flat -1: 7 gives -1 and not -2.
TEST(SingleSignOnBudget, TheProfileReadGetsWhatTheExchangeLeftOfFiveSeconds) {
    struct Case {
        float elapsed, timeout;
    } cases[] = {{0, 5}, {1.5f, 3.5f}, {4.5f, 0.5f}, {5, -1}, {7, -1}};
    for (auto c : cases)
        EXPECT_FLOAT_EQ(AccountSingleSignOnDataCoordinator::RemainingBudget(c.elapsed), c.timeout) << c.elapsed;
}

TEST_F(SingleSignOnTest, ContinueAdoptsTheSiblingsAccountAndOnlyThen) {
    SiblingSignedIn();
    Start();
    auto confirm = Shown<AccountSingleSignOnConfirmationView>();
    ASSERT_TRUE(confirm);
    EXPECT_NE(confirm->BodyText()->text().find("sibling.user@example.org"), std::string::npos)
        << confirm->BodyText()->text();
    EXPECT_FALSE(account->IsUserSignedIn()) << "nothing is stored before the grown-up confirms";
    EXPECT_EQ(CountRequests("POST /auth/sso"), 1);
    EXPECT_EQ(CountRequests("GET /account"), 1) << "the address is read under the new tokens";

    // The about view and back: the same address again, no second impression.
    Press(confirm->InfoButton());
    Settle();
    auto about = Shown<AccountAboutBundleAccountsView>();
    ASSERT_TRUE(about);
    // Calls the view's action directly instead of pressing a button.
    about->CloseAction();
    Settle();
    confirm = Shown<AccountSingleSignOnConfirmationView>();
    ASSERT_TRUE(confirm);
    EXPECT_NE(confirm->BodyText()->text().find("sibling.user@example.org"), std::string::npos);
    EXPECT_EQ(tracker->Named("Confirm Account Impression").size(), 1u);
    // The trip to the about view has already tracked one result. Continue adds its own later,
    // which is why the last event is read at the end.
    ASSERT_EQ(tracker->Named("Account SSO Result").size(), 1u);
    EXPECT_EQ(tracker->Named("Account SSO Result")[0].at("Context"), "Welcome to Hampra");

    Press(confirm->PrimaryButton());
    // Success can come some frames after the press, so this waits for the callback itself.
    ASSERT_TRUE(FramesUntil([&] { return successes == 1; }, 10.0));
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(account->IsUserSignedIn());
    EXPECT_EQ(account->UserEmailAddress().value_or(""), "sibling.user@example.org");
    EXPECT_EQ(tracker->Named("Account SSO Result").back().at("Action"), "Continue");
}

TEST_F(SingleSignOnTest, EveryOtherEndingFailsAndStoresNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> answer; // on the confirmation, when it shows
        // Expected number of exchange requests. It is 0 only where the keychain holds nothing but
        // this app's own token, so there is no sibling token to exchange.
        int exchanges;
    } cases[] = {
        {"back", [this] { SiblingSignedIn(); },
         [this] { Press(Shown<AccountSingleSignOnConfirmationView>()->BackButton()); }, 1},
        {"a different account", [this] { SiblingSignedIn(); },
         [this] { Press(Shown<AccountSingleSignOnConfirmationView>()->SecondaryButton()); }, 1},
        {"only this app's own token", [this] { SiblingSignedIn("Pipkin"); }, nullptr, 0},
        {"a refused token",
         [this] {
             SiblingSignedIn();
             Script("POST /auth/sso", 401, R"({"message":"Bad token"})");
         },
         nullptr, 1},
        {"a profile without an address",
         [this] {
             SiblingSignedIn();
             Script("GET /account", 200, R"({"email":"","id":"x"})");
         },
         nullptr, 1},
        {"a refused profile read",
         [this] {
             SiblingSignedIn();
             Script("GET /account", 401, R"({"message":"Unauthorized"})", 0, 5);
         },
         nullptr, 1},
    };
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        siblingEmail = "sibling" + std::to_string(++n) + "@example.org";
        // Each case stores into a file under a folder of its own name, so tokens written by one
        // case do not reach the next. The own-token case relies on this, since the two cases
        // before it write an Orlanda token.
        platform::SecureStorage::SetImplementation(
            platform::MakeFileSecureStorage((home() / c.name / "secure-storage.json").string()));
        successes = failures = 0;
        c.arrange();
        Start();
        // A case without an answer is one where the flow must fail by itself, with nobody pressing
        // anything.
        if (c.answer) {
            ASSERT_TRUE(Shown<AccountSingleSignOnConfirmationView>());
            c.answer();
            Settle();
        }
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(successes, 0);
        EXPECT_FALSE(account->IsUserSignedIn()) << "this app's tokens stay as they were";
        EXPECT_EQ(CountRequests("POST /auth/sso"), c.exchanges);
        runner->CloseIfNotBusy();
        Settle();
    }
}
