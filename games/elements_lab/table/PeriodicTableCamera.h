// PeriodicTableCamera: the table's orthographic camera. It first glides to the current element's
// cell (x at once, y at lerpSpeed); one finger drags the table along with it, two pan and zoom,
// the size kept within minZoom..maxZoom (minZoomLowRes on a device that fails the filter) and
// changed by at most 60 units a second. It reports its arrival once per target; leaving, it turns
// downward off the table and, once there, goes back to the lab through "BufferScene".
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/STTouch.h"
#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>

namespace engine {
class Camera;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API PeriodicTableCamera : public SingleBehaviour<PeriodicTableCamera> {
public:
    static constexpr float kZoomRate = 60.0f;
    static constexpr float kArrived = 1.0f;

    // The high-resolution filter's verdict (the closest zoom needs it).
    std::function<bool()> HighResDeviceLockFilter;
    engine::Event<bool> OnReachedTarget;
    float minZoom = 10.0f;
    float maxZoom = 40.0f;
    float minZoomLowRes = 18.0f;
    float startZoom = 1.0f;
    std::shared_ptr<GamesKit::Zuduze::STTouch> touch0, touch1;
    engine::Vector2 startTouchPosition0{0.0f}, startTouchPosition1{0.0f};
    engine::Vector2 prevTouchPosition0{0.0f}, prevTouchPosition1{0.0f};
    engine::Ref<engine::Camera> camera;
    float cameraHeight = 0.0f, cameraWidth = 0.0f;
    engine::Vector3 targetPosition{0.0f};
    float lerpSpeed = 10.0f;
    bool firstTime = true;
    float speedMultiplier = 1.0f;
    float elementDisplayHeight = 7.0f;
    bool leaveScene = false;
    bool reachedTarget = false;
    // Where leaving goes once the camera is there; true once the navigator took it.
    bool leftScene = false;

    PeriodicTableCamera();
    PeriodicTableCamera(const PeriodicTableCamera& o);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LeaveScene();
    void UpdateCameraDimensions(bool updatePosition);
    engine::Vector3 GetPos(engine::Vector2 screen) const;
    float GetCameraZoomRatio() const;
    engine::Vector3 GetBoundPosition(engine::Vector3 position, float margin) const;
    void HandleDrag();
    void HandlePinch();
    void OnTouch(const STTouchList& touches);
    void OnNewTouch0(const std::shared_ptr<GamesKit::Zuduze::STTouch>& touch);
    void OnNewTouch1(const std::shared_ptr<GamesKit::Zuduze::STTouch>& touch);
    void OnTouchRelease0();
    void OnTouchRelease1();

private:
    bool subscribed = false;
};

} // namespace Zintra
