// The lab scene, built in code (see the header).
//
// [SECTION] Shared pieces
// [SECTION] The room
// [SECTION] The interface
// [SECTION] The scene
// [SECTION] Registration
#include "games/elements_lab/scenes/LabScene.h"

#include "games/elements_lab/audio_and_effects/BlobCameraShake.h"
#include "games/elements_lab/audio_and_effects/BlobEffectLoader.h"
#include "games/elements_lab/audio_and_effects/BlobShake.h"
#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/B2DGasBlob.h"
#include "games/elements_lab/creature/B2DMeshBlob.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/ContinuousMusicPlayer.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/kit/ScopedAssets.h"
#include "games/elements_lab/kit/ShadowDepth.h"
#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/lab/CheckPlayerPrefs.h"
#include "games/elements_lab/lab/GUIController.h"
#include "games/elements_lab/physics/ApplicationConfig.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/HomeButton.h"
#include "games/elements_lab/scenes/IntroController.h"
#include "games/elements_lab/scenes/LabController.h"
#include "games/elements_lab/scenes/LabDeveloperPage.h"
#include "games/elements_lab/scenes/LabParts.h"
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/scenes/ShellBridge.h"
#include "games/elements_lab/scenes/TitleParts.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedSceneRoot.h"
#include "games/kit/sound/NamedClipCache.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Zintra {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// [SECTION] Shared pieces --------------------------------------------------------------------------

// The lab's cool air behind everything.
constexpr engine::Color kLabSky{0.80f, 0.90f, 0.96f, 1.0f};
constexpr engine::Color kFloorColour{0.62f, 0.55f, 0.70f, 1.0f};
constexpr engine::Color kWallColour{0.93f, 0.89f, 0.80f, 1.0f};
constexpr engine::Color kBackWallColour{0.86f, 0.92f, 0.88f, 1.0f};
constexpr engine::Color kShelfColour{0.72f, 0.50f, 0.33f, 1.0f};
constexpr std::array<engine::Color, 4> kJarColours{{{0.55f, 0.80f, 0.95f, 1.0f},
                                                    {0.98f, 0.76f, 0.40f, 1.0f},
                                                    {0.70f, 0.90f, 0.55f, 1.0f},
                                                    {0.96f, 0.60f, 0.68f, 1.0f}}};
// The camera: in front of the room's middle, looking straight in.
constexpr Vector3 kCameraAt{0.0f, 0.6f, -13.5f};
constexpr float kCameraFov = 40.0f;
// The interface: 10 units tall; the home button 1.3 units across, a finger's width from the corner.
constexpr float kUiHalfHeight = 5.0f;
constexpr float kHomeButtonSize = 1.3f;
constexpr float kHomeButtonMargin = 0.35f;
using SceneKit::kUiLayer;

using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

// [SECTION] The room -------------------------------------------------------------------------------

// A piece of the room in the creature's physics: a static body with the collision value, a box of
// the given size whose middle is `inner` away from the piece's own (the drawn pieces run on past
// the physics, so that a camera following the creature never looks out of the room), and a
// surface the creature's shadow falls on.
void MakeSolid(const Ref<GameObject>& piece, engine::Vector2 size, engine::Vector2 inner, int collisionValue) {
    auto body = piece->AddComponent<B2DBody>();
    body->type = B2_STATIC_BODY;
    body->UserData = collisionValue;
    auto box = piece->AddComponent<B2DBoxShape>();
    box->width = size.x;
    box->height = size.y;
    box->center = {inner.x, inner.y, 0.0f};
    box->friction = 0.6f;
    piece->AddComponent<ShadowDepth>();
}

