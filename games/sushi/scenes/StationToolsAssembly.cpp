// The stations' tools and tool buttons (see the header).
#include "games/sushi/scenes/StationToolsAssembly.h"

#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Fridge.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/scenes/ContentSounds.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/PlaceShapeMachineHose.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationHubs.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/FryingTool.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/PlatingGrid.h"
#include "games/sushi/tools/ShapePanelControlButton.h"
#include "games/sushi/tools/ShapePanelControlLever.h"
#include "games/sushi/tools/SlicingTool.h"
#include "games/sushi/tools/SlicingToolAudioController.h"
#include "games/sushi/tools/ToolFoodSpawner.h"
#include "games/sushi/tools/ToolGUI.h"
#include "games/sushi/tools/shaping/ShapeMachine.h"
#include "games/sushi/tools/shaping/ShapeMachineControlPanel.h"
#include "games/sushi/tools/shaping/ShapeMesh.h"
#include "games/sushi/tools/shaping/ShapePanelShapeSelector.h"
#include "games/sushi/tools/shaping/ShaperTool.h"
#include "games/sushi/tools/shaping/ShaperToolAudioController.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedAsset.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

namespace Maroki {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// A tool button's rigged model under `parent` (a bare object with an animation without the content).
Ref<GameObject> StationToolButtonModel(const Ref<GameObject>& parent, const std::string& name, Vector3 at) {
    Ref<GameObject> go;
    Ref<engine::SkinnedModel> model;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Models/ToolButton.mesh"))
        model = VumoCore::Resources::ResourceReferenceLoader::Load<engine::SkinnedModel>(reference)
                    ->template assetAs<engine::SkinnedModel>();
    if (model) {
        go = model->Instantiate(GamesKit::SceneBuilding::VertexColourMaterial());
    } else {
        go = GameObject::Create(name);
        go->AddComponent<engine::Animation>();
    }
    go->SetName(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// Where a station's tool button stands, in the station's own axes (the view looks along -z, so
// -x is the screen's right): standing on the right of the counter's top, in front of the foods.
struct StationToolButtonPlace {
    Vector3 at;
    float scale;
};
StationToolButtonPlace StationToolButtonAt(const Station& station) {
    if (station.setupType == StationSetupType::SubStation)
        return {{-2.6f, kFoodSubStationTableTop + 0.45f, 1.1f}, 1.9f};
    return {{-1.25f, kFoodTableTop + 0.55f, 0.8f}, 1.4f};
}

// The shape machine's own moving part `name` (its built model, "Models/<name>.mesh", drawn at the
// station's scale with its vertex colours) under `parent`; a plain box of `size` in `colour` standing
// on the parent's origin when the model is not there.
constexpr const char* kShapeMachineModels = "Assets/Games/Maroki/Content/_Resources_/";
Ref<GameObject> ShapeMachinePart(const Ref<GameObject>& parent, const std::string& name, Vector3 size,
                                 engine::Color colour) {
    if (auto mesh = GamesKit::LoadScopedOrBundledAsset<engine::Mesh>("Models/" + name + ".mesh", kShapeMachineModels)) {
        auto go = GamesKit::SceneBuilding::Child(parent, name);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(GamesKit::SceneBuilding::VertexColourMaterial());
        return go;
    }
    return GamesKit::SceneBuilding::Box(parent, name, {0.0f, 0.5f * size.y, 0.0f}, size, colour);
}

// The extruder's flag: on the machine's top at the screen's right corner, clear of the food box,
// standing on a pole from its foot (the pivot) and folding down over the machine's top. A finger
// on it goes to it before the body: it is the first of the tool's touchable parts. Its model is
// drawn at two fifths of its built size, so that the standing flag stays inside the view's top.
constexpr Vector3 kShapeMachineFlagFoot{-1.45f, 3.24f, 1.35f};
constexpr float kShapeMachineFlagModelScale = 0.4f;
constexpr Vector3 kShapeMachineFlagTouchSize{0.6f, 0.8f, 0.6f};
ShapePanelFlagButton* AddShapeMachineFlag(ShapeMachineExtruder& extruder, ShaperTool& tool) {
    auto go = GameObject::Create("ShapeMachineFlag");
    go->transform()->SetParent(extruder.transform(), false);
    go->transform()->SetLocalPosition(kShapeMachineFlagFoot);
    auto pivot = GameObject::Create("ShapeMachineFlagPivot");
    pivot->transform()->SetParent(go->transform(), false);
    auto touch = GameObject::Create("ShapeMachineFlagTouch");
    touch->transform()->SetParent(pivot->transform(), false);
    touch->transform()->SetLocalPosition({0.0f, 0.5f * kShapeMachineFlagTouchSize.y, 0.0f});
    auto box = touch->AddComponent<engine::BoxCollider>();
    box->SetSize(kShapeMachineFlagTouchSize);
    box->SetIsTrigger(true);
    // Its pole and pennant fold with the pivot.
    ShapeMachinePart(pivot, "ShapeMachineFlag", {0.05f, 0.75f, 0.05f}, {0.95f, 0.42f, 0.36f, 1.0f})
        ->transform()
        ->SetLocalScale(Vector3(kShapeMachineFlagModelScale));
    auto flag = go->AddComponent<ShapePanelFlagButton>();
    flag->rotationPivot = pivot->transform();
    flag->touchCollider = box;
    flag->shaperTool = &tool;
    // Up with a little overshoot, down quicker; a press wobbles it by a few degrees; a fold sways it
    // back once about its pole.
    flag->showCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.22f, 1.12f}, {0.32f, 0.96f}, {0.4f, 1.0f}},
                                             engine::CurveInterpolation::Smooth);
    flag->hideCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.25f, 1.0f);
    flag->pressCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.08f, 6.0f}, {0.16f, -6.0f}, {0.24f, 0.0f}},
                                              engine::CurveInterpolation::Smooth);
    flag->pressCurve.SetPostWrapMode(engine::WrapMode::Loop);
    flag->actionRotationOffset = {0.0f, 20.0f, 0.0f};
    flag->actionCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.15f, 1.0f}, {0.35f, -0.4f}, {0.5f, 0.0f}},
                                               engine::CurveInterpolation::Smooth);
    tool.shapeToolGUIs.insert(tool.shapeToolGUIs.begin(), flag);
    return flag.get();
}

