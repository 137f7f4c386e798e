// TuneMaker: turns a `.tune.json` recipe (our own little pieces of music and sounds) into a sound at
// build time: the notes are written as a standard MIDI file and tools/render_tune.sh renders it
// with FluidSynth and a General MIDI soundfont, brought to a common loudness. A recipe:
//
//   { "tempo": 120, "beats": 8,
//     "parts": [ { "program": 10, "channel": 0, "notes": [[72, 0, 0.5, 90], [76, 0.5, 0.5, 90]] } ] }
//
// Each note is [MIDI pitch, start beat, length in beats, velocity]; "program" is the General MIDI
// instrument (0-127), "channel" 9 the drum kit. The sound lasts "beats" beats (a loop's length).
// "format" (optional) is "wav" (the default: 16-bit PCM, for short sounds) or "ogg" (Ogg Vorbis, a
// tenth of the bytes, for music), both mono at the mixer's rate.
#pragma once

#include "tools/content_build/Export.h"

#include <filesystem>
#include <string>

namespace pipkin::content {

struct CONTENT_BUILD_API TuneMaker {
    // A format-0 MIDI file of the recipe; false with `error` when the recipe is not sound.
    static bool WriteMidi(const std::string& recipeText, std::string& midi, double& seconds, std::string& error);
    // The rendered sound's bytes (WAV or Ogg, as the recipe's "format" says) in `sound`.
    static bool Make(const std::string& recipeText, std::string& sound, std::string& error);
};

} // namespace pipkin::content
