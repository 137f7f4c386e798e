// SkinnyAppSceneController: the home button, the greeting sound, the placeholder scene and its
// registration.
#include "hosting/services/SkinnyAppSceneController.h"

#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "framework/core/Scenes/SceneMap.h"
#include "framework/core/Submodules/SubmoduleMap.h"
#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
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
    // Reusing a child by name lets Reset run again on the same object without doubling the
    // hierarchy.
    if (auto found = parent->Find(name)) return found->gameObject();
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go;
}

// The counterpart of Child for components: the one already there is kept, with whatever settings
// Reset does not overwrite.
template <class T>
Ref<T> Ensure(const Ref<engine::GameObject>& go) {
    auto c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}

// Tells whether the scene can be used now. The bundle name is handed back on every path, since the
// caller needs it for its error message.
bool BundleOfSceneIsLoaded(const std::string& assetPath, std::string& bundleName) {
    auto reference = VumoCore::Scenes::SceneMap::GetSceneReference(assetPath);
    bundleName = reference.IsEmpty() ? std::string() : reference.AssetBundleName();
    if (bundleName.empty()) return true; // a scene outside every bundle
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
        if (!bundle || !bundle->isLoaded()) continue;
        auto paths = bundle->GetAllScenePaths();
        // The search goes by scene path, not by bundle name, so any loaded bundle that holds the
        // scene will do.
        if (std::find(paths.begin(), paths.end(), assetPath) != paths.end()) return true;
    }
    return false;
}

// Runs during static initialization and registers the step that empties the name function.
// GameNameFunc keeps its function in a local static, made on first use, so the order of
// initialization between files does not matter.
const bool kGameNameReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "hosting: the placeholders' game names",
                                   [] { SkinnyAppSceneController::GameNameFunc() = nullptr; });

// The ink of the house's texts, and the light under them.
constexpr engine::Color kNameInk{0.231f, 0.184f, 0.290f, 1.0f};
constexpr engine::Color kNameLight{1.0f, 0.957f, 0.875f, 0.8f};
} // namespace

// Returns a reference so that the app can assign its own lookup from submodule name to shown name.
// It is empty until then, and callers must test it before calling, as an empty std::function
// throws.
std::function<std::string(const std::string&)>& SkinnyAppSceneController::GameNameFunc() {
    static std::function<std::string(const std::string&)> name;
    return name;
}

void SkinnyAppSceneController::OnSceneDidTransitionIn(const Ref<VumoNavigation::SceneController>& sceneController,
                                                      const Ref<VumoNavigation::SceneTransition>& transition) {
    SceneController::OnSceneDidTransitionIn(sceneController, transition);
    // Takes the first button found below the controller that came in, which may be null. In the
    // placeholder scene, Reset builds the home button.
    Ref<engine::Button> button = sceneController ? sceneController->GetComponentInChildren<engine::Button>() : nullptr;
    if (!button) {
        engine::Debug::LogWarning((sceneController ? sceneController->gameObject()->name() : std::string("null")) +
                                  " has no button to go home");
        // Leaving here skips the greeting sound as well.
        return;
    }
    button->onClick().AddListener(this, &SkinnyAppSceneController::OnHomeButtonClick);
    // The game says hello once it is on the screen.
    auto manager = VumoAudio::AudioManager::Instance();
    // The submodule name was stored by Reset; when it is empty, no clip is looked for.
    auto clip =
        m_SubmoduleName.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(SoundPath(m_SubmoduleName));
    // A missing clip is passed over without a log line. The "Sound" child is made on first use and
    // found again afterwards.
    if (manager && clip) manager->Play(clip, Child(transform(), "Sound")->transform());
}

void SkinnyAppSceneController::OnHomeButtonClick() {
    engine::Debug::Log(gameObject()->name() + " navigating to project");
    // Without a navigator the click does nothing beyond the log line.
    if (auto navigator = PipkinApp::Project::ProjectNavigator::Instance()) navigator->NavigateToProject();
}

