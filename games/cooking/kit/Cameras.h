// The kitchen's cameras: the kitchen camera (GameCamera) that eases by the small offsets the
// fridge, the shelf and the tray ask for each frame, or follows a scripted position during a zoom
// toward a tool button; the interface camera (GuiCamera) through which interface buttons test
// touches; and the frustum test that skips drawing food outside the view (CullableCamera).
// Each tool scene carries its own kitchen camera: scripted mode, once on, stays on.
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Math.h"

#include <array>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Brasko {

class GAMES_COOKING_API GameCamera : public GamesKit::Zuduze::SingleBehaviour<GameCamera> {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> FollowCam;
    engine::Vector3 OrgPos{0.0f};
    float moveOffsetX = 0, moveOffsetY = 0; // asked for this frame; back to 0 after each frame
    float moveOffsetZ = 0;                  // kept until changed
    engine::Vector3 Offset{0.0f};
    bool animateing = false;
    engine::Vector3 animationPos{0.0f};

    void Start() override;
    void Update() override;

    void MoveX(float x) { moveOffsetX = x; }
    void MoveY(float y) { moveOffsetY = y; }
    void MoveZ(float z) { moveOffsetZ = z; }
    void SetAnimationPos(const engine::Vector3& p) {
        animationPos = p;
        animateing = true;
    }
    // The (x, y) of the point on the ray through the screen point at the projection plane's depth.
    engine::Vector2 ScreenToWorldPoint(const engine::Vector2& screenPos, const engine::Vector3& projectionPlane) const;
};

class GAMES_COOKING_API GuiCamera : public GamesKit::Zuduze::SingleBehaviour<GuiCamera> {
public:
    engine::Ref<engine::Camera> Cam;
    void Awake() override;
    void Start() override;
};

// The tray's camera follows the kitchen camera and carries the audio listener (the framework audio
// manager's object) to it, so that sounds are heard from the kitchen camera; when the tray camera
// goes, the listener goes back where it was. Without a kitchen camera both stay as they are.
class GAMES_COOKING_API TrayCamera : public GamesKit::Zuduze::SingleBehaviour<TrayCamera> {
public:
    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::Transform> vumoAudioListener;
    engine::Vector3 prevAudioListenerPos{0.0f};

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

class GAMES_COOKING_API CullableCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    engine::Vector3 Position{0.0f}, forward{0, 0, 1};
    std::array<engine::Plane, 6> frustumPlanes{};

    void Start() override;
    // Refreshes the position, forward axis and planes (each frame, shared by that frame's tests).
    void Update() override;
    // Visible unless the centre lies behind some plane by more than the radius.
    bool CullSphere(const engine::Vector3& pos, float radius) const;
    static bool CullSphere(const std::array<engine::Plane, 6>& planes, const engine::Vector3& pos, float radius);
};

} // namespace Brasko
