// The forgot-password, already-exists, contact-us and invite-friends flows on the real runner,
// views and templates against the local account service.
#include "AccountFlowsTestSupport.h"

#include "accounts/flows/AccountAlreadyExistsCoordinator.h"
#include "accounts/flows/AccountContactUsCoordinator.h"
#include "accounts/flows/AccountDeviceLog.h"
#include "accounts/flows/AccountForgotPasswordCoordinator.h"
#include "accounts/flows/AccountViews.h"
#include "accounts/flows/SocialShareCoordinator.h"

#include "screens/core/StorePrefs.h"
#include "screens/views/ErrorViews.h"

#include "app/bindings/ShareInvite/ShareInviteUrlUtil.h"
#include "app/bindings/SocialShare/SocialShareUtil.h"

#include "engine/ui/Text.h"

using namespace VumoStore;
using namespace VumoStore::Accounts;
using accounts_test::FlowsFixture;
using IssueType = AccountContactUsForm::IssueType;

namespace {

// Runs each support flow from its start and follows it to the callback that hands control back,
// counting those calls in members or locals. The fixtures set every callback and option before
// Run, because a flow may open its first view or even finish inside it. Failures come from
// scripted answers or from switching the network off, and a retry then meets the real service. The
// invite part has no view to follow: it swaps the share platform for a recorder and changes the
// store prefs, and puts both back at the end.
class ForgotPasswordTest : public FlowsFixture {
protected:
    int backs = 0;
    void Start(const std::string& address) {
        auto flow = storeFactory->CreateCoordinator<AccountForgotPasswordCoordinator>("Sign In");
        flow->PrefilledEmailAddress = address;
        flow->BackAction = [this] { ++backs; };
        Run(flow);
    }
};

class ContactUsTest : public FlowsFixture {
protected:
    // Kept for the whole test, since several messages and page changes go through the same
    // coordinator.
    std::shared_ptr<Accounts::AccountContactUsCoordinator> flow;
    int closes = 0;
    // Without arguments the view opens on its list of subjects. A test that wants the form
    // straight away passes Form together with the subject it is for.
    engine::Ref<AccountContactUsView> Start(
        AccountContactUsForm::ForceOpenView page = AccountContactUsForm::ForceOpenView::None,
        IssueType type = IssueType::AccountOrSubscription) {
        flow = storeFactory->CreateCoordinator<Accounts::AccountContactUsCoordinator>("Tests");
        flow->CloseAction = [this] { ++closes; };
        flow->ForceOpenView = page;
        flow->ForceOpenIssueType = type;
        Run(flow);
        return Shown<AccountContactUsView>();
    }
    // The reference points into the view's own list, so it must not be used after that view is
    // gone. An unknown subject is recorded as a failure and the first entry is returned, because a
    // reference has to refer to something.
    const AccountContactUsView::SubjectButtonData& Subject(const engine::Ref<AccountContactUsView>& view, IssueType t) {
        for (auto& s : view->Subjects)
            if (s.Type == t) return s;
        ADD_FAILURE() << "no subject " << AccountContactUsForm::Name(t);
        return view->Subjects.front();
    }
    // Replaces all three fields, so the address filled in for a signed-in user is overwritten too.
    void Type(const engine::Ref<AccountContactUsView>& view, const std::string& name, const std::string& email,
              const std::string& notes) {
        view->NameInput()->InputField()->SetText(name);
        view->EmailInput()->InputField()->SetText(email);
        view->NotesInput()->InputField()->SetText(notes);
    }
    void Send(const engine::Ref<AccountContactUsView>& view) {
        Press(view->SendButton);
        Settle();
    }
    std::vector<VumoCore::Analytics::EventInfo> Results() { return tracker->Named("Account Contact Us Result"); }
};

// Stands in for the device's share sheet: it notes each link with its text and reports success
// before returning, so what would have been shared can be compared.
struct RecordingShare : VumoSocialShare::ISocialSharePlatform {
    std::vector<std::pair<std::string, std::string>> shared;
    void SocialShare(const std::string& url, const std::string& text, std::function<void(bool)> done) override {
        shared.emplace_back(url, text);
        // The callback may be empty, and calling an empty std::function would throw.
        if (done) done(true);
    }
};

class SocialShareTest : public FlowsFixture {};

} // namespace

