// The serving counter's furniture in the restaurant (PlaceCounter.h). The belt runs along the back
// of the row from the plating table (the turntable's time 1) to the counter (time 0); the plating
// table's plate rides on the turntable, and the foods resting on the plating table are what it
// serves: at the hand-over each becomes a plated copy on the plate and the table food goes.
#include "games/sushi/scenes/PlaceCounter.h"

#include "games/sushi/counter/Clock.h"
#include "games/sushi/counter/ConveyorBelt.h"
#include "games/sushi/counter/CounterFurniture.h"
#include "games/sushi/counter/Meal.h"
#include "games/sushi/counter/PlateStack.h"
#include "games/sushi/counter/PlateSwitching.h"
#include "games/sushi/counter/PresentationPlate.h"
#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/paths/Spline.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/PlatingGrid.h"
#include "games/sushi/tools/SpinningPlate.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedAsset.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Maroki {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

constexpr const char* kCounterResources = "Assets/Games/Maroki/Content/_Resources_/";
constexpr float kArt = 2.0f;          // the row's models' scale
constexpr float kCounterTop = -0.2f;  // the serving counter's top, above the station's origin
constexpr float kPlatingTop = -0.36f; // the plating table's top
constexpr float kBeltZ = -1.25f;      // the belt along the back of the counters

// The model "Models/<name>.mesh" (a rig when it is one) under the parent; a small box in its place
// when it is not built (logged), so the counter keeps its parts without its art.
Ref<GameObject> Model(const Ref<GameObject>& parent, const std::string& name, Vector3 at, float scale,
                      const Ref<engine::Material>& art, engine::Color fallback = {0.9f, 0.6f, 0.4f, 1.0f}) {
    auto go = Child(parent, name, at);
    go->transform()->SetLocalScale(Vector3(scale));
    // The rigged ones (a turntable, a chopstick holder, a chair) carry their joints and clips.
    const bool rigged = name == "Turntable" || name == "ChopStickHolder" || name == "ServingChair";
    const std::string key = "Models/" + name + ".mesh";
    if (rigged) {
        if (auto model = GamesKit::LoadScopedOrBundledAsset<engine::SkinnedModel>(key, kCounterResources)) {
            auto rig = model->Instantiate(art);
            rig->SetName(name + "Rig");
            rig->transform()->SetParent(go->transform(), false);
            return go;
        }
    } else if (auto mesh = GamesKit::LoadScopedOrBundledAsset<engine::Mesh>(key, kCounterResources)) {
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(art);
        return go;
    }
    engine::Debug::LogWarning("[Counter] No model Models/" + name + ".mesh; a box stands in");
    GamesKit::SceneBuilding::Box(go, name + "Box", {0, 0.05f, 0}, {0.2f, 0.1f, 0.2f}, fallback);
    return go;
}

Ref<engine::Transform> Joint(const Ref<GameObject>& holder, const std::string& name) {
    for (auto& t : holder->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name() == name) return t;
    return nullptr;
}

// The plating table's plates and the foods resting on the table, as the meal asks for them.
struct PlatingSide {
    engine::WeakRef<PlateSwitching> switching;
    FoodManager* foods = nullptr;
    float platingX = 0.0f;

    Ref<PresentationPlate> plate() const {
        auto held = switching.Lock();
        return held ? held->selectedMainPlate() : nullptr;
    }
    // The foods on the plating table: those on its plate, then the table foods lying there.
    std::vector<Ref<SceneFood>> TableFoods() const {
        std::vector<Ref<SceneFood>> out;
        if (!foods) return out;
        for (const auto& f : foods->platingFoods)
            if (f) out.push_back(f);
        for (const auto& f : foods->sceneFoods)
            if (f && f->transform() &&
                std::fabs(f->transform()->position().x - platingX) < Scenes::kStationSpacing * 0.5f)
                out.push_back(f);
        return out;
    }
};

// The plating table's two kinds of plate: a round porcelain plate, and (every third) a wooden
// board a little wider; each with its food grid of three by two cells a little above its face.
struct PlateTemplate {
    const char* model;
    PresentationPlate::PlateType type;
    float cellSpacing;
    engine::Color fallback;
};
constexpr PlateTemplate kPorcelain{
    "PresentationPlatePorcelain", PresentationPlate::PlateType::Porcelain, 0.15f, {1.0f, 0.98f, 0.94f, 1.0f}};
