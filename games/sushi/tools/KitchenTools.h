// The kitchen tools the restaurant calls on, standing idle until their real behaviour comes: the
// plating tool, the roll mat and the shape machine answer every call the restaurant makes with
// "nothing there" (no foods on the plate, no roll under way, no food held), so the stations,
// customers and the plate stack can already run against them.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/Tool.h"

#include "engine/core/Math.h"

namespace Maroki {

class GAMES_SUSHI_API PlatingTool : public ToolEmpty {
public:
    PlatingTool() { type = ToolType::Plating; }
    PlatingTool(const PlatingTool& o) : ToolEmpty(o) {}
    void ReleaseFoodDraggers() {}
    void ReleaseGui() {}
    int GetPlatingFoodsCount() const { return 0; }
    engine::Bounds GetFoodBoundsForCamera() const { return {}; }
    // More than 3 frames since food last came or went: always, with no food ever moving.
    bool CanAddFoodToPlate() const { return true; }
    void ClearPlatingFoodsOnPlate() {}
    void ClearStickersOnPlate() {}
};

class GAMES_SUSHI_API RollingTool : public ToolEmpty {
public:
    enum class RollStatus { None = 0, Rolling = 1, Rollback = 2, Completed = 3 };
    RollingTool() { type = ToolType::RollTool; }
    RollingTool(const RollingTool& o) : ToolEmpty(o) {}
    void RollingToolStationStart() { ++stationStarts; }
    // No roll is ever under way, so nothing rolls back.
    void TriggerRollback(bool) {}
    RollStatus status() const { return RollStatus::None; }
    int stationStarts = 0;
};

class GAMES_SUSHI_API ShapeMachine : public ToolEmpty {
public:
    ShapeMachine() { type = ToolType::ShaperTool; }
    ShapeMachine(const ShapeMachine& o) : ToolEmpty(o) {}
    // The machine holds no food: nothing to release, nothing to return to the tray.
    bool ReleaseSuctionedFood(bool) { return false; }
    void CheckPiecesToReturnToTray() {}
    bool HasFood(const void*) const { return false; }
};

} // namespace Maroki
