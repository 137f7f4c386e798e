// The grown-up gate and the update prompt on the real runner, factory and view templates.
#include "accounts/flows/ParentalLockCoordinator.h"
#include "accounts/flows/ParentalLockView.h"
#include "accounts/flows/UpdateAvailableCoordinator.h"
#include "accounts/tests/DefineFlowDouble.h"

#include "screens/core/StoreModel.h"
#include "screens/core/StoreServices.h"
#include "screens/tests/AnalyticsTestSupport.h"
#include "screens/tests/ViewsTestSupport.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Analytics/IAnalyticsTracker.h"
#include "framework/core/Utils/Dates/DateTime.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/UrlOpener.h"

using namespace VumoStore;
using Accounts::AgeVerificationParentalLockView;
using Accounts::AgeVerificationStatus;

namespace {

// The events by name, and by status when one is given.
struct GateTracker : screens_test::RecordingTracker {
    // Without a status, every event of that name counts. With one, an event that has no "Status"
    // entry is passed over; looking for the key first keeps at() from throwing.
    int Count(const std::string& name, const std::string& status = "") const {
        int n = 0;
        for (auto& [e, info] : events)
            if (e == name && (status.empty() || (info.count("Status") && info.at("Status") == status))) ++n;
        return n;
    }
};

// Runs coordinators on the real runner and factory, with a recording tracker in place of
// analytics. A test opens a gate, drives its view directly or by taps, then reads the counters and
// the tracked events. The counters add up over all the gates a test opens, so later expectations
// are totals.
class GateFixture : public screens_test::ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        tracker = std::make_shared<GateTracker>();
        // The analytics service is reached through static calls and outlives the fixture, so
        // TearDown resets it; otherwise this tracker would go on receiving the events of later
        // tests.
        VumoCore::Analytics::AnalyticsService::RegisterTracker(tracker);
        storeFactory = engine::MakeRef<StoreFactory>(root->CanvasRoot());
        for (auto& registration : IStoreFactory::DefaultRegistrations()) registration(*storeFactory);
        // Registered under their interfaces, so code that looks up these services gets the same
        // factory and runner the test holds.
        StoreServices::Register<IStoreFactory>(engine::Ref<IStoreFactory>(storeFactory));
        StoreServices::Register<ICoordinatorRunner>(engine::Ref<ICoordinatorRunner>(runner));
    }
    void TearDown() override {
        VumoCore::Analytics::AnalyticsService::ResetForTesting();
        ViewsFixture::TearDown();
    }
    // Only builds the gate; nothing shows until the runner runs it. The actions capture the
    // fixture, so they count for whichever gate ends.
    std::shared_ptr<VumoStore::ParentalLockCoordinator> Gate(bool forced = false) {
        auto gate = storeFactory->CreateCoordinator<VumoStore::ParentalLockCoordinator>("Tests");
        gate->IsForced = forced;
        gate->PassAction = [this] { ++passes; };
        gate->CancelAction = [this] { ++cancels; };
        gate->FailAction = [this] { ++fails; };
        return gate;
    }
    // Gives the view found under the canvas once the runner is idle. The reference is empty when
    // no keypad was shown, so callers assert it first.
    engine::Ref<AgeVerificationParentalLockView> OpenGate(bool forced = false) {
        runner->RunNext(Gate(forced));
        EXPECT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
        return root->CanvasRoot()->GetComponentInChildren<AgeVerificationParentalLockView>();
    }
    void Type(const engine::Ref<AgeVerificationParentalLockView>& view, int year) {
        // Splits the year with the thousands first: 1986 is entered as 1, 9, 8, 6. The fourth
        // digit completes the entry and brings the verdict, so callers can check the outcome right
        // after this call.
        for (int d : {year / 1000 % 10, year / 100 % 10, year / 10 % 10, year % 10}) view->Add(d);
    }
    std::shared_ptr<GateTracker> tracker;
    engine::Ref<StoreFactory> storeFactory;
    int passes = 0, cancels = 0, fails = 0;
};

} // namespace

