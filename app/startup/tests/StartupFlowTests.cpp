// The app's start-up, end to end in the app: from an empty data folder it runs bootstrap, intro,
// onboarding and title, starts the services once, tags every event with the app's prefix, and a
// click on the start button leads to the home menu; a game entered from there and left for the
// title through the facade leaves no game settings behind. A returning user of the former single
// app is taken through get-started, the grown-up gate, the updated policies (both ticks needed; the
// notice keeps the ticks) and the legacy app's information, and the acceptance is stored before
// the last screen. The title's parents-area button pauses the music and mutes the video until the
// parents area closes. The title's promotion button is mesh-animated and leads to the family apps'
// page, whose greeting follows the language and whose sound buttons share one player.
#include "app/bindings/Config/ServicesConfig.h"
#include "app/bindings/tests/BindingsTestSupport.h"

#include "app/migration/BundleUserMigrationCoordinator.h"
#include "app/migration/BundleUserMigrationViews.h"
#include "app/promotion/ProductPromoController.h"
#include "app/promotion/ProductPromoPageComponents.h"
#include "app/promotion/PromotionScenes.h"
#include "app/startup/AppStartup.h"
#include "app/startup/CrossAppNavigation.h"
#include "app/startup/DownloadErrorViews.h"
#include "app/startup/FlowScenes.h"
#include "app/startup/PipkinBundleServicesManager.h"
#include "app/startup/PipkinBundleStoreFacade.h"
#include "app/startup/StartupScenes.h"
#include "app/startup/tests/ShellTestReset.h"

#include "screens/graphics/ProductLineGraphics.h"

#include "hosting/HostingEntryPoints.h"
#include "hosting/project/ProjectInfo.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/IAccountModel.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StorePrefs.h"
#include "screens/core/StoreServices.h"
#include "screens/core/VumoStoreBindings.h"
#include "screens/parents/ParentsAreaButtonController.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Localization/LocalizationSettings.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Scenes/SceneMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "framework/presentation/UI/MeshGraphic.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "platform/DeviceInfo.h"
#include "platform/UrlOpener.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

using namespace engine;
using PipkinApp::Project::ProjectNavigator;
using State = PipkinApp::Project::ProjectNavigatorState;
using VumoBundleUserMigration::BundleUserMigrationCoordinator;
using VumoNavigation::SceneNavigator;

