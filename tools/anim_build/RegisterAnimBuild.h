// The front door of the animation build (anim_build): RegisterAnimBuild() adds what the library brings to the
// program's registries. The app (app/main/RegisterLibraries.cpp) and every test, benchmark and tool
// that links the library call it once, after the front doors of the libraries below it.
#pragma once

#include "tools/anim_build/Export.h"

// Registers the library's parts; a second call does nothing.
ANIM_BUILD_API void RegisterAnimBuild();
