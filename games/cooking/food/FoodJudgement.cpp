// An eater's judgement of a food or the drink (see the header).
#include "games/cooking/food/FoodJudgement.h"

#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodBlueprint.h"

#include <cmath>
#include <set>

namespace Brasko {

FoodValue FoodJudgement::EvaluateScore(const CharacterFoodEvaluation& table, std::optional<float> score,
                                       int spicesPassed) {
    // The finite check matters for infinity: it would pass the Love comparison and count as the
    // best reaction.
    if (!score || !std::isfinite(*score)) return FoodValue::IGNORE;
    const float s = *score;
    // Bands are tried from the top down, so the table's thresholds have to descend from Love to
    // Hate. With Love reached, 0 or 4 passed spices give plain LOVE.
    if (s >= table.Love) return spicesPassed >= 1 && spicesPassed <= 3 ? FoodValue::SUPER_LOVE : FoodValue::LOVE;
    if (s >= table.Like) return FoodValue::LIKE;
    if (s >= table.Neutral) return FoodValue::NEUTRAL;
    if (s >= table.Dislike) return FoodValue::DISLIKE;
    if (s >= table.Hate) return FoodValue::HATE;
    return FoodValue::IGNORE;
}

FoodValue FoodJudgement::EvaluateFood(const FoodInstance& food, const CharacterFoodEvaluation& table, bool eaten,
                                      const FoodCookingThresholds& thresholds) {
    const FoodValue spice = food.RootEvaluateOverSpice();
    if (spice != FoodValue::NONE) return spice;
    return EvaluateScore(table, food.RootEvaluateFood(table, eaten, thresholds), food.GetSpicesPassedCount(table));
}

bool FoodJudgement::WillIgnoreFood(const FoodInstance& food, const CharacterFoodEvaluation& table,
                                   const FoodCookingThresholds& thresholds) {
    // Scored as eaten, so raw tastes count just as they would in the mouth.
    const auto score = food.RootEvaluateFood(table, true, thresholds);
    return score && std::isfinite(*score) && *score < table.Hate;
}

FoodValue FoodJudgement::EvaluateDrink(const LiquidState& drink,
                                       const std::vector<std::shared_ptr<FoodInstance>>& juiced,
                                       const CharacterFoodEvaluation& table, const FoodCookingThresholds& thresholds) {
    // Keyed by blueprint, so two pieces of one blueprint are a single kind for the over-spice
    // test.
    std::set<const FoodBlueprint*> kinds;
    for (const auto& f : juiced)
        if (f && f->OriginBlueprint) kinds.insert(f->OriginBlueprint.get());
    const FoodValue own = drink.EvaluateOverSpice(static_cast<int>(kinds.size()));
    if (own != FoodValue::NONE) return own;
    float sum = 0.0f;
    int count = 0;
    for (const auto& f : juiced) {
        if (!f) continue;
        const FoodValue spice = f->RootEvaluateOverSpice();
        if (spice != FoodValue::NONE) return spice;
        const auto score = f->RootEvaluateFood(table, false, thresholds);
        // Skipped before both sum and count, so a food without a score does not drag the mean
        // down.
        if (!score || !std::isfinite(*score)) continue;
        sum += *score;
        ++count;
    }
    // Also keeps the division below from dividing by zero.
    if (count == 0) return FoodValue::NEUTRAL;
    const float water = std::isfinite(drink.waterPercent) ? drink.waterPercent : 0.0f;
    // Scores 6 and 2 with a quarter water give 4 * 0.75 = 3, and that 3 is looked up in the bands.
    const FoodValue v =
        EvaluateScore(table, sum / static_cast<float>(count) * (1.0f - water), drink.GetSpicesPassedCount(table));
    // EvaluateScore answers IGNORE for a score below Hate; a drink turns that into a reaction.
    return v == FoodValue::IGNORE ? FoodValue::HATE : v;
}

} // namespace Brasko
