// The menu controller and the menu scene controller on the shell started from the built package
// (the nine games, the real project and scene navigators), with a recording stand-in of the view:
// options per visible module, faulty modules left out, the default and forced selections, the
// way back from a game, a play press entering the game, rebuilds deferred behind a screen.
#include "hosting/tests/HostingTestSupport.h"

#include "menu/modules/ContentMenuModuleInfo.h"
#include "menu/modules/DateTimeProvider.h"
#include "menu/modules/EligibilityRuleAssets.h"
#include "menu/modules/MenuModuleLibraryInfo.h"
#include "menu/scene/MenuController.h"
#include "menu/scene/MenuDevUI.h"
#include "menu/scene/MenuHelperUtility.h"
#include "menu/scene/MenuSceneController.h"
#include "menu/widget/IMenuModuleWidgetController.h"

#include "hosting/project/NavigateToSceneControllers.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"

using namespace engine;
using namespace PipkinBundle::Menu;
using Modules::ContentMenuModuleInfo;
using Modules::MenuModuleLibraryInfo;
using Project::Scripts::Menu::MenuHelperUtility;
using State = PipkinApp::Project::ProjectNavigatorState;
namespace MenuScenes = PipkinBundle::Menu::Scene;

namespace {

// The view as the controller sees it, recording what it is asked.
class RecordingView : public Component, public View::IMenuView {
public:
    // What the controller last handed over, and the requests in the order they came. Tests compare
    // the texts exactly, and " animated" is added only for an animated request.
    std::vector<View::MenuViewOptionSetupData> options;
    std::vector<std::string> calls;
    std::string highlighted;
    bool hidden = false;
    Ref<GameObject> tile;

