// Onboarding and the get-started flow on the real runner, views and templates: the order of the
// screens on a fresh install, the known-user variant when a sibling app shared its sign-in, the
// endings of later starts, and what the gate's cancel and the sign-in's back lead to.
#include "AccountFlowsTestSupport.h"
#include "accounts/tests/DefineFlowDouble.h"

#include "accounts/flows/AccountGetStartedCoordinator.h"
#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/flows/OnboardingCoordinator.h"
#include "accounts/flows/ParentalLockView.h"
#include "accounts/flows/UpdateAvailableCoordinator.h"
#include "accounts/model/SharedKeychainUtil.h"

#include "screens/core/AccountSettings.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StoreSessionService.h"

#include "framework/core/Utils/Dates/DateTime.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"

using namespace VumoStore;
using namespace VumoStore::Accounts;
using accounts_test::FlowsFixture;

namespace {

class OnboardingTest : public FlowsFixture {
protected:
    using Flow = accounts_test::DefineFlowDouble;
    void SetUp() override {
        FlowsFixture::SetUp();
        AnnounceVersion(0);
        // As the app's facade does: a gate passed counts only while the runner keeps running.
        runner->OnStoppedRunning().Add([] { VumoStore::ParentalLockCoordinator::HasPassedParentalLock() = false; });
    }
    // The remote configuration announces this major version (0: nothing newer than the app).
    void AnnounceVersion(int major) {
        auto config = storeModel->Config().As<ConfigModel>();
        config->ClearData();
        config->CreateDefineFlowOperation = [major](const std::string&) {
            auto op = std::make_shared<Flow>();
            op->flow.UpdateVersionFlow = {{"major", major}, {"minor", 0}, {"build", 0}};
            return std::static_pointer_cast<IDefineFlowOperation>(op);
        };
    }
    // A later start of the app: the store's first run is over.
    void StartAgain() {
        engine::PlayerPrefs::SetInt(PlayerPrefsUtil::AppendPlayerPrefsPrefix(StoreModel::IsFirstRunKey), 0);
    }
    void StartOnboarding() {
        auto flow = storeFactory->CreateCoordinator<VumoStore::OnboardingCoordinator>("Onboarding.Start");
        flow->ExitAction = [this] { ++exits; };
        flow->CompleteAction = [this] { ++completes; };
        Run(flow);
    }
    void PassGate() {
        auto gate = Shown<AgeVerificationParentalLockView>();
        ASSERT_TRUE(gate) << "the choice asks the grown-up gate first";
        const int year = VumoUtils::DateTime::Now().Year() - 40;
        for (int d : {year / 1000 % 10, year / 100 % 10, year / 10 % 10, year % 10}) gate->Add(d);
        Settle();
    }
    void CancelGate() {
        auto gate = Shown<AgeVerificationParentalLockView>();
        ASSERT_TRUE(gate);
        gate->Cancel();
        Settle();
    }
    std::vector<std::string> Actions(const std::string& event) {
        std::vector<std::string> out;
        for (auto& info : tracker->Named(event)) out.push_back(info.at("Action").get<std::string>());
        return out;
    }
    int exits = 0, completes = 0;
};

} // namespace

TEST_F(OnboardingTest, AFreshInstallGoesGetStartedGateWelcomeAndCompletes) {
    ASSERT_TRUE(storeModel->IsFirstStoreRun());
    StartOnboarding();
    auto screen = Shown<AccountGetStartedView>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Shown<AccountGetStartedKnownUserView>());
    EXPECT_TRUE(account->ShouldDisplayGetStarted());
    EXPECT_TRUE(screen->AlreadyHaveAnAccountButton()->gameObject()->activeSelf());

    Press(screen->GetStartedButton());
    Settle();
    CancelGate();
    ASSERT_TRUE(Shown<AccountGetStartedView>()) << "a cancelled gate reopens the same screen";
    Press(Shown<AccountGetStartedView>()->GetStartedButton());
    Settle();
    PassGate();
    auto welcome = Shown<WelcomeToAppView>();
    ASSERT_TRUE(welcome) << "getting started leads to the welcome screen";
    EXPECT_EQ(completes, 0);
    Press(welcome->PrimaryButton());
    Settle();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(account->ShouldDisplayGetStarted());
    EXPECT_TRUE(StoreSessionService::Instance()->SessionInactivityNavigateToSceneAction);
    EXPECT_EQ(Actions("Get Started Impression"), std::vector<std::string>{"Get Started"});
    EXPECT_EQ(Actions("Get Started Screen Result"), (std::vector<std::string>{"Get Started", "Get Started"}));
    EXPECT_EQ(tracker->Named("Get Started Impression")[0].at("AccountStatus"), "Logged Out");

    // The next start, with no update due, goes to the title (onboarding exits).
    StartAgain();
    runner->CloseIfNotBusy();
    Settle();
    StartOnboarding();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(Shown<AccountGetStartedView>());
}

