// The screen layer: what the library registers, in the order it is registered.
#include "screens/RegisterScreens.h"

void RegisterScreens() {}
