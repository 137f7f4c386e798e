// RenderSettings: the ambient colour, put back between runs.
#include "engine/render/RenderSettings.h"

#include "engine/core/ChangeTracker.h"
#include "engine/io/ProcessState.h"

namespace engine {

namespace {

// Holds one process-wide ambient colour, read and replaced through RenderSettings; a replacement
// also marks a visual change, and a callback registered during static initialisation puts this
// default back.
constexpr Color kDefaultAmbient{0.2f, 0.2f, 0.2f, 1.0f};
Color g_Ambient = kDefaultAmbient;

const bool kRenderSettingsReset =
    ProcessState::Register(ProcessState::Stage::Services, "RenderSettings", [] { g_Ambient = kDefaultAmbient; });

} // namespace

Color RenderSettings::ambientLight() { return g_Ambient; }

void RenderSettings::SetAmbientLight(const Color& c) {
    g_Ambient = c;
    ChangeTracker::MarkVisualChange();
}

} // namespace engine
