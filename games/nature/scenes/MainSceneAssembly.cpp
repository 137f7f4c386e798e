// The "Main" scene's assembly.
//
// [SECTION] Shared pieces
// [SECTION] Light and sky
// [SECTION] World
// [SECTION] Touch and sound
// [SECTION] Cameras
// [SECTION] Tools and interface
// [SECTION] Assembly
#include "games/nature/scenes/MainSceneAssembly.h"

#include "games/nature/scenes/DeviceFilters.h"
#include "games/nature/scenes/EcosystemParts.h"
#include "games/nature/scenes/FoodParts.h"
#include "games/nature/scenes/PhotoParts.h"
#include "games/nature/scenes/SceneParts.h"
#include "games/nature/scenes/ShellBridge.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/base/SimplyTween.h"
#include "games/nature/base/Zuduze.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/CameraCurves.h"
#include "games/nature/camera/CameraFade.h"
#include "games/nature/camera/CameraRotation.h"
#include "games/nature/camera/CameraWorld.h"
#include "games/nature/camera/OverViewCameraController.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/GuiTemplates.h"
#include "games/nature/gui/LogoController.h"
#include "games/nature/gui/MagnifyingGlass.h"
#include "games/nature/gui/PlayButton.h"
#include "games/nature/scenes/EffectParts.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/tools/ToolSounds.h"
#include "games/nature/tools/TreeTool.h"
#include "games/nature/tools/ZoomTool.h"
#include "games/nature/world/Ambience.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/LightController.h"
#include "games/nature/world/LightSet.h"
#include "games/nature/world/Moon.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/NatureSegment.h"
#include "games/nature/world/SceneComponents.h"
#include "games/nature/world/SubFoilageController.h"
#include "games/nature/world/Terrain.h"
#include "games/nature/world/TextureController.h"
#include "games/nature/world/TreeBrush.h"
#include "games/nature/world/TreeController.h"

#include "games/kit/sound/SABase.h"
#include "games/kit/sound/VovadiDudov.h"
#include "games/kit/touch/DedozaZazad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace Feldra {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace Cam = Runtime::Camera;
namespace Nat = Runtime::Nature;
namespace Gui = Runtime::Gui;

namespace {

// [SECTION] Shared pieces --------------------------------------------------------------------------

struct Parts {
    Ref<GameObject> root;
    Ref<Nat::NatureController> nature;
    Ref<LightController> light;
    Ref<GamesKit::Zuduze::DedozaZazad> touch;
    Ref<Cam::CameraController> cameras;
    Ref<Cam::OverViewCameraController> overview;
    Ref<Cam::ZoomViewCameraController> zoom;
    Ref<engine::Camera> guiCamera;
    Ref<GameObject> toolBar;
    Scenes::NatureDeviceFilters filters;
};

// [SECTION] Light and sky --------------------------------------------------------------------------

void AddLightAndSky(Parts& p) {
    auto key = Scenes::AddPart(p.root, "KeyLight")->AddComponent<engine::Light>();
    key->SetType(engine::LightType::Directional);
    key->transform()->SetRotation(engine::Quat::Euler(50.0f, 30.0f, 0.0f));
    key->gameObject()->AddComponent<ShadowFilter>()->ShadowDeviceLockFilter = p.filters.Shadows;
    auto fill = Scenes::AddPart(p.root, "FillLight")->AddComponent<engine::Light>();
    fill->SetType(engine::LightType::Directional);
    fill->transform()->SetRotation(engine::Quat::Euler(30.0f, 210.0f, 0.0f));
    fill->SetIntensity(0.35f);
    p.light->KeyLight = key;
    p.light->FillLight = fill;
    p.light->LightCycle = LightSetTable::Load();

    // The sky itself is drawn by each camera (the photo parts); the moon's holder rides it.
    auto sky = Scenes::AddPart(p.root, "Sky");
    auto moonHolder = Scenes::AddPart(sky, "MoonHolder");
    auto moonObject = Scenes::AddPart(moonHolder, "Moon");
    moonObject->AddComponent<engine::MeshFilter>()->SetSharedMesh(Moon::LoadModel());
    moonObject->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::MakeRef<engine::Material>(engine::Shader::Find(Moon::kShaderName)));
    auto moon = moonObject->AddComponent<Moon>();
    moon->Holder = moonHolder->transform();
    moon->lc = p.light;
}

// [SECTION] World ----------------------------------------------------------------------------------

