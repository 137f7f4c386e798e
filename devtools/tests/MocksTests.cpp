// The mock preset registry, the mock account operations' outcomes, timings and token effects,
// and the store's server page.
#include "DevToolsFixture.h"

#include "devtools/MockAccountModel.h"
#include "devtools/MockAccountOperations.h"
#include "devtools/MockDefaultValueUtil.h"
#include "devtools/MockableTypeUtil.h"
#include "devtools/StoreDevUIPopup.h"
#include "devtools/StoreWebServicePrefsDevUI.h"

#include "screens/core/AccountSettings.h"

#include "framework/core/Utils/Dates/DateTime.h"
#include "framework/core/Utils/Dates/DateTimeUtil.h"

#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace VumoStore;

namespace {

// Two mock types declared only here, with presets in the table's declaration order.
struct Lamp {
    // Tells which preset built the lamp.
    std::string state;
};
// Has no presets on purpose: it stands for a type the registry knows nothing about.
struct Plain {};
// The array exists for the calls in its initialiser, which register the presets before the tests
// run. The elements are initialised in order, so Off is 0, Dim is 1 and Bright is 2. The braces
// hold the label and whether the preset is preselected.
const bool kLampPresets[] = {
    PresetTable::Register<Lamp>("Off", {"", false}, [] { return std::make_shared<Lamp>(Lamp{"off"}); }),
    PresetTable::Register<Lamp>("Dim", {"Dimmed", true}, [] { return std::make_shared<Lamp>(Lamp{"dim"}); }),
    PresetTable::Register<Lamp>("Bright", {"Bright", true}, [] { return std::make_shared<Lamp>(Lamp{"bright"}); }),
};

class MocksTest : public devtools_testing::DevToolsFixture {
protected:
    // Frames of engine time (and the clock the time-outs read) until `seconds` have passed.
    void Run(double seconds) { Frames(static_cast<int>(seconds / 0.05 + 0.5), 0.05); }
    // A new config object is made for every read, so what it returns comes from storage and not
    // from an object the test has kept.
    std::optional<std::string> Access() { return MockAccountWebServerConfig().AccessToken(); }
    std::optional<std::string> Refresh() { return MockAccountWebServerConfig().RefreshToken(); }
};

TEST_F(MocksTest, TheLastPreselectedPresetIsTheDefaultAndEachCreateBuildsAnew) {
    DefaultValueProvider& lamp = MockDefaultValueUtil::GetDefaultValueProvider<Lamp>();
    EXPECT_EQ(lamp.DefaultValueNames(), (std::vector<std::string>{"Off", "Dim", "Bright"}));
    EXPECT_EQ(lamp.DefaultValueLabels(), (std::vector<std::string>{"Off", "Dimmed", "Bright"}))
        << "an empty label shows the name";
    // Dim and Bright are both preselected; the later one, index 2, wins.
    EXPECT_EQ(lamp.DefaultIndex(), 2);
    auto a = MockDefaultValueUtil::Create<Lamp>();
    auto b = MockDefaultValueUtil::Create<Lamp>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->state, "bright");
    // Compares the pointers, not the states: two lamps in the same state still have to be two
    // objects.
    EXPECT_NE(a, b);
    // Create() with a type and a name returns an untyped pointer, so the cast has to name the same
    // type as the typeid. An unknown name gives null.
    EXPECT_EQ(std::static_pointer_cast<Lamp>(MockDefaultValueUtil::Create(typeid(Lamp), "Off"))->state, "off");
    EXPECT_FALSE(MockDefaultValueUtil::Create(typeid(Lamp), "Missing"));
    EXPECT_FALSE(MockDefaultValueUtil::Create<Plain>()) << "a type without presets builds nothing";
    // Asking for the provider of an unregistered type still returns a provider, an empty one.
    EXPECT_TRUE(MockDefaultValueUtil::GetDefaultValueProvider<Plain>().DefaultValueNames().empty());
}

TEST_F(MocksTest, ChoicesAnnounceOnlyWhatMoves) {
    DefaultValueProvider& lamp = MockDefaultValueUtil::GetDefaultValueProvider<Lamp>();
    std::vector<int> provider;
    std::vector<int> registry;
    lamp.OnSelectedDefaultValueChangedAction.push_back([&](int i) { provider.push_back(i); });
    MockDefaultValueUtil::OnDefaultValueChanged().push_back([&](std::type_index, int i) { registry.push_back(i); });
    // Bright, index 2, is already chosen. The provider stays silent because nothing moved, while
    // the registry's listeners hear every choice of an existing preset.
    MockDefaultValueUtil::SetDefaultValue<Lamp>(2);
    EXPECT_TRUE(provider.empty()) << "the choice did not move";
    EXPECT_EQ(registry, std::vector<int>{2});
    MockDefaultValueUtil::SetDefaultValue<Lamp>("Off");
    // An unknown name changes nothing and is announced to neither list, so both hold just the 0
    // from "Off".
    MockDefaultValueUtil::SetDefaultValue<Lamp>("Missing");
    EXPECT_EQ(provider, std::vector<int>{0});
    EXPECT_EQ(registry, (std::vector<int>{2, 0}));
    // The reset moves the choice from 0 back to the default 2. The provider announces that 2, and
    // the registry's list stays at two entries.
    MockDefaultValueUtil::ResetAllDefaultValueProviders();
    EXPECT_EQ(provider, (std::vector<int>{0, 2}));
    EXPECT_EQ(registry.size(), 2u) << "a reset is the providers' news only";
}

