// Test support: the reset of the hosting layer and the engine state it touches.
#include "HostingTestSupport.h"

#include "hosting/project/DynamicsManager.h"
#include "hosting/project/Physics2DSettings.h"
#include "hosting/project/PortraitAppHelper.h"
#include "hosting/project/TagManager.h"
#include "hosting/project/TimeManager.h"

#include "hosting/HostingEntryPoints.h"
#include "hosting/downloader/AssetBundleDownloadReference.h"
#include "hosting/downloader/AssetHostSettings.h"
#include "hosting/downloader/Downloader.h"
#include "hosting/downloader/DownloaderAdaptor.h"
#include "hosting/downloader/ProjectAssetBundleManager.h"
#include "hosting/project/BackButtonController.h"
#include "hosting/project/ContentAnalyticsService.h"
#include "hosting/project/ProjectInfo.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"
#include "hosting/utils/DebugContext.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationFrame.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Mesh.h"
#include "platform/Connectivity.h"

namespace hosting_test {

// Builds small animations and clips in memory, and starts and observes the shell for the hosting
// tests. ShellFixture::SetUp puts a controllable network in place, then StartShell registers the
// home scene and entry points and starts the engine on them. After that, WaitFor runs frames until
// the project navigator settles, while CurrentScene and Click work on what the scene navigator
// shows. The lookups give null, false or an empty result when there is nothing to find, so tests
// can poll them while the shell is changing scenes.
engine::Ref<VumoMesh::MeshAnimation> MakeMeshAnimation(int frames, int fps) {
    using namespace VumoMesh;
    auto animation = engine::ScriptableObject::CreateInstance<MeshAnimation>();
    std::vector<MeshAnimationFrame> fs(static_cast<size_t>(frames));
    std::vector<engine::Ref<engine::Mesh>> meshes;
    for (int f = 0; f < frames; ++f) {
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetName("frame" + std::to_string(f));
        // The frame and the layer below refer to the same mesh object, so entry f of the layer is
        // the mesh of frame f.
        fs[static_cast<size_t>(f)].SetMeshes({mesh});
        meshes.push_back(mesh);
    }
    std::vector<MeshAnimationLayer> layers(1);
    layers[0].SetMeshes(meshes);
    animation->SetFrames(std::move(fs));
    animation->SetLayers(std::move(layers));
    animation->SetFramesPerSecond(fps);
    animation->ResetVersion();
    return animation;
}

// One channel of constant samples at 0.1, lasting samples divided by the mixer rate in seconds.
// The count must not be negative, since the cast would turn it into a huge size.
engine::Ref<engine::AudioClip> MakeClip(const std::string& name, int samples) {
    return engine::AudioClip::Create(name, 1, engine::kAudioMixerRate,
                                     std::vector<float>(static_cast<size_t>(samples), 0.1f));
}

// Manual rendering is switched on before the engine and then the manager are reset, so both start
// over in that mode. Call it before the test creates any sound.
void HostingFixture::UseManualAudio() {
    engine::AudioEngine::SetManualRender(true);
    engine::AudioEngine::ResetForTesting();
    VumoAudio::AudioManager::ResetForTesting();
}

void HostingFixture::SetUp() { FrameworkFixture::SetUp(); }

void HostingFixture::TearDown() { FrameworkFixture::TearDown(); }

} // namespace hosting_test

namespace hosting_test {

namespace {
// The home scene of the tests: a scene controller and nothing else.
class TestHomeController : public VumoNavigation::SceneController {};
// Tests recognise this scene by the root object's name: waiting to leave the shell's start means
// waiting until the name is no longer Home.
void BuildHome(engine::Scene) { engine::GameObject::Create("Home")->AddComponent<TestHomeController>(); }
} // namespace

void ShellFixture::SetUp() {
    HostingFixture::SetUp();
    // Made anew for each test and kept in the member, so a test can change the connection while
    // the shell is running. It is handed over before Install is called.
    network = std::make_shared<platform::FixedConnectivity>();
    platform::Connectivity::SetImplementation(network);
    platform::Connectivity::Install();
}

void ShellFixture::TearDown() {
    // The provider is taken out before the base teardown, so the application does not keep asking
    // for reachability through this test's network.
    engine::Application::SetReachabilityProvider(nullptr);
    HostingFixture::TearDown();
}

void ShellFixture::StartShell() {
    auto info = PipkinApp::Project::ProjectInfo::Instance();
    ASSERT_TRUE(info) << "the package has no project information";
    // The plain home scene takes the project's main scene path, and it must be registered before
    // Startup, which opens that path.
    engine::SceneManager::RegisterScene(info->MainScene().AssetPath(), &BuildHome);
    PipkinApp::Hosting::RegisterEntryPoints();
    engine::Engine::Startup(info->MainScene().AssetPath());
    Frames(2);
    // The navigator must exist after the two frames, since it is used here without a null check.
    // As with any fatal assertion in a helper, a failure returns from StartShell and the calling
    // test goes on.
    ASSERT_EQ(Navigator()->State(), PipkinApp::Project::ProjectNavigatorState::Project);
}

engine::Ref<PipkinApp::Content::ContentInfo> ShellFixture::Game(const std::string& submoduleName) {
    auto options = PipkinApp::Project::ProjectOptions::CurrentProjectOptions();
    if (!options) return {};
    // The list may hold null entries, which are skipped. The first match wins, and an unknown name
    // gives null.
    for (const auto& info : options->AllContentInfo())
        if (info && info->SubmoduleName() == submoduleName) return info;
    return {};
}

engine::Ref<PipkinApp::Project::ProjectNavigator> ShellFixture::Navigator() {
    return PipkinApp::Project::ProjectNavigator::ExistingInstance();
}

bool ShellFixture::WaitFor(PipkinApp::Project::ProjectNavigatorState state, double seconds) {
    return FramesUntil(
        [&] {
            auto n = Navigator();
            // State and readiness must hold in the same frame, because the state can change before
            // the navigator has finished its work. A navigator that does not exist yet counts as
            // not there, not as a failure.
            return n && n->State() == state && n->IsReady();
        },
        seconds);
}

engine::Ref<engine::GameObject> ShellFixture::CurrentScene() {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    auto controller = navigator ? navigator->CurrentSceneController() : nullptr;
    return controller ? controller->gameObject() : nullptr;
}

bool ShellFixture::Click(const std::string& buttonName) {
    auto scene = CurrentScene();
    if (!scene) return false;
    // The click is the button's event invoked directly, without a touch or a hit test, so it works
    // wherever the button is on screen. Searching stops at the first match, and false tells the
    // test that no such button was found.
    for (const auto& button : scene->GetComponentsInChildren<engine::Button>(true))
        if (button->gameObject()->name() == buttonName) {
            button->onClick().Invoke();
            return true;
        }
    return false;
}

std::vector<std::string> ShellFixture::LoadedScenePaths() {
    std::vector<std::string> paths;
    for (const auto& scene : engine::SceneManager::GetLoadedScenes()) paths.push_back(scene.path());
    return paths;
}

} // namespace hosting_test
