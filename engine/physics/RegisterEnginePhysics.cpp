// The engine's physics: what the library registers, in the order it is registered.
#include "engine/physics/RegisterEnginePhysics.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace engine {
void RegisterParticleWorldCast();
} // namespace engine

void RegisterEnginePhysics() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    engine::RegisterParticleWorldCast();
}
