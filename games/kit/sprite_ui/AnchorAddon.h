// AnchorAddon: beside a UIAnchor, corrects the anchor's horizontal relative offset for the
// screen's shape as it starts: the offset is multiplied by screen height / screen width, so an
// offset authored as a share of the height lands as far from the side on a narrow screen as on a
// wide one. It runs once, before the anchor's first placement (its Start comes first when it is
// added first; otherwise the anchor places the object again on its next frame).
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "games/kit/sprite_ui/UIAnchor.h"

#include "engine/core/Component.h"

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API AnchorAddon : public engine::Component {
public:
    // The anchor on the same object when none is set.
    engine::Ref<UIAnchor> thisAnchor;

    // The corrected horizontal offset for a screen of that size (unchanged for a size of 0).
    static float CorrectedOffsetX(float offsetX, int screenWidth, int screenHeight);

    void Start() override;
};

} // namespace GamesKit
