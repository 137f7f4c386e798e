// TypeUtil: the name-to-type table over TypeRegistry.
#include "framework/core/Utils/Objects/TypeUtil.h"

#include "engine/core/Type.h"

#include <map>
#include <string>

namespace VumoUtils {

namespace {
// Answers type lookups from a map that is filled on demand from the registry. The transparent
// std::less<> lets a string_view be searched for without building a string.
std::map<std::string, const engine::Type*, std::less<>>& Table() {
    static std::map<std::string, const engine::Type*, std::less<>> table;
    return table;
}
} // namespace

const engine::Type* TypeUtil::GetType(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& table = Table();
    if (auto it = table.find(name); it != table.end()) return it->second;
    const engine::Type* type = engine::TypeRegistry::Find(name);
    // A null is stored too, so a type registered after a miss is found only once ClearCache has
    // run.
    table.emplace(std::string(name), type);
    return type;
}

void TypeUtil::ClearCache() { Table().clear(); }

} // namespace VumoUtils
