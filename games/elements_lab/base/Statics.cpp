// The game's one reset path: every reset registered under its scope.
#include "games/elements_lab/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Zintra {

void ResetStatics() { engine::ProcessState::ResetScope(kStaticsScope); }

} // namespace Zintra
