// Run-time type information for engine objects: the full dotted name of a C++ type
// ("VumoCore.Resources.ResourceMap" for VumoCore::Resources::ResourceMap), an instance test, an
// optional factory, and a registry that finds types by full name (tables that name types by text,
// configuration objects that carry a "$type").
#pragma once

#include "engine/core/Export.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

class Object;
template <class T>
class Ref;

class ENGINE_CORE_API Type {
public:
    // The dotted full name, namespace included.
    const std::string& FullName() const { return m_FullName; }
    // The last part of the full name.
    std::string Name() const;
    std::type_index Index() const { return m_Index; }
    bool IsComponent() const { return m_IsComponent; }
    bool IsGameObject() const { return m_IsGameObject; }
    // True when the object's dynamic type is this type or derives from it.
    bool IsInstance(const Object* o) const { return o && m_IsInstance(o); }
    // A fresh default instance for types registered with a factory; null otherwise.
    Ref<Object> CreateInstance() const;
    bool CanCreate() const { return m_Factory != nullptr; }

    bool operator==(const Type& o) const { return m_Index == o.m_Index; }

    template <class T>
    static const Type& Of();

    // Name of an arbitrary C++ type in the dotted form.
    static std::string DottedName(const std::type_info& info);

    Type(std::type_index index, std::string fullName, bool (*isInstance)(const Object*),
         std::shared_ptr<Object> (*factory)(), bool isComponent, bool isGameObject)
        : m_Index(index), m_FullName(std::move(fullName)), m_IsInstance(isInstance), m_Factory(factory),
          m_IsComponent(isComponent), m_IsGameObject(isGameObject) {}

private:
    std::type_index m_Index;
    std::string m_FullName;
    bool (*m_IsInstance)(const Object*);
    std::shared_ptr<Object> (*m_Factory)();
    bool m_IsComponent;
    bool m_IsGameObject;
};

class ENGINE_CORE_API TypeRegistry {
public:
    // Makes T findable by its full name (and by an extra alias when given).
    template <class T>
    static const Type& Register(std::string_view alias = {});
    static const Type* Find(std::string_view fullName);
    static void Add(const Type& type, std::string_view alias);
};

} // namespace engine