// The shape selector: a drum of six faces on the machine's side at the screen's right, below the
// flag, turning about its across axis; a finger on it goes to it before the body (after the flag).
constexpr Vector3 kShapeSelectorAt{-1.5f, 2.4f, 1.35f};
constexpr Vector3 kShapeSelectorTouchSize{0.5f, 0.9f, 0.6f};
constexpr int kShapeSelectorFaces = 6;
constexpr float kShapeSelectorRadius = 0.25f;
void AddShapeMachineSelector(ShapingStation& station, ShaperTool& tool, const AnimationCurveHub* curves) {
    auto go = GameObject::Create("ShapeSelector");
    go->transform()->SetParent(station.transform(), false);
    go->transform()->SetLocalPosition(kShapeSelectorAt);
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(kShapeSelectorTouchSize);
    box->SetIsTrigger(true);
    auto drum = GameObject::Create("ShapeSelectorDrum");
    drum->transform()->SetParent(go->transform(), false);
    // The drum's body turns with it; the shapes stand just outside its sides.
    if (auto mesh =
            GamesKit::LoadScopedOrBundledAsset<engine::Mesh>("Models/ShapeSelectorDrum.mesh", kShapeMachineModels)) {
        auto body = GamesKit::SceneBuilding::Child(drum, "ShapeSelectorDrumBody");
        body->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(GamesKit::SceneBuilding::VertexColourMaterial());
    } else {
        GamesKit::SceneBuilding::Box(drum, "ShapeSelectorDrumBody", Vector3(0.0f), Vector3(0.5f, 0.44f, 0.44f),
                                     {0.56f, 0.49f, 0.85f, 1.0f});
    }
    auto sides = GameObject::Create("ShapeSelectorSides");
    sides->transform()->SetParent(drum->transform(), false);
    for (int i = 0; i < kShapeSelectorFaces; ++i) {
        auto face = GameObject::Create("ShapeSelectorFace");
        face->transform()->SetParent(sides->transform(), false);
        // Face i stands i steps back over the drum's top: turning the drum on brings it to the front.
        const engine::Quaternion turn =
            engine::Quat::AngleAxis(360.0f * static_cast<float>(i) / kShapeSelectorFaces, engine::Vec3::right);
        face->transform()->SetLocalPositionAndRotation(turn * Vector3(0.0f, 0.0f, kShapeSelectorRadius), turn);
        face->transform()->SetLocalScale(Vector3(0.3f));
        // The face shows its shape's cross-section (the selector gives it the mesh).
        face->AddComponent<engine::MeshFilter>();
        face->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(GamesKit::SceneBuilding::VertexColourMaterial());
    }
    auto selector = go->AddComponent<ShapePanelShapeSelector>();
    selector->touchCollider = box;
    selector->rotationPivot = drum->transform();
    selector->sidesPivot = sides->transform();
    selector->shaperTool = &tool;
    selector->audioController = tool.audioController;
    if (curves) {
        selector->selectCurve = curves->shapeMachine.controlPanelSelectShape;
        selector->unselectCurve = curves->shapeMachine.controlPanelUnselectShape;
    }
    tool.shapeToolGUIs.insert(tool.shapeToolGUIs.begin(), selector);
}

// The extrusion lever: on the machine's side at the screen's left, clear of the foods' spawn above
// it. Held, it presses the machine's extrusion on and pushes the log out, faster as the finger
// slides it up its slot; let go, it ends the log and springs back down. A finger on it goes to it
// before the body. Taken, it kicks a little further up its slot and stands a little higher while
// held; let go, that fades in a quarter second. Its dial below it shows how far it stands: the
// needle turns from the lower left (at rest) up to the teal mark at the top (the fastest).
constexpr Vector3 kShapeMachineLeverAt{1.45f, 2.3f, 1.35f};
constexpr Vector3 kShapeMachineLeverTouchSize{0.5f, 1.0f, 0.6f};
constexpr float kShapeMachineLeverTravel = 0.2f;
constexpr Vector3 kShapeMachineLeverDialAt{0.0f, -0.62f, 0.05f};
constexpr float kShapeMachineDialRestDegrees = 110.0f;
void AddShapeMachineLever(ShapingStation& station, ShaperTool& tool) {
    auto go = GamesKit::SceneBuilding::Child(station.gameObject(), "ShapeMachineLever", kShapeMachineLeverAt);
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(kShapeMachineLeverTouchSize);
    box->SetIsTrigger(true);
    auto pivot = GamesKit::SceneBuilding::Child(go, "ShapeMachineLeverPivot");
    ShapeMachinePart(pivot, "ShapePanelLever", {0.1f, 0.4f, 0.1f}, {0.95f, 0.42f, 0.36f, 1.0f});
    auto lever = go->AddComponent<ShapePanelControlLever>();
    lever->shapeProperty = ShapeProperty::ExtrudeShape;
    lever->controlType = ShapePanelControlLever::PanelControlType::Translation;
    lever->motionAxis = 1;
    lever->minPosition = -kShapeMachineLeverTravel;
    lever->maxPosition = kShapeMachineLeverTravel;
    lever->leverPivot = pivot->transform();
    lever->touchCollider = box;
    lever->shaperTool = &tool;
    using engine::Keyframe;
    lever->grabStartCurve = engine::AnimationCurve(std::vector<Keyframe>{{0.0f, 0.0f}, {0.1f, 0.15f}, {0.3f, 0.06f}},
                                                   engine::CurveInterpolation::Smooth);
    lever->releaseStartCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.25f, 0.0f);
    auto dial = ShapeMachinePart(go, "ShapePanelDial", {0.3f, 0.3f, 0.04f}, {0.98f, 0.93f, 0.82f, 1.0f});
    dial->transform()->SetLocalPosition(kShapeMachineLeverDialAt);
    auto needle = ShapeMachinePart(dial, "ShapePanelDialNeedle", {0.025f, 0.1f, 0.012f}, {0.95f, 0.42f, 0.36f, 1.0f});
    needle->transform()->SetLocalRotation(engine::Quat::AngleAxis(kShapeMachineDialRestDegrees, engine::Vec3::forward));
    lever->indicatorRenderer = needle->GetComponent<engine::MeshRenderer>();
    lever->indicatorRemapCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    lever->indicatorRotationBasedOnValue =
        engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -kShapeMachineDialRestDegrees);
    tool.shapeToolGUIs.insert(tool.shapeToolGUIs.begin(), lever);
}

