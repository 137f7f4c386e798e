// The migration invitation and the account update on the real runner, views and templates against
// the local account service: the variant the configuration chooses and keeps, the forced and the
// optional pitch, the gate, the e-mail and password forms and the account created at the end.
#include "AccountFlowsTestSupport.h"
#include "accounts/tests/DefineFlowDouble.h"

#include "accounts/flows/AccountMigrationCoordinator.h"
#include "accounts/flows/AccountUpdateCoordinator.h"
#include "accounts/flows/AccountViews.h"
#include "accounts/flows/ParentalLockView.h"

#include "screens/core/StoreModel.h"

#include "framework/core/Utils/Dates/DateTime.h"

#include "engine/ui/Text.h"

using namespace VumoStore;
using namespace VumoStore::Accounts;
using accounts_test::FlowsFixture;

namespace {

// The tests run the migration coordinator from the pitch to the finished account and check the
// screens, the tracked events and the end callbacks. Configure decides what the remote
// configuration answers and has to come before Start, which creates the coordinator and runs it.
// From there a test presses buttons on the view that Shown returns and calls Settle before it
// looks for the next one. AnswerGate deals with the grown-up gate in between.
class MigrationTest : public FlowsFixture {
protected:
    using Flow = accounts_test::DefineFlowDouble;
    void SetUp() override {
        FlowsFixture::SetUp();
        // The flag is reached through the class and not the fixture, so without this reset a gate
        // passed in one run would still count in the next.
        runner->OnStoppedRunning().Add([] { VumoStore::ParentalLockCoordinator::HasPassedParentalLock() = false; });
    }
    // The configuration's answer: forced or not, or a failed fetch.
    void Configure(std::optional<bool> forced) {
        auto config = storeModel->Config().As<ConfigModel>();
        // Drops the answer already held, so that the next run asks the operation set below.
        config->ClearData();
        config->CreateDefineFlowOperation = [forced](const std::string&) {
            auto op = std::make_shared<Flow>();
            // This tests whether an answer was given, not whether it is true: an optional holding
            // false still fills the settings, and an empty one makes the operation fail.
            if (forced) op->flow.SettingsFlow = {{"forceAccountCreation", *forced}};
            else op->state = OperationState::Error;
            return std::static_pointer_cast<IDefineFlowOperation>(op);
        };
    }
    void Start() {
        auto flow = storeFactory->CreateCoordinator<AccountMigrationCoordinator>("Developer");
        // The counters belong to the fixture and are not reset here, so they add up over several
        // starts in one test.
        flow->SkipAction = [this] { ++skips; };
        flow->CloseAction = [this] { ++closes; };
        flow->CompleteAction = [this] { ++completes; };
        Run(flow);
    }
    // A failed ASSERT_TRUE leaves this helper but not the test that called it, which then goes on
    // with its next line.
    void AnswerGate(bool pass) {
        auto gate = Shown<AgeVerificationParentalLockView>();
        ASSERT_TRUE(gate) << "continuing asks the grown-up gate first";
        if (pass) {
            // The year is worked out from today's date, so the answer stays that of a grown-up
            // whenever the test runs. The digits go in from the left: 1985 gives 1, 9, 8, 5.
            const int year = VumoUtils::DateTime::Now().Year() - 40;
            for (int d : {year / 1000 % 10, year / 100 % 10, year / 10 % 10, year % 10}) gate->Add(d);
        } else {
            gate->Cancel();
        }
        Settle();
    }
    std::vector<std::string> Impressions() {
        std::vector<std::string> out;
        for (auto& info : tracker->Named("Get Started Impression")) out.push_back(info.at("Action").get<std::string>());
        return out;
    }
    int skips = 0, closes = 0, completes = 0;
};

} // namespace

