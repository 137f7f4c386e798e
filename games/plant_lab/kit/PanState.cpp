// The pan state's set-up, per-frame step and recycling (see the header).
#include "games/plant_lab/kit/PanState.h"

namespace Gruvio {

engine::Vector3 PanState::PositionOf(const STTouch& touch) const {
    return TouchPositionDelegate_ ? TouchPositionDelegate_(touch) : RawPosition(touch);
}

void PanState::Setup(const STTouchRef& touch, TouchPositionDelegate touchPosition, PositionTransformDelegate offset) {
    Touch = touch;
    TouchPositionDelegate_ = std::move(touchPosition);
    OffsetDelegate = std::move(offset);
    // Both functions are stored before this test, since PositionOf reads the first. Without a
    // touch the positions keep their earlier values.
    if (!Touch) return;
    const engine::Vector3 p = PositionOf(*Touch);
    // All three positions start equal, so GetTranslation is zero until Update has run.
    StartTransformedPosition = CurrentTransformedPosition = PreviousTransformedPosition = p;
    StartOffset = OffsetDelegate ? OffsetDelegate(p) : engine::Vector3(0.0f);
}

void PanState::Update() {
    if (!Touch) return;
    // Must come before the new read; otherwise the two would be equal and the translation zero.
    // Going from x 3 to 5 with a DeltaTime of 0.5 makes GetSpeed return 4 in x.
    PreviousTransformedPosition = CurrentTransformedPosition;
    CurrentTransformedPosition = PositionOf(*Touch);
    hasMovedOutsideTapThreshold = hasMovedOutsideTapThreshold || Touch->IsOutsideTapMovementThreshold();
}

engine::Vector3 PanState::GetSpeed() const {
    if (!Touch || Touch->DeltaTime == 0.0f) return engine::Vector3(0.0f);
    return GetTranslation() / Touch->DeltaTime;
}

void PanState::PrepareForRecycle() {
    hasMovedOutsideTapThreshold = false;
    Free();
}

} // namespace Gruvio
