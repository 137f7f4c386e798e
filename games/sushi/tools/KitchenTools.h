// The kitchen tools the restaurant calls on, standing idle until their real behaviour comes: the
// plating tool (but for its turntable and spare plates' stack, below) and the shape machine answer every
// call the restaurant makes with "nothing there" (no foods on the plate, no food held), so the
// stations, customers and the plate stack can already run against them. The roll mat's tool is
// RollingTool.h.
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

namespace engine {
class Collider;
class Collider2D;
} // namespace engine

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

    // The stickers' touches (the sticker manager's, filled by the scene): a finger it wants is its
    // own from start to end.
    struct StickerTouches {
        std::function<bool(const STTouch&)> wants;
        std::function<void(STTouch&)> start, update, end;
        std::function<void()> forceRelease;
    };

    // A second finger turns what the first holds: every finger comes to the tool.
    PlatingTool() {
        type = ToolType::Plating;
        multiTouchTool = true;
    }
    PlatingTool(const PlatingTool& o)
        : ToolEmpty(o), spinningPlate(o.spinningPlate), plateStack(o.plateStack), stickers(o.stickers) {}

    engine::Ref<SpinningPlate> spinningPlate;
    PlateStackTouches plateStack;
    StickerTouches stickers;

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
    // A finger the stickers took: routed to them alone.
    bool RoutedToStickers(STTouch& touch, bool starting, bool ending);

    enum class TouchOwner { None, Turntable, PlateStack };
    TouchOwner _touchOwner = TouchOwner::None;
    int _ownerTouch = -1; // the finger the turntable or the stack follows
    std::vector<int> _stickerTouches;
};

// The shape machine's extruder: its buttons stand on the machine. A press on one belongs to the
// machine, so it grabs no food (the buttons' own behaviour comes with the machine's).
class GAMES_SUSHI_API ShapeMachineExtruder : public engine::Component {
public:
    ShapeMachineExtruder() = default;
    ShapeMachineExtruder(const ShapeMachineExtruder& o) : engine::Component(o), buttons(o.buttons) {}
    // The buttons' touch colliders.
    std::vector<engine::Ref<engine::Collider>> buttons;
    // Whether the ray meets the world box of one of the buttons' colliders (a button switched
    // off, or gone, is met by none).
    bool ButtonsIntersectsRay(const engine::Ray& ray) const;
};

class GAMES_SUSHI_API ShapeMachine : public ToolEmpty {
public:
    ShapeMachine() { type = ToolType::ShaperTool; }
    ShapeMachine(const ShapeMachine& o)
        : ToolEmpty(o), shapeMachineExtruder(o.shapeMachineExtruder), collider(o.collider) {}
    engine::Ref<ShapeMachineExtruder> shapeMachineExtruder;
    // The box of the machine's body on the shaping table's plane: foods land on it.
    engine::Ref<engine::Collider2D> collider;
    // The machine holds no food: nothing to release, nothing to return to the tray.
    bool ReleaseSuctionedFood(bool) { return false; }
    void CheckPiecesToReturnToTray() {}
    bool HasFood(const void*) const { return false; }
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