    void InitializeOptions(const std::vector<View::MenuViewOptionSetupData>& o) override {
        options = o;
        calls.push_back("InitializeOptions " + std::to_string(o.size()));
    }
    void UpdateView() override {}
    // Clearing is not written to calls, so a test that compares the whole list does not see it.
    // Dropping highlighted keeps an old selection from passing as a new one.
    void Clear() override {
        options.clear();
        highlighted.clear();
    }
    // Plays the view's half of a selection: it reports the previous and the new identifier, and
    // the tests expect a ShowHighlight request to follow. highlighted changes only in that later
    // request, so the event still carries the old value here. An empty identifier is neither
    // recorded nor reported.
    void SetSelectedOption(const std::string& id, bool animated) override {
        if (id.empty()) return;
        calls.push_back("SetSelectedOption " + id + (animated ? " animated" : ""));
        DidSelectOption.Invoke(this, highlighted, id);
    }
    std::string GetSelectionOption() const override { return highlighted; }
    // Asks the matching option for its content, so the controller's tile factory really runs, and
    // keeps the result for tests that need the widget on it. An identifier with no option still
    // becomes highlighted but leaves tile as it was.
    void ShowHighlight(const std::string& id, bool animated) override {
        calls.push_back("ShowHighlight " + id + (animated ? " animated" : ""));
        for (auto& o : options)
            if (o.Identifier == id) tile = o.GetHighlightContentFunc(id);
        highlighted = id;
    }
    void Show() override {
        hidden = false;
        calls.push_back("Show");
    }
    void Hide() override {
        hidden = true;
        calls.push_back("Hide");
    }
    // Of the four transition hooks only the two "will" ones are recorded.
    void OnWillTransitionIn() override { calls.push_back("OnWillTransitionIn"); }
    void OnDidTransitionIn() override {}
    void OnWillTransitionOut() override { calls.push_back("OnWillTransitionOut"); }
    void OnDidTransitionOut() override {}
    bool IsHidden() const override { return hidden; }
};

// A widget controller that only counts presses.
class CountingWidget : public Component, public View::IMenuModuleWidgetController {
public:
    int presses = 0;
    void Enable(std::shared_ptr<View::Widget::IMenuModuleWidgetConfig>) override {}
    void Disable() override {}
    // Besides counting, it raises PlayAction, which is what leads the controller to enter the
    // game.
    void DoExternalPress() override {
        ++presses;
        PlayAction.Invoke();
    }
};

class MenuControllerTest : public hosting_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The helper's pending navigation is static and would carry over from an earlier test,
        // where it could force a selection nobody asked for. It is reset before the shell starts
        // and again in TearDown.
        MenuHelperUtility::ResetForTesting();
        StartShell();
        // The templates are inactive, so only what is instantiated from them can come to life. The
        // widget sits on the tile template, so a tile made from it has a CountingWidget of its
        // own.
        iconTemplate = GameObject::Create("IconTemplate");
        iconTemplate->SetActive(false);
        tileTemplate = GameObject::Create("TileTemplate");
        tileTemplate->AddComponent<CountingWidget>();
        tileTemplate->SetActive(false);
    }
    void TearDown() override {
        MenuHelperUtility::ResetForTesting();
        ShellFixture::TearDown();
    }

    // The two arguments also make the faulty modules: an empty game leaves out the content
    // description, and with it the identifier, and false leaves out both templates.
    Ref<ContentMenuModuleInfo> Module(const std::string& game, bool templates = true) {
        auto m = MakeRef<ContentMenuModuleInfo>();
        if (!game.empty()) m->SetContentInfo(Game(game));
        if (templates) {
            m->ViewAssets().SetIconTemplate(iconTemplate);
            m->ViewAssets().SetHighlightTemplate(tileTemplate);
        }
        m->ViewAssets().m_IconBackgroundColor = {0.9f, 0.5f, 0.2f, 1};
        return m;
    }
    // Library entries: a module and an optional rule.
    Ref<MenuModuleLibraryInfo> Library(std::vector<std::pair<Ref<Object>, Ref<Object>>> entries) {
        // Both halves of an entry are plain Object references, which lets a test pass something
        // that is no module or no rule.
        auto lib = MakeRef<MenuModuleLibraryInfo>();
        std::vector<MenuModuleLibraryInfo::MenuModuleConfig> configs;
        for (auto& [m, r] : entries) configs.emplace_back(m, r);
        lib->SetMenuModuleConfigs(std::move(configs));
        return lib;
    }
    // A menu scene object with its scene controller, controller and view; the controller starts on
    // the next frame.
    void MakeMenu(Ref<MenuModuleLibraryInfo> library) {
        // Each call replaces the fixture's references and does not destroy the menu made before,
        // so a test that builds several has to do that itself.
        auto go = GameObject::Create("Menu");
        view = go->AddComponent<RecordingView>();
        controller = go->AddComponent<MenuController>();
        // The view and the library must be in place before the next frame, when the controller
        // starts and uses them.
        controller->SetMenuView(view);
        controller->SetMenuModuleLibrary(library);
        // The scene controller on an object of its own: the navigator, already showing the shell's
        // scene, keeps a newly registered scene hidden.
        sceneController = GameObject::Create("MenuScene")->AddComponent<MenuScenes::MenuSceneController>();
        sceneController->m_MenuController = controller;
    }
    // The order is the one in which the view received the options, so comparing the result checks
    // the order too.
    std::vector<std::string> Identifiers() const {
        std::vector<std::string> ids;
        for (auto& o : view->options) ids.push_back(o.Identifier);
        return ids;
    }

    Ref<GameObject> iconTemplate, tileTemplate;
    Ref<RecordingView> view;
    Ref<MenuController> controller;
    Ref<MenuScenes::MenuSceneController> sceneController;
};

// The rule passes when the stored integer equals 1, and the default stands in when nothing is
// stored: Rule(true) compares 1 with 1, Rule(false) compares 0 with 1. All rules made here share
// one key, so a test that stores a value decides for all of them, whatever was passed.
Ref<Object> Rule(bool eligible) {
    auto rule = MakeRef<EligibilityRules::IntPlayerPrefEligibilityRuleInfo>();
    rule->m_PlayerPrefKey = "menu_test_rule";
    rule->m_Check = EligibilityRules::IntCheck::EqualTo;
    rule->m_CheckValue = 1;
    rule->m_DefaultValue = eligible ? 1 : 0;
    return rule;
}

} // namespace

