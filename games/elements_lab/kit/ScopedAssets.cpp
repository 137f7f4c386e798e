// Scoped asset loads through the framework's maps and synchronous loader, behind the key rule.
#include "games/elements_lab/kit/ScopedAssets.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

namespace Zintra::ScopedAssets {

// Loads an asset by its scoped key in steps that each give null on failure: the key's spelling is
// checked, the scoped map turns it into a reference, the loader fetches it, and the result is
// tested against the wanted type.
bool IsSafeKey(std::string_view key) {
    if (key.empty() || key.front() == '/') return false;
    size_t start = 0;
    // The <= gives a trailing slash its empty last part: for "a/" start becomes 2, equal to the
    // size, and the key is refused.
    while (start <= key.size()) {
        size_t end = key.find('/', start);
        if (end == std::string_view::npos) end = key.size();
        const std::string_view part = key.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    for (const char c : key) {
        // Where char is signed, bytes from 0x80 up would be negative and wrongly fall below 0x20.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return false;
    }
    return true;
}

engine::Ref<engine::Object> Load(const std::string& scopedKey, const engine::Type& type) {
    if (!IsSafeKey(scopedKey)) return nullptr;
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedKey);
    if (!reference) return nullptr;
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load(reference, type);
    if (!request) return nullptr;
    auto asset = request->asset();
    return type.IsInstance(asset.get()) ? asset : nullptr;
}

} // namespace Zintra::ScopedAssets
