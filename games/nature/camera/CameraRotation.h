// CameraRotation: the globe in the corner of the screen that a child spins to turn both world
// cameras around the island. A drag sets a turning speed (`accel`, in units of 70 degrees a
// second) that brakes by OnTouchFriction a second while the finger rests and NoTouchFriction
// without one; `Rotation` only accumulates. A drag to the right turns the overview one way and the
// zoom view the other, so that the island moves with the finger in both. The globe hums while it
// turns, its pitch and volume rising with the speed.
#pragma once

#include "games/nature/Export.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace engine {
class AudioSource;
class Camera;
} // namespace engine

namespace Feldra::Runtime::Camera {

class CameraController;

class GAMES_NATURE_API CameraRotation : public engine::Component {
public:
    static constexpr const char* kInstanceName = "camera: the globe";
    static CameraRotation* Instance();

    // The finger turning the globe (the dispatcher's record), or null.
    GamesKit::Zuduze::STTouchRef touch;
    // That finger's last position in viewport units of the GUI camera.
    engine::Vector3 lastTouch{0};
    // Heading of both cameras in radians; never wrapped.
    float Rotation = 0;
    CameraController* cc = nullptr;
    engine::Ref<engine::Transform> Globe;
    // The interface element that slides the globe in and out: Show and Hide.
    std::function<void()> GlobeGUIShow;
    std::function<void()> GlobeGUIHide;
    // Touch radius in GUI world units, from the GUI camera's width at start.
    float GlobeRadius = 1;
    float accel = 0;
    // Drag response: x for leftward drags, y for rightward ones.
    engine::Vector2 OverViewGlobeSpeed{1, 1};
    engine::Vector2 ZoomViewGlobeSpeed{1, 1};
    float OnTouchFriction = 2;
    float NoTouchFriction = 1;
    float MaxRotationSpeed = 1;
    engine::Ref<engine::Camera> guiCamera;
    // The turning sound (on the globe's object).
    engine::Ref<engine::AudioSource> sound;

    // Shows the globe and takes touches (the dispatcher's CAMERA_ROTATION priority).
    void Enable();
    void Disable();
    // A finger is on the globe.
    bool Active() const { return static_cast<bool>(touch); }
    // A touch at this screen position lies on the globe.
    bool OnGlobe(engine::Vector2 screen) const;
    // The dispatcher's list of this frame: takes a finger pressed on the globe, lets a lifted one go.
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    engine::Vector3 ToViewport(engine::Vector2 screen) const;
    void UpdateSound(float w, float dt);

    // The globe's local x and z angles at set-up.
    engine::Vector2 m_Tilt{0};
};

} // namespace Feldra::Runtime::Camera
