// The game's one reset path: every reset registered under its scope.
#include "games/plant_lab/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Gruvio {

void ResetStatics() { engine::ProcessState::ResetScope(kStaticsScope); }

} // namespace Gruvio
