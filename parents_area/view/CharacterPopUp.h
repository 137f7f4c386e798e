// The character who peeks up from the bottom of a scrolling tab when the family nears its end.
// The module places its row by the node's alignment and padding; the character element listens to
// the enclosing tab's scroll view (through the tab services) and slides up once the distance left
// to scroll is within its show-on offset, and back down when the family scrolls up again.
#pragma once

#include "parents_area/Export.h"

#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"

#include "engine/core/Routine.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace VumoParentsArea {

class GraphicMultiplexerComponent;

// A distance authored on a node; the character's show-on offset.
class PARENTS_AREA_API IOffsetDataProvider : public virtual IDataProvider {
public:
    virtual float Offset() = 0;
};
class PARENTS_AREA_API OffsetDataProvider : public engine::Component,
                                            public IOffsetDataProvider,
                                            public VumoStore::ITemplateFields {
public:
    float m_Offset = 0;
    float Offset() override { return m_Offset; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override {
        m_Offset = fields.value("m_Offset", 0.0f);
    }
};

enum class LayoutAlignment { Left = 0, CenterLeft = 1, Center = 2, CenterRight = 3, Right = 4 };

class ICharacterPopUpDataProvider : public virtual IDataProvider {
public:
    virtual LayoutAlignment Alignment() = 0;
    virtual int Padding() = 0;
};
// "m_LayoutAlignment" (0 left to 4 right) and "m_Padding".
class PARENTS_AREA_API CharacterPopUpDataProvider : public engine::Component,
                                                    public ICharacterPopUpDataProvider,
                                                    public VumoStore::ITemplateFields {
public:
    LayoutAlignment m_LayoutAlignment = LayoutAlignment::Center;
    int m_Padding = 0;
    LayoutAlignment Alignment() override { return m_LayoutAlignment; }
    int Padding() override { return m_Padding; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

// "m_HorizontalLayoutGroup" names the row the character sits in.
class PARENTS_AREA_API CharacterPopUpModule : public AbstractViewElement {
public:
    engine::Ref<engine::HorizontalLayoutGroup> m_HorizontalLayoutGroup;
    std::string PrefabTypeIdentifier() const override { return "Module - Character Pop Up"; }
    void Repaint(engine::Action complete) override;
    // Centred without padding when the node has no pop-up provider.
    void UpdateLayoutAlignment();
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

// "m_CharacterTransform" (the sliding picture) and "m_GraphicMultiplexerComponent" (what it shows).
class PARENTS_AREA_API CharacterPopUpViewElement : public AbstractViewElement {
public:
    // The show-on offset without an offset provider.
    static constexpr float DefaultShowOffset = 350.0f;
    static constexpr float RemainHiddenBufferFactor = 2.0f;

    engine::Ref<engine::RectTransform> m_CharacterTransform;
    engine::Ref<GraphicMultiplexerComponent> m_GraphicMultiplexerComponent;
    float m_AnimationDuration = 0.25f;

    std::string PrefabTypeIdentifier() const override { return "CharacterPopUp"; }
    // Shows the node's graphic, hides the character at once and follows the tab's scrolling.
    void Repaint(engine::Action complete) override;
    // What a scroll of the tab does: stays at the view's bottom marker, and shows or hides.
    void OnScrollChanged();
    // The content's height less how far it has scrolled and how far the viewport reaches below
    // its own origin.
    static float DistanceLeftToScroll(const engine::ScrollRect& scroll);
    void Show(bool animate);
    void Hide(bool animate);
    bool IsHiding() const { return m_IsHiding; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void OnScrollValueChanged(engine::Vector2) { OnScrollChanged(); }
    void Slide(float y, bool animate);
    engine::Ref<IOffsetDataProvider> OffsetProvider();
    engine::Ref<IParentsAreaViewServicesDataProvider> ViewServices();
    engine::Ref<ITabServicesDataProvider> TabServices();

    engine::Ref<engine::GameObject> m_GraphicMultiplexerNode;
    std::optional<engine::Ref<IOffsetDataProvider>> m_OffsetDataProvider;
    std::optional<engine::Ref<IParentsAreaViewServicesDataProvider>> m_ViewServicesDataProvider;
    std::optional<engine::Ref<ITabServicesDataProvider>> m_TabServicesDataProvider;
    engine::WeakRef<engine::ScrollRect> m_ListenedScrollRect;
    bool m_IsHiding = false;
};

} // namespace VumoParentsArea
