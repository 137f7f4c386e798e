// AudioSessionUtil: the audio-session calls of platforms that have one. On this platform they
// have no effect; the services manager still calls ConfigureAudioSession once at start-up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace VumoAudio {

enum class AudioSessionRecordPermission { Unknown = 0, Yes = 1, No = 2 };

class AudioSessionUtil : public engine::Component {
public:
    static void ConfigureAudioSession() {}
    static void ConfigureAudioSessionImmediately() {}
    static void BeginMicrophoneRecording() {}
    static void EndMicrophoneRecording() {}
    static AudioSessionRecordPermission HasMicrophoneAccess() { return AudioSessionRecordPermission::Unknown; }
    // Waits two frames and ends.
    static engine::Routine ConfigureAudioSessionAtEndOfFrame();
};

} // namespace VumoAudio
