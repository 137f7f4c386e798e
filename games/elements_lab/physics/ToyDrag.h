// ToyDrag: lets a child drag a lab toy that has a physics body. A press that no handler has taken,
// landing inside the toy's renderer bounds enlarged by 1.5 units, starts the drag: a temporary
// fixture-less body at the touch holds a mouse joint that pulls the toy toward the finger (at the
// toy's depth) until the finger lifts. A toy without a body, renderer or touch dispatcher logs once
// and stays still.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/STTouch.h"

#include "games/kit/physics2d/NativeBox2DTypes.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ToyDrag : public engine::Component {
public:
    ToyDrag() = default;
    ToyDrag(const ToyDrag& other);

    // The drag began (the toy follows the finger) and ended (the finger lifted).
    engine::Event<ToyDrag&> OnToyDrag;
    engine::Event<ToyDrag&> OnToyStopDrag;

    // The pull of the drag joint.
    float MaxForce = 1000.0f;
    float Frequency = 5.0f;
    float DampingRatio = 0.7f;

    bool Dragging() const { return static_cast<bool>(touch_); }
    B2Handle DragBody() const { return dragBody_; }
    B2Handle DragJoint() const { return dragJoint_; }

    void Start() override;
    void OnDestroy() override;

    // The dispatcher's call with the frame's touches (public for the scripted tests' dispatcher).
    void OnTouches(const STTouchList& touches);

private:
    bool Begin(const STTouchRef& touch);
    void End();
    engine::Vector2 TouchPoint(const STTouch& touch) const;

    DedozaZazad::OnTouchDelegate handler_;
    bool registered_ = false;
    STTouchRef touch_;
    B2Handle toyBody_ = nullptr;
    B2Handle dragBody_ = nullptr;
    B2Handle dragJoint_ = nullptr;
};

// Registers ToyDrag by its type name.
GAMES_ELEMENTS_LAB_API void RegisterToyDrag();

} // namespace Zintra