TEST_F(MocksTest, AccountOperationPresetsEndAfterATenthOfASecondWithTheirTokenEffects) {
    using S = AccountOperationState;
    using E = AccountOperationError;
    // Both tokens exist before each operation, so a false in the last two columns means the
    // operation deleted that token. A refused sign-in deletes both; a sign-out and a refused
    // creation delete the access token and keep the refresh token.
    struct Case {
        std::function<std::shared_ptr<AccountOperation>()> build;
        S state;
        E error;
        bool access, refresh; // tokens present afterwards
    } cases[] = {
        {[] { return MockDefaultValueUtil::Create<MockAccountSignInOperation>(); }, S::Complete, E::None, true, true},
        {[] {
             // The untyped pointer must first go back to the exact mock type, and from there to
             // the base. A direct cast from untyped to base would be wrong wherever the base does
             // not lie at the start of the object.
             return std::static_pointer_cast<AccountOperation>(std::static_pointer_cast<MockAccountSignInOperation>(
                 MockDefaultValueUtil::Create(typeid(MockAccountSignInOperation), "WrongInformation")));
         },
         S::Error, E::RequestError, false, false},
        {[] { return MockDefaultValueUtil::Create<MockAccountSignOutOperation>(); }, S::Complete, E::None, false, true},
        {[] {
             return std::static_pointer_cast<AccountOperation>(std::static_pointer_cast<MockAccountCreationOperation>(
                 MockDefaultValueUtil::Create(typeid(MockAccountCreationOperation), "InvalidEmail")));
         },
         S::Error, E::RequestError, false, true},
    };
    int i = 0;
    for (const Case& c : cases) {
        // The tokens are written again for every case, since the case before may have deleted
        // them.
        MockAccountWebServerConfig config;
        config.SetAccessToken(kMockToken);
        config.SetRefreshToken(kMockToken);
        auto op = c.build();
        ASSERT_TRUE(op) << i;
        EXPECT_EQ(op->State(), S::Running) << i;
        // One frame of 0.05 s, half of the operation's time. The next Run() adds three more
        // frames, 0.2 s in all, well past the 0.1 s.
        Run(0.05);
        EXPECT_EQ(op->State(), S::Running) << i << ": not before 0.1 s";
        Run(0.15);
        EXPECT_EQ(op->State(), c.state) << i;
        EXPECT_EQ(op->Error(), c.error) << i;
        EXPECT_EQ(Access().has_value(), c.access) << i;
        EXPECT_EQ(Refresh().has_value(), c.refresh) << i;
        ++i;
    }
    auto signIn = std::static_pointer_cast<MockAccountSignInOperation>(
        MockDefaultValueUtil::Create(typeid(MockAccountSignInOperation), "TooManyAttempts"));
    Run(0.2);
    EXPECT_EQ(signIn->RequestError, AccountSignInOperationError::TooManyAttempts);
    // Reads the preference by its full key, which pins the stored name itself. The default "none"
    // comes back because the failed sign-in left no access token.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Vumo.WebService.Accounts.Mock.AccessToken", "none"), "none");
}

TEST_F(MocksTest, TheTimeOutPresetIsCancelledAfterThirtySeconds) {
    auto op = std::static_pointer_cast<MockAccountSignInOperation>(
        MockDefaultValueUtil::Create(typeid(MockAccountSignInOperation), "TimeOut"));
    Run(29.0);
    EXPECT_EQ(op->State(), AccountOperationState::Running);
    // 29.0 + 1.5 = 30.5 s, just past the limit. The time-out ends as Error with the reason
    // Cancelled; there is no state of its own for it.
    Run(1.5);
    EXPECT_EQ(op->State(), AccountOperationState::Error);
    EXPECT_EQ(op->Error(), AccountOperationError::Cancelled);
}

TEST_F(MocksTest, ReachabilityIsAnsweredAtOnce) {
    // No frame runs in this test: the answer has to be there as soon as the operation is built.
    auto reachable = MockDefaultValueUtil::Create<MockInternetReachabilityOperation>();
    ASSERT_TRUE(reachable);
    EXPECT_TRUE(reachable->IsReachable());
    EXPECT_FALSE(reachable->keepWaiting());
    // The choice affects operations built from now on.
    MockDefaultValueUtil::SetDefaultValue<MockInternetReachabilityOperation>("NotReachable");
    EXPECT_FALSE(MockDefaultValueUtil::Create<MockInternetReachabilityOperation>()->IsReachable());
}

