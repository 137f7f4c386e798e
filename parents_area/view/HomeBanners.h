// The banner module of the home page: of the banners under it, one is shown each time it paints,
// drawn evenly among those of the highest priority. A banner's priority comes from the priority
// provider on its configuration node; while any banner has one, banners without one are never
// shown, and when none has one every banner is a candidate.
#pragma once

#include "parents_area/Export.h"

#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"

#include "engine/core/Routine.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Graphic;
class LayoutElement;
class Text;
} // namespace engine

namespace VumoParentsArea {

class GraphicMultiplexerComponent;

class IBannerPriorityDataProvider : public virtual IDataProvider {
public:
    virtual int Priority() = 0;
};

class BannerPriorityDataProvider : public engine::Component,
                                   public IBannerPriorityDataProvider,
                                   public VumoStore::ITemplateFields {
public:
    int32_t m_Priority = 0;
    int Priority() override { return m_Priority; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

class PARENTS_AREA_API HomeBannerModule : public AbstractViewElement {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Home Banner"; }
    std::string Identifier() const;
    void Repaint(engine::Action complete) override;
    // The banners, in child order, gathered on first use.
    const std::vector<engine::Ref<engine::GameObject>>& Banners();

    // The index to show among banners with these priorities (none: no provider); `draw(n)` gives
    // an integer in [0, n). -1 for an empty list.
    static int ChooseBanner(const std::vector<std::optional<int>>& priorities, const std::function<int(int)>& draw);

private:
    std::vector<engine::Ref<engine::GameObject>> m_Banners;
    bool m_Gathered = false;
};

// One banner: a coloured card with a title, a line below it and a picture, tapped as a whole.
// Its completion comes at the end of the frame of its repaint, once layout has placed its text:
// the text's box then reserves the midpoint between the text's own width and the widest it may
// grow, so short and long titles both sit comfortably beside the picture.
class PARENTS_AREA_API BannerViewElement : public AbstractViewElement {
public:
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Graphic> m_Background;
    engine::Ref<engine::Text> m_PrimaryLocalizedTextComponent;
    engine::Ref<engine::Text> m_SecondaryLocalizedTextComponent;
    engine::Ref<GraphicMultiplexerComponent> m_GraphicMultiplexerComponent;
    engine::Ref<engine::RectTransform> m_TextRectTransform;
    engine::Ref<engine::RectTransform> m_MaxWidthContainerRectTransform;
    engine::Ref<engine::LayoutElement> m_PseudoTextBoxLayoutElement;

    std::string PrefabTypeIdentifier() const override { return "Banner"; }
    void Repaint(engine::Action complete) override;
    void OnClick();
    // The width the text's box reserves.
    static float ReservedTextWidth(float textWidth, float maxWidth) {
        return textWidth + (maxWidth - textWidth) * 0.5f;
    }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Routine ResizeTextBox(engine::Action complete);
    // The multiplexer's node: its component is made after this one's fields are read.
    engine::Ref<engine::GameObject> m_GraphicMultiplexerNode;
};

} // namespace VumoParentsArea