TEST_F(MigrationTest, TheForcedVariantLeadsThroughTheGateAndTheUpdateFormsToANewAccount) {
    Configure(true);
    Start();
    auto pitch = Shown<AccountCreatePitchForcedView>();
    ASSERT_TRUE(pitch);
    EXPECT_FALSE(pitch->CloseAction) << "the forced pitch can only be continued";
    EXPECT_EQ(Impressions(), std::vector<std::string>{"Force Account Creation"});
    Press(pitch->PrimaryButton());
    Settle();
    AnswerGate(true);

    // The e-mail form: an empty entry shows its overlay and goes no further.
    auto email = Shown<AccountMigrationUpdateEmailView>();
    ASSERT_TRUE(email);
    EXPECT_EQ(email->m_TitleText->text(), "Update your email");
    Press(email->m_ContinueButton);
    Settle();
    auto missing = Shown<ErrorAccountMissingEmailView>();
    ASSERT_TRUE(missing);
    EXPECT_FALSE(Shown<AccountMigrationSetPasswordView>());
    missing->CloseAction();
    Settle();
    // The form is looked up again after a Settle instead of through the earlier pointer, so the
    // test does not depend on the same instance coming back.
    SetFieldText(Shown<AccountMigrationUpdateEmailView>()->EmailInput(), "family@example.org");
    Press(Shown<AccountMigrationUpdateEmailView>()->m_ContinueButton);
    Settle();

    // The password form; back keeps the address, and the form comes back after a policy link.
    auto password = Shown<AccountMigrationSetPasswordView>();
    ASSERT_TRUE(password);
    Press(password->m_BackButton);
    Settle();
    ASSERT_TRUE(Shown<AccountMigrationUpdateEmailView>());
    EXPECT_EQ(Shown<AccountMigrationUpdateEmailView>()->Email(), "family@example.org");
    Press(Shown<AccountMigrationUpdateEmailView>()->m_ContinueButton);
    Settle();
    SetFieldText(Shown<AccountMigrationSetPasswordView>()->PasswordInput(), "wooden-spoon");
    Press(Shown<AccountMigrationSetPasswordView>()->m_PrivacyPolicyButton);
    Settle();
    // The policy link asks the gate again although it was passed earlier in this run. The password
    // typed before the detour has to survive it.
    AnswerGate(true);
    ASSERT_TRUE(Shown<AccountMigrationSetPasswordView>());
    EXPECT_EQ(Shown<AccountMigrationSetPasswordView>()->Password(), "wooden-spoon");

    // The policy confirmation shows once; accepting it creates the account.
    Press(Shown<AccountMigrationSetPasswordView>()->m_ContinueButton);
    Settle();
    auto confirm = Shown<ErrorAccountCreationConfirmPolicyAndTermsView>();
    ASSERT_TRUE(confirm);
    Press(confirm->PrimaryButton());
    Settle();
    auto done = Shown<AccountMigrationCompletedView>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->m_TitleText->text(), "You're all set!");
    EXPECT_EQ(completes, 0);
    Press(done->m_PlayNowButton);
    // No Settle comes between the press and this check: the complete action runs during the press
    // itself.
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(account->IsUserSignedIn());
    // Comparing the whole result also proves that a single account was created, in spite of the
    // way back and the second pass through the e-mail form.
    EXPECT_EQ(Query("SELECT email FROM accounts"), (std::vector<std::vector<std::string>>{{"family@example.org"}}));
}

TEST_F(MigrationTest, AFailedConfigurationKeepsTheLastVariant) {
    struct Step {
        std::optional<bool> answer;
        const char* shown;
    } steps[] = {
        {std::nullopt, "Pitch Account Creation"}, // nothing known yet: the optional pitch
        {true, "Force Account Creation"},
        {std::nullopt, "Force Account Creation"}, // a failed fetch keeps the forced one
        {false, "Pitch Account Creation"},
    };
    // The order of the steps matters, because a failed fetch is answered with the variant the step
    // before it left behind. The third step shows the forced pitch just because the second one was
    // told true.
    for (auto& step : steps) {
        Configure(step.answer);
        Start();
        // The tracker keeps the impressions of the earlier steps, so the last entry is the one
        // that belongs to this start.
        EXPECT_EQ(Impressions().back(), step.shown);
        EXPECT_EQ(!!Shown<AccountCreatePitchForcedView>(), std::string(step.shown) == "Force Account Creation");
        // Ends this run before the next step starts another, so that Shown cannot find the old
        // pitch.
        runner->CloseIfNotBusy();
        Settle();
    }
}

TEST_F(MigrationTest, TheOptionalPitchClosesOrComesBackAfterACancelledGate) {
    Configure(false);
    Start();
    auto pitch = Shown<AccountCreatePitchView>();
    ASSERT_TRUE(pitch);
    Press(pitch->PrimaryButton());
    Settle();
    AnswerGate(false);
    pitch = Shown<AccountCreatePitchView>();
    ASSERT_TRUE(pitch) << "a cancelled gate shows the same pitch again";
    // Continuing into the gate that was then cancelled has already recorded one result. Closing
    // the pitch adds the second, which is why the checks below read index 1.
    ASSERT_EQ(tracker->Named("New Account Pitch Result").size(), 1u);
    pitch->CloseAction();
    Settle();
    EXPECT_EQ(closes, 1);
    auto results = tracker->Named("New Account Pitch Result");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].at("Context"), "Not Forced");
    EXPECT_EQ(results[1].at("Status"), "No");

    // Back from the update's e-mail form returns to the optional pitch.
    Start();
    Press(Shown<AccountCreatePitchView>()->PrimaryButton());
    Settle();
    AnswerGate(true);
    ASSERT_TRUE(Shown<AccountMigrationUpdateEmailView>());
    Press(Shown<AccountMigrationUpdateEmailView>()->m_BackButton);
    Settle();
    EXPECT_TRUE(Shown<AccountCreatePitchView>());
}
