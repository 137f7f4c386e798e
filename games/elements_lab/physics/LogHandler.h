// The elements lab's log hook: the shared one (an empty listener on the engine's log, and the
// app-state text), its flags cleared when the child leaves the game.
#pragma once

#include "games/kit/scene/LogHandler.h"

namespace Zintra {

using LogHandler = GamesKit::LogHandler;

} // namespace Zintra
