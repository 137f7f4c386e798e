// The glass: grab, drag, and let go into the zoom view (or back into its button).
#include "games/nature/tools/ZoomTool.h"

#include "games/nature/camera/CameraController.h"
#include "games/nature/tools/IMagnifyingGlass.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/tools/ToolSounds.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Feldra::Runtime::Nature {

void ZoomTool::Selected(bool selectedByUser) {
    if (!selectedByUser) return;
    ToolSounds::PlayEffect("SelectMagnifier");
    if (mag) mag->Enable();
}

void ZoomTool::Unselected() {
    if (mag) mag->Disable();
}

void ZoomTool::MoveLens(engine::Vector2 screen) {
    if (!mag) return;
    const engine::Vector3 p = guiCam ? guiCam->ScreenToWorldPoint(engine::Vector3(screen, 0)) : engine::Vector3(0);
    mag->MoveTo(p, screen);
}

void ZoomTool::GrabMagnifier(const STTouchRef& touch) {
    if (mag) mag->Enable();
    if (touch) MoveLens(touch->Position);
    touchTime = engine::Time::time();
}

void ZoomTool::UpdateMag(const STTouchRef& touch) {
    if (touch) MoveLens(touch->Position);
}

void ZoomTool::End() {
    if (!mag) return;
    // A short touch leaves the lens where it is.
    if (engine::Time::time() - touchTime <= kTapSeconds) return;
    auto* tools = Controller();
    const engine::Vector2 centre = mag->ScreenCoordCenterMagnifier();
    // No ground under the lens: nothing to zoom to, the lens goes back.
    const engine::Vector3 ground = tools ? tools->ScreenToMapPos(centre) : engine::Vector3(0);
    const bool overGround = glm::dot(ground, ground) >= 1e-10f;
    if (mag->MagnifierOut() && overGround) {
        const engine::Vector3 mapPos = tools->ScreenToMapPosSafe(centre, 0);
        if (SwitchToZoomView) SwitchToZoomView(mapPos);
        else if (auto* cameras = Camera::CameraController::Instance()) cameras->SwitchToZoomView(mapPos);
        ToolSounds::PlayEffect("ZoomIn");
        if (ViewChanged) ViewChanged(false);
    }
    mag->Disable();
    ToolSounds::PlayEffect("PutBackMagnifier");
}

} // namespace Feldra::Runtime::Nature