// [SECTION] Forgot password

TEST_F(ForgotPasswordTest, AnUnusableAddressGoesBackAtOnceWithoutARequest) {
    // One address is empty, one has no at sign and one has a space in it; none may reach the
    // service.
    for (const char* address : {"", "grown.up", "grown up@example.org"}) {
        SCOPED_TRACE(address);
        // The counter belongs to the fixture and outlives a pass, so it starts over for each
        // address.
        backs = 0;
        Start(address);
        EXPECT_EQ(backs, 1);
        // Asks for the common View type, so a view of any kind would fail this.
        EXPECT_FALSE(Shown<View>()) << "no view opened";
    }
    EXPECT_EQ(CountRequests("POST /account/forgotpassword"), 0);
}

TEST_F(ForgotPasswordTest, ASentResetNamesTheAddressAndAFailureRetriesWithTheSameAddress) {
    // Scripted before Start, as the first request goes out during the run.
    Script("POST /account/forgotpassword", 500, "<html>down</html>");
    Start("grown.up@example.org");
    auto trouble = Shown<ErrorTroubleConnectingView>();
    ASSERT_TRUE(trouble);
    auto events = tracker->Named("Account Reset Password Result");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("Action"), "ErrorScreen");
    EXPECT_EQ(events[0].at("Request Error Code"), 500);
    // There is no Context key in the event, although the coordinator was created with "Sign In".
    EXPECT_EQ(events[0].count("Context"), 0u);

    Press(trouble->PrimaryButton());
    Settle();
    auto check = Shown<AccountCheckEmailView>();
    ASSERT_TRUE(check) << "the retry sent the same address and it went through";
    EXPECT_NE(check->BodyText()->text().find("grown.up@example.org"), std::string::npos) << check->BodyText()->text();
    EXPECT_EQ(tracker->Named("Account Reset Password Result").back().at("Action"), "Success");
    // One request got the scripted 500, and the retry got the service's own answer.
    EXPECT_EQ(CountRequests("POST /account/forgotpassword"), 2);
    Press(check->PrimaryButton());
    // The failure and the retry must not have gone back already; only the notice's button does.
    EXPECT_EQ(backs, 1);
}

TEST_F(ForgotPasswordTest, NoInternetOffersARetry) {
    reachability = engine::NetworkReachability::NotReachable;
    Start("grown.up@example.org");
    auto offline = Shown<ErrorNoInternetRetryView>();
    ASSERT_TRUE(offline);
    // The whole map is compared, so a request error code or address would show up here: nothing
    // was sent that could have failed.
    EXPECT_EQ(tracker->Named("Account Reset Password Result").at(0),
              (VumoCore::Analytics::EventInfo{{"Action", "ErrorScreen"}, {"Error", "No Internet"}}));
    reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Press(offline->PrimaryButton());
    Settle();
    EXPECT_TRUE(Shown<AccountCheckEmailView>());
}

// [SECTION] Already exists

