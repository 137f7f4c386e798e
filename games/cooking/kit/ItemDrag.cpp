// The two-state item drag (see the header).
#include "games/cooking/kit/ItemDrag.h"

#include <cmath>

namespace Brasko {

// Decides, frame by frame, whether a press on an item becomes a drag or a scroll of its container.
// Press resets the state, Hold tests the finger against the rules, and both the long press and the
// item's own call reach FULL through GoFull. Once the long press has stopped, only an outside call
// to GoFull can still do so.
ItemDragRules ItemDragRules::TrayItem() {
    ItemDragRules r;
    r.cancelLongPress = {0.5f, kNever};
    r.fullDuringLongPress = {kNever, 1.0f};
    r.readsAsScroll = [](engine::Vector2 s, engine::Vector2 p) {
        // From a press at (0, 0), a level move of 1.5 gives 1.5 > 2, no scroll; 2.5 sideways is
        // one.
        return std::fabs(s.x - p.x) > std::fabs(s.y - (p.y - 2.0f));
    };
    return r;
}

ItemDragRules ItemDragRules::FridgeItem() {
    ItemDragRules r;
    r.cancelLongPress = {kNever, 0.5f};
    r.fullDuringLongPress = {1.0f, kNever};
    r.readsAsScroll = [](engine::Vector2 s, engine::Vector2 p) {
        return 2.0f * std::fabs(s.x - p.x) < std::fabs(s.y - p.y);
    };
    return r;
}

void ItemDrag::Press(engine::Vector2 at, float now) {
    held = true;
    state = DragState::LIMITED;
    longPressing = true;
    start = at;
    pressTime = now;
}

void ItemDrag::GoFull() {
    longPressing = false;
    if (!held || state == DragState::FULL) return;
    // Set before the callback, so onFull already sees a FULL drag.
    state = DragState::FULL;
    if (onFull) onFull();
}

ItemDrag::Step ItemDrag::Hold(engine::Vector2 at, float now) {
    if (!held) return Step::None;
    if (state == DragState::FULL) return Step::None;
    if (longPressing) {
        const engine::Vector2 d{std::fabs(at.x - start.x), std::fabs(at.y - start.y)};
        if (d.x > rules.fullDuringLongPress.x || d.y > rules.fullDuringLongPress.y) {
            GoFull();
            return Step::WentFull;
        }
        if (d.x > rules.cancelLongPress.x || d.y > rules.cancelLongPress.y) {
            // A stopped long press still goes on to the scroll test in the same frame.
            longPressing = false;
        } else if (now - pressTime >= rules.LongPressSeconds) {
            GoFull();
            return Step::WentFull;
        }
    }
    if (rules.readsAsScroll && rules.readsAsScroll(start, at)) {
        // Let go first, so that takeDrag runs with the item no longer held.
        Release();
        if (takeDrag) takeDrag();
        return Step::HandedOver;
    }
    return Step::None;
}

void ItemDrag::Release() {
    // The state stays as the press left it: an item that went FULL plays its put-down sound when
    // it is back in place.
    held = false;
    longPressing = false;
}

} // namespace Brasko
