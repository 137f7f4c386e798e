// Game hosting and content download: what the library registers, in the order it is registered.
#include "hosting/RegisterHosting.h"

void RegisterHosting() {}