TEST(StoreServerPage, FormatJsonIndentsOutsideStrings) {
    // A line break follows each opening bracket and comma and precedes each closing bracket, with
    // four spaces for every level of depth.
    EXPECT_EQ(StoreWebServicePrefsDevUI::FormatJson("[1,[2,3]]"), "[\n    1,\n    [\n        2,\n        3\n    ]\n]");
    EXPECT_EQ(StoreWebServicePrefsDevUI::FormatJson("{\"a\":\"x,y\"}"), "{\n    \"a\":\"x,y\"\n}")
        << "a comma inside a string stays on its line";
    // The depth must not fall below zero, or the indent would have a negative width. Each bracket
    // still gets its line break.
    EXPECT_EQ(StoreWebServicePrefsDevUI::FormatJson("]]"), "\n]\n]") << "unbalanced text stays at the edge";
}

TEST(StoreServerPage, StatusLineFollowsTheOperation) {
    struct Op : IDefineFlowOperation {
        OperationState state;
        StoreDefineFlow flow;
        OperationState State() const override { return state; }
        VumoUtils::DateTime ExpiresAt() const override { return {}; }
        const StoreDefineFlow& DefineFlow() const override { return flow; }
        void Cancel() override {}
    };
    // No operation at all reads the same as one in the state Unknown.
    EXPECT_EQ(StoreWebServicePrefsDevUI::StatusLine(nullptr), "Define Flow: <color=grey>Unknown</color>");
    // Complete is the one state shown as OK. Running shares the line of Error, so a flow that has
    // not finished yet reads as Failed.
    struct Case {
        OperationState state;
        const char* line;
    } cases[] = {
        {OperationState::Unknown, "Define Flow: <color=grey>Unknown</color>"},
        {OperationState::Running, "Define Flow: <color=red>Failed</color>"},
        {OperationState::Complete, "Define Flow: <color=green>OK</color>"},
        {OperationState::Error, "Define Flow: <color=red>Failed</color>"},
    };
    for (const Case& c : cases) {
        Op op;
        op.state = c.state;
        EXPECT_EQ(StoreWebServicePrefsDevUI::StatusLine(&op), c.line);
    }
}

} // namespace

namespace {

TEST_F(MocksTest, APendingChoiceShowsUntilAppliedAndAppliedListenersHearFirst) {
    std::vector<std::string> heard;
    // The last function gives the starting choice, 2; the one before it receives the index when
    // the choice is applied. Both write to or read from the test, so the order of the calls can be
    // compared below.
    StoreDevUIPopup popup(
        "Lamp", {"a", "b", "c"}, 400, [&](int i) { heard.push_back("apply " + std::to_string(i)); }, [] { return 2; });
    popup.OnValueAppliedAction.push_back([&] { heard.push_back("applied"); });
    ASSERT_TRUE(popup.Popup());
    EXPECT_EQ(popup.Popup()->SelectedIndex(), 2);
    EXPECT_FALSE(popup.ValueWasUpdated()) << "the starting choice is not pending";
    // Selecting marks the choice as pending and calls nobody; the callbacks wait for ApplyValue().
    popup.Popup()->SetSelectedIndex(0);
    EXPECT_TRUE(popup.ValueWasUpdated());
    popup.ApplyValue();
    EXPECT_FALSE(popup.ValueWasUpdated());
    // The listeners of OnValueAppliedAction run before the popup's own apply function, so a
    // listener must not expect the new value to have taken effect yet.
    EXPECT_EQ(heard, (std::vector<std::string>{"applied", "apply 0"}));
    StoreDevUIPopup empty("None", {}, 400);
    // With an empty option list Popup() is null, so callers have to check it before use.
    EXPECT_EQ(empty.Popup(), nullptr) << "no options, no drop-down";
}

TEST_F(MocksTest, APresetChooserFollowsTheRegistryAsAPendingChoice) {
    // Two choosers for the same type share one provider, which is how a choice made in one reaches
    // the other.
    auto first = DefaultValueProviderPopup::Create<Lamp>("Lamp");
    auto second = DefaultValueProviderPopup::Create<Lamp>("Lamp again");
    ASSERT_TRUE(first->Popup() && second->Popup());
    EXPECT_EQ(first->Popup()->ListContent(), (std::vector<std::string>{"Off", "Dimmed", "Bright"}));
    EXPECT_EQ(first->Popup()->SelectedIndex(), 2);
    first->Popup()->SetSelectedIndex(1);
    // Applying sends index 1 to the registry, and Create() builds "dim" from then on. The second
    // chooser moves its selection to 1 as well but has not applied it itself, so there it counts
    // as pending.
    first->ApplyValue();
    EXPECT_EQ(MockDefaultValueUtil::GetDefaultValueIndex<Lamp>(), 1);
    EXPECT_EQ(MockDefaultValueUtil::Create<Lamp>()->state, "dim");
    EXPECT_EQ(second->Popup()->SelectedIndex(), 1) << "the other chooser follows";
    EXPECT_TRUE(second->ValueWasUpdated()) << "as a pending choice";
    // Destroying a chooser has to end its listening to the provider, or the reset on the next line
    // would call into a destroyed object.
    second.reset();
    MockDefaultValueUtil::ResetAllDefaultValueProviders(); // reaches no destroyed chooser
    EXPECT_EQ(first->Popup()->SelectedIndex(), 2);

    // An empty title is not shown, and the false switches off the group's apply button. The group
    // can still be applied from code, as below.
    StoreDevUIPopupGroup group("", false);
    EXPECT_FALSE(group.ShowsTitle());
    EXPECT_FALSE(group.ShowsApplyButton());
    int updates = 0;
    group.OnValueUpdatedAction.push_back([&] { ++updates; });
    // Once added, a change in the chooser is passed on as the group's own update, one for one.
    group.Add(first);
    first->Popup()->SetSelectedIndex(0);
    EXPECT_EQ(updates, 1);
    // Applying the group applies its choosers: the pending index 0 reaches the registry.
    group.ApplyValue();
    EXPECT_EQ(MockDefaultValueUtil::GetDefaultValueIndex<Lamp>(), 0);
}

} // namespace