// Builds the whole placeholder scene for a content type: camera, canvas, picture, name and home
// button. Children and components are found or made, so a second call updates the same objects.
void SkinnyAppSceneController::Reset(const engine::Type& contentType) {
    std::string name;
    try {
        name = VumoCore::Submodules::SubmoduleMap::GetSubmoduleName(contentType);
    } catch (const std::exception& e) {
        // A failed lookup does not stop the build. The name stays empty, so no picture is loaded,
        // the label is blank and no greeting is played, but the home button is still there to
        // leave by.
        engine::Debug::LogError(std::string("[SkinnyAppSceneController] ") + e.what());
    }
    m_SubmoduleName = name;
    gameObject()->SetName("SkinnySceneController " + name);
    transform()->SetPosition({0, 0, 0});
    auto root = transform();

    // Must be asked before Child, which makes the camera if it is missing. Only a new camera is
    // moved into place, so one that was already there keeps its position.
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
    // A match of 1 scales by height alone: a screen 720 pixels high gives 720 / 600 = 1.2 pixels
    // per unit, whatever its width.
    scaler->SetMatchWidthOrHeight(1.0f);
    scaler->SetReferencePixelsPerUnit(100);
    Ensure<engine::GraphicRaycaster>(canvasObject);

    // The game's picture covers the screen at any shape, drawn behind everything else.
    auto pictureObject = Child(canvasObject->transform(), "Picture");
    auto pictureRect = Ensure<engine::RectTransform>(pictureObject);
    // Anchors on opposite corners with a zero size delta make the rectangle follow the canvas
    // exactly.
    pictureRect->SetAnchors({0, 0}, {1, 1});
    pictureRect->SetPivot({0.5f, 0.5f});
    pictureRect->SetAnchoredPosition({0, 0});
    pictureRect->SetSizeDelta({0, 0});
    auto picture = Ensure<VumoUI::MeshGraphic>(pictureObject);
    picture->SetColorMode(VumoUI::MeshGraphicColorMode::VertexColor);
    // Filling keeps the picture's proportions, so parts of it fall outside the screen when the
    // shapes differ.
    picture->SetScaleMode(VumoUI::MeshGraphicScaleMode::AspectFill);
    picture->SetAlignMode(VumoUI::MeshGraphicAlignMode::MiddleCenter);
    // The picture spans the whole canvas and must not take the touches meant for the button.
    picture->SetRaycastTarget(false);
    if (!name.empty()) {
        picture->SetMesh(engine::Resources::Load<engine::Mesh>(PicturePath(name)));
        // A missing picture is only warned about, and the rest of the scene is still built.
        if (!picture->Mesh()) engine::Debug::LogWarning("[SkinnyAppSceneController] No picture " + PicturePath(name));
    }
    // The first sibling is drawn first. Setting the index on each call keeps the picture at the
    // back even when the canvas already had other children.
    pictureObject->transform()->SetSiblingIndex(0);

    auto labelObject = Child(canvasObject->transform(), "Text");
    auto labelRect = Ensure<engine::RectTransform>(labelObject);
    // Pivot and anchors both sit at the top center, so the text hangs from a point 28 units below
    // the upper edge and grows downwards, about 34 pixels at a scale of 1.2.
    labelRect->SetPivot({0.5f, 1.0f});
    labelRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    labelRect->SetAnchoredPosition({0, -28});
    auto label = Ensure<engine::Text>(labelObject);
    label->SetFont(engine::Text::GetDefaultFont());
    label->SetFontSize(44);
    label->SetBidiReordering(false); // localized text comes shaped and in visual order
    label->SetAlignment(engine::TextAnchor::UpperCenter);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    label->SetColor(kNameInk);
    label->SetRaycastTarget(false);
    // The name the child knows, never the game's code name.
    auto& gameName = GameNameFunc();
    // Without a name function or a submodule name the label is left blank rather than showing the
    // code name.
    label->SetText(gameName && !name.empty() ? gameName(name) : std::string());
    auto shadow = Ensure<engine::Shadow>(labelObject);
    shadow->SetEffectDistance({0, -2});
    shadow->SetEffectColor(kNameLight);
    shadow->SetUseGraphicAlpha(true);

    // The round home button every game shows, the size and place of the ghost house's: 120 screen
    // pixels across on a 720-pixel screen, 24 from the top left corner.
    auto buttonObject = Child(canvasObject->transform(), "Button");
    auto buttonRect = Ensure<engine::RectTransform>(buttonObject);
    buttonRect->SetAnchors({0, 1}, {0, 1});
    buttonRect->SetPivot({0.5f, 0.5f});
    buttonRect->SetSizeDelta({100, 100});
    // Places the center: with half of 100 units on each side, the edges lie 70 - 50 = 20 units
    // from the corner, which is 24 pixels at a scale of 1.2.
    buttonRect->SetAnchoredPosition({70, -70});
    auto face = Ensure<VumoUI::MeshGraphic>(buttonObject);
    face->SetColorMode(VumoUI::MeshGraphicColorMode::VertexColor);
    face->SetScaleMode(VumoUI::MeshGraphicScaleMode::AspectFit);
    face->SetAlignMode(VumoUI::MeshGraphicAlignMode::MiddleCenter);
    face->SetMesh(engine::Resources::Load<engine::Mesh>(HomeButtonPath));
    if (!face->Mesh())
        engine::Debug::LogWarning(std::string("[SkinnyAppSceneController] No home button ") + HomeButtonPath);
    // This is the button OnSceneDidTransitionIn looks for; its click listener is added there, not
    // here.
    Ensure<engine::Button>(buttonObject)->SetTargetGraphic(face);
}

