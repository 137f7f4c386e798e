// Account creation against the local account service: the local checks in their order, consent
// first in the regions that need it, a taken address, failure counting; and a grown-up's whole
// way through the account screens, checked in the service's database at the end.
#include "AccountFlowsTestSupport.h"

#include "accounts/flows/AccountAlreadyExistsCoordinator.h"
#include "accounts/flows/AccountChangePageCoordinator.h"
#include "accounts/flows/AccountCreationCoordinator.h"
#include "accounts/flows/AccountDataCollectionCoordinator.h"
#include "accounts/flows/AccountRequestDeletionCoordinator.h"
#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/flows/AccountSignInOneTimePasscodeCoordinator.h"
#include "accounts/flows/AccountSignInPasswordCoordinator.h"
#include "accounts/flows/AccountSignOutCoordinator.h"
#include "accounts/flows/ParentalLockView.h"

#include "screens/views/ErrorViews.h"

#include "app/bindings/DeviceInfo/DefaultDeviceInfoPlatform.h"
#include "app/bindings/DeviceInfo/DeviceUtil.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/Utils/Dates/DateTime.h"
#include "platform/UrlOpener.h"

using namespace VumoStore;
using namespace VumoStore::Accounts;
using accounts_test::FlowsFixture;

namespace {

struct RegionPlatform : VumoDeviceInfo::DefaultDeviceInfoPlatform {
    std::string region;
    std::string Region() override { return region; }
};

class CreationTest : public FlowsFixture {
protected:
    void SetUp() override {
        FlowsFixture::SetUp();
        device = std::make_shared<RegionPlatform>();
        device->region = "CA";
        VumoDeviceInfo::DeviceUtil::SetPlatform(device);
    }
    void TearDown() override {
        VumoDeviceInfo::DeviceUtil::SetPlatform(nullptr);
        FlowsFixture::TearDown();
    }
    std::shared_ptr<Accounts::AccountCreationCoordinator> Start(bool withBack = true) {
        auto flow = storeFactory->CreateCoordinator<Accounts::AccountCreationCoordinator>("Parents Area");
        if (withBack) flow->BackAction = [this] { ++backs; };
        flow->CompleteAction = [this] { ++completes; };
        Run(flow);
        return std::static_pointer_cast<Accounts::AccountCreationCoordinator>(flow);
    }
    void Fill(const std::string& email, const std::string& password, bool ticked) {
        auto form = Shown<AccountCreationView>();
        ASSERT_TRUE(form);
        form->EmailInput()->InputField()->SetText(email);
        form->PasswordInput()->InputField()->SetText(password);
        form->SetIsPolicyAndTermsChecked(ticked);
        Press(form->ContinueButton);
        Settle();
    }
    std::shared_ptr<RegionPlatform> device;
    int backs = 0, completes = 0;
};

} // namespace

TEST_F(CreationTest, LocalChecksComeInTheirOrderBeforeAnyRequest) {
    struct Case {
        const char* email;
        const char* password;
        bool ticked;
        std::function<bool()> shown;
        const char* name;
    } cases[] = {
        {"", "", false, [&] { return !!Shown<ErrorAccountMissingEmailView>(); }, "missing e-mail"},
        {"pat@example", "", false, [&] { return !!Shown<ErrorAccountInvalidEmailView>(); }, "invalid e-mail"},
        {"pat@example.org", "", false, [&] { return !!Shown<ErrorAccountCreationMissingPasswordView>(); },
         "no password"},
        {"pat@example.org", "seven77", false, [&] { return !!Shown<ErrorAccountCreationInvalidPasswordView>(); },
         "7 characters"},
        {"pat@example.org", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", false,
         [&] { return !!Shown<ErrorAccountCreationInvalidPasswordView>(); }, "7 two-byte characters are 7 units"},
        {"pat@example.org", "eight888", false, [&] { return !!Shown<ErrorAccountCreationConfirmPolicyAndTermsView>(); },
         "box not ticked"},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.email, c.password, c.ticked);
        EXPECT_TRUE(c.shown());
        if (auto tooShort = Shown<ErrorAccountCreationInvalidPasswordView>()) {
            EXPECT_NE(tooShort->BodyText()->text().find("8 characters"), std::string::npos);
            EXPECT_EQ(Shown<AccountCreationView>()->Password(), c.password) << "the form shows the rejected password";
        }
        runner->CloseIfNotBusy();
        Settle();
    }
    EXPECT_EQ(CountRequests("POST /account"), 0);
    EXPECT_EQ(Accounts::AccountCreationCoordinator::Utf16Length("\xF0\x9F\x98\x80"), 2u) << "an emoji is two units";
}

