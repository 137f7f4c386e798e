// Loading the sound table's sets from the game's bundle, and finding one by name.
#include "games/nature/world/AudioHub.h"

#include "games/nature/world/internal/ScopedContent.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

#include <type_traits>

namespace Feldra::Runtime::Nature {
// Fills the hub's sound fields from the bundle and looks sets up by name. LoadSets visits the
// fields, LoadSet turns each name into a path and reads the text there, and the set reader calls
// back into LoadClip for the clip paths it meets. Find walks the same visit, so it answers with
// whatever the fields hold at that moment.
engine::Ref<engine::AudioClip> AudioHub::LoadClip(std::string_view path) {
    engine::Ref<engine::AudioClip> clip;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(std::string(path)))
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::AudioClip>(reference))
            clip = request->assetAs<engine::AudioClip>();
    if (!clip) engine::Debug::LogWarning("Sound missing: " + std::string(path));
    return clip;
}

engine::Ref<GamesKit::Zuduze::SABase> AudioHub::LoadSet(std::string_view name) {
    std::string text;
    if (!internal::LoadScopedText(SetPath(name), text)) {
        engine::Debug::LogWarning("Sound set missing: " + std::string(name));
        return nullptr;
    }
    // The reader logs why it refuses a set.
    return GamesKit::Zuduze::ReadSoundSetText(
        text, [](std::string_view path) { return LoadClip(path); }, name);
}

std::string AudioHub::SetPath(std::string_view name) { return std::string(kSetFolder) + std::string(name) + ".json"; }

int AudioHub::LoadSets() {
    int loaded = 0;
    VisitSets([&](const char* name, auto& field) {
        using Set = typename std::decay_t<decltype(field)>::element_type;
        // Cleared first, so that a repeated run whose load fails leaves null here and not the
        // earlier set.
        field = nullptr;
        auto set = LoadSet(name);
        if (!set) return;
        // The cast to the field's own type gives null when, say, an effect's name leads to a
        // loop's set.
        field = set.template As<Set>();
        if (!field) {
            engine::Debug::LogWarning(std::string("Sound set of the wrong kind: ") + name);
            return;
        }
        ++loaded;
    });
    return loaded;
}

engine::Ref<GamesKit::Zuduze::SABase> AudioHub::Find(std::string_view name) {
    engine::Ref<GamesKit::Zuduze::SABase> found;
    VisitSets([&](const char* setName, auto& field) {
        // The visit can't stop early, but the names differ, so at most one field matches; an
        // unknown name and a set that failed to load both give null.
        if (name == setName) found = field;
    });
    return found;
}

} // namespace Feldra::Runtime::Nature
