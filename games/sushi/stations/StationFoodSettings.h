// What each of the restaurant's stations lets its foods do, set as the kitchen is built:
//
// - The row's stations (the serving counter, the fridge, the bench, the plating table) are slid
//   between: there the foods left untouched wait on the tray's temporary plates and come back when
//   the view returns, a food held at the screen's border carries the view on, and a food taken off
//   the tray leaves the tray open for the next. The door takes no foods.
// - The bench's sub-stations are zoomed into with the tray opened for their foods: taking one off
//   the tray closes it again, so the child sees the counter; there is no row to carry a food along.
// - Small pieces lie close together on the cutting board, the rice counter and the plate: there a
//   finger grabs within 0.2 of a food, not the scene's wider default.
// - The counters seen from above fake the foods' depth as they fall; the pan and the shape
//   machine hold their foods in their own way.
// - Warm foods steam everywhere and cool everywhere but in the pan; only the pan's oil bubbles.
//   A condiment's drops entering the pan's oil are told to the hot plate.
// - One dragger template moves foods wherever they are dragged.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/stations/Station.h"

namespace Maroki {

// Sets the station's food fields for its type (every type, sub-station or not, has its line).
GAMES_SUSHI_API void AuthorStationFoodSettings(Station& station);

} // namespace Maroki
