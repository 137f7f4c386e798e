// Loading the sound table's sets from the game's bundle, and finding one by name.
#include "games/nature/world/AudioHub.h"

#include "games/nature/world/internal/ScopedContent.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

#include <type_traits>

namespace Feldra::Runtime::Nature {
namespace {

engine::Ref<engine::AudioClip> LoadHubClip(std::string_view path) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(std::string(path));
    if (!reference) return nullptr;
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::AudioClip>(reference);
    return request ? request->assetAs<engine::AudioClip>() : nullptr;
}

} // namespace

std::string AudioHub::SetPath(std::string_view name) { return std::string(kSetFolder) + std::string(name) + ".json"; }

int AudioHub::LoadSets() {
    int loaded = 0;
    VisitSets([&](const char* name, auto& field) {
        using Set = typename std::decay_t<decltype(field)>::element_type;
        field = nullptr;
        std::string text;
        if (!internal::LoadScopedText(SetPath(name), text)) {
            engine::Debug::LogWarning(std::string("Sound set missing: ") + name);
            return;
        }
        auto set = GamesKit::Zuduze::ReadSoundSetText(text, LoadHubClip, name);
        if (!set) return; // the reader logged why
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
        if (name == setName) found = field;
    });
    return found;
}

} // namespace Feldra::Runtime::Nature
