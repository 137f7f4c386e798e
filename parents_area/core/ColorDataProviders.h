// Colour providers: a node's background, its texts' colours and a text's underline, authored as
// "#RRGGBB" or "#RRGGBBAA" in "m_Color".
#pragma once

#include "parents_area/core/DataProviders.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Math.h"

namespace VumoParentsArea {

class IColorDataProvider : public virtual IDataProvider {
public:
    virtual engine::Color Color() = 0;
};
class IPrimaryTextColorDataProvider : public virtual IDataProvider {
public:
    virtual engine::Color PrimaryTextColor() = 0;
};
class ISecondaryTextColorDataProvider : public virtual IDataProvider {
public:
    virtual engine::Color SecondaryTextColor() = 0;
};
class ITextUnderlineColorDataProvider : public virtual IDataProvider {
public:
    virtual engine::Color TextUnderlineColor() = 0;
};

class AbstractColorDataProvider : public engine::Component, public VumoStore::ITemplateFields {
public:
    engine::Color m_Color{1, 1, 1, 1};
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override {
        m_Color = VumoStore::TemplateReferences::Color(fields, "m_Color", m_Color);
    }
};

class ColorDataProvider : public AbstractColorDataProvider, public IColorDataProvider {
public:
    engine::Color Color() override { return m_Color; }
};
class PrimaryTextColorDataProvider : public AbstractColorDataProvider, public IPrimaryTextColorDataProvider {
public:
    engine::Color PrimaryTextColor() override { return m_Color; }
};
class SecondaryTextColorDataProvider : public AbstractColorDataProvider, public ISecondaryTextColorDataProvider {
public:
    engine::Color SecondaryTextColor() override { return m_Color; }
};
class TextUnderlineColorDataProvider : public AbstractColorDataProvider, public ITextUnderlineColorDataProvider {
public:
    engine::Color TextUnderlineColor() override { return m_Color; }
};

} // namespace VumoParentsArea
