// The table scene's conductor (PeriodicTableController.h).
#include "games/elements_lab/table/PeriodicTableController.h"

#include "games/elements_lab/kit/ContinuousMusicPlayer.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/table/BlobCamera.h"
#include "games/elements_lab/table/GridComponentsHandler.h"
#include "games/elements_lab/table/PeriodicTableCamera.h"

#include "engine/core/Application.h"

namespace Zintra {

// Joins the table camera to the creature's camera through the arrival event: Start subscribes, an
// arrival on the cell lets the creature's camera in, and a report made while leaving does nothing
// here. The back button passes the leave order to whichever partners exist, so a scene without one
// of them still works.
void PeriodicTableController::Start() {
    engine::Application::SetTargetFrameRate(60);
    if (PeriodicTableCamera) {
        PeriodicTableCamera->OnReachedTarget.Add(this, &PeriodicTableController::OnReachedPeriodicTableCameraTarget);
        subscribed = true;
    }
}

void PeriodicTableController::OnDestroy() {
    // The flag limits the removal to a subscription Start really made; it must run before the
    // references are dropped below.
    if (subscribed && PeriodicTableCamera)
        PeriodicTableCamera->OnReachedTarget.Remove(this, &PeriodicTableController::OnReachedPeriodicTableCameraTarget);
    subscribed = false;
    BlobCamera = nullptr;
    PeriodicTableCamera = nullptr;
    MarkChartPulledDown = nullptr;
}

void PeriodicTableController::OnBackButton() {
    // Set ahead of the leave calls, so the mark already stands when the camera opens the lab.
    SceneSwitch::SkipNextFadeIn() = true;
    if (MarkChartPulledDown) MarkChartPulledDown();
    if (PeriodicTableCamera) PeriodicTableCamera->LeaveScene();
    if (BlobCamera) BlobCamera->LeaveScene();
    if (auto table = GridComponentsHandler::Instance()) table->LeaveScene();
    if (auto music = ContinuousMusicPlayer::Instance()) music->FadeOut();
}

void PeriodicTableController::OnReachedPeriodicTableCameraTarget(bool leavingScene) {
    if (!leavingScene && BlobCamera) BlobCamera->EnterScene();
}

} // namespace Zintra