TEST(AgeVerificationTests, BoundsAreInclusiveAndAFutureYearFails) {
    struct Case {
        std::vector<int> digits;
        int minAge, maxAge;
        AgeVerificationStatus status;
    } cases[] = {
        {{2, 0, 0, 8}, 18, 110, AgeVerificationStatus::Pass},   // exactly the minimum age in 2026
        {{2, 0, 0, 9}, 18, 110, AgeVerificationStatus::Fail},   // one year too young
        {{1, 9, 1, 6}, 18, 110, AgeVerificationStatus::Pass},   // exactly the maximum
        {{1, 9, 1, 5}, 18, 110, AgeVerificationStatus::Fail},   // one year too old
        {{2, 0, 3, 0}, 18, 110, AgeVerificationStatus::Fail},   // a future year: negative age
        {{0, 1, 9, 9}, 18, 110, AgeVerificationStatus::Fail},   // a leading zero makes a small year
        {{1, 9, 8, 0}, 30, 20, AgeVerificationStatus::Unknown}, // unsound bounds never pass
        {{1, 9, 8}, 18, 110, AgeVerificationStatus::Unknown},   // three digits decide nothing
    };
    for (const auto& c : cases) {
        // The current year is passed in as 2026, so the cases hold whatever the clock says. Ages
        // are differences of years: 2008 gives 18 and passes, 1915 gives 111 and fails, and 0199
        // reads as 199, far over the maximum.
        auto r = AgeVerificationParentalLockView::Evaluate(c.digits, 2026, c.minAge, c.maxAge);
        EXPECT_EQ(r.Status, c.status) << c.digits.size() << " digits, bounds " << c.minAge << ".." << c.maxAge;
    }
}

TEST_F(GateFixture, ARightYearPassesOnceAndAWrongOneShakesClearsAndStaysOpen) {
    auto view = OpenGate();
    ASSERT_TRUE(view) << "the gate opened its keypad from the template";
    EXPECT_EQ(tracker->Count("Store Parental Lock Impression"), 1);
    int raised = 0;
    // This action is static and not tied to one coordinator, so it is counted apart from the
    // PassAction of the gate under test.
    VumoStore::ParentalLockCoordinator::ParentalLockPassedAction().Add([&] { ++raised; });

    // The view judges by the real date, so the years typed are derived from it: next year gives an
    // age of -1 and fails, while 40 years ago gives an adult's age.
    const int thisYear = VumoUtils::DateTime::Now().Year();
    Type(view, thisYear + 1);
    EXPECT_TRUE(view->IsShaking());
    view->Add(5);
    EXPECT_EQ(view->Values().size(), 4u) << "a fifth digit is ignored";
    std::vector<float> xs;
    auto shaken = view->Transform(); // the container is a child; its x moves around the centre
    ASSERT_TRUE(FramesUntil([&] { return !view->IsShaking(); }, 5.0));
    // Read after the shake has ended, when the four digits have been cleared too and the keypad
    // takes a new year.
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(view->Values().empty()) << "all four positions show the empty dot again";
    EXPECT_EQ(tracker->Count("Store Parental Lock Result"), 0) << "a failure is not tracked";

    // A digit of -1 is the backspace.
    view->Add(-1);
    EXPECT_TRUE(view->Values().empty()) << "backspace on nothing does nothing";
    Type(view, thisYear - 40);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(VumoStore::ParentalLockCoordinator::HasPassedParentalLock());
    EXPECT_EQ(tracker->Count("Store Parental Lock Result", "Yes"), 1);

    // Passed while the store's screens stay open: the next gate passes without showing anything.
    runner->RunNext(Gate());
    ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
    // The second gate still calls its own PassAction, which makes two, while the impression count
    // stays at one because no keypad came up.
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(tracker->Count("Store Parental Lock Impression"), 1);
}

TEST_F(GateFixture, TheShakeMovesTheDigitsTenUnitsEachWayAndBack) {
    auto view = OpenGate();
    ASSERT_TRUE(view);
    auto digits = view->Transform()->Find("Panel/Info/Digits");
    ASSERT_TRUE(digits);
    // Taken before the wrong year is typed, so both extremes start from the undisturbed position.
    const float rest = digits->localPosition().x;
    Type(view, VumoUtils::DateTime::Now().Year() + 5);
    float lowest = rest, highest = rest;
    while (view->IsShaking()) {
        // Small steps sample the movement closely; longer frames could jump over its turning
        // points and make the swing look too short.
        Frames(1, 0.01);
        lowest = std::min(lowest, digits->localPosition().x);
        highest = std::max(highest, digits->localPosition().x);
    }
    // The swing is measured around the view's own x. The half unit of tolerance allows for a peak
    // that falls between two samples, while the final position below must match within a
    // thousandth.
    EXPECT_NEAR(lowest, view->Transform()->localPosition().x - 10.0f, 0.5f);
    EXPECT_NEAR(highest, view->Transform()->localPosition().x + 10.0f, 0.5f);
    EXPECT_NEAR(digits->localPosition().x, view->Transform()->localPosition().x, 1e-3f);
}

