// Family accounts where no account service can be used: with none configured, or with the local
// service stopped, the grown-ups' first screen says that accounts are not available and offers no
// sign-in, and the sign-in and creation flows open the unavailable screen rather than a retry that
// cannot succeed; its button leads back and nothing waits. "Later" puts the first screen off
// without the gate, and a service that answers again is found when a flow starts.
#include "AccountFlowsTestSupport.h"

#include "accounts/flows/AccountCreationCoordinator.h"
#include "accounts/flows/AccountGetStartedCoordinator.h"
#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/flows/AccountViews.h"
#include "accounts/flows/OnboardingCoordinator.h"
#include "accounts/flows/ParentalLockView.h"
#include "accounts/web/AccountServiceStatus.h"

#include "screens/core/AccountFlows.h"
#include "screens/text/LocalizedTextComponent.h"
#include "screens/views/ErrorViews.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace VumoStore;
using namespace VumoStore::Accounts;
using accounts_test::FlowsFixture;

namespace {

class ServiceStatusTest : public FlowsFixture {
protected:
    enum class Setup { NoneConfigured, Stopped };
    // Takes the account model's service address away, or stops the local service and lets one
    // transfer find it gone (as the app's first request, of its flow configuration, does).
    void Make(Setup setup) {
        if (setup == Setup::NoneConfigured) {
            config->Initialize("", "test-client", 0);
            return;
        }
        server->Stop();
        auto op = AccountOperation::Start<AccountResetPasswordOperation>("gone@example.org", config);
        Wait(op);
        ASSERT_TRUE(AccountServiceStatus::IsKnownUnreachable());
    }
    static const char* Name(Setup setup) { return setup == Setup::NoneConfigured ? "none configured" : "stopped"; }
    void StartOnboarding() {
        auto flow = storeFactory->CreateCoordinator<VumoStore::OnboardingCoordinator>("Onboarding.Start");
        flow->ExitAction = [this] { ++exits; };
        flow->CompleteAction = [this] { ++completes; };
        Run(flow);
    }
    // The body text of the open get-started screen.
    std::string GetStartedBody() {
        auto screen = Shown<AccountGetStartedView>();
        auto body = screen ? screen->gameObject()->transform()->Find("Panel/Body") : nullptr;
        auto text = body ? body->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    int exits = 0, completes = 0, backs = 0;
};

} // namespace

TEST_F(ServiceStatusTest, WithoutAServiceTheFirstScreenSaysSoAndLaterPutsItOffWithoutTheGate) {
    // Stopped first: taking the address away lasts.
    for (Setup setup : {Setup::Stopped, Setup::NoneConfigured}) {
        SCOPED_TRACE(Name(setup));
        Make(setup);
        exits = completes = 0;
        account->SetShouldDisplayGetStarted(true);
        StartOnboarding();
        auto screen = Shown<AccountGetStartedView>();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->AlreadyHaveAnAccountButton()->gameObject()->activeSelf()) << "no sign-in to offer";
        EXPECT_NE(GetStartedBody().find("not available"), std::string::npos) << GetStartedBody();
        ASSERT_TRUE(screen->LaterButton());
        ASSERT_TRUE(screen->LaterButton()->gameObject()->activeSelf());
        Press(screen->LaterButton());
        Settle();
        EXPECT_FALSE(Shown<AgeVerificationParentalLockView>()) << "putting off decides nothing: no gate";
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(completes, 0);
        EXPECT_TRUE(account->ShouldDisplayGetStarted()) << "the next start asks again";
        runner->CloseIfNotBusy();
        Settle();
    }
}

TEST_F(ServiceStatusTest, WithAServiceTheFirstScreenOffersSignInAndLaterAsBefore) {
    StartOnboarding();
    auto screen = Shown<AccountGetStartedView>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->AlreadyHaveAnAccountButton()->gameObject()->activeSelf());
    EXPECT_EQ(GetStartedBody().find("not available"), std::string::npos) << GetStartedBody();
    EXPECT_TRUE(screen->LaterButton()->gameObject()->activeSelf());
}

TEST_F(ServiceStatusTest, WithoutAServiceSignInAndCreationSayAccountsAreNotAvailableAndLeadBack) {
    // Stopped first: taking the address away lasts.
    for (Setup setup : {Setup::Stopped, Setup::NoneConfigured}) {
        SCOPED_TRACE(Name(setup));
        Make(setup);
        for (bool creation : {false, true}) {
            SCOPED_TRACE(creation ? "creation" : "sign-in");
            backs = 0;
            std::shared_ptr<Coordinator> flow;
            if (creation) {
                auto c = storeFactory->CreateCoordinator<VumoStore::AccountCreationCoordinator>("Parents Area");
                c->BackAction = [this] { ++backs; };
                flow = c;
            } else {
                auto s = storeFactory->CreateCoordinator<VumoStore::AccountSignInCoordinator>("Parents Area");
                s->BackAction = [this] { ++backs; };
                flow = s;
            }
            Run(flow);
            auto unavailable = Shown<AccountsUnavailableView>();
            ASSERT_TRUE(unavailable) << "said before any form";
            EXPECT_FALSE(Shown<AccountSignInEmailView>());
            EXPECT_FALSE(Shown<AccountCreationView>());
            Press(unavailable->PrimaryButton());
            Settle();
            EXPECT_EQ(backs, 1);
        }
    }
}

TEST_F(ServiceStatusTest, AServiceThatStopsMidwayIsSaidUnavailableInsteadOfARetryAndFoundAgainOnceBack) {
    // The form is open while the service is still known to answer; then it stops.
    auto flow = std::static_pointer_cast<Accounts::AccountCreationCoordinator>(
        storeFactory->CreateCoordinator<VumoStore::AccountCreationCoordinator>("Parents Area"));
    flow->BackAction = [this] { ++backs; };
    Run(flow);
    auto form = Shown<AccountCreationView>();
    ASSERT_TRUE(form);
    const int port = server->Port();
    server->Stop();
    form->EmailInput()->InputField()->SetText("late@example.org");
    form->PasswordInput()->InputField()->SetText("eight888");
    form->SetIsPolicyAndTermsChecked(true);
    Press(form->ContinueButton);
    Settle();
    EXPECT_FALSE(Shown<ErrorTroubleConnectingView>()) << "no retry that cannot succeed";
    auto unavailable = Shown<AccountsUnavailableView>();
    ASSERT_TRUE(unavailable);
    Press(unavailable->PrimaryButton());
    Settle();
    ASSERT_TRUE(Shown<AccountCreationView>()) << "back to the form as it was";
    EXPECT_EQ(Shown<AccountCreationView>()->EmailAddress(), "late@example.org");

    // The service comes back on the same address: the next flow asks it again and goes on.
    account_server::Options options;
    options.databasePath = (home() / "accounts.sqlite").string();
    options.testControls = true;
    options.scryptN = 1024;
    options.port = port;
    options.log = [](const std::string&) {};
    server = std::make_unique<account_server::AccountServer>(options);
    ASSERT_TRUE(server->StartInBackground());
    auto signIn = storeFactory->CreateCoordinator<VumoStore::AccountSignInCoordinator>("Parents Area");
    signIn->BackAction = [this] { ++backs; };
    Run(signIn);
    EXPECT_TRUE(Shown<AccountSignInEmailView>()) << "the service answers again";
    EXPECT_FALSE(AccountServiceStatus::IsKnownUnreachable());
}