// Eight entries leave three options. Tinkra fails its rule, the second Wispen is a repeat, one
// module has no content, Dolbo has no templates and one object is no module. Gruvio stays, because
// a rule object that is no rule counts as having none.
TEST_F(MenuControllerTest, OneOptionPerVisibleModuleWithFaultyModulesLeftOut) {
    auto wispen = Module("Wispen");
    MakeMenu(Library({{wispen, nullptr},
                      {Module("Tinkra"), Rule(false)},
                      {Module("Feldra"), Rule(true)},
                      {wispen, nullptr},                                       // the same module twice
                      {Module(""), nullptr},                                   // no content description
                      {Module("Dolbo", false), nullptr},                       // no templates
                      {MakeRef<MenuModuleLibraryInfo>(), nullptr},             // not a module
                      {Module("Gruvio"), MakeRef<MenuModuleLibraryInfo>()}})); // a rule that is none
    Frames(1);
    EXPECT_EQ(Identifiers(), (std::vector<std::string>{"Wispen", "Feldra", "Gruvio"}));
    EXPECT_EQ(CountLogs(LogType::Warning, "MenuModule identifier repeated 'Wispen'"), 1);
    // A module without a content description has an empty identifier, which is reported in the
    // same words as a repeated one.
    EXPECT_EQ(CountLogs(LogType::Warning, "MenuModule identifier repeated ''"), 1);
    EXPECT_EQ(CountLogs(LogType::Warning, "MenuModule Dolbo is missing one or more prefabs"), 1);
    ASSERT_EQ(view->options.size(), 3u);
    EXPECT_TRUE(view->options[0].IconContent);
    // The view must get an instance and not the shared template itself.
    EXPECT_NE(view->options[0].IconContent, iconTemplate);
    // The first visible module is selected at start and its tile shown without animation.
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"InitializeOptions 3", "SetSelectedOption Wispen", "ShowHighlight Wispen"}));
    EXPECT_EQ(controller->HighlightMap().count("Wispen"), 1u);
    auto config = controller->GetPlayButtonWidgetContent("Wispen");
    ASSERT_TRUE(config);
    // Only the selected module's configuration calls itself current. Feldra is visible and has one
    // that says no, while Tinkra was left out by its rule and has none at all.
    EXPECT_TRUE(config->IsCurrentModule());
    EXPECT_FALSE(controller->GetPlayButtonWidgetContent("Feldra")->IsCurrentModule());
    EXPECT_FALSE(controller->GetPlayButtonWidgetContent("Tinkra"));
}

// Walks up the order of precedence: the first visible module when nothing is set, then the
// identifier given to InitializeMenu, then a forced navigation. In the third row Zintra is
// initialized and Pawlo forced, and Pawlo wins.
TEST_F(MenuControllerTest, StartSelectsTheDefaultUnlessAForcedNavigationIsPending) {
    struct Case {
        const char* initialized; // by the way back from a game
        bool force;
        const char* forced;
        const char* selected;
    };
    const Case cases[] = {
        {"", false, "", "Wispen"},
        {"Zintra", false, "", "Zintra"},
        {"Zintra", true, "Pawlo", "Pawlo"},
    };
    for (const auto& c : cases) {
        // Both values are set before the frame in which the controller starts, because they are
        // used up there; the flag is expected to be false afterwards.
        MenuHelperUtility::ForceNavigateTo = c.force;
        MenuHelperUtility::ContentIdentifier = c.forced;
        MakeMenu(Library({{Module("Wispen"), nullptr}, {Module("Zintra"), nullptr}, {Module("Pawlo"), nullptr}}));
        MenuScenes::MenuInitializationOptions options;
        options.SetDefaultMenuModuleIdentifier(c.initialized);
        // This comes before the controller's first frame, as it does on the way back from a game.
        // In the first row the empty identifier makes InitializeMenu return early, so the menu
        // falls back to Wispen.
        sceneController->InitializeMenu(options);
        Frames(1);
        EXPECT_EQ(view->highlighted, c.selected) << c.initialized << " / " << c.forced;
        // The comparison is exact, so a trailing " animated" would fail it.
        EXPECT_EQ(view->calls.back(), std::string("ShowHighlight ") + c.selected) << "never animated at start";
        EXPECT_FALSE(MenuHelperUtility::ForceNavigateTo);
        // The old menu has to be gone before the next round builds its own, so it is destroyed at
        // once.
        Object::DestroyImmediate(view->gameObject());
    }
    // A link the app's deep links took in before the menu was up is honoured the same way, and
    // the menu is what they find to select modules on once it shows.
    PipkinBundle::App::DeepLinks::PendingMenuModule::ForceNavigateTo() = true;
    PipkinBundle::App::DeepLinks::PendingMenuModule::ContentIdentifier() = "Zintra";
    MakeMenu(Library({{Module("Wispen"), nullptr}, {Module("Zintra"), nullptr}}));
    Frames(1);
    EXPECT_EQ(view->highlighted, "Zintra");
    EXPECT_FALSE(PipkinBundle::App::DeepLinks::PendingMenuModule::ForceNavigateTo());
    // The menu controller itself is what deep links talk to. Tinkra is a real game but not in this
    // menu's library, so the answer for it is no.
    auto* linked = dynamic_cast<PipkinBundle::App::DeepLinks::IDeepLinkMenu*>(controller.get());
    ASSERT_TRUE(linked);
    EXPECT_TRUE(linked->HasMenuModule("Wispen"));
    EXPECT_FALSE(linked->HasMenuModule("Tinkra"));
    // The scene's start asks for the services and sets the frame rate.
    int asked = 0;
    // The lambda refers to a local variable, and the slot outlives the test. Clearing it after
    // Start() keeps a later scene start from calling into a stack frame that is gone.
    MenuScenes::MenuSceneController::InitializeServicesFunc() = [&] { ++asked; };
    sceneController->Start();
    MenuScenes::MenuSceneController::InitializeServicesFunc() = nullptr;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Application::targetFrameRate(), 60);
}

