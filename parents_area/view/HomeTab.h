// The home page's plain modules: the buttons module and the footer module hold their rows and
// only answer their identifier; a footer row is a text button with its text underlined in the
// node's underline colour.
#pragma once

#include "parents_area/Export.h"

#include "parents_area/view/ViewElements.h"

namespace VumoParentsArea {

class PARENTS_AREA_API HomeButtonsModule : public AbstractViewElement {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Home Buttons"; }
    // The node's deep-link identifier, empty without one.
    std::string Identifier() const;
    void Repaint(engine::Action complete) override {
        if (complete) complete();
    }
};

class HomeFooterModule : public AbstractViewElement {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Home Footer"; }
    std::string Identifier() const;
    void Repaint(engine::Action complete) override {
        if (complete) complete();
    }
};

class PARENTS_AREA_API HomeFooterButtonViewElement : public TextButtonViewElement {
public:
    engine::Ref<engine::Graphic> m_TextUnderlineGraphic;
    std::string PrefabTypeIdentifier() const override { return "Home Footer Button - View Element"; }
    void Repaint(engine::Action complete) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace VumoParentsArea