namespace {

class WaitingFlow : public VumoStore::Coordinator {
protected:
    engine::Routine RunImpl() override { co_return; }
};

// The post-onboarding flow, recording where it was opened from.
class RecordingPostOnboarding : public VumoStore::PostOnboardingCoordinator {
public:
    static std::vector<std::string>& Contexts() {
        static std::vector<std::string> contexts;
        return contexts;
    }

protected:
    engine::Routine RunImpl() override {
        Contexts().push_back(Context());
        co_return;
    }
};

class StartupFlowTest : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(1280, 720);
        tracker = std::make_shared<pipkin::testing::RecordingTracker>();
        VumoCore::Analytics::AnalyticsService::RegisterTracker(tracker);
    }
    void Start() {
        pipkin_test::StartAppForTesting();
        Frames(1);
        auto navigator = SceneNavigator::ExistingInstance();
        ASSERT_TRUE(navigator);
        visited.push_back(Path(navigator->CurrentScene().Guid()));
        navigator->OnDidNavigateToScene.Add([this](engine::Ref<VumoNavigation::SceneController>) {
            if (auto n = SceneNavigator::ExistingInstance()) visited.push_back(Path(n->CurrentScene().Guid()));
        });
    }
    void TearDown() override {
        RenderTest::TearDown();
        pipkin_test::ResetShellForTesting();
    }
    static std::string Path(const std::string& guid) {
        try {
            return VumoCore::Scenes::SceneMap::GetAssetPath(guid);
        } catch (const std::exception&) {
            return guid;
        }
    }
    bool WaitForScene(const std::string& path, double seconds = 30.0) {
        return FramesUntil(
            [&] {
                auto n = SceneNavigator::ExistingInstance();
                return n && n->IsReady() && Path(n->CurrentScene().Guid()) == path;
            },
            seconds);
    }
    bool WaitFor(State state) {
        return FramesUntil(
            [&] {
                auto n = ProjectNavigator::ExistingInstance();
                return n && n->State() == state && n->IsReady();
            },
            30.0);
    }
    void ClickAt(Vector2 p) {
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = static_cast<int>(p.x);
        move.motion.y = Screen::height() - static_cast<int>(p.y);
        Input::ProcessEvent(move);
        Frames(1);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = Screen::height() - static_cast<int>(p.y);
            Input::ProcessEvent(e);
            Frames(1);
        }
    }
    void ClickObject(const std::string& name, const Ref<Camera>& camera) {
        Ref<GameObject> target;
        for (auto& go : Object::FindObjectsOfType<GameObject>())
            if (go->name() == name && go->activeInHierarchy()) target = go;
        ASSERT_TRUE(target) << name;
        ASSERT_TRUE(camera);
        auto p = camera->WorldToScreenPoint(target->transform()->position());
        ClickAt({p.x, p.y});
    }
    template <class T>
    Ref<T> ShownView(double seconds = 10.0) {
        Ref<T> view;
        FramesUntil(
            [&] {
                view = nullptr;
                for (auto& v : Object::FindObjectsOfType<T>())
                    if (v->gameObject()->activeInHierarchy() && !v->IsBusy) view = v;
                return static_cast<bool>(view);
            },
            seconds);
        if (!view)
            for (auto& v : Object::FindObjectsOfType<T>())
                std::printf("view %s active %d busy %d\n", v->gameObject()->name().c_str(),
                            int(v->gameObject()->activeInHierarchy()), int(v->IsBusy));
        return view;
    }
    static void Press(const Ref<Button>& button) {
        ASSERT_TRUE(button);
        button->onClick().Invoke();
    }

    // The family apps' page: its greeting follows the language (a language without its own
    // picture shows the next preferred one's, else English), the sparkle keeps to the greeting's
    // corner, the sound buttons share one player, and the web link stays hidden unconfigured.
    void CheckThePromotionPage() {
        using namespace VumoProductPromo;
        auto loader = Object::FindObjectOfType<VumoStore::LocalizedMeshGraphicLoader>();
        ASSERT_TRUE(loader && loader->m_LocalizedMeshReference && loader->MeshGraphic());
        const std::pair<std::vector<std::string>, std::string> languages[] = {
            {{"en"}, "en"},           {{"de"}, "de"}, {{"pt-BR"}, "pt-BR"}, {{"ja"}, "ja"}, {{"zh-Hans"}, "zh-Hans"},
            {{"zh-Hant"}, "zh-Hant"}, {{"ar"}, "ar"}, {{"ko", "fr"}, "fr"}, {{"ko"}, "en"}};
        for (const auto& [preferred, shown] : languages) {
            SCOPED_TRACE(preferred.front());
            std::vector<VumoLocalization::Language> list(preferred.begin(), preferred.end());
            VumoLocalization::Locale::SetCurrent(VumoLocalization::Locale(preferred.front(), list));
            auto expected = Resources::Load<Mesh>("PipkinPromo/Heading/Heading-" + shown);
            ASSERT_TRUE(expected);
            // More than the badge: the letters outlined from a font are there too.
            EXPECT_GT(expected->vertexCount(), 400);
            EXPECT_TRUE(FramesUntil([&] { return loader->MeshGraphic()->Mesh() == expected; }, 5.0));
            Shot("promotion-greeting-" + preferred.front());
        }
        VumoLocalization::Locale::SetCurrent(VumoLocalization::Locale("en", {VumoLocalization::Language("en")}));

        auto follower = Object::FindObjectOfType<ProductPromoCanvasUIFollower>();
        ASSERT_TRUE(follower && follower->m_CanvasUIPointRectTransform);
        Frames(1);
        const Vector3 point = follower->m_CanvasUIPointRectTransform->position(),
                      at = follower->transform()->position();
        EXPECT_NEAR(at.x, point.x, 1e-4f);
        EXPECT_NEAR(at.y, point.y, 1e-4f);
        EXPECT_FLOAT_EQ(at.z, -6.0f) << "the sparkle keeps its own depth";

        auto buttons = Object::FindObjectsOfType<SoloAudioClipComponent>();
        ASSERT_EQ(buttons.size(), 2u);
        for (const auto& button : buttons) ASSERT_TRUE(button->m_AudioClip && button->m_SoloAudioPlayerComponent);
        EXPECT_EQ(buttons[0]->m_SoloAudioPlayerComponent, buttons[1]->m_SoloAudioPlayerComponent);
        Press(buttons[0]->m_Button);
        auto first = buttons[0]->m_SoloAudioPlayerComponent->AudioPlayer;
        ASSERT_TRUE(first && first->IsPlaying());
        Press(buttons[1]->m_Button);
        EXPECT_NE(buttons[1]->m_SoloAudioPlayerComponent->AudioPlayer, first)
            << "the second clip on a player of its own";

        auto link = Object::FindObjectsOfType<ParentGateURLLinkComponent>(true);
        ASSERT_EQ(link.size(), 1u);
        EXPECT_FALSE(link[0]->gameObject()->activeSelf()) << "no family page is configured";
    }

    std::shared_ptr<pipkin::testing::RecordingTracker> tracker;
    std::vector<std::string> visited;
};

