// The back, home, close, fade and camera buttons.
#include "games/nature/gui/SpecialButtons.h"

#include "games/nature/camera/CameraController.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/GuiElement.h"
#include "games/nature/tools/ToolSounds.h"

#include "games/nature/base/Ease.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Feldra::Runtime::Gui {

namespace {

// Gives each special button its own showing, hiding and release on top of Button. The back
// button's touch and its back-key callback meet in OnBack, which sends the camera to the overview,
// while the close button's release goes to the GUI controller. The fade button keeps its running
// fade under the name "Fade", so a new one can stop the last. The camera button's whole face
// follows from one flag, isCameraSpriteOn.
constexpr int kOwnBackKey = 100;

} // namespace

void BackButton::Show() {
    AddBack(kOwnBackKey, [this] { OnBack(); });
    Enable();
}

void BackButton::Hide() {
    // The callback holds a bare `this`, so it is taken off before the object is destroyed.
    RemoveBack(kOwnBackKey);
    Disable();
    if (auto go = gameObject()) engine::Object::Destroy(go);
}

void BackButton::OnTouchRelease(const TouchRef& t) {
    Button::OnTouchRelease(t);
    OnBack();
}

void BackButton::OnBack() {
    // Nothing while the touch dispatcher is paused: a view change is under way.
    auto st = External::Zuduze::DedozaZazad::Instance();
    if (!st || !st->IsRunning()) return;
    if (auto* cameras = Camera::CameraController::Instance()) cameras->SwtichToOverView();
    if (auto* gui = GuiController::Instance().get(); gui && gui->hooks.AmbienceViewChanged)
        gui->hooks.AmbienceViewChanged(true);
    Nature::ToolSounds::PlayEffect("ZoomBack");
}

namespace {

engine::Routine ShowElementLater(engine::Ref<GuiElement> element) {
    co_await engine::WaitForSeconds(0.4f);
    if (element) element->Show();
}

} // namespace

void HomeButton::Show() {
    if (auto go = gameObject()) go->SetActive(true);
    // Looked up at the first showing and kept; Hide tests it because it may come before that.
    if (!guiElem) guiElem = GetComponent<GuiElement>();
    StartCoroutine(ShowElementLater(guiElem));
}

void HomeButton::Hide() {
    if (guiElem) guiElem->Hide();
    Disable();
    if (auto go = gameObject()) go->SetActive(false);
}

void HomeButton::OnTouchRelease(const TouchRef& t) { Button::OnTouchRelease(t); }

void CloseButton::Show() {
    if (guiElem) guiElem->Show();
    Enable();
}

void CloseButton::Hide() {
    if (guiElem) guiElem->Hide();
    Disable();
}

void CloseButton::OnTouchRelease(const TouchRef& t) {
    Button::OnTouchRelease(t);
    if (auto* gui = GuiController::Instance().get()) gui->CloseCurrentToolBar();
}

void FadeButton::Start() {
    Button::Start();
    engine::Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>();
    if (!renderer) renderer = GetComponentInChildren<engine::Renderer>(true);
    if (renderer) mat = renderer->material();
    // Comes after the material is taken, or the zero would reach only the field and not the
    // picture.
    SetAlpha(0);
    Showing = false;
}

void FadeButton::SetAlpha(float a) {
    alpha = a;
    if (mat) mat->SetFloat("_Alpha", a);
}

void FadeButton::Show() {
    if (!enabled()) return;
    Enable();
    StopCoroutine("Fade");
    StartCoroutine("Fade", Fade(kShowDelay, 0, 1, true));
}

void FadeButton::Hide() {
    Showing = false;
    if (!enabled()) return;
    Disable();
    // Also ends a show still waiting out its delay, which would otherwise fade the picture back in
    // after the hide. The new fade starts from the present alpha: cut off at 0.4, it goes from 0.4
    // to 0 over the full kFadeDuration.
    StopCoroutine("Fade");
    StartCoroutine("Fade", Fade(0, alpha, 0, false));
}

engine::Routine FadeButton::Fade(float delay, float from, float to, bool circIn) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    for (float t = 0; t < kFadeDuration; t += engine::Time::deltaTime()) {
        // The third argument is the change, not the end value: hiding from 0.4 passes -0.4.
        SetAlpha(circIn ? Ease::CircEaseIn(t, from, to - from, kFadeDuration)
                        : Ease::CircEaseOut(t, from, to - from, kFadeDuration));
        co_await engine::WaitForEndOfFrame{};
    }
    // The loop stops once t reaches kFadeDuration, before drawing that point, so the end value is
    // written here. `circIn` also marks the fade as a show, the one kind that sets Showing.
    SetAlpha(to);
    if (circIn) Showing = true;
}

void CameraButton::Show() {
    if (auto go = gameObject()) go->SetActive(true);
    Enable();
}

void CameraButton::Hide() {
    if (auto go = gameObject()) go->SetActive(false);
    Disable();
}

void CameraButton::TriggerOnClick() {
    state = ButtonState::DOWN;
    touch = {};
    isCameraSpriteOn = !isCameraSpriteOn;
    ApplySprite();
}

void CameraButton::ApplySprite() {
    const bool camera = isCameraSpriteOn;
    if (iconImage) {
        // Without a sprite for this face the icon keeps its picture, but its colour still changes.
        if (auto sprite = camera ? cameraSprite : exitSprite) iconImage->SetSprite(sprite);
        iconImage->SetColor(camera ? cameraSpriteColor : exitSpriteColor);
    }
    if (backgroundImage) backgroundImage->SetColor(camera ? cameraSpriteBackgroundColor : exitSpriteBackgroundColor);
}

} // namespace Feldra::Runtime::Gui
