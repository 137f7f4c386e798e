// GameExit: a game's way back to the shell, once a visit. The project navigator takes the player
// home; a game opened on its own (no navigator) loads the app's first scene instead. The game's
// own clean-up then runs in the same step. A second way out in the same visit does nothing, until
// the game's bridge begins the next visit (or the process state of its services is put back).
#pragma once

#include "hosting/Export.h"

#include <functional>
#include <string>
#include <utility>

namespace PipkinApp::Project {

class HOSTING_API GameExit {
public:
    // `gameName` names the game in the warning of a missing home scene.
    explicit GameExit(std::string gameName) : m_GameName(std::move(gameName)) {}

    void BeginVisit() { m_Left = false; }
    // Asks the shell to take over, then runs `cleanUp`; false when this visit was left already.
    bool Leave(const std::function<void()>& cleanUp);

private:
    std::string m_GameName;
    bool m_Left = false;
};

} // namespace PipkinApp::Project
