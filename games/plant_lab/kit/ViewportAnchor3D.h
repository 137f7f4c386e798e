// ViewportAnchor3D: pins its object to a point of a camera's view taken at a set depth (dist),
// with a world offset, once as it starts. Anchor codes as ViewportAnchor's.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API ViewportAnchor3D : public engine::Component {
public:
    engine::Vector2 Anchor{0.0f};
    float ZOffset = 0.0f;
    // The engine's main camera when none is set at start.
    engine::Ref<engine::Camera> ViewportCamera;
    int XAnchor = 0;
    int YAnchor = 0;
    // The depth at which the anchor point is taken.
    float dist = 0.0f;

    void Start() override;
    void CorrectPosition();
    // Takes the depth from the object's z (plus ZOffset) and its current offset as Anchor.
    void UpdateAnchor();
    engine::Vector3 GetViewportToWorldPoint(const engine::Vector2& point, float z) const;
};

} // namespace Gruvio
