// The sign-out and deletion-request flows on the real runner, views and templates against the
// local account service: what each answer does to the tokens, the result events and the views,
// and what the service received.
#include "AccountFlowsTestSupport.h"

#include "accounts/flows/AccountRequestDeletionCoordinator.h"
#include "accounts/flows/AccountSignOutCoordinator.h"
#include "accounts/flows/AccountViews.h"

#include "screens/views/ActivityIndicator.h"
#include "screens/views/ErrorViews.h"

#include "engine/ui/Text.h"

using namespace VumoStore;
using namespace VumoStore::Accounts;
using accounts_test::FlowsFixture;

namespace {

// Drives sign-out and deletion requests through the fixture's runner and judges each by what is
// left behind: the view now shown, the events in the tracker, and the requests or rows at the
// service. The sign-out part puts several answers through one fixture, so it empties events and
// request counts at every pass and closes the leftover view at the end. The deletion part goes
// through shared helpers that open, fill and send the form, then compares the stored rows with
// what was typed.
class SignOutTest : public FlowsFixture {};

class DeletionTest : public FlowsFixture {
protected:
    // Held by the fixture so that the coordinator outlives OpenForm; the tests go on pressing its
    // views' buttons after that helper has returned.
    std::shared_ptr<AccountRequestDeletionCoordinator> flow;
    int closes = 0;
    // The close action and the prefilled address must be set before Run, because the run itself
    // opens the form. The result is empty when no form came up, so callers assert on it before
    // use.
    engine::Ref<AccountRequestDeletionView> OpenForm(const std::string& prefilled = "") {
        flow = storeFactory->CreateCoordinator<AccountRequestDeletionCoordinator>("");
        flow->CloseAction = [this] { ++closes; };
        flow->PrefilledEmail = prefilled;
        Run(flow);
        return Shown<AccountRequestDeletionView>();
    }
    // Overwrites all three fields, empty strings included, so a pass in a loop inherits nothing
    // from the pass before it.
    void Fill(const engine::Ref<AccountRequestDeletionView>& form, const std::string& name, const std::string& email,
              const std::string& notes) {
        auto base = form->DeletionViewBase();
        base->NameInput()->InputField()->SetText(name);
        base->EmailInput()->InputField()->SetText(email);
        base->NotesInput()->InputField()->SetText(notes);
    }
    // Press alone does not wait for the outcome; Settle lets the answer arrive and the next view
    // open before the caller looks one up.
    void Send(const engine::Ref<AccountRequestDeletionView>& form) {
        Press(form->DeletionViewBase()->SendButton);
        Settle();
    }
    // The column order is what the tests compare against: issue type, address, name, notes.
    // Sorting by id gives the rows in the order they were stored.
    std::vector<std::vector<std::string>> Requests() {
        return Query("SELECT issue_type, sender_email, name, notes FROM contact_requests ORDER BY id");
    }
};

} // namespace

TEST_F(SignOutTest, EveryAnswerWipesTheTokensAndCompletesAndARefusedTokenCountsAsSuccess) {
    // A status of 0 scripts nothing, so the first and last rows differ only in the network: the
    // last one never gets a request out and still has to end in Success.
    struct Case {
        int status; // 0: the service's own answer
        bool offline;
        const char* action;
    } cases[] = {{0, false, "Success"}, {401, false, "Success"}, {500, false, "Error"}, {0, true, "Success"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status) + (c.offline ? " offline" : ""));
        CreateAccount("sign.out." + std::to_string(c.status) + (c.offline ? "x" : "") + "@example.org");
        ASSERT_TRUE(account->IsUserSignedIn());
        // Cleared after the account is created, so that only traffic and events of the sign-out
        // are counted below.
        tracker->events.clear();
        ClearRequests();
        if (c.status) Script("POST /auth/logout", c.status, R"({"message":"no"})");
        // Set in both directions on every pass, so the outcome does not depend on the order of the
        // cases.
        reachability = c.offline ? engine::NetworkReachability::NotReachable
                                 : engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        int completed = 0;
        auto flow = storeFactory->CreateCoordinator<AccountSignOutCoordinator>("");
        flow->CompleteAction = [&] { ++completed; };
        Run(flow);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(account->IsUserSignedIn());
        EXPECT_FALSE(config->RefreshToken().has_value());
        EXPECT_TRUE(Shown<ActivityIndicatorSigningOutView>()) << "the indicator stays for the caller to replace";
        // A refused token is refreshed and the sign-out sent once more.
        if (c.offline) EXPECT_EQ(CountRequests("POST /auth/logout"), 0);
        else EXPECT_GE(CountRequests("POST /auth/logout"), 1);
        auto events = tracker->Named("Account Sign Out Result");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].at("Action"), c.action);
        if (std::string(c.action) == "Success") {
            // Action was read just above, so a size of one means it is the only key.
            EXPECT_EQ(events[0].size(), 1u) << "no error keys with a success";
        } else {
            // Only the scripted 500 gets here, which is why the code can be a fixed number.
            EXPECT_EQ(events[0].at("Request Error Code"), 500);
            EXPECT_EQ(events[0].at("Error"), "Unknown");
            EXPECT_EQ(events[0].at("Request Error Url"), base + "/auth/logout");
            EXPECT_TRUE(events[0].count("Request Result"));
        }
        // The flow leaves its indicator open, so it is closed here before the next pass signs in
        // and starts another flow.
        runner->CloseIfNotBusy();
        Settle();
    }
}