void AddWorld(Parts& p) {
    auto world = Scenes::AddPart(p.root, "NatureController");
    auto trees = world->AddComponent<Nat::TreeController>();
    trees->treeBrushes = Nat::TreeBrush::LoadAll();
    world->AddComponent<Nat::SubFoilageController>();
    // The device decides the texture tiers, the water's layers, the zoom view's quality and the
    // models' detail (the segments take theirs once the world is built).
    auto textures = world->AddComponent<TextureController>();
    textures->HighResTextureLock = p.filters.HighResTextureLock;
    textures->SuperHighResTextureLock = p.filters.SuperHighResTextureLock;
    textures->HighResSkyboxTextureLock = p.filters.HighResSkyboxTextureLock;
    textures->Init({});
    p.nature = world->AddComponent<Nat::NatureController>();
    p.nature->WaterLevel = 0.5f;
    p.nature->HighResWater = p.filters.HighResWater;
    p.nature->HighResZoomViewQualitySettings = p.filters.HighResZoomViewQualitySettings;
    p.nature->AntialiasingFilter = p.filters.Antialiasing;
    p.light = world->AddComponent<LightController>();
}

// [SECTION] Touch and sound ------------------------------------------------------------------------

void AddTouchAndSound(Parts& p) {
    auto touchObject = Scenes::AddPart(p.root, "TouchDispatcher");
    p.touch = touchObject->AddComponent<GamesKit::Zuduze::DedozaZazad>();
    p.touch->policy = kNaturePolicy;
    auto sound = Scenes::AddPart(p.root, "Sound");
    sound->AddComponent<GamesKit::Zuduze::VovadiDudov>()->policy = kNaturePolicy;
    auto hub = sound->AddComponent<Nat::AudioHub>();
    hub->LoadSets();
    auto ambience = sound->AddComponent<Ambience>();
    ambience->LoadContent();
    // The tools find their sounds in the sound table by name.
    Nat::AudioHub* table = hub.get();
    Nat::ToolSounds::FindEffect() = [table](std::string_view name) {
        return table->Find(name).As<GamesKit::Zuduze::SAEffect>();
    };
    Nat::ToolSounds::FindLoop() = [table](std::string_view name) {
        return table->Find(name).As<GamesKit::Zuduze::SALoop>();
    };
    Scenes::AddPart(p.root, "Tween")->AddComponent<SimplyTween>();
}

// [SECTION] Cameras --------------------------------------------------------------------------------

