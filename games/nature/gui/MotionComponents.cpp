// The steady spinner and the peeking tab.
#include "games/nature/gui/MotionComponents.h"

#include "games/nature/base/Ease.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Feldra::Runtime::Gui {

// Drives a steady spin and a sliding edge tab. The tab's LateStart fixes its hidden, peek and drag
// positions, the show, hide and drag calls choose a target, and Step eases towards it once
// LateStart has run.
void Rotate::Start() { trans = transform(); }

void Rotate::LateUpdate() { Step(engine::Time::deltaTime()); }

void Rotate::Step(float deltaTime) {
    if (!trans) trans = transform();
    const float length = glm::length(Axis);
    // Written so that a NaN length is refused too.
    if (!(length > 1e-6f)) return;
    trans->SetLocalRotation(trans->localRotation() * engine::Quat::AngleAxis(Velocity * deltaTime, Axis / length));
}

void RotationButton::LateStart() {
    if (started) return;
    started = true;
    flipX = FlipX ? 1.0f : -1.0f;
    const float c = flipX;
    const float w = bounds.extents.x * 2.0f;
    // With FlipX, a place at x 0 and width 2: hidden -2, peek -1.76, drag from -1.3 to -0.5.
    hiddenPos = {originalPosition.x - c * w, originalPosition.y, originalPosition.z};
    showPos = hiddenPos + engine::Vector3(c * kPeek * w, 0, 0);
    dragMin = hiddenPos.x + c * kDragStart * w;
    dragMax = dragMin + c * kDragSpan * w;
    // Signed: negative for a tab from the right.
    dragC = dragMax - dragMin;
    if (trans) trans->SetPosition(hiddenPos);
    targetPos = hiddenPos;
}

void RotationButton::Update() {
    GuiAlignment::Update();
    Step(engine::Time::deltaTime());
}

void RotationButton::Step(float deltaTime) {
    if (!trans || !started) return;
    if (dragging) targetPos.x = Ease::SineEaseOut(dragP, dragMin, dragC, 1);
    const float k = std::clamp(kEase * deltaTime, 0.0f, 1.0f);
    trans->SetPosition(glm::mix(trans->position(), targetPos, k));
}

void RotationButton::Show() {
    GuiAlignment::Start();
    targetPos = showPos;
}

void RotationButton::Hide() {
    // Otherwise Step would overwrite the target's x.
    dragging = false;
    targetPos = hiddenPos;
}

void RotationButton::StartDrag(float p) {
    dragging = true;
    UpdateDrag(p);
}

// Mirrored for the right edge: p 0.9 becomes 0.1.
void RotationButton::UpdateDrag(float p) { dragP = FlipX ? p : 1.0f - p; }

void RotationButton::EndDrag() {
    dragging = false;
    dragP = 0;
    targetPos = showPos;
}

} // namespace Feldra::Runtime::Gui
