#include "engine/core/ScriptableObject.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Type.h"

#include <nlohmann/json.hpp>

namespace engine {

Ref<ScriptableObject> ScriptableObject::CreateInstance(const Type& type) {
    auto obj = type.CreateInstance().As<ScriptableObject>();
    if (obj) obj->OnAfterDeserialize();
    return obj;
}

Ref<ScriptableObject> ScriptableObject::FromJson(const std::string& text, std::string& error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto it = j.find("$type");
    if (it == j.end() || !it->is_string()) {
        error = "missing \"$type\"";
        return nullptr;
    }
    std::string typeName = it->get<std::string>();
    const Type* type = TypeRegistry::Find(typeName);
    if (!type) {
        error = "unknown type " + typeName;
        return nullptr;
    }
    auto obj = type->CreateInstance().As<ScriptableObject>();
    if (!obj) {
        error = "type " + typeName + " is not a configuration object";
        return nullptr;
    }
    try {
        obj->Deserialize(j);
    } catch (const std::exception& e) {
        error = "bad fields for " + typeName + ": " + e.what();
        return nullptr;
    }
    obj->OnAfterDeserialize();
    return obj;
}

namespace detail {
Ref<Object> ImportScriptableObject(const std::vector<uint8_t>& bytes, AssetImportContext& ctx) {
    std::string error;
    auto obj = ScriptableObject::FromJson(std::string(bytes.begin(), bytes.end()), error);
    if (!obj) ctx.error = "Could not read " + ctx.path + ": " + error;
    return Ref<Object>(obj);
}
} // namespace detail

} // namespace engine
