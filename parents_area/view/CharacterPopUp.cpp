/*
 * Slides a character into view when little of a tab's content is left to scroll, and out again
 * when the distance grows. A separate module aligns the row from values read out of a template.
 * For the character, Repaint comes first: it drops the earlier listener, sets the graphic, hides
 * the character and subscribes to the tab's scroll view. OnScrollChanged then weighs the distance
 * left against a threshold and calls Show or Hide. Both move the character through Slide, and
 * m_IsHiding keeps repeated scroll events from starting the same slide again.
 */
#include "parents_area/view/CharacterPopUp.h"

#include "parents_area/view/GraphicMultiplexer.h"

#include "screens/views/ViewAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace VumoParentsArea {

void CharacterPopUpDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                     const VumoStore::TemplateReferences&) {
    const int alignment = fields.value("m_LayoutAlignment", int(LayoutAlignment::Center));
    // The number is checked before it becomes an enum value, so -1 or anything above Right falls
    // back to Center. Right serves as the upper bound: an alignment added after it would also
    // become Center until this check changes.
    m_LayoutAlignment = alignment >= 0 && alignment <= int(LayoutAlignment::Right) ? LayoutAlignment(alignment)
                                                                                   : LayoutAlignment::Center;
    m_Padding = fields.value("m_Padding", 0);
}

// [SECTION] Module -----------------------------------------------------------------------------------

void CharacterPopUpModule::Repaint(engine::Action complete) {
    UpdateLayoutAlignment();
    if (complete) complete();
}

// Without a provider the row is centred with no padding; without a layout group nothing happens.
void CharacterPopUpModule::UpdateLayoutAlignment() {
    if (!m_HorizontalLayoutGroup) return;
    auto provider = Provider<ICharacterPopUpDataProvider>();
    const auto alignment = provider ? provider->Alignment() : LayoutAlignment::Center;
    const int padding = provider ? provider->Padding() : 0;
    // The two in-between alignments keep the row centred and push it aside by the padding.
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    engine::RectOffset offset;
    switch (alignment) {
    case LayoutAlignment::Left:
        anchor = engine::TextAnchor::MiddleLeft;
        offset.left = padding;
        break;
    // Padding on the right narrows the space the row is centred in, so the row moves left: with
    // 40, the middle of that space shifts by 20.
    case LayoutAlignment::CenterLeft: offset.right = padding; break;
    case LayoutAlignment::Center: break;
    case LayoutAlignment::CenterRight: offset.left = padding; break;
    case LayoutAlignment::Right:
        anchor = engine::TextAnchor::MiddleRight;
        offset.right = padding;
        break;
    }
    m_HorizontalLayoutGroup->SetChildAlignment(anchor);
    m_HorizontalLayoutGroup->SetPadding(offset);
}

void CharacterPopUpModule::ApplyTemplateFields(const nlohmann::json& fields,
                                               const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_HorizontalLayoutGroup = references.Component<engine::HorizontalLayoutGroup>(fields, "m_HorizontalLayoutGroup");
}

void CharacterPopUpModule::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    // The copied reference still names the template's group; remapping turns it to the clone's
    // own, so that aligning one row leaves the template alone.
    map.Remap(m_HorizontalLayoutGroup);
}

// [SECTION] Character --------------------------------------------------------------------------------

engine::Ref<IOffsetDataProvider> CharacterPopUpViewElement::OffsetProvider() {
    // The lookup is made once and its result kept, even when no provider was found, so one added
    // later goes unnoticed. The two getters below work the same way.
    if (!m_OffsetDataProvider) m_OffsetDataProvider = Provider<IOffsetDataProvider>();
    return *m_OffsetDataProvider;
}
engine::Ref<IParentsAreaViewServicesDataProvider> CharacterPopUpViewElement::ViewServices() {
    if (!m_ViewServicesDataProvider) m_ViewServicesDataProvider = Provider<IParentsAreaViewServicesDataProvider>();
    return *m_ViewServicesDataProvider;
}
engine::Ref<ITabServicesDataProvider> CharacterPopUpViewElement::TabServices() {
    if (!m_TabServicesDataProvider) m_TabServicesDataProvider = Provider<ITabServicesDataProvider>();
    return *m_TabServicesDataProvider;
}

void CharacterPopUpViewElement::Repaint(engine::Action complete) {
    // Only this element's own listener goes: the tab's header watcher listens to the same view.
    if (auto old = m_ListenedScrollRect.Lock())
        old->onValueChanged().RemoveListener(this, &CharacterPopUpViewElement::OnScrollValueChanged);
    // Cleared at once, so that if no scroll view is found below, OnScrollChanged has nothing to
    // follow instead of the earlier view.
    m_ListenedScrollRect = {};
    if (!m_GraphicMultiplexerComponent && m_GraphicMultiplexerNode)
        m_GraphicMultiplexerComponent = m_GraphicMultiplexerNode->GetComponent<GraphicMultiplexerComponent>();
    if (m_GraphicMultiplexerComponent) {
        // The graphic is set before Hide(false) further down, which reads the multiplexer's height
        // to know how far to move. If both providers exist, the sprite is applied second.
        if (auto mesh = Provider<IMeshGraphicDataProvider>()) m_GraphicMultiplexerComponent->ApplyGraphic(mesh);
        if (auto sprite = Provider<ISpriteGraphicDataProvider>()) m_GraphicMultiplexerComponent->ApplyGraphic(sprite);
    }
    // Hide returns early while this is true. Resetting it makes every repaint place the character
    // anew, at a depth that fits the current graphic.
    m_IsHiding = false;
    Hide(false);
    // Without a scroll view to follow the character stays hidden.
    auto tab = TabServices();
    if (auto scroll = tab ? tab->ScrollRect() : nullptr) {
        scroll->onValueChanged().AddListener(this, &CharacterPopUpViewElement::OnScrollValueChanged);
        m_ListenedScrollRect = scroll;
    }
    if (complete) complete();
}