TEST_F(StartupFlowTest, AColdStartRunsToTheTitleAndTheStartButtonToTheMenu) {
    Start();
    ASSERT_TRUE(WaitForScene(PipkinApp::kTitleScene)) << ::testing::PrintToString(visited);
    Shot("title");
    const std::vector<std::string> order{PipkinApp::kBootstrapScene, PipkinApp::kIntroScene,
                                         PipkinApp::kOnboardingScene, PipkinApp::kTitleScene};
    EXPECT_EQ(visited, order);
    // Every start-up scene asked for the services; they started once.
    EXPECT_EQ(CountLogs(LogType::Log, "[PipkinBundleServices] RestrictDataCollectionBasedOnRegion"), 1);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    ASSERT_FALSE(tracker->events.empty());
    for (const auto& event : tracker->events) EXPECT_EQ(event.name.rfind("[PipkinBundle] ", 0), 0u) << event.name;
    // Not offered the returning users' flow, and leaving the onboarding marks it done.
    EXPECT_TRUE(BundleUserMigrationCoordinator::HasAcceptedUpdatedPolicies());

    // The parents-area button: music paused and video muted while the parents area is open.
    Frames(30);
    auto title = Object::FindObjectOfType<PipkinBundle::Scenes::TitleSceneController>();
    ASSERT_TRUE(title);
    ASSERT_TRUE(title->MusicPlayer);
    ASSERT_TRUE(title->m_VideoPlayer);
    EXPECT_TRUE(title->MusicPlayer->Source()->isPlaying());
    // A parents area that stays open until told to close.
    engine::Action closeParentsArea;
    VumoStore::VumoStoreBindings::CreateParentsAreaCoordinatorFunc() =
        [&closeParentsArea](VumoStore::IStoreFactory&, const std::string& context, engine::Action close, engine::Action,
                            engine::Action, engine::ActionT<const std::any&>, const std::string&) {
            EXPECT_EQ(context, "Title");
            closeParentsArea = close;
            return std::shared_ptr<VumoStore::Coordinator>(std::make_shared<WaitingFlow>());
        };
    title->OpenParentsArea();
    Frames(2);
    EXPECT_FALSE(title->MusicPlayer->Source()->isPlaying());
    EXPECT_TRUE(title->m_VideoPlayer->GetDirectAudioMute(0));
    EXPECT_FALSE(title->m_ParentsAreaButtonController->IsShown());
    ASSERT_TRUE(closeParentsArea);
    closeParentsArea();
    Frames(3);
    EXPECT_TRUE(title->MusicPlayer->Source()->isPlaying());
    EXPECT_FALSE(title->m_VideoPlayer->GetDirectAudioMute(0));
    EXPECT_TRUE(title->m_ParentsAreaButtonController->IsShown());

    const float shellStep = Time::fixedDeltaTime();
    ClickObject("StartButton", title->GetComponentInChildren<Camera>());
    const std::string menu = PipkinApp::Project::ProjectInfo::Instance()->MainScene().AssetPath();
    ASSERT_TRUE(WaitForScene(menu)) << ::testing::PrintToString(visited);

    // A game from the menu, then straight to the title: the game is left on the way.
    auto navigator = ProjectNavigator::ExistingInstance();
    ASSERT_TRUE(navigator);
    Ref<PipkinApp::Content::ContentInfo> game;
    for (const auto& c : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
        if (c && c->SubmoduleName() == "Wispen") game = c;
    ASSERT_TRUE(game);
    ASSERT_TRUE(navigator->TryNavigateToContent(game, false));
    ASSERT_TRUE(WaitFor(State::Content));
    EXPECT_NE(Time::fixedDeltaTime(), shellStep) << "the game's own time step";
    PipkinBundle::Store::PipkinBundleStoreFacade::Instance()->NavigateToAppTitle();
    ASSERT_TRUE(WaitForScene(PipkinApp::kTitleScene));
    ASSERT_TRUE(FramesUntil([&] { return !navigator->GetContentInfo(); }, 30.0));
    EXPECT_EQ(navigator->State(), State::Project);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), shellStep);
    for (const auto& loaded : SceneManager::GetLoadedScenes())
        EXPECT_EQ(loaded.path().find("Assets/Games/"), std::string::npos) << loaded.path();
}