void SkinnyAppSceneController::RegisterSkinnyScene(const std::string& sceneAssetPath,
                                                   const std::string& contentTypeName) {
    // The builder runs later, when the scene is loaded, so it captures both strings by value;
    // references to the parameters would dangle by then.
    engine::SceneManager::RegisterScene(sceneAssetPath, [sceneAssetPath, contentTypeName](engine::Scene) {
        std::string bundle;
        // Checked on each load, so a scene may be registered before its bundle is there. A failure
        // here or below logs an error and leaves the scene without a controller.
        if (!BundleOfSceneIsLoaded(sceneAssetPath, bundle)) {
            engine::Debug::LogError("[SkinnyAppSceneController] The scene " + sceneAssetPath +
                                    " is in the asset bundle " + bundle + ", which is not loaded.");
            return;
        }
        // Looked up by name at load time, so the content type need not be registered yet when the
        // scene is.
        const engine::Type* type = engine::TypeRegistry::Find(contentTypeName);
        if (!type) {
            engine::Debug::LogError("[SkinnyAppSceneController] Unknown content type " + contentTypeName);
            return;
        }
        auto root = engine::GameObject::Create("SkinnySceneController");
        // Reset has to follow AddComponent, as it names the root object and hangs the camera and
        // canvas below it.
        root->AddComponent<SkinnyAppSceneController>()->Reset(*type);
    });
}

void SkinnyAppSceneController::RegisterSkinnyScenesOfProject() {
    auto options = PipkinApp::Project::ProjectOptions::CurrentProjectOptions();
    if (!options) return;
    for (const auto& info : options->AllContentInfo()) {
        if (!info) continue;
        std::string path = info->MainScene().AssetPath();
        // A scene that already has a builder keeps it, so a real scene is not replaced by a
        // placeholder, and of two contents sharing a path the first one wins.
        if (path.empty() || engine::SceneManager::IsRegistered(path)) continue;
        RegisterSkinnyScene(path, info->TypeName());
    }
}

} // namespace PipkinApp::Scenes
