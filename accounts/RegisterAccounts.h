// The front door of the family accounts (accounts): RegisterAccounts() adds what the library brings to the
// program's registries. The app (app/main/RegisterLibraries.cpp) and every test, benchmark and tool
// that links the library call it once, after the front doors of the libraries below it.
#pragma once

#include "accounts/Export.h"

// Registers the library's parts; a second call does nothing.
ACCOUNTS_API void RegisterAccounts();
