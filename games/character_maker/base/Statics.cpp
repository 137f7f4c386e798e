// The game's one reset path: every reset registered under its scope.
#include "games/character_maker/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Dolbo {

void ResetStatics() { engine::ProcessState::ResetScope(kStaticsScope); }

} // namespace Dolbo
