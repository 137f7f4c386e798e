// The lab's camera rig and what drives it:
//   LabCamera            the camera's logic position (the view's centre on the plane z = 0, plus
//                        its depth): a follow with a start glide and a lag that grows with the
//                        target's speed, a view kept inside the scene's bounds with a rubber edge
//                        (a pan may run softClampThreshold past the edge and springs back when let
//                        go, coasting in fixed steps of 0.02 s, at most 12 a frame), a shake along
//                        a direction that dies away in at most 1 s (still when the preference
//                        "gruvio_camera_shake_enabled" is 0), and in the lab a tilt toward the
//                        ceiling within 7 units of the top edge; the chart's pinch zoom with its
//                        rubber bands past the limits and the easing back. No tick of its own.
//   LabCameraController  the lab's five states: following the plant, visiting a queue of
//                        temporary targets (the first-visit tour, the seedlings, the places),
//                        panning under a finger nobody else wants, following a dragged object,
//                        and waiting (coasting) before it follows again, 2 to 3 s after a pan.
//                        It is the lab camera the plant sees (shakes, follows, pans).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/kit/PanState.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <deque>
#include <functional>
#include <memory>

namespace engine {
class Transform;
} // namespace engine

namespace Gruvio {

struct GAMES_PLANT_LAB_API CameraFollowObject {
    engine::Ref<engine::Transform> followTransform;
    engine::Vector2 offset{0.0f};
    float zOffset = 0.0f;
    float zoomDuration = 1.0f;
    engine::Vector2 _speedOffset{0.0f};
    engine::Vector3 _previousPosition{0.0f};
    bool _targetReached = false;
    engine::Vector3 _startPosition{0.0f};
    float _startTime = 0.0f;
    float _startAnimationDuration = 0.0f;
    float _maxOffset = 1.0f;
    float _velocityToOffsetMultiplier = 0.0f;
};

class GAMES_PLANT_LAB_API LabCamera : public UpdateManagedBehaviour, public ISetuppable {
public:
    static constexpr float STEP_UPDATE_INTERVAL = 0.02f;
    static constexpr int MAX_STEPS = 12;
    static constexpr float MAX_SHAKE_DURATION = ILabCamera::MAX_SHAKE_DURATION;
    static constexpr const char* kShakePreference = "gruvio_camera_shake_enabled";

    engine::Ref<engine::Camera> camera;
    CameraFollowObject followObject;
    // The camera's lead behind a moving target: at most this far, this much per unit of speed.
    float maxFollowOffset = 0.6f;
    float velocityToFollowOffsetMultiplier = 0.08f;
    // The area on the plane z = 0 the view stays inside.
    engine::Rect sceneBounds{-4.6f, -0.55f, 9.2f, 5.15f};
    float softClampThreshold = 2.0f;
    // The lab's rule: the bounds' bottom is the bottom of the starting view (a plant on the floor
    // keeps the camera at its height).
    bool keepStartViewBottom = false;
    float panSpeed = 0.5f;
    // The chart's zoom: zoom z shows 1 / z of the starting view (its field of view, or the size of
    // an orthographic camera). A pinch may stretch it past [minZoom, maxZoom] into the rubber bands
    // (x below minZoom, y above maxZoom); let go, it eases back inside.
    float minZoom = 0.5f, maxZoom = 2.0f;
    engine::Vector2 zoomRubberBanding{0.0f};
    // The share of the way to a wanted zoom taken each time it is asked for.
    float zoomSpeed = 0.8f;
    // The scene's own clock (the game clock; tests may move it).
    std::function<float()> clock;

    void Setup() override;
    int GetPriortyLevel() override { return 0; }

    // Follows the target from where the camera is now, over at most maxDuration seconds.
    void StartFollow(float maxDuration);
    // A null target is refused (logged); the previous one stays.
    void SetCameraFollow(const engine::Ref<engine::Transform>& target, engine::Vector2 offset, float zOffset);
    void UpdateFollowing(float dt);
    void UpdatePosition(float dt);
    // Coasting after a pan: answers how many fixed steps it ran.
    int UpdateDeceleration(float dt);
    void PanTowardsPosition(engine::Vector3 target, float dt);
    void PanSimplyTowards(engine::Vector3 target, float dt);
    bool HasReachedFollowTarget() const;
    bool IsShaking() const { return _shakeAmount > 0.5f * MAX_SHAKE_DURATION; }
    void StartCameraShake(float amount, engine::Vector2 direction);
    void SetPosition(engine::Vector3 position, bool constrain);
    void SetSceneBounds(engine::Rect bounds);
    // Sets the zoom at once (kept within the rubber bands) and fits the view's limits to it.
    void SetOrthographicZoom(float newZoom);
    // Moves the zoom toward the wanted one, softly held inside the rubber bands.
    void ZoomOrthograhicTowards(float zoom);
    // Eases a stretched zoom back inside [minZoom, maxZoom]; answers whether it moved.
    bool UpdateOrthographicZoomDeceleration(float dt);
    float GetCurrentZoom() const { return _zoom; }

