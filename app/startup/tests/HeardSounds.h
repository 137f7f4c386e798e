// What the hosted tests hear: the engine's audio trace (engine/audio/AudioTrace.h) read in the
// process. A case starts the trace before it enters a game, then asks whether a clip was heard:
// started, faded or resumed at a volume above 0 after the mixer's groups and the master volume.
#pragma once

#include "engine/audio/AudioTrace.h"

#include <regex>
#include <set>
#include <string>

namespace pipkin_test {

// True when a clip whose whole name matches `clip` (a regular expression) was heard above 0 since
// the trace started.
inline bool Heard(const std::string& clip) {
    const std::regex name(clip);
    for (const engine::AudioTraceRecord& r : engine::AudioTrace::Records())
        if (r.volume > 0.0f && std::regex_match(r.clip, name)) return true;
    return false;
}

// Every clip heard above 0, for a failure's message.
inline std::string HeardClips() {
    std::set<std::string> names;
    for (const engine::AudioTraceRecord& r : engine::AudioTrace::Records())
        if (r.volume > 0.0f) names.insert(r.clip);
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : ", ") + n;
    return all.empty() ? "nothing" : all;
}

} // namespace pipkin_test
