// Device facts on the desktop (the running system's answers, the defaults where it has none, the
// installed sibling apps from their configured list) and the small platform bindings: sharing
// copies the link to the clipboard and says so, a late answer of an earlier share is ignored, the
// invite link, immersive mode before every scene change, store pages that open nothing from here,
// and the crash-report client that only keeps attributes.
#include "app/bindings/tests/BindingsTestSupport.h"

#include "app/bindings/Backtrace/BacktraceClientFactory.h"
#include "app/bindings/DeviceInfo/DeviceUtil.h"
#include "app/bindings/ImmersiveMode/ImmersiveModeUtil.h"
#include "app/bindings/InternalStore/VumoInternalStoreUtil.h"
#include "app/bindings/ShareInvite/ShareInviteUrlUtil.h"
#include "app/bindings/SocialShare/SocialShareUtil.h"
#include "app/bindings/StoreReview/AppStoreReviewRequest.h"

#include "platform/DeviceFacts.h"
#include "platform/SocialShare.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/testing/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace pipkin::testing;
using VumoDeviceInfo::DeviceUtil;

// A system that answers nothing, or what the test says.
class ScriptedFacts : public platform::vumodeviceinfo::IDeviceFacts {
public:
    std::string manufacturer, language, country;
    std::int64_t memory = -1;
    std::vector<std::string> packages;
    std::string getManufacturer() override { return manufacturer; }
    std::string getBoard() override { return {}; }
    std::string getHardware() override { return {}; }
    std::string getBrand() override { return {}; }
    std::string getArchitecture() override { return {}; }
    std::int64_t totalMemory() override { return memory; }
    std::int64_t availableMemory() override { return memory; }
    std::string isLowMemory() override { return {}; }
    std::string getLanguage() override { return language; }
    std::string getCountry() override { return country; }
    std::string getOSVersion() override { return {}; }
    std::string getTimeZone() override { return {}; }
    std::vector<std::string> installedPackages() override { return packages; }
};

class DeviceTest : public BindingsFixture {
protected:
    void TearDown() override {
        platform::vumodeviceinfo::DeviceFacts::SetImplementation(nullptr);
        BindingsFixture::TearDown();
    }
};

TEST_F(DeviceTest, WhereTheSystemHasNoAnswerTheDefaultsStand) {
    auto facts = std::make_shared<ScriptedFacts>();
    platform::vumodeviceinfo::DeviceFacts::SetImplementation(facts);
    EXPECT_EQ(DeviceUtil::Locale(), "en-CA");
    EXPECT_EQ(DeviceUtil::Manufacturer(), "Unknown");
    EXPECT_EQ(DeviceUtil::Brand(), "Unknown");
    EXPECT_EQ(DeviceUtil::TotalMemory(), -1);
    EXPECT_EQ(DeviceUtil::AvailableMemory(), -1);
    EXPECT_EQ(DeviceUtil::LowMemory(), "false");
    EXPECT_FALSE(DeviceUtil::HasCamera());
    EXPECT_EQ(DeviceUtil::AndroidDeviceArchitecture(), "");

    facts->manufacturer = "Tuxedo";
    facts->language = "de";
    facts->country = "AT";
    facts->memory = 8LL << 30;
    EXPECT_EQ(DeviceUtil::Locale(), "de-AT");
    EXPECT_EQ(DeviceUtil::Manufacturer(), "Tuxedo");
    EXPECT_EQ(DeviceUtil::TotalMemory(), 8LL << 30);
}

TEST_F(DeviceTest, TheRunningSystemAnswersMemoryLocaleAndZone) {
    EXPECT_GT(DeviceUtil::TotalMemory(), 0); // /proc/meminfo
    EXPECT_GT(DeviceUtil::AvailableMemory(), 0);
    EXPECT_LE(DeviceUtil::AvailableMemory(), DeviceUtil::TotalMemory());
    const std::string locale = DeviceUtil::Locale();
    EXPECT_EQ(locale, DeviceUtil::Language() + "-" + DeviceUtil::Region());
    EXPECT_FALSE(DeviceUtil::TimeZone().empty());
    EXPECT_EQ(DeviceUtil::OperatingSystem().empty(), false);
    EXPECT_EQ(DeviceUtil::PlatformFeatures().size(), 5u);
    EXPECT_EQ(DeviceUtil::PlatformFeatures()[4].first, "Has Camera");
    // The installation's id is this app's own random one, never the machine's.
    EXPECT_EQ(DeviceUtil::VendorId(), DeviceUtil::VendorId());
}

