// NamedClipCache bodies: the keys of a name and the cached lookup.
#include "games/kit/sound/NamedClipCache.h"

#include "engine/audio/AudioClip.h"

namespace GamesKit::Zuduze {

// Get answers from the map where it can and otherwise passes the name to Find, which tries the
// keys built by KeysFor until the lookup returns a clip. Find is static and touches no cache;
// storing the result is left to Get.
std::vector<std::string> ClipNaming::KeysFor(std::string_view name) const {
    std::vector<std::string> keys;
    keys.reserve(extensions.size());
    for (const auto& ext : extensions) keys.push_back(folder + std::string(name) + ext);
    return keys;
}

NamedClipCache::NamedClipCache(ClipNaming naming, ClipLookup lookup)
    : m_Naming(std::move(naming)), m_Lookup(std::move(lookup)) {}

engine::Ref<engine::AudioClip> NamedClipCache::Get(const std::string& name) {
    if (auto it = m_Clips.find(name); it != m_Clips.end()) return it->second;
    auto clip = Find(m_Naming, m_Lookup, name);
    // A null clip is stored too, and that entry is what stops the next Get from searching again.
    m_Clips.emplace(name, clip);
    return clip;
}

engine::Ref<engine::AudioClip> NamedClipCache::Cached(const std::string& name) const {
    auto it = m_Clips.find(name);
    return it != m_Clips.end() ? it->second : nullptr;
}

engine::Ref<engine::AudioClip> NamedClipCache::Find(const ClipNaming& naming, const ClipLookup& lookup,
                                                    std::string_view name) {
    // Calling an empty std::function would throw, so a missing lookup counts as nothing found.
    if (!lookup) return nullptr;
    for (const auto& key : naming.KeysFor(name))
        if (auto clip = lookup(key)) return clip;
    return nullptr;
}

} // namespace GamesKit::Zuduze