TEST_F(FlowsFixture, AlreadyExistsNamesTheAddressAndEachChoiceTracksOnceBeforeItActs) {
    int backs = 0, signIns = 0;
    // Starts a new flow on each call, with or without a sign-in action, while the counters are
    // shared between the calls.
    auto open = [&](bool withSignIn) {
        auto flow = storeFactory->CreateCoordinator<AccountAlreadyExistsCoordinator>("");
        flow->EmailAddress = "taken@example.org";
        flow->BackAction = [&] { ++backs; };
        if (withSignIn) flow->SignInAction = [&] { ++signIns; };
        Run(flow);
        return Shown<AccountAlreadyExistsView>();
    };
    auto view = open(true);
    ASSERT_TRUE(view);
    EXPECT_NE(view->BodyText()->text().find("taken@example.org"), std::string::npos);
    // Both buttons can be pressed on the same view, because the actions here only count and do not
    // close it.
    Press(view->BackButton());
    Press(view->PrimaryButton());
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(signIns, 1);
    view = open(false);
    Press(view->PrimaryButton());
    EXPECT_EQ(signIns, 1) << "without a sign-in action only the event is sent";
    Press(view->SecondaryButton());
    Settle();
    auto contact = Shown<AccountContactUsView>();
    ASSERT_TRUE(contact) << "contact support opens the contact form";
    ASSERT_TRUE(contact->ActiveSubject());
    EXPECT_EQ(contact->ActiveSubject()->Type, IssueType::AccountOrSubscription);
    EXPECT_EQ(contact->TopPage(), contact->FormRoot);
    Press(contact->CloseButtonRef);
    EXPECT_EQ(backs, 2) << "closing the contact form goes back to the creation form";
    std::vector<std::string> actions;
    for (auto& e : tracker->Named("Account Exists Result")) actions.push_back(e.at("Action"));
    // Back and the first Sign In come from the first view, the second Sign In from the view
    // without an action, and Contact Us from that same view. Each press gives exactly one entry,
    // whether or not something was bound.
    EXPECT_EQ(actions, (std::vector<std::string>{"Back", "Sign In", "Sign In", "Contact Us"}));
}

// [SECTION] Contact us

TEST_F(ContactUsTest, TheAddressIsCheckedBeforeTheNotesAndEachSubjectHasItsOwnNotesOverlay) {
    // The first row leaves both address and notes empty and expects the address overlay, which
    // shows the order of the two checks. The last two rows have a usable address and differ by
    // subject, so a question and a bug report each bring their own overlay.
    struct Case {
        IssueType subject;
        const char* email;
        const char* notes;
        // Only a label for the failure trace; the lookup in the next member does the checking.
        const char* overlay;
        std::function<bool()> shown;
    } cases[] = {
        {IssueType::GeneralQuestion, "", "", "missing e-mail", [&] { return !!Shown<ErrorAccountMissingEmailView>(); }},
        {IssueType::ReportBug, "not-an-address", "It broke", "invalid e-mail",
         [&] { return !!Shown<ErrorAccountInvalidEmailView>(); }},
        {IssueType::GeneralQuestion, "pat@example.org", "", "missing question",
         [&] { return !!Shown<ErrorContactUsMissingQuestionView>(); }},
        {IssueType::ReportBug, "pat@example.org", "", "missing description",
         [&] { return !!Shown<ErrorContactUsMissingDescriptionView>(); }},
    };
    auto view = Start();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->TopPage(), view->SubjectRoot);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overlay);
        // Choosing a subject puts the form page on top of the subject list, which is why the back
        // key later uncovers the list again.
        Press(Subject(view, c.subject).IssueButton);
        ASSERT_EQ(view->TopPage(), view->FormRoot);
        Type(view, "Pat", c.email, c.notes);
        Send(view);
        auto overlay = Shown<ActionView>();
        ASSERT_TRUE(overlay);
        EXPECT_TRUE(c.shown());
        EXPECT_EQ(view->NotesInput()->InputText(), c.notes) << "the form keeps its entries below";
        Press(overlay->PrimaryButton());
        Settle();
        EXPECT_FALSE(Shown<ActionView>());
        view->OnEscapeButtonPressed(); // the back key returns to the subjects
        EXPECT_EQ(view->TopPage(), view->SubjectRoot);
    }
    EXPECT_EQ(CountRequests("POST /account/support/contactus"), 0);
    view->OnEscapeButtonPressed(); // and on the subjects it leaves
    EXPECT_EQ(closes, 1);
    // Leaving from the subject list reports None, even though four subjects had been opened and
    // left before.
    EXPECT_EQ(Results().back(), (VumoCore::Analytics::EventInfo{{"Action", "Incomplete"}, {"Type", "None"}}));
}

