// How the hosting layer's authored objects point at other assets: a field holds either the other
// object inline (a JSON object with "$type") or a link text, an asset path or a 32-digit GUID,
// resolved through the resource map and the resource loader (built-in resources, or a loaded
// bundle), or a built-in resource path. Scene fields hold a GUID, or an asset path looked up in
// the scene map.
#pragma once

#include "framework/core/Scenes/SceneReference.h"

#include "engine/core/Object.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <string>

namespace PipkinApp::internal {

// Null (with the reason logged) when the link cannot be resolved.
engine::Ref<engine::Object> ResolveLink(const std::string& link, const engine::Type& type);

// The object a field names, inline or by link; null for a missing or null field.
engine::Ref<engine::Object> ReadObject(const nlohmann::json& j, const char* name, const engine::Type& type);
template <class T>
engine::Ref<T> ReadObject(const nlohmann::json& j, const char* name) {
    return ReadObject(j, name, engine::Type::Of<T>()).template As<T>();
}

// A scene field: a GUID, an asset path, or {"m_Guid": ...}; the empty reference when missing.
VumoCore::Scenes::SceneReference ReadScene(const nlohmann::json& j, const char* name);

bool IsGuid(const std::string& text);

} // namespace PipkinApp::internal
