// The roll mat's station furniture (see the header).
#include "games/sushi/scenes/PlaceRollMat.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/RollToolPhysics2DFoodDragger.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/RollingAudioController.h"
#include "games/sushi/tools/RollingToolRiceButton.h"
#include "games/sushi/tools/RollingToolRiceSplash.h"
#include "games/sushi/tools/RollingToolSheetDispenser.h"
#include "games/sushi/tools/ShapeMachineHose.h"
#include "games/sushi/tools/rolling/ConeRollShape.h"
#include "games/sushi/tools/rolling/HiddenRollMaterial.h"
#include "games/sushi/tools/rolling/HidingQuadMaterial.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"
#include "games/sushi/tools/rolling/RollMatMaterials.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <memory>
#include <vector>

namespace Maroki {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
namespace SceneBuilding = GamesKit::SceneBuilding;

namespace {

// Where the furniture stands, in the station's own axes (the view looks along -z: +x is the
// screen's left); the mat's top is the counter's.
// The mat's slats stand a little above the counter's top.
constexpr float kMatTop = kFoodSubStationTableTop + 0.08f;
// The mat's middle: its model stands 0.6 in front of the station's origin.
constexpr Vector3 kMatMiddle{0.0f, kMatTop, 0.6f};
constexpr Vector3 kDispenserAt{2.45f, kMatTop + 0.12f, kFoodPlaneZ};
constexpr Vector3 kRiceButtonAt{-1.85f, kMatTop + 0.2f, kFoodPlaneZ + 0.2f};
constexpr Vector3 kHoseAt{-0.4f, kMatTop + 2.2f, kFoodPlaneZ};

// Every sheet's size on the mat: along the mat (the finished roll's length) and across it (what a
// straight roll winds up).
constexpr float kSheetWidth = 2.8f, kSheetDepth = 1.6f;
// A straight roll winds its sheet once and a ninth round: its circumference is 0.9 of the depth.
constexpr float kRollCircumferencePerDepth = 0.9f;

struct SheetKind {
    FoodType type;
    engine::Color colour;
    float height;
};
constexpr SheetKind kSheets[] = {
    {FoodType::NORI_SHEET, {0.18f, 0.36f, 0.27f, 1.0f}, 0.01f},
    {FoodType::LEAF_SHEET, {0.36f, 0.7f, 0.32f, 1.0f}, 0.01f},
    {FoodType::BREAD_SHEET, {0.93f, 0.78f, 0.55f, 1.0f}, 0.015f},
    {FoodType::TOFU_SHEETS, {0.97f, 0.92f, 0.78f, 1.0f}, 0.015f},
};
constexpr SheetKind kRice{FoodType::RICE, {0.98f, 0.97f, 0.93f, 1.0f}, 0.02f};

// The built model `name` under `parent` at `at`, or a box of `size` in `colour` when there is none.
Ref<GameObject> Piece(const RollMatModels& models, const Ref<GameObject>& parent, const std::string& name, Vector3 at,
                      Vector3 size, engine::Color colour, Vector3 boxAt = Vector3(0.0f)) {
    if (Ref<engine::Mesh> mesh = models ? models(name) : nullptr) {
        auto go = SceneBuilding::Child(parent, name, at);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(SceneBuilding::VertexColourMaterial());
        return go;
    }
    return SceneBuilding::Box(parent, name, at + boxAt, size, colour);
}

// One kind of layer: a thin sheet the size of the mat, of the kind's food.
// A sheet of the mat's size and the kind's thickness: its top and bottom faces a grid fine enough
// to bend round a roll (a bare box, with vertices at its corners only, cannot wind round one).
// Its pivot is its bottom face: the mat lays each sheet's pivot on the top of the sheets below it
// and grows a sheet upwards by its height's scale as more of its kind come on, so a sheet centred
// on its pivot would reach down into the one under it (and a second portion of rice, twice as
// high, below the nori, winding outside it in the roll).
Ref<engine::Mesh> SheetMesh(float thickness, engine::Color colour) {
    constexpr int kAcross = 28, kDeep = 16;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (int face = 0; face < 2; ++face) {
        const float y = face == 0 ? thickness : 0.0f;
        const int first = static_cast<int>(vertices.size());
        for (int z = 0; z <= kDeep; ++z)
            for (int x = 0; x <= kAcross; ++x) {
                const float u = float(x) / kAcross, v = float(z) / kDeep;
                vertices.push_back({kSheetWidth * (u - 0.5f), y, kSheetDepth * (v - 0.5f)});
                normals.push_back(face == 0 ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(0.0f, -1.0f, 0.0f));
                uvs.push_back({u, v});
            }
        for (int z = 0; z < kDeep; ++z)
            for (int x = 0; x < kAcross; ++x) {
                const int a = first + z * (kAcross + 1) + x, b = a + 1, c = a + kAcross + 1, d = c + 1;
                if (face == 0) triangles.insert(triangles.end(), {a, c, b, b, c, d});
                else triangles.insert(triangles.end(), {a, b, c, b, d, c});
            }
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uvs));
    mesh->SetColors(std::vector<engine::Color>(mesh->vertices().size(), colour));
    mesh->SetTriangles(triangles);
    return mesh;
}

std::shared_ptr<RollLayerBlueprint> LayerKind(const SheetKind& kind, FoodManager* foods) {
    auto blueprint = std::make_shared<RollLayerBlueprint>();
    blueprint->origMesh = SheetMesh(kind.height, kind.colour);
    // The sheet is drawn in its kind's colour (its mesh's own colours are the mat's to use), marking
    // the stencil so the mat does not draw over it. Its instance is made here, before the mat's
    // (RollingArea::Setup): of one queue, older materials draw first, so the sheets come before
    // the mat.
    blueprint->layerMaterial = RollMatMaterials::CreateSheet(kind.colour);
    blueprint->GetMaterial();
    blueprint->layerHeight = kind.height;
    std::shared_ptr<const FoodBlueprint> food = foods ? foods->Blueprint(kind.type) : nullptr;
    if (!food) {
        // No food of the kind in the fridge: the mat's own, drawn as the foods are (their colour
        // sheet's material, showing the sheet mesh's colours), so the roll it becomes is not left
        // without a material.
        auto own = std::make_shared<FoodBlueprint>();
        own->Type = kind.type;
        own->Texture = "FoodColours";
        own->color = kind.colour;
        food = own;
    }
    blueprint->foodBlueprint = food;
    return blueprint;
}

// A sheet of the dispenser: its moving part (SheetLift/SheetMotion) with one look per kind.
Ref<RollingToolSheetDispenserTopSheet> AddSheet(const Ref<GameObject>& parent, const char* name, Vector3 at,
                                                const Ref<engine::AnimatorController>& animator, bool sendEvents) {
    auto go = SceneBuilding::Child(parent, name, at);
    auto sheet = go->AddComponent<RollingToolSheetDispenserTopSheet>();
    auto lift = SceneBuilding::Child(go, "SheetLift");
    auto motion = SceneBuilding::Child(lift, "SheetMotion");
    sheet->sheetTransform = lift->transform();
    const char* looks[] = {"Nori", "Leaf", "Bread", "Tofu"};
    Ref<GameObject>* fields[] = {&sheet->noriSheet, &sheet->leafSheet, &sheet->breadSheet, &sheet->tofuSheet};
    for (int i = 0; i < 4; ++i)
        *fields[i] = SceneBuilding::Box(motion, looks[i], {0.0f, 0.0f, 0.0f}, {1.1f, 0.03f, 0.8f}, kSheets[i].colour);
    sheet->sendEvents = sendEvents;
    if (animator) {
        sheet->animator = go->AddComponent<engine::Animator>();
        sheet->animator->SetRuntimeAnimatorController(animator);
    }
    return sheet;
}

RollingToolSheetDispenser* AddSheetDispenser(const Ref<GameObject>& station, RollingTool& tool, RollingArea& area,
                                             const std::vector<std::shared_ptr<RollLayerBlueprint>>& kinds,
                                             const AnimationCurveHub* curves,
                                             const Ref<engine::AnimatorController>& animator,
                                             const RollMatModels& models) {
    auto go = SceneBuilding::Child(station, "SheetDispenser", kDispenserAt);
    Piece(models, go, "SheetDispenserBox", {0.0f, 0.0f, 0.0f}, {1.3f, 0.2f, 1.0f}, {0.85f, 0.55f, 0.35f, 1.0f},
          {0.0f, -0.12f, 0.0f});
    auto shadow =
        SceneBuilding::Box(go, "Shadow", {0.0f, -0.23f, 0.0f}, {1.4f, 0.02f, 1.1f}, {0.3f, 0.22f, 0.2f, 1.0f});
    auto dispenser = go->AddComponent<RollingToolSheetDispenser>();
    dispenser->station = StationType::RollMat;
    dispenser->tool = ToolType::RollTool;
    // The touch box turned to face the view: the pull is measured in its plane.
    auto touchArea = SceneBuilding::Child(go, "TouchArea");
    touchArea->transform()->SetLocalRotation(engine::Quat::Euler(90.0f, 0.0f, 0.0f));
    auto box = touchArea->AddComponent<engine::BoxCollider>();
    box->SetSize({1.4f, 1.2f, 0.8f});
    dispenser->touchCollider = box;
    dispenser->rollLayerBlueprints = kinds;
    dispenser->shadowPivot = shadow->transform();
    // Two piles of the following kinds behind the sheets, two sheets under the top one and one more
    // shown while the top one flies.
    // A pile shows a kind's sheet mesh (the mat's size) scaled down into the box.
    for (int i = 0; i < 2; ++i) {
        auto pile = SceneBuilding::Child(go, i == 0 ? "StackNext" : "StackAfter", {0.3f - 0.6f * i, -0.06f, -0.3f});
        pile->transform()->SetLocalScale({0.18f, 3.0f, 0.18f});
        pile->AddComponent<engine::MeshFilter>()->SetSharedMesh(kinds.empty() ? nullptr : kinds[0]->GetMesh());
        pile->AddComponent<engine::MeshRenderer>();
        dispenser->stacks.push_back(pile->AddComponent<RollingToolSheetDispenserStack>());
    }
    for (int i = 0; i < 2; ++i)
        dispenser->bottomSheets.push_back(
            AddSheet(go, i == 0 ? "BottomSheet1" : "BottomSheet2", {0.0f, -0.04f * (i + 1), 0.0f}, animator, false));
    dispenser->bottomSheetExtra = AddSheet(go, "BottomSheetExtra", {0.0f, 0.0f, 0.0f}, nullptr, false);
    dispenser->topSheet = AddSheet(go, "TopSheet", {0.0f, 0.02f, 0.0f}, animator, true);
    if (curves) {
        const auto& c = curves->rollTool;
        dispenser->distanceToPullCurve = c.distanceToPullCurve;
        dispenser->pullOutToBlendCurve = c.pullOutToBlendCurve;
        dispenser->pullOutToSpeedCurve = c.pullOutToSpeedCurve;
        dispenser->addToWorkplaceHeightCurve = c.addToWorkplaceHeightCurve;
        dispenser->switchStackShadowScaleCurve = c.switchStackShadowScaleCurve;
    }
    dispenser->rollingTool = &tool;
    dispenser->rollingArea = &area;
    dispenser->audioController = tool.audioController;
    return dispenser.get();
}

// The splash's mesh: a low dome of rice whose one shape (at 100) gathers it to a point.
Ref<engine::Mesh> SplashMesh() {
    auto mesh = SceneBuilding::BoxMesh({0.9f, 0.25f, 0.7f}, kRice.colour);
    std::vector<Vector3> deltas;
    deltas.reserve(mesh->vertices().size());
    for (const Vector3& v : mesh->vertices()) deltas.push_back(Vector3(0.0f, 0.12f, 0.0f) - v);
    mesh->AddBlendShapeFrame("closed", 100.0f, deltas, std::vector<Vector3>(deltas.size(), Vector3(0.0f)));
    return mesh;
}

RollingToolRiceButton* AddRiceButton(const Ref<GameObject>& station, RollingTool& tool, RollingArea& area,
                                     const std::shared_ptr<RollLayerBlueprint>& rice, const AnimationCurveHub* curves,
                                     const RollMatModels& models) {
    auto go = SceneBuilding::Child(station, "RiceButton", kRiceButtonAt);
    auto shadow =
        SceneBuilding::Box(go, "ButtonShadow", {0.0f, -0.2f, 0.0f}, {0.7f, 0.02f, 0.7f}, {0.3f, 0.22f, 0.2f, 1.0f});
    auto boxPivot = SceneBuilding::Child(go, "ButtonBox");
    Piece(models, boxPivot, "RiceButtonBox", {0.0f, 0.0f, 0.0f}, {0.6f, 0.3f, 0.6f}, {0.36f, 0.75f, 0.7f, 1.0f},
          {0.0f, -0.05f, 0.0f});
    auto pushPivot = SceneBuilding::Child(boxPivot, "ButtonPush", {0.0f, 0.12f, 0.0f});
    Piece(models, pushPivot, "RiceButtonCap", {0.0f, 0.0f, 0.0f}, {0.36f, 0.1f, 0.36f}, {0.97f, 0.42f, 0.36f, 1.0f},
          {0.0f, 0.04f, 0.0f});
    auto button = go->AddComponent<RollingToolRiceButton>();
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({0.8f, 0.7f, 0.8f});
    button->touchCollider = box;
    button->animationPivot = pushPivot->transform();
    // The cap goes down 0.08 in 0.12 s; the box tilts 6 degrees and its shadow shrinks with it.
    button->offsetCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.12f, -0.08f);
    button->buttonBoxTiltCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.12f, 6.0f);
    button->buttonBoxTiltShadowScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.12f, 0.9f);
    button->buttonBoxRotationPivot = boxPivot->transform();
    button->buttonBoxShadowRotationPivot = shadow->transform();
    button->riceBlueprint = rice;
    for (auto* rattle : {&button->buttonTiltRattle, &button->buttonFallRattle, &button->buttonHintRattle}) {
        *rattle = std::make_shared<RollingToolRattleObject>();
        (*rattle)->rattlePivot = boxPivot->transform();
        (*rattle)->rattleShadowPivot = shadow->transform();
        if (curves) (*rattle)->rattleIntensityCurve = curves->rollTool.rattleIntensityCurve;
    }
    // The hose above the mat, going down to it.
    auto hoseGo = SceneBuilding::Child(station, "RiceHose", kHoseAt);
    Piece(models, hoseGo, "RiceHose", {0.0f, 0.0f, 0.0f}, {0.22f, 1.6f, 0.22f}, {0.36f, 0.75f, 0.7f, 1.0f},
          {0.0f, 0.8f, 0.0f});
    auto hose = hoseGo->AddComponent<ShapeMachineHose>();
    hose->interactWithShapeMachine = false;
    if (curves) {
        hose->spawnRiceThroughAnimationDownCurve = curves->rollTool.ricePooperGoDownCurve;
        hose->spawnRiceThroughAnimationLoopCurve = curves->rollTool.ricePooperDownLoopCurve;
        hose->spawnRiceThroughAnimationUpCurve = curves->rollTool.ricePooperGoUpCurve;
    }
    button->hose = hose;
    // The splash on the stack.
    auto splashGo = SceneBuilding::Child(station, "RiceSplash", kMatMiddle);
    auto top = SceneBuilding::Child(splashGo, "SplashTop");
    auto blend = SceneBuilding::Child(top, "SplashMesh");
    auto skinned = blend->AddComponent<engine::SkinnedMeshRenderer>();
    skinned->SetSharedMesh(SplashMesh());
    skinned->SetSharedMaterial(SceneBuilding::VertexColourMaterial());
    auto splash = splashGo->AddComponent<RollingToolRiceSplash>();
    splash->topPivot = top->transform();
    splash->blender = skinned;
    if (curves) {
        splash->animationCurve = curves->rollTool.riceSplashAnimationCurve;
        splash->topPivotScaleCurve = curves->rollTool.riceSplashTopScaleCurve;
        splash->blendValueCurve = curves->rollTool.riceBlendCurve;
    }
    splash->rollingArea = &area;
    button->riceSplash = splash;
    button->rollingTool = &tool;
    button->rollingArea = &area;
    button->audioController = tool.audioController;
    return button.get();
}

