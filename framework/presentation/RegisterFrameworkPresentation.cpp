// The framework's presentation: what the library registers, in the order it is registered.
#include "framework/presentation/RegisterFrameworkPresentation.h"

void RegisterFrameworkPresentation() {}
