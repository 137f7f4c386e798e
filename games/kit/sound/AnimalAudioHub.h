// AnimalAudioHub: the authored sounds of one animal kind, six one-shot effects the animals play
// through VovadiDudov. Authored as one JSON object of sound sets (SABase.h):
//
//     { "eat": { "clips": ["Audio/Munch.wav"] }, "appear": { "clips": ["Audio/Hop.wav"], "delay": 0.1 } }
//
// Any of "eat", "eatIntense", "eatSniff", "appear", "ambientSounds", "flyOff" may be left out; one
// that cannot be read (or is a loop) is logged and stays empty, and an empty effect plays nothing.
#pragma once

#include "games/kit/sound/Export.h"

#include "games/kit/sound/SABase.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace GamesKit::Zuduze {

class GAMES_KIT_SOUND_API AnimalAudioHub : public engine::ScriptableObject {
public:
    engine::Ref<SAEffect> Eat, EatIntense, EatSniff, Appear, AmbientSounds, FlyOff;
};

// Never null: a hub that is not an object is logged and has no sounds.
GAMES_KIT_SOUND_API engine::Ref<AnimalAudioHub> ReadAnimalAudioHub(const nlohmann::json& json, const ClipLookup& clips,
                                                                   std::string_view what);

} // namespace GamesKit::Zuduze
