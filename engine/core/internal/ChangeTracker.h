// Counts changes that can alter what is on screen, so the renderer can skip frames where
// nothing visible moved.
#pragma once

#include "engine/core/ChangeTracker.h"