TEST_F(CreationTest, TheConfirmOverlayTicksTheBoxAndSendsAndItsLinksPassTheGate) {
    Start();
    Fill("pat@example.org", "eight888", false);
    auto confirm = Shown<ErrorAccountCreationConfirmPolicyAndTermsView>();
    ASSERT_TRUE(confirm);
    Press(confirm->PrivacyButton());
    Settle();
    auto gate = Shown<AgeVerificationParentalLockView>();
    ASSERT_TRUE(gate) << "the overlay's link asks the grown-up gate first";
    gate->Cancel();
    Settle();
    ASSERT_TRUE(Shown<AccountCreationView>()) << "cancelling the gate returns to the form";
    Fill("pat@example.org", "eight888", false);
    ASSERT_TRUE(Shown<ErrorAccountCreationConfirmPolicyAndTermsView>());
    Press(Shown<ErrorAccountCreationConfirmPolicyAndTermsView>()->PrimaryButton());
    // The send is queued once the overlay has closed.
    EXPECT_TRUE(FramesUntil([&] { return completes == 1; }, 10.0));
    EXPECT_EQ(completes, 1) << "the account was created with the box ticked";
    EXPECT_EQ(Query("SELECT email FROM accounts").size(), 1u);
}

TEST_F(CreationTest, RegionHKAsksForConsentFirst) {
    device->region = "HK";
    storeModel->SetIsDataCollectionAllowed(false);
    Start();
    auto consent = Shown<AccountDataCollectionView>();
    ASSERT_TRUE(consent) << "consent before the form";
    Press(consent->ImproveAppToggleStep.ToggleButton);
    Press(consent->ContinueButton);
    Settle();
    EXPECT_TRUE(Shown<ErrorAccountDataCollectionView>()) << "one box is a refusal";
    EXPECT_FALSE(storeModel->IsDataCollectionAllowed());
    runner->CloseIfNotBusy();
    Settle();
    Press(consent->TransferDataToggleStep.ToggleButton);
    Press(consent->ContinueButton);
    Settle();
    EXPECT_TRUE(storeModel->IsDataCollectionAllowed());
    EXPECT_TRUE(Shown<AccountCreationView>());

    device->region = "hk"; // the codes are compared exactly
    storeModel->SetIsDataCollectionAllowed(false);
    Start();
    EXPECT_TRUE(Shown<AccountCreationView>());
}

TEST_F(CreationTest, ATakenAddressLeadsToAlreadyExistsAndFailuresOfferTheSkipEverySecondTime) {
    CreateAccount("taken@example.org");
    Start();
    Fill("taken@example.org", "eight888", true);
    auto exists = Shown<AccountAlreadyExistsView>();
    ASSERT_TRUE(exists) << "409 hands over to the already-exists screen";
    EXPECT_NE(exists->BodyText()->text().find("taken@example.org"), std::string::npos);
    Press(exists->BackButton());
    Settle();
    ASSERT_TRUE(Shown<AccountCreationView>());
    EXPECT_EQ(Shown<AccountCreationView>()->EmailAddress(), "taken@example.org") << "back to the filled form";

    int skips = 0;
    auto flow = storeFactory->CreateCoordinator<Accounts::AccountCreationCoordinator>("Complete Creation");
    flow->SkipAction = [&] { ++skips; };
    Run(flow);
    Script("POST /account", 500, "<html>down</html>", 0, 3);
    const bool fullScreen[] = {false, true, false};
    for (bool expectFull : fullScreen) {
        Fill("new@example.org", "eight888", true);
        EXPECT_EQ(!!Shown<AccountTroubleConnectingFullscreenErrorView>(), expectFull);
        EXPECT_EQ(!!Shown<ErrorTroubleConnectingView>(), !expectFull);
        if (expectFull) {
            Press(Shown<AccountTroubleConnectingFullscreenErrorView>()->SecondaryButton());
            EXPECT_EQ(skips, 1);
            flow->RunAccountCreationForm();
        } else {
            Press(Shown<ErrorTroubleConnectingView>()->CloseButton());
        }
        Settle();
    }
    EXPECT_EQ(account->AccountCreationSkippedCount(), 1);
    auto failures = tracker->Named("Create Account Result");
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures.front().at("Request Error"), "EmailAlreadyExists");
}