void AddCameras(Parts& p) {
    auto& world = Cam::CameraWorld::Current();
    Nat::NatureController* nature = p.nature.get();
    world.Size = [nature] { return nature->Size; };
    world.WaterLevel = [nature] { return nature->WaterLevel; };
    world.GetDepth = [nature](float x, float z) { return nature->terrain().GetDepth(x, z); };
    world.ViewMode = [nature] { return static_cast<Cam::CameraViewMode>(nature->ViewMode); };
    world.SetViewMode = [nature](Cam::CameraViewMode mode, bool force) {
        nature->SetViewMode(static_cast<Nat::NatureViewMode>(mode), force);
    };

    auto guiObject = Scenes::AddPart(p.root, "GUICamera", {0, -1000, 0});
    p.guiCamera = guiObject->AddComponent<engine::Camera>();
    p.guiCamera->SetOrthographic(true);
    p.guiCamera->SetOrthographicSize(5);
    p.guiCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    p.guiCamera->SetDepth(10);
    auto fade = guiObject->AddComponent<Cam::CameraFade>();
    Cam::CameraCurves::Apply(*fade);

    // The view's camera is the scene's main camera (only one of the two is enabled at a time), so
    // that what looks for the camera by its tag finds the one drawing the island.
    auto overviewObject = Scenes::AddPart(p.root, "OverViewCamera");
    overviewObject->SetTag("MainCamera");
    auto overviewCamera = overviewObject->AddComponent<engine::Camera>();
    overviewCamera->SetFieldOfView(54);
    overviewCamera->SetFarClipPlane(2000);
    overviewCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    overviewCamera->SetBackgroundColor(engine::Color(0.62f, 0.83f, 0.93f, 1.0f));
    overviewObject->AddComponent<Nat::CullableCamera>();
    p.overview = overviewObject->AddComponent<Cam::OverViewCameraController>();
    p.overview->PlayGotoHomeSound = [] { Nat::ToolSounds::PlayEffect("GotoHomeScreenSwosh"); };
    p.overview->PlayLeaveHomeSound = [] { Nat::ToolSounds::PlayEffect("LeaveHomeScreenSwosh"); };
    Cam::CameraCurves::Apply(*p.overview);

    auto zoomObject = Scenes::AddPart(p.root, "ZoomViewCamera");
    zoomObject->SetTag("MainCamera");
    auto zoomCamera = zoomObject->AddComponent<engine::Camera>();
    zoomCamera->SetFieldOfView(60);
    zoomCamera->SetFarClipPlane(1000);
    zoomCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    zoomCamera->SetBackgroundColor(engine::Color(0.62f, 0.83f, 0.93f, 1.0f));
    zoomObject->AddComponent<Nat::CullableCamera>();
    p.zoom = zoomObject->AddComponent<Cam::ZoomViewCameraController>();
    Cam::CameraCurves::Apply(*p.zoom);
    // Our island is 100 units across: the zoom view looks at a spot from close by, low over the
    // ground, so its look-at point may come within 14 units of the edge (the component's own
    // distance is half the island, which would pin the view to the middle).
    p.zoom->Dist = 14;
    p.zoom->Angle = 0.6f;
    p.zoom->CutsceneInDist = 40;
    // A drag moves the view about as far as the ground moved under the finger (at 14 units the
    // screen's width holds some 25 of them), not across the island for a short stroke.
    p.zoom->ScrollFactor = 0.05f;
    zoomObject->SetActive(false);

    // The globe: the island's little world in the top-right corner of the interface, turned by
    // a drag on it.
    const float aspect = static_cast<float>(std::max(1, engine::Screen::width())) /
                         static_cast<float>(std::max(1, engine::Screen::height()));
    // (the globe sizes itself to 0.12 of the interface's width as it starts; its rim stays inside)
    const float inset = 0.14f * 10.0f * aspect;
    auto globeObject = Scenes::AddPart(guiObject, "Globe", {5 * aspect - inset, 5 - inset, 10});
    if (auto mesh = Scenes::GameArt<engine::Mesh>("Models/Globe.mesh")) {
        globeObject->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        globeObject->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque")));
    }
    auto globe = globeObject->AddComponent<Cam::CameraRotation>();
    globe->Globe = globeObject->transform();
    globe->guiCamera = p.guiCamera;

    auto controllerObject = Scenes::AddPart(p.root, "CameraController");
    p.cameras = controllerObject->AddComponent<Cam::CameraController>();
    p.cameras->guiCamera = p.guiCamera;
    p.cameras->overviewCamera = p.overview;
    p.cameras->zoomviewCamera = p.zoom;
    p.cameras->camFade = fade;
    auto& h = p.cameras->hooks;
    h.NavigateToProject = [] { ShellBridge::LeaveGame(); };
    p.touch->MainCamera = p.guiCamera;

    Cam::CameraController* cameras = p.cameras.get();
    Cam::OverViewCameraController* overview = p.overview.get();
    Cam::ZoomViewCameraController* zoom = p.zoom.get();
    auto& w = p.nature->hooks;
    w.SetMainCamera = [cameras, overview, zoom](Nat::NatureViewMode mode) {
        cameras->SetMainCamera(mode == Nat::NatureViewMode::ZoomView
                                   ? static_cast<Cam::IMainCameraController*>(zoom)
                                   : static_cast<Cam::IMainCameraController*>(overview));
    };
    auto overviewCull = overviewObject->GetComponent<Nat::CullableCamera>().get();
    auto zoomCull = zoomObject->GetComponent<Nat::CullableCamera>().get();
    w.CullingCameraOf = [overviewCull, zoomCull](Nat::NatureViewMode mode) {
        return mode == Nat::NatureViewMode::ZoomView ? zoomCull : overviewCull;
    };
    w.OverviewZoomTimer = [overview] { return overview->ZoomTimer; };
    w.OverviewZooming = [overview] { return overview->Zooming; };
    w.MapFailed = [] { ShellBridge::LeaveGame(); };
    // The segments' model detail by device, then the view's meshes combined again with it.
    w.WorldBuilt = [nature, filters = p.filters] {
        for (Nat::NatureSegment* segment : nature->segments()) {
            if (!segment) continue;
            segment->UseLODOverview = filters.UseLODOverview;
            segment->UseLODZoomview = filters.UseLODZoomview;
        }
        nature->ForceFrezzAllSegments();
    };
}

// [SECTION] Tools and interface ----------------------------------------------------------------------

// Under the GUI camera, its built place kept as seen from the camera, 10 in front of it.
void InFrontOfGuiCamera(engine::Transform& part, const Parts& p) {
    const Vector3 local = part.localPosition();
    part.SetParent(p.guiCamera->transform(), false);
    part.SetLocalPosition(local + Vector3{0, 0, 10});
}

// The zoom tool's lens: the magnifying glass under the interface, parked in the zoom button.
Gui::MagnifyingGlass* AddLens(Gui::GuiController& gui) { return Gui::BuildMagnifyingGlass(gui).get(); }

