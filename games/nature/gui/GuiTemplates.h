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

} // namespace Feldra::Runtime::Gui
