// The print's slide and tilt, the backdrop's fades and tap, and the re-arming of the camera tool.
#include "games/nature/gui/PhotoPreview.h"

#include "games/nature/base/Ease.h"
#include "games/nature/base/SimplyTween.h"
#include "games/nature/camera/ScreenShotCameraController.h"
#include "games/nature/gui/Button.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/tools/CameraTool.h"
#include "games/nature/tools/ToolController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Gui {

namespace {

// Runs the photo print's entry and exit from one clock. Show and Hide set direction to 1 or -1,
// start a backdrop fade and a finishing routine; Update moves previewTime that way and derives the
// print's height and tilt from it. finishedAnimation holds back a new Show until a routine sets
// it, and the end of a hide lets the current camera tool capture again.
constexpr float kFadeInSeconds = 0.5f;
// Added to PreviewDuration: with 1.5 seconds the backdrop is switched off after 2.
constexpr float kHideTail = 0.5f;
// Degrees to either side.
constexpr float kMaxTilt = 5.0f;

engine::Ref<engine::Renderer> RendererOf(const engine::Ref<engine::Transform>& t) {
    return t ? t->GetComponent<engine::Renderer>() : nullptr;
}

} // namespace

engine::Ref<engine::Material> PhotoPreview::PrintMaterial() const {
    auto r = RendererOf(Preview);
    return r ? r->sharedMaterial() : nullptr;
}

engine::Ref<engine::Material> PhotoPreview::BackgroundMaterial() const {
    auto r = Background ? Background->GetComponent<engine::Renderer>() : nullptr;
    return r ? r->sharedMaterial() : nullptr;
}

engine::Ref<engine::Texture> PhotoPreview::shownPhoto() const {
    auto m = PrintMaterial();
    return m ? m->mainTexture() : nullptr;
}

float PhotoPreview::backgroundAlpha() const {
    auto m = BackgroundMaterial();
    return m ? m->color().a : 0.0f;
}

void PhotoPreview::Start() {
    // Show and Hide call this too, so the layout is ready whichever comes first.
    if (m_Started) return;
    m_Started = true;
    if (!guiCam)
        if (auto* gui = GuiController::Instance().get()) guiCam = gui->GuiCamera;
    if (guiCam) camVertical = guiCam->orthographicSize();
    // At least 1, so a screen without height cannot divide by zero.
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    const float w = camVertical * static_cast<float>(std::max(1, engine::Screen::width())) / h;
    if (Preview) {
        Preview->SetLocalPosition({0, 0, 0});
        // The smaller extent sizes the print so that it suits both orientations: 5 with a 1000 by
        // 2000 screen gives w 2.5 and a scale of 3.825. The backdrop takes the larger one, giving
        // 15.
        const float s = 1.53f * std::min(camVertical, w);
        Preview->SetLocalScale({s, s, s});
        Preview->gameObject()->SetActive(false);
    }
    if (Background) {
        const float s = 3.0f * std::max(camVertical, w);
        Background->transform()->SetLocalScale({s, s, s});
        if (auto r = Background->GetComponent<engine::Renderer>()) r->SetEnabled(false);
        // The print's tilt starts from the backdrop's rotation.
        baseRot = Background->transform()->localRotation();
    }
}

void PhotoPreview::OnDestroy() {
    Preview = {};
    Background = {};
    photoIndicator = {};
    guiCam = {};
}

bool PhotoPreview::BackgroundFadeInUpdate(float progress) {
    if (auto m = BackgroundMaterial()) {
        engine::Color c = m->color();
        // A progress that is not finite counts as fully in; the fade out takes it as 0, fully
        // clear.
        c.a = MaxBackgroundAlpha * (std::isfinite(progress) ? progress : 1.0f);
        m->SetColor(c);
    }
    return true;
}

bool PhotoPreview::BackgroundFadeOutUpdate(float progress) {
    // The tween's final call (exactly 1) leaves the backdrop at the curve's last value.
    if (progress == 1.0f) return false;
    if (auto m = BackgroundMaterial()) {
        engine::Color c = m->color();
        c.a = MaxBackgroundAlpha * (std::isfinite(progress) ? progress : 0.0f);
        m->SetColor(c);
    }
    return true;
}

void PhotoPreview::EnableBackground() {
    if (Background) Background->Enable();
}

engine::Routine PhotoPreview::FinishShow() {
    co_await engine::WaitForSeconds(kFadeInSeconds);
    finishedAnimation = true;
}

