// The nature sandbox's process-wide statics and their one way back. A static that must not
// outlive a visit registers its reset beside it, under the game's scope:
//
//     const bool kReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
//                                                        "world: the instance", [] { World::instance = nullptr; });
//
// ResetStatics puts them all back (engine/io/ProcessState.h gives the order); the game calls it in
// the same step as it asks the shell to take over, right after the asking. Nothing of the island
// outlives a visit; only the music preference is left for the next one.
#pragma once

#include "games/nature/Export.h"

namespace Feldra {

// The scope the game's statics register their resets under.
inline constexpr const char* kStaticsScope = "Feldra";

// Puts back every static registered under kStaticsScope.
GAMES_NATURE_API void ResetStatics();

} // namespace Feldra
