// The game's one reset path: every reset registered under its scope.
#include "games/sushi/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Maroki {

void ResetStatics() { engine::ProcessState::ResetScope(kStaticsScope); }

} // namespace Maroki
