// The menu scene's "GameController": the game's clean-up before it is left for the shell.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"

#include <functional>

namespace Tinkra::Scripts {

class GAMES_INVENTIONS_API GameController : public engine::Component {
public:
    // Forgets the carried state (chosen level, page, menu flag) and unloads the scene-wide finger
    // front, so that the next entry starts afresh.
    static void DestroyStaticObjects();
    // Unloads the finger front's scene-wide instance (its object destroyed, its instance
    // forgotten); the floor that owns the finger front fills it in.
    static inline std::function<void()> unloadFingerGestures;
};

} // namespace Tinkra::Scripts
