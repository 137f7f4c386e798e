// The shared kit's tweens: what the library adds to the program is the message the press-scale
// effect of interface buttons answers by name.
#include "games/kit/tween/RegisterGamesKitTween.h"

#include "games/kit/tween/UIButtonScale.h"

void RegisterGamesKitTween() {
    static const bool once = [] {
        GamesKit::UIButtonScale::RegisterMessages();
        return true;
    }();
    (void)once;
}
