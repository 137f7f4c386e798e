// The stations' own materials in the restaurant: the bench's shine materials (its five station
// buttons share one, the fridge another; the bench runs their "_CustomTime"), and the tables of
// the hot plate and the roll mat, whose renderers the stations push toward the view so the foods
// on them are never hidden inside them (the roll mat's drawn just before the foods, queue 1997).
#pragma once

#include "games/sushi/Export.h"

namespace Maroki {

class StationManager;

GAMES_SUSHI_API void PlaceStationMaterials(StationManager& stations);

} // namespace Maroki
