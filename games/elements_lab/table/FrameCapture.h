// FrameCapture: the booth's camera work: a capture renders the camera at twice the size into a
// texture of its own, from cameraDistance on z, and reads the middle into a picture of the asked
// size (a sharper view from twice as close). The camera's target and the active target are put
// back; the caller owns the picture.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Texture2D;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API FrameCapture : public engine::Component {
public:
    engine::Ref<engine::Camera> Camera;
    int zoomScale = 2;

    void Start() override;
    void OnDestroy() override;
    // Null without a camera.
    engine::Ref<engine::Texture2D> DoCapture(int width, int height, float cameraDistance);
};

} // namespace Zintra