// The extruder's swaying body stands on the machine's foot under its box's middle and carries the
// mouth, low on the body's side toward the foods' spawn, where pieces fly out (its forward points
// that way: the nozzle turns about it and slides along it). The mouth's parts nest outside in: the
// slide, the turn, the swell; the nozzle and its screw swell with it.
constexpr Vector3 kExtruderBodyFootOnBox{0.0f, -1.16f, 0.0f};
constexpr Vector3 kExtruderMouthOnBody{1.42f, 0.6f, 0.0f};
constexpr Vector3 kExtruderNozzleSize{0.46f, 0.46f, 0.16f};
constexpr Vector3 kExtruderScrewSize{0.3f, 0.3f, 0.12f};
// The shaped nozzle piece's size against the catalogue's cross-section models.
constexpr float kExtruderShapeNozzleScale = 0.3f;
// The longest log the mouth makes and the faces it is made of.
constexpr float kExtruderLogLength = 3.0f;
constexpr int kExtruderLogFaces = 31;
void AddShapeMachineExtruderMotion(ShapeMachineExtruder& extruder, const AnimationCurveHub* curves) {
    if (!extruder.shapeMachine) return;
    auto foot =
        GamesKit::SceneBuilding::Child(extruder.shapeMachine->gameObject(), "ExtruderBodyFoot", kExtruderBodyFootOnBox);
    auto bodyGroup = GamesKit::SceneBuilding::Child(foot, "ExtruderBody");
    auto mouthRoot = GamesKit::SceneBuilding::Child(bodyGroup, "ExtruderMouth", kExtruderMouthOnBody);
    mouthRoot->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    auto slide = GamesKit::SceneBuilding::Child(mouthRoot, "ExtruderMouthSlide");
    auto turn = GamesKit::SceneBuilding::Child(slide, "ExtruderMouthTurn");
    auto swell = GamesKit::SceneBuilding::Child(turn, "ExtruderMouthSwell");
    auto screw = GamesKit::SceneBuilding::Child(swell, "ExtruderScrew");
    GamesKit::SceneBuilding::Box(screw, "ExtruderScrewLook", Vector3(0.0f), kExtruderScrewSize,
                                 {0.62f, 0.64f, 0.7f, 1.0f});
    auto nozzle = GamesKit::SceneBuilding::Child(swell, "ExtruderNozzle", {0.0f, 0.0f, 0.5f * kExtruderScrewSize.z});
    GamesKit::SceneBuilding::Box(nozzle, "ExtruderNozzleLook", {0.0f, 0.0f, 0.5f * kExtruderNozzleSize.z},
                                 kExtruderNozzleSize, {0.95f, 0.42f, 0.36f, 1.0f});
    // The nozzle's front shows the selected shape's cross-section (the drum's model of it).
    auto shapeNozzle =
        GamesKit::SceneBuilding::Child(nozzle, "ExtruderShapeNozzle", {0.0f, 0.0f, kExtruderNozzleSize.z + 0.005f});
    shapeNozzle->transform()->SetLocalScale(Vector3(kExtruderShapeNozzleScale));
    auto shapeNozzleFilter = shapeNozzle->AddComponent<engine::MeshFilter>();
    shapeNozzle->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        GamesKit::SceneBuilding::VertexColourMaterial());
    // The visual log grows out of the nozzle's end along the mouth's forward, toward the foods.
    if (extruder.shaperTool) {
        auto log = GamesKit::SceneBuilding::Child(slide, "ExtruderLog",
                                                  {0.0f, 0.0f, 0.5f * kExtruderScrewSize.z + kExtruderNozzleSize.z});
        log->AddComponent<engine::MeshFilter>();
        auto shapeMesh = log->AddComponent<ShapeMesh>();
        shapeMesh->boneCount = kExtruderLogFaces;
        shapeMesh->pathLength = kExtruderLogLength;
        shapeMesh->renderer = log->AddComponent<engine::MeshRenderer>();
        shapeMesh->SetAsVisualShapeMesh();
        extruder.shaperTool->shapeMesh = shapeMesh;
    }
    auto& mouth = extruder.mouth;
    mouth.translationGroup = slide->transform();
    mouth.rotationGroup = turn->transform();
    mouth.scaleGroup = swell->transform();
    mouth.screwTransform = screw->transform();
    mouth.nozzleTransform = nozzle->transform();
    mouth.shapeNozzleTransform = shapeNozzle->transform();
    mouth.shapeNozzleFilter = shapeNozzleFilter;
    auto& body = extruder.body;
    body.bodyGroup = bodyGroup->transform();
    // Foods bumping into the machine's body rock the extruder's.
    auto detector = extruder.shapeMachine->gameObject()->AddComponent<ShapeMachineCollisionDetector>();
    detector->body = &body;
    detector->bodyCentre = foot->transform();
    if (curves) {
        const auto& c = curves->shapeMachine;
        body.scaleChangeTimeCurve = c.bodyDueToScaleChangeTimeCurve;
        body.scaleChangeOffsetCurve = c.bodyOffsetDueToScaleChangeCurve;
        body.scaleChangeRotationCurve = c.bodyRotationDueToScaleChangeCurve;
        body.twistChangeTimeCurve = c.bodyDueToTwistChangeTimeCurve;
        body.twistChangeOffsetCurve = c.bodyOffsetDueToTwistChangeCurve;
        body.twistChangeRotationCurve = c.bodyRotationDueToTwistChangeCurve;
        body.shapeChangeRetractTimeCurve = c.nozzleReactToShapeChangeRetractTimeCurve;
        body.shapeChangeRetractOffsetCurve = c.bodyOffsetDueToShapeChangeRetractCurve;
        body.shapeChangeRetractRotationCurve = c.bodyRotationDueToShapeChangeRetractCurve;
        body.shapeChangeAppearTimeCurve = c.nozzleReactToShapeChangeAppearTimeCurve;
        body.shapeChangeAppearOffsetCurve = c.bodyOffsetDueToShapeChangeAppearCurve;
        body.shapeChangeAppearRotationCurve = c.bodyRotationDueToShapeChangeAppearCurve;
        body.foodImpactTimeCurve = c.bodyDueToFoodImpactTimeCurve;
        body.foodImpactOffsetCurve = c.bodyOffsetDueToFoodImpactCurve;
        body.foodImpactRotationCurve = c.bodyRotationDueToFoodImpactCurve;
        body.foodImpactSpeedCurve = c.bodyFeedbackDueToFoodImpactBasedOnSpeedCurve;
        body.foodImpactDistanceCurve = c.bodyRotDueToFoodImpactFactorCurve;
        body.loadTimeCurve = c.nozzleReactToFullShapeLoadTimeCurve;
        body.loadOffsetCurve = c.bodyOffsetDueToFullShapeLoadCurve;
        body.loadRotationCurve = c.bodyRotationDueToFullShapeLoadCurve;
        body.releaseTimeCurve = c.nozzleReactToFullShapeReleaseTimeCurve;
        body.releaseOffsetCurve = c.bodyOffsetDueToFullShapeReleaseCurve;
        body.releaseRotationCurve = c.bodyRotationDueToFullShapeReleaseCurve;
        mouth.loadTimeCurve = c.nozzleReactToFullShapeLoadTimeCurve;
        mouth.retractTimeCurve = c.nozzleReactToShapeChangeRetractTimeCurve;
        mouth.retractScaleCurve = c.nozzleReactToShapeChangeRetractScaleCurve;
        mouth.shapeNozzleRetractScaleCurve = c.nozzleShapeReactToShapeChangeRetractScaleCurve;
        mouth.appearTimeCurve = c.nozzleReactToShapeChangeAppearTimeCurve;
        mouth.appearScaleCurve = c.nozzleReactToShapeChangeAppearScaleCurve;
        mouth.shapeNozzleAppearScaleCurve = c.nozzleShapeReactToShapeChangeAppearScaleCurve;
        mouth.loadScaleCurve = c.nozzleReactToFullShapeLoadScaleCurve;
        mouth.releaseTimeCurve = c.nozzleReactToFullShapeReleaseTimeCurve;
        mouth.releaseScaleCurve = c.nozzleReactToFullShapeReleaseScaleCurve;
    }
}

// The control panel: the lever and the selector stand in its vibration group, which turns about
// its z at the middle between them, on the machine's front; a finger on either wobbles it.
constexpr Vector3 kShapeMachinePanelAt{0.0f, 2.35f, 1.35f};
constexpr Vector3 kShapeMachineRiceLampOnPanel{0.75f, -0.22f, 0.1f};
constexpr Vector3 kShapeMachineRiceLampSize{0.18f, 0.1f, 0.04f};
void AddShapeMachineControlPanel(ShapingStation& station, ShaperTool& tool, const AnimationCurveHub* curves) {
    auto go = GamesKit::SceneBuilding::Child(station.gameObject(), "ShapeMachineControlPanel");
    auto group = GamesKit::SceneBuilding::Child(go, "ShapeMachinePanelVibrationGroup", kShapeMachinePanelAt);
    auto panel = go->AddComponent<ShapeMachineControlPanel>();
    panel->vibrationGroup = group->transform();
    for (const auto& gui : tool.shapeToolGUIs)
        if (dynamic_cast<ShapePanelControlLever*>(gui.get()) || dynamic_cast<ShapePanelShapeSelector*>(gui.get())) {
            gui->transform()->SetParent(group->transform(), true);
            panel->panelControls.push_back(gui);
        }
    if (curves) {
        const auto& c = curves->shapeMachine;
        panel->pressCurve = c.controlPanelPressCurve;
        panel->releaseCurve = c.controlPanelReleaseCurve;
        panel->distanceToRotationCurve = c.controlPanelDistanceToRotationCurve;
        panel->touchOffsetToRotationCurve = c.controlPanelTouchOffsetToRotationCurve;
    }
    // The rice lamp under the rice button, on the panel: it blinks while the machine asks for rice.
    auto lamp = GamesKit::SceneBuilding::Child(group, "ShapeMachineRiceLamp", kShapeMachineRiceLampOnPanel);
    panel->riceButton.litLook = GamesKit::SceneBuilding::Box(lamp, "ShapeMachineRiceLampLit", Vector3(0.0f),
                                                             kShapeMachineRiceLampSize, {1.0f, 0.86f, 0.35f, 1.0f});
    panel->riceButton.unlitLook = GamesKit::SceneBuilding::Box(lamp, "ShapeMachineRiceLampUnlit", Vector3(0.0f),
                                                               kShapeMachineRiceLampSize, {0.42f, 0.4f, 0.46f, 1.0f});
    panel->riceButton.TurnOn();
    if (tool.shapeMachine) tool.shapeMachine->promptRice = [p = panel.get()] { p->riceButton.Prompt(); };
    tool.shapeToolGUIs.push_back(panel);
}