// Drives the waiting handler by hand: the test raises the scene navigator's event itself instead
// of changing scenes, and reads from the number of handlers whether the wait is still on.
TEST_F(MenuControllerTest, TheWayBackFromAGameWaitsThroughTheTransitSceneForTheMenu) {
    auto navigator = VumoNavigation::SceneNavigator::Instance();
    MakeMenu(Library({{Module("Wispen"), nullptr}, {Module("Maroki"), nullptr}}));
    // The running shell can have handlers of its own, so the counts are compared with this
    // starting value and not with zero.
    const size_t before = navigator->OnWillNavigateToScene.Count();
    MenuScenes::MenuSceneController::OnWillNavigateToProject(Game("Maroki"));
    EXPECT_EQ(navigator->OnWillNavigateToScene.Count(), before + 1);
    auto transit = GameObject::Create("Transit")->AddComponent<PipkinApp::Project::NavigateToProjectSceneController>();
    navigator->OnWillNavigateToScene.Invoke(transit);
    EXPECT_EQ(navigator->OnWillNavigateToScene.Count(), before + 1) << "the transit scene leaves it waiting";
    // The scene controller gets the identifier before the menu controller has started, so the
    // frame below selects Maroki although Wispen is first in the library.
    navigator->OnWillNavigateToScene.Invoke(sceneController);
    EXPECT_EQ(navigator->OnWillNavigateToScene.Count(), before);
    EXPECT_EQ(CountLogs(LogType::Log, "[MenuSceneController] Navigating to Project from Maroki; initializing menu"), 1);
    Frames(1);
    EXPECT_EQ(view->highlighted, "Maroki");
    // Any other scene ends the wait with a warning.
    MenuScenes::MenuSceneController::OnWillNavigateToProject(Game("Maroki"));
    // This controller is neither a menu scene nor the transit scene that the handler waits
    // through, so it takes the last branch.
    navigator->OnWillNavigateToScene.Invoke(
        GameObject::Create("Other")->AddComponent<PipkinApp::Project::NavigateToContentSceneController>());
    EXPECT_EQ(navigator->OnWillNavigateToScene.Count(), before);
    EXPECT_EQ(
        CountLogs(LogType::Warning,
                  "Failsafe - scene controller is unexpected type: PipkinApp.Project.NavigateToContentSceneController"),
        1);
}

