// The family apps' page in the running app, driven by scripted fingers: the scroll rests on the
// whole part the finger let go over (easing there once the fling has slowed, then locked until
// the next touch), and a finger or the mouse that comes down while it eases moves the page at
// once; the back button (finger or mouse) and the back key return to the title, the key closing
// an app's info first when it is open; the family's apps show their states (this app first,
// playing it goes back to the title), a download and the web link open only past the grown-up
// gate, an app this platform lacks opens the info popup; the banner film replaces its still once
// it plays; leaving reports the time spent.
#include "app/bindings/Config/ServicesConfig.h"
#include "app/bindings/tests/BindingsTestSupport.h"
#include "app/promotion/DownloadedBundleSubsApp.h"
#include "app/promotion/FamilyAppLists.h"
#include "app/promotion/InfoPopupView.h"
#include "app/promotion/ProductPromoController.h"
#include "app/promotion/ProductPromoPageComponents.h"
#include "app/promotion/ProductPromoScroll.h"
#include "app/promotion/ProductPromoVideoPlayer.h"
#include "app/promotion/PromotionScenes.h"
#include "app/startup/FlowScenes.h"
#include "app/startup/StartupScenes.h"
#include "app/startup/tests/ShellTestReset.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/StorePrefs.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Scenes/SceneMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/tests/RenderTestSupport.h"
#include "framework/presentation/tests/SdlEvents.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/SdlEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "platform/DeviceInfo.h"
#include "platform/UrlOpener.h"

#include <fstream>
#include <functional>
#include <string>

using namespace engine;
using namespace VumoProductPromo;
using VumoNavigation::SceneNavigator;
using VumoStore::StoreBundlesAppName;