// The extruder's two eyes on the machine's face between its buttons, each with a look per mood
// (in mood order: idle, sleepy, happy, straining, wide, worried, closed, winking), only one shown.
// Left alone they look up at the buttons, first after 5 s and then every 10 s.
constexpr float kExtruderEyesApart = 0.36f;
constexpr Vector3 kExtruderEyesAt{0.0f, 2.74f, 1.42f};
constexpr Vector3 kExtruderEyeballSize{0.34f, 0.36f, 0.02f};
void AddShapeMachineEyes(ShapeMachineExtruder& extruder) {
    struct Look {
        const char* name;
        Vector3 size;
        float up;
    };
    const engine::Color ink{0.16f, 0.12f, 0.22f, 1.0f};
    for (float side : {-1.0f, 1.0f}) {
        auto eye =
            GamesKit::SceneBuilding::Child(extruder.gameObject(), side < 0.0f ? "ExtruderEyeRight" : "ExtruderEyeLeft",
                                           kExtruderEyesAt + Vector3(side * kExtruderEyesApart, 0.0f, 0.0f));
        GamesKit::SceneBuilding::Box(eye, "ExtruderEyeball", {0.0f, 0.0f, -0.015f}, kExtruderEyeballSize,
                                     {0.98f, 0.97f, 1.0f, 1.0f});
        auto pupil = GamesKit::SceneBuilding::Child(eye, "ExtruderEyePupil");
        // The wink closes the eye on the screen's right and keeps the other open.
        const Vector3 wink = side < 0.0f ? Vector3(0.26f, 0.04f, 0.02f) : Vector3(0.17f, 0.24f, 0.02f);
        const Look looks[] = {{"Idle", {0.17f, 0.24f, 0.02f}, 0.0f},    {"Sleeping", {0.26f, 0.04f, 0.02f}, -0.06f},
                              {"Happy", {0.26f, 0.09f, 0.02f}, 0.05f},  {"Extruding", {0.26f, 0.06f, 0.02f}, 0.0f},
                              {"Extruded", {0.24f, 0.3f, 0.02f}, 0.0f}, {"NoFood", {0.13f, 0.28f, 0.02f}, 0.02f},
                              {"Blink", {0.26f, 0.03f, 0.02f}, -0.03f}, {"Wink", wink, 0.0f}};
        for (const Look& look : looks)
            GamesKit::SceneBuilding::Box(pupil, std::string("ExtruderEye") + look.name, {0.0f, look.up, 0.0f},
                                         look.size, ink);
        ShapeMachineExtruderEye e;
        e.eyePupil = pupil->transform();
        extruder.eyes.eyes.push_back(e);
    }
    ShapeMachineExtruderEyes::PointOfInterest buttons;
    buttons.pressButton = true;
    buttons.lookAtOffset = {0.0f, 0.03f};
    buttons.promptIntervals = {5.0f, 10.0f};
    buttons.promptDurations = {1.5f, 1.5f};
    extruder.eyes.pointsOfInterest.push_back(buttons);
}

// The extruder's light strip over its eyes: dim blue breathing asleep, white then warm yellow as it
// wakes, a pink flash for each food more, a red glow while it asks for food.
constexpr Vector3 kExtruderLightsAt{0.0f, 3.12f, 1.42f};
constexpr Vector3 kExtruderLightsSize{0.9f, 0.07f, 0.02f};
void AddShapeMachineLights(ShapeMachineExtruder& extruder) {
    auto strip = GamesKit::SceneBuilding::Box(extruder.gameObject(), "ExtruderLights", kExtruderLightsAt,
                                              kExtruderLightsSize, {1.0f, 1.0f, 1.0f, 1.0f});
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
    for (const char* p : {"_UVTime", "_UVTimeAsScrollFactor", "_HackSplitUV"}) material->SetFloat(p, 0.0f);
    material->SetColor("_SecondColor", {0.0f, 0.0f, 0.0f, 1.0f});
    if (auto renderer = strip->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
    auto& l = extruder.lights;
    l.materials = {material};
    using engine::Gradient;
    using CK = engine::GradientColorKey;
    using AK = engine::GradientAlphaKey;
    const auto two = [](engine::Color a, engine::Color b, float alphaEnd = 1.0f) {
        return Gradient({CK{a, 0.0f}, CK{b, 1.0f}}, {AK{1.0f, 0.0f}, AK{alphaEnd, 1.0f}});
    };
    l.sleepingGradient = two({0.16f, 0.22f, 0.42f, 1.0f}, {0.3f, 0.42f, 0.75f, 1.0f});
    l.sleepingBlackGradient = two({0.02f, 0.02f, 0.06f, 1.0f}, {0.06f, 0.08f, 0.16f, 1.0f});
    l.sleepingTimeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.6f, 1.0f);
    l.sleepingTimeCurve.SetPostWrapMode(engine::WrapMode::PingPong);
    l.sleepingUVTimeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.25f);
    l.sleepingUVTimeCurve.SetPostWrapMode(engine::WrapMode::Loop);
    l.beforeWakeUpColor = {1.0f, 1.0f, 1.0f, 1.0f};
    l.beforeWakeUpBlackColor = {0.1f, 0.1f, 0.1f, 1.0f};
    l.wakeUpTimeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, 1.0f);
    l.wakeUpUVTimeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    l.wakeUpGradient = two({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.84f, 0.38f, 1.0f});
    l.wakeUpBlackGradient = two({0.1f, 0.1f, 0.1f, 1.0f}, {0.35f, 0.18f, 0.05f, 1.0f});
    l.foodAddedGradient = two({1.0f, 0.55f, 0.7f, 1.0f}, {1.0f, 0.55f, 0.7f, 1.0f}, 0.0f);
    l.foodAddedGradient.SetKeys(l.foodAddedGradient.colorKeys(), {AK{1.0f, 0.0f}, AK{0.0f, 0.4f}});
    l.foodAddedTimeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.4f, 1.0f);
    l.noFoodIndicationGradient = two({0.95f, 0.3f, 0.25f, 1.0f}, {1.0f, 0.55f, 0.3f, 1.0f});
    l.noFoodTimeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.5f, 1.0f);
    l.noFoodTimeCurve.SetPostWrapMode(engine::WrapMode::PingPong);
}

