// The engine's video: what the library registers, in the order it is registered.
#include "engine/video/RegisterEngineVideo.h"

void RegisterEngineVideo() {}
