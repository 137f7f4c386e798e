// The main camera's zoom (see the header).
#include "games/sushi/stations/CameraManager.h"
#include "games/sushi/kit/Utils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Maroki {

// Slides the camera's parent pivot along a straight local line, timed by a curve. ZoomTo and
// ZoomFrom turn a world offset into local end points and hand them to AnimateZoom, which only
// records the path; Tick does the moving. They share _animationTime, where a negative value means
// idle. The rest pose captured on waking is the base of each zoom, so waking has to come first.
void CameraManager::Awake() {
    MasterBehaviour::Awake();
    s_instance = this;
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (mainCamera) _zoomPivot = mainCamera->transform()->parent();
    if (_zoomPivot) {
        _restPosition = _zoomPivot->localPosition();
        _restRotation = _zoomPivot->localRotation();
    }
}

void CameraManager::OnDestroy() {
    // A later instance may have taken the slot already; its registration must survive this one's
    // end.
    if (s_instance == this) s_instance = nullptr;
    MasterBehaviour::OnDestroy();
}

engine::Ref<engine::Camera> CameraManager::GetCamera(int layer) const {
    if (_currentPhotoCamera && Utils::IsLayerInMask(layer, _currentPhotoCamera->cullingMask()))
        return _currentPhotoCamera;
    if (mainCamera && Utils::IsLayerInMask(layer, mainCamera->cullingMask())) return mainCamera;
    return trayCameraForLayer ? trayCameraForLayer(layer) : engine::Ref<engine::Camera>();
}

void CameraManager::ResetCameraPosition() {
    if (_zoomPivot) _zoomPivot->SetLocalPositionAndRotation(_restPosition, _restRotation);
}

void CameraManager::AnimateZoom(engine::Vector3 start, engine::Vector3 end, bool zoomIn, bool resetAnimationTime) {
    if (resetAnimationTime) _animationTime = 0.0f;
    _start = start;
    _end = end;
    _curve = zoomIn ? &zoomInCurve : &zoomOutCurve;
    _animationDuration = _curve->length();
}

void CameraManager::ZoomTo(engine::Vector3 offset, bool zoomIn, bool resetAnimationTime) {
    // Going back to rest first means the offset is converted with the rest rotation, whatever pose
    // the pivot was left in.
    ResetCameraPosition();
    const engine::Vector3 local = _zoomPivot ? _zoomPivot->InverseTransformVector(offset) : offset;
    AnimateZoom(_restPosition, _restPosition + local, zoomIn, resetAnimationTime);
}

void CameraManager::ZoomFrom(engine::Vector3 offset, bool zoomIn, bool resetAnimationTime) {
    ResetCameraPosition();
    const engine::Vector3 local = _zoomPivot ? _zoomPivot->InverseTransformVector(offset) : offset;
    AnimateZoom(_restPosition + local, _restPosition, zoomIn, resetAnimationTime);
}

void CameraManager::Tick() {
    if (_animationTime < 0.0f || !_curve) return;
    _animationTime += std::min(engine::Time::deltaTime(), kLongestStep);
    if (_zoomPivot) _zoomPivot->SetLocalPosition(_start + (_end - _start) * _curve->Evaluate(_animationTime));
    // Checked after the move, so the last sample is applied before going idle. At the longest step
    // a 0.82 s curve ends on the 13th tick (12/15 = 0.8, 13/15 = 0.867).
    if (_animationTime >= _animationDuration) _animationTime = -1.0f;
}

} // namespace Maroki
