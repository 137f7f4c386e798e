// The plant lab's process-wide statics and their one way back. A static that must not outlive a
// visit registers its reset beside it, under the game's scope:
//
//     const bool kReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
//                                                        "plants: the colour sets", [] { ... });
//
// ResetStatics puts them all back (engine/io/ProcessState.h gives the order); the exit clean-up
// calls it on the way home. The child's plants live in the save file, never in a static.
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

// The scope the game's statics register their resets under.
inline constexpr const char* kStaticsScope = "Gruvio";

// Puts back every static registered under kStaticsScope.
GAMES_PLANT_LAB_API void ResetStatics();

} // namespace Gruvio
