// KitchenHooks: what the tool floor and the floors just above it (the eater, the tray) ask of the
// parts built higher up (the kitchen's furniture, the interface of the scenes). One instance,
// reached as KitchenHooks::Get() or ToolLoader::Hooks(); each slot is filled by the part named
// beside it as it starts and emptied as it goes, and every caller tests a slot before use (the
// Ask/Tell forms do). Cleared with the game's statics.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/ToolType.h"

#include "engine/core/Math.h"

#include <functional>

namespace Brasko {

class FoodGameObject;

struct GAMES_COOKING_API KitchenHooks {
    // The eater (character/): it is idle, and its reactions to food that has just appeared (taken
    // out of the fridge) and to food brought back from a tool (ReactToSpawnFoodDelayedCO, which
    // the food code reaches through EaterHooks, food/EaterHooks.h).
    std::function<bool()> eaterIsIdle;
    std::function<void(FoodGameObject&)> reactToSpawnFood;
    std::function<void(FoodGameObject&)> reactToSpawnFoodDelayed;

    // Puts the food kept for the table back on it (position, line): the character view's food
    // spawner calls it. The tool loader fills it with the food controller's RestoreToolFoodToTable.
    std::function<void(const engine::Vector3& position, const engine::Vector3& line)> restoreToolFoodToTable;

    // Swaps to a tool by its type (the loader fills it as it starts; with no loader, LoadTool logs).
    std::function<void(ToolType)> loadTool;

    // The interface (scenes/): the fade to black before a tool swap, `whenBlack` called once when
    // it is black (the tool buttons), and whether a fade runs. Filled by the interface controller.
    std::function<void(float seconds, bool switchTrack, std::function<void()> whenBlack)> fadeToBlack;
    std::function<bool()> isFading;

    static KitchenHooks& Get();

    // Callers' forms: nothing happens (false) with the slot empty.
    static bool EaterIsIdle();
    static void ReactToSpawnFood(FoodGameObject& food);
    // Asks for the tool; false, with an error logged, when there is no tool loader to ask.
    static bool LoadTool(ToolType tool);
    // Fades to black and then calls `whenBlack`; with no interface, calls it at once.
    static void FadeToBlack(float seconds, bool switchTrack, std::function<void()> whenBlack);
    static bool IsFading();
};

} // namespace Brasko
