// The animation build: the library registers nothing today; its front door is here so
// that every library is assembled the same way and a part added later has its place.
#include "tools/anim_build/RegisterAnimBuild.h"

void RegisterAnimBuild() {}
