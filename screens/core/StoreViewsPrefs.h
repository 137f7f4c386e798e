// StoreViewsPrefs: the views table of the screen configuration: one entry per referenceable
// view type, naming the type (by its dotted full name) and the GUID of its template in the
// resource map. The lookup from type to GUID is built on first use and never rebuilt; a name
// that no longer resolves is skipped with a warning, and a type listed twice keeps its first
// entry (with a warning), so one authoring slip costs one entry, not the table.
#pragma once

#include "screens/Export.h"

#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {
class Type;
}
namespace VumoCore::Resources {
class ResourceReference;
}

namespace VumoStore {

struct SCREENS_API ViewReference {
    ViewReference() = default;
    ViewReference(const engine::Type& type, std::string resourceGuid);
    ViewReference(std::string assemblyQualifiedName, std::string resourceGuid)
        : m_ResourceGuid(std::move(resourceGuid)), m_AssemblyQualifiedName(std::move(assemblyQualifiedName)) {}
    const std::string& ResourceGuid() const { return m_ResourceGuid; }
    const std::string& AssemblyQualifiedName() const { return m_AssemblyQualifiedName; }

    std::string m_ResourceGuid;
    std::string m_AssemblyQualifiedName;
};

class SCREENS_API StoreViewsPrefs {
public:
    StoreViewsPrefs() = default;
    explicit StoreViewsPrefs(std::vector<ViewReference> references) : m_ViewReferences(std::move(references)) {}

    const std::vector<ViewReference>& ViewReferences() const { return m_ViewReferences; }
    const std::vector<std::string>& PrefabSearchLocations() const { return m_PrefabSearchLocations; }
    void SetPrefabSearchLocations(const std::vector<std::string>&) {}

    // The GUID of the type's template; none (with an error) when the type is not in the table.
    std::optional<std::string> GetViewGuidForType(const engine::Type& type);
    bool HasViewPrefabForType(const engine::Type& type);
    // A reference to the type's template; none when the type is not in the table (no log), its
    // GUID is empty or the resource map does not know it (with an error each).
    engine::Ref<VumoCore::Resources::ResourceReference> GetViewPrefabForType(const engine::Type& type);

    // Authoring: rebuilds the entries from the marked view types (ReferenceableViewAttribute):
    // entries of marked types stay, marked types without one get an empty entry, the others go;
    // sorted by the types' short names.
    void UpdateViewReferences();

    void Deserialize(const nlohmann::json& json);

private:
    const std::unordered_map<std::type_index, std::string>& Lookup();

    std::vector<ViewReference> m_ViewReferences;
    std::vector<std::string> m_PrefabSearchLocations;
    std::optional<std::unordered_map<std::type_index, std::string>> m_ViewResourceGuidDict;
};

} // namespace VumoStore
