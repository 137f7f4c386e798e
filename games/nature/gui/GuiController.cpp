// The GUI root: the bars and buttons made on first need, the sets of each view shown and hidden,
// and the play, home and back requests passed on to the camera controller (each taken once).
#include "games/nature/gui/GuiController.h"

#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/CameraRotation.h"
#include "games/nature/camera/ScreenShotCameraController.h"
#include "games/nature/gui/LogoController.h"
#include "games/nature/gui/MagnifyingGlass.h"
#include "games/nature/gui/OverViewToolBar.h"
#include "games/nature/gui/PhotoPreview.h"
#include "games/nature/gui/PlayButton.h"
#include "games/nature/gui/SpecialButtons.h"
#include "games/nature/gui/TreeBar.h"
#include "games/nature/gui/ZoomInToolBar.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/tools/ToolSounds.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Feldra::Runtime::Gui {

namespace {

// The keys the controller's own listeners are added under.
constexpr int kPlayKey = 1;
// The home button's release and back listeners share this key, and HideOverViewToolBar removes
// both by it.
constexpr int kHomeKey = 2;

} // namespace

void GuiController::Start() {
    // ShowOverViewToolBar also calls this method, so the guard lets whichever call comes first do
    // the work.
    if (started) return;
    started = true;
    cameraRotation = Camera::CameraRotation::Instance();
}

void GuiController::SetGlobeRotation(bool on) const {
    // The cached pointer is still null if a view is shown before Start has run, so the instance is
    // asked for directly then.
    auto* rotation = cameraRotation ? cameraRotation : Camera::CameraRotation::Instance();
    if (!rotation) return;
    if (on) rotation->Enable();
    else rotation->Disable();
}

// Makes a named, active copy of a template. An empty result means there was no template or the
// copy failed, and callers then leave their control unset, so the next show tries again.
engine::Ref<engine::GameObject> GuiController::Create(const engine::Ref<engine::GameObject>& prefab, const char* name) {
    if (!prefab) {
        engine::Debug::LogError(std::string("[GuiController] no template for ") + name);
        return {};
    }
    auto copy = VumoNavigation::SceneObjectUtil::Instantiate(prefab);
    if (!copy) return {};
    copy->SetName(name);
    copy->SetActive(true);
    return copy;
}

// The play button is not created here; without one the home screen calls do nothing. The listener
// captures this controller and stays on the button until HideHomeScreen removes it by the same
// key.
void GuiController::ShowHomeScreen() {
    if (!playButton) return;
    playButton->Show();
    // A release of the play button asks for the overview; the home screen has no quit action.
    playButton->AddRelease(kPlayKey, [this](Button* b, const TouchRef& t) { OnPlayButton(b, t); });
}

void GuiController::HideHomeScreen() {
    if (!playButton) return;
    playButton->Hide();
    playButton->RemoveRelease(kPlayKey);
}

void GuiController::OnPlayButton(Button*, const TouchRef&) {
    if (m_PlayRequested) return;
    // Set before the camera call, so that a release arriving during the switch is ignored as well.
    // No method clears the flag, so one controller passes on at most one play request.
    m_PlayRequested = true;
    if (auto* cameras = Camera::CameraController::Instance()) cameras->SwitchToOverviewFromHome();
}

void GuiController::ShowOverViewToolBar() {
    // The bar can be asked for before the engine has started this component; a repeated call
    // returns at once.
    Start();
    if (!overViewToolBar) {
        if (auto go = Create(OverWorldToolBarPrefab, "OverWorldToolBar"))
            overViewToolBar = go->GetComponent<OverViewToolBar>();
        if (!overViewToolBar) return;
    }
    overViewToolBar->Show();
}

// Shows the home button and lets the globe turn. A tap and the back key are separate listeners,
// but both end in DoHomeButton, whose flag lets one through. HideOverViewToolBar undoes all of
// this.
void GuiController::ShowHomeButton() {
    if (!homeButton) {
        if (auto go = Create(HomeButtonPrefab, "HomeButton")) homeButton = go->GetComponent<HomeButton>();
        if (!homeButton) return;
    }
    homeButton->Show();
    SetGlobeRotation(true);
    homeButton->AddRelease(kHomeKey, [this](Button* b, const TouchRef& t) { OnHomeButton(b, t); });
    homeButton->AddBack(kHomeKey, [this] { DoHomeButton(); });
}

// Only the home button is enabled here; the tool bar itself is not touched.
void GuiController::EnableOverViewToolBar() {
    if (homeButton) homeButton->Enable();
}

