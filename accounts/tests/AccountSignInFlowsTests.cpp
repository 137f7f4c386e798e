// The sign-in flows on the real runner, views and templates against the local account service:
// the e-mail check, the passcode screen and its answers (the code read from the service), the
// attempt limits and the password form.
#include "AccountFlowsTestSupport.h"

#include "accounts/flows/AccountFlowSupport.h"
#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/flows/AccountSignInOneTimePasscodeCoordinator.h"
#include "accounts/flows/AccountSignInPasswordCoordinator.h"

#include "screens/views/ErrorViews.h"

#include "framework/core/Utils/Dates/DateTimeUtil.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/SdlEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

#include <SDL.h>

#include <chrono>
#include <cstring>

using namespace VumoStore;
using namespace VumoStore::Accounts;
using accounts_test::FlowsFixture;

namespace {

// Text as a keyboard types it: one text event per character and the frames that read them.
void TypeText(const std::string& text, const std::function<void(int)>& frames) {
    // The zeroed event leaves a terminator after the one byte copied into it, so each event
    // carries a one-character string. Text has to be ASCII: a multi-byte character would be split
    // over several events. The frame after each event lets the focused field take one character
    // before the next arrives.
    for (char c : text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.text[0] = c;
        engine::Input::ProcessEvent(e);
        frames(1);
    }
}

// The helpers come in two kinds. SignInWith, TypeCode and Submit act on the views directly and
// need no focus; Click, Type and Paste send input events, so they depend on focus, on where things
// are on the screen and on frames having run.
class SignInTest : public FlowsFixture {
protected:
    // Holds the flow of the latest Start; a second Start in the same test replaces it.
    std::shared_ptr<Accounts::AccountSignInCoordinator> flow;
    // Start does not set these back, so after two starts in one test they hold the sum of both
    // flows.
    int completes = 0, backs = 0;
    // The callbacks are set before Run, so an ending during the run is counted too. The result is
    // null when the flow opened something other than the e-mail screen, so callers check it.
    engine::Ref<AccountSignInEmailView> Start() {
        flow = storeFactory->CreateCoordinator<Accounts::AccountSignInCoordinator>("Parents Area");
        flow->CompleteAction = [this] { ++completes; };
        flow->BackAction = [this] { ++backs; };
        Run(flow);
        return Shown<AccountSignInEmailView>();
    }
    // Replaces the whole text of the field, so it can be called again on the same view, and an
    // empty address clears it. On return the flow has settled and whatever followed the button is
    // open.
    void SignInWith(const engine::Ref<AccountSignInEmailView>& view, const std::string& email) {
        view->EmailInput()->InputField()->SetText(email);
        Press(view->SignInButton);
        Settle();
    }
    // Types into the passcode boxes as a keyboard would, one character at a time.
    void TypeCode(const engine::Ref<AccountSignInOneTimePasscodeView>& view, const std::string& code) {
        // The field's validator is asked by hand here, with the text taken so far and the position
        // at its end. A zero answer means the character is refused; with no validator set, each
        // one is taken. For "12a3" the calls are ("", 0, '1'), ("1", 1, '2'), ("12", 2, 'a') and
        // ("12", 2, '3'), which leaves "123".
        auto field = view->PasscodeInput()->InputField();
        std::string text;
        for (char c : code) {
            char32_t taken = field->onValidateInput() ? field->onValidateInput()(text, (int)text.size(), c) : c;
            if (taken) text += static_cast<char>(taken);
        }
        // Sets the text collected from this call alone, so a second call replaces an earlier code
        // and does not add to it.
        field->SetText(text);
    }
    void Submit(const engine::Ref<AccountSignInOneTimePasscodeView>& view) {
        Press(view->SignInButton);
        Settle();
    }

