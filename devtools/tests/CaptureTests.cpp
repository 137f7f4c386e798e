// The capture of localized screens on real GL: each "view" paints the screen a colour of its
// own, and the runs write real PNGs (read back to check what they show) and the CSV index.
#include "DevToolsFixture.h"

#include "devtools/StoreLocalizationViewController.h"

#include "framework/core/Localization/Language.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/ScreenCapture.h"
#include "engine/testing/ImageCompare.h"
#include "engine/testing/SdlEvents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/tests/UIRenderFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace VumoStore::Dev;
using namespace engine;
namespace fs = std::filesystem;

namespace {

// Stands in for the app around the controller: the host callbacks record what they are asked for,
// and one image filling the window takes the colour of the current view. Tests can then check both
// the calls made and the pixels written.
class CaptureTest : public engine::testing::UIRenderFixture {
protected:
    Ref<Image> screen;
    std::vector<std::string> shown;
    std::vector<std::string> languageLog;
    std::string language = "en";
    // Read when a picture is taken, so a test can set it before or after calling Host.
    bool failCapture = false;
    std::vector<int> pagesShown;
    fs::path root;

    void SetUp() override {
        UIRenderFixture::SetUp();
        // Only printing is turned off; the tests still count log lines. TearDown turns it on again
        // for the tests that follow.
        Debug::SetPrintEnabled(false);
        OpenWindow(64, 48);
        auto canvas = MakeCanvas();
        // The image has the size of the window, so a pixel anywhere in a capture tells which view
        // was showing.
        screen = MakeRect("screen", canvas, Vector2(0), Vector2(64, 48))->AddComponent<Image>();
        root = engine::Paths::persistentDataPath() / "captures";
    }
    void TearDown() override {
        Debug::SetPrintEnabled(true);
        UIRenderFixture::TearDown();
    }
    static Color ColourOf(const std::string& view) {
        if (view == "Views.Red") return Color(1, 0, 0, 1);
        if (view == "Views.Green") return Color(0, 1, 0, 1);
        // Any name other than the two above is blue, which covers Views.Blue.
        return Color(0, 0, 1, 1);
    }
    // The callbacks capture the fixture, so a controller given this host must not outlive the
    // test. The controllers here are locals of the test bodies.
    CaptureHost Host() {
        CaptureHost host;
        host.showView = [this](const std::string& view) {
            shown.push_back(view);
            screen->SetColor(ColourOf(view));
            return true;
        };
        host.setLanguage = [this](const std::string& l) {
            language = l;
            languageLog.push_back(l);
        };
        host.currentLanguage = [this] { return language; };
        host.captureScreen = [this](const fs::path& png) {
            // On a simulated failure the capture call is skipped, so no file appears and the host
            // reports false.
            return !failCapture && ScreenCapture::CaptureScreenshot(png.string());
        };
        // Three pages, numbered 0 to 2; the wrapping cases of the key test depend on this count.
        host.pageCount = [] { return 3; };
        host.showPage = [this](int page) { pagesShown.push_back(page); };
        return host;
    }
    // A key pressed and let go, a frame each.
    void Press(SDL_Keycode key) {
        Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, key));
        Frames(1);
        Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, key));
        Frames(1);
    }
    // Runs frames until the run ends; returns whether it reported completion.
    std::optional<bool> RunToEnd(StoreLocalizationViewController& c, AutoPlayConfig config) {
        // Stays empty when the run has not reported within 2000 frames. An empty optional equals
        // neither true nor false, so a run that hangs fails the comparisons made with either.
        std::optional<bool> result;
        c.StartAutomatedCapture(config, [&](bool completed) { result = completed; });
        for (int i = 0; i < 2000 && !result; ++i) Frames(1);
        return result;
    }
    static Color32 CentreOf(const fs::path& png) {
        engine::testing::Image image;
        // Transparent black stands for a file that cannot be loaded. No view colour equals it,
        // since they are all opaque.
        if (!engine::testing::LoadPng(png, image)) return Color32(0, 0, 0, 0);
        // Row 24 is the middle of the 48 pixel high window.
        const uint8_t* p = image.At(image.width / 2, 24);
        return Color32(p[0], p[1], p[2], p[3]);
    }
};

