// The ghost house: what the game registers, in the order it is registered.
#include "games/ghost_house/Game.h"

void RegisterGamesGhostHouse() {}
