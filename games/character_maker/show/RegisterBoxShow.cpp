/*
 * Gathers the box show's four registration calls behind one function, so a caller gets them
 * together and in one fixed order.
 */
#include "games/character_maker/show/RegisterBoxShow.h"

#include "games/character_maker/show/AnimateBox.h"
#include "games/character_maker/show/BoxShaders.h"
#include "games/character_maker/show/ChangeBackgroundPattern.h"
#include "games/character_maker/show/FadeIn.h"

namespace Dolbo {

void RegisterBoxShow() {
    RegisterAnimateBox();
    RegisterFades();
    RegisterChangeBackgroundPattern();
    RegisterBoxShaders();
}

} // namespace Dolbo
