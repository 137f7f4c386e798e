// The engine's input: the library registers nothing today; its front door is here so
// that every library is assembled the same way and a part added later has its place.
#include "engine/input/RegisterEngineInput.h"

void RegisterEngineInput() {}
