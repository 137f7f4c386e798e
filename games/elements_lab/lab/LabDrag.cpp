// The background drag: a finger's travel past the start distance moves the lab camera's free point.
#include "games/elements_lab/lab/LabDrag.h"

#include "games/elements_lab/base/TouchPriority.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/LabCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

namespace Zintra {

// Follows one finger at a time from the touch dispatcher and turns its travel into an offset of
// the camera's free point. OnTouch adopts a fresh press, measures its travel and starts the drag;
// Update only acts after the finger is gone, counting down to the camera's release. Start
// registers with the dispatcher and the camera, and OnDestroy undoes both.
void LabDrag::Start() {
    draging = false;
    const float dpi = engine::Screen::dpi();
    dpiScale = dpi > 0.0f ? dpi / 160.0f : 1.0f;
    if (auto st = DedozaZazad::Instance()) {
        st->AddPriorityTouchDelegate(DedozaZazad::OnTouchDelegate(this, &LabDrag::OnTouch), TouchPriority::GUI);
        m_Registered = true;
    }
    if (Cam) {
        Cam->OnLabCamNewTarget.Add(this, &LabDrag::OnNewTarget);
        // Remembers the camera that was subscribed to, so that OnDestroy unsubscribes from the
        // same one even if Cam has been changed since.
        m_Subscribed = Cam;
    }
}

void LabDrag::OnNewTarget(const engine::Ref<engine::Transform>&) { OnLabCamNewTarget(); }

void LabDrag::OnDestroy() {
    if (m_Registered)
        if (auto st = DedozaZazad::Instance())
            st->RemovePriorityTouchDelegate(DedozaZazad::OnTouchDelegate(this, &LabDrag::OnTouch));
    m_Registered = false;
    if (m_Subscribed) m_Subscribed->OnLabCamNewTarget.Remove(this, &LabDrag::OnNewTarget);
    m_Subscribed = nullptr;
    touch = nullptr;
}

void LabDrag::ReleaseDrag() {
    draging = false;
    if (Cam) Cam->freeMode = false;
}

void LabDrag::OnLabCamNewTarget() {
    if (draging) ReleaseDrag();
}

void LabDrag::OnTouch(const STTouchList& touches) {
    if (!enabled()) return;
    if (!touch) {
        for (const auto& t : touches) {
            // Only a press that no earlier receiver has used is adopted; a finger already down
            // when it becomes free is not picked up halfway.
            if (!t || t->State != STTouchState::Press || t->Used) continue;
            touch = t;
            lastPos = {t->Position.x, t->Position.y, 0.0f};
            dragDist = 0.0f;
            draging = false;
            timeOut = 0.0f;
            break;
        }
        return;
    }
    // The drag flag is left on here, as it is what lets Update start counting the seconds since
    // the lift.
    if (touch->Ended()) {
        touch = nullptr;
        return;
    }
    const engine::Vector3 at{touch->Position.x, touch->Position.y, 0.0f};
    const engine::Vector3 delta = at - lastPos;
    lastPos = at;
    dragDist += glm::length(delta);
    if (!draging) {
        if (dragDist <= kStartDistance / dpiScale) return;
        // No return after this: the step that crosses the start distance already moves the camera,
        // while the travel before it is not made up.
        draging = true;
        if (Cam) Cam->StartFreeMode();
    }
    if (Cam) {
        // Negative because the camera moves against the finger to make the room follow it. At 320
        // dpi the scale is 2, so 100 pixels to the right move the free point by -1.5.
        const float k = -kUnitsPerPixel / dpiScale;
        Cam->freeModePos.x += delta.x * k;
        Cam->freeModePos.y += delta.y * k;
    }
}

void LabDrag::Update() {
    if (!draging || touch) return;
    timeOut += engine::Time::deltaTime();
    if (timeOut > kTimeOut && Cam && Cam->transform()) {
        timeOut = 0.0f;
        draging = false;
        Cam->freeMode = false;
    }
}

} // namespace Zintra
