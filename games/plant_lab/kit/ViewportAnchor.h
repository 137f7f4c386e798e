// ViewportAnchor: pins its object to a corner, an edge or the centre of a camera's view, with a
// world offset, once as it wakes (it does not follow later changes of the screen or the camera);
// the shared anchor of games/kit/screen/ViewportAnchors.h. The anchor codes: XAnchor 0 left, 1 centre,
// 2 right; YAnchor 0 bottom, 1 centre, 2 top.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/kit/screen/ViewportAnchors.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API ViewportAnchor : public GamesKit::ViewportAnchor {};

} // namespace Gruvio
