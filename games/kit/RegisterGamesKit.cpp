// The shared toolkit's front door: its parts are plain classes the games make themselves, so there
// is nothing to find by name yet; the door stands so that a later part registers here.
#include "games/kit/RegisterGamesKit.h"

void RegisterGamesKit() {}
