// SubmoduleMap: the built-in table (resource "SubmoduleMap") naming the framework modules and the
// games: name, folder and the full type name of the module's SubmoduleInfo class. Lookups scan the
// rows in table order, so a row listed earlier wins.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/ScriptableObject.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <string>
#include <vector>

namespace VumoCore::Submodules {

struct SubmoduleMapElement {
    std::string SubmoduleName;
    std::string SubmodulePath;
    std::string SubmoduleType;
};

enum class SubmoduleMapMode { Editor = 0, Player = 1 };

class FRAMEWORK_CORE_API SubmoduleMap : public engine::ScriptableObject {
public:
    // The built-in table; raises InvalidOperationException "SubmoduleMap not found." without it.
    static engine::Ref<SubmoduleMap> Instance();
    static SubmoduleMapMode Mode() { return SubmoduleMapMode::Player; }
    static void SetMode(SubmoduleMapMode mode);

    // One entry per row, in table order; null for a type name that no registered type carries.
    static std::vector<const engine::Type*> SubmoduleTypes();
    static bool Contains(const engine::Type& type) { return Contains(type.FullName()); }
    static std::string GetSubmoduleName(const engine::Type& type) { return GetSubmoduleName(type.FullName()); }
    static std::string GetSubmodulePath(const engine::Type& type) { return GetSubmodulePath(type.FullName()); }
    // The folder made absolute against the process's current directory.
    static std::string GetAbsoluteSubmodulePath(const engine::Type& type) {
        return GetAbsoluteSubmodulePath(type.FullName());
    }
    // The type of the first row whose folder is a prefix of the path; null when none or unresolved.
    static const engine::Type* GetSubmoduleType(const std::string& path);

    // By full type name ("Brasko.SubmoduleInfo").
    static bool Contains(const std::string& fullTypeName);
    static std::string GetSubmoduleName(const std::string& fullTypeName);
    static std::string GetSubmodulePath(const std::string& fullTypeName);
    static std::string GetAbsoluteSubmodulePath(const std::string& fullTypeName);

    template <class T>
    static bool Contains() {
        return Contains(engine::Type::Of<T>());
    }
    template <class T>
    static std::string GetSubmoduleName() {
        return GetSubmoduleName(engine::Type::Of<T>());
    }
    template <class T>
    static std::string GetSubmodulePath() {
        return GetSubmodulePath(engine::Type::Of<T>());
    }
    template <class T>
    static std::string GetAbsoluteSubmodulePath() {
        return GetAbsoluteSubmodulePath(engine::Type::Of<T>());
    }

    const std::vector<SubmoduleMapElement>& Elements() const { return m_Elements; }
    void SetElements(std::vector<SubmoduleMapElement> elements) { m_Elements = std::move(elements); }

    void Deserialize(const nlohmann::json& json) override;

private:
    const SubmoduleMapElement* FindByType(const std::string& fullTypeName) const;

    std::vector<SubmoduleMapElement> m_Elements;
};

} // namespace VumoCore::Submodules
