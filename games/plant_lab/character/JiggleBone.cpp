// A spring bone.
#include "games/plant_lab/character/JiggleBone.h"

namespace Gruvio {

void JiggleBone::Step() {}
void JiggleBone::WakeUp() {}

} // namespace Gruvio