constexpr PlateTemplate kWood{
    "PresentationPlateWood", PresentationPlate::PlateType::Wood, 0.17f, {0.75f, 0.5f, 0.3f, 1.0f}};

Ref<PresentationPlate> MakePlate(int index, const Ref<engine::Transform>& parent, const Ref<engine::Material>& art,
                                 const std::function<void(const Ref<GameObject>&)>& passToTray) {
    const PlateTemplate& kind = index % 3 == 2 ? kWood : kPorcelain;
    auto go = Model(parent ? parent->gameObject() : nullptr, kind.model, {0, 0.02f, 0}, 1.0f, art, kind.fallback);
    auto gridObject = Child(go, "FoodGrid", {0.0f, 0.05f, 0.0f});
    auto grid = go->AddComponent<FoodGrid>();
    grid->gridTransform = gridObject->transform();
    grid->Build(3, 2, kind.cellSpacing);
    grid->passToTray = passToTray;
    auto plate = go->AddComponent<PresentationPlate>();
    plate->index = index;
    plate->plateType = kind.type;
    plate->conveyorBeltOffset = {0.0f, 0.0f, 0.35f};
    plate->Awake();
    return plate;
}

// The stickers on a plated food go on with its served copy, where they sat on it: what they hang
// from moves over, in the same place relative to the food (so they leave the plated food before it
// goes, which lets fly only what it still carries).
void CarryStickers(PlatingFood& from, PlatingFood& to) {
    const auto parenting = from.parentingTransform;
    const auto source = from.transform();
    if (!parenting || !source || parenting->childCount() == 0) return;
    const Vector3 at = source->InverseTransformPoint(parenting->position());
    const engine::Quaternion turn = glm::inverse(source->rotation()) * parenting->rotation();
    const Vector3 ownScale = source->lossyScale(), scale = parenting->lossyScale();
    const auto safe = [](float v) { return std::abs(v) > 1e-6f ? v : 1.0f; };
    parenting->SetParent(to.transform(), false);
    parenting->SetLocalPosition(at);
    parenting->SetLocalRotation(turn);
    parenting->SetLocalScale({scale.x / safe(ownScale.x), scale.y / safe(ownScale.y), scale.z / safe(ownScale.z)});
    to.parentingTransform = parenting;
    from.parentingTransform = nullptr;
}

// A food pushed off the bottom of a full stack goes back onto the tray (its plating food goes).
void PassPlatedFoodToTray(FoodManager* foods, const Ref<GameObject>& food) {
    auto plated = food ? food->GetComponent<PlatingFood>() : nullptr;
    auto instance = plated ? plated->foodInstance : nullptr;
    if (!foods || !instance) {
        if (food) engine::Object::Destroy(food);
        return;
    }
    foods->DestroyPlatingFood(plated.get());
    if (!foods->tray || !foods->tray->AddFood(instance, TrayPlateType::Normal, true))
        foods->DestroyFoodInstance(instance, false);
}

// The turntable's moving parts under its top: the tilting part, the turning plate (what a finger
// meets) and the foods' parent on it; and the shadow under it that turns with the plate.
Ref<SpinningPlate> PlaceSpinningPlate(const Ref<GameObject>& root, const Ref<GameObject>& top,
                                      const Ref<engine::Material>& art) {
    auto tilt = Child(top, "SpinningPlateTilt");
    auto plateObject = Model(tilt, "SpinningPlateTop", {0.0f, 0.0f, 0.0f}, 1.0f, art, {0.95f, 0.4f, 0.35f, 1.0f});
    auto collider = plateObject->AddComponent<engine::BoxCollider>();
    collider->SetCenter({0.0f, 0.05f, 0.0f});
    collider->SetSize({0.9f, 0.1f, 0.9f});
    auto foodParent = Child(plateObject, "FoodParent", {0.0f, 0.02f, 0.0f});
    auto spin = top->AddComponent<SpinningPlate>();
    spin->tiltTransform = tilt->transform();
    spin->plateTransform = plateObject->transform();
    spin->foodParent = foodParent->transform();
    spin->plateCollider = collider;
    spin->Awake();

    const Vector3 at = top->transform()->position();
    auto shadow =
        Model(root, "PlateHolderShadow", {at.x, at.y + 0.005f, at.z}, kArt * 0.8f, art, {0.2f, 0.15f, 0.15f, 1.0f});
    shadow->AddComponent<PlateHolderShadow>()->mainPlateTransform = plateObject->transform();
    return spin;
}