void AssignRollingSounds(RollingAudioController& audio, const AudioHubRestaurant& hub) {
    const auto& s = hub.rolling;
    auto& a = audio.audio;
    a.StartRollingTouch_effect = s.StartRollingTouch_effect;
    a.EndRollingTouch_effect = s.EndRollingTouch_effect;
    a.Unroll_effect = s.Unroll_effect;
    a.EndRollingFinished_effect = s.EndRollingFinished_effect;
    a.RollingLoop_loop = s.RollingLoop_loop;
    a.PutSheetGrab_effect = s.PutSheetGrab_effect;
    a.PutSheetEnd_effect = s.PutSheetEnd_effect;
    a.SwitchSheet_effect = s.SwitchSheet_effect;
    a.PutSheetLoop_loop = s.PutSheetLoop_loop;
    a.PutSheetBreadGrab_effect = s.PutSheetBreadGrab_effect;
    a.PutSheetBreadEnd_effect = s.PutSheetBreadEnd_effect;
    a.PutSheetBreadLoop = s.PutSheetBreadLoop;
    a.PutRicePress_effect = s.PutRicePress_effect;
    a.PutRiceRelease_effect = s.PutRiceRelease_effect;
    a.PutRiceSplash_effect = s.PutRiceSplash_effect;
    a.PutRiceMachineLoop_loop = s.PutRiceMachineLoop_loop;
}

} // namespace