    // A grown-up's hand: the mouse's left button or a finger, on the middle of what a transform
    // shows, in window pixels from the top left; the keyboard's text one character a frame; the
    // clipboard pasted with Ctrl+V.
    enum class Pointer { Mouse, Finger };
    // A failed ASSERT leaves only this helper; the calling test records the failure and runs on.
    void Click(Pointer pointer, const engine::Ref<engine::Transform>& target) {
        auto rect = target.As<engine::RectTransform>();
        ASSERT_TRUE(rect && rect->gameObject()->activeInHierarchy());
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle: (0, 0) and
        // (200, 100) give (100, 50).
        const auto corners = rect->GetWorldCorners();
        const engine::Vector2 at =
            engine::RectTransformUtility::WorldToScreenPoint(root->Camera().get(), (corners[0] + corners[2]) * 0.5f);
        // The projected point counts y from the bottom and window events count it from the top.
        // Rows run from 0 to height - 1, hence the extra 1: in a window 600 high, y = 0 becomes
        // 599 and y = 599 becomes 0.
        const float x = at.x, y = static_cast<float>(engine::Screen::height()) - 1 - at.y;
        if (pointer == Pointer::Mouse) {
            engine::Input::ProcessEvent(engine::testing::MouseMove(int(x), int(y)));
            engine::Input::ProcessEvent(engine::testing::MouseDown(int(x), int(y)));
            // Press and release are kept in separate frames, so that the interface sees the button
            // held before it sees it let go.
            Frames(2);
            engine::Input::ProcessEvent(engine::testing::MouseUp(int(x), int(y)));
        } else {
            // Finger positions are given on the test screen's own scale, not in window pixels, so
            // each is converted by its share of the window: a quarter of the way across stays a
            // quarter of kScreenW.
            const float fx = x / engine::Screen::width() * engine::testing::kScreenW;
            const float fy = y / engine::Screen::height() * engine::testing::kScreenH;
            engine::Input::ProcessEvent(engine::testing::FingerDown(3, fx, fy));
            Frames(2);
            engine::Input::ProcessEvent(engine::testing::FingerUp(3, fx, fy));
        }
        Frames(2);
    }
    // The text goes to whichever field has the focus, so the caller must see to that first.
    void Type(const std::string& text) {
        TypeText(text, [this](int n) { Frames(n); });
    }
    // Needs SDL's video subsystem, which the calling test starts, and a focused field to paste
    // into.
    void Paste(const std::string& text) {
        ASSERT_EQ(SDL_SetClipboardText(text.c_str()), 0) << SDL_GetError();
        // Ctrl goes down before V, so that V arrives with Ctrl already held; the release below
        // runs in the opposite order.
        for (SDL_Keycode key : {SDLK_LCTRL, SDLK_v})
            engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, key));
        Frames(1);
        for (SDL_Keycode key : {SDLK_v, SDLK_LCTRL}) engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, key));
        Frames(1);
    }
    // From the e-mail screen to the passcode screen of an account's address, as it has appeared.
    engine::Ref<AccountSignInOneTimePasscodeView> PasscodeScreen() {
        // The account must exist and passcodes must not be turned off, or the flow opens another
        // screen. EXPECT with an early return is used because ASSERT cannot stand in a function
        // that returns a value.
        auto email = Start();
        EXPECT_TRUE(email);
        if (!email) return nullptr;
        SignInWith(email, "grown.up@example.org");
        auto code = Shown<AccountSignInOneTimePasscodeView>();
        EXPECT_TRUE(code && code->PasscodeInput());
        Frames(20); // it has come in
        // A failed EXPECT does not stop the function, so the view and its input are checked again.
        // Callers get either a screen with a passcode input or null.
        return code && code->PasscodeInput() ? code : nullptr;
    }
};

} // namespace