TEST_F(CaptureTest, ARunPicturesEveryViewInEveryLanguageAndCopiesThemPerViewAndPlatform) {
    StoreLocalizationViewController c({"Views.Red", "Views.Green"}, Host());
    c.OutputRoot = root;
    int completions = 0;
    c.OnAutomatedCaptureComplete.push_back([&](auto&) { ++completions; });
    AutoPlayConfig config;
    config.Restart = true;
    config.DelaySeconds = 0.1f;
    config.IncludeAllLanguages = true;
    config.CaptureScreenshots = true;
    ASSERT_EQ(RunToEnd(c, config), true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(c.ScreenshotsWritten(), 18);
    EXPECT_EQ(c.LastOutputFilePath(), root.string()) << "the folder is taken as given";
    EXPECT_EQ(languageLog.back(), "en") << "the language in force before the run comes back";
    for (const std::string& lang : c.Languages()) {
        // The same picture is filed by language and by view, and the file name leads with
        // whichever names the folder: Languages/en/en-Red.png against
        // StoreLocalizationView/Red/Red-en.png. The part of the view name before the dot is
        // dropped.
        fs::path red = root / "Languages" / lang / (lang + "-Red.png");
        ASSERT_TRUE(fs::exists(red)) << red;
        EXPECT_EQ(CentreOf(red), Color32(255, 0, 0, 255)) << red;
        EXPECT_EQ(CentreOf(root / "Languages" / lang / (lang + "-Green.png")), Color32(0, 255, 0, 255)) << lang;
        EXPECT_TRUE(fs::exists(root / "StoreLocalizationView" / "Red" / ("Red-" + lang + ".png")));
        EXPECT_TRUE(fs::exists(root / "Platforms" / "GooglePlay" / ("Green-" + lang + ".png")));
    }
}

TEST_F(CaptureTest, CapturingFollowsTheConfigurationAndFailureIsNotReportedAsDone) {
    // Without capturing, a run completes and writes nothing. With a failing capture it reports
    // false and the completion event stays silent. Only a working capture gives completion and
    // files together.
    struct Case {
        bool capture, fail;
        bool completed;
        bool filesWritten;
    } cases[] = {{false, false, true, false}, {true, true, false, false}, {true, false, true, true}};
    for (const Case& k : cases) {
        // Files and the stored output path outlast a controller, so both are cleared; otherwise a
        // case could pass or fail on what an earlier one left.
        fs::remove_all(root);
        engine::PlayerPrefs::DeleteKey(StoreLocalizationViewController::LastOutputFilePathKey);
        failCapture = k.fail;
        StoreLocalizationViewController c({"Views.Blue"}, Host());
        c.OutputRoot = root;
        int completions = 0;
        c.OnAutomatedCaptureComplete.push_back([&](auto&) { ++completions; });
        AutoPlayConfig config;
        config.CaptureScreenshots = k.capture;
        EXPECT_EQ(RunToEnd(c, config), k.completed) << k.capture << k.fail;
        EXPECT_EQ(completions, k.completed ? 1 : 0);
        EXPECT_EQ(fs::exists(root / "Languages" / "en" / "en-Blue.png"), k.filesWritten) << k.capture << k.fail;
        EXPECT_EQ(c.LastOutputFilePath().empty(), !k.filesWritten) << "only a folder that was written is reported";
        EXPECT_EQ(c.IsCapturingScreens(), k.capture) << "the caller's choice stays visible";
    }
}

TEST_F(CaptureTest, ViewOrderFollowsRestartAndTheStoredIndexAndRepeatsAreCounted) {
    // Views.Red appears twice on purpose: the log must number its uses 1/2 and 2/2, and the run
    // must show it both times.
    std::vector<std::string> views{"Views.Red", "Views.Green", "Views.Red"};
    {
        StoreLocalizationViewController c(views, Host());
        AutoPlayConfig config;
        config.Restart = true;
        ASSERT_TRUE(RunToEnd(c, config));
        EXPECT_EQ(shown, views);
        EXPECT_EQ(CountLogs(LogType::Log, "View type Red is used 2 times; Views.Red is 1/2"), 1);
        EXPECT_EQ(CountLogs(LogType::Log, "View type Red is used 2 times; Views.Red is 2/2"), 1);
    }
    // The fixture records across controllers, so the first run's views have to go before the
    // second is compared.
    shown.clear();
    StoreLocalizationViewController c(views, Host());
    // The stored index counts as already seen. From 0 the run takes 1, 2 and then wraps to 0,
    // which reads Green, Red, Red.
    c.SetIndex(0);
    ASSERT_TRUE(RunToEnd(c, AutoPlayConfig{}));
    EXPECT_EQ(shown, (std::vector<std::string>{"Views.Green", "Views.Red", "Views.Red"}))
        << "without restart the run goes on from the stored index";
    // With no views there is no valid index, and -1 says so.
    StoreLocalizationViewController none({}, Host());
    EXPECT_EQ(none.Index(), -1);
}

TEST_F(CaptureTest, TheCsvIndexStartsWithItsHeaderAndListsEachImage) {
    StoreLocalizationViewController c({"Views.Red", "Views.Green"}, Host());
    c.CaptureOutputType = StoreLocalizationViewController::CaptureOutputTypes::CSVCapture;
    c.OutputRoot = root;
    AutoPlayConfig config;
    config.Restart = true;
    config.CaptureScreenshots = true;
    ASSERT_EQ(RunToEnd(c, config), true);
    // Binary mode keeps line ends as written, so the comparison is of exact bytes. The GUID column
    // is empty in each row, and no newline follows the last one.
    std::ifstream in(root / "CSVViewScreens.csv", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "GUID, Name, Image\n"
                          ",Red,<img src=\"_Red.png\" alt=\"_Red.png\" height=\"300\">\n"
                          ",Green,<img src=\"_Green.png\" alt=\"_Green.png\" height=\"300\">");
    EXPECT_EQ(CentreOf(root / "_Green.png"), Color32(0, 255, 0, 255));
}

TEST_F(CaptureTest, KeysStepTheViewsPagesAndLanguagesOnlyWhileSwitchedOn) {
    std::vector<std::string> views{"Views.Red", "Views.Green", "Views.Blue"};
    std::vector<std::string> languages;
    for (const auto& language : VumoLocalization::Language::DefaultLanguages())
        languages.push_back(language.Identifier());
    // Pressing period twice must land on index 2, so fewer than three languages would make that
    // case wrap.
    ASSERT_GE(languages.size(), 3u);
    // Each case starts at view, page and language 0 and lists where the keys should lead. Three
    // presses of up go 1, 2, 0 through the three pages, and left from view 0 gives view 2. Up then
    // right ends on page 0, because changing the view resets the page.
    struct Case {
        const char* what;
        std::vector<SDL_Keycode> keys;
        bool enabled;
        int index, page;
        std::size_t language;
    } cases[] = {
        {"right", {SDLK_RIGHT}, true, 1, 0, 0},
        {"left wraps to the last view", {SDLK_LEFT}, true, 2, 0, 0},
        {"up wraps after the last page", {SDLK_UP, SDLK_UP, SDLK_UP}, true, 0, 0, 0},
        {"down wraps to the last page", {SDLK_DOWN}, true, 0, 2, 0},
        {"a new view starts at its first page", {SDLK_UP, SDLK_RIGHT}, true, 1, 0, 0},
        {"period", {SDLK_PERIOD, SDLK_PERIOD}, true, 0, 0, 2},
        {"comma wraps to the last language", {SDLK_COMMA}, true, 0, 0, languages.size() - 1},
        {"switched off", {SDLK_RIGHT, SDLK_UP, SDLK_PERIOD}, false, 0, 0, 0},
    };
    for (const Case& k : cases) {
        // The view index and the language choice are kept in the player preferences. They are
        // cleared before the controller is made, so that each case starts from zero.
        engine::PlayerPrefs::DeleteKey(StoreLocalizationViewController::IndexKey);
        VumoLocalization::LocaleProvider::ClearPlayerPrefs();
        shown.clear();
        pagesShown.clear();
        languageLog.clear();
        // Set before the controller exists, since its language index is expected to follow the
        // language in force.
        language = languages[0];
        StoreLocalizationViewController c(views, Host());
        c.SetEnabled(k.enabled);
        for (SDL_Keycode key : k.keys) Press(key);
        EXPECT_EQ(c.Index(), k.index) << k.what;
        EXPECT_EQ(c.CurrentPage(), k.page) << k.what;
        EXPECT_EQ(c.CurrentLanguageIndex(), static_cast<int>(k.language)) << k.what;
        // A result of 0 may mean that the callback was never called, and back() on an empty vector
        // is undefined. The recorded calls are therefore compared only when the value has moved;
        // the two checks below follow the same rule.
        if (k.index != 0) {
            EXPECT_EQ(shown.back(), views[static_cast<std::size_t>(k.index)]) << k.what;
        }
        if (k.page != 0) {
            EXPECT_EQ(pagesShown.back(), k.page) << k.what;
        }
        if (k.language != 0) {
            EXPECT_EQ(languageLog.back(), languages[k.language]) << k.what;
            EXPECT_EQ(VumoLocalization::LocaleProvider::ReadFromPlayerPrefs().preferredLanguageIdentifiers,
                      std::vector<std::string>{languages[k.language]})
                << k.what << ": the language is kept as the stored choice";
        }
        if (!k.enabled) {
            EXPECT_TRUE(shown.empty() && pagesShown.empty() && languageLog.empty()) << k.what;
        }
    }
    // A language other than the first shows that the index is looked up and does not just start at
    // 0.
    language = "ja";
    StoreLocalizationViewController c(views, Host());
    EXPECT_EQ(languages[static_cast<std::size_t>(c.CurrentLanguageIndex())], "ja")
        << "the keys start from the language in force";
}

TEST_F(CaptureTest, EscapeStopsARunAndShowsTheWindowThenHidesItAndACapturingRunIgnoresTheSteps) {
    StoreLocalizationViewController c({"Views.Red", "Views.Green"}, Host());
    c.OutputRoot = root;
    c.SetEnabled(true);
    AutoPlayConfig config;
    // The long delay keeps the run on its first view while the keys are pressed.
    config.DelaySeconds = 100;
    config.CaptureScreenshots = true;
    c.StartAutomatedCapture(config);
    // Space and right would otherwise toggle the window and step the view. Here both must be
    // ignored, leaving the window enabled and the index at 0.
    Press(SDLK_SPACE);
    Press(SDLK_RIGHT);
    EXPECT_TRUE(c.IsGuiEnabled()) << "a capturing run takes no step keys";
    EXPECT_EQ(c.Index(), 0);
    EXPECT_FALSE(c.IsGuiVisible()) << "the window hides while a run is under way";
    // Escape works in two steps: the first press ends the run, which brings the window back, and
    // the second hides the window. Space then shows it again.
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(c.IsCycling());
    EXPECT_TRUE(c.IsGuiVisible());
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(c.IsGuiEnabled());
    Press(SDLK_SPACE);
    EXPECT_TRUE(c.IsGuiEnabled());
}

TEST_F(CaptureTest, TheWindowKeepsItsTouchesAndTheScreensAnswerNoneUntilSwitchedOff) {
    auto dispatcher = VumoTouch::TouchDispatcher::Instance();
    // Counts the touches that get past the window to the app. The dispatcher is given its address,
    // so it is removed at the end, before this local goes.
    devtools_testing::TouchRecorder app;
    dispatcher->Add(&app, 0, true);
    engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_TRUE(events->enabled());
    // Takes y from the top as WindowRect does and flips it for the input, so 10 from the top is
    // injected as 38. It returns whether the recorder saw a new touch begin, and ends the touch so
    // that the next tap starts afresh.
    auto tapAt = [&](float x, float yFromTop) {
        int before = app.began;
        Input::InjectTouch(1, TouchPhase::Began, Vector2(x, 48 - yFromTop));
        Frames(1);
        Input::InjectTouch(1, TouchPhase::Ended, Vector2(x, 48 - yFromTop));
        Frames(1);
        return app.began > before;
    };
    {
        StoreLocalizationViewController c({"Views.Red"}, Host());
        // Covers x 0 to 32 and y 0 to 20 from the top, so the tap at (10, 10) is inside and the
        // one at (50, 40) is outside.
        c.WindowRect = engine::Rect(0, 0, 32, 20);
        EXPECT_TRUE(tapAt(10, 10)) << "switched off, the window keeps nothing";
        c.SetEnabled(true);
        EXPECT_FALSE(events->enabled()) << "the screens under review answer no touch";
        EXPECT_FALSE(tapAt(10, 10)) << "a touch on the window stays there";
        EXPECT_TRUE(tapAt(50, 40)) << "a touch beside the window reaches the app";
        Press(SDLK_SPACE);
        EXPECT_TRUE(tapAt(10, 10)) << "a hidden window keeps nothing";
        c.SetEnabled(false);
        EXPECT_TRUE(events->enabled());
        // Switched on again so that the controller is destroyed while it holds the event system
        // off; the check after the block then tests what its destruction does.
        c.SetEnabled(true);
    }
    EXPECT_TRUE(events->enabled()) << "a controller that goes gives the event system back";
    dispatcher->Remove(&app);
}

TEST_F(CaptureTest, TheCommandLineMarkerIsAChildOfTheControllersObject) {
    StoreLocalizationViewController c({"Views.Red"}, Host());
    EXPECT_FALSE(c.IsCommandLineCapture());
    // The flag is visible in the scene as a child object found by its path, so setting and
    // clearing it must make and remove that object.
    c.SetIsCommandLineCapture(true);
    EXPECT_TRUE(c.IsCommandLineCapture());
    EXPECT_TRUE(engine::GameObject::Find("StoreLocalizationViewController/DoCommandLineAutomation"));
    c.SetIsCommandLineCapture(false);
    EXPECT_FALSE(c.IsCommandLineCapture());
    EXPECT_FALSE(engine::GameObject::Find("StoreLocalizationViewController/DoCommandLineAutomation"));
}

} // namespace
