// The front door of the screen layer (screens): RegisterScreens() adds what the library brings to the
// program's registries. The app (app/main/RegisterLibraries.cpp) and every test, benchmark and tool
// that links the library call it once, after the front doors of the libraries below it.
#pragma once

#include "screens/Export.h"

// Registers the library's parts; a second call does nothing.
SCREENS_API void RegisterScreens();
