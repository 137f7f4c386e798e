// The restaurant's interface assembly (see the header).
#include "games/sushi/scenes/InterfaceAssembly.h"

#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/interface/MusicPlayer.h"
#include "games/sushi/interface/Radio.h"
#include "games/sushi/interface/RotationButton.h"
#include "games/sushi/interface/ScreenButtons.h"
#include "games/sushi/kit/SceneUtils.h"
#include "games/sushi/photo/PhotoCapture.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/ToolGUI.h"
#include "games/sushi/tools/shaping/FoodExtrusionShapeInfo.h"
#include "games/sushi/tools/shaping/Shape.h"
#include "games/sushi/tools/shaping/ShapeMesh.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "games/kit/scene/SceneBuilding.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

#include <cmath>
#include <string>

namespace Maroki {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

namespace {

// Where the interface camera looks, well away from the kitchen so it sees only the interface.
constexpr Vector3 kGuiCameraAt{0.0f, -200.0f, 0.0f};
constexpr float kGuiDepth = 5.0f;
// How far the radio's display marker travels along its own x over the stations: the radio model's
// window runs 0.5 along it with the marker resting 0.07 in from its near end.
constexpr float kRadioMarkerTravel = 0.36f;

template <class T>
Ref<T> IfArt(const std::string& scopedPath) {
    Ref<T> asset;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        asset = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference)->template assetAs<T>();
    return asset;
}

// A rigged model of the game's art under `parent`; a plain object when the content is not there.
Ref<GameObject> IfRigged(const Ref<GameObject>& parent, const std::string& name, Vector3 at) {
    Ref<GameObject> go;
    if (auto model = IfArt<engine::SkinnedModel>("Models/" + name + ".mesh")) {
        go = model->Instantiate(GamesKit::SceneBuilding::VertexColourMaterial());
        go->SetName(name);
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(at);
    } else {
        go = Child(parent, name, at);
        go->AddComponent<engine::Animation>();
    }
    return go;
}

// A still model (vertex coloured) under `parent`; a bare object without the content.
Ref<GameObject> IfStill(const Ref<GameObject>& parent, const std::string& name, Vector3 at) {
    auto go = Child(parent, name, at);
    if (auto mesh = IfArt<engine::Mesh>("Models/" + name + ".mesh")) {
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(GamesKit::SceneBuilding::VertexColourMaterial());
    }
    return go;
}

engine::Transform* FindDeep(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* found = FindDeep(t->GetChild(i).get(), name)) return found;
    return nullptr;
}

Ref<engine::BoxCollider> AddTouchBox(const Ref<GameObject>& go, Vector3 size, Vector3 center = Vector3(0.0f)) {
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    return box;
}

void FillToolHooks() {
    auto& hooks = ToolHooks::Get();
    hooks.playEffect = [](const Ref<SAEffect>& e, float pan, float volume, float pitch) {
        return AudioManager::PlayEffect(e, pan, volume, pitch);
    };
    hooks.playLoop = [](const Ref<SALoop>& l, const Ref<SASource>& s, float pan, float volume, float pitch) {
        return AudioManager::PlayLoop(l, s, pan, volume, pitch);
    };
    hooks.pan = [](float x) { return AudioManager::GetPan(x); };
    hooks.playEffectAt = [](const Ref<SAEffect>& e, const Ref<engine::Transform>& at, float volume, float pitch) {
        return AudioManager::PlayEffect(e, at, volume, pitch);
    };
    hooks.playLoopAt = [](const Ref<SALoop>& l, const Ref<SASource>& s, const Ref<engine::Transform>& at, float volume,
                          float pitch) { return AudioManager::PlayLoop(l, s, at, volume, pitch); };
    hooks.stopEffectByPlayId = [](int id) {
        if (auto player = VovadiDudov::Instance()) player->StopEffectByPlayId(id);
    };
    hooks.fadeOutEffectByPlayId = [](int id, float seconds) {
        if (auto player = VovadiDudov::Instance()) player->FadeOutEffectByPlayId(id, seconds);
    };
}

