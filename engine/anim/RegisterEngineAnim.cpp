// The engine's clip animation: what the library registers, in the order it is registered.
#include "engine/anim/RegisterEngineAnim.h"

void RegisterEngineAnim() {}
