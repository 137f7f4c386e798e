// The small pieces around the navigator: the error text's emphasis, the back key, the project
// options, the project's own bundles held from boot, the supported platforms and environments,
// the corner button of the games' canvases and the glue components of single games.
#include "HostingTestSupport.h"

#include "hosting/downloader/PipkinDownloaderSetup.h"
#include "hosting/downloader/ProjectAssetBundleManager.h"
#include "hosting/project/BackButtonController.h"
#include "hosting/project/GameContentInfos.h"
#include "hosting/project/GlueComponents.h"
#include "hosting/project/NavigateToErrorSceneController.h"
#include "hosting/project/ProjectInfo.h"
#include "hosting/project/ProjectOptions.h"
#include "hosting/project/SupportedPlatforms.h"
#include "hosting/project/UIButton.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Platform/PlatformEnvironmentUtil.h"
#include "framework/core/Platform/PlatformUtil.h"
#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/SdlEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/Activity.h"

#include <gtest/gtest.h>

using namespace engine;
using State = PipkinApp::Project::ProjectNavigatorState;

namespace {

// Checks the parts around the navigator one at a time, some on a bare hosting fixture and some on
// a fully started shell. The components under test act as frames run, so a test typically changes
// an input, steps a frame or more with Frames, and then reads the resulting object state, logs or
// call counts. Several tests work through state shared by the whole process, such as the locale,
// the screen size, static hooks and the project's bundle names, and therefore set it before the
// component that reads it gets to run.
class ProjectPiecesTest : public hosting_test::HostingFixture {};
// For the tests that need the running shell; each calls StartShell itself before it uses the
// navigator.
class ShellPiecesTest : public hosting_test::ShellFixture {
protected:
    // The escape key stands for the back key. Press and release fall on separate frames, so a
    // frame sees the key go down and a second PressBack counts as a new press and not as a key
    // still held.
    void PressBack() {
        Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
        Frames(1);
        Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
        Frames(1);
    }
};

TEST_F(ProjectPiecesTest, BoldStretchesTakeTheHighlightColourAndLoseTheirTagsWhereBoldIsNotSupported) {
    using PipkinApp::Project::NavigateToErrorSceneController;
    using VumoLocalization::Language;
    using VumoLocalization::Locale;
    const Color red(1, 0, 0, 1);
    struct Case {
        const char* firstLanguage; // null: no preferred languages
        // Asks for the bold tags to be dropped where the language has no bold; false keeps them
        // for every language.
        bool disable;
        const char* text;
        const char* expected;
    };
    // Red turns into FF0000FF, two hex digits per channel with alpha last. For "ja" the tags of
    // "<b>Oops</b>" are replaced by the colour tags; for "en" the colour goes inside them and the
    // case of "<B>" is kept. The fifth row shows that "ja" keeps its tags when dropping is off,
    // and the last that empty text stays empty.
    const Case cases[] = {
        {nullptr, true, "<b>Oops</b>. No internet!", "<b><color=#FF0000FF>Oops</color></b>. No internet!"},
        {"en", true, "<b>a</b> and <B>b</B>",
         "<b><color=#FF0000FF>a</color></b> and <B><color=#FF0000FF>b</color></B>"},
        {"ja", true, "<b>Oops</b>. No internet!", "<color=#FF0000FF>Oops</color>. No internet!"},
        {"ru", true, "<b>a</b>", "<color=#FF0000FF>a</color>"},
        {"ja", false, "<b>a</b>", "<b><color=#FF0000FF>a</color></b>"},
        {"de", true, "", ""},
    };
    for (const Case& c : cases) {
        // English always follows as the second language, so the "ja" and "ru" rows also show that
        // a later language with bold does not bring the tags back.
        if (c.firstLanguage) Locale::SetCurrent(Locale(c.firstLanguage, {Language(c.firstLanguage), Language("en")}));
        else Locale::SetCurrent(Locale());
        EXPECT_EQ(NavigateToErrorSceneController::ReplaceBoldInString(c.text, red, c.disable), c.expected)
            << (c.firstLanguage ? c.firstLanguage : "-") << " " << c.text;
    }
    // The current locale is shared state and would otherwise stay at the last case's "de".
    Locale::SetCurrent(Locale());
}

TEST_F(ShellPiecesTest, TheBackKeyLeavesAGameAndDoesNothingOnTheMenuOfTheBundle) {
    StartShell();
    auto back = PipkinApp::Project::BackButtonController::Instance();
    back->SetShouldEnable(true);
    auto activity = platform::Activity::currentActivity();
    // There may be no activity where the test runs; the count is then 0 and the check below is
    // skipped.
    const int movedBefore = activity ? activity->movedToBackCount() : 0;
    PressBack();
    EXPECT_EQ(Navigator()->State(), State::Project);
    if (activity) {
        EXPECT_EQ(activity->movedToBackCount(), movedBefore) << "the bundle's menu stays";
    }

    Navigator()->NavigateToContent(Game("Dolbo"), false);
    ASSERT_TRUE(WaitFor(State::Content));
    PressBack();
    // The two frames of the key press are enough for the way out to have begun; the arrival on the
    // menu takes longer and is waited for next.
    EXPECT_NE(Navigator()->State(), State::Content);
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_EQ(CurrentScene()->name(), "Home");
}

TEST_F(ShellPiecesTest, InAStandaloneBuildTheBackKeyOnItsMenuSendsTheAppToTheBackground) {
    StartShell();
    auto dolbo = Game("Dolbo");
    // The settings template of this run becomes that of a build of the one game.
    auto bundle = PipkinApp::Project::ProjectOptions::CurrentProjectOptions();
    // The new options go on the same object as the old ones and take over their project info, so
    // the copy has to come before the old component is destroyed.
    auto holder = bundle->gameObject();
    auto standalone = holder->AddComponent<PipkinApp::Project::StandaloneProjectOptions>();
    standalone->m_ProjectInfo = bundle->m_ProjectInfo;
    standalone->m_ContentInfo = dolbo;
    // Destroyed at once, since the very next check asks which options are current and two
    // components would leave that open.
    Object::DestroyImmediate(bundle);
    ASSERT_TRUE(PipkinApp::Project::ProjectOptions::IsStandalone());
    EXPECT_EQ(standalone->AllContentInfo(), PipkinApp::Project::ContentInfoList{dolbo});

    PipkinApp::Project::BackButtonController::Instance()->SetShouldEnable(true);
    auto activity = platform::Activity::currentActivity();
    // Without an activity nothing could count the move to the background, so unlike in the test
    // above its absence is a failure.
    ASSERT_TRUE(activity);
    const int movedBefore = activity->movedToBackCount();
    Navigator()->NavigateToContent(dolbo, false);
    ASSERT_TRUE(WaitFor(State::Content));
    PressBack();
    ASSERT_TRUE(WaitFor(State::Project)) << "the game's back key returns to its menu";
    // The press inside the game only led back to the menu. The count may rise only with the next
    // press, made on the menu itself.
    EXPECT_EQ(activity->movedToBackCount(), movedBefore);
    PressBack();
    EXPECT_EQ(activity->movedToBackCount(), movedBefore + 1);
    EXPECT_EQ(Navigator()->State(), State::Project);
    // Leaves the engine unpaused after the app was sent to the background.
    Engine::Pause(false);
}

// Derives from a listed game's type without being listed itself, so a lookup that accepted a base
// class in its place would wrongly find Dolbo.
class NotInTheLibrary : public Dolbo::ContentInfo {};

TEST_F(ShellPiecesTest, TheBundleOptionsFindEachGameByItsType) {
    StartShell();
    // The cast gives null for options of another kind, which the assertion catches before they are
    // used.
    auto options =
        PipkinApp::Project::ProjectOptions::CurrentProjectOptions().As<PipkinApp::Project::BundleProjectOptions>();
    ASSERT_TRUE(options);
    EXPECT_FALSE(PipkinApp::Project::ProjectOptions::IsStandalone());
    EXPECT_EQ(options->AllContentInfo().size(), 9u);
    EXPECT_EQ(options->GetContentInfo<Dolbo::ContentInfo>(), Game("Dolbo"));
    // A type that is not listed gives -1 as its index and null as its info, not an exception.
    EXPECT_EQ(options->IndexOf(engine::Type::Of<NotInTheLibrary>()), -1);
    EXPECT_FALSE(options->GetContentInfo<NotInTheLibrary>());
}

TEST_F(ShellPiecesTest, TheSupportedPlatformsAndEnvironmentsAreThoseOfTheApp) {
    StartShell();
    using VumoPlatform::Environment;
    using VumoPlatform::Platform;
    // Comparing whole lists checks the order as well as the members, and a second registration
    // would show up as extra entries.
    const std::vector<Platform> platforms{Platform::Unknown, Platform::iOS, Platform::GooglePlay};
    const std::vector<Environment> environments{Environment::Production, Environment::Staging,
                                                Environment::Development};
    EXPECT_EQ(VumoPlatform::PlatformUtil::AllPlatforms(), platforms);
    EXPECT_EQ(VumoPlatform::PlatformEnvironmentUtil::AllPlatformEnvironments(), environments);
    // Runs the load hooks by hand after the start has already registered the lists.
    PipkinApp::Platform::SupportedPlatforms::OnLoad();
    PipkinApp::Platform::SupportedEnvironments::OnLoad();
    EXPECT_EQ(VumoPlatform::PlatformUtil::AllPlatforms(), platforms) << "loaded again, still one registration";
    EXPECT_EQ(VumoPlatform::PlatformEnvironmentUtil::AllPlatformEnvironments(), environments);
}

TEST_F(ShellPiecesTest, TheProjectBundlesAreHeldUntilTheFirstThatFailsAndALaterLoadStartsAfresh) {
    StartShell();
    using PipkinBundle::App::AssetBundles::ProjectAssetBundleManager;
    auto info = PipkinApp::Project::ProjectInfo::Instance();
    auto manager = ProjectAssetBundleManager::Instance();
    // Puts a new list of bundle names into the project info, runs the manager's loading to its end
    // and returns the names of the bundles then held, in the manager's order. Each call is a
    // complete new load, so calls in a row show what happens to the bundles of the one before.
    auto load = [&](std::vector<std::string> names) {
        info->m_ProjectAssetBundleNames = std::move(names);
        auto routine = manager->StartCoroutine(manager->InitializeAsync());
        EXPECT_TRUE(FramesUntil([&] { return routine.IsDone(); }));
        Frames(2); // the lookups' one-frame holds end
        std::vector<std::string> held;
        for (const auto& r : manager->LoadedProjectAssetBundles()) held.push_back(r->assetBundleName());
        return held;
    };
    EXPECT_EQ(load({"pipkin_core"}), std::vector<std::string>{"pipkin_core"});
    // Keeps the bundle object itself, so its count can still be read after the manager has let go
    // of it.
    auto core = manager->LoadedProjectAssetBundles().front();
    const int holds = core->ReferenceCount();
    EXPECT_EQ(load({"pipkin_core"}), std::vector<std::string>{"pipkin_core"});
    // The second load took its own hold on the same bundle. Had the first one stayed, the count
    // would now be one higher.
    EXPECT_EQ(manager->LoadedProjectAssetBundles().front()->ReferenceCount(), holds) << "the first run's hold went";

    // The first bundle loads, the second does not exist and ends the run, so the third is not
    // tried. What was loaded before the failure stays held.
    EXPECT_EQ(load({"wispen", "nowhere", "tinkra"}), std::vector<std::string>{"wispen"});
    EXPECT_EQ(CountLogs(LogType::Error, "[ProjectAssetBundleManager] Error loading asset bundle: nowhere"), 1);
    EXPECT_EQ(CountLogs(LogType::Log, "reference to asset bundle: tinkra"), 0) << "never asked for";
    // A released bundle reports -1, not 0. The list of the last load did not contain it, so
    // nothing took a new hold.
    EXPECT_EQ(core->ReferenceCount(), -1) << "released when the next load began";
}

TEST_F(ProjectPiecesTest, TheDownloadersMockSettingsAreStoredButMockingStaysOff) {
    using VumoContentDownloader::Internal::Mock::DownloaderMockUtil;
    // The values in force while nothing has been stored yet.
    EXPECT_EQ(DownloaderMockUtil::DownloadTime(), 5);
    EXPECT_TRUE(DownloaderMockUtil::IsDownloadReachable());
    EXPECT_TRUE(DownloaderMockUtil::IsDownloadViaWifiOnly());
    EXPECT_FALSE(DownloaderMockUtil::IsDiskSpaceInsufficient());
    DownloaderMockUtil::ToggleIsMockingEnabled();
    // Read straight from the preferences, because the getter checked next reports false whatever
    // is stored. The toggle does write its 1.
    EXPECT_EQ(PlayerPrefs::GetInt("VumoContentDownloader.Internal.Mock.IsMockingEnabled", 0), 1);
    EXPECT_FALSE(DownloaderMockUtil::IsMockingEnabled());
    DownloaderMockUtil::SetDownloadTime20();
    // The fallback of 0 differs from both the default 5 and the chosen 20, so only a stored value
    // can pass.
    EXPECT_EQ(PlayerPrefs::GetInt("VumoContentDownloader.Internal.Mock.DownloadTime", 0), 20);
}

// The corner button on a canvas of 2000 by 1000 pixels, scale factor 1.
class CornerButtonTest : public hosting_test::HostingFixture {
protected:
    // The numbers in these tests rest on this size: the shorter side is 1000, so one percent of it
    // is 10 pixels.
    void SetUp() override {
        HostingFixture::SetUp();
        Screen::SetSize(2000, 1000);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<PipkinApp::UI::UIManager>();
    }
    // Builds a button with an icon as its child. The parent is set before the button component is
    // added, and a null parent leaves the button outside any canvas. The corner and sizes are set
    // after the component is added, so a test runs a frame before it reads the layout.
    Ref<PipkinApp::UI::UIButton> MakeButton(const Ref<GameObject>& parent, PipkinApp::UI::UIButton::Corner corner) {
        auto go = GameObject::Create("Home");
        auto rect = go->AddComponent<RectTransform>();
        if (parent) rect->SetParent(parent->transform(), false);
        auto icon = GameObject::Create("Icon");
        icon->AddComponent<RectTransform>()->SetParent(go->transform(), false);
        auto button = go->AddComponent<PipkinApp::UI::UIButton>();
        button->m_Corner = corner;
        // Size and padding are percentages of the screen's shorter side: 10 gives 100 pixels and 2
        // gives 20 on this canvas.
        button->m_RelativeSize = 10;
        button->m_RelativePadding = 2;
        // The counter is shared by all buttons of a test, so its checks add up over them.
        button->m_OnClick.Add([this] { ++clicks; });
        return button;
    }
    static Ref<RectTransform> Rect(const Ref<PipkinApp::UI::UIButton>& b) { return b->transform().As<RectTransform>(); }
    Ref<GameObject> canvas;
    int clicks = 0;
};

TEST_F(CornerButtonTest, ItAnchorsInItsCornerByTheShorterSideAndFollowsARotation) {
    using Corner = PipkinApp::UI::UIButton::Corner;
    struct Case {
        Corner corner;
        Vector2 anchor;
    };
    // The centre lies the padding plus half the size from each edge: 20 + 50 = 70 pixels. That is
    // 70 / 2000 = 0.035 of the width and 70 / 1000 = 0.07 of the height, so the top left corner
    // gives 0.035 and 1 - 0.07 = 0.93.
    for (const Case& c : {Case{Corner::TopLeft, {0.035f, 0.93f}}, Case{Corner::TopRight, {0.965f, 0.93f}},
                          Case{Corner::BottomRight, {0.965f, 0.07f}}, Case{Corner::BottomLeft, {0.035f, 0.07f}}}) {
        auto button = MakeButton(canvas, c.corner);
        Frames(1);
        EXPECT_NEAR(Rect(button)->anchorMin().x, c.anchor.x, 1e-5f) << static_cast<int>(c.corner);
        EXPECT_NEAR(Rect(button)->anchorMin().y, c.anchor.y, 1e-5f) << static_cast<int>(c.corner);
        // With both anchors on one point the rect does not stretch with the canvas, and sizeDelta
        // is its plain size in pixels.
        EXPECT_EQ(Rect(button)->anchorMax(), Rect(button)->anchorMin());
        EXPECT_EQ(Rect(button)->sizeDelta(), Vector2(100, 100));
        // The icon is given the size of the button, too.
        EXPECT_EQ(button->transform()->Find("Icon").As<RectTransform>()->sizeDelta(), Vector2(100, 100));
        EXPECT_EQ(Rect(button)->anchoredPosition(), Vector2(0, 0));
        Object::DestroyImmediate(button->gameObject());
    }

    auto button = MakeButton(canvas, Corner::TopLeft);
    Frames(1);
    Screen::SetSize(1500, 1000); // the width alone: no new layout
    Frames(1);
    // A new layout would have moved the anchor to 70 / 1500, about 0.047; the old value shows that
    // only a change of orientation triggers one.
    EXPECT_NEAR(Rect(button)->anchorMin().x, 0.035f, 1e-5f);
    Screen::SetSize(1000, 2000); // turned: portrait
    Frames(1);
    EXPECT_EQ(button->CurrentOrientation(), PipkinApp::UI::UIButton::Orientation::Portrait);
    // The shorter side is still 1000, so the offset stays 70 pixels, but the sides have swapped:
    // 70 / 1000 = 0.07 across and 70 / 2000 = 0.035 down from the top.
    EXPECT_NEAR(Rect(button)->anchorMin().x, 0.07f, 1e-5f);
    EXPECT_NEAR(Rect(button)->anchorMin().y, 1 - 0.035f, 1e-5f);
}

TEST_F(CornerButtonTest, APressClicksAtOnceAndPressesDuringTheBounceAreIgnored) {
    auto button = MakeButton(canvas, PipkinApp::UI::UIButton::Corner::TopRight);
    Frames(1);
    button->Press();
    // The click is raised within Press itself, not when the bounce ends; no frame has run in
    // between.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->IsInAnimation());
    // Three frames of 0.02 seconds end 0.06 seconds into the bounce, while the button is enlarged.
    Frames(3, 0.02);
    EXPECT_GT(button->transform()->localScale().x, 1.0f);
    button->Press();
    EXPECT_EQ(clicks, 1) << "ignored while it bounces";
    // Brings the total to 0.36 seconds, by which the default bounce has to be over. A longer
    // default would need more frames here.
    Frames(15, 0.02);
    EXPECT_FALSE(button->IsInAnimation());
    // The bounce ends at a scale whose z is 0, not 1.
    EXPECT_EQ(button->transform()->localScale(), Vector3(1, 1, 0));
    button->Press();
    EXPECT_EQ(clicks, 2);

    auto still = MakeButton(canvas, PipkinApp::UI::UIButton::Corner::TopLeft);
    // With no duration the button never counts as animating, so nothing holds back the next press.
    still->m_AnimDuration = 0;
    Frames(1);
    for (int i = 0; i < 3; ++i) still->Press();
    // Two clicks from the first button plus three from this one.
    EXPECT_EQ(clicks, 5) << "without a bounce every press clicks";
    still->SetClickable(false);
    still->Press();
    EXPECT_EQ(clicks, 5);
}

TEST_F(CornerButtonTest, OutsideACanvasItWarnsOnceAndKeepsItsLayout) {
    auto button = MakeButton(nullptr, PipkinApp::UI::UIButton::Corner::TopLeft);
    // Anchors that no corner would produce, so any layout done in spite of the missing canvas
    // would be noticed.
    Rect(button)->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Frames(1);
    // Asks for a layout a second time after the frame; the single warning below covers both
    // attempts.
    button->Relayout();
    EXPECT_EQ(CountLogs(LogType::Warning, "UIButton component should be placed inside a canvas"), 1);
    EXPECT_EQ(Rect(button)->anchorMin(), Vector2(0.5f, 0.5f));
    auto silent = GameObject::Create("Silent");
    // Made by hand because MakeButton always adds a click handler, and the missing handler is what
    // this warning is about.
    silent->AddComponent<RectTransform>()->SetParent(canvas->transform(), false);
    silent->AddComponent<PipkinApp::UI::UIButton>();
    Frames(1);
    EXPECT_EQ(CountLogs(LogType::Warning, "The button Silent is not assigned any onClick functionality"), 1);
}

TEST_F(ProjectPiecesTest, PanelsScaleWithTheScreen) {
    Screen::SetSize(1000, 600);
    auto panel = GameObject::Create("Panel")->AddComponent<AutoScalePanel>();
    auto stretch = GameObject::Create("Stretch");
    // The odd z makes it visible that the stretch changes x and y only.
    stretch->transform()->SetLocalScale({1, 1, 3});
    auto stretcher = stretch->AddComponent<AndroidPanelStretch>();
    stretcher->relativeSize = 0.01f;
    Frames(1);
    EXPECT_EQ(panel->transform()->localScale(), Vector3(2, 2, 1));
    // The result follows the screen's height: 0.01 * 600 / 100 = 0.06 here, and 0.01 * 1000 / 100
    // = 0.1 after the resize below.
    EXPECT_NEAR(stretch->transform()->localScale().x, 0.06f, 1e-6f);
    EXPECT_EQ(stretch->transform()->localScale().z, 3.0f);
    Screen::SetSize(500, 1000);
    Frames(1);
    // The panel drops from 2 to 1 when the width halves, though the height has grown; z stays 1 in
    // both cases.
    EXPECT_EQ(panel->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(stretch->transform()->localScale().y, 0.1f, 1e-6f);
}

TEST_F(ProjectPiecesTest, TheHomeButtonHidesWhileTheGameIsDoneAndTheIntroActivatorResetsOnlyWhenAsked) {
    bool done = false;
    // The hook reads the local variable at each call, so flipping it is all the test needs to do
    // before the next frame.
    UIDisabler::GameIsDone() = [&] { return done; };
    auto home = GameObject::Create("HomeButton");
    // The disabler sits on an object of its own. On the button it would be switched off together
    // with it and could not show it again.
    auto disabler = GameObject::Create("Disabler")->AddComponent<UIDisabler>();
    disabler->homeButton = home;
    Frames(1);
    EXPECT_TRUE(home->activeSelf());
    done = true;
    Frames(1);
    EXPECT_FALSE(home->activeSelf());
    done = false;
    Frames(1);
    EXPECT_TRUE(home->activeSelf());

    std::vector<std::string> calls;
    auto& hooks = IntroSceneActivator::Hooks();
    // Every hook writes to the same list, so the order between the groups can be checked as well
    // as the calls.
    hooks.SetIsGoingToProjectNav = [&](bool going) { calls.push_back(going ? "going" : "staying"); };
    hooks.ResetBeforeLeaving = {[&] { calls.push_back("Animation3D"); }};
    hooks.ResetAfterLeaving = {[&] { calls.push_back("MenuScene"); }};
    hooks.DestroyPersistentObjects = {[&] { calls.push_back("destroy"); }};
    // The component acts as soon as it is added, so no frame is needed before the check.
    GameObject::Create("Intro")->AddComponent<IntroSceneActivator>();
    EXPECT_EQ(calls, std::vector<std::string>{"staying"}) << "opened normally, only the flag";

    calls.clear();
    // Set before the component is created, since it is read when the component wakes.
    IntroSceneActivator::ManuelActivate() = true;
    auto controller = GameObject::Create("IntroSceneController");
    // Inactive at first, so that the activator's switching it on can be seen.
    controller->SetActive(false);
    {
        AwakeBatch authored; // as a scene sets its fields before the component wakes
        GameObject::Create("Intro again")->AddComponent<IntroSceneActivator>()->IntroSceneController = controller;
    }
    // The flag is raised first, the resets before and after leaving follow in that order, and the
    // persistent objects are destroyed last.
    EXPECT_EQ(calls, (std::vector<std::string>{"going", "Animation3D", "MenuScene", "destroy"}));
    EXPECT_TRUE(controller->activeSelf());
    // The request is used up by one activation, so the next intro opens normally again.
    EXPECT_FALSE(IntroSceneActivator::ManuelActivate());
}

// Adds nothing to the base class; it serves as both the old and the new scene below.
class PlainSceneController : public VumoNavigation::SceneController {};

TEST_F(ProjectPiecesTest, ThePreviousSceneStaysVisibleUntilTheNewOneComesIn) {
    auto before = GameObject::Create("Before")->AddComponent<PlainSceneController>();
    auto after = GameObject::Create("After")->AddComponent<PlainSceneController>();
    // A scene that has not come in yet is inactive.
    after->gameObject()->SetActive(false);
    auto transition = NotDisablePreviousSceneTransition::Create();
    ASSERT_TRUE(transition);
    EXPECT_EQ(transition->gameObject()->name(), "NotDisablePreviousSceneTransition");
    // Hidden first, so that the calls below show which of them turns it on.
    transition->gameObject()->SetActive(false);

    transition->SetDirection(VumoNavigation::SceneTransition::Directions::Out);
    // The same call is made twice with only the direction changed, so the direction alone accounts
    // for the different outcome.
    transition->OnSceneDidTransitionOut(before, transition);
    EXPECT_FALSE(transition->gameObject()->activeSelf()) << "only as an in-transition";

    transition->SetDirection(VumoNavigation::SceneTransition::Directions::In);
    transition->OnSceneDidTransitionOut(before, transition);
    EXPECT_TRUE(transition->gameObject()->activeSelf());
    EXPECT_TRUE(before->gameObject()->activeSelf()) << "the old scene still shows";
    // This call is handed only the new scene, yet the old one has to go inactive with it. Up to
    // here the old scene stayed on, so there is no gap with neither showing.
    transition->OnSceneWillTransitionIn(after, transition);
    EXPECT_TRUE(after->gameObject()->activeSelf());
    EXPECT_FALSE(before->gameObject()->activeSelf());
}

TEST_F(ShellPiecesTest, TheSceneDirectorWaitsForTheRunningNavigationBeforeMovingToItsScene) {
    StartShell();
    Navigator()->NavigateToContent(Game("Brasko"), false);
    ASSERT_TRUE(WaitFor(State::Content));
    auto scenes = VumoNavigation::SceneNavigator::Instance();
    std::vector<std::string> shown;
    // Subscribed after the game has come in, so the list holds only the scenes that follow.
    scenes->OnSceneDidTransitionIn.Add(
        [&](Ref<VumoNavigation::SceneController> c, Ref<VumoNavigation::SceneTransition>) {
            shown.push_back(c ? c->gameObject()->name() : "-");
        });
    // Another navigation runs (to the home scene) when the director starts.
    ASSERT_TRUE(scenes->TryNavigateToScene(PipkinApp::Project::ProjectInfo::Instance()->MainScene(), nullptr, nullptr,
                                           nullptr, false, false));
    // The director must start while another navigation runs; without this check the test could
    // pass without any waiting.
    ASSERT_TRUE(scenes->IsBusy());
    // The target is static and is set before the director exists, so it is in place when the
    // component starts.
    SceneDirector::TargetScene() = "Intro";
    GameObject::Create("Director")->AddComponent<SceneDirector>();
    // Two arrivals are expected, and the second has to be finished as well, hence the check that
    // the navigator is idle.
    ASSERT_TRUE(FramesUntil([&] { return shown.size() >= 2 && !scenes->IsBusy(); }));
    // "Home" comes first because the running navigation was completed, not replaced. The list
    // records the controller object's name, which is why the target "Intro" appears under the
    // game's controller.
    EXPECT_EQ(shown, (std::vector<std::string>{"Home", "SkinnySceneController Brasko"}));
}

} // namespace