void AddToolsAndInterface(Parts& p) {
    auto toolsObject = Scenes::AddPart(p.root, "ToolController");
    toolsObject->SetLayer(kToolsLayer);
    auto tools = toolsObject->AddComponent<Nat::ToolController>();
    auto guiObject = Scenes::AddPart(p.root, "GUI", p.guiCamera->transform()->position() + Vector3{0, 0, 10});
    auto gui = guiObject->AddComponent<Gui::GuiController>();
    gui->GuiCamera = p.guiCamera;
    Gui::BuildGuiTemplates(*gui);
    Gui::GuiController* g0 = gui.get();
    auto lens = AddLens(*gui);
    // The lens aims the overview camera at the spot under it; on our island of 100 units the look-at
    // pans at most 2 of them toward it (a quarter of the island would carry the spot out from under
    // the lens), while the camera comes closer.
    p.overview->MagnifierZoomPanning = 0.02f;
    p.toolBar = gui->OverWorldToolBarPrefab;
    if (auto bar = gui->OverWorldToolBarPrefab) {
        if (auto trees = bar->GetComponent<Nat::TreeTool>()) {
            trees->HideTreeBar = [g0] { g0->HideTreeBar(); };
            trees->SmallScreenFilter = p.filters.SmallScreen;
        }
        if (auto zoomTool = bar->GetComponent<Nat::ZoomTool>()) {
            zoomTool->mag = lens;
            zoomTool->guiCam = p.guiCamera;
            zoomTool->ViewChanged = [](bool toOverview) {
                if (auto ambience = Ambience::Instance()) ambience->ViewChanged(toOverview);
            };
        }
    }
    // The home screen's play button waits inactive (its showing starts the flight down) and the
    // logo stands in front of the GUI camera, shown with the start fade.
    auto play = Gui::BuildPlayButton();
    InFrontOfGuiCamera(*play->transform(), p);
    play->gameObject()->SetActive(false);
    gui->playButton = play;
    auto logo = Gui::BuildLogo();
    InFrontOfGuiCamera(*logo->transform(), p);
    gui->Logo = logo;
    logo->Show();
    LightController* light = p.light.get();
    gui->hooks.ScrollTime = [light](float amount) { light->ScrollTime(amount); };
    gui->hooks.AmbienceViewChanged = [](bool toOverview) {
        if (auto ambience = Ambience::Instance()) ambience->ViewChanged(toOverview);
    };

    Gui::GuiController* g = gui.get();
    Nat::ToolController* t = tools.get();
    auto& h = p.cameras->hooks;
    h.ShowHomeScreen = [g] {
        g->ShowHomeScreen();
        if (auto button = g->playButton) {
            button->gameObject()->SetActive(true);
            button->StartCoroutine(button->Intro());
        }
    };
    h.HideHomeScreen = [g] {
        g->HideHomeScreen();
        if (auto button = g->playButton) {
            // The flight may start while the button is still coming in: its intro gives way.
            button->StopAllCoroutines();
            button->StartCoroutine(button->Outro());
        }
        if (g->Logo) g->Logo->Hide();
    };
    h.ShowOverViewToolBar = [g] { g->ShowOverViewToolBar(); };
    h.HideOverViewToolBar = [g] { g->HideOverViewToolBar(); };
    h.ShowHomeButton = [g] { g->ShowHomeButton(); };
    h.EnableOverViewToolBar = [g] { g->EnableOverViewToolBar(); };
    h.ShowZoomViewGUI = [g] { g->ShowZoomViewGUI(); };
    h.HideZoomViewGUI = [g] { g->HideZoomViewGUI(); };
    h.DisableTools = [t] { t->Disable(); };
    // A zoom-view tap on neither food nor an animal goes to the current tool.
    p.zoom->hooks.LeftOverRelease = [t](const GamesKit::Zuduze::STTouch& touch) {
        t->OnLeftOverRelease(std::make_shared<GamesKit::Zuduze::STTouch>(touch));
    };
}

} // namespace

// [SECTION] Assembly -------------------------------------------------------------------------------

void AssembleMainScene(const Ref<GameObject>& root) {
    engine::RenderSettings::SetAmbientLight(engine::Color(0.45f, 0.45f, 0.5f, 1));
    Parts p;
    p.root = root;
    p.filters = Scenes::LoadDeviceFilters();
    AddWorld(p);
    AddLightAndSky(p);
    AddTouchAndSound(p);
    AddCameras(p);
    AddToolsAndInterface(p);
    Scenes::AddEcosystemParts(root, *p.nature, p.toolBar);
    Scenes::AddFoodParts(root, *p.nature, *p.zoom);
    // The sky on each camera, the photo camera, the camera tool's frame and the photo's preview.
    Scenes::AddPhotoParts(root);
    // The effects, and the trail template the habitat spheres fly to a new animal.
    auto trailTemplate = Scenes::AddEffectParts(root);
    if (auto animals = root->GetComponentInChildren<Nat::AnimalController>(true)) {
        animals->TrailPrefab = trailTemplate;
        animals->ThoughtModel = Scenes::ThoughtModel();
    }
    // Food is tapped with bigger spheres on a small screen.
    if (auto* registry = Nat::SubFoilageController::Instance())
        for (const auto& food : registry->FoodPrefabs)
            if (food) food->SmallScreenFilter = p.filters.SmallScreen;
}

} // namespace Feldra
