// The workshop's start-up settings.
#include "games/inventions/kit/StartupHelpers.h"

#include "games/inventions/base/Statics.h"

#include "engine/core/Application.h"
#include "engine/io/ProcessState.h"

namespace Tinkra::Scripts::Utilities {

namespace {
MoviePlayer::AnalyticsSettings& AnalyticsState() {
    static MoviePlayer::AnalyticsSettings s;
    return s;
}
const bool kAnalyticsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "inventions: engine analytics settings",
                                   [] { AnalyticsState() = MoviePlayer::AnalyticsSettings{}; });
} // namespace

void FPSHelper::SetTargetFPS() { engine::Application::SetTargetFrameRate(kTargetFPS); }

const MoviePlayer::AnalyticsSettings& MoviePlayer::analytics() { return AnalyticsState(); }

void MoviePlayer::DisableEngineAnalytics() {
    auto& s = AnalyticsState();
    s.startsWithApp = false;
    s.deviceStatistics = false;
    s.limitUserTracking = true;
    s.analyticsEnabled = false;
    s.performanceReporting = false;
}

} // namespace Tinkra::Scripts::Utilities