namespace {

// The shape machine's tool with its outline maker (a round default outline, simplified to the
// shape machine's tolerance), its off-screen log and the shape catalogue.
Ref<ShaperTool> AddShaperTool(const Ref<GameObject>& holder) {
    auto tool = holder->AddComponent<ShaperTool>();
    auto creatorObject = Child(holder, "ShapeCreator");
    auto outline = creatorObject->AddComponent<engine::PolygonCollider2D>();
    std::vector<engine::Vector2> round;
    constexpr int kDefaultOutlinePoints = 24;
    for (int i = 0; i < kDefaultOutlinePoints; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kDefaultOutlinePoints;
        round.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    outline->SetPath(0, round);
    outline->SetEnabled(false); // geometry only: nothing collides with it
    auto optimizer = creatorObject->AddComponent<PolygonColliderOptimizer>();
    optimizer->coll = outline;
    optimizer->tolerance = FoodExtrusionShapeInfo::shapeTolerance;
    auto creator = creatorObject->AddComponent<ShapeCreator>();
    creator->shapeCreator = outline;
    creator->optimization = optimizer;
    tool->shapeCreator = creator;
    tool->rollingShapeMesh = Child(holder, "RollingShapeMesh")->AddComponent<ShapeMesh>();
    tool->insideShapesInfoHub = FoodExtrusionShapeInfoHub::LoadFromContent();
    // The controls' values as the machine uses them: the log's girth as a scale of the outline (a
    // finger's width in the middle),
    // its twist in degrees from end to end, the extrusion's speed as a factor of the step.
    auto property = [](ShapeProperty p, float at0, float at1) {
        ShapePropertyInfo info;
        info.shapeProperty = p;
        info.valueMappingCurve = engine::AnimationCurve::Linear(0.0f, at0, 1.0f, at1);
        return info;
    };
    tool->shapeProperties = {property(ShapeProperty::Girth, 0.15f, 0.45f),
                             property(ShapeProperty::Twist, -180.0f, 180.0f),
                             property(ShapeProperty::ExtrusionSpeed, 0.5f, 2.0f)};
    return tool;
}

} // namespace

ToolManager* AddTools(const Ref<GameObject>& root, StationManager& stations) {
    auto go = Child(root, "Tools");
    // One tool per kind; the kinds whose tool is still to come have an empty one.
    for (int t = static_cast<int>(ToolType::None); t <= static_cast<int>(ToolType::Radio); ++t) {
        const auto type = static_cast<ToolType>(t);
        auto holder = Child(go, std::string("Tool") + ToString(type));
        Ref<Tool> tool;
        switch (type) {
        case ToolType::Test: tool = holder->AddComponent<ToolTest>(); break;
        case ToolType::Radio: tool = holder->AddComponent<ToolRadio>(); break;
        case ToolType::Plating: tool = holder->AddComponent<PlatingTool>(); break;
        case ToolType::RollTool: tool = holder->AddComponent<RollingTool>(); break;
        case ToolType::ShaperTool: tool = AddShaperTool(holder); break;
        case ToolType::Serve: tool = holder->AddComponent<ServingTool>(); break;
        default: tool = holder->AddComponent<ToolEmpty>(); break;
        }
        tool->type = type;
    }
    auto manager = go->AddComponent<ToolManager>();
    for (int i = 0; i < go->transform()->childCount(); ++i)
        if (auto tool = go->transform()->GetChild(i)->gameObject()->GetComponent<Tool>())
            manager->tools.push_back(tool);
    StationManager* s = &stations;
    manager->currentStationPlane = [s]() -> const engine::Transform* {
        return s->station() ? s->station()->transform().get() : nullptr;
    };
    return manager.get();
}

engine::Transform* StationTransform(StationManager& stations, StationType type) {
    for (Station* s : stations.stations)
        if (s && s->type == type) return s->transform().get();
    return nullptr;
}

// The bench: a select-station button on each of its ways into the sub-stations (on the kitchen's
// button model when it stands there) and the radio at its right end.
void AddBenchButtons(StationManager& stations) {
    engine::Transform* bench = StationTransform(stations, StationType::FoodPreparation);
    if (!bench) return;
    auto benchObject = bench->gameObject();
    auto* benchStation = benchObject->GetComponent<FoodPreparationStation>().get();
    if (!benchStation) return;
    auto row = Child(benchObject, "SelectStationButtons", {0.0f, -0.75f, 0.3f});
    for (size_t i = 0; i < benchStation->entrances.size(); ++i) {
        StationEntrance& entrance = benchStation->entrances[i];
        const std::string name = std::string("SelectStation") + ToString(entrance.stationType);
        Ref<GameObject> go;
        if (auto* placed = FindDeep(bench, name)) {
            go = placed->gameObject();
        } else {
            // No place in the kitchen: a button of its own along the bench's front (the view looks
            // along -z, so the station's +x is the screen's left).
            go = IfRigged(row, "SelectStationButton", {1.6f - 0.8f * static_cast<float>(i), 0.0f, 0.0f});
            go->SetName(name);
            go->transform()->SetLocalScale(engine::Vector3(1.5f));
        }
        auto button = go->AddComponent<ToolGUISelectStation>();
        button->station = StationType::FoodPreparation;
        button->stationType = entrance.stationType;
        button->tool = ToolType::None;
        button->canBeRememberedAsSelectedToolGUI = false;
        button->localMeshAnimation = go->GetComponentInChildren<engine::Animation>();
        button->touchCollider = AddTouchBox(go, {0.45f, 0.45f, 0.3f});
        button->zoomTargetPivot = entrance.zoomTargetPivot ? entrance.zoomTargetPivot : go->transform();
        button->foodSpawnTransform = entrance.foodSpawnTransform;
        // Chosen, it takes the view into its sub-station through the bench; the bench reminds the
        // child of it when the view comes back.
        button->onSelect = [benchStation, i](ToolGUISelectStation&) {
            benchStation->SelectStation(benchStation->entrances[i]);
        };
        ToolGUISelectStation* b = button.get();
        entrance.remind = [b] { b->Remind(); };
    }
    // The radio: found when the kitchen already placed it, else put here.
    Ref<GameObject> radioObject;
    if (auto* placed = FindDeep(bench, "Radio")) radioObject = placed->gameObject();
    if (!radioObject) radioObject = IfRigged(benchObject, "Radio", {-1.9f, -0.35f, 0.1f});
    auto radio = radioObject->AddComponent<RadioGUI>();
    radio->station = StationType::FoodPreparation;
    radio->tool = ToolType::Radio;
    radio->canBeRememberedAsSelectedToolGUI = false;
    radio->touchCollider = AddTouchBox(radioObject, {0.9f, 0.7f, 0.6f}, {0.0f, 0.3f, 0.0f});
    radio->animationRef = radioObject->GetComponentInChildren<engine::Animation>();
    radio->radioGroupObject = nullptr; // the radio stays in view; with music off it only ignores presses
    radio->musicEnabled = [] { return Game::IsMusicEnabled(); };
    auto joint = [&](const char* name) -> Ref<engine::Transform> {
        auto* t = FindDeep(radioObject->transform().get(), name);
        return t ? t->gameObject()->transform() : nullptr;
    };
    radio->speakerTransform = joint("speaker");
    radio->channelTransform = joint("marker");
    // The marker slides along the display's window: from where the model rests it, at the
    // window's outer end (the first station), in towards the radio's middle to the last station,
    // short of the window's far end by the same margin.
    if (radio->channelTransform) {
        const float rest = radio->channelTransform->localPosition().x;
        radio->stationMinMax = {rest, rest - std::copysign(kRadioMarkerTravel, rest)};
    }
    radio->wheelSideTransform = joint("knobFrequency");
    radio->wheelFrontTransform = joint("knobVolume");
    StationManager* s = &stations;
    RadioGUI* r = radio.get();
    stations.onStationSelect.Add([s, r] { r->OnStationSelect(s->type() == StationType::FoodPreparation); });
}

// A screen button that shrinks on squarer screens as it wakes (after the game root and its aspect
// manager).
template <class T>
Ref<T> AddSelfScalingButton(const Ref<GameObject>& go) {
    const bool active = go->activeSelf();
    go->SetActive(false);
    auto button = go->AddComponent<T>();
    button->useTabletScaling = true;
    go->SetActive(active);
    return button;
}

// A corner arrow: its plate, its three graphics (one per navigation type) and its touch area.
Ref<RoomArrowButton> AddCornerArrow(const Ref<GameObject>& parent, const std::string& name, bool left,
                                    const Ref<engine::Camera>& guiCamera) {
    auto go = IfRigged(parent, name, {0.0f, 0.0f, kGuiDepth});
    // The models face +z; the interface camera looks along +z.
    go->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    go->transform()->SetLocalScale(Vector3(1.4f));
    auto anchor = go->AddComponent<ViewportAnchor>();
    anchor->ViewportCamera = guiCamera;
    anchor->XAnchor = left ? ViewportAnchor::Left : ViewportAnchor::Right;
    anchor->YAnchor = ViewportAnchor::Middle;
    anchor->Anchor = {left ? 0.7f : -0.7f, -0.2f};
    anchor->CorrectPosition();
    auto button = AddSelfScalingButton<RoomArrowButton>(go);
    button->_collider = AddTouchBox(go, {0.75f, 0.75f, 0.4f});
    engine::Transform* joint = FindDeep(go->transform().get(), "arrow");
    Ref<GameObject> graphicsParent = joint ? joint->gameObject() : go;
    struct G {
        const char* model;
        StationNavigationButtonType type;
    };
    for (G g : {G{"CornerGraphicArrow", StationNavigationButtonType::Arrow},
                G{"CornerGraphicFridge", StationNavigationButtonType::Fridge},
                G{"CornerGraphicArrowUp", StationNavigationButtonType::ArrowUp}}) {
        auto graphic = IfStill(graphicsParent, g.model, Vector3(0.0f));
        // Seen through the interface camera the chevron points to the screen's right: the left
        // arrow's is turned about.
        if (left && g.type == StationNavigationButtonType::Arrow)
            graphic->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, 180.0f));
        graphic->SetActive(g.type == StationNavigationButtonType::Arrow);
        button->buttons.push_back({graphic->transform(), g.type});
    }
    button->disappearCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.15f, 1.0f);
    button->appearCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.2f, 1.0f);
    return button;
}

