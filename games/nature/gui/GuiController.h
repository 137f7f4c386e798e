// The interface's root and single instance: it holds the GUI camera and the templates of the bars
// and buttons, creates each of them under the scene's root on first need, and shows and hides
// the set of controls of each view (home screen, overview, zoom view) when the camera controller
// asks. Play, home and exit requests are taken once each: a second one (a home tap and the back
// key in the same frame) is ignored.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/Zuduze.h"
#include "games/nature/gui/GuiHooks.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Feldra::Runtime::Camera {
class CameraRotation;
}

namespace Feldra::Runtime::Gui {

class Button;
class BackButton;
class HomeButton;
class CameraButton;
class OverViewToolBar;
class ZoomInToolBar;
class TreeBar;
class ToolBar;
class PlayButton;
class LogoController;
class MagnifyingGlass;
class ZoomToolButton;

class GAMES_NATURE_API GuiController : public External::Zuduze::SingleBehaviour<GuiController> {
public:
    engine::Ref<engine::GameObject> OverWorldToolBarPrefab;
    engine::Ref<engine::GameObject> ZoomInToolBarPrefab;
    engine::Ref<engine::GameObject> TreeBarPrefab;
    engine::Ref<engine::GameObject> CloseButtonPrefab;
    engine::Ref<engine::GameObject> BackButtonPrefab;
    engine::Ref<engine::GameObject> CameraButtonPrefab;
    engine::Ref<engine::GameObject> HomeButtonPrefab;
    engine::Ref<engine::Camera> GuiCamera;

    engine::Ref<OverViewToolBar> overViewToolBar;
    engine::Ref<ZoomInToolBar> zoomInToolBar;
    engine::Ref<TreeBar> treeBar;
    engine::Ref<BackButton> backButton;
    engine::Ref<HomeButton> homeButton;
    Camera::CameraRotation* cameraRotation = nullptr;
    // The zoom tool's lens, and the overview bar's zoom button it lives in (no operation reads it).
    engine::Ref<MagnifyingGlass> magnifyingGlass;
    engine::Ref<class ZoomToolButton> ZoomToolButton;
    engine::Ref<CameraButton> cameraButton;
    bool started = false;
    ToolBar* currentToolBar = nullptr;
    engine::Ref<PlayButton> playButton;
    engine::Ref<LogoController> Logo;

    engine::AnimationCurve buttonIntroCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve buttonOutroCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float buttonIntroDuration = 0.3f;
    float buttonOutroDuration = 0.2f;
    engine::AnimationCurve buttonsAppearanceCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve buttonsDisappearanceCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float buttonsAppearanceDuration = 0.05f;
    float buttonsDisappearanceDuration = 0.03f;

    // What the interface asks of the parts the scene hands in.
    GuiHooks hooks;

    void Start() override;

    void ShowHomeScreen();
    void HideHomeScreen();
    void OnPlayButton(Button* button, const TouchRef& touch);
    void ShowOverViewToolBar();
    void ShowHomeButton();
    void EnableOverViewToolBar();
    void HideOverViewToolBar();
    void ShowZoomViewGUI();
    void HideZoomViewGUI();
    void HidePhotoPreview();
    // The photo preview's backdrop switched on at the moment of capture, and the print shown.
    void EnablePhotoPreview();
    void ShowPhotoPreview();
    void OnHomeButton(Button* button, const TouchRef& touch);
    void DoHomeButton();
    void ShowTreeBar();
    void HideTreeBar();
    void ToggleTreeBar();
    void CloseCurrentToolBar();

    // Whether play or home has been asked already in this visit.
    bool playRequested() const { return m_PlayRequested; }
    bool homeRequested() const { return m_HomeRequested; }

private:
    engine::Ref<engine::GameObject> Create(const engine::Ref<engine::GameObject>& prefab, const char* name);
    void SetGlobeRotation(bool on) const;
    bool m_PlayRequested = false;
    bool m_HomeRequested = false;
};

} // namespace Feldra::Runtime::Gui