void GuiController::HideOverViewToolBar() {
    if (overViewToolBar) overViewToolBar->Hide();
    if (homeButton) {
        homeButton->Hide();
        homeButton->RemoveRelease(kHomeKey);
        homeButton->RemoveBack(kHomeKey);
    }
    SetGlobeRotation(false);
    // The tree bar belongs to the overview, so it closes too, which also clears currentToolBar.
    if (treeBar) HideTreeBar();
}

// Shows the back button, camera button and zoom bar, creating those not held yet. Each template is
// tested before Create, so a control without one is left out and no error is logged. The bar and
// camera button are kept between visits, while the back button is made anew each time because
// HideZoomViewGUI lets go of it.
void GuiController::ShowZoomViewGUI() {
    if (!backButton) {
        if (BackButtonPrefab) {
            if (auto go = Create(BackButtonPrefab, BackButtonPrefab->name().c_str()))
                backButton = go->GetComponentInChildren<BackButton>(true);
        }
    }
    if (backButton) backButton->Show();
    if (!zoomInToolBar && ZoomInToolBarPrefab) {
        if (auto go = Create(ZoomInToolBarPrefab, ZoomInToolBarPrefab->name().c_str()))
            zoomInToolBar = go->GetComponent<ZoomInToolBar>();
    }
    if (!cameraButton && CameraButtonPrefab) {
        if (auto go = Create(CameraButtonPrefab, CameraButtonPrefab->name().c_str()))
            cameraButton = go->GetComponentInChildren<CameraButton>(true);
    }
    // The camera button shows once the photo camera is in the scene.
    if (cameraButton) {
        if (Camera::ScreenShotCameraController::HasInstance()) cameraButton->Show();
        else cameraButton->Hide();
    }
    if (zoomInToolBar) zoomInToolBar->Show();
    SetGlobeRotation(true);
}

void GuiController::HideZoomViewGUI() {
    if (backButton) {
        backButton->Hide();
        // Hiding the back button destroys it, so the reference is dropped and the next zoom view
        // builds a new one.
        backButton = {};
    }
    if (cameraButton) cameraButton->Hide();
    if (zoomInToolBar) zoomInToolBar->Hide();
    SetGlobeRotation(false);
    // An open photo preview would otherwise stay over the next view.
    HidePhotoPreview();
}

void GuiController::OnHomeButton(Button*, const TouchRef&) { DoHomeButton(); }

void GuiController::DoHomeButton() {
    // A home tap and the back key in one frame ask once: the exit runs once.
    if (m_HomeRequested) return;
    m_HomeRequested = true;
    // The tool in hand is deselected before the camera starts to leave the overview.
    if (auto tools = Nature::ToolController::Instance()) tools->SelectTool(nullptr, true);
    if (auto* cameras = Camera::CameraController::Instance()) cameras->SwitchToHomeFromOverview();
    Nature::ToolSounds::PlayEffect("PressHomeButton");
}

void GuiController::ShowTreeBar() {
    if (!treeBar) {
        if (auto go = Create(TreeBarPrefab, "TreeBar")) treeBar = go->GetComponent<TreeBar>();
        if (!treeBar) return;
    }
    // A plain pointer that owns nothing: treeBar keeps the object alive, and HideTreeBar and
    // CloseCurrentToolBar set it back to null.
    currentToolBar = treeBar.get();
    treeBar->Show();
}

void GuiController::HideTreeBar() {
    if (treeBar) treeBar->Hide();
    currentToolBar = nullptr;
}

void GuiController::ToggleTreeBar() {
    // Whether the bar is open is read from currentToolBar, not from the bar itself. After
    // CloseCurrentToolBar the pointer is null, so the next toggle opens the bar again.
    if (currentToolBar != nullptr && treeBar && currentToolBar == treeBar.get()) HideTreeBar();
    else ShowTreeBar();
}

void GuiController::HidePhotoPreview() {
    if (auto preview = PhotoPreview::Instance()) preview->Hide();
}

void GuiController::EnablePhotoPreview() {
    if (auto preview = PhotoPreview::Instance()) preview->EnableBackground();
}

void GuiController::ShowPhotoPreview() {
    if (auto preview = PhotoPreview::Instance()) preview->Show();
}

void GuiController::CloseCurrentToolBar() {
    // Hides through the ToolBar base, so this needs no knowledge of which bar is open.
    if (currentToolBar) currentToolBar->Hide();
    currentToolBar = nullptr;
}

} // namespace Feldra::Runtime::Gui
