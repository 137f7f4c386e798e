// The animals' shaders.
#include "games/nature/ecosystem/AnimalShaders.h"

namespace Feldra::Runtime::Nature {

void RegisterAnimalShaders() {}

} // namespace Feldra::Runtime::Nature