// The shape machine's extruder on the shaping counter, with its two push buttons where the
// machine's model has its pink knobs (on top, at its front corners), each a finger-sized touch box:
// the full-shape button at the screen's right, the rice button at its left. Each cap shows lit or
// unlit (the extruder's lamps) and goes down into its socket as it is pressed; a finger on one goes
// to it before the body.
constexpr float kShapeMachineButtonCapAbove = 0.22f;
constexpr float kShapeMachineButtonPressDepth = 0.06f;
ShapeMachineExtruder* AddShapeMachineExtruder(ShapingStation& station, ShaperTool& tool,
                                              const AnimationCurveHub* curves) {
    auto go = GameObject::Create("ShapeMachineExtruder");
    go->transform()->SetParent(station.transform(), false);
    auto extruder = go->AddComponent<ShapeMachineExtruder>();
    for (float side : {-1.0f, 1.0f}) {
        auto button = GameObject::Create(side < 0.0f ? "ExtruderButtonRight" : "ExtruderButtonLeft");
        button->transform()->SetParent(go->transform(), false);
        button->transform()->SetLocalPosition({side * 0.75f, 2.76f, 1.35f});
        auto box = button->AddComponent<engine::BoxCollider>();
        box->SetSize({0.55f, 0.5f, 0.55f});
        extruder->buttons.push_back(box);
        auto pivot =
            GamesKit::SceneBuilding::Child(button, "ExtruderButtonCap", {0.0f, kShapeMachineButtonCapAbove, 0.0f});
        auto lit = ShapeMachinePart(pivot, "ShapePanelButton", {0.3f, 0.08f, 0.3f}, {0.97f, 0.66f, 0.72f, 1.0f});
        auto unlit = ShapeMachinePart(pivot, "ShapePanelButtonUnlit", {0.3f, 0.08f, 0.3f}, {0.73f, 0.71f, 0.77f, 1.0f});
        extruder->buttonLamps.buttons.push_back({lit, unlit});
        auto push = button->AddComponent<ShapePanelControlButton>();
        push->shapeProperty = side < 0.0f ? ShapeProperty::SpawnFullShape : ShapeProperty::SpawnRice;
        push->shaperTool = &tool;
        push->touchCollider = box;
        push->animationPivot = pivot->transform();
        push->offsetCurve =
            engine::AnimationCurve(std::vector<engine::Keyframe>{{0.0f, 0.0f}, {0.12f, -kShapeMachineButtonPressDepth}},
                                   engine::CurveInterpolation::Smooth);
        tool.shapeToolGUIs.insert(tool.shapeToolGUIs.begin(), push);
    }
    extruder->buttonLamps.TurnOff();
    extruder->shapeMachine = tool.shapeMachine.get();
    extruder->shaperTool = &tool;
    extruder->noFoodIndication = AddShapeMachineFlag(*extruder, tool);
    AddShapeMachineExtruderMotion(*extruder, curves);
    AddShapeMachineEyes(*extruder);
    AddShapeMachineLights(*extruder);
    tool.shapeMachineExtruder = extruder;
    return extruder.get();
}

// The shape machine's round body on the shaping counter, as a box on the foods' plane: its
// middle above the counter and its half size, in the station's own axes (the sub-station's model
// at its scale). Foods brought onto the station appear beside it, on the screen's left, a little
// above its top, and fall onto the counter there.
constexpr Vector3 kShapeMachineBoxCentre{0.0f, 2.08f, 0.0f};
constexpr engine::Vector2 kShapeMachineBoxHalfSize{1.22f, 1.16f};
constexpr Vector3 kShapingFoodSpawn{1.95f, 3.4f, 0.0f};
// The machine's hole is in its top, a little below the top's edge; the food box stands over the
// top, as wide as the hole's rim: a food dropped on the top lies in it. A finger on the body below
// the top works the machine.
constexpr float kShapeMachineHoleDepth = 0.1f;
constexpr engine::Vector2 kShapeMachineFoodBoxHalfSize{1.0f, 0.6f};
constexpr float kShapeMachineTouchTop = 0.25f;

Ref<engine::Transform> MachinePivot(const Ref<GameObject>& parent, const char* name, Vector3 at) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

// The box foods land on over the shape machine, the machine's body with its food box, hole and
// pivots, and where foods appear on its station.
void AddShapeMachineBox(ShapingStation& station, ShaperTool& tool, const AnimationCurveHub* curves) {
    auto go = GameObject::Create("ShapeMachineBox");
    go->transform()->SetParent(station.transform(), false);
    go->transform()->SetLocalPosition(kShapeMachineBoxCentre + Vector3(0.0f, 0.0f, kFoodPlaneZ));
    auto box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kShapeMachineBoxHalfSize * 2.0f);
    auto body = go->AddComponent<ShapeMachine>();
    body->collider = box;
    body->shaperTool = &tool;
    const float top = kShapeMachineBoxHalfSize.y;
    auto foodBox = GameObject::Create("ShapeMachineFoodBox");
    foodBox->transform()->SetParent(go->transform(), false);
    foodBox->transform()->SetLocalPosition({0.0f, top + kShapeMachineFoodBoxHalfSize.y, 0.0f});
    auto foodBoxCollider = foodBox->AddComponent<engine::BoxCollider>();
    foodBoxCollider->SetSize({2.0f * kShapeMachineFoodBoxHalfSize.x, 2.0f * kShapeMachineFoodBoxHalfSize.y, 1.0f});
    foodBoxCollider->SetIsTrigger(true);
    body->suctionCollider = foodBoxCollider;
    auto touchBox = GameObject::Create("ShapeMachineBodyTouch");
    touchBox->transform()->SetParent(go->transform(), false);
    touchBox->transform()->SetLocalPosition({0.0f, -0.5f * kShapeMachineTouchTop, 0.0f});
    auto touchCollider = touchBox->AddComponent<engine::BoxCollider>();
    touchCollider->SetSize(
        {2.0f * kShapeMachineBoxHalfSize.x, 2.0f * kShapeMachineBoxHalfSize.y - kShapeMachineTouchTop, 1.0f});
    touchCollider->SetIsTrigger(true);
    body->touchCollider = touchCollider;
    body->suctionHole = MachinePivot(go, "ShapeMachineHole", {0.0f, top - kShapeMachineHoleDepth, 0.0f});
    body->suctionPivot = body->suctionHole;
    body->particlesPivot = MachinePivot(go, "ShapeMachineParticles", {0.0f, top, 0.0f});
    // The mouth: low on the body's side toward the foods' spawn; pieces fly out of it that way.
    body->spawnFoodPivot = MachinePivot(go, "ShapeMachineSpawnFood",
                                        {kShapeMachineBoxHalfSize.x + 0.2f, 0.6f - kShapeMachineBoxHalfSize.y, 0.0f});
    body->spawnFullFoodPivot = body->spawnFoodPivot;
    body->bodyPivot = MachinePivot(go, "ShapeMachineBodyPivot", {0.0f, 0.0f, 0.0f});
    body->vibrationPivot = body->bodyPivot;
    if (curves) {
        body->vibrationTranslationCurve = curves->shapeMachine.extruderVibrationOffsetCurve;
        body->vibrationRotationCurve = curves->shapeMachine.extruderVibrationRotationCurve;
    }
    tool.shapeMachine = body;
    tool.shapeToolGUIs = {body};
    // The machine's sounds, on the tool's object.
    auto audio = tool.gameObject()->GetComponent<ShaperToolAudioController>();
    if (!audio) audio = tool.gameObject()->AddComponent<ShaperToolAudioController>();
    tool.audioController = audio.get(); // its sounds come with the restaurant's (PlaceShapeMachineSounds)
    if (!station.foodSpawnTransform) {
        auto spawn = GameObject::Create("FoodSpawn");
        spawn->transform()->SetParent(station.transform(), false);
        spawn->transform()->SetLocalPosition(kShapingFoodSpawn + Vector3(0.0f, 0.0f, kFoodPlaneZ));
        station.foodSpawnTransform = spawn->transform();
    }
}

// [SECTION] The buttons' own sounds -------------------------------------------------------------

// One of the buttons' sounds the art makes (Audio/Buttons/<name>.wav, at the sets' level); none,
// logged, when the content does not hold it.
template <class T>
Ref<T> ToolButtonSound(const char* name) {
    return ButtonSound<T>(name, "StationTools");
}

