// The game's one reset path: every reset registered under its scope.
#include "games/cooking/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Brasko {

void ResetStatics() { engine::ProcessState::ResetScope(kStaticsScope); }

} // namespace Brasko
