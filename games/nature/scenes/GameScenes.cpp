// The nature sandbox's scenes, built in code:
//   Loader   a dark cover before a camera looking at the resting hare under a warm light; its
//            LoaderController loads "Main" in the background and lets it in
//   Main     the island, its cameras, the interface and the home screen (and, for a developer,
//            the build label and the frame-rate readout)
//
// [SECTION] Shared pieces
// [SECTION] Loader
// [SECTION] Main
// [SECTION] Registration
#include "games/nature/scenes/GameScenes.h"

#include "games/nature/base/SceneNames.h"
#include "games/nature/camera/CameraFade.h"
#include "games/nature/scenes/DeveloperReadouts.h"
#include "games/nature/scenes/LoaderController.h"
#include "games/nature/scenes/MainSceneAssembly.h"
#include "games/nature/scenes/SceneParts.h"
#include "games/nature/scenes/ShellBridge.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Feldra {

using engine::GameObject;
using engine::Ref;

namespace {

// [SECTION] Shared pieces --------------------------------------------------------------------------

// A soft morning sky behind the loader's hare.
constexpr engine::Color kLoaderSky{0.99f, 0.93f, 0.80f, 1.0f};

// The scenes' controllers, which the scene navigator shows and hides them by.
class LoaderSceneController : public VumoNavigation::SceneController {};
class MainSceneController : public VumoNavigation::SceneController {};

Ref<engine::Camera> SceneCamera(const Ref<GameObject>& root, engine::Vector3 at, engine::Vector3 euler,
                                engine::Color sky) {
    auto go = Scenes::AddPart(root, "Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(engine::Quat::Euler(euler));
    auto cam = go->AddComponent<engine::Camera>();
    cam->SetFieldOfView(40.0f);
    cam->SetNearClipPlane(0.1f);
    cam->SetFarClipPlane(100.0f);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(sky);
    return cam;
}

// [SECTION] Loader ---------------------------------------------------------------------------------

void BuildLoader() {
    ShellBridge::BeginVisit();
    auto root = GameObject::Create(SceneNames::Loader);
    root->AddComponent<LoaderSceneController>();
    root->AddComponent<IntroController>();
    root->AddComponent<FrameRate>();
    auto camera = SceneCamera(root, {0, 0.9f, -4.2f}, {8, 0, 0}, kLoaderSky);
    auto sun = Scenes::AddPart(root, "Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(40.0f, 30.0f, 0.0f));
    auto light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(engine::Color(1.0f, 0.95f, 0.86f, 1.0f));
    light->SetIntensity(1.1f);

    auto loader = root->AddComponent<LoaderController>();
    if (auto model = Scenes::GameArt<engine::SkinnedModel>("Models/hare.mesh")) {
        auto hare = model->Instantiate(
            engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque")));
        hare->SetName("Hare");
        hare->transform()->SetParent(root->transform(), false);
        // Facing the camera, turned a little to show its ears and tail.
        hare->transform()->SetRotation(engine::Quat::Euler(0.0f, 200.0f, 0.0f));
        hare->transform()->SetLocalScale({1.5f, 1.5f, 1.5f}); // the field's hare, at the loader's close range
        if (auto clips = hare->GetComponent<engine::Animation>()) {
            if (auto* idle = clips->GetState("hare_idle")) idle->SetWrapMode(engine::WrapMode::Loop);
            clips->Play("hare_idle");
            loader->hareAnimation = clips.get();
        }
    }

    // The cover: a quad filling the view just before the near plane, in the colour of the cover
    // "Main" starts under (the loader tints it white, its alpha alone fading), so that the screen
    // goes from the loader into "Main" without a change of colour.
    auto cover = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    cover->SetName("Fade");
    cover->transform()->SetParent(camera->transform(), false);
    cover->transform()->SetLocalPosition({0, 0, 0.2f});
    cover->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    auto renderer = cover->GetComponent<engine::MeshRenderer>();
    auto fade = engine::MakeRef<engine::Material>(engine::Shader::Find("Sprites/Default"));
    auto coverColour = engine::MakeRef<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false);
    coverColour->SetPixel(0, 0, Runtime::Camera::CameraFade::kCoverColour);
    coverColour->Apply();
    fade->SetMainTexture(coverColour);
    fade->SetColor(engine::Color(1, 1, 1, 1));
    renderer->SetSharedMaterial(fade);
    loader->fadeRender = renderer.get();
}

// [SECTION] Main -----------------------------------------------------------------------------------

void BuildMain() {
    auto root = GameObject::Create(SceneNames::Main);
    root->AddComponent<MainSceneController>();
    AssembleMainScene(root);
    // The build label and the frame-rate readout, for a developer only.
    PlaceDeveloperReadouts(root);
}

// [SECTION] Registration ---------------------------------------------------------------------------

void LeaveForShell() { ShellBridge::LeaveGame(); }

} // namespace

std::string ScenePath(std::string_view name) {
    return std::string(SceneNames::kSceneFolder) + std::string(name) + SceneNames::kSceneExtension;
}

void RegisterNatureScenes() {
    LoaderController::onMainMissing = &LeaveForShell;
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::Loader), [](engine::Scene) { BuildLoader(); });
    engine::SceneManager::RegisterScene(ScenePath(SceneNames::Main), [](engine::Scene) { BuildMain(); });
}

} // namespace Feldra