namespace {

class FamilyAppsPageTest : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(1280, 720);
        platform::UrlOpener::ClearRequestedUrls();
        platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({});
        tracker = std::make_shared<pipkin::testing::RecordingTracker>();
        VumoCore::Analytics::AnalyticsService::RegisterTracker(tracker);
    }
    void TearDown() override {
        RenderTest::TearDown();
        PipkinApp::Bindings::ServicesConfig::SetCurrentForTesting({});
        platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({});
        pipkin_test::ResetShellForTesting();
    }
    static std::string Current() {
        auto n = SceneNavigator::ExistingInstance();
        if (!n || !n->IsReady()) return {};
        try {
            return VumoCore::Scenes::SceneMap::GetAssetPath(n->CurrentScene().Guid());
        } catch (const std::exception&) {
            return {};
        }
    }
    // From the first scene to the title, then through its promotion button to the page
    // (`onTitle` runs once the title shows).
    void OpenPage(const std::function<void()>& onTitle = nullptr) {
        pipkin_test::StartAppForTesting();
        OpenPageFromTheTitle(onTitle);
    }
    void OpenPageFromTheTitle(const std::function<void()>& onTitle = nullptr) {
        ASSERT_TRUE(FramesUntil([] { return Current() == PipkinApp::kTitleScene; }, 30.0));
        if (onTitle) onTitle();
        auto title = Object::FindObjectOfType<PipkinBundle::Scenes::TitleSceneController>();
        ASSERT_TRUE(title && title->m_ProductPromoController);
        auto promo = title->m_ProductPromoController;
        ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(promo->CurrentProductPromoButton); }, 10.0));
        promo->DispatchOpenAction();
        ASSERT_TRUE(FramesUntil([] { return Current() == kFamilyAppsPromotionScene; }, 10.0));
        page = Object::FindObjectOfType<ProductPromoSceneController>();
        ASSERT_TRUE(page);
        camera = page->GetComponentInChildren<Camera>();
        scroll = page->GetComponentInChildren<ScrollRect>();
        ASSERT_TRUE(camera && scroll && scroll->content());
        Frames(30); // the fade in ends
    }
    float ContentY() const { return scroll->content()->anchoredPosition().y; }
    // The SDL window pixel (top left) of a transform of the page.
    Vector2 PixelOf(const Ref<Transform>& t) {
        Vector3 p = camera->WorldToScreenPoint(t->position());
        return {p.x, static_cast<float>(Screen::height()) - p.y};
    }
    // A finger event at a window pixel (SDL's finger positions are fractions of the screen).
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        Input::ProcessEvent(pipkin_test::Finger(type, finger, x * pipkin_test::kScreenW / Screen::width(),
                                                y * pipkin_test::kScreenH / Screen::height()));
    }
    void Tap(const Ref<Transform>& t, SDL_FingerID finger = 4) {
        ASSERT_TRUE(t && t->gameObject()->activeInHierarchy());
        const Vector2 at = PixelOf(t);
        Finger(SDL_FINGERDOWN, finger, at.x, at.y);
        Frames(2);
        Finger(SDL_FINGERUP, finger, at.x, at.y);
        Frames(2);
    }
    // The pointer a child holds instead: a finger, or the mouse with its left button (window
    // pixels, top left).
    enum class Pointer { Finger, Mouse };
    static const char* Name(Pointer p) { return p == Pointer::Finger ? "finger" : "mouse"; }
    static void Press(Pointer p, Uint32 type, float x, float y) {
        if (p == Pointer::Finger) {
            Finger(type, 5, x, y);
            return;
        }
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        Input::ProcessEvent(pipkin_test::MouseMove(px, py));
        if (type == SDL_FINGERDOWN) Input::ProcessEvent(pipkin_test::MouseDown(px, py));
        if (type == SDL_FINGERUP) Input::ProcessEvent(pipkin_test::MouseUp(px, py));
    }
    void BackKey() {
        Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
        Frames(1);
        Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
        Frames(1);
    }
    // A slow drag by `up` pixels (the page moves with the finger), held still before lifting. It
    // waits for a snap still running (every lift, a tap's too, lets the page come to rest), so
    // that each drag starts from a part at rest.
    void Drag(float up) {
        auto focus = page->GetComponentInChildren<ProductPromoFocusTouchAreaObserver>();
        EXPECT_TRUE(FramesUntil([&] { return !focus->RecenterToFocusPointCoroutine.IsRunning(); }, 5.0));
        const float x = 1100, from = up > 0 ? 600.0f : 120.0f;
        Finger(SDL_FINGERDOWN, 6, x, from);
        Frames(1);
        EXPECT_TRUE(scroll->vertical()) << "a finger down frees the scroll";
        for (int step = 1; step <= 25; ++step) {
            Finger(SDL_FINGERMOTION, 6, x, from - up * step / 25.0f);
            Frames(1);
        }
        Frames(30);
        Finger(SDL_FINGERUP, 6, x, from - up);
        Frames(1);
    }
    Ref<DownloadedBundleSubsApp> Entry(StoreBundlesAppName app) {
        for (auto& e : page->GetComponentsInChildren<DownloadedBundleSubsApp>())
            if (e->m_AppName == app) return e;
        ADD_FAILURE() << "no entry for " << VumoStore::ToString(app);
        return nullptr;
    }
    static Ref<Transform> ShownToggle(const Ref<DownloadedBundleSubsApp>& entry) {
        auto state = static_cast<size_t>(entry->ProductStateResolver()->CurrentState);
        return entry->m_ProductPromoHampraToggleData.at(state).m_ToggleObject->transform();
    }
    // The configuration as built, with this app's family changed before the page reads it.
    static void UseAppsOnlyOnTheOtherPlatform(StoreBundlesAppName app) {
        std::ifstream file(std::string(PIPKIN_SOURCE_DIR) +
                           "/content/Assets/Framework/VumoStore/Resources/VumoStore/StorePrefs_Persistant.asset.json");
        auto json = nlohmann::json::parse(file);
        for (auto& record : json["m_BundlesAppsPrefs"]["m_BundlesAppPrefsList"]) {
            if (record["m_AppName"] != VumoStore::ToString(app)) continue;
            auto& platforms = record["m_PlatformData"];
            for (auto it = platforms.begin(); it != platforms.end();)
                it = (*it)["m_Platform"] == "iOS" ? it + 1 : platforms.erase(it);
        }
        auto prefs = MakeRef<VumoStore::StorePrefs>();
        prefs->Deserialize(json);
        VumoStore::StorePrefs::SetInstanceForTesting(prefs);
    }

    std::shared_ptr<pipkin::testing::RecordingTracker> tracker;
    Ref<ProductPromoSceneController> page;
    Ref<Camera> camera;
    Ref<ScrollRect> scroll;
};

