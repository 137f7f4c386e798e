// SkinnyAppSceneController: the home button, the placeholder scene and its registration.
#include "hosting/services/SkinnyAppSceneController.h"

#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "framework/core/Scenes/SceneMap.h"
#include "framework/core/Submodules/SubmoduleMap.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace PipkinApp::Scenes {

using engine::Ref;

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterSkinnyAppSceneController() { engine::TypeRegistry::Register<SkinnyAppSceneController>(); }

namespace {

// The child of that name, or a new one.
Ref<engine::GameObject> Child(const Ref<engine::Transform>& parent, const std::string& name) {
    if (auto found = parent->Find(name)) return found->gameObject();
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go;
}

template <class T>
Ref<T> Ensure(const Ref<engine::GameObject>& go) {
    auto c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}

bool BundleOfSceneIsLoaded(const std::string& assetPath, std::string& bundleName) {
    auto reference = VumoCore::Scenes::SceneMap::GetSceneReference(assetPath);
    bundleName = reference.IsEmpty() ? std::string() : reference.AssetBundleName();
    if (bundleName.empty()) return true; // a scene outside every bundle
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
        if (!bundle || !bundle->isLoaded()) continue;
        auto paths = bundle->GetAllScenePaths();
        if (std::find(paths.begin(), paths.end(), assetPath) != paths.end()) return true;
    }
    return false;
}
} // namespace

void SkinnyAppSceneController::OnSceneDidTransitionIn(const Ref<VumoNavigation::SceneController>& sceneController,
                                                      const Ref<VumoNavigation::SceneTransition>& transition) {
    SceneController::OnSceneDidTransitionIn(sceneController, transition);
    Ref<engine::Button> button = sceneController ? sceneController->GetComponentInChildren<engine::Button>() : nullptr;
    if (!button) {
        engine::Debug::LogWarning((sceneController ? sceneController->gameObject()->name() : std::string("null")) +
                                  " has no button to go home");
        return;
    }
    button->onClick().AddListener(this, &SkinnyAppSceneController::OnHomeButtonClick);
}

void SkinnyAppSceneController::OnHomeButtonClick() {
    engine::Debug::Log(gameObject()->name() + " navigating to project");
    if (auto navigator = PipkinApp::Project::ProjectNavigator::Instance()) navigator->NavigateToProject();
}

void SkinnyAppSceneController::Reset(const engine::Type& contentType) {
    std::string name;
    try {
        name = VumoCore::Submodules::SubmoduleMap::GetSubmoduleName(contentType);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[SkinnyAppSceneController] ") + e.what());
    }
    gameObject()->SetName("SkinnySceneController " + name);
    transform()->SetPosition({0, 0, 0});
    auto root = transform();

    bool newCamera = !root->Find("Camera");
    auto cameraObject = Child(root, "Camera");
    if (newCamera) cameraObject->transform()->SetLocalPosition({0, 0, -10});
    auto camera = Ensure<engine::Camera>(cameraObject);
    camera->SetBackgroundColor({0.39215687f, 0.6862745f, 0.88235295f, 1.0f});
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3.2f);
    camera->SetCullingMask(-7);

    auto canvasObject = Child(root, "Canvas");
    Ensure<engine::RectTransform>(canvasObject);
    Ensure<engine::Canvas>(canvasObject)->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto scaler = Ensure<engine::CanvasScaler>(canvasObject);
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({800, 600});
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(1.0f);
    scaler->SetReferencePixelsPerUnit(100);
    Ensure<engine::GraphicRaycaster>(canvasObject);

    auto labelObject = Child(canvasObject->transform(), "Text");
    auto labelRect = Ensure<engine::RectTransform>(labelObject);
    labelRect->SetPivot({0.5f, 0.5f});
    labelRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    labelRect->SetLocalPosition({0, 0, 0});
    auto label = Ensure<engine::Text>(labelObject);
    label->SetFont(engine::Text::GetDefaultFont());
    label->SetFontSize(50);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    label->SetText(name + " (skinny)");
    auto shadow = Ensure<engine::Shadow>(labelObject);
    shadow->SetEffectDistance({2, -2});
    shadow->SetEffectColor({0, 0, 0, 0.5f});
    shadow->SetUseGraphicAlpha(true);

    auto buttonObject = Child(canvasObject->transform(), "Button");
    auto buttonRect = Ensure<engine::RectTransform>(buttonObject);
    buttonRect->SetAnchors({0, 1}, {0, 1});
    buttonRect->SetPivot({0.5f, 0.5f});
    buttonRect->SetSizeDelta({50, 50});
    buttonRect->SetAnchoredPosition({30, -30});
    Ensure<engine::Image>(buttonObject)->SetColor({1, 1, 1, 1});
    Ensure<engine::Button>(buttonObject);
    auto homeObject = Child(buttonObject->transform(), "Text");
    auto homeRect = Ensure<engine::RectTransform>(homeObject);
    homeRect->SetAnchors({0, 0}, {1, 1});
    homeRect->SetPivot({0.5f, 0.5f});
    homeRect->SetAnchoredPosition({0, 0});
    homeRect->SetSizeDelta({0, 0});
    auto home = Ensure<engine::Text>(homeObject);
    home->SetFont(engine::Text::GetDefaultFont());
    home->SetAlignment(engine::TextAnchor::MiddleCenter);
    home->SetResizeTextForBestFit(true);
    home->SetText("Home");
    home->SetColor({0, 0, 0, 1});
}

void SkinnyAppSceneController::RegisterSkinnyScene(const std::string& sceneAssetPath,
                                                   const std::string& contentTypeName) {
    engine::SceneManager::RegisterScene(sceneAssetPath, [sceneAssetPath, contentTypeName](engine::Scene) {
        std::string bundle;
        if (!BundleOfSceneIsLoaded(sceneAssetPath, bundle)) {
            engine::Debug::LogError("[SkinnyAppSceneController] The scene " + sceneAssetPath +
                                    " is in the asset bundle " + bundle + ", which is not loaded.");
            return;
        }
        const engine::Type* type = engine::TypeRegistry::Find(contentTypeName);
        if (!type) {
            engine::Debug::LogError("[SkinnyAppSceneController] Unknown content type " + contentTypeName);
            return;
        }
        auto root = engine::GameObject::Create("SkinnySceneController");
        root->AddComponent<SkinnyAppSceneController>()->Reset(*type);
    });
}

void SkinnyAppSceneController::RegisterSkinnyScenesOfProject() {
    auto options = PipkinApp::Project::ProjectOptions::CurrentProjectOptions();
    if (!options) return;
    for (const auto& info : options->AllContentInfo()) {
        if (!info) continue;
        std::string path = info->MainScene().AssetPath();
        if (path.empty() || engine::SceneManager::IsRegistered(path)) continue;
        RegisterSkinnyScene(path, info->TypeName());
    }
}

} // namespace PipkinApp::Scenes
