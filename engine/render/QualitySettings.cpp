// QualitySettings: the shadow settings, put back between runs.
#include "engine/render/QualitySettings.h"

#include "engine/core/ChangeTracker.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Keeps the shadow settings in one process-wide g_Quality that the static getters read and the
// setters write, each setter also marking a visual change. A callback registered during static
// initialisation puts the defaults written here back.
struct Quality {
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution resolution = ShadowResolution::Medium;
    float distance = 40.0f;
};
Quality g_Quality;

const bool kQualityReset =
    ProcessState::Register(ProcessState::Stage::Services, "QualitySettings", [] { g_Quality = Quality{}; });

} // namespace

ShadowQuality QualitySettings::shadows() { return g_Quality.shadows; }

void QualitySettings::SetShadows(ShadowQuality q) {
    g_Quality.shadows = q;
    ChangeTracker::MarkVisualChange();
}

ShadowResolution QualitySettings::shadowResolution() { return g_Quality.resolution; }

void QualitySettings::SetShadowResolution(ShadowResolution r) {
    // shadowMapSize shifts by this value, so it must stay in 0..3: a cast 7 becomes 3, giving 512
    // << 3 = 4096.
    g_Quality.resolution = static_cast<ShadowResolution>(std::clamp(static_cast<int>(r), 0, 3));
    ChangeTracker::MarkVisualChange();
}

int QualitySettings::shadowMapSize() { return 512 << static_cast<int>(g_Quality.resolution); }

float QualitySettings::shadowDistance() { return g_Quality.distance; }

void QualitySettings::SetShadowDistance(float distance) {
    // NaN and infinity become 40; -5 becomes 0.1.
    g_Quality.distance = std::isfinite(distance) ? std::max(0.1f, distance) : 40.0f;
    ChangeTracker::MarkVisualChange();
}

} // namespace engine
