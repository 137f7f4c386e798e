// The engine's core (objects, components, scenes, resources): the library registers nothing today; its front door is
// here so that every library is assembled the same way and a part added later has its place.
#include "engine/core/RegisterEngineCore.h"

void RegisterEngineCore() {}