// The pairs mark the borders of the rule. The domain needs a dot ("a@b" fails), and a hyphen may
// stand inside a domain label but not at either end of it. Before the @, a dot may neither come
// first nor be doubled. Spaces and the empty string are refused, and capitals are accepted.
TEST(EmailRuleTests, TheAddressRuleOfEveryForm) {
    struct Case {
        const char* address;
        bool valid;
    } cases[] = {
        {"grown.up@example.org", true},
        {"Grown.Up@Example.ORG", true},
        {"a+b_c@sub.example.co", true},
        {"x@a-b.example", true},
        {"", false},
        {"no-at.example.org", false},
        {"a@b", false},
        {"a@-b.example", false},
        {"a@b-.example", false},
        {"a..b@example.org", false},
        {".a@example.org", false},
        {"a b@example.org", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidEmailAddress(c.address), c.valid) << c.address;
}

// 270000 ms is four and a half minutes and shows 5. Exactly 60000 shows 1, while one millisecond
// more shows 2. Zero and negative times show 0, so a passed expiry never gives a negative count.
TEST(PasscodeScreenTests, TheCountdownShowsWholeMinutesRoundedUp) {
    struct Case {
        double ms;
        int minutes;
    } cases[] = {{270000, 5}, {30000, 1}, {0, 0}, {-1, 0}, {60000, 1}, {60001, 2}};
    for (const auto& c : cases) EXPECT_EQ(AccountSignInOneTimePasscodeView::MinutesLeft(c.ms), c.minutes) << c.ms;
}

TEST_F(SignInTest, AnEmptyOrInvalidAddressShowsAnOverlayAndSendsNothing) {
    auto view = Start();
    ASSERT_TRUE(view) << "the e-mail screen opened from its template";
    // Both rounds use the same view, so the second also shows that the form still works after an
    // overlay was closed over it.
    for (const char* address : {"", "grown.up@example"}) {
        SCOPED_TRACE(address);
        SignInWith(view, address);
        // The first character decides the case: an empty address has only its terminator, so the
        // missing-address overlay is expected, otherwise the invalid one. The double negation
        // turns two different reference types into bool, which the conditional needs.
        EXPECT_TRUE(*address ? !!Shown<ErrorAccountInvalidEmailView>() : !!Shown<ErrorAccountMissingEmailView>());
        // Asking for ActionView finds either overlay, so one line closes both kinds.
        Press(Shown<ActionView>()->PrimaryButton());
        Settle();
        EXPECT_EQ(view->EmailInput()->InputText(), address) << "the screen keeps its text";
    }
    // Counted over both rounds: the address is checked before a passcode is requested.
    EXPECT_EQ(CountRequests("GET /auth/otp"), 0);
}

// One passcode is used throughout: a code that is too short, then a wrong one, then the right one.
// The order matters, as the last step shows that the earlier failures did not use the passcode up.
TEST_F(SignInTest, APasscodeFromTheServiceSignsInAndWrongCodesShowTheirOverlays) {
    CreateAccount("grown.up@example.org");
    // Empty tokens sign the account model out, so that the sign-in checked at the end can only
    // come from this flow.
    account->AccountReplaceTokens("", "");
    ASSERT_FALSE(account->IsUserSignedIn());
    auto email = Start();
    ASSERT_TRUE(email);
    SignInWith(email, "grown.up@example.org");
    auto code = Shown<AccountSignInOneTimePasscodeView>();
    ASSERT_TRUE(code) << "the passcode screen follows the request";
    EXPECT_EQ(code->BoxCount(), 6) << "one box per character";
    EXPECT_TRUE(code->UsesDigitsKeyboard());
    // The service stamps the expiry by the real clock; the fixture's frame clock runs behind it on
    // a slow build, so the two are brought together before the countdown is read.
    engine::Clock::SetUtcNow(std::chrono::system_clock::now());
    // The view needs a frame after the clock is moved to work out its countdown again.
    Frames(1);
    // Slightly less than five minutes remain, which rounds up to 5. With a clock running a little
    // behind the service, just over 300000 ms would remain and the result would be 6.
    EXPECT_EQ(code->BodyTextLastMinuteUpdated(), 5);
    EXPECT_NE(code->BodyText->text().find("5 minutes"), std::string::npos) << code->BodyText->text();
    const std::string passcode = LastPasscode();
    ASSERT_EQ(passcode.size(), 6u);

    TypeCode(code, "12a3"); // a letter is not taken
    EXPECT_EQ(code->Password(), "123");
    Submit(code);
    auto missing = Shown<ErrorAccountSignInMissingOneTimePasscodeView>();
    ASSERT_TRUE(missing) << "a code of the wrong length";
    EXPECT_NE(missing->BodyText()->text().find("6 characters"), std::string::npos) << missing->BodyText()->text();
    // The length is checked in the app, so a short code never reaches the service and costs no
    // attempt.
    EXPECT_EQ(CountRequests("POST /auth/otp"), 0);
    runner->CloseIfNotBusy();
    Settle();

    // Picks a code sure to differ from the real one: six zeros, or six ones if the passcode
    // happens to be all zeros.
    const std::string wrong = passcode == "000000" ? "111111" : "000000";
    TypeCode(code, wrong);
    Submit(code);
    ASSERT_TRUE(Shown<ErrorAccountSignInInvalidOneTimePasscodeView>());
    // The rejected code brought a new passcode screen, so the reference is fetched again; the old
    // one would name the screen before it.
    code = Shown<AccountSignInOneTimePasscodeView>();
    ASSERT_TRUE(code) << "a fresh passcode screen below the overlay";
    EXPECT_EQ(code->Password(), "");
    runner->CloseIfNotBusy();
    Settle();

    TypeCode(code, passcode);
    Submit(code);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(account->IsUserSignedIn());
    EXPECT_EQ(account->UserEmailAddress().value_or(""), "grown.up@example.org");
    auto results = tracker->Named("Account Sign In Result");
    // Exactly one result event, though three codes were submitted: neither the short code nor the
    // rejected one reports under this name. Comparing the whole record also rules out extra keys.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (VumoCore::Analytics::EventInfo{{"Context", "Parents Area"}, {"Action", "Success"}}));
    // Goes through the events recorded in the whole test, not just the result. dump() writes a
    // value out in full, so a code or address nested inside one is found as well.
    for (auto& [name, info] : tracker->events)
        for (auto& [key, value] : info) {
            EXPECT_EQ(value.dump().find(passcode), std::string::npos) << name << " " << key << " carries the code";
            EXPECT_EQ(value.dump().find("grown.up@example.org"), std::string::npos) << name << " " << key;
        }
}

// Typed as a keyboard types: the field takes focus as a tap gives it, then the text.
void TypeInto(const engine::Ref<AbstractFormInput>& input, const std::string& text,
              const std::function<void(int)>& frames) {
    // Expects a form that is already open. The two frames let the field take the focus before the
    // first text event, which would otherwise have no field to go to.
    ASSERT_TRUE(input && input->InputField());
    input->InputField()->ActivateInputField();
    input->InputField()->Select();
    frames(2);
    TypeText(text, frames);
}

// Covers what SetText passes by: text events reaching the focused field, its validator at work on
// each character, and the boxes drawn from the result.
TEST_F(SignInTest, TypedIntoTheFormFieldsAnAddressAndAPasscodeSignIn) {
    CreateAccount("grown.up@example.org");
    account->AccountReplaceTokens("", "");
    auto frames = [this](int n) { Frames(n); };
    auto email = Start();
    ASSERT_TRUE(email);
    TypeInto(email->EmailInput(), "grown.up@example.org", frames);
    EXPECT_EQ(email->EmailAddress(), "grown.up@example.org");
    EXPECT_TRUE(email->EmailInput()->IsInputValid());
    Press(email->SignInButton);
    Settle();

    auto code = Shown<AccountSignInOneTimePasscodeView>();
    ASSERT_TRUE(code);
    const std::string passcode = LastPasscode();
    ASSERT_EQ(passcode.size(), 6u);
    // Letters and anything past the sixth character are refused as they are typed.
    TypeInto(code->PasscodeInput(), passcode.substr(0, 3) + "x" + passcode.substr(3) + "9", frames);
    // For a passcode of 123456 the keys are 123x4569: the x is refused in the middle without
    // ending the input, and the 9 is refused because six characters are already there.
    EXPECT_EQ(code->Password(), passcode);
    const auto& boxes = code->PasscodeInput()->Characters();
    ASSERT_EQ(boxes.size(), 6u);
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->m_Text->text(), passcode.substr(i, 1)) << "box " << i;
    Press(code->SignInButton);
    Settle();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(account->IsUserSignedIn());
}