namespace {

TEST_F(MocksTest, TheMockModelsPresetsAndItsTokensOutliveIt) {
    using M = MockAccountModel;
    EXPECT_EQ(MockDefaultValueUtil::GetDefaultValueProvider<M>().DefaultValueLabels(),
              (std::vector<std::string>{"No Account", "Signed in", "Account creation in progress", "Known User"}));
    // Without a name, Create() builds the default preset, here "No Account". No token is stored
    // yet, so nobody is signed in.
    EXPECT_FALSE(MockDefaultValueUtil::Create<M>()->IsUserSignedIn());
    // This preset writes the mock tokens to storage, and the next model, although built as "No
    // Account", finds them there.
    auto signedIn = std::static_pointer_cast<M>(MockDefaultValueUtil::Create(typeid(M), "SignedIn"));
    EXPECT_TRUE(signedIn->IsUserSignedIn());
    auto later = MockDefaultValueUtil::Create<M>();
    EXPECT_TRUE(later->IsUserSignedIn()) << "the mock tokens outlive the model that wrote them";
    // The mock model ignores the tokens given to it: the stored access token is still kMockToken.
    later->ReplaceTokens("other", "other");
    EXPECT_EQ(MockAccountWebServerConfig().AccessToken(), std::optional<std::string>(kMockToken));
    EXPECT_FALSE(later->GetSharedToken("any"));
    // This preset has a shared token and gives the same one for whatever name is asked, while the
    // model before it has none.
    auto known = std::static_pointer_cast<M>(MockDefaultValueUtil::Create(typeid(M), "KnownUser"));
    EXPECT_TRUE(known->HasSharedToken("any line"));
    EXPECT_EQ(known->GetSharedToken("x"), std::optional<std::string>(kMockToken));

    // Each request is a new operation of the preset chosen at that moment.
    auto first = later->AccountSignOut();
    // The change comes after the first sign-out was built, so that one still completes; just the
    // second ends in an error. An operation's outcome is fixed when it is built.
    MockDefaultValueUtil::SetDefaultValue<MockAccountSignOutOperation>("UnknownError");
    auto second = later->AccountSignOut();
    Run(0.2);
    EXPECT_EQ(first->State(), AccountOperationState::Complete);
    EXPECT_EQ(second->State(), AccountOperationState::Error);
    EXPECT_FALSE(later->IsUserSignedIn()) << "the completed sign-out deleted the access token";
}

} // namespace

