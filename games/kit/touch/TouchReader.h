// TouchReader: a game's touch source reading one frame. The device's touches become VTouch records
// (between one and the policy's most at once; more count as none); without touches the primary
// mouse button stands in for one finger (index 0) from the frame it goes down to the frame it goes
// up. Frame() is the whole step a source runs once per frame: read, both passes, the end of a
// mouse touch whose button went up, and the frame's gestures to the gesture handlers.
#pragma once

#include "games/kit/touch/Export.h"

#include "games/kit/touch/TouchPasses.h"
#include "games/kit/touch/VTouch.h"

#include "engine/core/Math.h"

#include <vector>

namespace GamesKit {

class GAMES_KIT_TOUCH_API TouchReader {
public:
    // Fills `touches` with this frame's records; false when there are none.
    bool Read(std::vector<VTouchPtr>& touches, const TouchPolicy& policy);
    // One frame of the source over `passes` (whose policy it follows, busy input included).
    void Frame(std::vector<VTouchPtr>& touches, const TouchPasses& passes, bool inputBusy);
    // Ends a mouse touch whose button went up this frame, and with it this frame's records.
    void EndReleasedMouseTouch(std::vector<VTouchPtr>& touches);
    // Forgets a held mouse touch at once (its release is never reported).
    void DropMouseTouch() { m_HasMouseTouch = false; }
    bool hasMouseTouch() const { return m_HasMouseTouch; }

private:
    engine::Vector3 m_PrevMousePos{0.0f};
    bool m_HasMouseTouch = false;
};

} // namespace GamesKit