TEST_F(FamilyAppsPageTest, TheScrollRestsOnTheWholePartTheFingerLetGoOver) {
    OpenPage();
    EXPECT_FALSE(scroll->vertical()) << "locked until touched";
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    // Each part is one view high (720): the rest is the part the view stands over once let go.
    struct Case {
        float up, rest;
    };
    const Case cases[] = {{200, 0}, {500, 720}, {-300, 720}, {500, 1440}, {-500, 720}};
    for (const Case& c : cases) {
        SCOPED_TRACE("drag by " + std::to_string(c.up) + " to " + std::to_string(c.rest));
        const float start = ContentY();
        Drag(c.up);
        const float released = ContentY();
        EXPECT_NEAR(released, start + c.up, 40.0f) << "the page followed the finger";
        // The snap eases: half way through it stands between where it was let go and its rest.
        Frames(15);
        const float mid = ContentY();
        if (std::abs(released - c.rest) > 50) {
            EXPECT_GT(std::abs(mid - released), 5.0f);
            EXPECT_GT(std::abs(c.rest - mid), 5.0f);
        }
        EXPECT_FALSE(scroll->vertical()) << "locked while it snaps";
        Frames(30);
        EXPECT_FLOAT_EQ(ContentY(), c.rest);
        EXPECT_FALSE(scroll->vertical());
    }
    Shot("promotion-sounds");
}

TEST_F(FamilyAppsPageTest, AFingerDownWhileThePageEasesMovesItAtOnce) {
    OpenPage();
    auto focus = page->GetComponentInChildren<ProductPromoFocusTouchAreaObserver>();
    ASSERT_TRUE(focus);
    for (Pointer pointer : {Pointer::Finger, Pointer::Mouse}) {
        SCOPED_TRACE(Name(pointer));
        const float start = ContentY();
        // A tap (the page's back button missed, a picture tried) lets the page come to rest.
        Press(pointer, SDL_FINGERDOWN, 640, 400);
        Frames(2);
        Press(pointer, SDL_FINGERUP, 640, 400);
        Frames(6);
        ASSERT_TRUE(focus->RecenterToFocusPointCoroutine.IsRunning());
        // Straight away (a tenth of a second later) a drag up by 400 pixels, the page following the finger as it goes.
        const float x = 1100, from = 600;
        Press(pointer, SDL_FINGERDOWN, x, from);
        Frames(1);
        for (int step = 1; step <= 10; ++step) {
            Press(pointer, SDL_FINGERMOTION, x, from - 40.0f * step);
            Frames(1);
            if (step == 5) {
                EXPECT_GT(ContentY(), start + 120.0f) << "half way, the page has moved with it";
            }
        }
        EXPECT_NEAR(ContentY(), start + 400.0f, 40.0f) << "the page followed the finger";
        Frames(20);
        Press(pointer, SDL_FINGERUP, x, from - 400);
        ASSERT_TRUE(FramesUntil([&] { return ContentY() == start + 720.0f; }, 5.0)) << ContentY();
        EXPECT_TRUE(FramesUntil([&] { return !focus->RecenterToFocusPointCoroutine.IsRunning(); }, 5.0));
        Frames(2);
    }
}

