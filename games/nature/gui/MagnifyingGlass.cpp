// The lens: parked on the zoom button's icon, out at the finger aiming the overview camera, back
// into the icon's place over its button. The zoom button: its icon's lift.
#include "games/nature/gui/MagnifyingGlass.h"

#include "games/nature/base/Ease.h"
#include "games/nature/camera/OverViewCameraController.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/internal/FindByName.h"
#include "games/nature/tools/ToolController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Feldra::Runtime::Gui {

namespace {

// Moves the lens between two states that the icon's visibility decides. Enable hides the icon and
// sets a first target, MoveTo updates the targets, and Step eases rotation, scale and position
// towards them while aiming the overview camera. Once Disable shows the icon again, Step pins the
// lens to it. ZoomToolButton and MagnifyingGlass hold raw pointers to each other, linked in the
// button's Start and cut in either OnDestroy, and Step does nothing without that link.
float Fraction(float rate, float deltaTime) { return std::clamp(rate * deltaTime, 0.0f, 1.0f); }

} // namespace

// [SECTION] the glass

void MagnifyingGlass::StartGlass() {
    // The pose recorded below is the reference for parking, depth and growth, so a second run
    // would take a moved or enlarged lens as the original.
    if (started) return;
    started = true;
    trans = transform();
    for (auto& r : GetComponentsInChildren<engine::Renderer>(true)) {
        rend = r;
        break;
    }
    originalPosition = trans->position();
    originalScale = trans->localScale();
    // A lens built at scale 0.3 gets 3.0 here, before the extra growth of GrowthAt.
    targetScaleWhenActive = originalScale * kActiveScale;
    targetRotation = trans->localRotation();
    targetPosition = originalPosition;
    lastPos = originalPosition;
    overviewCamera = Camera::OverViewCameraController::Instance();
    toolController = Nature::ToolController::Instance().get();
    if (auto* gui = GuiController::Instance().get(); gui && !guiCamera) guiCamera = gui->GuiCamera;
}

void MagnifyingGlass::OnDestroy() {
    // The button's pointer is cleared only if it still names this lens, so a link to another lens
    // survives.
    if (ZoomToolButton && ZoomToolButton->magnifier == this) ZoomToolButton->magnifier = nullptr;
    ZoomToolButton = nullptr;
    guiCamera = nullptr;
    rend = nullptr;
    CenterMagnifier = nullptr;
    trans = nullptr;
    overviewCamera = nullptr;
    toolController = nullptr;
}

void MagnifyingGlass::Enable() {
    StartGlass();
    if (ZoomToolButton) ZoomToolButton->HideIcon();
    // On a 1000 by 2000 screen the lens is sent to (500, 600).
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()) * 0.5f,
                                 static_cast<float>(engine::Screen::height()) * 0.3f};
    const engine::Vector3 p = guiCamera ? guiCamera->ScreenToWorldPoint(engine::Vector3(screen, 0)) : originalPosition;
    MoveTo(p, screen);
    if (rend) rend->SetEnabled(true);
    // Restarts the growth, which Step counts from here.
    scaleTime = 0;
}

void MagnifyingGlass::Disable() {
    if (ZoomToolButton) ZoomToolButton->ShowIcon();
    if (rend) rend->SetEnabled(false);
}

engine::Quaternion MagnifyingGlass::LeanFor(float screenX, float screenWidth) {
    // A width of zero gives the middle, so no lean. At x 250 of 1000, t is 0.25 and the lean -22.5
    // degrees.
    const float t = screenWidth > 0 ? std::clamp(screenX / screenWidth, 0.0f, 1.0f) : 0.5f;
    return engine::Quat::Euler(0, 0, -kLean + 2 * kLean * t);
}

// Sets targets only; Step does the moving. The depth of p is dropped for the lens's starting
// depth.
void MagnifyingGlass::MoveTo(engine::Vector3 p, engine::Vector2 screenCords) {
    const engine::Vector3 at{p.x, p.y, originalPosition.z};
    if (at != lastPos) {
        targetPosition = at;
        // While the lens is not out, the rotation target is left as it is, so the parked angle
        // Step chose over the button holds.
        if (magnifierOut) targetRotation = LeanFor(screenCords.x, static_cast<float>(engine::Screen::width()));
    }
    lastPos = at;
}

engine::Vector2 MagnifyingGlass::ScreenCoordCenterMagnifier() const {
    if (!guiCamera) return {0, 0};
    const engine::Vector3 at = CenterMagnifier ? CenterMagnifier->position() : transform()->position();
    const engine::Vector3 s = guiCamera->WorldToScreenPoint(at);
    return {s.x, s.y};
}

float MagnifyingGlass::GrowthAt(float t) {
    const float s = std::clamp(t, 0.0f, 1.0f);
    // The ease gets s * 0.35 of a 0.35 duration, so one second covers it whole: the factor starts
    // at 1 and ends at 1.03.
    return 1 + kOvershoot * Ease::BackEaseOut(s * 0.35f, 0, 1, 0.35f);
}

// Keeps the lens's own x and y angles and takes the icon's z negated: an icon at 20 degrees gives
// -20.
engine::Quaternion MagnifyingGlass::ParkedRotation() const {
    const engine::Vector3 own = trans->localEulerAngles();
    const float iconZ =
        ZoomToolButton && ZoomToolButton->SelectedTarget ? ZoomToolButton->SelectedTarget->localEulerAngles().z : 0.0f;
    return engine::Quat::Euler(own.x, own.y, -iconZ);
}