    engine::Ref<engine::Transform> GetCameraFollow() const { return followObject.followTransform; }
    engine::Vector3 GetUnoffsettedPosition() const { return _unoffsettedPosition; }
    engine::Vector3 GetStartPosition() const { return _originalUnoffsetedPosition; }
    bool HasDecelerationVelocity() const { return glm::length(_panVelocity) > 0.001f; }
    engine::Vector3 panVelocity() const { return _panVelocity; }
    void SetPanVelocity(engine::Vector3 velocity) { _panVelocity = velocity; }
    float shakeAmount() const { return _shakeAmount; }
    engine::Vector3 shakeOffset() const { return _shakeOffset; }
    const engine::Rect& constrainRect() const { return _originalConstrainRect; }
    const engine::Rect& paddedConstrainRect() const { return _paddedConstrainRect; }
    // How far the tilt toward the ceiling has gone (0 at rest, 1 at the top edge).
    float ceilingTilt() const { return _ceilingTilt; }
    void SetDampsCeilRotation(bool damp) { _dampCeilRotation = damp; }

    float Now() const;

protected:
    void Destroy() override;

private:
    void SetupConstrainRect();
    // The lowest and highest zoom the rubber bands allow.
    engine::Vector2 ZoomLimits() const;
    void StartFollowAnimation(float maxDuration);
    engine::Vector3 FollowTargetPosition(float dt);
    engine::Vector3 ClampToRect(engine::Vector3 p, const engine::Rect& rect) const;
    engine::Vector3 _panVelocity{0.0f};
    engine::Vector3 _unoffsettedPosition{0.0f};
    engine::Rect _originalConstrainRect{};
    engine::Rect _paddedConstrainRect{};
    float _shakeAmount = 0.0f;
    engine::Vector2 _shakeDirection{1.0f, 0.0f};
    engine::Vector3 _shakeOffset{0.0f};
    float _zoomOffset = 0.0f;
    float _zoom = 1.0f;
    // The camera's field of view (or orthographic size) at set-up: the view at zoom 1.
    float _startViewSize = 0.0f;
    engine::Vector3 _originalUnoffsetedPosition{0.0f};
    engine::Rect _offsetFrustumSize{};
    engine::Quaternion _originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _ceilRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _dampCeilRotation = false;
    float _ceilingTilt = 0.0f;
    bool _isSetUp = false;
};

// A visit of the camera: stays `duration` seconds once it reached the target.
struct GAMES_PLANT_LAB_API TemporaryFollow {
    using Event = std::function<void(TemporaryFollow&)>;
    engine::Ref<engine::Transform> transform;
    engine::Vector2 offset{0.0f};
    float zOffset = 0.0f;
    float duration = 0.0f;
    float startTime = 0.0f;
    bool hasReachedTarget = false;
    bool didComplete = false;
    Event onComplete, onReachedTarget;
};

class GAMES_PLANT_LAB_API LabCameraController : public UpdateManagedBehaviour,
                                                public ISetuppable,
                                                public ITickable,
                                                public ITouchReceiver,
                                                public ILabCamera {
public:
    enum class State { TemporaryFollowing = 0, Following = 1, Panning = 2, PanFollowing = 3, Waiting = 4 };
    static constexpr float MAX_SLOW_DOWN_DURATION = 3.0f;
    static constexpr float MIN_SLOW_DOWN_DURATION = 2.0f;
    static constexpr size_t kMaxQueued = 10;

    engine::Ref<LabCamera> labCamera;
    // While it answers true a free finger does not pan (the first-visit tour).
    std::function<bool()> panLocked;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Camera); }

    // The lab camera as the plant sees it.
    bool IsShaking() const override { return labCamera && labCamera->IsShaking(); }
    void StartCameraShake(float amount, engine::Vector2 direction) override;
    void ForceFollow(float delay) override;
    bool IsTemporaryFollowing() const override { return _state == State::TemporaryFollowing; }
    bool IsPanning() const override { return static_cast<bool>(_panState); }

    void QueueTemporaryCameraFollow(const engine::Ref<engine::Transform>& target, float duration,
                                    engine::Vector2 offset, float zOffset, TemporaryFollow::Event onComplete = {},
                                    TemporaryFollow::Event onReachedTarget = {});
    void StallCamera(float duration, float maxDuration);
    void SetFixedCameraFollow(const engine::Ref<engine::Transform>& target);
    void SetPanFollowing(const engine::Ref<engine::Transform>& target);
    engine::Ref<engine::Transform> GetFixedCameraFollow() const { return _fixedFollow; }
    State state() const { return _state; }
    size_t queuedVisits() const { return _followQueue.size() + (_current ? 1 : 0); }

    // For the lab's tests and the plant: the shake left, following, the range of the view's centre.
    float shakeAmount() const { return labCamera ? labCamera->shakeAmount() : 0.0f; }
    bool IsFollowing() const { return _state == State::Following; }
    float restX() const { return labCamera ? labCamera->GetStartPosition().x : 0.0f; }
    float MaxOffset() const;

protected:
    void Destroy() override;

private:
    void TransitionToState(State state);
    void StartNextTemporaryFollow();
    bool IsDecelerating() const;
    float Now() const;
    engine::Vector3 PanPosition(const STTouch& touch) const;
    std::deque<std::shared_ptr<TemporaryFollow>> _followQueue;
    std::shared_ptr<TemporaryFollow> _current;
    engine::Ref<engine::Transform> _fixedFollow;
    engine::Ref<engine::Transform> _panTargetFollow;
    std::shared_ptr<PanState> _panState;
    State _state = State::Following;
    float _lastTouchReleasedTime = -1000.0f;
    float _delayDuration = 0.0f;
    float _maxDelayDuration = -1.0f;
    float _delayStartTime = 0.0f;
};

} // namespace Gruvio
