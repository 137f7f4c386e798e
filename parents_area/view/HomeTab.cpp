/*
 * Gives the home page's button and footer modules their deep-link identifiers, and paints a footer
 * button by adding an underline colour to what the text button base class does. Reading the
 * template fields and remapping after a copy follow the same pattern, with the base class first.
 */
#include "parents_area/view/HomeTab.h"

#include "parents_area/core/ColorDataProviders.h"

#include "engine/ui/Graphic.h"

namespace VumoParentsArea {

namespace {
std::string ElementIdentifier(const AbstractViewElement& element) {
    auto link = element.Provider<IDeepLinkDataProvider>();
    return link ? link->Identifier().value_or("") : std::string();
}
} // namespace

std::string HomeButtonsModule::Identifier() const { return ElementIdentifier(*this); }
std::string HomeFooterModule::Identifier() const { return ElementIdentifier(*this); }

void HomeFooterButtonViewElement::Repaint(engine::Action complete) {
    // The base gets no completion, so that the caller's is called once and after the underline has
    // been handled. Without a graphic or a colour provider the underline stays as it was, and the
    // completion still runs.
    TextButtonViewElement::Repaint(nullptr);
    if (m_TextUnderlineGraphic)
        if (auto color = Provider<ITextUnderlineColorDataProvider>())
            m_TextUnderlineGraphic->SetColor(color->TextUnderlineColor());
    if (complete) complete();
}

void HomeFooterButtonViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                      const VumoStore::TemplateReferences& references) {
    TextButtonViewElement::ApplyTemplateFields(fields, references);
    m_TextUnderlineGraphic = references.Component<engine::Graphic>(fields, "m_TextUnderlineGraphic");
}

void HomeFooterButtonViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    TextButtonViewElement::OnAfterInstantiate(map);
    map.Remap(m_TextUnderlineGraphic);
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterHomeTab() {
    ViewTemplate::RegisterComponent<HomeButtonsModule>() && ViewTemplate::RegisterComponent<HomeFooterModule>() &&
        ViewTemplate::RegisterComponent<HomeFooterButtonViewElement>();
}

} // namespace VumoParentsArea