// The bench's select-station buttons sound as a finger or a food comes on them (a pop with a
// twinkle, and a shimmer for half a second) and as they remind; the stations' tools pop as their
// buttons choose them.
void AssignToolButtonSounds(StationManager& stations, ToolManager& tools) {
    const auto hover = ToolButtonSound<SAEffect>("buttonSelectStationHover");
    const auto twinkle = ToolButtonSound<SAEffect>("buttonSelectStationTwinkle");
    const auto close = ToolButtonSound<SAEffect>("buttonSelectStationClose");
    const auto shimmer = ToolButtonSound<SALoop>("buttonSelectStationShimmer");
    for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>()) {
        if (!b) continue;
        b->selectionEffect = hover;
        b->secondarySelectionEffect = twinkle;
        b->closingEffect = close;
        b->timedEffectLoop = shimmer;
        b->effectLoopTime = 0.5f;
    }
    const auto chosen = ToolButtonSound<SAEffect>("buttonToolSelect");
    for (Station* station : stations.stations)
        if (station && StationToolType(station->type) != ToolType::None)
            if (Tool* tool = tools.ToolTypeToTool(StationToolType(station->type))) tool->toolSelectSound = chosen;
}

template <class T>
T* StationToolsMaster() {
    for (const auto& m : Root::MasterBehaviours())
        if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
}

// The hooks of the kitchen stations: their tools, the food, and the parts still to come.
void FillKitchenStationHooks(StationManager& stations, ToolManager& tools, ToolGUIStations* driver,
                             const StationToolsParts& parts, ToolGUI* rollButton) {
    if (auto* frying = dynamic_cast<FryingStation*>(stations.GetStation(StationType::HotPlate))) {
        frying->fryingPan = parts.pan;
        // A condiment poured into the pan becomes its oil.
        if (FryingPan* pan = parts.pan)
            frying->condimentParticleEnter = [pan](const Condiment& condiment, Vector3 at) {
                pan->OnCondimentParticleEnter(condiment, at);
            };
    }
    if (auto* rolling = dynamic_cast<RollingStation*>(stations.GetStation(StationType::RollMat))) {
        if (auto* roll = dynamic_cast<RollingTool*>(tools.ToolTypeToTool(ToolType::RollTool))) {
            rolling->rollingTool.stationStart = [roll] { roll->RollingToolStationStart(); };
            rolling->rollingTool.triggerRollback = [roll](bool release) { roll->TriggerRollback(release); };
            rolling->rollingTool.foodAddedToTheScene = [roll](Food& food) { roll->FoodAddedToTheScene(food); };
        }
        if (driver && rollButton) {
            rolling->hasRememberedToolGUI = [driver] { return driver->RememberedButton(StationType::RollMat); };
            rolling->selectRollToolGUI = [driver, rollButton] { driver->SelectToolGUI(*rollButton); };
        }
        if (FoodAudioController* audio = parts.foodAudio)
            rolling->playFoodCollision = [audio](const FoodInstance& food) {
                audio->PlayCollisionEffect(&food, 1.0f, 0.0f);
            };
    }
    if (auto* plating = dynamic_cast<PlatingStation*>(stations.GetStation(StationType::PlatePresentation))) {
        if (auto* tool = dynamic_cast<PlatingTool*>(tools.ToolTypeToTool(ToolType::Plating))) {
            plating->platingTool.platingFoodsCount = [tool] { return tool->GetPlatingFoodsCount(); };
            // The foods on the plate are the food manager's plating foods.
            if (FoodManager* fm = parts.foodManager)
                plating->platingTool.platingFoodsCount = [fm] { return static_cast<int>(fm->platingFoods.size()); };
            plating->platingTool.releaseFoodDraggers = [tool] { tool->ReleaseFoodDraggers(); };
            plating->platingTool.releaseGui = [tool] { tool->ReleaseGui(); };
            plating->platingTool.canAddFoodToPlate = [tool] { return tool->CanAddFoodToPlate(); };
            plating->platingTool.foodBoundsForCamera = [tool] { return tool->GetFoodBoundsForCamera(); };
            // A food coming onto the plate lands where the plating tool puts it.
            if (FoodManager* fm = parts.foodManager) {
                fm->station.onFoodPlated = [tool](PlatingFood& food) { tool->AddFoodToPlate(food); };
                // One a finger brings off the tray is held over the plate in that finger.
                fm->station.holdPlatingFood = [tool](PlatingFood& food, const STTouchRef& touch) {
                    return tool->StartDraggingFromTray(food, touch);
                };
            }
        }
        // The foods a photo of the plating table shows: the plated ones and those lying on the
        // table. For the photo each holds still (a plated food freezes, a table food's body stops
        // being moved by the physics) and is let go again after it.
        if (FoodManager* fm = parts.foodManager)
            plating->platingFoods =
                [fm, at = engine::WeakRef<PlatingStation>(plating->gameObject()->GetComponent<PlatingStation>())] {
                    std::vector<engine::Ref<SceneFood>> out = fm->platingFoods;
                    auto station = at.Lock();
                    const float x = station && station->transform() ? station->transform()->position().x : 0.0f;
                    for (const auto& f : fm->sceneFoods)
                        if (f && f->transform() &&
                            std::fabs(f->transform()->position().x - x) < Scenes::kStationSpacing * 0.5f)
                            out.push_back(f);
                    return out;
                };
        plating->platingTool.setFoodForPhoto =
            [held = std::make_shared<std::vector<engine::WeakRef<engine::Rigidbody2D>>>()](SceneFood& food,
                                                                                           bool forPhoto) {
                if (auto* plated = dynamic_cast<PlatingFood*>(&food)) {
                    if (forPhoto) plated->SetForPhoto();
                    else plated->UnsetForPhoto();
                    return;
                }
                held->erase(std::remove_if(held->begin(), held->end(), [](const auto& w) { return !w.Lock(); }),
                            held->end());
                auto* table = dynamic_cast<Food*>(&food);
                if (!table || !table->body) return;
                const auto same = [body = table->body.get()](const engine::WeakRef<engine::Rigidbody2D>& w) {
                    return w.Lock().get() == body;
                };
                const auto it = std::find_if(held->begin(), held->end(), same);
                if (forPhoto && it == held->end() && table->body->simulated()) {
                    table->body->SetSimulated(false);
                    held->push_back(engine::WeakRef<engine::Rigidbody2D>(table->body));
                } else if (!forPhoto && it != held->end()) {
                    table->body->SetSimulated(true);
                    held->erase(it);
                }
            };
        // The photo comes later: its button stays hidden.
        plating->setPhotoButtonEnabled = [](bool enabled, float) {
            if (enabled) engine::Debug::Log("[PlatingStation] The photo button stays hidden until photos come");
        };
    }
    if (auto* shaping = dynamic_cast<ShapingStation*>(stations.GetStation(StationType::FoodShaping)))
        if (auto* tool = dynamic_cast<ShaperTool*>(tools.ToolTypeToTool(ToolType::ShaperTool))) {
            AddShapeMachineBox(*shaping, *tool, parts.foodManager ? parts.foodManager->curves.get() : nullptr);
            ShapeMachine* machine = tool->shapeMachine.get();
            shaping->shaperTool.checkPiecesToReturnToTray = [machine] { machine->CheckPiecesToReturnToTray(); };
            shaping->shaperTool.hasFood = [machine](const FoodInstance& f) { return machine->HasFood(&f); };
            // The food's place on the shaping table knows the machine's box.
            if (FoodManager* fm = parts.foodManager)
                fm->station.spawnStation =
                    [base = fm->station.spawnStation,
                     box = engine::WeakRef<engine::Collider2D>(machine->collider)](FoodSpawnStation& out) {
                        if (!base || !base(out)) return false;
                        if (out.type == FoodSpawnStation::kFoodShaping) out.shapeMachineBox = box.Lock().get();
                        return true;
                    };
            shaping->shaperTool.releaseSuctionedFood = [machine](bool force) {
                return machine->ReleaseSuctionedFood(force);
            };
            shaping->shaperTool.toolReleaseSuctionedFood = [tool] { tool->ReleaseSuctionedFood(); };
            tool->onUse = [](ShapeMachineUse use) {
                ++Tracking::TrackedShapingMachine[static_cast<Tracking::ShapingType>(static_cast<int>(use))];
            };
            AddShapeMachineLever(*shaping, *tool);
            AddShapeMachineSelector(*shaping, *tool, parts.foodManager ? parts.foodManager->curves.get() : nullptr);
            AddShapeMachineControlPanel(*shaping, *tool, parts.foodManager ? parts.foodManager->curves.get() : nullptr);
            Ref<engine::Transform> panelGroup;
            for (const auto& gui : tool->shapeToolGUIs)
                if (auto* panel = dynamic_cast<ShapeMachineControlPanel*>(gui.get()))
                    panelGroup = panel->vibrationGroup;
            PlaceShapeMachineHose(*shaping, *tool, parts.foodManager,
                                  parts.foodManager ? parts.foodManager->curves.get() : nullptr, panelGroup,
                                  [s = &stations] { return s->IsTransitioning(); });
            if (ShapeMachineExtruder* extruder = AddShapeMachineExtruder(
                    *shaping, *tool, parts.foodManager ? parts.foodManager->curves.get() : nullptr))
                shaping->shaperTool.buttonsIntersectsRay = [extruder](const engine::Ray& ray) {
                    return extruder->ButtonsIntersectsRay(ray);
                };
        }

    // The food tells the current station what happens to its foods.
    StationManager* s = &stations;
    if (FoodManager* fm = parts.foodManager) {
        auto& food = fm->station;
        food.onFoodCreate = [s](Food& f) {
            if (s->station()) s->station()->OnFoodCreate(f);
        };
        food.onFoodRemovedFromScene = [s](Food& f) {
            if (s->station()) s->station()->OnFoodRemovedFromScene(f);
        };
        food.onFinishFoodLerp = [s](Food& f) {
            if (s->station()) s->station()->OnFinnishFoodLerp(f);
        };
        food.isPlatingStation = [s] { return s->type() == StationType::PlatePresentation; };
        food.canAddFoodToPlate = [s] {
            auto* plating = dynamic_cast<PlatingStation*>(s->GetStation(StationType::PlatePresentation));
            return !plating || plating->CanAddFoodToPlate();
        };
    }
    if (FoodDraggerController* draggers = parts.draggers) {
        draggers->touchIntercepted = [s](const GamesKit::Zuduze::STTouch& touch) {
            return s->station() && s->station()->InterceptTouch(touch);
        };
        // On the cutting board a quick drag down the view that began on a food was a swipe of the
        // knife: the food is let go and the selected tool takes the finger, cutting along it.
        ToolManager* t = &tools;
        draggers->passQuickDragToTool = [s, t](const GamesKit::Zuduze::STTouchRef& touch) {
            if (!touch || s->type() != StationType::Cutting || !(touch->Position.y < touch->StartPosition.y))
                return false;
            Tool* tool = t->selectedTool();
            if (!tool) return false;
            t->PassTouchFromStation(touch);
            const auto& held = tool->HeldTouches();
            return std::find(held.begin(), held.end(), touch) != held.end();
        };
    }

    // The bench follows a dragged food over its buttons.
    if (auto* bench = dynamic_cast<FoodPreparationStation*>(stations.GetStation(StationType::FoodPreparation))) {
        bench->foodDraggers = parts.draggers;
        for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>()) {
            if (!b || b->station != StationType::FoodPreparation) continue;
            ToolGUISelectStation* button = b.get();
            for (auto& entrance : bench->entrances)
                if (entrance.stationType == button->stationType) {
                    entrance.rayHits = [button](const engine::Ray& ray) { return button->IsInterestedInTouchRay(ray); };
                    entrance.hoverStart = [button] { button->OnHoverStart(); };
                    entrance.hoverEnd = [button] { button->OnHoverEnd(); };
                    entrance.hoverSelect = [button](const std::shared_ptr<FoodInstance>&) { button->OnHoverSelect(); };
                }
        }
    }
}

} // namespace

