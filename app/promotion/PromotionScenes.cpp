#include "app/promotion/PromotionScenes.h"

#include "app/bindings/Config/ServicesConfig.h"
#include "app/promotion/ProductPromoController.h"
#include "app/promotion/ProductPromoPageComponents.h"
#include "app/startup/internal/ArtMaterial.h"

#include "screens/graphics/ProductLineGraphics.h"

#include "framework/core/Localization/LocalizedMeshReference.h"
#include "framework/presentation/Touch/MeshTouchArea.h"
#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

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

engine::Ref<engine::RectTransform> Rect(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                        engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    auto go = engine::GameObject::Create(name);
    auto rect = go->AddComponent<engine::RectTransform>();
    rect->SetParent(parent, false);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// A picture of the page's canvas: a mesh drawn in its own colours, fitted to its rectangle.
engine::Ref<VumoUI::MeshGraphic> Picture(const engine::Ref<engine::RectTransform>& rect, const std::string& mesh) {
    auto graphic = rect->gameObject()->AddComponent<VumoUI::MeshGraphic>();
    graphic->SetColorMode(VumoUI::MeshGraphicColorMode::VertexColor);
    graphic->SetScaleMode(VumoUI::MeshGraphicScaleMode::AspectFit);
    graphic->SetAlignMode(VumoUI::MeshGraphicAlignMode::MiddleCenter);
    if (mesh.empty()) return graphic;
    auto asset = engine::Resources::Load<engine::Mesh>(mesh);
    if (!asset) engine::Debug::LogError("[Product Promo] " + mesh + " is not in the built-in resources.");
    graphic->SetMesh(asset);
    return graphic;
}

// The page's canvas over the scene: the greeting in the child's language with a sparkle pinned
// to its corner, two sound buttons sharing one player, and the family's web page behind the
// grown-up gate (shown only when the build configures that page).
void BuildPageCanvas(const engine::Ref<engine::Transform>& root, const engine::Ref<engine::Camera>& camera) {
    auto canvasObject = engine::GameObject::Create("PageCanvas");
    canvasObject->transform()->SetParent(root, false);
    auto canvasRect = canvasObject->AddComponent<engine::RectTransform>();
    auto canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5.0f);
    auto scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 720});
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(1.0f);
    canvasObject->AddComponent<engine::GraphicRaycaster>();

    auto heading = Rect(canvasRect, "Heading", {0.5f, 1.0f}, {0, -86}, {520, 144});
    Picture(heading, "");
    auto loader = heading->gameObject()->AddComponent<VumoStore::LocalizedMeshGraphicLoader>();
    loader->m_LocalizedMeshReference =
        engine::Resources::Load<VumoLocalization::LocalizedMeshReference>("PipkinPromo/Heading/Heading");
    if (!loader->m_LocalizedMeshReference)
        engine::Debug::LogError("[Product Promo] The page's greeting is not in the built-in resources.");

    auto point = Rect(heading, "SparklePoint", {1.0f, 1.0f}, {-30, -18}, {0, 0});
    auto sparkle = Art(root, "Sparkle", "PipkinPromo/Sparkle", {0, 0, -6}, 0.7f);
    sparkle->AddComponent<ProductPromoCanvasUIFollower>()->m_CanvasUIPointRectTransform = point;

    auto solo = canvasObject->AddComponent<SoloAudioPlayerComponent>();
    struct SoundButton {
        const char* name;
        const char* art;
        const char* clip;
        float x;
    };
    for (const SoundButton& b : {SoundButton{"DrumButton", "PipkinPromo/DrumButton", "PipkinPromo/Sounds/Drum", 100},
                                 SoundButton{"BellButton", "PipkinPromo/BellButton", "PipkinPromo/Sounds/Bell", 240}}) {
        auto rect = Rect(canvasRect, b.name, {0.0f, 0.0f}, {b.x, 96}, {120, 120});
        Picture(rect, b.art);
        auto clip = rect->gameObject()->AddComponent<SoloAudioClipComponent>();
        clip->m_Button = rect->gameObject()->AddComponent<engine::Button>();
        clip->m_AudioClip = engine::Resources::Load<engine::AudioClip>(b.clip);
        clip->m_SoloAudioPlayerComponent = solo;
        if (!clip->m_AudioClip) engine::Debug::LogError(std::string("[Product Promo] ") + b.clip + " is missing.");
    }

    auto linkRect = Rect(canvasRect, "LearnMoreLink", {1.0f, 0.0f}, {-150, 86}, {200, 82});
    Picture(linkRect, "PipkinPromo/LinkButton");
    auto link = linkRect->gameObject()->AddComponent<ParentGateURLLinkComponent>();
    link->m_Button = linkRect->gameObject()->AddComponent<engine::Button>();
    link->m_Context = "Family Apps";
    link->m_URL = PipkinApp::Bindings::ServicesConfig::Current().policies.learnMoreUrl;
    linkRect->gameObject()->SetActive(!link->m_URL.empty());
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
    BuildPageCanvas(root->transform(), camera);
}

} // namespace

void RegisterPromotionScenes() { engine::SceneManager::RegisterScene(kFamilyAppsPromotionScene, &BuildFamilyApps); }

} // namespace VumoProductPromo
