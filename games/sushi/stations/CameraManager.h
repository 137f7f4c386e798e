// CameraManager: the master that owns the restaurant's main camera and zooms it. The camera sits on
// a zoom pivot (its parent) under the view's sliding pivot; a station transition moves the zoom
// pivot from its rest pose towards a point (ZoomTo) behind the fade, and after the jump to the new
// station from an offset back to rest (ZoomFrom). The zoom steps with the frame's time, at most
// 1/15 s a step, along the zoom-in or zoom-out curve; the curve's last key is the zoom's length.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API CameraManager : public MasterBehaviour {
public:
    static constexpr float kLongestStep = 1.0f / 15.0f;

    CameraManager() = default;
    CameraManager(const CameraManager& o)
        : MasterBehaviour(o), zoomInCurve(o.zoomInCurve), zoomOutCurve(o.zoomOutCurve) {}

    engine::Ref<engine::Camera> mainCamera;
    engine::AnimationCurve zoomInCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.82f, 1.0f);
    engine::AnimationCurve zoomOutCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.82f, 1.0f);

    static CameraManager* Instance() { return s_instance; }

    // Towards rest + offset (a world vector), from the rest pose.
    void ZoomTo(engine::Vector3 offset, bool zoomIn, bool resetAnimationTime);
    // From rest + offset back to the rest pose.
    void ZoomFrom(engine::Vector3 offset, bool zoomIn, bool resetAnimationTime);
    // Without a reset a running zoom goes on along the new path from its time; none starts.
    void AnimateZoom(engine::Vector3 start, engine::Vector3 end, bool zoomIn, bool resetAnimationTime);
    void ResetCameraPosition();
    bool IsAnimating() const { return _animationTime >= 0.0f; }
    engine::Transform* zoomPivot() const { return _zoomPivot.get(); }

    // The tray's cameras, asked for a layer the main camera does not draw (set by the assembly).
    std::function<engine::Ref<engine::Camera>(int layer)> trayCameraForLayer;
    // The camera of a photo being taken, or none.
    void SetPhotoCamera(const engine::Ref<engine::Camera>& camera) { _currentPhotoCamera = camera; }
    // The camera that draws the layer: a photo's when it draws it, else the main camera when it
    // does, else the tray's camera for it (none without one).
    engine::Ref<engine::Camera> GetCamera(int layer) const;
    engine::Vector3 restPosition() const { return _restPosition; }

    void Awake() override;
    void OnDestroy() override;
    void Tick() override;

private:
    static inline CameraManager* s_instance = nullptr;
    engine::Ref<engine::Transform> _zoomPivot;
    engine::Ref<engine::Camera> _currentPhotoCamera;
    engine::Vector3 _restPosition{0.0f};
    engine::Quaternion _restRotation{1, 0, 0, 0};
    float _animationTime = -1.0f, _animationDuration = 0.0f;
    const engine::AnimationCurve* _curve = nullptr;
    engine::Vector3 _start{0.0f}, _end{0.0f};
};

} // namespace Maroki
