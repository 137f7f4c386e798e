// ItemDrag: the two-state drag of the things a child picks out of a scrolling container (a tray
// condiment, a tray food or its spot, a fridge item). It is a plain member of the item's
// component: the item feeds it its finger's point each frame, in the container's own plane, and
// it says what the press has become.
//
//   LIMITED  just pressed: the finger may still turn out to scroll the container. Each frame
//            HandOverCheck() tells whether the move so far reads as a scroll; the item then gives
//            the touch to the container (its TakeDrag) and lets go of it.
//   FULL     the item follows the finger.
//
// A press starts LIMITED with the long press running. Held for LongPressSeconds (0.2 s) with the
// finger down, it goes FULL. During the long press a move beyond `cancelLongPress` on either axis
// only stops the long press (the press stays LIMITED), and a move beyond `fullDuringLongPress` on
// either axis goes FULL at once and stops it. GoFull() is the item's own call (the finger has
// left the container). Each change to FULL raises onFull once a press.
//
// The rules differ per item only in their numbers (the tray's items stop the long press sideways
// and go full upwards, the fridge's the other way round) and in the hand-over test, so all three
// share this one machine.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Math.h"

#include <functional>
#include <limits>

namespace Brasko {

enum class DragState { LIMITED = 0, FULL = 1 };

struct GAMES_COOKING_API ItemDragRules {
    static constexpr float kNever = std::numeric_limits<float>::infinity();
    float LongPressSeconds = 0.2f;
    // Per axis, the move from the press that stops the long press (the press stays LIMITED).
    engine::Vector2 cancelLongPress{kNever, kNever};
    // Per axis, the move from the press during the long press that goes FULL.
    engine::Vector2 fullDuringLongPress{kNever, kNever};
    // LIMITED: true when the move from `start` to `now` reads as a scroll of the container.
    std::function<bool(engine::Vector2 start, engine::Vector2 now)> readsAsScroll;

    // The tray's items: sideways stops the long press (0.5), upwards goes full (1); a move more
    // sideways than (up - 2) scrolls the tray.
    static ItemDragRules TrayItem();
    // The fridge's items: upwards stops the long press (0.5), sideways goes full (1); a move more
    // than twice as far up as sideways scrolls the fridge.
    static ItemDragRules FridgeItem();
};

class GAMES_COOKING_API ItemDrag {
public:
    enum class Step { None, WentFull, HandedOver };

    ItemDragRules rules;
    // Raised as the press goes FULL (once a press): the item's pick-up sound, re-parenting.
    std::function<void()> onFull;
    // Raised as a LIMITED press reads as a scroll: the container takes the touch (TakeDrag).
    std::function<void()> takeDrag;

    ItemDrag() = default;
    explicit ItemDrag(ItemDragRules r) : rules(std::move(r)) {}

    // A new press at `at` (the item's plane) at game time `now`; starts the long press.
    void Press(engine::Vector2 at, float now);
    // One frame with the finger down at `at`: runs the long press and, while LIMITED, the hand-over
    // test. After HandedOver the drag is released (the touch is the container's).
    Step Hold(engine::Vector2 at, float now);
    // The item's own decision (the finger left the container).
    void GoFull();
    void StopLongPress() { longPressing = false; }
    void Release();

    bool Held() const { return held; }
    bool Dragging() const { return held && state == DragState::FULL; }

    DragState state = DragState::LIMITED;
    bool held = false;
    bool longPressing = false;
    engine::Vector2 start{0.0f};
    float pressTime = 0.0f;
};

} // namespace Brasko
