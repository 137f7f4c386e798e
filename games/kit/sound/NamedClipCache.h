// NamedClipCache: sound clips by short name ("splash", "voices/name/happy1"), each looked up once.
// A name becomes asset keys by the game's naming (a folder before it, extensions tried in order
// after it: "Audio/splash.aiff", then ".aif", ...); the first key the lookup finds and that is a
// clip is the name's clip. A name that finds nothing is remembered as none and is not looked up
// again until Clear, so a missing sound costs one search, not one per play.
#pragma once

#include "games/kit/sound/Export.h"

#include "games/kit/sound/SABase.h"

#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioClip;
}

namespace GamesKit::Zuduze {

struct GAMES_KIT_SOUND_API ClipNaming {
    std::string folder;                  // put before every name ("Audio/")
    std::vector<std::string> extensions; // tried in order
    // The keys a name stands for, in the order they are tried.
    std::vector<std::string> KeysFor(std::string_view name) const;
};

class GAMES_KIT_SOUND_API NamedClipCache {
public:
    NamedClipCache(ClipNaming naming, ClipLookup lookup);

    // The name's clip (null when none was found), from the cache or looked up and cached.
    engine::Ref<engine::AudioClip> Get(const std::string& name);
    // Looks a name up and caches it when it is not cached yet.
    void Preload(const std::string& name) { (void)Get(name); }
    bool Contains(const std::string& name) const { return m_Clips.count(name) != 0; }
    // The cached clip of a name; null when the name is not cached or cached as none.
    engine::Ref<engine::AudioClip> Cached(const std::string& name) const;
    // Forgets every name (a failed one is looked up again afterwards).
    void Clear() { m_Clips.clear(); }
    size_t size() const { return m_Clips.size(); }
    const ClipNaming& naming() const { return m_Naming; }

    // One lookup of a name by the keys of a naming, without a cache.
    static engine::Ref<engine::AudioClip> Find(const ClipNaming& naming, const ClipLookup& lookup,
                                               std::string_view name);

private:
    ClipNaming m_Naming;
    ClipLookup m_Lookup;
    std::unordered_map<std::string, engine::Ref<engine::AudioClip>> m_Clips;
};

} // namespace GamesKit::Zuduze
