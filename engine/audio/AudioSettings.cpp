// The audio clock, read from the engine's mixer.
#include "engine/audio/AudioSettings.h"

#include "engine/audio/AudioEngine.h"

namespace engine {

double AudioSettings::dspTime() { return AudioEngine::mixer().dspTime(); }

} // namespace engine