// The floor, the walls and the roof: drawn boxes, each a static body of the creature's physics.
void BuildRoom(const Ref<GameObject>& root) {
    using namespace LabScenes;
    auto room = Child(root, "Room");
    const float depth = kBackZ - kFrontZ, midZ = (kBackZ + kFrontZ) * 0.5f;
    const float t = kDrawnThickness, inner = (kDrawnThickness - kThickness) * 0.5f;
    const float width = 2.0f * (kWallX + t), height = kRoofY - kFloorY;
    const float midY = (kRoofY + kFloorY) * 0.5f;
    auto floor = Box(room, "Floor", {0.0f, kFloorY - t * 0.5f, midZ}, {width, t, depth}, kFloorColour);
    MakeSolid(floor, {width, kThickness}, {0.0f, inner}, CollisionTag::Ground);
    // (the creature's shadow finds the floor by a ray)
    floor->AddComponent<engine::BoxCollider>()->SetSize({width, t, depth});
    auto roof = Box(room, "Roof", {0.0f, kRoofY + t * 0.5f, midZ}, {width, t, depth}, kWallColour);
    MakeSolid(roof, {width, kThickness}, {0.0f, -inner}, CollisionTag::Roof);
    for (float side : {-1.0f, 1.0f}) {
        auto wall = Box(room, side < 0 ? "WallLeft" : "WallRight", {side * (kWallX + t * 0.5f), midY, midZ},
                        {t, height, depth}, kWallColour);
        MakeSolid(wall, {kThickness, height + 2.0f * kThickness}, {-side * inner, 0.0f}, CollisionTag::Wall);
    }
    Box(room, "BackWall", {0.0f, midY, kBackZ + 0.05f}, {width, height, 0.1f}, kBackWallColour);
}

// The shelf on the back wall and its jars.
void BuildShelf(const Ref<GameObject>& root) {
    using namespace LabScenes;
    auto shelf = Child(root, "Shelf");
    const float left = kJarXs[0] - 0.7f, right = kJarXs[std::size(kJarXs) - 1] + 0.7f;
    Box(shelf, "Plank", {(left + right) * 0.5f, kShelfY - 0.1f, kShelfZ}, {right - left, 0.2f, 0.8f}, kShelfColour);
    for (size_t i = 0; i < std::size(kJarXs); ++i) {
        const float tall = 0.7f + 0.15f * static_cast<float>(i % 2);
        auto jar = Box(shelf, "Jar" + std::to_string(i), {kJarXs[i], kShelfY + tall * 0.5f, kShelfZ},
                       {0.6f, tall, 0.6f}, kJarColours[i % kJarColours.size()]);
        // (a heavy landing makes each jump by its distance from the landing)
        jar->AddComponent<BlobShake>();
    }
}

// [SECTION] The sound --------------------------------------------------------------------------------

// The lab's sound names (below the game's "Audio/" folder, without extension).
constexpr const char* kLabMusic = "music/labMusic";
constexpr const char* kLabAmbience = "ambience/labAmbience";
constexpr const char* kToolAmbience = "ambience/toolAmbience";

// A looping player of the named sound on the object; a sound the content lacks leaves it silent.
Ref<engine::AudioSource> AddLoop(const Ref<GameObject>& go, const char* sound) {
    auto source = go->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    if (auto clip = GamesKit::Zuduze::NamedClipCache::Find(AudioManager::Naming(), AudioManager::ClipLookup(), sound))
        source->SetClip(clip);
    else engine::Debug::LogWarning(std::string("[Lab] No sound ") + sound + " in the game's content");
    return source;
}

// The music, which carries on from where the game's last scene left it, and the room's ambience,
// kept across the game's scenes (a later lab's takes over from an earlier one's).
void BuildSound(const Ref<GameObject>& root) {
    auto music = Child(root, "Music");
    AddLoop(music, kLabMusic);
    music->AddComponent<ContinuousMusicPlayer>();

    auto ambienceObject = GameObject::Create("RoomAmbience");
    ambienceObject->SetActive(false);
    auto ambience = ambienceObject->AddComponent<RoomAmbience>();
    ambience->labAmbience = AddLoop(ambienceObject, kLabAmbience);
    ambience->toolAmbience = AddLoop(ambienceObject, kToolAmbience);
    ambience->maxVolume = 0.5f;
    ambienceObject->SetActive(true);
}

// [SECTION] The interface --------------------------------------------------------------------------

