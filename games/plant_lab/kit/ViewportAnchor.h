// ViewportAnchor: pins its object to a corner, an edge or the centre of a camera's view, with a
// world offset, once as it wakes (it does not follow later changes of the screen or the camera).
// The anchor codes: XAnchor 0 left, 1 centre, 2 right; YAnchor 0 bottom, 1 centre, 2 top.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API ViewportAnchor : public engine::Component {
public:
    // World offset from the anchor point.
    engine::Vector2 Anchor{0.0f};
    // The camera whose view the object is pinned to; the engine's main camera when none is set.
    engine::Ref<engine::Camera> ViewportCamera;
    // Snaps the position to whole screen pixels.
    bool PixelCorrect = false;
    int XAnchor = 0;
    int YAnchor = 0;
    bool Locked = false; // an authoring flag; cleared as the component wakes

    void Awake() override;
    void CorrectPosition();
    // Takes the object's current offset from its anchor point as Anchor.
    void UpdateAnchor();

    // (XAnchor * 0.5, YAnchor * 0.5).
    static engine::Vector2 ViewportPoint(int xAnchor, int yAnchor);

private:
    engine::Ref<engine::Camera> Camera();
};

} // namespace Gruvio
