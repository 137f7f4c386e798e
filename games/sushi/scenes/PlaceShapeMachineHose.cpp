// The shape machine's rice hose (see the header).
#include "games/sushi/scenes/PlaceShapeMachineHose.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/tools/ShapeMachineHose.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedAsset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <string>
#include <utility>

namespace Maroki {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace SceneBuilding = GamesKit::SceneBuilding;

// In the station's own axes (+x is the screen's left): the chain starts on the panel's left end,
// above the lever, and hangs down beside it; the end rests below and a little out from there, in
// front of the machine. The hose's own height, under the end's rest, is where the legs come out.
constexpr Vector3 kChainStart{1.75f, 3.2f, 1.3f};
constexpr Vector3 kEndRest{2.15f, 2.45f, 1.3f};
constexpr float kLegsBelowRest = 0.25f;
constexpr int kLinks = 7;

constexpr const char* kMachineModels = "Assets/Games/Maroki/Content/_Resources_/";

// The hose's part `name` (its built model, drawn with its vertex colours) under `parent` at `at`; a
// plain box of `size` in `colour` around `at` when the model is not there.
Ref<GameObject> HosePart(const Ref<GameObject>& parent, const std::string& name, Vector3 at, Vector3 size,
                         engine::Color colour) {
    if (auto mesh = GamesKit::LoadScopedOrBundledAsset<engine::Mesh>("Models/" + name + ".mesh", kMachineModels)) {
        auto go = SceneBuilding::Child(parent, name, at);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(SceneBuilding::VertexColourMaterial());
        return go;
    }
    return SceneBuilding::Box(parent, name, at, size, colour);
}

constexpr engine::Color kHoseTeal{0.36f, 0.75f, 0.7f, 1.0f};
constexpr engine::Color kCream{0.98f, 0.95f, 0.86f, 1.0f};
constexpr engine::Color kPink{0.97f, 0.6f, 0.66f, 1.0f};
constexpr engine::Color kRiceWhite{0.98f, 0.97f, 0.93f, 1.0f};
constexpr float kRiceRadius = 0.2f, kRiceMass = 0.08f;

} // namespace

ShapeMachineHose* PlaceShapeMachineHose(ShapingStation& station, ShaperTool& tool, FoodManager* foods,
                                        const AnimationCurveHub* curves, const Ref<engine::Transform>& panelGroup,
                                        std::function<bool()> stationTransitioning) {
    auto go = SceneBuilding::Child(station.gameObject(), "ShapeMachineRiceHose",
                                   kEndRest - Vector3(0.0f, kLegsBelowRest, 0.0f));
    auto hose = go->AddComponent<ShapeMachineHose>();
    hose->interactWithShapeMachine = true;
    hose->shaperTool = &tool;
    hose->stationTransitioning = stationTransitioning;
    tool.stationTransitioning = std::move(stationTransitioning);
    hose->foodToSpawnBlueprint = foods ? foods->Blueprint(FoodType::RICE) : nullptr;
    if (!hose->foodToSpawnBlueprint) {
        // No rice among the restaurant's foods: a small round ball of rice of the hose's own.
        auto rice = std::make_shared<FoodBlueprint>();
        rice->Type = FoodType::RICE;
        rice->color = kRiceWhite;
        rice->radius = kRiceRadius;
        rice->mass = kRiceMass;
        hose->foodToSpawnBlueprint = rice;
    }
    // The chain starts on the panel and rides on its wobble.
    auto anchorParent = panelGroup ? panelGroup : station.transform();
    auto anchor = GameObject::Create("RiceHoseChainStart");
    anchor->transform()->SetParent(anchorParent, false);
    anchor->transform()->SetPosition(station.transform()->TransformPoint(kChainStart));
    hose->chainAnchor = anchor->transform();
    hose->attachmentPivot = panelGroup;
    // The links: each a teal segment (a unit long, stretched to its link) and a ring at its top.
    auto chain = SceneBuilding::Child(go, "RiceHoseChain");
    for (int i = 0; i < kLinks; ++i) {
        auto link = SceneBuilding::Child(chain, "RiceHoseLink" + std::to_string(i));
        ShapeMachineHose::Link l;
        l.middle = HosePart(link, "RiceHoseSegment", Vector3(0.0f), {0.16f, 1.0f, 0.16f}, kHoseTeal)->transform();
        l.joint = HosePart(link, "RiceHoseJoint", Vector3(0.0f), {0.2f, 0.06f, 0.2f}, kHoseTeal)->transform();
        hose->links.push_back(l);
    }
    // The end character.
    auto end = SceneBuilding::Child(go, "RiceHoseEnd", Vector3(0.0f, kLegsBelowRest, 0.0f));
    hose->end = end->transform();
    auto body = SceneBuilding::Child(end, "RicePooperBodyPivot");
    hose->bodyPivot = body->transform();
    HosePart(body, "RicePooperBody", Vector3(0.0f), {0.42f, 0.4f, 0.36f}, kCream);
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f;
        auto leg = SceneBuilding::Child(body, side == 0 ? "RicePooperLegLeft" : "RicePooperLegRight",
                                        {0.1f * sign, -0.04f, 0.0f});
        HosePart(leg, "RicePooperLeg", Vector3(0.0f), {0.07f, 0.16f, 0.07f}, kHoseTeal);
        hose->legs[side].transform = leg->transform();
        hose->legs[side].sign = sign;
        auto arm = SceneBuilding::Child(body, side == 0 ? "RicePooperArmLeft" : "RicePooperArmRight",
                                        {0.21f * sign, 0.02f, 0.0f});
        HosePart(arm, "RicePooperArm", Vector3(0.0f), {0.14f, 0.05f, 0.05f}, kPink);
        hose->arms[side].transform = arm->transform();
        hose->arms[side].sign = sign;
    }
    auto mouth = SceneBuilding::Child(end, "RicePooperMouth", {0.0f, -0.2f, 0.0f});
    hose->holePivot = mouth->transform();
    auto rice = SceneBuilding::Child(mouth, "RicePooperRice");
    HosePart(rice, "RicePooperRice", Vector3(0.0f), {0.16f, 0.12f, 0.16f}, kRiceWhite);
    hose->foodPivot = rice->transform();
    if (curves) {
        const auto& c = curves->shapeMachine;
        hose->curves.legsAppear = c.ricePooperLegsAppearCurve;
        hose->curves.legsDisappear = c.ricePooperLegsDisappearCurve;
        hose->curves.spawnRiceTransition = c.hoseSpawnRiceTransitionCurve;
        hose->curves.spawnRice = c.hoseSpawnRiceCurve;
        hose->curves.armsSpawnFood = c.ricePooperArmsSpawnFoodCurve;
        hose->curves.bodyAppearRotation = c.ricePooperBodyAppearRotationCurve;
        hose->curves.bodyDisappearRotation = c.ricePooperBodyDisappearRotationCurve;
        hose->curves.suctionBulge = c.hoseSuctionBulgeCurve;
    }
    tool.shapeMachineHose = hose;
    tool.shapeToolGUIs.push_back(hose);
    return hose.get();
}

} // namespace Maroki
