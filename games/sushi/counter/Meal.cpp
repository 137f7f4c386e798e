// The hand-over of a finished plate (Meal.h).
#include "games/sushi/counter/Meal.h"

#include "games/sushi/counter/ConveyorBelt.h"
#include "games/sushi/counter/CounterHooks.h"
#include "games/sushi/counter/Tracking.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

// Moves a plate's food from the plating hooks into a list of stacks that hang on the plate, then
// hands the stacks out from the front. The plate itself passes from a belt slot to a delivered
// slot, which is emptied when the plate is handed over. The transfer has to come first, because
// the later steps work on the belt slot and the stack list it fills. Hops and bounces share a
// separate motion list that Tick advances, and it holds the foods weakly so that it never keeps
// one alive.
void Meal::FoodStack::RemoveParent() const {
    if (platingFoodStack.empty() || !platingFoodStack.front()) return;
    if (auto t = platingFoodStack.front()->transform()) t->SetParent(nullptr, true);
}

void Meal::Setup() {}
void Meal::LateSetup() {}

void Meal::Tick() { StepFoodMotion(engine::Time::deltaTime()); }

engine::Ref<PresentationPlate> Meal::DoPointOfNoReturnPlateTransfer() {
    auto plate = plating.releaseCurrentPresentationPlate ? plating.releaseCurrentPresentationPlate() : nullptr;
    // This return comes before the other hooks are called, so a failed hand-over leaves the food,
    // the stickers and the belt slot as they were.
    if (!plate || !plate->IsComplete()) {
        engine::Debug::LogWarning("[Meal] The plating table has no plate to hand over");
        return nullptr;
    }
    // The slot must be set before PrepareFoodStacks, which reads the plate from it to parent the
    // stacks. The cells are taken before the clearing hooks run, so the stacks already hold their
    // foods by then.
    _presentationPlateOnConveyorBelt = plate;
    PrepareFoodStacks(plating.takePlatedCells ? plating.takePlatedCells() : std::vector<PlatedCell>{});
    if (plating.clearPlatingFoodsOnPlate) plating.clearPlatingFoodsOnPlate();
    if (plating.clearStickersOnPlate) plating.clearStickersOnPlate();
    Tracking::TrackPlateUse(plate->index);
    return plate;
}

void Meal::PrepareFoodStacks(std::vector<PlatedCell> cells) {
    auto plate = _presentationPlateOnConveyorBelt;
    engine::Vector3 p = plate && plate->instanceTransform ? plate->instanceTransform->position() : engine::Vector3(0);
    // Distances are measured from the plate's position moved to the customer's z. With the plate
    // at z 0 and the customer at z 2, a cell at z 0.5 is 1.5 away and comes before one at z -0.5,
    // which is 2.5 away.
    if (auto* customer = GetCounterHooks().Active()) p.z = customer->GetCounterPosition().z;
    if (!_deliveredFoodStacks) _deliveredFoodStacks = std::make_unique<std::vector<FoodStackRef>>();
    // Nearest the customer's side first; on an equal distance the lower cell first.
    std::stable_sort(cells.begin(), cells.end(), [&](const PlatedCell& a, const PlatedCell& b) {
        const float da = glm::distance(a.position, p), db = glm::distance(b.position, p);
        if (da != db) return da < db;
        return a.cellIndex < b.cellIndex;
    });
    for (auto& cell : cells) {
        if (cell.foods.empty()) continue;
        auto stack = std::make_shared<FoodStack>();
        stack->presentationPlate = plate;
        for (auto& food : cell.foods) {
            if (!food) {
                engine::Debug::LogWarning(
                    "Found a null food piece when trying to prepare food stacks to serving station.");
                continue;
            }
            stack->platingFoodStack.push_back(food);
        }
        // A cell holding only null foods gives no stack, so each stack added here has a bottom
        // food at the front. New stacks go behind those still in the list.
        if (stack->platingFoodStack.empty()) continue;
        // The stack rides with the plate: its bottom food hangs below the plate, keeping its pose.
        if (plate && plate->instanceTransform)
            if (auto t = stack->platingFoodStack.front()->transform()) t->SetParent(plate->instanceTransform, true);
        _deliveredFoodStacks->push_back(std::move(stack));
    }
}

