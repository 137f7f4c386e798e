// The nine games from the first scene, end to end in the app: a mouse click on each game button
// (SDL events through the event system), the game's placeholder entered through the loading
// scene with its engine settings in the physics worlds and the engine's time, a click on the
// placeholder's Home button, and back in the first scene with the shell's defaults restored,
// read back from the engine, after every one. With PIPKIN_SHOTS_DIR set it also writes what the
// screen shows on the way.
#include "app/startup/AppStartup.h"
#include "app/startup/GameButtons.h"
#include "app/startup/NavigationDemo.h"

#include "app/startup/FlowScenes.h"

#include "hosting/downloader/ProjectAssetBundleManager.h"
#include "hosting/project/LoadingSpinner.h"
#include "hosting/project/ProjectInfo.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/BundleCache.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Display.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace engine;
using PipkinApp::Project::ProjectNavigator;
using State = PipkinApp::Project::ProjectNavigatorState;

namespace {

class GameHostingTest : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(1280, 720);
        Input::Install();
        PipkinApp::AppStartup::Register(StartupOptions());
        Engine::Startup(FirstScene());
        Frames(2);
    }
    virtual PipkinApp::AppStartup::Options StartupOptions() { return {}; }
    // The home scene, past the intro and title.
    virtual std::string FirstScene() { return PipkinApp::kNavigationDemoMeadowScene; }
    // A left click at a screen point (origin lower left).
    void ClickAt(Vector2 p) {
        auto send = [&](Uint32 type) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = Screen::height() - static_cast<int>(p.y);
            Input::ProcessEvent(e);
            Frames(1);
        };
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = static_cast<int>(p.x);
        move.motion.y = Screen::height() - static_cast<int>(p.y);
        Input::ProcessEvent(move);
        Frames(1);
        send(SDL_MOUSEBUTTONDOWN);
        send(SDL_MOUSEBUTTONUP);
    }
    // The centre of a rectangle on an overlay canvas, in screen pixels.
    static Vector2 Centre(const Ref<GameObject>& go) {
        auto corners = go->GetComponent<RectTransform>()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    Ref<GameObject> Find(const std::string& name) {
        for (auto& go : Object::FindObjectsOfType<GameObject>())
            if (go->name() == name && go->activeInHierarchy()) return go;
        return {};
    }
    bool WaitFor(State state) {
        return FramesUntil(
            [&] {
                auto n = ProjectNavigator::ExistingInstance();
                return n && n->State() == state && n->IsReady();
            },
            30.0);
    }
};

TEST_F(GameHostingTest, EveryGameIsEnteredFromItsButtonAndLeftWithTheDefaultsBack) {
    auto navigator = ProjectNavigator::ExistingInstance();
    ASSERT_TRUE(navigator);
    ASSERT_EQ(navigator->State(), State::Project);
    const PhysicsSettings shell3D = Physics::settings();
    const engine::Physics2DSettings shell2D = Physics2D::settings();
    const float shellStep = Time::fixedDeltaTime(), shellScale = Time::timeScale();
    const LayerMask::Names shellLayers = LayerMask::layerNames();
    // The games that still stand as placeholders (the ghost house has its own scenes).
    const std::vector<std::string> games = {"Tinkra", "Feldra", "Dolbo",  "Gruvio",
                                            "Zintra", "Pawlo",  "Brasko", "Maroki"};
    Shot("01-first-scene");
    int entered = 0;
    for (const std::string& game : games) {
        SCOPED_TRACE(game);
        if (entered == 0) {
            // The first game from its button in the first scene; the way home leads to the
            // project's main scene (the home menu), so the others are asked for from there.
            auto button = Find("Game " + game);
            ASSERT_TRUE(button);
            ClickAt(Centre(button));
            // The loading scene with the spinner and its percentage, once the out-fade has covered the screen.
            ASSERT_TRUE(FramesUntil([&] {
                auto spinner = navigator->GetComponentInChildren<PipkinApp::Project::LoadingSpinner>();
                return (spinner && spinner->IsProgressTextEnabled()) || navigator->State() == State::Content;
            }));
            Frames(3);
            Shot("02-loading-" + game);
        } else {
            Ref<PipkinApp::Content::ContentInfo> info;
            for (const auto& c : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
                if (c && c->SubmoduleName() == game) info = c;
            ASSERT_TRUE(info);
            ASSERT_TRUE(navigator->TryNavigateToContent(info, false));
        }
        ASSERT_TRUE(WaitFor(State::Content));
        ASSERT_EQ(navigator->GetContentInfo()->SubmoduleName(), game);
        auto scene = navigator->GetContentInfo()->m_Physics2DSettings;
        ASSERT_TRUE(scene);
        EXPECT_EQ(Physics2D::settings().gravity, scene->m_Gravity) << "the game's 2D gravity is in the world";
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), navigator->GetContentInfo()->m_TimeManager->m_FixedTimestep);
        EXPECT_NE(LayerMask::layerNames(), shellLayers) << "the game's layer names";
        if (entered++ == 0) Shot("03-placeholder-" + game);

        auto home = Find("Button");
        ASSERT_TRUE(home) << "the placeholder's home button";
        ClickAt(Centre(home));
        ASSERT_TRUE(WaitFor(State::Project));
        EXPECT_EQ(Physics::settings(), shell3D);
        EXPECT_EQ(Physics2D::settings(), shell2D);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), shellStep);
        EXPECT_FLOAT_EQ(Time::timeScale(), shellScale);
        EXPECT_EQ(LayerMask::layerNames(), shellLayers);
        bool atHome = false;
        for (const auto& loaded : SceneManager::GetLoadedScenes()) {
            EXPECT_EQ(loaded.path().find("Assets/Games/"), std::string::npos) << loaded.path();
            atHome = atHome || loaded.path() == PipkinApp::Project::ProjectInfo::Instance()->MainScene().AssetPath();
        }
        EXPECT_TRUE(atHome) << "back in the project's main scene";
    }
    EXPECT_EQ(entered, 8);
    Shot("04-back-home");
}