namespace {

// A mock class with two mockable properties of the lamp type and one of a type without presets.
struct Room {
    std::shared_ptr<Lamp> ceiling;
    std::shared_ptr<Lamp> desk;
    // Stays null throughout, as its type has no preset to fill it with.
    std::shared_ptr<Plain> plain;
};
// The pointer to member tells the table which class the property belongs to and which type's
// presets it takes. The registration runs before the tests, as with the lamp presets.
const bool kRoomProperties[] = {
    MockableTable::Register("ceiling", "Ceiling lamp", &Room::ceiling),
    MockableTable::Register("desk", "", &Room::desk),
    MockableTable::Register("plain", "Plain", &Room::plain),
};

TEST_F(MocksTest, MockablePropertiesTakeTheirPresetsAndIgnoreUnknownNames) {
    MockableType& room = MockableTypeUtil::GetMockableType<Room>();
    ASSERT_EQ(room.MockProperties().size(), 3u);
    EXPECT_EQ(room.GetProperty("desk")->PropertyLabel(), "desk") << "an empty label shows the name";
    // The property starts from the lamp type's current choice, Bright, without having been set.
    EXPECT_EQ(room.GetPropertyValueName("ceiling"), std::optional<std::string>("Bright")) << "the type's choice";
    EXPECT_FALSE(room.GetPropertyValueName("plain")) << "a type without presets";
    EXPECT_FALSE(room.GetPropertyValueName("missing"));

    int changes = 0;
    // Counts how often the choice really moves. The first "Off" moves it from 2 to 0; the repeated
    // "Off" and the unknown "Missing" do nothing, which leaves 1.
    room.GetProperty("desk")->OnSelectedValueChangedAction.push_back([&](int) { ++changes; });
    MockableTypeUtil::SetMockedPropertyValue<Room>("desk", "Off");
    MockableTypeUtil::SetMockedPropertyValue<Room>("desk", "Off");
    MockableTypeUtil::SetMockedPropertyValue<Room>("desk", "Missing");
    EXPECT_EQ(changes, 1);
    Room r;
    // Fills the members of an existing object in place. The two lamps show that properties of the
    // same type can hold different presets.
    MockableTypeUtil::MockValues(r);
    ASSERT_TRUE(r.ceiling && r.desk);
    EXPECT_EQ(r.ceiling->state, "bright");
    EXPECT_EQ(r.desk->state, "off");
    EXPECT_FALSE(r.plain) << "left alone";

    // A property keeps its own choice from when it was first set up, so this reaches new lamps but
    // not the ceiling.
    MockDefaultValueUtil::SetDefaultValue<Lamp>("Dim");
    EXPECT_EQ(room.GetPropertyValueName("ceiling"), std::optional<std::string>("Bright"))
        << "a later choice of the type does not reach the property";
    // The reset makes the properties take the type's present choice, Dim, and not its preselected
    // Bright. The desk's own "Off" is lost as well.
    MockableTypeUtil::ResetAll();
    EXPECT_EQ(room.GetPropertyValueName("ceiling"), std::optional<std::string>("Dim")) << "until a reset";
    EXPECT_EQ(room.GetPropertyValueName("desk"), std::optional<std::string>("Dim"));
}

} // namespace

