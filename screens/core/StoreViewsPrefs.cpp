/*
 * Maps view types to the GUIDs of their templates. Deserialize fills the list of entries, and the
 * first query has Lookup resolve their type names into a map that the three query methods share.
 * Those methods differ in how they treat a missing entry or an empty GUID, so the choice between
 * them matters to callers. UpdateViewReferences works on the list itself, matching entries to
 * marked types by full name.
 */
#include "screens/core/StoreViewsPrefs.h"

#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreContext.h"

#include "framework/core/Resources/ResourceMap.h"
#include "framework/core/Resources/ResourceReference.h"

#include "engine/core/Type.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace VumoStore {

namespace {
std::string ShortName(const std::string& fullName) {
    auto dot = fullName.rfind('.');
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}
} // namespace

// The name stored is type.FullName(), the string that Lookup resolves through the TypeRegistry and
// UpdateViewReferences compares.
ViewReference::ViewReference(const engine::Type& type, std::string resourceGuid)
    : m_ResourceGuid(std::move(resourceGuid)), m_AssemblyQualifiedName(type.FullName()) {}

const std::unordered_map<std::type_index, std::string>& StoreViewsPrefs::Lookup() {
    if (m_ViewResourceGuidDict) return *m_ViewResourceGuidDict;
    // The optional is engaged before the loop, so a table without a single usable entry also
    // counts as built and its warnings are not logged again on every query.
    auto& dict = m_ViewResourceGuidDict.emplace();
    for (const auto& entry : m_ViewReferences) {
        const engine::Type* type = engine::TypeRegistry::Find(entry.m_AssemblyQualifiedName);
        if (!type) {
            StoreContext::LogWarning("Could not find type for name " + entry.m_AssemblyQualifiedName);
            continue;
        }
        // emplace leaves an existing key alone, so on a duplicate it points at the first entry,
        // whose GUID the warning names.
        auto [it, added] = dict.emplace(type->Index(), entry.m_ResourceGuid);
        if (!added)
            StoreContext::LogWarning("[StoreViewsPrefs] " + type->Name() +
                                     " is listed more than once in the views table. Keeping the first entry (" +
                                     it->second + ").");
    }
    return dict;
}

// A type listed with an empty GUID yields an empty string, not nullopt, so callers need to check
// for both.
std::optional<std::string> StoreViewsPrefs::GetViewGuidForType(const engine::Type& type) {
    const auto& dict = Lookup();
    auto it = dict.find(type.Index());
    if (it == dict.end()) {
        StoreContext::LogError("Could not guid for type " + type.Name() + ". Make sure a prefab is set in StorePrefs");
        return std::nullopt;
    }
    return it->second;
}

// Logs nothing about the queried type. It does not consult the resource map, so
// GetViewPrefabForType can still return null after a true result here.
bool StoreViewsPrefs::HasViewPrefabForType(const engine::Type& type) {
    const auto& dict = Lookup();
    auto it = dict.find(type.Index());
    return it != dict.end() && !it->second.empty();
}

engine::Ref<VumoCore::Resources::ResourceReference> StoreViewsPrefs::GetViewPrefabForType(const engine::Type& type) {
    const auto& dict = Lookup();
    auto it = dict.find(type.Index());
    if (it == dict.end()) return nullptr;
    if (it->second.empty()) {
        StoreContext::LogError("Could not get prefab for type " + type.Name() +
                               ". Make sure a prefab is set in StorePrefs");
        return nullptr;
    }
    if (!VumoCore::Resources::ResourceMap::Contains(it->second)) {
        StoreContext::LogError("Could not get find prefab guid for type " + type.Name() +
                               " in resource map. Make sure you update the resource map");
        return nullptr;
    }
    return VumoCore::Resources::ResourceReference::Create(it->second);
}

void StoreViewsPrefs::UpdateViewReferences() {
    std::vector<ViewReference> updated;
    for (const auto& marked : ReferenceableViewAttribute::MarkedTypes()) {
        bool kept = false;
        for (const auto& entry : m_ViewReferences) {
            if (entry.m_AssemblyQualifiedName == marked.type->FullName()) {
                // The loop goes on after a match, so every entry with this name is carried over
                // along with its GUID.
                updated.push_back(entry);
                kept = true;
            }
        }
        // The empty GUID marks a view still waiting for its template; HasViewPrefabForType reports
        // false for it.
        if (!kept) updated.emplace_back(*marked.type, std::string());
    }
    // Types in different namespaces can share a short name; the stable sort keeps those in the
    // order of MarkedTypes.
    std::stable_sort(updated.begin(), updated.end(), [](const ViewReference& a, const ViewReference& b) {
        return ShortName(a.m_AssemblyQualifiedName) < ShortName(b.m_AssemblyQualifiedName);
    });
    m_ViewReferences = std::move(updated);
}

void StoreViewsPrefs::Deserialize(const nlohmann::json& json) {
    m_ViewReferences.clear();
    m_PrefabSearchLocations.clear();
    // The map was built from the old entries; dropping it makes the next query build one from the
    // new ones.
    m_ViewResourceGuidDict.reset();
    // Clearing comes first, so input that is not an object leaves an empty table, not the previous
    // one.
    if (!json.is_object()) return;
    if (auto refs = json.find("m_ViewReferences"); refs != json.end() && refs->is_array()) {
        for (const auto& r : *refs) {
            if (!r.is_object()) continue;
            ViewReference entry;
            // A missing or non-text field stays empty, and the entry is still added.
            if (auto g = r.find("m_ResourceGuid"); g != r.end() && g->is_string()) entry.m_ResourceGuid = *g;
            if (auto n = r.find("m_AssemblyQualifiedName"); n != r.end() && n->is_string())
                entry.m_AssemblyQualifiedName = *n;
            m_ViewReferences.push_back(std::move(entry));
        }
    }
    if (auto folders = json.find("m_PrefabSearchLocations"); folders != json.end() && folders->is_array()) {
        for (const auto& f : *folders)
            if (f.is_string()) m_PrefabSearchLocations.push_back(f);
    }
}

} // namespace VumoStore
