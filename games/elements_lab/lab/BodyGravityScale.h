// BodyGravityScale: when it starts, gives its object's physics body a gravity scale of 1 (a body
// authored lighter or heavier falls as the world pulls).
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BodyGravityScale : public engine::Component {
public:
    void Start() override;
};

} // namespace Zintra
