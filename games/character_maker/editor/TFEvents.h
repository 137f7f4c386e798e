// The gesture records the editor's gesture router hands on with its messages ("Tap", "LongPress",
// "Drag", "DragStarted", "Twist", "Pinch"): the recogniser's gesture as it was reported and the
// scene object the router gave it to (none for a turn of the character on empty space). Each kind
// is its own type, so a receiver registers the operation with the record it expects.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/GestureRecognizer.h"

#include <utility>

namespace Dolbo {

// What the five records share: positions in screen pixels from the lower left.
struct TFEvent {
    TFEvent() = default;
    TFEvent(const engine::Gesture& g, engine::Ref<engine::GameObject> i) : gesture(g), item(std::move(i)) {}
    engine::Gesture gesture;
    engine::Ref<engine::GameObject> item;
};

struct TFTapEvent : TFEvent {
    using TFEvent::TFEvent;
};
struct TFLongPressEvent : TFEvent {
    using TFEvent::TFEvent;
};
struct TFDragEvent : TFEvent {
    using TFEvent::TFEvent;
};
struct TFTwistEvent : TFEvent {
    using TFEvent::TFEvent;
};
struct TFPinchEvent : TFEvent {
    using TFEvent::TFEvent;
};

} // namespace Dolbo
