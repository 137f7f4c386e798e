// ImplementsAttribute: authoring-time marker on a stored object field, naming the interface the
// object must implement. The app only constructs it.
#pragma once

#include "engine/core/Type.h"

namespace VumoCore::Serialization {

class ImplementsAttribute {
public:
    ImplementsAttribute(const engine::Type* serializedType, const engine::Type* interfaceType)
        : m_ObjectType(serializedType), m_InterfaceType(interfaceType) {}
    const engine::Type* ObjectType() const { return m_ObjectType; }
    void SetObjectType(const engine::Type* type) { m_ObjectType = type; }
    const engine::Type* InterfaceType() const { return m_InterfaceType; }
    void SetInterfaceType(const engine::Type* type) { m_InterfaceType = type; }

private:
    const engine::Type* m_ObjectType;
    const engine::Type* m_InterfaceType;
};

} // namespace VumoCore::Serialization