void MagnifyingGlass::Update() { Step(engine::Time::deltaTime()); }

void MagnifyingGlass::Step(float deltaTime) {
    StartGlass();
    if (!ZoomToolButton || !ZoomToolButton->SelectedTarget) return;
    const engine::Ref<engine::Transform>& icon = ZoomToolButton->SelectedTarget;
    const engine::Vector3 iconAt = icon->position();
    if (ZoomToolButton->IconShown()) {
        // Parked: on the icon, nothing else.
        trans->SetPosition({iconAt.x, iconAt.y, originalPosition.z});
        trans->SetLocalRotation(ParkedRotation());
        trans->SetLocalScale(icon->localScale());
        return;
    }
    // Held at one second, after which the growth stays at its end value.
    scaleTime = std::clamp(scaleTime + deltaTime, 0.0f, 1.0f);
    engine::Vector3 targetScale{0};
    engine::Ref<engine::Collider> box = ZoomToolButton->GetComponent<engine::Collider>();
    bool overButton = false;
    if (box) {
        const engine::Bounds bounds = box->bounds();
        // Taking the box's own depth makes the test below depend on x and y alone. It tests the
        // point last asked for, not the eased position that trails it.
        lastPos.z = bounds.center.z;
        overButton = bounds.Contains(lastPos);
    }
    if (overButton) {
        // Dragged back over its button: into the icon's place, no longer out.
        targetPosition = {iconAt.x, iconAt.y, originalPosition.z};
        targetRotation = ParkedRotation();
        targetScale = icon->localScale();
        magnifierOut = false;
    } else {
        // The x scale serves all three axes, so the lens stays uniform: 3.0 grows to 3.09.
        targetScale = engine::Vector3(targetScaleWhenActive.x * GrowthAt(scaleTime));
        magnifierOut = true;
        // Both raw pointers are fetched anew each frame out, so the check below sees the present
        // instances.
        overviewCamera = Camera::OverViewCameraController::Instance();
        toolController = Nature::ToolController::Instance().get();
        if (overviewCamera && toolController)
            overviewCamera->ZoomAndAimAt(toolController->ScreenToMapPos(ScreenCoordCenterMagnifier()));
    }
    // At 60 frames a second the steps cover about 0.17 of the remaining turn, 0.83 of the scale
    // and 0.5 of the way; a long frame lands on the target without passing it.
    trans->SetLocalRotation(
        engine::Quat::Slerp(trans->localRotation(), targetRotation, Fraction(kRotateRate, deltaTime)));
    trans->SetLocalScale(glm::mix(trans->localScale(), targetScale, Fraction(kScaleRate, deltaTime)));
    const engine::Vector3 here = trans->position();
    trans->SetPosition(glm::mix(here, targetPosition, Fraction(kMoveRate, deltaTime)));
}

// [SECTION] the zoom button

void ZoomToolButton::Start() {
    // The icon of this copy of the bar, found by its name (the template's own stays behind).
    if (auto icon = internal::FindNamedTransform(*this, kIconName)) SelectedTarget = icon;
    Button::Start();
    if (SelectedTarget) {
        // The icon's resting pose must be read before Step moves it, as the lift is measured from
        // it.
        originalToolPosition = SelectedTarget->localPosition();
        originalToolRotation = SelectedTarget->localRotation();
    }
    pressedRotation = engine::Quat::identity;
    pressedToolPosition = originalToolPosition + kLift;
    if (auto* gui = GuiController::Instance().get()) magnifier = gui->magnifyingGlass.get();
    // The back link gives the lens its icon and its button's collider.
    if (magnifier) magnifier->ZoomToolButton = this;
}

void ZoomToolButton::OnDestroy() {
    if (magnifier && magnifier->ZoomToolButton == this) magnifier->ZoomToolButton = nullptr;
    magnifier = nullptr;
}

bool ZoomToolButton::IconShown() const { return SelectedTarget && SelectedTarget->gameObject()->activeSelf(); }

void ZoomToolButton::HideIcon() {
    if (SelectedTarget) SelectedTarget->gameObject()->SetActive(false);
}

void ZoomToolButton::ShowIcon() {
    if (SelectedTarget) SelectedTarget->gameObject()->SetActive(true);
}

void ZoomToolButton::Update() { Step(engine::Time::deltaTime()); }

void ZoomToolButton::Step(float deltaTime) {
    if (!SelectedTarget) return;
    // The second case keeps the icon's lifted pose while it is hidden with the lens out.
    const float goal = Pressed() || (Selected && !IconShown()) ? 1.0f : 0.0f;
    // At 5 per second a full lift takes 0.2 seconds; halfway, the icon is offset by (0.055, 0.09).
    pressedLerp = engine::Mathf::MoveTowards(pressedLerp, goal, kLiftRate * deltaTime);
    const float t = std::clamp(pressedLerp, 0.0f, 1.0f);
    SelectedTarget->SetLocalRotation(engine::Quat::Slerp(originalToolRotation, pressedRotation, t));
    SelectedTarget->SetLocalPosition(glm::mix(originalToolPosition, pressedToolPosition, t));
}

} // namespace Feldra::Runtime::Gui
