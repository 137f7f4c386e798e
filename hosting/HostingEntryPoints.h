// The hosting layer's load-phase entry points, registered with the engine in the order start-up
// relies on: before the first scene, the supported platforms and environments, the project scenes and the games'
// placeholder scenes are made known and the games are registered with the content downloader; after the first scene,
// the app's console group, the project navigator with the shell's default engine settings, and the downloader's own
// console group.
#pragma once

#include "hosting/Export.h"

namespace PipkinApp::Hosting {

HOSTING_API void RegisterEntryPoints();

// Forgets every singleton, default, hook and cache of the hosting layer (tests of this layer and
// the ones above).
HOSTING_API void ResetForTesting();

} // namespace PipkinApp::Hosting
