// The table's camera (PeriodicTableCamera.h).
#include "games/elements_lab/table/PeriodicTableCamera.h"

#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/DeviceLockFilter.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/table/GridComponent.h"
#include "games/elements_lab/table/GridComponentsHandler.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

// Every device counts as high resolution (the filters pass everywhere, see DeviceLockFilter).
PeriodicTableCamera::PeriodicTableCamera() : HighResDeviceLockFilter([] { return DeviceLockFilter().Passed(); }) {}

// Only the settings are copied. Touches, the camera and the subscribed flag keep their initial
// values, so a copy subscribes for itself in Start and never removes a subscription it did not
// make.
PeriodicTableCamera::PeriodicTableCamera(const PeriodicTableCamera& o)
    : SingleBehaviour<PeriodicTableCamera>(o), HighResDeviceLockFilter(o.HighResDeviceLockFilter), minZoom(o.minZoom),
      maxZoom(o.maxZoom), minZoomLowRes(o.minZoomLowRes), lerpSpeed(o.lerpSpeed), speedMultiplier(o.speedMultiplier),
      elementDisplayHeight(o.elementDisplayHeight) {}

void PeriodicTableCamera::Start() {
    if (auto dispatcher = DedozaZazad::Instance()) {
        dispatcher->OnTouch.Add(this, &PeriodicTableCamera::OnTouch);
        subscribed = true;
    }
    camera = GetComponent<engine::Camera>();
    // Taken before any pinch, as the base that GetCameraZoomRatio divides by.
    if (camera) startZoom = camera->orthographicSize();
    UpdateCameraDimensions(false);
    if (HighResDeviceLockFilter && !HighResDeviceLockFilter()) minZoom = minZoomLowRes;
}

void PeriodicTableCamera::OnDestroy() {
    if (subscribed)
        if (auto dispatcher = DedozaZazad::Instance()) dispatcher->OnTouch.Remove(this, &PeriodicTableCamera::OnTouch);
    subscribed = false;
    touch0 = touch1 = nullptr;
    camera = nullptr;
    OnReachedTarget.Clear();
}

// Measures the view in world units between two opposite screen corners. The result goes stale when
// the orthographic size changes, so HandlePinch calls this again.
void PeriodicTableCamera::UpdateCameraDimensions(bool) {
    if (!camera) return;
    const float nearZ = camera->nearClipPlane();
    const engine::Vector3 low = camera->ScreenToWorldPoint({0.0f, 0.0f, nearZ});
    const engine::Vector3 high = camera->ScreenToWorldPoint(
        {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()), nearZ});
    cameraWidth = high.x - low.x;
    cameraHeight = high.y - low.y;
}

// Every point gets the camera's own z, so the difference of two points is a pure x and y move.
// With no main camera the screen coordinates pass through unconverted.
engine::Vector3 PeriodicTableCamera::GetPos(engine::Vector2 screen) const {
    auto main = engine::Camera::main();
    const float z = transform()->position().z;
    if (!main) return {screen.x, screen.y, z};
    const engine::Vector3 p = main->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {p.x, p.y, z};
}

float PeriodicTableCamera::GetCameraZoomRatio() const {
    // Also avoids dividing by zero. Zooming from a size of 5 to 7.5 gives a ratio of 1.5.
    if (!camera || startZoom == 0.0f) return 1.0f;
    return camera->orthographicSize() / startZoom;
}

engine::Vector3 PeriodicTableCamera::GetBoundPosition(engine::Vector3 position, float margin) const {
    auto table = GridComponentsHandler::Instance();
    if (!table) return position;
    const engine::Vector3 c = table->TableBounds().center, e = table->TableBounds().extents;
    const float z = GetCameraZoomRatio();
    // Limits the camera's centre so that the view's edge stops at the table's edge plus the
    // margin. With centre 0, extent 10, margin 1 and view height 8, y stops at 7.
    position.y = std::min(position.y, c.y + e.y + margin - cameraHeight / 2.0f);
    position.y = std::max(position.y, c.y - e.y - margin - elementDisplayHeight * z + cameraHeight / 2.0f);
    position.x = std::min(position.x, c.x + e.x + margin - cameraWidth / 2.0f);
    // The lower limit is applied last, so it wins when the table is narrower than the view: extent
    // 5, no margin and width 14 give limits of -2 and 2, and x becomes 2.
    position.x = std::max(position.x, c.x - e.x - margin + cameraWidth / 2.0f);
    return position;
}

