// The character maker's process-wide statics and their one way back. A static that must not
// outlive a visit registers its reset beside it, under the game's scope:
//
//     const bool kReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
//                                                        "editor: the state", [] { Game::Reset(); });
//
// ResetStatics puts them all back (engine/io/ProcessState.h gives the order); the exit clean-up of
// the intro scene calls it on the way home. The saved character lives in files and preferences,
// never in a static.
#pragma once

#include "games/character_maker/Export.h"

namespace Dolbo {

// The scope the game's statics register their resets under.
inline constexpr const char* kStaticsScope = "Dolbo";

// Puts back every static registered under kStaticsScope.
GAMES_CHARACTER_MAKER_API void ResetStatics();

} // namespace Dolbo
