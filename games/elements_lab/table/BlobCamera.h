// BlobCamera: the camera that shows the creature beside the table: it comes down to
// canSeeBlobYPos once the table camera has arrived and goes up by 5 when the scene is left.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobCamera : public engine::Component {
public:
    float canSeeBlobYPos = 0.0f;
    engine::Vector3 startPosition{0.0f}, targetPosition{0.0f};
    float speed = 5.0f;

    void Awake() override;
    void Update() override;
    void EnterScene();
    void LeaveScene();
};

} // namespace Zintra
