// The kitchen tools the restaurant calls on, standing idle until their real behaviour comes: the
// plating tool (but for its turntable and spare plates' stack, below) answers every call the
// restaurant makes with "nothing there" (no foods on the plate), so the stations, customers and the
// plate stack can already run against it. The roll mat's tool is RollingTool.h, the shape
// machine's shaping/ShapeMachine.h.
//
// ServingTool: the counter's tool. The customers ask it every tick whether a meal waits for them
// at the counter; it answers from the plating table's meal (none yet: no meal).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/tools/RollingTool.h"
#include "games/sushi/tools/SpinningPlate.h"
#include "games/sushi/tools/Tool.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace Maroki {

// PlatingTool: the plating table's tool. A finger that comes down on the turntable turns it; one
// on the spare plates' stack pulls its top plate in or, tapping, throws it away (the stack's part
// comes through `plateStack`, filled by the scene). Deselected, it lets both go.
class GAMES_SUSHI_API PlatingTool : public ToolEmpty {
public:
    // The spare plates' stack, in screen pixels.
    struct PlateStackTouches {
        std::function<bool(const engine::Vector2&)> isTouching;
        std::function<void(const engine::Vector2&)> start, update, end;
        std::function<void()> forceRelease;
    };

    PlatingTool() { type = ToolType::Plating; }
    PlatingTool(const PlatingTool& o) : ToolEmpty(o), spinningPlate(o.spinningPlate), plateStack(o.plateStack) {}

    engine::Ref<SpinningPlate> spinningPlate;
    PlateStackTouches plateStack;

    bool IsInterestedInReceivingTouchFromStation(const STTouch& touch) override;
    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;
    void Deselect() override;
    void ReleaseFoodDraggers() {}
    void ReleaseGui() {}
    int GetPlatingFoodsCount() const { return 0; }
    engine::Bounds GetFoodBoundsForCamera() const { return {}; }
    // More than 3 frames since food last came or went: always, with no food ever moving.
    bool CanAddFoodToPlate() const { return true; }
    void ClearPlatingFoodsOnPlate() {}
    void ClearStickersOnPlate() {}

private:
    enum class TouchOwner { None, Turntable, PlateStack };
    TouchOwner _touchOwner = TouchOwner::None;
};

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