template <class Button = UiAnimationCurveButton>
Ref<Button> AddScreenButton(const Ref<GameObject>& parent, const std::string& model,
                            const Ref<engine::Camera>& guiCamera, int x, int y, engine::Vector2 at) {
    auto go = Child(parent, model, {0.0f, 0.0f, kGuiDepth});
    auto anchor = go->AddComponent<ViewportAnchor>();
    anchor->ViewportCamera = guiCamera;
    anchor->XAnchor = x;
    anchor->YAnchor = y;
    anchor->Anchor = at;
    anchor->CorrectPosition();
    auto graphic = IfStill(go, model, Vector3(0.0f));
    graphic->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    auto button = AddSelfScalingButton<Button>(go);
    button->buttonTransform = graphic->transform();
    button->_collider = AddTouchBox(go, {0.8f, 0.8f, 0.4f});
    // Hidden until it appears, its collider switched off with it, so no tap reaches an unseen button.
    button->hideOnStart = true;
    button->_collider->SetEnabled(false);
    const auto ease = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    button->scaleInCurve = button->scaleOutCurve = button->appearCurve = ease;
    button->removeCurve = button->removeByPressCurve = ease;
    button->overrideRemoveByPressTimeLimit = 0.5f;
    return button;
}

// What the stations ask of the interface, the tools and the sounds. The tray and the fridge's
// foods come with the food; until then their hooks stay empty (a closed tray, no table foods).
void FillStationHooks(StationManager& stations, GUIManager& gui, ToolManager& tools) {
    auto& hooks = stations.hooks;
    GUIManager* g = &gui;
    ToolManager* t = &tools;
    hooks.showBackButton = [g](bool show) { g->SetBackButtonEnabled(show); };
    hooks.showNavigationBar = [g](bool show) { g->SetNavigationBarEnabled(show); };
    hooks.showHomeButton = [g](bool show, float startDelay) { g->SetExitToStartButtonEnabled(show, startDelay); };
    hooks.selectNoTool = [t] { t->SelectTool(ToolType::None); };
    hooks.fadeOutMusic = [](float seconds) {
        if (auto music = MusicPlayer::Instance()) music->FadeOutAndStopCurrentSong(seconds);
    };
    hooks.toolWantsTouchFromStation = [t](const STTouch& touch) {
        return t->IsInterestedInReceivingTouchFromStation(touch);
    };
    hooks.passTouchToTool = [t](const STTouchRef& touch) { t->PassTouchFromStation(touch); };
    // The serving counter shows the change-customer button while a customer waits there; until the
    // customers come nobody does, and the button stays hidden.
    if (auto* serving = dynamic_cast<ServingStation*>(stations.GetStation(StationType::Serving)))
        serving->customers.setChangeCustomerButtonEnabled = [g](bool enabled, bool overrideRemoveByPress) {
            g->SetChangeCustomerButtonEnabled(enabled, overrideRemoveByPress);
        };
    hooks.playTransitionSound = [](bool zoomIn) {
        auto hub = AudioHub::restaurant();
        if (!hub) return;
        AudioManager::PlayEffect(zoomIn ? hub->general.cameraTransitionIn : hub->general.cameraTransitionOut, 0.0f);
    };
}

} // namespace

