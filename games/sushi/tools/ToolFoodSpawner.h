// ToolFoodSpawner: the fridge station's quiet tool. It asks the station only for the touch the
// fridge holds, and only while that touch is fresh (younger than half the tap time), so the
// station's other tools leave a press on the fridge to the fridge; it does nothing with it.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/Tool.h"

#include <functional>

namespace Maroki {

class GAMES_SUSHI_API ToolFoodSpawner : public Tool {
public:
    ToolFoodSpawner();
    ToolFoodSpawner(const ToolFoodSpawner& o) : Tool(o), fridgeHasTouch(o.fridgeHasTouch) {}

    // Whether the fridge holds the touch (filled by the scene that places the tool).
    std::function<bool(const STTouch&)> fridgeHasTouch;

    void Init() override;
    bool IsInterestedInReceivingTouchFromStation(const STTouch& touch) override;
    void OnTouchStart(STTouch&) override {}
    void OnTouchUpdate(STTouch&) override {}
    void OnTouchEnd(STTouch&) override {}
};

} // namespace Maroki
