// The audio trace: the traced voices with what was last written of each, the records kept in the
// process, the file the lines go to, and the reset that puts it all back.
#include "engine/audio/AudioTrace.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// A change of the heard volume smaller than this between two frames is no change.
constexpr float kStill = 1e-4f;

// One voice being followed, found again by its address. The pointer owns nothing, and Poll reads
// through it, so the entry has to go before the voice does: Stopped removes it from the voice's
// destructor, and AudioTrace::Stop empties the list because the hooks are skipped while the trace
// is off.
struct Traced {
    const AudioVoice* voice = nullptr;
    std::string clip;
    bool positioned = false;
    std::string path;
    AudioVoice::Heard last; // at the last look
    float written = 0.0f;   // the volume of the last record
    bool fading = false;
    // Played, its start not written yet: it is written at the frame's look, with what the frame
    // has set by then (a caller's volume, a loop), at the frame and time of the play.
    bool pending = false;
    int startFrame = 0;
    double startTime = 0.0;
};

// The records and the file are independent outputs: either, both or neither may be set, and Write
// serves each one that is.
struct TraceState {
    bool keep = false;
    std::FILE* file = nullptr;
    std::vector<AudioTraceRecord> records;
    std::vector<Traced> voices;
};

// Never destroyed: voices may be released during static destruction.
TraceState& T() {
    static auto* state = new TraceState();
    return *state;
}