// The gate opens over landscape screens and over a game's portrait menu: on each its keys, its
// backspace and its close button lie whole inside the screen, a finger's size at least, and a tap
// on a key reaches it; on a portrait screen the keypad stands under the year's information.
TEST_F(GateFixture, ThePanelLaysItselfOutForTheScreensShape) {
    struct Case {
        int width, height;
        bool portrait;
    } cases[] = {
        {1136, 640, false}, {1024, 768, false}, {720, 1280, true}, {640, 1136, true}, {1080, 2340, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The size is set before the gate opens, so the view is laid out for this screen from the
        // start.
        engine::Screen::SetSize(c.width, c.height);
        auto view = OpenGate();
        ASSERT_TRUE(view);
        Frames(2);
        // Brings pending layout up to date, so the corners read below are those of the finished
        // panel.
        engine::Canvas::ForceUpdateCanvases();
        EXPECT_EQ(view->IsPortraitLayout(), c.portrait);
        auto buttons = view->GetComponentsInChildren<engine::Button>();
        EXPECT_EQ(buttons.size(), 12u) << "ten keys, backspace and close";
        for (const auto& button : buttons) {
            SCOPED_TRACE(button->gameObject()->name());
            // Corner 0 is the bottom left and corner 2 the top right, so these two are enough to
            // bound the button on all four sides.
            const auto corners = button->transform().As<engine::RectTransform>()->GetWorldCorners();
            EXPECT_GE(corners[0].x, 0.0f);
            EXPECT_GE(corners[0].y, 0.0f);
            EXPECT_LE(corners[2].x, static_cast<float>(c.width));
            EXPECT_LE(corners[2].y, static_cast<float>(c.height));
            EXPECT_GE(corners[2].x - corners[0].x, 48.0f) << "a finger's size";
        }
        auto info = view->Transform()->Find("Panel/Info").As<engine::RectTransform>();
        auto keypad = view->Transform()->Find("Panel/Keypad").As<engine::RectTransform>();
        ASSERT_TRUE(info && keypad);
        const auto i = info->GetWorldCorners(), k = keypad->GetWorldCorners();
        // World y grows upwards: corner 1 of the keypad is its top left and corner 0 of the
        // information its bottom left, so "under" means a smaller or equal y.
        if (c.portrait) EXPECT_LE(k[1].y, i[0].y) << "the keypad's top under the information's bottom";
        else EXPECT_LE(i[2].x, k[0].x) << "the information left of the keypad";

        auto seven = view->Transform()->Find("Panel/Keypad/Row2/Key7");
        ASSERT_TRUE(seven);
        // The tap goes to the key's place on the screen and not to its handler, so anything lying
        // over the key would leave the values empty. A single digit brings no verdict, and the
        // gate stays open.
        Tap(Centre(seven->gameObject()->GetComponent<engine::Button>()));
        EXPECT_EQ(view->Values(), std::vector<int>{7});
        // Each case must end with its gate closed, or the next OpenGate could find the old view,
        // laid out for another size. The one cancel per case makes the five counted at the end.
        view->Cancel();
        runner->CloseIfNotBusy();
        ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0));
    }
    EXPECT_EQ(cancels, 5);
}

