/*
 * Turns compiler type names into dotted ones and keeps one mutex-guarded table from name to Type.
 * The table stores bare pointers, so a registered Type must outlive every later lookup.
 */
#include "engine/core/Type.h"

#include "engine/core/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <mutex>

namespace engine {

std::string Type::DottedName(const std::type_info& info) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : info.name();
    // Runs on failure too: the pointer is then null, which free accepts, and the raw name has been
    // copied.
    std::free(demangled);
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            // Skips the second colon, so "a::b" becomes "a.b"; a lone colon is copied unchanged.
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string Type::Name() const {
    auto pos = m_FullName.rfind('.');
    return pos == std::string::npos ? m_FullName : m_FullName.substr(pos + 1);
}

Ref<Object> Type::CreateInstance() const {
    if (!m_Factory) return nullptr;
    return Ref<Object>(m_Factory());
}

namespace {
// Created on first use, so registration from another file's static initializer works. The
// transparent comparator lets Find search by string_view without building a string.
std::map<std::string, const Type*, std::less<>>& TypeTable() {
    static std::map<std::string, const Type*, std::less<>> table;
    return table;
}
std::mutex& TableMutex() {
    static std::mutex m;
    return m;
}
} // namespace

void TypeRegistry::Add(const Type& type, std::string_view alias) {
    std::lock_guard lock(TableMutex());
    // A name already present is repointed to the new type.
    TypeTable()[type.FullName()] = &type;
    if (!alias.empty()) TypeTable()[std::string(alias)] = &type;
}

const Type* TypeRegistry::Find(std::string_view fullName) {
    std::lock_guard lock(TableMutex());
    auto it = TypeTable().find(fullName);
    return it == TypeTable().end() ? nullptr : it->second;
}

} // namespace engine
