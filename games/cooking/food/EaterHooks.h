// EaterHooks: what the food code asks of the eating character, which lives on a higher floor. The
// eater fills these slots when it starts and empties them when it goes; each caller tests a slot
// before it uses it, and with the slot empty (no eater: a tool scene, a test) nothing happens.
// Cleared with the game's statics.
//
// The eater's over-spice reaction is FoodInstance::SetOverSpiceListener (food/FoodInstance.h);
// the eater's reaction to two foods joined is FoodToolContext::ReactToCombineFood.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Math.h"

#include <functional>
#include <optional>

namespace Brasko {

class FoodGameObject;

struct GAMES_COOKING_API EaterHooks {
    // The drag's eat step, asked every frame a food is dragged: does the eater, mouth open, expect
    // this food at the finger's point `at`? (Its AnticipateEating.)
    static std::function<bool(FoodGameObject& food, const engine::Vector3& at)>& AnticipateEating();
    // The eater eats the food (held at its open mouth for the drag's 3 s, or released in it). It
    // refuses a food it would not eat by not taking it: the food stays in the finger.
    static std::function<void(FoodGameObject& food, const engine::Vector3& at)>& Eat();
    // Where the mouth is (its centre, in world space); empty without an eater.
    static std::function<std::optional<engine::Vector3>()>& MouthCenter();
    // The eater is idle (not eating, drinking, reacting or gaping).
    static std::function<bool()>& EaterIsIdle();
    // React to a food that has just appeared on the table (taken out of the fridge).
    static std::function<void(FoodGameObject& food)>& ReactToSpawnFood();
    // React, after the eater's short delay, to a food brought back from a tool
    // (ReactToSpawnFoodDelayedCO); the food controller calls it as it puts such food on the table.
    static std::function<void(FoodGameObject& food)>& ReactToSpawnFoodDelayed();

    // Callers' forms: each does nothing (or answers false / empty) with its slot empty.
    static bool AskAnticipateEating(FoodGameObject& food, const engine::Vector3& at);
    static void AskEat(FoodGameObject& food, const engine::Vector3& at);
    static std::optional<engine::Vector3> AskMouthCenter();
    static bool AskEaterIsIdle();
    static void TellSpawnFood(FoodGameObject& food);
    static void TellSpawnFoodDelayed(FoodGameObject& food);
    // Empties every slot (the eater going).
    static void Clear();
};

} // namespace Brasko
