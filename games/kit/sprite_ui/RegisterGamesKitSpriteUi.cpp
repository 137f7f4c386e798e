// The shared kit's sprite-atlas interface toolkit: its parts are plain classes the games make
// themselves; what it adds to the program is the messages the toolkit's widgets answer by name.
#include "games/kit/sprite_ui/RegisterGamesKitSpriteUi.h"

#include "games/kit/sprite_ui/UIButtonMessage.h"
#include "games/kit/sprite_ui/UICheckbox.h"
#include "games/kit/sprite_ui/UIDraggablePanel.h"
#include "games/kit/sprite_ui/UIWidget.h"

void RegisterGamesKitSpriteUi() {
    static const bool once = [] {
        GamesKit::UIWidget::RegisterMessages();
        GamesKit::UIDraggablePanel::RegisterMessages();
        GamesKit::UICheckbox::RegisterMessages();
        GamesKit::UIButtonMessage::RegisterMessages();
        return true;
    }();
    (void)once;
}
