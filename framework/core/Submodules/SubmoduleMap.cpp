// SubmoduleMap: the built-in table and its in-order lookups by type name and by path prefix.
#include "framework/core/Submodules/SubmoduleMap.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/Resources.h"

#include <filesystem>

namespace VumoCore::Submodules {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterSubmoduleMap() { engine::TypeRegistry::Register<SubmoduleMap>(); }

// The static lookups go through here, so without the table they throw rather than answer "not
// found".
engine::Ref<SubmoduleMap> SubmoduleMap::Instance() {
    auto map = engine::Resources::Load<SubmoduleMap>("SubmoduleMap");
    if (!map) throw InvalidOperationException("SubmoduleMap not found.");
    return map;
}

// Mode() is fixed at Player, so a call with either value throws, Player included.
void SubmoduleMap::SetMode(SubmoduleMapMode) { throw InvalidOperationException(); }

void SubmoduleMap::Deserialize(const nlohmann::json& json) {
    // Clearing first makes a second load replace the table instead of appending to it. The JSON
    // order is kept because it decides which of two matching rows wins.
    m_Elements.clear();
    for (const auto& row : internal::ArrayField(json, "m_Elements")) {
        m_Elements.push_back({internal::StringField(row, "SubmoduleName"), internal::StringField(row, "SubmodulePath"),
                              internal::StringField(row, "SubmoduleType")});
    }
}

// The name must match exactly, case included. The pointer leads into m_Elements, so it goes stale
// once Deserialize or SetElements changes the vector.
const SubmoduleMapElement* SubmoduleMap::FindByType(const std::string& fullTypeName) const {
    for (const auto& e : m_Elements)
        if (e.SubmoduleType == fullTypeName) return &e;
    return nullptr;
}

std::vector<const engine::Type*> SubmoduleMap::SubmoduleTypes() {
    std::vector<const engine::Type*> types;
    for (const auto& e : Instance()->m_Elements) types.push_back(engine::TypeRegistry::Find(e.SubmoduleType));
    return types;
}

bool SubmoduleMap::Contains(const std::string& fullTypeName) { return Instance()->FindByType(fullTypeName) != nullptr; }

std::string SubmoduleMap::GetSubmoduleName(const std::string& fullTypeName) {
    const auto* e = Instance()->FindByType(fullTypeName);
    // An unknown type and a row with an empty name both give an empty string; Contains tells them
    // apart.
    return e ? e->SubmoduleName : std::string();
}

std::string SubmoduleMap::GetSubmodulePath(const std::string& fullTypeName) {
    const auto* e = Instance()->FindByType(fullTypeName);
    return e ? e->SubmodulePath : std::string();
}

std::string SubmoduleMap::GetAbsoluteSubmodulePath(const std::string& fullTypeName) {
    std::string path = GetSubmodulePath(fullTypeName);
    // A row with an empty folder throws here just like a type without a row.
    if (path.empty()) throw ArgumentException("The type is not a submodule of this app.", "type");
    std::error_code ec;
    return std::filesystem::absolute(path, ec).string();
}

const engine::Type* SubmoduleMap::GetSubmoduleType(const std::string& path) {
    for (const auto& e : Instance()->m_Elements) {
        // A path shorter than the folder does not match.
        if (path.compare(0, e.SubmodulePath.size(), e.SubmodulePath) != 0) continue;
        // The first matching row decides: when it has no type the answer is null, and later rows
        // are not tried.
        if (e.SubmoduleType.empty()) return nullptr;
        return engine::TypeRegistry::Find(e.SubmoduleType);
    }
    return nullptr;
}

} // namespace VumoCore::Submodules
