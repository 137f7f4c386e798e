// The shared kit's 2-D physics: what it adds to the program is its component types by name and the
// world's place in the fixed step (RegisterPhysics2D, which the games that use the physics call
// from their own registration too).
#include "games/kit/physics2d/RegisterGamesKitPhysics2d.h"

#include "games/kit/physics2d/RegisterPhysics2D.h"

void RegisterGamesKitPhysics2d() { GamesKit::RegisterPhysics2D(); }
