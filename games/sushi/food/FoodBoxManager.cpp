// The shelf of food boxes (see the header).
#include "games/sushi/food/FoodBoxManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

// Searches depth first and goes no further below a child that has a FoodBox, so a box lying under
// another box is not gathered. The transform it starts from is not tested, and the pointers in
// `out` own nothing.
void Gather(engine::Transform* t, std::vector<FoodBox*>& out) {
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i).get();
        if (auto box = child->gameObject()->GetComponent<FoodBox>()) out.push_back(box.get());
        else Gather(child, out);
    }
}

} // namespace

void FoodBoxManager::SetupShelf() {
    // Emptied first so that a second set-up does not list a box twice.
    _foodBoxes.clear();
    Gather(transform().get(), _foodBoxes);
    for (FoodBox* box : _foodBoxes) {
        box->SetupBox();
        box->SetIsInteractable(true);
    }
}

void FoodBoxManager::OnStationSelect(bool fridgeSelected) {
    if (!fridgeSelected) return;
    for (FoodBox* box : _foodBoxes) box->Refill();
    if (trayIsOpen && !trayIsOpen() && openTray) openTray();
}

void FoodBoxManager::OnStationUpdate() {
    if (trayIsOpen && !trayIsOpen() && leaveForDoor) leaveForDoor();
}

bool FoodBoxManager::IsTouchingBox(GamesKit::Zuduze::STTouch& touch, const engine::Ray& ray, float screenWidth,
                                   float screenHeight) {
    if (!std::isfinite(screenWidth) || !std::isfinite(screenHeight) || screenWidth <= 0.0f || screenHeight <= 0.0f)
        return false;
    // Whole-number division: 1920 by 1080 gives 1 and keeps the strip, 2400 by 1080 gives 2 and
    // does not. At 1920 wide, an x above 1670.4 is refused.
    const int aspect = static_cast<int>(screenWidth) / std::max(1, static_cast<int>(screenHeight));
    if (aspect <= 1 && touch.Position.x > 0.87f * screenWidth) return false;
    // The first box in shelf order that takes the touch ends the search, so overlapping boxes give
    // one piece at most.
    for (FoodBox* box : _foodBoxes) {
        if (!box || !box->IsInterestedInTouch() || !box->IntersectsRay(ray)) continue;
        touch.Used = true;
        box->TakeOut(ray);
        return true;
    }
    return false;
}

FoodBox* FoodBoxManager::GameObjectToFoodBox(const engine::GameObject* object) const {
    for (FoodBox* box : _foodBoxes)
        if (box && box->gameObject().get() == object) return box;
    return nullptr;
}

} // namespace Maroki