// A path of four points in world space (its object at the origin); none when it is refused.
Ref<PlaygroundSpline> PathOf(const Ref<GameObject>& root, const char* name, std::vector<Vector3> points) {
    auto spline = Child(root, name)->AddComponent<PlaygroundSpline>();
    spline->SetAuthoredPoints(std::move(points));
    if (spline->Check().empty()) return spline;
    engine::Debug::LogWarning(std::string("[Counter] ") + name + " is refused; the plates fly straight");
    return nullptr;
}

// The spare plates' stack beside the turntable: three stands a little apart in height (the top
// first), the collider a finger's ray meets, and the paths in onto the turntable and out.
void PlaceSpareStack(const Ref<GameObject>& root, PlateSwitching& switching, Vector3 at, Vector3 turntableTop,
                     const Ref<engine::Material>& art) {
    auto holder = Model(root, "PlateStand", at, kArt * 0.8f, art, {0.75f, 0.5f, 0.3f, 1.0f});
    constexpr int kStands = 3;
    for (int i = 0; i < kStands; ++i)
        switching.plateStandTransforms.push_back(
            Child(holder, "PlateStand" + std::to_string(i), {0.0f, 0.03f * static_cast<float>(kStands - i), 0.0f})
                ->transform());
    auto collider = holder->AddComponent<engine::BoxCollider>();
    collider->SetCenter({0.0f, 0.1f, 0.0f});
    collider->SetSize({0.5f, 0.25f, 0.5f});
    switching.plateSwitchingCollider = collider;
    const Vector3 from = switching.plateStandTransforms.front()->position();
    switching.plateInPath =
        PathOf(root, "PlateInPath",
               {from, from + Vector3(0.0f, 0.6f, 0.0f), turntableTop + Vector3(0.0f, 0.6f, 0.0f), turntableTop});
    switching.plateOutPath = PathOf(
        root, "PlateOutPath",
        {from, from + Vector3(0.3f, 0.5f, 0.0f), from + Vector3(1.2f, 0.4f, 0.3f), from + Vector3(1.8f, -0.8f, 0.5f)});
    // On its way in the plate banks a little toward the turntable and comes in level; thrown
    // away it tips over more and more as it flies off.
    switching.plateInPathUps = {{0.0f, 1.0f, 0.0f}, {-0.25f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    switching.plateOutPathUps = {{0.0f, 1.0f, 0.0f}, {0.4f, 1.0f, 0.0f}, {1.0f, 0.5f, 0.0f}, {1.0f, -0.4f, 0.0f}};
}

} // namespace

CounterParts PlaceCounter(const Ref<GameObject>& root, const Ref<GameObject>& serving, const Ref<GameObject>& plating,
                          Game& game, StationManager& stations, FoodManager* foods, const Ref<engine::Material>& art) {
    CounterParts parts;
    if (!serving || !plating) {
        engine::Debug::LogError("[Counter] The row has no serving counter or no plating table: no counter placed");
        return parts;
    }
    auto counter = Child(serving, "Counter", {0, kCounterTop, 0});
    const Vector3 servingAt = serving->transform()->position();
    const Vector3 platingAt = plating->transform()->position();
    const float beltLength = std::fabs(servingAt.x - platingAt.x) + 1.0f;

    // The belt: a striped strip along the back, its stripes scrolled by the belt.
    auto beltObject =
        Child(root, "ConveyorBelt", {(servingAt.x + platingAt.x) * 0.5f, servingAt.y + kCounterTop + 0.02f, kBeltZ});
    auto stripAt = Child(beltObject, "BeltStrip");
    stripAt->transform()->SetLocalRotation(engine::Quat::Euler(90.0f, 0.0f, 0.0f));
    stripAt->transform()->SetLocalScale({beltLength, 0.7f, 1.0f});
    stripAt->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    auto beltMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture"));
    if (auto stripes =
            GamesKit::LoadScopedOrBundledAsset<engine::Texture2D>("Textures/ScrollStripes", kCounterResources)) {
        stripes->SetWrapMode(engine::TextureWrapMode::Repeat);
        beltMaterial->SetMainTexture(stripes);
    }
    beltMaterial->SetMainTextureScale({beltLength * 0.5f, 1.0f});
    beltMaterial->SetVector("_TilingAndOffset", {beltLength * 0.5f, 1.0f, 0.0f, 0.0f});
    stripAt->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(beltMaterial);

    auto belt = beltObject->AddComponent<ConveyorBelt>();
    parts.belt = belt.get();
    belt->conveyorBeltMaterial = beltMaterial;
    belt->stationManager = &stations;
    const float beltY = servingAt.y + kCounterTop + 0.04f;
    belt->turntableSpline.points = {{servingAt.x - 1.4f, beltY, kBeltZ}, {platingAt.x + 1.0f, beltY, kBeltZ}};
    // The plate rides from the counter's end of the belt to the customer's place on the counter.
    belt->plateSpline.points = {{servingAt.x - 1.4f, beltY, kBeltZ},
                                {servingAt.x - 0.7f, beltY, kBeltZ + 0.5f},
                                {servingAt.x, beltY, kBeltZ + 0.8f}};
    // Both paths as the restaurant's splines (in world space: their objects sit at the origin); the
    // points stay as the belt's fallback should a spline go.
    const auto splineOf = [&root](const char* name, std::vector<Vector3> points, BeltPath& path) {
        auto spline = Child(root, name)->AddComponent<PlaygroundSpline>();
        spline->SetAuthoredPoints(std::move(points));
        if (!spline->Check().empty()) {
            engine::Debug::LogWarning(std::string("[Counter] ") + name + " is refused; the belt keeps its polyline");
            return;
        }
        const engine::WeakRef<PlaygroundSpline> weak(spline);
        const BeltPath fallback = path;
        path.point = [weak, fallback](float t) {
            auto held = weak.Lock();
            return held ? held->GetPoint(t) : fallback.GetPoint(t);
        };
        path.closestTime = [weak, fallback](const Vector3& p) {
            auto held = weak.Lock();
            return held ? held->ClosestTimeFromPoint(p, 60) : fallback.ClosestTimeFromPoint(p, 60);
        };
    };
    const Vector3 beltEnd{servingAt.x - 1.4f, beltY, kBeltZ}, beltStart{platingAt.x + 1.0f, beltY, kBeltZ},
        place{servingAt.x, beltY, kBeltZ + 0.8f};
    splineOf(
        "TurntableSpline",
        {beltEnd, beltEnd + (beltStart - beltEnd) / 3.0f, beltEnd + (beltStart - beltEnd) * (2.0f / 3.0f), beltStart},
        belt->turntableSpline);
    // Off the belt's end the plate curves round toward the customer.
    splineOf("PlateSpline", {beltEnd, beltEnd + Vector3(0.5f, 0.0f, 0.1f), place - Vector3(0.4f, 0.0f, 0.0f), place},
             belt->plateSpline);
    if (auto hub = game.animationCurveHub) belt->curves = hub->conveyorBelt;

    auto turntable =
        Model(root, "Turntable", {platingAt.x + 1.0f, beltY, kBeltZ}, kArt * 0.8f, art, {0.95f, 0.4f, 0.35f, 1.0f});
    belt->turntableTransform = turntable->transform();
    belt->turntableAnimation = turntable->GetComponentInChildren<engine::Animation>(true);
    auto top = Joint(turntable, "top");

    // The turntable's spinning plate, and the plating table's eight plates: the main one rests on
    // the spinning plate, the next ones stand on the spare stack beside the turntable.
    auto spin = PlaceSpinningPlate(root, top ? top->gameObject() : turntable, art);
    parts.spinningPlate = spin.get();
    auto switching = Child(root, "PlateSwitching")->AddComponent<PlateSwitching>();
    parts.plateSwitching = switching.get();
    switching->spinningPlate = spin;
    switching->spinningPlateTransform = spin->plateTransform;
    PlaceSpareStack(root, *switching, {platingAt.x + 1.8f, beltY, kBeltZ + 0.45f}, spin->plateTransform->position(),
                    art);
    switching->makePlate = [art, foods](int index, const Ref<engine::Transform>& parent) {
        return MakePlate(index, parent, art,
                         [foods](const Ref<GameObject>& food) { PassPlatedFoodToTray(foods, food); });
    };
    switching->Init();

    auto side = std::make_shared<PlatingSide>();
    side->switching = switching;
    side->foods = foods;
    side->platingX = platingAt.x;

    // The meal.
    auto meal = counter->AddComponent<Meal>();
    parts.meal = meal.get();
    meal->conveyorBelt = belt.get();
    belt->meal = meal.get();
    meal->plating.hasMainPlate = [side] { return static_cast<bool>(side->plate()); };
    meal->plating.platingFoodsCount = [side] { return static_cast<int>(side->TableFoods().size()); };
    meal->plating.releaseCurrentPresentationPlate = [side] {
        auto held = side->switching.Lock();
        return held ? held->ReleaseCurrentPresentationPlate() : nullptr;
    };
    meal->plating.takePlatedCells = [side, weakMeal = engine::WeakRef<Meal>(meal)] {
        std::vector<PlatedCell> cells;
        auto meal = weakMeal.Lock();
        auto plate = meal ? meal->presentationPlateOnConveyorBelt() : nullptr;
        auto grid = plate ? plate->foodGrid : nullptr;
        if (!grid || grid->cells.empty()) return cells;
        // The plating table's foods go onto the plate: those already in its cells stay in them, the
        // others go onto the cells in turn, then stack on them (at most five a cell; the rest stay
        // on the table). Each becomes a plated copy with the food's look and instance (the customer
        // tastes it), and the food itself goes.
        std::vector<FoodGrid::Stack> arranged(grid->cells.size());
        for (size_t c = 0; c < grid->cells.size(); ++c) {
            for (const auto& f : grid->cells[c].stack)
                if (f) f->transform()->SetParent(nullptr, true);
            arranged[c] = std::move(grid->cells[c].stack);
            grid->cells[c].stack.clear();
        }
        const auto place = [&](SceneFood& food, int cell) {
            auto instance = food.foodInstance;
            if (!instance || !instance->blueprint) return false;
            if (static_cast<int>(grid->cells[static_cast<size_t>(cell)].stack.size()) >= FoodGrid::kMaxFoodInStack)
                return false;
            auto copy = Child(nullptr, "PlatedFood");
            copy->transform()->SetLocalScale(Vector3(0.5f));
            AddFoodRenderer(copy, *instance);
            auto served = copy->AddComponent<PlatingFood>();
            served->foodInstance = instance;
            if (auto* plated = dynamic_cast<PlatingFood*>(&food)) CarryStickers(*plated, *served);
            grid->AddFood(cell, copy);
            if (side->foods) side->foods->DestroyFoodInstance(instance, true);
            return true;
        };
        std::vector<const SceneFood*> done;
        for (size_t c = 0; c < arranged.size(); ++c)
            for (const auto& f : arranged[c])
                if (auto plated = f ? f->GetComponent<PlatingFood>() : nullptr) {
                    done.push_back(plated.get());
                    place(*plated, static_cast<int>(c));
                }
        int i = 0;
        const int cellCount = static_cast<int>(grid->cells.size());
        for (const auto& food : side->TableFoods()) {
            if (std::find(done.begin(), done.end(), food.get()) != done.end()) continue;
            if (!food->foodInstance || !food->foodInstance->blueprint) continue;
            // The next cell in turn with room.
            for (int tries = 0; tries < cellCount; ++tries, ++i)
                if (place(*food, i % cellCount)) break;
            ++i;
        }
        // The meal takes the stacks off the grid.
        for (size_t c = 0; c < grid->cells.size(); ++c) {
            auto& cell = grid->cells[c];
            if (cell.stack.empty()) continue;
            cells.push_back({static_cast<int>(c), cell.worldPosition, cell.stack});
            cell.stack.clear();
        }
        return cells;
    };
    meal->plating.destroyFood = [](const Ref<GameObject>& food) { engine::Object::DestroyImmediate(food); };

    // The pile of eaten plates, on its tray at the counter's right end as the child sees it.
    auto stackObject = Child(counter, "PlateStack", {-1.5f, 0.06f, -0.3f});
    auto tray = Model(counter, "PlateStackTray", {-1.5f, 0.0f, -0.3f}, kArt * 0.8f, art, {0.95f, 0.45f, 0.35f, 1.0f});
    auto shadow = Child(counter, "PlateStackTrayShadow", {-1.5f, -0.01f, -0.3f});
    auto end = Child(counter, "PlateStackEnd", {-3.6f, 0.06f, -0.3f});
    auto stack = stackObject->AddComponent<PlateStack>();
    parts.plateStack = stack.get();
    stack->stackTrayTransform = tray->transform();
    stack->stackTrayShadowTransform = shadow->transform();
    stack->stackEndPos = end->transform();
    if (auto hub = game.animationCurveHub) stack->curves = hub->plateStack;
    stack->atServingStation = [&stations] { return stations.type() == StationType::Serving; };

    // The chair behind the counter, and one chair rig per customer (drawn only as the chair).
    auto chairObject = Model(serving, "ServingChair", {0.0f, -2.2f, -2.1f}, kArt * 0.6f, art);
    auto chair = chairObject->AddComponent<ServingChair>();
    parts.chair = chair.get();
    chair->renderedChair = chairObject->transform();
    Ref<engine::Transform>* rigs[] = {&chair->chairCharachter_a, &chair->chairCharachter_b, &chair->chairCharachter_c};
    const char* rigNames[] = {"ChairRigA", "ChairRigB", "ChairRigC"};
    for (int i = 0; i < 3; ++i) {
        auto rig = Model(serving, "ServingChair", {0.0f, -2.2f, -2.1f}, kArt * 0.6f, art);
        rig->SetName(rigNames[i]);
        for (auto& r : rig->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(false);
        *rigs[i] = rig->transform();
    }

    // The chopsticks in their holder and the daruma on the counter; the wall clock behind.
    auto holder = Model(counter, "ChopStickHolder", {0.7f, 0.0f, -0.2f}, kArt * 0.8f, art);
    parts.chopSticks = holder->AddComponent<ChopStickHolder>().get();
    auto darumaObject = Model(counter, "Daruma", {1.5f, 0.0f, -0.3f}, kArt * 0.8f, art, {0.9f, 0.2f, 0.2f, 1.0f});
    auto daruma = darumaObject->AddComponent<Daruma>();
    for (const char* eyes : {"DarumaEyesOpen", "DarumaEyesWink"}) {
        auto e = Model(darumaObject, eyes, {0.0f, 0.0f, 0.0f}, 1.0f, art, {0.1f, 0.1f, 0.1f, 1.0f});
        daruma->eyes.push_back(e);
    }
    daruma->startingEye = daruma->eyes.front();

    auto clockObject = Model(serving, "WallClock", {-1.0f, 1.7f, -2.3f}, kArt * 0.8f, art, {1.0f, 0.95f, 0.85f, 1.0f});
    auto clock = clockObject->AddComponent<Clock>();
    clock->axisRotation = {0.0f, 0.0f, 1.0f};
    clock->hoursTrans = Model(clockObject, "ClockHandHour", {0.0f, 0.0f, 0.06f}, 1.0f, art)->transform();
    clock->minutesTrans = Model(clockObject, "ClockHandMinute", {0.0f, 0.0f, 0.07f}, 1.0f, art)->transform();
    clock->secondsTrans = Model(clockObject, "ClockHandSecond", {0.0f, 0.0f, 0.08f}, 1.0f, art)->transform();
    clock->secondsCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.12f, 1.15f}, {0.25f, 1.0f}});
    clock->minutesCurve = clock->secondsCurve;

    // The play statistics: a visit is a station's start to its end.
    stations.hooks.onStationStarted = [](StationType type) { Tracking::OnStationEnter(type); };
    stations.hooks.onStationEnded = [](StationType type) { Tracking::OnStationExit(type); };
    return parts;
}

} // namespace Maroki