TEST_F(FamilyAppsPageTest, TheBackButtonAndTheBackKeyReturnToTheTitle) {
    UseAppsOnlyOnTheOtherPlatform(StoreBundlesAppName::Curlix);
    OpenPage();
    enum class Way { FingerOnTheButton, MouseOnTheButton, BackKey };
    struct Case {
        const char* name;
        Way way;
    };
    const Case cases[] = {{"a finger on the back button", Way::FingerOnTheButton},
                          {"the mouse on the back button", Way::MouseOnTheButton},
                          {"the back key", Way::BackKey}};
    int stays = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.way == Way::BackKey) {
            BackKey();
        } else {
            ASSERT_TRUE(page->m_BackButton);
            const Vector2 at = PixelOf(page->m_BackButton->transform());
            const Pointer pointer = c.way == Way::FingerOnTheButton ? Pointer::Finger : Pointer::Mouse;
            Press(pointer, SDL_FINGERDOWN, at.x, at.y);
            Frames(2);
            Press(pointer, SDL_FINGERUP, at.x, at.y);
        }
        ASSERT_TRUE(FramesUntil([] { return Current() == PipkinApp::kTitleScene; }, 10.0)) << "still on the page";
        EXPECT_EQ(tracker->Count("[PipkinBundle] Product Promo Time Spent"), ++stays) << "the stay is reported";
        OpenPageFromTheTitle();
    }

    // With an app's info over the page the key closes the info and the page stays.
    Drag(500);
    ASSERT_TRUE(FramesUntil([&] { return ContentY() == 720.0f; }, 5.0));
    Frames(30);
    Tap(ShownToggle(Entry(StoreBundlesAppName::Curlix)));
    auto popupShown = [] {
        auto popup = Object::FindObjectOfType<PipkinBundle::Store::InfoPopupView>();
        return popup && popup->gameObject()->activeInHierarchy() && !popup->IsBusy;
    };
    ASSERT_TRUE(FramesUntil(popupShown, 10.0));
    BackKey();
    ASSERT_TRUE(FramesUntil([] { return !Object::FindObjectOfType<PipkinBundle::Store::InfoPopupView>(); }, 10.0))
        << "the info closes";
    Frames(30);
    EXPECT_EQ(Current(), kFamilyAppsPromotionScene);
    BackKey();
    EXPECT_TRUE(FramesUntil([] { return Current() == PipkinApp::kTitleScene; }, 10.0));
}

