// ViewportAnchor: the lab's viewport anchor, the games' shared one (games/kit/screen/ViewportAnchors.h)
// placed as it starts rather than as it wakes, so that a scene built in code sets its anchor, camera
// and offset first: the object goes to the camera's world point of (XAnchor x 0.5, YAnchor x 0.5) at
// its own depth plus Anchor in x and y, its z kept, snapped to whole pixels with PixelCorrect.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/screen/ViewportAnchors.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ViewportAnchor : public GamesKit::ViewportAnchor {
public:
    void Start() override {
        Locked = false;
        CorrectPosition();
    }
};

} // namespace Zintra