Ref<engine::Camera> BuildGuiCamera(const Ref<GameObject>& root) {
    auto go = Child(root, "GuiCamera", {0.0f, 0.0f, -100.0f});
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kUiHalfHeight);
    camera->SetCullingMask(1 << kUiLayer);
    camera->SetDepth(1.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(20.0f);
    return camera;
}

// The back button in the top left corner, the way home (no intro, usable 1 s after it comes on);
// named and tagged as the lab's home button.
Ref<BackButton> BuildHomeButton(const Ref<engine::Camera>& ui) {
    // (the button takes its camera's layer: the one this camera draws)
    ui->gameObject()->SetLayer(kUiLayer);
    const float aspect = std::max(0.1f, ui->aspect());
    const float half = kHomeButtonSize * 0.5f;
    auto back = TitleParts::PlaceBackButton(
        ui, {-kUiHalfHeight * aspect + kHomeButtonMargin + half, kUiHalfHeight - kHomeButtonMargin - half, 5.0f},
        BlobEvoCondition::OFF, true);
    if (!back) return nullptr;
    back->gameObject()->SetName(LabScenes::kHomeButton);
    back->gameObject()->SetTag(LabScenes::kHomeButtonTag);
    return back;
}

// [SECTION] The scene ------------------------------------------------------------------------------

Ref<engine::Camera> BuildMainCamera(const Ref<GameObject>& root) {
    auto camera = SceneKit::PlaceMainCamera(root, kCameraAt, kCameraFov, kLabSky);
    auto go = camera->gameObject();
    // Following the creature across the room, never beyond the wall markers; the physics lines,
    // off until a developer asks.
    auto lab = go->AddComponent<LabCamera>();
    using namespace LabScenes;
    const Vector3 markers[] = {
        {-kWallX, 0.0f, 0.0f}, {kWallX, 0.0f, 0.0f}, {0.0f, kMarkerTopY, 0.0f}, {0.0f, kMarkerBottomY, 0.0f}};
    Ref<engine::Transform>* slots[] = {&lab->LeftWall, &lab->RightWall, &lab->TopWall, &lab->BottomWall};
    for (size_t i = 0; i < std::size(markers); ++i) *slots[i] = Child(root, kWallMarkers[i], markers[i])->transform();
    go->AddComponent<BlobCameraShake>();
    go->AddComponent<DebugDraw>()->SetEnabled(false);
    return camera;
}

} // namespace

std::string ScenePath(std::string_view name) {
    return std::string(LabScenes::kSceneFolder) + std::string(name) + LabScenes::kSceneExtension;
}

void BuildLabScene() {
    ShellBridge::BeginVisit();
    auto root = GameObject::Create(LabScenes::kLab);
    GamesKit::ScopedSceneRoot::Add(root, kStaticsScope, &AssembleLabScene);
}