// The view is opened straight from a loader with no text set on it, so the words are its own
// defaults. The body is compared with its bold tags still in it.
TEST_F(SignOutTest, TheConfirmViewAsksInItsDefaultWords) {
    auto loader = storeFactory->CreateViewLoader<AccountSignOutConfirmView>();
    runner->OpenView(loader, false, false);
    Settle();
    auto view = loader->View();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetBodyText(), "Are you <b>sure</b> you have to go?");
    EXPECT_EQ(view->PrimaryButtonText()->text(), "Sign out now");
}

TEST_F(DeletionTest, AnAddressIsCheckedFirstAndTheSendButtonWorksAgainAfterTheOverlay) {
    // Only the empty address counts as missing; the other three are invalid. The third has both an
    // at sign and a dot and is still refused, so the check looks at more than those two.
    struct Case {
        const char* email;
        bool missing;
    } cases[] = {{"", true}, {"no-at-sign.example.org", false}, {"pat@example-.org", false}, {"a@b", false}};
    // One form serves all the cases. The handle is taken once, before the loop, so the checks on
    // entries and send button are about the same form after each overlay.
    auto form = OpenForm();
    ASSERT_TRUE(form) << "the form opened from its template";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email);
        Fill(form, "Pat", c.email, "");
        Send(form);
        if (c.missing) EXPECT_TRUE(Shown<ErrorAccountMissingEmailView>());
        else EXPECT_TRUE(Shown<ErrorAccountInvalidEmailView>());
        ASSERT_TRUE(Shown<AccountRequestDeletionView>()) << "the form stays below the overlay";
        EXPECT_EQ(form->DeletionViewBase()->EmailInput()->InputText(), c.email) << "the form keeps its entries";
        // Both overlays can be looked up as ActionView, so one press dismisses whichever of them
        // is up.
        Press(Shown<ActionView>()->PrimaryButton());
        Settle();
        EXPECT_FALSE(Shown<ErrorAccountInvalidEmailView>() || Shown<ErrorAccountMissingEmailView>());
        EXPECT_TRUE(form->DeletionViewBase()->SendButton->interactable()) << "send works again";
    }
    EXPECT_TRUE(Requests().empty()) << "nothing was sent";
    EXPECT_EQ(CountRequests("POST /account/support/contactus"), 0);
}

TEST_F(DeletionTest, EmptyNotesAreSentAsNoNotesProvidedAndTheCompletionViewCloses) {
    auto form = OpenForm("grown.up@example.org");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->DeletionViewBase()->EmailInput()->InputText(), "grown.up@example.org") << "prefilled";
    form->Repaint(); // a second repaint binds each button once
    Fill(form, "Pat Doe", "grown.up@example.org", "");
    Send(form);
    auto done = Shown<AccountRequestDeletionCompleteView>();
    ASSERT_TRUE(done);
    auto rows = Requests();
    ASSERT_EQ(rows.size(), 1u) << "one press sends one request";
    // The notes were typed as an empty string; the stored row shows the replacement text instead.
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"AccountDeletion", "grown.up@example.org", "Pat Doe", "No notes provided."}));
    EXPECT_TRUE(tracker->Named("Account Contact Us Result").empty()) << "a success tracks nothing";
    Press(done->CloseButton());
    EXPECT_EQ(closes, 1);
}

TEST_F(DeletionTest, NoInternetAndAServerErrorRetryWithTheSameValues) {
    auto form = OpenForm();
    ASSERT_TRUE(form);
    Fill(form, "Sam", "sam@example.org", "Please remove us.");
    // The network goes away only once the form is open and filled, so it is the send that runs
    // into it.
    reachability = engine::NetworkReachability::NotReachable;
    Send(form);
    auto offline = Shown<ErrorNoInternetRetryView>();
    ASSERT_TRUE(offline);
    auto events = tracker->Named("Account Contact Us Result");
    ASSERT_EQ(events.size(), 1u);
    // Compared as a whole map: with no request sent, there must be no request error keys either.
    EXPECT_EQ(events[0], (VumoCore::Analytics::EventInfo{
                             {"Action", "ErrorScreen"}, {"Type", "AccountDeletion"}, {"Error", "No Internet"}}));

    reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    // The network is back, but this answer is waiting for the first retry. Its body is HTML rather
    // than JSON, and the flow must still offer another retry.
    Script("POST /account/support/contactus", 500, "<html>Server error</html>");
    Press(offline->PrimaryButton());
    Settle();
    auto trouble = Shown<ErrorTroubleConnectingView>();
    ASSERT_TRUE(trouble) << "a 500 offers a retry";
    events = tracker->Named("Account Contact Us Result");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].at("Type"), "AccountDeletion");
    EXPECT_EQ(events[1].at("Request Error Code"), 500);

    Press(trouble->PrimaryButton());
    Settle();
    EXPECT_TRUE(Shown<AccountRequestDeletionCompleteView>());
    auto rows = Requests();
    // Three attempts were made, yet only the last left a row: the first stayed on the device and
    // the second got the scripted 500.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"AccountDeletion", "sam@example.org", "Sam", "Please remove us."}));
}
