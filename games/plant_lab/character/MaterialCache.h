// The plant's material copies live in the toolkit (kit/MaterialCache.h), below the character
// floor; this name stays for the character floor's includes.
#pragma once

#include "games/plant_lab/kit/MaterialCache.h"
