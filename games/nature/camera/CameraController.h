// CameraController: the one mover between the home screen, the overview and the zoom view. Each
// move is a timed sequence that starts at the end of the frame it was asked in (so a touch handler
// may ask), switches the tools off, hides and shows interface sets, flies the cameras, covers the
// switch of the main camera with the screen fade and sets the world's view mode. The exit sequence
// ends the visit: it hands the app back to the shell and resets the game's statics.
//
// Sequences, in seconds after the end of the asking frame:
//   start     covered at once; fade out over 1; home screen shown at 1.4 after the fade starts
//   play      hide home screen, release touches; 0.42 fly down (1.6 s); 1.24 tool bar; 2.44 home
//             button; 2.54 tool bar enabled
//   exit      tools off, tool bar hidden, touches released, fly up (2.4 s); 1.8 leave
//   zoom in   tools off, tool bar hidden, overview zoom flight; 0.5 fade in (0.2 s); 1.0 zoom view
//             main camera, zoom GUI, zoom camera reset and flown in, fade out (0.5 s); 1.5 done
//   zoom out  tools off, zoom GUI hidden, zoom camera flies up; 0.2 fade in; 0.7 overview main
//             camera, tool bar, overview reset, fade out; 1.2 home button; 1.4 tool bar enabled
// Play and exit each run at most once per visit (a second ask, say a home tap and the back key in
// one frame, is ignored); zoom in and out are ignored while a switch or the exit runs, and exit is
// ignored until the flight down has ended and while a zoom switch runs.
//
// What lies above the camera floor (the tool controller, the GUI controller, the shell) is reached
// through Hooks that the scene fills; an empty hook is skipped.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/camera/CameraWorld.h"
#include "games/nature/camera/IMainCameraController.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace engine {
class Camera;
class RenderTexture;
} // namespace engine

namespace Feldra::Runtime::Camera {

class CameraFade;
class OverViewCameraController;
class ZoomViewCameraController;

class GAMES_NATURE_API CameraController : public engine::Component {
public:
    // The calls the sequences make upward, named after what they do there.
    struct Hooks {
        // GuiController
        std::function<void()> ShowHomeScreen;
        std::function<void()> HideHomeScreen;
        std::function<void()> ShowOverViewToolBar;
        std::function<void()> HideOverViewToolBar;
        std::function<void()> ShowHomeButton;
        std::function<void()> EnableOverViewToolBar;
        std::function<void()> ShowZoomViewGUI;
        std::function<void()> HideZoomViewGUI;
        // ToolController.Disable
        std::function<void()> DisableTools;
        // The shell's NavigateToProject followed by the game's static reset.
        std::function<void()> NavigateToProject;
    };

    // The controller of this visit, set while enabled.
    static constexpr const char* kInstanceName = "camera: the controller";
    static CameraController* Instance();

    engine::Ref<OverViewCameraController> overviewCamera;
    engine::Ref<ZoomViewCameraController> zoomviewCamera;
    // The GUI camera; it carries the CameraFade.
    engine::Ref<engine::Camera> guiCamera;
    // Kept for the scene; not read.
    engine::Ref<engine::RenderTexture> renderTexture;
    IMainCameraController* mainCamera = nullptr;
    // A switch between overview and zoom view is under way.
    bool currentlySwitching = false;
    engine::Ref<CameraFade> camFade;
    Hooks hooks;

    // mainCamera->GetCamera(), or null before the first SetMainCamera.
    engine::Ref<engine::Camera> MainCamera() const;
    engine::Ref<Nature::CullableCamera> MainCullableCamera() const;
    // Takes the previous main camera off screen and puts `camera` on it.
    void SetMainCamera(IMainCameraController* camera);

    // The play sequence (the home screen's play button).
    void SwitchToOverviewFromHome();
    // The exit sequence (the home button).
    void SwitchToHomeFromOverview();
    // The zoom-in sequence toward a map point (the magnifying glass let go).
    void SwitchToZoomView(engine::Vector3 mapPos);
    // The zoom-out sequence (the zoom view's back button).
    void SwtichToOverView();
    // Every touch released and none taken for 1 s (the touch dispatcher off and on again).
    void BlockInput();

    // Play or exit has been asked in this visit.
    bool playStarted() const { return m_PlayStarted; }
    bool exitStarted() const { return m_ExitStarted; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine GameStart();
    engine::Routine Play();
    engine::Routine Exit();
    engine::Routine ZoomIn(engine::Vector3 mapPos);
    engine::Routine ZoomOut();
    engine::Routine UnblockInput();
    // The world's SetViewMode, or the cameras' switch itself when no world is there.
    void SetViewMode(CameraViewMode mode);
    static void Call(const std::function<void()>& hook);
    static void ReleaseAllTouches();

    bool m_PlayStarted = false;
    bool m_PlayRunning = false;
    bool m_ExitStarted = false;
};

} // namespace Feldra::Runtime::Camera
