// The desktop stand-ins for the device's services: the library registers nothing today; its front door is here so
// that every library is assembled the same way and a part added later has its place.
#include "platform/RegisterPlatform.h"

void RegisterPlatform() {}
