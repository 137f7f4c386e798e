// AudioMixerLoader: builds an AudioMixer in the engine's mixer (AudioEngine.h) from its authored
// description, the asset kind "mixer". A description is a JSON object:
//
//   {
//     "groups": [
//       { "path": "Master", "volume": 0 },
//       { "path": "Master/Music", "volume": -6, "lowpass": 22000, "reverb": -10000 },
//       { "path": "Master/Music/Radio", "pitch": 1, "highpass": 10 }
//     ],
//     "exposed": [
//       { "name": "lowpassfreq", "group": "Master/Music", "property": "lowpass" },
//       { "name": "MusicVolume", "group": "Master/Music", "property": "volume" },
//       { "name": "reverb", "group": "Master/Music", "property": "reverb" },
//       { "name": "Crowd", "value": 0 }
//     ],
//     "output": { "mixer": "Assets/Audio/Main.mixer", "group": "Master/Games" }
//   }
//
// - "groups" (optional): each group by its path from "Master"; a group's parent comes before it.
//   The entry "Master" sets the master group. Settings, all optional: "volume" in decibels
//   (-80..20, default 0), "pitch" (0..10, default 1), "lowpass" and "highpass" cut-offs in hertz
//   (default off: 22000 and 10), "reverb" level in millibels (-10000..2000, default off: -10000).
// - "exposed" (optional): parameters scripts set by name (AudioMixer::SetFloat). One drives a
//   group's "volume", "pitch", "lowpass", "highpass" or "reverb"; one with a "value" only stores it.
// - "output" (optional): the group of another mixer asset (by asset path, loaded as a dependency)
//   that this mixer's master sends to; without it the master feeds the listener.
//
// A description that cannot be built as written (bad JSON, an unknown parent or property, a
// repeated path or name) is refused with a reason; nothing is half-built.
#pragma once

#include "engine/audio/Export.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/AssetImporters.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ENGINE_AUDIO_API AudioMixerLoader {
public:
    // Null with `error` set when the description is refused. `loadDependency` finds the mixer
    // named by "output"; without it a description with "output" is refused.
    static Ref<AudioMixer> FromJson(
        std::string_view json, std::string name, std::string& error,
        const std::function<Ref<Object>(std::string_view path, const Type& type)>& loadDependency = {});
    // The importer of the asset kind "mixer" (registered by AudioMixer.cpp, so that it is linked
    // wherever mixers are used); the mixer is named after the asset's file.
    static Ref<Object> Import(const std::vector<std::uint8_t>& bytes, AssetImportContext& context);
};

} // namespace engine