TEST_F(OnboardingTest, ASharedSignInShowsTheKnownUserScreenWithItsButtonsSwapped) {
    SharedKeychainUtil::WriteAccountToken("sibling-refresh-token", "orchard");
    StartOnboarding();
    auto screen = Shown<AccountGetStartedKnownUserView>();
    ASSERT_TRUE(screen) << "a sibling app's token shows the known-user variant";
    EXPECT_EQ(Actions("Get Started Impression"), std::vector<std::string>{"Get Started - Known User"});

    // The second button skips; a cancelled gate keeps the known-user screen.
    Press(screen->AlreadyHaveAnAccountButton());
    Settle();
    CancelGate();
    ASSERT_TRUE(Shown<AccountGetStartedKnownUserView>()) << "a cancelled gate keeps the known-user screen";

    // The main button signs in after the gate; back from sign-in returns to the same variant.
    Press(Shown<AccountGetStartedKnownUserView>()->GetStartedButton());
    Settle();
    PassGate();
    auto email = Shown<AccountSignInEmailView>();
    ASSERT_TRUE(email) << "the known user's main button leads to sign-in";
    Press(email->BackButtonRef);
    Settle();
    ASSERT_TRUE(Shown<AccountGetStartedKnownUserView>());

    // The gate passed while the screens stayed open, so skipping now goes straight on.
    Press(Shown<AccountGetStartedKnownUserView>()->AlreadyHaveAnAccountButton());
    Settle();
    EXPECT_FALSE(Shown<AgeVerificationParentalLockView>());
    ASSERT_TRUE(Shown<WelcomeToAppView>());
    EXPECT_EQ(Actions("Get Started Screen Result"),
              (std::vector<std::string>{"Skip - Known User", "Sign In - Known User", "Skip - Known User"}));
}

TEST_F(OnboardingTest, TheEndingsOfLaterAndSignedInStarts) {
    // A signed-in grown-up on a run that still asks for getting started: exit, the flag stays.
    CreateAccount();
    ASSERT_TRUE(account->IsUserSignedIn());
    StartOnboarding();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(Shown<AccountGetStartedView>());
    EXPECT_TRUE(account->ShouldDisplayGetStarted());
    StartOnboarding();
    EXPECT_EQ(exits, 2) << "the next start takes the same branch";

    // A later start with an update due: the prompt shows, and closing it completes onboarding.
    account->SetShouldDisplayGetStarted(false);
    StartAgain();
    AnnounceVersion(99);
    StartOnboarding();
    auto prompt = Shown<UpdateAvailableView>();
    ASSERT_TRUE(prompt);
    ASSERT_EQ(tracker->Named("Get Started Impression").size(), 1u);
    EXPECT_EQ(tracker->Named("Get Started Impression")[0].at("Action"), "App Update");
    EXPECT_EQ(tracker->Named("Get Started Impression")[0].at("AccountStatus"), "Logged in");
    prompt->CloseAction();
    Settle();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(exits, 2);
}

TEST_F(OnboardingTest, PostOnboardingWithoutActionsEndsQuietly) {
    StartAgain();
    AnnounceVersion(0);
    auto flow = storeFactory->CreateCoordinator<VumoStore::PostOnboardingCoordinator>("Store Session Service");
    Run(flow);
    EXPECT_FALSE(runner->IsBusy());
    EXPECT_FALSE(Shown<UpdateAvailableView>());
}