void AssembleLabScene(const Ref<GameObject>& root) {
    LabPlaces lab;
    lab.root = root;
    // The game's settings and the creature's physics world.
    SceneKit::PlacePhysics(root);

    lab.mainCamera = BuildMainCamera(root);
    lab.touches = SceneKit::PlaceTouches(root, lab.mainCamera);
    // The veil: the lab's fade-in pulls the camera back, its fade-out flies to the pressed tool.
    lab.sceneSwitch = SceneKit::PlaceSceneSwitch(lab.mainCamera, true);
    lab.tracker = SceneKit::PlaceEvolutionTracker(root);
    // The camera holds still while the veil moves it.
    if (auto camera = lab.mainCamera->GetComponent<LabCamera>()) {
        engine::Ref<SceneSwitch> veil = lab.sceneSwitch;
        camera->sceneSwitchFaiding = [veil] { return veil && veil->Faiding; };
    }

    auto sun = Child(root, "Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(40.0f, 30.0f, 0.0f));
    auto light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(engine::Color(1.0f, 0.96f, 0.9f, 1.0f));
    light->SetIntensity(0.8f);
    engine::RenderSettings::SetAmbientLight(engine::Color(0.6f, 0.6f, 0.62f, 1.0f));

    BuildRoom(root);
    BuildShelf(root);
    BuildSound(root);

    lab.creature = SceneKit::PlaceCreature(root, {LabScenes::kSpawnX, LabScenes::kSpawnY, 0.0f});
    // The effect the creature's status calls for as the lab starts (smoke, snow, the ice again ...).
    Child(root, "BlobEffects")->AddComponent<BlobEffectLoader>();

    auto ui = BuildGuiCamera(root);
    lab.guiCamera = ui;
    auto controllerObject = Child(root, "LabController");
    lab.controller = controllerObject;
    controllerObject->SetActive(false);
    auto controller = controllerObject->AddComponent<LabController>();
    controller->homeButton = BuildHomeButton(ui);
    controller->sceneSwitch = lab.sceneSwitch;
    controllerObject->AddComponent<LabDeveloperPage>();
    // The parents area's erase request, at start and on each return to the app.
    controllerObject->AddComponent<CheckPlayerPrefs>();
    controllerObject->AddComponent<GUIController>();
    controllerObject->SetActive(true);

    // The parts others place in the lab.
    PlaceToolButtons(lab);
    PlaceToys(lab);
    PlaceGauges(lab);
    PlacePulldownChart(lab);
    // Last, as it gathers what the others placed: the first start's introduction.
    PlaceLabIntro(lab);
}

// [SECTION] Registration ---------------------------------------------------------------------------

void RegisterLabScenes() {
    engine::TypeRegistry::Register<LabController>();
    engine::TypeRegistry::Register<HomeButton>();
    engine::TypeRegistry::Register<LabDeveloperPage>();
    engine::TypeRegistry::Register<IntroController>();
    ShellBridge::InstallSceneDirector();
    // Entering in portrait with the skin weights and quality level raised; leaving puts them back.
    ShellBridge::InstallContentHooks();
    for (const char* name : SceneNames::kAll) {
        if (std::string_view(name) == LabScenes::kLab) {
            engine::SceneManager::RegisterScene(ScenePath(name), [](engine::Scene) { BuildLabScene(); });
            continue;
        }
        if (std::string_view(name) == SceneNames::kIntro) {
            engine::SceneManager::RegisterScene(ScenePath(name), [](engine::Scene) { BuildIntroScene(); });
            continue;
        }
        const SceneAssembly assemble = SceneAssemblyFor(name);
        const std::string rootName = name;
        engine::SceneManager::RegisterScene(ScenePath(name), [assemble, rootName](engine::Scene) {
            // (a visit begins with the game's first scene)
            if (rootName == SceneNames::kIntro) ShellBridge::BeginVisit();
            auto root = GameObject::Create(rootName);
            GamesKit::ScopedSceneRoot::Add(root, kStaticsScope, assemble);
        });
    }
}

SceneAssembly SceneAssemblyFor(const char* name) {
    static const struct {
        const char* name;
        SceneAssembly assemble;
    } kAssemblies[] = {{SceneNames::kIntro, &AssembleIntroScene},
                       {SceneNames::kTitle, &AssembleTitleScene},
                       {SceneNames::kLab, &AssembleLabScene},
                       {SceneNames::kBurner, &AssembleBurnerScene},
                       {SceneNames::kFreezer, &AssembleFreezerScene},
                       {SceneNames::kMixer, &AssembleMixerScene},
                       {SceneNames::kOscillator, &AssembleOscillatorScene},
                       {SceneNames::kSpinner, &AssembleSpinnerScene},
                       {SceneNames::kCongratulations, &AssembleCongratulationsScene},
                       {SceneNames::kPeriodicTable, &AssemblePeriodicTableScene},
                       {SceneNames::kBufferScene, &AssembleBufferScene},
                       {SceneNames::kBufferScene1, &AssembleBufferScene1},
                       {SceneNames::kPhotoBooth, &AssemblePhotoBoothScene}};
    if (!name) return nullptr;
    for (const auto& entry : kAssemblies)
        if (std::string_view(entry.name) == name) return entry.assemble;
    return nullptr;
}

} // namespace Zintra
