// CameraController: the main camera's switch and the five timed sequences (see the header for
// their timetable).
#include "games/nature/camera/CameraController.h"

#include "games/nature/base/Statics.h"
#include "games/nature/camera/CameraFade.h"
#include "games/nature/camera/OverViewCameraController.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/camera/internal/CameraInstance.h"

#include "games/kit/sound/VovadiDudov.h"
#include "games/kit/touch/DedozaZazad.h"

#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"

namespace Feldra::Runtime::Camera {

namespace {
// StartCoroutine and StopCoroutine find the timer by this name, so both calls must use the same
// one.
constexpr const char* kUnblockRoutine = "UnblockInput";
constexpr float kBlockSeconds = 1.0f;
} // namespace

CameraController* CameraController::Instance() { return CameraInstance<CameraController>::Get(); }

void CameraController::OnEnable() { CameraInstance<CameraController>::Enabled(this); }

void CameraController::OnDisable() { CameraInstance<CameraController>::Disabled(this); }

void CameraController::ReleaseAllTouches() {
    if (auto st = GamesKit::Zuduze::DedozaZazad::Instance()) st->ReleaseAll();
}

// Hooks are optional. Calling an empty std::function throws, so the sequences go through here and
// an unset hook is skipped.
void CameraController::Call(const std::function<void()>& hook) {
    if (hook) hook();
}

engine::Ref<engine::Camera> CameraController::MainCamera() const {
    return mainCamera ? mainCamera->GetCamera() : engine::Ref<engine::Camera>();
}

engine::Ref<Nature::CullableCamera> CameraController::MainCullableCamera() const {
    return mainCamera ? mainCamera->GetCullableCamera() : engine::Ref<Nature::CullableCamera>();
}

// The old camera is switched off, controller and engine camera both, before the new one is
// switched on, so the two are not enabled together. Passing null only switches the old one off and
// leaves no main camera. The sound listener moves along with the camera.
void CameraController::SetMainCamera(IMainCameraController* camera) {
    if (mainCamera) {
        mainCamera->DisableCamera();
        if (auto c = mainCamera->GetCamera()) c->SetEnabled(false);
    }
    mainCamera = camera;
    if (!camera) return;
    if (auto player = GamesKit::Zuduze::VovadiDudov::Instance()) player->SetListener(camera->GetTrans());
    camera->EnableCamera();
    if (auto c = camera->GetCamera()) c->SetEnabled(true);
}

void CameraController::Start() { StartCoroutine(GameStart()); }

// The fade covers the picture before the first wait, so the overview camera's jump to the home
// position is hidden. camFade is fetched here and may stay null, which is why later uses check it.
engine::Routine CameraController::GameStart() {
    if (guiCamera) camFade = guiCamera->GetComponent<CameraFade>();
    if (camFade) camFade->ShowFade();
    co_await engine::WaitForEndOfFrame();
    if (overviewCamera) overviewCamera->ResetToHomeScreen();
    if (camFade) camFade->StartFadeOut(1.0f);
    co_await engine::WaitForSeconds(1.4f);
    Call(hooks.ShowHomeScreen);
}

void CameraController::SwitchToOverviewFromHome() {
    // One flight down per visit: the play button and a stray second tap in one frame must not
    // start the flight twice.
    if (m_PlayStarted) return;
    // Stays set after the flight has ended: SwitchToHomeFromOverview takes it as proof that the
    // home screen was left.
    m_PlayStarted = true;
    StartCoroutine(Play());
}

// The waits add up to 0.42 + 0.82 + 1.2 + 0.1 = 2.54 seconds after the first frame. m_PlayRunning
// holds for all of it and bars the way home until the tool bar is enabled.
engine::Routine CameraController::Play() {
    m_PlayRunning = true;
    co_await engine::WaitForEndOfFrame();
    Call(hooks.HideHomeScreen);
    ReleaseAllTouches();
    co_await engine::WaitForSeconds(0.42f);
    if (overviewCamera) overviewCamera->GotoOverView();
    co_await engine::WaitForSeconds(0.82f);
    Call(hooks.ShowOverViewToolBar);
    co_await engine::WaitForSeconds(1.2f);
    Call(hooks.ShowHomeButton);
    co_await engine::WaitForSeconds(0.1f);
    Call(hooks.EnableOverViewToolBar);
    m_PlayRunning = false;
}

void CameraController::SwitchToHomeFromOverview() {
    // The visit ends once: a home tap and the back key in one frame make one way out. Leaving in
    // the middle of a switch would leave the fade or a flight half done; the request is dropped.
    if (m_ExitStarted || !m_PlayStarted || m_PlayRunning || currentlySwitching) return;
    // Not cleared by Exit, so both zoom switches are refused from here on as well.
    m_ExitStarted = true;
    StartCoroutine(Exit());
}

engine::Routine CameraController::Exit() {
    co_await engine::WaitForEndOfFrame();
    Call(hooks.DisableTools);
    Call(hooks.HideOverViewToolBar);
    ReleaseAllTouches();
    if (overviewCamera) overviewCamera->GotoHome();
    co_await engine::WaitForSeconds(1.8f);
    Call(hooks.NavigateToProject);
}

void CameraController::SwitchToZoomView(engine::Vector3 mapPos) {
    if (currentlySwitching || m_ExitStarted) return;
    // Set before the routine starts, not inside it, so a second request in the same frame is
    // already turned away.
    currentlySwitching = true;
    StartCoroutine(ZoomIn(mapPos));
}

// Counted from the end of the first frame, the camera flight runs from 0 to 1.0 and the fade comes
// up from 0.5 to 0.7. The cameras are swapped at 1.0, behind the fade, and the picture is back at
// 1.5.
engine::Routine CameraController::ZoomIn(engine::Vector3 mapPos) {
    co_await engine::WaitForEndOfFrame();
    Call(hooks.DisableTools);
    Call(hooks.HideOverViewToolBar);
    if (overviewCamera) overviewCamera->StartZoomCutscene(mapPos, 1.0f);
    co_await engine::WaitForSeconds(0.5f);
    if (camFade) camFade->StartFadeIn(0.2f);
    co_await engine::WaitForSeconds(0.5f);
    SetViewMode(CameraViewMode::ZoomView);
    Call(hooks.ShowZoomViewGUI);
    if (zoomviewCamera) {
        // Placed at the chosen spot first, so the zoom-in starts from there and not from the last
        // visit's place.
        zoomviewCamera->ResetAt(mapPos);
        zoomviewCamera->StartZoomInCutscene();
    }
    if (camFade) camFade->StartFadeOut(0.5f);
    co_await engine::WaitForSeconds(0.5f);
    currentlySwitching = false;
}

void CameraController::SwtichToOverView() {
    if (currentlySwitching || m_ExitStarted) return;
    currentlySwitching = true;
    StartCoroutine(ZoomOut());
}

// The way back takes 0.2 + 0.5 + 0.5 + 0.2 = 1.4 seconds. The fade is up by 0.4 and the cameras
// change at 0.7. currentlySwitching is released only after the tool bar is enabled, so no new
// switch can cut in.
engine::Routine CameraController::ZoomOut() {
    co_await engine::WaitForEndOfFrame();
    Call(hooks.DisableTools);
    Call(hooks.HideZoomViewGUI);
    if (zoomviewCamera) zoomviewCamera->StartZoomOutCutscene();
    co_await engine::WaitForSeconds(0.2f);
    if (camFade) camFade->StartFadeIn(0.2f);
    co_await engine::WaitForSeconds(0.5f);
    SetViewMode(CameraViewMode::OverView);
    Call(hooks.ShowOverViewToolBar);
    if (overviewCamera) overviewCamera->Reset();
    if (camFade) camFade->StartFadeOut(0.5f);
    co_await engine::WaitForSeconds(0.5f);
    Call(hooks.ShowHomeButton);
    co_await engine::WaitForSeconds(0.2f);
    Call(hooks.EnableOverViewToolBar);
    currentlySwitching = false;
}

void CameraController::SetViewMode(CameraViewMode mode) {
    // A true result means the world has taken care of the change, and nothing more is done here.
    if (CameraWorld::Current().setViewMode(mode, false)) return;
    // Without a world the controller switches the cameras itself, as the world would.
    IMainCameraController* next = nullptr;
    if (mode == CameraViewMode::ZoomView) next = zoomviewCamera.get();
    else next = overviewCamera.get();
    // Skipped when the camera is already the main one, since SetMainCamera would switch it off and
    // on again.
    if (next != mainCamera) SetMainCamera(next);
}

void CameraController::BlockInput() {
    if (auto st = GamesKit::Zuduze::DedozaZazad::Instance()) st->Deactivate();
    // An earlier timer must go, or it would give the input back too soon: with calls at 0 and 0.6
    // seconds, touch returns at 1.6 and not at 1.0.
    StopCoroutine(kUnblockRoutine);
    StartCoroutine(kUnblockRoutine, UnblockInput());
}

engine::Routine CameraController::UnblockInput() {
    co_await engine::WaitForSeconds(kBlockSeconds);
    // Asked for again after the wait, because the touch object may have gone or been replaced in
    // that second.
    if (auto st = GamesKit::Zuduze::DedozaZazad::Instance()) st->Reactivate();
}

} // namespace Feldra::Runtime::Camera
