// PanState: the pooled touch state a touch receiver follows its finger with. Set up with the
// touch record (held for as long as the state holds it) and a position function (the touch's
// point in the receiver's own space; its screen position at z 0 without one), it keeps the start,
// current and previous positions, which the touch system steps once per frame for as long as the
// state is retained. The owner unretains it when the gesture is over; its pool recycles it (and
// so lets the record go) at a later acquisition.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/kit/TouchState.h"

#include "engine/core/Math.h"

#include <functional>

namespace Gruvio {

// The touch's position in whatever space the receiver works in.
using TouchPositionDelegate = std::function<engine::Vector3(const STTouch&)>;
using PositionTransformDelegate = std::function<engine::Vector3(const engine::Vector3&)>;

class GAMES_PLANT_LAB_API PanState : public ITouchState {
public:
    STTouchRef Touch;
    engine::Vector3 StartTransformedPosition{0.0f};
    engine::Vector3 CurrentTransformedPosition{0.0f};
    engine::Vector3 PreviousTransformedPosition{0.0f};
    engine::Vector3 StartOffset{0.0f};
    // Once the finger has left the tap's reach, true until the state is recycled.
    bool hasMovedOutsideTapThreshold = false;
    TouchPositionDelegate TouchPositionDelegate_;
    PositionTransformDelegate OffsetDelegate;

    void Setup(const STTouchRef& touch, TouchPositionDelegate touchPosition, PositionTransformDelegate offset = {});
    void Update() override;
    void PrepareForRecycle() override;

    engine::Vector3 GetTranslation() const { return CurrentTransformedPosition - PreviousTransformedPosition; }
    // Translation per second of the touch's own delta time; zero when that is 0.
    engine::Vector3 GetSpeed() const;
    bool IsPressed() const { return Touch && Touch->State == STTouchState::Press; }
    bool IsHeld() const { return Touch && Touch->State == STTouchState::Hold; }
    bool IsEnded() const { return Touch && Touch->Ended(); }
    bool IsCancelled() const { return Touch && Touch->State == STTouchState::Cancel; }
    bool IsActive() const { return IsPressed() || IsHeld(); }
    // Lets the touch record go.
    void Free() { Touch = nullptr; }

    // The touch's screen position as (x, y, 0).
    static engine::Vector3 RawPosition(const STTouch& touch) { return {touch.Position.x, touch.Position.y, 0.0f}; }

private:
    engine::Vector3 PositionOf(const STTouch& touch) const;
};

} // namespace Gruvio