// The app's analytics (its tracker and the app start with the launch count) start in the services'
// analytics step, once, with the services and not before them.
TEST_F(StartupFlowTest, AnalyticsStartsInTheServicesAnalyticsStep) {
    using PipkinBundle::App::Services::PipkinBundleServicesManager;
    struct StartWatch : pipkin::testing::RecordingTracker {
        std::vector<bool> servicesStarted;
        void TrackEvent(const std::string& name, const VumoCore::Analytics::EventInfo& info) override {
            if (name == "[PipkinBundle] App Start") {
                auto manager = Object::FindObjectOfType<PipkinBundleServicesManager>();
                servicesStarted.push_back(manager && manager->IsInitialized());
            }
            RecordingTracker::TrackEvent(name, info);
        }
    };
    auto watch = std::make_shared<StartWatch>();
    VumoCore::Analytics::AnalyticsService::RegisterTracker(watch);
    Start();
    ASSERT_TRUE(WaitForScene(PipkinApp::kTitleScene)) << ::testing::PrintToString(visited);
    EXPECT_EQ(watch->servicesStarted, std::vector<bool>{true});
    ASSERT_TRUE(watch->Last("[PipkinBundle] App Start"));
    EXPECT_EQ(watch->Last("[PipkinBundle] App Start")->info.at("count"), 1);
}

// A title left alone draws only for the film's new pictures: its pulsing button steps with the
// film, nothing else redraws between them, and a picture redraws only the parts of the screen
// where it differs from the last.
TEST_F(StartupFlowTest, AStillTitleDrawsOnlyAtTheFilmsFrameRate) {
    Start();
    ASSERT_TRUE(WaitForScene(PipkinApp::kTitleScene)) << ::testing::PrintToString(visited);
    auto title = Object::FindObjectOfType<PipkinBundle::Scenes::TitleSceneController>();
    ASSERT_TRUE(title && title->m_VideoPlayer && title->m_VideoPlayer->clip());
    ASSERT_TRUE(FramesUntil([&] { return title->m_VideoPlayer->isPlaying(); }, 10.0));
    Frames(60); // the promotion slot and the fades settle
    RenderStats::Reset();
    const int frames = 120;
    const long long firstPicture = title->m_VideoPlayer->frame();
    Frames(frames);
    const double filmRate = title->m_VideoPlayer->clip()->frameRate();
    ASSERT_GT(filmRate, 0.0);
    const auto& stats = RenderStats::Get();
    EXPECT_LE(stats.framesDrawn, static_cast<uint64_t>(frames / 60.0 * filmRate) + 2)
        << "pictures shown " << title->m_VideoPlayer->frame() - firstPicture;
    EXPECT_GT(stats.framesPartial, 0u);
    ASSERT_TRUE(Window::main());
    EXPECT_LT(stats.pixelsRedrawn, static_cast<int64_t>(Window::main()->width()) * Window::main()->height());
}

