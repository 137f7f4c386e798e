// Resolution of asset links: GUID or asset path through the resource map and loader, else a
// built-in resource path.
#include "framework/presentation/MeshAnimation/internal/AssetLink.h"

#include "framework/core/Resources/ResourceMap.h"
#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace MeshAnimationInternal {

namespace {
bool IsGuid(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
} // namespace

engine::Ref<engine::Object> ResolveAssetLink(const std::string& reference, const engine::Type& type) {
    if (reference.empty()) return {};
    using namespace VumoCore::Resources;
    std::string error;
    try {
        engine::Ref<IResourceReference> ref;
        if (IsGuid(reference)) ref = ResourceReference::Create(reference);
        else ref = ResourceMap::GetResourceReference(reference);
        if (ref && !ref->Guid().empty() && (!ref->AssetBundleName().empty() || !ref->ResourcePath().empty())) {
            auto request = ResourceReferenceLoader::Load(ref, type);
            if (request && request->asset()) return request->asset();
            if (request) error = request->error();
        }
        // A link may also name a built-in resource by its resource path.
        if (auto asset = engine::Resources::Load(reference, type)) return asset;
    } catch (const std::exception& e) {
        error = e.what();
    }
    engine::Debug::LogError("[MeshAnimation] Could not load " + type.FullName() + " \"" + reference + "\"" +
                            (error.empty() ? std::string() : ": " + error));
    return {};
}

std::string AssetLinkText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_object()) {
        if (auto it = value.find("guid"); it != value.end() && it->is_string()) return it->get<std::string>();
        if (auto it = value.find("path"); it != value.end() && it->is_string()) return it->get<std::string>();
        return {};
    }
    if (value.is_null()) return {};
    throw std::runtime_error("an asset link must be a string, an object with \"guid\" or \"path\", or null");
}

std::vector<std::string> AssetLinkTexts(const nlohmann::json& object, const char* name) {
    std::vector<std::string> out;
    for (const auto& v : VumoCore::internal::ArrayField(object, name)) out.push_back(AssetLinkText(v));
    return out;
}

} // namespace MeshAnimationInternal