engine::Routine PhotoPreview::FinishHide() {
    co_await engine::WaitForSeconds(PreviewDuration + kHideTail);
    finishedAnimation = true;
    if (Background) {
        // The renderer stays on until here so that the fade out can be seen.
        if (auto r = Background->GetComponent<engine::Renderer>()) r->SetEnabled(false);
        Background->Disable();
    }
    if (auto tools = Nature::ToolController::Instance())
        if (auto camera = tools->currentTool.As<Nature::CameraTool>()) camera->EnablePhotoCapture();
}

void PhotoPreview::Show() {
    Start();
    // The first test refuses a show while one is up, the second while a hide has yet to finish.
    if (direction == 1 || !finishedAnimation) return;
    SimplyTween::Start([this](float p) { return BackgroundFadeInUpdate(p); }, kFadeInSeconds, BackgroundFadeInCurve,
                       0.0f);
    finishedAnimation = false;
    StartCoroutine(FinishShow());
    const float angle = engine::Random::Range(-kMaxTilt, kMaxTilt);
    targetRot = engine::Quat::AngleAxis(angle, engine::Vector3(0, 0, 1));
    direction = 1;
    if (Preview) {
        Preview->gameObject()->SetActive(true);
        if (auto m = PrintMaterial()) {
            auto* shots = Camera::ScreenShotCameraController::Instance().get();
            // The material's own reference keeps the photo alive whatever the camera does next.
            m->SetMainTexture(shots ? engine::Ref<engine::Texture>(shots->LastScreenShot) : nullptr);
        }
    }
    if (Background) {
        Background->Enable();
        if (auto r = Background->GetComponent<engine::Renderer>()) r->SetEnabled(true);
    }
}

void PhotoPreview::Hide() {
    Start();
    if (direction == -1) return;
    // Update now runs the clock backwards from where it stands, so a hide during the rise turns
    // the print round without a jump.
    direction = -1;
    // A negative, zero or non-finite duration becomes 0, which Update treats the same way.
    const float duration = std::isfinite(PreviewDuration) && PreviewDuration > 0.0f ? PreviewDuration : 0.0f;
    SimplyTween::Start([this](float p) { return BackgroundFadeOutUpdate(p); }, duration, BackgroundFadeOutCurve, 0.0f);
    finishedAnimation = false;
    StartCoroutine(FinishHide());
}

void PhotoPreview::Update() {
    if (!photoIndicator) return;
    const float duration = std::isfinite(PreviewDuration) && PreviewDuration > 0.0f ? PreviewDuration : 0.0f;
    // Before the first show direction is 0 and the clock stands still.
    previewTime = std::clamp(previewTime + engine::Time::deltaTime() * static_cast<float>(direction), 0.0f, duration);
    const engine::Vector3 at = photoIndicator->position();
    // Just past the near plane: a camera at z -10 with a near plane of 0.3 puts the print at -9.67
    // and the backdrop one unit behind, at -8.67.
    const float z = (guiCam ? guiCam->transform()->position().z + 1.1f * guiCam->nearClipPlane() : at.z);
    if (Background) Background->transform()->SetPosition({at.x, at.y, z + 1.0f});
    // A zero duration is taken at its end.
    const float e = duration > 0.0f ? Ease::BackEaseOut(previewTime, 0.0f, 1.0f, duration) : 1.0f;
    if (Preview) {
        // At e 0 the print is 2 * camVertical below its place, 10 units for a size of 5; at e 1 it
        // is there, and the overshoot above 1 carries it briefly higher.
        Preview->SetPosition({at.x, at.y - 2.0f * camVertical * (1.0f - e), z});
        // The tilt is clamped, so it does not share the overshoot.
        Preview->SetLocalRotation(glm::slerp(baseRot, targetRot, std::clamp(e, 0.0f, 1.0f)));
        // Switched off only when the clock is back at 0, after the print has sunk all the way.
        if (previewTime <= 0.0f && Preview->gameObject()->activeSelf()) Preview->gameObject()->SetActive(false);
    }
    // The release is polled last, only once the print is fully in. Hiding goes through the
    // GuiController rather than straight to Hide.
    if (previewTime >= duration && direction == 1 && Background && Background->OnPressRelease())
        if (auto* gui = GuiController::Instance().get()) gui->HidePhotoPreview();
}

} // namespace Feldra::Runtime::Gui
