// The framework core: what the library registers, in the order it is registered.
#include "framework/core/RegisterFrameworkCore.h"

void RegisterFrameworkCore() {}
