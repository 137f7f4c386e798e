// ReferenceableViewAttribute: the mark of a view class that flows load through the views table
// (the factory's CreateViewLoader<T>()). A class is marked by registering it here, which also
// makes its type findable by name (the table and the view templates name view types by their
// dotted full names). IsOptional marks a view whose template may be left unset in the table;
// only the authoring rebuild of the table reads the marks.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/TypeOf.h"

#include <vector>

namespace VumoStore {

class SCREENS_API ReferenceableViewAttribute {
public:
    explicit ReferenceableViewAttribute(bool isOptional) : m_IsOptional(isOptional) {}
    bool IsOptional() const { return m_IsOptional; }

    struct MarkedType {
        const engine::Type* type;
        bool isOptional;
    };
    // Every marked type, in the order the marks were made.
    static const std::vector<MarkedType>& MarkedTypes();

    // Marks T (and registers its type by name); returns true so a file can seed a static.
    template <class T>
    static bool Mark(bool isOptional = false) {
        ViewTemplate::RegisterComponent<T>();
        Add(engine::Type::Of<T>(), isOptional);
        return true;
    }

private:
    static void Add(const engine::Type& type, bool isOptional);
    bool m_IsOptional = false;
};

} // namespace VumoStore
