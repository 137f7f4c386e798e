// Resolution of asset links: GUID or asset path through the resource map and loader, else a
// built-in resource path.
#include "framework/presentation/MeshAnimation/internal/AssetLink.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace MeshAnimationInternal {

engine::Ref<engine::Object> ResolveAssetLink(const std::string& reference, const engine::Type& type) {
    std::string error;
    auto asset = VumoCore::Resources::LoadLinkedAsset(reference, type, error);
    if (!asset && !reference.empty())
        engine::Debug::LogError("[MeshAnimation] Could not load " + type.FullName() + " \"" + reference + "\"" +
                                (error.empty() ? std::string() : ": " + error));
    return asset;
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
