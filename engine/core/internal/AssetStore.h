// The shared insides of an asset bundle and of the built-in resources: an opened bundle file,
// the objects already imported from it (so each asset is one object while loaded), lookups by
// path, name or resource path, and the release of objects nobody else holds.
#pragma once

#include "engine/core/AssetImporters.h"
#include "engine/core/Object.h"
#include "engine/io/BundleFile.h"

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Type;

class AssetStore {
public:
    enum class Lookup { PathOrName, ResourcePath };

    explicit AssetStore(std::unique_ptr<BundleFile> file) : m_File(std::move(file)) {}

    const BundleFile* file() const { return m_File.get(); }
    // Loads the first asset at `key` that is an instance of `type`; for a component type, the
    // template's component. Null with `error` set when nothing matches.
    Ref<Object> Load(std::string_view key, const Type& type, Lookup lookup, std::string* error = nullptr);
    // Every asset at the key that is an instance of the type.
    std::vector<Ref<Object>> LoadAll(std::string_view key, const Type& type, Lookup lookup);
    // Drops imported objects that only this store still holds; true when something was dropped.
    bool ReleaseUnused();
    // Forgets every imported object (they live on with their holders), optionally destroying them.
    void Clear(bool destroyObjects);
    // Releases objects of unloaded stores that nothing uses any more; true when one was released.
    static bool ReleaseUnusedOrphans();
    void Forget(const Object* obj);
    bool Contains(std::string_view key, Lookup lookup) const;
    // Starts decoding the asset at `key` on a worker thread when its kind has a decoder and it is
    // neither imported nor being decoded; its import then takes the result. False when there is
    // nothing to start.
    bool Prefetch(std::string_view key, Lookup lookup);

private:
    Ref<Object> Import(const BundleEntry& entry, std::string* error);
    std::vector<const BundleEntry*> Candidates(std::string_view key, Lookup lookup) const;

    std::unique_ptr<BundleFile> m_File;
    std::map<uint32_t, Ref<Object>> m_Imported;
    // Assets being decoded ahead, by entry; a store going away waits for its workers.
    std::map<uint32_t, std::shared_future<std::shared_ptr<const void>>> m_Fetched;
};

} // namespace engine
