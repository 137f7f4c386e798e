// ScreenSizeHandler: raises onAspectRatioChange when the screen's size changes (a window resized,
// a device turned). It stores the size as it wakes; each frame, when the width or the height differs
// from the stored one and the event has a subscriber, it stores the new size and ratio and raises
// the event. Without subscribers the stored size stays old, so the first frame after someone
// subscribes raises the event when the size changed in between. The state is process-wide.
#pragma once

#include "games/kit/screen/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace GamesKit {

class GAMES_KIT_SCREEN_API ScreenSizeHandler : public engine::Component {
public:
    using OnAspectRatioChange = engine::Event<>;

    static OnAspectRatioChange& onAspectRatioChange();
    // Width / height at the last store (0 before the first).
    static float aspectRatio();
    static int previousWidth();
    static int previousHeight();
    // Stores the screen's size now.
    static void StoreScreenSize();
    // One frame's check (what Update runs); true when the event was raised.
    static bool CheckScreenSize();

    void Awake() override { StoreScreenSize(); }
    void Update() override { CheckScreenSize(); }
};

} // namespace GamesKit
