// The workshop's start-up settings.
#include "games/inventions/kit/StartupHelpers.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "engine/core/Application.h"

namespace Tinkra::Scripts::Utilities {

// Passes the start-up settings on, the frame rate to the engine and the analytics switch to the
// games' shared kit, keeping no state here.
void FPSHelper::SetTargetFPS() { engine::Application::SetTargetFrameRate(kTargetFPS); }

void MoviePlayer::DisableEngineAnalytics() { GamesKit::EngineAnalyticsOff::SwitchOff(); }

} // namespace Tinkra::Scripts::Utilities
