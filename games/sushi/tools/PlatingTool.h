// PlatingTool: the plating table's tool (see the class comment).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/SpinningPlate.h"
#include "games/sushi/tools/Tool.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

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

} // namespace Maroki
