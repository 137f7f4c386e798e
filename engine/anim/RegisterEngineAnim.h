// The front door of the engine's clip animation (engine_anim): RegisterEngineAnim() adds what the library brings to the
// program's registries. The app (app/main/RegisterLibraries.cpp) and every test, benchmark and tool
// that links the library call it once, after the front doors of the libraries below it.
#pragma once

#include "engine/anim/Export.h"

// Registers the library's parts; a second call does nothing.
ENGINE_ANIM_API void RegisterEngineAnim();
