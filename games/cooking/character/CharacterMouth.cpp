// The eater's mouth (see the header).
#include "games/cooking/character/CharacterMouth.h"

#include "games/cooking/character/CharacterController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodGameObject.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>

namespace Brasko {

namespace {

constexpr float kReach = 1000.0f;

// A missing collider counts as a miss: without the inner one no food is caught, and without the
// outer one a caught finger is dropped in the same call.
bool Hits(const engine::Ref<engine::Collider>& collider, const STTouch& touch) {
    if (!collider) return false;
    engine::RaycastHit hit;
    return collider->Raycast(touch.ToRay(), hit, kReach);
}

} // namespace

FoodGameObject* CharacterMouth::FoodOf(const STTouch& touch) { return FoodFinger::Carried(touch); }

void CharacterMouth::Start() {
    // The feeding point falls back to the mouth's own object when no "EatingPos" was found.
    if (!trans) trans = transform();
    if (!cc) cc = GetComponent<CharacterController>();
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &CharacterMouth::OnTouch}, TouchPriority::LAST);
        registered_ = true;
    }
}

void CharacterMouth::OnDestroy() {
    cc = nullptr;
    InnerCollider = OuterCollider = nullptr;
    if (!registered_) return;
    if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &CharacterMouth::OnTouch});
    registered_ = false;
}

// The list keeps the order of arrival, so the front is the finger that has waited longest. The
// result is null when that finger no longer carries a food.
FoodGameObject* CharacterMouth::GotFood() const {
    if (foodTouches.empty() || !foodTouches.front()) return nullptr;
    return FoodOf(*foodTouches.front());
}

// A finger already in the list is turned down, which keeps it from being entered again on each
// call while it is held.
bool CharacterMouth::TouchFilter(const STTouchRef& touch) const {
    if (!touch || std::find(foodTouches.begin(), foodTouches.end(), touch) != foodTouches.end()) return false;
    return FoodOf(*touch) && Hits(InnerCollider, *touch);
}

void CharacterMouth::OnTouch(const STTouchList& touches) {
    for (const auto& t : touches) {
        if (t && t->State == STTouchState::Hold && TouchFilter(t)) {
            foodTouches.push_back(t);
            // At most one finger is taken in per call; another one is picked up by a later call if
            // it is still held.
            break;
        }
    }
    // Leavers are collected first, because erasing from foodTouches inside the loop over it would
    // invalidate the loop's iterators.
    std::vector<STTouchRef> dropped;
    for (const auto& t : foodTouches) {
        if (!t) {
            dropped.push_back(t);
        } else if (t->State == STTouchState::Hold) {
            if (!Hits(OuterCollider, *t)) dropped.push_back(t);
        } else if (t->State == STTouchState::Release || t->State == STTouchState::Cancel) {
            // The outer collider is not tested again on release, so the last held position
            // decides. A cancelled finger leaves the list without feeding.
            dropped.push_back(t);
            FoodGameObject* food = FoodOf(*t);
            if (food && food->Eatable() && t->State == STTouchState::Release && cc)
                cc->Eat(food, trans ? trans->position() : transform()->position());
        }
    }
    for (const auto& t : dropped) foodTouches.erase(std::find(foodTouches.begin(), foodTouches.end(), t));
}

} // namespace Brasko
