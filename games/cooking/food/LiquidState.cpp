// The kitchen's drink state (see the header).
#include "games/cooking/food/LiquidState.h"

#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodInstance.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Brasko {

namespace {
// Answers questions about the drink's seven spice levels by running each spice through one lookup,
// so the counts, thresholds and verdict agree on which field belongs to which spice. The verdict
// combines those levels with the number of different juiced foods, which comes from the food
// controller and not from the state itself.
constexpr SpiceTaste kSpices[] = {SpiceTaste::SALT, SpiceTaste::PEPPER,  SpiceTaste::HOT_SAUCE, SpiceTaste::LEMON,
                                  SpiceTaste::SOY,  SpiceTaste::KETCHUP, SpiceTaste::DRESSING};
} // namespace

float* LiquidState::Level(SpiceTaste spice) { return SpiceLevelIn(*this, spice); }

// The cast lets this const reader share Level's lookup; it only reads through the pointer.
float LiquidState::LevelOf(SpiceTaste spice) const {
    const float* level = const_cast<LiquidState*>(this)->Level(spice);
    return level ? *level : 0.0f;
}

int LiquidState::GetSpiceCount() const {
    int n = 0;
    for (SpiceTaste s : kSpices) n += LevelOf(s) > 0.0f ? 1 : 0;
    return n;
}

int LiquidState::GetSpiceFullCount() const {
    int n = 0;
    for (SpiceTaste s : kSpices) n += LevelOf(s) >= 1.0f ? 1 : 0;
    return n;
}

bool LiquidState::GetNewSpiceOveride() const { return Soy >= 1.0f || Ketchup >= 1.0f || Dressing >= 1.0f; }

// The test includes equality, so a threshold of 0 is passed even by a spice that was never added.
int LiquidState::GetSpicesPassedCount(const CharacterFoodEvaluation& table) const {
    int n = 0;
    for (SpiceTaste s : kSpices) n += LevelOf(s) >= table.SpiceThreshold(s) ? 1 : 0;
    return n;
}

// The order of the tests decides. With two kinds juiced and six spices present, of which only salt
// and pepper are full, the count of full ones is 2, so nothing confuses and SALTY wins over
// PEPPERY.
FoodValue LiquidState::EvaluateOverSpice(int juicedKinds) const {
    if (juicedKinds > 5) return FoodValue::FAINT;
    if (juicedKinds >= 4) return FoodValue::SPIT_OUT;
    if (juicedKinds == 3) return FoodValue::CONFUSED;
    const int present = GetSpiceCount(), full = GetSpiceFullCount();
    if (present == 7) return FoodValue::FAINT;
    if ((present >= 3 && full >= 3) || GetNewSpiceOveride()) return FoodValue::CONFUSED;
    if (Salty >= 1.0f) return FoodValue::SALTY;
    if (Peppery >= 1.0f) return FoodValue::PEPPERY;
    if (Hot >= 1.0f) return FoodValue::HOT;
    if (Sour >= 1.0f) return FoodValue::SOUR;
    return FoodValue::NONE;
}

FoodValue LiquidState::EvaluateOverSpice() const { return EvaluateOverSpice(JuicedKinds()); }

// Members not named here take their default initialisers, so a field added later is reset too.
void LiquidState::Reset() { *this = LiquidState{true, {1.0f, 1.0f, 1.0f, 1.0f}}; }

bool LiquidState::AddSpice(SpiceTaste spice, float multiplier) {
    float* level = Level(spice);
    if (!level || !std::isfinite(multiplier)) return false;
    const float before = *level;
    // (as a food's levels: a hundred salt steps fill it, whatever float rounding says)
    *level = NextSpiceLevel(spice, before, multiplier);
    return before < 1.0f && *level >= 1.0f;
}

int JuicedKinds() {
    auto fc = FoodController::Instance();
    if (!fc) return 0;
    std::set<const FoodBlueprint*> kinds;
    // The set compares blueprint pointers: two foods sharing one blueprint count once, and foods
    // without one are skipped.
    for (const auto& f : fc->liquidFood)
        if (f && f->OriginBlueprint) kinds.insert(f->OriginBlueprint.get());
    return static_cast<int>(kinds.size());
}

} // namespace Brasko
