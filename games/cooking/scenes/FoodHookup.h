// FoodHookup: "Game"'s part that gives the food code, on its floor below, the kitchen's sound and
// smoke and the current tool's inner-collision rule. While it lives, a food's hits, cuts, pops and
// attachments play through the kitchen's sound bank and player, a hot food's smoke comes from the
// particle hub, and the physics contact filter lets food meet food where the tool allows it; when
// it goes, the slots it filled are emptied (the food code then stays silent).
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Component.h"

namespace Brasko {

class GAMES_COOKING_API FoodHookup : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    // Fills the slots (waking does it).
    static void Fill();
    static void Clear();
};

} // namespace Brasko
