// A shelf of food boxes outside the fridge's drum: a touch on one of its boxes takes a piece out as
// on the drum. Coming to the fridge station refills its emptied boxes and opens the tray; at rest on
// its own station with the tray shut the view leaves for the door. On a screen less than twice as
// wide as high the right 13 % of the screen belongs to the tray's strip and takes no food.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/FoodBoxes.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace Maroki {

class GAMES_SUSHI_API FoodBoxManager : public engine::Component {
public:
    FoodBoxManager() = default;
    FoodBoxManager(const FoodBoxManager& o) : engine::Component(o) {}

    std::function<bool()> trayIsOpen;
    std::function<void()> openTray;
    std::function<void()> leaveForDoor;

    // Gathers the boxes among its children (and theirs), setting each up.
    void SetupShelf();
    // The station just selected: the fridge's refills every box and opens the tray.
    void OnStationSelect(bool fridgeSelected);
    // Each frame its own station is current and at rest.
    void OnStationUpdate();
    // Takes a piece out of the box the ray meets, marking the touch used; false when none takes it.
    bool IsTouchingBox(GamesKit::Zuduze::STTouch& touch, const engine::Ray& ray, float screenWidth, float screenHeight);
    FoodBox* GameObjectToFoodBox(const engine::GameObject* object) const;
    const std::vector<FoodBox*>& boxes() const { return _foodBoxes; }

    void OnDestroy() override { _foodBoxes.clear(); }

private:
    std::vector<FoodBox*> _foodBoxes;
};

} // namespace Maroki
