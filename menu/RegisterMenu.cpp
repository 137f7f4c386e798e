// The home menu: what the library registers, in the order it is registered.
#include "menu/RegisterMenu.h"

void RegisterMenu() {}