TEST_F(GateFixture, BackCancelsAndATimeOutCountsOnlyWithoutAFinger) {
    auto view = OpenGate(true);
    ASSERT_TRUE(view);
    view->TimeoutInSeconds = 2;
    // The second argument says whether a finger is down. Had these 5 seconds counted against the
    // limit of 2, the next tick would already cancel; instead 1 second stays below the limit and 1
    // + 1.1 = 2.1 passes it.
    view->TickTimeout(5, true);
    EXPECT_EQ(cancels, 0) << "a finger held down keeps the gate open";
    view->TickTimeout(1, false);
    EXPECT_EQ(cancels, 0);
    view->TickTimeout(1.1f, false);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(tracker->Count("Store Parental Lock Result", "No"), 1);
    // Switched on again by hand, so the last check shows that the escape button itself turns the
    // timeout off.
    view->IsTimeoutActive = true;
    view->OnEscapeButtonPressed();
    EXPECT_EQ(cancels, 2);
    EXPECT_FALSE(view->IsTimeoutActive);
}

// Adds a store model whose configuration is answered by a flow double. Each Run replaces that
// answer and starts a new prompt, while the model stays the same, so the version last displayed
// carries over from one Run to the next within a test.
class UpdatePromptFixture : public GateFixture {
protected:
    using Flow = accounts_test::DefineFlowDouble;
    void SetUp() override {
        GateFixture::SetUp();
        model = engine::MakeRef<StoreModel>();
        model->Init();
        StoreServices::Register<IStoreModel>(engine::Ref<IStoreModel>(model));
    }
    // Runs a prompt against an announced version; true when the prompt opened.
    bool Run(int major, bool fails = false) {
        return Run(nlohmann::json{{"major", major}, {"minor", 0}, {"build", 0}}, fails);
    }
    // The same with the definition's "updateVersion" as the service sent it.
    bool Run(const nlohmann::json& updateVersion, bool fails = false) {
        auto config = model->Config().As<ConfigModel>();
        // The double's answers are good for ten minutes, so an earlier one must be dropped for
        // this Run's version to be asked for. The version last displayed must survive this call,
        // since the second Run of a version relies on it.
        config->ClearData();
        // Captures by value because the configuration keeps this function after Run returns, when
        // the caller's temporary JSON is gone.
        config->CreateDefineFlowOperation = [=](const std::string&) {
            auto op = std::make_shared<Flow>();
            op->state = fails ? OperationState::Error : OperationState::Complete;
            op->flow.UpdateVersionFlow = updateVersion;
            return std::static_pointer_cast<IDefineFlowOperation>(op);
        };
        auto prompt = storeFactory->CreateCoordinator<VumoStore::UpdateAvailableCoordinator>("Tests");
        bool exited = false;
        prompt->ExitAction = [&] { exited = true; };
        prompt->CloseAction = [&] { ++closes; };
        runner->RunNext(prompt);
        EXPECT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
        // Looked up anew on each Run, so a test should use the view only after a Run that returned
        // true.
        view = root->CanvasRoot()->GetComponentInChildren<Accounts::UpdateAvailableView>();
        // The coordinator calls ExitAction when it ends without a prompt, so no exit by the time
        // the runner is idle means the prompt is showing.
        return !exited;
    }
    engine::Ref<StoreModel> model;
    engine::Ref<Accounts::UpdateAvailableView> view;
    int closes = 0;
};

TEST_F(UpdatePromptFixture, OncePerAnnouncedVersionAndAgainForANewerOne) {
    EXPECT_FALSE(Run(0)) << "no newer version: no prompt";
    ASSERT_TRUE(Run(5));
    ASSERT_TRUE(view);
    // Checked before any button is pressed: showing the prompt is enough to store the version.
    EXPECT_EQ(model->Config()->LastUpdateVersionDisplayed().value(), "5.0.0");
    view->PrimaryAction();
    // A second press, followed by the close action, must not add to the single "Yes" result
    // expected below.
    view->PrimaryAction();
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // application's id open.
    EXPECT_EQ(platform::UrlOpener::RequestedUrls().back().rfind("market://details?id=", 0), 0u);
    view->CloseAction();
    EXPECT_EQ(tracker->Count("Store App Update Result", "Yes"), 1);
    runner->CloseIfNotBusy();
    FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0);

    EXPECT_FALSE(Run(5)) << "announced already";
    EXPECT_TRUE(Run(6)) << "a newer version is announced again";
    // Version 9 is newer than the stored 6, so only the failed operation can hold this prompt
    // back.
    EXPECT_FALSE(Run(9, true)) << "a failed configuration shows nothing";
}