namespace {

TEST_F(MocksTest, EachMockListsItsPresetsInDeclarationOrderWithItsDefault) {
    // These are the labels shown, which can differ from the names used with Create(): "TimeOut" is
    // labelled "Time Out". The default index counts from 0, so "Complete" in a list of five is 4.
    // For sign-out it is 1, since "Complete" stands in the middle.
    struct Case {
        std::type_index type;
        std::vector<std::string> labels;
        int defaultIndex;
    } cases[] = {
        {typeid(MockAccountChangeEmailOperation), {"Time Out", "Unknown Error", "Complete"}, 2},
        {typeid(MockAccountChangePasswordOperation), {"Time Out", "Unknown Error", "Complete"}, 2},
        {typeid(MockAccountContactUsOperation), {"Time Out", "Unknown Error", "Complete"}, 2},
        {typeid(MockAccountCreationOperation),
         {"Time Out", "Email Already Exists", "Invalid Email", "Error", "Complete"},
         4},
        {typeid(MockAccountFetchInfoOperation), {"Time Out", "Error", "Complete"}, 2},
        {typeid(MockAccountResetPasswordOperation), {"Time Out", "Unknown Error", "Complete"}, 2},
        {typeid(MockAccountSignInOperation),
         {"Time Out", "Wrong Information", "Too Many Attempts", "Unknown Error", "Complete"},
         4},
        {typeid(MockAccountSignOutOperation), {"Time Out", "Complete", "Unknown Error"}, 1},
        {typeid(MockSingleSignOnOperation),
         {"Time Out", "Bad Token", "Wrong Information", "Input Validation Error", "Unknown Error", "Complete"},
         5},
        {typeid(MockProductLineSignInStatusOperation), {"Unknown", "HasNeverSignedIn", "HasSignedIn"}, 0},
        {typeid(MockAccountGetOneTimePasscodeOperation), {"Complete"}, 0},
        {typeid(MockInternetReachabilityOperation), {"Not Reachable", "Reachable"}, 1},
    };
    for (const Case& c : cases) {
        DefaultValueProvider& provider = MockDefaultValueUtil::GetDefaultValueProvider(c.type);
        EXPECT_EQ(provider.DefaultValueLabels(), c.labels) << c.type.name();
        EXPECT_EQ(provider.DefaultIndex(), c.defaultIndex) << c.type.name();
    }
}

TEST_F(MocksTest, TheMockModelIsAnAccountModelWhoseEveryRequestIsItsMocksChosenPreset) {
    static_assert(std::is_base_of_v<Accounts::AbstractAccountModel, MockAccountModel>);
    auto model = MockDefaultValueUtil::Create<MockAccountModel>();
    ASSERT_TRUE(model);
    // The calls go through the base class, so they reach the mocks just where the mock model
    // overrides the base's functions.
    Accounts::AbstractAccountModel& account = *model; // as the flows know an account model
    using S = AccountOperationState;
    // Each case makes one request, checks that the operation is the mock and not another subclass,
    // and looks at the answer once it has ended.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<AccountOperation>()> request;
        // The dynamic_cast gives null for an operation of another class, so the result says
        // whether the request was answered by the expected mock.
        std::function<bool(AccountOperation&)> isMock;
        std::function<void(AccountOperation&)> check; // once complete
    } cases[] = {
        {"creation", [&] { return account.AccountCreation("a", "b"); },
         [](AccountOperation& op) { return dynamic_cast<MockAccountCreationOperation*>(&op) != nullptr; },
         [](AccountOperation&) {
             EXPECT_EQ(MockAccountWebServerConfig().AccessToken(), std::optional<std::string>(kMockToken));
         }},
        {"single sign-on", [&] { return account.AccountSingleSignOnOperation("shared", 5); },
         [](AccountOperation& op) { return dynamic_cast<MockSingleSignOnOperation*>(&op) != nullptr; },
         [](AccountOperation& op) {
             // The static_cast is not checked at run time; it relies on the request returning an
             // operation of this class.
             EXPECT_EQ(static_cast<AccountSingleSignOnOperation&>(op).AccessToken(), kMockToken);
             EXPECT_EQ(static_cast<AccountSingleSignOnOperation&>(op).RefreshToken(), kMockToken);
         }},
        {"passcode", [&] { return account.AccountGetOneTimePasscode("a"); },
         [](AccountOperation& op) { return dynamic_cast<MockAccountGetOneTimePasscodeOperation*>(&op) != nullptr; },
         [](AccountOperation& op) {
             const auto& answer = static_cast<AccountGetOneTimePasscodeOperation&>(op).ResponseJson();
             EXPECT_EQ(answer.Length(), 6);
             EXPECT_EQ(answer.CustomCharacters(), "abcdef");
             // In seconds: 900 s are the 15 minutes that the expiry date is checked against in the
             // test below.
             EXPECT_EQ(answer.expires_in, 900);
             EXPECT_FALSE(answer.IsPreviousPasscodeStillValid);
         }},
        {"reset password", [&] { return account.AccountResetPassword("a"); },
         [](AccountOperation& op) { return dynamic_cast<MockAccountResetPasswordOperation*>(&op) != nullptr; },
         [](AccountOperation&) {}},
        {"contact us", [&] { return account.AccountContactUs("a", "b", "c", "d"); },
         [](AccountOperation& op) { return dynamic_cast<MockAccountContactUsOperation*>(&op) != nullptr; },
         [](AccountOperation&) {}},
        {"sign in", [&] { return account.AccountSignIn("a", "b", AccountSignInOperationAuthType::OneTimePasscode); },
         [](AccountOperation& op) { return dynamic_cast<MockAccountSignInOperation*>(&op) != nullptr; },
         [&](AccountOperation&) { EXPECT_TRUE(account.IsUserSignedIn()) << "both read the mock access token"; }},
        {"fetch info", [&] { return account.AccountFetchInfo(nullptr, 5); },
         [](AccountOperation& op) { return dynamic_cast<MockAccountFetchInfoOperation*>(&op) != nullptr; },
         [](AccountOperation& op) {
             EXPECT_EQ(static_cast<AccountFetchInfoOperation&>(op).AccountId(), "MOCKACCOUNTID");
             EXPECT_EQ(static_cast<AccountFetchInfoOperation&>(op).EmailAddress(), kMockEmailAddress);
         }},
        {"change password", [&] { return account.AccountChangePassword(); },
         [](AccountOperation& op) { return dynamic_cast<MockAccountChangePasswordOperation*>(&op) != nullptr; },
         [](AccountOperation& op) {
             EXPECT_EQ(static_cast<AccountChangePasswordOperation&>(op).ChangePasswordUrl(),
                       "/account/changepassword/");
         }},
        {"change e-mail", [&] { return account.AccountChangeEmail(); },
         [](AccountOperation& op) { return dynamic_cast<MockAccountChangeEmailOperation*>(&op) != nullptr; },
         [](AccountOperation& op) {
             EXPECT_EQ(static_cast<AccountChangeEmailOperation&>(op).ChangeEmailUrl(), "/account/changeemail/");
         }},
        {"sign out", [&] { return account.AccountSignOut(); },
         [](AccountOperation& op) { return dynamic_cast<MockAccountSignOutOperation*>(&op) != nullptr; },
         [&](AccountOperation&) {
             EXPECT_FALSE(account.IsUserSignedIn());
             EXPECT_EQ(MockAccountWebServerConfig().SharedToken(), std::optional<std::string>(kMockToken))
                 << "the shared token survives a mock sign-out";
         }},
    };
    // The order of the cases matters, because they share one model and the stored tokens. Sign-out
    // comes last: it needs the access token from the earlier requests in order to show that it is
    // deleted.
    for (const Case& c : cases) {
        auto op = c.request();
        ASSERT_TRUE(op) << c.what;
        EXPECT_TRUE(c.isMock(*op)) << c.what;
        EXPECT_EQ(op->State(), S::Running) << c.what;
        // 0.2 s is twice the time a mock operation takes, so the default preset has ended by then.
        Run(0.2);
        EXPECT_EQ(op->State(), S::Complete) << c.what;
        c.check(*op);
    }
    // The requests were given an address, yet nothing may be written under the key that the real
    // account model uses.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(
        PlayerPrefsUtil::AppendPlayerPrefsPrefix(Accounts::AbstractAccountModel::EmailAddressKey)));
}