TEST_F(StartupFlowTest, AReturningUserAcceptsTheUpdatedPoliciesOnTheWayToTheMenu) {
    // A start of the former app before: not the first run, get-started still due.
    PlayerPrefs::SetString(Application::SessionCountKey, "3");
    PlayerPrefs::Save();
    Start();
    using namespace VumoBundleUserMigration;
    auto getStarted = ShownView<BundleUserMigrationGetStartedView>(30.0);
    ASSERT_TRUE(getStarted) << ::testing::PrintToString(visited);
    EXPECT_EQ(tracker->Count("[PipkinBundle] Get Started Impression"), 1);
    Shot("migration-1-get-started");
    Press(getStarted->PrimaryButton());
    Frames(3);
    auto gate = VumoStore::ParentalLockCoordinator::Waiting();
    ASSERT_TRUE(gate) << "the grown-up gate";
    gate->Pass();

    auto policies = ShownView<BundleUserMigrationUpdatedPoliciesView>();
    ASSERT_TRUE(policies);
    // No policy address is configured: no link to follow leaves the app.
    ASSERT_TRUE(policies->PrivacyPolicyButton() && policies->TermsOfUseButton());
    EXPECT_FALSE(policies->PrivacyPolicyButton()->gameObject()->activeSelf());
    EXPECT_FALSE(policies->TermsOfUseButton()->gameObject()->activeSelf());
    Press(policies->PrivacyPolicyToggleStep().m_ToggleButton);
    Shot("migration-2-policies");
    Press(policies->PrimaryButton()); // one tick only
    auto notice = ShownView<BundleUserMigrationUpdatedPoliciesNotAcceptedView>();
    ASSERT_TRUE(notice);
    Shot("migration-3-not-accepted");
    EXPECT_FALSE(BundleUserMigrationCoordinator::HasAcceptedUpdatedPolicies());
    Press(notice->CloseButton());
    policies = ShownView<BundleUserMigrationUpdatedPoliciesView>();
    ASSERT_TRUE(policies);
    EXPECT_TRUE(policies->PrivacyPolicyToggleStep().m_IsOn) << "the tick stays";
    Press(policies->TermsOfUseToggleStep().m_ToggleButton);
    Press(policies->PrimaryButton());

    auto legacy = ShownView<BundleUserMigrationLegacyAppInfoView>();
    ASSERT_TRUE(legacy);
    Shot("migration-4-legacy");
    EXPECT_TRUE(BundleUserMigrationCoordinator::HasAcceptedUpdatedPolicies()) << "stored before the last screen";
    Press(legacy->PrimaryButton());
    const std::string menu = PipkinApp::Project::ProjectInfo::Instance()->MainScene().AssetPath();
    ASSERT_TRUE(WaitForScene(menu)) << ::testing::PrintToString(visited);
    auto done = tracker->Last("[PipkinBundle] Bundle User Migration Complete");
    ASSERT_TRUE(done);
    EXPECT_EQ(done->info.at("Context"), "Onboarding.Start");
    EXPECT_EQ(done->info.at("Status"), "Yes");
    auto result = tracker->Last("[PipkinBundle] Bundle User Migration Updated Policies Result");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->info.at("Context"), "Unknown");
    EXPECT_EQ(result->info.at("Status"), "Yes");
}

