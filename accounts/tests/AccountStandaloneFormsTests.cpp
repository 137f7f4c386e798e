// The two account forms no flow opens, on the real runner, views and templates against the local
// account service: the combined sign-in form (its texts from the tables, its buttons shown and
// bound by the actions it has, a password sign-in that goes through, a missing or invalid address
// that sends nothing, an explanation that comes back to it) and the reset form (its texts, a
// reset mail for the typed address, nothing sent for an unusable one).
#include "AccountFlowsTestSupport.h"

#include "accounts/flows/AccountForgotPasswordCoordinator.h"
#include "accounts/flows/AccountForgotPasswordView.h"
#include "accounts/flows/AccountSignInView.h"
#include "accounts/flows/AccountViews.h"
#include "accounts/flows/StandaloneAccountForms.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/ui/Text.h"

using namespace VumoStore;
using namespace VumoStore::Accounts;
using accounts_test::FlowsFixture;
using VumoLocalization::Language;
using VumoLocalization::LocalizationUtil;

namespace {

// Opens the two forms in two ways: bare through a view loader, to see how the actions given to a
// form decide which buttons show and what they run, and through StandaloneAccountForms, to follow
// real requests to the service. The opener gets a callback that only counts, so a test can tell
// when control has come back to whoever opened the form. Requests made while preparing an account
// are cleared before the form opens, which lets the later counts be exact.
class StandaloneFormsTest : public FlowsFixture {
protected:
    int dones = 0;
    // The returned action captures the fixture, so every form opened in a test adds to the same
    // counter.
    engine::Action Done() {
        return [this] { ++dones; };
    }
    // An unset button counts as not shown, so callers need no null check of their own.
    static bool Shows(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    static bool Shows(const engine::Ref<engine::GameObject>& node) { return node && node->activeInHierarchy(); }
    // Opens the sign-in form alone with the given actions set (the others unset).
    engine::Ref<AccountSignInView> OpenSignIn(std::function<void(AccountSignInView&)> setup) {
        auto loader = storeFactory->CreateViewLoader<AccountSignInView>();
        // The actions are set as soon as the view has loaded, and only then does Settle let the
        // opening finish, so the form has them when its buttons are judged.
        loader->OnViewDidLoadAction = [setup](const engine::Ref<AccountSignInView>& view) { setup(*view); };
        runner->OpenView(loader, false, false);
        Settle();
        return Shown<AccountSignInView>();
    }
};

} // namespace

// [SECTION] Sign-in form

TEST_F(StandaloneFormsTest, TheSignInFormShowsAndBindsEachButtonByItsAction) {
    std::vector<std::string> ran;
    // Builds an action that appends its label to the list. The label is copied into the action
    // while the list is shared, so the order of the presses can be read back afterwards.
    auto record = [&ran](const char* name) { return engine::Action([&ran, name] { ran.emplace_back(name); }); };
    auto all = OpenSignIn([&](AccountSignInView& v) {
        v.BackAction = record("back");
        v.CloseAction = record("close");
        v.SignInAction = record("sign in");
        v.ForgotPasswordAction = record("forgot");
        v.CreateAccountAction = record("create");
        v.AboutBundlesAccountsAction = record("info");
        v.AboutMopsleAccountsAction = record("got account");
        v.PrefilledEmail = "grown.up@example.org";
        v.PrefilledPassword = "wooden-spoon";
    });
    ASSERT_TRUE(all);
    EXPECT_EQ(all->EmailAddress(), "grown.up@example.org");
    EXPECT_EQ(all->Password(), "wooden-spoon");
    // The prefilled values are emptied once they are in the fields, so they cannot overwrite later
    // typing.
    EXPECT_TRUE(all->PrefilledEmail.empty() && all->PrefilledPassword.empty()) << "moved in once";
    EXPECT_TRUE(all->IsPolicyAndTermsChecked());
    EXPECT_TRUE(Shows(all->CreateAccountRoot));
    // The spacer and the create-account group take turns: with a create action the group shows and
    // the spacer does not, and in the bare form below it is the other way round.
    EXPECT_FALSE(Shows(all->CreateAccountSpacer));
    // The press order here has to match the list of labels expected below.
    for (const auto& button : {all->BackButtonRef, all->CloseButtonRef, all->SignInButton, all->ForgotPasswordButton,
                               all->CreateAccountButton, all->InfoButton, all->GotMopsleAccountButton})
        Press(button);
    EXPECT_EQ(ran, (std::vector<std::string>{"back", "close", "sign in", "forgot", "create", "info", "got account"}));

    // Only sign-in and forgot-password: the rest is hidden, those two stay with nothing bound.
    auto bare = OpenSignIn([](AccountSignInView&) {});
    ASSERT_TRUE(bare);
    for (const auto& hidden :
         {bare->BackButtonRef, bare->CloseButtonRef, bare->InfoButton, bare->GotMopsleAccountButton})
        EXPECT_FALSE(Shows(hidden));
    EXPECT_FALSE(Shows(bare->CreateAccountRoot));
    EXPECT_TRUE(Shows(bare->CreateAccountSpacer));
    EXPECT_TRUE(Shows(bare->SignInButton));
    EXPECT_TRUE(Shows(bare->ForgotPasswordButton));
    // The list still holds the seven labels from the full form; emptied, it shows whether the two
    // unbound buttons run anything.
    ran.clear();
    Press(bare->SignInButton);
    Press(bare->ForgotPasswordButton);
    EXPECT_TRUE(ran.empty());
}

TEST_F(StandaloneFormsTest, TheSignInFormsTextsComeFromTheTablesInTheChildsLanguage) {
    const struct { const char* language; } languages[] = {{"en"}, {"ar"}, {"ja"}};
    for (const auto& c : languages) {
        SCOPED_TRACE(c.language);
        // The locale has to be in place before the form opens, since each pass checks the texts of
        // a newly opened form.
        VumoLocalization::Locale::SetCurrent(VumoLocalization::Locale(c.language, {Language(c.language)}));
        // A create action that does nothing is enough to have the create-account part shown.
        auto view = OpenSignIn([](AccountSignInView& v) { v.CreateAccountAction = [] {}; });
        ASSERT_TRUE(view);
        const std::pair<engine::Ref<engine::Text>, const char*> texts[] = {
            {view->TitleText, AccountSignInView::TitleKey},
            {view->BodyText, AccountSignInView::BodyKey},
            {view->CreateAccountText, AccountSignInView::CreateAccountKey},
            {view->SignInButtonText, AccountSignInView::SignInButtonKey},
            {view->ForgotPasswordText, AccountSignInView::ForgotPasswordButtonKey}};
        for (const auto& [text, key] : texts) {
            ASSERT_TRUE(text) << key;
            // Looked up with the language named outright, so the expected text does not depend on
            // the current locale the form itself goes by.
            const std::string expected = LocalizationUtil::GetString(key, "", Language(c.language));
            // Without this check, an empty lookup and an empty label would compare as equal.
            EXPECT_FALSE(expected.empty()) << key;
            EXPECT_EQ(text->text(), expected) << key;
        }
        // The English literals tie the keys to real words. For the other languages it is enough
        // that the title differs, which shows that it did not fall back to English.
        if (std::string(c.language) == "en") {
            EXPECT_EQ(view->TitleText->text(), "Hello again!");
            EXPECT_EQ(view->CreateAccountText->text(), "Get Started?");
        } else {
            EXPECT_NE(view->TitleText->text(), "Hello again!");
        }
    }
    // The current locale is shared state outside the fixture, so it is reset for the tests that
    // follow.
    VumoLocalization::Locale::ResetCurrentForTesting();
}

TEST_F(StandaloneFormsTest, TheSignInFormSignsInByPasswordAndSendsNothingForAnUnusableAddress) {
    CreateAccount("grown.up@example.org", "wooden-spoon");
    // Emptying the tokens signs this app out but leaves the account at the service, ready for a
    // password sign-in.
    account->AccountReplaceTokens("", "");
    ASSERT_FALSE(account->IsUserSignedIn());
    ClearRequests();
    StandaloneAccountForms::OpenSignInForm(Done());
    Settle();
    auto form = Shown<AccountSignInView>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(Shows(form->BackButtonRef)) << "the opener's way back";
    EXPECT_TRUE(Shows(form->CreateAccountRoot) && Shows(form->InfoButton) && Shows(form->GotMopsleAccountButton));
    Press(form->InfoButton);
    Settle();
    ASSERT_TRUE(Shown<AccountAboutBundleAccountsView>());
    Press(Shown<AccountAboutBundleAccountsView>()->PrimaryButton());
    Settle();
    // Looked up again, because the explanation was a view of its own and the form is shown anew
    // after it. The overlays below behave differently: there the same form must still be
    // underneath.
    form = Shown<AccountSignInView>();
    ASSERT_TRUE(form) << "the explanation comes back to the form";

    // The overlays are different types, so each row brings its own lookup instead of a value to
    // compare.
    const struct {
        const char* email;
        std::function<bool()> overlay;
    } unusable[] = {{"", [&] { return !!Shown<ErrorAccountMissingEmailView>(); }},
                    {"grown.up@example", [&] { return !!Shown<ErrorAccountInvalidEmailView>(); }}};
    for (const auto& c : unusable) {
        SCOPED_TRACE(c.email);
        form->EmailInput()->InputField()->SetText(c.email);
        form->PasswordInput()->InputField()->SetText("wooden-spoon");
        Press(form->SignInButton);
        Settle();
        EXPECT_TRUE(c.overlay());
        Press(Shown<ActionView>()->PrimaryButton());
        Settle();
        EXPECT_EQ(Shown<AccountSignInView>(), form) << "the form under the overlay, as it was";
    }
    // Covers both refused addresses together: the check happens before any request is made.
    EXPECT_EQ(CountRequests("POST /auth/login"), 0);

    form->EmailInput()->InputField()->SetText("grown.up@example.org");
    form->PasswordInput()->InputField()->SetText("wooden-spoon");
    Press(form->SignInButton);
    Settle();
    EXPECT_TRUE(account->IsUserSignedIn());
    EXPECT_EQ(account->UserEmailAddress().value_or(""), "grown.up@example.org");
    EXPECT_EQ(CountRequests("POST /auth/login"), 1);
    // Only the finished sign-in calls back; the explanation and the two overlays before it must
    // not have.
    EXPECT_EQ(dones, 1);
}

// [SECTION] Reset form

TEST_F(StandaloneFormsTest, TheResetFormMailsAResetForTheTypedAddress) {
    CreateAccount("grown.up@example.org", "wooden-spoon");
    ClearRequests();
    StandaloneAccountForms::OpenForgotPasswordForm(Done());
    Settle();
    auto form = Shown<AccountForgotPasswordView>();
    ASSERT_TRUE(form);
    // The texts are dereferenced below, so a template without one of them stops the test here.
    ASSERT_TRUE(form->TitleText && form->BodyText && form->ResetPasswordButtonText);
    EXPECT_EQ(form->BodyText->text(), "Don't worry! It's easy to get a new one.");
    EXPECT_EQ(form->ResetPasswordButtonText->text(), "Reset password");
    EXPECT_EQ(form->TitleText->text(), LocalizationUtil::GetString(AccountForgotPasswordView::TitleKey, ""));

    form->EmailInput()->InputField()->SetText("not an address");
    Press(form->ResetPasswordButton);
    Settle();
    ASSERT_TRUE(Shown<ErrorAccountInvalidEmailView>());
    // The field itself is marked as well, in addition to the overlay on top of it.
    EXPECT_FALSE(form->EmailInput()->IsInputValid());
    Press(Shown<ErrorAccountInvalidEmailView>()->PrimaryButton());
    Settle();
    EXPECT_EQ(CountRequests("POST /account/forgotpassword"), 0);

    // The handle from before the overlay is still good, as the form stayed below it.
    form->EmailInput()->InputField()->SetText("grown.up@example.org");
    EXPECT_EQ(form->Email(), "grown.up@example.org");
    Press(form->ResetPasswordButton);
    Settle();
    auto check = Shown<AccountCheckEmailView>();
    ASSERT_TRUE(check) << "the check-your-e-mail notice";
    EXPECT_NE(check->BodyText()->text().find("grown.up@example.org"), std::string::npos);
    EXPECT_EQ(CountRequests("POST /account/forgotpassword"), 1);
    auto events = tracker->Named("Account Reset Password Result");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("Action"), "Success");
    // The notice's button hands control back to the opener, which is the first of the two
    // callbacks counted here.
    Press(check->PrimaryButton());
    EXPECT_EQ(dones, 1);

    // Back on the form is the opener's.
    StandaloneAccountForms::OpenForgotPasswordForm(Done());
    Settle();
    Press(Shown<AccountForgotPasswordView>()->BackButtonRef);
    EXPECT_EQ(dones, 2);
}
