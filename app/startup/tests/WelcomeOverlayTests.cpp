// The first scene's overlay on the real content: the pip and the cat come from their bundle by
// GUID, the greeting follows the desktop's language, and three fingers held for three seconds
// show the version line, which hides again ten seconds later.
#include "app/startup/NavigationDemo.h"
#include "app/startup/WelcomeOverlay.h"
#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Localization/LocalizationSettings.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Platform/PlatformSettingsMultiplexer.h"
#include "framework/core/Platform/PlatformVariantUtil.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/presentation/tests/RenderTestSupport.h"

using namespace engine;
using namespace PipkinApp;
using namespace pipkin_test;

namespace {

// Runs the first scene's overlay with real frames and checks what it loads, says and shows. Each
// test calls Start with a language list, which sets up input and localization before the meadow
// scene loads, then looks objects up by name or type and advances time with Frames. Waits are
// counted in frames at 60 to the second, so 9 * 60 stands for nine seconds. Touches are injected
// straight into Input, and a finger stays down until its Ended phase is sent.
class WelcomeOverlayTest : public RenderTest {
protected:
    // The language variable is scoped to this call, so the locale setup, the scene load and the
    // first frame must all happen before it returns. The one frame at the end lets the scene come
    // up before a test looks for its objects.
    void Start(const char* language) {
        engine::testing::ScopedEnv lang("LANGUAGE", language);
        Input::Install();
        VumoLocalization::LocaleProvider::Init();
        VumoLocalization::LocalizationUtil::Initialize();
        RegisterNavigationDemo();
        SceneManager::LoadScene(kNavigationDemoMeadowScene);
        Frames(1);
    }
    // A missing object gives "(none)", so a comparison fails with readable text instead of
    // dereferencing null.
    std::string Greeting() {
        auto go = GameObject::Find("Greeting");
        return go ? go->GetComponent<Text>()->text() : std::string("(none)");
    }
};

TEST_F(WelcomeOverlayTest, PipAndCatLoadFromTheirBundleByGuid) {
    Start("en");
    auto pip = Object::FindObjectOfType<BundleSprite>();
    auto cat = Object::FindObjectOfType<BundleMesh>();
    ASSERT_TRUE(pip && cat);
    // Loading may take several frames, so this polls until both are loaded; if the wait runs out,
    // both error texts are printed.
    EXPECT_TRUE(FramesUntil([&] { return pip->loaded() && cat->loaded(); })) << pip->error() << cat->error();
    EXPECT_EQ(pip->Guid, kPipkinPipGuid);
    EXPECT_EQ(cat->Guid, kPumpkinMeshGuid);
}

TEST_F(WelcomeOverlayTest, GreetingIsGermanWithAGermanDesktop) {
    Start("de");
    EXPECT_EQ(Greeting(), "Hallo! Lass uns spielen!");
}

TEST_F(WelcomeOverlayTest, GreetingTakesTheFirstPreferredLanguageThatHasIt) {
    // The list is in order of preference: "xx" has no greeting, so "fr" wins although "en" would
    // match too. The expected text has no-break spaces before the French punctuation.
    Start("xx:fr:en");
    EXPECT_EQ(Greeting(), "Bonjour\u00a0! On joue\u00a0?");
}

TEST_F(WelcomeOverlayTest, ThreeFingersHeldShowTheVersionForTenSeconds) {
    Start("en");
    auto panel = GameObject::Find("VersionCanvas")->transform()->Find("VersionPanel")->gameObject();
    EXPECT_FALSE(panel->activeSelf());
    for (int finger = 0; finger < 3; ++finger)
        Input::InjectTouch(finger, TouchPhase::Began, {300.0f + finger * 40.0f, 300.0f});
    Frames(1);
    // With the frame before it this makes 171 frames, about 2.85 seconds; the next 20 bring the
    // hold to 191, past the three-second mark.
    Frames(170); // under three seconds of holding
    EXPECT_FALSE(panel->activeSelf());
    Frames(20);
    ASSERT_TRUE(panel->activeSelf());
    auto text = panel->transform()->Find("VersionText")->gameObject()->GetComponent<Text>();
    EXPECT_NE(text->text().find("1.0"), std::string::npos) << text->text();
    for (int finger = 0; finger < 3; ++finger)
        Input::InjectTouch(finger, TouchPhase::Ended, {300.0f + finger * 40.0f, 300.0f});
    // Counted from the lift: still shown after 540 frames, hidden by 660, which brackets the ten
    // seconds.
    Frames(9 * 60);
    EXPECT_TRUE(panel->activeSelf());
    Frames(2 * 60);
    EXPECT_FALSE(panel->activeSelf());
}

// The version line shows whole at the top of the screen, below a phone's notch when there is one.
TEST_F(WelcomeOverlayTest, TheVersionLineIsWhollyOnScreenBelowTheNotch) {
    struct Case {
        int width, height;
        bool phone;
    };
    const Case cases[] = {{1136, 640, false}, {1136, 640, true}, {640, 1136, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.phone ? " phone" : ""));
        window->SetSize(c.width, c.height);
        Screen::SetSimulatePhoneSafeArea(c.phone);
        // Only the first case loads the scene; the later ones resize the window under the same
        // overlay, so its layout has to follow the change.
        if (!GameObject::Find("VersionCanvas")) Start("en");
        auto panel = GameObject::Find("VersionCanvas")->transform()->Find("VersionPanel")->gameObject();
        for (int finger = 0; finger < 3; ++finger)
            Input::InjectTouch(finger, TouchPhase::Began, {300.0f + finger * 40.0f, 300.0f});
        Frames(200);
        ASSERT_TRUE(panel->activeSelf());
        const float top = Screen::safeArea().yMax();
        for (const char* name : {"VersionPanel", "VersionPanel/VersionText"}) {
            auto rect = GameObject::Find("VersionCanvas")->transform()->Find(name).As<RectTransform>();
            auto box = rect->GetWorldCorners();
            // Corners run from the lower left clockwise, so box[1] is the top edge and box[0] the
            // bottom. With a safe area ending at 640, the line spans 596 to 640.
            EXPECT_NEAR(box[1].y, top, 0.5f) << name << " starts at the top of the safe area";
            EXPECT_NEAR(box[0].y, top - 44.0f, 0.5f) << name << " is the panel's height";
        }
        for (int finger = 0; finger < 3; ++finger)
            Input::InjectTouch(finger, TouchPhase::Ended, {300.0f + finger * 40.0f, 300.0f});
        // Eleven seconds outlast the display, so the next case starts hidden and its check can't
        // pass on this showing.
        Frames(11 * 60);
        ASSERT_FALSE(panel->activeSelf());
    }
    Screen::SetSimulatePhoneSafeArea(false);
}

} // namespace
