// How an eater judges a food or the drink against its taste table: the score mapped to a reaction
// (every comparison is at-or-above, so a score on a threshold goes to the higher band; at or above
// Love, one to three spices past their thresholds make it SUPER_LOVE), an over-spiced food or
// drink answering its over-spice reaction first.
//
// A food without a score (every piece of it TRASH) is never refused (WillIgnoreFood is false)
// and is judged IGNORE: eaten, that is no taste reaction; shown, the dislike reaction. No NaN is
// made on the way. The drink counts only the juiced foods that have a score; none leaves plain
// water, NEUTRAL.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodEnums.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/food/LiquidState.h"

#include <memory>
#include <optional>
#include <vector>

namespace Brasko {

class CharacterFoodEvaluation;

struct GAMES_COOKING_API FoodJudgement {
    // A score to a reaction; `spicesPassed` decides between LOVE and SUPER_LOVE. No score: IGNORE.
    static FoodValue EvaluateScore(const CharacterFoodEvaluation& table, std::optional<float> score, int spicesPassed);
    // A food tree (any piece of it): its over-spice reaction, else its score's. `eaten` scores the
    // uncooked foods by their raw tastes (a food being eaten), else not (a food shown).
    static FoodValue EvaluateFood(const FoodInstance& food, const CharacterFoodEvaluation& table, bool eaten,
                                  const FoodCookingThresholds& thresholds = {});
    // Whether the eater turns away from the food held to it: a score below Hate. A food without a
    // score is not turned away from.
    static bool WillIgnoreFood(const FoodInstance& food, const CharacterFoodEvaluation& table,
                               const FoodCookingThresholds& thresholds = {});
    // The drink: its own over-spice, then each juiced food's, then the juiced foods' mean score
    // times the share that is not water (an IGNORE becomes HATE); no juiced food with a score:
    // NEUTRAL.
    static FoodValue EvaluateDrink(const LiquidState& drink, const std::vector<std::shared_ptr<FoodInstance>>& juiced,
                                   const CharacterFoodEvaluation& table, const FoodCookingThresholds& thresholds = {});
};

} // namespace Brasko
