// The engine's clip animation: what the library registers, in the order it is registered.
#include "engine/anim/RegisterEngineAnim.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace engine {
void RegisterAnimationClip();
void RegisterAnimatorController();
void RegisterSkinnedModel();
} // namespace engine

void RegisterEngineAnim() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    engine::RegisterAnimationClip();
    engine::RegisterAnimatorController();
    engine::RegisterSkinnedModel();
}
