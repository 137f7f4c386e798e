// The engine's rendering: what the library registers, in the order it is registered.
#include "engine/render/RegisterEngineRender.h"

void RegisterEngineRender() {}
