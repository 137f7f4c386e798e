// AudioEngine: the process-wide audio engine. It owns the one Mixer that every AudioSource,
// AudioListener and AudioMixer asset plays through and ties it to the frame loop and the app:
//
//   - The mixer is made and its output opened on first use: the SDL audio device, or, when there
//     is none (no sound card, SDL_AUDIODRIVER=dummy in CI), the silent output that keeps time in
//     real time. Tests switch to manual render mode, where sound advances only by Render().
//   - Each frame, after the late updates and the frame's destruction, every playing 3D source
//     gets its distance gain and pan from the listener (AudioSource.h); finished one-shot voices
//     are freed (never while the mixer is held, when every voice reports not playing), and the
//     audio trace, when it runs, looks at every voice it follows (AudioTrace.h).
//   - The app's pause (Engine::Pause) holds the mixer, and so does AudioListener::SetPause(true).
//     While it is held nothing advances, not even the audio clock (AudioSettings::dspTime), and
//     sources report not playing. The mixer is held only after every component has had
//     OnApplicationPause(true), and let go before any component has OnApplicationPause(false):
//     in both calls a component sees its sounds still playing, so a resume handler never takes a
//     sound halted by the pause for a finished one.
//   - Quit (Engine::Quit) closes the output once the scenes are destroyed.
//
// Main thread only. Leans on the Mixer (Mixer.h) and the engine core's frame and lifecycle hooks.
#pragma once

#include "engine/audio/Export.h"

#include "engine/audio/Mixer.h"

#include <vector>

namespace engine {

class AudioListener;
class AudioSource;

class ENGINE_AUDIO_API AudioEngine {
public:
    // The mixer, opening its output when none is open (except in manual render mode or while
    // the app quits).
    static Mixer& mixer();
    // Manual when no output runs (manual render mode, before first use, after quit).
    static Mixer::OutputMode Output();

    // Manual render mode closes the output; sound then advances only by Render() (tests).
    static void SetManualRender(bool manual);
    static bool manualRender();
    // Manual render mode only: the next `frames` frames of interleaved stereo. Empty (and an
    // error logged) while an output runs, which would otherwise lose the blocks it takes.
    static std::vector<float> Render(int frames);

    // The mixer is held by the app's pause or the listener's pause.
    static bool IsPaused();

    // Back to a fresh state: master volume 1, no listener pause, the app's pause as the
    // application reports it. The render mode is kept.
    static void ResetForTesting();

private:
    friend class AudioSource;
    friend class AudioListener;

    // The per-frame step: positions of 3D sources, finished one-shots.
    static void OnFrame();
    static void AddSource(AudioSource* source);
    static void RemoveSource(AudioSource* source);
    static void AddListener(AudioListener* listener);
    static void RemoveListener(AudioListener* listener);
    // The listener that is heard: the first enabled one still active; null when there is none.
    static AudioListener* CurrentListener();
    static void SetMasterVolume(float volume);
    static float MasterVolume();
    static void SetListenerPause(bool paused);
    static bool ListenerPause();
};

} // namespace engine
