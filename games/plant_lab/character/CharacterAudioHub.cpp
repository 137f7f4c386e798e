// The plant voices' hub: its sets by the plant's name.
#include "games/plant_lab/character/CharacterAudioHub.h"

#include "games/plant_lab/base/Statics.h"

#include "engine/core/GameObject.h"
#include "engine/io/ProcessState.h"

#include <map>

namespace Gruvio {

namespace {

// The map is made on the first call and never deleted, so it outlives the destruction of the
// program's other statics and the reset callback can't meet a dead map.
std::map<PlantTypeID, engine::Ref<CharacterAudioHub>>& CharacterAudioHubsByType() {
    static auto* hubs = new std::map<PlantTypeID, engine::Ref<CharacterAudioHub>>();
    return *hubs;
}

// Set during static initialisation only for its side effect of registering the callback. A reset
// empties the map and drops its hub references, so the next ForPlant builds afresh.
const bool kCharacterAudioHubsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "plants: the voice hubs",
                                   [] { CharacterAudioHubsByType().clear(); });

} // namespace

int CharacterAudioHub::LoadVoices(const std::string& plantName) {
    int loaded = 0;
    VisitVoices([&](const char* field, engine::Ref<SAEffect>& set) {
        const std::string name = plantName + "_" + field;
        // Each visit overwrites the field, so a second call under another name leaves no voice of
        // the first.
        set = HasSoundSet(name) ? LoadSoundEffect(name) : nullptr;
        loaded += set ? 1 : 0;
    });
    return loaded;
}

engine::Ref<CharacterAudioHub> CharacterAudioHub::Create(const std::string& plantName) {
    auto host = engine::GameObject::Create(plantName + "AudioHub");
    host->SetActive(false);
    auto hub = host->AddComponent<CharacterAudioHub>();
    hub->LoadVoices(plantName);
    return hub;
}

engine::Ref<CharacterAudioHub> CharacterAudioHub::ForPlant(PlantTypeID type) {
    auto& hubs = CharacterAudioHubsByType();
    // A null entry doesn't count as a hit, so a plant without voices is looked up again at each
    // call.
    if (auto it = hubs.find(type); it != hubs.end() && it->second) return it->second;
    auto hub = Create(std::string(ToString(type)));
    int voices = 0;
    hub->VisitVoices([&](const char*, engine::Ref<SAEffect>& set) { voices += set ? 1 : 0; });
    if (voices == 0) return hubs[type] = nullptr;
    return hubs[type] = hub;
}

} // namespace Gruvio
