// BundleCache: the engine's download cache of asset bundles, one file per version, keyed by the
// bundle's name and its 128-bit hash: temporaryCachePath()/bundles/<name>/<hash>.bundle.
// A version enters only through Store, which checks the file (its whole-file CRC when one is
// given, and that it is a complete, intact bundle) before moving it in atomically, so a bad
// download never replaces a good cached version. Names are encoded so that no name can reach
// outside the cache folder. Safe to use from any thread (it keeps no state of its own).
#pragma once

#include "engine/io/Export.h"

#include "engine/io/Hash128.h"
#include "engine/io/IoResult.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ENGINE_IO_API BundleCache {
public:
    static std::filesystem::path Root();

    // False for the zero hash and for names the cache cannot hold.
    static bool IsVersionCached(std::string_view name, const Hash128& hash);
    // The cached versions of a name, in hash order.
    static std::vector<Hash128> GetCachedVersions(std::string_view name);
    // The Clear calls answer true when the versions asked for are gone afterwards (also when
    // there were none), false when one could not be removed.
    static bool ClearCachedVersion(std::string_view name, const Hash128& hash);
    static bool ClearOtherCachedVersions(std::string_view name, const Hash128& keep);
    static bool ClearAllCachedVersions(std::string_view name);
    static bool ClearCache();

    // Where the version lives (whether cached or not); empty for an unusable name or zero hash.
    static std::filesystem::path PathFor(std::string_view name, const Hash128& hash);

    // Moves a downloaded file into the cache. crc != 0 is checked against the whole file. On
    // success the source is gone from its place; on failure it is left as it was.
    static IoResult Store(std::string_view name, const Hash128& hash, std::uint32_t crc,
                          const std::filesystem::path& sourceFile);
    // The same from bytes in memory.
    static IoResult StoreBytes(std::string_view name, const Hash128& hash, std::uint32_t crc, std::string_view bytes);
};

} // namespace engine
