// ViewportAnchor3D: pins its object to a point of a camera's view taken at a set depth (dist),
// with a world offset added to that point's x and y and the object's own z kept, once as it
// starts; the shared anchor of games/kit/screen/ViewportAnchors.h with the lab's rules.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/kit/screen/ViewportAnchors.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API ViewportAnchor3D : public GamesKit::ViewportAnchor3D {
public:
    ViewportAnchor3D() : GamesKit::ViewportAnchor3D(Policy::Lab()) {}
};

} // namespace Gruvio