TEST_F(DeviceTest, InstalledSiblingAppsComeFromTheConfiguredList) {
    struct Case {
        const char* list;
        std::vector<std::string> withPrefix; // "com.vumovumo."
        std::vector<bool> installed;         // Bramble, Orlanda, Tovana
    };
    const Case cases[] = {
        {"", {}, {false, false, false}},
        {"com.vumovumo.Orlanda.googleplay", {"com.vumovumo.Orlanda.googleplay"}, {false, true, false}},
        {" com.wexoqoro.tovana , com.vumovumo.Bramble.googleplay,,x",
         {"com.vumovumo.Bramble.googleplay"},
         {true, false, true}},
    };
    const std::vector<VumoDeviceInfo::DeviceApp> siblings = {
        {"com.vumovumo.Bramble.googleplay", "Bramble", false, "", ""},
        {"com.vumovumo.Orlanda.googleplay", "Orlanda", false, "", ""},
        {"com.wexoqoro.tovana", "Tovana", false, "", ""},
    };
    for (const auto& c : cases) {
        engine::testing::ScopedEnv env("PIPKIN_INSTALLED_APPS", c.list);
        EXPECT_EQ(DeviceUtil::GetInstalledAppsWithPackageNamePrefix("com.vumovumo."), c.withPrefix) << c.list;
        auto answer = DeviceUtil::CheckAppsAvailability(siblings);
        ASSERT_EQ(answer.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(answer[i].Installed, c.installed[i]) << c.list << " " << i;
        EXPECT_FALSE(siblings[0].Installed); // the caller's list is not changed
    }
}

class SmallBindingsTest : public BindingsFixture {
protected:
    void TearDown() override {
        platform::vumosocialshare::SocialShareUtil::SetImplementation(nullptr);
        if (m_Video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        BindingsFixture::TearDown();
    }
    bool StartVideo() {
        engine::testing::ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
        m_Video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        return m_Video;
    }

private:
    bool m_Video = false;
};

TEST_F(SmallBindingsTest, SharingCopiesTheLinkToTheClipboardAndSaysSo) {
    ASSERT_TRUE(StartVideo()) << SDL_GetError();
    std::vector<bool> answers;
    VumoSocialShare::SocialShareUtil::SocialShare("https://pipkin.test/invite", "Play with me",
                                                  [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "https://pipkin.test/invite");
    SDL_free(clip);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "The link was copied to the clipboard"), 1);
    VumoSocialShare::SocialShareUtil::SocialShare("", "Only a text", {}); // no handler is fine
    clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "Only a text");
    SDL_free(clip);
}

TEST_F(SmallBindingsTest, ALateAnswerOfAnEarlierShareIsIgnored) {
    struct Held : platform::vumosocialshare::ISocialShare {
        std::vector<std::function<void(bool)>> pending;
        void _SocialShare_Share(const std::string&, const std::string&, std::function<void(bool)> done) override {
            pending.push_back(std::move(done));
        }
    };
    auto sheet = std::make_shared<Held>();
    platform::vumosocialshare::SocialShareUtil::SetImplementation(sheet);
    int first = 0, second = 0;
    VumoSocialShare::SocialShareUtil::SocialShare("u1", "t", [&](bool) { ++first; });
    VumoSocialShare::SocialShareUtil::SocialShare("u2", "t", [&](bool) { ++second; });
    ASSERT_EQ(sheet->pending.size(), 2u);
    sheet->pending[0](true);
    sheet->pending[1](true);
    sheet->pending[1](true);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SmallBindingsTest, MockPlatformsLogAndOpenNothing) {
    std::string link = "unset";
    VumoShareInvite::ShareInviteUrlUtil::GenerateShareInviteUrl("parents", "spring", "",
                                                                [&](const std::string& l) { link = l; });
    EXPECT_EQ(link, VumoShareInvite::ShareInviteUrlMockPlatform::PlaceholderLink);
    EXPECT_EQ(
        CountLogs(engine::LogType::Log, "GenerateShareInviteUrl Mock Platform\nChannel: parents\nCampaign: spring"), 1);
    VumoInternalStore::VumoInternalStoreUtil::OpenAppInStore(0, "https://store.test/app");
    EXPECT_EQ(CountLogs(engine::LogType::Log, "store page https://store.test/app (not opened here)"), 1);
    VumoStoreReview::AppStoreReviewRequest::RequestReview();
    VumoSearchAds::SearchAdUtil::InitializeAppleSearchAd();
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Mock Platform"), 4);
}

TEST_F(SmallBindingsTest, ImmersiveModeIsAppliedBeforeEverySceneChange) {
    auto navigator = VumoNavigation::SceneNavigator::Instance();
    VumoImmersiveMode::ImmersiveModeUtil::RegisterWithSceneNavigator();
    VumoImmersiveMode::ImmersiveModeUtil::RegisterWithSceneNavigator(); // once, however often
    navigator->OnWillNavigateToScene.Invoke(nullptr);
    navigator->OnWillNavigateToScene.Invoke(nullptr);
    EXPECT_EQ(VumoImmersiveMode::ImmersiveModeUtil::ActivationCount(), 2);
}

TEST_F(SmallBindingsTest, TheCrashReportClientOnlyKeepsAttributesAndGetsItsEnvironmentLate) {
    auto& factory = VumoBacktrace::BacktraceClientFactory::Instance();
    VumoBacktrace::AddDefaultAttributes::RuntimeInitialize(); // before the client exists
    EXPECT_EQ(factory.Client(), nullptr);
    factory.Initialize();
    ASSERT_NE(factory.Client(), nullptr);
    EXPECT_EQ(factory.Client()->Get("environment"), "Production");
    EXPECT_EQ(factory.Client()->Get("never"), "");
    (*factory.Client())["environment"] = "Test";
    EXPECT_EQ(factory.Client()->Get("environment"), "Test");
    factory.Initialize(); // a new empty client
    EXPECT_EQ(factory.Client()->Get("environment"), "");
}

} // namespace
