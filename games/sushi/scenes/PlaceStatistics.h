// The play statistics' writers in the restaurant: the foods the child takes from the tray, the
// frying pan's fire knob and the photos taken all count in Tracking (the plates served, the
// customers' reactions and the station visits are counted where they happen). Nothing of it
// leaves the device.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/scenes/FoodAssembly.h"

namespace Maroki {

class PhotoCaptureController;

GAMES_SUSHI_API void PlaceStatistics(const FoodParts& food, PhotoCaptureController* photo);

} // namespace Maroki
