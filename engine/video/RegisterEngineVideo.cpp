// The engine's video: what the library registers, in the order it is registered.
#include "engine/video/RegisterEngineVideo.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace engine {
void RegisterVideoClip();
void RegisterVideoPlayer();
} // namespace engine

void RegisterEngineVideo() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    engine::RegisterVideoClip();
    engine::RegisterVideoPlayer();
}
