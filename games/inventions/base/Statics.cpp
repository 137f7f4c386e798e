// The game's one reset path: every reset registered under its scope.
#include "games/inventions/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Tinkra {

void ResetStatics() { engine::ProcessState::ResetScope(kStaticsScope); }

} // namespace Tinkra
