// The shared toolkit's front door: its parts are plain classes the games make themselves; what it
// adds to the program is the messages the interface toolkit's widgets answer by name and the touch
// and audio library's component types by name, and the 2-D physics components.
#include "games/kit/RegisterGamesKit.h"

#include "games/kit/RegisterZuduze.h"
#include "games/kit/UIButtonMessage.h"
#include "games/kit/UIButtonScale.h"
#include "games/kit/UICheckbox.h"
#include "games/kit/UIDraggablePanel.h"
#include "games/kit/UIWidget.h"
#include "games/kit/physics2d/RegisterPhysics2D.h"

void RegisterGamesKit() {
    static const bool once = [] {
        GamesKit::UIWidget::RegisterMessages();
        GamesKit::UIDraggablePanel::RegisterMessages();
        GamesKit::UICheckbox::RegisterMessages();
        GamesKit::UIButtonScale::RegisterMessages();
        GamesKit::UIButtonMessage::RegisterMessages();
        GamesKit::Zuduze::RegisterZuduzeTypes();
        GamesKit::RegisterPhysics2D();
        return true;
    }();
    (void)once;
}