RollingArea* PlaceRollMat(StationManager& stations, ToolManager& tools, FoodManager* foods,
                          const AnimationCurveHub* curves, const AudioHubRestaurant* sounds,
                          const Ref<engine::AnimatorController>& sheetAnimator, const RollMatModels& models) {
    Station* station = stations.GetStation(StationType::RollMat);
    auto* tool = dynamic_cast<RollingTool*>(tools.ToolTypeToTool(ToolType::RollTool));
    if (!station || !tool) return nullptr;
    const Ref<GameObject> at = station->gameObject();
    // The sounds, on the tool's object.
    auto holder = tool->gameObject();
    auto audio = holder->GetComponent<RollingAudioController>();
    if (!audio) audio = holder->AddComponent<RollingAudioController>();
    if (sounds) AssignRollingSounds(*audio, *sounds);
    tool->audioController = audio.get();
    // The hand roll's shape on its own object beside the tool, reading the tool's roll-tool curves.
    auto cone = holder->GetComponentInChildren<ConeRollShape>();
    if (!cone) cone = SceneBuilding::Child(holder, "ConeRollShape")->AddComponent<ConeRollShape>();
    cone->SetCurves(&tool->GetRollToolCurves());
    tool->coneRollShape = cone.get();
    // The straight roll's circumference, for the mat's sheet: the log is as thick for its sheet as
    // a unit sheet's roll of 0.9 round.
    tool->cylinderRollShape.rollingCircumference = kRollCircumferencePerDepth * kSheetDepth;
    // The mat's stack, its root on the mat's top.
    auto areaGo = SceneBuilding::Child(at, "RollingArea");
    auto root = SceneBuilding::Child(areaGo, "RollRoot", kMatMiddle);
    auto area = areaGo->AddComponent<RollingArea>();
    area->rollRoot = root->transform();
    // The mat's model drawn with the mat's stencil-testing shader, in its own colours.
    if (auto model = at->transform()->Find("Model")) {
        for (const auto& r : model->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
            auto mat = RollMatMaterials::CreateMat();
            if (auto old = r->sharedMaterial(); old && old->HasProperty("_Color"))
                mat->SetColor(old->GetColor("_Color"));
            r->SetSharedMaterial(mat);
            if (!area->rollRenderer) area->rollRenderer = r;
        }
    }
    auto bounds = root->AddComponent<engine::BoxCollider>();
    bounds->SetSize({kSheetWidth, 0.2f, kSheetDepth});
    area->rollBounds = bounds;
    // The foods the mat keeps: three pieces of the fridge's size (about 0.4 of outline area each), as
    // many as a roll takes in.
    area->ingredientsAreaLimit = 1.3f;
    // A finger works the whole mat, a little past its edges.
    auto touchArea = SceneBuilding::Child(areaGo, "RollTouchArea", kMatMiddle);
    auto touchBox = touchArea->AddComponent<engine::BoxCollider>();
    touchBox->SetSize({3.0f, 0.2f, 1.8f});
    area->touchCollider = touchBox;
    // The hiding quad, off until a sheet lies on the mat. It draws only depth: the mat and the sheets
    // drawn before it show through, and what lies behind it does not.
    auto quad =
        SceneBuilding::Box(areaGo, "RollHidingFoodQuad", kMatMiddle, {1.0f, 0.3f, 0.01f}, {0.55f, 0.8f, 0.45f, 1.0f});
    quad->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(HidingQuadMaterial::Create());
    quad->SetActive(false);
    area->rollHidingFoodQuad = quad->transform();
    // The hidden roll, its renderer under the pivot's parent, with its own material clipped to the
    // mat's box; off until a roll starts.
    auto hiddenParent = SceneBuilding::Child(areaGo, "RollHidingFoodRollParent", kMatMiddle);
    auto hidden = SceneBuilding::Child(hiddenParent, "RollHidingFoodRoll");
    area->rollHidingFoodRollParent = hiddenParent->transform();
    area->rollHidingFoodRoll = hidden->AddComponent<engine::MeshFilter>();
    area->rollHidingFoodRollRenderer = hidden->AddComponent<engine::MeshRenderer>();
    area->rollHidingFoodRollRenderer->SetSharedMaterial(HiddenRollMaterial::Create(bounds->size() * 0.5f));
    hidden->SetActive(false);
    area->rollAreaPivot =
        SceneBuilding::Child(areaGo, "RollAreaPivot", kMatMiddle + Vector3(0.0f, 0.1f, 0.0f))->transform();
    // A finished roll rests on the mat's middle, on the foods' plane, turned as the mat.
    area->rollEndRotation = SceneBuilding::Child(areaGo, "RollEndRotation", {0.0f, kMatTop, kFoodPlaneZ})->transform();
    area->waveStartPos = SceneBuilding::Child(areaGo, "WaveStart", {1.6f, kMatTop, kFoodPlaneZ})->transform();
    area->waveEndPos = SceneBuilding::Child(areaGo, "WaveEnd", {-1.6f, kMatTop, kFoodPlaneZ})->transform();
    area->SetWave(RollToolIngredientsJumpWave(curves));
    area->rollingTool = tool;
    area->rollingStation = dynamic_cast<RollingStation*>(station);
    area->isStationCurrent = [s = &stations] { return s->type() == StationType::RollMat; };
    area->foodManager = foods;
    tool->rollingArea = area.get();
    std::vector<std::shared_ptr<RollLayerBlueprint>> kinds;
    for (const SheetKind& kind : kSheets) kinds.push_back(LayerKind(kind, foods));
    area->sheetDispenser = AddSheetDispenser(at, *tool, *area, kinds, curves, sheetAnimator, models);
    area->riceButton = AddRiceButton(at, *tool, *area, LayerKind(kRice, foods), curves, models);
    tool->sheetDispenser = area->sheetDispenser;
    tool->riceButton = area->riceButton;
    area->sheetDispenser->isRollMatCurrent = [s = &stations] { return s->type() == StationType::RollMat; };
    // The mat's foods are dragged by its own dragger: lifted off the mat, tipping and swinging, and
    // kept on the mat's food area.
    auto dragger = std::make_shared<RollToolPhysics2DFoodDragger>();
    dragger->toolManager = &tools;
    dragger->curves = &tool->GetRollToolCurves();
    station->foodDraggerTemplate = dragger;
    return area.get();
}

} // namespace Maroki