TEST_F(FamilyAppsPageTest, TheFamilyShowsEachAppsStateAndLeavesOnlyPastTheGate) {
    PipkinApp::Bindings::ServicesConfig config;
    config.policies.learnMoreUrl = "https://family.example.invalid/apps";
    PipkinApp::Bindings::ServicesConfig::SetCurrentForTesting(config);
    OpenPage();
    Drag(500);
    ASSERT_TRUE(FramesUntil([&] { return ContentY() == 720.0f; }, 5.0));
    Frames(2);

    // This app first, to be played (which goes back); the others offered for download.
    auto row = Entry(StoreBundlesAppName::Orlanda)->transform()->parent();
    EXPECT_EQ(row->GetChild(0)->GetComponent<DownloadedBundleSubsApp>()->m_AppName, StoreBundlesAppName::Pipkin);
    struct Case {
        StoreBundlesAppName app;
        DownloadedBundleSubsState state;
    };
    const Case cases[] = {{StoreBundlesAppName::Pipkin, DownloadedBundleSubsState::Play},
                          {StoreBundlesAppName::Orlanda, DownloadedBundleSubsState::Download},
                          {StoreBundlesAppName::Bramble, DownloadedBundleSubsState::Download},
                          {StoreBundlesAppName::Chatterby, DownloadedBundleSubsState::Download},
                          {StoreBundlesAppName::Curlix, DownloadedBundleSubsState::Download}};
    for (const Case& c : cases) {
        auto entry = Entry(c.app);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->ProductStateResolver()->CurrentState, c.state) << VumoStore::ToString(c.app);
        for (size_t i = 0; i < entry->m_ProductPromoHampraToggleData.size(); ++i)
            EXPECT_EQ(entry->m_ProductPromoHampraToggleData[i].m_ToggleObject->activeSelf(),
                      i == static_cast<size_t>(c.state))
                << VumoStore::ToString(c.app) << " look " << i;
    }
    Shot("promotion-apps");

    // A download asks the grown-up gate first: cancelled, nothing opens; passed, the store page.
    auto orlanda = Entry(StoreBundlesAppName::Orlanda);
    Tap(ShownToggle(orlanda));
    ASSERT_TRUE(FramesUntil([] { return static_cast<bool>(VumoStore::ParentalLockCoordinator::Waiting()); }, 5.0));
    EXPECT_EQ(tracker->Last("[PipkinBundle] Product Promo Results")->info.at("Action"), "Download Orlanda");
    VumoStore::ParentalLockCoordinator::Waiting()->Cancel();
    Frames(5);
    EXPECT_TRUE(platform::UrlOpener::RequestedUrls().empty());
    ASSERT_TRUE(FramesUntil([] { return !VumoStore::ParentalLockCoordinator::Waiting(); }, 5.0));
    Frames(30);
    Tap(ShownToggle(orlanda));
    ASSERT_TRUE(FramesUntil([] { return static_cast<bool>(VumoStore::ParentalLockCoordinator::Waiting()); }, 5.0));
    VumoStore::ParentalLockCoordinator::Waiting()->Pass();
    ASSERT_TRUE(FramesUntil([] { return !platform::UrlOpener::RequestedUrls().empty(); }, 5.0));
    EXPECT_EQ(platform::UrlOpener::RequestedUrls().size(), 1u);
    EXPECT_EQ(platform::UrlOpener::RequestedUrls()[0], "https://apps.pipkin.example/orlanda") << "its store page";

    // Installed meanwhile: back in the app, its entry plays it.
    platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({"com.pipkin.orlanda"});
    row->GetComponent<DownloadedBundleSubsAppsController>()->OnApplicationFocus(true);
    EXPECT_EQ(orlanda->ProductStateResolver()->CurrentState, DownloadedBundleSubsState::Play);
    Frames(30);
    Tap(ShownToggle(orlanda));
    EXPECT_EQ(platform::UrlOpener::RequestedUrls().back(), "com.pipkin.orlanda://");

    // The family's web page, past the gate too.
    Drag(500);
    ASSERT_TRUE(FramesUntil([&] { return ContentY() == 1440.0f; }, 5.0));
    auto link = page->GetComponentInChildren<ParentGateURLLinkComponent>();
    ASSERT_TRUE(link);
    const size_t opened = platform::UrlOpener::RequestedUrls().size();
    Tap(link->transform());
    ASSERT_TRUE(FramesUntil([] { return static_cast<bool>(VumoStore::ParentalLockCoordinator::Waiting()); }, 5.0));
    EXPECT_EQ(platform::UrlOpener::RequestedUrls().size(), opened);
    VumoStore::ParentalLockCoordinator::Waiting()->Pass();
    ASSERT_TRUE(FramesUntil([&] { return platform::UrlOpener::RequestedUrls().size() == opened + 1; }, 5.0));
    EXPECT_EQ(platform::UrlOpener::RequestedUrls().back(), config.policies.learnMoreUrl);

    // Playing this app goes back to the title, and the stay is reported once.
    Drag(-500);
    ASSERT_TRUE(FramesUntil([&] { return ContentY() == 720.0f; }, 5.0));
    Frames(30);
    Tap(ShownToggle(Entry(StoreBundlesAppName::Pipkin)));
    ASSERT_TRUE(FramesUntil([] { return Current() == PipkinApp::kTitleScene; }, 10.0));
    EXPECT_EQ(tracker->Count("[PipkinBundle] Product Promo Time Spent"), 1);
    EXPECT_EQ(tracker->Last("[PipkinBundle] Product Promo Time Spent")->info.at("Product Promo"), "Family Apps");
}

