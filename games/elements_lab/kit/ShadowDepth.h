// ShadowDepth: put on a surface that receives the creature's shadow: how far the shadow sinks into
// the collider that carries it.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ShadowDepth : public engine::Component {
public:
    float Depth = 1.0f;
};

} // namespace Zintra
