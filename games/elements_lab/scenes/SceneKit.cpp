// The pieces every scene of the game is built from (see the header).
#include "games/elements_lab/scenes/SceneKit.h"

#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/B2DGasBlob.h"
#include "games/elements_lab/creature/B2DMeshBlob.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/ScopedAssets.h"
#include "games/elements_lab/kit/ShadowDepth.h"
#include "games/elements_lab/physics/ApplicationConfig.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace Zintra::SceneKit {

using engine::GameObject;
using engine::Ref;
using GamesKit::SceneBuilding::Child;

namespace {

// The voice of elements that name none.
constexpr const char* kSceneKitDefaultVoice = "Blob/Voices/VoiceBright";

// Builds the content path from the bare name, so "BlobTexMat" loads "Materials/BlobTexMat.mat". A
// failed load is only logged and the null is returned; PlaceCreature assigns the result unchecked,
// so a missing material does not stop the scene from being assembled.
Ref<engine::Material> SceneKitMaterial(const char* name) {
    auto material = ScopedAssets::Load<engine::Material>(std::string("Materials/") + name + ".mat");
    if (!material) engine::Debug::LogWarning(std::string("[Lab] No material ") + name + " in the game's content");
    return material;
}

} // namespace

void PlacePhysics(const Ref<GameObject>& root) {
    Child(root, "ApplicationConfig")->AddComponent<ApplicationConfig>();
    ApplyPhysicsPolicy();
    // (the world starts as it wakes: its settings go in while its object sleeps)
    auto physics = Child(root, "Physics");
    physics->SetActive(false);
    physics->AddComponent<B2DWorld>()->CollisionManager = true;
    physics->SetActive(true);
}

Ref<engine::Camera> PlaceMainCamera(const Ref<GameObject>& root, engine::Vector3 at, float fieldOfView,
                                    engine::Color background) {
    auto go = Child(root, "Main Camera", at);
    go->SetTag("MainCamera");
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    camera->SetFieldOfView(fieldOfView);
    // The clip planes count from the camera, not from the world's origin: placed at z = -10, as
    // for the placeholder, it shows z from -9.7 to 50. A scene that moves the camera back must
    // keep its farthest piece within 60 units of it.
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(60.0f);
    // Clears one bit of the mask: 1 << 5 is 32, so layer 5 is skipped while the creature's layer 8
    // and the others stay visible. Without this the interface would be drawn a second time, in
    // perspective.
    camera->SetCullingMask(~(1 << kUiLayer));
    return camera;
}

Ref<DedozaZazad> PlaceTouches(const Ref<GameObject>& root, const Ref<engine::Camera>& camera) {
    auto touches = Child(root, "Touches");
    return AddTouchDispatcher(*touches, camera);
}

// Assembles the creature asleep and wakes it in one step at the end, so that its parts find each
// other, the materials and the starting element already in place.
Ref<BlobController> PlaceCreature(const Ref<GameObject>& root, engine::Vector3 position) {
    // The creature asks the progress for its element as it wakes.
    EvolutionTracker::InstallCreatureHooks();
    auto creature = Child(root, "Blob", position);
    creature->SetTag("Blob");
    creature->SetLayer(kElementLayer);
    // Must come before the first component is added: on an active object each one would wake as it
    // is added, before its siblings exist and before its fields are set.
    creature->SetActive(false);
    creature->AddComponent<engine::MeshFilter>();
    creature->AddComponent<engine::MeshRenderer>();
    creature->AddComponent<B2DBlob>();
    creature->AddComponent<B2DMeshBlob>();
    creature->AddComponent<B2DGasBlob>();
    creature->AddComponent<BlobDrag>();
    creature->AddComponent<BlobFaceController>()->BlobGasFaceMaterial = SceneKitMaterial("BlobGasFaceMaterial");
    auto controller = creature->AddComponent<BlobController>();
    controller->BlobTexMat = SceneKitMaterial("BlobTexMat");
    controller->BlobTex2TexMat = SceneKitMaterial("BlobTex2TexMat");
    controller->BlobTex2ColorMat = SceneKitMaterial("BlobTex2ColorMat");
    controller->DefaultVoice = kSceneKitDefaultVoice;
    controller->MainDescription = BlobController::LoadElement(kFirstElement);
    // A missing element is not fatal: the creature still wakes, and the controller is returned
    // with a null MainDescription.
    if (!controller->MainDescription)
        engine::Debug::LogWarning(std::string("[Lab] No element ") + kFirstElement + " in the game's content");
    creature->SetActive(true);
    return controller;
}