TEST_F(ContactUsTest, ASentMessageCarriesTheDeviceLogAndLeavingReportsTheLastSubject) {
    CreateAccount("signed.in@example.org");
    account->SetUserEmailAddress("signed.in@example.org");
    // The function is reached through a reference shared with other tests, so it is saved here and
    // put back at the end.
    auto savedLog = AccountContactUsOperation::DeviceLogFunc();
    // A fixed text makes the stored log comparable; a real one would change with the device.
    AccountContactUsOperation::DeviceLogFunc() = [] { return std::string("{\n\"console\" : []\n}\n"); };
    auto view = Start();
    ASSERT_TRUE(view);
    Press(Subject(view, IssueType::GeneralQuestion).IssueButton);
    EXPECT_EQ(view->EmailInput()->InputText(), "signed.in@example.org")
        << "a signed-in grown-up's address is filled in";
    view->NotesInput()->InputField()->SetText("Can we play offline?");
    Send(view);
    view = Shown<AccountContactUsView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->TopPage(), view->FormSubmittedQuestionRoot);

    // A second message in the same run, about a problem this time.
    view->PopAllPages();
    // All pages were popped just before, so the subject list has to be pushed again as the bottom
    // page before a subject can be chosen.
    view->PushPage(view->SubjectRoot);
    Press(Subject(view, IssueType::ReportBug).IssueButton);
    Type(view, "", "signed.in@example.org", "The paint does not dry.");
    Send(view);
    view = Shown<AccountContactUsView>();
    // The thank-you page goes by subject: the question ended on one page, and the bug report ends
    // on another.
    EXPECT_EQ(view->TopPage(), view->FormSubmittedProblemRoot);
    Press(view->CloseButtonRef);
    EXPECT_EQ(closes, 1);
    // Two messages were sent, and the event for leaving names the second one's subject.
    EXPECT_EQ(Results().back(), (VumoCore::Analytics::EventInfo{{"Action", "Submitted"}, {"Type", "ReportBug"}}));

    auto rows = Query("SELECT issue_type, sender_email, name, notes, product_line, device_log FROM contact_requests");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "GeneralQuestion");
    EXPECT_EQ(rows[1][0], "ReportBug");
    EXPECT_EQ(rows[1][2], "") << "an empty name is left out";
    EXPECT_EQ(rows[0][5], "{\n\"console\" : []\n}\n") << "the device log travels as devicelog.json";
    AccountContactUsOperation::DeviceLogFunc() = savedLog;
}

TEST(AccountDeviceLogTests, TheLogIsOneJsonObjectWithoutTheDevicesNameOrIdentifier) {
    const std::string text = AccountDeviceLog::ToJsonString();
    // Parsing with exceptions turned off gives a discarded value for bad text. That is not an
    // object, so the next line fails with the text in its message instead of the test ending in a
    // throw.
    auto json = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(json.is_object()) << text;
    // Searching backwards from position 0 can only match at the very start. The layout is checked
    // on the raw text because parsing drops the line breaks.
    EXPECT_EQ(text.rfind("{\n\"AppInfo\" : ", 0), 0u) << "the bug-report layout";
    EXPECT_NE(text.find("\n,\"SystemInfo\" : "), std::string::npos);
    // The key has to be present and empty: a missing one would read as null, which does not equal
    // an empty string.
    EXPECT_EQ(json["SystemInfo"]["deviceName"], "");
    EXPECT_EQ(json["SystemInfo"]["deviceUniqueIdentifier"], "");
}

TEST_F(ContactUsTest, AfterNoInternetBackReopensTheFilledFormOfTheSameSubject) {
    auto view = Start(AccountContactUsForm::ForceOpenView::Form, IssueType::MultipleDevices);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->ActiveSubject());
    EXPECT_EQ(view->ActiveSubject()->Type, IssueType::MultipleDevices);
    Type(view, "Sam", "sam@example.org", "Two tablets");
    reachability = engine::NetworkReachability::NotReachable;
    Send(view);
    auto offline = Shown<ErrorNoInternetRetryView>();
    ASSERT_TRUE(offline);
    EXPECT_EQ(Results().back(), (VumoCore::Analytics::EventInfo{
                                    {"Action", "ErrorScreen"}, {"Type", "MultipleDevices"}, {"Error", "No Internet"}}));
    // This is the way back, not the retry button, so nothing is sent again and the form must
    // return with its entries.
    Press(offline->CloseButton());
    Settle();
    // Looked up afresh, and the three fields are then compared with what was typed before the
    // failed send.
    view = Shown<AccountContactUsView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ActiveSubject()->Type, IssueType::MultipleDevices);
    EXPECT_EQ(view->NameInput()->InputText(), "Sam");
    EXPECT_EQ(view->EmailInput()->InputText(), "sam@example.org");
    EXPECT_EQ(view->NotesInput()->InputText(), "Two tablets");
}