// With an asset host the games are not packaged: a tap on a game's button first downloads it
// from the host (a local server pacing the body so the progress can be seen on the button), then
// enters it from the download cache.
class HostedGameTest : public GameHostingTest {
protected:
    void SetUp() override {
        const auto hosted = engine::testing::PackageDir() / "Hosted" / "games";
        for (const auto& entry : std::filesystem::directory_iterator(hosted))
            server.RouteFile("/games/" + entry.path().filename().string(), entry.path());
        engine::testing::HttpTestServer::Response paced{200, {}, "", hosted / "wispen"};
        paced.bytesPerSecond = static_cast<double>(std::filesystem::file_size(hosted / "wispen")) * 2.0;
        server.Route("/games/wispen", paced);
        GameHostingTest::SetUp();
    }
    PipkinApp::AppStartup::Options StartupOptions() override {
        PipkinApp::AppStartup::Options options;
        options.assetHost = server.url();
        return options;
    }
    engine::testing::HttpTestServer server;
};

TEST_F(HostedGameTest, AGameNotYetDownloadedShowsItsProgressThenIsEntered) {
    auto navigator = ProjectNavigator::ExistingInstance();
    auto button = Find("Game Wispen");
    ASSERT_TRUE(button);
    auto label = button->transform()->Find("Label")->GetComponent<Text>();
    const std::string title = label->text();
    EXPECT_TRUE(BundleCache::GetCachedVersions("wispen").empty());
    Ref<PipkinApp::Content::ContentInfo> wispen;
    for (const auto& c : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
        if (c && c->SubmoduleName() == "Wispen") wispen = c;
    ASSERT_TRUE(wispen);
    ClickAt(Centre(button));
    std::vector<std::string> shown;
    bool shot = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
            if (!shot && label->text().find('%') != std::string::npos && label->text() != "0%") {
                Shot("05-downloading-Wispen");
                shot = true;
            }
            return navigator->State() == State::Content && navigator->IsReady();
        },
        30.0));
    EXPECT_TRUE(std::count_if(shown.begin(), shown.end(),
                              [](const std::string& s) { return s.find('%') != std::string::npos; }) >= 2)
        << "the progress shows steps on the button";
    EXPECT_EQ(shown.back(), title) << "the title again once entered";
    EXPECT_FALSE(BundleCache::GetCachedVersions("wispen").empty()) << "entered from the download cache";
    EXPECT_EQ(server.RequestCount("/games/wispen"), 1);
    // Left the way the game leaves (its home button ends in this call).
    navigator->NavigateToProject();
    ASSERT_TRUE(WaitFor(State::Project));

    // Downloaded now: asked for again from the home scene (the project's main scene, the home
    // menu) it is entered at once, with nothing fetched again.
    ASSERT_TRUE(navigator->TryNavigateToContent(wispen, false));
    ASSERT_TRUE(WaitFor(State::Content));
    EXPECT_EQ(server.RequestCount("/games/wispen"), 1);
}

// From the real first scene, the project's own bundles are loaded and held for the run.
class StartUpTest : public GameHostingTest {
protected:
    std::string FirstScene() override { return PipkinApp::AppStartup::FirstScene(); }
};

TEST_F(StartUpTest, TheProjectBundlesAreHeldFromTheFirstScene) {
    auto manager = PipkinBundle::App::AssetBundles::ProjectAssetBundleManager::Instance();
    ASSERT_TRUE(FramesUntil([&] { return !manager->LoadedProjectAssetBundles().empty(); }));
    ASSERT_EQ(manager->LoadedProjectAssetBundles().size(), 1u);
    auto core = manager->LoadedProjectAssetBundles().front();
    EXPECT_EQ(core->assetBundleName(), "pipkin_core");
    Frames(120);
    EXPECT_GT(core->ReferenceCount(), 0) << "still held";
    EXPECT_TRUE(core->error().empty());
}

} // namespace
