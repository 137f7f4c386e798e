// The photo's place in the restaurant: cameras in front of the serving counter and the plating
// table, the backdrop, the polaroid, the sounds, and the hooks between the controller, the button,
// the plating table, the interface and the game.
#include "games/sushi/scenes/PlacePhoto.h"

#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/interface/AudioControllers.h"
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/interface/MusicPlayer.h"
#include "games/sushi/photo/PhotoCapture.h"
#include "games/sushi/scenes/ContentSounds.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/sound/SABase.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Maroki {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

// The layer only the plating photo's backdrop camera draws.
constexpr int kBackdropLayer = 29;
// The layer the photo leaves out.
constexpr const char* kNotOnPhotoLayer = "Vumo20";
constexpr int kNotOnPhotoLayerIndex = 20; // its number in the game's layer list

// One of the photo's sounds the art makes (Audio/Buttons/<name>.wav); none, logged, without it.
Ref<SAEffect> PhotoSound(const char* name) { return ButtonSound<SAEffect>(name, "Photo"); }

// A warm backdrop: a soft vertical blend between two colours with round dots.
Ref<engine::Texture> MakeBackdrop(engine::Color32 top, engine::Color32 bottom, engine::Color32 dot) {
    constexpr int kSize = 64;
    auto texture = engine::MakeRef<engine::Texture2D>(kSize, kSize, engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color32> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float t = static_cast<float>(y) / (kSize - 1);
            auto mix = [t](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>(static_cast<float>(b) + (static_cast<float>(a) - b) * t);
            };
            engine::Color32 c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
            const int dx = x % 16 - 8, dy = y % 16 - 8;
            if (dx * dx + dy * dy < 10) c = dot;
            pixels[static_cast<size_t>(y * kSize + x)] = c;
        }
    texture->SetPixels32(pixels);
    texture->Apply(false);
    return texture;
}

// A photo camera standing where the main camera stands when it rests on the station, drawn only on
// demand.
Ref<engine::Camera> AddPhotoCamera(const Ref<GameObject>& parent, const std::string& name,
                                   const engine::Camera& mainCamera, const Vector3& at) {
    auto go = Child(parent, name, at);
    go->transform()->SetRotation(mainCamera.transform()->rotation());
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetFieldOfView(mainCamera.fieldOfView());
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(40.0f);
    // (what is left off the photo, as the sticker boxes' stickers, too)
    int mask = mainCamera.cullingMask() & ~(1 << kBackdropLayer);
    const int named = engine::LayerMask::NameToLayer(kNotOnPhotoLayer);
    mask &= ~(1 << (named >= 0 ? named : kNotOnPhotoLayerIndex));
    camera->SetCullingMask(mask);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetEnabled(false);
    return camera;
}

// Where the main camera stands, relative to a station's origin, while the view rests on it.
Vector3 ViewOffset(const engine::Camera& mainCamera, const StationManager& stations) {
    const auto* current = stations.station();
    if (!current) return {0.0f, 0.6f, 8.0f};
    return mainCamera.transform()->position() - current->transform()->position();
}

} // namespace

