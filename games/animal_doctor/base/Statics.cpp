// The game's one reset path: every reset registered under its scope.
#include "games/animal_doctor/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Pawlo {

void ResetStatics() { engine::ProcessState::ResetScope(kStaticsScope); }

} // namespace Pawlo
