// The frame-counted volume fade.
#include "framework/presentation/Audio/internal/RunFadeVolume.h"

#include "framework/presentation/Audio/AudioPlayer.h"

#include "engine/core/Application.h"
#include "framework/core/Easing/Quadratic.h"

#include <algorithm>

namespace VumoAudio::internal {

// Turns a duration into a fixed step per frame, with the frame rate read once when the fade
// starts, then eases the volume until progress reaches 1.
float FadeFramesPerSecond() {
    int target = engine::Application::targetFrameRate();
    return target >= 1 ? static_cast<float>(target) : 60.0f;
}

engine::Routine RunFadeVolume(VolumeFadeParameters parameters, std::function<void(float)> setVolume,
                              engine::Ref<AudioPlayer> player) {
    // A fade of no (or a negative) duration reaches its end at the next frame.
    float step = parameters.Duration > 0.0f ? 1.0f / (FadeFramesPerSecond() * parameters.Duration) : 1.0f;
    float t = 0.0f;
    setVolume(parameters.From);
    co_await engine::NextFrame();
    while (true) {
        // The clamp makes the last t exactly 1, so the fade ends on To even when the steps do not
        // add up evenly.
        t = std::clamp(t + step, 0.0f, 1.0f);
        setVolume(VumoEasing::Quadratic::EaseInOut(parameters.From, parameters.To, t));
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
    // Runs straight after the final volume is set, so FadeOut's stop comes once the sound is at 0.
    if (parameters.Completion) parameters.Completion(player);
}

} // namespace VumoAudio::internal
