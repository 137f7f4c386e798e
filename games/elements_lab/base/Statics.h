// The elements lab's process-wide statics and their one way back. A static that must not outlive a
// visit registers its reset beside it, under the game's scope:
//
//     const bool kReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
//                                                        "creature: the current element", [] { ... });
//
// ResetStatics puts them all back (engine/io/ProcessState.h gives the order); the exit clean-up
// calls it on the way home. The creature's element and status live in statics across the lab's
// scenes, never across visits.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

// The scope the game's statics register their resets under.
inline constexpr const char* kStaticsScope = "Zintra";

// Puts back every static registered under kStaticsScope.
GAMES_ELEMENTS_LAB_API void ResetStatics();

} // namespace Zintra