// A version part the service sent out of range (negative, or past what an int holds) must not make
// the announced version one that cannot be stored: it would be announced again at every start.
TEST_F(UpdatePromptFixture, AnOddVersionPartIsAnnouncedOnceLikeAnyOther) {
    // An empty "stored" means no prompt is expected. The large numbers are chosen to expose a
    // plain cut to 32 bits: 4294967301 is 2^32 + 5 and would turn into a build of 5 instead of the
    // expected 0, and 4294967305 is 2^32 + 9 and would pass for a major of 9.
    struct Case {
        const char* what;
        nlohmann::json version;
        const char* stored;
    } cases[] = {
        {"a negative minor", {{"major", 9}, {"minor", -1}, {"build", 0}}, "9.0.0"},
        {"a build past int", {{"major", 9}, {"minor", 0}, {"build", 4294967301LL}}, "9.0.0"},
        {"a major past int", {{"major", 4294967305ULL}, {"minor", 1}, {"build", 0}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first two cases both come to 9.0.0, so without this reset the second would count as
        // announced already.
        model->Config()->SetLastUpdateVersionDisplayed("");
        const bool opened = Run(c.version);
        EXPECT_EQ(opened, c.stored != nullptr);
        // No prompt opened, so there is nothing to close and no stored version to compare.
        if (!c.stored) continue;
        EXPECT_EQ(model->Config()->LastUpdateVersionDisplayed().value_or("none"), c.stored);
        runner->CloseIfNotBusy();
        FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0);
        // Sends the same odd version again: what was stored must compare equal to what the
        // service's parts come to, or the prompt would return.
        EXPECT_FALSE(Run(c.version)) << "announced already";
    }
}

// [SECTION] Shared account views

#include "accounts/flows/AccountViews.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

TEST_F(GateFixture, TheAccountOverlaysRenderFromTheirTemplates) {
    using namespace VumoStore::Accounts;
    auto missing = Open<ErrorAccountMissingEmailView>();
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->BodyText()->text().find("e-mail address"), std::string::npos);
    runner->CloseIfNotBusy();
    FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0);

    auto password = Open<ErrorAccountCreationInvalidPasswordView>();
    ASSERT_TRUE(password);
    EXPECT_NE(password->BodyText()->text().find("8 characters"), std::string::npos) << password->BodyText()->text();
    password->MinimumPasswordLength = 1;
    // The body is composed when the view is painted, so the new minimum shows only after this
    // call.
    password->Repaint();
    // The "<" that starts the markup after the word pins the singular: "1 characters" would not
    // match.
    EXPECT_NE(password->BodyText()->text().find("1 character<"), std::string::npos) << password->BodyText()->text();
    runner->CloseIfNotBusy();
    FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0);

    int privacy = 0, terms = 0;
    // The two links are given separate counters, so a link wired to the other's action would show
    // as a count of 2 and 0.
    auto confirm = Open<ErrorAccountCreationConfirmPolicyAndTermsView>([&](const auto& view) {
        view->PrivacyAction = [&] { ++privacy; };
        view->TermsAction = [&] { ++terms; };
    });
    ASSERT_TRUE(confirm);
    // The links sit beside the agree button, which stays the flow's.
    Tap(Centre(confirm->PrivacyButton()));
    Tap(Centre(confirm->TermsButton()));
    EXPECT_EQ(privacy, 1);
    EXPECT_EQ(terms, 1);
    runner->CloseIfNotBusy();
    FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0);

    // Each view is a type of its own, which a loop cannot run over, so each Open is wrapped in a
    // function that tells whether a view came up. Each overlay is closed before the next one
    // opens.
    for (auto open : std::initializer_list<std::function<bool()>>{
             [&] { return bool(Open<ErrorAccountInvalidEmailView>()); },
             [&] { return bool(Open<ErrorAccountCreationMissingPasswordView>()); },
             [&] { return bool(Open<AccountTroubleConnectingFullscreenErrorView>()); },
             [&] { return bool(Open<AccountAboutBundleAccountsView>()); },
             [&] { return bool(Open<AccountCreatePitchForcedView>()); }}) {
        EXPECT_TRUE(open());
        runner->CloseIfNotBusy();
        FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0);
    }
    auto pitch = Open<AccountCreatePitchView>();
    ASSERT_TRUE(pitch);
    EXPECT_EQ(pitch->TitleText()->text(), "We've made a few upgrades");
}
