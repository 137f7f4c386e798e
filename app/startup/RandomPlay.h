// Random play for headless runs, a developer aid: a child's hands drawn from a seeded generator as
// items of the finger script (TapScript), so they reach the input through the same path as --taps.
// Taps (some lifted in the very frame they came down), drags, long presses and two fingers at
// once follow each other quickly and overlap in time, anywhere on the window. The same seed, window
// and frames give the same hands.
#pragma once

#include "app/Export.h"
#include "app/startup/TapScript.h"

#include <string>
#include <vector>

namespace PipkinApp {

// "SEED" or "SEED@FROM": the generator's seed and the frame the hands start at (0 unless given).
// False, leaving the values as they were, for anything else (both whole numbers, SEED below 2^31,
// FROM at most 10,000,000).
APP_API bool ParseRandomPlay(const std::string& text, long& seed, int& from);

// The hands from frame `from` up to (not including) frame `until`, on a window `width` x `height`
// pixels (origin top left): every finger is down and lifted again before `until`.
APP_API std::vector<ScriptedTouch> RandomPlayTouches(long seed, int from, int until, float width, float height);

} // namespace PipkinApp
