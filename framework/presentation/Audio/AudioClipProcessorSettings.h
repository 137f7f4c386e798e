// AudioClipProcessorSettings: an authored object the sound import tools read; it has no fields
// and no run-time use.
#pragma once

#include "engine/core/ScriptableObject.h"

namespace VumoAudio {

class AudioClipProcessorSettings : public engine::ScriptableObject {};

} // namespace VumoAudio
