// The game's one reset path: every reset registered under its scope.
#include "games/nature/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Feldra {

void ResetStatics() { engine::ProcessState::ResetScope(kStaticsScope); }

} // namespace Feldra