TEST_F(CreationTest, AGrownUpCreatesSignsOutSignsInByPasswordAndByPasscodeChangesThePasswordAndAsksForDeletion) {
    const std::string email = "whole.way@example.org", password = "garden-gnome";
    // Create the account.
    Start();
    Fill(email, password, true);
    ASSERT_EQ(completes, 1);
    ASSERT_TRUE(account->IsUserSignedIn());

    // Sign out.
    auto signOut = storeFactory->CreateCoordinator<AccountSignOutCoordinator>("");
    Run(signOut);
    ASSERT_FALSE(account->IsUserSignedIn());

    // Sign in by password (from the passcode screen's "use my password").
    int signedIn = 0;
    auto signIn = storeFactory->CreateCoordinator<Accounts::AccountSignInCoordinator>("Parents Area");
    signIn->CompleteAction = [&] { ++signedIn; };
    Run(signIn);
    ASSERT_TRUE(Shown<AccountSignInEmailView>());
    Shown<AccountSignInEmailView>()->EmailInput()->InputField()->SetText(email);
    Press(Shown<AccountSignInEmailView>()->SignInButton);
    Settle();
    ASSERT_TRUE(Shown<AccountSignInOneTimePasscodeView>());
    Press(Shown<AccountSignInOneTimePasscodeView>()->UsePasswordButton);
    Settle();
    Shown<AccountSignInPasswordView>()->PasswordInput()->InputField()->SetText(password);
    Press(Shown<AccountSignInPasswordView>()->SignInButton);
    Settle();
    ASSERT_EQ(signedIn, 1);
    ASSERT_TRUE(account->IsUserSignedIn());
    Run(storeFactory->CreateCoordinator<AccountSignOutCoordinator>(""));

    // Sign in by passcode, the code read from the service (a flow runs once: a new one).
    signIn = storeFactory->CreateCoordinator<Accounts::AccountSignInCoordinator>("Parents Area");
    signIn->CompleteAction = [&] { ++signedIn; };
    Run(signIn);
    ASSERT_TRUE(Shown<AccountSignInEmailView>());
    Shown<AccountSignInEmailView>()->EmailInput()->InputField()->SetText(email);
    Press(Shown<AccountSignInEmailView>()->SignInButton);
    Settle();
    auto code = Shown<AccountSignInOneTimePasscodeView>();
    ASSERT_TRUE(code);
    code->PasscodeInput()->InputField()->SetText(LastPasscode());
    Press(code->SignInButton);
    Settle();
    ASSERT_EQ(signedIn, 2);
    ASSERT_TRUE(account->IsUserSignedIn());

    // Change the password: its page opens only after the gate, on the service, for this account.
    auto change = storeFactory->CreateCoordinator<AccountChangePageCoordinator>("");
    int changed = 0;
    change->CompleteAction = [&] { ++changed; };
    Run(change);
    auto gate = Shown<AgeVerificationParentalLockView>();
    ASSERT_TRUE(gate) << "the change page leaves the app, so the gate comes first";
    const size_t opened = platform::UrlOpener::RequestedUrls().size();
    const int year = VumoUtils::DateTime::Now().Year() - 40;
    for (int d : {year / 1000 % 10, year / 100 % 10, year / 10 % 10, year % 10}) gate->Add(d);
    Settle();
    ASSERT_EQ(changed, 1);
    ASSERT_EQ(platform::UrlOpener::RequestedUrls().size(), opened + 1);
    EXPECT_EQ(platform::UrlOpener::RequestedUrls().back().rfind(base + "/account/changepassword/", 0), 0u);

    // Ask for the account to be deleted.
    auto deletion = storeFactory->CreateCoordinator<AccountRequestDeletionCoordinator>("");
    deletion->PrefilledEmail = account->UserEmailAddress().value_or("");
    Run(deletion);
    auto form = Shown<AccountRequestDeletionView>();
    ASSERT_TRUE(form);
    form->DeletionViewBase()->NameInput()->InputField()->SetText("Whole Way");
    Press(form->DeletionViewBase()->SendButton);
    Settle();
    EXPECT_TRUE(Shown<AccountRequestDeletionCompleteView>());

    EXPECT_EQ(Query("SELECT email FROM accounts"), (std::vector<std::vector<std::string>>{{email}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM sessions"), (std::vector<std::vector<std::string>>{{"1"}}))
        << "the two sign-outs ended their sessions; the passcode sign-in's is open";
    EXPECT_EQ(Query("SELECT issue_type, sender_email, notes FROM contact_requests"),
              (std::vector<std::vector<std::string>>{{"AccountDeletion", email, "No notes provided."}}));
    EXPECT_TRUE(Query("SELECT 1 FROM passcodes").empty()) << "the used passcode is gone";
    auto log = Query("SELECT device_log FROM contact_requests");
    ASSERT_EQ(log.size(), 1u);
    auto report = nlohmann::json::parse(log[0][0], nullptr, false);
    EXPECT_TRUE(report.is_object() && report.contains("SystemInfo")) << log[0][0];
    EXPECT_EQ(log[0][0].find(password), std::string::npos) << "no password in the device log";
    EXPECT_EQ(log[0][0].find(email), std::string::npos) << "no address in the device log";
}
