// The brand intro scene.
#include "app/startup/FlowScenes.h"

#include "app/startup/StartupScenes.h"
#include "app/startup/internal/ArtMaterial.h"
#include "app/startup/internal/SoftBackdrop.h"

#include "hosting/project/ShellCamera.h"
#include "hosting/services/IntroSceneController.h"

#include "framework/core/Scenes/SceneMap.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationSource.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorLayer.h"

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
const engine::Color32 kCream{0xFF, 0xF4, 0xDF};

// Logs a missing asset and still returns the null Ref, so the caller decides whether it can go on
// without it.
template <class T>
Ref<T> LoadFlowAsset(const char* path) {
    auto asset = engine::Resources::Load<T>(path);
    if (!asset) engine::Debug::LogError(std::string("[FlowScenes] ") + path + " is not in the built-in resources.");
    return asset;
}

// Turns a failed lookup into a logged error and an empty reference, so that an exception from the
// scene map doesn't break off the building of the intro.
VumoCore::Scenes::SceneReference FlowSceneOf(const char* path) {
    try {
        return VumoCore::Scenes::SceneMap::GetSceneReference(path);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[FlowScenes] ") + e.what());
        return {};
    }
}

void BuildIntro(engine::Scene) {
    auto root = engine::GameObject::Create("Intro");
    auto intro = root->AddComponent<PipkinBundle::Scenes::IntroSceneController>();
    // The next scene, sound, camera and backdrop are set up before the animation is loaded, so
    // they are in place even when the early return below is taken.
    intro->SetNextScene(FlowSceneOf(kOnboardingScene));
    intro->m_BrandAudio = LoadFlowAsset<engine::AudioClip>(kBrandSound);
    PipkinApp::Project::AddShellCamera(root->transform(), kCream);
    AddSoftBackdrop(root->transform());
    auto animation = LoadFlowAsset<VumoMesh::MeshAnimation>(kBrandAnimation);
    // Without the animation there is no Brand object, and the controller keeps its own defaults
    // for m_IntroAnimator and the sound's frame.
    if (!animation) return;
    auto brand = engine::GameObject::Create("Brand");
    brand->transform()->SetParent(root->transform(), false);
    brand->transform()->SetLocalPosition({0, 0.4f, 0});
    brand->transform()->SetLocalScale(engine::Vector3(1.3f));
    // The layer, with its material, and the source, with its animation, are both on the object
    // before the animator is added and handed to the controller.
    VumoMesh::MeshAnimatorLayer::CreateLayer(brand->transform(), 0, VertexColorArtMaterial());
    brand->AddComponent<VumoMesh::MeshAnimationSource>(animation);
    intro->m_IntroAnimator = brand->AddComponent<VumoMesh::MeshAnimator>();
    intro->SetBrandAudioFrame(kBrandAudioFrame);
}

} // namespace

// Registers the intro alone, by function pointer; the other paths in the header are not registered
// here.
void RegisterFlowScenes() { engine::SceneManager::RegisterScene(kIntroScene, &BuildIntro); }

} // namespace PipkinApp
