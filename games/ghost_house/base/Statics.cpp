// The game's one reset path: every reset registered under its scope.
#include "games/ghost_house/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Wispen {

void ResetStatics() { engine::ProcessState::ResetScope(kStaticsScope); }

} // namespace Wispen
