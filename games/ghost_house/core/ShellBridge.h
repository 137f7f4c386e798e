// ShellBridge: the game's one call into the app that hosts it: going back to where the child
// came from. Until a project navigator hosts the game, leaving loads the scene the app started
// with.
#pragma once

namespace Wispen {

struct ShellBridge {
    // Leaves the game for the app's home scene.
    static void NavigateToProject();
    // How many times the game was left in this process (tests and the developer overlay read it).
    static inline int timesLeft = 0;
};

} // namespace Wispen
