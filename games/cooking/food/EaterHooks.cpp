// The eater's slots for the food code (see the header).
#include "games/cooking/food/EaterHooks.h"

#include "games/cooking/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Brasko {

namespace {

// Keeps six replaceable callbacks in one function-local static and offers them in two ways. The
// accessors return a reference to the stored std::function, so a caller can assign through it,
// while the Ask and Tell forms test the slot and then call it. Clear and the statics reset both
// assign a freshly built EaterSlots, which empties all six slots together.
struct EaterSlots {
    std::function<bool(FoodGameObject&, const engine::Vector3&)> anticipate;
    std::function<void(FoodGameObject&, const engine::Vector3&)> eat;
    std::function<std::optional<engine::Vector3>()> mouth;
    std::function<bool()> idle;
    std::function<void(FoodGameObject&)> spawn, spawnDelayed;
};

// Being function-local, the slots are built at the first call, so a static initialiser in another
// source file can reach them before this file's own statics have run.
EaterSlots& TheEaterSlots() {
    static EaterSlots slots;
    return slots;
}

// Initialising this constant is what runs Register at load time; its value is not read here.
const bool kEaterHooksReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "food: the eater's hooks",
                                   [] { TheEaterSlots() = EaterSlots{}; });

} // namespace

std::function<bool(FoodGameObject&, const engine::Vector3&)>& EaterHooks::AnticipateEating() {
    return TheEaterSlots().anticipate;
}
std::function<void(FoodGameObject&, const engine::Vector3&)>& EaterHooks::Eat() { return TheEaterSlots().eat; }
std::function<std::optional<engine::Vector3>()>& EaterHooks::MouthCenter() { return TheEaterSlots().mouth; }
std::function<bool()>& EaterHooks::EaterIsIdle() { return TheEaterSlots().idle; }
std::function<void(FoodGameObject&)>& EaterHooks::ReactToSpawnFood() { return TheEaterSlots().spawn; }
std::function<void(FoodGameObject&)>& EaterHooks::ReactToSpawnFoodDelayed() { return TheEaterSlots().spawnDelayed; }

bool EaterHooks::AskAnticipateEating(FoodGameObject& food, const engine::Vector3& at) {
    // The slot is tested first because calling an empty std::function throws
    // std::bad_function_call.
    return TheEaterSlots().anticipate && TheEaterSlots().anticipate(food, at);
}
void EaterHooks::AskEat(FoodGameObject& food, const engine::Vector3& at) {
    if (TheEaterSlots().eat) TheEaterSlots().eat(food, at);
}
std::optional<engine::Vector3> EaterHooks::AskMouthCenter() {
    if (!TheEaterSlots().mouth) return std::nullopt;
    return TheEaterSlots().mouth();
}
bool EaterHooks::AskEaterIsIdle() { return TheEaterSlots().idle && TheEaterSlots().idle(); }
void EaterHooks::TellSpawnFood(FoodGameObject& food) {
    if (TheEaterSlots().spawn) TheEaterSlots().spawn(food);
}
void EaterHooks::TellSpawnFoodDelayed(FoodGameObject& food) {
    if (TheEaterSlots().spawnDelayed) TheEaterSlots().spawnDelayed(food);
}
void EaterHooks::Clear() { TheEaterSlots() = EaterSlots{}; }

} // namespace Brasko