TEST_F(FamilyAppsPageTest, AnAppThisPlatformLacksOpensTheInfoPopup) {
    UseAppsOnlyOnTheOtherPlatform(StoreBundlesAppName::Curlix);
    OpenPage();
    Drag(500);
    ASSERT_TRUE(FramesUntil([&] { return ContentY() == 720.0f; }, 5.0));
    Frames(30);
    auto curlix = Entry(StoreBundlesAppName::Curlix);
    ASSERT_EQ(curlix->ProductStateResolver()->CurrentState, DownloadedBundleSubsState::Info);
    Shot("promotion-apps-info");
    Tap(ShownToggle(curlix));
    Ref<PipkinBundle::Store::InfoPopupView> popup;
    ASSERT_TRUE(FramesUntil(
        [&] {
            popup = Object::FindObjectOfType<PipkinBundle::Store::InfoPopupView>();
            return popup && popup->gameObject()->activeInHierarchy() && !popup->IsBusy;
        },
        10.0));
    EXPECT_EQ(tracker->Last("[PipkinBundle] Product Promo Results")->info.at("Action"), "Info CRX");
    EXPECT_FALSE(VumoStore::ParentalLockCoordinator::Waiting()) << "reading needs no gate";
    EXPECT_TRUE(platform::UrlOpener::RequestedUrls().empty());
    Shot("promotion-info-popup");
}

// The caption over the family's apps is the promotion's own text, in the child's language.
TEST_F(FamilyAppsPageTest, TheAppsCaptionIsThePromotionsOwnTextInTheChildsLanguage) {
    using VumoLocalization::Language;
    OpenPage([] { VumoLocalization::Locale::SetCurrent(VumoLocalization::Locale("ja", {Language("ja")})); });
    Ref<Text> caption;
    for (auto& text : page->GetComponentsInChildren<Text>(true))
        if (text->gameObject()->name() == "Caption") caption = text;
    ASSERT_TRUE(caption);
    const std::string expected =
        VumoLocalization::LocalizationUtil::GetString("PipkinPromo.FamilyApps.Title.Text", "", Language("ja"));
    EXPECT_EQ(expected, "なかまのアプリ");
    EXPECT_EQ(caption->text(), expected);
    EXPECT_FALSE(caption->bidiReordering()) << "the table's texts come in visual order";
    Drag(500);
    ASSERT_TRUE(FramesUntil([&] { return ContentY() == 720.0f; }, 5.0));
    Frames(30);
    Shot("promotion-apps-caption-ja");
}

TEST_F(FamilyAppsPageTest, TheBannerFilmReplacesItsStillOnceItPlays) {
    OpenPage();
    auto banner = page->GetComponentInChildren<ProductPromoVideoPlayer>();
    ASSERT_TRUE(banner && banner->m_PreviewImage && banner->m_VideoImage);
    auto player = banner->GetComponent<VideoPlayer>();
    ASSERT_TRUE(player);
    ASSERT_TRUE(FramesUntil([&] { return player->isPlaying() && !banner->m_PreviewImage->activeSelf(); }, 10.0));
    EXPECT_EQ(banner->m_VideoImage->texture(), banner->VideoRenderTexture()) << "the film draws into the image";
    // The film covers its frame at its own shape: as high as the frame, wider than it.
    const Vector2 frame = banner->m_ReferenceContainer->sizeDelta(), film = banner->m_VideoRectTransform->sizeDelta();
    EXPECT_NEAR(film.y, frame.y, 0.5f);
    EXPECT_NEAR(film.x, frame.y * 612.0f / 144.0f, 0.5f);
    const long long frameBefore = player->frame();
    // (the decoder runs on its own thread: on a loaded machine its next picture may take a while)
    EXPECT_TRUE(FramesUntil([&] { return player->frame() > frameBefore; }, 5.0)) << "the film runs";
    Shot("promotion-welcome");
}

} // namespace
