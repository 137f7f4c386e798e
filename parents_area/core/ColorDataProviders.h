// Colour providers: a node's background, its texts' colours, a button's highlight, a text's
// underline and a dropdown's chosen row. Each holds one authored colour ("#RRGGBB" or "#RRGGBBAA")
// and hands it out under its own interface, so an element asks for the colour it paints by name.
#pragma once

#include "parents_area/Export.h"

#include "parents_area/core/DataProviders.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Math.h"

namespace VumoParentsArea {

// The shape every colour interface shares: one colour, read under the field `FieldName`.
class PARENTS_AREA_API IColorValueDataProvider : public virtual IDataProvider {
public:
    virtual engine::Color ColorValue() = 0;
};

class PARENTS_AREA_API IColorDataProvider : public IColorValueDataProvider {
public:
    static constexpr const char* FieldName = "m_Color";
    engine::Color Color() { return ColorValue(); }
};
class PARENTS_AREA_API IPrimaryTextColorDataProvider : public IColorValueDataProvider {
public:
    static constexpr const char* FieldName = "m_Color";
    engine::Color PrimaryTextColor() { return ColorValue(); }
};
class PARENTS_AREA_API ISecondaryTextColorDataProvider : public IColorValueDataProvider {
public:
    static constexpr const char* FieldName = "m_Color";
    engine::Color SecondaryTextColor() { return ColorValue(); }
};
class PARENTS_AREA_API IButtonHighlightColorDataProvider : public IColorValueDataProvider {
public:
    static constexpr const char* FieldName = "m_Color";
    engine::Color ButtonHighlightColor() { return ColorValue(); }
};
class PARENTS_AREA_API ITextUnderlineColorDataProvider : public IColorValueDataProvider {
public:
    static constexpr const char* FieldName = "m_Color";
    engine::Color TextUnderlineColor() { return ColorValue(); }
};
class PARENTS_AREA_API IDropdownSelectedTextColorDataProvider : public IColorValueDataProvider {
public:
    static constexpr const char* FieldName = "m_DropdownSelectedTextColor";
    engine::Color DropdownSelectedTextColor() { return ColorValue(); }
};

// The one implementation: the authored colour, opaque white when left out.
template <class Interface>
class PARENTS_AREA_API ColorDataProviderOf : public engine::Component,
                                             public Interface,
                                             public VumoStore::ITemplateFields {
public:
    engine::Color m_Color{1, 1, 1, 1};
    engine::Color ColorValue() override { return m_Color; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override {
        m_Color = VumoStore::TemplateReferences::Color(fields, Interface::FieldName, m_Color);
    }
};

class PARENTS_AREA_API ColorDataProvider : public ColorDataProviderOf<IColorDataProvider> {};
class PARENTS_AREA_API PrimaryTextColorDataProvider : public ColorDataProviderOf<IPrimaryTextColorDataProvider> {};
class PARENTS_AREA_API SecondaryTextColorDataProvider : public ColorDataProviderOf<ISecondaryTextColorDataProvider> {};
class PARENTS_AREA_API ButtonHighlightColorDataProvider
    : public ColorDataProviderOf<IButtonHighlightColorDataProvider> {};
class PARENTS_AREA_API TextUnderlineColorDataProvider : public ColorDataProviderOf<ITextUnderlineColorDataProvider> {};
class PARENTS_AREA_API DropdownSelectedTextColorDataProvider
    : public ColorDataProviderOf<IDropdownSelectedTextColorDataProvider> {};

} // namespace VumoParentsArea
