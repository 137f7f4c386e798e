/*
 * Reads a field that names another asset and fetches that asset at most once. Read stores a link
 * text or builds an inline object, and Get resolves the text on first use and keeps the result.
 */
#include "menu/modules/internal/AssetLinks.h"

#include "framework/core/Resources/AssetLinkLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/ScriptableObject.h"

#include <cctype>

namespace PipkinBundle::Menu::internal {

engine::Ref<engine::Object> ResolveLink(const std::string& link, const engine::Type& type) {
    std::string error;
    auto asset = VumoCore::Resources::LoadLinkedAsset(link, type, error);
    if (!asset && !link.empty())
        engine::Debug::LogWarning("[Menu] Could not load " + type.FullName() + " \"" + link + "\"" +
                                  (error.empty() ? std::string() : ": " + error));
    return asset;
}

AssetLink AssetLink::Read(const nlohmann::json& j, const char* name) {
    AssetLink out;
    if (!j.is_object()) return out;
    auto it = j.find(name);
    // An absent or null field gives an empty link, not an error.
    if (it == j.end() || it->is_null()) return out;
    if (it->is_string()) {
        out.link = it->get<std::string>();
        return out;
    }
    if (it->is_object()) {
        std::string error;
        out.object = engine::ScriptableObject::FromJson(it->dump(), error);
        if (!out.object) engine::Debug::LogWarning(std::string("[Menu] Could not read \"") + name + "\": " + error);
        // Set even when the inline object failed, so Get returns null without a load attempt.
        out.resolved = true;
        return out;
    }
    throw std::runtime_error(std::string("\"") + name + "\" must be a link or an object");
}

const engine::Ref<engine::Object>& AssetLink::Get(const engine::Type& type) {
    if (!resolved) {
        // Set before loading, so a failed load is neither repeated nor logged again. The type
        // counts only on this first call; later calls get the same object whatever type they pass.
        resolved = true;
        object = ResolveLink(link, type);
    }
    return object;
}

} // namespace PipkinBundle::Menu::internal
