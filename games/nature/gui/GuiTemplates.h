// The templates of the interface's bars and buttons, assembled in code: "OverWorldToolBar",
// "TreeBar", "ZoomInToolBar", "BackButton", "HomeButton", "CameraButton" and "CloseButton", each
// an inactive object tree that the GUI controller copies on first need. Parts are found again by
// their names in every copy (ZoomToolButton, SpruceButton, SelectedIndicator, Marker, Icon ...).
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Feldra::Runtime::Gui {

class GuiController;
class LogoController;
class MagnifyingGlass;
class PlayButton;

// Builds the templates under an inactive holder below the controller and sets its seven
// template fields; the bar's tools sit on the bar's own object, as the bars expect.
GAMES_NATURE_API void BuildGuiTemplates(GuiController& gui);

GAMES_NATURE_API engine::Ref<engine::GameObject> BuildOverWorldToolBar();
GAMES_NATURE_API engine::Ref<engine::GameObject> BuildTreeBar();
GAMES_NATURE_API engine::Ref<engine::GameObject> BuildZoomInToolBar();
GAMES_NATURE_API engine::Ref<engine::GameObject> BuildBackButton();
GAMES_NATURE_API engine::Ref<engine::GameObject> BuildHomeButton();
GAMES_NATURE_API engine::Ref<engine::GameObject> BuildCameraButton();
GAMES_NATURE_API engine::Ref<engine::GameObject> BuildCloseButton();

// The home screen's pieces, for the scene to place under the GUI camera: the play button, built
// inactive as the home screen expects (its showing starts it), faded through its own material;
// the title logo with its two pieces ("LogoWexo", "LogoNature") drawn and faded by its controller.
GAMES_NATURE_API engine::Ref<PlayButton> BuildPlayButton();
GAMES_NATURE_API engine::Ref<LogoController> BuildLogo();

// The zoom tool's lens under the controller (its picture switched off, parked until the zoom
// button starts), its "CenterMagnifier" at the middle of the ring, the glass's own point; sets
// the controller's magnifyingGlass.
GAMES_NATURE_API engine::Ref<MagnifyingGlass> BuildMagnifyingGlass(GuiController& gui);

} // namespace Feldra::Runtime::Gui
