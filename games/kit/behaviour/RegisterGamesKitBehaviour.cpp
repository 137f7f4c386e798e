// The shared kit's component bases: the library registers nothing today (its slots and pools are
// made on first use); its front door is here so that every library is assembled the same way and a
// part added later has its place.
#include "games/kit/behaviour/RegisterGamesKitBehaviour.h"

void RegisterGamesKitBehaviour() {}
