// DrinkHooks: what the eater and the drink's parts on the kitchen floor (the glass, the straw) and
// the drink state ask of each other. The eater lives below the glass and straw, so it reaches them
// only through these slots; they reach the eater through the slots it fills. Each side fills its
// slots when it starts and empties them when it goes; a caller tests a slot before calling it and
// runs its fallback when it is empty (no glass: no drink is offered; no drink state: a sip is plain
// water; no eater: a sip is never taken). Everything here is cleared with the game's statics.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodEnums.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Transform;
}

namespace Brasko {

class CharacterFoodEvaluation;

struct GAMES_COOKING_API DrinkHooks {
    // [Filled by the glass] the glass is held and has a drink in it.
    std::function<bool()> GlassGotDrink;
    // [Filled by the straw] the straw may be drunk from now.
    std::function<bool()> StrawCanDrink;

    // [Filled by the drink state's owner] the drink's own over-spice reaction (NONE when none).
    std::function<FoodValue()> DrinkOverSpice;
    // [Filled by the drink state's owner] the drink's spices at or above the table's thresholds.
    std::function<int(const CharacterFoodEvaluation&)> DrinkSpicesPassed;
    // [Filled by the drink state's owner] the part of the drink that is water, 0..1.
    std::function<float()> DrinkWaterPercent;
    // [Filled by the drink state's owner] the drink's colour (what the eater's particles show).
    std::function<engine::Color()> DrinkColour;

    // [Filled by the eater] called each frame while the straw is at the mouth: starts a sip when
    // the mouth is open for the straw; true while the eater takes it (or is drinking).
    std::function<bool()> Drink;
    // [Filled by the eater] the mouth is open for the straw or the eater is drinking.
    std::function<bool()> EaterCanDrink;
    // [Filled by the eater] the eater is drinking now.
    std::function<bool()> IsDrinking;
    // [Filled by the eater] how far the sip's clip has played, 0..1 (0 while not drinking).
    std::function<float()> TimeLeftOfDrinking;
    // [Filled by the eater] the straw left the mouth while drinking: the sip ends early.
    std::function<void()> QuitDrinking;
    // [Filled by the eater] a new drink has settled in the glass (the liquid's transform to look at).
    std::function<void(const engine::Ref<engine::Transform>&)> ReactToSpawnLiquid;
    // [Filled by the eater] the drink's spice level has just become full.
    std::function<void(const engine::Ref<engine::Transform>& liquid)> ReactToDrinkOverSpice;
    // [Filled by the eater] the mouth's centre in world space, where the straw aims.
    std::function<engine::Vector3()> MouthCenter;

    // The one set of slots.
    static DrinkHooks& Get();
};

} // namespace Brasko
