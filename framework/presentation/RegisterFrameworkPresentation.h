// The front door of the framework's presentation (framework_presentation): RegisterFrameworkPresentation() adds what
// the library brings to the program's registries. The app (app/main/RegisterLibraries.cpp) and every test, benchmark
// and tool that links the library call it once, after the front doors of the libraries below it.
#pragma once

#include "framework/presentation/Export.h"

// Registers the library's parts; a second call does nothing.
FRAMEWORK_PRESENTATION_API void RegisterFrameworkPresentation();