TEST_F(MocksTest, TheNewMocksErrorsStatusesAndThePasscodeExpiry) {
    auto sso = std::static_pointer_cast<MockSingleSignOnOperation>(
        MockDefaultValueUtil::Create(typeid(MockSingleSignOnOperation), "BadToken"));
    // The token is written after the operation was built and before it ends, so its absence later
    // shows that the failure deleted it.
    MockAccountWebServerConfig().SetAccessToken(kMockToken);
    Run(0.2);
    EXPECT_EQ(sso->State(), AccountOperationState::Error);
    EXPECT_EQ(sso->Error(), AccountOperationError::RequestError);
    EXPECT_EQ(sso->RequestError, AccountSingleSignOnOperationError::BadToken);
    EXPECT_FALSE(MockAccountWebServerConfig().AccessToken()) << "both tokens deleted";
    // A failed sign-on has no token to offer and returns empty text.
    EXPECT_EQ(sso->AccessToken(), "");

    // The names used here end in "Preset", unlike the labels shown in the chooser. Both presets
    // end as Complete; they differ just in the status they report.
    for (auto [name, status] : {std::pair{"HasNeverSignedInPreset", ProductLineSignInStatus::HasNeverSignedIn},
                                std::pair{"HasSignedInPreset", ProductLineSignInStatus::HasSignedIn}}) {
        auto op = std::static_pointer_cast<MockProductLineSignInStatusOperation>(
            MockDefaultValueUtil::Create(typeid(MockProductLineSignInStatusOperation), name));
        EXPECT_EQ(op->State(), AccountOperationState::Running) << name;
        Run(0.2);
        EXPECT_EQ(op->State(), AccountOperationState::Complete) << name;
        EXPECT_EQ(op->ProductLineSignInStatus(), status) << name;
    }

    auto fetch = std::static_pointer_cast<MockAccountFetchInfoOperation>(
        MockDefaultValueUtil::Create(typeid(MockAccountFetchInfoOperation), "TimeOut"));
    Run(29.0);
    EXPECT_EQ(fetch->State(), AccountOperationState::Running) << "no time-out of its own shortens the 30 s";
    Run(1.5);
    EXPECT_EQ(fetch->Error(), AccountOperationError::Cancelled);

    auto passcode = MockDefaultValueUtil::Create<MockAccountGetOneTimePasscodeOperation>();
    Run(0.2);
    // Parsing the date first proves that it is in the ISO 8601 form, and the difference to now
    // then gives the lifetime of the passcode.
    VumoUtils::DateTime expiry;
    ASSERT_TRUE(
        VumoUtils::DateTimeUtil::TryParseIso8601StringToDateTime(passcode->ResponseJson().date_expiration, expiry))
        << passcode->ResponseText();
    // Both times are milliseconds since the epoch, so dividing by 60000.0 gives minutes, with the
    // fraction kept.
    double minutes = (VumoUtils::DateTimeUtil::ToUtcMillisecondsSinceEpoch(expiry) -
                      VumoUtils::DateTimeUtil::UtcNowMillisecondsSinceEpoch()) /
                     60000.0;
    // The tolerance of 0.1 minutes, 6 seconds, covers the time that passes between building the
    // answer and reading the clock.
    EXPECT_NEAR(minutes, 15.0, 0.1);
    // rfind with position 0 tries the start of the text and nowhere else, so a result of 0 means
    // that the text begins this way. The rest holds the changing date and is not compared.
    EXPECT_EQ(passcode->ResponseText().rfind("{\"format\":{\"lower\":true,\"upper\":true,\"custom\":\"abcdef\"", 0), 0u)
        << passcode->ResponseText();
}

