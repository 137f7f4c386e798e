// The animal doctor's process-wide statics and their one way back. A static that must not outlive a
// visit registers its reset beside it, under the game's scope:
//
//     const bool kReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
//                                                        "controller: the healed table", [] { ... });
//
// ResetStatics puts them all back (engine/io/ProcessState.h gives the order); the exit clean-up
// calls it on the way home. The healed table and the selected animal live one visit: the game
// writes nothing.
#pragma once

#include "games/animal_doctor/Export.h"

namespace Pawlo {

// The scope the game's statics register their resets under.
inline constexpr const char* kStaticsScope = "Pawlo";

// Puts back every static registered under kStaticsScope.
GAMES_ANIMAL_DOCTOR_API void ResetStatics();

} // namespace Pawlo
