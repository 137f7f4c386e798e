// ShellBridge: where the restaurant meets the app that hosts it. Hosted, the way home asks the
// project navigator for the home menu; opened on its own it loads the app's first scene. The way
// home is asked for once a visit, and only when the navigator can take it: a navigator that is
// busy or not showing a game refuses, and the refusal is the caller's to show.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace Maroki {

struct GAMES_SUSHI_API ShellBridge {
    // Whether the shell would take the player home now (no navigator counts as yes).
    static bool CanLeave();
    // Asks the shell to take over once; once it has, runs `onAccepted` (the game's exit handlers)
    // and puts the game's statics back. False, with nothing run, when refused or when this visit
    // was left already.
    static bool LeaveGame(const std::function<void()>& onAccepted = {});
    // Hands the shell's layer operations and the content description's names to LayerMask.
    static void InstallLayerMap();
    // Makes the object (a picture on a canvas) the shell's corner button in the top left corner,
    // sized by the screen's shorter side (kHomeButtonSize percent of it, kHomeButtonPadding from
    // the edges): a press, not a release, runs `onPress` at once, with the shell's short bounce.
    static constexpr float kHomeButtonSize = 14.0f;
    static constexpr float kHomeButtonPadding = 4.0f;
    static void AddCornerHomeButton(const engine::Ref<engine::GameObject>& button, std::function<void()> onPress);
    // Presses the corner button on the object as a finger would; false when it has none.
    static bool PressCornerButton(const engine::Ref<engine::GameObject>& button);
    // A new visit has begun: the game may be left again.
    static void BeginVisit();
    // The way home was taken in this visit.
    static bool HasLeft() { return s_left; }
    // Ways home taken in this process (tests read it).
    static inline int timesLeft = 0;

private:
    static inline bool s_left = false;
};

} // namespace Maroki