ToolType StationToolType(StationType station) {
    switch (station) {
    case StationType::Cutting: return ToolType::Slicer;
    case StationType::HotPlate: return ToolType::FryingTool;
    case StationType::RollMat: return ToolType::RollTool;
    case StationType::RiceShaping: return ToolType::RiceShaper;
    case StationType::FoodShaping: return ToolType::ShaperTool;
    case StationType::PlatePresentation: return ToolType::Plating;
    case StationType::Serving: return ToolType::Serve;
    default: return ToolType::None;
    }
}

// The fridge station's quiet tool, in the place of the tool manager's empty one for its kind: at
// the fridge it is chosen, and a fresh press the fridge holds goes to it, not to the view's slide.
void PlaceFoodSpawner(StationManager& stations, ToolManager& tools, Fridge* fridge) {
    if (!fridge) return;
    for (auto& tool : tools.tools) {
        if (!tool || tool->type != ToolType::FoodSpawner) continue;
        if (dynamic_cast<ToolFoodSpawner*>(tool.get())) return;
        auto holder = tool->gameObject();
        engine::Object::DestroyImmediate(tool);
        auto spawner = holder->AddComponent<ToolFoodSpawner>();
        spawner->type = ToolType::FoodSpawner;
        spawner->fridgeHasTouch = [fridge](const STTouch& touch) { return fridge->HasTouch(touch); };
        tool = spawner;
        break;
    }
    StationManager* s = &stations;
    ToolManager* t = &tools;
    stations.onStationSelect.Add([s, t] {
        if (s->type() == StationType::Fridge) t->SelectTool(ToolType::FoodSpawner);
    });
}

namespace {

// The tool of `type` as a `T`: a plain tool the interface made gives way to a `T` on the same
// holder, keeping its authored trail, particles, select sound and interaction plane.
template <class T>
T* ReplaceTool(ToolManager& tools, ToolType type) {
    for (auto& tool : tools.tools) {
        if (!tool || tool->type != type) continue;
        if (auto* placed = dynamic_cast<T*>(tool.get())) return placed;
        auto holder = tool->gameObject();
        auto trail = tool->toolTrailTemplate;
        auto loopParticles = tool->actionLoopParticleSystemTemplate;
        auto particles = tool->actionParticleSystemTemplate;
        auto selectSound = tool->toolSelectSound;
        auto plane = tool->interactionPlane;
        engine::Object::DestroyImmediate(tool);
        auto placed = holder->AddComponent<T>();
        placed->type = type;
        placed->toolTrailTemplate = trail;
        placed->actionLoopParticleSystemTemplate = loopParticles;
        placed->actionParticleSystemTemplate = particles;
        placed->toolSelectSound = selectSound;
        placed->interactionPlane = plane;
        tool = placed;
        return placed.get();
    }
    return nullptr;
}

} // namespace

void PlaceShapeMachineSounds(ToolManager& tools, const AudioHubRestaurant* sounds) {
    auto* tool = dynamic_cast<ShaperTool*>(tools.ToolTypeToTool(ToolType::ShaperTool));
    if (!tool || !tool->audioController || !sounds) return;
    const auto& s = sounds->shaperTool;
    tool->audioController->audio = {s.SpitOutShape_effect, s.StartExtruding_effect,   s.endExtruding_effect,
                                    s.ExtrudingLoop_loop,  s.ExtrudingLoopEmpty_loop, s.SelectShape_1_effect,
                                    s.SelectShape_2_effect};
    tool->audioController->riceAudio = {s.RiceHoseOnTouch_effect, s.RiceHoseTouchRelease_effect,
                                        s.RiseHoseSpitRice_effect, s.RiceHoseLoop};
    for (const auto& gui : tool->shapeToolGUIs)
        if (auto* panel = dynamic_cast<ShapeMachineControlPanel*>(gui.get()))
            panel->riceButton.notificationEffect = s.RiceNotification_effect;
}

