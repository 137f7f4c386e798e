// The kitchen tools' common header: the roll mat's tool is RollingTool.h, the plating table's
// PlatingTool.h, the shape machine's shaping/ShapeMachine.h.
//
// ServingTool: the counter's tool. The customers ask it every tick whether a meal waits for them
// at the counter; it answers from the plating table's meal (none yet: no meal).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/tools/PlatingTool.h"
#include "games/sushi/tools/RollingTool.h"
#include "games/sushi/tools/SpinningPlate.h"
#include "games/sushi/tools/Tool.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace Maroki {

class StationManager;

class GAMES_SUSHI_API ServingTool : public Tool {
public:
    ServingTool() { type = ToolType::Serve; }
    ServingTool(const ServingTool& o) : Tool(o) {}
    // The station manager, and its plating table (none when that station is no plating table).
    void Init() override;
    bool HaveMeal() const;
    // The plating table's meal; none while meals are still to come.
    const PlatingMealHooks* GetMeal() const { return _platingStation ? &_platingStation->meal : nullptr; }
    PlatingStation* platingStation() const { return _platingStation; }

private:
    PlatingStation* _platingStation = nullptr;
    StationManager* _stationManager = nullptr;
};

} // namespace Maroki
