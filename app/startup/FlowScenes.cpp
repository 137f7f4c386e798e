// The intro and title scenes.
#include "app/startup/FlowScenes.h"

#include "app/startup/NavigationDemo.h"
#include "app/startup/internal/ArtMaterial.h"

#include "hosting/downloader/ProjectAssetBundleManager.h"
#include "hosting/project/ProjectInfo.h"
#include "hosting/services/IntroSceneController.h"
#include "hosting/services/TitleSceneController.h"

#include "framework/core/Scenes/SceneMap.h"
#include "framework/core/Utils/Motion/BounceScaleBehaviour.h"
#include "framework/core/Utils/Motion/PulseScaleBehaviour.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationSource.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorLayer.h"
#include "framework/presentation/Touch/MeshTouchArea.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace PipkinApp {

using engine::Ref;

namespace {

constexpr const char* kBrandAnimation = "PipkinIntro/Brand/Brand";
constexpr const char* kBrandSound = "PipkinIntro/Sounds/BrandSound";
constexpr const char* kStartSound = "PipkinIntro/Sounds/StartSound";
constexpr const char* kTitleMusic = "PipkinIntro/Sounds/TitleMusic";
constexpr const char* kStartButton = "PipkinIntro/Title/StartButton";
constexpr const char* kBadge = "PipkinIntro/Brand/Brand_0017";
const engine::Color32 kCream{0xFF, 0xF4, 0xDF};
const engine::Color32 kSky{0x8F, 0xD0, 0xF2};

template <class T>
Ref<T> Load(const char* path) {
    auto asset = engine::Resources::Load<T>(path);
    if (!asset) engine::Debug::LogError(std::string("[FlowScenes] ") + path + " is not in the built-in resources.");
    return asset;
}

VumoCore::Scenes::SceneReference SceneOf(const char* path) {
    try {
        return VumoCore::Scenes::SceneMap::GetSceneReference(path);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[FlowScenes] ") + e.what());
        return {};
    }
}

Ref<engine::Camera> AddCamera(const Ref<engine::Transform>& root, engine::Color32 backdrop) {
    auto go = engine::GameObject::Create("Main Camera");
    go->transform()->SetParent(root, false);
    go->transform()->SetLocalPosition({0, 0, -10});
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(backdrop);
    camera->SetCullingMask(~(1 << 1)); // the transitions draw on layer 1
    return camera;
}

Ref<engine::GameObject> AddMesh(const Ref<engine::Transform>& parent, const std::string& name,
                                const Ref<engine::Mesh>& mesh, engine::Vector3 position, float scale) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(engine::Vector3(scale));
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(VertexColorArtMaterial());
    return go;
}

void BuildIntro(engine::Scene) {
    // The first scene starts loading the project's own bundles; they stay held for the whole run.
    auto bundles = PipkinBundle::App::AssetBundles::ProjectAssetBundleManager::Instance();
    if (bundles->LoadedProjectAssetBundles().empty()) bundles->StartCoroutine(bundles->InitializeAsync());
    auto root = engine::GameObject::Create("Intro");
    auto intro = root->AddComponent<Scenes::IntroSceneController>();
    intro->SetNextScene(SceneOf(kTitleScene));
    intro->m_BrandAudio = Load<engine::AudioClip>(kBrandSound);
    AddCamera(root->transform(), kCream);
    auto animation = Load<VumoMesh::MeshAnimation>(kBrandAnimation);
    if (!animation) return;
    auto brand = engine::GameObject::Create("Brand");
    brand->transform()->SetParent(root->transform(), false);
    brand->transform()->SetLocalPosition({0, 0.4f, 0});
    brand->transform()->SetLocalScale(engine::Vector3(1.3f));
    VumoMesh::MeshAnimatorLayer::CreateLayer(brand->transform(), 0, VertexColorArtMaterial());
    brand->AddComponent<VumoMesh::MeshAnimationSource>(animation);
    intro->m_IntroAnimator = brand->AddComponent<VumoMesh::MeshAnimator>();
    intro->SetBrandAudioFrame(kBrandAudioFrame);
}

void BuildTitle(engine::Scene) {
    auto root = engine::GameObject::Create("Title");
    auto title = root->AddComponent<Scenes::TitleSceneController>();
    // The home scene: the project's main scene (the home menu), else the demonstration meadow.
    auto info = PipkinApp::Project::ProjectInfo::Instance();
    title->SetNextScene(info && !info->MainScene().IsEmpty() ? info->MainScene() : SceneOf(kNavigationDemoMeadowScene));
    title->m_Music = Load<engine::AudioClip>(kTitleMusic);
    auto camera = AddCamera(root->transform(), kSky);
    if (auto badge = Load<engine::Mesh>(kBadge)) AddMesh(root->transform(), "Badge", badge, {-3.4f, 0.5f, 0}, 1.25f);
    auto mesh = Load<engine::Mesh>(kStartButton);
    if (!mesh) return;
    auto button = engine::GameObject::Create("StartButton");
    button->transform()->SetParent(root->transform(), false);
    button->transform()->SetLocalPosition({3.4f, 0.2f, 0});
    AddMesh(button->transform(), "Face", mesh, {0, 0, 0}, 1.6f);
    auto area = button->AddComponent<VumoTouch::MeshTouchArea>();
    area->Camera = camera;
    area->Extents = {1.7f, 1.7f};
    auto observer = button->AddComponent<Scenes::TitleSceneTouchAreaObserver>();
    observer->m_Audio = Load<engine::AudioClip>(kStartSound);
    button->AddComponent<VumoUtils::PulseScaleBehaviour>();
    auto bounce = button->AddComponent<VumoUtils::BounceScaleBehaviour>();
    bounce->SetEnabled(false);
}

} // namespace

void RegisterFlowScenes() {
    engine::SceneManager::RegisterScene(kIntroScene, &BuildIntro);
    engine::SceneManager::RegisterScene(kTitleScene, &BuildTitle);
}

} // namespace PipkinApp
