#include "menu/modules/internal/AssetLinks.h"

#include "framework/core/Resources/ResourceMap.h"
#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/ScriptableObject.h"

#include <cctype>

namespace PipkinBundle::Menu::internal {

namespace {
bool IsGuid(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
} // namespace

engine::Ref<engine::Object> ResolveLink(const std::string& link, const engine::Type& type) {
    if (link.empty()) return {};
    using namespace VumoCore::Resources;
    std::string error;
    try {
        engine::Ref<IResourceReference> ref;
        if (IsGuid(link)) ref = ResourceReference::Create(link);
        else ref = ResourceMap::GetResourceReference(link);
        if (ref && !ref->Guid().empty() && (!ref->AssetBundleName().empty() || !ref->ResourcePath().empty())) {
            auto request = ResourceReferenceLoader::Load(ref, type);
            if (request && request->asset()) return request->asset();
            if (request) error = request->error();
        }
        if (auto asset = engine::Resources::Load(link, type)) return asset;
    } catch (const std::exception& e) {
        error = e.what();
    }
    engine::Debug::LogWarning("[Menu] Could not load " + type.FullName() + " \"" + link + "\"" +
                              (error.empty() ? std::string() : ": " + error));
    return {};
}

AssetLink AssetLink::Read(const nlohmann::json& j, const char* name) {
    AssetLink out;
    if (!j.is_object()) return out;
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return out;
    if (it->is_string()) {
        out.link = it->get<std::string>();
        return out;
    }
    if (it->is_object()) {
        std::string error;
        out.object = engine::ScriptableObject::FromJson(it->dump(), error);
        if (!out.object) engine::Debug::LogWarning(std::string("[Menu] Could not read \"") + name + "\": " + error);
        out.resolved = true;
        return out;
    }
    throw std::runtime_error(std::string("\"") + name + "\" must be a link or an object");
}

const engine::Ref<engine::Object>& AssetLink::Get(const engine::Type& type) {
    if (!resolved) {
        resolved = true;
        object = ResolveLink(link, type);
    }
    return object;
}

} // namespace PipkinBundle::Menu::internal