// Content height less the part scrolled past less the viewport's height: 2000 tall, scrolled by
// 1200, with a viewport yMin of -600, leaves 200. This takes the viewport's pivot to be at its
// top, where yMin is minus the height, and the content's anchors not to stretch vertically, where
// sizeDelta is the height. Missing content gives 0, the same as having reached the end.
float CharacterPopUpViewElement::DistanceLeftToScroll(const engine::ScrollRect& scroll) {
    auto content = scroll.content();
    auto viewport = scroll.viewport();
    if (!content) return 0;
    const float viewportMin = viewport ? viewport->rect().yMin() : 0.0f;
    return content->sizeDelta().y - content->anchoredPosition().y - std::abs(viewportMin);
}

void CharacterPopUpViewElement::OnScrollChanged() {
    auto scroll = m_ListenedScrollRect.Lock();
    if (!scroll) return;
    if (auto services = ViewServices())
        if (auto marker = services->BottomMarkerPositionFunc()) {
            auto position = transform()->position();
            position.y = marker().y;
            transform()->SetPosition(position);
        }
    auto offset = OffsetProvider();
    const float showOn = offset ? offset->Offset() : DefaultShowOffset;
    // The bound is inclusive: with an offset of 200, the character shows at 200 left and hides at
    // 201.
    if (showOn >= DistanceLeftToScroll(*scroll)) Show(true);
    else Hide(true);
}

void CharacterPopUpViewElement::Show(bool animate) {
    if (!m_IsHiding) return;
    m_IsHiding = false;
    Slide(0, animate);
}

void CharacterPopUpViewElement::Hide(bool animate) {
    if (m_IsHiding) return;
    m_IsHiding = true;
    // Far enough below the row that no part of the character peeks out.
    if (animate) {
        Slide(-RemainHiddenBufferFactor * (m_CharacterTransform ? m_CharacterTransform->sizeDelta().y : 0.0f), true);
    } else {
        const float height = m_GraphicMultiplexerComponent ? m_GraphicMultiplexerComponent->Height() : 0.0f;
        Slide(-RemainHiddenBufferFactor * height, false);
    }
}

// Any running slide is stopped first, even for an immediate move, or it would go on overwriting
// the new position. Only y changes. An inactive object cannot run the coroutine, so there the
// character jumps straight to the end.
void CharacterPopUpViewElement::Slide(float y, bool animate) {
    StopCoroutine("Slide");
    if (!m_CharacterTransform) return;
    const engine::Vector2 end{m_CharacterTransform->anchoredPosition().x, y};
    if (animate && gameObject()->activeInHierarchy())
        StartCoroutine("Slide", VumoStore::StoreEaseUtils::LinearAnchorTransitionRoutine(m_CharacterTransform, end,
                                                                                         m_AnimationDuration));
    else m_CharacterTransform->SetAnchoredPosition(end);
}

void CharacterPopUpViewElement::OnDestroy() {
    StopCoroutine("Slide");
    // The scroll view may outlive this element and would otherwise go on calling it; if the view
    // went first, Lock gives nothing and there is nothing to remove.
    if (auto scroll = m_ListenedScrollRect.Lock())
        scroll->onValueChanged().RemoveListener(this, &CharacterPopUpViewElement::OnScrollValueChanged);
    AbstractViewElement::OnDestroy();
}

void CharacterPopUpViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                    const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_CharacterTransform = references.Component<engine::RectTransform>(fields, "m_CharacterTransform");
    // The multiplexer's own component is made after these fields are read: found at the repaint.
    if (auto it = fields.find("m_GraphicMultiplexerComponent"); it != fields.end() && it->is_string())
        m_GraphicMultiplexerNode = references.Node(it->get<std::string>());
    m_AnimationDuration = fields.value("m_AnimationDuration", 0.25f);
}

void CharacterPopUpViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_CharacterTransform);
    map.Remap(m_GraphicMultiplexerComponent);
    // Repaint looks for the multiplexer on this node when the component is not yet known, so the
    // node has to be the clone's own too.
    map.Remap(m_GraphicMultiplexerNode);
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterCharacterPopUp() {
    // The chain stops at the first registration that returns false, leaving the types after it
    // unregistered.
    ViewTemplate::RegisterComponent<OffsetDataProvider>() &&
        ViewTemplate::RegisterComponent<CharacterPopUpDataProvider>() &&
        ViewTemplate::RegisterComponent<CharacterPopUpModule>() &&
        ViewTemplate::RegisterComponent<CharacterPopUpViewElement>();
}

} // namespace VumoParentsArea
