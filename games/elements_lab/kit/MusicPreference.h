// The player's music choice: the integer preference "zintra_music"; absent or any value but 0 means
// the game's music and room ambience sound, 0 silences them. The game only reads it.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

inline constexpr const char* kMusicPreferenceKey = "zintra_music";

GAMES_ELEMENTS_LAB_API bool MusicPreferenceOn();

} // namespace Zintra
