// The inventions workshop's process-wide statics and their one way back. A static that must not
// outlive a visit registers its reset beside it, under the game's scope:
//
//     const bool kReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
//                                                        "world: the instance", [] { World::instance = nullptr; });
//
// ResetStatics puts them all back (engine/io/ProcessState.h gives the order); the game calls it as
// it is left, before it asks the shell to take over. What a visit leaves for the next one (the
// preferences, the saved levels) registers nothing here.
#pragma once

#include "games/inventions/Export.h"

namespace Tinkra {

// The scope the game's statics register their resets under.
inline constexpr const char* kStaticsScope = "Tinkra";

// Puts back every static registered under kStaticsScope.
GAMES_INVENTIONS_API void ResetStatics();

} // namespace Tinkra
