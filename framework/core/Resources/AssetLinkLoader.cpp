/*
 * Turns a stored link into a loaded asset by trying the mapped location first and the link itself
 * as a resource path second. Exceptions from either step end as a null asset with their text in
 * the error, so callers need no handler for them.
 */
#include "framework/core/Resources/AssetLinkLoader.h"

#include "framework/core/Resources/ResourceMap.h"
#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"

#include "engine/core/Resources.h"

#include <cctype>

namespace VumoCore::Resources {

namespace {
bool IsGuid(const std::string& text) {
    if (text.size() != 32) return false;
    // The cast matters because isxdigit is undefined for negative values, which a plain char can
    // hold. Upper-case digits pass too.
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
} // namespace

engine::Ref<engine::Object> LoadLinkedAsset(const std::string& link, const engine::Type& type, std::string& error) {
    error.clear();
    if (link.empty()) return {};
    try {
        engine::Ref<IResourceReference> ref;
        if (IsGuid(link)) ref = ResourceReference::Create(link);
        else ref = ResourceMap::GetResourceReference(link);
        // A reference is worth loading only if it has a GUID and a place, either bundle or
        // resource path.
        if (ref && !ref->Guid().empty() && (!ref->AssetBundleName().empty() || !ref->ResourcePath().empty())) {
            auto request = ResourceReferenceLoader::Load(ref, type);
            if (request && request->asset()) return request->asset();
            if (request) error = request->error();
        }
        if (auto asset = engine::Resources::Load(link, type)) return asset;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return {};
}

} // namespace VumoCore::Resources
