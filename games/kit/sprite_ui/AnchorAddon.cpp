// The anchor's aspect correction (see the header).
#include "games/kit/sprite_ui/AnchorAddon.h"

#include "engine/input/Screen.h"

namespace GamesKit {

// Start scales the anchor's horizontal offset and has it placed again; on a 1920 by 1080 screen
// 0.16 becomes 0.09.
float AnchorAddon::CorrectedOffsetX(float offsetX, int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return offsetX;
    return offsetX * static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
}

void AnchorAddon::Start() {
    if (!thisAnchor) thisAnchor = GetComponent<UIAnchor>();
    if (!thisAnchor) return;
    // Overwrites the authored offset, so a second run would scale it again.
    thisAnchor->relativeOffset.x =
        CorrectedOffsetX(thisAnchor->relativeOffset.x, engine::Screen::width(), engine::Screen::height());
    thisAnchor->Place();
}

} // namespace GamesKit
