// The sushi restaurant's process-wide statics and their one way back. A static that must not
// outlive a visit registers its reset beside it, under the game's scope:
//
//     const bool kReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
//                                                        "restaurant: the game master", [] { ... });
//
// ResetStatics puts them all back (engine/io/ProcessState.h gives the order); the exit clean-up
// calls it on the way home. The restaurant lives one visit; only the tutorial count and the
// preferences outlast it.
#pragma once

#include "games/sushi/Export.h"

namespace Maroki {

// The scope the game's statics register their resets under.
inline constexpr const char* kStaticsScope = "Maroki";

// Puts back every static registered under kStaticsScope.
GAMES_SUSHI_API void ResetStatics();

} // namespace Maroki
