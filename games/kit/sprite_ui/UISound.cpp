// The interface toolkit's sound volume: one value for the process, put back with its state.
#include "games/kit/sprite_ui/UISound.h"

#include "engine/io/ProcessState.h"

#include <algorithm>

namespace GamesKit {

namespace {
float g_UISoundVolume = 1.0f;
const bool kUISoundReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services, "ui sound: the volume",
                                                          [] { g_UISoundVolume = 1.0f; });
} // namespace

float UISound::volume() { return g_UISoundVolume; }

void UISound::SetVolume(float volume) { g_UISoundVolume = std::clamp(volume, 0.0f, 1.0f); }

} // namespace GamesKit