// Tabs and line breaks in a name would break the line's columns.
std::string Plain(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

// Climbs from the object to its root, gathering names leaf first, then joins them backwards:
// "AudioPlayer", "AudioManager" gives "AudioManager/AudioPlayer". A null object gives an empty
// path.
std::string PathOf(const GameObject* object) {
    std::vector<const std::string*> names;
    for (const Transform* t = object ? object->transformPtr() : nullptr; t; t = t->parentPtr())
        if (const GameObject* o = t->gameObjectPtr()) names.push_back(&o->name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return Plain(std::move(path));
}

// The caller chooses which levels are reported, since an ended voice reads as silent and its last
// look has to stand in. Only a Start takes its frame and time from the play; other events take the
// current ones.
void Write(const Traced& traced, AudioTraceEvent event, const AudioVoice::Heard& heard) {
    TraceState& t = T();
    AudioTraceRecord r;
    const bool start = event == AudioTraceEvent::Start;
    r.frame = start ? traced.startFrame : Time::frameCount();
    r.time = start ? traced.startTime : Time::timeAsDouble();
    r.event = event;
    r.clip = traced.clip;
    r.positioned = traced.positioned;
    r.path = traced.path;
    r.volume = heard.volume;
    r.pitch = heard.pitch;
    r.pan = heard.pan;
    r.loop = heard.loop;
    if (t.file) {
        const std::string line = AudioTrace::FormatLine(r) + "\n";
        std::fputs(line.c_str(), t.file);
        std::fflush(t.file); // the trace of a run that dies is still there up to the end
    }
    // The record is moved away here, so the file's line has to be formatted before this.
    if (t.keep) t.records.push_back(std::move(r));
}

// The iterator is good only until the list next grows or loses an entry.
std::vector<Traced>::iterator Find(const AudioVoice* voice) {
    auto& voices = T().voices;
    return std::find_if(voices.begin(), voices.end(), [&](const Traced& t) { return t.voice == voice; });
}

void CloseFile() {
    TraceState& t = T();
    if (t.file) std::fclose(t.file);
    t.file = nullptr;
}

} // namespace

const char* ToString(AudioTraceEvent event) {
    switch (event) {
    case AudioTraceEvent::Start: return "start";
    case AudioTraceEvent::Stop: return "stop";
    case AudioTraceEvent::End: return "end";
    case AudioTraceEvent::Pause: return "pause";
    case AudioTraceEvent::Resume: return "resume";
    case AudioTraceEvent::Hold: return "hold";
    case AudioTraceEvent::Release: return "release";
    case AudioTraceEvent::Mute: return "mute";
    case AudioTraceEvent::Unmute: return "unmute";
    case AudioTraceEvent::Fade: return "fade";
    case AudioTraceEvent::Faded: return "faded";
    }
    return "?";
}

void PrintTo(AudioTraceEvent event, std::ostream* os) { *os << ToString(event); }

void AudioTrace::Start() {
    T().keep = true;
    s_On = true;
}

// The new file is opened before the old one is closed, so a failure leaves a running trace as it
// was. Only the file is set up here: records are kept as well only if Start is called too.
bool AudioTrace::StartFile(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    CloseFile();
    T().file = file;
    std::fputs(FileHeader(), file);
    std::fflush(file);
    s_On = true;
    return true;
}

// Dropping the voices also drops a start that still waits for its look, so that sound leaves no
// record.
void AudioTrace::Stop() {
    s_On = false;
    T().keep = false;
    T().voices.clear();
    CloseFile();
}

const std::vector<AudioTraceRecord>& AudioTrace::Records() { return T().records; }

void AudioTrace::ClearRecords() { T().records.clear(); }

// Fixed decimals and an explicit sign on the pan: volume 0.5, pitch 1 and pan 0.25 read 0.500,
// 1.000 and +0.25. Clip and path go in as they are, so they must already be free of tabs and line
// breaks, as Write's records are through Plain.
std::string AudioTrace::FormatLine(const AudioTraceRecord& r) {
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%.3f\t%.3f\t%+.2f", r.volume, r.pitch, r.pan);
    char head[48];
    std::snprintf(head, sizeof head, "%d\t%.3f\t", r.frame, r.time);
    return std::string(head) + ToString(r.event) + "\t" + r.clip + "\t" + (r.positioned ? "3-D" : "2-D") + "\t" +
           r.path + "\t" + numbers + "\t" + (r.loop ? "loop" : "once");
}

// The columns named here have to follow FormatLine's order, and the 0.01 in the text is kFadeStep
// written out by hand; change them together.
const char* AudioTrace::FileHeader() {
    return "# What the engine's voices gave the listener: one line for each sound that starts, stops, ends by\n"
           "# itself, pauses, resumes, is held or released by the app's pause, is muted, unmuted or fades.\n"
           "# Columns (tab-separated): frame, game time (s), event, clip, 2-D or 3-D (positioned), the\n"
           "# source's object path, volume (after its mixer groups and the master volume; 0 while muted,\n"
           "# paused or held), pitch (after the groups), pan (-1 left to 1 right), loop or once.\n"
           "# A moving volume is written when it has moved by 0.01 (\"fade\", with the first new volume)\n"
           "# and once it holds still (\"faded\", where it came to rest), not on every frame.\n"
           "# frame\ttime\tevent\tclip\tsource\tpath\tvolume\tpitch\tpan\tloop\n";
}

// Stop leaves the records readable, so they are cleared separately.
void AudioTrace::ResetForTesting() {
    Stop();
    T().records.clear();
}

// A voice that is already traced has its entry overwritten, which is why two plays before one look
// give a single start. The call belongs after the voice has begun to play, so that the levels
// taken here are those of a sounding voice.
void AudioTrace::Started(const AudioVoice& voice, const AudioSource& source, const AudioClip& clip) {
    auto& voices = T().voices;
    auto it = Find(&voice);
    if (it == voices.end()) {
        voices.emplace_back();
        it = std::prev(voices.end());
    }
    Traced& traced = *it;
    traced.voice = &voice;
    traced.clip = Plain(clip.name());
    traced.positioned = source.spatialBlend() > 0.0f;
    traced.path = PathOf(source.gameObjectPtr());
    // These levels stand in for the start and the end if the voice finishes before its first look.
    traced.last = voice.heard();
    traced.written = traced.last.volume;
    traced.fading = false;
    traced.pending = true;
    traced.startFrame = Time::frameCount();
    traced.startTime = Time::timeAsDouble();
}

// Has to run before the voice's state changes and without the mixer lock held: heard() takes that
// lock itself and must still see the voice as started to tell a stop from an end. A voice that is
// not in the list is ignored, so a repeated call writes nothing.
void AudioTrace::Stopped(const AudioVoice& voice) {
    auto it = Find(&voice);
    if (it == T().voices.end()) return;
    const AudioVoice::Heard heard = voice.heard();
    // Taken out of the list first, since erasing destroys the entry that the records below are
    // written from.
    const Traced traced = std::move(*it);
    T().voices.erase(it);
    // A sound played and stopped within one frame still gives its start, then its stop.
    if (traced.pending) Write(traced, AudioTraceEvent::Start, heard.started ? heard : traced.last);
    // An end found here (it came before this frame's look) gives what was heard at the last look.
    if (heard.started) Write(traced, AudioTraceEvent::Stop, heard);
    else Write(traced, AudioTraceEvent::End, traced.last);
}

void AudioTrace::Poll() {
    auto& voices = T().voices;
    for (std::size_t i = 0; i < voices.size();) {
        Traced& traced = voices[i];
        const AudioVoice::Heard now = traced.voice->heard();
        const AudioVoice::Heard was = traced.last;
        if (!now.started) {
            if (traced.pending) Write(traced, AudioTraceEvent::Start, was);
            Write(traced, AudioTraceEvent::End, was);
            // The erase shifts the next voice into this index, so the loop goes on without
            // advancing, and the reference to the entry is dead from here.
            voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        traced.last = now;
        // The first look writes the start alone. A pause or mute set since the play shows only as
        // volume 0 in that record, and becomes the state later looks compare with.
        if (std::exchange(traced.pending, false)) {
            Write(traced, AudioTraceEvent::Start, now);
            traced.written = now.volume;
            ++i;
            continue;
        }
        bool changed = false;
        auto write = [&](AudioTraceEvent event) {
            Write(traced, event, now);
            changed = true;
        };
        // One look may write several of these, all with the same levels.
        if (now.held != was.held) write(now.held ? AudioTraceEvent::Hold : AudioTraceEvent::Release);
        if (now.paused != was.paused) write(now.paused ? AudioTraceEvent::Pause : AudioTraceEvent::Resume);
        if (now.muted != was.muted) write(now.muted ? AudioTraceEvent::Mute : AudioTraceEvent::Unmute);
        if (changed) {
            // The jump in volume belongs to the event just written: a pause taking 0.8 to 0 is not
            // also a fade. A fade under way is dropped without its "faded" record.
            traced.written = now.volume;
            traced.fading = false;
        } else if (traced.fading) {
            // Stillness is judged against the previous look, not the last record. Volumes 1.0,
            // 0.9, 0.8, 0.8 give "fade" at 0.9 and "faded" at 0.8; a single step from 1.0 to 0.5
            // gives only "fade", as 0.5 is already written.
            if (std::abs(now.volume - was.volume) < kStill) {
                traced.fading = false;
                if (std::abs(now.volume - traced.written) >= kStill) {
                    Write(traced, AudioTraceEvent::Faded, now);
                    traced.written = now.volume;
                }
            }
        } else if (std::abs(now.volume - traced.written) >= kFadeStep ||
                   (now.volume == 0.0f) != (traced.written == 0.0f)) {
            // Measuring from the last written volume lets a slow drift add up: from 0.500 at 0.004
            // a frame, the third frame (0.512) writes. Reaching or leaving exact silence counts at
            // any size, so 0.005 to 0 is written too.
            Write(traced, AudioTraceEvent::Fade, now);
            traced.written = now.volume;
            traced.fading = true;
        }
        ++i;
    }
}

} // namespace engine

namespace {
// Initialising this constant is what registers the reset; the lambda only runs when the registry
// calls it.
const bool kAudioTraceReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "engine: audio trace", [] { engine::AudioTrace::ResetForTesting(); });
} // namespace
