// Authoring-time markers on reference fields: the asset type a reference must name, and that a
// text field holds a GUID. The app only constructs them; the authoring tool reads them.
#pragma once

#include "engine/core/Type.h"

namespace VumoCore::Resources {

class ResourceReferenceTypeAttribute {
public:
    explicit ResourceReferenceTypeAttribute(const engine::Type* type) : m_Type(type) {}
    const engine::Type* Type() const { return m_Type; }
    void SetType(const engine::Type* type) { m_Type = type; }

private:
    const engine::Type* m_Type;
};

class ResourceReferenceGuidAttribute {
public:
    ResourceReferenceGuidAttribute(const engine::Type* type, bool useCustomDrawer)
        : m_Type(type), m_UseCustomDrawer(useCustomDrawer) {}
    const engine::Type* Type() const { return m_Type; }
    void SetType(const engine::Type* type) { m_Type = type; }
    bool UseCustomDrawer() const { return m_UseCustomDrawer; }
    void SetUseCustomDrawer(bool value) { m_UseCustomDrawer = value; }

private:
    const engine::Type* m_Type;
    bool m_UseCustomDrawer;
};

} // namespace VumoCore::Resources