// Every text a screen of the shell names (its templates' keys and the few the code asks for) is in
// the string table of every language of the app, so no screen falls back to English or a raw key.
TEST_F(StartupFlowTest, EveryTextOfTheShellsScreensIsInEveryLanguage) {
    Start();
    const auto store =
        std::filesystem::path(PIPKIN_SOURCE_DIR) / "content/Assets/Framework/VumoStore/Resources/VumoStore";
    std::set<std::string> keys = {"AccountGetStarted.GetStartedButton.Text"};
    const std::regex key(R"re("m_Key"\s*:\s*"([^"]+)")re");
    for (const char* folder : {"Views", "Layouts"})
        for (const auto& entry : std::filesystem::directory_iterator(store / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it) keys.insert((*it)[1]);
        }
    ASSERT_GT(keys.size(), 150u);
    for (const char* language : {"en", "de", "fr", "es", "pt-BR", "ja", "ru", "zh-Hans", "zh-Hant", "ar"})
        for (const auto& k : keys)
            EXPECT_FALSE(
                VumoLocalization::LocalizationUtil::GetString(k, "", VumoLocalization::Language(language)).empty())
                << k << " in " << language;
}

// A policy link opens only a configured web address, and only once a grown-up has passed the gate
// for it (asked again, though the gate was passed on the way in); an address of another kind counts
// as none and offers no link.
TEST_F(StartupFlowTest, APolicyLinkOpensItsConfiguredAddressPastTheGate) {
    PipkinApp::Bindings::ServicesConfig config;
    config.policies.privacyPolicyUrl = "https://policies.example.invalid/privacy";
    config.policies.termsOfUseUrl = "javascript:alert(1)";
    PipkinApp::Bindings::ServicesConfig::SetCurrentForTesting(config);
    PlayerPrefs::SetString(Application::SessionCountKey, "3");
    PlayerPrefs::Save();
    platform::UrlOpener::ClearRequestedUrls();
    Start();
    using namespace VumoBundleUserMigration;
    auto getStarted = ShownView<BundleUserMigrationGetStartedView>(30.0);
    ASSERT_TRUE(getStarted);
    Press(getStarted->PrimaryButton());
    Frames(3);
    ASSERT_TRUE(VumoStore::ParentalLockCoordinator::Waiting());
    VumoStore::ParentalLockCoordinator::Waiting()->Pass();
    auto policies = ShownView<BundleUserMigrationUpdatedPoliciesView>();
    ASSERT_TRUE(policies);
    EXPECT_TRUE(policies->PrivacyPolicyButton()->gameObject()->activeSelf());
    EXPECT_FALSE(policies->TermsOfUseButton()->gameObject()->activeSelf()) << "not a web address";

    Press(policies->PrivacyPolicyButton());
    ASSERT_TRUE(FramesUntil([] { return static_cast<bool>(VumoStore::ParentalLockCoordinator::Waiting()); }, 5.0))
        << "the gate comes before the link";
    auto gate = VumoStore::ParentalLockCoordinator::Waiting();
    EXPECT_TRUE(platform::UrlOpener::RequestedUrls().empty());
    gate->Pass();
    Frames(3);
    EXPECT_EQ(platform::UrlOpener::RequestedUrls(), std::vector<std::string>{config.policies.privacyPolicyUrl});
    EXPECT_TRUE(ShownView<BundleUserMigrationUpdatedPoliciesView>()) << "back on the policies";
    PipkinApp::Bindings::ServicesConfig::SetCurrentForTesting({});
}

TEST(ServicesConfigPolicies, OnlyPlainWebAddressesAreKept) {
    const std::pair<const char*, bool> cases[] = {
        {"https://policies.example.invalid/privacy", true},
        {"HTTP://policies.example.invalid", true},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"pipkin://open", false},
        {"https://a.invalid/x y", false},
        {"https://a.invalid/\nx", false},
    };
    for (const auto& [address, kept] : cases) {
        nlohmann::json file = {{"policies", {{"privacyPolicyUrl", address}}}};
        auto config = PipkinApp::Bindings::ServicesConfig::Parse(file.dump());
        EXPECT_EQ(config.policies.privacyPolicyUrl.empty(), !kept) << address;
    }
}

TEST_F(StartupFlowTest, OnTheTitleTheFacadeOpensItsPopupsAndPanel) {
    Start();
    ASSERT_TRUE(WaitForScene(PipkinApp::kTitleScene));
    auto facade = PipkinBundle::Store::PipkinBundleStoreFacade::Instance();
    auto runner = VumoStore::StoreServices::Get<VumoStore::ICoordinatorRunner>();
    ASSERT_TRUE(runner);
    EXPECT_FALSE(facade->CanNavigateToAppTitle()) << "the title is the current scene";
    EXPECT_TRUE(facade->CanNavigateToAppOnboarding());

    // A return after a long inactivity while on the title opens the post-onboarding flow at once.
    VumoStore::StoreServices::Get<VumoStore::IStoreFactory>()
        ->Register<VumoStore::PostOnboardingCoordinator, RecordingPostOnboarding>();
    RecordingPostOnboarding::Contexts().clear();
    facade->NavigateToSceneAfterSessionInactivity();
    Frames(3);
    EXPECT_EQ(RecordingPostOnboarding::Contexts(), std::vector<std::string>{"Store Session Service"});

    // A download-error popup takes its first colour; a second one is not shown over it; closing
    // runs the close action once the popup has gone.
    int closed = 0;
    bool openWhenClosed = true;
    facade->OpenAndGoToDownloadError<PipkinBundle::Store::ErrorDownloadingNoWifiView>([&] {
        ++closed;
        openWhenClosed = runner->IsOpen();
    });
    auto popup = ShownView<PipkinBundle::Store::ErrorDownloadingNoWifiView>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PrimaryColor, popup->ColorVariant1());
    Shot("download-error-no-wifi");
    facade->OpenAndGoToDownloadError<PipkinBundle::Store::ErrorDownloadingLostWifiView>(nullptr);
    Frames(10);
    EXPECT_TRUE(Object::FindObjectsOfType<PipkinBundle::Store::ErrorDownloadingLostWifiView>().empty());
    Press(popup->CloseButton());
    ASSERT_TRUE(FramesUntil([&] { return closed == 1; }, 10.0));
    EXPECT_FALSE(openWhenClosed);

    // The cross-app panel: every family app not installed shows its download look; downloading
    // passes the grown-up gate first, then the panel opens again with the store page.
    namespace Cross = PipkinBundle::Store::CrossAppNavigation;
    int panelClosed = 0;
    facade->OpenAndGotoCrossAppNavigation("Cross-App Navigation", [&] { ++panelClosed; });
    auto panel = ShownView<Cross::CrossAppNavigationView>();
    ASSERT_TRUE(panel);
    auto products = panel->GetComponentsInChildren<Cross::CrossAppNavigationProduct>(true);
    ASSERT_EQ(products.size(), 4u);
    Shot("cross-app-panel");
    Ref<Cross::CrossAppNavigationProduct> chatterby;
    for (const auto& product : products) {
        ASSERT_GE(product->m_StateObjects.size(), 3u);
        EXPECT_TRUE(product->m_StateObjects[0]->activeSelf()) << "download look";
        EXPECT_FALSE(product->m_StateObjects[1]->activeSelf());
        if (product->m_AppName == VumoStore::StoreBundlesAppName::Chatterby) chatterby = product;
    }
    ASSERT_TRUE(chatterby);
    platform::UrlOpener::ClearRequestedUrls();
    Press(chatterby->m_ContainerButton);
    Frames(3);
    auto result = tracker->Last("[PipkinBundle] Cross App Nav Result");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->info.at("Link"), "Download CHB");
    auto gate = VumoStore::ParentalLockCoordinator::Waiting();
    ASSERT_TRUE(gate) << "the grown-up gate before the store";
    EXPECT_TRUE(platform::UrlOpener::RequestedUrls().empty());
    gate->Pass();
    Frames(3);
    EXPECT_FALSE(platform::UrlOpener::RequestedUrls().empty()) << "the store page";
    ASSERT_TRUE(ShownView<Cross::CrossAppNavigationView>()) << "the panel again";
    Press(ShownView<Cross::CrossAppNavigationView>()->CloseButton());
    ASSERT_TRUE(FramesUntil([&] { return panelClosed == 1; }, 10.0));

    // With every family app on the device, every entry shows its play-them-all look and the
    // panel's events name that context.
    {
        auto prefs = VumoStore::StorePrefs::Instance();
        ASSERT_TRUE(prefs);
        std::vector<std::string> installed;
        for (const auto& app : prefs->BundlesAppsPrefs().BundlesAppPrefsList())
            installed.push_back(prefs->BundlesAppsPrefs().GetBundleIdOrUrlScheme(app.AppName()));
        platform::vumodeviceinfo::DeviceInfo::SetInstalledApps(installed);
        facade->OpenAndGotoCrossAppNavigation("Cross-App Navigation", [&] { ++panelClosed; });
        auto all = ShownView<Cross::CrossAppNavigationView>();
        ASSERT_TRUE(all);
        Frames(2);
        for (const auto& product : all->GetComponentsInChildren<Cross::CrossAppNavigationProduct>(true)) {
            EXPECT_FALSE(product->m_StateObjects[0]->activeSelf());
            EXPECT_TRUE(product->m_StateObjects[2]->activeSelf()) << "the play-them-all look";
        }
        EXPECT_EQ(Cross::CrossAppNavigationAnalytics::GetContextValue(), "All Apps Downloaded");
        Press(all->CloseButton());
        ASSERT_TRUE(FramesUntil([&] { return panelClosed == 2; }, 10.0));
        platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({});
    }

    // The promotion button leads to its scene; back there returns to the title with the stay reported.
    auto title = Object::FindObjectOfType<PipkinBundle::Scenes::TitleSceneController>();
    ASSERT_TRUE(title && title->m_ProductPromoController);
    ASSERT_TRUE(
        FramesUntil([&] { return static_cast<bool>(title->m_ProductPromoController->CurrentProductPromoButton); }));
    // Its face is mesh-animated: "In" pops it up, then "Loop" keeps it moving.
    auto face = title->m_ProductPromoController->CurrentProductPromoButton
                    ->GetComponentInChildren<VumoProductPromo::ProductPromoButtonAnimation>();
    ASSERT_TRUE(face && face->Multiplexer());
    EXPECT_TRUE(face->OutIsReversedIn);
    EXPECT_TRUE(FramesUntil(
        [&] {
            auto loop = face->Multiplexer()->GetAnimator(VumoProductPromo::ProductPromoButtonAnimation::LOOP);
            return loop && loop->IsPlaying();
        },
        3.0));
    title->m_ProductPromoController->DispatchOpenAction();
    ASSERT_TRUE(WaitForScene(VumoProductPromo::kFamilyAppsPromotionScene));
    Frames(30);
    Shot("promotion-page");
    CheckThePromotionPage();
    // The page's tune plays while the promotion shows and stops once it has faded out.
    auto page = Object::FindObjectOfType<VumoProductPromo::BackgroundPageAudioComponent>();
    ASSERT_TRUE(page && page->m_AudioClip);
    ASSERT_TRUE(page->AudioPlayer && page->AudioPlayer->IsPlaying());
    auto tune = page->AudioPlayer;
    Frames(70);
    EXPECT_NEAR(tune->Volume(), 0.6f, 0.01f);
    Object::FindObjectOfType<VumoProductPromo::ProductPromoSceneController>()->BackAction();
    ASSERT_TRUE(WaitForScene(PipkinApp::kTitleScene));
    EXPECT_EQ(tracker->Count("[PipkinBundle] Product Promo Time Spent"), 1);
    EXPECT_TRUE(FramesUntil([&] { return !tune->IsPlaying(); }, 3.0)) << "the tune went with its page";

    // Signing out in the parents area makes get-started due again and goes by the onboarding.
    title = Object::FindObjectOfType<PipkinBundle::Scenes::TitleSceneController>();
    ASSERT_TRUE(title);
    visited.clear();
    title->SignOutAction();
    ASSERT_TRUE(WaitForScene(PipkinApp::kTitleScene));
    EXPECT_EQ(visited, (std::vector<std::string>{PipkinApp::kOnboardingScene, PipkinApp::kTitleScene}));
    EXPECT_TRUE(VumoStore::StoreServices::Get<VumoStore::IStoreModel>()->Account()->ShouldDisplayGetStarted());
}

} // namespace
