// The reader of an animal kind's authored sounds.
#include "games/kit/sound/AnimalAudioHub.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <string>

namespace GamesKit::Zuduze {

// Turns one JSON object into a hub by way of a table that ties each key to the address of the hub
// field it fills. A first pass over the JSON warns of keys outside the table, and a second pass
// over the table reads the sets that are present through ReadSoundSet. A bad entry costs just its
// own sound, since the loop goes on to the next slot.
engine::Ref<AnimalAudioHub> ReadAnimalAudioHub(const nlohmann::json& j, const ClipLookup& clips,
                                               std::string_view what) {
    auto hub = engine::MakeRef<AnimalAudioHub>();
    const std::string name(what);
    if (!j.is_object()) {
        engine::Debug::LogWarning("Animal sounds " + name + " are not an object; the animal is silent");
        return hub;
    }
    const std::pair<const char*, engine::Ref<SAEffect>*> slots[] = {
        {"eat", &hub->Eat},       {"eatIntense", &hub->EatIntense},       {"eatSniff", &hub->EatSniff},
        {"appear", &hub->Appear}, {"ambientSounds", &hub->AmbientSounds}, {"flyOff", &hub->FlyOff},
    };
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const auto& [slot, out] : slots) known |= key == slot;
        if (!known)
            engine::Debug::LogWarning("Animal sounds " + name + ": \"" + key + "\" is not a sound; it is left out");
    }
    for (const auto& [key, out] : slots) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        auto set = ReadSoundSet(*it, clips, name + "." + key);
        auto effect = std::dynamic_pointer_cast<SAEffect>(set.shared());
        // A null set was already logged by ReadSoundSet, so the warning here is kept for a set
        // that was read but is an SALoop.
        if (set && !effect)
            engine::Debug::LogWarning("Animal sounds " + name + ": \"" + key + "\" is a loop; it is left out");
        *out = engine::Ref<SAEffect>(effect);
    }
    return hub;
}

} // namespace GamesKit::Zuduze
