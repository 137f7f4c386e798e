// The volume fade routine that the audio manager (master volume) and the players (their source's
// volume) both run under the name "RunFadeVolume". It counts frames at the target frame rate
// rather than measuring time: a fade of 0.5 s at a target of 60 takes 30 steps, however long the
// frames last. The volume follows the quadratic ease-in-out.
#pragma once

#include "framework/presentation/Audio/VolumeFadeParameters.h"

#include "engine/core/Routine.h"

#include <functional>

namespace VumoAudio::internal {

inline constexpr const char* kFadeRoutineName = "RunFadeVolume";

// Frames per second the fade counts with: the target frame rate when set, else 60.
float FadeFramesPerSecond();

engine::Routine RunFadeVolume(VolumeFadeParameters parameters, std::function<void(float)> setVolume,
                              engine::Ref<AudioPlayer> player);

} // namespace VumoAudio::internal
