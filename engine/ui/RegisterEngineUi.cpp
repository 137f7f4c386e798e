// The engine's user-interface canvas: what the library registers, in the order it is registered.
#include "engine/ui/RegisterEngineUi.h"

void RegisterEngineUi() {}