RollingTool* PlaceRollShapes(ToolManager& tools, const AnimationCurveHub* curves) {
    auto* roll = dynamic_cast<RollingTool*>(tools.ToolTypeToTool(ToolType::RollTool));
    if (roll && curves) roll->SetRollToolCurves(curves->rollTool);
    return roll;
}

SlicingTool* PlaceSlicingTool(ToolManager& tools, const AnimationCurveHub* curves, const StationLimitsHub* limits,
                              const AudioHubRestaurant* sounds) {
    SlicingTool* knife = ReplaceTool<SlicingTool>(tools, ToolType::Slicer);
    if (!knife) return nullptr;
    if (curves) {
        knife->cuttingSpeedToStrengthCurve = curves->tools.cuttingSpeedToStrengthCurve;
        knife->cutTrailReachTargetCurve = curves->tools.cutTrailReachTargetCurve;
    }
    if (limits) {
        // Sizes read from the built data: negative or not-a-number ones leave the knife's own.
        const auto size = [](float value, float& into) {
            if (std::isfinite(value) && value >= 0.0f && value < 1000.0f) into = value;
        };
        size(limits->minFoodArea, knife->minFoodArea);
        size(limits->minFoodMeshArea, knife->minFoodMeshArea);
        size(limits->minFoodColliderSqrArea, knife->minFoodColliderSqrArea);
    }
    knife->onCut = [] { ++Tracking::ingredientsCuts; };
    // Its swoosh and the board's knock, from the restaurant's cutting sounds.
    if (!knife->audioController) {
        auto holder = knife->gameObject();
        knife->audioController = holder->GetComponent<SlicingToolAudioController>();
        if (!knife->audioController) knife->audioController = holder->AddComponent<SlicingToolAudioController>();
    }
    if (sounds) {
        knife->audioController->knifeSwooshEffect = sounds->cutting.knifeSwoosh;
        knife->audioController->cuttingBoardHitEffect = sounds->cutting.cuttingBoardHit;
    }
    if (knife->Trail()) knife->audioController->SetTrailTransform(knife->Trail()->transform());
    return knife;
}

FryingTool* PlaceFryingTool(StationManager& stations, ToolManager& tools, FryingPan* pan) {
    FryingTool* frying = ReplaceTool<FryingTool>(tools, ToolType::FryingTool);
    if (!frying || !pan) return frying;
    frying->fryingPan = pan;
    frying->SetFireLevel(frying->fireProperty.initialValue);
    pan->fry = [frying](Food& food, float dt) { frying->Fry(food, dt); };
    // The fire knob on the stove's front, right of the pan: a dial turned by taps or a slide.
    auto knobGo = GameObject::Create("FryingPanFireKnob");
    knobGo->transform()->SetParent(pan->transform(), false);
    knobGo->transform()->SetLocalPosition({1.75f, -0.75f, 0.9f});
    // The pivot's up axis points at the view, so the dial turns about it as the fire goes up.
    auto pivot = GameObject::Create("FryingPanFireKnobPivot");
    pivot->transform()->SetParent(knobGo->transform(), false);
    pivot->transform()->SetLocalRotation(engine::Quat::Euler(90.0f, 0.0f, 0.0f));
    // Its model when the content has it; else a red disc in its place.
    Ref<engine::Mesh> mesh;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Models/FryingPanFireKnob.mesh"))
        if (auto loaded = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Mesh>(reference))
            mesh = loaded->template assetAs<engine::Mesh>();
    if (mesh) {
        auto dial = GameObject::Create("FryingPanFireKnobDial");
        dial->transform()->SetParent(pivot->transform(), false);
        dial->transform()->SetLocalScale(Vector3(0.6f));
        dial->transform()->SetLocalRotation(engine::Quat::Euler(-90.0f, 0.0f, 0.0f));
        dial->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        dial->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(GamesKit::SceneBuilding::VertexColourMaterial());
    } else {
        auto dial = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
        dial->SetName("FryingPanFireKnobDial");
        dial->transform()->SetParent(pivot->transform(), false);
        dial->transform()->SetLocalScale({0.42f, 0.42f, 1.0f});
        dial->transform()->SetLocalRotation(engine::Quat::Euler(-90.0f, 0.0f, 0.0f) *
                                            engine::Quat::Euler(0.0f, 180.0f, 0.0f));
        auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
        material->SetColor({0.82f, 0.16f, 0.14f, 1.0f});
        if (auto renderer = dial->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
    }
    auto box = knobGo->AddComponent<engine::BoxCollider>();
    box->SetSize({0.6f, 0.6f, 0.3f});
    auto knob = knobGo->AddComponent<FryingPanFireKnob>();
    knob->fryingTool = frying;
    knob->stationManager = &stations;
    knob->touchCollider = box;
    knob->leverPivot = pivot->transform();
    knob->offsetPivot = pivot->transform();
    frying->fireKnob = knob.get();
    knob->onLevelChosen = [](float level) { Tracking::TrackFryingLevel(level); };
    // Out when the pan goes out as the view leaves the hot plate, back at the remembered level as
    // it is lit again.
    FryingPanFireKnob* k = knob.get();
    pan->turnFire = [k](bool on) { on ? k->TurnOn() : k->TurnOff(); };
    return frying;
}

void AssembleStationTools(const Ref<GameObject>&, StationManager& stations, ToolManager& tools,
                          const StationToolsParts& parts) {
    PlaceFoodSpawner(stations, tools, parts.fridge);
    PlaceFryingTool(stations, tools, parts.pan);
    ToolGUIStations* driver = nullptr;
    for (const auto& d : engine::Object::FindObjectsOfType<ToolGUIStations>())
        if (d) driver = d.get();
    ToolGUI* rollButton = nullptr;
    for (Station* station : stations.stations) {
        if (!station) continue;
        const ToolType type = StationToolType(station->type);
        if (type == ToolType::None) continue;
        const StationToolButtonPlace place = StationToolButtonAt(*station);
        auto go = StationToolButtonModel(station->gameObject(), std::string("ToolButton") + ToString(type), place.at);
        go->transform()->SetLocalScale(Vector3(place.scale));
        // At the counter the button pokes the customer waiting there.
        Ref<ToolGUI> button;
        // At the hot plate it is the pan's face: the pan takes every press there and its station
        // steps.
        if (station->type == StationType::Serving) button = go->AddComponent<CharacterPokeTool>();
        else if (station->type == StationType::HotPlate) {
            auto pan = go->AddComponent<FryingPanToolGUI>();
            pan->fryingPan = parts.pan;
            button = pan;
        } else button = go->AddComponent<ToolGUI>();
        button->station = station->type;
        button->tool = type;
        button->newToolAnimation = go->GetComponentInChildren<engine::Animation>();
        auto box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({0.55f, 0.55f, 0.4f});
        button->touchCollider = box;
        if (station->type == StationType::RollMat) rollButton = button.get();
    }
    FillKitchenStationHooks(stations, tools, driver, parts, rollButton);
    // The bench's buttons lead away from it, and the counter's pokes a customer: neither is
    // pressed by the station's arrival. Elsewhere the arrival chooses the station's tool.
    for (StationType quiet : {StationType::FoodPreparation, StationType::Serving})
        if (Station* station = stations.GetStation(quiet)) station->toolSelectionOnStationEntry = false;
    AssignToolButtonSounds(stations, tools);
}

} // namespace Maroki
