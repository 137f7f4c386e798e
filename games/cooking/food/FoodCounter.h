// FoodCounter: the developer's food readout. Each physics step it counts, over the food on screen,
// the distinct origins, the food objects, the pieces of their trees, the "magic number" (1 for a
// single piece, n / 2 for a tree of n) and the real food (the pieces plus what the tray holds,
// through `trayFoodCount`, none without a tray); it draws them in red at the top right of the
// developer overlay, one line each.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace Brasko {

class GAMES_COOKING_API FoodCounter : public engine::Component {
public:
    int foodInstances = 0, foodOrigins = 0, foodObjects = 0, totalRealFood = 0;
    float foodNumber = 0.0f;
    // The tray's food count (empty: no tray).
    std::function<int()> trayFoodCount;

    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Counts now (each physics step does).
    void Count();
    std::string Text() const;

private:
    int m_Window = -1;
};

} // namespace Brasko
