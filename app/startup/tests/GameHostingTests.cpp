// The games from the home menu, end to end in the app: each game's placeholder entered through the
// project navigator (as a tile asks) and the loading scene, with its engine settings in the
// physics worlds and the engine's time, a mouse click on the placeholder's Home button (SDL events
// through the event system), and back on the home menu with the shell's defaults restored, read
// back from the engine, after every one. With PIPKIN_SHOTS_DIR set it also writes what the screen
// shows on the way.
#include "app/startup/AppStartup.h"

#include "app/startup/FlowScenes.h"
#include "app/startup/PipkinBundleServicesManager.h"

#include "hosting/downloader/ProjectAssetBundleManager.h"
#include "hosting/project/LoadingSpinner.h"
#include "hosting/project/ProjectInfo.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"
#include "hosting/services/SkinnyAppSceneController.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Resources/ResourceReferenceGuidUtil.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"
#include "framework/presentation/Audio/AudioPlayer.h"
#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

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
    // The home scene (the home menu), past the intro and title.
    virtual std::string FirstScene() { return "Assets/Pipkin/Menu/Menu.scene"; }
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

TEST_F(GameHostingTest, EveryGameIsEnteredFromTheMenuAndLeftWithTheDefaultsBack) {
    EXPECT_TRUE(PipkinBundle::App::Services::PipkinBundleServicesManager::Instance()->IsInitialized())
        << "a run that starts on the menu starts the services";
    auto navigator = ProjectNavigator::ExistingInstance();
    ASSERT_TRUE(navigator);
    ASSERT_EQ(navigator->State(), State::Project);
    const std::string menu = PipkinApp::Project::ProjectInfo::Instance()->MainScene().AssetPath();
    ASSERT_EQ(menu, FirstScene()) << "the project's main scene is the home menu";
    const PhysicsSettings shell3D = Physics::settings();
    const engine::Physics2DSettings shell2D = Physics2D::settings();
    const float shellStep = Time::fixedDeltaTime(), shellScale = Time::timeScale();
    const LayerMask::Names shellLayers = LayerMask::layerNames();
    // The games that still stand as placeholders (the ghost house, the inventions workshop and the
    // animal doctor have their own scenes, entered from their own tests).
    const std::vector<std::string> games = {"Feldra", "Dolbo", "Gruvio", "Zintra", "Brasko", "Maroki"};
    Shot("01-menu");
    int entered = 0;
    for (const std::string& game : games) {
        SCOPED_TRACE(game);
        Ref<PipkinApp::Content::ContentInfo> info;
        for (const auto& c : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
            if (c && c->SubmoduleName() == game) info = c;
        ASSERT_TRUE(info);
        ASSERT_TRUE(navigator->TryNavigateToContent(info, false));
        if (entered == 0) {
            // The loading scene with the spinner and its percentage, once the out-fade has covered the screen.
            ASSERT_TRUE(FramesUntil([&] {
                auto spinner = navigator->GetComponentInChildren<PipkinApp::Project::LoadingSpinner>();
                return (spinner && spinner->IsProgressTextEnabled()) || navigator->State() == State::Content;
            }));
            Frames(3);
            Shot("02-loading-" + game);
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
            atHome = atHome || loaded.path() == menu;
        }
        EXPECT_TRUE(atHome) << "back on the home menu";
    }
    EXPECT_EQ(entered, 6);
    Shot("04-back-home");
}

// Each game not built yet stands as a friendly placeholder: its own picture over the screen, the
// name the child knows it by (never its code name), the round home button the ghost house shows,
// and a greeting sound once it has come in.
TEST_F(GameHostingTest, EveryPlaceholderShowsItsPictureAndNameTheRoundHomeButtonAndSaysHello) {
    VumoLocalization::Locale::SetCurrent(VumoLocalization::Locale("en"));
    struct Case {
        const char* game;
        const char* name;
    };
    const Case cases[] = {{"Feldra", "Nature Sandbox"}, {"Dolbo", "Character Maker"},  {"Gruvio", "Plant Lab"},
                          {"Zintra", "Elements Lab"},   {"Brasko", "Cooking Kitchen"}, {"Maroki", "Sushi Restaurant"}};
    auto navigator = ProjectNavigator::ExistingInstance();
    ASSERT_TRUE(navigator);
    const auto homeArt = Resources::Load<Mesh>(PipkinApp::Scenes::SkinnyAppSceneController::HomeButtonPath);
    ASSERT_TRUE(homeArt) << "the ghost house's home button";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Ref<PipkinApp::Content::ContentInfo> info;
        for (const auto& i : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
            if (i && i->SubmoduleName() == c.game) info = i;
        ASSERT_TRUE(info);
        ASSERT_TRUE(navigator->TryNavigateToContent(info, false));
        ASSERT_TRUE(WaitFor(State::Content));
        auto controller = Object::FindObjectOfType<PipkinApp::Scenes::SkinnyAppSceneController>();
        ASSERT_TRUE(controller);

        std::vector<std::string> texts;
        for (auto& text : controller->GetComponentsInChildren<engine::Text>(true)) texts.push_back(text->text());
        EXPECT_EQ(texts, std::vector<std::string>{c.name}) << "the game's name and no other words";
        for (const auto& text : texts) EXPECT_EQ(text.find(c.game), std::string::npos) << text;

        auto picture = Find("Picture");
        ASSERT_TRUE(picture);
        auto art = picture->GetComponent<VumoUI::MeshGraphic>();
        ASSERT_TRUE(art && art->Mesh()) << "the game's picture";
        EXPECT_EQ(art->Mesh(), Resources::Load<Mesh>(PipkinApp::Scenes::SkinnyAppSceneController::PicturePath(c.game)));
        auto corners = picture->GetComponent<RectTransform>()->GetWorldCorners();
        EXPECT_LE(corners[0].x, 0.5f);
        EXPECT_GE(corners[2].x, Screen::width() - 0.5f) << "over the whole screen";

        auto home = Find("Button");
        ASSERT_TRUE(home && home->GetComponent<engine::Button>());
        auto face = home->GetComponent<VumoUI::MeshGraphic>();
        ASSERT_TRUE(face);
        EXPECT_EQ(face->Mesh(), homeArt) << "the very button the ghost house draws";
        auto box = home->GetComponent<RectTransform>()->GetWorldCorners();
        const float width = box[2].x - box[0].x, height = box[2].y - box[0].y;
        EXPECT_NEAR(width, height, 0.5f) << "round";
        EXPECT_GE(width, 110.0f) << "big enough for a small finger on a 720-pixel screen";
        EXPECT_TRUE(home->GetComponentsInChildren<engine::Text>(true).empty()) << "a picture, not a word";

        const auto hello =
            Resources::Load<engine::AudioClip>(PipkinApp::Scenes::SkinnyAppSceneController::SoundPath(c.game));
        ASSERT_TRUE(hello) << "the game's greeting";
        EXPECT_TRUE(FramesUntil([&] {
            for (auto& player : controller->GetComponentsInChildren<VumoAudio::AudioPlayer>(true))
                if (player->Source() && player->Source()->clip() == hello) return true;
            return false;
        })) << "the greeting plays once the game has come in";

        ClickAt(Centre(home));
        ASSERT_TRUE(WaitFor(State::Project));
    }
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

    // Its art loads by GUID through the resource loader: the pip picture (a texture) and the cat
    // (a vertex-coloured mesh).
    struct Case {
        const char* guid;
        const engine::Type& type;
    };
    const Case cases[] = {{"f27554e0659a2538bd5a452a840f564a", engine::Type::Of<Texture2D>()},
                          {"d839258623804c4dbb4f85977c937118", engine::Type::Of<Mesh>()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guid);
        auto request = std::make_shared<VumoCore::Resources::ResourceReferenceLoaderRequest>(
            VumoCore::Resources::ResourceReferenceGuidUtil::GetResourceReference(c.guid), c.type, true);
        ASSERT_TRUE(FramesUntil([&] { return !request->keepWaiting(); }));
        auto asset = request->asset();
        ASSERT_TRUE(asset) << request->error();
        EXPECT_TRUE(c.type.IsInstance(asset.get()));
    }
}

} // namespace