InterfaceParts AssembleInterface(const Ref<GameObject>& root, const Ref<engine::Camera>&,
                                 StationManager& stationManager) {
    InterfaceParts parts;
    FillToolHooks();
    parts.toolManager = AddTools(root, stationManager);
    AddBenchButtons(stationManager);
    Child(root, "ToolButtons")->AddComponent<ToolGUIStations>();

    // The interface camera: orthographic, drawn after the kitchen over its picture.
    auto gui = Child(root, "Interface", kGuiCameraAt);
    auto cameraObject = Child(gui, "InterfaceCamera");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(20.0f);
    camera->SetDepth(10.0f);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    parts.guiCamera = camera;

    auto barObject = Child(gui, "StationNavigationCornerButtons");
    auto bar = barObject->AddComponent<StationNavigationCornerButtons>();
    bar->guiCamera = camera;
    bar->leftButton = AddCornerArrow(barObject, "CornerArrow", true, camera);
    bar->leftButton->gameObject()->SetName("CornerArrowLeft");
    bar->rightButton = AddCornerArrow(barObject, "CornerArrow", false, camera);
    bar->rightButton->gameObject()->SetName("CornerArrowRight");
    auto managerObject = Child(gui, "GUIManager");
    auto manager = managerObject->AddComponent<GUIManager>();
    manager->guiCamera = camera;
    manager->stationNavigationCornerButtons = bar;
    manager->backButton =
        AddScreenButton(gui, "ButtonBack", camera, ViewportAnchor::Left, ViewportAnchor::Bottom, {0.7f, 0.7f});
    // The change-customer button at the top right, hidden until the serving counter asks for it. Its
    // arrows turn on a pivot of their own while pressed and spin half round when let go.
    auto changeCustomer = AddScreenButton<UiAnimationCurveRotationButton>(
        gui, "ButtonChangeCustomer", camera, ViewportAnchor::Right, ViewportAnchor::Top, {-0.7f, -0.7f});
    {
        auto pressPivot = Child(changeCustomer->gameObject(), "PressPivot");
        changeCustomer->buttonTransform->SetParent(pressPivot->transform(), false);
        changeCustomer->pressRotationTarget = pressPivot->transform();
        changeCustomer->spinTarget = changeCustomer->buttonTransform;
        changeCustomer->rotationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        changeCustomer->pressRotationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.2f, 20.0f);
        changeCustomer->releaseOutRotationCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.2f, 0.0f);
        changeCustomer->pressRotationLoopCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    }
    manager->changeCustomerButton = changeCustomer;
    // The photo button at the right under the change-customer button, hidden until the serving counter
    // or the plating table asks for it; up there the open tray never reaches it.
    manager->photoButton = AddScreenButton<PhotoButton>(gui, "ButtonPhoto", camera, ViewportAnchor::Right,
                                                        ViewportAnchor::Top, {-0.7f, -1.9f});
    manager->photoButton->GetComponent<PhotoButton>()->trayOpenOffset = Vector3(0.0f);
    StationManager* s = &stationManager;
    manager->transitionToPreviousStation = [s] { s->TransitionToPreviousStation(); };
    manager->exitRestaurant = [] {
        if (auto game = Game::Instance()) game->ExitFromContent();
    };
    parts.guiManager = manager.get();
    FillStationHooks(stationManager, *manager, *parts.toolManager);
    return parts;
}

} // namespace Maroki
