// PortraitAppHelper: switches the screen into portrait for a game that plays upright, and back.
// Entering saves the orientation and the four auto-rotation flags, turns the flags off and forces
// portrait; leaving writes the saved flags and orientation back.
//
// One saved state at a time: a second entry without a leave keeps the first state (the one from
// before portrait), and a leave with nothing saved changes nothing and logs a warning, so that a
// game whose load failed before it entered portrait can still run its leave hook safely.
#pragma once

#include "hosting/Export.h"

#include "engine/input/Screen.h"

namespace PipkinApp::Content {

class HOSTING_API PortraitAppHelper {
public:
    static void TransitionIntoPortraitApp();
    static void TransitionOutOfPortraitApp();
    static bool HasSavedState();
    static void ResetForTesting();
};

} // namespace PipkinApp::Content
