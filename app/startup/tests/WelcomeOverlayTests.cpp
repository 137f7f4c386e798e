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
#include "engine/ui/Text.h"
#include "framework/presentation/tests/RenderTestSupport.h"

using namespace engine;
using namespace PipkinApp;
using namespace pipkin_test;

namespace {

class WelcomeOverlayTest : public RenderTest {
protected:
    void Start(const char* language) {
        engine::testing::ScopedEnv lang("LANGUAGE", language);
        Input::Install();
        VumoLocalization::LocaleProvider::Init();
        VumoLocalization::LocalizationUtil::Initialize();
        RegisterNavigationDemo();
        SceneManager::LoadScene(kNavigationDemoMeadowScene);
        Frames(1);
    }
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
    EXPECT_TRUE(FramesUntil([&] { return pip->loaded() && cat->loaded(); })) << pip->error() << cat->error();
    EXPECT_EQ(pip->Guid, kPipkinPipGuid);
    EXPECT_EQ(cat->Guid, kPumpkinMeshGuid);
}

TEST_F(WelcomeOverlayTest, GreetingIsGermanWithAGermanDesktop) {
    Start("de");
    EXPECT_EQ(Greeting(), "Hallo! Lass uns spielen!");
}

TEST_F(WelcomeOverlayTest, GreetingTakesTheFirstPreferredLanguageThatHasIt) {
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
    Frames(170); // under three seconds of holding
    EXPECT_FALSE(panel->activeSelf());
    Frames(20);
    ASSERT_TRUE(panel->activeSelf());
    auto text = panel->transform()->Find("VersionText")->gameObject()->GetComponent<Text>();
    EXPECT_NE(text->text().find("1.0"), std::string::npos) << text->text();
    for (int finger = 0; finger < 3; ++finger)
        Input::InjectTouch(finger, TouchPhase::Ended, {300.0f + finger * 40.0f, 300.0f});
    Frames(9 * 60);
    EXPECT_TRUE(panel->activeSelf());
    Frames(2 * 60);
    EXPECT_FALSE(panel->activeSelf());
}

} // namespace
