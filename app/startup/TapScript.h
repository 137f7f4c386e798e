// A scripted finger for headless runs: "F:X,Y" taps at window pixel X,Y (origin top left) on
// frame F, "F:X,Y/H" holds it H frames, "F:X,Y>X2,Y2/H" puts it down at X,Y on frame F, slides it
// in a straight line to X2,Y2 over H frames and lifts it there; "F:X,Y>X2,Y2>X3,Y3/H" bends it: the
// finger slides through every point in turn at one speed, lifting at the last (a drag over or under
// something a straight line would cross). Items are separated by ';'.
// "F:@TAG>X2,Y2/H" drags from wherever the object tagged TAG shows on screen at frame F (the middle
// of the figure it draws, as the camera that draws it sees it: the main camera, or the interface's
// own camera for a button drawn over the world), and "F:X,Y>@TAG/H" or "F:@TAG>@TAG2/H" to where
// one shows then, so that a long run whose objects wander off their first places still meets them;
// only a drag's first and last points may be tags.
// "F:back" presses the device's back key on frame F (down then, up on the next frame).
// "F:pause/H" sends the app to the background on frame F and brings it back H frames later (the
// pause and resume a device gives). "F:pref:KEY=N" stores the integer preference KEY as N on frame
// F, as a settings page outside the app would while it is away (an erase the parents asked for).
#pragma once

#include "app/Export.h"

#include <string>
#include <utility>
#include <vector>

namespace PipkinApp {

struct ScriptedTouch {
    int frame = 0;
    float x = 0, y = 0;
    float toX = 0, toY = 0; // where the finger lifts; the start for a tap or a hold
    int held = 2;           // frames the finger stays down
    bool drag = false;
    std::string fromTag;  // when set, x and y are found on frame F from the object of this tag
    std::string toTag;    // when set, toX and toY are found on frame F from the object of this tag
    bool backKey = false; // the back key, not a finger: down on frame F, up on the next
    std::vector<std::pair<float, float>> via = {}; // a bent drag's points between its start and its end
    bool pause = false;                            // the app to the background on frame F, back on frame F + held
    std::string prefKey = {};                      // when set, not a finger: the preference stored on frame F
    int prefValue = 0;
};

// Reads the whole script into `out`; on anything malformed leaves `out` empty, fills `error` with
// what was wrong and answers false.
APP_API bool ParseTouchScript(const std::string& text, std::vector<ScriptedTouch>& out, std::string& error);

// One finger event of a script at a frame.
struct ScriptedTouchEvent {
    enum class Phase { Down, Move, Up } phase;
    float x, y;
};

// What `touch` does at `frame` (top-left pixels), in order; empty when nothing happens then (and
// always for a key, a pause or a preference, which put no finger down).
APP_API std::vector<ScriptedTouchEvent> ScriptedTouchEventsAt(const ScriptedTouch& touch, int frame);

// For a touch that starts or ends at a tagged object: sets that end to the window pixel (origin top
// left, window `height` pixels high) where the middle of the object's first renderer that draws
// something (its own position when it draws nothing) shows: through the main camera when it draws
// that renderer's layer and has it in view, else through the front-most screen camera that does
// (the main camera, or the front-most that draws the layer, when none has it in view). False, leaving the
// touch as it was, when an end's tag has no active object or no camera is there.
APP_API bool FindTaggedEnds(ScriptedTouch& touch, float height);

} // namespace PipkinApp
