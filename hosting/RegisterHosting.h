// The front door of game hosting and content download (hosting): RegisterHosting() adds what the library brings to the
// program's registries. The app (app/main/RegisterLibraries.cpp) and every test, benchmark and tool
// that links the library call it once, after the front doors of the libraries below it.
#pragma once

#include "hosting/Export.h"

// Registers the library's parts; a second call does nothing.
HOSTING_API void RegisterHosting();
