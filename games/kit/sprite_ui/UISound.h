// UISound: the interface toolkit's sound volume, which the toolkit's button sounds play at (0 keeps
// the interface silent while other audio plays). A game sets it from its sound preference.
#pragma once

#include "games/kit/sprite_ui/Export.h"

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API UISound {
public:
    // 1 unless a game set it; put back to 1 with the process's state.
    static float volume();
    static void SetVolume(float volume);
};

} // namespace GamesKit
