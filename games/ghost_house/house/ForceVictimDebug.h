// ForceVictimDebug: a developer's choice of victims. Its two buttons step through the victims'
// names: the first picks the victim every spawner brings instead of its own choice, the second
// the one left in the room a chased victim runs out of. Both stay chosen for the process; empty,
// the house chooses. The buttons are drawn on the developer page that holds them (Draw); the
// choices act wherever the component is.
#pragma once

#include "games/ghost_house/Export.h"

#include "engine/core/Component.h"

#include <string>

namespace Wispen {

class GAMES_GHOST_HOUSE_API ForceVictimDebug : public engine::Component {
public:
    static inline std::string currentForceVictim;
    static inline std::string nextForceVictim;

    // The next name of the victims' list after the last chosen one (the first press picks the
    // second name, the last wraps round to the first); false, with nothing chosen, while the
    // victims' metadata cannot be loaded.
    bool PressCurrentVictim();
    bool PressNextVictim();
    // The two buttons, side by side, each a tenth of the screen wide and high, labelled with the
    // choice; nothing while the metadata cannot be loaded. Dear ImGui calls of a page's body.
    void Draw();

private:
    bool Step(int& index, std::string& choice);
    int currentVictimIndex = 0;
    int nextVictimIndex = 0;
};

} // namespace Wispen
