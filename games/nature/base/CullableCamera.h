// CullableCamera: the culling data a world camera keeps beside itself. A camera following
// something sets a ray toward it, so that the terrain and the animals in between can keep the line
// of sight clear; the world takes the main camera's data for its visibility tests.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API CullableCamera : public engine::Component {
public:
    bool CullRayEnable = false;
    // Origin and unit direction.
    engine::Ray CullRay{};
    float CullRayLength = 0;
};

} // namespace Feldra::Runtime::Nature
