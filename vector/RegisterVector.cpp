// The vector graphics toolkit: the library registers nothing today; its front door is here so
// that every library is assembled the same way and a part added later has its place.
#include "vector/RegisterVector.h"

void RegisterVector() {}
