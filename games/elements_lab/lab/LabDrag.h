// LabDrag: the lab's background drag, a single instance. It asks the touch dispatcher last
// (priority GUI), so it only sees fingers that the creature, the toys, the chart and the tools left
// unused. A finger that goes down on the room and travels more than 30 density-independent pixels
// puts the lab camera into free mode, and from then on the room follows the finger: 0.03 world
// units per such pixel. One second after the finger lifts (or at once when the camera gets a new
// target, as when the child grabs the creature) the camera goes back to following its target.
// Switched off (the first-start introduction does), it lets every finger be.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/STTouch.h"
#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Zintra {

class LabCamera;

class GAMES_ELEMENTS_LAB_API LabDrag : public SingleBehaviour<LabDrag> {
public:
    // Pixels (at 160 dpi) a finger travels before the room moves, and world units per such pixel.
    static constexpr float kStartDistance = 30.0f;
    static constexpr float kUnitsPerPixel = 0.03f;
    // Seconds after the finger lifted before the camera follows its target again.
    static constexpr float kTimeOut = 1.0f;

    // The camera to move, set in the scene.
    engine::Ref<LabCamera> Cam;

    GamesKit::Zuduze::STTouchRef touch;
    bool draging = false;
    engine::Ref<engine::Transform> prevTarget; // declared, not used
    engine::Vector3 rootPos{0.0f};             // declared, not used
    float timeOut = 0.0f;
    engine::Vector3 lastPos{0.0f};
    // Screen dots per inch / 160, or 1 on a screen that reports none.
    float dpiScale = 1.0f;
    float dragDist = 0.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Ends a drag: the camera follows its target again.
    void ReleaseDrag();
    // The camera's new-target event: a running drag ends.
    void OnLabCamNewTarget();
    // The dispatcher's call with the frame's touches.
    void OnTouch(const STTouchList& touches);

private:
    void OnNewTarget(const engine::Ref<engine::Transform>&);
    bool m_Registered = false;
    engine::Ref<LabCamera> m_Subscribed;
};

} // namespace Zintra
