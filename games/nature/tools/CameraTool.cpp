// The photo: the indicator's release, the capture under the screen's flash, the target, the preview.
#include "games/nature/tools/CameraTool.h"

#include "games/nature/camera/CameraFade.h"
#include "games/nature/tools/ToolSounds.h"

#include "engine/core/Transform.h"

namespace Feldra::Runtime::Nature {

namespace {

using External::Zuduze::DedozaZazad;

// An animal counts when it lies within about 38.7 degrees of the view axis.
constexpr float kPhotoCone = -0.78f;

// TakePhoto turns the touches off and the end of Capture turns them on again, so an early exit
// added to Capture must turn them on too. With no dispatcher the call does nothing.
void SetTouchesRunning(bool running) {
    auto dispatcher = DedozaZazad::Instance();
    if (!dispatcher) return;
    if (running) dispatcher->Reactivate();
    else dispatcher->Deactivate();
}

} // namespace

engine::Ref<engine::Transform> ChoosePhotoTarget(const std::vector<PhotoCandidate>& hits,
                                                 engine::Vector3 cameraPosition, engine::Vector3 cameraForward) {
    engine::Ref<engine::Transform> best;
    float nearest = 99999;
    for (const PhotoCandidate& hit : hits) {
        // The vector runs from the animal to the camera, so an animal straight ahead gives a dot
        // product of -1 with the view and is kept. One 45 degrees off gives about -0.71, which is
        // above -0.78, and is skipped.
        const engine::Vector3 toCamera = cameraPosition - hit.colliderPosition;
        const float distance = glm::length(toCamera);
        // An animal at the camera's own point has no direction, and dividing by its distance would
        // spoil the dot product.
        if (distance <= 1e-5f) continue;
        if (glm::dot(toCamera / distance, cameraForward) > kPhotoCone) continue;
        // On equal distances the earlier hit stays.
        if (distance < nearest) {
            nearest = distance;
            best = hit.target;
        }
    }
    return best;
}

void CameraTool::Selected(bool selectedByUser) {
    if (hooks.ShowIndicator) hooks.ShowIndicator(true);
    lockFlag = false;
    if (selectedByUser) ToolSounds::PlayEffect("SelectCamera");
}

void CameraTool::Unselected() {
    if (hooks.ShowIndicator) hooks.ShowIndicator(false);
}

void CameraTool::Update() {
    // The lock is tested first, so a locked tool does not even ask for the release.
    if (lockFlag || !hooks.IndicatorReleased || !hooks.IndicatorReleased()) return;
    lockFlag = true;
    TakePhoto();
}

void CameraTool::TakePhoto() {
    SetTouchesRunning(false);
    StartCoroutine(Capture());
    ToolSounds::PlayEffect("TakePhoto");
}

engine::Routine CameraTool::Capture() {
    m_Capturing = true;
    if (cameraFade) cameraFade->ShowFade();
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    engine::Ref<engine::Transform> target = hooks.FollowedTransform ? hooks.FollowedTransform() : nullptr;
    engine::Ref<engine::Transform> view = hooks.ZoomCamera ? hooks.ZoomCamera() : nullptr;
    // The sweep runs only when no animal is followed. If it finds none either, the null target
    // still goes to TakeScreenShot.
    if (!target && view && hooks.SweepAnimals) {
        const engine::Vector3 origin = view->position(), forward = view->forward();
        target = ChoosePhotoTarget(hooks.SweepAnimals(origin, forward), origin, forward);
    }
    if (hooks.EnablePhotoPreview) hooks.EnablePhotoPreview();
    if (hooks.TakeScreenShot) hooks.TakeScreenShot(target);
    for (int i = 0; i < 4; ++i) co_await engine::WaitForEndOfFrame{};
    if (cameraFade) cameraFade->StartFadeOut(0.5f);
    co_await engine::WaitForSeconds(0.5f);
    // The zoom view is asked for after the half second of fading, because it may have been left
    // meanwhile. Then no preview shows, but the touches still come back below, while lockFlag
    // stays set.
    if (hooks.InZoomView && hooks.InZoomView() && hooks.ShowPhotoPreview) hooks.ShowPhotoPreview();
    SetTouchesRunning(true);
    m_Capturing = false;
}

} // namespace Feldra::Runtime::Nature
