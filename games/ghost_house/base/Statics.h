// The ghost house's process-wide statics and their one way back. A static that must not outlive a
// visit registers its reset beside it, under the game's scope:
//
//     const bool kReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
//                                                        "rooms: the visit's set-up", [] { RoomsHandler::setupGame =
//                                                        false; });
//
// ResetStatics puts them all back, in the order engine::ProcessState runs them (live objects, then
// loaded assets, then services; within a stage the floor above before the floor below): the game
// calls it as it is left. What a visit leaves for the next one (the victims per room, the tutorial
// state, the start room, the game's clock) registers nothing here; a new game inside a visit puts
// that back itself (StartAgain). The test fixtures' ProcessState::ResetAll runs these too.
#pragma once

#include "games/ghost_house/Export.h"

namespace Wispen {

// The scope the game's statics register their resets under.
inline constexpr const char* kStaticsScope = "Wispen";

// Puts back every static registered under kStaticsScope.
GAMES_GHOST_HOUSE_API void ResetStatics();

} // namespace Wispen
