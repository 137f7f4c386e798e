// The undergrowth controller's food half: creating wild and fed food, finding food around a point,
// the feedable cap and showing food only in the zoom view. Declared on the controller (world/),
// defined here beside the food it creates.
#include "games/nature/world/SubFoilageController.h"

#include "games/nature/ecosystem/FoodCollsionObject.h"
#include "games/nature/ecosystem/FoodGameObject.h"

#include "games/nature/world/NatureController.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Feldra::Runtime::Nature {

namespace {

// A copy of a food template under the current scene root, active, at (x, 0, z).
engine::Ref<FoodGameObject> CopyFoodTemplate(const engine::Ref<FoodGameObject>& food, engine::Vector2 pos) {
    auto copy = VumoNavigation::SceneObjectUtil::Instantiate(food->gameObject());
    if (!copy) return {};
    // The flat map's second coordinate becomes world z: pos (3, 7) puts the copy at (3, 0, 7).
    copy->transform()->SetPosition({pos.x, 0, pos.y});
    // Templates from FoodTemplates::Build are inactive objects, so the copy is switched on
    // explicitly rather than left in its template's state.
    copy->SetActive(true);
    return copy->GetComponent<FoodGameObject>();
}

// Without a nature controller this answers false, so newly spawned food stays visible.
bool InOverview() {
    auto* root = NatureController::Instance();
    return root && root->ViewMode == NatureViewMode::OverView;
}

} // namespace

// Every test runs before the template is copied, so a refused place leaves no object behind; the
// caller sees the refusal only as an empty reference.
engine::Ref<FoodGameObject> SubFoilageController::SpawnFood(const engine::Ref<FoodGameObject>& food,
                                                            engine::Vector2 pos, BioSphere* bs,
                                                            const SubFoilageHabitat* originHabitat) {
    if (!food || !nc) return {};
    const float r = food->Radius;
    const float S = nc->Size();
    // The whole circle has to fit on the square map, not just its centre: with Radius 0.5 and a
    // size of 100, positions from 0.5 to 99.5 pass on both axes, ends included.
    if (pos.x < r || pos.x > S - r || pos.y < r || pos.y > S - r) return {};
    const float h = nc->GetDepth(pos.x, pos.y);
    const float w = nc->WaterLevel();
    // Water food needs ground at least MinWaterDepth below the water level, land food needs ground
    // at or above it. With the level at 2 and MinWaterDepth 0.5, water food passes at height 1.5
    // and fails at 1.6, while land food passes from 2 up. The negated form also refuses a height
    // that is not a number.
    if (food->WaterFood ? !(h <= w - food->MinWaterDepth) : !(h >= w)) return {};
    const int blocking = VegetationMask::TreeStem | VegetationMask::Food | VegetationMask::SubFoilage |
                         VegetationMask::SolidSubFoilage | VegetationMask::Nest;
    if (nc->TestCollisionMasked(pos, r, blocking)) return {};
    auto item = CopyFoodTemplate(food, pos);
    if (!item) return {};
    item->transform()->SetParent(transform(), true);
    item->InitGrow(bs);
    // Hidden only after InitGrow, so growth is set up on an active object. The food still joins
    // the list below, which is how ActivateFood finds it later.
    if (InOverview()) item->gameObject()->SetActive(false);
    foodGameObjects.push_back(item);
    item->OriginHabitat = originHabitat;
    return item;
}

// Unlike SpawnFood this tests no map edge, water or collision and works without nc, and the food
// starts in its dragged state instead of growing. It joins the same list, so the cap and the zoom
// switch cover it too.
engine::Ref<FoodGameObject> SubFoilageController::SpawnFeedFood(const engine::Ref<FoodGameObject>& food,
                                                                engine::Vector2 pos) {
    if (!food) return {};
    auto item = CopyFoodTemplate(food, pos);
    if (!item) return {};
    item->InitDrag();
    // The finger it hangs under from its first frame.
    item->TouchPos = pos;
    if (InOverview()) item->gameObject()->SetActive(false);
    foodGameObjects.push_back(item);
    return item;
}

// Gives the shared template itself, not a copy; the first entry of a category wins over later
// ones.
engine::Ref<FoodGameObject> SubFoilageController::GetFoodPrefab(FoodCategory cat) const {
    for (const auto& food : FoodPrefabs)
        if (food && food->FoodCategory == cat) return food;
    return {};
}

std::vector<engine::Ref<FoodGameObject>> SubFoilageController::GetFoodInRadius(engine::Vector2 position,
                                                                               float radius) const {
    std::vector<engine::Ref<FoodGameObject>> found;
    if (!nc || !(radius >= 0)) return found;
    const float S = nc->Size();
    // A radius over half the island clamps to the centre.
    const float lo = std::min(radius, S * 0.5f), hi = std::max(S - radius, S * 0.5f);
    // The centre moves inward until the circle fits the map: with size 100 and radius 10, a search
    // at (3, 50) runs around (10, 50). The result can therefore hold food farther than radius from
    // the position asked for.
    const engine::Vector2 p(std::clamp(position.x, lo, hi), std::clamp(position.y, lo, hi));
    for (CollisionKey key : nc->AllCollisionsMasked(p, radius, VegetationMask::Food)) {
        auto* record = dynamic_cast<FoodCollsionObject*>(CollisionRefObject::GetByPtr(key));
        if (record && record->FoodGO) found.push_back(record->FoodGO);
    }
    return found;
}

void SubFoilageController::CheckFoodAmount() {
    std::vector<FoodGameObject*> feedable;
    for (const auto& food : foodGameObjects) {
        // Dying food neither counts toward the cap nor is killed a second time.
        if (!food || food->Dying()) continue;
        if ((food->IsDroped() && food->Feedable()) || food->DropedFish) feedable.push_back(food.get());
    }
    // Signed arithmetic lets a count under the cap go negative and skip the loop: 3 food against a
    // cap of 5 gives -2, while 7 gives 2 to kill. A negative cap acts as 0.
    const int surplus = static_cast<int>(feedable.size()) - std::max(0, MaxFeedableFood);
    // Both spawns append to the list, so the front holds the earliest food and it goes first.
    // Killing waits until the walk over foodGameObjects has ended, because RemoveFood erases from
    // that vector and would invalidate a running loop.
    for (int i = 0; i < surplus; ++i) feedable[static_cast<size_t>(i)]->KillMe();
}

void SubFoilageController::ActivateFood() {
    for (const auto& food : foodGameObjects)
        if (food) food->gameObject()->SetActive(true);
}

void SubFoilageController::DeactivateFood() {
    for (const auto& food : foodGameObjects)
        if (food) food->gameObject()->SetActive(false);
}

// Only the list entry goes; no destruction is asked for here. An unlisted food changes nothing,
// and a null fgo matches the empty entries and clears them out.
void SubFoilageController::RemoveFood(FoodGameObject* fgo) {
    std::erase_if(foodGameObjects, [fgo](const engine::Ref<FoodGameObject>& food) { return food.get() == fgo; });
}

} // namespace Feldra::Runtime::Nature