Ref<PhotoCaptureController> PlacePhoto(const Ref<GameObject>& root, Game& game, const Ref<engine::Camera>& mainCamera,
                                       StationManager& stations, GUIManager& gui, TrayManager* tray) {
    if (!root || !mainCamera) return nullptr;
    auto* serving = stations.GetStation(StationType::Serving);
    auto* plating = dynamic_cast<PlatingStation*>(stations.GetStation(StationType::PlatePresentation));
    auto object = Child(root, "PhotoCaptureController");
    // Woken only once its parts are in place.
    object->SetActive(false);
    auto controller = object->AddComponent<PhotoCaptureController>();
    const Vector3 view = ViewOffset(*mainCamera, stations);

    if (serving) {
        auto servingCam = Child(object, "ServingCaptureCamera")->AddComponent<PhotoCamera>();
        servingCam->_camera =
            AddPhotoCamera(servingCam->gameObject(), "Camera", *mainCamera, serving->transform()->position() + view);
        servingCam->_camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        servingCam->_camera->SetBackgroundColor({0.98f, 0.88f, 0.72f, 1.0f});
        controller->_servingCaptureCamera = servingCam;
    }
    if (plating) {
        const Vector3 at = plating->transform()->position() + view * 0.8f;
        auto platingObject = Child(object, "PlatingCaptureCamera", at);
        auto dynamic = platingObject->AddComponent<DynamicPhotoCamera>();
        dynamic->_camera = AddPhotoCamera(platingObject, "Camera", *mainCamera, at);
        dynamic->_camera->transform()->SetParent(platingObject->transform(), false);
        dynamic->_camera->transform()->SetLocalPosition(Vector3(0.0f));
        platingObject->transform()->SetRotation(mainCamera->transform()->rotation());
        controller->_platingCaptureCamera = dynamic;
        // The plating photo sees the table and the plate, not the wall behind them: the backdrop shows there.
        const float depth = glm::length(view * 0.8f) + 1.2f;
        dynamic->_camera->SetFarClipPlane(depth);
        // The backdrop first, on its own layer; then the shadow from a little up and to the side.
        controller->_platingCaptureBackgroundCamera =
            AddPhotoCamera(platingObject, "BackgroundCamera", *mainCamera, at);
        controller->_platingCaptureBackgroundCamera->transform()->SetParent(platingObject->transform(), false);
        controller->_platingCaptureBackgroundCamera->transform()->SetLocalPosition(Vector3(0.0f));
        controller->_platingCaptureBackgroundCamera->SetCullingMask(1 << kBackdropLayer);
        controller->_platingCaptureBackgroundCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        controller->_platingCaptureBackgroundCamera->SetBackgroundColor({1.0f, 0.9f, 0.75f, 1.0f});
        controller->_platingCaptureDropShadowCamera =
            AddPhotoCamera(platingObject, "DropShadowCamera", *mainCamera, at);
        controller->_platingCaptureDropShadowCamera->transform()->SetParent(platingObject->transform(), false);
        controller->_platingCaptureDropShadowCamera->transform()->SetLocalPosition({0.12f, 0.15f, 0.0f});
        controller->_platingCaptureDropShadowCamera->SetFarClipPlane(depth);
        // The shadow pass draws every object in one soft brown; the blit lays it over the backdrop.
        // Each camera looks where the main camera looks when it rests on the table (the shadow's a
        // little to the side).
        for (const auto& cam : {dynamic->_camera, controller->_platingCaptureBackgroundCamera,
                                controller->_platingCaptureDropShadowCamera})
            cam->transform()->SetRotation(mainCamera->transform()->rotation());
        controller->_dropShadowPostProcessShader = engine::Shader::Find("Unlit/Color");
        controller->dropShadowColor = {0.35f, 0.2f, 0.1f, 0.45f};
        controller->_dropShadowBlitMaterial =
            engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Transparent"));

        auto backdrop = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
        backdrop->SetName("BackdropImage");
        backdrop->transform()->SetParent(object->transform(), false);
        backdrop->transform()->SetLocalScale({9.0f, 9.0f, 1.0f});
        backdrop->SetLayer(kBackdropLayer);
        auto image = backdrop->AddComponent<BackdropImage>();
        image->backdropMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture"));
        image->backdropTextures = {MakeBackdrop({255, 214, 170, 255}, {250, 170, 120, 255}, {255, 240, 220, 255}),
                                   MakeBackdrop({190, 226, 200, 255}, {120, 190, 160, 255}, {240, 255, 235, 255}),
                                   MakeBackdrop({255, 200, 210, 255}, {230, 140, 160, 255}, {255, 235, 240, 255})};
        // The backdrop stands behind the plate facing the photo's camera.
        auto follow = Child(platingObject, "BackdropFollow");
        follow->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, 0.0f));
        image->followTransform = follow->transform();
        image->followDepthOffset = depth + 0.5f;
        controller->_backdropImage = image;
        controller->turntablePlatePosition = [plating] { return plating->transform()->position(); };
    }

    // The polaroid: a white card with the picture on it, in front of the interface camera.
    if (auto guiCamera = gui.guiCamera) {
        auto card = Child(object, "Polaroid");
        card->transform()->SetParent(guiCamera->transform(), false);
        card->transform()->SetLocalPosition({0.0f, 0.1f, 4.0f});
        card->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, -4.0f));
        auto frame = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
        frame->SetName("PolaroidFrame");
        frame->transform()->SetParent(card->transform(), false);
        frame->transform()->SetLocalScale({4.2f, 4.9f, 1.0f});
        frame->transform()->SetLocalPosition({0.0f, -0.25f, 0.02f});
        auto white = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
        white->SetColor("_Color", {1.0f, 0.98f, 0.94f, 1.0f});
        frame->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(white);
        // The dark overlay behind the card, over the whole stilled view.
        auto dark = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
        dark->SetName("PolaroidDarkOverlay");
        dark->transform()->SetParent(card->transform(), false);
        dark->transform()->SetLocalScale({40.0f, 24.0f, 1.0f});
        dark->transform()->SetLocalPosition({0.0f, 0.0f, 0.5f});
        auto shade = engine::MakeRef<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false);
        shade->SetPixels32({engine::Color32{40, 20, 10, 110}});
        shade->Apply(false);
        auto shadeMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Transparent"));
        shadeMaterial->SetMainTexture(shade);
        dark->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(shadeMaterial);
        auto picture = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
        picture->SetName("PolaroidPicture");
        picture->transform()->SetParent(card->transform(), false);
        picture->transform()->SetLocalScale({3.8f, 3.8f, 1.0f});
        controller->_photoMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture"));
        picture->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(controller->_photoMaterial);
        card->SetActive(false);
        auto animator = object->AddComponent<PolaroidAnimator>();
        animator->clips = PolaroidAnimator::DefaultClips();
        animator->polaroid = card->transform();
        controller->_animator = animator;
    }

    controller->cameraFlashSound = PhotoSound("photoCameraFlash");
    controller->polaroidBigAppearSound = PhotoSound("photoPolaroidBigAppear");
    controller->polaroidBigRemoveSound = PhotoSound("photoPolaroidBigRemove");
    if (game.restaurantAudioController) controller->_audioMixer = game.restaurantAudioController->audioMixer;
    controller->touchManager = root->GetComponentInChildren<DedozaZazad>(true);
    controller->stationManager = &stations;
    controller->trayManager = tray;
    controller->setMusicMasterVolume = [](float volume, float speed) {
        if (auto music = MusicPlayer::Instance()) music->SetMasterVolume(volume, speed);
    };
    controller->restaurantMusicVolume = Game::RestaurantMusicVolume;

    // The button starts a photo; the plating table shows and hides it; the interface and the back
    // key ask whether a photo is being taken.
    PhotoCaptureController* c = controller.get();
    GUIManager* g = &gui;
    if (auto* button = dynamic_cast<PhotoButton*>(gui.photoButton.get())) {
        button->stationManager = &stations;
        button->trayManager = tray;
        button->takePhoto = [c] { c->TakePhotoFromButton(); };
        controller->photoButtonAppearDelayed = [button](float delay) { button->AppearDelayed(delay); };
    }
    gui.isTakingPhoto = [c] { return c->IsTakingPhoto(); };
    if (plating) {
        plating->setPhotoButtonEnabled = [g](bool enabled, float startDelay) {
            g->SetPhotoButtonEnabled(enabled, startDelay);
        };
        plating->photoButtonEnabled = [g] { return g->IsPhotoButtonEnabled(); };
    }
    game.photoCaptureController = controller;
    object->SetActive(true);
    return controller;
}

} // namespace Maroki
