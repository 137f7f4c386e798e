#include "app/promotion/PromotionScenes.h"

#include "app/promotion/ProductPromoController.h"
#include "app/promotion/ProductPromoPageComponents.h"
#include "app/startup/internal/ArtMaterial.h"

#include "framework/presentation/Touch/MeshTouchArea.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace VumoProductPromo {

namespace {

engine::Ref<engine::GameObject> Art(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                    const std::string& mesh, engine::Vector3 at, float scale) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(engine::Vector3(scale));
    auto asset = engine::Resources::Load<engine::Mesh>(mesh);
    if (!asset) engine::Debug::LogError("[Product Promo] " + mesh + " is not in the built-in resources.");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(asset);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(PipkinApp::VertexColorArtMaterial());
    return go;
}

void BuildFamilyApps(engine::Scene) {
    auto root = engine::GameObject::Create("FamilyAppsPromotion");
    auto controller = root->AddComponent<ProductPromoSceneController>();
    controller->m_Context = "Family Apps";
    auto cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform()->SetParent(root->transform(), false);
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color32{0xFF, 0xF4, 0xDF});
    camera->SetCullingMask(~(1 << 1));
    Art(root->transform(), "Family", "PipkinPromo/FamilyApps", {0, 0.2f, 0}, 2.2f);
    auto back = Art(root->transform(), "BackButton", "PipkinPromo/BackButton", {-7.9f, 4.15f, 0}, 1.0f);
    auto area = back->AddComponent<VumoTouch::MeshTouchArea>();
    area->Camera = camera;
    controller->m_BackButton = back;
    // The page's own tune, faded in with the scene and out when it leaves.
    auto page = engine::GameObject::Create("Page");
    page->transform()->SetParent(root->transform(), false);
    auto tune = page->AddComponent<BackgroundPageAudioComponent>();
    tune->m_AudioClip = engine::Resources::Load<engine::AudioClip>("PipkinPromo/Sounds/FamilyAppsLoop");
    tune->m_Volume = 0.6f;
    if (!tune->m_AudioClip)
        engine::Debug::LogError("[Product Promo] The family apps' tune is not in the built-in resources.");
}

} // namespace

void RegisterPromotionScenes() { engine::SceneManager::RegisterScene(kFamilyAppsPromotionScene, &BuildFamilyApps); }

} // namespace VumoProductPromo
