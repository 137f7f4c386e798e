// The eater's slots for the food code (see the header).
#include "games/cooking/food/EaterHooks.h"

#include "games/cooking/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Brasko {

namespace {

struct EaterSlots {
    std::function<bool(FoodGameObject&, const engine::Vector3&)> anticipate;
    std::function<void(FoodGameObject&, const engine::Vector3&)> eat;
    std::function<std::optional<engine::Vector3>()> mouth;
    std::function<bool()> idle;
    std::function<void(FoodGameObject&)> spawn, spawnDelayed;
};

EaterSlots& Slots() {
    static EaterSlots slots;
    return slots;
}

const bool kEaterHooksReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                             "food: the eater's hooks", [] { Slots() = EaterSlots{}; });

} // namespace

std::function<bool(FoodGameObject&, const engine::Vector3&)>& EaterHooks::AnticipateEating() {
    return Slots().anticipate;
}
std::function<void(FoodGameObject&, const engine::Vector3&)>& EaterHooks::Eat() { return Slots().eat; }
std::function<std::optional<engine::Vector3>()>& EaterHooks::MouthCenter() { return Slots().mouth; }
std::function<bool()>& EaterHooks::EaterIsIdle() { return Slots().idle; }
std::function<void(FoodGameObject&)>& EaterHooks::ReactToSpawnFood() { return Slots().spawn; }
std::function<void(FoodGameObject&)>& EaterHooks::ReactToSpawnFoodDelayed() { return Slots().spawnDelayed; }

bool EaterHooks::AskAnticipateEating(FoodGameObject& food, const engine::Vector3& at) {
    return Slots().anticipate && Slots().anticipate(food, at);
}
void EaterHooks::AskEat(FoodGameObject& food, const engine::Vector3& at) {
    if (Slots().eat) Slots().eat(food, at);
}
std::optional<engine::Vector3> EaterHooks::AskMouthCenter() {
    if (!Slots().mouth) return std::nullopt;
    return Slots().mouth();
}
bool EaterHooks::AskEaterIsIdle() { return Slots().idle && Slots().idle(); }
void EaterHooks::TellSpawnFood(FoodGameObject& food) {
    if (Slots().spawn) Slots().spawn(food);
}
void EaterHooks::TellSpawnFoodDelayed(FoodGameObject& food) {
    if (Slots().spawnDelayed) Slots().spawnDelayed(food);
}
void EaterHooks::Clear() { Slots() = EaterSlots{}; }

} // namespace Brasko
