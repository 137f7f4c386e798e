// AudioListener: the ears of the scene. Positioned sources (AudioSource.h) are heard by their
// distance and direction from the listener's transform: its position, its right (+x) and its
// forward (+z). One listener is heard: the first enabled of those active now; enabling a second
// one logs a warning. With no listener, positioned sources are heard at full gain from straight
// ahead, as 2D sound.
//
// The static volume and pause act on the whole mix, whether or not a listener exists.
// Leans on AudioEngine for the mixer.
#pragma once

#include "engine/audio/Export.h"

#include "engine/core/Component.h"

namespace engine {

class ENGINE_AUDIO_API AudioListener : public Component {
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) : Component(other) {}
    ~AudioListener() override;

    // The master volume of everything heard, 0 (silent) to 1 (full).
    static float volume();
    static void SetVolume(float volume);
    // Holds every sound where it is, as the app's pause does (sources report not playing),
    // until cleared.
    static bool pause();
    static void SetPause(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