Ref<SceneSwitch> PlaceSceneSwitch(const Ref<engine::Camera>& camera, bool introZoomsOut) {
    // Without a camera there is no object to carry the switch, so nothing is placed and the caller
    // gets null.
    if (!camera) return nullptr;
    // (its settings are read as it starts, in the frame after it is placed)
    auto veil = camera->gameObject()->AddComponent<SceneSwitch>();
    veil->IntroZoomsOut = introZoomsOut;
    return veil;
}

Ref<EvolutionTracker> PlaceEvolutionTracker(const Ref<GameObject>& root) {
    return Child(root, "EvolutionTracker")->AddComponent<EvolutionTracker>();
}

// The camera stands at z = -100 and sees 0.1 to 20 units ahead, which is z from -99.9 to -80.
// Interface pieces placed under its object therefore need a local z within 0.1 to 20 to show.
Ref<engine::Camera> PlaceGuiCamera(const Ref<GameObject>& root, int layer) {
    auto go = Child(root, "GuiCamera", {0.0f, 0.0f, -100.0f});
    go->SetLayer(layer);
    auto camera = go->AddComponent<engine::Camera>();
    // Clears depth but keeps the colours already drawn, so the scene stays visible behind the
    // interface and none of its geometry can hide it.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetOrthographic(true);
    // Half the visible height: 5 above and 5 below the middle make the 10 units.
    camera->SetOrthographicSize(5.0f);
    // Draws this one layer and nothing else. With the default layer it is the exact complement of
    // the main camera's mask; given another layer, the main camera draws that layer too, since it
    // leaves out only kUiLayer.
    camera->SetCullingMask(1 << layer);
    camera->SetDepth(1.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(20.0f);
    return camera;
}

void PlaceSun(const Ref<GameObject>& root) {
    auto sun = Child(root, "Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(40.0f, 30.0f, 0.0f));
    auto light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(engine::Color(1.0f, 0.96f, 0.9f, 1.0f));
    light->SetIntensity(0.8f);
    // The ambient light is a global render setting, not part of the Sun object: switching that
    // object off or destroying it leaves this value in force until something sets it again.
    engine::RenderSettings::SetAmbientLight(engine::Color(0.6f, 0.6f, 0.62f, 1.0f));
}

// The camera has to exist before the touch dispatcher, which converts through it. No creature,
// scene switch or progress tracker is placed here; a scene that wants them adds them afterwards,
// when the physics world is already there.
Ref<engine::Camera> PlaceToolScene(const Ref<GameObject>& root, engine::Vector3 at, float fieldOfView,
                                   engine::Color sky) {
    PlacePhysics(root);
    auto camera = PlaceMainCamera(root, at, fieldOfView, sky);
    PlaceTouches(root, camera);
    PlaceSun(root);
    return camera;
}

// Takes full sizes and halves them for the shape: a size of {4, 1} gives width 2 and height 0.5.
void PlaceSolid(const Ref<GameObject>& piece, engine::Vector2 size, engine::Vector2 inner, int collisionValue) {
    auto body = piece->AddComponent<B2DBody>();
    body->type = B2_STATIC_BODY;
    body->UserData = collisionValue;
    // (a box shape takes half extents)
    auto box = piece->AddComponent<B2DBoxShape>();
    box->width = 0.5f * size.x;
    box->height = 0.5f * size.y;
    // Shifts only the shape within the piece; the piece's own transform stays where the caller put
    // it.
    box->center = {inner.x, inner.y, 0.0f};
    box->friction = 0.6f;
    piece->AddComponent<ShadowDepth>();
}

// The name goes into the block's object name, so "Mixer" gives "MixerPlaceholder". Neither physics
// nor touches are placed, so the scene only shows the block.
void PlacePlaceholder(const Ref<GameObject>& root, const std::string& name) {
    auto camera = PlaceMainCamera(root, {0.0f, 0.0f, -10.0f}, 40.0f, {0.80f, 0.90f, 0.96f, 1.0f});
    // A soft block in the middle, so that the scene is not mistaken for an empty screen.
    GamesKit::SceneBuilding::Box(root, name + "Placeholder", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f},
                                 {0.98f, 0.76f, 0.40f, 1.0f});
    (void)camera;
}

} // namespace Zintra::SceneKit