// [SECTION] Invite friends

TEST_F(SocialShareTest, TheDefaultLinkIsSharedUnlessAnInviteLinkIsMade) {
    auto share = std::make_shared<RecordingShare>();
    VumoSocialShare::SocialShareUtil::SetPlatform(share);
    // An invite link needs both the switch and a template id. The first row has only the id and
    // the second only the switch, so both share the default link; the third has both.
    struct Case {
        bool generationEnabled;
        const char* templateId;
        bool includeText;
        const char* url;
    } cases[] = {
        {false, "tmpl", false, "https://invite.pipkin.invalid/friends"},
        {true, "", false, "https://invite.pipkin.invalid/friends"},
        {true, "tmpl", true, VumoShareInvite::ShareInviteUrlMockPlatform::PlaceholderLink},
    };
    auto prefs = StorePrefs::Instance();
    ASSERT_TRUE(prefs);
    auto original = prefs->SocialSharePrefs().Values();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Every case starts from the original values, so a switch set by one does not carry over
        // to the next.
        auto values = original;
        values["m_IsShareInviteGenerationEnabled"] = c.generationEnabled;
        // The prefs are handed out as const, so loading changed values into the shared instance
        // takes a cast.
        const_cast<VumoStore::SocialSharePrefs&>(prefs->SocialSharePrefs()).Deserialize(values);
        share->shared.clear();
        // A success adds 1 and a failure 100, so the sum tells them apart: one success gives 1,
        // two give 2 and a single failure gives 100.
        int results = 0;
        Accounts::SocialShareCoordinator::SocialShare(
            Accounts::SocialShareCoordinator::ShareNoRewardCampaign, c.includeText,
            [&](bool ok) { results += ok ? 1 : 100; }, "", c.templateId);
        // The callback may come some frames later, so the loop waits for the first answer of
        // either kind.
        ASSERT_TRUE(FramesUntil([&] { return results != 0; }, 5.0));
        EXPECT_EQ(results, 1);
        ASSERT_EQ(share->shared.size(), 1u);
        EXPECT_EQ(share->shared[0].first, c.url);
        EXPECT_EQ(share->shared[0].second.empty(), !c.includeText);
    }
    // No link at all: no share sheet, and a failure.
    auto values = original;
    // An empty object takes the default link away, and without a template id no invite link is
    // made either, so nothing is left to share.
    values["m_DefaultShareInviteUrl"] = nlohmann::json::object();
    const_cast<VumoStore::SocialSharePrefs&>(prefs->SocialSharePrefs()).Deserialize(values);
    share->shared.clear();
    // Starts as true, so the check below also fails if the callback was not called by the time the
    // call returns.
    bool result = true;
    Accounts::SocialShareCoordinator::SocialShare(
        "ShareNoReward", false, [&](bool ok) { result = ok; }, "", "");
    EXPECT_FALSE(result);
    EXPECT_TRUE(share->shared.empty());
    // The prefs and the platform are shared beyond this test, so both are put back before the
    // events are read.
    const_cast<VumoStore::SocialSharePrefs&>(prefs->SocialSharePrefs()).Deserialize(original);
    VumoSocialShare::SocialShareUtil::SetPlatform(nullptr);
    std::vector<std::string> statuses;
    for (auto& e : tracker->Named("Store Social Share Result")) statuses.push_back(e.at("Status"));
    // Three shares went through and the one without a link did not. The order shows that the
    // failure is tracked as well, although no share sheet opened.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Yes", "Yes", "Yes", "No"}));
}
