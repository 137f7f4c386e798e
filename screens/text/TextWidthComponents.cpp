/*
 * Adjusts widths from text measurements at three different moments. TextMinMaxConstraint writes
 * the rectangle directly when it is enabled, while the other two write to a layout element and
 * leave the final width to the layout. Of those, one waits for a repaint through a ViewListener
 * and a coroutine, and the other writes every frame.
 */
#include "screens/text/TextWidthComponents.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterTextWidthComponents() {
    ViewTemplate::RegisterComponent<TextMinMaxConstraint>();
    ViewTemplate::RegisterComponent<MatchLayoutElementWidthToTextWidthComponent>();
    ViewTemplate::RegisterComponent<SetMinWidthToPreferredWidth>();
}

void TextMinMaxConstraint::OnEnable() {
    // An assigned text wins; the one on this object is only the fallback.
    if (!m_TextField) m_TextField = GetComponent<engine::Text>();
    auto rect = transform().As<engine::RectTransform>();
    if (!m_TextField || !rect) return;
    float width = m_TextField->preferredWidth();
    // With limits 50 and 200, a preferred width of 30 becomes 50 and one of 320 becomes 200. A
    // text changed later is not measured until the next enable.
    if (width < m_MinWidth) width = m_MinWidth;
    else if (width > m_MaxWidth) width = m_MaxWidth;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void TextMinMaxConstraint::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_TextField); }

void TextMinMaxConstraint::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    m_MinWidth = fields.value("m_MinWidth", m_MinWidth);
    m_MaxWidth = fields.value("m_MaxWidth", m_MaxWidth);
    // Unlike the widths, which keep their value when the key is absent, the reference is
    // overwritten on each call.
    m_TextField = references.Component<engine::Text>(fields, "m_TextField");
}

void MatchLayoutElementWidthToTextWidthComponent::Awake() {
    m_ViewListener = GetComponent<ViewListener>();
    if (!m_ViewListener) m_ViewListener = gameObject()->AddComponent<ViewListener>();
    m_ViewListener->ViewRepaintImpl = [this](const engine::Ref<View>&) {
        // A new repaint cancels the pending update, so the one-frame wait counts from the latest
        // repaint and at most one update is pending.
        if (LayoutCoroutine) StopCoroutine(LayoutCoroutine);
        LayoutCoroutine = StartCoroutine(Match(this));
    };
}

engine::Routine MatchLayoutElementWidthToTextWidthComponent::Match(MatchLayoutElementWidthToTextWidthComponent* self) {
    if (!self->m_LayoutElement) self->m_LayoutElement = self->GetComponent<engine::LayoutElement>();
    if (!self->m_Text || !self->m_LayoutElement) co_return;
    // The width is read after the wait, so it includes text set during the repaint.
    co_await engine::NextFrame();
    self->m_LayoutElement->SetPreferredWidth(self->m_Text->preferredWidth());
}

void MatchLayoutElementWidthToTextWidthComponent::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Text);
    map.Remap(m_ViewListener);
}

void MatchLayoutElementWidthToTextWidthComponent::ApplyTemplateFields(const nlohmann::json& fields,
                                                                      const TemplateReferences& references) {
    m_Text = references.Component<engine::Text>(fields, "m_Text");
}

void SetMinWidthToPreferredWidth::Start() {
    // Looked up once; if either is missing here, Update does nothing from then on.
    m_LayoutElement = GetComponent<engine::LayoutElement>();
    m_RectTransform = transform().As<engine::RectTransform>();
}

void SetMinWidthToPreferredWidth::Update() {
    if (!m_LayoutElement || !m_RectTransform) return;
    m_LayoutElement->SetMinWidth(engine::LayoutUtility::GetPreferredWidth(m_RectTransform.get()));
}

} // namespace VumoStore