// Each round is a full sign-in on a new flow; only the way the code gets into the field differs.
// The account is created once, and the tokens are emptied at the start of each round.
TEST_F(SignInTest, ThePasscodeBoxesTakeTheCodeTypedAsTheyAppearAfterAClickOrPasted) {
    CreateAccount("grown.up@example.org");
    // The clipboard is the video system's.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    enum class Way { TypedAtOnce, TypedAfterAMouseClick, TypedAfterAFinger, Pasted };
    struct Case {
        const char* name;
        Way way;
    };
    const Case cases[] = {{"typed as the screen appears", Way::TypedAtOnce},
                          {"typed after a mouse click on a box", Way::TypedAfterAMouseClick},
                          {"typed after a finger on a box", Way::TypedAfterAFinger},
                          {"pasted with a space in the middle", Way::Pasted}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the sign-in of the round before would still hold, and the check at the end
        // of the loop would pass whatever this round did.
        account->AccountReplaceTokens("", "");
        auto code = PasscodeScreen();
        ASSERT_TRUE(code);
        // Read again in each round, because every passcode screen is opened by a new request.
        const std::string passcode = LastPasscode();
        ASSERT_EQ(passcode.size(), 6u);
        auto input = code->PasscodeInput();
        EXPECT_TRUE(input->InputField()->isFocused()) << "the one field of the screen takes the keys as it appears";
        if (c.way == Way::TypedAfterAMouseClick || c.way == Way::TypedAfterAFinger) {
            // A click beside the field first takes the keys away, as a click anywhere else would.
            Click(Pointer::Mouse, code->BodyText->transform());
            ASSERT_FALSE(input->InputField()->isFocused());
            // The third box is pressed while the field is empty, yet the code must come out whole
            // and in order. A press on a box gives focus to the one field behind all six; it does
            // not choose where typing begins.
            Click(c.way == Way::TypedAfterAMouseClick ? Pointer::Mouse : Pointer::Finger,
                  input->Characters().at(2)->transform());
            EXPECT_TRUE(input->InputField()->isFocused()) << "a box takes the keys";
        }
        // For 123456 the clipboard holds "123 456", and the space has to be dropped without
        // costing the last digit its place.
        if (c.way == Way::Pasted) Paste(passcode.substr(0, 3) + " " + passcode.substr(3));
        else Type(passcode);
        EXPECT_EQ(code->Password(), passcode);
        const auto& boxes = input->Characters();
        ASSERT_EQ(boxes.size(), 6u);
        for (size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(boxes[i]->m_Text->text(), passcode.substr(i, 1)) << "box " << i;
        Click(Pointer::Mouse, code->SignInButton->transform());
        Settle();
        EXPECT_TRUE(account->IsUserSignedIn());
    }
    // SDL counts the starts of a subsystem, so this gives back the one start made above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Everything after the passcode screen opens goes through real clicks and keys, so an overlay that
// blocked the pointer or kept the focus would show up here.
TEST_F(SignInTest, TheShortCodesDialogClosesOnItsOkAndTheCodeCanBeFinished) {
    CreateAccount("grown.up@example.org");
    account->AccountReplaceTokens("", "");
    auto code = PasscodeScreen();
    ASSERT_TRUE(code);
    const std::string passcode = LastPasscode();
    Type(passcode.substr(0, 4));
    Click(Pointer::Mouse, code->SignInButton->transform());
    Settle();
    auto missing = Shown<ErrorAccountSignInMissingOneTimePasscodeView>();
    ASSERT_TRUE(missing) << "a code of the wrong length";
    ASSERT_TRUE(missing->PrimaryButton());
    // The click is aimed at a position, so the dialog gets time to arrive where its button will
    // stay.
    Frames(20);
    Click(Pointer::Mouse, missing->PrimaryButton()->transform());
    Settle();
    EXPECT_TRUE(FramesUntil([&] { return !Shown<ErrorAccountSignInMissingOneTimePasscodeView>(); }, 5.0))
        << "its OK closes it";
    // Compares the view itself, not just its type. A short code keeps the same screen, unlike a
    // rejected one, which brings a fresh and empty one.
    ASSERT_EQ(Shown<AccountSignInOneTimePasscodeView>(), code) << "over the same passcode screen";
    EXPECT_EQ(code->Password(), passcode.substr(0, 4)) << "what was typed stays";
    // The dialog's button was clicked last, so the passcode field needs a click before it takes
    // keys again. Index 4 is the first empty box, and the two remaining characters must join the
    // four already there.
    Click(Pointer::Mouse, code->PasscodeInput()->Characters().at(4)->transform());
    Type(passcode.substr(4));
    Click(Pointer::Mouse, code->SignInButton->transform());
    Settle();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(account->IsUserSignedIn());
}

// First the expiry rule on the record alone, then a flow that starts from an expired record.
TEST_F(SignInTest, AnExpiredAnswerAsksForANewCodeAndAnUnreadableExpiryFallsBackToItsLifetime) {
    CreateAccount("grown.up@example.org");
    OneTimePasscodeResponseJson answer;
    ASSERT_TRUE(OneTimePasscodeResponseJson::TryParse(
        R"({"format":{"number":true,"length":6,"expiry_minutes":5},"date_expiration":"not a date","expires_in":300})",
        answer));
    // The date cannot be read, so the expiry is counted from this moment: now plus 300 seconds
    // lies in the future. A record with neither date nor lifetime, as below, counts as already
    // expired.
    answer.ReceivedAt = VumoUtils::DateTime::UtcNow();
    EXPECT_GT(answer.ExpirationDateTime(), VumoUtils::DateTime::UtcNow()) << "receipt time plus expires_in";
    OneTimePasscodeResponseJson empty;
    EXPECT_LT(empty.ExpirationDateTime(), VumoUtils::DateTime::UtcNow()) << "an empty record stays expired";

    // Started from the password form with no answer yet: a code is requested first.
    account->CachedOneTimePasscodeResponseJson = empty;
    auto passcodeFlow = storeFactory->CreateCoordinator<AccountSignInOneTimePasscodeCoordinator>("Tests");
    passcodeFlow->EmailAddress = "grown.up@example.org";
    Run(passcodeFlow);
    // The expired record leads to exactly one request. Its answer replaces the record, so the
    // passcode screen below the overlay already belongs to a code that can still be used.
    EXPECT_EQ(CountRequests("GET /auth/otp"), 1);
    EXPECT_TRUE(Shown<ErrorAccountSignInExpiredOneTimePasscodeView>());
    EXPECT_TRUE(Shown<AccountSignInOneTimePasscodeView>());
    EXPECT_FALSE(passcodeFlow->IsOneTimePasscodeResponseExpired());
}

TEST_F(SignInTest, TooManyAttemptsTurnsPasscodesOffForTheRunAndLeadsToThePasswordForm) {
    CreateAccount("grown.up@example.org");
    auto email = Start();
    SignInWith(email, "grown.up@example.org");
    auto code = Shown<AccountSignInOneTimePasscodeView>();
    ASSERT_TRUE(code);
    // The scripted answer stands in for the service's own, so one submit is enough to reach the
    // limit.
    Script("POST /auth/otp", 429, R"({"message":"Too many attempts"})");
    TypeCode(code, "123456");
    Submit(code);
    auto tooMany = Shown<ErrorPasscodeTooManyAttemptsView>();
    ASSERT_TRUE(tooMany);
    // The flag sits on the account model, not on the flow, which is why the second Start below
    // still finds it set.
    EXPECT_TRUE(account->IsSignInWithOneTimePasscodeRetryDisabled);
    Press(tooMany->PrimaryButton());
    Settle();
    auto password = Shown<AccountSignInPasswordView>();
    ASSERT_TRUE(password) << "the offer leads to the password form";
    EXPECT_FALSE(password->UseSignInCodeButton->gameObject()->activeSelf()) << "no code button while passcodes are off";

    // A later sign-in from the e-mail screen goes straight to the password form.
    ClearRequests();
    email = Start();
    SignInWith(email, "grown.up@example.org");
    EXPECT_TRUE(Shown<AccountSignInPasswordView>());
    EXPECT_EQ(CountRequests("GET /auth/otp"), 0);
    account->IsSignInWithOneTimePasscodeRetryDisabled = false;
}

TEST_F(SignInTest, FiveRejectedPasswordsOfferTheContactFormAndTheCountStartsAgain) {
    CreateAccount("grown.up@example.org", "right-password");
    // This local flow and the counter below hide the fixture's members of the same names, which
    // belong to the e-mail flow.
    auto flow = storeFactory->CreateCoordinator<AccountSignInPasswordCoordinator>("Tests");
    flow->EmailAddress = "grown.up@example.org";
    int completes = 0;
    flow->CompleteAction = [&] { ++completes; };
    Run(flow);
    ASSERT_EQ(flow->MaxPasswordAttempts(), 5);
    // Six rejections for the six rounds of the loop; the seventh login then reaches the service
    // itself, where the right password is accepted.
    Script("POST /auth/login", 403, R"({"message":"Wrong information"})", 0, 6);
    for (int attempt = 1; attempt <= 6; ++attempt) {
        SCOPED_TRACE(attempt);
        auto form = Shown<AccountSignInPasswordView>();
        ASSERT_TRUE(form);
        form->PasswordInput()->InputField()->SetText("wrong-" + std::to_string(attempt));
        Press(form->SignInButton);
        Settle();
        // Fetched again after the answer, so that the text is read from the form now open below
        // the overlay.
        form = Shown<AccountSignInPasswordView>();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Password(), "wrong-" + std::to_string(attempt)) << "the form holds the rejected password";
        // The fifth rejection uses up the count and the sixth shows the ordinary overlay again,
        // which proves that the count went back to zero and does not keep offering the contact
        // form.
        if (attempt == 5) EXPECT_TRUE(Shown<ErrorContactUsView>()) << "the fifth offers the contact form";
        else EXPECT_TRUE(Shown<ErrorAccountSignInInvalidPasswordView>());
        runner->CloseIfNotBusy();
        Settle();
    }
    auto form = Shown<AccountSignInPasswordView>();
    form->PasswordInput()->InputField()->SetText("right-password");
    Press(form->SignInButton);
    Settle();
    EXPECT_EQ(completes, 1);
    auto results = tracker->Named("Account Password Sign In Result");
    ASSERT_FALSE(results.empty());
    // Events are kept in order, so the last one is the accepted password and the first is the
    // first rejection, with its reason.
    EXPECT_EQ(results.back().at("Action"), "Success");
    EXPECT_EQ(results.front().at("Request Error"), "WrongInformation");
}

TEST_F(SignInTest, NoInternetRetriesWithTheSameValues) {
    CreateAccount("grown.up@example.org", "right-password");
    auto flow = storeFactory->CreateCoordinator<AccountSignInPasswordCoordinator>("Tests");
    flow->EmailAddress = "grown.up@example.org";
    int completes = 0;
    flow->CompleteAction = [&] { ++completes; };
    Run(flow);
    Shown<AccountSignInPasswordView>()->PasswordInput()->InputField()->SetText("right-password");
    // Switched off only after the form is open and filled, so it is the login that meets the
    // missing network; it is switched on again before the retry is pressed.
    reachability = engine::NetworkReachability::NotReachable;
    Press(Shown<AccountSignInPasswordView>()->SignInButton);
    Settle();
    auto offline = Shown<ErrorNoInternetRetryView>();
    ASSERT_TRUE(offline);
    reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Press(offline->PrimaryButton());
    Settle();
    EXPECT_EQ(completes, 1) << "the retry sent the password typed before";
}

// A success status alone does not sign in: an empty body, a page, tokens of the wrong type and a
// bare array all count as failures. A 401 without a message also leads to the trouble screen,
// unlike the 403 with one, which means a rejected password.
TEST_F(SignInTest, AnswersOfAnyShapeEndInTheTroubleScreenWithRetryAndNeverLeaveInputOff) {
    CreateAccount("grown.up@example.org", "right-password");
    struct Case {
        int status;
        const char* body;
    } cases[] = {{200, ""},
                 {200, "<html>ok</html>"},
                 {200, R"({"access_token":1,"refresh_token":[]})"},
                 {500, "<html><body>Internal error</body></html>"},
                 {401, ""},
                 {200, "[]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        auto flow = storeFactory->CreateCoordinator<AccountSignInPasswordCoordinator>("Tests");
        flow->EmailAddress = "grown.up@example.org";
        // Declared inside the loop, so each round counts only its own flow.
        int completes = 0;
        flow->CompleteAction = [&] { ++completes; };
        Run(flow);
        Shown<AccountSignInPasswordView>()->PasswordInput()->InputField()->SetText("right-password");
        Script("POST /auth/login", c.status, c.body);
        Press(Shown<AccountSignInPasswordView>()->SignInButton);
        Settle();
        auto trouble = Shown<ErrorTroubleConnectingView>();
        ASSERT_TRUE(trouble) << "the trouble screen, not a stuck indicator";
        EXPECT_EQ(completes, 0);
        // A runner left busy would keep input off, so this is checked while the trouble screen is
        // open.
        EXPECT_FALSE(runner->IsBusy());
        auto events = tracker->Named("Account Password Sign In Result");
        ASSERT_FALSE(events.empty());
        // The tracker keeps the events of earlier rounds, each ending in the success of its retry,
        // so only the last event speaks for this answer.
        EXPECT_EQ(events.back().at("Action"), "ErrorScreen");
        Press(trouble->PrimaryButton()); // retry: the service's own answer this time
        Settle();
        EXPECT_EQ(completes, 1);
        // Closes what the round left open, so that the next lookup by type cannot find a view from
        // this one.
        runner->CloseIfNotBusy();
        Settle();
    }
}
