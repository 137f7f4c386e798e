// NotchPositionAdjuster: raises its object by a share of the screen notch's offset when it starts,
// so an interface piece near the top edge clears the notch. The notch positioner is found among
// the children of the object's root.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Component.h"

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API NotchPositionAdjuster : public engine::Component {
public:
    // The share of the offset (pixels) the object is raised by, in its local units.
    float moveFactor = 0.0f;

    void Start() override;
};

} // namespace Dolbo