void PeriodicTableCamera::Update() {
    auto t = transform();
    // Read on the first update and not in Start, because the table chooses its current cell in its
    // own Start. The camera jumps to the cell's x at once and glides to its y.
    if (firstTime) {
        firstTime = false;
        targetPosition = t->position();
        if (auto table = GridComponentsHandler::Instance())
            if (auto cell = table->CurrentGridComponent()) {
                const engine::Vector3 at = cell->transform()->position();
                targetPosition = {at.x, at.y, t->position().z};
            }
        engine::Vector3 p = t->position();
        p.x = targetPosition.x;
        t->SetPosition(p);
    }
    if (!leaveScene && touch0) {
        if (touch1) HandlePinch();
        else HandleDrag();
        // Stored after the handlers have run, so that each update sees only the movement since the
        // last one.
        prevTouchPosition0 = touch0->Position;
        if (touch1) prevTouchPosition1 = touch1->Position;
    }
    // Only y is compared, so x may still be moving. The flag makes the event fire once until
    // LeaveScene clears it.
    if (std::abs(t->position().y - targetPosition.y) <= kArrived && !reachedTarget) {
        reachedTarget = true;
        OnReachedTarget.Invoke(leaveScene);
    }
    if (leaveScene && reachedTarget && !leftScene)
        leftScene = SceneSwitch::NavigateThroughBuffer(SceneSwitch::kBufferScene, "Lab");
    // The cap at 1 stops a long frame from overshooting: a speed of 5 over 0.1 seconds covers half
    // the way, and over 0.5 seconds lands on the target.
    const float k = std::clamp(lerpSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    t->SetPosition(t->position() + (targetPosition - t->position()) * k);
}

void PeriodicTableCamera::HandleDrag() {
    const engine::Vector3 move = GetPos(touch0->Position) - GetPos(prevTouchPosition0);
    // Subtracting moves the camera against the finger, so the table appears to follow it.
    targetPosition.x -= move.x * speedMultiplier;
    targetPosition.y -= move.y * speedMultiplier;
}

void PeriodicTableCamera::HandlePinch() {
    const engine::Vector3 now0 = GetPos(touch0->Position), now1 = GetPos(touch1->Position);
    const engine::Vector3 was0 = GetPos(prevTouchPosition0), was1 = GetPos(prevTouchPosition1);
    targetPosition.y += (was0.y - now0.y) + (was1.y - now1.y);
    targetPosition.x += (was0.x - now0.x) + (was1.x - now1.x);
    if (camera) {
        const float size = camera->orthographicSize();
        // Spreading the fingers zooms in: 4 units apart before, 6 now and a size of 10 give 4 - 6
        // + 10 = 8, which is then held between the zoom limits.
        const float wanted = std::clamp(glm::length(was0 - was1) - glm::length(now0 - now1) + size, minZoom, maxZoom);
        const float step = kZoomRate * engine::Time::deltaTime();
        // The change per frame is limited both ways, so a sudden jump of a finger cannot snap the
        // zoom.
        camera->SetOrthographicSize(size + std::clamp(wanted - size, -step, step));
    }
    UpdateCameraDimensions(false);
}

void PeriodicTableCamera::OnTouch(const STTouchList& touches) {
    if (leaveScene) return;
    if (!touch0) {
        for (const auto& t : touches)
            if (t && t->State == STTouchState::Press) {
                OnNewTouch0(t);
                break;
            }
    } else if (touch0->Ended()) {
        OnTouchRelease0();
    }
    if (touch0 && !touch1) {
        for (const auto& t : touches)
            if (t && t != touch0 && t->State == STTouchState::Press) {
                OnNewTouch1(t);
                break;
            }
    }
    if (touch1 && touch1->Ended()) OnTouchRelease1();
}

void PeriodicTableCamera::OnNewTouch0(const std::shared_ptr<GamesKit::Zuduze::STTouch>& touch) {
    touch0 = touch;
    touch0->Used = true;
    // Starting the previous position at the press point makes the first drag step zero, with no
    // jump from an older touch.
    startTouchPosition0 = prevTouchPosition0 = touch->Position;
}

void PeriodicTableCamera::OnNewTouch1(const std::shared_ptr<GamesKit::Zuduze::STTouch>& touch) {
    touch1 = touch;
    touch1->Used = true;
    startTouchPosition1 = prevTouchPosition1 = touch->Position;
}

void PeriodicTableCamera::OnTouchRelease0() {
    // (lifting the first finger ends the pinch as well as the drag)
    touch0 = nullptr;
    touch1 = nullptr;
}

void PeriodicTableCamera::OnTouchRelease1() { touch1 = nullptr; }

void PeriodicTableCamera::LeaveScene() {
    leaveScene = true;
    if (auto table = GridComponentsHandler::Instance()) {
        const auto& box = table->TableBounds();
        // Aims the view wholly below the table: centre 0, extent 10 and view height 8 give -16, so
        // the view's top edge lies at -12, two units under the table.
        targetPosition.y = box.center.y - box.extents.y - cameraHeight / 2.0f - 2.0f;
    }
    // Lets Update report arrival again, this time with leaveScene set, which starts the scene
    // change.
    reachedTarget = false;
}

} // namespace Zintra
