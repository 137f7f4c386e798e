// STTouch: the lab's touch record, the games' shared one (games/kit/touch/STTouch.h) with the lab's
// Processed flag, which a handler sets once it has acted on the touch (cleared at every press), and
// its plane conversion through a camera of the caller's. The lab reads three states only: Press 0,
// Hold 1, Release 2 (its dispatcher never writes Cancel).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Math.h"

#include <memory>

namespace engine {
class Camera;
}

namespace Zintra {

using GamesKit::Zuduze::STTouchList;
using GamesKit::Zuduze::STTouchState;

class GAMES_ELEMENTS_LAB_API STTouch : public GamesKit::Zuduze::STTouch {
public:
    ~STTouch() override;

    bool Processed = false;

    using GamesKit::Zuduze::STTouch::ScreenPositionAtDepthOnPlane;
    // Where the camera's ray through Position meets the plane z = depth (the ray's origin when the
    // ray runs along the plane); a null camera means the dispatcher's MainCamera, and without
    // either it is the zero vector.
    engine::Vector3 ScreenPositionAtDepthOnPlane(float depth, const engine::Camera* camera) const;
};

using STTouchRef = std::shared_ptr<STTouch>;

// The lab's record behind a record of a dispatched list; null for one made elsewhere.
GAMES_ELEMENTS_LAB_API STTouchRef LabTouch(const GamesKit::Zuduze::STTouchRef& touch);

} // namespace Zintra