void Meal::StartMotion(const engine::Ref<engine::GameObject>& food, float height, float duration) {
    if (!food || duration <= 0.0f) return;
    // A food already in motion restarts with its old rest position. Reading the position again in
    // mid-hop would take the raised pose as rest and leave the food floating.
    for (auto& m : _motions)
        if (m.food.Lock() == food) {
            m.height = height;
            m.duration = duration;
            m.time = 0.0f;
            return;
        }
    _motions.push_back({engine::WeakRef<engine::GameObject>(food), food->transform()->localPosition(), height,
                        duration, 0.0f});
}

void Meal::FoodJump() {
    if (!_deliveredFoodStacks) return;
    for (const auto& stack : *_deliveredFoodStacks) {
        if (!stack || stack->platingFoodStack.empty()) continue;
        // The height grows with the stack but stays below 0.2: one food hops 0.1, two 0.15, four
        // 0.175.
        const float n = static_cast<float>(stack->platingFoodStack.size());
        // The bottom food carries those above it: its hop lifts the stack, a little more for a tall one.
        StartMotion(stack->platingFoodStack.front(), 0.2f * (0.5f + 0.5f * (n - 1.0f) / n), 1.0f);
    }
}

void Meal::FoodBounce() {
    if (!_deliveredFoodStacks) return;
    for (const auto& stack : *_deliveredFoodStacks) {
        if (!stack || stack->platingFoodStack.empty()) continue;
        StartMotion(stack->platingFoodStack.front(), 0.05f, 0.5f);
    }
}

void Meal::StepFoodMotion(float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) deltaTime = 0.0f;
    for (auto it = _motions.begin(); it != _motions.end();) {
        auto food = it->food.Lock();
        if (!food) {
            it = _motions.erase(it);
            continue;
        }
        it->time += deltaTime;
        // The sine is 0 at both ends and 1 halfway: a bounce of 0.05 over 0.5 s peaks at 0.25 s.
        // Capping k at 1 makes a long frame end at rest, and the motion is erased only after that
        // pose is written.
        const float k = std::min(it->time / it->duration, 1.0f);
        food->transform()->SetLocalPosition(it->rest + engine::Vector3(0, std::sin(k * engine::Mathf::PI) * it->height, 0));
        if (k >= 1.0f) it = _motions.erase(it);
        else ++it;
    }
}

// The belt slot keeps the plate too, until SetFinalDeliveredPresentationPlate clears it. The
// bounds are stored as they are at this moment and do not follow later movement.
void Meal::SetFullyDeliveredPresentationPlate() {
    _fullyDeliveredPresentationPlate = _presentationPlateOnConveyorBelt;
    if (_fullyDeliveredPresentationPlate && _fullyDeliveredPresentationPlate->instanceRenderer)
        _fullyDeliveredPresentationPlate->instanceRendererBounds =
            _fullyDeliveredPresentationPlate->instanceRenderer->bounds();
}

// The stack leaves the list before it is checked, so a null entry is used up as well and cannot
// block the ones behind it.
Meal::FoodStackRef Meal::GetFoodStack(bool removeParent) {
    if (!_deliveredFoodStacks || _deliveredFoodStacks->empty()) return nullptr;
    FoodStackRef stack = _deliveredFoodStacks->front();
    _deliveredFoodStacks->erase(_deliveredFoodStacks->begin());
    if (!stack) {
        engine::Debug::LogWarning("Oh no food stack was null!");
        return nullptr;
    }
    if (removeParent) stack->RemoveParent();
    return stack;
}

std::vector<engine::Ref<engine::GameObject>> Meal::GetPlatingFoodStack() {
    auto stack = GetFoodStack(true);
    if (!stack) {
        engine::Debug::Log("[PLATING FOOD STACK] Detected null food stack");
        return {};
    }
    return stack->platingFoodStack;
}

// The argument has no effect: the slot is emptied either way, and a second call returns none.
engine::Ref<PresentationPlate> Meal::GetPresentationPlate(bool /*clearPlate*/) {
    auto plate = _fullyDeliveredPresentationPlate;
    _fullyDeliveredPresentationPlate = nullptr;
    return plate;
}

bool Meal::IsMoving() const { return conveyorBelt && conveyorBelt->IsMoving(); }

} // namespace Maroki
