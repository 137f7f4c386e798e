// The cooking kitchen's process-wide statics and their one way back. A static that must not outlive
// a visit registers its reset beside it, under the game's scope:
//
//     const bool kReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
//                                                        "food: the registry", [] { ... });
//
// ResetStatics puts them all back (engine/io/ProcessState.h gives the order); the exit clean-up
// calls it on the way home. The kitchen's food and the chosen character live one visit: the game
// writes nothing.
#pragma once

#include "games/cooking/Export.h"

namespace Brasko {

// The scope the game's statics register their resets under.
inline constexpr const char* kStaticsScope = "Brasko";

// Puts back every static registered under kStaticsScope.
GAMES_COOKING_API void ResetStatics();

} // namespace Brasko