TEST_F(MocksTest, TheMockModelKeepsItsCreationFlagsAndAddressInMemoryAndFetchesTheMockProfile) {
    auto model = std::static_pointer_cast<MockAccountModel>(
        MockDefaultValueUtil::Create(typeid(MockAccountModel), "AccountCreationInProgress"));
    EXPECT_TRUE(model->IsAccountCreationInProgress());
    model->SetAccountCreationSkippedCount(2);
    // Neither the flag set by the preset nor the count set above may reach the preferences, where
    // they would mix with those of the real account model.
    for (const char* key : {Accounts::AbstractAccountModel::IsAccountCreationInProgressKey,
                            Accounts::AbstractAccountModel::AccountCreationSkippedCountKey})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayerPrefsUtil::AppendPlayerPrefsPrefix(key))) << key;
    EXPECT_FALSE(MockDefaultValueUtil::Create<MockAccountModel>()->IsAccountCreationInProgress())
        << "a new model starts afresh";

    auto signedIn =
        std::static_pointer_cast<MockAccountModel>(MockDefaultValueUtil::Create(typeid(MockAccountModel), "SignedIn"));
    // Emptied first, so that the address found afterwards can come from nothing but the fetch.
    signedIn->SetUserEmailAddress("");
    bool done = false;
    signedIn->FetchData([&] { done = true; });
    // The callback sets a local variable, so the fetch has to finish inside the test. 0.3 s leaves
    // room for the 0.1 s of the mock operation.
    Run(0.3);
    EXPECT_TRUE(done);
    EXPECT_EQ(signedIn->UserEmailAddress(), std::optional<std::string>(kMockEmailAddress))
        << "the base's data fetch reads the mock profile";
    EXPECT_FALSE(signedIn->AccountId()) << "the mock token is no three-part token";
}

} // namespace

namespace {

TEST_F(MocksTest, PresetCombinationsEnumerateInDeclarationOrderAndChooseSeveralPresetsAtOnce) {
    std::vector<std::string> names, labels;
    // The combinations are listed in the order they were declared, and both the name and the label
    // are compared, as ApplyPresetCombination() takes the name.
    for (const auto& combination : MockMarkerTable::PresetCombinations()) {
        names.push_back(combination.Name);
        labels.push_back(combination.Marker.DisplayLabel);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"SignedInFamily", "NewFamily", "KnownFromASiblingApp", "Offline",
                                               "ServiceRefuses"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"Signed-in family", "New family", "Known from a sibling app", "Offline",
                                                "Service refuses"}));

    std::vector<std::type_index> heard;
    MockDefaultValueUtil::OnDefaultValueChanged().push_back([&](std::type_index type, int) { heard.push_back(type); });
    // The return value tells whether the name was found; a miss must leave every choice as it was.
    EXPECT_FALSE(MockMarkerTable::ApplyPresetCombination("Missing"));
    EXPECT_TRUE(heard.empty()) << "an unknown combination chooses nothing";
    ASSERT_TRUE(MockMarkerTable::ApplyPresetCombination("Offline"));
    // One announcement for each type the combination chooses a preset for. The registry announces
    // a choice even when it does not move, so this counts the types named and not those that
    // changed.
    EXPECT_EQ(heard.size(), 5u);
    EXPECT_FALSE(MockDefaultValueUtil::Create<MockInternetReachabilityOperation>()->IsReachable());
    auto signIn = MockDefaultValueUtil::Create<MockAccountSignInOperation>();
    // Ten times what an ordinary preset needs, so an operation still running here can hardly be
    // one of those.
    Run(1.0);
    EXPECT_EQ(signIn->State(), AccountOperationState::Running) << "the time-out preset is chosen";
    EXPECT_EQ(MockDefaultValueUtil::GetDefaultValueProvider<MockAccountModel>().SelectedIndex(), 0)
        << "a type the combination leaves out keeps its choice";

    // Applied straight over "Offline", with no reset between. The reachability check has to read
    // reachable again, so nothing of the earlier combination may remain there.
    ASSERT_TRUE(MockMarkerTable::ApplyPresetCombination("KnownFromASiblingApp"));
    EXPECT_TRUE(MockDefaultValueUtil::Create<MockAccountModel>()->HasSharedToken("any"));
    EXPECT_TRUE(MockDefaultValueUtil::Create<MockInternetReachabilityOperation>()->IsReachable());
}

TEST_F(MocksTest, AMockClassCarriesOnlyItsOwnMarker) {
    // MockableOf() returns a pointer that is null for a type without a marker, hence the ASSERT
    // before it is used.
    const MockableAttribute* model = MockMarkerTable::MockableOf(typeid(MockAccountModel));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->DisplayLabel, "Account Model");
    EXPECT_EQ(model->CategoryName, "Accounts");
    EXPECT_EQ(MockMarkerTable::MockableOf(typeid(MockInternetReachabilityOperation))->CategoryName, "Network");
    // The lookup goes by the exact type: a marker on a mock says nothing about its base classes.
    EXPECT_FALSE(MockMarkerTable::MockableOf(typeid(Accounts::AbstractAccountModel))) << "a base is not marked";
    EXPECT_FALSE(MockMarkerTable::MockableOf(typeid(AccountSignInOperation))) << "nor the real class of a mock";
    // The lamp has presets but no marker, so registering presets alone does not make a type
    // mockable.
    EXPECT_FALSE(MockMarkerTable::MockableOf(typeid(Lamp)));
    std::vector<std::type_index> types = MockMarkerTable::MockableTypes();
    EXPECT_EQ(types.size(), 13u) << "the model, the eleven account requests and the reachability check";
    EXPECT_EQ(types.front(), std::type_index(typeid(MockAccountChangeEmailOperation))) << "in declaration order";
}

} // namespace
