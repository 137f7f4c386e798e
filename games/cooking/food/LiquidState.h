// LiquidState: the one drink of the kitchen, as a value copied whole. The food controller keeps the
// lasting copy while scenes come and go (empty at first); every glass loads it when it starts and
// hands it back as it changes. The foods juiced into it are not here: they are the food
// controller's liquid list.
//
// The drink's over-spice reaction: more than five kinds of food juiced in faint, four or five are
// spat out, three confuse; then the spices decide as for a food (all seven present faint; three
// present of which three are full, or a full soy, ketchup or dressing, confuse; else the first
// full of salt, pepper, hot sauce, lemon; else none).
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodEnums.h"

#include "engine/core/Math.h"

namespace Brasko {

class CharacterFoodEvaluation;

struct GAMES_COOKING_API LiquidState {
    bool empty = true;
    engine::Color colorTarget{0.0f, 0.0f, 0.0f, 0.0f};
    float filledPercent = 0.0f;
    float waterPercent = 0.0f;
    float Salty = 0.0f, Peppery = 0.0f, Hot = 0.0f, Sour = 0.0f, Soy = 0.0f, Ketchup = 0.0f, Dressing = 0.0f;

    // The level of a spice (null for a value outside the seven).
    float* Level(SpiceTaste spice);
    float LevelOf(SpiceTaste spice) const;

    // Levels above 0; levels at 1 or more.
    int GetSpiceCount() const;
    int GetSpiceFullCount() const;
    // A full soy, ketchup or dressing.
    bool GetNewSpiceOveride() const;
    // Levels at or above the table's thresholds.
    int GetSpicesPassedCount(const CharacterFoodEvaluation& table) const;

    // With `juicedKinds` the number of different foods in the drink (the food controller's liquid
    // list counted by blueprint).
    FoodValue EvaluateOverSpice(int juicedKinds) const;
    // The same with the kitchen's food controller's liquid list (none: no foods counted).
    FoodValue EvaluateOverSpice() const;

    // Empty, white, everything else 0.
    void Reset();

    // Raises a spice by the shaker's step (0.01 x multiplier for salt, 0.05 x for the others),
    // kept within 0..1; true when this addition made it full.
    bool AddSpice(SpiceTaste spice, float multiplier);
};

// Distinct blueprints among the kitchen's juiced foods (0 without a food controller).
GAMES_COOKING_API int JuicedKinds();

} // namespace Brasko
