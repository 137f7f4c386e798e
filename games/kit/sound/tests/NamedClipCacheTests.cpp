// Clips by short name over a lookup table: the keys a naming makes, the first key found wins, a
// name that finds nothing is remembered as none until the cache is cleared.
#include "games/kit/sound/NamedClipCache.h"

#include "engine/audio/AudioClip.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace GamesKit::Zuduze {
namespace {

// Keys that find clips and the number of keys tried are checked together here. The cache gets its
// clips through a lookup that reads `table` and appends each key to `asked`. The lookup captures
// the fixture, so clips added after the cache is built are visible to it.
class NamedClips : public engine::testing::EngineFixture {
protected:
    engine::Ref<engine::AudioClip> Add(const std::string& key) {
        const std::vector<float> samples(800, 0.1f);
        return table[key] = engine::AudioClip::Create(key, 1, 8000, samples);
    }
    ClipLookup Lookup() {
        return [this](std::string_view key) -> engine::Ref<engine::AudioClip> {
            asked.emplace_back(key);
            auto it = table.find(std::string(key));
            return it != table.end() ? it->second : nullptr;
        };
    }
    std::map<std::string, engine::Ref<engine::AudioClip>> table;
    std::vector<std::string> asked;
};

TEST_F(NamedClips, TheFirstKeyFoundIsTheClipAndAMissOnceIsRemembered) {
    const ClipNaming naming{"Sounds/", {".aiff", ".aif", ".wav"}};
    EXPECT_EQ(naming.KeysFor("a/b"), (std::vector<std::string>{"Sounds/a/b.aiff", "Sounds/a/b.aif", "Sounds/a/b.wav"}));
    Add("Sounds/both.aif");
    Add("Sounds/both.wav");
    Add("Sounds/late.wav");
    NamedClipCache cache(naming, Lookup());
    // The count of asks shows where the search stopped: "both" has no .aiff, so its second key
    // ends it, while "late" needs all three.
    struct Case {
        const char* name;
        const char* key; // of the clip, or null
        int asks;        // lookups made
    } cases[] = {{"both", "Sounds/both.aif", 2}, {"late", "Sounds/late.wav", 3}, {"none", nullptr, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        EXPECT_EQ(cache.Get(c.name), c.key ? table[c.key] : nullptr);
        EXPECT_EQ(int(asked.size()), c.asks);
        // A remembered miss counts as contained too, so "none" passes here as well.
        EXPECT_TRUE(cache.Contains(c.name));
        asked.clear();
        cache.Preload(c.name);
        EXPECT_EQ(cache.Get(c.name), cache.Cached(c.name));
        EXPECT_TRUE(asked.empty()) << "asked once per name";
    }
    Add("Sounds/none.wav");
    // The clip is in the table now, yet the remembered miss still answers. Only the Clear below
    // makes the cache ask again.
    EXPECT_FALSE(cache.Get("none"));
    cache.Clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.Get("none"), table["Sounds/none.wav"]);
    EXPECT_FALSE(NamedClipCache::Find(naming, ClipLookup(), "both")) << "no lookup finds nothing";
}

} // namespace
} // namespace GamesKit::Zuduze
