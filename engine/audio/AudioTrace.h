// AudioTrace: what the engine's voices give the listener, one record for each sound that starts,
// stops, ends, pauses or resumes, is held or let go by the mixer's pause, is muted or unmuted, or
// fades. Written where the sound is made (AudioSource's plays, AudioVoice's stops, the audio
// engine's frame step), so it shows what the speakers get whatever the output: a device, the
// silent output of a machine without sound, or manual rendering.
//
// A start is written at the frame's look at the voices (after the late updates), with what the
// frame has done to the sound by then (a volume or loop set just after the play; a second play of
// the same voice in the frame is one start), at the frame and time of the play.
//
// Each record carries the frame and game time (Time), the clip's name, whether the source is
// positioned (3-D: a spatial blend above 0) or not (2-D), its object's path from the root
// ("AudioManager/AudioPlayer"), and, as AudioVoice::heard() gives them, the volume after the
// voice's mixer groups and the master volume (0 while muted, paused or held), the pitch after the
// groups, the pan and the loop flag.
//
// A volume that moves is not written every frame. Once the heard volume is kFadeStep or more away
// from the last one written, a "fade" record gives the new volume; while it goes on moving from
// frame to frame nothing more is written, and the first frame it holds still gives a "faded"
// record with where it came to rest (none when that is where the "fade" record left it, as for a
// single step). A positioned sound that moves with its object fades the same way.
//
// Off, every hook costs one branch. Main thread only. Tests read the records in the process; the
// app's --audio-trace writes them as lines to a file (FormatLine, under FileHeader), as they come.
#pragma once

#include "engine/audio/Export.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;
class AudioVoice;

enum class AudioTraceEvent {
    Start,   // played (again from the start when it was playing in an earlier frame)
    Stop,    // stopped, or its source disabled or destroyed, while it played
    End,     // came to its end by itself (or at its scheduled end)
    Pause,   // paused by its source
    Resume,  // unpaused
    Hold,    // held by the mixer's pause (the app's pause or the listener's)
    Release, // let go by it
    Mute,    // its mute flag set
    Unmute,  // cleared
    Fade,    // its volume began to move (the record gives the first new volume)
    Faded,   // its volume came to rest
};
ENGINE_AUDIO_API const char* ToString(AudioTraceEvent event);
ENGINE_AUDIO_API void PrintTo(AudioTraceEvent event, std::ostream* os);

struct AudioTraceRecord {
    int frame = 0;
    double time = 0.0;
    AudioTraceEvent event = AudioTraceEvent::Start;
    std::string clip;
    bool positioned = false;
    std::string path;
    float volume = 0.0f;
    float pitch = 1.0f;
    float pan = 0.0f;
    bool loop = false;
};

class ENGINE_AUDIO_API AudioTrace {
public:
    // How far the heard volume moves before a fade is written.
    static constexpr float kFadeStep = 0.01f;

    // Starts keeping records in the process (Records()). Sounds already playing are not traced.
    static void Start();
    // Starts writing the lines to a new file at `path` as well (not kept in the process); false
    // with the reason in `error` when the file cannot be made.
    static bool StartFile(const std::string& path, std::string& error);
    // Ends the trace, closing its file. The records kept so far stay readable.
    static void Stop();
    static bool IsOn() { return s_On; }

    static const std::vector<AudioTraceRecord>& Records();
    static void ClearRecords();

    // One record as a line of the file, without its newline: tab-separated columns
    // frame, time, event, clip, 2-D|3-D, path, volume, pitch, pan, loop|once.
    static std::string FormatLine(const AudioTraceRecord& record);
    // The comment lines ("# ...") that open the file, each with its newline: what the columns are.
    static const char* FileHeader();

    // Off, nothing kept, no file (tests).
    static void ResetForTesting();

private:
    friend class AudioSource;
    friend class AudioVoice;
    friend class AudioEngine;

    // A voice of `source` has just been played with `clip`.
    static void Started(const AudioVoice& voice, const AudioSource& source, const AudioClip& clip);
    // A voice is stopped, given another clip or destroyed: a traced one that was still playing
    // stopped, one that had ended by itself ended.
    static void Stopped(const AudioVoice& voice);
    // The frame's look at every traced voice: ends, pauses, holds, mutes and fades.
    static void Poll();

    static inline bool s_On = false;
};

} // namespace engine
