// AssetLink: inline objects, links through the resource map, scene fields.
#include "hosting/internal/AssetLink.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/Scenes/SceneMap.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/ScriptableObject.h"

#include <cctype>

namespace PipkinApp::internal {

// Turns JSON fields into object and scene references. ReadObject takes a string as a link and
// passes it to ResolveLink, or builds the object from inline JSON; ReadScene uses IsGuid to tell a
// GUID from a path. Absent or null fields quietly give an empty result, and failed lookups log an
// error and do the same.
bool IsGuid(const std::string& text) {
    if (text.size() != 32) return false;
    // The cast matters because isxdigit is undefined for negative char values.
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

engine::Ref<engine::Object> ResolveLink(const std::string& link, const engine::Type& type) {
    std::string error;
    auto asset = VumoCore::Resources::LoadLinkedAsset(link, type, error);
    // An empty link counts as no link and returns null without a log line.
    if (!asset && !link.empty())
        engine::Debug::LogError("[Hosting] Could not load " + type.FullName() + " \"" + link + "\"" +
                                (error.empty() ? std::string() : ": " + error));
    return asset;
}

engine::Ref<engine::Object> ReadObject(const nlohmann::json& j, const char* name, const engine::Type& type) {
    if (!j.is_object()) return {};
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return {};
    if (it->is_string()) return ResolveLink(it->get<std::string>(), type);
    if (it->is_object()) {
        std::string error;
        auto object = engine::ScriptableObject::FromJson(it->dump(), error);
        if (!object) {
            engine::Debug::LogError(std::string("[Hosting] Could not read \"") + name + "\": " + error);
            return {};
        }
        // The JSON chooses the concrete type, so the result is checked against the type the field
        // expects.
        if (!type.IsInstance(object.get())) {
            engine::Debug::LogError(std::string("[Hosting] \"") + name + "\" is not a " + type.FullName());
            return {};
        }
        return object;
    }
    // Reached by numbers, booleans and arrays; unlike a failed lookup, a wrong kind of value
    // raises.
    throw std::runtime_error(std::string("\"") + name + "\" must be an object or a link");
}

VumoCore::Scenes::SceneReference ReadScene(const nlohmann::json& j, const char* name) {
    if (!j.is_object()) return {};
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return {};
    std::string text;
    if (it->is_string()) text = it->get<std::string>();
    else if (it->is_object() && it->contains("m_Guid")) text = (*it)["m_Guid"].get<std::string>();
    // A path such as "Assets/Home.unity" has 17 characters, fails IsGuid and goes to the scene map
    // below.
    if (text.empty() || IsGuid(text)) return VumoCore::Scenes::SceneReference(text);
    try {
        return VumoCore::Scenes::SceneMap::GetSceneReference(text);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[Hosting] Could not find the scene ") + text + ": " + e.what());
        return {};
    }
}

} // namespace PipkinApp::internal
