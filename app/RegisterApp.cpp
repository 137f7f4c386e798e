// The app's library: what the library registers, in the order it is registered.
#include "app/RegisterApp.h"

void RegisterApp() {}
