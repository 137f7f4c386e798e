// The game's one way back at the end of a visit: every static of the game registered under its
// scope (base/Statics.h) is put back. The camera controller's leave sequence calls it right after
// asking the shell to take over; the terrain library's own map is left to the world root, which
// destroys it when its scene unloads.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Component.h"

namespace Feldra {

class GAMES_NATURE_API GameController : public engine::Component {
public:
    // The log hook's flags, the k-d tree's visit counter, the segments' shared fade property,
    // the binding's map description and its update subscribers, the collision references: each
    // registered beside its static, all put back here.
    static void UnloadStaticObjects();
};

} // namespace Feldra