TEST_F(MenuControllerTest, TapsSelectAndATapOnTheTilePressesItsWidgetWhichEntersTheGame) {
    MakeMenu(Library({{Module("Wispen"), nullptr}, {Module("Brasko"), nullptr}}));
    Frames(1);
    // A tap selects with animation, unlike the selection made at start.
    view->IconWasTapped.Invoke(view.get(), "Brasko");
    EXPECT_EQ(view->highlighted, "Brasko");
    EXPECT_EQ(view->calls.back(), "ShowHighlight Brasko animated");
    // An identifier with no option is logged and otherwise ignored: the selection stays on Brasko.
    view->IconWasTapped.Invoke(view.get(), "Nobody");
    EXPECT_EQ(view->highlighted, "Brasko");
    EXPECT_EQ(CountLogs(LogType::Log, "[MenuController] tapped icon Nobody"), 1);

    // The widget is the one on the tile instance that ShowHighlight fetched, not the one on the
    // template, so its count starts at zero.
    auto widget = view->tile->GetComponent<CountingWidget>();
    ASSERT_TRUE(widget);
    // One tap runs the whole chain: the controller presses the tile's widget, the widget raises
    // PlayAction, and the controller answers that by navigating to the game.
    view->HighlightWasTapped.Invoke(view.get(), "Brasko");
    EXPECT_EQ(widget->presses, 1);
    EXPECT_EQ(CountLogs(LogType::Log, "Navigate to Brasko"), 1);
    // NavigateToContent is the state on the way and is already set when the press returns. Content
    // comes later, so it has to be waited for.
    EXPECT_EQ(Navigator()->State(), State::NavigateToContent);
    EXPECT_TRUE(WaitFor(State::Content));
}

TEST_F(MenuControllerTest, RebuildBehindAFullScreenWaitsForItToClose) {
    // Storing 0 makes the stored value decide and not the rule's default, so a value left from
    // elsewhere cannot let Feldra in. The menu starts with Wispen and Pawlo.
    PlayerPrefs::SetInt("menu_test_rule", 0);
    auto feldra = Module("Feldra");
    MakeMenu(Library({{Module("Wispen"), nullptr}, {feldra, Rule(false)}, {Module("Pawlo"), nullptr}}));
    Frames(1);
    view->IconWasTapped.Invoke(view.get(), "Pawlo");
    controller->OnStoreOpen(true);
    EXPECT_FALSE(view->hidden) << "an overlay leaves the view visible";
    // Going from an overlay to a full screen without a close between them still hides the view.
    controller->OnStoreOpen(false);
    EXPECT_TRUE(view->hidden);
    // Feldra's rule now compares 1 with 1 and passes, but the options stay at two until the view
    // may change again.
    PlayerPrefs::SetInt("menu_test_rule", 1);
    controller->RequestRebuild();
    EXPECT_EQ(Identifiers().size(), 2u) << "nothing changes while hidden";
    // Closing runs the rebuild that was put off. Feldra appears at its place in the library,
    // between the other two, and Pawlo, selected before the screen opened, is selected again.
    controller->OnStoreClose();
    EXPECT_EQ(Identifiers(), (std::vector<std::string>{"Wispen", "Feldra", "Pawlo"}));
    EXPECT_EQ(view->calls.back(), "ShowHighlight Pawlo") << "reselected without animation";
    EXPECT_FALSE(controller->IsReinitializationNeeded);
}

// The only module fails its rule, so there is nothing to select and highlighted stays empty. The
// parents area must still open from such a menu, as it does not depend on a module.
TEST_F(MenuControllerTest, NoVisibleModuleGivesAnEmptyMenu) {
    MakeMenu(Library({{Module("Wispen"), Rule(false)}}));
    Frames(2);
    EXPECT_TRUE(Identifiers().empty());
    EXPECT_TRUE(view->highlighted.empty());
    int opened = 0;
    controller->SubscribeOpenParentsAreaAction([&] { ++opened; });
    view->ParentsAreaWasTapped.Invoke(view.get());
    EXPECT_EQ(opened, 1);
}

