// TouchReceiver: the base of everything in the main scene that can own a finger (the tool
// controller and the on-screen controls). A finger is offered once, when it comes down; the
// receiver that accepts it gets that finger's down, moves and up. Positions are screen pixels
// from the lower left, the time held down is seconds.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace Tinkra::Scripts::TouchControl {

class GAMES_INVENTIONS_API TouchReceiver : public engine::Component {
public:
    // The camera the receiver's controls are drawn by and hit-tested with.
    engine::Ref<engine::Camera> activeCamera;

    // Whether the receiver takes the finger that just came down (the base takes none).
    virtual bool acceptTouch(int fingerIndex, const engine::Vector2& fingerPos);
    virtual void FingerMove(int fingerIndex, const engine::Vector2& fingerPos);
    virtual void FingerDown(int fingerIndex, const engine::Vector2& fingerPos);
    virtual void FingerUp(int fingerIndex, const engine::Vector2& fingerPos, float timeHeldDown);
};

} // namespace Tinkra::Scripts::TouchControl
