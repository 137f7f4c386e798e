// The engine's audio: what the library registers, in the order it is registered.
#include "engine/audio/RegisterEngineAudio.h"

void RegisterEngineAudio() {}