TEST_F(MenuControllerTest, DeveloperPageDrivesTheClockAndShowsEachRulesResult) {
    using PipkinBundle::Menu::MenuDevUI;
    using PipkinBundle::Menu::DateTime::DateTimeProvider;
    // The window runs from 1 March 2025, 06:00 UTC, to 1 April 2025, 00:00 UTC. A typed 10 March
    // falls inside it and a typed 10 May after it.
    auto window = MakeRef<EligibilityRules::DateEligibilityRuleInfo>();
    window->SetName("SpringWindow");
    window->m_EligibleAfter = "2025-03-01 06:00:00Z";
    window->m_EligibleBefore = "2025-04-01 00:00:00Z";
    MakeMenu(Library({{Module("Wispen"), nullptr}, {Module("Tinkra"), window}, {Module("Feldra"), Rule(true)}}));
    Frames(1);
    // The page is added once the menu is running and has to find the controller on the same object
    // by itself.
    auto page = controller->gameObject()->AddComponent<MenuDevUI>();
    ASSERT_EQ(page->m_MenuController, controller) << "found on the menu's object";
    ASSERT_TRUE(page->HasModuleLibraryInfo());

    struct Case {
        const char* typed;
        const char* prefix;
        bool coloured;
        engine::Color colour;
        bool custom, windowOpen;
    };
    // Text that does not parse, or parses to an impossible date such as month 13, falls back to
    // the system clock and is marked red. Empty text falls back too but is no mistake, so it has
    // no colour. These three rows expect a closed window, which holds while the system clock is
    // outside it.
    const Case cases[] = {
        {"2025-03-10 12:00:00", "Using custom date time: 2025-03-10 12:00:00Z", true, MenuDevUI::Yellow, true, true},
        {"2025-05-10 12:00:00", "Using custom date time: 2025-05-10 12:00:00Z", true, MenuDevUI::Yellow, true, false},
        {"the tenth of March", "Using system date time: ", true, MenuDevUI::Red, false, false},
        {"2025-13-45 99:00:00", "Using system date time: ", true, MenuDevUI::Red, false, false},
        {"", "Using system date time: ", false, {}, false, false},
    };
    for (const auto& c : cases) {
        page->CustomDateTime = c.typed;
        const auto line = page->ApplyCustomDateTime();
        // rfind with position 0 tests for a prefix. The system time after the prefix changes from
        // run to run, so the whole text cannot be compared.
        EXPECT_EQ(line.text.rfind(c.prefix, 0), 0u) << c.typed << ": " << line.text;
        EXPECT_EQ(line.coloured, c.coloured) << c.typed;
        if (c.coloured) {
            EXPECT_EQ(line.colour, c.colour) << c.typed;
        }
        // The typed time is shared state in DateTimeProvider and not a value of the page, which is
        // how the date rule below comes to see it.
        EXPECT_EQ(DateTimeProvider::IsCustom(), c.custom) << c.typed;
        const auto lines = page->LibraryLines();
        // The page lists all three library entries, also those whose rule fails, whereas the view
        // gets only the eligible ones.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].module, "Wispen");
        EXPECT_EQ(lines[0].rule, "<null>");
        EXPECT_FALSE(lines[0].hasRule);
        EXPECT_EQ(lines[1].rule, "SpringWindow") << "an asset shows its name";
        EXPECT_EQ(lines[1].eligible, c.windowOpen) << c.typed;
        EXPECT_EQ(lines[2].rule, "IntPlayerPrefEligibilityRuleInfo") << "an unnamed rule shows its type";
        EXPECT_TRUE(lines[2].eligible);
    }

    // The clock stays where it was typed: it does not run on between draws.
    page->CustomDateTime = "2025-03-10 12:00:00";
    page->ApplyCustomDateTime();
    // Letting many frames pass shows that the typed time is a fixed point and not the start of a
    // running clock: the text is the same to the second.
    Frames(120);
    EXPECT_EQ(page->ApplyCustomDateTime().text, "Using custom date time: 2025-03-10 12:00:00Z");

    // Emptying the record makes the first entry belong to this rebuild. Three options are expected
    // because the typed 10 March is still in force and keeps Tinkra's window open.
    view->calls.clear();
    page->RequestRebuild();
    ASSERT_FALSE(view->calls.empty());
    EXPECT_EQ(view->calls.front(), "InitializeOptions 3") << "rebuilt at once while the view shows";
    // The custom time is static and would otherwise reach the date rules of later tests.
    DateTimeProvider::ResetForTesting();
}
